#pragma once

#include "core/presentation/text_pair.h"

// The texts of the update check, the feedback window and the web pages, each in both languages.
namespace kuv::texts {

// The update check. The question wraps the version found in its two halves.
inline constexpr TextPair newVersionBefore{"发现新版本（", "New version ("};
inline constexpr TextPair newVersionAfter{"），立即升级?", ") is found, update?"};
inline constexpr TextPair unableToConnect{"无法连接到服务器！", "Unable to connect to the server!"};
// libcurl is loaded when the first transfer starts; without it (or with one too old for the
// limits every transfer sets) nothing goes out.
inline constexpr TextPair networkUnavailable{
    "无法使用网络库 libcurl（未安装或版本过旧，需要 7.85 或更新版本），未进行任何传输。",
    "The network library libcurl cannot be used (it is not installed, or older than 7.85): "
    "nothing was sent or fetched."};
inline constexpr TextPair serverErrors{"服务器返回错误，再试一次！",
                                       "The server returns errors, try again!"};
inline constexpr TextPair noNewVersion{"没有发现新版本。", "No new version is found."};

// The feedback window.
inline constexpr TextPair feedbackCaption{"问题反馈", "Feedback"};
inline constexpr TextPair feedbackSubject{"主题", "Subject"};
inline constexpr TextPair feedbackDescription{"描述", "Description"};
inline constexpr TextPair feedbackEmail{"邮箱", "Your email"};
inline constexpr TextPair feedbackSend{"发送", "Send"};
inline constexpr TextPair smtpConnecting{"正在连接SMTP...", "Connecting the SMTP..."};
// The sending text wraps the progress in percent.
inline constexpr TextPair sendingBefore{"正在发送...(", "Sending...("};
inline constexpr TextPair sendingAfter{"%)", "%)"};
inline constexpr TextPair sendFailed{"发送失败! 请检查网络连接。",
                                     "Failed! Please check your network."};
inline constexpr TextPair sendNotEncrypted{
    "发送失败! 邮件服务器没有提供加密连接，邮件和密码都没有发出。",
    "Failed! The mail server offers no encrypted connection; neither the mail nor the password "
    "was sent."};
inline constexpr TextPair sendSucceeded{"发送成功! 谢谢反馈。",
                                        "Succeeded! Thanks for your feedback."};

// The password of the feedback mail account. The prompt wraps the account in its two halves.
inline constexpr TextPair passwordCaption{"邮件账户密码", "Mail account password"};
inline constexpr TextPair passwordPromptBefore{"请输入反馈邮件账户 ",
                                               "Please enter the password of the feedback mail "
                                               "account "};
inline constexpr TextPair passwordPromptAfter{" 的密码：", ":"};
inline constexpr TextPair keepPassword{
    "是否将密码保存在系统的密钥存储中？\r\n（保存后下次发送不再询问）",
    "Keep the password in the desktop's secret store?\r\n(Then the next feedback won't ask for "
    "it.)"};

// The web pages.
inline constexpr TextPair browserFailed{"无法打开浏览器：", "Could not open the browser: "};

// An installation setting that is missing or unusable. {name} is the setting's name below,
// {key} its key, {file} the installation settings file and {hint} what the value must look like.
inline constexpr TextPair settingMissing{
    "未配置{name}：请在 {file} 的 [Install] 节中设置 {key}。",
    "The {name} is not configured: set {key} in section [Install] of {file}."};
inline constexpr TextPair settingInvalid{
    "{name}配置有误：{file} 的 [Install] 节中 {key} 的值不可用，{hint}。",
    "The {name} is not set correctly: the value of {key} in section [Install] of {file} cannot "
    "be used, {hint}."};

inline constexpr TextPair settingHomePage{"官网地址", "home page address"};
inline constexpr TextPair settingDownloadPage{"下载页地址", "download page address"};
inline constexpr TextPair settingSecurityPage{"安全认证页地址", "security report page address"};
inline constexpr TextPair settingSmtpHost{"反馈邮件服务器", "feedback mail server"};
inline constexpr TextPair settingSmtpPort{"反馈邮件服务器端口", "feedback mail server port"};
inline constexpr TextPair settingSmtpAccount{"反馈邮件账户", "feedback mail account"};
inline constexpr TextPair settingMailFrom{"反馈邮件发件地址", "feedback mail sender address"};
inline constexpr TextPair settingMailTo{"反馈邮件收件地址", "feedback mail recipient address"};
inline constexpr TextPair settingSmtpSecurity{"反馈邮件加密方式", "feedback mail encryption"};

inline constexpr TextPair hintSmtpSecurity{"应为 starttls、tls 或 none",
                                           "starttls, tls or none is expected"};
inline constexpr TextPair hintWebAddress{"应为 http:// 或 https:// 开头的地址",
                                         "an address starting with http:// or https:// is "
                                         "expected"};
inline constexpr TextPair hintHost{"应为主机名或 IP 地址", "a host name or IP address is expected"};
inline constexpr TextPair hintPort{"应为 1 到 65535 之间的整数",
                                   "a whole number from 1 to 65535 is expected"};
inline constexpr TextPair hintText{"不能包含控制字符", "control characters are not allowed"};
inline constexpr TextPair hintMailAddress{"应为电子邮件地址", "an e-mail address is expected"};

}  // namespace kuv::texts

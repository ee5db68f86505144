#include <QLabel>
#include <QTest>
#include <atomic>
#include <future>
#include <memory>

#include "core/presentation/net_texts.h"
#include "gui/output/feedback_controller.h"
#include "support/main_window_fixture.h"
#include "support/net_stand_ins.h"

namespace kuv {
namespace {

using testing::emitsWhile;

// What the stand-in mailer was handed, on its worker thread.
struct SentMail {
    // Tells a mailer that was never called from one that got empty values.
    int calls = 0;
    SmtpSettings settings;
    std::string password;
    Mail mail;
};

class FeedbackTest : public testing::MainWindowFixture {
public:
    void SetUp() override {
        MainWindowFixture::SetUp();
        feedback().setSecretStore(store);
        answerWith(MailFailure::None);
    }

    FeedbackController& feedback() const { return window->feedback(); }
    // Null while no form is open, so it is asked anew after a step that may close or open one.
    FeedbackWindow* form() const { return feedback().window(); }

    // The mailer answers with `failure`, telling first that the mail is going out when it was
    // taken.
    void answerWith(MailFailure failure) {
        // The lambda holds its own share of the record, so the worker thread can write to it
        // whatever becomes of the fixture. There is no lock: the tests read the record after
        // sendEnded, when the mailer has returned.
        feedback().setMailer([sent = sent, failure](const SmtpSettings& settings,
                                                    const std::string& password, const Mail& mail,
                                                    const std::function<void()>& onSending) {
            ++sent->calls;
            sent->settings = settings;
            sent->password = password;
            sent->mail = mail;
            if (failure == MailFailure::None) onSending();
            return MailResult{failure, {}};
        });
    }

    // The settings are written first because the command reads them as it opens the form; without
    // them no form appears.
    void openConfigured() {
        testing::writeInstallSettings(folder, testing::kMailSettings);
        window->menuAction(MenuCommand::Feedback)->trigger();
        ASSERT_NE(form(), nullptr);
    }

    bool clickSend() {
        return emitsWhile(&feedback(), &FeedbackController::sendEnded,
                          [this] { QTest::mouseClick(form()->sendButton(), Qt::LeftButton); });
    }

    std::vector<QString> labelTexts() const {
        std::vector<QString> texts;
        // isVisibleTo leaves out a label hidden on its own, such as the status label before a
        // send, and does not depend on the form being on screen. The texts come in the order of
        // the form's children, which the comparison checks too.
        for (QLabel* label : form()->findChildren<QLabel*>())
            if (label->isVisibleTo(form())) texts.push_back(label->text());
        return texts;
    }

    // The controller uses this very object, not a copy: passwords put in after SetUp are found at
    // the next send.
    testing::MemorySecretStore store;
    std::shared_ptr<SentMail> sent = std::make_shared<SentMail>();
};

TEST_F(FeedbackTest, OpensInTheLanguageInForceAndASwitchClosesIt) {
    testing::writeInstallSettings(folder, testing::kMailSettings);
    struct Case {
        bool english;
        QString caption;
        std::vector<QString> labels;
        QString send;
    };
    const Case cases[] = {
        {false, "问题反馈", {"主题", "描述", "邮箱"}, "发送"},
        {true, "Feedback", {"Subject", "Description", "Your email"}, "Send"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.send.toStdString());
        presentation.setEnglish(c.english);
        window->menuAction(MenuCommand::Feedback)->trigger();
        ASSERT_NE(form(), nullptr);
        EXPECT_TRUE(form()->isVisible());
        EXPECT_EQ(form()->windowTitle(), c.caption);
        EXPECT_EQ(form()->size(), QSize(400, 250));
        EXPECT_EQ(labelTexts(), c.labels);  // no status text until something is sent
        EXPECT_EQ(form()->sendButton()->text(), c.send);
        EXPECT_FALSE(form()->progressBar()->isVisible());
        EXPECT_EQ(form()->subjectBox()->width(), 280);
        EXPECT_EQ(form()->descriptionBox()->size(), QSize(280, 72));

        // Opening again brings the same window, with what was typed.
        form()->subjectBox()->setText(QStringLiteral("kept"));
        FeedbackWindow* first = form();
        window->menuAction(MenuCommand::Feedback)->trigger();
        EXPECT_EQ(form(), first);
        EXPECT_EQ(form()->subjectBox()->text(), QStringLiteral("kept"));

        // Switching to the opposite language closes the form and prepares the next round: after
        // the Chinese case English is already on, so setEnglish(true) above changes nothing and
        // the round starts without a form.
        presentation.setEnglish(!c.english);
        settle();
        EXPECT_EQ(form(), nullptr);
    }
}

TEST_F(FeedbackTest, WithoutTheMailSettingsTheMissingOneIsNamedAndNoWindowOpens) {
    const std::string path = folder.filePath("install.ini").toStdString();
    window->menuAction(MenuCommand::Feedback)->trigger();
    EXPECT_EQ(form(), nullptr);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text,
              "未配置反馈邮件服务器：请在 " + path + " 的 [Install] 节中设置 SmtpHost。");
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);

    // Host, account and sender are given now, so the next gap is the recipient. The same window
    // reads the file again on this second try, without a restart.
    testing::writeInstallSettings(folder,
                                  "SmtpHost=mail.kuv.invalid\r\nSmtpAccount=feedback\r\n"
                                  "MailFrom=feedback@kuv.invalid\r\n");
    presentation.setEnglish(true);
    window->menuAction(MenuCommand::Feedback)->trigger();
    EXPECT_EQ(form(), nullptr);
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].text,
              "The feedback mail recipient address is not configured: set MailTo in section "
              "[Install] of " +
                  path + ".");
}

TEST_F(FeedbackTest, SendsTheFormWithTheStoredPassword) {
    store.secrets["feedback"] = "stored-pass";
    openConfigured();
    // The line break typed as \n must leave as CRLF, and the address is added as a last line of
    // the body.
    form()->descriptionBox()->setPlainText(QStringLiteral("第一行\n第二行"));
    form()->emailBox()->setText(QStringLiteral("user@kuv.invalid"));
    ASSERT_TRUE(clickSend());

    EXPECT_EQ(sent->calls, 1);
    EXPECT_EQ(sent->password, "stored-pass");
    EXPECT_EQ(sent->settings.host, "mail.kuv.invalid");
    EXPECT_EQ(sent->settings.port, 2525);
    EXPECT_EQ(sent->settings.account, "feedback");
    EXPECT_EQ(sent->settings.sender, "feedback@kuv.invalid");
    EXPECT_EQ(sent->settings.recipient, "maker@kuv.invalid");
    // The version is appended to the subject with a space before it, so an empty subject still
    // gives " (v5.5)".
    EXPECT_EQ(sent->mail.subject, " (v5.5)");  // an empty subject box
    EXPECT_EQ(sent->mail.body, "第一行\r\n第二行\r\n用户邮箱：user@kuv.invalid");
    EXPECT_TRUE(dialogs.inputs.empty());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].caption, "信息：");
    EXPECT_EQ(dialogs.asked[0].text, "发送成功! 谢谢反馈。");
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Information);
    // Ready for another: no status, Send pressable.
    EXPECT_FALSE(form()->progressBar()->isVisible());
    EXPECT_TRUE(form()->statusLabel()->text().isEmpty());
    EXPECT_TRUE(form()->sendButton()->isEnabled());
}

TEST_F(FeedbackTest, ATypedPasswordIsKeptOnlyWhenWantedAndItWorked) {
    struct Case {
        const char* name;
        bool storeAvailable;
        MessageAnswer keep;  // the answer to the offer to keep it
        MailFailure failure;
        bool offered, kept;
    };
    const Case cases[] = {
        {"kept", true, MessageAnswer::Yes, MailFailure::None, true, true},
        {"declined", true, MessageAnswer::No, MailFailure::None, true, false},
        {"refused by the server", true, MessageAnswer::Yes, MailFailure::LoginDenied, true, false},
        {"no store to keep it in", false, MessageAnswer::Yes, MailFailure::None, false, false},
    };
    openConfigured();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves a password in the store, and with it the next would send without
        // asking.
        store.secrets.clear();
        store.available = c.storeAvailable;
        dialogs.asked.clear();
        dialogs.inputs.clear();
        dialogs.typed = {std::string("typed-pass")};
        // Answers are taken in order. An offer to keep the password comes before the result
        // message; without an offer the first answer belongs to that message, which has only to be
        // confirmed.
        dialogs.answers = {c.offered ? c.keep : MessageAnswer::Ok, MessageAnswer::Ok};
        answerWith(c.failure);
        ASSERT_TRUE(clickSend());

        ASSERT_EQ(dialogs.inputs.size(), 1u);
        EXPECT_TRUE(dialogs.inputs[0].masked);
        EXPECT_EQ(dialogs.inputs[0].caption, "邮件账户密码");
        EXPECT_EQ(dialogs.inputs[0].prompt, "请输入反馈邮件账户 feedback 的密码：");
        EXPECT_TRUE(dialogs.inputs[0].initialText.empty());
        EXPECT_EQ(sent->password, "typed-pass");
        const bool offered =
            !dialogs.asked.empty() && dialogs.asked[0].buttons == MessageButtons::YesNo;
        EXPECT_EQ(offered, c.offered);
        // With LoginDenied the offer is made and accepted, yet nothing is stored: keeping waits
        // until the server has taken the password.
        EXPECT_EQ(store.secrets.count("feedback"), c.kept ? 1u : 0u);
        if (c.kept) {
            EXPECT_EQ(store.secrets["feedback"], "typed-pass");
        }
    }
}

TEST_F(FeedbackTest, ACancelledPasswordSendsNothing) {
    openConfigured();
    dialogs.typed = {std::nullopt};
    // Not clickSend: that waits for the end of a send, and here none may start.
    QTest::mouseClick(form()->sendButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(sent->calls, 0);
    EXPECT_FALSE(feedback().isSending());
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_FALSE(form()->progressBar()->isVisible());
}

// An installation that sends without encryption sends without a login: no password is asked
// for, read from the store or handed to the mailer.
TEST_F(FeedbackTest, WithoutEncryptionNoPasswordIsAskedOrSent) {
    // A password is there to be found, so an empty one at the mailer shows that the store was
    // passed over.
    store.secrets["feedback"] = "stored-pass";
    testing::writeInstallSettings(folder, testing::kMailSettings + "SmtpSecurity=none\r\n");
    window->menuAction(MenuCommand::Feedback)->trigger();
    ASSERT_NE(form(), nullptr);
    ASSERT_TRUE(clickSend());
    EXPECT_EQ(sent->calls, 1);
    EXPECT_EQ(sent->settings.security, SmtpSecurity::None);
    EXPECT_TRUE(sent->password.empty());
    EXPECT_TRUE(dialogs.inputs.empty());
}

TEST_F(FeedbackTest, AServerWithoutEncryptionIsNamedAsTheReason) {
    store.secrets["feedback"] = "stored-pass";
    openConfigured();
    answerWith(MailFailure::NotEncrypted);
    ASSERT_TRUE(clickSend());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, std::string(texts::sendNotEncrypted.zh));
    EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
    EXPECT_EQ(store.secrets.count("feedback"), 1u);  // the password was never tried
}

TEST_F(FeedbackTest, AFailureIsToldAndAStoredPasswordTheServerRefusesIsForgotten) {
    openConfigured();
    for (const auto& [failure, forgotten] : {std::pair{MailFailure::NotConnected, false},
                                             {MailFailure::Refused, false},
                                             {MailFailure::LoginDenied, true}}) {
        SCOPED_TRACE(static_cast<int>(failure));
        // Set again in each round, so that every failure meets a stored password.
        store.secrets["feedback"] = "old-pass";
        dialogs.asked.clear();
        answerWith(failure);
        ASSERT_TRUE(clickSend());
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].text, "发送失败! 请检查网络连接。");
        EXPECT_EQ(dialogs.asked[0].caption, "信息：");
        EXPECT_EQ(dialogs.asked[0].icon, MessageIcon::Error);
        // The message is the same for the three failures. Of these just a refused login speaks
        // against the password, so a lost connection must not cost the user the stored one.
        EXPECT_EQ(store.secrets.count("feedback"), forgotten ? 0u : 1u);
        EXPECT_TRUE(form()->statusLabel()->text().isEmpty());
    }
}

TEST_F(FeedbackTest, TheStatusFollowsTheMailOnItsWay) {
    store.secrets["feedback"] = "pw";
    presentation.setEnglish(true);
    openConfigured();
    auto taken = std::make_shared<std::promise<void>>();
    auto done = std::make_shared<std::promise<void>>();
    // A shared_future can be copied, and so can the lambda that captures it; a plain future would
    // make it move-only.
    std::shared_future<void> mayTake = taken->get_future().share();
    std::shared_future<void> mayEnd = done->get_future().share();
    // Two gates hold the mailer: one before onSending and one before its return. Each state of the
    // form then lasts until the test has looked at it.
    feedback().setMailer([mayTake, mayEnd](const SmtpSettings&, const std::string&, const Mail&,
                                           const std::function<void()>& onSending) {
        // Bounded waits: a send on the gui thread would otherwise hold the test forever.
        mayTake.wait_for(std::chrono::seconds(5));
        onSending();
        mayEnd.wait_for(std::chrono::seconds(5));
        // A default MailResult counts as success, as the final message shows.
        return MailResult{};
    });
    QSignalSpy ended(&feedback(), &FeedbackController::sendEnded);
    QTest::mouseClick(form()->sendButton(), Qt::LeftButton);
    EXPECT_TRUE(feedback().isSending());
    EXPECT_TRUE(form()->progressBar()->isVisible());
    EXPECT_EQ(form()->progress(), 0);
    EXPECT_EQ(form()->statusLabel()->text(), QStringLiteral("Connecting the SMTP..."));
    EXPECT_FALSE(form()->sendButton()->isEnabled());
    // Connecting and logging in take what they take: the text stays until the mail goes out.
    settle();
    EXPECT_EQ(form()->statusLabel()->text(), QStringLiteral("Connecting the SMTP..."));

    taken->set_value();
    // Waiting this way keeps events running, which the news from the worker needs to reach the
    // form.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return form()->statusLabel()->text() == QStringLiteral("Sending...(0%)"); },
        5000));
    done->set_value();
    // wait() sees only signals emitted after it is called, so one that has already come must be
    // looked for in the count, or the wait would run out.
    ASSERT_TRUE(ended.count() > 0 || ended.wait(5000));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, "Succeeded! Thanks for your feedback.");
    EXPECT_EQ(dialogs.asked[0].caption, "Message:");
}

TEST_F(FeedbackTest, ProgressTextsInBothLanguages) {
    testing::writeInstallSettings(folder, testing::kMailSettings);
    for (const auto& [english, connecting, sending] :
         {std::tuple{false, "正在连接SMTP...", "正在发送...(30%)"},
          {true, "Connecting the SMTP...", "Sending...(30%)"}}) {
        presentation.setEnglish(english);
        window->menuAction(MenuCommand::Feedback)->trigger();
        ASSERT_NE(form(), nullptr);
        // The form's own methods are called here, without a mail, so the percentage can be chosen:
        // 30 must reach both the text and the bar.
        form()->showConnecting();
        EXPECT_EQ(form()->statusLabel()->text(), QString::fromUtf8(connecting));
        form()->showSending(30);
        EXPECT_EQ(form()->statusLabel()->text(), QString::fromUtf8(sending));
        EXPECT_EQ(form()->progressBar()->value(), 30);
        form()->clearProgress();
        EXPECT_TRUE(form()->statusLabel()->text().isEmpty());
        EXPECT_FALSE(form()->progressBar()->isVisible());
    }
}

}  // namespace
}  // namespace kuv

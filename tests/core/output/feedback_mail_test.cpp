/*
 * Checks how a feedback mail is put together: the version follows the subject, and the body is the
 * description, a line break and the labelled address.
 */
#include "core/output/feedback_mail.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

TEST(FeedbackMailText, SubjectNamesTheVersionAndBodyEndsWithTheAddress) {
    struct Case {
        std::string subject, description, email;
        std::string mailSubject, mailBody;
    };
    // Nothing is trimmed or dropped: " Crash " keeps its blanks, and empty fields still give the
    // version and the label.
    const Case cases[] = {
        {"", "", "", " (v5.5)", "\r\n用户邮箱："},
        {"打不开文件", "第一行\r\n第二行", "user@kuv.test", "打不开文件 (v5.5)",
         "第一行\r\n第二行\r\n用户邮箱：user@kuv.test"},
        {" Crash ", "It stops.", "a b", " Crash  (v5.5)", "It stops.\r\n用户邮箱：a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        const Mail mail = feedbackMail(c.subject, c.description, c.email);
        EXPECT_EQ(mail.subject, c.mailSubject);
        EXPECT_EQ(mail.body, c.mailBody);
    }
}

}  // namespace
}  // namespace kuv

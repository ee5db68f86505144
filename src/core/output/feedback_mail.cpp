/*
 * Builds the feedback mail by plain appending: the caller's texts go in unchanged, without checks
 * or line break conversion.
 */
#include "core/output/feedback_mail.h"

#include "core/presentation/texts.h"

namespace kuv {

Mail feedbackMail(std::string_view subject, std::string_view description, std::string_view email) {
    Mail mail;
    mail.subject.append(subject).append(" (").append(texts::version).append(")");
    mail.body.append(description).append("\r\n用户邮箱：").append(email);
    return mail;
}

}  // namespace kuv

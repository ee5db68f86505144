#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "core/output/feedback_mail.h"

namespace kuv {

// Base64 of the bytes, in one line.
std::string base64(std::string_view bytes);

// A header text as RFC 2047 encoded words ("=?UTF-8?B?...?="), each at most 75 characters and
// cut only between characters, folded onto continuation lines. Always encoded, so that a text
// starting with a blank (an empty subject box) arrives exactly as it was.
std::string encodedWords(std::string_view utf8);

// The date header's form of a moment, in UTC: "Mon, 15 Mar 2021 08:03:09 +0000".
std::string mailDate(std::time_t moment);

// The whole message as sent after DATA: headers, a blank line and the body as UTF-8 plain text
// in base64 lines of 76 characters (lines of any length and any bytes pass every server), line
// breaks of the body made CRLF.
std::string composeMessage(const SmtpSettings& settings, const Mail& mail, std::time_t moment);

}  // namespace kuv

#pragma once

#include <string>
#include <string_view>

namespace kuv {

// Documents and settings are GB18030 on disk (a superset of GBK, so files from Chinese Windows
// systems read as they are) and UTF-8 in memory.
std::string gb18030ToUtf8(std::string_view bytes);  // undecodable bytes become U+FFFD
std::string utf8ToGb18030(std::string_view text);

bool isValidUtf8(std::string_view bytes);

// The text of a file's bytes: UTF-8 when it starts with a byte-order mark or is valid UTF-8 as a
// whole, GB18030 otherwise.
std::string decodeFileText(std::string_view bytes);

}  // namespace kuv

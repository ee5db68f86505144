#pragma once

#include <string>
#include <string_view>

namespace kuv {

// Multi-line texts (corner captions, the description, the memo) keep their line breaks in a
// document file as the four characters "#hhf", since a value cannot span lines.

// Every "\r\n" becomes "#hhf". A lone LF or CR counts as a break as well, so that no text can
// split a line of the file.
std::string encodeBreaks(std::string_view text);
// Every "#hhf" becomes "\r\n".
std::string decodeBreaks(std::string_view text);

// Every "\r\n" becomes a bare "\n", where lines break as the window and spreadsheets show
// them.
std::string bareLineFeeds(std::string_view text);

}  // namespace kuv

#pragma once

#include <string>

namespace kuv {

// The main window's title: prefix, version and tail. The document counts as modified exactly
// when the title ends in "*".
std::string untitledTitle(bool isEnglish);
std::string documentTitle(const std::string& documentPath, bool isEnglish);
bool isModifiedTitle(const std::string& title);
std::string withModifiedMark(const std::string& title);

}  // namespace kuv

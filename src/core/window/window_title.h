#pragma once

#include <string>

namespace kuv {

// The main window's title: prefix, version and tail, and "*" while the document has changes that
// are not saved. The title is always made from this state, never read back: a file whose name
// ends in "*" must not make a saved document look modified.
std::string untitledTitle(bool isEnglish);
std::string documentTitle(const std::string& documentPath, bool isEnglish);
std::string windowTitle(const std::string& documentPath, bool isEnglish, bool modified);

}  // namespace kuv

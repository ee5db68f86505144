#pragma once

#include <string>

namespace kuv {

// The text beside the quick-start picture, with Windows line breaks: the heading, the nine steps
// one empty line apart, then two empty lines and the remarks.
std::string quickStartGuide(bool isEnglish);

}  // namespace kuv

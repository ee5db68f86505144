#pragma once

#include <string>

namespace kuv::cli {

// "zh" or "en", the language of messages when no --lang is given: the environment's (LC_ALL,
// LC_MESSAGES, LANG, the first one set), Chinese for zh*, C, POSIX or none, English for any other.
std::string environmentLanguage();

// How the --lang options say so in their help.
inline constexpr const char* languageDefault = "(default: from LC_ALL, LC_MESSAGES or LANG; zh "
                                               "when they name zh, C or nothing)";

}  // namespace kuv::cli

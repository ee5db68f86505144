#pragma once

#include <string_view>

namespace kuv {

// One user-visible text in both interface languages, Chinese first.
struct TextPair {
    std::string_view zh;
    std::string_view en;

    std::string_view pick(bool isEnglish) const { return isEnglish ? en : zh; }
};

}  // namespace kuv

#pragma once

#include "core/presentation/text_pair.h"

// Messages of weighing by pairwise comparison, in both languages.
namespace kuv::texts {

inline constexpr TextPair pairsLine{"第 %d 行：", "line %d: "};
inline constexpr TextPair pairsFieldCount{"每行应为“i,j,值”三项", "each line must be \"i,j,value\""};
inline constexpr TextPair pairsNotNamed{"需求编号应为 1 到 %d 之间已命名的顾客需求",
                                        "a requirement number must be a named customer requirement from 1 to %d"};
inline constexpr TextPair pairsSameRequirement{"需求不能与自身比较",
                                               "a requirement cannot be compared with itself"};
inline constexpr TextPair pairsValue{"值应为 1/9 到 9 之间的正数或分数，如 3 或 1/3",
                                     "the value must be a positive number or fraction from 1/9 to 9, such as 3 or 1/3"};
inline constexpr TextPair pairsRepeated{"这一对需求已经比较过", "this pair was already compared"};
inline constexpr TextPair pairsTooFew{"至少需要两个已命名的顾客需求",
                                      "at least two named customer requirements are needed"};
inline constexpr TextPair weighInconsistent{
    "一致性比率 %.3f 大于 0.10，判断不够一致；最不一致的判断：需求 %d 对需求 %d",
    "the consistency ratio %.3f is above 0.10, the judgements are not consistent enough; the most "
    "inconsistent judgement: requirement %d against requirement %d"};

}  // namespace kuv::texts

#pragma once

#include "core/presentation/text_pair.h"

// The names and captions the random example writes, each in both languages.
namespace kuv::texts {

// A requirement's name is its prefix followed by its number.
inline constexpr TextPair exampleCustomerRequirement{"客户需求 ", "Customer requirement "};
inline constexpr TextPair exampleTechnicalRequirement{"技术需求 ", "T. requirement "};
inline constexpr TextPair exampleCompetitorA{"竞争对手 A", "Competitor A"};
inline constexpr TextPair exampleCompetitorB{"竞争对手 B", "Competitor B"};
inline constexpr TextPair exampleYourCompany{"贵公司", "Your company"};
inline constexpr TextPair exampleDesignTargets{"改进目标", "Design targets"};
inline constexpr TextPair exampleDescription{
    "项目名称：\r\n\r\n项目描述：\r\n\r\n制作人：\r\n\r\n日期：\r\n\r\n备注：",
    "Project name:\r\n\r\nDescription:\r\n\r\nOperator:\r\n\r\nDate:\r\n\r\nRemark:"};

}  // namespace kuv::texts

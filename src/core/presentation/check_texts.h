#pragma once

#include "core/presentation/text_pair.h"

// The quick checks' window and findings, each in both languages.
namespace kuv::texts {

inline constexpr TextPair checksCaption{"快速检查", "Quick checks"};
inline constexpr TextPair checksNone{"未发现常见问题。", "No common faults found."};
// Before the number of findings.
inline constexpr TextPair checksCount{"发现的问题：", "Findings: "};
inline constexpr TextPair checksHint{"单击某行或按回车键可转到其单元格。",
                                     "Click a line or press Return to go to its cell."};
inline constexpr TextPair checksClose{"关闭", "Close"};

// How a finding names a requirement: the prefix, its number, and its name in brackets when it
// has one. A requirement named second in a sentence starts in lower case in English.
inline constexpr TextPair checkCustomer{"客户需求 ", "Customer requirement "};
inline constexpr TextPair checkCustomerSecond{"客户需求 ", "customer requirement "};
inline constexpr TextPair checkTechnical{"技术需求 ", "Technical requirement "};
inline constexpr TextPair checkTechnicalSecond{"技术需求 ", "technical requirement "};
inline constexpr TextPair checkNameOpen{"（", " ("};
inline constexpr TextPair checkNameClose{"）", ")"};

// The findings; %1 and %2 stand for the requirements they name.
inline constexpr TextPair checkCustomerWithoutRelationship{"%1没有任何关系评分。",
                                                           "%1 has no relationship score."};
inline constexpr TextPair checkTechnicalWithoutRelationship{"%1没有任何关系评分。",
                                                            "%1 has no relationship score."};
inline constexpr TextPair checkCustomerWithoutStrong{"%1没有强关系（9）。",
                                                     "%1 has no strong (9) relationship."};
inline constexpr TextPair checkTechnicalOnlyWeak{"%1只有弱关系（1）。",
                                                 "%1 has only weak (1) relationships."};
inline constexpr TextPair checkIdenticalCustomers{"%1与%2的关系评分完全相同。",
                                                  "%1 and %2 have identical relationship scores."};
inline constexpr TextPair checkIdenticalTechnicals{"%1与%2的关系评分完全相同。",
                                                   "%1 and %2 have identical relationship scores."};
inline constexpr TextPair checkCustomerWithoutImportance{"%1有名称，但没有重要度。",
                                                         "%1 has a name but no importance."};
inline constexpr TextPair checkNegativeAmongTop{
    "%1与%2同属最重要的三项技术需求，却为负相关。",
    "%1 and %2 are among the three most important technical requirements, yet negatively "
    "correlated."};

}  // namespace kuv::texts

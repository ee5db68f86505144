/*
 * Supplies the sentences for deploying a House and for judging how firm its top three priorities
 * are, the Chinese wording first and the English second. Some entries are printf-style formats
 * whose placeholders must agree with the arguments in number, type and order in both languages;
 * others are fragments that a value or a list completes. Counts such as 15 rows or nine methods
 * are written into the text and do not follow the code that sets them.
 */
#pragma once

#include "core/presentation/text_pair.h"

// Texts of deploying a House to the next phase and of the robustness of its priorities.
namespace kuv::texts {

// Takes one string and then three integers. Both languages share the same arguments, so a
// translation must not reorder the date parts.
inline constexpr TextPair deployDescription{"由“%s”展开的下一阶段质量屋，展开于 %d/%d/%d。",
                                            "Next phase of \"%s\", deployed on %d/%d/%d."};
inline constexpr TextPair deployUntitledSource{"未命名文档", "an untitled document"};
// A House takes up to 20 technical requirements but 15 customer requirements, so at most five
// names can be left over.
inline constexpr TextPair deployLeftOut{"超出 15 行而未带入下一阶段的技术需求：",
                                        "Technical requirements left out beyond 15 rows: "};
// The Chinese enumeration comma needs no blank after it, the English comma does. With
// deployListEnd, two names A and B read "A, B." in English.
inline constexpr TextPair deployListSeparator{"、", ", "};
inline constexpr TextPair deployListEnd{"。", "."};
inline constexpr TextPair deployNothing{
    "没有可展开的技术需求：需要至少一个已命名且绝对技术重要度大于 0 的技术需求。",
    "There is nothing to deploy: at least one named technical requirement with an absolute "
    "technical importance above 0 is needed."};
inline constexpr TextPair deployRefused{"请先更正被拒绝的数值，再展开到下一阶段。",
                                        "Correct the refused value before deploying to the next "
                                        "phase."};

inline constexpr TextPair timeDeploy{"耗时（展开到下一阶段）：",
                                     "Time Consumption (Deploy to Next Phase): "};
inline constexpr TextPair deployCaption{"展开到下一阶段", "Deploy to Next Phase"};

// The sign is already in the text, so the argument is the bare amount: 1 gives ±1.
inline constexpr TextPair robustnessHolds{"在每一项 ±%s 的重要度变化下，前三项保持不变。",
                                          "The top three hold under every ±%s change."};
// Contains no ± of its own, unlike robustnessHolds, so a sign has to come with the argument. The
// names of the deciding requirements follow the colon.
inline constexpr TextPair robustnessDecidedBy{
    "前三项取决于这些客户需求的重要度（改变 %s 即改变前三项）：",
    "The top three change when one of these importances changes by %s: "};
inline constexpr TextPair robustnessNoTechnicals{"还没有已命名的技术需求，无可排名。",
                                                 "No technical requirement has a name: there is "
                                                 "nothing to rank."};
inline constexpr TextPair robustnessNoCustomers{"还没有已命名的客户需求，无可改变的重要度。",
                                                "No customer requirement has a name: there is no "
                                                "importance to change."};
// With no importance above the others all columns tie, which is why the order shown would say
// nothing about priority.
inline constexpr TextPair robustnessNoImportance{
    "还没有技术需求有重要度（请先填写关系矩阵），排名只是列的顺序。",
    "No technical requirement has an importance yet (fill in the relationships first): the "
    "ranking is only the column order."};
inline constexpr TextPair robustnessCaption{"优先级稳健性", "Robustness of Priorities"};
inline constexpr TextPair robustnessSpread{"每项重要度的变化：±", "Change of each importance: ±"};
inline constexpr TextPair methodsHold{"在全部九种计算方法下，前三项保持不变。",
                                      "Under all nine calculation methods the top three stay the "
                                      "same."};
// The count goes between this text and methodsSets, whose leading blank separates it: "methods
// give 3 different sets of three."
inline constexpr TextPair methodsChange{"前三项取决于计算方法：九种方法给出 ",
                                        "The top three depend on the calculation method: the nine "
                                        "methods give "};
inline constexpr TextPair methodsSets{" 组不同的前三项。", " different sets of three."};
// The array's length follows this list of seven; a heading inserted in the middle shifts the index
// of those behind it.
inline constexpr TextPair robustnessHeaders[] = {
    {"序号", "No."},     {"技术需求", "Technical requirement"},
    {"排名", "Rank"},    {"最好", "Best"},
    {"最差", "Worst"},   {"在前三", "In top 3"},
    {"排名范围", "Rank range"}};
inline constexpr TextPair robustnessHint{"单击一项技术需求，光标即转到其所在列。",
                                         "Click a technical requirement to go to its column."};
inline constexpr TextPair robustnessClose{"关闭", "Close"};
inline constexpr TextPair robustnessRefused{"请先更正被拒绝的数值，再分析优先级的稳健性。",
                                            "Correct the refused value before analysing the "
                                            "robustness of the priorities."};
// Starts in lower case and has no full stop in English, so it reads as the reason after another
// text, not as a sentence of its own.
inline constexpr TextPair robustnessSpreadRefused{"变化幅度应为 0.1 到 10 之间的数",
                                                  "the spread must be a number from 0.1 to 10"};

}  // namespace kuv::texts

/*
 * Supplies the wording for pairwise weighing and team votes, partly as complete texts and partly
 * as printf-style patterns that the caller fills in. The two languages of a pattern must keep the
 * same conversions in the same order, because one argument list serves both. The judgement scale
 * is mirrored about its middle entry 1, so entries equally far from it are reciprocals, such as 3
 * and 1/3. The constants share the namespace kuv::texts with the main window's texts, so a name
 * may be defined in one of the two headers but not in both.
 */
#pragma once

#include "core/presentation/text_pair.h"

// Messages of weighing by pairwise comparison, in both languages.
namespace kuv::texts {

inline constexpr TextPair pairsLine{"第 %d 行：", "line %d: "};

// The votes of a team (kuvalan-cli team).
inline constexpr TextPair teamNoName{"每行以成员姓名开头", "each line begins with the member's name"};
inline constexpr TextPair teamNamedTwice{"此成员已投过票", "this member voted already"};
inline constexpr TextPair teamTooManyVotes{"票数多于客户需求数",
                                           "more votes than customer requirements"};
// Both bounds are valid votes: 0.05 and 10 pass, 0.04 does not. The refused value follows the
// colon.
inline constexpr TextPair teamBadVote{"重要度须不小于 0.05 且不超过 10：",
                                      "an importance is at least 0.05 and at most 10: "};
inline constexpr TextPair teamNoVotes{"没有任何成员的投票", "no member's votes"};
inline constexpr TextPair pairsFieldCount{"每行应为“i,j,值”三项", "each line must be \"i,j,value\""};
// Takes the highest requirement number. A number within the range is still refused if that
// requirement has no name.
inline constexpr TextPair pairsNotNamed{"需求编号应为 1 到 %d 之间已命名的客户需求",
                                        "a requirement number must be a named customer requirement from 1 to %d"};
inline constexpr TextPair pairsSameRequirement{"需求不能与自身比较",
                                               "a requirement cannot be compared with itself"};
// Example: 3, 1/3 and 9 are accepted, while 10, 0 and 1/10 lie outside the range.
inline constexpr TextPair pairsValue{"值应为 1/9 到 9 之间的正数或分数，如 3 或 1/3",
                                     "the value must be a positive number or fraction from 1/9 to 9, such as 3 or 1/3"};
inline constexpr TextPair pairsRepeated{"这一对需求已经比较过", "this pair was already compared"};
inline constexpr TextPair pairsNone{"文件中没有任何判断（每行“i,j,值”）",
                                    "the file holds no judgement (\"i,j,value\" per line)"};
inline constexpr TextPair pairsTooFew{"至少需要两个已命名的客户需求",
                                      "at least two named customer requirements are needed"};
inline constexpr TextPair weighRefused{
    "文档中有被拒绝的数值：请先在文档中更正，才能加权（未写入任何内容）。",
    "The document holds a refused value: correct it in the document before weighing (nothing "
    "was written)."};
// Takes the ratio and then the two requirement numbers. Nothing checks the argument types against
// a pattern chosen at run time, so passing the numbers first would print nonsense.
inline constexpr TextPair weighInconsistent{
    "一致性比率 %.3f 大于 0.10，判断不够一致；最不一致的判断：需求 %d 对需求 %d",
    "the consistency ratio %.3f is above 0.10, the judgements are not consistent enough; the most "
    "inconsistent judgement: requirement %d against requirement %d"};
// For n = 4 at least three judgements are needed, but three are not always enough: 1-2, 2-3 and
// 3-4 link all four, while 1-2, 2-3 and 1-3 leave requirement 4 unlinked.
inline constexpr TextPair weighUnlinked{
    "没有任何判断链把以下客户需求与客户需求 %d 相连：%s（至少需要 n - 1 个把每个已命名需求连起来的判断）",
    "not linked to customer requirement %d by any chain of judgements: %s (at least n - 1 "
    "judgements that link every named requirement are needed)"};
// Ends with its own \n, so several estimates can be printed one after another without a separator.
inline constexpr TextPair weighEstimatedLine{"估计：需求 %d 对需求 %d 为 %s\n",
                                             "estimated: requirement %d against %d, %s\n"};

// The window of Analyze > Pairwise weighting.
inline constexpr TextPair weighingCaption{"成对比较加权", "Pairwise Weighting"};
inline constexpr TextPair weighingIntro{
    "逐对比较已命名的客户需求：左边的需求比右边的需求重要多少？",
    "Compare the named customer requirements two at a time: how much more important is the "
    "requirement on the left than the one on the right?"};
inline constexpr TextPair weighingPairHeaders[] = {
    {"客户需求", "Customer requirement"}, {"判断", "Judgement"}, {"客户需求", "Customer requirement"}};
// The order is the column order of the results; the importance now stands beside the new one so
// that the two can be compared.
inline constexpr TextPair weighingResultHeaders[] = {
    {"序号", "No."},          {"客户需求", "Customer requirement"}, {"优先级", "Priority"},
    {"现重要度", "Importance now"}, {"新重要度", "New importance"}};
// Saaty's scale from 9 down to 1/9, as the judgement boxes offer it.
inline constexpr TextPair weighingScale[] = {
    {"9：极端重要", "9: extremely more important"},
    {"8", "8"},
    {"7：强烈重要", "7: very strongly more important"},
    {"6", "6"},
    {"5：明显重要", "5: strongly more important"},
    {"4", "4"},
    {"3：稍微重要", "3: moderately more important"},
    {"2", "2"},
    {"1：同等重要", "1: equal"},
    {"1/2", "1/2"},
    {"1/3：稍微次要", "1/3: moderately less important"},
    {"1/4", "1/4"},
    {"1/5：明显次要", "1/5: strongly less important"},
    {"1/6", "1/6"},
    {"1/7：强烈次要", "1/7: very strongly less important"},
    {"1/8", "1/8"},
    {"1/9：极端次要", "1/9: extremely less important"}};
// A pair left without a judgement, and the value it is estimated at once the others link it.
inline constexpr TextPair weighingNotGiven{"（未判断）", "(not given)"};
inline constexpr TextPair weighingEstimated{"（估计 %s）", "(estimated %s)"};
// Takes two strings, first the requirement to link to and then the list of unlinked ones. Swapping
// them would go unnoticed by the compiler and reverse the meaning.
inline constexpr TextPair weighingUnlinked{
    "尚不能计算：没有任何判断链把以下需求与“%s”相连：%s。请至少为其中每一个给出一个判断。",
    "Not yet weighed: no chain of judgements links these requirements to \"%s\": %s. Give at "
    "least one judgement for each of them."};
// The order of the three numbers is fixed. For three requirements and λmax = 3.06, CI is (3.06 -
// 3) / (3 - 1) = 0.03.
inline constexpr TextPair weighingConsistency{"λmax = %.3f，CI = %.3f，CR = %.3f",
                                              "λmax = %.3f, CI = %.3f, CR = %.3f"};
// The limit itself counts as consistent; weighingInconsistent takes over above 0.10, so the two
// texts leave no gap.
inline constexpr TextPair weighingConsistent{"判断的一致性可以接受（CR ≤ 0.10）。",
                                             "The judgements are consistent enough (CR ≤ 0.10)."};
inline constexpr TextPair weighingInconsistent{
    "一致性比率大于 0.10，判断不够一致。最不一致的判断：“%s”对“%s”。",
    "The consistency ratio is above 0.10: the judgements are not consistent enough. The most "
    "inconsistent judgement: \"%s\" against \"%s\"."};
inline constexpr TextPair weighingTooFew{"至少需要两个已命名的客户需求，才能逐对比较。",
                                         "At least two named customer requirements are needed to "
                                         "compare them in pairs."};
inline constexpr TextPair weighingApply{"应用(&A)", "&Apply"};
inline constexpr TextPair weighingClose{"关闭", "Close"};

}  // namespace kuv::texts

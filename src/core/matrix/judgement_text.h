#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/matrix/house_document.h"

namespace kuv {

// Pairwise judgements as the document, a pairs file and a typed field write them.

// 1/9 <= value <= 9, with a little room for a written fraction's rounding.
bool isSaatyValue(double value);

// A judgement as written: "3", "0.2", "1/3". Nullopt for anything else, however small the fault
// (blanks inside, a zero divisor, a negative number); isSaatyValue is checked separately.
std::optional<double> parseJudgement(std::string_view text);

// A judgement as the document and a pairs file write it: "3", "1/3", or the shortest decimal
// when it is neither a whole number nor the reciprocal of one.
std::string judgementText(double value);

// The document keeps the judgements in a section of its own, in one key: "i,j,value" per pair
// of customer requirement numbers i < j, the pairs separated by ";" (Pairs=1,2,3;1,3,1/5).
// Readers that do not know the section leave it alone.
//
// Every pair given is listed, those judged equal too, and a pair left out was not given: it is
// estimated from the others. The key `Missing=estimated` says so. A document weighed before
// there were estimates lacks it; it left out the pairs judged equal, and reads as it was meant.
inline constexpr std::string_view judgementSection = "Judgements";
inline constexpr std::string_view judgementKey = "Pairs";
inline constexpr std::string_view judgementMissingKey = "Missing";
inline constexpr std::string_view judgementMissingEstimated = "estimated";
std::string judgementsText(const std::vector<PairJudgement>& judgements);
// The judgements of a stored text, for a document of `customerCount` customer requirements,
// by first then second. A pair that does not read (numbers out of range or not i < j, a value off
// the scale, a pair given before) is left out: the weighting can always be made again.
std::vector<PairJudgement> parseJudgements(std::string_view text, int customerCount);
// The judgements of a document written before a pair could be left out: every pair of the
// `customerCount` requirements that `judgements` lacks was judged equal, and is listed so.
std::vector<PairJudgement> withEqualPairsListed(const std::vector<PairJudgement>& judgements,
                                                int customerCount);

}  // namespace kuv

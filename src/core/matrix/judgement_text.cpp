/*
 * Converts pairwise judgements between numbers and their stored text, one value or a whole list at
 * a time. Reading a list splits it into entries, passes each value through parseJudgement and
 * isSaatyValue, and drops entries that fail, so one bad pair does not lose the rest. The sorted
 * result is what withEqualPairsListed needs for its single pass.
 */
#include "core/matrix/judgement_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/base/number_text.h"

namespace kuv {

// The margin admits 0.111111111, about 1e-10 below 1/9, but not 0.1111.
bool isSaatyValue(double value) {
    return std::isfinite(value) && value >= 1.0 / 9.0 - 1e-9 && value <= 9.0 + 1e-9;
}

namespace {

std::optional<double> plainNumber(std::string_view text) {
    // The empty test must stay ahead of front(), which needs at least one character.
    if (text.empty() || !isPlainDecimal(text) || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parseJudgement(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        const std::optional<double> value = plainNumber(text);
        return value && *value > 0 ? value : std::nullopt;
    }
    const std::optional<double> top = plainNumber(text.substr(0, slash));
    const std::optional<double> bottom = plainNumber(text.substr(slash + 1));
    // Zero is refused on either side of the slash, so the division below has a positive divisor.
    if (!top || !bottom || *top <= 0 || *bottom <= 0) return std::nullopt;
    return *top / *bottom;
}

// A value below 1 is written as a fraction when its reciprocal is whole within 1e-9: 0.2 becomes
// "1/5", but 0.4, with reciprocal 2.5, stays "0.4".
std::string judgementText(double value) {
    if (value < 1 && std::fabs(1 / value - std::round(1 / value)) < 1e-9)
        return "1/" + shortestText(std::round(1 / value));
    return shortestText(value);
}

std::string judgementsText(const std::vector<PairJudgement>& judgements) {
    std::string text;
    for (const PairJudgement& j : judgements) {
        if (!text.empty()) text += ';';
        text += std::to_string(j.first) + ',' + std::to_string(j.second) + ',' +
                judgementText(j.value);
    }
    return text;
}

std::vector<PairJudgement> parseJudgements(std::string_view text, int customerCount) {
    std::vector<PairJudgement> out;
    // Returns 0 for a field that is not entirely an integer; the range test below then rejects the
    // entry.
    const auto number = [](std::string_view field) {
        int value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        return error == std::errc() && end == field.data() + field.size() && !field.empty()
                   ? value
                   : 0;
    };
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::string_view entry = text.substr(0, end);
        // Without a further ';' the whole rest is consumed. Adding 1 to npos would wrap to 0,
        // remove nothing and loop forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::size_t a = entry.find(','), b = entry.find(',', a + 1);
        if (a == std::string_view::npos || b == std::string_view::npos) continue;
        const int first = number(entry.substr(0, a));
        const int second = number(entry.substr(a + 1, b - a - 1));
        const std::optional<double> value = parseJudgement(entry.substr(b + 1));
        if (first < 1 || first >= second || second > customerCount || !value ||
            !isSaatyValue(*value))
            continue;
        // The first acceptable entry for a pair wins: "1,2,3;1,2,5" keeps 3.
        const auto same = [&](const PairJudgement& j) {
            return j.first == first && j.second == second;
        };
        if (std::none_of(out.begin(), out.end(), same)) out.push_back({first, second, *value});
    }
    std::sort(out.begin(), out.end(), [](const PairJudgement& x, const PairJudgement& y) {
        return std::pair(x.first, x.second) < std::pair(y.first, y.second);
    });
    return out;
}

// Walks all pairs and the given list together, filling gaps with 1. For three requirements and a
// given 1,3,5 the result is 1,2,1, then 1,3,5, then 2,3,1.
std::vector<PairJudgement> withEqualPairsListed(const std::vector<PairJudgement>& judgements,
                                                int customerCount) {
    std::vector<PairJudgement> out;
    auto given = judgements.begin();  // by first, then second
    for (int i = 1; i <= customerCount; ++i)
        for (int j = i + 1; j <= customerCount; ++j) {
            // Passes entries that sort before the current pair, such as one just copied; unsorted
            // input would lose judgements here.
            while (given != judgements.end() && std::pair(given->first, given->second) < std::pair(i, j))
                ++given;
            if (given != judgements.end() && given->first == i && given->second == j)
                out.push_back(*given);
            else
                out.push_back({i, j, 1.0});
        }
    return out;
}

}  // namespace kuv

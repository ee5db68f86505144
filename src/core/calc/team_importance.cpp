/*
 * Reads a team's votes from text and combines them into one importance for each customer
 * requirement. parseTeamVotes cuts the text into lines and fields and passes each non-empty field
 * through voteValue. combineVotes then works by position, slot 0 of a member belonging to
 * requirement 1, and needs votes above zero because it sums their logarithms.
 */
#include "core/calc/team_importance.h"

#include <algorithm>
#include <cmath>

#include "core/base/number_text.h"
#include "core/calc/recalculation.h"
#include "core/presentation/weighting_texts.h"

namespace kuv {

namespace {

// Returns a view into the caller's text. The carriage return is removed only at the end, where
// CRLF line ends leave it after the split at the line feed.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string lineRefusal(int line, const TextPair& why, bool en) {
    return std::string(en ? "line " : "第 ") + std::to_string(line) + (en ? ": " : " 行：") +
           std::string(why.pick(en));
}

}  // namespace

std::optional<double> voteValue(std::string_view text) {
    if (!isPlainDecimal(text) || !importanceAccepted(text)) return std::nullopt;
    return leadingNumber(text);
}

std::vector<CombinedVote> combineVotes(const TeamVotes& team, int customerCount) {
    std::vector<CombinedVote> out;
    for (int i = 1; i <= customerCount; ++i) {
        CombinedVote& c = out.emplace_back();
        c.customer = i;
        double logSum = 0, low = 0, high = 0;
        for (const TeamMember& member : team) {
            const size_t at = static_cast<size_t>(i - 1);
            // A list shorter than the count, or an empty place in it, is no vote and does not pull
            // the mean down.
            if (at >= member.votes.size() || !member.votes[at]) continue;
            const double vote = *member.votes[at];
            logSum += std::log(vote);
            low = c.voters == 0 ? vote : std::min(low, vote);
            high = c.voters == 0 ? vote : std::max(high, vote);
            ++c.voters;
        }
        // Without a vote the entry stays in the list with no importance and a ratio of 1; going on
        // would divide 0 by 0.
        if (c.voters == 0) continue;
        // The exponential of the mean logarithm is the geometric mean: for 10, 1 and 1 the
        // logarithms sum to 2.303, a third of that is 0.768, and exp gives 2.15, rounded to 2.2.
        c.importance = std::max(0.1, roundDecimals(std::exp(logSum / c.voters), 1));
        c.ratio = high / low;
        // The tolerance keeps a ratio of 3 flagged despite binary rounding: 0.3 / 0.1 comes out
        // slightly below 3 in doubles.
        c.disagreement = c.ratio >= disagreementRatio - numberTolerance;
    }
    return out;
}

std::optional<TeamVotes> parseTeamVotes(std::string_view text, int customerCount, bool en,
                                        std::string& refusal) {
    TeamVotes team;
    int line = 0;
    while (!text.empty() || line == 0) {
        // Blank lines are counted too, so the number in a refusal matches the line in the text.
        ++line;
        const size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (trimmed(row).empty()) {
            if (text.empty()) break;
            continue;
        }
        // Fields are separated by commas, or by tabs in a line without a comma (a block copied
        // from a spreadsheet or from the team window).
        const char separator = row.find(',') == std::string_view::npos &&
                                       row.find('\t') != std::string_view::npos
                                   ? '\t'
                                   : ',';
        const size_t comma = row.find(separator);
        const std::string_view name = trimmed(row.substr(0, comma));
        if (name.empty()) {
            refusal = lineRefusal(line, texts::teamNoName, en);
            return std::nullopt;
        }
        for (const TeamMember& m : team)
            if (m.name == name) {
                refusal = lineRefusal(line, texts::teamNamedTwice, en);
                return std::nullopt;
            }
        TeamMember member{std::string(name),
                          std::vector<std::optional<double>>(static_cast<size_t>(customerCount))};
        std::string_view rest = comma == std::string_view::npos ? std::string_view{}
                                                                : row.substr(comma + 1);
        for (int i = 0; comma != std::string_view::npos; ++i) {
            const size_t next = rest.find(separator);
            const std::string_view field = trimmed(rest.substr(0, next));
            // One separator after the last vote is let through: with two requirements "A,3,5," is
            // read, while "A,3,5,," and "A,3,5,4" are refused.
            if (i >= customerCount) {
                if (!field.empty() || next != std::string_view::npos) {
                    refusal = lineRefusal(line, texts::teamTooManyVotes, en);
                    return std::nullopt;
                }
                break;
            }
            if (!field.empty()) {
                const std::optional<double> vote = voteValue(field);
                if (!vote) {
                    refusal = lineRefusal(line, texts::teamBadVote, en) + std::string(field);
                    return std::nullopt;
                }
                member.votes[static_cast<size_t>(i)] = vote;
            }
            if (next == std::string_view::npos) break;
            rest.remove_prefix(next + 1);
        }
        team.push_back(std::move(member));
    }
    if (team.empty()) {
        refusal = std::string(texts::teamNoVotes.pick(en));
        return std::nullopt;
    }
    return team;
}

}  // namespace kuv

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/matrix/team_votes.h"

namespace kuv {

// One importance for each customer requirement from the votes of a team: the geometric mean of
// the votes given (rounded to one decimal, at least 0.1), so that one member's 10 does not
// outweigh two members' 1 as an average would; and how far the votes lie apart, the highest
// against the lowest, a ratio of 3 or more being flagged as a disagreement to talk over.
struct CombinedVote {
    int customer = 0;  // from 1
    int voters = 0;
    std::optional<double> importance;  // none without a vote
    double ratio = 1;
    bool disagreement = false;
    bool operator==(const CombinedVote&) const = default;
};

inline constexpr double disagreementRatio = 3.0;

// A vote as typed: a plain decimal the importance cell takes (at least 0.05, at most 10).
std::optional<double> voteValue(std::string_view text);

std::vector<CombinedVote> combineVotes(const TeamVotes& team, int customerCount);

// A votes file: each line a member's name, then that member's importance for customer
// requirements 1..N, separated by commas, or by tabs in a line without a comma; an empty field is
// no vote, blank lines are skipped. A vote is what the importance cell takes (at least 0.05, at
// most 10). Nullopt, with `refusal`
// naming the line, for a line that does not read, a member named twice, more votes than
// requirements, or no member at all.
std::optional<TeamVotes> parseTeamVotes(std::string_view text, int customerCount,
                                        bool isEnglish, std::string& refusal);

}  // namespace kuv

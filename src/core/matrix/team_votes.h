#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kuv {

// The importances a team gave the customer requirements, member by member, so that the combined
// importances can be revised. A member's vote for requirement i is votes[i - 1]; a requirement
// the member did not vote on has none.
struct TeamMember {
    std::string name;
    std::vector<std::optional<double>> votes;
    bool operator==(const TeamMember&) const = default;
};
using TeamVotes = std::vector<TeamMember>;

// The document keeps them in a section of its own, a member per numbered pair of keys:
// Member1=Ann, Votes1=5,8,,2. Readers that do not know the section leave it alone.
inline constexpr std::string_view teamSection = "Team";

}  // namespace kuv

#pragma once

#include <string>
#include <string_view>

#include "cli/environment_language.h"
#include "core/calc/team_importance.h"
#include "core/io/ini_file.h"
#include "core/matrix/house_document.h"

namespace CLI {
class App;
}

namespace kuv::cli {

struct TeamOptions {
    std::string file;
    std::string votes;
    std::string output;
    bool json = false;
    std::string lang = environmentLanguage();
    bool english() const { return lang == "en"; }
};

// Adds 'team' with its options and help to the command line.
CLI::App* addTeamCommand(CLI::App& app, TeamOptions& options);

// {"members": [names], "customers": [{"customer", "name", "votes": [per member, null for none],
//  "importance" and "ratio" (null without a vote), "disagreement"}]}
std::string teamReportJson(const HouseDocument& doc, const TeamVotes& team,
                           const std::vector<CombinedVote>& combined);
std::string teamReportText(const HouseDocument& doc, const std::vector<CombinedVote>& combined,
                           bool isEnglish);

// Combines the votes of `votesText` for the opened document (recalculated, `refused` telling
// whether a value was refused), prints the report and with -o writes the document. Returns the
// exit status.
int runTeam(const TeamOptions& options, HouseDocument& doc, IniFile file,
            std::string_view votesText, bool refused);

}  // namespace kuv::cli

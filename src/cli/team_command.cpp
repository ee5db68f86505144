/*
 * Defines the team command, which merges the votes of several people into one importance per
 * customer requirement. The run parses the votes text, combines it, prints a table or JSON, and
 * only then, if an output was named, changes the document, recalculates and writes it. That order
 * leaves the document untouched whenever the votes are refused or the report cannot be printed.
 * The parsed votes serve twice, for the report and as data stored in the document.
 */
#include "cli/team_command.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "cli/report_text.h"
#include "core/base/number_text.h"
#include "core/calc/recalculation.h"
#include "core/io/command_output.h"
#include "core/presentation/weighting_texts.h"

namespace kuv::cli {

namespace {

// The example in the help works out like this: 5 x 8 x 2 is 80, its cube root is about 4.309 and
// rounds to 4.3, and 8 / 2 gives the ratio 4.0, which is over the limit of 3.
constexpr const char* kTeamFooter =
    "Combines the importances a team gave the customer requirements of FILE into one each.\n"
    "Each line of VOTES is a member's name, then that member's importance for customer\n"
    "requirements 1..N, separated by commas (or by tabs in a line without a comma, as a\n"
    "spreadsheet copies it); an empty field is no vote, and blank lines are skipped. A vote is\n"
    "what the importance cell takes: at least 0.05 (a vote that shows as 0.0 is none), at most\n"
    "10. The votes given\n"
    "for a requirement are combined by their geometric mean, rounded to one decimal and at least\n"
    "0.1; a requirement nobody voted on keeps its importance. The ratio of the highest vote to\n"
    "the lowest tells how far the team lies apart, and a ratio of 3 or more is flagged as a\n"
    "disagreement to talk over. Votes of 5, 8 and 2 give 4.3 and a ratio of 4.0 (flagged).\n"
    "With --json one object with \"members\" and \"customers\" ({\"customer\", \"name\",\n"
    "\"votes\" (one per member, null for none), \"importance\", \"ratio\", \"disagreement\"}).\n"
    "With -o, OUT gets FILE with the combined importances, recalculated, and the votes in a\n"
    "section of their own, so that they can be revised; the rest of FILE is kept. OUT may be\n"
    "FILE itself, which is then updated; - writes the document to standard output and the\n"
    "report to standard error.\n"
    "\n"
    "Exit status: 0 when combined (and written), 1 when OUT cannot be written, 2 when FILE or\n"
    "VOTES cannot be read or is refused (the message names the line), when FILE holds a value\n"
    "the recalculation refuses, or for a usage error.";

// Going through the one-decimal text gives the JSON the same digits as the table, without the long
// tail a computed double can have.
Json voteJson(double vote) { return Json::parse(fixedText(vote, 1)); }

}  // namespace

// The parser writes into options by reference, so the object must still exist when the command
// line is parsed.
CLI::App* addTeamCommand(CLI::App& app, TeamOptions& options) {
    CLI::App* team =
        app.add_subcommand("team", "Combine a team's importances of the customer requirements");
    team->add_option("FILE", options.file, "The document (.kuv)")->required();
    team->add_option("--votes", options.votes,
                     "The votes, a member's name and importances per line")
        ->type_name("VOTES")
        ->required();
    team->add_option("-o,--output", options.output,
                     "Write FILE with the combined importances into OUT (.kuv)")
        ->type_name("OUT");
    team->add_flag("--json", options.json, "Print one JSON object instead of a table");
    team->add_option("--lang", options.lang, std::string("Language of messages ") + languageDefault)
        ->check(CLI::IsMember({"zh", "en"}));
    team->footer(kTeamFooter);
    return team;
}

// Expects combined to come from the same team, since each entry is matched with the members'
// single votes again.
std::string teamReportJson(const HouseDocument& doc, const TeamVotes& team,
                           const std::vector<CombinedVote>& combined) {
    Json out;
    Json members = Json::array();
    for (const TeamMember& m : team) members.push_back(plainLines(m.name));
    out["members"] = std::move(members);
    Json customers = Json::array();
    for (const CombinedVote& c : combined) {
        Json votes = Json::array();
        for (const TeamMember& m : team) {
            // Customers count from 1 and votes from 0, so customer 3 reads votes[2]. Each member
            // therefore needs a slot for every customer in combined, an empty one where no vote
            // was given.
            const std::optional<double>& vote = m.votes[static_cast<size_t>(c.customer - 1)];
            // A missing vote becomes null and keeps its place, so position k in every votes list
            // belongs to member k.
            votes.push_back(vote ? voteJson(*vote) : Json(nullptr));
        }
        // A requirement without votes still gets an entry, with null for the importance and the
        // ratio.
        customers.push_back(
            {{"customer", c.customer},
             {"name", plainLines(doc.grid.text(doc.shape.customerRow(c.customer), 0))},
             {"votes", std::move(votes)},
             {"importance", c.importance ? voteJson(*c.importance) : Json(nullptr)},
             {"ratio", c.voters ? Json::parse(fixedText(c.ratio, 1)) : Json(nullptr)},
             {"disagreement", c.disagreement}});
    }
    out["customers"] = std::move(customers);
    return jsonText(out);
}

std::string teamReportText(const HouseDocument& doc, const std::vector<CombinedVote>& combined,
                           bool en) {
    std::string out = paddedTo("", 5) + paddedTo(en ? "customer requirement" : "客户需求", 24) +
                      (en ? "  votes  importance  ratio\n" : "  票数   重要度      比值\n");
    char line[96];
    for (const CombinedVote& c : combined) {
        std::snprintf(line, sizeof line, "%3d  ", c.customer);
        out += line + paddedTo(plainLines(doc.grid.text(doc.shape.customerRow(c.customer), 0)), 24);
        // The strings made by fixedText live until the end of this whole statement, so their c_str
        // pointers stay valid during the call. A dash stands where there is nothing to show.
        std::snprintf(line, sizeof line, "  %5d  %-10s  %s", c.voters,
                      c.importance ? fixedText(*c.importance, 1).c_str() : "-",
                      c.voters ? fixedText(c.ratio, 1).c_str() : "-");
        out += line;
        if (c.disagreement) out += en ? "  disagreement" : "  分歧";
        out += "\n";
    }
    return out;
}

// The INI file is taken by value, so writing the document into it leaves the caller's copy alone,
// while doc is changed in place when an output is named.
int runTeam(const TeamOptions& options, HouseDocument& doc, IniFile file,
            std::string_view votesText, bool refused) {
    const bool en = options.english();
    if (refused) {  // written back, the refused value would be lost
        std::fprintf(stderr, "%s\n", std::string(texts::weighRefused.pick(en)).c_str());
        return 2;
    }
    std::string refusal;
    // An empty result means that refusal holds the reason, already in the chosen language; the
    // message below puts the name of the votes file before it.
    const std::optional<TeamVotes> team = parseTeamVotes(votesText, doc.shape.N(), en, refusal);
    if (!team) {
        std::fprintf(stderr, "%s: %s\n", options.votes.c_str(), refusal.c_str());
        return 2;
    }
    const std::vector<CombinedVote> combined = combineVotes(*team, doc.shape.N());
    // When the document itself goes to standard output, the report moves to standard error, so
    // that a pipe receives nothing but the document.
    const bool documentToStdout = options.output == standardStreamName;
    if (!printReport(options.json ? teamReportJson(doc, *team, combined)
                                  : teamReportText(doc, combined, en),
                     en, documentToStdout ? stderr : stdout))
        return 1;
    // Without an output the report is the whole result, and doc stays as it was.
    if (options.output.empty()) return 0;
    for (const CombinedVote& c : combined)
        if (c.importance)
            doc.grid.setText(doc.shape.customerRow(c.customer), DocumentShape::importanceColumn,
                             fixedText(*c.importance, 1));
    doc.teamVotes = *team;
    // Recalculated after the new importances are in their cells, so that the values derived from
    // them match in the written document.
    recalculate(doc, {false, {}});
    // The input path goes along as the source, which lets the writer know when both name the same
    // file.
    return writeUpdatedDocument(doc, file, options.output, options.file, en) ? 0 : 1;
}

}  // namespace kuv::cli

/*
 * Checks how a team's votes become one importance for each customer requirement: text is parsed
 * into members with optional votes, the votes are combined by their geometric mean, and the
 * document carries them through saving, loading, row commands and undo. The parsing tests need no
 * document, while the file and command tests lay one out first. A vote belongs to a requirement by
 * its place in the member's list, so the parser, the saved section and the row commands all have
 * to keep empty places.
 */
#include "core/calc/team_importance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/io/document_file.h"
#include "core/matrix/matrix_layout.h"
#include "core/matrix/shape_commands.h"

namespace kuv {
namespace {

TEST(TeamImportance, VotesCombineByTheirGeometricMeanAndFarApartVotesAreFlagged) {
    std::string refusal;
    // Requirement 1: 5, 8 and 2 give (5 x 8 x 2)^(1/3) = 4.31 and a ratio of 4. Requirement 2:
    // two votes of 3 and one of 4. Requirement 3: nobody voted. Requirement 4: one vote.
    const std::optional<TeamVotes> team = parseTeamVotes(
        "Ann, 5, 3, , 7\r\nBen,8,3\n\n  Cleo ,2,4,,\n", 4, true, refusal);
    // The text mixes what the parser has to accept: CRLF and LF line ends, an empty line, spaces
    // around names and votes, a line with fewer fields than requirements (Ben) and one with empty
    // fields at its end (Cleo).
    ASSERT_TRUE(team) << refusal;
    ASSERT_EQ(team->size(), 3u);
    EXPECT_EQ((*team)[2].name, "Cleo");
    const std::vector<CombinedVote> combined = combineVotes(*team, 4);
    ASSERT_EQ(combined.size(), 4u);
    // The mean 4.31 is kept to one decimal, as 4.3, and the ratio is the highest vote over the
    // lowest, 8 / 2 = 4.
    EXPECT_EQ(combined[0], (CombinedVote{1, 3, 4.3, 4.0, true}));
    EXPECT_EQ(combined[1].importance, 3.3);  // (3 x 3 x 4)^(1/3) = 3.30
    EXPECT_FALSE(combined[1].disagreement);
    // Without votes there is no importance at all, rather than 0, and the ratio rests at 1.
    EXPECT_EQ(combined[2], (CombinedVote{3, 0, std::nullopt, 1.0, false}));
    EXPECT_EQ(combined[3], (CombinedVote{4, 1, 7.0, 1.0, false}));

    // A line copied from a spreadsheet or the team window has tabs between its fields.
    const std::optional<TeamVotes> tabs =
        parseTeamVotes("Dan\t9\t\t1\nEve,2\n", 4, true, refusal);
    ASSERT_TRUE(tabs) << refusal;
    EXPECT_EQ((*tabs)[0].name, "Dan");
    // Dan's line stops after its third field, yet his list is filled up to four places, one for
    // each requirement.
    EXPECT_EQ((*tabs)[0].votes, (std::vector<std::optional<double>>{9.0, std::nullopt, 1.0, std::nullopt}));
    EXPECT_EQ((*tabs)[1].votes[0], 2.0);  // commas, as ever

    // The smallest combined importance is 0.1, as the cell takes no less.
    const std::optional<TeamVotes> small = parseTeamVotes("A,0.1\nB,0.1\n", 1, true, refusal);
    ASSERT_TRUE(small);
    EXPECT_EQ(combineVotes(*small, 1)[0].importance, 0.1);
}

TEST(TeamImportance, AVotesFileThatDoesNotReadIsRefusedByItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ann,5\n,3\n", "line 2: each line begins with the member's name"},
        {"Ann,5\nAnn,3\n", "line 2: this member voted already"},
        {"Ann,5,3,1\n", "line 1: more votes than customer requirements"},
        {"Ann,11\n", "line 1: an importance is at least 0.05 and at most 10: 11"},
        {"Ann,0\n", "line 1: an importance is at least 0.05 and at most 10: 0"},
        {"Ann,5x\n", "line 1: an importance is at least 0.05 and at most 10: 5x"},
        {"Ann,7\n\nBob,-1\n", "line 3: an importance is at least 0.05 and at most 10: -1"},
        {"Ann,0.04\n", "line 1: an importance is at least 0.05 and at most 10: 0.04"},
        {"Ann\t5\t3\t1\n", "line 1: more votes than customer requirements"},
        {"\n \n", "no member's votes"},
        {"", "no member's votes"},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(text);
        // A new string for each case, so that a message left by the case before cannot match by
        // chance.
        std::string refusal;
        EXPECT_FALSE(parseTeamVotes(text, 2, true, refusal));
        EXPECT_EQ(refusal, why);
    }
    std::string refusal;
    EXPECT_FALSE(parseTeamVotes("Ann,11\n", 2, false, refusal));
    EXPECT_EQ(refusal, "第 1 行：重要度须不小于 0.05 且不超过 10：11");
}

TEST(TeamImportance, TheVotesAreKeptInTheDocumentsOwnSection) {
    const auto folder = std::filesystem::temp_directory_path() / "kuv_team_votes";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "team.kuv").string();
    HouseDocument doc;
    doc.shape = {3, 3, 1};
    doc.unitWidth = 18;
    buildMatrixLayout(doc, ScreenMetrics{}, LayoutContext{});
    doc.teamVotes = {{"Ann", {5.0, std::nullopt, 2.5}}, {"Ben", {8.0, 3.0, std::nullopt}}};
    ASSERT_TRUE(saveDocumentFile(doc, path).ok());
    // Binary mode keeps the CRLF pairs as they are in the file; text mode would turn them into LF
    // on Windows.
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // A vote not given leaves its place empty between the commas. Ben's line ends in a comma for
    // the same reason: his third vote is missing.
    EXPECT_NE(text.find("[Team]\r\nMember1=Ann\r\nVotes1=5,,2.5\r\nMember2=Ben\r\nVotes2=8,3,"),
              std::string::npos)
        << text;
    HouseDocument back;
    back.unitWidth = 18;
    ASSERT_TRUE(loadDocumentFile(back, path, {}, {}).ok());
    EXPECT_EQ(back.teamVotes, doc.teamVotes);

    // A smaller team saved over it leaves no member of the larger one behind.
    back.teamVotes.pop_back();
    // This save goes into the file that still lists Ben as the second member, so leaving his lines
    // alone would bring him back on the next load.
    ASSERT_TRUE(saveDocumentFile(back, path).ok());
    HouseDocument again;
    again.unitWidth = 18;
    ASSERT_TRUE(loadDocumentFile(again, path, {}, {}).ok());
    EXPECT_EQ(again.teamVotes, back.teamVotes);
    std::filesystem::remove_all(folder);
}

TEST(TeamImportance, TheVotesFollowTheirRequirementsThroughRowCommandsAndUndo) {
    HouseDocument doc;
    doc.shape = {4, 3, 1};
    doc.unitWidth = 18;
    buildMatrixLayout(doc, ScreenMetrics{}, LayoutContext{});
    // Each vote equals the number of its requirement, so a list after any command shows which rows
    // moved.
    doc.teamVotes = {{"Ann", {1.0, 2.0, 3.0, 4.0}}};
    using Votes = std::vector<std::optional<double>>;
    const int second = doc.shape.customerRow(2);
    const DocumentStep deleted = runShapeStep(doc, ShapeCommand::DeleteRow, second, 0, {});
    EXPECT_EQ(doc.teamVotes[0].votes, (Votes{1.0, 3.0, 4.0}));
    const DocumentStep inserted = runShapeStep(doc, ShapeCommand::InsertRow, second, 0, {});
    // The inserted row begins without a vote; the 2 deleted with the old row does not return.
    EXPECT_EQ(doc.teamVotes[0].votes, (Votes{1.0, std::nullopt, 3.0, 4.0}));
    const DocumentStep cleared =
        runShapeStep(doc, ShapeCommand::ClearRow, doc.shape.customerRow(3), 0, {});
    // Clearing a row drops its vote but keeps its place, so the 4 stays fourth.
    EXPECT_EQ(doc.teamVotes[0].votes, (Votes{1.0, std::nullopt, std::nullopt, 4.0}));
    // Undone in turn, every vote is back where it was.
    for (const DocumentStep* step : {&cleared, &inserted, &deleted}) applyStep(doc, *step, false);
    // The newest step goes back first: the cleared 3 returns, the inserted empty place goes, then
    // the deleted 2 returns. Each step describes the rows as they stood when it ran, so the order
    // matters.
    EXPECT_EQ(doc.teamVotes[0].votes, (Votes{1.0, 2.0, 3.0, 4.0}));
}

}  // namespace
}  // namespace kuv

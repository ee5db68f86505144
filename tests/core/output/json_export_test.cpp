/*
 * Checks that a document exported as JSON and read back yields the same inputs, saved file,
 * results and export, and that the reader refuses spoiled text with the right message and place.
 * The round trips share expectRoundTrip, which reads the export into a document from blankLike,
 * recalculates it and compares. A document is recalculated before its export where results matter,
 * since documentJson takes the outcome as an argument. The refusal table starts from validExport
 * and changes one thing per case. Generated examples use fixed seeds, so a failure repeats.
 */
#include "core/output/json_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "../io/io_test_support.h"
#include "core/io/document_file.h"
#include "core/output/example_generator.h"
#include "core/output/results_json.h"
#include "core/output/seeded_random.h"
#include "core/presentation/data_export_texts.h"

namespace kuv {
namespace {

using Json = nlohmann::json;

// A document as the editor opens it: read from the file, then recalculated.
HouseDocument opened(const std::string& path, bool english, RecalcOutcome* outcome) {
    HouseDocument doc;
    // blankLike later copies this unit, so both sides of a round trip work with the same one.
    doc.unitWidth = 18;
    // An EXPECT, because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns a document.
    EXPECT_TRUE(loadDocumentFile(doc, path, ScreenMetrics{}, testContext(english)).ok()) << path;
    *outcome = recalculate(doc, {});
    return doc;
}

// A fresh document with the width unit and brushes of `like`, which the export does not keep:
// the unit comes from the screen, and the brushes (kept in a document file) are the roof's tools,
// not the House's inputs. Its heights are the defaults; the export carries the document's.
HouseDocument blankLike(const HouseDocument& like) {
    HouseDocument doc;
    // Only these two are carried over. Any input the export loses keeps its default in the new
    // document and shows up as a difference.
    doc.unitWidth = like.unitWidth;
    doc.brushes = like.brushes;
    return doc;
}

// Goes through the real document file, so the comparison also covers what the saved format keeps.
// Callers that share a folder must give different names, or one file overwrites the other.
std::string savedBytes(const HouseDocument& doc, const TempFolder& folder, const char* name) {
    const std::string path = folder.file(name);
    EXPECT_TRUE(saveDocumentFile(doc, path).ok());
    return readBytes(path);
}

// Export, read back, recalculate: the inputs, the saved file, the results and the export itself
// must come out the same.
void expectRoundTrip(const HouseDocument& original, const RecalcOutcome& outcome, bool english) {
    // Kept as text, because the last check compares the second export with it byte for byte,
    // number formatting included.
    const std::string exported = documentJson(original, outcome, english);
    HouseDocument back = blankLike(original);
    JsonReadFailure failure;
    // In a helper this ASSERT leaves only the helper, not the calling test. It keeps the
    // comparisons below from running on a document that was not read.
    ASSERT_TRUE(readDocumentJson(back, exported, ScreenMetrics{}, testContext(english), &failure))
        << jsonReadFailureText(failure, true);
    // The original was recalculated by the caller; the copy needs the same before its results can
    // be compared.
    const RecalcOutcome again = recalculate(back, {});

    EXPECT_EQ(documentInputs(back), documentInputs(original));
    TempFolder folder;
    EXPECT_EQ(savedBytes(back, folder, "back.kuv"), savedBytes(original, folder, "original.kuv"));
    EXPECT_EQ(jsonText(calcResultsJson(back, again, english)),
              jsonText(calcResultsJson(original, outcome, english)));
    EXPECT_EQ(documentJson(back, again, english), exported);
}

TEST(JsonExport, FixturesSurviveTheRoundTrip) {
    // Counted so that an empty or wrong fixture folder fails at the end instead of passing without
    // a single round trip.
    int fixtures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KUV_FIXTURES_DIR)) {
        if (entry.path().extension() != ".kuv") continue;
        ++fixtures;
        // The language goes into loading, results and export alike, so each fixture makes the trip
        // once per language.
        for (const bool en : {false, true}) {
            SCOPED_TRACE(entry.path().filename().string() + (en ? " en" : " zh"));
            RecalcOutcome outcome;
            const HouseDocument doc = opened(entry.path().string(), en, &outcome);
            expectRoundTrip(doc, outcome, en);
        }
    }
    EXPECT_GE(fixtures, 7);
}

TEST(JsonExport, HeightsAndJudgementsSurviveTheRoundTrip) {
    HouseDocument doc = laidOut({4, 3, 1});
    // Both heights differ from the defaults of 17 and 160 checked below, so a height lost on the
    // way cannot go unnoticed.
    doc.rowHeight = 23;
    doc.roofHeight = 205;
    SeededRandom random(7);
    generateExample(doc, random, true);
    // Four customers make 4 * 3 / 2 = 6 pairs, of which three are judged and three left out. 1/7
    // has no exact decimal form, which is why the export writes it as the text "1/7".
    doc.judgements = {{1, 2, 3}, {1, 4, 1.0 / 7}, {2, 3, 0.5}};
    const RecalcOutcome outcome = recalculate(doc, {});
    expectRoundTrip(doc, outcome, true);
    const Json json = Json::parse(documentJson(doc, outcome, true));
    EXPECT_EQ(json["inputs"]["sizes"], Json::parse(R"({"rowHeight": 23, "roofHeight": 205})"));
    EXPECT_EQ(json["inputs"]["judgements"][1],
              Json::parse(R"({"customers": [1, 4], "value": "1/7"})"));

    // The inputs alone read as the whole export does; an older export without heights and
    // judgements reads with the defaults.
    Json inputs = json["inputs"];
    // The reader takes the inputs object as its root here, without the surrounding export.
    std::optional<DocumentInputs> alone = documentInputsFromJson(inputs.dump());
    ASSERT_TRUE(alone);
    EXPECT_EQ(*alone, documentInputs(doc));
    inputs.erase("sizes");
    inputs.erase("judgements");
    alone = documentInputsFromJson(inputs.dump());
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->rowHeight, 17);
    EXPECT_EQ(alone->roofHeight, 160);
    EXPECT_TRUE(alone->judgements.empty());

    // An export made before a pair could be left out left out the pairs judged equal; a word
    // other than "estimated" is refused.
    EXPECT_EQ(json["inputs"]["missingJudgements"], "estimated");
    // Taken afresh from the export, since the sizes and judgements were erased from the former
    // copy.
    inputs = json["inputs"];
    inputs.erase("missingJudgements");
    alone = documentInputsFromJson(inputs.dump());
    ASSERT_TRUE(alone);
    // The three given judgements stay and the missing pairs 1-3, 2-4 and 3-4 are filled in with 1,
    // which makes all six. The list comes out ordered by pair.
    EXPECT_EQ(alone->judgements, (std::vector<PairJudgement>{{1, 2, 3}, {1, 3, 1}, {1, 4, 1.0 / 7},
                                                             {2, 3, 0.5}, {2, 4, 1}, {3, 4, 1}}));
    // ... and wrote an empty list for a House never weighed by pairs: it stays unweighed.
    Json unweighed = inputs;
    // Same missing key as above, but with no judgement at all nothing is filled in.
    unweighed["judgements"] = Json::array();
    alone = documentInputsFromJson(unweighed.dump());
    ASSERT_TRUE(alone);
    EXPECT_TRUE(alone->judgements.empty());
    inputs["missingJudgements"] = "equal";
    JsonReadFailure failure;
    EXPECT_FALSE(documentInputsFromJson(inputs.dump(), &failure));
    // The path starts at the object that was passed in, so there is no "/inputs" in front.
    EXPECT_EQ(failure.where, "/missingJudgements");
    EXPECT_EQ(failure.message.en, texts::jsonBadMissingJudgements.en);
}

TEST(JsonExport, TheTeamsVotesSurviveTheRoundTrip) {
    HouseDocument doc = laidOut({3, 3, 1});
    SeededRandom random(5);
    generateExample(doc, random, true);
    // The smallest and the largest vote the window takes among them.
    doc.teamVotes = {{"Ann", {5.0, std::nullopt, 0.05}}, {"李明", {8.0, 10.0, std::nullopt}}};
    // The votes are set before this, so that results and export come from the same state of the
    // document.
    const RecalcOutcome outcome = recalculate(doc, {});
    expectRoundTrip(doc, outcome, true);
    const Json json = Json::parse(documentJson(doc, outcome, true));
    // A requirement the member did not vote on becomes null and keeps its place, so the position
    // in the list still tells which requirement a vote belongs to.
    EXPECT_EQ(json["inputs"]["team"][0], Json::parse(R"({"member": "Ann", "votes": [5.0, null, 0.05]})"));
    // An export made before there were teams has none.
    Json inputs = json["inputs"];
    inputs.erase("team");
    const std::optional<DocumentInputs> older = documentInputsFromJson(inputs.dump());
    ASSERT_TRUE(older);
    EXPECT_TRUE(older->teamVotes.empty());
}

TEST(JsonExport, TheMethodSurvivesTheRoundTripAndAnOlderExportCalculatesTheDefaultWay) {
    HouseDocument doc = laidOut({4, 3, 1});
    SeededRandom random(11);
    generateExample(doc, random, true);
    // The three scale values have to fall from first to last; the refusal table below shows that
    // [9, 9, 1] is not read.
    doc.method = {{4.5, 2, 0.5}, Normalisation::Wasserman, 0.7};
    const RecalcOutcome outcome = recalculate(doc, {});
    expectRoundTrip(doc, outcome, true);
    const Json json = Json::parse(documentJson(doc, outcome, true));
    EXPECT_EQ(json["inputs"]["method"],
              Json::parse(R"({"scale": [4.5, 2, 0.5], "normalise": "wasserman",
                              "roofStrength": 0.7})"));

    Json inputs = json["inputs"];
    inputs.erase("method");
    const std::optional<DocumentInputs> older = documentInputsFromJson(inputs.dump());
    ASSERT_TRUE(older);
    // A missing method is no error: it reads as a default-constructed CalculationMethod.
    EXPECT_EQ(older->method, CalculationMethod{});
}

TEST(JsonExport, FullRandomExampleSurvivesTheRoundTrip) {
    // Every cell filled and every roof marker set, on the largest shape and on one competitor.
    for (const DocumentShape shape : {DocumentShape{15, 20, 0}, DocumentShape{5, 8, 1}}) {
        HouseDocument doc = laidOut(shape);
        SeededRandom random(20211205);
        generateExample(doc, random, false);
        const RecalcOutcome outcome = recalculate(doc, {});
        // Rejected values would leave the results incomplete, and the comparison would then prove
        // less than it seems to.
        ASSERT_TRUE(outcome.rejections.empty());
        expectRoundTrip(doc, outcome, false);
    }
}

TEST(JsonExport, DistinctTextsLandWhereTheyCameFrom) {
    // Every input holds its own text, so a value read into a neighbour's place shows.
    const HouseDocument doc = filledDocument({4, 5, 0});
    const DocumentInputs in = documentInputs(doc);
    // Checked before the indexing below, which relies on the lists having the lengths the shape
    // calls for.
    ASSERT_TRUE(inputsFitShape(in));
    EXPECT_EQ(in.customers[2].name, "客户需求 3");
    // The indices count from 0 and the texts from 1: customers[2] with relationships[3] holds
    // "304", customer 3 and technical 4.
    EXPECT_EQ(in.customers[2].relationships[3], "304");
    EXPECT_EQ(in.technicals[3].ratings[3], "r404");  // the design target row
    EXPECT_EQ(in.roleNames, (std::vector<std::string>{"对手1", "对手2", "对手3"}));

    HouseDocument back = blankLike(doc);
    // The outcome is made by hand, as only the inputs matter here. AsWritten takes the filler
    // texts as they stand; the default reading refuses even a score of 5, as the table below
    // shows.
    ASSERT_TRUE(readDocumentJson(back, documentJson(doc, {true, {}}, false), ScreenMetrics{},
                                 testContext(), nullptr, JsonValues::AsWritten));
    EXPECT_EQ(documentInputs(back), in);
    // The rated roles' names reach their name cells at the left of the rating rows as well.
    EXPECT_EQ(back.grid.text(back.shape.technicalRatingRow(2), 0), "对手2");
}

TEST(JsonExport, InputsReadLikeTheEditorShowsThem) {
    RecalcOutcome outcome;
    const HouseDocument doc = opened(KUV_FIXTURES_DIR "/speaker_3x3_utf8.kuv", false, &outcome);
    const Json json = Json::parse(documentJson(doc, outcome, false));
    const Json& in = json.at("inputs");
    // nlohmann turns a list of pairs that each begin with a text into an object, and other lists
    // into arrays. The order of an object's keys does not affect the comparison.
    EXPECT_EQ(in.at("shape"), Json({{"customers", 3}, {"technicals", 3}, {"competitors", 1}}));
    // This order is also the order of the values in each list of ratings.
    EXPECT_EQ(in.at("ratedRoles"), Json({"甲公司", "本公司", "目标"}));
    const Json& first = in.at("customerRequirements").at(0);
    EXPECT_EQ(first.at("name"), "便于携带");
    // Numbers as numbers, an empty cell as null.
    EXPECT_EQ(first.at("ratings"), Json({3, 4, 5}));  // competitor, own company, target
    EXPECT_EQ(first.at("relationships"), Json({9, 3, nullptr}));
    EXPECT_TRUE(first.at("importance").is_number());
    EXPECT_EQ(in.at("technicalRequirements").at(1),
              Json({{"name", "电池容量"}, {"direction", "-"}, {"ratings", {2, 3, 4}}}));
    EXPECT_EQ(in.at("correlations"), Json::parse(R"([{"technicals": [1, 2], "correlation": "+"},
                              {"technicals": [2, 3], "correlation": "-"}])"));
    EXPECT_EQ(in.at("description"), "便携音箱\r\n第二版");
    // With nothing rejected the export writes null here, not an empty list.
    EXPECT_EQ(json.at("results").at("rejected"), nullptr);
    EXPECT_EQ(json.at("results").at("technicals").at(1).at("absoluteImportance"), 51.0);
}

// Exports written before numbers were numbers (every value a text, the roles without the
// target) read as they did.
TEST(JsonExport, ExportsWithTextValuesStillRead) {
    const Json current = Json::parse(documentJson(filledDocument({3, 3, 1}), {true, {}}, false));
    // A full copy, so the changes below leave the current form intact for the comparison.
    Json old = current;
    Json& in = old["inputs"];
    // The last role is the target. The reader takes the list with or without it; one that is
    // shorter still is refused, as the case "roles missing" shows.
    in["ratedRoles"].erase(in["ratedRoles"].size() - 1);
    // Turns a value into its older form: null becomes an empty text, the number 9 becomes "9", and
    // a value that is already text stays as it is.
    const auto asText = [](Json& value) {
        if (value.is_null()) value = "";
        else if (value.is_number()) value = value.dump();
    };
    for (Json& c : in["customerRequirements"]) {
        asText(c["importance"]);
        asText(c["salesPoint"]);
        for (Json& v : c["ratings"]) asText(v);
        for (Json& v : c["relationships"]) asText(v);
    }
    for (Json& t : in["technicalRequirements"])
        for (Json& v : t["ratings"]) asText(v);
    const std::optional<DocumentInputs> fromOld =
        documentInputsFromJson(old.dump(), nullptr, JsonValues::AsWritten);
    const std::optional<DocumentInputs> fromCurrent =
        documentInputsFromJson(current.dump(), nullptr, JsonValues::AsWritten);
    // Both are dereferenced below, so both must hold a value.
    ASSERT_TRUE(fromOld && fromCurrent);
    EXPECT_EQ(*fromOld, *fromCurrent);
}

// ---- what the reader refuses

// A valid export of a small document, for the refusal cases to spoil.
Json validExport() {
    // The cases below rely on this shape: with three customers and three technicals, index 2 is
    // the last in a list, and the number 4 in a pair is already beyond it.
    HouseDocument doc = laidOut({3, 3, 1});
    SeededRandom random(11);
    generateExample(doc, random, false);
    const RecalcOutcome outcome = recalculate(doc, {});
    return Json::parse(documentJson(doc, outcome, false));
}

TEST(JsonExport, ReaderRefusesWhatIsNoExportAndSaysWhere) {
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // only on the export they are given.
        void (*spoil)(Json&);
        // The message tells which check caught the value: 1e15 is stopped as not being a count,
        // while the integer 9223372036854775807 gets as far as the check of the shape.
        TextPair message;
        // A path whose list indices count from 0, whereas the numbers inside a pair of customers
        // or technicals count from 1.
        const char* where;
    } cases[] = {
        {"no inputs", [](Json& j) { j.erase("inputs"); }, texts::jsonValueMissing,
         "/inputs/shape/customers"},
        {"inputs not an object", [](Json& j) { j["inputs"] = Json::array(); },
         texts::jsonValueMissing, "/inputs/shape/customers"},
        {"count as text", [](Json& j) { j["inputs"]["shape"]["customers"] = "3"; },
         texts::jsonValueMissing, "/inputs/shape/customers"},
        {"count as fraction", [](Json& j) { j["inputs"]["shape"]["technicals"] = 3.5; },
         texts::jsonValueMissing, "/inputs/shape/technicals"},
        {"too few customers", [](Json& j) { j["inputs"]["shape"]["customers"] = 2; },
         texts::jsonShapeRefused, "/inputs/shape"},
        {"zero technicals", [](Json& j) { j["inputs"]["shape"]["technicals"] = 0; },
         texts::jsonShapeRefused, "/inputs/shape"},
        {"huge count", [](Json& j) { j["inputs"]["shape"]["technicals"] = 1e15; },
         texts::jsonValueMissing, "/inputs/shape/technicals"},
        {"giant integer",
         [](Json& j) { j["inputs"]["shape"]["technicals"] = 9223372036854775807LL; },
         texts::jsonShapeRefused, "/inputs/shape"},
        {"three competitors", [](Json& j) { j["inputs"]["shape"]["competitors"] = 3; },
         texts::jsonShapeRefused, "/inputs/shape"},
        {"scale not falling",
         [](Json& j) { j["inputs"]["method"]["scale"] = Json::parse("[9, 9, 1]"); },
         texts::jsonBadMethod, "/inputs/method/scale"},
        {"scale of two", [](Json& j) { j["inputs"]["method"]["scale"] = Json::parse("[9, 3]"); },
         texts::jsonCountMismatch, "/inputs/method/scale"},
        {"scale as text", [](Json& j) { j["inputs"]["method"]["scale"][0] = "9"; },
         texts::jsonValueMissing, "/inputs/method/scale/0"},
        {"unknown normalisation", [](Json& j) { j["inputs"]["method"]["normalise"] = "Lyman"; },
         texts::jsonBadMethod, "/inputs/method/normalise"},
        {"roof too strong", [](Json& j) { j["inputs"]["method"]["roofStrength"] = 1.5; },
         texts::jsonBadMethod, "/inputs/method/roofStrength"},
        {"shape grows", [](Json& j) { j["inputs"]["shape"]["customers"] = 4; },
         texts::jsonCountMismatch, "/inputs/customerRequirements"},
        {"roles missing",
         [](Json& j) {
             // Erased from the back, because removing entry 1 first would move entry 2 into its
             // place. Two have to go, since a list without just the target is still accepted.
             j["inputs"]["ratedRoles"].erase(2);
             j["inputs"]["ratedRoles"].erase(1);
         },
         texts::jsonCountMismatch, "/inputs/ratedRoles"},
        {"rating missing",
         [](Json& j) { j["inputs"]["customerRequirements"][1]["ratings"].erase(0); },
         texts::jsonCountMismatch, "/inputs/customerRequirements/1/ratings"},
        {"score as a list",
         [](Json& j) { j["inputs"]["customerRequirements"][0]["relationships"][2] = {9}; },
         texts::jsonValueMissing, "/inputs/customerRequirements/0/relationships/2"},
        {"rating as true",
         [](Json& j) { j["inputs"]["technicalRequirements"][1]["ratings"][0] = true; },
         texts::jsonValueMissing, "/inputs/technicalRequirements/1/ratings/0"},
        {"name with line break",
         [](Json& j) { j["inputs"]["technicalRequirements"][2]["name"] = "a\nb"; },
         texts::jsonLineBreak, "/inputs/technicalRequirements/2/name"},
        {"name with NUL",
         [](Json& j) { j["inputs"]["customerRequirements"][0]["name"] = std::string("a\0b", 3); },
         texts::jsonLineBreak, "/inputs/customerRequirements/0/name"},
        {"no description", [](Json& j) { j["inputs"].erase("description"); },
         texts::jsonValueMissing, "/inputs/description"},
        // What the document file cannot keep exactly is refused, not changed on the way.
        {"name with blanks around",
         [](Json& j) { j["inputs"]["customerRequirements"][1]["name"] = " Quiet "; },
         texts::jsonBlankEnds, "/inputs/customerRequirements/1/name"},
        {"name ending in a tab",
         [](Json& j) { j["inputs"]["technicalRequirements"][0]["name"] = "Weight\t"; },
         texts::jsonBlankEnds, "/inputs/technicalRequirements/0/name"},
        {"name of 20,000 characters",
         [](Json& j) { j["inputs"]["customerRequirements"][0]["name"] = std::string(20000, 'x'); },
         texts::jsonTooLong, "/inputs/customerRequirements/0/name"},
        {"description of 20,000 characters",
         [](Json& j) { j["inputs"]["description"] = std::string(20000, 'x'); },
         texts::jsonTooLong, "/inputs/description"},
        {"name with U+FFFE",
         [](Json& j) { j["inputs"]["customerRequirements"][0]["name"] = "a\xEF\xBF\xBE" "b"; },
         texts::jsonLineBreak, "/inputs/customerRequirements/0/name"},
        {"roof beyond its range",
         [](Json& j) { j["inputs"]["sizes"]["roofHeight"] = 9999; },
         texts::jsonBadHeight, "/inputs/sizes/roofHeight"},
        {"roof below its range",
         [](Json& j) { j["inputs"]["sizes"]["roofHeight"] = 99; },
         texts::jsonBadHeight, "/inputs/sizes/roofHeight"},
        {"rows too low", [](Json& j) { j["inputs"]["sizes"]["rowHeight"] = 14; },
         texts::jsonBadHeight, "/inputs/sizes/rowHeight"},
        // Values the editor refuses when they are typed.
        {"importance that shows as 0.0",
         [](Json& j) { j["inputs"]["customerRequirements"][0]["importance"] = 0.04; },
         texts::jsonValueRefused, "/inputs/customerRequirements/0/importance"},
        {"importance with a sign",
         [](Json& j) { j["inputs"]["customerRequirements"][2]["importance"] = "+5"; },
         texts::jsonValueRefused, "/inputs/customerRequirements/2/importance"},
        {"score 5",
         [](Json& j) { j["inputs"]["customerRequirements"][1]["relationships"][2] = 5; },
         texts::jsonValueRefused, "/inputs/customerRequirements/1/relationships/2"},
        {"sales point 2",
         [](Json& j) { j["inputs"]["customerRequirements"][2]["salesPoint"] = 2; },
         texts::jsonValueRefused, "/inputs/customerRequirements/2/salesPoint"},
        {"customer rating 6",
         [](Json& j) { j["inputs"]["customerRequirements"][0]["ratings"][1] = 6; },
         texts::jsonValueRefused, "/inputs/customerRequirements/0/ratings/1"},
        {"direction x",
         [](Json& j) { j["inputs"]["technicalRequirements"][0]["direction"] = "x"; },
         texts::jsonValueRefused, "/inputs/technicalRequirements/0/direction"},
        {"design target 0",
         [](Json& j) { j["inputs"]["technicalRequirements"][1]["ratings"][2] = 0; },
         texts::jsonValueRefused, "/inputs/technicalRequirements/1/ratings/2"},
        {"inputs alone, importance 11",
         [](Json& j) {
             // From here on the inputs are the root, so the expected path begins without
             // "/inputs".
             j = j["inputs"];
             j["customerRequirements"][1]["importance"] = 11;
         },
         texts::jsonValueRefused, "/customerRequirements/1/importance"},
        {"correlation with itself",
         [](Json& j) {
             // A correlation needs two different technicals.
             j["inputs"]["correlations"] =
                 Json::parse(R"([{"technicals": [2, 2], "correlation": "+"}])");
         },
         texts::jsonBadCorrelation, "/inputs/correlations/0"},
        {"correlation beyond the shape",
         [](Json& j) {
             // The export has three technicals, so the 4 points outside the shape.
             j["inputs"]["correlations"] =
                 Json::parse(R"([{"technicals": [1, 4], "correlation": "+"}])");
         },
         texts::jsonBadCorrelation, "/inputs/correlations/0"},
        {"correlation twice",
         [](Json& j) {
             // Pairs are read in either direction, so [3, 1] names the same pair as [1, 3]. The
             // second entry is the one blamed, although its sign differs.
             j["inputs"]["correlations"] = Json::parse(
                 R"([{"technicals": [1, 3], "correlation": "+"}, {"technicals": [3, 1], "correlation": "-"}])");
         },
         texts::jsonBadCorrelation, "/inputs/correlations/1"},
        {"correlation sign",
         [](Json& j) {
             j["inputs"]["correlations"] =
                 Json::parse(R"([{"technicals": [1, 2], "correlation": "B"}])");
         },
         texts::jsonBadCorrelation, "/inputs/correlations/0"},
        {"correlation of three",
         [](Json& j) {
             // The length of the pair is checked as a count of its own, hence a different message
             // and a path that goes one step deeper.
             j["inputs"]["correlations"] =
                 Json::parse(R"([{"technicals": [1, 2, 3], "correlation": "+"}])");
         },
         texts::jsonCountMismatch, "/inputs/correlations/0/technicals"},
        {"row height of none", [](Json& j) { j["inputs"]["sizes"]["rowHeight"] = 0; },
         texts::jsonBadHeight, "/inputs/sizes/rowHeight"},
        {"huge roof", [](Json& j) { j["inputs"]["sizes"]["roofHeight"] = 1e12; },
         texts::jsonValueMissing, "/inputs/sizes/roofHeight"},
        {"judgement the wrong way round",
         [](Json& j) {
             // Unlike a correlation, a judgement has a direction: the pair must be given with the
             // lower number first, and is not turned round by the reader.
             j["inputs"]["judgements"] = Json::parse(R"([{"customers": [2, 1], "value": "3"}])");
         },
         texts::jsonBadJudgement, "/inputs/judgements/0"},
        {"judgement beyond the rows",
         [](Json& j) {
             // Only three customers exist, so there is no row 4 to judge.
             j["inputs"]["judgements"] = Json::parse(R"([{"customers": [1, 4], "value": "3"}])");
         },
         texts::jsonBadJudgement, "/inputs/judgements/0"},
        {"judgement off the scale",
         [](Json& j) {
             j["inputs"]["judgements"] = Json::parse(R"([{"customers": [1, 2], "value": "10"}])");
         },
         texts::jsonBadJudgement, "/inputs/judgements/0"},
        {"judgement as a number",
         [](Json& j) {
             // Judgements travel as texts, because a value such as "1/7" has no exact number. A
             // bare 3 therefore counts as a missing value.
             j["inputs"]["judgements"] = Json::parse(R"([{"customers": [1, 2], "value": 3}])");
         },
         texts::jsonValueMissing, "/inputs/judgements/0/value"},
        {"judgement twice",
         [](Json& j) {
             // A second judgement of a pair is refused, whatever its value, rather than replacing
             // the first.
             j["inputs"]["judgements"] = Json::parse(
                 R"([{"customers": [1, 2], "value": "3"}, {"customers": [1, 2], "value": "5"}])");
         },
         texts::jsonBadJudgement, "/inputs/judgements/1"},
        {"team member without a name",
         [](Json& j) {
             j["inputs"]["team"] = Json::parse(R"([{"member": "", "votes": [5, null, 2]}])");
         },
         texts::jsonBadTeamVote, "/inputs/team/0/member"},
        {"team member twice",
         [](Json& j) {
             // The name identifies a member, so the second entry of the same name is blamed even
             // though its votes differ.
             j["inputs"]["team"] = Json::parse(
                 R"([{"member": "Ann", "votes": [5, null, 2]}, {"member": "Ann", "votes": [1, 1, 1]}])");
         },
         texts::jsonBadTeamVote, "/inputs/team/1/member"},
        {"team vote above 10",
         [](Json& j) {
             j["inputs"]["team"] = Json::parse(R"([{"member": "Ann", "votes": [5, 11, 2]}])");
         },
         texts::jsonBadTeamVote, "/inputs/team/0/votes/1"},
        {"team vote of 0",
         [](Json& j) {
             // A member who gives no vote is written as null; 0 is not another way to say it.
             j["inputs"]["team"] = Json::parse(R"([{"member": "Ann", "votes": [0, 1, 2]}])");
         },
         texts::jsonBadTeamVote, "/inputs/team/0/votes/0"},
        {"team vote that shows as 0.0",
         [](Json& j) {
             // With one decimal 0.04 shows as 0.0. The smallest vote taken is 0.05, which the
             // round trip of the votes uses.
             j["inputs"]["team"] = Json::parse(R"([{"member": "Ann", "votes": [1, 0.04, 2]}])");
         },
         texts::jsonBadTeamVote, "/inputs/team/0/votes/1"},
        {"team vote of a millionth",
         [](Json& j) {
             j["inputs"]["team"] = Json::parse(R"([{"member": "Ann", "votes": [1, 1e-6, 2]}])");
         },
         texts::jsonBadTeamVote, "/inputs/team/0/votes/1"},
        {"team vote as text",
         [](Json& j) {
             // An importance may come as a text, as in older exports, but a vote may not, so this
             // fails on its type and not on its size.
             j["inputs"]["team"] = Json::parse(R"([{"member": "Ann", "votes": ["5", 1, 2]}])");
         },
         texts::jsonValueMissing, "/inputs/team/0/votes/0"},
        {"team votes short of the requirements",
         [](Json& j) {
             // There must be one entry for each of the three customers; a vote left out still
             // needs its null.
             j["inputs"]["team"] = Json::parse(R"([{"member": "Ann", "votes": [5, 1]}])");
         },
         texts::jsonCountMismatch, "/inputs/team/0/votes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh export for each case, so one case's damage cannot cause the refusal expected of
        // the next.
        Json json = validExport();
        c.spoil(json);
        JsonReadFailure failure;
        EXPECT_FALSE(documentInputsFromJson(json.dump(), &failure).has_value());
        // Message and place are both compared, so a case refused for some other reason than the
        // intended one fails.
        EXPECT_EQ(failure.message.en, c.message.en);
        EXPECT_EQ(failure.where, c.where);
    }
}

TEST(JsonExport, ReaderRefusesBrokenTextWithoutHarm) {
    // Opened and never closed: a reader that called itself for each bracket could run out of stack
    // before it noticed the end.
    const std::string deep(100000, '[');
    for (const std::string& text :
         {std::string(), std::string("not json"), std::string("{\"inputs\": "),
          std::string("{\"inputs\": {\"shape\": {\"customers\": 3,}}}"), std::string("\"\xff\""),
          deep, std::string("null"), std::string("[1, 2]")}) {
        // Cut to 40 characters, so that a failure does not print all the brackets.
        SCOPED_TRACE(text.substr(0, 40));
        JsonReadFailure failure;
        EXPECT_FALSE(documentInputsFromJson(text, &failure).has_value());
        // Even text with no structure to point into has to come with a place and a message to
        // show.
        EXPECT_FALSE(failure.where.empty());
        EXPECT_FALSE(failure.message.zh.empty());
    }
    // Nested deeper than any export: refused at once, whatever the depth.
    JsonReadFailure failure;
    // Every bracket is closed, so the text is valid JSON of 12 million bytes and only its depth
    // can be the ground for refusal.
    const std::string nested = std::string(6'000'000, '[') + std::string(6'000'000, ']');
    EXPECT_FALSE(documentInputsFromJson(nested, &failure).has_value());
    EXPECT_EQ(failure.message.en, texts::jsonTooDeep.en);
    // The failure still holds the result of the call before, so this also shows that a new refusal
    // overwrites the old one.
    documentInputsFromJson("{\"a\": x}", &failure);
    EXPECT_EQ(failure.message.en, texts::jsonSyntaxError.en);
    // For a syntax error the place is a byte position counted from 1, not a path: the x is the
    // seventh byte of {"a": x}.
    EXPECT_EQ(failure.where, "7");
    EXPECT_EQ(jsonReadFailureText(failure, true), "Not valid JSON, error at byte 7");
    EXPECT_EQ(jsonReadFailureText(failure, false), "不是有效的JSON，出错位置（字节）：7");
}

TEST(JsonExport, RefusedTextLeavesTheDocumentAlone) {
    HouseDocument doc = filledDocument({3, 3, 1});
    // A copy of the whole document, so that a change anywhere in it can be detected, not just in
    // the inputs.
    const HouseDocument before = doc;
    Json json = validExport();
    json["inputs"]["shape"]["technicals"] = 5;  // a valid shape the lists do not fit
    // The count is valid in itself and the mismatch shows only at the lists, so the reader must
    // finish its checks before it writes to the document.
    EXPECT_FALSE(readDocumentJson(doc, json.dump(), ScreenMetrics{}, testContext()));
    expectSameDocument(before, doc);
}

TEST(JsonExport, ReaderTakesCorrelationsInAnyOrderAndIgnoresTheResults) {
    Json json = validExport();
    // Given with the later pair first and with one pair turned round. The reader puts the lower
    // number first in each pair and sorts the list, so [3, 2] ends up second, as {2, 3}.
    json["inputs"]["correlations"] = Json::parse(
        R"([{"technicals": [3, 2], "correlation": "-"}, {"technicals": [1, 2], "correlation": "+"}])");
    // A text in place of the results object: reading must not depend on it, as results come from
    // recalculating the inputs.
    json["results"] = "anything";
    const std::optional<DocumentInputs> in =
        documentInputsFromJson(json.dump(), nullptr, JsonValues::AsWritten);
    ASSERT_TRUE(in.has_value());
    EXPECT_EQ(in->correlations, (std::vector<CorrelationInput>{{1, 2, Correlation::Positive},
                                                               {2, 3, Correlation::Negative}}));
}

TEST(JsonExport, InputsOfAnotherShapeAreNotApplied) {
    HouseDocument doc = laidOut({3, 3, 1});
    // Four technicals against the document's three: the lists agree with each other but not with
    // the document.
    DocumentInputs in = documentInputs(filledDocument({3, 4, 1}));
    EXPECT_FALSE(applyDocumentInputs(doc, in));
    in = documentInputs(filledDocument({3, 3, 1}));
    // Now the counts of the shape agree, but one customer has two relationships instead of three.
    // Comparing the shapes alone would let this through.
    in.customers[1].relationships.pop_back();
    EXPECT_FALSE(applyDocumentInputs(doc, in));
    // The first customer's row is untouched, though its own data were complete both times: the
    // checks come before the first cell is written.
    EXPECT_EQ(doc.grid.text(doc.shape.customerRow(1), 0), "");
}

}  // namespace
}  // namespace kuv

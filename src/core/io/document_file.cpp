/*
 * Carries a House document to and from INI text, and that text to and from a file. Saving goes
 * through updateIniFile, which parses the existing file, lets writeDocument set its keys on top
 * and writes the whole back, so keys not set here survive. Loading decodes and parses the bytes,
 * asks isDocumentText whether they are a document at all, and lets readDocument check the shape,
 * build the layout and fill it. A key or cell position changed in a write function has to change
 * in its read function too.
 */
#include "core/io/document_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/base/number_text.h"
#include "core/matrix/judgement_text.h"
#include "core/io/file_access.h"
#include "core/io/line_breaks.h"
#include "core/base/text_codec.h"
#include "core/presentation/texts.h"

namespace kuv {

// An int takes at most 11 characters, so the buffer is large enough. to_chars writes no
// terminating zero, which is why the digits are appended as a range. Two keys are joined for a
// relationship cell: numberedKey("C", 2) + numberedKey("T", 5) is "C2T5".
std::string numberedKey(std::string_view name, int n) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    std::string key;
    key.reserve(name.size() + static_cast<size_t>(end - digits));
    key.append(name).append(digits, end);
    return key;
}

namespace {

constexpr std::string_view kMain = documentMainSection;
constexpr std::string_view kShape = "KUV6";
constexpr std::string_view kTable = "Table";
constexpr std::string_view kTitle = "Title";

constexpr std::string_view kTrue = "真";
constexpr std::string_view kFalse = "假";

char correlationLetter(Correlation c) {
    switch (c) {
        case Correlation::Positive:
            return 'B';
        case Correlation::Negative:
            return 'Y';
        case Correlation::None:
            break;
    }
    return 'D';
}

// Only the last character counts, so "101Y" and a bare "Y" are both negative.
Correlation correlationOf(std::string_view value) {
    if (value.ends_with('B')) return Correlation::Positive;
    if (value.ends_with('Y')) return Correlation::Negative;
    return Correlation::None;
}

// The integer part of a decimal number, saturated so that absurd values stay comparable.
int integerPart(double v, int limit) {
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // With a limit of 1000000, 1e12 gives 1000000 and -3.7 gives -3.
    if (v >= limit) return limit;
    if (v <= -limit) return -limit;
    return static_cast<int>(std::trunc(v));
}

// A shape or size key: its default when empty, else the integer part of its leading number.
int sizeValue(const IniFile& file, std::string_view key, int whenEmpty, int limit) {
    // Only an empty value takes the default. A stored 0 stays 0, which isAcceptableShape lets
    // through for the two counts and the layout then replaces.
    const std::string v = file.value(kShape, key);
    return v.empty() ? whenEmpty : integerPart(leadingNumber(v), limit);
}

// Pixel sizes beyond this are nonsense; the cap keeps the layout's arithmetic within int.
constexpr int kMaxPixels = 1'000'000;
constexpr int kMaxCount = 1'000'000;

// Written when the House is calculated another way than the default, or was: a document only
// ever calculated the default way gets no section, and older readers see the file they know.
void writeMethod(const CalculationMethod& method, IniFile& file) {
    // The file may already hold the keys of the document being saved over. If a scale is stored
    // there, the default has to be written as well, or the old method would come back on the next
    // load.
    if (method.isDefault() && !file.contains(methodSection, methodScaleKey)) return;
    file.setValue(methodSection, methodScaleKey, scaleText(method.scale));
    file.setValue(methodSection, methodNormaliseKey, std::string(normalisationName(method.normalise)));
    file.setValue(methodSection, methodRoofStrengthKey, shortestText(method.roofStrength));
}

// What does not read keeps its default: the House is still calculated, and shows its method.
CalculationMethod readMethod(const IniFile& file) {
    CalculationMethod method;
    if (const auto scale = parseScale(file.value(methodSection, methodScaleKey))) method.scale = *scale;
    if (const auto n = parseNormalisation(file.value(methodSection, methodNormaliseKey)))
        method.normalise = *n;
    if (const auto s = parseRoofStrength(file.value(methodSection, methodRoofStrengthKey)))
        method.roofStrength = *s;
    return method;
}

// Written when a team voted, or did: a member's key left from a larger team is emptied.
void writeTeamVotes(const TeamVotes& team, IniFile& file) {
    // Counts the members already stored, up to the first gap in the numbering. With four stored
    // and two in the team, the loop below writes members 1 and 2 and empties 3 and 4, and
    // readTeamVotes stops at the empty name of 3.
    int kept = 0;
    while (file.contains(teamSection, numberedKey("Member", kept + 1))) ++kept;
    if (team.empty() && kept == 0) return;
    for (int m = 1; m <= std::max(kept, static_cast<int>(team.size())); ++m) {
        std::string name, votes;
        if (m <= static_cast<int>(team.size())) {
            const TeamMember& member = team[static_cast<size_t>(m - 1)];
            name = member.name;
            // The comma is written for a place without a vote too, because position alone links a
            // vote to its requirement: 5, no vote and 3 become "5,,3".
            for (size_t i = 0; i < member.votes.size(); ++i) {
                if (i > 0) votes += ',';
                // Without an exponent: the reader takes plain decimals only.
                if (member.votes[i]) votes += shortestDecimalText(*member.votes[i]);
            }
        }
        file.setValue(teamSection, numberedKey("Member", m), name);
        file.setValue(teamSection, numberedKey("Votes", m), votes);
    }
}

// The members in order up to the first without a name; a vote that does not read is no vote.
TeamVotes readTeamVotes(const IniFile& file, int customerCount) {
    TeamVotes team;
    for (int m = 1; m <= 1000; ++m) {
        const std::string name = file.value(teamSection, numberedKey("Member", m));
        if (name.empty()) break;
        TeamMember& member = team.emplace_back();
        member.name = name;
        // The list is exactly as long as the count, so surplus stored votes are ignored and
        // lacking ones stay empty. A negative count would become a huge size in the cast.
        member.votes.assign(static_cast<size_t>(std::max(customerCount, 0)), std::nullopt);
        const std::string stored = file.value(teamSection, numberedKey("Votes", m));
        std::string_view votes = stored;
        for (size_t i = 0; i < member.votes.size() && !votes.empty(); ++i) {
            const size_t comma = votes.find(',');
            const std::string_view vote = votes.substr(0, comma);
            const double value = leadingNumber(vote);
            // Zero has to be kept out here, since combineVotes takes the logarithm of each vote.
            if (isPlainDecimal(vote) && value > numberTolerance && value <= 10 + numberTolerance)
                member.votes[i] = value;
            votes.remove_prefix(comma == std::string_view::npos ? votes.size() : comma + 1);
        }
    }
    return team;
}

void writeCustomerRows(const HouseDocument& doc, IniFile& file) {
    const DocumentShape& sh = doc.shape;
    const MatrixGrid& g = doc.grid;
    const bool two = sh.s() == 0;
    for (int j = 1; j <= sh.N(); ++j) {
        const int row = sh.customerRow(j);
        file.setValue(kMain, numberedKey("C", j), g.text(row, 0));
        file.setValue(kMain, numberedKey("CI", j), g.text(row, DocumentShape::importanceColumn));
        file.setValue(kMain, numberedKey("CCA", j), g.text(row, sh.B() + 1));
        // With two false there is no CCB cell to read. The key is emptied instead of skipped, so
        // that a two-competitor document that is saved over leaves no values behind.
        file.setValue(kMain, numberedKey("CCB", j), two ? g.text(row, sh.B() + 4) : "");
        file.setValue(kMain, numberedKey("CS", j), g.text(row, sh.R() - 5));
        file.setValue(kMain, numberedKey("CT", j), g.text(row, sh.R() - 2));
        file.setValue(kMain, numberedKey("SP", j), g.text(row, sh.salesPointColumn()));
        for (int k = 1; k <= sh.M(); ++k)
            file.setValue(kMain, numberedKey("C", j) + numberedKey("T", k),
                          g.text(row, sh.technicalColumn(k)));
    }
}

void writeTechnicalRatings(const HouseDocument& doc, IniFile& file) {
    const DocumentShape& sh = doc.shape;
    const MatrixGrid& g = doc.grid;
    const bool two = sh.s() == 0;
    // s closes the gap that the absent TCB row leaves. For N = 15, TCA, TCB, TS and IT lie in rows
    // 24, 25, 26 and 27 with s = 0; with s = 1, TCA stays in 24 while TS and IT move up to 25 and
    // 26.
    const int N = sh.N(), s = sh.s();
    // Technical name i sits at index i + 1, so twenty names fill 2 to 21 and CCA comes at 22. With
    // two set, CCB follows at 23 and CS at 24; otherwise CS moves up to 23.
    const auto& captions = doc.headerCaptions;
    file.setValue(kMain, "CCA", captions[22]);
    file.setValue(kMain, "CCB", two ? captions[23] : "");
    file.setValue(kMain, "CS", captions[two ? 24 : 23]);
    file.setValue(kMain, "TCA", g.text(N + 9, 0));
    file.setValue(kMain, "TCB", two ? g.text(N + 10, 0) : "");
    file.setValue(kMain, "TS", g.text(N + 11 - s, 0));
    for (int k = 1; k <= sh.M(); ++k) {
        const int col = sh.technicalColumn(k);
        file.setValue(kMain, numberedKey("TCA", k), g.text(N + 9, col));
        file.setValue(kMain, numberedKey("TCB", k), two ? g.text(N + 10, col) : "");
        file.setValue(kMain, numberedKey("TS", k), g.text(N + 11 - s, col));
        file.setValue(kMain, numberedKey("IT", k), g.text(N + 12 - s, col));
    }
}

// Runs on a grid the layout has just built: a sales point left out here relies on the 1.0 already
// in the cell.
void readCustomerRows(HouseDocument& doc, const IniFile& file) {
    const DocumentShape& sh = doc.shape;
    MatrixGrid& g = doc.grid;
    for (int j = 1; j <= sh.N(); ++j) {
        const int row = sh.customerRow(j);
        g.setText(row, 0, file.value(kMain, numberedKey("C", j)));
        g.setText(row, DocumentShape::importanceColumn, file.value(kMain, numberedKey("CI", j)));
        g.setText(row, sh.B() + 1, file.value(kMain, numberedKey("CCA", j)));
        // Skipped rather than emptied for a single competitor, because column B + 4 then belongs
        // to CS: readNamesAndRatings puts the CS caption there.
        if (sh.s() == 0) g.setText(row, sh.B() + 4, file.value(kMain, numberedKey("CCB", j)));
        g.setText(row, sh.R() - 5, file.value(kMain, numberedKey("CS", j)));
        g.setText(row, sh.R() - 2, file.value(kMain, numberedKey("CT", j)));
        // A sales point of 0 or no number at all would zero the weights: the layout's 1.0 stays.
        std::string salesPoint = file.value(kMain, numberedKey("SP", j));
        if (!isZero(leadingNumber(salesPoint)))
            g.setText(row, sh.salesPointColumn(), std::move(salesPoint));
        for (int k = 1; k <= sh.M(); ++k)
            g.setText(row, sh.technicalColumn(k),
                      file.value(kMain, numberedKey("C", j) + numberedKey("T", k)));
    }
}

void readNamesAndRatings(HouseDocument& doc, const IniFile& file) {
    const DocumentShape& sh = doc.shape;
    MatrixGrid& g = doc.grid;
    const int N = sh.N(), s = sh.s(), B = sh.B();
    auto& captions = doc.headerCaptions;
    captions[22] = file.value(kMain, "CCA");
    if (s == 0) captions[23] = file.value(kMain, "CCB");
    captions[s == 0 ? 24 : 23] = file.value(kMain, "CS");
    // These captions are kept twice, in headerCaptions and in grid row 1, and both copies are set
    // here. Saving takes them from headerCaptions, so a change made to the grid alone would be
    // lost.
    g.setText(1, B + 1, captions[22]);
    g.setText(1, B + 4, captions[23]);
    if (s == 0) g.setText(1, B + 7, captions[24]);

    g.setText(N + 9, 0, file.value(kMain, "TCA"));
    if (s == 0) g.setText(N + 10, 0, file.value(kMain, "TCB"));
    g.setText(N + 11 - s, 0, file.value(kMain, "TS"));
    for (int k = 1; k <= sh.M(); ++k) {
        const int col = sh.technicalColumn(k);
        g.setText(N + 9, col, file.value(kMain, numberedKey("TCA", k)));
        if (s == 0) g.setText(N + 10, col, file.value(kMain, numberedKey("TCB", k)));
        g.setText(N + 11 - s, col, file.value(kMain, numberedKey("TS", k)));
        g.setText(N + 12 - s, col, file.value(kMain, numberedKey("IT", k)));
    }
}

}  // namespace

// Sets keys on whatever the file already holds and removes none. That is why values that no longer
// apply are written as empty, and why the optional sections look at the file before they stay out.
void writeDocument(const HouseDocument& doc, IniFile& file) {
    const DocumentShape& sh = doc.shape;
    const MatrixGrid& g = doc.grid;
    for (int b = 0; b < 3; ++b)
        file.setValue(kMain, numberedKey("cor", b + 1),
                      doc.brushes[static_cast<size_t>(b)] ? kTrue : kFalse);
    file.setValue(kTable, "Content", std::string("A").append(encodeBreaks(g.text(1, 0))));
    file.setValue(kTable, "Content1", encodeBreaks(doc.cornerTechnicalCaption));
    file.setValue(kTable, "Content2", encodeBreaks(doc.cornerCustomerCaption));
    file.setValue(kShape, "Qtyt", std::to_string(sh.M()));
    file.setValue(kShape, "Qtyc", std::to_string(sh.N()));
    file.setValue(kShape, "Qtyo", std::to_string(sh.s()));
    file.setValue(kShape, "Hg", std::to_string(doc.rowHeight));
    file.setValue(kShape, "Rh", std::to_string(doc.roofHeight));

    for (int i = 1; i <= sh.M(); ++i)
        file.setValue(kMain, numberedKey("DI", i), g.text(0, sh.technicalColumn(i)));
    // All twenty names, so that a smaller document saved over a larger one leaves none behind.
    for (int i = 1; i <= 20; ++i)
        file.setValue(kMain, numberedKey("T", i),
                      i <= sh.M() ? doc.headerCaptions[static_cast<size_t>(i + 1)] : "");
    writeCustomerRows(doc, file);
    writeTechnicalRatings(doc, file);
    for (int m = 1; m <= sh.markerCount(); ++m) {
        const size_t at = static_cast<size_t>(m - 1);
        // A marker the list does not reach is written as None. The number is m + 99, so marker 1
        // without a correlation gives "100D" and a negative marker 2 gives "101Y".
        const Correlation c = at < doc.markers.size() ? doc.markers[at] : Correlation::None;
        file.setValue(kMain, numberedKey("CORR", m), std::to_string(m + 99) + correlationLetter(c));
    }
    file.setValue(kTitle, "Content", encodeBreaks(doc.description));
    // Written when there is something to keep or to take back; a document never weighed by
    // pairs gets no section.
    if (!doc.judgements.empty() || file.contains(judgementSection, judgementKey)) {
        file.setValue(judgementSection, judgementKey, judgementsText(doc.judgements));
        // readDocument runs judgements stored without this value through withEqualPairsListed, so
        // leaving the key out would change what a saved document loads as.
        file.setValue(judgementSection, judgementMissingKey, judgementMissingEstimated);
    }
    writeMethod(doc.method, file);
    writeTeamVotes(doc.teamVotes, file);
}

DocumentShape documentShapeOf(const IniFile& file) {
    // With none of the three keys filled in, as in a blank file, this gives 20 technical and 15
    // customer requirements and a singleCompetitor of 0.
    DocumentShape shape;
    shape.technicalCount = sizeValue(file, "Qtyt", 20, kMaxCount);
    shape.customerCount = sizeValue(file, "Qtyc", 15, kMaxCount);
    shape.singleCompetitor = sizeValue(file, "Qtyo", 0, kMaxCount);
    return shape;
}

bool isAcceptableShape(const DocumentShape& shape) {
    // 0 is accepted for either count and stands for the layout's default. The upper bound of 20
    // fits the twenty T keys and the name places 2 to 21 in headerCaptions, so raising it means
    // changing both.
    const int N = shape.customerCount, M = shape.technicalCount;
    return (N == 0 || (N >= 3 && N <= 15)) && (M == 0 || (M >= 3 && M <= 20)) &&
           (shape.singleCompetitor == 0 || shape.singleCompetitor == 1);
}

bool readDocument(HouseDocument& doc, const IniFile& file, const ScreenMetrics& metrics,
                  const LayoutContext& context) {
    const DocumentShape shape = documentShapeOf(file);
    // Checked before anything changes: a refused file leaves the open document as it was.
    if (!isAcceptableShape(shape)) return false;
    doc.shape = shape;
    doc.rowHeight = sizeValue(file, "Hg", 17, kMaxPixels);
    doc.roofHeight = sizeValue(file, "Rh", 160, kMaxPixels);
    // Shape and sizes have to be set before this call and the texts after it: the readers below
    // write into the cells it lays out and in places fall back on what it put there.
    buildMatrixLayout(doc, metrics, context);

    const DocumentShape& sh = doc.shape;  // the layout has replaced a 0 by the default count
    const bool en = context.isEnglish;
    readCornerCaptions(doc, file, en);
    for (int b = 0; b < 3; ++b)
        doc.brushes[static_cast<size_t>(b)] = file.value(kMain, numberedKey("cor", b + 1)) == kTrue;

    for (int i = 1; i <= sh.M(); ++i) {
        const int col = sh.technicalColumn(i);
        doc.grid.setText(0, col, file.value(kMain, numberedKey("DI", i)));
        doc.headerCaptions[static_cast<size_t>(i + 1)] = file.value(kMain, numberedKey("T", i));
        doc.grid.setText(1, col, doc.headerCaptions[static_cast<size_t>(i + 1)]);
    }
    readCustomerRows(doc, file);
    readNamesAndRatings(doc, file);
    for (int m = 1; m <= sh.markerCount(); ++m)
        doc.markers[static_cast<size_t>(m - 1)] =
            correlationOf(file.value(kMain, numberedKey("CORR", m)));
    doc.description = storedDescription(file);
    doc.judgements = parseJudgements(file.value(judgementSection, judgementKey), sh.N());
    if (file.contains(judgementSection, judgementKey) &&
        file.value(judgementSection, judgementMissingKey) != judgementMissingEstimated)
        doc.judgements = withEqualPairsListed(doc.judgements, sh.N());
    doc.method = readMethod(file);
    // Takes N as it stands after the layout; the stored count may be 0, which would leave the
    // members without a place for votes.
    doc.teamVotes = readTeamVotes(file, sh.N());
    return true;
}

std::string fileFailureReason(const FileResult& result, bool isEnglish) {
    return failureReason({result.reason, result.refusal, result.error}, isEnglish);
}

bool isDocumentText(const IniFile& file, std::string_view text) {
    // A UTF-8 byte order mark is not among the blanks looked for next, so left in place it would
    // keep an otherwise empty file from counting as blank.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // A blank text counts as a document and loads as a House of default size.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return true;
    // The presence of a key is enough here. A value out of range is left to readDocument, so that
    // the result is ShapeRefused and not the message that this is no document.
    for (const std::string_view key : {"Qtyt", "Qtyc", "Qtyo", "Hg", "Rh"})
        if (file.contains(kShape, key)) return true;
    for (const std::string_view key : {"Content", "Content1", "Content2"})
        if (file.contains(kTable, key)) return true;
    // A file with nothing but a memo counts as well, or updateIniFile would start from an empty
    // IniFile and drop it.
    if (file.contains(kTitle, "Content") || file.contains("Memo", "Content")) return true;
    // The main section's keys: the brushes, the names and the first numbered key of each kind.
    for (const std::string_view key : {"cor1", "cor2", "cor3", "CCA", "CCB", "CS", "TCA", "TCB",
                                       "TS", "DI1", "T1", "C1", "CI1", "CCA1", "CS1", "CT1", "SP1",
                                       "C1T1", "TCA1", "TS1", "IT1", "CORR1"})
        if (file.contains(kMain, key)) return true;
    return false;
}

std::string storedDescription(const IniFile& file) {
    return decodeBreaks(file.value(kTitle, "Content"));
}

void readCornerCaptions(HouseDocument& doc, const IniFile& file, bool en) {
    const std::string technical = decodeBreaks(file.value(kTable, "Content1"));
    const std::string customer = decodeBreaks(file.value(kTable, "Content2"));
    // An emptied caption does not last: the next load puts the default words of the interface
    // language in its place.
    doc.cornerTechnicalCaption =
        technical.empty() ? std::string(texts::cornerTechnical.pick(en)) : technical;
    doc.cornerCustomerCaption =
        customer.empty() ? std::string(texts::cornerCustomer.pick(en)) : customer;
}

IniFile loadIniFile(const std::string& path, FileFailure* failure) {
    const std::optional<std::string> bytes = readFileBytes(path, failure);
    // An unreadable file gives the same empty IniFile as an empty one; only failure can tell them
    // apart.
    return bytes ? IniFile::parse(decodeFileText(*bytes)) : IniFile{};
}

bool saveIniFile(const IniFile& file, const std::string& path, FileFailure* failure) {
    return writeFileAtomically(path, utf8ToGb18030(file.serialize()), failure);
}

FileResult failedWith(FileStatus status, FileFailure failure) {
    return {status, std::move(failure.reason), failure.refusal, failure.error};
}

FileResult updateIniFile(const std::string& path, const std::function<void(IniFile&)>& change) {
    IniFile file;
    // Keys the caller does not write (the memo, a larger earlier shape) must survive, so an
    // existing file that cannot be read is not overwritten.
    if (fileExists(path)) {
        FileFailure failure;
        const std::optional<std::string> bytes = readFileBytes(path, &failure);
        if (!bytes) return failedWith(FileStatus::CannotRead, std::move(failure));
        const std::string text = decodeFileText(*bytes);
        file = IniFile::parse(text);
        // A file of another kind that the user chose to replace is replaced, not mixed with
        // the document's keys.
        if (!isDocumentText(file, text)) file = IniFile{};
    }
    // Reached only with the old content loaded or with an empty IniFile to start from; after a
    // failed read the caller's function is not run.
    change(file);
    FileFailure failure;
    if (!saveIniFile(file, path, &failure))
        return failedWith(FileStatus::CannotWrite, std::move(failure));
    return {};
}

FileResult saveDocumentFile(const HouseDocument& doc, const std::string& path) {
    return updateIniFile(path, [&doc](IniFile& file) { writeDocument(doc, file); });
}

FileResult documentIniFromBytes(const std::string& bytes, IniFile& file) {
    const std::string text = decodeFileText(bytes);
    // Parsed into a local and moved out only once accepted, so a refusal leaves the caller's file
    // unchanged.
    IniFile parsed = IniFile::parse(text);
    if (!isDocumentText(parsed, text))
        return {FileStatus::CannotRead, std::string(texts::notADocument.en), texts::notADocument};
    file = std::move(parsed);
    return {};
}

namespace {

FileResult documentFromIni(HouseDocument& doc, const IniFile& file, const ScreenMetrics& metrics,
                           const LayoutContext& context) {
    // readDocument returns false only for a shape outside the accepted ranges, so this one status
    // covers its refusals.
    if (!readDocument(doc, file, metrics, context)) return {FileStatus::ShapeRefused, {}};
    return {};
}

}  // namespace

FileResult loadDocumentIni(const std::string& path, IniFile& file) {
    FileFailure failure;
    const std::optional<std::string> bytes = readFileBytes(path, &failure);
    if (!bytes) return failedWith(FileStatus::CannotRead, std::move(failure));
    return documentIniFromBytes(*bytes, file);
}

FileResult loadDocumentFile(HouseDocument& doc, const std::string& path,
                            const ScreenMetrics& metrics, const LayoutContext& context) {
    IniFile file;
    if (FileResult read = loadDocumentIni(path, file); !read.ok()) return read;
    return documentFromIni(doc, file, metrics, context);
}

FileResult loadDocumentBytes(HouseDocument& doc, const std::string& bytes,
                             const ScreenMetrics& metrics, const LayoutContext& context,
                             IniFile* text) {
    IniFile file;
    if (FileResult read = documentIniFromBytes(bytes, file); !read.ok()) return read;
    FileResult read = documentFromIni(doc, file, metrics, context);
    // Handed over even when the shape was refused, but not when the bytes are no document, since
    // the function has then already returned.
    if (text) *text = std::move(file);
    return read;
}

}  // namespace kuv

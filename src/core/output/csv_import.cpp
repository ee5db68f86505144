#include "core/output/csv_import.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/base/number_text.h"
#include "core/calc/recalculation.h"
#include "core/base/text_codec.h"
#include "core/matrix/document_inputs.h"
#include "core/presentation/data_export_texts.h"

namespace kuv {

namespace {

constexpr int kMinCount = 3;
constexpr int kMaxCustomers = 15;
constexpr int kMaxTechnicals = 20;
constexpr int kFirstTechnicalField = 2;  // after the name and the importance

struct CsvField {
    std::string text;
    bool hadLineBreak = false;
};
using CsvLine = std::vector<CsvField>;

// The separator line 1 uses most outside quotes: comma, semicolon or tab; a comma on a tie.
char csvSeparatorOf(std::string_view text) {
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n') break;
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
    if (tabs > commas && tabs >= semicolons) return '\t';
    if (semicolons > commas) return ';';
    return ',';
}

// Names are one line of text: a tab is kept, any other control character refused, and so are
// U+FFFE and U+FFFF, which no document may hold.
bool holdsControlCharacter(const std::string& text) {
    for (std::size_t at = 0, length = 1; at < text.size(); at += length)
        if (text[at] == '\n' || text[at] == '\r' || isXmlForbiddenAt(text, at, length)) return true;
    return false;
}

std::string csvTrimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isBlankCsvLine(const CsvLine& line) {
    return std::all_of(line.begin(), line.end(),
                       [](const CsvField& f) { return csvTrimmed(f.text).empty() && !f.hadLineBreak; });
}

// The fields up to the last one that holds something.
size_t usedCsvFields(const CsvLine& line) {
    size_t used = line.size();
    while (used > 0 && csvTrimmed(line[used - 1].text).empty() && !line[used - 1].hadLineBreak) --used;
    return used;
}

// A line that holds something, numbered as the user counts lines (blank ones included).
struct NumberedLine {
    int number = 0;
    CsvLine fields;
};

// RFC 4180 as spreadsheets write it, and a little more leniently: a quote inside an unquoted
// field is kept as it is. Only what a House can hold is kept, so that any text costs little
// memory: blank lines are counted and dropped, reading stops after `maxLines` lines that hold
// something, and a line keeps `maxFields` fields and, when a later one holds something, that
// one more, which is enough to know that the line is too long.
std::vector<NumberedLine> parseCsvLines(std::string_view text, char separator, size_t maxLines,
                                        size_t maxFields) {
    std::vector<NumberedLine> lines;
    CsvLine line;
    CsvField field;
    int number = 1;
    bool quoted = false, startOfField = true, overflow = false;
    const auto endField = [&] {
        const bool holds = !csvTrimmed(field.text).empty() || field.hadLineBreak;
        if (line.size() < maxFields || (holds && !overflow)) {
            overflow = overflow || line.size() >= maxFields;
            line.push_back(std::move(field));
        }
        field = {};
        startOfField = true;
    };
    const auto endLine = [&] {
        endField();
        if (!isBlankCsvLine(line)) lines.push_back({number, std::move(line)});
        line.clear();
        overflow = false;
        ++number;
    };
    for (size_t k = 0; k < text.size() && lines.size() < maxLines; ++k) {
        const char c = text[k];
        if (quoted) {
            if (c == '"' && k + 1 < text.size() && text[k + 1] == '"') {
                field.text += '"';
                ++k;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\r' || c == '\n') field.hadLineBreak = true;
                field.text += c;
            }
            continue;
        }
        if (c == '"' && startOfField) {
            quoted = true;
            startOfField = false;
        } else if (c == separator) {
            endField();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
            endLine();
        } else {
            field.text += c;
            startOfField = false;
        }
    }
    if (lines.size() < maxLines) endLine();
    return lines;
}

}  // namespace

std::string csvImportFailureText(const CsvImportFailure& failure, bool en) {
    std::string text(failure.message.pick(en));
    if (failure.line > 0) {
        text += en ? " (line " : "（第 ";
        text += std::to_string(failure.line);
        if (failure.column > 0) {
            text += en ? ", column " : " 行，第 ";
            text += std::to_string(failure.column);
            text += en ? ")" : " 列）";
        } else {
            text += en ? ")" : " 行）";
        }
    }
    return text;
}

bool readDocumentCsv(HouseDocument& doc, std::string_view bytes, const ScreenMetrics& metrics,
                     const LayoutContext& context, CsvImportFailure* failure) {
    const auto refuse = [&](TextPair message, int line, int column) {
        if (failure) *failure = {message, line, column};
        return false;
    };
    const std::string text = decodeFileText(bytes);
    // Bytes that no reading turns into text: another encoding (Latin-1, say) or no text at all.
    const auto lineOf = [&text](size_t at) {
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    };
    if (const size_t zero = text.find('\0'); zero != std::string::npos)
        return refuse(texts::csvImportNotText, lineOf(zero), 0);
    if (!isValidUtf8(bytes))
        if (const size_t bad = text.find("\xEF\xBF\xBD"); bad != std::string::npos)
            return refuse(texts::csvImportEncoding, lineOf(bad), 0);
    // The caption line, every customer requirement and one more, to know when there are too many.
    std::vector<NumberedLine> lines = parseCsvLines(
        text, csvSeparatorOf(text), 1 + kMaxCustomers + 1, kFirstTechnicalField + kMaxTechnicals + 1);
    std::vector<int> numbers;
    std::vector<CsvLine> used;
    for (NumberedLine& line : lines) {
        numbers.push_back(line.number);
        used.push_back(std::move(line.fields));
    }
    if (used.empty()) return refuse(texts::csvImportEmpty, 0, 0);

    const CsvLine& header = used.front();
    const size_t headerFields = usedCsvFields(header);
    const int technicals = std::max(0, static_cast<int>(headerFields) - kFirstTechnicalField);
    if (technicals > kMaxTechnicals)
        return refuse(texts::csvImportTooManyTechnicals, numbers[0],
                      kFirstTechnicalField + kMaxTechnicals + 1);
    // A text that is no table of this shape (another separator, a note, a JSON file) names no
    // technical requirement in its first line, or has nothing under it.
    if (technicals == 0) return refuse(texts::csvImportNoTechnicals, numbers[0], 0);
    const int customers = static_cast<int>(used.size()) - 1;
    if (customers > kMaxCustomers)
        return refuse(texts::csvImportTooManyCustomers, numbers[kMaxCustomers + 1], 1);

    std::vector<std::string> technicalNames;
    for (int j = 0; j < technicals; ++j) {
        const CsvField& f = header[static_cast<size_t>(kFirstTechnicalField + j)];
        if (f.hadLineBreak || holdsControlCharacter(f.text))
            return refuse(texts::csvImportLineBreak, numbers[0], kFirstTechnicalField + j + 1);
        technicalNames.push_back(csvTrimmed(f.text));
    }
    if (customers == 0) return refuse(texts::csvImportNoCustomers, numbers[0] + 1, 0);
    struct Row {
        std::string name, importance;
        std::vector<std::string> scores;
    };
    std::vector<Row> rows;
    for (int i = 1; i <= customers; ++i) {
        const CsvLine& line = used[static_cast<size_t>(i)];
        const int number = numbers[static_cast<size_t>(i)];
        const size_t fields = usedCsvFields(line);
        if (fields > static_cast<size_t>(kFirstTechnicalField + technicals))
            return refuse(texts::csvImportBeyondLastTechnical, number,
                          kFirstTechnicalField + technicals + 1);
        Row row;
        const auto at = [&](size_t k) {
            return k < line.size() ? csvTrimmed(line[k].text) : std::string();
        };
        if (!line.empty() && (line[0].hadLineBreak || holdsControlCharacter(line[0].text)))
            return refuse(texts::csvImportLineBreak, number, 1);
        row.name = at(0);
        row.importance = at(1);
        // As the editor takes a typed importance, and nothing but digits and a point.
        if (!row.importance.empty() &&
            (!isPlainDecimal(row.importance) || !importanceAccepted(row.importance)))
            return refuse(texts::csvImportImportance, number, 2);
        for (int j = 0; j < technicals; ++j) {
            std::string score = at(static_cast<size_t>(kFirstTechnicalField + j));
            if (!score.empty() && score != "9" && score != "3" && score != "1")
                return refuse(texts::csvImportScore, number, kFirstTechnicalField + j + 1);
            row.scores.push_back(std::move(score));
        }
        rows.push_back(std::move(row));
    }

    doc.shape = {std::max(kMinCount, customers), std::max(kMinCount, technicals), 0};
    buildMatrixLayout(doc, metrics, context);
    DocumentInputs in = documentInputs(doc);  // the template's defaults
    for (size_t i = 0; i < rows.size(); ++i) {
        CustomerInputs& c = in.customers[i];
        c.name = rows[i].name;
        c.importance = rows[i].importance;
        for (size_t j = 0; j < rows[i].scores.size(); ++j) c.relationships[j] = rows[i].scores[j];
    }
    for (size_t j = 0; j < technicalNames.size(); ++j) in.technicals[j].name = technicalNames[j];
    applyDocumentInputs(doc, in);
    return true;
}

}  // namespace kuv

#include "core/output/json_export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/base/number_text.h"
#include "core/calc/pairwise_weighting.h"
#include "core/calc/recalculation.h"
#include "core/calc/team_importance.h"
#include "core/io/document_file.h"
#include "core/io/ini_file.h"
#include "core/io/line_breaks.h"
#include "core/output/results_json.h"
#include "core/presentation/data_export_texts.h"
#include "core/presentation/texts.h"
#include "core/matrix/heights.h"

namespace kuv {

namespace {

using Json = nlohmann::json;
using Pointer = Json::json_pointer;

OrderedJson cellsJson(const std::vector<std::string>& texts) {
    OrderedJson out = OrderedJson::array();
    for (const std::string& text : texts) out.push_back(cellJson(text));
    return out;
}

OrderedJson inputsJson(const DocumentInputs& in, bool en) {
    OrderedJson customers = OrderedJson::array();
    for (const CustomerInputs& c : in.customers)
        customers.push_back({{"name", c.name},
                             {"importance", cellJson(c.importance)},
                             {"ratings", cellsJson(c.ratings)},
                             {"salesPoint", cellJson(c.salesPoint)},
                             {"relationships", cellsJson(c.relationships)}});
    OrderedJson technicals = OrderedJson::array();
    for (const TechnicalInputs& t : in.technicals)
        technicals.push_back({{"name", t.name},
                              {"direction", cellJson(t.direction)},
                              {"ratings", cellsJson(t.ratings)}});
    OrderedJson roles = in.roleNames;
    roles.push_back(std::string(texts::ratedTarget.pick(en)));
    OrderedJson correlations = OrderedJson::array();
    for (const CorrelationInput& c : in.correlations)
        correlations.push_back(
            {{"technicals", OrderedJson::array({c.first, c.second})},
             {"correlation", c.correlation == Correlation::Positive ? "+" : "-"}});

    OrderedJson out;
    out["shape"] = shapeJson(in.shape);
    out["ratedRoles"] = std::move(roles);
    out["customerRequirements"] = std::move(customers);
    out["technicalRequirements"] = std::move(technicals);
    out["correlations"] = std::move(correlations);
    out["cornerCaptions"] = {{"technical", in.cornerTechnicalCaption},
                             {"customer", in.cornerCustomerCaption}};
    out["description"] = in.description;
    out["sizes"] = {{"rowHeight", in.rowHeight}, {"roofHeight", in.roofHeight}};
    OrderedJson judgements = OrderedJson::array();
    for (const PairJudgement& j : in.judgements)
        judgements.push_back({{"customers", OrderedJson::array({j.first, j.second})},
                              {"value", judgementText(j.value)}});
    out["judgements"] = std::move(judgements);
    out["missingJudgements"] = judgementMissingEstimated;
    out["method"] = methodJson(in.method);
    OrderedJson team = OrderedJson::array();
    for (const TeamMember& m : in.teamVotes) {
        OrderedJson votes = OrderedJson::array();
        for (const std::optional<double>& vote : m.votes)
            votes.push_back(vote ? OrderedJson(*vote) : OrderedJson(nullptr));
        team.push_back({{"member", m.name}, {"votes", std::move(votes)}});
    }
    out["team"] = std::move(team);
    return out;
}

// A place in the parsed text: the value there, if there is one, and the way to it, which becomes
// a JSON pointer only for the message of a refusal. The reader's keys are string literals.
class Place {
public:
    explicit Place(const Json& root) : m_value(&root) {}

    Place operator/(const char* key) const {
        Place child = withStep({key, 0});
        child.m_value = nullptr;
        if (m_value && m_value->is_object()) {
            const auto found = m_value->find(key);
            if (found != m_value->end()) child.m_value = &*found;
        }
        return child;
    }
    Place operator/(std::size_t index) const {
        Place child = withStep({nullptr, index});
        child.m_value = m_value && m_value->is_array() && index < m_value->size()
                            ? &(*m_value)[index]
                            : nullptr;
        return child;
    }

    const Json* value() const { return m_value; }

    Pointer pointer() const {
        Pointer out;
        for (std::size_t k = 0; k < m_depth; ++k)
            out = m_steps[k].key ? out / m_steps[k].key : out / m_steps[k].index;
        return out;
    }

private:
    struct Step {
        const char* key;  // null for an index
        std::size_t index;
    };
    Place withStep(Step step) const {
        Place child = *this;
        // The reader goes at most five steps deep.
        if (child.m_depth < child.m_steps.size()) child.m_steps[child.m_depth++] = step;
        return child;
    }

    const Json* m_value = nullptr;
    std::array<Step, 8> m_steps{};
    std::size_t m_depth = 0;
};

// A refusal on its way out of the reader; caught in documentInputsFromJson.
struct Refused {
    TextPair message;
    Pointer at;
    Refused(TextPair m, const Place& place) : message(m), at(place.pointer()) {}
};

constexpr int kMaxJsonDepth = 32;
struct TooDeep {};

// A character no text of a document may hold: U+FFFE and U+FFFF, which XML (the workbook, the
// SVG) forbids as well.
bool holdsNoncharacter(std::string_view s) {
    return s.find("\xEF\xBF\xBE") != std::string_view::npos ||
           s.find("\xEF\xBF\xBF") != std::string_view::npos;
}

// Reads the inputs of a parsed export, each value checked where it is found.
class InputsReader {
public:
    InputsReader(const Json& root, JsonValues values) : m_root(root), m_values(values) {}

    DocumentInputs read() {
        // The whole export, or its inputs alone.
        const Place whole = m_root / "inputs";
        const Place inputs = whole.value() || !(m_root / "shape").value() ? whole : m_root;
        DocumentInputs in;
        in.shape = shape(inputs / "shape");
        const DocumentShape& sh = in.shape;
        const Place roles = inputs / "ratedRoles";
        // The target's name was added later; files without it still read.
        in.roleNames = lines(roles, {sh.namedRoleCount(), sh.ratingRoleCount()});
        in.roleNames.resize(static_cast<size_t>(sh.namedRoleCount()));

        const Place customers = inputs / "customerRequirements";
        const size_t customerCount = list(customers, sh.N());
        for (size_t i = 0; i < customerCount; ++i) {
            const Place at = customers / i;
            CustomerInputs& c = in.customers.emplace_back();
            c.name = line(at / "name");
            c.importance = cell(at / "importance");
            c.ratings = cells(at / "ratings", sh.ratingRoleCount());
            c.salesPoint = cell(at / "salesPoint");
            c.relationships = cells(at / "relationships", sh.M());
        }
        const Place technicals = inputs / "technicalRequirements";
        const size_t technicalCount = list(technicals, sh.M());
        for (size_t j = 0; j < technicalCount; ++j) {
            const Place at = technicals / j;
            TechnicalInputs& t = in.technicals.emplace_back();
            t.name = line(at / "name");
            t.direction = cell(at / "direction");
            t.ratings = cells(at / "ratings", sh.ratingRoleCount());
        }
        in.correlations = correlations(inputs / "correlations", sh.M());
        in.cornerTechnicalCaption = text(inputs / "cornerCaptions" / "technical", true);
        in.cornerCustomerCaption = text(inputs / "cornerCaptions" / "customer", true);
        in.description = text(inputs / "description", true);
        // Exports made before the heights and the judgements were written have neither.
        if (const Place sizes = inputs / "sizes"; sizes.value()) {
            in.rowHeight = height(sizes / "rowHeight", minRowHeight, 10000);
            in.roofHeight = height(sizes / "roofHeight", minRoofHeight, maxRoofHeight);
        }
        if (const Place judged = inputs / "judgements"; judged.value()) {
            in.judgements = judgements(judged, sh.N());
            // Exports made before a pair could be left out left out the pairs judged equal; they
            // wrote an empty list for a House never weighed by pairs, which stays unweighed.
            if (const Place missing = inputs / "missingJudgements"; !missing.value()) {
                if (!in.judgements.empty())
                    in.judgements = withEqualPairsListed(in.judgements, sh.N());
            }
            else if (line(missing) != judgementMissingEstimated)
                throw Refused{texts::jsonBadMissingJudgements, missing};
        }
        // Exports made before a House had a method calculate the default way.
        if (const Place method = inputs / "method"; method.value()) in.method = this->method(method);
        // And before a House was weighed by a team.
        if (const Place team = inputs / "team"; team.value()) in.teamVotes = teamVotes(team, sh.N());
        if (m_values == JsonValues::Checked) refuseWhatTheEditorRefuses(in, inputs);
        return in;
    }

private:
    // Every value the editor's validation takes, as it would find them typed in the window:
    // the first it refuses is named by its place in the text.
    static void refuseWhatTheEditorRefuses(const DocumentInputs& in, const Place& inputs) {
        HouseDocument scratch;
        scratch.unitWidth = 18;
        scratch.shape = in.shape;
        buildMatrixLayout(scratch, ScreenMetrics{}, LayoutContext{});
        applyDocumentInputs(scratch, in);
        const std::optional<Rejection> refused = firstRefusedValue(scratch);
        if (!refused) return;
        const RejectedCell cell = rejectedCell(in.shape, refused->row, refused->column);
        const auto index = [](int number) { return static_cast<std::size_t>(number - 1); };
        const Place customer = inputs / "customerRequirements" / index(cell.customer);
        const Place technical = inputs / "technicalRequirements" / index(cell.technical);
        Place at = inputs;
        if (cell.region == "importance") at = customer / "importance";
        else if (cell.region == "salesPoint") at = customer / "salesPoint";
        else if (cell.region == "customerRating") at = customer / "ratings" / index(cell.role);
        else if (cell.region == "relationship")
            at = customer / "relationships" / index(cell.technical);
        else if (cell.region == "direction") at = technical / "direction";
        else if (cell.region == "technicalRating") at = technical / "ratings" / index(cell.role);
        throw Refused{texts::jsonValueRefused, at};
    }

    // The value at `at`; a missing one, or one on the way to it that is no object or array, is
    // refused as missing.
    const Json& value(const Place& at) const {
        if (!at.value()) throw Refused{texts::jsonValueMissing, at};
        return *at.value();
    }

    int integer(const Place& at) const {
        const Json& v = value(at);
        if (!v.is_number_integer()) throw Refused{texts::jsonValueMissing, at};
        const std::int64_t n = v.get<std::int64_t>();
        // Far beyond any count, and within int: the shape check refuses it properly.
        return static_cast<int>(std::clamp<std::int64_t>(n, -1000, 1000));
    }

    DocumentShape shape(const Place& at) const {
        const int N = integer(at / "customers"), M = integer(at / "technicals");
        const int competitors = integer(at / "competitors");
        const DocumentShape shape{N, M, competitors == 1 ? 1 : 0};
        if (N == 0 || M == 0 || (competitors != 1 && competitors != 2) ||
            !isAcceptableShape(shape))  // 0 would stand for the default count there
            throw Refused{texts::jsonShapeRefused, at};
        return shape;
    }

    // The length of the list at `at`, which must be one of `expected`.
    size_t list(const Place& at, std::initializer_list<int> expected) const {
        const Json& v = value(at);
        if (!v.is_array()) throw Refused{texts::jsonValueMissing, at};
        if (std::find(expected.begin(), expected.end(), static_cast<int>(v.size())) ==
            expected.end())
            throw Refused{texts::jsonCountMismatch, at};
        return v.size();
    }
    size_t list(const Place& at, int expected) const { return list(at, {expected}); }

    std::string text(const Place& at, bool breaksAllowed) const {
        const Json& v = value(at);
        if (!v.is_string()) throw Refused{texts::jsonValueMissing, at};
        const std::string& s = v.get_ref<const std::string&>();
        for (const char c : s) {
            const bool lineBreak = c == '\r' || c == '\n';
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && !(breaksAllowed && lineBreak))
                throw Refused{texts::jsonLineBreak, at};
        }
        if (holdsNoncharacter(s)) throw Refused{texts::jsonLineBreak, at};
        // Taken exactly or not at all: the document file keeps no blanks at the ends of a
        // one-line value, and no value beyond its length.
        const auto blank = [](char c) { return c == ' ' || c == '\t'; };
        if (!breaksAllowed && !s.empty() && (blank(s.front()) || blank(s.back())))
            throw Refused{texts::jsonBlankEnds, at};
        if (!fitsDocumentValue(breaksAllowed ? encodeBreaks(s) : s))
            throw Refused{texts::jsonTooLong, at};
        return s;
    }
    std::string line(const Place& at) const { return text(at, false); }

    std::vector<std::string> lines(const Place& at, std::initializer_list<int> expected) const {
        const size_t n = list(at, expected);
        std::vector<std::string> out;
        for (size_t k = 0; k < n; ++k) out.push_back(line(at / k));
        return out;
    }

    // A cell's value: its text, a number (as written, "5.0" or "3") or null for an empty cell.
    std::string cell(const Place& at) const {
        const Json& v = value(at);
        if (v.is_null()) return {};
        if (v.is_number()) return v.dump();
        return line(at);
    }
    std::vector<std::string> cells(const Place& at, int expected) const {
        const size_t n = list(at, expected);
        std::vector<std::string> out;
        for (size_t k = 0; k < n; ++k) out.push_back(cell(at / k));
        return out;
    }

    std::vector<CorrelationInput> correlations(const Place& at, int M) const {
        const Json& v = value(at);
        if (!v.is_array()) throw Refused{texts::jsonValueMissing, at};
        std::vector<CorrelationInput> out;
        for (size_t n = 0; n < v.size(); ++n) {
            const Place pair = at / n / "technicals";
            list(pair, 2);
            int p = integer(pair / std::size_t{0}), q = integer(pair / std::size_t{1});
            const std::string sign = line(at / n / "correlation");
            if (p > q) std::swap(p, q);
            const bool known = std::any_of(out.begin(), out.end(), [&](const CorrelationInput& c) {
                return c.first == p && c.second == q;
            });
            if (p < 1 || p == q || q > M || (sign != "+" && sign != "-") || known)
                throw Refused{texts::jsonBadCorrelation, at / n};
            out.push_back({p, q, sign == "+" ? Correlation::Positive : Correlation::Negative});
        }
        std::sort(out.begin(), out.end(), [](const CorrelationInput& a, const CorrelationInput& b) {
            return std::pair(a.first, a.second) < std::pair(b.first, b.second);
        });
        return out;
    }

    // A row height from the smallest one up (one too large for this screen is fitted, as when
    // a document written on a larger screen is opened); a roof height within the roof's range.
    CalculationMethod method(const Place& at) const {
        CalculationMethod out;
        const Place scale = at / "scale";
        list(scale, 3);
        for (std::size_t k = 0; k < 3; ++k) out.scale[k] = number(scale / k);
        if (!parseScale(scaleText(out.scale))) throw Refused{texts::jsonBadMethod, scale};
        const std::optional<Normalisation> normalise = parseNormalisation(line(at / "normalise"));
        if (!normalise) throw Refused{texts::jsonBadMethod, at / "normalise"};
        out.normalise = *normalise;
        out.roofStrength = number(at / "roofStrength");
        if (!isRoofStrength(out.roofStrength))
            throw Refused{texts::jsonBadMethod, at / "roofStrength"};
        return out;
    }

    TeamVotes teamVotes(const Place& at, int N) const {
        const Json& v = value(at);
        if (!v.is_array()) throw Refused{texts::jsonValueMissing, at};
        TeamVotes out;
        for (std::size_t m = 0; m < v.size(); ++m) {
            TeamMember& member = out.emplace_back();
            member.name = line(at / m / "member");
            const bool twice = std::any_of(out.begin(), out.end() - 1, [&](const TeamMember& o) {
                return o.name == member.name;
            });
            if (member.name.empty() || twice) throw Refused{texts::jsonBadTeamVote, at / m / "member"};
            const Place votes = at / m / "votes";
            list(votes, N);
            for (std::size_t i = 0; i < static_cast<std::size_t>(N); ++i) {
                const Json& vote = value(votes / i);
                if (vote.is_null()) {
                    member.votes.emplace_back();
                    continue;
                }
                // As the team window takes a typed vote: above 0 once rounded to one decimal,
                // at most 10.
                const double x = number(votes / i);
                if (!voteValue(shortestDecimalText(x)))
                    throw Refused{texts::jsonBadTeamVote, votes / i};
                member.votes.emplace_back(x);
            }
        }
        return out;
    }

    double number(const Place& at) const {
        const Json& v = value(at);
        if (!v.is_number()) throw Refused{texts::jsonValueMissing, at};
        return v.get<double>();
    }

    int height(const Place& at, int min, int max) const {
        const int h = integer(at);
        if (h < min || h > max) throw Refused{texts::jsonBadHeight, at};
        return h;
    }

    std::vector<PairJudgement> judgements(const Place& at, int N) const {
        const Json& v = value(at);
        if (!v.is_array()) throw Refused{texts::jsonValueMissing, at};
        std::vector<PairJudgement> out;
        for (size_t n = 0; n < v.size(); ++n) {
            const Place pair = at / n / "customers";
            list(pair, 2);
            const int i = integer(pair / std::size_t{0}), j = integer(pair / std::size_t{1});
            const std::optional<double> judged = parseJudgement(line(at / n / "value"));
            const bool known = std::any_of(out.begin(), out.end(), [&](const PairJudgement& p) {
                return p.first == i && p.second == j;
            });
            if (i < 1 || i >= j || j > N || !judged || !isSaatyValue(*judged) || known)
                throw Refused{texts::jsonBadJudgement, at / n};
            out.push_back({i, j, *judged});
        }
        std::sort(out.begin(), out.end(), [](const PairJudgement& a, const PairJudgement& b) {
            return std::pair(a.first, a.second) < std::pair(b.first, b.second);
        });
        return out;
    }

    const Place m_root;
    JsonValues m_values;
};

}  // namespace

std::string documentJson(const HouseDocument& doc, const RecalcOutcome& outcome, bool en) {
    OrderedJson out;
    out["inputs"] = inputsJson(documentInputs(doc), en);
    out["results"] = calcResultsJson(doc, outcome, en);
    return jsonText(out);
}

std::string jsonReadFailureText(const JsonReadFailure& failure, bool en) {
    return std::string(failure.message.pick(en)) + failure.where;
}

std::optional<DocumentInputs> documentInputsFromJson(std::string_view text,
                                                     JsonReadFailure* failure, JsonValues values) {
    try {
        // An export nests five deep; a text nested far deeper is no export, and would cost
        // memory for every level.
        const Json root = Json::parse(text.begin(), text.end(),
                                      [](int depth, Json::parse_event_t, Json&) {
                                          if (depth > kMaxJsonDepth) throw TooDeep{};
                                          return true;
                                      });
        return InputsReader(root, values).read();
    } catch (const TooDeep&) {
        if (failure) *failure = {texts::jsonTooDeep, std::to_string(kMaxJsonDepth)};
    } catch (const Json::parse_error& e) {
        if (failure) *failure = {texts::jsonSyntaxError, std::to_string(e.byte)};
    } catch (const Refused& r) {
        if (failure) *failure = {r.message, r.at.to_string()};
    } catch (const Json::exception& e) {  // not expected: every value is checked before use
        if (failure) *failure = {texts::jsonValueMissing, e.what()};
    }
    return std::nullopt;
}

bool readDocumentJson(HouseDocument& doc, std::string_view text, const ScreenMetrics& metrics,
                      const LayoutContext& context, JsonReadFailure* failure, JsonValues values) {
    const std::optional<DocumentInputs> inputs = documentInputsFromJson(text, failure, values);
    if (!inputs) return false;
    doc.shape = inputs->shape;
    doc.rowHeight = inputs->rowHeight;
    doc.roofHeight = inputs->roofHeight;
    buildMatrixLayout(doc, metrics, context);
    applyDocumentInputs(doc, *inputs);
    return true;
}

}  // namespace kuv

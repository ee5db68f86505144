#pragma once

#include <string>
#include <vector>

#include "core/matrix/house_document.h"

namespace kuv {

// What the user types into one customer requirement's row.
struct CustomerInputs {
    std::string name;
    std::string importance;
    std::vector<std::string> ratings;  // per rated role: competitors, own company, target
    std::string salesPoint;
    std::vector<std::string> relationships;  // per technical requirement: "9", "3", "1" or ""
    bool operator==(const CustomerInputs&) const = default;
};

// What the user types into one technical requirement's column.
struct TechnicalInputs {
    std::string name;
    std::string direction;             // the mark above the name: "+", "-" or what was typed
    std::vector<std::string> ratings;  // per rated role; the last is the design target
    bool operator==(const TechnicalInputs&) const = default;
};

// A marked roof cell: technical requirements first < second.
struct CorrelationInput {
    int first = 0;
    int second = 0;
    Correlation correlation = Correlation::None;
    bool operator==(const CorrelationInput&) const = default;
};

// Everything of a document that the user enters, as the texts the cells and captions hold; the
// computed cells, the layout and the colours follow from it. The rated roles are, in this order:
// competitor A, competitor B (two competitors only), the own company, the target.
struct DocumentInputs {
    DocumentShape shape;
    std::vector<std::string> roleNames;  // the named roles: the competitors and the own company
    std::vector<CustomerInputs> customers;
    std::vector<TechnicalInputs> technicals;
    std::vector<CorrelationInput> correlations;  // the marked pairs, by first then second
    std::string cornerTechnicalCaption;
    std::string cornerCustomerCaption;
    std::string description;
    // The heights the document is laid out with, in pixels.
    int rowHeight = 17;
    int roofHeight = 160;
    std::vector<PairJudgement> judgements;  // the pairwise weighting, by first then second
    CalculationMethod method;
    TeamVotes teamVotes;  // the team's votes the importances were combined from, if they were
    bool operator==(const DocumentInputs&) const = default;
};

DocumentInputs documentInputs(const HouseDocument& doc);

// Whether the inputs fit their own shape: one entry per requirement, per rated role and per
// named role, correlations and judgements between existing requirements, a vote per
// requirement for each member of the team.
bool inputsFitShape(const DocumentInputs& inputs);

// Writes the inputs into a document laid out in inputs.shape, as the document reader writes the
// values of a file: names into their labels and cells, values into their cells, the roof markers,
// the captions and the judgements. The heights are the layout's: the caller lays out with them. The computed cells stay as they are until the next recalculation. Returns
// false, changing nothing, when the document has another shape or the inputs do not fit theirs.
bool applyDocumentInputs(HouseDocument& doc, const DocumentInputs& inputs);

}  // namespace kuv

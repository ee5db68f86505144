#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/matrix/calculation_method.h"
#include "core/matrix/document_summary.h"
#include "core/matrix/document_shape.h"
#include "core/matrix/matrix_grid.h"
#include "core/matrix/team_votes.h"

namespace kuv {

enum class Correlation { None, Positive, Negative };

// One judgement of the pairwise weighting: how much more important customer requirement `first`
// is than `second` (numbers from 1, first < second), on Saaty's scale 1/9..9.
struct PairJudgement {
    int first = 0;
    int second = 0;
    double value = 1;
    bool operator==(const PairJudgement&) const = default;
};

inline constexpr int headerLabelCount = 31;
inline constexpr int maxMarkerCount = 190;

// Everything the main window shows of the document: the grid with its cells, the captions of the
// header labels and of the corner, and the state of every roof marker. The widgets draw this
// object; there is no second copy of the document anywhere.
struct HouseDocument {
    MatrixGrid grid;
    DocumentShape shape;

    int rowHeight = 17;     // pixels, every grid row
    int roofHeight = 160;   // pixels, the roof canvas
    int unitWidth = 0;      // u: fixed once at start-up from the screen width
    int maxRowHeight = 0;   // recomputed by every layout

    // Header labels 1..31; index 0 is unused so that label numbers read as they are.
    std::array<std::string, headerLabelCount + 1> headerCaptions{};
    std::array<bool, headerLabelCount + 1> headerShown{};
    std::array<Color, headerLabelCount + 1> headerTextColors{};  // black unless marked

    std::string cornerTechnicalCaption;
    std::string cornerCustomerCaption;
    std::string cornerCorrelationCaption;

    // Marker m (1-based) is markers[m - 1]; M(M - 1)/2 of them.
    std::vector<Correlation> markers;
    int previousLayoutTechnicalCount = 0;  // markers made by the previous layout: M(M - 1)/2 of this

    std::string description;
    // The pairwise weighting the importances came from, so that it can be revised; pairs
    // judged equal are left out. By first, then second.
    std::vector<PairJudgement> judgements;
    std::array<bool, 3> brushes{};  // positive, negative, clear
    // How the technical importance is calculated; the default unless the file names another.
    CalculationMethod method;
    // The team's votes the importances were combined from, if they were.
    TeamVotes teamVotes;

    DocumentSummary summary;
};

}  // namespace kuv

#pragma once

#include <array>
#include <vector>

#include "core/matrix/layout_geometry.h"
#include "core/presentation/text_pair.h"

namespace kuv {

// The sketch of a House of Quality in the quick-start window, on which the step numbers of the
// guide beside it stand. Its layout is the same in both languages; only the names differ.
inline constexpr int quickStartPictureWidth = 713;
inline constexpr int quickStartPictureHeight = 375;
inline constexpr int quickStartColumns = 8;  // technical requirements in the sketch
inline constexpr int quickStartRows = 6;     // customer requirements in the sketch
inline constexpr int stepNumberRadius = 11;
inline constexpr int stepCount = 9;

enum class QuickStartArea {
    CustomerRequirements,
    Importance,
    Relationships,
    CompetitorRatings,
    SalesPoints,
    Weights,
    TechnicalRequirements,
    Directions,
    TechnicalEvaluation,
    DesignTargets,
    Correlations,  // the roof
};

struct PicturePoint {
    int x = 0;
    int y = 0;
    bool operator==(const PicturePoint&) const = default;
};

struct QuickStartRegion {
    QuickStartArea area;
    TextPair label;
    Rect bounds;    // the whole area; for the roof, the box around its triangle
    Rect labelBox;  // where the area's name is written
    Rect cells;     // the part ruled into cells; empty when there is none
    int columns = 0;
    int rows = 0;
};

struct StepNumber {
    int step = 0;  // 1..9, as the guide numbers its steps
    QuickStartArea area;
    PicturePoint centre;
};

struct QuickStartPicture {
    std::vector<QuickStartRegion> regions;
    std::array<StepNumber, stepCount> numbers;
    std::array<PicturePoint, 3> roof;  // apex, then the left and right ends of the base
    std::vector<Line> roofLattice;     // the inner lines of the roof
    Rect title;                        // the sketch's own title, left of the roof
    Rect legend;                       // the relationship symbols, right of the roof
};

const QuickStartPicture& quickStartPicture();

const QuickStartRegion& regionOf(const QuickStartPicture& picture, QuickStartArea area);

// One cell of an area ruled into cells; row and column count from 0.
Rect cellRect(const QuickStartRegion& region, int row, int column);

// Where the roof's marker for the technical requirements p < q stands (0-based).
PicturePoint roofPairCentre(const QuickStartPicture& picture, int p, int q);

bool insideRoof(const QuickStartPicture& picture, PicturePoint point);

}  // namespace kuv

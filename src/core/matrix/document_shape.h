#pragma once

namespace kuv {

// The shape of a House of Quality: N customer requirements, M technical requirements and one or
// two rated competitors. Every region's rows and columns follow from these three numbers.
struct DocumentShape {
    int customerCount = 15;     // N, 3..15
    int technicalCount = 20;    // M, 3..20
    int singleCompetitor = 0;   // s: 1 rates one competitor, 0 rates two

    int N() const { return customerCount; }
    int M() const { return technicalCount; }
    int s() const { return singleCompetitor; }

    int competitorCount() const { return 2 - s(); }
    int ratingRoleCount() const { return 4 - s(); }      // competitors, own company, target
    int namedRoleCount() const { return 3 - s(); }       // roles that carry a name

    int rowCount() const { return N() + 13 - s(); }
    int columnCount() const { return 3 * M() + 44 - 3 * s(); }
    int lastRow() const { return N() + 12 - s(); }       // L: the design target row

    int B() const { return 3 * M() + 20; }               // first column right of the matrix
    int R() const { return 3 * (M() - s()) + 32; }       // improvement ratio column

    static constexpr int importanceColumn = 18;
    static constexpr int firstCustomerRow = 7;
    int customerRow(int i) const { return i + 6; }
    int technicalColumn(int j) const { return 3 * j + 18; }
    int ratingColumn(int k) const { return 3 * M() + 3 * k + 18; }
    int technicalRatingRow(int k) const { return N() + 8 + k; }
    int absoluteImportanceRow() const { return N() + 7; }
    int relativeImportanceRow() const { return N() + 8; }
    int improvementRatioColumn() const { return R(); }
    int salesPointColumn() const { return R() + 4; }
    int absoluteWeightColumn() const { return R() + 6; }
    int relativeWeightColumn() const { return R() + 9; }
    int satisfactionIndexColumn(int k) const { return 3 * M() + 3 * k + 17; }
    int evaluationIndexColumn() const { return B(); }

    int markerCount() const { return M() * (M() - 1) / 2; }

    // Whether (row, column) holds a relationship score: the first column of a technical
    // requirement's three, on a customer requirement's row.
    bool isScoreCell(int row, int column) const {
        return row >= customerRow(1) && row <= customerRow(N()) && column >= technicalColumn(1) &&
               column <= technicalColumn(M()) && (column - technicalColumn(0)) % 3 == 0;
    }

    bool operator==(const DocumentShape&) const = default;
};

}  // namespace kuv

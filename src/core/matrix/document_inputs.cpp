/*
 * Copies the user-entered part of a house document into plain structs and writes it back.
 * documentInputs reads names from the header captions, values from grid cells and pairs from the
 * roof markers, finding the cells through the DocumentShape formulas. applyDocumentInputs goes the
 * other way, once inputsFitShape has confirmed that the list lengths match the shape. Requirement
 * and role numbers run from 1 while the vectors are indexed from 0, hence the steps of one between
 * them.
 */
#include "core/matrix/document_inputs.h"

#include "core/matrix/header_labels.h"
#include "core/matrix/layout_geometry.h"

namespace kuv {

namespace {

// Header label numbers: technical requirement j is label j + 1, named role k is label 21 + k.
size_t technicalLabel(int j) { return static_cast<size_t>(j + 1); }
// With at most 20 technical requirements their labels end at 21, so the roles can start at 22
// without overlap.
size_t roleLabel(int k) { return static_cast<size_t>(21 + k); }

size_t count(int n) { return static_cast<size_t>(n); }

}  // namespace

DocumentInputs documentInputs(const HouseDocument& doc) {
    const DocumentShape& sh = doc.shape;
    const MatrixGrid& g = doc.grid;
    DocumentInputs in;
    in.shape = sh;
    // The target carries no name, so this list is one shorter than each ratings list.
    for (int k = 1; k <= sh.namedRoleCount(); ++k)
        in.roleNames.push_back(doc.headerCaptions[roleLabel(k)]);
    in.customers.reserve(count(sh.N()));
    for (int i = 1; i <= sh.N(); ++i) {
        const int r = sh.customerRow(i);
        CustomerInputs& c = in.customers.emplace_back();
        c.name = g.text(r, 0);
        c.importance = g.text(r, DocumentShape::importanceColumn);
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            c.ratings.push_back(g.text(r, sh.ratingColumn(k)));
        c.salesPoint = g.text(r, sh.salesPointColumn());
        for (int j = 1; j <= sh.M(); ++j)
            c.relationships.push_back(g.text(r, sh.technicalColumn(j)));
    }
    in.technicals.reserve(count(sh.M()));
    for (int j = 1; j <= sh.M(); ++j) {
        const int col = sh.technicalColumn(j);
        TechnicalInputs& t = in.technicals.emplace_back();
        t.name = doc.headerCaptions[technicalLabel(j)];
        t.direction = g.text(0, col);
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            t.ratings.push_back(g.text(sh.technicalRatingRow(k), col));
    }
    for (int p = 1; p <= sh.M(); ++p)
        for (int q = p + 1; q <= sh.M(); ++q) {
            // markerIndex counts from 1, the vector from 0. Past the end of a vector shorter than
            // M(M - 1)/2 a pair reads as unmarked instead of being indexed out of range.
            const size_t at = count(markerIndex(p, q, sh.M()) - 1);
            const Correlation c = at < doc.markers.size() ? doc.markers[at] : Correlation::None;
            if (c != Correlation::None) in.correlations.push_back({p, q, c});
        }
    in.cornerTechnicalCaption = doc.cornerTechnicalCaption;
    in.cornerCustomerCaption = doc.cornerCustomerCaption;
    in.description = doc.description;
    in.rowHeight = doc.rowHeight;
    in.roofHeight = doc.roofHeight;
    in.judgements = doc.judgements;
    in.method = doc.method;
    in.teamVotes = doc.teamVotes;
    return in;
}

// Compares the outer list lengths first, then each entry's inner lists and pair numbers. Texts and
// judgement values are not examined, and repeated pairs pass.
bool inputsFitShape(const DocumentInputs& in) {
    const DocumentShape& sh = in.shape;
    if (in.roleNames.size() != count(sh.namedRoleCount()) || in.customers.size() != count(sh.N()) ||
        in.technicals.size() != count(sh.M()))
        return false;
    for (const CustomerInputs& c : in.customers)
        if (c.ratings.size() != count(sh.ratingRoleCount()) ||
            c.relationships.size() != count(sh.M()))
            return false;
    for (const TechnicalInputs& t : in.technicals)
        if (t.ratings.size() != count(sh.ratingRoleCount())) return false;
    // The chained bounds cover both numbers: with M = 20, the pair 19, 20 passes, while 3, 3 and
    // 20, 21 fail.
    for (const CorrelationInput& c : in.correlations)
        if (c.first < 1 || c.first >= c.second || c.second > sh.M()) return false;
    for (const PairJudgement& j : in.judgements)
        if (j.first < 1 || j.first >= j.second || j.second > sh.N()) return false;
    for (const TeamMember& m : in.teamVotes)
        if (m.votes.size() != count(sh.N())) return false;
    return true;
}

bool applyDocumentInputs(HouseDocument& doc, const DocumentInputs& in) {
    // Both checks come before the first write, so a refusal leaves the document as it was; the
    // unchecked vector indexing below relies on them.
    if (doc.shape != in.shape || !inputsFitShape(in)) return false;
    const DocumentShape& sh = doc.shape;
    MatrixGrid& g = doc.grid;
    // Names go through their labels, which keep the header cells and the rated roles' name cells
    // in step, as renaming a label in the window does.
    for (int k = 1; k <= sh.namedRoleCount(); ++k)
        renameHeaderLabel(doc, static_cast<int>(roleLabel(k)), in.roleNames[count(k - 1)]);
    for (int i = 1; i <= sh.N(); ++i) {
        const int r = sh.customerRow(i);
        const CustomerInputs& c = in.customers[count(i - 1)];
        g.setText(r, 0, c.name);
        g.setText(r, DocumentShape::importanceColumn, c.importance);
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            g.setText(r, sh.ratingColumn(k), c.ratings[count(k - 1)]);
        g.setText(r, sh.salesPointColumn(), c.salesPoint);
        for (int j = 1; j <= sh.M(); ++j)
            g.setText(r, sh.technicalColumn(j), c.relationships[count(j - 1)]);
    }
    // With N = 15 and two competitors the ratings go to rows 24 to 27, the last being the design
    // target.
    for (int j = 1; j <= sh.M(); ++j) {
        const int col = sh.technicalColumn(j);
        const TechnicalInputs& t = in.technicals[count(j - 1)];
        renameHeaderLabel(doc, static_cast<int>(technicalLabel(j)), t.name);
        g.setText(0, col, t.direction);
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            g.setText(sh.technicalRatingRow(k), col, t.ratings[count(k - 1)]);
    }
    // Clearing comes first because the inputs list just the marked pairs: without it, a mark they
    // no longer contain would stay on the roof. M = 20 gives 190 markers.
    doc.markers.assign(count(sh.markerCount()), Correlation::None);
    // A pair listed twice ends with its later correlation.
    for (const CorrelationInput& c : in.correlations)
        doc.markers[count(markerIndex(c.first, c.second, sh.M()) - 1)] = c.correlation;
    doc.cornerTechnicalCaption = in.cornerTechnicalCaption;
    doc.cornerCustomerCaption = in.cornerCustomerCaption;
    doc.description = in.description;
    doc.judgements = in.judgements;
    doc.method = in.method;
    doc.teamVotes = in.teamVotes;
    return true;
}

}  // namespace kuv

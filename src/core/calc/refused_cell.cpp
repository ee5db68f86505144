/*
 * Turns the grid position of a refused cell into words for the user. rejectedCell finds which
 * requirement or rated role the row and column belong to, refusedCellPlace phrases that in English
 * or Chinese, and placedRefusal puts the phrase in front of the refusal's message. The place is
 * derived from the shape passed in, so it must be the shape the row and column were counted in.
 */
#include "core/calc/refused_cell.h"

namespace kuv {

RejectedCell rejectedCell(const DocumentShape& sh, int row, int column) {
    // Zero means no match, which works because requirements and roles are numbered from 1.
    int customer = 0, technical = 0, customerRole = 0, technicalRole = 0;
    for (int i = 1; i <= sh.N(); ++i)
        if (sh.customerRow(i) == row) customer = i;
    for (int j = 1; j <= sh.M(); ++j)
        if (sh.technicalColumn(j) == column) technical = j;
    for (int k = 1; k <= sh.ratingRoleCount(); ++k) {
        if (sh.ratingColumn(k) == column) customerRole = k;
        if (sh.technicalRatingRow(k) == row) technicalRole = k;
    }
    // A region needs both its row and its column to match: customer 2 with technical 5 gives
    // {"relationship", 2, 5, 0}, while a customer row in a column that matches nothing falls
    // through to the empty result.
    if (customer && technical) return {"relationship", customer, technical, 0};
    if (customer && column == DocumentShape::importanceColumn) return {"importance", customer, 0, 0};
    if (customer && column == sh.salesPointColumn()) return {"salesPoint", customer, 0, 0};
    if (customer && customerRole) return {"customerRating", customer, 0, customerRole};
    if (technical && row == 0) return {"direction", 0, technical, 0};
    if (technical && technicalRole) return {"technicalRating", 0, technical, technicalRole};
    // A cell no check of the recalculation refuses names its grid position only.
    return {};
}

namespace {

// The rated roles in column order: the competitors, the own company, the target.
std::string roleWord(const DocumentShape& sh, int role, bool en) {
    const int K = sh.ratingRoleCount();
    // Roles count from 1 and the last two are fixed: if K is 4, roles 1 and 2 become A and B, 3
    // the own company and 4 the target.
    if (role == K) return en ? "target" : "目标";
    if (role == K - 1) return en ? "your company" : "贵公司";
    const std::string letter(1, static_cast<char>('A' + role - 1));
    return en ? "competitor " + letter : "竞争对手 " + letter;
}

}  // namespace

std::string refusedCellPlace(const DocumentShape& sh, int row, int column, bool en) {
    const RejectedCell cell = rejectedCell(sh, row, column);
    // Built before the region is looked at; where the region has no customer number this reads 0
    // and is not used.
    const std::string customer =
        (en ? "Customer requirement " : "客户需求 ") + std::to_string(cell.customer);
    const std::string technical =
        (en ? "Technical requirement " : "技术需求 ") + std::to_string(cell.technical);
    const std::string comma = en ? ", " : "，";
    if (cell.region == "relationship")
        return customer + comma + (en ? "technical requirement " : "技术需求 ") +
               std::to_string(cell.technical);
    if (cell.region == "importance") return customer + comma + (en ? "importance" : "重要度");
    if (cell.region == "salesPoint") return customer + comma + (en ? "sales point" : "销售点");
    if (cell.region == "customerRating")
        return customer + comma + (en ? "rating of " : "评分：") + roleWord(sh, cell.role, en);
    if (cell.region == "direction")
        return technical + comma + (en ? "direction of improvement" : "改进方向");
    if (cell.region == "technicalRating")
        return technical + comma + (en ? "rating of " : "评分：") + roleWord(sh, cell.role, en);
    return (en ? "Cell " : "单元格 ") + std::to_string(row) + "/" + std::to_string(column);
}

std::string placedRefusal(const DocumentShape& sh, const Rejection& r, bool en) {
    return refusedCellPlace(sh, r.row, r.column, en) + (en ? ": " : "：") +
           std::string(r.message.pick(en));
}

}  // namespace kuv

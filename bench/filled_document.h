/*
 * Builds the same filled document in memory on each call, so that benchmark runs stay comparable.
 * The shape comes first, then the layout, then the texts, placed through the shape's own row and
 * column lookups. Nothing is recalculated here; a caller that needs results does that itself.
 */
#pragma once

#include <string>

#include "core/matrix/matrix_layout.h"

namespace kuv::bench {

// The largest document with every cell, name and marker a file holds filled in Chinese.
inline kuv::HouseDocument filledDocument() {
    kuv::HouseDocument doc;
    doc.shape = {15, 20, 0};
    doc.unitWidth = 18;
    doc.rowHeight = 30;
    kuv::buildMatrixLayout(doc, kuv::ScreenMetrics{}, kuv::LayoutContext{});
    const auto& sh = doc.shape;
    // Picked by (i + j) % 4, so the first customer row reads 1, empty, 9, 3 and repeats.
    const char* scores[] = {"9", "3", "1", ""};
    for (int j = 1; j <= sh.M(); ++j) {
        doc.grid.setText(0, sh.technicalColumn(j), j % 2 ? "+" : "-");
        doc.headerCaptions[static_cast<size_t>(j + 1)] = "技术要求" + std::to_string(j);
        doc.grid.setText(1, sh.technicalColumn(j), doc.headerCaptions[static_cast<size_t>(j + 1)]);
    }
    // Technical captions use slots from 2, ending at 21 for 20 columns, so these names start at
    // 22.
    for (int k = 1; k <= sh.namedRoleCount(); ++k)
        doc.headerCaptions[static_cast<size_t>(21 + k)] = "竞争对手" + std::to_string(k);
    for (int i = 1; i <= sh.N(); ++i) {
        const int r = sh.customerRow(i);
        doc.grid.setText(r, 0, "客户需求" + std::to_string(i));
        // Stays within 1 to 10: i = 9 gives 10, i = 10 gives 1.
        doc.grid.setText(r, kuv::DocumentShape::importanceColumn, std::to_string(i % 10 + 1));
        for (int j = 1; j <= sh.M(); ++j)
            doc.grid.setText(r, sh.technicalColumn(j), scores[(i + j) % 4]);
        for (int k = 1; k <= sh.ratingRoleCount(); ++k)
            doc.grid.setText(r, sh.ratingColumn(k), std::to_string((i + k) % 5 + 1));
    }
    for (int k = 1; k <= sh.ratingRoleCount(); ++k)
        for (int j = 1; j <= sh.M(); ++j)
            doc.grid.setText(sh.technicalRatingRow(k), sh.technicalColumn(j),
                             std::to_string((j + k) % 5 + 1));
    for (size_t m = 0; m < doc.markers.size(); ++m)
        doc.markers[m] = static_cast<kuv::Correlation>(m % 3);
    doc.description = "项目说明\r\n第二行";
    return doc;
}

}  // namespace kuv::bench

/*
 * Edits the correlation marks of the roof and derives the pointer and tip shown over them. The
 * state lives in the document: three brush flags, of which setBrush keeps at most one ticked, and
 * a list of markers. Markers are numbered from 1 but stored from 0, and a number outside the list
 * reads as None and is ignored when painting.
 */
#include "core/roof/correlation_editing.h"

#include <algorithm>

#include "core/matrix/layout_geometry.h"
#include "core/presentation/texts.h"

namespace kuv {

std::optional<Brush> tickedBrush(const HouseDocument& doc) {
    for (int b = 0; b < 3; ++b)
        if (doc.brushes[static_cast<size_t>(b)]) return static_cast<Brush>(b);
    return std::nullopt;
}

void setBrush(HouseDocument& doc, Brush brush, bool ticked) {
    // All three are cleared before the new one is set; unticking touches only the given brush.
    if (ticked) doc.brushes = {false, false, false};
    doc.brushes[static_cast<size_t>(brush)] = ticked;
}

Correlation markerState(const HouseDocument& doc, int marker) {
    // Marker 0 wraps to a huge index here, which is harmless because the bounds are tested before
    // the list is read.
    const auto i = static_cast<size_t>(marker - 1);
    return marker >= 1 && i < doc.markers.size() ? doc.markers[i] : Correlation::None;
}

void applyBrush(HouseDocument& doc, int marker, Brush brush) {
    const auto i = static_cast<size_t>(marker - 1);
    if (marker < 1 || i >= doc.markers.size()) return;
    doc.markers[i] = brush == Brush::Positive   ? Correlation::Positive
                     : brush == Brush::Negative ? Correlation::Negative
                                                : Correlation::None;
}

void clearCorrelations(HouseDocument& doc) {
    std::fill(doc.markers.begin(), doc.markers.end(), Correlation::None);
}

MarkerPointer markerPointer(const HouseDocument& doc, int marker) {
    const auto brush = tickedBrush(doc);
    if (!brush) return MarkerPointer::Normal;
    switch (*brush) {
        case Brush::Positive:
            return MarkerPointer::Positive;
        case Brush::Negative:
            return MarkerPointer::Negative;
        case Brush::Clear:
            break;
    }
    return markerState(doc, marker) == Correlation::None ? MarkerPointer::Normal
                                                         : MarkerPointer::Clear;
}

std::string correlationTip(const HouseDocument& doc, int marker, bool en) {
    const Correlation state = markerState(doc, marker);
    if (state == Correlation::None) return {};
    // A state other than None proves that the marker is in the list. Captions sit one place
    // further on than the requirement number, so requirement 1 is at index 2.
    const auto [p, q] = markerPair(marker, doc.shape.M());
    // The legend text without its leading blank.
    std::string_view legend =
        (state == Correlation::Positive ? texts::brushPositive : texts::brushNegative).pick(en);
    // Needs a legend that is not empty, as removing a character from an empty view is undefined.
    legend.remove_prefix(1);
    std::string tip = "[";
    tip.append(legend).append("]\r\n");
    tip.append(doc.headerCaptions[static_cast<size_t>(p + 1)]).append("\r\n");
    tip.append(doc.headerCaptions[static_cast<size_t>(q + 1)]);
    return tip;
}

}  // namespace kuv

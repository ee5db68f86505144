/*
 * Lists the roof's correlations by kind in one pass over the markers, then builds the headings
 * once the counts are final.
 */
#include "core/roof/correlation_overview.h"

#include "core/presentation/texts.h"

namespace kuv {

CorrelationOverview correlationOverview(const HouseDocument& doc, bool en) {
    CorrelationOverview o;
    const int M = doc.shape.M();
    const auto name = [&](int requirement) -> const std::string& {
        return doc.headerCaptions[static_cast<size_t>(requirement + 1)];
    };
    int n = 0;
    // d is the distance between the paired requirements. With M = 4 the markers run 1-2, 2-3, 3-4,
    // then 1-3, 2-4, then 1-4.
    for (int d = 1; d <= M - 1; ++d) {
        for (int p = 1; p <= M - d; ++p) {
            const auto i = static_cast<size_t>(n++);
            // Leaves only the inner loop; n never falls, so each later row stops at its first
            // marker too.
            if (i >= doc.markers.size()) break;
            const Correlation state = doc.markers[i];
            if (state == Correlation::None) continue;
            int& count = state == Correlation::Positive ? o.positiveCount : o.negativeCount;
            std::string& list = state == Correlation::Positive ? o.positiveList : o.negativeList;
            list.append(" ").append(std::to_string(++count)).append(") ");
            list.append(name(p)).append(" * ").append(name(p + d)).append("\r\n");
        }
    }
    const std::string closing(texts::overviewClosing.pick(en));
    o.positiveHeading =
        std::string(texts::overviewPositive.pick(en)) + std::to_string(o.positiveCount) + closing;
    o.negativeHeading =
        std::string(texts::overviewNegative.pick(en)) + std::to_string(o.negativeCount) + closing;
    return o;
}

}  // namespace kuv

/*
 * Turns six menu commands into new heights for the document. Each command reads the current
 * heights from the session, works out one new value within its range and passes both to apply, the
 * other one unchanged. A step or a typed value that yields no height shows the allowed range and
 * leaves the document as it was. An input box that returns nothing ends the command without a
 * message.
 */
#include "gui/roof/height_commands.h"

#include <string>

#include "core/presentation/texts.h"
#include "core/matrix/heights.h"
#include "gui/document/document_session.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/menu_bar_builder.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

// Parts is copied, but its members are references: the session, presentation, dialogs and metrics
// have to outlive this object.
HeightCommands::HeightCommands(const Parts& parts, MenuActions& menus, QObject* parent)
    : QObject(parent), m_parts(parts) {
    menus.bind(MenuCommand::RoofHeightUp, this, [this] { stepRoofHeight(roofHeightStep); });
    menus.bind(MenuCommand::RoofHeightDown, this, [this] { stepRoofHeight(-roofHeightStep); });
    menus.bind(MenuCommand::RoofHeightCustom, this, [this] { customRoofHeight(); });
    menus.bind(MenuCommand::RowHeightUp, this, [this] { stepRowHeight(1); });
    menus.bind(MenuCommand::RowHeightDown, this, [this] { stepRowHeight(-1); });
    menus.bind(MenuCommand::RowHeightCustom, this, [this] { customRowHeight(); });
}

std::string HeightCommands::rangeText(int min, int max) const {
    // The language is read at each call, so a message follows a switch made after the commands
    // were bound. For 10 and 200 the middle part reads "10-200".
    const bool en = m_parts.presentation.isEnglish();
    return std::string(texts::heightRangeBefore.pick(en)) + std::to_string(min) + "-" +
           std::to_string(max) + std::string(texts::heightRangeAfter.pick(en));
}

void HeightCommands::apply(int roofHeight, int rowHeight) {
    m_parts.session.setHeights(roofHeight, rowHeight, m_parts.metrics);
}

bool HeightCommands::stepRoofHeight(int step) {
    const HouseDocument& doc = m_parts.session.document();
    const auto height = steppedHeight(doc.roofHeight, step, minRoofHeight, maxRoofHeight);
    if (!height) {
        m_parts.dialogs.information(rangeText(minRoofHeight, maxRoofHeight));
        return false;
    }
    apply(*height, doc.rowHeight);
    return true;
}

bool HeightCommands::stepRowHeight(int step) {
    const HouseDocument& doc = m_parts.session.document();
    // A step is limited by the maximum stored in the document, whereas customRowHeight works out
    // its limit from the screen metrics, the roof height and the shape.
    const auto height = steppedHeight(doc.rowHeight, step, minRowHeight, doc.maxRowHeight);
    if (!height) {
        m_parts.dialogs.information(rangeText(minRowHeight, doc.maxRowHeight));
        return false;
    }
    apply(doc.roofHeight, *height);
    return true;
}

bool HeightCommands::customRoofHeight() {
    const HouseDocument& doc = m_parts.session.document();
    const bool en = m_parts.presentation.isEnglish();
    // Built once because the prompt and the refusal show the same range.
    const std::string range = rangeText(minRoofHeight, maxRoofHeight);
    const auto typed = m_parts.dialogs.inputText(
        texts::inputCaption, range + "\r\n" + std::string(texts::currentRoofHeight.pick(en)) +
                                 std::to_string(doc.roofHeight),
        {});
    if (!typed) return false;
    const auto height = typedHeight(*typed, minRoofHeight, maxRoofHeight);
    if (!height) {
        m_parts.dialogs.information(range);
        return false;
    }
    apply(*height, doc.rowHeight);
    return true;
}

bool HeightCommands::customRowHeight() {
    const HouseDocument& doc = m_parts.session.document();
    const bool en = m_parts.presentation.isEnglish();
    // The largest row height the grid area gives every row under the roof.
    const int max = fittingRowHeight(m_parts.metrics, doc.roofHeight, doc.shape);
    // The limit depends on the present roof height, so it is computed for each question. The same
    // max goes into the prompt and the check below, so the user is held to the range that was
    // shown.
    const std::string range = rangeText(minRowHeight, max);
    const auto typed = m_parts.dialogs.inputText(
        texts::inputCaption,
        range + "\r\n" + std::string(texts::currentRowHeight.pick(en)) +
            std::to_string(doc.rowHeight),
        {});
    if (!typed) return false;
    const auto height = typedHeight(*typed, minRowHeight, max);
    if (!height) {
        m_parts.dialogs.information(range);
        return false;
    }
    apply(doc.roofHeight, *height);
    return true;
}

}  // namespace kuv

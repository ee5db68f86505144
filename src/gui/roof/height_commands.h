#pragma once

#include <QObject>

#include "core/matrix/layout_geometry.h"
#include "core/presentation/text_pair.h"

namespace kuv {

class DocumentSession;
class MenuActions;
class Presentation;
class UserDialogs;

// The Edit menu's roof height and row height: steps of 10 and 1 and a typed value, each kept
// within its range and applied at once to everything placed from the two heights.
class HeightCommands : public QObject {
    Q_OBJECT
public:
    struct Parts {
        DocumentSession& session;
        const Presentation& presentation;
        const UserDialogs& dialogs;
        const ScreenMetrics& metrics;
    };
    HeightCommands(const Parts& parts, MenuActions& menus, QObject* parent);

    // Each returns whether the height changed.
    bool stepRoofHeight(int step);
    bool stepRowHeight(int step);
    bool customRoofHeight();
    bool customRowHeight();

private:
    // "请输入[min-max]之间的整数。" in the language in force.
    std::string rangeText(int min, int max) const;
    void apply(int roofHeight, int rowHeight);

    Parts m_parts;
};

}  // namespace kuv

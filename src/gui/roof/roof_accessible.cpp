/*
 * Presents the roof to assistive technology as a list whose items are made only when asked for. Qt
 * calls the factory for a widget, the resulting RoofAccessible creates one MarkerAccessible per
 * requested marker, and both read the canvas afresh on each call instead of keeping copies of its
 * state. Marker numbers start at 1 and child indexes at 0, so the two are converted wherever they
 * meet. Created items are registered with Qt and remembered by marker number until the
 * RoofAccessible goes.
 */
#include "gui/roof/roof_accessible.h"

#include <QPointer>

#include "core/matrix/spoken_cells.h"
#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"
#include "gui/roof/roof_canvas.h"

namespace kuv {

namespace {

// One marker of the roof. It has no object of its own: it lives as long as its roof and as its
// number stays among the roof's markers.
class MarkerAccessible : public QAccessibleInterface {
public:
    MarkerAccessible(RoofCanvas* roof, int marker) : m_roof(roof), m_marker(marker) {}

    // The QPointer turns null when the canvas is destroyed, and a smaller roof drops the high
    // numbers: item 10 is invalid while the roof has 6 markers, and valid again once it has 10.
    bool isValid() const override { return m_roof && m_marker <= m_roof->markerCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_roof ? m_roof->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return m_roof ? QAccessible::queryAccessibleInterface(m_roof) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return {};
        return toQString(spokenMarker(m_roof->document(), m_marker, m_roof->speaksEnglish()));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // The frame is in canvas coordinates, but accessibility rectangles are expected in screen
        // coordinates.
        const QRect frame = m_roof->focusFrame(m_marker);
        return QRect(m_roof->mapToGlobal(frame.topLeft()), frame.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        if (isValid() && m_roof->hasFocus() && m_roof->focusedMarker() == m_marker) {
            s.focused = true;
            s.selected = true;
        }
        if (!isValid()) s.invisible = true;
        return s;
    }
    int marker() const { return m_marker; }

private:
    QPointer<RoofCanvas> m_roof;
    int m_marker;
};

}  // namespace

RoofAccessible::RoofAccessible(RoofCanvas* roof) : QAccessibleWidget(roof, QAccessible::List) {}

RoofAccessible::~RoofAccessible() {
    // Registration handed the items to Qt's cache, so they are deleted through their ids. This
    // includes items whose number is now beyond the marker count.
    for (const QAccessible::Id id : std::as_const(m_markers)) QAccessible::deleteAccessibleInterface(id);
}

RoofCanvas* RoofAccessible::roof() const { return static_cast<RoofCanvas*>(widget()); }

int RoofAccessible::childCount() const { return roof()->markerCount(); }

QAccessibleInterface* RoofAccessible::child(int index) const {
    const int marker = index + 1;
    // With 3 markers, index 2 gives marker 3, while index 3 would give marker 4 and is refused.
    if (index < 0 || marker > childCount()) return nullptr;
    // A marker keeps one interface for repeated requests, so a client can compare pointers and no
    // second object is registered for the same number.
    if (const auto known = m_markers.constFind(marker); known != m_markers.constEnd())
        return QAccessible::accessibleInterface(*known);
    auto* created = new MarkerAccessible(roof(), marker);
    m_markers.insert(marker, QAccessible::registerAccessibleInterface(created));
    return created;
}

int RoofAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Only items already handed out by child can be found; the key is the marker number, hence the
    // 1 taken off.
    for (auto it = m_markers.constBegin(); it != m_markers.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child) return it.key() - 1;
    return -1;
}

QAccessibleInterface* RoofAccessible::childAt(int x, int y) const {
    // markerAt answers 0 between markers, which becomes null here instead of child index -1.
    const int marker = roof()->markerAt(roof()->mapFromGlobal(QPoint(x, y)));
    return marker > 0 ? child(marker - 1) : nullptr;
}

QAccessibleInterface* RoofAccessible::focusChild() const {
    const int marker = roof()->focusedMarker();
    return roof()->hasFocus() && marker > 0 ? child(marker - 1) : nullptr;
}

QString RoofAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return toQString(texts::cornerCorrelation.pick(roof()->speaksEnglish()));
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* roofAccessibleFactory(const QString& className, QObject* object) {
    // The name must be the full one with its namespace, as the meta-object reports it; the cast
    // below relies on this match. Null for other classes lets Qt go on looking for another
    // interface.
    if (className == QLatin1String("kuv::RoofCanvas") && object && object->isWidgetType())
        return new RoofAccessible(static_cast<RoofCanvas*>(object));
    return nullptr;
}

}  // namespace kuv

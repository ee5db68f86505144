#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QObject;
class QString;

namespace kuv {

class RoofCanvas;

// The roof as a screen reader finds it: a group with one child per marker, each named by the two
// technical requirements it relates and its correlation, placed where the marker is drawn, and
// focused when the keyboard's frame is on it.
class RoofAccessible : public QAccessibleWidget {
public:
    explicit RoofAccessible(RoofCanvas* roof);
    ~RoofAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    // "Correlation", in the language of the interface.
    QString text(QAccessible::Text t) const override;

    RoofCanvas* roof() const;

private:
    mutable QHash<int, QAccessible::Id> m_markers;  // by marker number
};

// Gives a RoofCanvas its accessible interface; installed once with QAccessible::installFactory.
QAccessibleInterface* roofAccessibleFactory(const QString& className, QObject* object);

}  // namespace kuv

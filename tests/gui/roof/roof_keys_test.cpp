#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>

#include "core/matrix/layout_geometry.h"
#include "core/roof/correlation_editing.h"
#include "gui/matrix/header_label.h"
#include "gui/platform/qt_convert.h"
#include "gui/roof/brush_panel.h"
#include "gui/roof/roof_canvas.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// The keyboard on the roof of a 3 × 3 document: markers 1 = (1, 2) and 2 = (2, 3) on the bottom
// level, 3 = (1, 3) on top.
class RoofKeysTest : public testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        layout(3);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        view()->setFocus();
        view()->setCursorCell(7, 18);  // the importance column: no technical requirement
    }

    // A new empty document with M technical requirements.
    void layout(int technicalCount) {
        const HouseDocument& doc = document();
        session.layoutEmpty(DocumentShape{3, technicalCount, 0}, doc.unitWidth, doc.rowHeight,
                            doc.roofHeight, testing::kTestMetrics,
                            {presentation.theme(), false, presentation.fontSize()});
        settle();
    }

    RoofCanvas* roof() const { return window->roofCanvas(); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // A key as the user types it: to whatever has the focus, shortcuts first.
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = focused();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        settle();
    }
    Correlation marker(int n) const { return markerState(document(), n); }
    // The colour the roof shows at a point, painted as it is now.
    QColor pixel(const QPoint& at) const { return roof()->grab().toImage().pixelColor(at); }
};

TEST_F(RoofKeysTest, F6AndEscapeMoveTheFocusBetweenGridAndRoof) {
    type(Qt::Key_F6);
    EXPECT_EQ(focused(), roof());
    EXPECT_EQ(roof()->focusedMarker(), 1);
    type(Qt::Key_F6);
    EXPECT_EQ(focused(), view());
    type(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(focused(), roof());
    type(Qt::Key_Escape);
    EXPECT_EQ(focused(), view());
}

TEST_F(RoofKeysTest, FirstLandingIsAboveTheCursorsTechnicalColumn) {
    const DocumentShape shape = document().shape;
    struct Case {
        int column;
        int marker;
    };
    for (const Case& c : {Case{shape.technicalColumn(1), 1}, Case{shape.technicalColumn(2), 2},
                          Case{shape.technicalColumn(3), 2}, Case{3, 1}}) {
        SCOPED_TRACE("column " + std::to_string(c.column));
        layout(4);  // another shape starts the roof's keys over
        layout(3);
        view()->setFocus();
        view()->setCursorCell(7, c.column);
        ASSERT_EQ(session.cursorColumn(), c.column);
        type(Qt::Key_F6);
        EXPECT_EQ(roof()->focusedMarker(), c.marker);
    }
    // Back on the roof, the focus is where it was left, wherever the grid cursor went.
    type(Qt::Key_Up);
    type(Qt::Key_Escape);
    view()->setCursorCell(7, shape.technicalColumn(3));
    type(Qt::Key_F6);
    EXPECT_EQ(roof()->focusedMarker(), 3);
}

TEST_F(RoofKeysTest, ArrowsWalkTheRoofAndStopAtItsEdges) {
    type(Qt::Key_F6);
    struct Step {
        Qt::Key key;
        int marker;
    };
    for (const Step& s : {Step{Qt::Key_Left, 1}, Step{Qt::Key_Down, 1}, Step{Qt::Key_Right, 2},
                          Step{Qt::Key_Right, 2}, Step{Qt::Key_Up, 3}, Step{Qt::Key_Up, 3},
                          Step{Qt::Key_Left, 3}, Step{Qt::Key_Down, 2}}) {
        type(s.key);
        EXPECT_EQ(roof()->focusedMarker(), s.marker) << "after key " << s.key;
        EXPECT_EQ(focused(), roof());
    }
}

TEST_F(RoofKeysTest, PlusMinusAndDeletePaintTheFocusedMarkerLikeABrush) {
    markSaved();
    const QString savedTitle = window->windowTitle();
    type(Qt::Key_F6);
    type(Qt::Key_Right);
    struct Paint {
        int key;
        Qt::KeyboardModifiers modifiers;
        Correlation state;
    };
    for (const Paint& p : {Paint{Qt::Key_Plus, Qt::ShiftModifier, Correlation::Positive},
                           Paint{Qt::Key_Minus, Qt::NoModifier, Correlation::Negative},
                           Paint{Qt::Key_Delete, Qt::NoModifier, Correlation::None},
                           Paint{Qt::Key_Plus, Qt::KeypadModifier, Correlation::Positive},
                           Paint{Qt::Key_Backspace, Qt::NoModifier, Correlation::None}}) {
        type(p.key, p.modifiers);
        EXPECT_EQ(marker(2), p.state) << "after key " << p.key;
    }
    EXPECT_EQ(marker(1), Correlation::None);
    EXPECT_EQ(marker(3), Correlation::None);
    // Recorded as a click records it: modified, "*" in the title, one step per key.
    EXPECT_TRUE(session.isModified());
    EXPECT_EQ(window->windowTitle(), savedTitle + QStringLiteral("*"));
    EXPECT_GE(session.history().size(), 1u);
    // The keys need no brush and leave the brush boxes as they were.
    EXPECT_EQ(document().brushes, (std::array<bool, 3>{false, false, false}));
    EXPECT_TRUE(dialogs.asked.empty());

    window->brushPanel()->box(Brush::Negative)->click();
    roof()->setFocus();
    type(Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(marker(2), Correlation::Positive);
    EXPECT_EQ(document().brushes, (std::array<bool, 3>{false, true, false}));
}

TEST_F(RoofKeysTest, DeleteOnTheGridStillClearsTheCell) {
    typeInto(7, 18, "4");
    pressDelete(7, 18);
    EXPECT_EQ(grid().text(7, 18), "");
    EXPECT_EQ(marker(1), Correlation::None);
}

TEST_F(RoofKeysTest, FocusFrameShowsOnlyWhileTheRoofHasTheFocus) {
    type(Qt::Key_F6);
    type(Qt::Key_Up);
    const QPoint corner = roof()->focusFrame(3).topLeft();
    ASSERT_FALSE(corner.isNull());
    const QColor background = toQColor(presentation.theme().backgroundColor);
    EXPECT_TRUE(roof()->showsFocusFrame());
    EXPECT_EQ(pixel(corner), toQColor(presentation.theme().textColor));
    // Around the other markers there is none.
    EXPECT_EQ(pixel(roof()->focusFrame(1).topLeft()), background);

    ThemeColors custom = presentation.theme();
    custom.textColor = rgb(0xC0, 0x20, 0x20);
    presentation.setTheme(custom);
    EXPECT_EQ(pixel(corner), QColor(0xC0, 0x20, 0x20));

    type(Qt::Key_Escape);
    EXPECT_FALSE(roof()->showsFocusFrame());
    EXPECT_EQ(pixel(corner), toQColor(presentation.theme().backgroundColor));
}

TEST_F(RoofKeysTest, SpaceHeldShowsTheNamesAMarkerRelates) {
    type(Qt::Key_F6);
    type(Qt::Key_Up);                            // marker 3: requirements 1 and 3
    type(Qt::Key_Minus);
    HeaderLabel* first = window->headerLabel(2);  // the labels of requirements 1, 2 and 3
    HeaderLabel* second = window->headerLabel(3);
    HeaderLabel* third = window->headerLabel(4);

    QTest::keyPress(roof(), Qt::Key_Space);
    EXPECT_TRUE(first->isHighlighted());
    EXPECT_FALSE(second->isHighlighted());
    EXPECT_TRUE(third->isHighlighted());
    // Held down, the key repeats as release and press pairs; the names stay.
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent repeat(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(roof(), &repeat);
    }
    EXPECT_TRUE(first->isHighlighted());
    QTest::keyRelease(roof(), Qt::Key_Space);
    EXPECT_FALSE(first->isHighlighted());

    // Leaving the roof with the key still down ends the view as well.
    QTest::keyPress(roof(), Qt::Key_Menu);
    EXPECT_TRUE(third->isHighlighted());
    type(Qt::Key_F6);
    EXPECT_EQ(focused(), view());
    EXPECT_FALSE(third->isHighlighted());

    // Like the right button: nothing for an empty marker or with the item unticked.
    roof()->setFocus();
    type(Qt::Key_Down);
    ASSERT_EQ(marker(roof()->focusedMarker()), Correlation::None);
    QTest::keyPress(roof(), Qt::Key_Space);
    EXPECT_FALSE(first->isHighlighted());
    EXPECT_FALSE(second->isHighlighted());
    QTest::keyRelease(roof(), Qt::Key_Space);
    type(Qt::Key_Up);
    window->menuAction(MenuCommand::MarkCorrelation)->setChecked(false);
    QTest::keyPress(roof(), Qt::Key_Space);
    EXPECT_FALSE(first->isHighlighted());
    QTest::keyRelease(roof(), Qt::Key_Space);
}

TEST_F(RoofKeysTest, AMouseClickMovesTheKeysThere) {
    window->brushPanel()->box(Brush::Positive)->click();
    const QRect two = roof()->focusFrame(2);
    QTest::mouseClick(roof(), Qt::LeftButton, {}, two.center());
    settle();
    EXPECT_EQ(marker(2), Correlation::Positive);
    EXPECT_EQ(focused(), roof());
    EXPECT_EQ(roof()->focusedMarker(), 2);
    type(Qt::Key_Minus);
    EXPECT_EQ(marker(2), Correlation::Negative);
}

}  // namespace
}  // namespace kuv

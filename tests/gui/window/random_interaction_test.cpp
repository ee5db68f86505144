#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/io/document_file.h"
#include "core/matrix/cell_editing.h"
#include "core/matrix/header_labels.h"
#include "gui/io/document_commands.h"
#include "gui/matrix/header_label.h"
#include "core/matrix/heights.h"
#include "gui/roof/brush_panel.h"
#include "gui/roof/roof_canvas.h"
#include "gui/roof/roof_controller.h"
#include "gui/shell/operation_status.h"
#include "gui/window/toolbar_row.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// Each seed is a run of its own on a fresh window. KUV_RANDOM_SEED runs one seed alone,
// KUV_RANDOM_STEPS changes the length of a run, and KUV_RANDOM_VERBOSE prints every step as it
// is done: a crash leaves no trace behind, the printed steps do.
constexpr std::uint32_t kSeeds[] = {7u, 20211205u, 1u};
constexpr int kDefaultSteps = 3000;
constexpr int kStepsBetweenSaves = 100;
constexpr size_t kStepsInTrace = 12;

std::vector<std::uint32_t> seedsToRun() {
    if (const char* chosen = std::getenv("KUV_RANDOM_SEED"); chosen && *chosen)
        return {static_cast<std::uint32_t>(std::strtoul(chosen, nullptr, 10))};
    return {std::begin(kSeeds), std::end(kSeeds)};
}

int stepsPerRun() {
    const char* steps = std::getenv("KUV_RANDOM_STEPS");
    return steps && *steps ? std::atoi(steps) : kDefaultSteps;
}

bool verbose() {
    static const bool on = std::getenv("KUV_RANDOM_VERBOSE") != nullptr;
    return on;
}

// What users type into cells: what each kind of cell takes, what none takes, and names.
const char* const kTyped[] = {"9",   "3",   "1",   "2",    "",       "5",     "1.5",
                              "1.2", "10",  "0",   "+",    "-",      "abc",   "7.26",
                              "4",   "1.0", "0.5", "Acme", "甲公司", "Zeta 2"};
// What users name requirements and competitors, with the characters an INI file is made of.
const char* const kNames[] = {"Acme", "甲公司", "重量", "Beta Ltd", "a=b", "[x]", ""};

const std::pair<MenuCommand, const char*> kShapeCommands[] = {
    {MenuCommand::InsertRow, "Insert row"}, {MenuCommand::InsertColumn, "Insert column"},
    {MenuCommand::ClearRow, "Clear row"},   {MenuCommand::ClearColumn, "Clear column"},
    {MenuCommand::DeleteRow, "Delete row"}, {MenuCommand::DeleteColumn, "Delete column"},
};

// Commands that change the document without touching a cell's text.
const std::pair<MenuCommand, const char*> kLayoutCommands[] = {
    {MenuCommand::RowHeightUp, "Row height up"},   {MenuCommand::RowHeightDown, "Row height down"},
    {MenuCommand::RoofHeightUp, "Roof height up"}, {MenuCommand::RoofHeightDown, "Roof height down"},
    {MenuCommand::ClearCorrelations, "Clear correlations"},
};

// Commands that may end an edit: any menu command first commits it.
const std::pair<MenuCommand, const char*> kEndingCommands[] = {
    {MenuCommand::MarkTop3, "Mark top 3"},
    {MenuCommand::MarkLast3, "Mark last 3"},
    {MenuCommand::Undo, "Undo"},
    {MenuCommand::Redo, "Redo"},
    {MenuCommand::InsertRow, "Insert row"},
    {MenuCommand::DeleteRow, "Delete row"},
    {MenuCommand::ClearRow, "Clear row"},
    {MenuCommand::InsertColumn, "Insert column"},
    {MenuCommand::DeleteColumn, "Delete column"},
    {MenuCommand::ClearColumn, "Clear column"},
};

std::string cellName(int row, int column) {
    return "(" + std::to_string(row) + "," + std::to_string(column) + ")";
}

std::string cellName(const QModelIndex& index) {
    return index.isValid() ? cellName(index.row(), index.column()) : "(no cell)";
}

using StoredParts = std::vector<std::pair<std::string, std::string>>;

// Everything a document file carries, read from a document and named after the file's keys, so
// that a difference says which key lost it. Computed cells are not stored and not listed.
StoredParts storedParts(const HouseDocument& doc) {
    const DocumentShape& sh = doc.shape;
    const MatrixGrid& g = doc.grid;
    const int N = sh.N(), M = sh.M(), s = sh.s(), B = sh.B(), R = sh.R();
    const bool two = s == 0;
    StoredParts parts;
    // The file keeps no blanks around a value (the INI rule), so they are no part of it.
    const auto add = [&parts](std::string key, std::string text) {
        const auto first = text.find_first_not_of(" \t");
        text = first == std::string::npos
                   ? std::string()
                   : text.substr(first, text.find_last_not_of(" \t") - first + 1);
        parts.emplace_back(std::move(key), std::move(text));
    };
    const auto key = [](const char* name, int n) {
        std::string text(name);
        text += std::to_string(n);
        return text;
    };
    const auto caption = [&doc](int label) {
        return doc.headerCaptions[static_cast<size_t>(label)];
    };

    add("shape N/M/s", std::to_string(N) + "/" + std::to_string(M) + "/" + std::to_string(s));
    add("row height", std::to_string(doc.rowHeight));
    add("roof height", std::to_string(doc.roofHeight));
    add("corner technical caption", doc.cornerTechnicalCaption);
    add("corner customer caption", doc.cornerCustomerCaption);
    add("description", doc.description);
    for (int b = 0; b < 3; ++b)
        add(key("cor", b + 1), doc.brushes[static_cast<size_t>(b)] ? "ticked" : "");
    for (int i = 1; i <= M; ++i) {
        add(key("DI", i), g.text(0, sh.technicalColumn(i)));
        add(key("T", i), caption(i + 1));
    }
    for (int j = 1; j <= N; ++j) {
        const int row = sh.customerRow(j);
        add(key("C", j), g.text(row, 0));
        add(key("CI", j), g.text(row, DocumentShape::importanceColumn));
        add(key("CCA", j), g.text(row, B + 1));
        if (two) add(key("CCB", j), g.text(row, B + 4));
        add(key("CS", j), g.text(row, R - 5));
        add(key("CT", j), g.text(row, R - 2));
        add(key("SP", j), g.text(row, sh.salesPointColumn()));
        for (int k = 1; k <= M; ++k)
            add(key("C", j) + key("T", k), g.text(row, sh.technicalColumn(k)));
    }
    for (int k = 1; k <= sh.namedRoleCount(); ++k) add(key("label ", 21 + k), caption(21 + k));
    add("TCA", g.text(N + 9, 0));
    if (two) add("TCB", g.text(N + 10, 0));
    add("TS", g.text(N + 11 - s, 0));
    for (int k = 1; k <= M; ++k) {
        const int col = sh.technicalColumn(k);
        add(key("TCA", k), g.text(N + 9, col));
        if (two) add(key("TCB", k), g.text(N + 10, col));
        add(key("TS", k), g.text(N + 11 - s, col));
        add(key("IT", k), g.text(N + 12 - s, col));
    }
    std::string markers;
    for (const Correlation c : doc.markers)
        markers += c == Correlation::Positive ? 'B' : c == Correlation::Negative ? 'Y' : 'D';
    add("markers", markers);
    return parts;
}

class RandomInteraction : public testing::MainWindowFixture,
                          public ::testing::WithParamInterface<std::uint32_t> {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The undo keys are shortcuts, which only an active window receives.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QAction* item(MenuCommand id) const { return window->menuAction(id); }
    const DocumentShape& shape() const { return session.shape(); }

    int below(int n) { return static_cast<int>(m_random() % static_cast<std::uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, size_t n>
    const T& oneOf(const T (&items)[n]) {
        return items[static_cast<size_t>(below(static_cast<int>(n)))];
    }

    // Where a run starts: the window's own House, or a document of another shape, with one
    // competitor or two, opened as the user opens a file. Only a file brings one competitor.
    std::string openStartingDocument() {
        if (chance(30)) return "start with the House the window opens with";
        const int customers = 3 + below(13), technical = 3 + below(18), single = below(2);
        const std::string path = tempPath("start.kuv");
        {
            std::ofstream file(path, std::ios::binary);
            file << "[KUV6]\r\nQtyt=" << technical << "\r\nQtyc=" << customers
                 << "\r\nQtyo=" << single << "\r\nHg=" << document().rowHeight
                 << "\r\nRh=" << document().roofHeight << "\r\n";
        }
        const bool opened = window->documentCommands().openPath(path);
        if (!opened) ADD_FAILURE() << "the starting document " << path << " did not open";
        return "start by opening a House of N/M/s " + std::to_string(customers) + "/" +
               std::to_string(technical) + "/" + std::to_string(single) +
               (opened ? "" : " (refused)");
    }

    // ---- the steps; each returns what it did, for the trace

    std::string randomStep() {
        const int roll = below(100);
        if (roll < 16) return clickCell(false);
        if (roll < 22) return clickCell(true);
        if (roll < 50) return typeIntoCurrentCell();
        if (roll < 56) return pressKey(Qt::Key_Delete, "Delete");
        if (roll < 66) return pressArrow();
        if (roll < 78) return undoOrRedo();
        if (roll < 86) return runMenu(oneOf(kShapeCommands));
        if (roll < 91) return paintMarker();
        if (roll < 95) return renameLabel();
        if (roll < 97) {
            // Clearing the correlations asks first: this time the answer is Yes.
            dialogs.answers = {MessageAnswer::Yes};
            std::string what = runMenu(oneOf(kLayoutCommands));
            dialogs.answers.clear();
            return what;
        }
        return runMenu(chance(50) ? std::pair{MenuCommand::MarkTop3, "Mark top 3"}
                                  : std::pair{MenuCommand::MarkLast3, "Mark last 3"});
    }

    // A cell the user types into: a customer requirement's name, importance, scores, ratings or
    // sales point, a direction, a header name, a rated role's name or technical rating, a target.
    std::pair<int, int> inputCell() {
        const DocumentShape& sh = shape();
        const int technical = sh.technicalColumn(1 + below(sh.M()));
        switch (below(8)) {
            case 0:
                return {0, technical};
            case 1:
                return {1,
                        chance(70) ? technical : sh.ratingColumn(1 + below(sh.namedRoleCount()))};
            case 2: {
                const int row = sh.technicalRatingRow(1 + below(sh.ratingRoleCount()));
                return {row, row < sh.lastRow() && chance(40) ? 0 : technical};
            }
            default: {
                const int row = sh.customerRow(1 + below(sh.N()));
                const int columns[] = {0,
                                       DocumentShape::importanceColumn,
                                       technical,
                                       technical,
                                       sh.ratingColumn(1 + below(sh.ratingRoleCount())),
                                       sh.salesPointColumn()};
                return {row, oneOf(columns)};
            }
        }
    }

    // A cell the grid shows on screen, mostly one that takes input.
    std::optional<QModelIndex> randomShownCell() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const auto [row, column] =
                chance(60) ? inputCell()
                           : std::pair{below(grid().rowCount()), below(grid().columnCount())};
            if (view()->isColumnHidden(column)) continue;
            const QModelIndex index = view()->model()->index(row, column);
            const QRect rect = view()->visualRect(index);
            if (rect.isEmpty() || !view()->viewport()->rect().contains(rect.center())) continue;
            return index;
        }
        return std::nullopt;
    }

    // The widget the user sees at a point of `parent`: the topmost visible child there, however
    // far down. (QWidget::childAt gives nothing outside the window's own size, and the test's
    // window is smaller than the screen its widgets are laid out for.)
    static QWidget* widgetOnTop(QWidget* parent, const QPoint& inParent) {
        const QObjectList& children = parent->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* child = qobject_cast<QWidget*>(*it);
            if (!child || child->isWindow() || !child->isVisible() ||
                child->testAttribute(Qt::WA_TransparentForMouseEvents) ||
                !child->geometry().contains(inParent))
                continue;
            QWidget* deeper = widgetOnTop(child, inParent - child->pos());
            return deeper ? deeper : child;
        }
        return nullptr;
    }

    // Clicks a shown cell where the user would: whatever lies on top there takes the click, a
    // header label over the header band or the open editor, as it would on the screen.
    std::string clickCell(bool twice) {
        const std::optional<QModelIndex> cell = randomShownCell();
        if (!cell) return "click: no shown cell found";
        QWidget* viewport = view()->viewport();
        QWidget* canvas = window->centralWidget();
        const QPoint inCanvas = viewport->mapTo(canvas, view()->visualRect(*cell).center());
        QWidget* target = widgetOnTop(canvas, inCanvas);
        if (!target) target = viewport;
        std::string hit;
        if (const auto* label = qobject_cast<HeaderLabel*>(target)) {
            hit = " (label " + std::to_string(label->number()) + " on top)";
            if (twice) dialogs.typed = {oneOf(kNames)};  // a double click there renames
        } else if (target != viewport && !viewport->isAncestorOf(target)) {
            hit = std::string(" (") + target->metaObject()->className() + " on top)";
        }
        const QPoint local = target->mapFrom(canvas, inCanvas);
        if (twice)
            QTest::mouseDClick(target, Qt::LeftButton, {}, local);
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, local);
        return (twice ? "double click " : "click ") + cellName(*cell) + hit;
    }

    QLineEdit* openEditor() const {
        if (!view()->isEditing()) return nullptr;
        // A closed editor waits hidden for its deletion.
        for (QLineEdit* editor : view()->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible()) return editor;
        return nullptr;
    }

    // Keys go where the keyboard focus is: the open editor, else the grid.
    QWidget* keyTarget() const {
        QWidget* editor = openEditor();
        return editor ? editor : static_cast<QWidget*>(view());
    }

    std::string typeIntoCurrentCell() {
        const QModelIndex at = view()->currentIndex();
        QLineEdit* editor = openEditor();
        std::string what = "type ";
        if (!editor) {
            if (!at.isValid()) return "type: no current cell";
            if (!(at.flags() & Qt::ItemIsEditable)) return "type: " + cellName(at) + " read-only";
            view()->edit(at);
            editor = openEditor();
            if (!editor) return "type: no editor opened on " + cellName(at);
        } else {
            what = "type in the open editor ";
        }
        const char* text = oneOf(kTyped);
        editor->setText(QString::fromUtf8(text));
        return what + "\"" + text + "\" into " + cellName(at) + ", then " + endEdit(editor);
    }

    std::string endEdit(QLineEdit* editor) {
        switch (below(8)) {
            case 0:
            case 1:
                QTest::keyClick(editor, Qt::Key_Return);
                return "Return";
            case 2:
                QTest::keyClick(editor, Qt::Key_Tab);
                return "Tab";
            case 3:
                QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
                return "Shift+Tab";
            case 4:
                QTest::keyClick(editor, Qt::Key_Escape);
                return "Escape";
            case 5:
                return clickCell(false);
            case 6:
                return runMenu(oneOf(kEndingCommands));
            default:
                return "left open";
        }
    }

    std::string pressKey(Qt::Key key, const char* name,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const std::string at = cellName(view()->currentIndex());
        QWidget* target = keyTarget();
        QTest::keyClick(target, key, modifiers);
        return std::string(name) + " at " + at + (target == view() ? "" : " in the editor");
    }

    std::string pressArrow() {
        static const std::pair<Qt::Key, const char*> arrows[] = {{Qt::Key_Up, "Up"},
                                                                 {Qt::Key_Down, "Down"},
                                                                 {Qt::Key_Left, "Left"},
                                                                 {Qt::Key_Right, "Right"}};
        const auto& [key, name] = oneOf(arrows);
        return pressKey(key, name);
    }

    std::string undoOrRedo() {
        const DocumentHistory& history = session.history();
        const auto place = [&history] {
            return " [step " + std::to_string(history.index()) + " of " +
                   std::to_string(history.size()) + "]";
        };
        const std::string before = place();
        std::string what = undoOrRedoOnce();
        const std::string after = place();
        return what + (after == before ? "" : before + " ->" + after);
    }

    std::string undoOrRedoOnce() {
        const auto toolbar = [](QAction* action, const char* name) {
            if (!action->isEnabled()) return std::string(name) + " (greyed)";
            action->trigger();
            return std::string(name);
        };
        switch (below(6)) {
            case 0:
                return runMenu({MenuCommand::Undo, "Undo"});
            case 1:
                return runMenu({MenuCommand::Redo, "Redo"});
            case 2:
                return toolbar(window->toolbarRow()->undoAction(), "toolbar Undo");
            case 3:
                return toolbar(window->toolbarRow()->redoAction(), "toolbar Redo");
            default: {
                // A tip or a message may have taken the activation away.
                if (QApplication::activeWindow() != window.get()) {
                    window->activateWindow();
                    settle();
                }
                return below(2) ? pressKey(Qt::Key_Z, "Ctrl+Z", Qt::ControlModifier)
                                : pressKey(Qt::Key_Y, "Ctrl+Y", Qt::ControlModifier);
            }
        }
    }

    std::string runMenu(const std::pair<MenuCommand, const char*>& command) {
        QAction* action = item(command.first);
        const std::string what = std::string("menu ") + command.second + " at " +
                                 cellName(view()->currentIndex()) +
                                 (action->isEnabled() ? "" : " (greyed)");
        action->trigger();
        return what;
    }

    std::string paintMarker() {
        std::string what;
        if (chance(50)) {
            const int box = below(3);
            window->brushPanel()->box(static_cast<Brush>(box))->click();
            what = "brush box " + std::to_string(box) + ", then ";
        }
        const int marker = 1 + below(window->roofCanvas()->markerCount());
        window->roof().markerLeftPressed(marker);
        return what + "paint marker " + std::to_string(marker);
    }

    std::string renameLabel() {
        const DocumentShape& sh = shape();
        int label = 1 + below(headerLabelCount);
        if (chance(85)) {  // mostly the labels that carry names
            const int pick = below(sh.M() + sh.namedRoleCount());
            label = pick < sh.M() ? pick + 2 : 22 + pick - sh.M();
        }
        std::optional<std::string> typed;
        if (chance(85)) typed = oneOf(kNames);
        dialogs.typed = {typed};
        emit window->headerLabel(label)->doubleClicked(label);
        return "rename label " + std::to_string(label) + " to " +
               (typed ? "\"" + *typed + "\"" : std::string("(cancelled)"));
    }

    // ---- the trace

    void remember(std::string what) {
        if (verbose()) std::fprintf(stderr, "step %d: %s\n", m_step, what.c_str());
        m_recent.push_back("step " + std::to_string(m_step) + ": " + std::move(what));
        if (m_recent.size() > kStepsInTrace) m_recent.pop_front();
    }

    std::string trace() const {
        std::string text = "seed " + std::to_string(GetParam()) + " (rerun it alone with " +
                           "KUV_RANDOM_SEED=" + std::to_string(GetParam()) + "), failed at step " +
                           std::to_string(m_step) + "; the last steps:";
        for (const std::string& step : m_recent) text += "\n    " + step;
        return text;
    }

    // ---- what the user relies on

    void checkInvariants() {
        const DocumentShape& sh = shape();
        ASSERT_TRUE(window->isEnabled()) << "the window was left disabled";
        ASSERT_FALSE(window->operationStatus().isBusy()) << "the window was left busy";
        checkUnmodifiedIsSaved();
        if (HasFatalFailure()) return;

        ASSERT_EQ(grid().rowCount(), sh.rowCount()) << "N " << sh.N() << ", s " << sh.s();
        ASSERT_EQ(grid().columnCount(), sh.columnCount()) << "M " << sh.M() << ", s " << sh.s();
        ASSERT_EQ(view()->model()->rowCount(), sh.rowCount()) << "the view lags the grid";
        ASSERT_EQ(view()->model()->columnCount(), sh.columnCount()) << "the view lags the grid";

        ASSERT_EQ(document().markers.size(), static_cast<size_t>(sh.markerCount()));
        ASSERT_EQ(window->roofCanvas()->markerCount(), sh.markerCount());

        const DocumentHistory& history = session.history();
        ASSERT_EQ(item(MenuCommand::Undo)->isEnabled(), history.canUndo());
        ASSERT_EQ(item(MenuCommand::Redo)->isEnabled(), history.canRedo());
        ASSERT_EQ(window->toolbarRow()->undoAction()->isEnabled(), history.canUndo());
        ASSERT_EQ(window->toolbarRow()->redoAction()->isEnabled(), history.canRedo());

        // An open editor may hold a name not taken yet, and the label over a header cell being
        // typed into makes way for the editor.
        if (view()->isEditing()) return;
        const auto checkLabel = [&](int label, int column) {
            const HeaderLabel* shown = window->headerLabel(label);
            ASSERT_TRUE(shown->isVisible()) << "label " << label << " hidden";
            const std::string caption = shown->caption().toStdString();
            ASSERT_EQ(caption, grid().text(1, column))
                << "label " << label << " against its header cell " << cellName(1, column);
            ASSERT_EQ(caption, document().headerCaptions[static_cast<size_t>(label)])
                << "label " << label << " against the name the file gets";
        };
        for (int j = 1; j <= sh.M(); ++j) {
            checkLabel(j + 1, sh.technicalColumn(j));
            if (HasFatalFailure()) return;
        }
        for (int k = 1; k <= sh.namedRoleCount(); ++k) {
            checkLabel(21 + k, sh.ratingColumn(k));
            if (HasFatalFailure()) return;
        }
        // Labels of requirements and roles the shape does not have are gone.
        for (int label = sh.M() + 2; label <= 21; ++label)
            ASSERT_FALSE(window->headerLabel(label)->isVisible()) << "label " << label << " shown";
        for (int label = 25 - sh.s(); label <= 24; ++label)
            ASSERT_FALSE(window->headerLabel(label)->isVisible()) << "label " << label << " shown";
    }

    // The document as a file would carry it: saved, read into a fresh document, compared.
    void checkSaveReadsBack() {
        view()->commitPendingEdit();
        settle();
        // Saved through the session, so that what follows counts as unsaved changes again.
        ASSERT_TRUE(session.save(tempPath("random.kuv"), false, clock.now()).ok());
        ASSERT_FALSE(session.isModified());
        m_saved = storedParts(document());
        HouseDocument read;
        read.unitWidth = 18;
        ASSERT_TRUE(loadDocumentFile(read, session.documentPath(), {}, {}).ok());
        const StoredParts back = storedParts(read);
        ASSERT_EQ(back.front(), m_saved.front()) << "the shape read back";
        ASSERT_EQ(back.size(), m_saved.size());
        for (size_t i = 0; i < m_saved.size(); ++i) {
            // Rows left higher than the shape now allows (raised, then a row inserted) are
            // fitted to the screen when the file is read.
            if (m_saved[i].first == "row height") {
                const int fitting = fittingRowHeight(window->screenMetrics(),
                                                     document().roofHeight, document().shape);
                ASSERT_EQ(back[i].second,
                          std::to_string(std::min(document().rowHeight, fitting)));
                continue;
            }
            ASSERT_EQ(back[i].second, m_saved[i].second) << "key " << m_saved[i].first;
        }
    }

    // A document that counts as saved is the one last saved: any change the file would carry
    // marks it modified, or closing the window would not offer to save it.
    void checkUnmodifiedIsSaved() {
        if (session.isModified()) return;
        const StoredParts now = storedParts(document());
        ASSERT_EQ(now.front(), m_saved.front()) << "shape changed, the document counts as saved";
        ASSERT_EQ(now.size(), m_saved.size());
        for (size_t i = 0; i < now.size(); ++i) {
            // The brush boxes are saved, but ticking one is choosing a tool, not changing the
            // House.
            if (now[i].first.starts_with("cor")) continue;
            ASSERT_EQ(now[i].second, m_saved[i].second)
                << "key " << now[i].first << " changed, the document counts as saved";
        }
    }

    // Undoes the whole history from the menu and redoes it: every step is taken back, the
    // modified mark is right at every place, and the document comes back to what it was.
    void checkHistoryRoundTrip() {
        view()->commitPendingEdit();
        settle();
        const StoredParts before = storedParts(document());
        const size_t done = session.history().index();
        size_t undone = 0;
        while (item(MenuCommand::Undo)->isEnabled()) {
            ASSERT_LT(undone, done) << "Undo offered beyond the first step";
            item(MenuCommand::Undo)->trigger();
            ++undone;
            checkUnmodifiedIsSaved();
            if (HasFailure()) return;
        }
        ASSERT_EQ(undone, done) << "Undo stopped early";
        for (size_t redone = 1; redone <= undone; ++redone) {
            ASSERT_TRUE(item(MenuCommand::Redo)->isEnabled()) << "Redo number " << redone;
            item(MenuCommand::Redo)->trigger();
            checkUnmodifiedIsSaved();
            if (HasFailure()) return;
        }
        settle();
        const StoredParts after = storedParts(document());
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i)
            ASSERT_EQ(after[i], before[i]) << "after undoing " << undone << " and redoing as many";
    }

    // Runs one step and checks everything after it; false once something failed.
    template <typename Step>
    bool step(Step&& run) {
        dialogs.asked.clear();
        dialogs.inputs.clear();
        std::string what = run();
        settle();
        // Nothing answered is left for a later step to find.
        dialogs.typed.clear();
        for (const MessageRequest& message : dialogs.asked)
            what += " [message \"" + message.text + "\"]";
        remember(std::move(what));
        SCOPED_TRACE(trace());
        checkInvariants();
        return !HasFailure();
    }

    // A check that acts on the window too: it is traced as a step of its own.
    template <typename Check>
    bool checkpoint(const char* what, Check&& check) {
        ++m_step;
        remember(what);
        SCOPED_TRACE(trace());
        check();
        if (HasFailure()) return false;
        checkInvariants();
        return !HasFailure();
    }

    StoredParts m_saved;               // the document as last saved or opened
    std::mt19937 m_random;
    std::deque<std::string> m_recent;
    int m_step = 0;
};

TEST_P(RandomInteraction, KeepsGridLabelsRoofHistoryAndFileInStep) {
    m_random.seed(GetParam());
    // Every question is answered Cancel (nothing scripted), which never loses anything; the
    // messages the steps raise only have OK.
    dialogs.answers.clear();
    if (!step([this] {
            std::string what = openStartingDocument();
            m_saved = storedParts(document());  // unmodified, as opened
            return what;
        }))
        return;
    const int steps = stepsPerRun();
    for (int n = 1; n <= steps; ++n) {
        ++m_step;
        if (!step([this] { return randomStep(); })) return;
        if (n % kStepsBetweenSaves == 0 &&
            !checkpoint("commit the edit, save and read back", [this] { checkSaveReadsBack(); }))
            return;
        if (below(300) == 0 &&
            !checkpoint("undo everything and redo it", [this] { checkHistoryRoundTrip(); }))
            return;
    }
    if (!checkpoint("at the end: save and read back", [this] { checkSaveReadsBack(); })) return;
    checkpoint("at the end: undo everything and redo it", [this] { checkHistoryRoundTrip(); });
}

INSTANTIATE_TEST_SUITE_P(RandomInteraction, RandomInteraction, ::testing::ValuesIn(seedsToRun()),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "seed_" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace kuv

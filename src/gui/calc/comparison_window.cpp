/*
 * Shows the indexes of the current document as old data beside those of a chosen file as new data,
 * in a satisfaction chart and an evaluation chart. The constructor copies the current values and
 * builds the controls; loadFile replaces m_new only after the file has been read and its shape
 * accepted. Both sets of values reach the charts through rebuildBars, which the constructor,
 * boxClicked and loadFile call. Places and font sizes are worked out anew on each resize, and
 * colours come from the theme.
 */
#include "gui/calc/comparison_window.h"

#include <QResizeEvent>

#include "core/calc/comparison_view.h"
#include "core/io/document_file.h"
#include "core/presentation/texts.h"
#include "gui/calc/comparison_chart.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/presentation/window_colors.h"
#include "gui/shell/line_widget.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

namespace {
// Serves as both the opening size and the minimum, so the window can grow but not shrink below it.
constexpr QSize kOpenedSize(400, 510);
}

ComparisonWindow::ComparisonWindow(const Current& current, const Presentation& presentation,
                                   const UserDialogs& dialogs, QWidget* owner)
    : SecondaryWindow(owner, presentation),
      m_current(current),
      m_presentation(presentation),
      m_dialogs(dialogs),
      m_english(presentation.isEnglish()),
      m_open(new QPushButton(this)),
      m_fileLabel(new QLabel(this)),
      m_separator(new LineWidget(this)),
      m_satisfaction(new ComparisonChart(QColor(0x00, 0xFF, 0x00), this)),
      m_evaluation(new ComparisonChart(QColor(0xFF, 0xFF, 0x00), this)) {
    const bool en = m_english;
    setWindowTitle(toQString(texts::comparisonCaption.pick(en)));
    setMinimumSize(kOpenedSize);
    // The window is still hidden, so Qt holds the resize event back until it is shown. By then the
    // boxes and charts that resizeEvent uses have been built.
    resize(kOpenedSize);
    setAutoFillBackground(true);
    const QFont face(toQString(texts::fontFace.pick(en)), 9);

    m_open->setGeometry(8, 3, 105, 25);
    m_open->setText(toQString(texts::comparisonOpen.pick(en)));
    m_open->setFont(face);
    connect(m_open, &QPushButton::clicked, this, &ComparisonWindow::chooseFile);
    m_fileLabel->setGeometry(120, 6, 260, 16);

    const struct {
        QRect place;
        TextPair text;
        bool ticked;
    } boxes[] = {
        {{10, 32, 100, 20}, texts::comparison3d, false},
        {{139, 32, 100, 20}, texts::comparisonLabels, true},
        {{268, 32, 100, 20}, texts::comparisonLegend, true},
        {{10, 57, 136, 20}, texts::comparisonTicks, false},
        {{139, 57, 110, 20}, texts::comparisonCompetitorA, true},
        {{268, 57, 110, 20}, texts::comparisonCompetitorB, true},
    };
    // The order of the table fixes the numbers that box() takes: entry 0 becomes box 1 and entry 5
    // becomes box 6. Moving an entry would change what boxClicked, rebuildBars and resizeEvent act
    // on.
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        auto* box = new QCheckBox(toQString(boxes[i].text.pick(en)), this);
        box->setGeometry(boxes[i].place);
        box->setChecked(boxes[i].ticked);
        box->setFont(face);
        // Qt does not emit clicked for setChecked, so ticks set in code do not run boxClicked.
        connect(box, &QCheckBox::clicked, this, &ComparisonWindow::boxClicked);
        m_boxes[i] = box;
    }
    // A one-competitor document has no competitor B to show.
    const bool two = current.shape.s() == 0;
    box(6)->setVisible(two);
    // Hiding is not enough: rebuildBars reads the tick of box 6 whether or not the box is visible.
    if (!two) box(6)->setChecked(false);
    m_separator->setGeometry(8, 82, 375, 1);

    m_satisfaction->setTitle(toQString(texts::comparisonSatisfaction.pick(en)));
    m_evaluation->setTitle(toQString(texts::comparisonEvaluation.pick(en)));
    // Nameless roles leave the old data nameless too.
    bool named = false;
    // Index 1 is competitor B, which is passed over in a one-competitor document. One name among
    // the remaining roles is enough to name the series.
    for (int k = 0; k < 3; ++k)
        if (two || k != 1) named = named || !current.names[static_cast<size_t>(k)].empty();
    for (ComparisonChart* chart : {m_satisfaction, m_evaluation}) {
        chart->setSeriesName(0, named ? toQString(texts::comparisonOldData.pick(en)) : QString());
        chart->setValueLabelsShown(true);
        chart->setLegendShown(true);
    }
    followTheme([this](const ThemeColors&) { applyTheme(); });
    rebuildBars();
}

void ComparisonWindow::applyTheme() {
    const ThemeColors& theme = m_presentation.theme();
    const QColor background = toQColor(theme.backgroundColor);
    const QColor text = toQColor(theme.textColor);
    setWindowColors(*this, background, text);
    m_separator->setColor(toQColor(theme.lineColor));
    for (ComparisonChart* chart : {m_satisfaction, m_evaluation}) chart->setColors(background, text);
}

// Both charts show the same roles in the same order. They differ in the values, customer for
// satisfaction and technical for evaluation, and in the caption of the target.
void ComparisonWindow::rebuildBars() {
    const bool two = m_current.shape.s() == 0;
    const std::vector<int> roles = comparisonSlots(two, box(5)->isChecked(), box(6)->isChecked());
    for (ComparisonChart* chart : {m_satisfaction, m_evaluation}) {
        const bool customer = chart == m_satisfaction;
        QStringList names;
        QList<qreal> oldValues, newValues;
        for (int slot : roles) {
            if (slot == DocumentSummary::Target)
                names << toQString((customer ? texts::comparisonCustomerTarget
                                             : texts::comparisonDesignTarget)
                                       .pick(m_english));
            else
                names << toQString(m_current.names[static_cast<size_t>(
                    slot == DocumentSummary::OwnCompany ? 2 : slot)]);
            // The slot indexes the value arrays directly, whereas the names have a place of their
            // own for the company, index 2, and none for the target.
            const auto i = static_cast<size_t>(slot);
            oldValues << (customer ? m_current.summary.customer[i] : m_current.summary.technical[i]);
            newValues << (customer ? m_new.customer[i] : m_new.technical[i]);
        }
        // Categories must differ: an unnamed role keeps a place of its own.
        for (int i = 0; i < names.size(); ++i)
            while (names.indexOf(names[i]) != i) names[i] += QLatin1Char(' ');
        // With three unnamed roles shown, their categories are now an empty text, one space and
        // two spaces, still in step with the two value lists.
        chart->setBars(names, oldValues, newValues);
    }
}

// Each click sets the four display options on both charts again, so the handler need not know
// which box was clicked. Boxes 5 and 6 take effect through rebuildBars.
void ComparisonWindow::boxClicked() {
    for (ComparisonChart* chart : {m_satisfaction, m_evaluation}) {
        chart->setShaded(box(1)->isChecked());
        chart->setValueLabelsShown(box(2)->isChecked());
        chart->setLegendShown(box(3)->isChecked());
        chart->setDivisions(box(4)->isChecked() ? 5 : 1);
    }
    rebuildBars();
    m_satisfaction->setFocus();
}

void ComparisonWindow::chooseFile() {
    // Without a chosen path nothing changes, and the earlier comparison stays on display.
    if (const auto path = m_dialogs.openFileName()) loadFile(*path);
}

// The checks all come before the first change to a member or widget, so a false result leaves the
// earlier comparison as it was.
bool ComparisonWindow::loadFile(const std::string& path) {
    IniFile file;
    if (const FileResult read = loadDocumentIni(path, file); !read.ok()) {
        m_dialogs.fileError(texts::openFailed, path, fileFailureReason(read, m_english));
        return false;
    }
    const std::optional<DocumentShape> shape = comparisonShapeOf(file);
    if (!shape) return false;  // no shape this program writes
    const std::string mismatch = comparisonMismatchText(*shape, m_current.shape, m_english);
    if (!mismatch.empty()) {
        m_dialogs.error(mismatch);
        return false;
    }
    // No mismatch was reported, so the current document's shape serves to read the file's values
    // as well.
    m_new = comparisonValuesOf(file, m_current.shape);
    setWindowTitle(toQString(std::string(texts::comparisonCaptionWithFile.pick(m_english)) + path));
    const size_t slash = path.find_last_of('/');
    // For /data/new.ini the label names new.ini; a path without a slash is shown whole.
    m_fileLabel->setText(toQString(std::string(texts::comparisonCurrentFile.pick(m_english)) +
                                   (slash == std::string::npos ? path : path.substr(slash + 1)) +
                                   "]"));
    // Until a first file is loaded, series 1 has no name and therefore no legend entry.
    for (ComparisonChart* chart : {m_satisfaction, m_evaluation})
        chart->setSeriesName(1, toQString(texts::comparisonNewData.pick(m_english)));
    rebuildBars();
    return true;
}

void ComparisonWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const ComparisonLayout l = comparisonLayout(width(), height());
    m_fileLabel->resize(l.fileLabelWidth, m_fileLabel->height());
    // Only the horizontal place follows the width; the rows set in the constructor stay, as do
    // boxes 1 and 4 at the left edge.
    for (int n : {2, 5}) box(n)->move(l.middleColumnLeft, box(n)->y());
    for (int n : {3, 6}) box(n)->move(l.rightColumnLeft, box(n)->y());
    m_separator->resize(l.separatorWidth, m_separator->height());
    m_satisfaction->setGeometry(toQRect(l.satisfactionChart));
    m_evaluation->setGeometry(toQRect(l.evaluationChart));
    const QString face = toQString(texts::fontFace.pick(m_english));
    for (ComparisonChart* chart : {m_satisfaction, m_evaluation})
        chart->setFonts(face, l.titleFont, l.axisFont);
}

}  // namespace kuv

#include "gui/window/toolbar_row.h"

#include <QStyle>

#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"

namespace kuv {

namespace {
constexpr int intervalBoxWidth = 32;
}

ToolbarRow::ToolbarRow(QWidget* parent)
    : QWidget(parent),
      m_toolbar(new QToolBar(this)),
      m_caption(new QLabel(this)),
      m_interval(new QLineEdit(this)),
      m_underline(new LineWidget(this)),
      m_separator(new LineWidget(this)),
      m_cursorBox(new QLineEdit(this)) {
    m_cursorBox->setReadOnly(true);
    m_cursorBox->setFocusPolicy(Qt::NoFocus);
    m_cursorBox->setAlignment(Qt::AlignCenter);
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(16, 16));
    QStyle* s = style();
    m_new = m_toolbar->addAction(s->standardIcon(QStyle::SP_FileIcon), {});
    m_open = m_toolbar->addAction(s->standardIcon(QStyle::SP_DialogOpenButton), {});
    m_save = m_toolbar->addAction(s->standardIcon(QStyle::SP_DialogSaveButton), {});
    m_redo = m_toolbar->addAction(s->standardIcon(QStyle::SP_ArrowForward), {});
    m_undo = m_toolbar->addAction(s->standardIcon(QStyle::SP_ArrowBack), {});
    // A button that shows only its icon is named by its tip for a screen reader, whenever the
    // tip changes (Undo and Redo name their step).
    for (QAction* action : m_toolbar->actions())
        connect(action, &QAction::changed, this, [this, action] {
            if (QWidget* button = m_toolbar->widgetForAction(action))
                if (button->accessibleName() != action->toolTip())
                    button->setAccessibleName(action->toolTip());
        });
    m_toolbar->adjustSize();
    m_caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_caption->setBuddy(m_interval);  // the caption names the box for a screen reader
    m_interval->setAlignment(Qt::AlignCenter);
    m_interval->setMaxLength(2);
    // The texts wait for setTexts, which the owner calls once the caption has its face: measured
    // in the default face, Chinese text would load a fallback font that nothing then draws with.
}

int ToolbarRow::toolbarHeight() const { return m_toolbar->sizeHint().height(); }

void ToolbarRow::setTexts(bool en) {
    m_new->setToolTip(toQString(texts::tipNew.pick(en)));
    m_open->setToolTip(toQString(texts::tipOpen.pick(en)));
    m_save->setToolTip(toQString(texts::tipSave.pick(en)));

    m_caption->setText(toQString(texts::autosaveCaption.pick(en)));
    m_caption->setToolTip(toQString(texts::autosaveTip.pick(en)));
    m_interval->setToolTip(toQString(texts::autosaveTip.pick(en)));
    // The caption keeps its designed width unless this system's face needs more room.
    const int designed = en ? texts::autosaveCaptionWidthEn : texts::autosaveCaptionWidthZh;
    arrange(std::max(designed, m_caption->sizeHint().width()));
}

void ToolbarRow::arrange(int captionWidth) {
    const QSize bar = m_toolbar->sizeHint();
    m_toolbar->setGeometry(0, 0, bar.width(), bar.height());
    m_caption->setGeometry(bar.width(), 0, captionWidth, bar.height());
    const int boxX = m_caption->geometry().right() + 2;  // one pixel right of the caption
    // At least two pixels stay free above and below: a 22-pixel bar gives an 18-pixel box at y 2,
    // a 30-pixel bar a 20-pixel box at y 5.
    const int boxHeight = std::min(bar.height() - 4, 20);
    m_interval->setGeometry(boxX, (bar.height() - boxHeight) / 2, intervalBoxWidth, boxHeight);
    const int rowWidth = bar.width() + captionWidth + intervalBoxWidth + 28;
    m_underline->setLine({0, bar.height() + 1, rowWidth, bar.height() + 1});
    // QRect::right() is the last pixel inside, hence the + 1. With a 150-pixel toolbar and a
    // 100-pixel caption the interval box covers x 251 to 282, the separator stands at 305, the
    // underline ends at 310 and the cursor box covers 311 to 366.
    const int separatorX = m_interval->geometry().right() + 1 + 22;
    m_separator->setLine({separatorX, 0, separatorX, bar.height() + 1});
    m_cursorBox->setGeometry(separatorX + 6, (bar.height() - boxHeight) / 2, 56, boxHeight);
    // The cursor box reaches past the underline, so the larger extent counts (367 in that
    // example); children are clipped to the row.
    resize(std::max(rowWidth, m_cursorBox->geometry().right() + 1), bar.height() + 2);
}

void ToolbarRow::setColors(const QColor& background, const QColor& text, const QColor& line) {
    // Starts from the current palette, so roles other than these two keep their colours.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    setPalette(pal);
    m_toolbar->setPalette(pal);
    m_caption->setPalette(pal);
    m_underline->setColor(line);
    m_separator->setColor(line);
}

void ToolbarRow::setRowShown(bool shown) {
    // Works on the children, so the row widget keeps its own visibility and size.
    for (QWidget* w : std::initializer_list<QWidget*>{m_toolbar, m_caption, m_interval,
                                                      m_underline, m_separator, m_cursorBox})
        w->setVisible(shown);
}

}  // namespace kuv

/*
 * Builds the feedback form at fixed positions and turns its contents into strings for the code
 * that sends the mail. Pressing the button only emits sendClicked; FeedbackController answers by
 * reading the three fields, locking the button and reporting progress back. A send runs through
 * showConnecting, then showSending with rising percentages, and ends with clearProgress, which
 * returns the form to its resting look. The bar and the status text share one rectangle, so they
 * are shown and hidden together.
 */
#include "gui/output/feedback_window.h"

#include "core/presentation/net_texts.h"
#include "core/presentation/texts.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"

namespace kuv {

namespace {
constexpr int kLabelX = 14;
constexpr int kBoxX = 90;
constexpr int kBoxWidth = 280;
}  // namespace

FeedbackWindow::FeedbackWindow(const Presentation& presentation, QWidget* owner)
    : SecondaryWindow(owner, presentation),
      m_isEnglish(presentation.isEnglish()),
      m_subject(new QLineEdit(this)),
      m_description(new QPlainTextEdit(this)),
      m_email(new QLineEdit(this)),
      m_progress(new QProgressBar(this)),
      m_status(new QLabel(this)),
      m_send(new QPushButton(this)) {
    // The texts are the language's at opening: a language switch closes this window.
    const bool en = m_isEnglish;
    setWindowTitle(toQString(texts::feedbackCaption.pick(en)));
    setFixedSize(400, 250);
    setFont(QFont(toQString(texts::fontFace.pick(en)), 9));
    // A message being written is not thrown away by a key.
    setClosesOnEscape(false);

    // Each caption names its box for a screen reader.
    addLabel(toQString(texts::feedbackSubject.pick(en)), 16)->setBuddy(m_subject);
    m_subject->setGeometry(kBoxX, 16, kBoxWidth, 22);
    addLabel(toQString(texts::feedbackDescription.pick(en)), 48)->setBuddy(m_description);
    m_description->setGeometry(kBoxX, 48, kBoxWidth, 72);
    // Tab moves on to the email box instead of typing a tab character into the description.
    m_description->setTabChangesFocus(true);
    addLabel(toQString(texts::feedbackEmail.pick(en)), 130)->setBuddy(m_email);
    m_email->setGeometry(kBoxX, 130, kBoxWidth, 22);

    // The status text stands over the bar, which shows only while a mail is on its way.
    m_progress->setGeometry(kBoxX, 164, kBoxWidth, 20);
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_status->setGeometry(m_progress->geometry());
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Child widgets would appear together with the window, so the bar and its text are hidden from
    // the start.
    clearProgress();

    // Centred in the fixed width: 165 + 70 / 2 = 200, half of 400.
    m_send->setGeometry(165, 200, 70, 26);
    m_send->setText(toQString(texts::feedbackSend.pick(en)));
    connect(m_send, &QPushButton::clicked, this, &FeedbackWindow::sendClicked);

    setAutoFillBackground(true);
    followTheme([this](const ThemeColors& theme) { applyTheme(theme); });
}

QLabel* FeedbackWindow::addLabel(const QString& text, int y) {
    auto* label = new QLabel(text, this);
    // The width is 90 - 14 - 4 = 72, which leaves a gap of 4 before the box.
    label->setGeometry(kLabelX, y, kBoxX - kLabelX - 4, 22);
    return label;
}

std::string FeedbackWindow::subject() const { return toStdString(m_subject->text()); }

std::string FeedbackWindow::description() const {
    QString text = m_description->toPlainText();
    // toPlainText separates lines with a bare \n, so "a\nb" leaves here as "a\r\nb".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toStdString(text);
}

std::string FeedbackWindow::email() const { return toStdString(m_email->text()); }

void FeedbackWindow::showConnecting() {
    m_progress->setValue(0);
    m_progress->show();
    m_status->setText(toQString(texts::smtpConnecting.pick(m_isEnglish)));
    m_status->show();
    m_status->raise();
}

// The controller passes 0 to 90 in steps of ten, and 100 once the mail was taken.
void FeedbackWindow::showSending(int percent) {
    m_progress->setValue(percent);
    m_progress->show();
    m_status->setText(toQString(texts::sendingBefore.pick(m_isEnglish)) + QString::number(percent) +
                      toQString(texts::sendingAfter.pick(m_isEnglish)));
    m_status->show();
    m_status->raise();
}

void FeedbackWindow::clearProgress() {
    m_progress->setValue(0);
    m_progress->hide();
    m_status->clear();
    m_status->hide();
}

// Only the button is locked. The boxes stay editable, but the controller has composed the mail by
// then, so later typing does not reach it.
void FeedbackWindow::setSending(bool sending) { m_send->setEnabled(!sending); }

void FeedbackWindow::applyTheme(const ThemeColors& theme) {
    // Starting from the current palette keeps the colour roles that are not set here.
    QPalette look = palette();
    look.setColor(QPalette::Window, toQColor(theme.backgroundColor));
    look.setColor(QPalette::WindowText, toQColor(theme.textColor));
    setPalette(look);
}

}  // namespace kuv

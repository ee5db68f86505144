#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "core/presentation/theme.h"
#include "gui/shell/secondary_window.h"

namespace kuv {

class Presentation;

// The feedback form: subject, description and the user's address, a progress bar with the
// sending status over it, and Send. It only shows and collects; its owner sends the mail.
class FeedbackWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // It speaks the language it was opened in and follows the theme while it is open.
    FeedbackWindow(const Presentation& presentation, QWidget* owner);

    std::string subject() const;
    // With Windows line breaks, as mail bodies have them.
    std::string description() const;
    std::string email() const;

    // The bar at 0 with "Connecting the SMTP...".
    void showConnecting();
    // The bar at `percent` with "Sending...(percent%)".
    void showSending(int percent);
    int progress() const { return m_progress->value(); }
    // The bar and its text go away.
    void clearProgress();
    // While a mail is on its way, Send waits.
    void setSending(bool sending);

    QLineEdit* subjectBox() const { return m_subject; }
    QPlainTextEdit* descriptionBox() const { return m_description; }
    QLineEdit* emailBox() const { return m_email; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* statusLabel() const { return m_status; }
    QPushButton* sendButton() const { return m_send; }

signals:
    void sendClicked();

private:
    QLabel* addLabel(const QString& text, int y);
    void applyTheme(const ThemeColors& theme);

    bool m_isEnglish;
    QLineEdit* m_subject;
    QPlainTextEdit* m_description;
    QLineEdit* m_email;
    QProgressBar* m_progress;
    QLabel* m_status;
    QPushButton* m_send;
};

}  // namespace kuv

/*
 * Lets the user retype two of the corner's captions. An event filter on their labels turns a
 * double click into edit(), which asks for the text and hands the answer to the session. The tips
 * of both labels follow the interface language.
 */
#include "gui/matrix/corner_caption_controller.h"

#include <QAction>
#include <QEvent>
#include <QLabel>

#include "core/matrix/corner_captions.h"
#include "core/presentation/texts.h"
#include "gui/document/document_session.h"
#include "gui/matrix/corner_canvas.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/user_dialogs.h"

namespace kuv {

CornerCaptionController::CornerCaptionController(const Parts& parts, QObject* parent)
    : QObject(parent), m_parts(parts) {
    m_parts.corner.technicalCaption()->installEventFilter(this);
    m_parts.corner.customerCaption()->installEventFilter(this);
    connect(&m_parts.presentation, &Presentation::languageChanged, this,
            &CornerCaptionController::showTips);
    // The signal reports only later changes of language, so the first tips are set here.
    showTips();
}

void CornerCaptionController::showTips() {
    const QString tip = toQString(texts::cornerCaptionTip.pick(m_parts.presentation.isEnglish()));
    m_parts.corner.technicalCaption()->setToolTip(tip);
    m_parts.corner.customerCaption()->setToolTip(tip);
}

bool CornerCaptionController::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the double click here, so the label doesn't handle it as well. Other
    // events go on to the base class.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_parts.corner.technicalCaption()) {
            edit(true);
            return true;
        }
        if (watched == m_parts.corner.customerCaption()) {
            edit(false);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool CornerCaptionController::edit(bool technical) {
    DocumentSession& session = m_parts.session;
    // A cell edit still open is committed first, so the document is up to date before its caption
    // is read.
    session.commitPendingEdit();
    const HouseDocument& doc = session.document();
    const std::string& current =
        technical ? doc.cornerTechnicalCaption : doc.cornerCustomerCaption;
    const auto typed = m_parts.dialogs.inputText(
        texts::cornerCaptionInputCaption,
        std::string(texts::cornerCaptionPrompt.pick(m_parts.presentation.isEnglish())),
        cornerCaptionForInput(current));
    // Cancelling leaves both the document and the save action untouched.
    if (!typed) return false;
    // The text goes through a pair of conversions: cornerCaptionForInput() prepares the stored
    // caption for the dialog, and cornerCaptionFromInput() turns the typed text into what is
    // stored.
    session.setCornerCaption(technical, cornerCaptionFromInput(*typed));
    // Saving is offered even when the caption came out as it was.
    m_parts.toolbarSave->setEnabled(true);
    return true;
}

}  // namespace kuv

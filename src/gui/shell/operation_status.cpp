#include "gui/shell/operation_status.h"

#include <QApplication>

#include "core/platform/clock.h"
#include "core/presentation/texts.h"
#include "core/window/timing_report.h"
#include "gui/platform/qt_convert.h"
#include "gui/presentation/presentation.h"
#include "gui/shell/status_area.h"

namespace kuv {

void OperationStatus::showBusy(Input input) {
    // A disabled window drops its keyboard focus; remember where it was.
    if (!m_status.isBusy()) {
        QWidget* focus = QApplication::focusWidget();
        m_focusBeforeBusy = focus && m_window.isAncestorOf(focus) ? focus : m_window.focusWidget();
    }
    const bool wasBusy = m_status.isBusy();
    m_status.showBusy(toQString(texts::loading.pick(m_presentation.isEnglish())));
    if (!wasBusy) {
        // The work runs on this thread: the caption is painted now and the pointer shows the
        // wait, or neither would appear before the work is done (reading a large file takes a
        // second). Painted before the window is disabled: a repaint paints every widget waiting
        // for one, and disabling makes all of them wait (a whole window painted in vain).
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_status.repaint();
    }
    if (input == Input::Blocked) m_window.setEnabled(false);
}

void OperationStatus::hideBusy() {
    if (m_status.isBusy()) QApplication::restoreOverrideCursor();
    m_status.hideBusy();
    m_window.setEnabled(true);
    QWidget* focus = m_focusBeforeBusy;
    m_focusBeforeBusy = nullptr;
    if (focus && focus->isVisible() && focus->isEnabled() && !QApplication::focusWidget())
        focus->setFocus(Qt::OtherFocusReason);
}

bool OperationStatus::isBusy() const { return m_status.isBusy(); }

std::int64_t OperationStatus::tick() const { return m_clock.tickMs(); }

void OperationStatus::note(const std::string& text) { m_status.setField(0, toQString(text)); }

void OperationStatus::startTiming() { m_timingStart = m_clock.tickMs(); }

void OperationStatus::timingReport(const TextPair& prefix) {
    m_status.setField(1, toQString(timingReportText(prefix, m_clock.tickMs() - m_timingStart,
                                                    m_presentation.isEnglish())));
}

}  // namespace kuv

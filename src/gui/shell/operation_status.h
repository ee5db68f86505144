#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "core/presentation/text_pair.h"

namespace kuv {

class Clock;
class Presentation;
class StatusArea;

// What the user sees of a running operation: the busy indicator, during which the main window
// takes no input, and the timing report in the status bar afterwards.
class OperationStatus {
public:
    OperationStatus(QWidget& window, StatusArea& status, const Clock& clock,
                    const Presentation& presentation)
        : m_window(window), m_status(status), m_clock(clock), m_presentation(presentation) {}

    // While busy the window takes no input. Work that runs inside a change of focus (an edit
    // ended because the menu bar took the keyboard for Alt+O) keeps it enabled: disabling the
    // window there would close the menu that is opening and drop the focus the user just moved.
    enum class Input { Blocked, Open };
    void showBusy(Input input = Input::Blocked);
    // Gives the keyboard focus back to where it was before the window was disabled.
    void hideBusy();
    bool isBusy() const;

    // Notes when a timed operation began, and reports its duration in the status bar.
    void startTiming();
    void startTimingAt(std::int64_t tickMs) { m_timingStart = tickMs; }
    void timingReport(const TextPair& prefix);
    // A note in the status bar's first field, for what happened without the user asking (an
    // autosave that did not write).
    void note(const std::string& text);
    // Runs `wait` (a message the user reads) without counting its time in the operation's.
    template <typename Wait>
    void untimed(Wait&& wait) {
        const std::int64_t before = tick();
        wait();
        m_timingStart += tick() - before;
    }

private:
    std::int64_t tick() const;

    QWidget& m_window;
    StatusArea& m_status;
    const Clock& m_clock;
    const Presentation& m_presentation;
    std::int64_t m_timingStart = 0;
    QPointer<QWidget> m_focusBeforeBusy;
};

}  // namespace kuv

#pragma once

#include <QSpinBox>
#include <functional>

namespace kuv {

// A spin box whose buttons (and arrow keys and wheel) hand the stepped value to a rule that may
// send it round to the other end of the range, instead of stopping at the bound as QSpinBox
// does; Qt's own wrapping first stops at the bound when a step jumps over it.
class WrappingSpinBox : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

    // `wrap` takes the stepped value, which may lie outside the range, and returns the value to
    // show.
    void setStepWrap(std::function<int(int)> wrap) { m_wrap = std::move(wrap); }
    void stepBy(int steps) override;

protected:
    // The buttons stay live at the bounds: a step there wraps.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    std::function<int(int)> m_wrap;
};

}  // namespace kuv

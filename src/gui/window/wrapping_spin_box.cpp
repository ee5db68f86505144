/*
 * Steps without clamping first, so the wrap rule sees the overshoot; setValue then bounds the
 * result.
 */
#include "gui/window/wrapping_spin_box.h"

namespace kuv {

void WrappingSpinBox::stepBy(int steps) {
    const int stepped = value() + steps * singleStep();
    setValue(m_wrap ? m_wrap(stepped) : stepped);
    selectAll();
}

}  // namespace kuv

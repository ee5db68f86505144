#pragma once

namespace kuv {

// The interface faces are named as on the desktops the documents come from; map them to the
// faces this system ships.
void installFontSubstitutions();

}  // namespace kuv

#pragma once

namespace kuv {

// The interface faces are named as on the desktops the documents come from; map them to the
// faces this system ships. Also sets how text is laid out. Call it once the application exists.
void installFontSubstitutions();

}  // namespace kuv

#pragma once

#include <QFont>
#include <QImage>

namespace kuv {

// Draws the quick-start sketch of a House of Quality: its areas named in one language and the
// numbers of the guide's steps on them. Made when the window opens, so every language has its
// own picture without shipping any.
QImage paintQuickStartPicture(bool isEnglish);

// The face and size the areas are named in.
QFont quickStartLabelFont(bool isEnglish);

}  // namespace kuv

#pragma once

#include <QPixmap>

namespace kuv {

// The program's logo, drawn rather than shipped: a House of Quality in miniature, its roof with
// one positive and one negative correlation over a small ruled matrix.
QPixmap paintAboutLogo(int side);

}  // namespace kuv

#include "core/presentation/font_sizes.h"

#include <cmath>

#include "core/calc/number_text.h"

namespace kuv {

int roundHalfAway(double value) {
    return static_cast<int>(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

int fontSizeForSetting(std::string_view value) {
    if (value.size() == 1 && value[0] >= '1' && value[0] <= '5')
        return fontPresetSizes[static_cast<size_t>(value[0] - '1')];
    const double size = leadingNumber(value);
    return size > 13 && size <= 25 && value.find_first_not_of("0123456789") == std::string_view::npos
               ? static_cast<int>(size)
               : 0;
}

std::optional<int> customFontSize(std::string_view typed) {
    const double size = leadingNumber(typed);
    if (size < 7 - 1e-7 || size > 25 + 1e-7) return std::nullopt;
    return static_cast<int>(size + 1e-7);
}

std::string customFontsSetting(int points) {
    return points > 13 ? std::to_string(points) : std::string();
}

int gridTextSize(int fontSize, bool isEnglish) {
    return roundHalfAway(fontSize * (isEnglish ? 1.67 : 1.33));
}

}  // namespace kuv

#include "core/matrix/document_shape.h"
#include "core/matrix/matrix_grid.h"

namespace kuv {

void applyGridFontSizes(MatrixGrid& grid, const DocumentShape& shape, int fontSize,
                        bool isEnglish) {
    const int g = gridTextSize(fontSize, isEnglish);
    const int marks = fontSize * 2;
    const int N = shape.N(), M = shape.M(), S = shape.s();
    grid.setDefaultFontSize(g);
    const struct {
        CellRange range;
        int size;
    } sizes[] = {
        {{0, 0, 0, 0}, g},
        {{0, 21, 0, 3 * M + 18}, marks},
        {{0, 3 * M + 20, 0, 3 * M + 20}, marks},
        {{0, 3 * (M - S) + 32, 0, 3 * (M - S) + 32}, marks},
        {{0, 3 * M + 23, 0, 3 * M + 23}, g},
        {{0, 3 * (M - S) + 35, 0, 3 * (M - S) + 35}, g},
        {{7, 0, N - S + 12, 0}, g},
        {{7, 18, N + 6, 3 * (M - S) + 41}, g},
        {{7, 3 * (M - S) + 35, N + 6, 3 * (M - S) + 35}, g},
        {{N + 7, 21, N - S + 12, 3 * M + 18}, g},
        {{N + 7, 3 * M + 20, N + 7, 3 * (M - S) + 29}, g},
        {{N + 7, 3 * (M - S) + 32, N + 8, 3 * (M - S) + 43}, g},
        {{N + 9, 3 * M + 20, N - S + 12, 3 * M + 20}, g},
        {{N + 8, 3 * M + 20, N + 8, 3 * M + 20}, g},
        {{N + 9, 3 * (M - S) + 32, N - S + 12, 3 * (M - S) + 32}, g},
    };
    for (const auto& s : sizes) grid.setFontSize(s.range, s.size);
}

}  // namespace kuv

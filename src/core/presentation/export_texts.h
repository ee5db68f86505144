#pragma once

#include "core/presentation/text_pair.h"

// The PDF, SVG and PNG export of the House: file dialog filters and messages, each in both
// languages.
namespace kuv::texts {

inline constexpr TextPair pdfFileFilter{"PDF文件(*.pdf)", "PDF file (*.pdf)"};
inline constexpr TextPair svgFileFilter{"SVG文件(*.svg)", "SVG file (*.svg)"};
inline constexpr TextPair pngFileFilter{"PNG图片(*.png)", "PNG picture (*.png)"};

// The success message: before the written file's path, after it.
inline constexpr TextPair houseExportSucceeded{"导出成功！\r\n(保存路径 - ",
                                               "Exported successfully!\r\n(Save path - "};
inline constexpr TextPair houseExportClosing{")", ")"};
inline constexpr TextPair houseExportFailed{"文件未能导出：", "The file could not be exported: "};
// Why nothing could be written: the picture itself could not be made.
inline constexpr TextPair houseExportNotRendered{"无法生成图形", "The picture could not be made"};

// The time report in the status bar.
inline constexpr TextPair timeHouseExport{"耗时（导出）：", "Time Consumption (Export): "};

}  // namespace kuv::texts

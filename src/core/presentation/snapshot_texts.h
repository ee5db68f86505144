#pragma once

#include "core/presentation/text_pair.h"

// The snapshot's messages, each in both languages.
namespace kuv::texts {

// The success message: before the size, between the size and the folder, after the folder.
inline constexpr TextPair snapshotSucceeded{"截图成功！ (", "Snapshotted successfully! ("};
inline constexpr TextPair snapshotSavePath{")\r\n(保存路径 - ", ")\r\n(Save path - "};
inline constexpr TextPair snapshotClosing{")", ")"};
inline constexpr TextPair snapshotFailed{"截图失败！", "failed to snapshot!"};
// The folder a failed picture was meant for, after the headline.
inline constexpr TextPair snapshotFailedFolder{"\r\n(保存路径 - ", "\r\n(Save path - "};

// Why a picture could not become a JPEG file.
inline constexpr TextPair jpegSizeOutOfRange{"图像尺寸超出JPEG的范围（1-65500像素）",
                                             "The picture's size is outside JPEG's range "
                                             "(1-65500 pixels)"};
inline constexpr TextPair jpegEncodingFailed{"图像无法编码为JPEG",
                                             "The picture could not be encoded as JPEG"};

}  // namespace kuv::texts

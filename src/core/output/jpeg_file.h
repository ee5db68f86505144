#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/io/file_access.h"

namespace kuv {

// Rows of 8-bit red, green, blue triplets, `stride` bytes from the start of one row to the next.
struct RgbPixels {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

struct JpegWriteResult {
    bool ok = false;
    FileFailure failure;  // why not, when it failed
};

// The pixels as a baseline JPEG at quality 100 with three 8-bit components, and `comment`, when
// there is one, in a comment marker (UTF-8, cut at the marker's 65,533 bytes); nullopt with the
// reason when they cannot be encoded (a size outside 1..65500 pixels).
std::optional<std::string> encodeJpeg(const RgbPixels& pixels, FileFailure* failure = nullptr,
                                      std::string_view comment = {});

// Encodes the pixels as encodeJpeg does and writes them to `path` through a temporary file in the
// same folder, so that `path` holds either the whole new picture or what it held before. An
// existing file of the name is replaced.
JpegWriteResult writeJpegFile(const std::string& path, const RgbPixels& pixels,
                              std::string_view comment = {});

struct JpegInfo {
    int width = 0;
    int height = 0;
    int components = 0;
    std::string comment;  // of the first comment marker
};

// The size, the number of colour components and the comment a JPEG file's header gives; nullopt
// when the file cannot be read or is no JPEG.
std::optional<JpegInfo> readJpegInfo(const std::string& path);

}  // namespace kuv

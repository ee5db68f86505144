/*
 * Turns RGB rows into JPEG bytes in memory, saves them to a file, and reads a JPEG's size,
 * component count and comment back without decoding its pixels. libjpeg reports errors by calling
 * a handler that must not return, so encoding and decoding each set a jump point first, and the
 * handler jumps there with the message stored. Compressed output grows inside a string through
 * three callbacks, and only a complete result reaches the file writer. State the library works on
 * is owned by the calling function, which outlives the jump.
 */
#include "core/output/jpeg_file.h"

// jpeglib.h needs FILE and size_t declared before it; jerror.h builds on jpeglib.h.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <vector>

#include "core/presentation/snapshot_texts.h"

namespace kuv {

namespace {

// At 100 libjpeg's quantisation steps all become 1, yet jpeg_set_defaults still stores the colour
// channels at half resolution in both directions.
constexpr int kQuality = 100;
constexpr int kLargestSide = JPEG_MAX_DIMENSION;

// libjpeg's default error handler ends the process; this one jumps back to the caller with the
// library's message.
struct ErrorJump {
    // Must stay the first member: libjpeg hands back only a pointer to it, and jumpBack casts that
    // to the whole struct.
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

// Warnings (a file cut short, say) end in an error or do not matter; nobody reads stderr.
void ignoreWarning(j_common_ptr) {}

[[noreturn]] void jumpBack(j_common_ptr info) {
    auto* error = reinterpret_cast<ErrorJump*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// The encoded bytes go straight into a string that grows as needed.
struct StringDestination {
    // First for the same reason: the output callbacks cast info->dest back to this struct.
    jpeg_destination_mgr manager{};
    std::string* bytes = nullptr;
};

// False when the memory is not there; libjpeg is told outside of any catch block.
bool grow(std::string& bytes, size_t size) noexcept {
    // An exception must not travel through libjpeg's C frames, so a failed allocation becomes a
    // return value.
    try {
        bytes.resize(size);
        return true;
    } catch (...) {
        return false;
    }
}

// Guesses three quarters of a byte per pixel, with a floor of 64 KiB: 1000 x 800 starts at 600,000
// bytes, 100 x 100 at 65,536.
void startOutput(j_compress_ptr info) {
    auto* dest = reinterpret_cast<StringDestination*>(info->dest);
    const size_t first =
        std::max<size_t>(size_t{1} << 16, size_t{info->image_width} * info->image_height * 3 / 4);
    if (!grow(*dest->bytes, first)) ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    dest->manager.next_output_byte = reinterpret_cast<JOCTET*>(dest->bytes->data());
    dest->manager.free_in_buffer = dest->bytes->size();
}

// Called when the buffer is completely full, so its whole size counts as used. 65,536 bytes become
// 131,072 and writing goes on at offset 65,536; the pointer is taken anew because resizing may
// move the string.
boolean continueOutput(j_compress_ptr info) {
    auto* dest = reinterpret_cast<StringDestination*>(info->dest);
    const size_t used = dest->bytes->size();
    if (!grow(*dest->bytes, used * 2)) ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    dest->manager.next_output_byte = reinterpret_cast<JOCTET*>(dest->bytes->data() + used);
    dest->manager.free_in_buffer = dest->bytes->size() - used;
    return TRUE;
}

// Cuts off the unused tail, so the string ends at the last byte written.
void finishOutput(j_compress_ptr info) {
    auto* dest = reinterpret_cast<StringDestination*>(info->dest);
    dest->bytes->resize(dest->bytes->size() - dest->manager.free_in_buffer);
}

// Everything the encoder touches lives with the caller, so nothing of it is lost to the jump.
struct Encoding {
    jpeg_compress_struct info{};
    ErrorJump error;
    StringDestination destination;
    std::string bytes;
    std::vector<JSAMPROW> rows;
};

bool encodeInto(Encoding& e, const RgbPixels& pixels, std::string_view comment) {
    e.info.err = jpeg_std_error(&e.error.manager);
    e.error.manager.error_exit = jumpBack;
    e.error.manager.output_message = ignoreWarning;
    // Has to come before the first call that can fail. setjmp gives 0 at first and 1 after a jump,
    // when the half-built compressor is released.
    if (setjmp(e.error.jump)) {
        jpeg_destroy_compress(&e.info);
        return false;
    }
    jpeg_create_compress(&e.info);
    e.destination.bytes = &e.bytes;
    e.destination.manager.init_destination = startOutput;
    e.destination.manager.empty_output_buffer = continueOutput;
    e.destination.manager.term_destination = finishOutput;
    e.info.dest = &e.destination.manager;
    e.info.image_width = static_cast<JDIMENSION>(pixels.width);
    e.info.image_height = static_cast<JDIMENSION>(pixels.height);
    e.info.input_components = 3;
    e.info.in_color_space = JCS_RGB;
    // Derives its defaults from the colour space set above and would overwrite a quality set
    // earlier.
    jpeg_set_defaults(&e.info);
    jpeg_set_quality(&e.info, kQuality, TRUE);
    jpeg_start_compress(&e.info, TRUE);
    // libjpeg takes extra markers only between starting the compression and the first row.
    if (!comment.empty()) {
        constexpr std::size_t kLongestComment = 65533;  // the marker's length field counts itself
        jpeg_write_marker(&e.info, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()),
                          static_cast<unsigned>(std::min(comment.size(), kLongestComment)));
    }
    // libjpeg only reads the rows, but its row type is not const.
    auto* first = const_cast<JSAMPLE*>(pixels.data);
    for (int y = 0; y < pixels.height; ++y)
        e.rows[static_cast<size_t>(y)] = first + y * pixels.stride;
    // A call may accept fewer rows than offered; next_scanline tells where to resume.
    while (e.info.next_scanline < e.info.image_height)
        jpeg_write_scanlines(&e.info, e.rows.data() + e.info.next_scanline,
                             e.info.image_height - e.info.next_scanline);
    jpeg_finish_compress(&e.info);
    jpeg_destroy_compress(&e.info);
    return true;
}

struct Decoding {
    jpeg_decompress_struct info{};
    ErrorJump error;
    JpegInfo header;
};

bool readHeaderInto(Decoding& d, const std::string& bytes) {
    d.info.err = jpeg_std_error(&d.error.manager);
    d.error.manager.error_exit = jumpBack;
    d.error.manager.output_message = ignoreWarning;
    if (setjmp(d.error.jump)) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    jpeg_create_decompress(&d.info);
    // Must precede reading the header, since comment markers are otherwise skipped.
    jpeg_save_markers(&d.info, JPEG_COM, 0xFFFF);
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    const bool ok = jpeg_read_header(&d.info, TRUE) == JPEG_HEADER_OK;
    d.header = {static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height),
                d.info.num_components, {}};
    // The marker data belongs to libjpeg and has no terminating zero, so it is copied by length
    // before the destroy call frees it.
    for (jpeg_saved_marker_ptr m = d.info.marker_list; m; m = m->next)
        if (m->marker == JPEG_COM) {
            d.header.comment.assign(reinterpret_cast<const char*>(m->data), m->data_length);
            break;
        }
    jpeg_destroy_decompress(&d.info);
    return ok;
}

}  // namespace

std::optional<std::string> encodeJpeg(const RgbPixels& pixels, FileFailure* failure,
                                      std::string_view comment) {
    if (pixels.width < 1 || pixels.height < 1 || pixels.width > kLargestSide ||
        pixels.height > kLargestSide || !pixels.data) {
        if (failure)
            *failure = {std::string(texts::jpegSizeOutOfRange.en), texts::jpegSizeOutOfRange};
        return std::nullopt;
    }
    Encoding e;
    e.rows.resize(static_cast<size_t>(pixels.height));
    if (encodeInto(e, pixels, comment)) return std::move(e.bytes);
    if (failure) *failure = {e.error.message, texts::jpegEncodingFailed};
    return std::nullopt;
}

JpegWriteResult writeJpegFile(const std::string& path, const RgbPixels& pixels,
                              std::string_view comment) {
    JpegWriteResult result;
    const std::optional<std::string> bytes = encodeJpeg(pixels, &result.failure, comment);
    // When encoding fails the path is not touched, and the failure keeps the encoder's reason.
    result.ok = bytes && writeFileAtomically(path, *bytes, &result.failure);
    return result;
}

std::optional<JpegInfo> readJpegInfo(const std::string& path) {
    const std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    Decoding d;
    if (!readHeaderInto(d, *bytes)) return std::nullopt;
    return d.header;
}

}  // namespace kuv

// The snapshot's JPEG encoding against libjpeg-turbo's own command-line encoder, cjpeg, on the
// same pixels: a 1920x1080 picture of the main window over the largest filled document. The
// reference does what `cjpeg -quality 100` does with a PPM file: the library's defaults (4:2:0
// colour, the accurate integer DCT, standard Huffman tables) at quality 100, scanline by
// scanline. Goal: the snapshot's encoding within 1.2x of the reference.
//
// KUV_SNAPSHOT_PPM=/path/shot.ppm writes the pixels as a PPM file, so that the cjpeg program
// itself can be timed on them.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/shown_window.h"
#include "bench/filled_document.h"
#include "core/io/document_file.h"
#include "core/io/settings_file.h"
#include "core/output/jpeg_file.h"
#include "gui/io/document_commands.h"
#include "gui/document/document_session.h"
#include "gui/output/snapshot_command.h"
#include "gui/platform/qt_clock.h"
#include "gui/presentation/presentation.h"
#include "gui/window/main_window.h"

namespace {

// A main window covering a 1920x1080 screen, over the largest filled document.
struct SnapshotWindow {
    ShownWindow shown{kuv::bench::filledDocument()};
    bool opened = shown.open();
    kuv::SnapshotCommand* snapshot = shown.window.findChild<kuv::SnapshotCommand*>();

    SnapshotWindow() { snapshot->setFolder(shown.folder.path().toStdString()); }
};

void writePpm(const QImage& image, const char* path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << image.width() << ' ' << image.height() << "\n255\n";
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 3);
}

// The picture the snapshot of the whole window takes, in RGB888.
const QImage& windowPicture() {
    static const QImage picture = [] {
        SnapshotWindow shown;
        QImage image = shown.snapshot->capture(kuv::SnapshotCommand::Scope::Window);
        if (const char* ppm = std::getenv("KUV_SNAPSHOT_PPM")) writePpm(image, ppm);
        return image;
    }();
    return picture;
}

kuv::RgbPixels pixelsOf(const QImage& image) {
    return {image.constBits(), image.width(), image.height(), image.bytesPerLine()};
}

// cjpeg's encoding: the defaults for RGB input, quality 100 (without forcing baseline tables,
// which makes no difference at 100), one scanline per call as it reads them from the PPM file.
void cjpegEncode(const QImage& image, jpeg_compress_struct& info) {
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, FALSE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPLE*>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
}

// Encoding alone, into memory.
void BM_SnapshotEncode(benchmark::State& state) {
    const QImage& image = windowPicture();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<std::string> jpeg = kuv::encodeJpeg(pixelsOf(image));
        if (!jpeg) {
            state.SkipWithError("encoding failed");
            break;
        }
        bytes = jpeg->size();
    }
    state.counters["jpeg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SnapshotEncode)->Unit(benchmark::kMillisecond);

void BM_CjpegReferenceEncode(benchmark::State& state) {
    const QImage& image = windowPicture();
    size_t bytes = 0;
    for (auto _ : state) {
        jpeg_compress_struct info{};
        jpeg_error_mgr error{};
        info.err = jpeg_std_error(&error);
        jpeg_create_compress(&info);
        unsigned char* buffer = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&info, &buffer, &size);
        cjpegEncode(image, info);
        jpeg_destroy_compress(&info);
        bytes = size;
        std::free(buffer);
    }
    state.counters["jpeg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CjpegReferenceEncode)->Unit(benchmark::kMillisecond);

// Encoding and writing the file: the snapshot through a temporary file flushed to disk and
// renamed; the reference straight into the file, as cjpeg writes its output.
void BM_SnapshotWriteFile(benchmark::State& state) {
    const QImage& image = windowPicture();
    QTemporaryDir folder;
    const std::string path = folder.filePath("20270101090503.jpg").toStdString();
    for (auto _ : state) {
        if (!kuv::writeJpegFile(path, pixelsOf(image)).ok) {
            state.SkipWithError("writing failed");
            break;
        }
    }
}
BENCHMARK(BM_SnapshotWriteFile)->Unit(benchmark::kMillisecond);

void BM_CjpegReferenceWriteFile(benchmark::State& state) {
    const QImage& image = windowPicture();
    QTemporaryDir folder;
    const std::string path = folder.filePath("reference.jpg").toStdString();
    for (auto _ : state) {
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) {
            state.SkipWithError("cannot open the file");
            break;
        }
        jpeg_compress_struct info{};
        jpeg_error_mgr error{};
        info.err = jpeg_std_error(&error);
        jpeg_create_compress(&info);
        jpeg_stdio_dest(&info, file);
        cjpegEncode(image, info);
        jpeg_destroy_compress(&info);
        std::fclose(file);
    }
}
BENCHMARK(BM_CjpegReferenceWriteFile)->Unit(benchmark::kMillisecond);

// The whole command from the menu item to the message: hiding the furniture, rendering the
// window, encoding, writing, reading the size back and restoring the window.
void BM_SnapshotKuvCommand(benchmark::State& state) {
    SnapshotWindow shown;
    for (auto _ : state) {
        if (shown.snapshot->run(kuv::SnapshotCommand::Scope::House).empty()) {
            state.SkipWithError("snapshot failed");
            break;
        }
    }
}
BENCHMARK(BM_SnapshotKuvCommand)->Unit(benchmark::kMillisecond);

}  // namespace

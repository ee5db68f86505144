/*
 * Writes small pictures with writeJpegFile and encodeJpeg and checks them from two sides:
 * readJpegInfo for the header, and a separate libjpeg decode for size and colour. TestPicture
 * supplies the input and the expected colours, and decode turns a written file back into tightly
 * packed RGB rows. The failure tests also compare the listing of a temporary folder, so a leftover
 * partial file shows as well as a damaged target.
 */
#include "core/output/jpeg_file.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../io/io_test_support.h"
#include "core/presentation/snapshot_texts.h"

namespace kuv {
namespace {

namespace fs = std::filesystem;

// A picture with rows padded beyond their pixels: six flat 16x16 fields in red, green, blue on
// top and white, black, grey below, so that a swapped channel or a wrong row step shows in the
// decoded colours. The padding is filled with a colour the picture does not have.
struct TestPicture {
    static constexpr int width = 48;
    static constexpr int height = 32;
    // 48 * 3 + 13 = 157 bytes, odd on purpose: a writer that steps by 144 bytes, or rounds the row
    // up to a multiple of four, drifts from the second row on.
    static constexpr std::ptrdiff_t stride = width * 3 + 13;
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(stride * height, 0x5A);

    struct Rgb {
        int r, g, b;
    };
    // Takes coordinates inside the picture only, as x / 16 indexes a table of three. For example
    // (40, 24) gives bottom[2], the grey field.
    static Rgb fieldColour(int x, int y) {
        static const Rgb top[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
        static const Rgb bottom[] = {{255, 255, 255}, {0, 0, 0}, {128, 128, 128}};
        return (y < 16 ? top : bottom)[x / 16];
    }

    // Fills the first 144 bytes of each row and leaves the last 13 at the padding value.
    TestPicture() {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Rgb c = fieldColour(x, y);
                std::uint8_t* p = bytes.data() + y * stride + x * 3;
                p[0] = static_cast<std::uint8_t>(c.r);
                p[1] = static_cast<std::uint8_t>(c.g);
                p[2] = static_cast<std::uint8_t>(c.b);
            }
    }
    // Passes on the address of this object's own buffer, so the picture has to outlive the use of
    // the result.
    RgbPixels pixels() const { return {bytes.data(), width, height, stride}; }
};

// The decoded pixels of a JPEG file, read with libjpeg itself rather than with the code under
// test.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    // Rows have no padding here, unlike in TestPicture: (8, 24) in a picture 48 wide starts at
    // byte (24 * 48 + 8) * 3 = 3480. Nothing checks the range, so callers assert the size first.
    const std::uint8_t* at(int x, int y) const { return rgb.data() + (y * width + x) * 3; }
};

// A file that cannot be opened gives width and height 0, which fails the callers' size checks. A
// fatal decoding error does not return at all, because libjpeg's standard handler exits the
// process.
Decoded decode(const std::string& path) {
    Decoded out;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return out;
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    // The handler must be in place before the decompressor is created, as creating it can already
    // report an error.
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // Reading the header sets the default output colours, so the choice of RGB has to come after
    // it and before decompression starts.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.rgb.resize(static_cast<size_t>(out.width * out.height * 3));
    while (info.output_scanline < info.output_height) {
        // libjpeg advances output_scanline with each row read, so it serves both as the loop
        // counter and as the index of the next row to fill.
        JSAMPROW row = out.rgb.data() + info.output_scanline * out.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return out;
}

// A sorted set makes the comparison independent of the order in which the system lists the folder.
std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(JpegFile, ACommentIsWrittenInItsMarkerAndCutToItsLength) {
    TempFolder folder;
    const TestPicture picture;
    // A multi-byte text, one too long for a marker, and none at all. All go to the same path, so
    // the later rounds also replace a file.
    for (const std::string& comment :
         {std::string("计算方法：标度 5-3-1"), std::string(70000, 'x'), std::string()}) {
        const std::string path = folder.file("commented.jpg");
        ASSERT_TRUE(writeJpegFile(path, picture.pixels(), comment).ok);
        const std::optional<JpegInfo> info = readJpegInfo(path);
        ASSERT_TRUE(info);
        // A marker's two-byte length counts itself, which leaves 65535 - 2 = 65533 bytes of text.
        // The long comment loses 4467 bytes; substr leaves the shorter ones whole.
        EXPECT_EQ(info->comment, comment.substr(0, 65533));
        EXPECT_EQ(decode(path).width, TestPicture::width);  // and the picture is whole
    }
}

TEST(JpegFile, WrittenPictureReadsBackWithItsSizeComponentsAndColours) {
    TempFolder folder;
    const std::string path = folder.file("20270101090503.jpg");
    const TestPicture picture;
    const JpegWriteResult result = writeJpegFile(path, picture.pixels());
    ASSERT_TRUE(result.ok) << result.failure.reason;

    const std::optional<JpegInfo> info = readJpegInfo(path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, TestPicture::width);
    EXPECT_EQ(info->height, TestPicture::height);
    EXPECT_EQ(info->components, 3);
    // The picture is the only entry, so no helper file of the write remains.
    EXPECT_EQ(entriesOf(folder.path()), std::set<std::string>{"20270101090503.jpg"});

    const Decoded decoded = decode(path);
    ASSERT_EQ(decoded.width, TestPicture::width);
    ASSERT_EQ(decoded.height, TestPicture::height);
    // Quality 100 keeps flat fields within a few steps of their colour, away from the edges
    // where the halved colour resolution blends neighbours.
    for (int fy = 0; fy < 2; ++fy)
        for (int fx = 0; fx < 3; ++fx) {
            // The middle of the field: fx 2 and fy 1 give (40, 24).
            const int x = fx * 16 + 8, y = fy * 16 + 8;
            const TestPicture::Rgb want = TestPicture::fieldColour(x, y);
            const std::uint8_t* got = decoded.at(x, y);
            EXPECT_NEAR(got[0], want.r, 3) << "field " << fx << "," << fy;
            EXPECT_NEAR(got[1], want.g, 3) << "field " << fx << "," << fy;
            EXPECT_NEAR(got[2], want.b, 3) << "field " << fx << "," << fy;
        }
}

TEST(JpegFile, BaselineAtQualityHundredHasOnlyUnitQuantisationSteps) {
    const TestPicture picture;
    const std::optional<std::string> bytes = encodeJpeg(picture.pixels());
    ASSERT_TRUE(bytes);
    // Searching the raw bytes works because compressed data follows every FF byte of its own with
    // a zero or a restart marker, so it cannot imitate a frame marker.
    EXPECT_NE(bytes->find("\xFF\xC0"), std::string::npos) << "baseline frame";
    EXPECT_EQ(bytes->find("\xFF\xC2"), std::string::npos) << "no progressive frame";
    // Each baseline DQT segment: FF DB, length, then per table one byte of precision and id and
    // 64 steps. Quality 100 makes every step 1.
    int tables = 0;
    for (size_t i = 0; i + 4 < bytes->size(); ++i) {
        if (static_cast<unsigned char>((*bytes)[i]) != 0xFF ||
            static_cast<unsigned char>((*bytes)[i + 1]) != 0xDB)
            continue;
        // The length is big-endian and counts its own two bytes, so the segment ends at i + 2 +
        // length. One table gives 67, two in one segment give 132. The casts keep bytes above 127
        // from turning negative.
        const size_t length = static_cast<unsigned char>((*bytes)[i + 2]) * 256u +
                              static_cast<unsigned char>((*bytes)[i + 3]);
        for (size_t t = i + 4; t + 65 <= i + 2 + length; t += 65, ++tables) {
            // The stride of 65 bytes holds only for 8-bit steps, so anything else has to stop the
            // test here.
            ASSERT_EQ((*bytes)[t] >> 4, 0) << "8-bit steps";
            for (size_t k = 1; k <= 64; ++k) EXPECT_EQ((*bytes)[t + k], 1) << "table " << tables;
        }
    }
    // Without this count a stream in which no table was found would pass.
    EXPECT_EQ(tables, 2);  // brightness and colour
}

TEST(JpegFile, AnExistingFileOfTheNameIsReplaced) {
    TempFolder folder;
    const std::string path = folder.file("20210305090702.jpg");
    writeBytes(path, "an older snapshot");
    const TestPicture picture;
    // Same buffer and stride, smaller size: this describes the top left 20x10 corner. The first
    // write replaces a file that is no JPEG, the second replaces a JPEG.
    RgbPixels smaller = picture.pixels();
    smaller.width = 20;
    smaller.height = 10;
    ASSERT_TRUE(writeJpegFile(path, smaller).ok);
    ASSERT_TRUE(writeJpegFile(path, picture.pixels()).ok);

    const std::optional<JpegInfo> info = readJpegInfo(path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, TestPicture::width);
    EXPECT_EQ(entriesOf(folder.path()), std::set<std::string>{"20210305090702.jpg"});
}

TEST(JpegFile, AFolderThatIsNotThereFailsWithTheSystemsReason) {
    TempFolder folder;
    const TestPicture picture;
    const JpegWriteResult result = writeJpegFile(folder.file("gone/x.jpg"), picture.pixels());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure.reason, "No such file or directory");
    EXPECT_TRUE(entriesOf(folder.path()).empty());
}

TEST(JpegFile, AFolderUnderTheNameIsLeftAloneAndNothingIsLeftBehind) {
    TempFolder folder;
    fs::create_directory(folder.path() / "x.jpg");
    const TestPicture picture;
    const JpegWriteResult result = writeJpegFile(folder.file("x.jpg"), picture.pixels());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.failure.reason.empty());
    EXPECT_TRUE(fs::is_directory(folder.path() / "x.jpg"));
    EXPECT_EQ(entriesOf(folder.path()), std::set<std::string>{"x.jpg"});
}

// A disk that fills up halfway through the picture: the process may write no more than a few
// bytes per file, which also holds for root, who may write into any folder.
TEST(JpegFile, AWriteThatFailsHalfwayKeepsTheFormerFileWhole) {
    TempFolder folder;
    const std::string path = folder.file("20270101090503.jpg");
    writeBytes(path, "the former picture");
    const TestPicture picture;

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
    // Only the soft limit is lowered; the hard one stays, so the process may raise it again
    // without privileges.
    rlimit small = before;
    // Enough for the start of a file but not for the headers, whose two quantisation tables alone
    // take 128 bytes.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const JpegWriteResult result = writeJpegFile(path, picture.pixels());
    // Restored before the checks, because the limit holds for the whole process and would hit
    // later tests too.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure.reason, "File too large");
    EXPECT_EQ(readBytes(path), "the former picture");
    EXPECT_EQ(entriesOf(folder.path()), std::set<std::string>{"20270101090503.jpg"});
}

TEST(JpegFile, PicturesOutsideJpegsSizeRangeAreRefusedWithoutAFile) {
    TempFolder folder;
    const TestPicture picture;
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{0, 32}, Case{48, 0}, Case{-1, 32}, Case{65501, 1}, Case{1, 65501}}) {
        // The buffer stays that of the 48x32 picture whatever size is claimed, so the refusal must
        // come before pixels are read. The upper cases lie one beyond libjpeg's limit of 65500.
        RgbPixels pixels = picture.pixels();
        pixels.width = c.width;
        pixels.height = c.height;
        const JpegWriteResult result = writeJpegFile(folder.file("x.jpg"), pixels);
        EXPECT_FALSE(result.ok) << c.width << "x" << c.height;
        EXPECT_EQ(result.failure.refusal.en, texts::jpegSizeOutOfRange.en);
    }
    EXPECT_TRUE(entriesOf(folder.path()).empty());
}

TEST(JpegFile, HeaderOfAnythingButAJpegIsNotRead) {
    TempFolder folder;
    writeBytes(folder.file("empty.jpg"), "");
    writeBytes(folder.file("text.jpg"), "[Settings]\r\nLan=EN\r\n");
    // Opens like a JPEG but ends before a frame header could give the size.
    writeBytes(folder.file("start.jpg"), "\xFF\xD8\xFF");
    // On Linux a folder can be opened for reading and fails only at the first read, which is a
    // different path from a missing file.
    fs::create_directory(folder.path() / "folder.jpg");
    for (const char* name : {"missing.jpg", "empty.jpg", "text.jpg", "start.jpg", "folder.jpg"})
        EXPECT_FALSE(readJpegInfo(folder.file(name))) << name;
}

}  // namespace
}  // namespace kuv

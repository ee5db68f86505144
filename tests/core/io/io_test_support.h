#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "core/matrix/house_document.h"
#include "core/matrix/matrix_layout.h"

namespace kuv {

// A folder of its own for each test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kuv_io_XXXXXX").string();
        if (mkdtemp(pattern.data())) m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs `call` next to the named pipe at `fifo`, which `call` must refuse without opening it.
// Should it open the pipe anyway and wait there for a writer, a writer comes and goes at once,
// so that the fault shows as a wrong result instead of a test that never ends.
template <class Call>
auto besidePipe(const std::string& fifo, Call call) {
    std::thread writer([&fifo] {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);  // waits for a reader
        if (fd >= 0) ::close(fd);
    });
    auto result = call();
    // The reader the writer waits for when `call` left the pipe alone.
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    if (fd >= 0) ::close(fd);
    return result;
}

inline LayoutContext testContext(bool english = false) {
    LayoutContext c;
    c.isEnglish = english;
    return c;
}

// An empty document of the shape, as the start dialog lays it out.
inline HouseDocument laidOut(const DocumentShape& shape) {
    HouseDocument doc;
    doc.shape = shape;
    doc.unitWidth = 18;
    doc.rowHeight = 21;
    doc.roofHeight = 180;
    buildMatrixLayout(doc, ScreenMetrics{}, testContext());
    return doc;
}

// A document with a distinct text in every cell and caption a file keeps, so that a text that
// lands at a wrong address shows.
inline HouseDocument filledDocument(const DocumentShape& shape) {
    HouseDocument doc = laidOut(shape);
    MatrixGrid& g = doc.grid;
    const int N = shape.N(), M = shape.M();
    auto name = [](const char* what, int n) { return std::string(what).append(std::to_string(n)); };
    for (int j = 1; j <= M; ++j) {
        const int col = shape.technicalColumn(j);
        g.setText(0, col, j % 3 == 0 ? "" : (j % 2 ? "+" : "-"));
        doc.headerCaptions[static_cast<size_t>(j + 1)] = name("技术要求", j);
        g.setText(1, col, doc.headerCaptions[static_cast<size_t>(j + 1)]);
    }
    for (int k = 1; k <= shape.namedRoleCount(); ++k) {
        doc.headerCaptions[static_cast<size_t>(21 + k)] = name("对手", k);
        g.setText(1, shape.ratingColumn(k), doc.headerCaptions[static_cast<size_t>(21 + k)]);
    }
    for (int i = 1; i <= N; ++i) {
        const int row = shape.customerRow(i);
        g.setText(row, 0, name("客户需求 ", i));
        g.setText(row, DocumentShape::importanceColumn, std::to_string(i % 10 + 1));
        for (int k = 1; k <= shape.ratingRoleCount(); ++k)
            g.setText(row, shape.ratingColumn(k), std::to_string((i + k) % 5 + 1));
        g.setText(row, shape.salesPointColumn(), i % 2 ? "1.2" : "1.5");
        for (int j = 1; j <= M; ++j)
            g.setText(row, shape.technicalColumn(j), (i + j) % 4 == 0 ? "" : name("", i * 100 + j));
    }
    for (int k = 1; k <= shape.ratingRoleCount(); ++k) {
        const int row = shape.technicalRatingRow(k);
        if (k <= shape.namedRoleCount()) g.setText(row, 0, name("评估者", k));
        for (int j = 1; j <= M; ++j)
            g.setText(row, shape.technicalColumn(j), name("r", k * 100 + j));
    }
    for (size_t m = 0; m < doc.markers.size(); ++m)
        doc.markers[m] = m % 3 == 0 ? Correlation::Positive
                                    : (m % 3 == 1 ? Correlation::Negative : Correlation::None);
    doc.cornerTechnicalCaption = "技术\r\n指标";
    doc.cornerCustomerCaption = "客户\r\n心声";
    doc.description = "第一行\r\n第二行 = 二\r\n\r\n[不是节]";
    doc.brushes = {false, true, false};
    return doc;
}

// Everything a document file carries, compared piece by piece so that a failure names the piece.
inline void expectSameDocument(const HouseDocument& expected, const HouseDocument& actual) {
    ASSERT_EQ(expected.shape, actual.shape);
    EXPECT_EQ(expected.rowHeight, actual.rowHeight);
    EXPECT_EQ(expected.roofHeight, actual.roofHeight);
    const MatrixGrid& a = expected.grid;
    const MatrixGrid& b = actual.grid;
    ASSERT_EQ(a.rowCount(), b.rowCount());
    ASSERT_EQ(a.columnCount(), b.columnCount());
    for (int r = 0; r < a.rowCount(); ++r)
        for (int c = 0; c < a.columnCount(); ++c)
            EXPECT_EQ(a.text(r, c), b.text(r, c)) << "cell (" << r << ", " << c << ")";
    EXPECT_EQ(expected.headerCaptions, actual.headerCaptions);
    EXPECT_EQ(expected.cornerTechnicalCaption, actual.cornerTechnicalCaption);
    EXPECT_EQ(expected.cornerCustomerCaption, actual.cornerCustomerCaption);
    EXPECT_EQ(expected.markers, actual.markers);
    EXPECT_EQ(expected.description, actual.description);
    EXPECT_EQ(expected.brushes, actual.brushes);
}

}  // namespace kuv

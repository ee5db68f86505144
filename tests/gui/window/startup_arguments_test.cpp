/*
 * Checks how a command line is read and what the main window does with the file it names.
 * informationRequest and argumentsBeforeApplication take a raw argc and argv, while
 * parseStartupArguments takes a string list with the program name first. A parse reports through
 * its result: a non-empty error marks a usage error, and exportFormat stays unset unless an export
 * is asked for. The last two tests skip the parser and hand a path straight to window->start(),
 * then look at the session, the grid and the dialogs that were raised.
 */
#include "gui/window/startup_arguments.h"

#include <QDir>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gui/window/start_dialog.h"
#include "gui/window/start_dialog_controller.h"
#include "support/main_window_fixture.h"

namespace kuv {
namespace {

// The program name goes first, as in argv, and is not taken for a file: command({}) parses to an
// empty one. fromUtf8 matters because a path below holds Chinese characters.
QStringList command(std::initializer_list<const char*> arguments) {
    QStringList list{QStringLiteral("kuvalan")};
    for (const char* a : arguments) list << QString::fromUtf8(a);
    return list;
}

TEST(StartupArguments, AFileIsTakenAsAnAbsolutePath) {
    EXPECT_TRUE(parseStartupArguments(command({})).file.isEmpty());
    EXPECT_EQ(parseStartupArguments(command({"/tmp/房屋.kuv"})).file,
              QStringLiteral("/tmp/房屋.kuv"));
    // A relative name is resolved against the current directory, so the expected path is built at
    // run time and holds wherever the test is run.
    EXPECT_EQ(parseStartupArguments(command({"a.kuv"})).file, QDir::current().absoluteFilePath("a.kuv"));
    // A name that looks like an option is still a file after "--".
    EXPECT_EQ(parseStartupArguments(command({"--", "-x.kuv"})).file,
              QDir::current().absoluteFilePath("-x.kuv"));
    const StartupArguments bench = parseStartupArguments(command({"--startup-bench"}));
    EXPECT_TRUE(bench.startupBench);
    EXPECT_TRUE(bench.error.isEmpty());
}

TEST(StartupArguments, UnknownOptionsAndSecondFilesAreUsageErrors) {
    EXPECT_FALSE(parseStartupArguments(command({"--nonsense"})).error.isEmpty());
    EXPECT_FALSE(parseStartupArguments(command({"a.kuv", "b.kuv"})).error.isEmpty());
}

TEST(StartupArguments, AnExportNamesFormatDocumentAndOutput) {
    const StartupArguments pdf =
        parseStartupArguments(command({"--export", "pdf", "a.kuv", "-o", "out/a.pdf"}));
    EXPECT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
    EXPECT_EQ(pdf.exportFormat, HouseExportFormat::Pdf);
    EXPECT_EQ(pdf.file, QDir::current().absoluteFilePath("a.kuv"));
    EXPECT_EQ(pdf.exportOutput, QDir::current().absoluteFilePath("out/a.pdf"));
    // The other spelling of the same options: values joined with =, the document between them and
    // the format in capitals. The output comes back as given, with no .png added.
    const StartupArguments png =
        parseStartupArguments(command({"--output=/tmp/x", "/tmp/b.kuv", "--export=PNG"}));
    EXPECT_TRUE(png.error.isEmpty()) << png.error.toStdString();
    EXPECT_EQ(png.exportFormat, HouseExportFormat::Png);
    EXPECT_EQ(png.exportOutput, QStringLiteral("/tmp/x"));
    // Without --export nothing is exported.
    EXPECT_FALSE(parseStartupArguments(command({"a.kuv"})).exportFormat);
}

TEST(StartupArguments, AnIncompleteExportIsAUsageErrorAndTheUsageNamesExport) {
    const std::initializer_list<const char*> wrong[] = {
        {"--export", "jpg", "a.kuv", "-o", "a.jpg"},   // no such format
        {"--export", "svg", "-o", "a.svg"},            // no document
        {"--export", "svg", "a.kuv"},                  // no output
        {"--export", "svg", "a.kuv", "-o", ""},        // an empty output
        {"--export"},                                  // no format either
        {"a.kuv", "-o", "a.svg"},                      // an output without an export
        {"--export", "pdf", "--startup-bench", "a.kuv", "-o", "a.pdf"},
        {"-"},                                         // standard input is for an export only
    };
    for (const auto& arguments : wrong) {
        const StartupArguments parsed = parseStartupArguments(command(arguments));
        // The first argument labels a failure, so every list in the table needs at least one
        // entry.
        EXPECT_FALSE(parsed.error.isEmpty()) << *arguments.begin();
        // Even where -o named a path, as in the sixth entry, a failed parse hands none back.
        EXPECT_TRUE(parsed.exportOutput.isEmpty());
    }
    EXPECT_TRUE(startupUsage().contains(QStringLiteral("--export pdf|svg|png FILE.kuv -o OUT")));
}

// "-" stands for standard input and output in an export, and is no file name there.
TEST(StartupArguments, AnExportReadsAndWritesTheStandardStreamsForADash) {
    // Read as a relative name, a dash would come back as the current directory with "/-" at its
    // end, so both fields are compared with the bare dash.
    const StartupArguments parsed =
        parseStartupArguments(command({"--export", "svg", "-", "-o", "-"}));
    EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    EXPECT_EQ(parsed.file, QStringLiteral("-"));
    EXPECT_EQ(parsed.exportOutput, QStringLiteral("-"));
}

// --help and --version are answered from the arguments alone, before anything needs a display.
TEST(StartupArguments, HelpAndVersionAreReadBeforeAnythingElse) {
    // The casts give the literals the type of main's argv; the called function must not write
    // through them. No null pointer follows the last entry, so argc alone ends the list: {"a.kuv",
    // "--help"} gives 3.
    const auto request = [](std::initializer_list<const char*> arguments) {
        std::vector<char*> argv{const_cast<char*>("kuvalan")};
        for (const char* a : arguments) argv.push_back(const_cast<char*>(a));
        return informationRequest(static_cast<int>(argv.size()), argv.data());
    };
    // The answer includes its line end and the version number, so this text changes with each new
    // version.
    EXPECT_EQ(request({"--version"}), std::optional<std::string>("kuvalan v5.5\n"));
    ASSERT_TRUE(request({"a.kuv", "--help"}));
    EXPECT_NE(request({"-h"})->find("Usage: kuvalan [FILE.kuv]"), std::string::npos);
    EXPECT_NE(request({"--help"})->find("--export"), std::string::npos);
    // An empty optional means that no information was asked for.
    EXPECT_FALSE(request({"a.kuv"}));
    EXPECT_FALSE(request({"--", "--help"}));  // a file of that name
}

// Usage errors are found in the raw command line, before the application (and its display)
// exists: Qt's own options are left to Qt, the program's are read as they will be.
TEST(StartupArguments, TheRawCommandLineLeavesQtItsOwnOptions) {
    // Joining with spaces lets a case read like a command line but hides where an argument ends,
    // so keep spaces out of the table's arguments.
    const auto raw = [](std::initializer_list<const char*> arguments) {
        std::vector<char*> argv{const_cast<char*>("kuvalan")};
        for (const char* a : arguments) argv.push_back(const_cast<char*>(a));
        return argumentsBeforeApplication(static_cast<int>(argv.size()), argv.data())
            .join(QLatin1Char(' '));
    };
    // -platform and -display take the next word with them, -reverse goes alone, and --style=Fusion
    // carries its value. --bogus has to survive to be reported as unknown, and after "--" even
    // -platform is kept as a file name.
    const struct {
        std::initializer_list<const char*> given;
        const char* seen;
    } cases[] = {
        {{"-platform", "offscreen", "a.kuv"}, "kuvalan a.kuv"},
        {{"--style=Fusion", "-reverse", "a.kuv"}, "kuvalan a.kuv"},
        {{"-display", ":1", "--bogus"}, "kuvalan --bogus"},
        {{"a.kuv", "--", "-platform"}, "kuvalan a.kuv -- -platform"},
        {{"--export", "pdf", "a.kuv", "-o", "b.pdf"}, "kuvalan --export pdf a.kuv -o b.pdf"},
    };
    for (const auto& c : cases) EXPECT_EQ(raw(c.given), QString::fromUtf8(c.seen));
}

using StartUpTest = testing::MainWindowFixture;

TEST_F(StartUpTest, AFileGivenAtStartUpIsOpenedInsteadOfTheStartDialog) {
    settings.setValue("Start", "真");
    // The text is saved, then cleared, and the session is laid out empty, so finding it in the
    // grid after start() proves that it came from the file.
    session.setCellText(7, 0, "耐用");
    const std::string path = tempPath("given.kuv");
    ASSERT_TRUE(session.save(path, false, clock.now()).ok());
    session.setCellText(7, 0, "");
    session.layoutEmpty({3, 3, 1}, document().unitWidth, 17, 160, window->screenMetrics(), {});

    window->start(path);
    EXPECT_EQ(session.documentPath(), path);
    EXPECT_EQ(grid().text(7, 0), "耐用");
    EXPECT_TRUE(window->windowTitle().contains(QString::fromStdString(path)));
    EXPECT_EQ(window->startDialog().dialog(), nullptr);
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(StartUpTest, AFileThatCannotBeReadIsReportedAndLeavesTheUntitledDocument) {
    const std::string path = tempPath("folder.kuv");
    // A folder with a document's name exists but cannot be read as a file, which makes this a
    // different failure from the missing file started next.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path)));
    window->start(path);
    window->start(tempPath("missing.kuv"));
    // Each failed start raises one message. ASSERT ends the test here on a wrong count, before
    // asked[0] is read.
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_NE(dialogs.asked[0].text.find(path), std::string::npos);
    // A failed path kept in the session would make the untitled document pass for that file.
    EXPECT_TRUE(session.documentPath().empty());
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(document().shape, (DocumentShape{15, 20, 0}));
}

}  // namespace
}  // namespace kuv

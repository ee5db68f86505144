#include <cstdio>
#include <cstring>
#include <string>

#include "cli/calc_report.h"
#include "core/calc/recalculation.h"
#include "core/io/document_file.h"
#include "core/presentation/texts.h"

namespace {

constexpr const char* kUsage =
    "Usage: kuvalan-cli calc [--json] [--lang zh|en] FILE.kuv\n"
    "\n"
    "Reads a Kuvalan document, checks every input as the editor does and recalculates the\n"
    "improvement ratios, weights, technical importances and both indexes. Prints the results as\n"
    "the editor would show them: a readable table, or one JSON object with --json. Messages are\n"
    "Chinese unless --lang en is given.\n"
    "\n"
    "Exit status: 0 when every input was accepted, 1 when a value was refused (the results are\n"
    "null when the refusal ended the calculation), 2 when the file cannot be read or is refused.\n";

int usageError(const char* what) {
    std::fprintf(stderr, "kuvalan-cli: %s\n\n%s", what, kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    bool english = false;
    std::string file;
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc < 2 || std::strcmp(argv[1], "calc") != 0) return usageError("expected a command");
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--json") {
            json = true;
        } else if (arg == "--lang" && i + 1 < argc) {
            const std::string lang = argv[++i];
            if (lang != "zh" && lang != "en") return usageError("--lang takes zh or en");
            english = lang == "en";
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            return usageError(("unknown option " + arg).c_str());
        } else if (file.empty()) {
            file = arg;
        } else {
            return usageError("more than one file given");
        }
    }
    if (file.empty()) return usageError("no file given");

    kuv::HouseDocument doc;
    doc.unitWidth = 18;
    const kuv::FileResult read =
        kuv::loadDocumentFile(doc, file, kuv::ScreenMetrics{}, kuv::LayoutContext{{}, english, 8});
    if (!read.ok()) {
        const kuv::TextPair& message = read.status == kuv::FileStatus::ShapeRefused
                                           ? kuv::texts::shapeRefused
                                           : kuv::texts::openFailed;
        std::string text = std::string(message.pick(english)) + file;
        if (const std::string reason = kuv::fileFailureReason(read, english); !reason.empty())
            text += std::string(kuv::texts::failureReason.pick(english)) + reason;
        std::string plain;  // a terminal wants bare line feeds
        for (char c : text)
            if (c != '\r') plain += c;
        std::fprintf(stderr, "%s\n", plain.c_str());
        return 2;
    }
    // As in the editor with the cursor on no name cell.
    const kuv::RecalcOutcome outcome = kuv::recalculate(doc, {false, {}});
    const std::string report = json ? kuv::cli::calcReportJson(doc, outcome, english)
                                    : kuv::cli::calcReportTable(doc, outcome, english);
    std::fputs(report.c_str(), stdout);
    return outcome.rejections.empty() ? 0 : 1;
}

#pragma once

#include <string>

#include "cli/environment_language.h"

#include "core/calc/priority_robustness.h"
#include "core/matrix/house_document.h"

namespace CLI {
class App;
}

namespace kuv::cli {

struct RobustnessOptions {
    std::string file;
    double spread = defaultRobustnessSpread;
    bool json = false;
    bool methods = false;  // the top three under the nine named methods as well
    std::string lang = environmentLanguage();
    bool english() const { return lang == "en"; }
};

// Adds 'robustness' with its options and help to the command line.
CLI::App* addRobustnessCommand(CLI::App& app, RobustnessOptions& options);

// {"spread", "technicals": [{"column", "name", "rank", "bestRank", "worstRank",
//  "topThreeCount"}], "topThreeChanges": [{"customer", "direction"}], "changes", "verdict"}
std::string robustnessReportJson(const RobustnessReport& report, const std::string& verdict,
                                 const MethodsReport* methods = nullptr);
std::string robustnessReportText(const HouseDocument& doc, const RobustnessReport& report,
                                 const std::string& verdict, bool isEnglish);

// Analyses the opened document, recalculated with `completed` telling whether the
// recalculation got through, and prints the report. Returns the exit status.
int runRobustness(const RobustnessOptions& options, const HouseDocument& doc, bool completed);

}  // namespace kuv::cli

#pragma once

#include <optional>
#include <string>

#include "cli/environment_language.h"
#include <string_view>
#include <vector>

#include "core/calc/pairwise_completion.h"
#include "core/io/ini_file.h"
#include "core/matrix/house_document.h"

namespace CLI {
class App;
}

namespace kuv::cli {

struct WeighOptions {
    std::string file;
    std::string pairs;
    std::string output;
    bool json = false;
    std::string lang = environmentLanguage();
    bool english() const { return lang == "en"; }
};

// Adds 'weigh' with its options and help to the command line.
CLI::App* addWeighCommand(CLI::App& app, WeighOptions& options);

// The judgements of a pairs file, "i,j,value" per line, over the named customer requirements
// `named` (their numbers from 1, in order): judgements.value(a, b) compares named[a] with
// named[b]. A pair not in the file is not given. Nullopt with `refusal` set (naming the line) when a line is
// refused.
std::optional<PairwiseJudgements> readPairs(std::string_view text, const std::vector<int>& named,
                                            int customerCount, bool isEnglish,
                                            std::string& refusal);

// {"customers", "priorities", "lambdaMax", "consistencyIndex", "consistencyRatio",
//  "mostInconsistent", "importance", "estimated": [{"pair": [i, j], "value"}]}
// of a completion that links every requirement; `importance` is
// importancesFromPriorities(completion.weighting.priorities).
std::string weighReportJson(const std::vector<int>& named, const JudgementCompletion& completion,
                            const std::vector<double>& importance);
std::string weighReportText(const HouseDocument& doc, const std::vector<int>& named,
                            const JudgementCompletion& completion,
                            const std::vector<double>& importance, bool isEnglish);

// Weighs the opened document by the pairs text, prints the report and, with an output, writes
// the document over `file`, the text it was read from; "-" writes it to standard output and the
// report to standard error. `refused` says that the recalculation refused a value of the
// document: nothing is weighed. Returns the exit status.
int runWeigh(const WeighOptions& options, HouseDocument& doc, IniFile file,
             std::string_view pairsText, bool refused);

}  // namespace kuv::cli

#pragma once

#include <string>

#include "cli/environment_language.h"

#include "core/calc/phase_deployment.h"
#include "core/matrix/house_document.h"

namespace CLI {
class App;
}

namespace kuv::cli {

struct DeployOptions {
    std::string file;
    std::string output;
    int technicals = defaultNextTechnicalCount;
    std::string lang = environmentLanguage();
    bool english() const { return lang == "en"; }
};

// Adds 'deploy' with its options and help to the command line.
CLI::App* addDeployCommand(CLI::App& app, DeployOptions& options);

// The next phase's House of the opened, recalculated document, laid out as the editor lays out
// a template on a 1920-pixel-wide screen and recalculated. `description` says where it came from.
HouseDocument nextPhaseDocument(const HouseDocument& doc, const PhaseDeployment& deployment,
                                int technicalCount, const std::string& description, bool isEnglish);

// Deploys the opened document, recalculated with `completed` telling whether the recalculation
// got through, into options.output. Returns the exit status.
int runDeploy(const DeployOptions& options, const HouseDocument& doc, bool completed);

}  // namespace kuv::cli

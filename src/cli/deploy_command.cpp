/*
 * Registers the deploy subcommand and carries it out. The caller has already opened and
 * recalculated the source document, and runDeploy takes the completed flag as its gate. From there
 * a deployment is derived from the document, a fresh template is shaped to hold it, filled,
 * recalculated and written to a new output. The list of carried requirements and the note about
 * those left out come after the write has succeeded, so they describe a document that exists.
 */
#include "cli/deploy_command.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "cli/example_document.h"
#include "cli/option_checks.h"
#include "cli/report_text.h"
#include "core/base/number_text.h"
#include "core/calc/recalculation.h"
#include "core/io/command_output.h"
#include "core/io/document_file.h"
#include "core/matrix/document_inputs.h"
#include "core/presentation/deployment_texts.h"
#include "core/presentation/texts.h"

namespace kuv::cli {

namespace {

// The exit statuses named here are those runDeploy returns, plus the 2 main gives for a document
// it cannot open or a usage error. The range of --technicals repeats the check in
// addDeployCommand, so the two change together.
constexpr const char* kDeployFooter =
    "Makes the House of Quality of the next phase from FILE: its named technical requirements\n"
    "become the customer requirements of the next House, by absolute technical importance,\n"
    "highest first (ties keep their column order). At most 15 are taken; those left out are\n"
    "named on standard error. Each importance is 10 x its share of the highest, to one decimal,\n"
    "at least 0.1. The next House has at least 3 customer requirements (unnamed rows fill up),\n"
    "--technicals empty technical requirements (default 20) and the competitors and company of\n"
    "FILE; its description names FILE and today's date. Prints the requirements carried over.\n"
    "OUT is written anew, atomically; it is never FILE itself, and - writes to standard output.\n"
    "\n"
    "Exit status: 0 when written, 1 when OUT cannot be written, 2 when FILE cannot be read or\n"
    "is refused, a value of FILE is refused, no named technical requirement has an importance,\n"
    "or for a usage error.";

// struct tm counts years from 1900 and months from 0, so a tm_year of 100 with a tm_mon of 0
// becomes year 2000, month 1. localtime_r fills the caller's own struct instead of the shared one
// localtime returns.
LocalTime today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

// CLI11 keeps references to the fields of options and writes them while parsing, so options must
// outlive the parse. The returned pointer belongs to app; main asks it whether the command was
// given.
CLI::App* addDeployCommand(CLI::App& app, DeployOptions& options) {
    CLI::App* deploy =
        app.add_subcommand("deploy", "Make the next phase's House from the technical requirements");
    deploy->add_option("FILE", options.file, "The document (.kuv)")->required();
    deploy->add_option("-o,--output", options.output, "The next phase's document to write (.kuv)")
        ->type_name("NEXT")
        ->required();
    // The check runs on a value that was typed. Without the option the struct's initial value
    // stays.
    deploy
        ->add_option("--technicals", options.technicals,
                     "Technical requirements of the next House, 3 to 20 (default 20)")
        ->check(wholeNumberFrom(3, 20));
    deploy->add_option("--lang", options.lang, std::string("Language of messages and captions ") + languageDefault)
        ->check(CLI::IsMember({"zh", "en"}));
    deploy->footer(kDeployFooter);
    return deploy;
}

// The source document gives its shape and role names here; the requirements themselves come from
// deployment.
HouseDocument nextPhaseDocument(const HouseDocument& doc, const PhaseDeployment& deployment,
                                int technicalCount, const std::string& description, bool en) {
    HouseDocument next =
        templateDocument(nextPhaseShape(deployment, technicalCount, doc.shape), en);
    // The template must exist first, as its shape decides how many rows and columns there are to
    // fill. The recalculation comes last so that the computed values match what was filled in.
    fillNextPhase(next, deployment, documentInputs(doc).roleNames, description);
    recalculate(next, {});
    return next;
}

int runDeploy(const DeployOptions& options, const HouseDocument& doc, bool completed) {
    const bool en = options.english();
    // The ranking rests on computed importances, and a recalculation that was cut short has no
    // complete set of them.
    if (!completed) {
        std::fprintf(stderr, "%s\n", std::string(texts::deployRefused.pick(en)).c_str());
        return 2;
    }
    const std::optional<PhaseDeployment> deployment = deployToNextPhase(doc);
    if (!deployment) {
        std::fprintf(stderr, "%s\n", std::string(texts::deployNothing.pick(en)).c_str());
        return 2;
    }
    // Standard input has no file name, so the description is built from an empty source. Otherwise
    // the last path component is used: plans/car.kuv gives car.kuv.
    const std::string source = options.file == standardStreamName
                                   ? std::string()
                                   : std::filesystem::path(options.file).filename().string();
    // The clock is read here and handed over as finished text, so nextPhaseDocument itself does
    // not depend on the date.
    const HouseDocument next = nextPhaseDocument(doc, *deployment, options.technicals,
                                                 nextPhaseDescription(source, today(), en), en);
    if (!writeNewDocument(next, options.output, options.file, en)) return 1;
    // With the document on standard output this list would be mixed into its bytes, so it is
    // dropped. The left-out message below goes to standard error and is printed either way.
    if (options.output != standardStreamName) {
        for (size_t k = 0; k < deployment->carried.size(); ++k) {
            const DeployedRequirement& r = deployment->carried[k];
            // k counts from 0 and the printed rank from 1, right-aligned in three places.
            std::printf("%3zu  %s  %s\n", k + 1, paddedTo(plainLines(r.name), 24).c_str(),
                        fixedText(r.importance, 1).c_str());
        }
    }
    if (const std::string leftOut = leftOutMessage(*deployment, en); !leftOut.empty())
        std::fprintf(stderr, "%s\n", leftOut.c_str());
    return 0;
}

}  // namespace kuv::cli

#pragma once

#include <QTemporaryFile>
#include <memory>
#include <string>

namespace kuv {

struct StartupArguments;

// `kuvalan --export`: the House of a document written as PDF, SVG or PNG with no window on any
// screen and nobody to answer: no start dialog, no update check, no autosave, no message boxes.

// Whether the raw command line asks for an export. Read before the application exists, which
// needs its platform chosen first.
bool commandLineAsksForExport(int argc, char** argv);

// Chooses Qt's offscreen platform with one 1920x1080 screen, so that the House is laid out as on
// a common desktop without a display. QT_QPA_PLATFORM, when set, chooses instead. Qt's warnings
// are kept off stderr. The returned file describes the screen and must live until the
// application has started.
std::unique_ptr<QTemporaryFile> chooseOffscreenPlatform();

// Opens the document as Open does, with the settings of `settingsPath` (language, theme, font
// size; the file itself is left as it is), and writes the export. Returns the exit code: 0
// written, 1 the output could not be written, 2 the document could not be read. What went wrong
// goes to stderr in the language in force.
int runHouseExport(const StartupArguments& arguments, const std::string& settingsPath);

}  // namespace kuv

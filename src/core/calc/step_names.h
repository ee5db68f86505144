#pragma once

#include <string>

#include "core/matrix/document_history.h"

namespace kuv {

// What a step did, in words of the interface language: "Delete row 3", "清除相关性".
std::string stepName(const StepName& name, const DocumentShape& shape, bool isEnglish);

// The Undo and Redo commands' captions for the step they would take ("Undo Delete row 3");
// without a step, the command's own name.
std::string undoCaption(const DocumentStep* step, const DocumentShape& shape, bool isEnglish);
std::string redoCaption(const DocumentStep* step, const DocumentShape& shape, bool isEnglish);

}  // namespace kuv

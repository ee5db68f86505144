#pragma once

#include <string>

#include "core/io/document_file.h"

namespace kuv {

// The memo is no part of the document: it lives only in the document's file (section "Memo",
// key "Content", line breaks as "#hhf") and is read and written there by the memo window.

// The memo kept in the file at `path`, with its line breaks; empty when there is none or the
// file cannot be read.
std::string readMemo(const std::string& path);

// Writes the memo into the file at `path`, creating the file when it does not exist. Only the
// memo key changes; every other line of the file stays as it was. An existing file that cannot
// be read is not overwritten (CannotRead), since its other keys would be lost.
FileResult writeMemo(const std::string& path, const std::string& text);

}  // namespace kuv

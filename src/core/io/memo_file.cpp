/*
 * Stores one multi-line text as a single INI value: breaks are encoded before the value is set and
 * decoded after it is read, with no state kept between calls.
 */
#include "core/io/memo_file.h"

#include <string_view>

#include "core/io/ini_file.h"
#include "core/io/line_breaks.h"

namespace kuv {

namespace {

constexpr std::string_view kMemo = "Memo";
constexpr std::string_view kContent = "Content";

}  // namespace

std::string readMemo(const std::string& path) {
    return decodeBreaks(loadIniFile(path).value(kMemo, kContent));
}

FileResult writeMemo(const std::string& path, const std::string& text) {
    return updateIniFile(
        path, [&text](IniFile& file) { file.setValue(kMemo, kContent, encodeBreaks(text)); });
}

}  // namespace kuv

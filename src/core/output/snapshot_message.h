#pragma once

#include <string>

#include "core/io/file_access.h"

namespace kuv {

// "截图成功！ (1920*1080)\r\n(保存路径 - /folder)": the size read back from the written file and
// the folder it was written to.
std::string snapshotSuccessText(int width, int height, const std::string& folder, bool isEnglish);

// "截图失败！", the folder the picture was meant for and, on a line of its own, why.
std::string snapshotFailureText(const FileFailure& failure, const std::string& folder,
                                bool isEnglish);

}  // namespace kuv

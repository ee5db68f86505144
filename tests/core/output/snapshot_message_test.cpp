#include "core/output/snapshot_message.h"

#include <gtest/gtest.h>

#include "core/presentation/snapshot_texts.h"

namespace kuv {
namespace {

TEST(SnapshotMessage, SuccessGivesTheSizeAndTheFolderInEitherLanguage) {
    EXPECT_EQ(snapshotSuccessText(1920, 1080, "/opt/kuvalan", false),
              "截图成功！ (1920*1080)\r\n(保存路径 - /opt/kuvalan)");
    EXPECT_EQ(snapshotSuccessText(1366, 768, "/home/ann/文档", true),
              "Snapshotted successfully! (1366*768)\r\n(Save path - /home/ann/文档)");
}

TEST(SnapshotMessage, FailureSaysWhyInTheLanguageOfTheRefusal) {
    struct Case {
        FileFailure failure;
        bool english;
        const char* text;
    };
    const Case cases[] = {
        // The system's reason stands as the system gave it.
        {{"No such file or directory", {}}, false, "截图失败！\r\n原因：No such file or directory"},
        {{"Permission denied", {}}, true, "failed to snapshot!\r\nReason: Permission denied"},
        // The program's own refusal follows the interface language.
        {{"x", texts::jpegSizeOutOfRange},
         false,
         "截图失败！\r\n原因：图像尺寸超出JPEG的范围（1-65500像素）"},
        {{"x", texts::jpegSizeOutOfRange},
         true,
         "failed to snapshot!\r\nReason: The picture's size is outside JPEG's range (1-65500 "
         "pixels)"},
        // Nothing known: the headline alone.
        {{"", {}}, true, "failed to snapshot!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(snapshotFailureText(c.failure, "", c.english), c.text) << c.failure.reason;
    // The folder it was meant for comes before the reason.
    EXPECT_EQ(snapshotFailureText({"Permission denied", {}}, "/home/ann/Pictures", true),
              "failed to snapshot!\r\n(Save path - /home/ann/Pictures)\r\nReason: Permission "
              "denied");
}

}  // namespace
}  // namespace kuv

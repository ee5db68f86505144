#include <QCoreApplication>
#include <gtest/gtest.h>

#include "gui/presentation/qt_translations.h"
#include "gui/presentation/presentation.h"

namespace kuv {
namespace {

// Qt's own buttons and dialogs speak the interface's language, and follow its switch.
TEST(QtTranslations, FollowTheInterfaceLanguage) {
    Presentation presentation;
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    {
        QtTranslations translations(presentation);
        EXPECT_EQ(cancel(), QStringLiteral("取消"));
        presentation.setEnglish(true);
        EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
        presentation.setEnglish(false);
        EXPECT_EQ(cancel(), QStringLiteral("取消"));
    }
    // Gone with its owner.
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace kuv

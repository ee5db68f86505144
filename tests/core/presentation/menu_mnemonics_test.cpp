#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/presentation/menu_table.h"

namespace kuv {
namespace {

// The letter of a caption's "&X." mnemonic; 0 when the caption does not start with one.
char mnemonicOf(std::string_view caption) {
    if (caption.size() < 3 || caption[0] != '&' || caption[2] != '.') return 0;
    const char c = caption[1];
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : 0;
}

// Checks one menu's items (or the menu bar's menus) and then each submenu in turn.
void checkMenu(const std::vector<MenuItem>& items, const std::string& where) {
    for (const bool en : {false, true}) {
        std::map<char, std::string> taken;
        for (const MenuItem& item : items) {
            const std::string caption(item.caption.pick(en));
            const char key = mnemonicOf(caption);
            EXPECT_NE(key, 0) << where << ": \"" << caption << "\" has no &X. mnemonic";
            if (key == 0) continue;
            const auto [it, fresh] = taken.emplace(key, caption);
            EXPECT_TRUE(fresh) << where << ": \"" << caption << "\" and \"" << it->second
                               << "\" share &" << key;
        }
    }
    for (const MenuItem& item : items)
        if (!item.children.empty())
            checkMenu(item.children, where + " > " + std::string(item.caption.en));
}

TEST(MenuMnemonics, EveryItemHasOneAndNoneRepeatsWithinItsMenu) {
    checkMenu(mainMenuTable(), "menu bar");
}

TEST(MenuMnemonics, BothLanguagesUseTheSameLetter) {
    // A user who switches language keeps the keys in their fingers.
    std::vector<const std::vector<MenuItem>*> menus{&mainMenuTable()};
    while (!menus.empty()) {
        const auto* items = menus.back();
        menus.pop_back();
        for (const MenuItem& item : *items) {
            EXPECT_EQ(mnemonicOf(item.caption.zh), mnemonicOf(item.caption.en)) << item.caption.en;
            if (!item.children.empty()) menus.push_back(&item.children);
        }
    }
}

TEST(MenuMnemonics, CaptionsWithoutTheFormAreFound) {
    for (const char* bad : {"File", "&f. file", "& F. File", "&F File", "", "&"})
        EXPECT_EQ(mnemonicOf(bad), 0) << bad;
    EXPECT_EQ(mnemonicOf("&Q. 快速检查..."), 'Q');
}

}  // namespace
}  // namespace kuv

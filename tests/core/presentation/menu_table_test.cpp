/*
 * Checks the static menu table: the order of its top menus, the separators and ticks it starts
 * with, and the item that a font size ticks. The start state is gathered by walking the whole tree
 * into sets of command ids, which are then compared with complete lists. Adding or removing a
 * separator or a starting tick at any depth therefore means updating those lists.
 */
#include "core/presentation/menu_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kuv {
namespace {

using C = MenuCommand;

// Descends depth first and adds to the caller's two sets, so one call on the top level covers
// every submenu. A leaf ends the recursion because its list of children is empty.
void collect(const std::vector<MenuItem>& items, std::set<C>& separated, std::set<C>& ticked) {
    for (const MenuItem& item : items) {
        if (item.separatorAfter) separated.insert(item.id);
        if (item.checkedAtStart) ticked.insert(item.id);
        collect(item.children, separated, ticked);
    }
}

TEST(MenuTable, NineTopLevelMenusInOrder) {
    const std::vector<std::string> expected = {"&F. 文件", "&E. 编辑", "&V. 查看",
                                               "&A. 分析", "&O. 输出", "&S. 字体",
                                               "&L. 语言", "&T. 主题", "&H. 帮助"};
    const auto& table = mainMenuTable();
    // Has to stop the test on a mismatch, because the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(table.size(), expected.size());
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].caption.zh, expected[i]);
        EXPECT_FALSE(table[i].children.empty()) << expected[i];
    }
}

TEST(MenuTable, SeparatorsAndTicksAtStart) {
    std::set<C> separated, ticked;
    collect(mainMenuTable(), separated, ticked);

    EXPECT_EQ(separated,
              (std::set<C>{C::SaveAs, C::Print, C::Redo, C::SelectAll, C::InsertColumn, C::ClearColumn, C::DeleteColumn,
                           C::RowHeightMenu, C::ClearCorrelations, C::DisplayDescription,
                           C::DisplayToolbar, C::MarkEntireColumn, C::MarkCorrelation, C::Compare, C::QuickChecks,
                           C::PriorityRobustness, C::SnapshotKuv,
                           C::ExportPng, C::Example, C::CheckForUpdate}));
    EXPECT_EQ(ticked, (std::set<C>{C::DisplayChart, C::DisplayToolbar, C::MarkEntireRow,
                                   C::MarkEntireColumn, C::MarkCorrelation, C::ShowScores,
                                   C::LanguageChinese,
                                   C::ThemeGrey, C::FontDefault}));

    // The marking items are tick items that start without their tick.
    for (C id : {C::MarkTop3, C::MarkLast3}) {
        const MenuItem* item = findMenuItem(id);
        // An assertion that ends the test, since the next two lines dereference the pointer.
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->checkable);
        EXPECT_FALSE(item->checkedAtStart);
    }
}

TEST(MenuTable, FontSizeTickGoesToItsPresetOrToCustom) {
    const std::pair<int, C> cases[] = {{7, C::FontSmaller},    {8, C::FontDefault},
                                       {9, C::FontLarger},     {11, C::FontMuchLarger},
                                       {13, C::FontLargest},   {10, C::FontCustom},
                                       {14, C::FontCustom},    {25, C::FontCustom}};
    // Sizes 7, 8, 9, 11 and 13 have items of their own. 10 lies between two presets and 14 above
    // the last, so both tick the custom item.
    for (const auto& [points, item] : cases) EXPECT_EQ(fontSizeMenuItem(points), item) << points;
}

}  // namespace
}  // namespace kuv

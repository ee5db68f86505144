/*
 * Builds the main window's menu bar as a tree of MenuItem values and answers lookups in it. Three
 * small helpers fill in the fields for a plain command, a command with a tick and a submenu, and
 * buildTable nests their results. The tree is made on the first request and stays constant
 * afterwards, so pointers handed out by findMenuItem remain valid until static objects are
 * destroyed at exit. Ticks in the table describe the starting state; later changes have to be kept
 * elsewhere.
 */
#include "core/presentation/menu_table.h"

#include "core/presentation/font_sizes.h"

namespace kuv {

namespace {

using C = MenuCommand;

// The braces fill MenuItem by position: id, caption, separatorAfter, checkable, checkedAtStart,
// children. Several neighbouring fields are bool, so reordering them in the struct would still
// compile here and silently change the meaning.
MenuItem item(C id, TextPair caption, bool separatorAfter = false) {
    return {id, caption, separatorAfter, false, false, {}};
}
// The first flag is the tick and the second the separator, whereas the single flag of item is the
// separator. So tick(id, caption, true) starts ticked with no line below it, and item(id, caption,
// true) is a plain command followed by a line.
MenuItem tick(C id, TextPair caption, bool checked, bool separatorAfter = false) {
    return {id, caption, separatorAfter, true, checked, {}};
}
// Takes the children by value and moves them into the result. The separator flag comes after the
// list, so it is easily overlooked at the end of a long submenu, as with RowHeightMenu.
MenuItem menu(C id, TextPair caption, std::vector<MenuItem> children, bool separatorAfter = false) {
    return {id, caption, separatorAfter, false, false, std::move(children)};
}

// The ampersand marks the access key. Within each menu the letters differ, and an item has the
// same letter in both languages; a new entry needs a letter its siblings do not use. Since
// elements of a braced list are const, the items are copied with their children while the vectors
// are built, a cost paid once because mainMenuTable keeps the result.
std::vector<MenuItem> buildTable() {
    // The order of the entries is the order of the menus. In the size, language and theme groups
    // exactly one entry starts ticked: FontDefault, LanguageChinese and ThemeGrey. RecentMenu
    // holds just the command that clears the list, so the documents themselves are not part of
    // this table.
    return {
        menu(C::FileMenu, {"&F. 文件", "&F. File"},
             {item(C::New, {"&N. 新建", "&N. New"}),
              item(C::Open, {"&O. 打开", "&O. Open"}),
              menu(C::RecentMenu, {"&R. 最近的文档", "&R. Recent documents"},
                   {item(C::ClearRecent, {"&C. 清除列表", "&C. Clear list"})}),
              item(C::Import, {"&I. 导入...", "&I. Import..."}),
              item(C::Save, {"&S. 保存", "&S. Save"}),
              item(C::SaveAs, {"&A. 另存为", "&A. Save as"}, true),
              item(C::Print, {"&P. 打印...", "&P. Print..."}, true),
              item(C::Exit, {"&X. 退出", "&X. Exit"})}),
        menu(C::EditMenu, {"&E. 编辑", "&E. Edit"},
             {item(C::Undo, {"&U. 撤销", "&U. Undo"}),
              item(C::Redo, {"&R. 重做", "&R. Redo"}, true),
              item(C::Copy, {"&O. 复制", "&O. Copy"}),
              item(C::Paste, {"&V. 粘贴", "&V. Paste"}),
              item(C::SelectAll, {"&S. 全选", "&S. Select all"}, true),
              item(C::InsertRow, {"&I. 插入一行", "&I. Insert 1 row"}),
              item(C::InsertColumn, {"&Y. 插入一列", "&Y. Insert 1 column"}, true),
              item(C::ClearRow, {"&D. 清空一行", "&D. Clear 1 row"}),
              item(C::ClearColumn, {"&C. 清空一列", "&C. Clear 1 column"}, true),
              item(C::DeleteRow, {"&P. 删除一行", "&P. Delete 1 row"}),
              item(C::DeleteColumn, {"&M. 删除一列", "&M. Delete 1 column"}, true),
              menu(C::RoofHeightMenu, {"&W. 屋顶高度", "&W. Roof height"},
                   {item(C::RoofHeightUp, {"&A. + 10", "&A. + 10"}),
                    item(C::RoofHeightDown, {"&B. - 10", "&B. - 10"}),
                    item(C::RoofHeightCustom, {"&D. 自定义...", "&D. Customized..."})}),
              menu(C::RowHeightMenu, {"&H. 表格行高", "&H. Row height"},
                   {item(C::RowHeightUp, {"&A. + 1", "&A. + 1"}),
                    item(C::RowHeightDown, {"&B. - 1", "&B. - 1"}),
                    item(C::RowHeightCustom, {"&D. 自定义...", "&D. Customized..."})},
                   true),
              item(C::ClearCorrelations, {"&A. 清空相关性", "&A. Clear correlations"}, true),
              item(C::Memo, {"&N. 备忘", "&N. Memo"})}),
        menu(C::ViewMenu, {"&V. 查看", "&V. View"},
             {tick(C::DisplayChart, {"&C. 显示图表", "&C. Display chart"}, true),
              tick(C::DisplayDescription, {"&T. 显示项目说明", "&T. Display description"}, false,
                   true),
              tick(C::DisplayToolbar, {"&O. 显示工具条", "&O. Display toolbar"}, true, true),
              tick(C::MarkEntireRow, {"&H. 标记整行", "&H. Mark entire row"}, true),
              tick(C::MarkEntireColumn, {"&V. 标记整列", "&V. Mark entire column"}, true, true),
              tick(C::MarkCorrelation,
                   {"&R. 标记相关性（右键）", "&R. Mark correlation (right-click)"}, true, true),
              tick(C::ShowScores, {"&S. 显示关系数值", "&S. Show scores"}, true)}),
        menu(C::AnalyzeMenu, {"&A. 分析", "&A. Analyze"},
             {tick(C::MarkTop3, {"&T. 标记前三", "&T. Mark top 3"}, false),
              tick(C::MarkLast3, {"&L. 标记后三", "&L. Mark last 3"}, false),
              item(C::PreviewCorrelations,
                   {"&P. 预览全部相关性（屋顶）", "&P. Preview all correlations (roof)"}),
              item(C::Compare, {"&C. 对比（打开新数据）", "&C. Compare (open new data)"}, true),
              item(C::QuickChecks, {"&Q. 快速检查...", "&Q. Quick checks..."}, true),
              item(C::CalculationMethod, {"&M. 计算方法…", "&M. Calculation method…"}),
              item(C::TeamImportance, {"&I. 团队重要度…", "&I. Team importances…"}),
              item(C::PairwiseWeighting, {"&W. 成对比较加权...", "&W. Pairwise weighting..."}),
              item(C::PriorityRobustness,
                   {"&R. 优先级稳健性...", "&R. Robustness of priorities..."}, true),
              item(C::DeployNextPhase, {"&D. 展开到下一阶段...", "&D. Deploy to next phase..."})}),
        menu(C::OutputMenu, {"&O. 输出", "&O. Output"},
             {item(C::SnapshotWindow,
                   {"&W. 截取窗口（全部组件）", "&W. Snapshot for window (all components)"}),
              item(C::SnapshotKuv,
                   {"&Q. 截取KUV（相关组件）", "&Q. Snapshot for KUV  (relevant components)"},
                   true),
              item(C::ExportPdf, {"&P. 导出 PDF...", "&P. Export PDF..."}),
              item(C::ExportSvg, {"&V. 导出 SVG...", "&V. Export SVG..."}),
              item(C::ExportPng, {"&N. 导出 PNG...", "&N. Export PNG..."}, true),
              item(C::ExportCsv, {"&C. 导出 CSV...", "&C. Export CSV..."}),
              item(C::ExportJson, {"&J. 导出 JSON...", "&J. Export JSON..."}),
              item(C::ExportXlsx, {"&X. 导出 XLSX...", "&X. Export XLSX..."})}),
        menu(C::FontMenu, {"&S. 字体", "&S. Font"},
             {menu(C::FontSizeMenu, {"&C. 大小", "&C. Size"},
                   {tick(C::FontSmaller, {"&A. 偏小", "&A. Smaller"}, false),
                    tick(C::FontDefault, {"&D. 默认", "&D. Default"}, true),
                    tick(C::FontLarger, {"&B. 偏大", "&B. Larger"}, false),
                    tick(C::FontMuchLarger, {"&M. 更大", "&M. Much larger"}, false),
                    tick(C::FontLargest, {"&H. 最大", "&H. Largest"}, false),
                    tick(C::FontCustom, {"&C. 自定义", "&C. Customized"}, false)})}),
        menu(C::LanguageMenu, {"&L. 语言", "&L. Language"},
             {tick(C::LanguageChinese, {"&C. 中文", "&C. 中文"}, true),
              tick(C::LanguageEnglish, {"&E. English", "&E. English"}, false)}),
        menu(C::ThemeMenu, {"&T. 主题", "&T. Theme"},
             {tick(C::ThemeGrey, {"&G. 灰色", "&G. Grey"}, true),
              tick(C::ThemeBlue, {"&B. 蓝色", "&B. Blue"}, false),
              tick(C::ThemeGreen, {"&L. 绿色", "&L. Green"}, false),
              tick(C::ThemeYellow, {"&Y. 黄色", "&Y. Yellow"}, false),
              tick(C::ThemeRed, {"&R. 红色", "&R. Red"}, false),
              tick(C::ThemeCustom, {"&C. 自定义", "&C. Customized"}, false)}),
        menu(C::HelpMenu, {"&H. 帮助", "&H. Help"},
             {item(C::HowToUse, {"&U. 快速入门", "&U. How to use"}),
              item(C::Example, {"&E. 示例 (随机)", "&E. Example (random)"}, true),
              item(C::HomePage, {"&W. 官网", "&W. HomePage"}),
              item(C::LatestVersion, {"&V. 下载最新版", "&V. Latest version"}),
              item(C::CheckForUpdate, {"&C. 检查更新", "&C. Check for update"}, true),
              item(C::Feedback, {"&F. 问题反馈", "&F. Feedback"}),
              item(C::Security, {"&S. 安全认证", "&S. Security certificate"}),
              item(C::About, {"&A. 关于", "&A. About"})}),
    };
}

// Searches depth first, an item before its children, and returns the first match. The result
// points into the given vector, so it is valid only while that vector lives and is not changed.
const MenuItem* findIn(const std::vector<MenuItem>& items, MenuCommand id) {
    for (const auto& it : items) {
        if (it.id == id) return &it;
        // A command without children passes an empty vector, whose loop does not run, and that
        // ends the recursion. RoofHeightUp, for example, is reached through EditMenu and then
        // RoofHeightMenu.
        if (const auto* found = findIn(it.children, id)) return found;
    }
    return nullptr;
}

}  // namespace

const std::vector<MenuItem>& mainMenuTable() {
    // A local static is initialised on the first call, and since C++11 just once even if several
    // threads arrive together. Returning a reference avoids copying the whole tree.
    static const std::vector<MenuItem> table = buildTable();
    return table;
}

// The item still belongs to the table, so the caller must not delete it. Each call walks the tree
// from the start.
const MenuItem* findMenuItem(MenuCommand id) { return findIn(mainMenuTable(), id); }

// Needs an exact match with a preset: 9 is at index 2 and gives FontLarger, while 10 lies between
// two presets and gives FontCustom.
MenuCommand fontSizeMenuItem(int points) {
    // Runs parallel to fontPresetSizes, index by index: 7, 8, 9, 11, 13. Both lists must change
    // together.
    static constexpr MenuCommand presetItems[] = {MenuCommand::FontSmaller, MenuCommand::FontDefault,
                                                  MenuCommand::FontLarger,
                                                  MenuCommand::FontMuchLarger,
                                                  MenuCommand::FontLargest};
    // The bound comes from the sizes, not from presetItems, so a size added without its menu item
    // would make the return below read past the end of the array.
    for (size_t i = 0; i < fontPresetSizes.size(); ++i)
        if (fontPresetSizes[i] == points) return presetItems[i];
    // Also reached for 0, which fontSizeForSetting returns for a value it does not accept; a
    // caller has to replace that with the default size first to get FontDefault.
    return MenuCommand::FontCustom;
}

}  // namespace kuv

#pragma once

#include "core/presentation/text_pair.h"

// The start dialog's standing texts and the messages of its file list, each in both languages.
namespace kuv::texts {

inline constexpr TextPair startTitle{"新建", "NEW"};
inline constexpr TextPair startCustomField{"自定义区", "Custom Field"};
inline constexpr TextPair startCustomerCount{"客户需求数量（3-15）",
                                             "Customer Requirements (3-15)"};
inline constexpr TextPair startTechnicalCount{"技术需求数量（3-20）",
                                              "Technical Requirements (3-20)"};
inline constexpr TextPair startCompetitors{"竞争对手数量", "Competitors"};
inline constexpr TextPair startRoofHeight{"屋顶高度（100-250）", "Roof Height (100-250)"};
// The row-height caption: before, the largest row height, after.
inline constexpr TextPair startRowHeightBefore{"表格行高（15-", "Row Height (15-"};
inline constexpr TextPair startRowHeightAfter{"）", ")"};
inline constexpr TextPair startGenerate{"生成KUV模板", "Generate KUV Template"};
// The sizes caption: roof height, line break, row height.
inline constexpr TextPair startCurrentRoof{"当前屋顶高度：", "Current Roof Height: "};
inline constexpr TextPair startCurrentRow{"\r\n当前行高：", "\r\nCurrent Row Height: "};
inline constexpr TextPair startDefaultTemplate{"默认模板（15*20）", "Default Template (15*20)"};
inline constexpr TextPair startOpenExisting{"打开现有KUV文件", "Open Existing KUV"};
inline constexpr TextPair startFiles{"KUV文件", "KUV Files"};
inline constexpr TextPair startAutoStart{"自动启动", "Auto Start"};
inline constexpr TextPair startShrink{"收缩窗口", "Shrink window"};
inline constexpr TextPair startExpand{"展开窗口", "Expand window"};
inline constexpr TextPair startListTip{"双击打开文件...", "double click to open..."};
// File › Recent documents while it holds none.
inline constexpr TextPair recentEmpty{"（无最近的文档）", "(no recent documents)"};

// The file list's pop-up menu.
inline constexpr TextPair startFileMenu{"&E. 编辑", "&E. Edit"};
inline constexpr TextPair startFileOpen{"&O. 打开", "&O. Open"};
inline constexpr TextPair startFileDelete{"&D. 删除", "&D. Delete"};
inline constexpr TextPair startFileRename{"&R. 重命名", "&R. Rename"};

// Delete and rename in the list; each message wraps the file name in its two halves.
// The delete question is captioned in English in both languages.
inline constexpr TextPair confirmDeleteCaption{"Message:", "Message:"};
inline constexpr TextPair confirmDeleteBefore{"确认删除\"", "Are you sure you want to delete \""};
inline constexpr TextPair confirmDeleteAfter{"\"吗？", "\"?"};
inline constexpr TextPair renamePrompt{"请输入新文件名（Please input new name）：",
                                       "请输入新文件名（Please input new name）："};
inline constexpr TextPair fileExistsBefore{"\"", "\""};
inline constexpr TextPair fileExistsAfter{"\"已存在！", "\" already exists!"};
inline constexpr TextPair invalidFileName{
    "文件名不能包含路径分隔符或“..”！",
    "The file name may not contain a path separator or \"..\"!"};
inline constexpr TextPair renameFailed{"文件未能重命名：", "The file could not be renamed: "};
inline constexpr TextPair deleteFailed{"文件未能删除：", "The file could not be deleted: "};

}  // namespace kuv::texts

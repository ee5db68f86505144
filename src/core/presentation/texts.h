/*
 * Holds the main window's wording as compile-time constants: a caller chooses a language with
 * TextPair::pick and gets a view of a string literal, with nothing copied or owned. Many entries
 * are fragments that the caller joins around a number, a file name or a reason, so their blanks,
 * colons, brackets and line breaks are part of the finished message. Chinese fragments often end
 * in full-width punctuation where the English ones need a blank, which is why the spacing sits in
 * the texts and not in the joining code. Ranges quoted in messages are plain words and must change
 * together with the checks they describe.
 */
#pragma once

#include "core/presentation/text_pair.h"

// The standing texts and messages of the main window, each in both languages.
namespace kuv::texts {

// Window title pieces. Both prefixes end with two blanks before the version.
inline constexpr std::string_view version = "v5.5";
// The bracket opened here stays open: the version follows, and then titleClosing or one of the two
// tails closes it. With untitledTail the English title reads "Kuvalan (KUV  v5.5) - Untitled.kuv".
inline constexpr TextPair titlePrefix{"Kuvalan（KUV  ", "Kuvalan (KUV  "};
// Closes the bracket on its own, without a file part. The two tails below bring their own closing
// bracket, so putting this text before one of them would double it.
inline constexpr TextPair titleClosing{"）", ") "};
inline constexpr TextPair untitledTail{"）- 未命名.kuv", ") - Untitled.kuv"};
// Ends with a blank because the document's name is appended; untitledTail already contains its
// name and is complete as it stands.
inline constexpr TextPair namedTail{"）- ", ") - "};

// Status bar and busy indicator.
inline constexpr TextPair welcome{"欢迎使用\"KUV\"！", "Welcome to \"KUV\"!"};
// The leading blank is part of the text in both languages, so it can be set directly behind other
// text.
inline constexpr TextPair loading{" 加载中...", " Loading..."};
// Follows a number of seconds. English wants a blank before the unit and Chinese does not, so the
// caller must not add one: 0.25 becomes "0.25 Sec." or "0.25秒".
inline constexpr TextPair secondsUnit{"秒", " Sec."};

// The calculation method of a House, in words.
inline constexpr TextPair methodCaption{"计算方法：", "Method: "};
// The scale is written after the blank, then one of the three normalisation parts, each of which
// starts with its own comma: "Method: scale 9-3-1, Lyman normalisation".
inline constexpr TextPair methodScale{"标度 ", "scale "};
inline constexpr TextPair methodNoNormalisation{"，不归一化", ", no normalisation"};
inline constexpr TextPair methodLyman{"，Lyman 归一化", ", Lyman normalisation"};
// Unlike the other two normalisation parts this one has a parameter: it ends with a blank and is
// incomplete until the roof strength is appended.
inline constexpr TextPair methodWasserman{"，Wasserman 归一化，屋顶强度 ",
                                          ", Wasserman normalisation, roof strength "};

// Analyze > Calculation method.
inline constexpr TextPair methodWindowCaption{"计算方法", "Calculation method"};
// The relationship cells keep their marks 9, 3 and 1; the scale says what each mark counts for in
// the calculation. With 4.5-2-0.5 a cell marked 9 counts as 4.5.
inline constexpr TextPair methodScaleLabel{"关系标度（9、3、1 的取值）：",
                                           "Scale (the values of 9, 3 and 1):"};
inline constexpr TextPair methodCustomScale{"自定义", "Custom"};
inline constexpr TextPair methodNormaliseLabel{"技术重要度的归一化：",
                                               "Normalisation of the technical importance:"};
// The three choices from here on correspond to methodNoNormalisation, methodLyman and
// methodWasserman. A further method needs an entry in both groups, one to choose it and one to
// describe it.
inline constexpr TextPair methodNormaliseNone{"不归一化（加权和）", "None (the weighted sum)"};
// Example: a row of 9, 3 and 3 has the sum 15 and becomes 0.6, 0.2 and 0.2. Each row with a sum
// above 0 then adds up to 1, so a row with many relationships does not outweigh one with few.
inline constexpr TextPair methodNormaliseLyman{"Lyman（每行除以其和）",
                                               "Lyman (each row divided by its sum)"};
inline constexpr TextPair methodNormaliseWasserman{"Wasserman（经屋顶正相关传递）",
                                                   "Wasserman (passed along the roof's +)"};
inline constexpr TextPair methodStrengthLabel{"屋顶强度：", "Roof strength:"};
// Falling is meant strictly: 4.5-2-0.5 fits because 4.5 > 2 > 0.5 > 0, while 3-3-1 has two equal
// values and 9-3-0 ends at 0.
inline constexpr TextPair methodScaleRefused{
    "标度须为三个递减且大于 0 的数，以“-”相连，如 4.5-2-0.5",
    "A scale is three falling numbers above 0 joined by '-', such as 4.5-2-0.5"};
// Takes the place of a verdict on the ranking. methodSameRanking and methodOtherRanking both
// presuppose a finished calculation, which a refused value prevents.
inline constexpr TextPair methodRefusedValue{"有被拒绝的值，无法预览：请先更正它。",
                                             "A refused value stops the calculation: correct it "
                                             "to see the ranking."};
inline constexpr TextPair methodSameRanking{"排名与当前方法相同。",
                                            "The ranking is the same as now."};
// First half of a sentence: the number of moved technical requirements follows, and methodMoved
// completes it, as in "The ranking changes: 4 technical requirements change their rank."
inline constexpr TextPair methodOtherRanking{"排名与当前方法不同：", "The ranking changes: "};
// The English half starts with a blank to stand off from the number before it; in Chinese the
// measure word joins the number directly.
inline constexpr TextPair methodMoved{"项技术需求的名次改变。",
                                      " technical requirements change their rank."};
// In Windows captions "&" marks the access key, so Alt+A works in both languages. The Chinese
// words contain no Latin letter to underline, hence the extra one in brackets.
inline constexpr TextPair methodApply{"应用(&A)", "&Apply"};
inline constexpr TextPair methodClose{"关闭", "Close"};
// The order is the column order: two columns identify the technical requirement, two give its
// importance and rank now, and two give them under the chosen method. Cells must be filled in the
// same order. The array's length follows from its entries, so a column count is best taken from
// it.
inline constexpr TextPair methodHeaders[] = {{"编号", "No."},
                                             {"技术需求", "Technical requirement"},
                                             {"当前重要度", "Importance now"},
                                             {"当前名次", "Rank now"},
                                             {"所选方法重要度", "Importance then"},
                                             {"所选方法名次", "Rank then"}};

// Analyze > Team importances.
inline constexpr TextPair teamWindowCaption{"团队重要度", "Team importances"};
inline constexpr TextPair teamMemberHeader{"成员", "Member"};
inline constexpr TextPair teamCombinedRow{"合并值", "Combined"};
// The highest vote divided by the lowest, so it is at least 1, and exactly 1 when all votes agree.
// The lower bound of 0.05 on a vote keeps the divisor above 0.
inline constexpr TextPair teamRatioRow{"最高/最低", "Highest/lowest"};
// Example: votes of 2 and 8 combine to the square root of 16, which is 4, and their ratio of 4 is
// flagged. Votes of 4 and 10 have the ratio 2.5 and are not. The bounds 0.05 and 10 are repeated
// in teamBadVote and have to agree with it.
inline constexpr TextPair teamHint{
    "每行一位成员：姓名与其对各客户需求的重要度（0.05 到 10；空为不投票）。合并值为几何平均；"
    "最高与最低之比达到 3 时标为分歧。",
    "A member per line: the name and that member's importance for each customer requirement (0.05 "
    "to 10; empty: no vote). The combined value is the geometric mean; a ratio of the "
    "highest to the lowest of 3 or more is flagged as a disagreement."};
inline constexpr TextPair teamAddMember{"添加成员", "Add member"};
inline constexpr TextPair teamRemoveMember{"删除成员", "Remove member"};
// The refused cell's text follows the colon, so the user can find the cell by what was typed.
inline constexpr TextPair teamBadCell{"此单元格不是有效的重要度：", "This cell is no importance: "};
// The name is demanded of members who vote, so by this wording a line without votes may stay
// nameless.
inline constexpr TextPair teamNoMemberName{"每位投票的成员都需要姓名，且姓名不重复。",
                                           "Every member who votes needs a name of their own."};

// Timing report prefixes.
inline constexpr TextPair timeBooting{"耗时（启动）：", "Time Consumption (Booting): "};
// Like the other prefixes of this group it is followed by the elapsed time and then secondsUnit,
// as in "Time Consumption (Open file): 0.12 Sec.". The colon and the English blank belong to the
// prefix.
inline constexpr TextPair timeOpenFile{"耗时（打开文件）：", "Time Consumption (Open file): "};
inline constexpr TextPair timeSaveFile{"耗时（保存文件）：", "Time Consumption (Save file): "};
inline constexpr TextPair timeSaveAs{"耗时（另存为）：", "Time Consumption (Save as): "};
inline constexpr TextPair timeGenerateTemplate{"耗时（生成KUV模板）：",
                                               "Time Consumption (Generate KUV Template): "};
inline constexpr TextPair timeDefaultTemplate{"耗时（默认模板）：",
                                              "Time Consumption (Default Template): "};
inline constexpr TextPair timeCalculation{"耗时（计算）：", "Time Consumption (Calculation): "};
inline constexpr TextPair timeInsertRow{"耗时（插入一行）：", "Time Consumption (Insert 1 row): "};
inline constexpr TextPair timeInsertColumn{"耗时（插入一列）：",
                                           "Time Consumption (Insert 1 column): "};
inline constexpr TextPair timeDeleteRow{"耗时（删除一行）：", "Time Consumption (Delete 1 row): "};
inline constexpr TextPair timeDeleteColumn{"耗时（删除一列）：",
                                           "Time Consumption (Delete 1 column): "};
inline constexpr TextPair timeClearRow{"耗时（清空一行）：", "Time Consumption (Clear 1 row): "};
inline constexpr TextPair timeClearColumn{"耗时（清空一列）：",
                                          "Time Consumption (Clear 1 column): "};
inline constexpr TextPair timeExample{"耗时（示例）：", "Time Consumption (Example): "};
inline constexpr TextPair timeSnapshot{"耗时（截取窗口）：", "Time Consumption (Snapshot): "};
inline constexpr TextPair timeUpdateCheck{"耗时（检查更新）：",
                                          "Time Consumption (Check for update): "};

// Message box captions.
inline constexpr TextPair captionMessage{"信息：", "Message:"};
inline constexpr TextPair captionWarning{"警告：", "Warning:"};

// Message box buttons.
inline constexpr TextPair buttonOk{"确定", "OK"};
inline constexpr TextPair buttonCancel{"取消", "Cancel"};
// The words on the Yes, No and Cancel buttons are quoted in changedOnDiskChoice, which explains
// what each of them does. Renaming a button here means renaming it there too.
inline constexpr TextPair buttonYes{"是", "Yes"};
inline constexpr TextPair buttonNo{"否", "No"};

// Exit questions.
inline constexpr TextPair confirmExit{"确认退出吗？", "Are you sure you want to quit?"};
inline constexpr TextPair saveChanges{"是否保存修改？", "Do you want to save the changes?"};

// Memo window. Its error box is captioned in English in both languages.
inline constexpr TextPair memoCaption{"备忘", "Memo"};
inline constexpr TextPair memoSave{"保存", "Save"};
// The memo's file name goes after the blank; memoNoFile is the complete text for the case without
// a file.
inline constexpr TextPair memoFilePrefix{"文件 - ", "File - "};
inline constexpr TextPair memoNoFile{"文件 - 无", "File - No"};
// Line breaks are written \r\n because a Windows edit box starts a new line at that pair and not
// at \n alone.
inline constexpr TextPair noMemo{
    "无备忘\r\n(提示：请首先保存项目，再添加备忘。)",
    "No memo\r\n(Tips: please save the project first, then add a memo.)"};
inline constexpr TextPair memoProjectUnsaved{"当前项目未保存，无法添加备忘！",
                                             "The project wasn't saved, cannot add a memo!"};
inline constexpr TextPair memoErrorCaption{"Message:", "Message:"};
inline constexpr TextPair memoSaved{"备忘保存成功！", "The memo was saved successfully!"};

// The custom font size prompt; the current size follows it.
inline constexpr TextPair fontSizePrompt{"请输入[7-25]之间的整数。\r\n当前字体大小：",
                                         "Please enter the number [7-25].\r\nCurrent font size: "};

// The index charts beside the roof, and the project description box that may take their place.
inline constexpr TextPair chartZoomIn{"双击放大...", "double click to zoom in..."};
// Counterpart of chartZoomIn: the same double click enlarges and reduces a chart, so the hint has
// to change with the chart's state.
inline constexpr TextPair chartZoomOut{"双击缩小...", "double click to zoom out..."};
// A form to fill in and not a message: the empty lines are the places for the answers. Both
// languages have the same five headings in the same order, and a heading added to one needs its
// partner in the other.
inline constexpr TextPair descriptionTemplate{
    "项目名称：\r\n\r\n项目描述：\r\n\r\n\r\n作者：\r\n\r\n日期：\r\n\r\n说明：",
    "Project name:\r\n\r\nDescription:\r\n\r\n\r\nAuthor:\r\n\r\nDate:\r\n\r\nNotes:"};

// The comparison window.
inline constexpr TextPair comparisonCaption{"对比", "Comparison"};
// Used in place of comparisonCaption when a file is named; the name follows the trailing blank.
inline constexpr TextPair comparisonCaptionWithFile{"对比 - ", "Comparison - "};
inline constexpr TextPair comparisonOpen{"打开新数据", "Open new data"};
// Leaves a square bracket open, so the caller must append both the file's name and the closing
// "]".
inline constexpr TextPair comparisonCurrentFile{"[当前文件：", "[Current file: "};
inline constexpr TextPair comparison3d{"3D效果", "3D effect"};
inline constexpr TextPair comparisonLabels{"显示标注", "Show label"};
inline constexpr TextPair comparisonLegend{"显示图例", "Show legend"};
inline constexpr TextPair comparisonTicks{"Y轴刻度线", "Y-axis tick mark"};
// The side named in the brackets here and in comparisonCompetitorB has to match the order in which
// the two competitors are drawn.
inline constexpr TextPair comparisonCompetitorA{"竞争对手A（左）", "CompetitorA (L)"};
inline constexpr TextPair comparisonCompetitorB{"竞争对手B（右）", "CompetitorB (R)"};
inline constexpr TextPair comparisonSatisfaction{"客户满意度对比", "Customer Satisfaction Comparison"};
inline constexpr TextPair comparisonEvaluation{"技术评估对比", "Technical Evaluation Comparison"};
// The document supplies the old data and the file opened for the comparison the new data. The
// mismatch messages further down use the same sense when they write New/Old.
inline constexpr TextPair comparisonOldData{"旧数据", "Old data"};
inline constexpr TextPair comparisonNewData{"新数据", "New data"};
inline constexpr TextPair comparisonCustomerTarget{"客户目标", "Customer targets"};
inline constexpr TextPair comparisonDesignTarget{"改进目标", "Design targets"};

// The rated role after the competitors and the own company, in exported data.
inline constexpr TextPair ratedTarget{"目标", "Target"};

// Fixed header label captions (labels 1 and 25..31).
inline constexpr TextPair labelImportance{"重要度", "Importance"};
// The seven texts from here to labelEvaluation cover labels 25 to 31, one text for each number.
inline constexpr TextPair labelCustomerTargets{"客户目标", "Customer targets"};
inline constexpr TextPair labelImprovementRatio{"改进率", "Improvement ratio"};
inline constexpr TextPair labelSalesPoints{"销售点", "Sales points"};
inline constexpr TextPair labelAbsoluteWeights{"绝对权重", "Absolute weights"};
inline constexpr TextPair labelRelativeWeights{"相对权重", "Relative weights"};
// This label and labelEvaluation are read together as one phrase, "Technical evaluation", which is
// why the second English text begins with a small letter.
inline constexpr TextPair labelTechnical{"技术", "Technical"};
inline constexpr TextPair labelEvaluation{"评估", "evaluation"};

// Grid legends.
inline constexpr TextPair directionOfImprovement{"改进方向", "Direction of improvement"};
inline constexpr TextPair positiveImprovement{"正向改进", "Pos. improvement"};
inline constexpr TextPair negativeImprovement{"反向改进", "Neg. improvement"};
inline constexpr TextPair absoluteWeightsRow{"绝对权重", "Absolute weights"};
inline constexpr TextPair relativeWeightsRow{"相对权重", "Relative weights"};
// Names the two ends of the rating scale on two lines; rejectRating and hintRating state the same
// scale from 1 to 5.
inline constexpr TextPair ratingLegend{"1 - 最差\r\n5 - 最好", "1 - Worst\r\n5 - Best"};
inline constexpr TextPair designTargets{"改进目标", "Design targets"};
inline constexpr TextPair customerSatisfaction{"客户满意度", "Customer satisfaction"};
// The number in brackets, here and in the two legends below, is the mark a user types into a cell,
// not its weight. It therefore stays right when the calculation method uses another scale.
inline constexpr TextPair strongRelationship{"强相关（9）", "Strong relationship（9）"};
inline constexpr TextPair moderateRelationship{"中等相关（3）", "Moderate relationship（3）"};
inline constexpr TextPair weakRelationship{"弱相关（1）", "Weak relationship（1）"};

// Corner captions.
inline constexpr TextPair cornerTechnical{"技术\r\n需求", "Technical\r\nRequirements"};
inline constexpr TextPair cornerCustomer{"客户\r\n需求", "Customer\r\nRequirements"};
inline constexpr TextPair cornerCorrelation{"相关性", "Correlation"};

// Roof brushes.
inline constexpr TextPair brushPositive{" 正相关", " Positive correlation"};
// The leading blank belongs to each of the three brush captions; trimming it would close the gap
// in front of the words.
inline constexpr TextPair brushNegative{" 负相关", " Negative correlation"};
inline constexpr TextPair brushClear{" 清除相关性", " Clear correlation"};

// Roof correlations.
inline constexpr TextPair chooseBrushFirst{"请首先选择左侧选择框！",
                                           "Please select the left checkbox first!"};
inline constexpr TextPair rightClickToView{"右键可查看相关性",
                                           "Right click to view the correlation"};
inline constexpr TextPair rightClickShows{"右键查看相关性。",
                                          "Right click to display the correlation."};
inline constexpr TextPair confirmClearCorrelations{
    "确认清空全部相关性吗（屋顶部分）？", "Do you want to clear all correlations (roof) ?"};

// Correlation overview window.
inline constexpr TextPair overviewCaption{"全部相关性", "All correlations"};
// Opens a bracket for the number of correlations, which overviewClosing then closes: "Positive
// correlation (12)". The Chinese texts use the full-width pair, so both pieces must be picked in
// the same language.
inline constexpr TextPair overviewPositive{"正相关（", "Positive correlation ("};
inline constexpr TextPair overviewNegative{"负相关（", "Negative correlation ("};
inline constexpr TextPair overviewClosing{"）", ")"};
inline constexpr TextPair overviewDirection{
    "统计方向：从左到右，从下往上",
    "Statistics direction: from left to right, from the bottom to the top"};

// Header labels.
inline constexpr TextPair labelTypeName{"双击输入...", "double click and type..."};
// Both halves hold the same bilingual text, so the caption can be read whichever language is
// picked.
inline constexpr TextPair inputCaption{"请输入（Please input）：", "请输入（Please input）："};

// Row and column commands: refusals where the cursor is, and at the size limits.
inline constexpr TextPair refuseInsertRow{"禁止插入一行！", "Forbid to insert one row!"};
inline constexpr TextPair refuseInsertColumn{"禁止插入一列！", "Forbidden to insert one column!"};
inline constexpr TextPair refuseClearRow{"禁止清空该行！", "The row is forbidden to be cleared!"};
inline constexpr TextPair refuseClearColumn{"禁止清空该列！",
                                            "The column is forbidden to be cleared!"};
inline constexpr TextPair refuseDeleteRow{"禁止删除该行！", "The row is forbidden to be deleted!"};
inline constexpr TextPair refuseDeleteColumn{"禁止删除该列！",
                                             "The column is forbidden to be deleted!"};
// Here the table is full, so moving the cursor does not help; refuseInsertRow is about the place
// of the cursor and says nothing of the size.
inline constexpr TextPair rowLimit{
    "行数达到最大值，插入一行失败！",
    "The number of row reaches a maximum, failed to insert one row!"};
inline constexpr TextPair columnLimit{
    "列数达到最大值，插入一列失败！",
    "The number of column reaches a maximum, failed to insert one column!"};
inline constexpr TextPair noFewerRows{"不能删除更多行！", "Cannot delete more rows!"};
inline constexpr TextPair noFewerColumns{"不能删除更多列！", "Cannot delete more columns!"};

// Roof and row heights: "请输入[100-250]之间的整数。" and the current value below it.
inline constexpr TextPair heightRangeBefore{"请输入[", "Please enter the number ["};
// Ends without a line break, so the caller has to start the new line before currentRoofHeight or
// currentRowHeight. fontSizePrompt differs in this: it contains its own break and its own fixed
// range.
inline constexpr TextPair heightRangeAfter{"]之间的整数。", "]."};
inline constexpr TextPair currentRoofHeight{"当前屋顶高度：", "Current roof height: "};
inline constexpr TextPair currentRowHeight{"当前行高：", "Current row height: "};

// Corner captions.
inline constexpr TextPair cornerCaptionTip{"双击可修改...", "double click to modify..."};
// By this rule, typing "Technical Requirements" with one blank gives the two lines seen in
// cornerTechnical; a second blank would ask for a third line, which is over the limit.
inline constexpr TextPair cornerCaptionPrompt{"提示：单个空格强制换行，最多支持两行",
                                              "Tips: one single space for newline, two lines maximum"};
inline constexpr TextPair cornerCaptionInputCaption{"请输入：", "Please input:"};

// Toolbar row.
inline constexpr TextPair tipNew{"新建", "New"};
inline constexpr TextPair tipOpen{"打开", "Open"};
inline constexpr TextPair tipSave{"保存", "Save"};
inline constexpr TextPair tipUndo{"撤销", "Undo"};
inline constexpr TextPair commandRedo{"重做", "Redo"};

// What a step of the history did, for Undo and Redo.
inline constexpr TextPair stepEdit{"编辑", "Edit"};
inline constexpr TextPair stepClear{"清除", "Clear"};
inline constexpr TextPair stepPaste{"粘贴", "Paste"};
inline constexpr TextPair stepClearCells{"清除单元格", "Clear cells"};
inline constexpr TextPair pasteLeftOutBefore{"粘贴：", "Paste: "};
// The number of values goes in front: "Paste: 3 values did not fit into the House and were left
// out". The message reports a partial paste, not a refused one.
inline constexpr TextPair pasteLeftOutAfter{"个值超出表格，未粘贴",
                                            " values did not fit into the House and were left out"};
inline constexpr TextPair clearKeptBefore{"清除：", "Clear: "};
// Completes clearKeptBefore in the same way: "Clear: 2 cells cannot be empty and were kept". Cells
// that must hold a value survive the command with the value they had.
inline constexpr TextPair clearKeptAfter{"个单元格不能为空，保持原值",
                                         " cells cannot be empty and were kept"};
inline constexpr TextPair stepInsertRow{"插入行", "Insert row"};
inline constexpr TextPair stepDeleteRow{"删除行", "Delete row"};
inline constexpr TextPair stepClearRow{"清除行", "Clear row"};
inline constexpr TextPair stepInsertColumn{"插入列", "Insert column"};
inline constexpr TextPair stepDeleteColumn{"删除列", "Delete column"};
inline constexpr TextPair stepClearColumn{"清除列", "Clear column"};
inline constexpr TextPair stepClearCorrelations{"清除相关性", "Clear correlations"};
inline constexpr TextPair stepMarkCorrelation{"标记相关性", "Mark correlation"};
// Names the removal of a single mark, while stepClearCorrelations empties the roof. The Chinese
// texts of the two are equal, so a step must not be recognised by its text.
inline constexpr TextPair stepUnmarkCorrelation{"清除相关性", "Clear correlation"};
inline constexpr TextPair stepRenameLabel{"重命名标签", "Rename label"};
inline constexpr TextPair stepRenameCorner{"修改角标题", "Change corner caption"};
inline constexpr TextPair stepRowHeight{"修改行高", "Change row height"};
inline constexpr TextPair stepRoofHeight{"修改屋顶高度", "Change roof height"};
inline constexpr TextPair stepWeighting{"成对比较加权", "Pairwise weighting"};
inline constexpr TextPair stepTeam{"团队重要度", "Team importances"};
inline constexpr TextPair stepMethod{"计算方法", "Calculation method"};
inline constexpr TextPair stepDescription{"编辑项目描述", "Edit description"};
inline constexpr TextPair autosaveCaption{"自动保存（间隔：分钟）", "Autosave (interval: mins)"};
// The widths stand beside the caption because they depend on its wording: English gets 125 against
// 108 for Chinese. They are plain numbers and not a TextPair, so the caller has to choose one by
// the same language flag, and a reworded caption may need a new width.
inline constexpr int autosaveCaptionWidthZh = 108;
inline constexpr int autosaveCaptionWidthEn = 125;

// Rejections of typed values.
inline constexpr TextPair rejectRelationship{"请输入数字： ‘1‘，’3‘或’9'",
                                             "Please input the number: ‘1', '3' or '9'"};
// The bounds differ in kind: 0 is refused and 10 is accepted, so 0.01 passes while 10.1 does not.
inline constexpr TextPair rejectImportance{
    "请输入一个数字：‘(0-10]’\r\n[0-不包括, 10-包括]",
    "Please input a number: '(0-10]'\r\n[0-excluded, 10-included]"};
// Three separate values and not a range: 1.3 is refused although it lies between two permitted
// ones.
inline constexpr TextPair rejectSalesPoint{"请输入数字：‘1’, ‘1.2’或‘1.5’",
                                           "Please input the number: '1', '1.2' or '1.5'"};
inline constexpr TextPair rejectRating{"请输入一个整数：'1-5'", "Please input an integer: ‘1-5'"};
inline constexpr TextPair rejectDirection{"请输入字符：‘+‘或’-'",
                                          "Please input the symbol: ‘+' or '-'"};

// Hints shown when the cursor enters an input cell.
inline constexpr TextPair hintRelationship{"1/3/9", "1/3/9"};
// A hint is a TextPair even where its halves are equal, so the caller can treat all hints alike.
// This one must name the same range as rejectImportance.
inline constexpr TextPair hintImportance{"(0-10]", "(0-10]"};
inline constexpr TextPair hintRating{"1/2/3/4/5", "1/2/3/4/5"};
inline constexpr TextPair hintSalesPoint{"1/1.2/1.5", "1/1.2/1.5"};
inline constexpr TextPair hintDirection{"+/-", "+/-"};
inline constexpr TextPair hintCompetitor{"竞争对手", "Competitor"};
inline constexpr TextPair hintYourCompany{"贵公司", "Your company"};
inline constexpr TextPair hintCorner{"双击可修改", "double click to modify"};
inline constexpr TextPair hintName{"直接输入名称（或双击）", "type the name (or double click)"};

// Autosave interval box.
inline constexpr TextPair autosaveTip{"输入整数：1-15", "Please input an integer: 1-15"};
// Repeats the range of autosaveTip; both texts have to change when the permitted interval does.
inline constexpr TextPair rejectAutosaveInterval{"请输入一个数字：‘[1-15]’",
                                                 "Please input a number: '[1-15]'"};

// Top-three and bottom-three marking.
inline constexpr TextPair noDataToMark{"请填入数据！", "Please input data!"};

// Document commands.
inline constexpr TextPair fileFilter{"KUV文件(*.kuv)", "KUV files (*.kuv)"};
inline constexpr TextPair savedSuccessfully{"保存成功！", "Saved successfully!"};
inline constexpr TextPair lastSaveManual{"最近保存（手动）：", "Last time (Manual): "};
inline constexpr TextPair lastSaveAutosave{"最近保存（自动）：", "Last time (Autosave): "};
// The file's name follows, then failureReason and the cause, as in "The file could not be saved:
// plan.kuv", a new line, and "Reason: The disk is full".
inline constexpr TextPair saveFailed{"文件未能保存：", "The file could not be saved: "};
inline constexpr TextPair openFailed{"文件未能打开：", "The file could not be opened: "};
// Before a save replaces a file someone else wrote since: the file's name follows the first part.
inline constexpr TextPair changedOnDisk{"此文件在打开或上次保存之后已被其他程序或窗口修改：",
                                        "This file was changed by another program or window "
                                        "since it was opened or last saved: "};
// Binds the three buttons to their effects, so a change in how the answers are handled must be
// made here as well. It begins with two line breaks because the file's name stands directly before
// it.
inline constexpr TextPair changedOnDiskChoice{
    "\r\n\r\n是：用本文档覆盖它\r\n否：另存为其他文件\r\n取消：不保存",
    "\r\n\r\nYes: replace it with this document\r\nNo: save under another name\r\n"
    "Cancel: do not save"};
// An autosave has nobody waiting to answer a question, so the changed file is left as it is and
// the choice is put off until the user saves by hand.
inline constexpr TextPair autosaveSkippedChanged{
    "未自动保存：文件已被其他程序或窗口修改，请手动保存",
    "Not autosaved: the file was changed by another program or window; save to decide"};
inline constexpr TextPair autosaveFailed{"自动保存失败：", "Autosave failed: "};
// Both ends of each range are valid sizes: 3 and 15 customer requirements pass, 2 and 16 do not. A
// file outside them is refused whole and not cut to fit; its name follows the colon.
inline constexpr TextPair shapeRefused{
    "文件中的表格大小无效（客户需求 3-15，技术需求 3-20，竞争对手 1-2），文件未打开：",
    "The table size in the file is invalid (customer requirements 3-15, technical "
    "requirements 3-20, competitors 1-2); the file was not opened: "};
// Begins with the line break itself, so the caller appends it directly to the file's name.
inline constexpr TextPair failureReason{"\r\n原因：", "\r\nReason: "};
// The comparison's mismatch message: these three parts in turn, each followed by the file's
// count, "/", the document's count and a mark; the blanks are the program's.
inline constexpr TextPair comparisonMismatchCustomers{
    "文件不匹配，对比失败！\r\n\r\n客户需求数量（新/旧）：   ",
    "Files mismatch, can not be compared!\r\n\r\nNo. of customer requirements (New/Old):   "};
// Starts on a new line below the customer counts. The file's count comes first because it is the
// new data: 12 in the file and 10 in the document read "12/10".
inline constexpr TextPair comparisonMismatchTechnicals{
    "\r\n技术需求数量（新/旧）：   ", "\r\nNo. of technical requirements (New/Old):   "};
inline constexpr TextPair comparisonMismatchCompetitors{"\r\n竞争对手数量（新/旧）：   ",
                                                        "\r\nNo. of competitors (New/Old):   "};
// Starts with a small letter in English because it is worded to continue after "Reason: ". Reading
// a pipe or device may block or never reach an end, which an ordinary file does not do.
inline constexpr TextPair notARegularFile{
    "不是普通文件（是文件夹、设备或管道等）",
    "not a regular file (a folder, device, pipe or the like)"};
inline constexpr TextPair fileTooLarge{"文件超过 12 MB，不是本程序的文件",
                                       "the file is larger than 12 MB, too large for this program"};
// Speaks of a file that could be read but in which nothing was recognised; one known section or
// key is enough to make these words untrue.
inline constexpr TextPair notADocument{
    "不是 Kuvalan 文档（文件中没有文档的节和键）",
    "not a Kuvalan document (the file holds none of a document's sections and keys)"};
// Output written over the source would replace the very document the data comes from, so this case
// ends in a refusal and not in a question.
inline constexpr TextPair sameAsSource{"输出文件就是所读取的文档本身，文档不会被覆盖",
                                       "the output file is the document being read; it is not "
                                       "overwritten"};
// The common system errors in the interface language; others are shown as the system words them.
inline constexpr TextPair errorNotFound{"文件或文件夹不存在", "No such file or folder"};
inline constexpr TextPair errorPermission{"没有权限", "Permission denied"};
inline constexpr TextPair errorDiskFull{"磁盘已满", "The disk is full"};
inline constexpr TextPair errorQuota{"超出磁盘配额", "Disk quota exceeded"};
inline constexpr TextPair errorReadOnly{"只读文件系统", "Read-only file system"};
inline constexpr TextPair errorIsFolder{"这是一个文件夹", "It is a folder"};
inline constexpr TextPair errorExists{"文件已存在", "The file exists already"};
// Example: in "plan.kuv/new.kuv" the first part is an ordinary file, so nothing can lie beneath
// it.
inline constexpr TextPair errorNotFolder{"路径中的某一项不是文件夹",
                                         "A part of the path is not a folder"};
inline constexpr TextPair errorNameTooLong{"文件名太长", "The file name is too long"};
// The system gives up after following a certain number of links, so a very long chain fails in the
// same way as a loop; hence the "perhaps".
inline constexpr TextPair errorLinkLoop{"符号链接过多（可能是循环链接）",
                                        "Too many symbolic links (perhaps a loop)"};

// Fonts of the two interfaces.
inline constexpr TextPair fontFace{"宋体", "Arial"};

// Theme customization window.
inline constexpr TextPair themeCustomizationCaption{"主题自定义", "Theme customization"};
// The four groups match the parts of ThemeColors. The mark line group alone has a second setting,
// the line type, which corresponds to LineStyle.
inline constexpr TextPair backgroundColorGroup{"背景颜色", "Background color"};
inline constexpr TextPair lineColorGroup{"线条颜色", "Line color"};
inline constexpr TextPair textColorGroup{"文本颜色", "Text color"};
inline constexpr TextPair markLineGroup{"标记线", "Mark line"};
// Each component runs from 0 to 255. A typed value goes through clampColorComponent, which turns
// 300 into 255 and text that is no number into 0.
inline constexpr TextPair redComponent{"红", "Red"};
inline constexpr TextPair greenComponent{"绿", "Green"};
inline constexpr TextPair blueComponent{"蓝", "Blue"};
inline constexpr TextPair markLineColorCaption{"颜色", "Line color"};
inline constexpr TextPair markLineTypeCaption{"线型", "Line type"};
inline constexpr TextPair themeApply{"应用", "Apply"};
inline constexpr TextPair themeCancel{"取消", "Cancel"};
inline constexpr TextPair colorConflict{
    "此色与现有颜色冲突，请重新选择！",
    "This color conflicts with an existing color. Please reselect!"};

}  // namespace kuv::texts

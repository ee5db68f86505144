/*
 * Gives the CSV, JSON and XLSX export and import their wording as compile-time pairs, the Chinese
 * text first and the English second. Many entries are fragments: one that ends in a colon or an
 * open bracket expects the caller to append a path, a position or a reason, so its trailing blank
 * and punctuation are part of the layout. Numeric limits are spelled out inside the sentences, and
 * nothing here ties them to the checks they describe; a limit that changes has to be changed in
 * both languages as well.
 */
#pragma once

#include "core/presentation/text_pair.h"

// The CSV and JSON export's file dialog, messages and the refusals of the JSON reader, each in
// both languages.
namespace kuv::texts {

inline constexpr TextPair csvFileFilter{"CSV文件(*.csv)", "CSV file (*.csv)"};
inline constexpr TextPair jsonFileFilter{"JSON文件(*.json)", "JSON file (*.json)"};
// The proposed file name of a document that has none yet.
inline constexpr TextPair untitledExportName{"未命名", "Untitled"};

// The success message: before the written file's path, after it.
inline constexpr TextPair dataExportSucceeded{"导出成功！\r\n(保存路径 - ",
                                              "Exported successfully!\r\n(Save path - "};
// Closes the bracket that dataExportSucceeded opens: with the path a.csv between them the second
// line reads (Save path - a.csv).
inline constexpr TextPair dataExportClosing{")", ")"};
// After the path of a file an export would replace.
inline constexpr TextPair replaceExistingFile{"\" 已存在。\r\n要替换它吗？",
                                              "\" already exists.\r\nDo you want to replace it?"};
inline constexpr TextPair dataExportFailed{"文件未能导出：", "The file could not be exported: "};

// Why a JSON text is no document export; the place in the text follows each.
inline constexpr TextPair jsonSyntaxError{"不是有效的JSON，出错位置（字节）：",
                                          "Not valid JSON, error at byte "};
inline constexpr TextPair jsonValueMissing{"缺少此值或类型不对：", "Missing value or wrong type: "};
// One message covers three ranges, so it does not say which count was wrong; 2 customer
// requirements or 3 competitors are both outside it.
inline constexpr TextPair jsonShapeRefused{
    "形状无法建立（客户需求3-15项，技术需求3-20项，竞争对手1-2个）：",
    "The shape cannot be built (3-15 customer requirements, 3-20 technical requirements, 1-2 "
    "competitors): "};
inline constexpr TextPair jsonValueRefused{"编辑器不接受此值（如同在窗口中输入）：",
                                           "A value the editor refuses, as it would if typed: "};
inline constexpr TextPair jsonCountMismatch{"项数与形状不符：",
                                            "The number of entries does not match the shape: "};
inline constexpr TextPair jsonLineBreak{
    "单行值中不能有换行或控制字符：", "A one-line value holds a line break or control character: "};
// Unlike jsonBadJudgement, this wording asks for two different numbers but for no order between
// them.
inline constexpr TextPair jsonBadCorrelation{
    "相关性须为两个不同技术需求的编号加\"+\"或\"-\"，且每对只出现一次：",
    "A correlation needs two different technical requirement numbers and \"+\" or \"-\", each "
    "pair once: "};
// The scale 9, 3, 1 fits this rule, while 1, 3, 9 does not fall. The three normalisation names
// stay untranslated in the Chinese text because they are the literal values to write in the file.
inline constexpr TextPair jsonBadMethod{
    "计算方法须为三个递减且大于 0 的标度值，归一化为 none、lyman 或 wasserman，屋顶强度 0.1 到 1：",
    "A method needs three falling scale values above 0, the normalisation none, lyman or "
    "wasserman, and a roof strength from 0.1 to 1: "};
// Covers two kinds of height: the roof has a lower and an upper bound, while for a row just the
// minimum of 15 is stated.
inline constexpr TextPair jsonBadHeight{
    "高度须为整数像素：行高至少 15，屋顶高度 100 到 250：",
    "A height must be a whole number of pixels, a row at least 15, the roof from 100 to 250: "};
inline constexpr TextPair jsonBlankEnds{"文档不保存单行值两端的空格或制表符：",
                                        "A document keeps no blanks or tabs at the ends of a "
                                        "one-line value: "};
// The length counts bytes, not characters: at three bytes for a common Chinese character in UTF-8,
// 10,000 bytes hold about 3,300 of them.
inline constexpr TextPair jsonTooLong{"文本超过文档所能保存的长度（约 10000 字节）：",
                                      "A text longer than a document can keep (about 10,000 "
                                      "bytes): "};
// Ends in "at most", so the greatest permitted depth has to follow it.
inline constexpr TextPair jsonTooDeep{"嵌套层数超过导出文件的结构，最多：",
                                      "Nested deeper than an export can be; at most: "};
// With i < j a pair can be written in one direction; a judgement of 3 for the pair 2, 1 is
// expressed as 1/3 for 1, 2.
inline constexpr TextPair jsonBadJudgement{
    "判断须为两个已有客户需求的编号 i < j 加 1/9 到 9 之间的值，且每对只出现一次：",
    "A judgement needs two customer requirement numbers i < j and a value from 1/9 to 9, each "
    "pair once: "};
inline constexpr TextPair jsonBadMissingJudgements{
    "missingJudgements 只能为 \"estimated\"（未给出的判断由其他判断估计）：",
    "missingJudgements can only be \"estimated\" (a pair not given is estimated from the others): "};
// Both bounds belong to the range: 0.05 and 10 fit, 0.04 and 10.5 do not. A member without an
// opinion on a requirement is given null rather than 0.
inline constexpr TextPair jsonBadTeamVote{
    "团队投票须为每位成员一个不重复的姓名，并为每个客户需求给出不小于 0.05 且不超过 10 的重要度或 null：",
    "A team's votes need a name of its own for each member and, for each customer requirement, "
    "an importance of at least 0.05 and at most 10, or null: "};
// Two filters joined by a double semicolon: the first shows both readable formats together, the
// second shows files of any name.
inline constexpr TextPair importFilter{"JSON 或 CSV 文件(*.json *.csv);;所有文件(*)",
                                       "JSON or CSV file (*.json *.csv);;All files (*)"};
inline constexpr TextPair importFailed{"未能导入：", "Could not import: "};
inline constexpr TextPair timeImport{"耗时（导入）：", "Time Consumption (Import): "};

// Why a CSV text is no House; the line and column follow.
inline constexpr TextPair csvImportEmpty{"文件中没有任何内容", "The file holds nothing"};
// The first two fields of the line are not requirement names: in ",,Weight,Cost" the first
// technical requirement is Weight.
inline constexpr TextPair csvImportNoTechnicals{
    "第一行没有技术需求：各项须以逗号、分号或制表符分隔，第三项起为技术需求",
    "The first line names no technical requirement: its fields must be separated by commas, "
    "semicolons or tabs, the technical requirements from the third field on"};
inline constexpr TextPair csvImportNoCustomers{"第一行之下没有客户需求（每行一个）",
                                              "No customer requirement under the first line (one "
                                              "per line)"};
inline constexpr TextPair csvImportTooManyTechnicals{"技术需求多于 20 项",
                                                     "More than 20 technical requirements"};
inline constexpr TextPair csvImportTooManyCustomers{"客户需求多于 15 项",
                                                    "More than 15 customer requirements"};
inline constexpr TextPair csvImportBeyondLastTechnical{
    "最后一个技术需求之后还有数值", "A value beyond the last technical requirement"};
inline constexpr TextPair csvImportLineBreak{"名称中不能有换行或控制字符",
                                             "A name cannot hold a line break or control character"};
// The lower bound is 0.1, not the 0.05 of a team vote. Because a digit must come first, 0.5 fits
// the wording but .5 and +5 do not.
inline constexpr TextPair csvImportImportance{"重要度须为空或 0.1 到 10 之间的数（以数字开头）",
                                              "An importance must be empty or a number from 0.1 "
                                              "to 10, beginning with a digit"};
// UTF-16 text with Latin letters contains zero bytes too, so such a file fits this message rather
// than the one about encodings.
inline constexpr TextPair csvImportNotText{"文件不是文本（含有零字节）",
                                           "The file is not text (it holds a zero byte)"};
inline constexpr TextPair csvImportEncoding{"文件既不是 UTF-8 也不是 GB18030 编码",
                                            "The file is neither UTF-8 nor GB18030"};
inline constexpr TextPair csvImportScore{"关系须为 9、3、1 或空",
                                         "A relationship must be 9, 3, 1 or empty"};

// The XLSX export: the file dialog, the sheets and the captions only the workbook has.
inline constexpr TextPair xlsxFileFilter{"Excel 工作簿(*.xlsx)", "Excel workbook (*.xlsx)"};
// Excel allows at most 31 characters in a sheet name and forbids some, such as the colon, slash
// and question mark; new wording for the three sheet names must stay within that.
inline constexpr TextPair xlsxHouseSheet{"质量屋", "House of Quality"};
inline constexpr TextPair xlsxCorrelationSheet{"相关性", "Correlations"};
inline constexpr TextPair xlsxDescriptionSheet{"说明", "Description"};
// Kept apart from xlsxDescriptionSheet because the Chinese texts differ, although the English ones
// are the same.
inline constexpr TextPair xlsxDescriptionCaption{"项目说明", "Description"};
inline constexpr TextPair xlsxNumberCaption{"序号", "No."};
inline constexpr TextPair xlsxTechnicalCaption{"技术需求", "Technical requirement"};
inline constexpr TextPair xlsxNoCorrelations{"屋顶上没有标记相关性。",
                                             "No correlations are marked in the roof."};
inline constexpr TextPair xlsxInputLegend{"输入", "Input"};
inline constexpr TextPair xlsxFormulaLegend{"公式（自动计算）", "Formula (calculated)"};

}  // namespace kuv::texts

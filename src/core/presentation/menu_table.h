#pragma once

#include <vector>

#include "core/presentation/text_pair.h"

namespace kuv {

// Every command of the main window's menu bar. Submenus carry the id of their title.
enum class MenuCommand {
    FileMenu, New, Open, RecentMenu, ClearRecent, Import, Save, SaveAs, Print, Exit,
    EditMenu, Undo, Redo, Copy, Paste, SelectAll,
    InsertRow, InsertColumn, ClearRow, ClearColumn, DeleteRow, DeleteColumn,
    RoofHeightMenu, RoofHeightUp, RoofHeightDown, RoofHeightCustom,
    RowHeightMenu, RowHeightUp, RowHeightDown, RowHeightCustom,
    ClearCorrelations, Memo,
    ViewMenu, DisplayChart, DisplayDescription, DisplayToolbar, MarkEntireRow, MarkEntireColumn,
    MarkCorrelation, ShowScores,
    AnalyzeMenu, MarkTop3, MarkLast3, PreviewCorrelations, Compare, QuickChecks,
    CalculationMethod, TeamImportance, PairwiseWeighting, PriorityRobustness, DeployNextPhase,
    OutputMenu, SnapshotWindow, SnapshotKuv, ExportPdf, ExportSvg, ExportPng, ExportCsv, ExportJson,
    ExportXlsx,
    FontMenu, FontSizeMenu, FontSmaller, FontDefault, FontLarger, FontMuchLarger, FontLargest,
    FontCustom,
    LanguageMenu, LanguageChinese, LanguageEnglish,
    ThemeMenu, ThemeGrey, ThemeBlue, ThemeGreen, ThemeYellow, ThemeRed, ThemeCustom,
    HelpMenu, HowToUse, Example, HomePage, LatestVersion, CheckForUpdate, Feedback, Security,
    About,
};

struct MenuItem {
    MenuCommand id;
    TextPair caption;
    bool separatorAfter = false;
    bool checkable = false;
    bool checkedAtStart = false;
    std::vector<MenuItem> children;  // non-empty for a (sub)menu
};

// The menu bar, top-level menus in order.
const std::vector<MenuItem>& mainMenuTable();

// Finds an item anywhere in the tree; nullptr when absent.
const MenuItem* findMenuItem(MenuCommand id);

// The Font menu item that carries the tick for a base size: its preset, or the custom size.
MenuCommand fontSizeMenuItem(int points);

}  // namespace kuv

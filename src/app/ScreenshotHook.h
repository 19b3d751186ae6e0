#pragma once

// For pictures of the program, once the first main window is shown: when
// QUILLGRID_SCREENSHOT_PALETTE is "1", the command palette opens in it; when
// QUILLGRID_SCREENSHOT_COMMAND names a command ("Split File"), that command runs there instead
// once the tables have loaded; when QUILLGRID_SCREENSHOT_IMPORT names a file, the import window
// opens with that file; when QUILLGRID_SCREENSHOT_PRINT is "1", the print window of the current
// table opens; when QUILLGRID_SCREENSHOT_MENU is a number N, the menu bar's menu N (from 0) opens. Nothing else is read from the variables, and nothing happens without them.
void scheduleScreenshotPalette();

// With QUILLGRID_SCREENSHOT_CHART="KIND:COLUMNS[:trend]" set, selects those columns of the
// window's current table once it has loaded, runs Tools > Chart - Selected Columns and sets the
// kind on the analysis window's Chart tab (scripts/screenshot.sh --chart). With
// QUILLGRID_SCREENSHOT_EXPORT="save[:FORMAT]" or "copy[:FORMAT]" also set, it then presses the
// tab's "Save as File" or "Copy to Clipboard" and sets the export dialog to FORMAT
// (scripts/screenshot.sh --export).
void scheduleScreenshotChart();

// With QUILLGRID_SCREENSHOT_PROMPT set to "series", "random", "reshape", "filter" or "goto",
// opens that prompt over the window's current table once it has loaded, with a block selected
// and an answer typed, so that its live preview shows (scripts/screenshot.sh --prompt).
void scheduleScreenshotPrompt();

// With QUILLGRID_SCREENSHOT_ANALYSIS set to "statistics", "column-analysis" or "unique-values",
// runs that analysis command of the window on its current table (all columns; unique values
// of the main cell's column) once the table is loaded (scripts/screenshot.sh --analysis);
// "pivot:LEFT:TOP:DATA" shows the Pivot Table tab with those column lists and the Sum.
void scheduleScreenshotAnalysis();

// With QUILLGRID_SCREENSHOT_MERGE="1" set, opens the merge window over the window's open files
// once they have loaded, and ticks the first column that every file has as the key
// (scripts/screenshot.sh --merge).
void scheduleScreenshotMerge();

// With QUILLGRID_SCREENSHOT_UTILITIES set to a page (0 file properties, 1 CLI commands, 2 filter
// manager), opens the utilities panel on it; with QUILLGRID_SCREENSHOT_FIND set to a text, opens
// the find bar with it and lists its matches (Find All), once the tables are loaded
// (scripts/screenshot.sh --utilities, --find).
void scheduleScreenshotPanels();

// With QUILLGRID_SCREENSHOT_PREFERENCES set to "settings", "shortcuts" or "extensions", opens
// the preferences window on that page (scripts/screenshot.sh --preferences).
void scheduleScreenshotPreferences();

// With QUILLGRID_SCREENSHOT_REPORT naming a file, every window besides the main windows is
// reported there as it shows (those already shown at once), one line each: "tutorial<TAB>ID<TAB>
// TITLE" for the tutorial and change log windows, "tool<TAB>ID<TAB>TITLE" for any other, ID the
// window system's id of the window ("0x1a00007"). scripts/screenshot.sh finds the window to take
// by it, whatever the language of its title.
void scheduleScreenshotReport();

// With QUILLGRID_SCREENSHOT_START="1" set, closes the tutorial window that a first start opens over
// the main window, so that the pictures show the window as a returning user sees it
// (scripts/screenshot.sh starts the program with a fresh home folder).
void scheduleScreenshotStart();

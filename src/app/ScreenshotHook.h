#pragma once

// For pictures of the program: when QUILLGRID_SCREENSHOT_PALETTE is "1", the command palette
// opens in the first main window once that window is shown. Nothing else is read from the
// variable, and nothing happens without it.
void scheduleScreenshotPalette();

// With QUILLGRID_SCREENSHOT_CHART="KIND:COLUMNS[:trend]" set, opens the chart tab over the
// window's current table once it is shown (scripts/screenshot.sh --chart).
void scheduleScreenshotChart();

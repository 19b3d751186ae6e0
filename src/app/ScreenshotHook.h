#pragma once

// For pictures of the program: when QUILLGRID_SCREENSHOT_PALETTE is "1", the command palette
// opens in the first main window once that window is shown; when QUILLGRID_SCREENSHOT_COMMAND
// names a command ("Split File"), that command runs there instead. Nothing else is read from
// the variables, and nothing happens without them.
void scheduleScreenshotPalette();

// With QUILLGRID_SCREENSHOT_CHART="KIND:COLUMNS[:trend]" set, opens the chart tab over the
// window's current table once it is shown (scripts/screenshot.sh --chart).
void scheduleScreenshotChart();

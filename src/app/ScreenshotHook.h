#pragma once

// For pictures of the program: when QUILLGRID_SCREENSHOT_PALETTE is "1", the command palette
// opens in the first main window once that window is shown. Nothing else is read from the
// variable, and nothing happens without it.
void scheduleScreenshotPalette();

#pragma once

// For pictures of the program (scripts/screenshot.sh): reads the QUILLGRID_SCREENSHOT_*
// variables and, once the first main window is shown, opens what they name (the palette, a
// menu, a tool window, a prompt, an analysis, a page of the preferences), closes the tutorial a
// first start opens, and reports each window besides the main windows with its window id.
// Nothing is read but those variables, and nothing happens without them.
void installScreenshotHooks();

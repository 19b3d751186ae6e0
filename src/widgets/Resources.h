#pragma once

// Registers the images compiled into the core library (side bar icons and the
// theme images that the application style sheet names). A static library's
// resources are not registered by themselves: call this once at start-up,
// before the first widget or style sheet needs an image.
void initCoreResources();

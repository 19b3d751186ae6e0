#pragma once

// Registers the style schemes and keyword lists compiled into the io library (":/themes/",
// ":/languages/"). Safe to call any number of times.
void initIoResources();

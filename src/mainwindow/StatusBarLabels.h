#pragma once

class QLabel;

// The labels of the main window's status bar, each null until the bar is built.
struct StatusBarLabels
{
    QLabel* tableSize = nullptr;
    QLabel* selectionSize = nullptr;
    QLabel* mainCell = nullptr;
    QLabel* stats = nullptr;
    QLabel* filters = nullptr;
    QLabel* delimiter = nullptr;
    QLabel* encoding = nullptr;
    QLabel* lineEnding = nullptr;
    QLabel* fileMode = nullptr;
};

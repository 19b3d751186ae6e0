#pragma once

// The window's slots that open the first step of a prompt, and roads to the later steps of
// chains, and how a road answers a step, as the prompt tests visit them.

#include "mainwindow/MainWindow.h"
#include "view/Launcher.h"

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QString>
#include <QTest>

#include <vector>

// The prompt slots of the window whose names do not end in "Prompt"; the others are found by
// their names.
const char* const kOtherPromptSlots[] = {
    "onConvertDateTimeFormatFrom",  "onConvertNumberFormatTo",   "onCustomPlaceCurrentDateTimeStamp",
    "onPlaceCurrentDateTimeStamp",  "onSetBehaviorWhenFileIsChangedExternally", "onSetMinFileSizeReadOnlyQuery",
    "onSetNumDecimals",             "onZeroFillWholeNumbers",
};

// Every slot of the window that opens the first step of a prompt.
inline QList<QByteArray> promptSlots()
{
    QList<QByteArray> found;
    const QMetaObject& meta = MainWindow::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Slot && method.parameterCount() == 0 &&
            method.name().startsWith("on") && method.name().endsWith("Prompt"))
            found << method.name();
    }
    for (const char* slot : kOtherPromptSlots)
        found << QByteArray(slot);
    return found;
}

// Opens the first step of a prompt through the window's slot of that name.
inline bool openPrompt(MainWindow* window, const QByteArray& slot)
{
    bool opened = false;
    return QMetaObject::invokeMethod(window, slot.constData(), Qt::DirectConnection, Q_RETURN_ARG(bool, opened));
}

// The later steps of chains with a guide of their own, reached as the user reaches them: the
// command from its menu entry, then each step answered, an answer typed (or "#N": the option N
// places down the list chosen) and Return pressed.
struct ChainRoad
{
    const char* command;
    std::vector<const char*> answers;
};
const ChainRoad kChainRoads[] = {
    {"Add Filter", {"c2"}},
    {"Add Filter with Regular Expressions", {"c2"}},
    {"Split Selected Cells Horizontally", {"#0"}},
    {"Split Selected Cells Horizontally", {"#1"}},
    {"Add CLI Command", {"echo {cell}", ""}},
    {"Column Lookup", {"", "", ""}},
};

// Answers the open prompt as a road's answer says: "#N" presses Down N times, any other text is
// typed; then Return.
inline void answerPrompt(Launcher* launcher, const QString& typed)
{
    if (typed.startsWith(QLatin1Char('#'))) {
        for (int down = typed.mid(1).toInt(); down > 0; --down)
            QTest::keyClick(launcher->promptEditor(), Qt::Key_Down);
    } else {
        QTest::keyClicks(launcher->promptEditor(), typed);
    }
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
}

// Closes the open prompt as the user does, Escape after Escape through the steps of a chain.
inline void escapePrompts(MainWindow* window)
{
    for (int i = 0; i < 10 && window->launcher() && window->launcher()->isVisible(); ++i)
        QTest::keyClick(window->launcher()->promptEditor(), Qt::Key_Escape);
}

#pragma once

// The window's slots that open the first step of a prompt, as the prompt tests visit them.

#include "mainwindow/MainWindow.h"

#include <QByteArray>
#include <QList>
#include <QMetaMethod>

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

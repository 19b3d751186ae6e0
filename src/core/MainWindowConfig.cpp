/*
 * Enters both settings structs in Qt's run-time type registry by name.
 */
#include "core/MainWindowConfig.h"

void registerMainWindowConfigMetaTypes()
{
    qRegisterMetaType<PrintSettings>("PrintSettings");
    qRegisterMetaType<MainWindowConfig>("MainWindowConfig");
}

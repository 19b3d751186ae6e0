#pragma once

#include "core/Context.h"
#include "settings/SettingIds.h"

#include <QMetaType>
#include <QString>

class QAction;

// One user command: its name (the key everywhere), its group, the setting it changes, when
// it is available and how it is shown. A plain value; copies share the action pointer,
// which the main window that created the action owns.
struct Command
{
    QString name;
    // "/"-separated group path; "-" for none.
    QString category;
    // Scope of the setting it changes: 0 none, 1 global, 2 default table settings.
    int scope = 0;
    bool showInCommandLauncher = false;
    // Flags that must all be set; -1 requires nothing.
    Context requiredContext = Context(0);
    // Flags of which none may be set.
    Context excludedContext = Context(0);
    // Shortcut specifications ("ctrl+e|f2"; empty or "(none)" for none).
    QString shortcut;
    QString defaultShortcut;
    // The name with at most one "&" before the mnemonic character.
    QString menuText;
    // The setting it changes; SettingId::None when it changes none.
    SettingId settingId = SettingId::None;
    QAction* action = nullptr;

    // True when no excluded flag and every required flag is set in `context`.
    bool isAvailable(Context context) const
    {
        const int word = context;
        const int required = requiredContext;
        return (int(excludedContext) & word) == 0 && (required == -1 || (required & word) == required);
    }
};

Q_DECLARE_METATYPE(Command)

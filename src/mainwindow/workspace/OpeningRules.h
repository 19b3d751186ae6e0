#pragma once

#include "core/ExtensionData.h"
#include "document/DocumentManager.h"
#include "settings/Settings.h"

#include <QString>

#include <optional>

// The rules by which a window opens a file from its path, free of the window: a load started
// before its window exists (EarlyLoads) must make the very request the window makes.

// The preference files open editable, without the size question and in the program's own CSV
// form; recognised by name anywhere in the path as passed.
bool isPreferenceFileName(const QString& filepath);

// The file's mode when it opens without a question: read-only when the settings ask for it or
// the file cannot be written (the probe never creates a file); none when its size asks the
// large-file question first.
std::optional<bool> readOnlyWithoutQuestion(const QString& filepath, const Settings& settings);

// The parameters the file opens with: a preference file's fixed CSV form, else its extension's
// row with "(auto)" found in the file.
ExtensionData fileOpeningParameters(const ExtensionDataVec& list, const QString& filepath, bool is_preference_file,
                                    const std::optional<QString>& current_path);

// The request of a table opened with the parameters, in the mode.
OpenRequest openRequestFor(const ExtensionData& params, bool read_only);

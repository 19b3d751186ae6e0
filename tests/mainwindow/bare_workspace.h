#pragma once

#include "commands/Commands.h"
#include "mainwindow/workspace/OpeningQuestions.h"
#include "mainwindow/workspace/Workspace.h"
#include "settings/Settings.h"

#include <QWidget>

// A workspace on a plain widget, without a window, for a handler that reads the open tables and
// the action-state word. Its opening road is not taken: no question is ever answered.
struct BareWorkspace
{
    class NoQuestions : public OpeningQuestions
    {
    public:
        LargeFileAnswer askLargeFileQuestion(qint64, bool) override { return LargeFileAnswer::Skip; }
        void showUnopenedFiles(const QString&) override {}
    };

    BareWorkspace()
    {
        commands.makeActions(&parent);
        workspace = new Workspace(commands, settings, extensions, questions, &parent);
    }

    // The registries go after the parent, which takes the workspace with it.
    Settings settings;
    Commands commands;
    ExtensionDataVec extensions;
    NoQuestions questions;
    QWidget parent;
    Workspace* workspace = nullptr;
};

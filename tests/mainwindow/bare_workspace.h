#pragma once

#include "commands/Commands.h"
#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/workspace/OpeningQuestions.h"
#include "mainwindow/workspace/Workspace.h"
#include "settings/Settings.h"
#include "settings/Theme.h"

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

// A shell that shows nothing, for the handlers' tests: each test overrides what it observes.
class QuietViewShell : public ViewShell
{
public:
    void applySettings() override {}
    Launcher* launcher() const override { return nullptr; }
    FindReplaceQuery findBarQuery() const override { return {}; }
    void openFindBar(bool) override {}
    void listAllMatches(TableView&, const FindReplaceQuery&) override {}
    void showPart(Part, bool) override {}
    void setTheme(Theme, bool) override {}
    void setLanguage(LanguageType) override {}
    void openFile(QString) override {}
    void showUniqueValuesOfSelectedColumn() override {}
};

#pragma once

#include "commands/Commands.h"
#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/workspace/OpeningQuestions.h"
#include "mainwindow/workspace/Workspace.h"
#include "settings/Settings.h"
#include "settings/Theme.h"
#include "support/Files.h"

#include <QTemporaryDir>
#include <QWidget>

#include <utility>

// Answers no question of the opening road: a large file is skipped, a JSON or XML file opens as
// a table, no message is kept.
class NoQuestions : public OpeningQuestions
{
public:
    LargeFileAnswer askLargeFileQuestion(qint64, bool) override { return LargeFileAnswer::Skip; }
    void showUnopenedFiles(const QString&) override {}
    ImportAnswer askImportTogether(const std::vector<ImportableFile>&) override { return ImportAnswer::OpenAsTable; }
    ImportAnswer askImport(const QString&, ExchangeFormat) override { return ImportAnswer::OpenAsTable; }
    void importFile(const QString&) override {}
};

// A workspace on a plain widget, without a window, with a folder of its own for the files a test
// opens; Questions answers the opening road's questions.
template <typename Questions>
struct BareWorkspaceWith
{
    explicit BareWorkspaceWith(ExtensionDataVec extension_rows = {})
        : extensions(std::move(extension_rows))
    {
        commands.makeActions(&parent);
        workspace = new Workspace(commands, settings, extensions, questions, &parent);
    }
    // Writes the file into the folder; its path.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        support::writeFile(path, bytes);
        return path;
    }

    // The registries go after the parent, which takes the workspace with it.
    QTemporaryDir dir;
    Settings settings;
    Commands commands;
    ExtensionDataVec extensions;
    Questions questions;
    QWidget parent;
    Workspace* workspace = nullptr;
};

// For a handler that reads the open tables and the action-state word; its opening road is not
// taken.
using BareWorkspace = BareWorkspaceWith<NoQuestions>;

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

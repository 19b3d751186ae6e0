/*
 * Tests the side bar on its own: fake tables stand in for the window's, and signal spies show what
 * the bar would ask of it. One folder tree on disk is made at the start and shared, so a test has
 * to leave its files as it found them, while the bar and the tables are new for each test. Folder
 * trees fill in the background, so their contents are awaited with the QTRY macros before an index
 * is used. Most checks compare the list of open files, the folder trees, the context menus or the
 * watched paths after a call.
 */
#include "workspace_helpers.h"

#include "commands/Commands.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/SideBarPaths.h"
#include "widgets/ColorUtils.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

namespace {

// QVERIFY returns from this helper alone: a failure is recorded, but the caller carries on. The
// file is closed, and so written out, when the QFile goes out of scope.
void writeFile(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("a,b\n");
}

// Tests here vary just the text; the remaining values stay the same.
ExtensionData extension(const QString& text)
{
    return ExtensionData(text, QStringLiteral(","), QStringLiteral(","), 0, 0, 0);
}

// The folder's own item in its tree (the tree shows only this one top item).
QModelIndex folderItem(const FolderEntry& entry)
{
    return entry.proxy->index(0, 0, entry.tree->rootIndex());
}

// The names the tree shows directly under the folder, sorted.
QStringList shownNames(const FolderEntry& entry)
{
    // Sorting makes the result independent of the tree's own order. It compares case-sensitively,
    // so "DATA.CSV" comes before "b.tsv".
    QStringList names;
    const QModelIndex folder = folderItem(entry);
    for (int row = 0; row < entry.proxy->rowCount(folder); ++row)
        names << entry.proxy->index(row, 0, folder).data().toString();
    names.sort();
    return names;
}

// Gives an invalid index while the name isn't loaded or is filtered out, which lets callers wait
// for it. The name has to match in case as well.
QModelIndex shownIndex(const FolderEntry& entry, const QString& name)
{
    const QModelIndex folder = folderItem(entry);
    for (int row = 0; row < entry.proxy->rowCount(folder); ++row) {
        const QModelIndex index = entry.proxy->index(row, 0, folder);
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

} // namespace

class TestSideBar : public QObject
{
    Q_OBJECT

private:
    // The bar is built from the commands and holds a plain pointer to the tables. Declared in this
    // order, the members are destroyed in reverse, so the bar goes before what it uses.
    Commands m_commands;
    std::unique_ptr<FakeTables> m_tables;
    std::unique_ptr<SideBar> m_bar;
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList listTexts() const
    {
        QStringList texts;
        const QAbstractItemModel* model = m_bar->openFilesView()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data().toString();
        return texts;
    }
    // The fake tables have to know the view first, since the bar gets a view's path and name from
    // them. Without a path the table counts as untitled.
    TableView* addTable(const QString& filePath = QString())
    {
        TableView* view = m_tables->add(filePath);
        m_bar->addTableView(view);
        return view;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The three folder names are chosen to be mixed up: "data2" begins with "data", and "Data"
        // differs from it by case alone, which needs a file system that tells them apart.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("data/sub")));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("data2")));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Data")));
        // The names test the filters: an upper-case extension, ".csv" in the middle of a name,
        // another table type, plain text and a file one level down.
        for (const char* name : {"data/DATA.CSV", "data/notes.txt", "data/report.csv.bak", "data/b.tsv",
                                 "data/sub/inner.csv", "data2/other.csv", "Data/upper.csv"})
            writeFile(path(QString::fromUtf8(name)));
    }

    void init()
    {
        m_tables = std::make_unique<FakeTables>();
        m_bar = std::make_unique<SideBar>(m_commands);
        m_bar->setTableViewInfo(m_tables.get());
        m_bar->setFileExtensionOptions({extension(QStringLiteral("csv"))});
        m_bar->resize(260, 500);
        m_bar->show();
        // Tests click on rows and grab their pixels, which needs a window that is laid out and on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
    }

    void cleanup()
    {
        // The bar goes first because it still points to the tables.
        m_bar.reset();
        m_tables.reset();
    }

    // A file row shows the style's file icon (no image of ours names it), in either contrast
    // of the icon colour and after a restyle.
    void fileRowKeepsTheStylesIcon()
    {
        addTable(path(QStringLiteral("data/b.tsv")));
        QTRY_COMPARE(m_bar->openFilesView()->model()->rowCount(), 1);
        QTreeView* view = m_bar->openFilesView();
        const QRect row = view->visualRect(view->model()->index(0, 0));
        QVERIFY(!row.isEmpty());
        // Pending events are handled first, so that a repaint due after an icon change is in the
        // picture. The row's rectangle is fixed, which keeps the pictures comparable.
        auto rowImage = [&] {
            QCoreApplication::processEvents();
            return view->viewport()->grab(row).toImage();
        };
        auto* delegate = qobject_cast<SideBarFileIconDelegate*>(view->itemDelegate());
        QVERIFY(delegate);

        const QImage shown = rowImage();
        QStyle* style = m_bar->style();
        // Setting the style's icons by hand must change nothing, which shows that the bar had been
        // using them already.
        delegate->setIcons(style->standardIcon(QStyle::SP_FileIcon), style->standardIcon(QStyle::SP_DirOpenIcon),
                           style->standardIcon(QStyle::SP_DirClosedIcon));
        QCOMPARE(rowImage(), shown);
        // The counter-check: without an icon the picture differs, so the comparisons in this test
        // do see the icon.
        delegate->setIcons({}, {}, {});
        QVERIFY(rowImage() != shown);

        // Each colour of the other contrast gives the list its icons anew.
        QCOMPARE(contrastTextColorName(Qt::white) == contrastTextColorName(Qt::black), false);
        for (const QColor& color : {QColor(Qt::white), QColor(Qt::black)}) {
            // The icons are emptied before each colour, so the picture can match again only if
            // setIconColor supplies them anew.
            delegate->setIcons({}, {}, {});
            m_bar->setIconColor(color);
            QCOMPARE(m_bar->iconColor(), color);
            QCOMPARE(rowImage(), shown);
        }
        m_bar->setIconColor(Qt::darkGray);
        QCOMPARE(rowImage(), shown);
        // A restyle reaches a widget as this event. sendEvent delivers it at once, before the next
        // picture is taken.
        QEvent restyled(QEvent::StyleChange);
        QCoreApplication::sendEvent(m_bar.get(), &restyled);
        QCOMPARE(rowImage(), shown);
    }

    void paths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("inside");
        QTest::newRow("same") << "/x/data"
                              << "/x/data" << true;
        QTest::newRow("below") << "/x/data/a.csv"
                               << "/x/data/" << true;
        // "/x/database" begins with the text "/x/data" but isn't below it, so a plain prefix test
        // would be wrong here.
        QTest::newRow("prefix only") << "/x/database/a.csv"
                                     << "/x/data" << false;
        QTest::newRow("case differs") << "/x/Data/a.csv"
                                      << "/x/data" << false;
        // The root already ends in its slash; adding another before comparing would find nothing
        // below it.
        QTest::newRow("root") << "/x/a.csv"
                              << "/" << true;
        QTest::newRow("empty path") << ""
                                    << "/x" << false;
        QTest::newRow("empty folder") << "/x"
                                      << "" << false;
        // The path is cleaned before it is compared: "/x/data/../data" comes down to "/x/data".
        QTest::newRow("dot segments") << "/x/data/../data/a.csv"
                                      << "/x/data" << true;
    }

    void paths()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, inside);
        QCOMPARE(isPathInside(path, folder), inside);
    }

    void openFilesListHeightAndOrder()
    {
        // Without open files the list takes no room at all, not even its margin.
        QCOMPARE(m_bar->openFilesView()->height(), 0);
        TableView* a = addTable(path("data/DATA.CSV"));
        addTable(path("data/b.tsv"));
        QCOMPARE(listTexts(), (QStringList{"DATA.CSV", "b.tsv"}));
        m_bar->setCurrentTableView(a);
        addTable();
        // A new table goes right behind the current one, here DATA.CSV, and not to the end.
        QCOMPARE(listTexts(), (QStringList{"DATA.CSV", "untitled", "b.tsv"}));
        const int row = m_bar->openFilesView()->sizeHintForRow(0);
        QVERIFY(row > 0);
        // The height follows the number of rows plus a fixed 15 pixels: with rows of 20 pixels,
        // three files give 75 and two give 55.
        QCOMPARE(m_bar->openFilesView()->height(), 3 * row + 15);

        m_bar->removeTableView(a);
        QCOMPARE(listTexts(), (QStringList{"untitled", "b.tsv"}));
        QCOMPARE(m_bar->openFilesView()->height(), 2 * row + 15);
    }

    void activationIsForUserChoicesOnly()
    {
        TableView* a = addTable(path("data/DATA.CSV"));
        TableView* untitled = addTable();
        QSignalSpy activated(m_bar.get(), &SideBar::sideBarItemActivatedSignal);
        m_bar->setCurrentTableView(a);
        // Making a table current from code moves the selection silently. A signal here would send
        // the window's own change back to it.
        QCOMPARE(activated.count(), 0);

        QTreeView* view = m_bar->openFilesView();
        // No table was current when the untitled one was added, so it is at the end, in row 1.
        const QRect untitledRect = view->visualRect(view->model()->index(1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, untitledRect.center());
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).value<TableView*>(), untitled);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, untitledRect.center());
        // A click on the row that is already current isn't a new choice, and the count stays at 1.
        QCOMPARE(activated.count(), 1);

        // The untitled table's menu acts with an empty path.
        QSignalSpy copied(m_bar.get(), &SideBar::copyFileNameToClipboardCommandSignal);
        QVERIFY(triggerAction(m_bar->buildContextMenu(view, untitledRect.center()),
                              QStringLiteral("Copy File Name to Clipboard")));
        QCOMPARE(copied.count(), 1);
        QCOMPARE(copied.at(0).at(0).toString(), QString());
    }

    void renameMovesTheWatch()
    {
        const QString oldPath = path("data/DATA.CSV");
        TableView* view = addTable(oldPath);
        QVERIFY(m_bar->fileWatcher()->files().contains(oldPath));
        const QString newPath = path("data/b.tsv");
        // The path changes in the tables without the bar noticing. updateTableView makes it read
        // the path again and move its watch from the old file to the new one.
        m_tables->at(view).path = newPath;
        m_bar->updateTableView(view);
        QCOMPARE(listTexts(), QStringList{"b.tsv"});
        QVERIFY(!m_bar->fileWatcher()->files().contains(oldPath));
        QVERIFY(m_bar->fileWatcher()->files().contains(newPath));
        m_bar->removeTableView(view);
        // No table is left that needs a watch.
        QVERIFY(m_bar->fileWatcher()->files().isEmpty());
    }

    void replacedFileIsWatchedAgain()
    {
        const QString file = path("data2/other.csv");
        addTable(file);
        const QString temporary = path("data2/other.tmp");
        writeFile(temporary);
        // Removed first because QFile::rename doesn't overwrite. A file system watcher drops a
        // path whose file disappears, so the bar has to add it again. The file exists once more at
        // the end, as later tests need it.
        QFile::remove(file);
        QVERIFY(QFile::rename(temporary, file));
        QTRY_VERIFY(m_bar->fileWatcher()->files().contains(file));
    }

    void captionMenusAndToggles()
    {
        // "-" stands for a separator. Away from the captions the menu offers both parts; on a
        // caption it offers that part alone.
        const QStringList elsewhere{"Hide Open Files", "Hide Folders", "-", "Hide Side Bar"};
        QCOMPARE(actionTexts(m_bar->buildContextMenu(m_bar->folderContainer(), {1, 1})), elsewhere);
        QCOMPARE(actionTexts(m_bar->buildContextMenu(m_bar->foldersLabel(), {1, 1})),
                 (QStringList{"Hide Folders", "-", "Hide Side Bar"}));
        QCOMPARE(actionTexts(m_bar->buildContextMenu(m_bar->openFilesLabel(), {1, 1})),
                 (QStringList{"Hide Open Files", "-", "Hide Side Bar"}));

        m_bar->showOpenFiles(false);
        QVERIFY(m_bar->openFilesView()->isHidden());
        QCOMPARE(actionTexts(m_bar->buildContextMenu(m_bar->folderContainer(), {1, 1})).first(),
                 QStringLiteral("Show Open Files"));
        // New texts are set on a language change. They have to follow the current state: the list
        // is hidden, so it must still say "Show".
        QEvent languageChange(QEvent::LanguageChange);
        QApplication::sendEvent(m_bar.get(), &languageChange);
        QCOMPARE(actionTexts(m_bar->buildContextMenu(m_bar->folderContainer(), {1, 1})).first(),
                 QStringLiteral("Show Open Files"));

        QSignalSpy toggled(m_bar.get(), &SideBar::toggleOpenFilesCommandSignal);
        m_bar->buildContextMenu(m_bar->openFilesLabel(), {1, 1})->actions().first()->trigger();
        // The menu entry sends a request as a signal.
        QCOMPARE(toggled.count(), 1);
    }

    void nameFilters_data()
    {
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QStringList>("shown");
        // "*.csv" ignores case, so DATA.CSV is shown, but it has to match the whole name, which
        // leaves out report.csv.bak. Folders stay whatever the filter.
        QTest::newRow("csv only") << QStringList{"csv"} << QStringList{"*.csv"} << QStringList{"DATA.CSV", "sub"};
        // "(none)" stands for names without an extension and becomes "*", which lets every file
        // through.
        QTest::newRow("csv, tsv, none") << QStringList{"csv", "tsv", "(none)"} << QStringList{"*.csv", "*.tsv", "*"}
                                        << QStringList{"DATA.CSV", "b.tsv", "notes.txt", "report.csv.bak", "sub"};
        QTest::newRow("no options") << QStringList{} << QStringList{}
                                    << QStringList{"DATA.CSV", "b.tsv", "notes.txt", "report.csv.bak", "sub"};
    }

    void nameFilters()
    {
        QFETCH(QStringList, extensions);
        QFETCH(QStringList, filters);
        QFETCH(QStringList, shown);
        QVERIFY(m_bar->openFolder(path("data")));
        const FolderEntry& entry = m_bar->folderEntries().front();
        // The bar starts with the csv option from init. Waiting for that state first shows that
        // the change below reaches a folder that is already open.
        QTRY_COMPARE(shownNames(entry), (QStringList{"DATA.CSV", "sub"}));

        std::vector<ExtensionData> options;
        for (const QString& text : extensions)
            options.push_back(extension(text));
        m_bar->setFileExtensionOptions(options);
        QCOMPARE(m_bar->nameFilters(), filters);
        QTRY_COMPARE(shownNames(entry), shown);
        // The tree shows the folder as its one top item, expanded.
        QCOMPARE(entry.proxy->rowCount(entry.tree->rootIndex()), 1);
        QCOMPARE(folderItem(entry).data().toString(), QStringLiteral("data"));
        QVERIFY(entry.tree->isExpanded(folderItem(entry)));
        // One row for the folder itself and one for each name in it: 3 rows for "csv only". "sub"
        // is collapsed and adds no more.
        QTRY_COMPARE(entry.tree->height(), entry.tree->sizeHintForRow(0) * (1 + int(shown.size())));
    }

    void openingAndClosingFolders()
    {
        QSignalSpy count(m_bar.get(), &SideBar::numOpenFoldersChangedSignal);
        // An empty path, a file and a missing folder are refused, and so is a folder that is open
        // already, even when written with a trailing slash.
        QVERIFY(!m_bar->openFolder(QString()));
        QVERIFY(!m_bar->openFolder(path("data/DATA.CSV")));
        QVERIFY(!m_bar->openFolder(path("missing")));
        QVERIFY(m_bar->openFolder(path("data")));
        QVERIFY(!m_bar->openFolder(path("data") + "/"));
        // Position 0 puts the folder in front; 99 is beyond the end and adds it as the last.
        QVERIFY(m_bar->openFolder(path("data2"), 0));
        QVERIFY(m_bar->openFolder(path("Data"), 99));
        QCOMPARE(m_bar->folderPaths(), (QStringList{path("data2"), path("data"), path("Data")}));
        auto* layout = m_bar->folderContainer()->layout();
        // The trees have to be laid out in the order of the entries.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(layout->itemAt(i)->widget(), m_bar->folderEntries()[std::size_t(i)].tree);
        // Refused calls send no signal: three of the seven calls opened a folder.
        QCOMPARE(count.count(), 3);
        QCOMPARE(count.last().at(0).toInt(), 3);

        m_bar->closeFolder(path("data") + "/");
        // Unlike openFolder, closeFolder compares the path as written, so the trailing slash
        // matches no folder.
        QCOMPARE(m_bar->folderPaths().size(), 3);
        // Without a path, and with no context menu opened before, the first folder goes, here
        // data2.
        m_bar->closeFolder();
        QCOMPARE(m_bar->folderPaths(), (QStringList{path("data"), path("Data")}));
        m_bar->closeFolder(path("Data"));
        m_bar->closeFolder(path("data"));
        QVERIFY(m_bar->folderPaths().isEmpty());
        QCOMPARE(count.last().at(0).toInt(), 0);
        // With no folder open this does nothing, and the last reported count stays 0.
        m_bar->closeFolder();
        QCOMPARE(count.last().at(0).toInt(), 0);
    }

    void choosingInFolderTree()
    {
        TableView* open = addTable(path("data/DATA.CSV"));
        QVERIFY(m_bar->openFolder(path("data")));
        m_bar->setFileExtensionOptions({extension("csv"), extension("tsv")});
        const FolderEntry& entry = m_bar->folderEntries().front();
        // The tree takes up the new filter in its own time; an index asked for earlier would be
        // invalid.
        QTRY_VERIFY(shownIndex(entry, "b.tsv").isValid());

        QSignalSpy activated(m_bar.get(), &SideBar::sideBarItemActivatedSignal);
        QSignalSpy opened(m_bar.get(), &SideBar::openNewFileSignal);
        QItemSelectionModel* selection = entry.tree->selectionModel();
        // Choosing a folder neither activates nor opens anything.
        selection->setCurrentIndex(shownIndex(entry, "sub"), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(activated.count() + opened.count(), 0);
        // DATA.CSV is open already, so its table is activated. b.tsv isn't, so the next choice
        // asks for it to be opened by its full path.
        selection->setCurrentIndex(shownIndex(entry, "DATA.CSV"), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).value<TableView*>(), open);
        selection->setCurrentIndex(shownIndex(entry, "b.tsv"), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), path("data/b.tsv"));

        // Making a table active selects its file in the tree, silently.
        m_bar->setCurrentTableView(open);
        QCOMPARE(entry.tree->currentIndex(), shownIndex(entry, "DATA.CSV"));
        // Still the one signal from the choice above; the selection made by the bar itself adds
        // none.
        QCOMPARE(activated.count(), 1);
    }

    void activeFileIsNotSelectedInCaseTwinFolder()
    {
        TableView* view = addTable(path("Data/upper.csv"));
        QVERIFY(m_bar->openFolder(path("data")));
        QVERIFY(m_bar->openFolder(path("Data")));
        // The references are taken once both folders are open, since adding an entry could move
        // the ones before it.
        const FolderEntry& lower = m_bar->folderEntries()[0];
        const FolderEntry& upper = m_bar->folderEntries()[1];
        // Both trees must be filled before the table is made current, or the lower one could pass
        // just because it was still empty.
        QTRY_VERIFY(shownIndex(upper, "upper.csv").isValid());
        QTRY_VERIFY(shownIndex(lower, "DATA.CSV").isValid());
        m_bar->setCurrentTableView(view);
        QCOMPARE(upper.tree->currentIndex(), shownIndex(upper, "upper.csv"));
        // The path lies in "Data", and a comparison that ignored case would select something in
        // "data" too.
        QVERIFY(!lower.tree->currentIndex().isValid());
    }

    void folderMenus()
    {
        QVERIFY(m_bar->openFolder(path("data")));
        const FolderEntry& entry = m_bar->folderEntries().front();
        QTRY_VERIFY(shownIndex(entry, "sub").isValid());
        // Builds the menu for the middle of the item's row, as a right click there would. The bar
        // also remembers that item's path, which contextPath returns.
        auto menuAt = [&](const QModelIndex& index) {
            return actionTexts(m_bar->buildContextMenu(entry.tree, entry.tree->visualRect(index).center()));
        };
        QCOMPARE(menuAt(folderItem(entry)),
                 (QStringList{"Close Folder", "Copy Folder Path to Clipboard", "-", "Hide Side Bar"}));
        QCOMPARE(m_bar->contextPath(), path("data"));
        // "Close Folder" is missing for "sub": only the top item stands for a folder that was
        // opened and can be closed.
        QCOMPARE(menuAt(shownIndex(entry, "sub")),
                 (QStringList{"Copy Folder Path to Clipboard", "-", "Hide Side Bar"}));
        QCOMPARE(menuAt(shownIndex(entry, "DATA.CSV")).first(), QStringLiteral("Open File"));
        QCOMPARE(m_bar->contextPath(), path("data/DATA.CSV"));

        QSignalSpy closeFolder(m_bar.get(), &SideBar::closeFolderCommandSignal);
        QVERIFY(triggerAction(m_bar->buildContextMenu(entry.tree, entry.tree->visualRect(folderItem(entry)).center()),
                              QStringLiteral("Close Folder")));
        QCOMPARE(closeFolder.count(), 1);
        QCOMPARE(closeFolder.at(0).at(0).toString(), path("data"));
    }

    void allFilepaths()
    {
        QVERIFY(m_bar->openFolder(path("data")));
        addTable(path("data/DATA.CSV"));
        addTable(path("data2/other.csv"));
        addTable();
        // DATA.CSV is both in the folder and open but counts once, and the untitled table has no
        // path to give. inner.csv is found although "sub" was never expanded; b.tsv and notes.txt
        // fail the csv filter.
        QStringList all = m_bar->getAllFilepaths();
        QCOMPARE(all.size(), 3);
        // The folder's files come first and open tables from elsewhere follow. The order within
        // the folder isn't checked, hence the sort below.
        QCOMPARE(all.last(), path("data2/other.csv"));
        all.sort();
        QCOMPARE(all, (QStringList{path("data/DATA.CSV"), path("data/sub/inner.csv"), path("data2/other.csv")}));
    }
};

QTEST_MAIN(TestSideBar)
#include "test_sidebar.moc"

// The letters a user presses in menus and questions, in every language. A German start keeps
// Alt+K for Move Selection Down and opens the Contact Us menu by a letter of its own; the
// right-click menus of the grid and its headers and the questions of the program give each
// entry a letter no other entry of the same menu or question has, Qt's own buttons counted.

#include "commands/Commands.h"
#include "core/Languages.h"
#include "mainwindow/window_helpers.h"
#include "menu_letters.h"
#include "settings/SettingIds.h"
#include "support/TsCatalogue.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <vector>

using namespace windowtest;

namespace {

// The language switch is the program's: English again when a test ends, however it ends.
struct EnglishAfterwards
{
    MainWindow* window;
    ~EnglishAfterwards() { window->setLanguage(LANGUAGE_ENGLISH); }
};

// The window of a first start under a system locale: the Language setting taken from the locale
// as the first start takes it, the window built with it, shown and active, with a three-row
// table open and its first cell selected by a click.
struct LocaleStart
{
    explicit LocaleStart(const QLocale& system)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        settings.setInt(SettingId::Language, languageFromLocale(system));
        settings.setInt(SettingId::NumberOfHeaderRows, 0);
        window = new MainWindow(settings, Commands(), defaultExtensions(), MainWindowConfig(), WindowStart::UntitledTable);
        window->resize(900, 600);
        window->show();
        window->activateWindow();
        const QString path = dir.filePath(QStringLiteral("t.csv"));
        support::writeFile(path, "a,b\nc,d\ne,f\n");
        window->openFiles({path});
        view = window->getTableView(path);
    }
    ~LocaleStart()
    {
        window->setLanguage(LANGUAGE_ENGLISH);
        delete window.data();
    }
    LocaleStart(const LocaleStart&) = delete;
    LocaleStart& operator=(const LocaleStart&) = delete;

    QTemporaryDir dir;
    Settings settings;
    QPointer<MainWindow> window;
    TableView* view = nullptr;
};

// The messages Qt prints while a test runs.
QStringList& printedMessages()
{
    static QStringList messages;
    return messages;
}

struct PrintedMessages
{
    PrintedMessages()
    {
        printedMessages().clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            printedMessages() << text;
        });
    }
    ~PrintedMessages() { qInstallMessageHandler(previous); }
    PrintedMessages(const PrintedMessages&) = delete;
    PrintedMessages& operator=(const PrintedMessages&) = delete;

    QtMessageHandler previous = nullptr;
};

// Reads the buttons of each message box that comes up, and answers it with its first button
// that does not go ahead ("Cancel", "Don't Open").
class QuestionReader
{
public:
    QuestionReader()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    QuestionReader(const QuestionReader&) = delete;
    QuestionReader& operator=(const QuestionReader&) = delete;

    // Each question's button texts, in the order the questions came.
    std::vector<QStringList> questions;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_answered)
            return;
        m_answered = box;
        QStringList texts;
        QAbstractButton* refusal = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            texts << button->text();
            if (!refusal && box->buttonRole(button) != QMessageBox::AcceptRole)
                refusal = button;
        }
        questions.push_back(texts);
        if (refusal)
            refusal->click();
        else
            box->reject();
    }

    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
};

// The entries of the menu a right click at pos of the area's viewport pops up, then closed.
QStringList rightClickMenu(QAbstractScrollArea* area, QPoint pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, area->viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(area->viewport(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isVisible())
            entries << action->text();
    menu->close();
    return entries;
}

QPoint cellCentre(TableView* view, int row, int col)
{
    return view->visualRect(view->model()->index(row, col)).center();
}

// The buttons of the program's questions, as each asks them (context, button texts), for the
// check over the catalogues. The large-file question for a file being opened and the question
// before a local file opens are read from the screen in questionsAndRightClickMenus.
struct AskedQuestion
{
    const char* name;
    const char* context;
    std::vector<const char*> buttons;
};

const AskedQuestion kQuestions[] = {
    {"large new file", "MainWindow", {"&Read-Only\nMode", "&Edit Mode", "Do&n't Open"}},
    {"reload after an outside change", "MainWindow", {"&Reload", "Do&n't Reload"}},
    {"keep a vanished file open", "MainWindow", {"&Keep Open", "&Close"}},
    {"save changes", "MainWindow", {"&Save", "Do&n't Save", "&Cancel"}},
    {"close a compared file", "MainWindow", {"&Close", "&Cancel"}},
    {"delete the file", "MainWindow", {"&Delete", "Do&n't Delete"}},
    {"import the files", "ToolCommands", {"&Import", "Do&n't Import"}},
    {"import each file", "ToolCommands", {"&Import", "Do&n't Import", "&Cancel"}},
    {"open a large table's print or export window", "ToolCommands", {"&Open", "Do&n't Open"}},
    {"overwrite the split files", "SplitFileWindow", {"&Overwrite them", "&Append a number", "&Cancel"}},
    {"save before the table is read again", "TableView", {"&Save", "Do&n't Save", "&Cancel"}},
    {"overwrite a file", "QuestionBox", {"&Overwrite", "Do&n't Overwrite", "&Cancel"}},
    {"overwrite the exported files", "OverwriteQuestion", {"&Overwrite", "Do&n't Overwrite"}},
};

void printAll(const QStringList& faults)
{
    for (const QString& fault : faults)
        qWarning("%s", qUtf8Printable(fault));
}

} // namespace

class TestMenuLetters : public QObject
{
    Q_OBJECT

private slots:
    // Alt+K, Move Selection Down's default shortcut, moves the selection of a German window, and
    // the Kontakt menu opens by its letter; Qt reports no ambiguous shortcut.
    void germanStartKeepsAltShortcuts()
    {
        LocaleStart start(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(start.settings.getLanguage(), LANGUAGE_GERMAN);
        QVERIFY(QTest::qWaitForWindowActive(start.window));
        QVERIFY(start.view);
        QTest::mouseClick(start.view->viewport(), Qt::LeftButton, {}, cellCentre(start.view, 0, 0));
        QCOMPARE(start.view->tableModel()->getMainCell().row1, 0);

        QAction* contact = nullptr;
        for (QAction* action : start.window->windowMenuBar()->actions())
            if (action->property("originalText").toString() == QLatin1String("Contact &Us"))
                contact = action;
        QVERIFY(contact && contact->menu());
        QVERIFY2(!contact->text().contains(QLatin1String("Contact")), qPrintable(contact->text()));

        const PrintedMessages printed;
        QTest::keyClick(start.view, Qt::Key_K, Qt::AltModifier);
        QVERIFY2(printedMessages().filter(QStringLiteral("Ambiguous shortcut")).isEmpty(),
                 qPrintable(printedMessages().join(QLatin1Char('\n'))));
        QCOMPARE(start.view->tableModel()->getMainCell().row1, 1);

        const QKeySequence letter = QKeySequence::mnemonic(contact->text());
        QVERIFY2(!letter.isEmpty(), qPrintable(contact->text()));
        QTest::keyClick(start.view, letter[0].key(), letter[0].keyboardModifiers());
        const bool opened = QTest::qWaitFor([&] { return contact->menu()->isVisible(); }, 2000);
        contact->menu()->close();
        QVERIFY2(opened, qPrintable(QStringLiteral("%1 did not open \"%2\"; Qt printed: %3")
                                        .arg(letter.toString(QKeySequence::PortableText), contact->text(),
                                             printedMessages().join(QLatin1String("; ")))));
        QVERIFY2(printedMessages().filter(QStringLiteral("Ambiguous shortcut")).isEmpty(),
                 qPrintable(printedMessages().join(QLatin1Char('\n'))));
    }

    void titleEqualToEnglishOpensByItsLetter_data()
    {
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("title");
        QTest::newRow("it File") << QLocale(QLocale::Italian, QLocale::Italy) << QStringLiteral("&File");
        QTest::newRow("nl Help") << QLocale(QLocale::Dutch, QLocale::Netherlands) << QStringLiteral("&Help");
    }

    // A title whose translation is the English word keeps its letter, and the letter opens it.
    void titleEqualToEnglishOpensByItsLetter()
    {
        QFETCH(QLocale, system);
        QFETCH(QString, title);
        LocaleStart start(system);
        QVERIFY(QTest::qWaitForWindowActive(start.window));
        QAction* menu_action = nullptr;
        for (QAction* action : start.window->windowMenuBar()->actions())
            if (action->property("originalText").toString() == title)
                menu_action = action;
        QVERIFY(menu_action && menu_action->menu());
        QCOMPARE(menu_action->text(), title);

        const PrintedMessages printed;
        const QKeySequence letter = QKeySequence::mnemonic(menu_action->text());
        QVERIFY2(!letter.isEmpty(), qPrintable(menu_action->text()));
        QTest::keyClick(start.view, letter[0].key(), letter[0].keyboardModifiers());
        const bool opened = QTest::qWaitFor([&] { return menu_action->menu()->isVisible(); }, 2000);
        menu_action->menu()->close();
        QVERIFY2(opened, qPrintable(printedMessages().join(QLatin1String("; "))));
    }

    void questionsAndRightClickMenus_data() { menuletters::addTranslatedLanguageRows(); }

    // The window switched to the language: the large-file question of a file being opened, the
    // question before a linked local file opens, and the right-click menus of a cell, of whole
    // rows and of the two headers, each as it shows.
    void questionsAndRightClickMenus()
    {
        QFETCH(int, language);
        GridFixture f(QStringLiteral("t.csv"), QStringLiteral("a,b|c,d|e,f"));
        QVERIFY(f.view);
        const EnglishAfterwards english{f.window};
        f.window->setLanguage(LanguageType(language));
        const QString code = findLanguage(LanguageType(language))->code;

        QuestionReader reader;
        f.settings.setInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, 1);
        const QString large = f.write(QStringLiteral("large.csv"), QByteArray("a,b\n").repeated(262144));
        QVERIFY(!f.window->openFiles({large}));

        f.window->setActiveTable(f.view);
        QVERIFY(edit(f.view, 0, 0, QUrl::fromLocalFile(f.path).toString()));
        f.view->tableModel()->setSelectionToCell(Range(0, 0, IndexModel));
        QVERIFY(f.run(QStringLiteral("Follow Selected Hyperlink(s)")));
        QTRY_COMPARE(reader.questions.size(), std::size_t(2));

        QStringList faults;
        faults += menuletters::sharedLetterFaults(code, code + QLatin1String(": large file"), reader.questions[0]);
        faults += menuletters::sharedLetterFaults(code, code + QLatin1String(": open a local file"), reader.questions[1]);

        // Each menu is known by an entry only it has.
        const auto readMenu = [&](const char* place, const char* entry, QAbstractScrollArea* area, QPoint pos) {
            const QStringList entries = rightClickMenu(area, pos);
            if (!entries.contains(f.action(QString::fromLatin1(entry))->text()))
                return false;
            faults += menuletters::sharedLetterFaults(code, code + QLatin1String(": ") + QLatin1String(place), entries);
            return true;
        };
        QVERIFY(readMenu("cell menu", "Edit Selected Cell", f.view, cellCentre(f.view, 1, 1)));
        QVERIFY(f.run(QStringLiteral("Select Entire Row(s)")));
        QVERIFY(readMenu("rows menu", "Copy Main Cell Contents to All Selected Cells", f.view, cellCentre(f.view, 1, 1)));
        QHeaderView* rows = f.view->verticalHeader();
        QVERIFY(readMenu("row header menu", "Move Row(s) Up", rows,
                         QPoint(2, rows->sectionViewportPosition(1) + rows->sectionSize(1) / 2)));
        QHeaderView* columns = f.view->horizontalHeader();
        QVERIFY(readMenu("column header menu", "Move Column(s) Left", columns,
                         QPoint(columns->sectionViewportPosition(1) + columns->sectionSize(1) / 2, 2)));
        printAll(faults);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 clash(es), listed above").arg(faults.size())));
    }

    void questionButtons_data() { menuletters::addTranslatedLanguageRows(); }

    // Every other question of the program, its buttons as the catalogue translates them.
    void questionButtons()
    {
        QFETCH(int, language);
        const LanguageInfo* info = findLanguage(LanguageType(language));
        QString error;
        const support::TsCatalogue catalogue = support::readTsCatalogue(
            QStringLiteral(QUILLGRID_SOURCE_DIR "/resources/translations/Quillgrid_%1.ts").arg(info->code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QHash<QString, QString> translations;
        for (const support::TsMessage& message : catalogue.messages)
            translations.insert(message.context + QLatin1Char('|') + message.source, message.translations.value(0));
        QStringList faults;
        for (const AskedQuestion& question : kQuestions) {
            QStringList buttons;
            for (const char* source : question.buttons) {
                const QString key = QLatin1String(question.context) + QLatin1Char('|') + QString::fromUtf8(source);
                QVERIFY2(translations.contains(key), qPrintable(key));
                buttons << translations.value(key);
            }
            faults += menuletters::sharedLetterFaults(info->code, info->code + QLatin1String(": ") + QLatin1String(question.name),
                                                      buttons);
        }
        printAll(faults);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 clash(es), listed above").arg(faults.size())));
    }
};

QTEST_MAIN(TestMenuLetters)
#include "test_menu_letters.moc"

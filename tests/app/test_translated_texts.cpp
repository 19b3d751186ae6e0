// The texts of the prompts and the preferences, and the number and date forms of the windows
// and of Qt's file dialog, in a language the user switched to through the Set Language prompt.
// Each translated text expected comes from the catalogue itself; the texts the program keeps in
// English in every language are expected as written.

#include "core/Languages.h"
#include "mainwindow/prompt_driver.h"
#include "mainwindow/window_helpers.h"
#include "panels/PreferencesWindow.h"
#include "panels/ShortcutsWidget.h"
#include "support/PaintedTexts.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QPainter>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

namespace translatedtexts {

// The program's catalogue of a language, read as the program reads it; English has none.
struct LanguageCatalogue
{
    explicit LanguageCatalogue(LanguageType language)
    {
        const LanguageInfo* info = findLanguage(language);
        if (language != LANGUAGE_ENGLISH)
            loaded = info && loadTranslation(*info, translator);
    }
    QString text(const char* context, const char* source) const
    {
        const QString translated = translator.translate(context, source);
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }

    QTranslator translator;
    bool loaded = true;
};

// What the open file dialog shows in its detail list, read from its painted rows once the
// folder's files are listed; the dialog is then cancelled.
QStringList fileDialogTexts(const std::function<void()>& open)
{
    QStringList texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&texts, &poll] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QTreeView* list = dialog ? dialog->findChild<QTreeView*>() : nullptr;
        if (!list || !list->model() || list->model()->rowCount(list->rootIndex()) == 0)
            return;
        poll.stop();
        dialog->resize(1000, 600);
        list->header()->resizeSections(QHeaderView::ResizeToContents);
        support::TextRecordingDevice device(list->viewport()->size());
        QPainter painter(&device);
        list->viewport()->render(&painter);
        painter.end();
        texts = device.texts();
        dialog->reject();
    });
    poll.start(20);
    open();
    return texts;
}

} // namespace translatedtexts

using namespace translatedtexts;
using prompttest::PromptDriver;
using windowtest::GridFixture;
using windowtest::chooseLanguage;

class TestTranslatedTexts : public QObject
{
    Q_OBJECT

private slots:
    void promptsAndShortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        QTest::newRow("German") << QStringLiteral("German") << int(LANGUAGE_GERMAN);
        QTest::newRow("Japanese") << QStringLiteral("Japanese") << int(LANGUAGE_JAPANESE);
    }
    void promptsAndShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        GridFixture f(QStringLiteral("t.csv"), QStringLiteral("a,b,c|d,e,f"));
        const LanguageCatalogue c{LanguageType(language)};
        QVERIFY(c.loaded);
        QVERIFY(chooseLanguage(f.window, name));
        const auto backToEnglish = qScopeGuard([&f] { chooseLanguage(f.window, QStringLiteral("English")); });
        PromptDriver prompt(f.window);

        // The Go to Cell prompt names the typed cell in English, as every cell prompt does.
        QVERIFY(f.run(QStringLiteral("Go to Cell")));
        prompt.type(QStringLiteral("2"));
        QCOMPARE(prompt.feedback(), QStringLiteral("Row 2"));
        prompt.escape();

        // The Add Filter prompt names the typed row or column in the language.
        for (const char* source : {"(No row or column selected)", "Row %1", "Column %1"})
            QVERIFY2(c.text("MainWindow", source) != QString::fromUtf8(source), source);
        const QString nothing = c.text("MainWindow", "(No row or column selected)");
        const QString row = c.text("MainWindow", "Row %1");
        const QString column = c.text("MainWindow", "Column %1");
        QVERIFY(f.run(QStringLiteral("Add Filter")));
        QCOMPARE(prompt.feedback(), nothing);
        prompt.type(QStringLiteral("r1"));
        QCOMPARE(prompt.feedback(), row.arg(1));
        prompt.type(QStringLiteral("2"));
        QCOMPARE(prompt.feedback(), column.arg(2));
        prompt.type(QStringLiteral("x"));
        QCOMPARE(prompt.feedback(), nothing);
        // Its pattern step heads its help in English, the rest in the language.
        QVERIFY(prompt.answer(QStringLiteral("2")));
        const QString help = prompt.description();
        const QString head = QStringLiteral("Will show only rows that match one of the filter strings.");
        const QString wildcard = c.text(
            "MainWindow", "<br>• <b>*</b> is the wildcard character. Example: <b>abc*</b> matches <b>abcdef</b>.");
        QVERIFY2(help.startsWith(head + wildcard), qPrintable(help));
        prompt.escape();

        // Every empty shortcut field of the preferences, also once the window shows the data again
        // (the application's relay of a changed shortcut back to the window).
        connect(f.window, &MainWindow::shortcutUpdatedSignal, f.window, &MainWindow::setCommandShortcut);
        QVERIFY(f.window->commandEditKeyboardShortcuts());
        ShortcutsWidget* page = f.window->preferencesWindow()->shortcutsPage();
        const QString none = c.text("ShortcutsWidget", "(none)");
        QVERIFY(none != QStringLiteral("(none)"));
        const auto emptyFieldsShow = [page](const QString& text) {
            QStringList wrong;
            for (int row = 0; page->shortcutEdit(row); ++row) {
                const QLineEdit* edit = page->shortcutEdit(row);
                if (edit->text().isEmpty() && edit->placeholderText() != text)
                    wrong << QStringLiteral("row %1: %2").arg(row).arg(edit->placeholderText());
            }
            return wrong;
        };
        QCOMPARE(emptyFieldsShow(none), QStringList());
        QLineEdit* save = page->shortcutEdit(page->rowOfCommand(QStringLiteral("Save File")));
        save->clear();
        QTRY_COMPARE(f.window->windowCommands().at(QStringLiteral("Save File")).action->shortcuts().size(), 0);
        QVERIFY(f.window->commandEditKeyboardShortcuts());
        QCOMPARE(save->text().isEmpty() ? save->placeholderText() : save->text(), none);
        QCOMPARE(emptyFieldsShow(none), QStringList());
        f.window->preferencesWindow()->close();
    }

    // The default locale, the windows left open and Qt's file dialog take the number and date
    // forms of the language switched to, and those of English again after it.
    void localeFollowsTheSwitch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        QTest::newRow("German") << QStringLiteral("German") << int(LANGUAGE_GERMAN);
        QTest::newRow("English") << QStringLiteral("English") << int(LANGUAGE_ENGLISH);
    }
    void localeFollowsTheSwitch()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        GridFixture f(QStringLiteral("t.csv"), QStringLiteral("a,b|c,d"));
        // From another language to the one of the row.
        QVERIFY(chooseLanguage(f.window, language == LANGUAGE_ENGLISH ? QStringLiteral("Japanese") : QStringLiteral("English")));
        QVERIFY(chooseLanguage(f.window, name));
        const auto backToEnglish = qScopeGuard([&f] { chooseLanguage(f.window, QStringLiteral("English")); });
        const QLocale expected = findLanguage(LanguageType(language))->locale;
        QCOMPARE(QLocale().name(), expected.name());
        QCOMPARE(f.window->locale().name(), expected.name());

        const QFileInfo file(f.path);
        const QStringList shown = fileDialogTexts([&f] { f.run(QStringLiteral("Open File")); });
        QVERIFY2(shown.contains(file.fileName()), qPrintable(shown.join(QStringLiteral(" | "))));
        QVERIFY2(shown.contains(expected.formattedDataSize(file.size())), qPrintable(shown.join(QStringLiteral(" | "))));
        QVERIFY2(shown.contains(expected.toString(file.lastModified(), QLocale::ShortFormat)),
                 qPrintable(shown.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(TestTranslatedTexts)
#include "test_translated_texts.moc"

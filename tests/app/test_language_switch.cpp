// The interface language switched as the user switches it, through the Set Language prompt,
// from English to German to Japanese and back: the menu bar, the palette, the side bar, a
// tool window opened afterwards and Qt's own buttons all speak the language chosen. Each text
// expected comes from the catalogues themselves, so the test follows their wording.

#include "core/Languages.h"
#include "mainwindow/SideBar.h"
#include "mainwindow/window_helpers.h"
#include "widgets/WidthFitting.h"

#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace windowtest;

namespace {

// The program's catalogue and Qt's for one language, read beside the program's own; English
// has none and keeps the source texts.
struct Catalogues
{
    explicit Catalogues(LanguageType language)
    {
        if (language == LANGUAGE_ENGLISH)
            return;
        const LanguageInfo* info = findLanguage(language);
        program = std::make_unique<QTranslator>();
        qt = std::make_unique<QTranslator>();
        loaded = info && loadTranslation(*info, *program, {}) &&
                 qt->load(QStringLiteral("qtbase_") + info->qtCode, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    QString text(const char* context, const char* source) const
    {
        const QString translated = program ? program->translate(context, source) : QString();
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }
    QString qtText(const char* context, const char* source) const
    {
        const QString translated = qt ? qt->translate(context, source) : QString();
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }

    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    bool loaded = true;
};

// Types a text of any script, a key press and release for each character.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The titles of the menu bar as written, accelerators included.
QStringList menuTitles(MainWindow* window)
{
    QStringList titles;
    for (QAction* action : window->windowMenuBar()->actions())
        if (action->isVisible())
            titles << action->text();
    return titles;
}

} // namespace

class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void switchesByThePrompt()
    {
        GridFixture f(QStringLiteral("t.csv"), QStringLiteral("a,b|c,d"), 1);
        const QStringList english = menuTitles(f.window);
        QVERIFY(english.contains(QStringLiteral("&File")));
        const std::pair<const char*, LanguageType> steps[] = {
            {"German", LANGUAGE_GERMAN}, {"Japanese", LANGUAGE_JAPANESE}, {"English", LANGUAGE_ENGLISH}};
        for (const auto& [name, language] : steps) {
            const QByteArray step = QByteArray("switched to ") + name;
            const Catalogues catalogues(language);
            QVERIFY2(catalogues.loaded, step.constData());
            QVERIFY2(chooseLanguage(f.window, QString::fromLatin1(name)), step.constData());
            QCOMPARE(f.settings.getLanguage(), language);

            // The menu bar's titles, each the catalogue's word for its English title.
            const QStringList titles = menuTitles(f.window);
            QCOMPARE(titles.size(), english.size());
            for (int i = 0; i < titles.size(); ++i)
                QCOMPARE(stripMnemonics(titles[i]),
                         stripMnemonics(catalogues.text("MainWindow", english[i].toUtf8().constData())));
            if (language != LANGUAGE_ENGLISH)
                QVERIFY2(titles != english, step.constData());

            // The palette finds Set Language by its name in the language, and the command
            // asks in that language.
            QVERIFY(f.window->commandCommandLauncher());
            QVERIFY(f.window->launcher() && f.window->launcher()->promptEditor());
            typeText(f.window->launcher()->promptEditor(), catalogues.text("Commands", "Set Language"));
            QTest::keyClick(f.window->launcher()->promptEditor(), Qt::Key_Return);
            QCOMPARE(promptText(f.window), catalogues.text("MainWindow", "Select a Language:"));
            QTest::keyClick(f.window->launcher()->promptEditor(), Qt::Key_Escape);
            QVERIFY(promptText(f.window).isEmpty());

            // The side bar's caption.
            QStringList captions;
            for (const QLabel* label : f.window->sideBar()->findChildren<QLabel*>())
                captions << label->text();
            QVERIFY2(captions.contains(catalogues.text("SideBar", "Open Files")), qPrintable(captions.join(", ")));

            // The status bar names the table's delimiter as the file properties' list does.
            const QString comma = language == LANGUAGE_ENGLISH ? QStringLiteral("comma (,)")
                                                               : catalogues.text("DelimiterOptions", "Comma (,)");
            QCOMPARE(f.window->statusLabels().delimiter->text(), catalogues.text("MainWindow", "Delimiter: %1").arg(comma));

            // A tool window opened afterwards (the one closed before is gone, as after the
            // user's close).
            QVERIFY(f.window->commandPreferences());
            QWidget* preferences = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->windowTitle().endsWith(QStringLiteral(" - Quillgrid")) && top != f.window)
                    preferences = top;
            QVERIFY(preferences);
            QCOMPARE(preferences->windowTitle(), catalogues.text("PreferencesWindow", "Preferences - %1").arg("Quillgrid"));
            preferences->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            // Qt's own button of a standard box.
            QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Cancel);
            QCOMPARE(box.button(QMessageBox::Cancel)->text(), catalogues.qtText("QPlatformTheme", "Cancel"));
        }
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "test_language_switch.moc"

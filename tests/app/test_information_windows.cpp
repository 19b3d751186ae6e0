/*
 * Tests the changelog, tutorial and about windows together with the lookup of the documents they
 * show. A language code becomes an ordered list of file names, loadFirstDocument reads the first
 * one that exists, and a window built from Settings in that language must show that text. The
 * remaining tests cover window flags, fonts, keys, buttons, the logo choice and how links are
 * opened. Resources are initialised once before them.
 */
#include "app/AboutWidget.h"
#include "app/BuiltInDocuments.h"
#include "app/DocumentWindows.h"
#include "core/Languages.h"
#include "core/ProgramVersion.h"
#include "widgets/ColorUtils.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

// Stands in for the web browser. QDesktopServices calls the handler by slot name, so open must
// remain a slot that takes one QUrl.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class TestInformationWindows : public QObject
{
    Q_OBJECT

    static Settings settingsIn(LanguageType language)
    {
        Settings settings;
        // The language is stored as its enum number under setting 22; the other settings stay as a
        // default-constructed Settings has them.
        settings.setInt(22, int(language));
        return settings;
    }

    // QVERIFY expands to a plain return on failure, so the helper has to return void. The QFile
    // destructor closes the file, so the bytes are on disk before a caller reads them back.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    // The logo test loads pixmaps from ":/" paths, which resolve only when the resources are
    // registered.
    void initTestCase() { initAppResources(); }

    void candidates()
    {
        // Names run from most to least specific: platform and language, language alone, platform
        // alone, plain. An empty code drops the language names, leaving two. The tutorial has only
        // platform-tagged names, so its lists hold two and one.
        QCOMPARE(changelogCandidates("pt_BR"),
                 QStringList({"changelog - win, linux - pt_BR.html", "changelog - pt_BR.html",
                              "changelog - win, linux.html", "changelog.html"}));
        QCOMPARE(changelogCandidates(""), QStringList({"changelog - win, linux.html", "changelog.html"}));
        QCOMPARE(tutorialCandidates("pt_BR"),
                 QStringList({"tutorial - win, linux - pt_BR.html", "tutorial - win, linux.html"}));
        QCOMPARE(tutorialCandidates(""), QStringList({"tutorial - win, linux.html"}));
    }

    // The first candidate that exists wins; later ones are not read.
    void firstExistingDocumentIsRead()
    {
        QTemporaryDir dir;
        // The slash is part of the folder because file names are appended straight to it.
        const QString folder = dir.path() + u'/';
        writeFile(folder + "changelog - pt_BR.html", "<p>Registro de alterações</p>");
        writeFile(folder + "changelog.html", "<p>English</p>");
        writeFile(folder + "tutorial - win, linux - pt_BR.html", "<p>Tutorial em português</p>");
        // The first candidate, "changelog - win, linux - pt_BR.html", was not written, so the
        // second is read. "changelog.html" is also in the list but comes last, so its English text
        // must not appear.
        QCOMPARE(loadFirstDocument(changelogCandidates("pt_BR"), folder),
                 QStringLiteral("<p>Registro de alterações</p>"));
        QCOMPARE(loadFirstDocument(changelogCandidates(""), folder), QStringLiteral("<p>English</p>"));
        QCOMPARE(loadFirstDocument(tutorialCandidates("pt_BR"), folder),
                 QStringLiteral("<p>Tutorial em português</p>"));
        // Only the Brazilian tutorial was written. The English list does not name it, so the
        // result is empty rather than a document in another language.
        QVERIFY(loadFirstDocument(tutorialCandidates(""), folder).isEmpty());
    }

    void builtInDocumentsExistInEnglish()
    {
        // These names end the candidate lists checked above, so they are the last resort when a
        // language has no document of its own. No folder is passed, so the default one is
        // searched.
        QVERIFY(!loadFirstDocument({"changelog.html"}).isEmpty());
        QVERIFY(!loadFirstDocument({"tutorial - win, linux.html"}).isEmpty());
    }

    void changelogWindow_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(LANGUAGE_ENGLISH);
        QTest::newRow("Brazilian Portuguese") << int(LANGUAGE_BRAZILIAN_PORTUGUESE);
    }

    void changelogWindow()
    {
        QFETCH(int, language);
        const Settings settings = settingsIn(LanguageType(language));
        ChangelogWindow window(settings);
        // Both rows expect the English title: the language in the settings selects the document,
        // and this test installs no translator.
        QCOMPARE(window.windowTitle(), QStringLiteral("Changelog - Quillgrid"));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        // windowType() masks out the hint flags, so the type can be compared for equality, while
        // the frameless hint needs a bit test.
        QCOMPARE(window.windowType(), Qt::Tool);
        QVERIFY(window.textBrowser->isReadOnly());
        QVERIFY(window.textBrowser->openExternalLinks());
        // Both rows look for this text, so it has to stay in the English and the Brazilian
        // changelog alike.
        QVERIFY(window.textBrowser->toPlainText().contains("3.b0"));
        // The expected size is scaled by the same screen factor, so the check does not depend on
        // the display running the test.
        QCOMPARE(window.textBrowser->font().pointSize(), scaledPointSize(10, screenScaleFactor()));
        const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
        // findChildren searches the whole widget tree. Having exactly one button is also what lets
        // okClosesTheChangelog take the first it finds.
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), QStringLiteral("OK"));
        QCOMPARE(buttons.first()->size(), QSize(100, 25));
        QVERIFY(buttons.first()->isFlat());
    }

    void changelogKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        // Qt reports the keypad's Enter with KeypadModifier set, so a check for no modifiers at
        // all would miss this row. Shift must still keep the window open.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::NoModifier) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
    }

    void changelogKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        ChangelogWindow window(settingsIn(LANGUAGE_ENGLISH));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        // sendEvent delivers straight to the window, whichever child has the focus, and returns
        // after handling, so visibility can be checked at once.
        QApplication::sendEvent(&window, &press);
        QCOMPARE(window.isVisible(), !closes);
    }

    void okClosesTheChangelog()
    {
        // The window lives on the stack, so closing may only hide it; deleting itself on close, as
        // the tutorial window does, would destroy it twice.
        ChangelogWindow window(settingsIn(LANGUAGE_ENGLISH));
        window.show();
        window.findChild<QPushButton*>()->click();
        QVERIFY(!window.isVisible());
    }

    // Each window shows its language's document, found by the candidate order: the change log by
    // the code alone (no platform-tagged one is built in), the tutorial by the platform tag and the code.
    void documentsInTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("changelog");
        QTest::addColumn<QString>("tutorial");
        QTest::newRow("English") << int(LANGUAGE_ENGLISH) << "changelog.html" << "tutorial - win, linux.html";
        QTest::newRow("German") << int(LANGUAGE_GERMAN) << "changelog - de.html"
                                << "tutorial - win, linux - de.html";
        // Brazilian and European Portuguese have separate documents, so neither row may end up
        // with the other's file.
        QTest::newRow("Brazilian Portuguese") << int(LANGUAGE_BRAZILIAN_PORTUGUESE) << "changelog - pt_BR.html"
                                              << "tutorial - win, linux - pt_BR.html";
        QTest::newRow("Portuguese") << int(LANGUAGE_PORTUGUESE) << "changelog - pt.html"
                                    << "tutorial - win, linux - pt.html";
    }

    void documentsInTheInterfaceLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, changelog);
        QFETCH(QString, tutorial);
        const Settings settings = settingsIn(LanguageType(language));
        const QString code = languageCode(LanguageType(language));
        // Passes the HTML through a browser of its own, so the expected text gets the same
        // plain-text conversion as the text read from the window. A missing document gives an
        // empty string.
        const auto shownAs = [](const QString& name) {
            const QString html = loadFirstDocument({name});
            QTextBrowser browser;
            browser.setHtml(html);
            return html.isEmpty() ? QString() : browser.toPlainText();
        };
        // The expected document is the first candidate that exists.
        const QStringList changelogs = changelogCandidates(code);
        // Must hold before the loop below: for an absent name indexOf gives -1, and mid(0, -1)
        // returns the whole list.
        QVERIFY(changelogs.contains(changelog));
        // For Brazilian Portuguese the expected name has index 1, so only "changelog - win, linux
        // - pt_BR.html" is checked, and it must not be built in.
        for (const QString& name : changelogs.mid(0, changelogs.indexOf(changelog)))
            QVERIFY2(shownAs(name).isEmpty(), qPrintable(name));
        QCOMPARE(tutorialCandidates(code).first(), tutorial);

        ChangelogWindow changelogWindow(settings);
        // Rules out an empty expected text, which would match a window that shows nothing.
        QVERIFY(!shownAs(changelog).isEmpty());
        QCOMPARE(changelogWindow.textBrowser->toPlainText(), shownAs(changelog));
        auto* tutorialWindow = new TutorialWindow(settings);
        QCOMPARE(tutorialWindow->textBrowser->toPlainText(), shownAs(tutorial));
        // This window deletes itself only when closed, and here it is never shown or closed, so
        // the test frees it.
        delete tutorialWindow;
        // A translated document must differ from the English one, so an English copy stored under
        // a language's name fails here.
        if (language != LANGUAGE_ENGLISH) {
            QVERIFY(shownAs(changelog) != shownAs(QStringLiteral("changelog.html")));
            QVERIFY(shownAs(tutorial) != shownAs(QStringLiteral("tutorial - win, linux.html")));
        }
    }

    void tutorialWindow()
    {
        auto* window = new TutorialWindow(settingsIn(LANGUAGE_ENGLISH));
        // The QPointer becomes null when the window is destroyed, which makes the deletion visible
        // without touching freed memory.
        QPointer<TutorialWindow> guard(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Tutorial - Quillgrid"));
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(window->textBrowser->toPlainText().contains("Tutorial (Fake Data).csv"));
        QCOMPARE(window->restoreButton->text(), QStringLiteral("Restore File"));
        QCOMPARE(window->closeButton->text(), QStringLiteral("Close Tutorial"));
        // English keeps the designed size.
        QCOMPARE(window->restoreButton->size(), QSize(100, 25));
        QCOMPARE(window->closeButton->size(), QSize(100, 25));

        QSignalSpy restore(window, &TutorialWindow::restoreFileSignal);
        window->show();
        window->restoreButton->click();
        // Restoring only emits the signal, once per click; the window must stay open afterwards.
        QCOMPARE(restore.count(), 1);
        QVERIFY(window->isVisible());
        window->closeButton->click();
        // WA_DeleteOnClose deletes through the event loop, not inside click(), so the check has to
        // keep processing events until the pointer clears.
        QTRY_VERIFY(guard.isNull());
    }

    void logoFollowsTheTextColour_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QString>("resource");
        QTest::newRow("dark text") << QColor("#333333") << ":/images/Quillgrid Logo- Black.png";
        QTest::newRow("light text") << QColor("#e0e0e0") << ":/images/Quillgrid Logo- White.png";
    }

    void logoFollowsTheTextColour()
    {
        QFETCH(QColor, text);
        QFETCH(QString, resource);
        Theme theme(QStringLiteral("Light"));
        // Only the text colour is replaced while the theme remains "Light", so the logo has to
        // follow the colour and not the theme's name.
        theme.TextColor = text;
        QCOMPARE(AboutWidget::logoResource(theme), resource);
        // A wrong resource path yields a null pixmap without an error, so the image itself is
        // loaded too.
        QVERIFY(!QPixmap(resource).isNull());
    }

    void aboutWindow()
    {
        const Settings settings = settingsIn(LANGUAGE_ENGLISH);
        AboutWidget about(settings);
        QVERIFY(about.findChildren<QLabel*>().isEmpty()); // no content before setupUi
        about.setupUi();
        QCOMPARE(about.size(), QSize(700, 420));
        QCOMPARE(about.windowType(), Qt::Popup);
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!about.logoLabel->pixmap().isNull());
        QCOMPARE(about.textLabel->textFormat(), Qt::RichText);
        QCOMPARE(about.textLabel->font().pointSize(), scaledPointSize(11, screenScaleFactor()));
        const QString text = about.textLabel->text();
        QVERIFY(text.startsWith(settings.getTheme().htmlStyleSheet()));
        QVERIFY(text.contains(QStringLiteral("Version %1<br>").arg(kProgramVersion)));
        QVERIFY(text.contains(QStringLiteral("Acknowledgements:<br>")));
        // qVersion() reports the Qt library loaded at run time, which can differ from the one
        // compiled against.
        QVERIFY(text.contains(QStringLiteral("Qt v%1. Library files are included.").arg(qVersion())));
        QVERIFY(text.contains(QStringLiteral("SingleApplication.")));
        // The link must appear exactly when a website is set: with an empty one the left side is
        // true, so the text may not contain "Link</a>".
        QCOMPARE(makerWebsite().isEmpty(), !text.contains(QStringLiteral("Link</a>")));
    }

    void aboutLinksOpenThroughTheSlot()
    {
        LinkCatcher catcher;
        // From here on, https addresses opened through QDesktopServices go to the catcher, so no
        // browser starts.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        AboutWidget about(settingsIn(LANGUAGE_ENGLISH));
        about.setupUi();
        // Emits what the label sends when a link is clicked, so no position inside the rich text
        // has to be found.
        emit about.textLabel->linkActivated(QStringLiteral("https://code.qt.io/cgit/qt/qtbase.git/"));
        // The handler applies to the whole process. It is removed before the comparison because a
        // failing QCOMPARE returns at once and would leave it registered.
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl("https://code.qt.io/cgit/qt/qtbase.git/")}));
    }
};

QTEST_MAIN(TestInformationWindows)
#include "test_information_windows.moc"

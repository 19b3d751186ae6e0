#include "app/DocumentWindows.h"
#include "core/Languages.h"
#include "mainwindow/window_helpers.h"
#include "widgets/WidthFitting.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

// The catalogues compiled into the program: one per language but English, found
// in the resources when no folder holds one, and used by the windows.
class TestShippedTranslations : public QObject
{
    Q_OBJECT

private slots:
    // The two Portuguese catalogues hold no messages: both Portuguese languages show English.
    void everyLanguageHasACatalogue()
    {
        for (const LanguageInfo& info : languages()) {
            if (info.language == LANGUAGE_ENGLISH)
                continue;
            const QString resource = QStringLiteral(":/translations/Quillgrid_%1.qm").arg(info.code);
            QVERIFY2(QFileInfo::exists(resource), qPrintable(resource));
            QTranslator translator;
            QVERIFY(loadTranslation(info, translator, {}));
            const bool portuguese =
                info.language == LANGUAGE_PORTUGUESE || info.language == LANGUAGE_BRAZILIAN_PORTUGUESE;
            QVERIFY2(translator.isEmpty() == portuguese, qPrintable(info.code));
            QVERIFY2(translator.translate("TutorialWindow", "Restore File").isEmpty() == portuguese,
                     qPrintable(info.code));
            QVERIFY(translator.translate("TutorialWindow", "Not a shipped text").isEmpty());
        }
    }

    void translatedTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("restore");
        QTest::addColumn<QString>("title");
        QTest::newRow("German") << int(LANGUAGE_GERMAN) << "Datei wiederherstellen"
                                << "Tutorial - Quillgrid";
        QTest::newRow("Brazilian Portuguese") << int(LANGUAGE_BRAZILIAN_PORTUGUESE) << "Restore File"
                                              << "Tutorial - Quillgrid";
        QTest::newRow("Japanese") << int(LANGUAGE_JAPANESE) << QString::fromUtf8("ファイルを復元")
                                  << QString::fromUtf8("チュートリアル - Quillgrid");
    }

    // A translated tutorial window shows the catalogue's texts (English ones for Portuguese), and
    // its two buttons share the width that the longer caption needs.
    void translatedTexts()
    {
        QFETCH(int, language);
        QFETCH(QString, restore);
        QFETCH(QString, title);
        QTranslator translator;
        QVERIFY(loadTranslation(*findLanguage(LanguageType(language)), translator, {}));
        QCoreApplication::installTranslator(&translator);
        setWidthFittingMode(language);

        Settings settings;
        settings.setInt(22, language);
        TutorialWindow window(settings);
        QCOMPARE(window.restoreButton->text(), restore);
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(window.restoreButton->width(), window.closeButton->width());
        QVERIFY(window.restoreButton->width() >= 100);

        setWidthFittingMode(0);
        QCoreApplication::removeTranslator(&translator);
    }

    // The window's language switch installs Qt's own catalogues from Qt's translations folder
    // (Debian's qt6-translations-l10n, which scripts/setup.sh installs): Qt's standard buttons
    // speak the language too.
    void qtCataloguesFollowTheLanguage()
    {
        windowtest::WindowFixture f;
        f.window->setLanguage(LANGUAGE_GERMAN);
        const QDialogButtonBox german(QDialogButtonBox::Cancel);
        const QString cancel = german.button(QDialogButtonBox::Cancel)->text();
        f.window->setLanguage(LANGUAGE_ENGLISH);
        QCOMPARE(cancel, QStringLiteral("Abbrechen"));
        const QDialogButtonBox english(QDialogButtonBox::Cancel);
        QCOMPARE(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TestShippedTranslations)
#include "test_shipped_translations.moc"

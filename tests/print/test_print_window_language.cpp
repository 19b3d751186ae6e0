// The print window opened from a German main window, the language chosen as the user chooses it
// (the Set Language prompt): its choices read in German, while what it hands back to the
// window and what the state file keeps are the English values every caller knows. The German
// texts expected come from the catalogue itself, so the test follows its wording.

#include "print_fixture.h"

#include "app/InterfaceStateFile.h"
#include "mainwindow/window_helpers.h"
#include "print/PrintDialog.h"
#include "print/PrintOptionsWidget.h"
#include "print/TablePrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace windowtest;
using printtest::comboWith;

namespace {

QString german(const char* source)
{
    return QCoreApplication::translate("PrintOptionsWidget", source);
}

QStringList germanTexts(const QStringList& values)
{
    QStringList texts;
    for (const QString& value : values)
        texts << german(value.toUtf8().constData());
    return texts;
}

// The values whose German text is still the English one: a choice showing them would pass
// for translated. The paper names "Letter", "Legal" and "A4" may read the same in German.
QStringList untranslated()
{
    QStringList same;
    for (const char* value : {"Inches", "Millimeters", "Pixels", "Off", "Long Edge (Portrait)",
                              "Short Edge (Landscape)", "Custom", "Print to File (PDF)"})
        if (german(value) == QLatin1String(value))
            same << QLatin1String(value);
    return same;
}

QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

class TestPrintWindowLanguage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void germanChoicesStoreEnglishValues()
    {
        WindowFixture f;
        f.window->show();
        QVERIFY(chooseLanguage(f.window, QStringLiteral("German")));
        const auto backToEnglish = qScopeGuard([&f] { chooseLanguage(f.window, QStringLiteral("English")); });
        QVERIFY(f.window->commandPrint());
        QPointer<PrintDialog> dialog = shownTopLevel<PrintDialog>();
        QVERIFY(dialog);
        PrintOptionsWidget* options = dialog->optionsWidget();
        QCOMPARE(untranslated(), QStringList());

        const QStringList units = germanTexts({"Inches", "Millimeters", "Pixels"});
        const QStringList duplex = germanTexts({"Off", "Long Edge (Portrait)", "Short Edge (Landscape)"});
        const QStringList sizes = germanTexts({"Letter", "Legal", "A4", "Custom"});
        const QString toFile = german("Print to File (PDF)");
        // The printer type is shown in English in every language.
        const QString pdf = QStringLiteral("PDF Document");
        QComboBox* unitBox = comboWith(options, units[1]);
        QComboBox* duplexBox = comboWith(options, duplex[1]);
        QComboBox* sizeBox = comboWith(options, sizes[3]);
        QComboBox* printerBox = comboWith(options, toFile);
        QVERIFY2(unitBox && duplexBox && sizeBox && printerBox, "a choice shows no German text");
        QCOMPARE(itemTexts(unitBox), units);
        QCOMPARE(itemTexts(duplexBox), duplex);
        QCOMPARE(itemTexts(sizeBox), sizes);
        QCOMPARE(printerBox->itemText(printerBox->count() - 1), toFile);

        // The user chooses printing to a file and millimetres.
        printerBox->setCurrentIndex(printerBox->count() - 1);
        QVERIFY(options->isPrintToFile());
        bool typeShown = false;
        for (const QLabel* label : options->findChildren<QLabel*>())
            typeShown = typeShown || label->text() == pdf;
        QVERIFY2(typeShown, qPrintable(QStringLiteral("no type label reads \"%1\"").arg(pdf)));
        unitBox->setCurrentIndex(unitBox->findText(units[1]));
        sizeBox->setCurrentIndex(sizeBox->findText(sizes[2]));
        // The margins are shown in the chosen unit: 25.4 mm read as 25.4, not as one inch.
        QCOMPARE(options->findChildren<QDoubleSpinBox*>().constFirst()->decimals(), 1);
        QCOMPARE(dialog->tablePrinter()->pageLayout().pageSize().id(), QPageSize::A4);

        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        const PrintSettings kept = f.window->getMainWindowConfig().printSettings;
        QCOMPARE(kept.pageUnits, QStringLiteral("Millimeters"));
        QCOMPARE(kept.pageSize, QStringLiteral("A4"));
        QCOMPARE(kept.duplexMode, QStringLiteral("Off"));
        QCOMPARE(kept.printerName, QStringLiteral("Print to File (PDF)"));

        // The state file the program writes keeps the English values.
        const QString path = m_dir.filePath(QStringLiteral("written.ini"));
        {
            QSettings file(path, QSettings::IniFormat);
            QString error;
            QVERIFY2(saveMainWindowConfig(file, f.window->getMainWindowConfig(), QString(), &error), qPrintable(error));
        }
        const QSettings written(path, QSettings::IniFormat);
        QCOMPARE(written.value("print/page_setup/page_units").toString(), QStringLiteral("Millimeters"));
        QCOMPARE(written.value("print/page_setup/page_size").toString(), QStringLiteral("A4"));
        QCOMPARE(written.value("print/printer_settings/duplex_mode").toString(), QStringLiteral("Off"));
        QCOMPARE(written.value("print/printer_settings/printer_name").toString(),
                 QStringLiteral("Print to File (PDF)"));
    }

    void storedEnglishValuesOpenChosenInGerman()
    {
        const QString path = m_dir.filePath(QStringLiteral("stored.ini"));
        {
            QSettings file(path, QSettings::IniFormat);
            file.setValue("print/page_setup/page_size", "Legal");
            file.setValue("print/page_setup/page_units", "Millimeters");
            file.setValue("print/printer_settings/duplex_mode", "Long Edge (Portrait)");
        }
        QSettings file(path, QSettings::IniFormat);
        MainWindowConfig config;
        Settings settings;
        readMainWindowConfig(file, config, &settings);
        QCOMPARE(config.printSettings.pageUnits, QStringLiteral("Millimeters"));

        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MainWindow window(settings, Commands(), defaultExtensions(), config, WindowStart::UntitledTable);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(900, 600);
        window.show();
        QVERIFY(chooseLanguage(&window, QStringLiteral("German")));
        const auto backToEnglish = qScopeGuard([&window] { chooseLanguage(&window, QStringLiteral("English")); });
        QVERIFY(window.commandPrint());
        QPointer<PrintDialog> dialog = shownTopLevel<PrintDialog>();
        QVERIFY(dialog);
        PrintOptionsWidget* options = dialog->optionsWidget();
        QCOMPARE(untranslated(), QStringList());

        const QStringList chosen = germanTexts({"Legal", "Millimeters", "Long Edge (Portrait)"});
        QStringList shown;
        for (const QString& text : chosen) {
            const QComboBox* box = comboWith(options, text);
            shown << (box ? box->currentText() : QString());
        }
        QCOMPARE(shown, chosen);
        QCOMPARE(dialog->tablePrinter()->pageLayout().pageSize().id(), QPageSize::Legal);
        QCOMPARE(options->findChildren<QDoubleSpinBox*>().constFirst()->decimals(), 1);

        // Closed unchanged, the window hands the same values back.
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        const PrintSettings kept = window.getMainWindowConfig().printSettings;
        QCOMPARE(kept.pageSize, QStringLiteral("Legal"));
        QCOMPARE(kept.pageUnits, QStringLiteral("Millimeters"));
        QCOMPARE(kept.duplexMode, QStringLiteral("Long Edge (Portrait)"));
    }

    // A printer may bear the name the file choice shows, in the language in effect: choosing it
    // prints on it, and its name is what the window hands back.
    void printerNamedLikeTheFileChoice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("German") << QStringLiteral("German");
    }

    void printerNamedLikeTheFileChoice()
    {
        QFETCH(QString, language);
        WindowFixture f;
        f.window->show();
        if (language != QLatin1String("English"))
            QVERIFY(chooseLanguage(f.window, language));
        const auto backToEnglish = qScopeGuard([&f] { chooseLanguage(f.window, QStringLiteral("English")); });
        QVERIFY(f.window->commandPrint());
        QPointer<PrintDialog> dialog = shownTopLevel<PrintDialog>();
        QVERIFY(dialog);
        PrintOptionsWidget* options = dialog->optionsWidget();
        const QString shown = german("Print to File (PDF)");
        QVERIFY(language == QLatin1String("English") || shown != PrintOptionsWidget::kPrintToFile);
        QComboBox* printers = comboWith(options, shown);
        QVERIFY(printers);
        // Installed printers come first; the stand-in is listed as the window lists one.
        printers->insertItem(0, shown);
        printers->setCurrentIndex(0);
        QVERIFY(!options->isPrintToFile());
        QVERIFY(!options->findChild<QLineEdit*>(QStringLiteral("outputFile"))->isEnabled());
        QCOMPARE(options->settings().printerName, shown);

        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(f.window->getMainWindowConfig().printSettings.printerName, shown);
    }
};

QTEST_MAIN(TestPrintWindowLanguage)
#include "test_print_window_language.moc"

// The choice boxes of file parameters in a language whose catalogue names them otherwise than
// English: Ukrainian names the parsing standards in Ukrainian. The boxes show a file's parameters
// by those names and hand back the stored values, and every window names the standards alike.

#include "core/Languages.h"
#include "filetools/ColumnPickerWidget.h"
#include "filetools/CompareColumnsWindow.h"
#include "filetools/MergeFilesWindow.h"
#include "filetools/SplitFileWindow.h"
#include "io/ImportWindow.h"
#include "mainwindow/toolwindows/CompareColumnsGlue.h"
#include "mainwindow/window_helpers.h"
#include "panels/FileExtensionsWidget.h"
#include "panels/PreferencesWindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

namespace translatedchoices {

const char* const kStandards[] = {"RFC 4180", "Delimiter Only", "All Quotes", "Sparse Quotes",
                                  "ASCII Separated Values"};

// The Ukrainian catalogue, read as the program reads it.
struct UkrainianCatalogue
{
    UkrainianCatalogue() { loaded = loadTranslation(*findLanguage(LANGUAGE_UKRAINIAN), translator); }
    QString text(const char* context, const char* source) const
    {
        const QString translated = translator.translate(context, source);
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    }
    QTranslator translator;
    bool loaded = false;
};

// A window over a ";"-delimited file whose extension reads it with the standard "Delimiter Only",
// switched to Ukrainian as a user switches it.
struct UkrainianWindow : windowtest::WindowFixture
{
    UkrainianWindow()
    {
        ExtensionDataVec extensions = windowtest::defaultExtensions();
        extensions.push_back(ExtensionData("ssv", ";", ";", LineEndingType::CRLF, EncodingType::UTF8,
                                           ParsingStandard::DELIMITER_ONLY));
        window->setFileExtensionOptions(extensions);
        window->show();
        path = write(QStringLiteral("t.ssv"), "a;\"b\nc;d\"\n");
        window->openFiles({path});
        switched = windowtest::chooseLanguage(window, QStringLiteral("Ukrainian"));
    }
    ~UkrainianWindow() { windowtest::chooseLanguage(window, QStringLiteral("English")); }

    QString path;
    bool switched = false;
};

QStringList itemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; box && i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

enum class Window { Compare, Merge, Split, FileExtensions, Import };

// The parsing-standard box of the window, opened by its command; null when it did not open.
QComboBox* standardBox(MainWindow* window, Window which)
{
    switch (which) {
    case Window::Compare:
        return window->commandCompareAndReconcileColumns() && window->compareColumnsGlue()
                   ? window->compareColumnsGlue()->window()->pickerA()->parsingStandardBox()
                   : nullptr;
    case Window::Merge:
        return window->commandMergeFiles() && window->mergeFilesWindow()
                   ? window->mergeFilesWindow()->findChild<QComboBox*>(QStringLiteral("mergeParsingStandard"))
                   : nullptr;
    case Window::Split: {
        auto* split = window->commandSplitFile() ? window->findChild<SplitFileWindow*>() : nullptr;
        return split ? split->parsingCombo() : nullptr;
    }
    case Window::FileExtensions:
        return window->commandEditFileExtensionOptions() && window->preferencesWindow()
                   ? window->preferencesWindow()->fileExtensionsPage()->comboAt(0, FileExtensionsWidget::ParsingColumn)
                   : nullptr;
    case Window::Import:
        return window->commandImport() && window->importWindow()
                   ? window->importWindow()->findChild<QComboBox*>(QStringLiteral("importParsingStandard"))
                   : nullptr;
    }
    return nullptr;
}

} // namespace translatedchoices

using namespace translatedchoices;

class TestTranslatedChoices : public QObject
{
    Q_OBJECT

private slots:
    // Every window lists the standards by the catalogue's names.
    void standardsNamedAlike_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("compare") << int(Window::Compare);
        QTest::newRow("merge") << int(Window::Merge);
        QTest::newRow("split") << int(Window::Split);
        QTest::newRow("file extensions") << int(Window::FileExtensions);
        QTest::newRow("import") << int(Window::Import);
    }
    void standardsNamedAlike()
    {
        QFETCH(int, which);
        const UkrainianCatalogue c;
        QVERIFY(c.loaded);
        QVERIFY(c.text("Utilities", "Delimiter Only") != QStringLiteral("Delimiter Only"));
        UkrainianWindow f;
        QVERIFY(f.switched);
        QStringList names;
        for (const char* standard : kStandards)
            names << c.text("Utilities", standard);
        QCOMPARE(itemTexts(standardBox(f.window, Window(which))), names);
    }

    // The compare window's side shows the table's standard by its Ukrainian name, compares by it,
    // and a change of encoding reloads the table with its own delimiter and standard.
    void compareKeepsTheStandard()
    {
        const UkrainianCatalogue c;
        QVERIFY(c.loaded);
        UkrainianWindow f;
        QVERIFY(f.switched);
        QVERIFY(f.window->commandCompareAndReconcileColumns());
        CompareColumnsWindow* compare = f.window->compareColumnsGlue()->window();
        QVERIFY(compare);
        ColumnPickerWidget* side = compare->pickerA();
        for (QPushButton* button : side->findChildren<QPushButton*>())
            if (button->text() == c.text("ColumnPickerWidget", "Current"))
                button->click();
        QTRY_VERIFY(side->sourceModel() && side->columnList()->rowCount() == 2);
        QCOMPARE(side->parsingStandardBox()->currentText(), c.text("Utilities", "Delimiter Only"));
        QCOMPARE(side->currentExtensionData().parsingStandard, int(ParsingStandard::DELIMITER_ONLY));

        // The user picks another encoding by its shown name.
        QComboBox* encoding = side->encodingBox();
        const int latin = encoding->findText(c.text("Utilities", "ISO 8859-1 (Western European)"));
        QVERIFY(latin >= 0);
        encoding->setCurrentIndex(latin);
        TableView* table = f.table(f.path);
        QTRY_COMPARE(table->document()->format().encoding, EncodingType::ISO_8859_1);
        QTRY_VERIFY(!table->tableModel()->isLoading());
        QCOMPARE(table->document()->format().parsingStandard, ParsingStandard::DELIMITER_ONLY);
        QCOMPARE(table->document()->format().delimiter, ';');
        // Quotes are kept as text under the standard: two rows of two cells.
        QCOMPARE(windowtest::cell(table, 0, 1), QStringLiteral("\"b"));
        QCOMPARE(windowtest::cell(table, 1, 1), QStringLiteral("d\""));
        QCOMPARE(side->parsingStandardBox()->currentText(), c.text("Utilities", "Delimiter Only"));
    }
};

QTEST_MAIN(TestTranslatedChoices)
#include "test_translated_choices.moc"

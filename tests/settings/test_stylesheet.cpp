/*
 * Checks the style sheet text that a Theme generates, the images it names, and its effect on live
 * widgets. Most tests build a Theme, call styleSheet() and examine the text, either as a whole or
 * split into rules by parseRules() and looked up with declarationsOf(). Usage counts rely on a
 * sentinel palette in which each role has a unique colour, so a match in the text identifies its
 * role. The last test applies the sheet to the whole application while a message handler collects
 * warnings, and it has to undo both before it checks anything.
 */
#include "core/PlatformTheme.h"
#include "settings/Theme.h"
#include "widgets/ProgressDialog.h"
#include "widgets/Resources.h"
#include "widgets/ScrollAreaBottomRightCornerWidget.h"
#include "widgets/SearchEdit.h"
#include "widgets/SideButton.h"
#include "widgets/ToggleButton.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// One rule of a style sheet: its selector list and its declarations.
struct Rule
{
    // Kept as one string, so a grouped selector such as "A, B" is matched as a whole and not by
    // its parts.
    QString selector;
    QStringList declarations;
};

// Handles flat sheets only: text without braces, then one brace pair. "QFrame { color: red;
// border: none }" gives the selector "QFrame" and the declarations "color: red" and "border:
// none". Rules keep their order in the sheet, which the first/last checks and the shape comparison
// depend on.
QList<Rule> parseRules(const QString& sheet)
{
    QList<Rule> rules;
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    for (auto it = rule.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        Rule r{match.captured(1).trimmed(), {}};
        for (const QString& declaration : match.captured(2).split(u';', Qt::SkipEmptyParts)) {
            // SkipEmptyParts drops only zero-length pieces. The line break between the last
            // semicolon and the closing brace survives the split, so blank pieces are filtered
            // here.
            if (!declaration.trimmed().isEmpty())
                r.declarations << declaration.trimmed();
        }
        rules << r;
    }
    return rules;
}

// The selector must equal the rule's full selector text. If it occurs more than once the first
// rule wins, and an unknown selector gives an empty list, on which value(0) yields an empty
// string, so the comparison fails with a readable message.
QStringList declarationsOf(const QString& sheet, const QString& selector)
{
    for (const Rule& rule : parseRules(sheet)) {
        if (rule.selector == selector)
            return rule.declarations;
    }
    return {};
}

// "System" is left out here; tests that want it as well name it themselves.
QStringList builtInNames()
{
    QStringList names;
    for (const QString& name : Theme().themeNames()) {
        if (name != QLatin1StringView("System"))
            names << name;
    }
    return names;
}

// A theme in which every role has a colour of its own: "#3c" + index + "c3".
Theme sentinelTheme()
{
    Theme theme("Light");
    // Counting from 1 in colorRoles() order gives #3c01c3 for the first role and #3c0ac3 for the
    // tenth. sentinelColor() repeats this walk, so start value and order must stay the same in
    // both. The index fills one colour channel and therefore has to stay below 256.
    int index = 1;
    for (const Theme::ColorRole& role : Theme::colorRoles())
        theme.*role.member = QColor(0x3c, index++, 0xc3);
    theme.LauncherBackgroundAlpha = 0x7b;
    theme.MainCellEmanationAlpha = 0.25f;
    return theme;
}

// Finds a role's sentinel by its position instead of reading it from a theme. The index advances
// on each role passed over, so the third role gives #3c03c3.
QColor sentinelColor(const char* roleName)
{
    int index = 1;
    for (const Theme::ColorRole& role : Theme::colorRoles()) {
        if (qstrcmp(role.name, roleName) == 0)
            return QColor(0x3c, index, 0xc3);
        ++index;
    }
    // Ends the whole test program, so a role name in the test table that colorRoles() lacks cannot
    // pass as a colour with no matches. It does not return, which is why no value follows.
    qFatal("unknown role %s", roleName);
}

// Lives outside the test class because a Qt message handler is a plain function and has no object
// to store into. It outlasts each data row, so the user clears it before installing the handler.
QStringList capturedMessages;

void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The offscreen platform notes that it ignores window size constraints; that
    // says nothing about the style sheet.
    if (message == QLatin1StringView("This plugin does not support propagateSizeHints()"))
        return;
    // Warnings and anything more severe are kept; debug and info output is dropped.
    if (type != QtDebugMsg && type != QtInfoMsg)
        capturedMessages << message;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus "_data"
// first to fill its rows. initTestCase() runs once at the start, cleanup() after each test or row.
class TestStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initCoreResources(); }
    // Resetting the probe here and not at the end of a test matters because a failing QCOMPARE
    // returns early, and a faked dark system would then leak into later tests.
    void cleanup() { setSystemDarkThemeProbe({}); }

    void deterministic()
    {
        const Theme theme("Cyberpunk");
        const QString first = theme.styleSheet();
        QCOMPARE(theme.styleSheet(), first);
        // The different spelling must select the same palette, so theme lookup by name has to
        // ignore case.
        QCOMPARE(Theme("cyberpunk").styleSheet(), first);
        const Theme copy = theme;
        QCOMPARE(copy.styleSheet(), first);
    }

    void sameRulesForEveryTheme()
    {
        // The System theme and every palette give the same selectors and
        // property names in the same order; only values differ.
        setSystemDarkThemeProbe([] { return true; });
        // Flattens a sheet into selectors and property names. Cutting at the first colon turns
        // "color: #ffffff" into "color", and it also discards values that contain colons
        // themselves, such as image paths.
        auto shape = [](const QString& sheet) {
            QStringList out;
            for (const Rule& rule : parseRules(sheet)) {
                out << rule.selector;
                for (const QString& declaration : rule.declarations)
                    out << declaration.section(u':', 0, 0);
            }
            return out;
        };
        const QStringList reference = shape(Theme("System").styleSheet());
        // Comparing shapes only proves that themes agree with each other; the fixed count also
        // catches a rule lost from or added to all of them.
        QCOMPARE(parseRules(Theme("System").styleSheet()).size(), qsizetype(187));
        for (const QString& name : builtInNames())
            QCOMPARE(shape(Theme(name).styleSheet()), reference);
        // The ends of the sheet are pinned because order has meaning: between rules of equal
        // specificity, the later one wins.
        const QList<Rule> rules = parseRules(Theme("Dark").styleSheet());
        QCOMPARE(rules.first().selector, QStringLiteral("QWidget"));
        QCOMPARE(rules.last().selector, QStringLiteral("CompareColumnsWindow QPushButton"));
    }

    void roleUsage_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("asColor");    // "#rrggbb" occurrences
        QTest::addColumn<int>("asDigits");   // occurrences of the digits alone
        QTest::addColumn<QString>("firstSelector");

        // A digits-only use is one where something other than "#" stands before the digits, as in
        // an image name or a colour with a leading alpha. Background3Color has three of these, the
        // Launcher, Launcher QLabel and PrevOptionWidget backgrounds. A role the sheet does not
        // use has zero counts and an empty selector.
        const struct {
            const char* role;
            int asColor;
            int asDigits;
            const char* firstSelector;
        } rows[] = {
            {"AccentColor", 4, 1, "QCheckBox::indicator:checked"},
            {"ActiveTabTextColor", 1, 0, "QTabBar::tab:selected"},
            {"Background1Color", 23, 0, "QWidget"},
            {"Background2Color", 9, 0, "QGroupBox"},
            {"Background3Color", 9, 3, "QCheckBox::indicator:disabled"},
            {"Background4Color", 25, 0, "QHeaderView::section:horizontal"},
            {"Background5Color", 0, 0, ""},
            {"ButtonTextColor", 2, 0, "QPushButton:flat"},
            {"CellBorderColor", 1, 0, "AbstractTableView"},
            {"CellColor", 3, 1, "EnableCheckBox"},
            {"CellShade1Color", 1, 0, "TableView"},
            {"CellShade2Color", 1, 0, "TableView"},
            {"CheckBoxColor", 3, 0, "QCheckBox::indicator"},
            {"DisabledTextColor", 8, 6, "QCheckBox:disabled"},
            {"FuzzySearchHighlightedTextColor", 3, 0, "OptionListWidget"},
            {"HeaderCellColor", 1, 0, "TableView"},
            {"HeaderCellShade1Color", 1, 0, "TableView"},
            {"HeaderCellShade2Color", 1, 0, "TableView"},
            {"HeaderColor", 7, 0, "QHeaderView::section"},
            {"HighlightedButtonColor", 5, 0, "QPushButton:pressed"},
            {"HighlightedCellColor", 1, 0, "TableView"},
            {"HighlightedCellShade1Color", 1, 0, "TableView"},
            {"HighlightedCellShade2Color", 1, 0, "TableView"},
            {"HighlightedCellTextColor", 2, 0, "TerminalWidget"},
            {"HighlightedLineColor", 2, 0, "AbstractTableView"},
            {"HistogramBarColor", 3, 0, "QProgressBar::chunk"},
            {"HoverItemColor", 9, 0, "QMenu::item:selected"},
            {"InactiveTabColor", 1, 0, "QTabBar::tab:!selected"},
            {"InactiveTabTextColor", 1, 0, "QTabBar::tab:!selected"},
            {"InputBackgroundColor", 17, 0, "QComboBox"},
            {"MainCellColor", 6, 0, "QRubberBand"},
            {"MainCellEmanationColor", 1, 0, "TableView"},
            {"ScrollBarHandleColor", 2, 0, "QScrollBar::handle:horizontal"},
            {"ScrollBarHandleHoverColor", 2, 0, "QScrollBar::handle:hover:horizontal"},
            {"SelectedCellColor", 4, 0, "TableView"},
            {"SelectedItemColor", 10, 1, "QComboBox"},
            {"SelectedTabColor", 3, 0, "QTabBar::tab"},
            {"SelectedTextColor", 9, 0, "QComboBox"},
            {"StaticTextColor", 24, 2, "QFrame"},
            {"TextColor", 35, 0, "QWidget"},
            {"ThumbFalseColor", 1, 0, "ToggleButton"},
            {"ThumbTrueColor", 2, 0, "QRadioButton::indicator:checked"},
            {"TrackFalseColor", 2, 0, "PrintPreviewWidget QPushButton:hover"},
            {"TrackTrueColor", 1, 0, "ToggleButton"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.role) << row.role << row.asColor << row.asDigits << row.firstSelector;
    }

    void roleUsage()
    {
        QFETCH(QString, role);
        QFETCH(int, asColor);
        QFETCH(int, asDigits);
        QFETCH(QString, firstSelector);

        const QString sheet = sentinelTheme().styleSheet();
        const QString colorName = sentinelColor(role.toLatin1().constData()).name();
        const qsizetype colorCount = sheet.count(colorName);
        QCOMPARE(colorCount, qsizetype(asColor));
        // Searching without "#" finds the plain colours too, so they are subtracted: for
        // Background3Color, 12 matches less 9 plain ones leave 3.
        QCOMPARE(sheet.count(colorName.mid(1)) - colorCount, qsizetype(asDigits));
        if (!firstSelector.isEmpty()) {
            QString first;
            for (const Rule& rule : parseRules(sheet)) {
                // Searches for the bare digits, so a rule that uses the role only in an image name
                // or a translucent colour can also be the first.
                if (rule.declarations.join(u';').contains(colorName.mid(1))) {
                    first = rule.selector;
                    break;
                }
            }
            QCOMPARE(first, firstSelector);
        }
    }

    // Rows come from colorRoles() itself, so a new role is covered without an edit here, unlike in
    // the roleUsage table.
    void oneColourChangesOnlyItsPlaces_data()
    {
        QTest::addColumn<QString>("role");
        for (const Theme::ColorRole& role : Theme::colorRoles())
            QTest::newRow(role.name) << QString::fromLatin1(role.name);
    }

    void oneColourChangesOnlyItsPlaces()
    {
        QFETCH(QString, role);
        const Theme base("Light");
        Theme changed = base;
        QColor Theme::*member = nullptr;
        for (const Theme::ColorRole& r : Theme::colorRoles()) {
            if (role == QLatin1StringView(r.name))
                member = r.member;
        }
        // Must precede the write below, which would otherwise go through a null member pointer if
        // no role matched.
        QVERIFY(member);
        // These digits must not occur in the Light sheet already, since the replacement would then
        // alter unrelated places and the comparison would fail.
        changed.*member = QColor("#3cabc3");
        QString sheet = changed.styleSheet();
        // Putting the old digits back gives the other theme's text exactly.
        sheet.replace(QStringLiteral("3cabc3"), (base.*member).name().mid(1));
        QCOMPARE(sheet, base.styleSheet());
    }

    // Single-digit values are the edge case: 5 has to be padded to "05", or the colour would have
    // seven digits instead of eight.
    void translucentBackgrounds_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QString>("digits");
        QTest::newRow("230") << 230 << "e6";
        QTest::newRow("5") << 5 << "05";
        QTest::newRow("255") << 255 << "ff";
        QTest::newRow("0") << 0 << "00";
    }

    void translucentBackgrounds()
    {
        QFETCH(int, alpha);
        QFETCH(QString, digits);
        Theme theme("Dark");
        theme.LauncherBackgroundAlpha = alpha;
        const QString sheet = theme.styleSheet();
        const QString background3 = theme.Background3Color.name().mid(1);
        // Alpha comes first, as in #AARRGGBB, so 230 gives "#e6" followed by the six colour
        // digits.
        const QString expected = QStringLiteral("background-color: #%1%2").arg(digits, background3);
        QCOMPARE(declarationsOf(sheet, "Launcher").value(0), expected);
        QCOMPARE(declarationsOf(sheet, "Launcher QLabel").value(0), expected);
        QCOMPARE(declarationsOf(sheet, "PrevOptionWidget").value(0), expected);
        // This alpha and the one for selected options are constants: each row expects the same
        // digits whatever LauncherBackgroundAlpha is.
        QCOMPARE(declarationsOf(sheet, "Launcher QLineEdit").value(0),
                 QStringLiteral("background: #96") + theme.CellColor.name().mid(1));
        QCOMPARE(declarationsOf(sheet, "OptionWidget[isSelected=true]").value(0),
                 QStringLiteral("background-color: #8c") + theme.SelectedItemColor.name().mid(1));
    }

    void emanationAlphaAsNumber_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("number");
        QTest::newRow("Dracula") << "Dracula" << "0.15";
        QTest::newRow("Radiant Red") << "Radiant Red" << "0.18";
        QTest::newRow("Light") << "Light" << "0.2";
    }

    void emanationAlphaAsNumber()
    {
        QFETCH(QString, theme);
        QFETCH(QString, number);
        const Theme t(theme);
        const QStringList declarations = declarationsOf(t.styleSheet(), "TableView");
        // The list's contains() compares whole entries, so "0.20" or a rounding tail such as
        // "0.150000006" would not pass for the expected number.
        QVERIFY(declarations.contains("qproperty-mainCellEmanationAlpha: " + number));
        // The glow colour travels without its alpha: it reads as the current cell's colour.
        QVERIFY(declarations.contains("qproperty-mainCellEmanationColor: " + t.MainCellColor.name()));
        QVERIFY(declarations.contains("qproperty-mainCellColor: " + t.MainCellColor.name()));
    }

    void imageNamesUseLowerCaseDigits()
    {
        Theme theme("Light");
        // Upper-case input is the point of the test. Resource paths are case sensitive, so the
        // digits must be normalised before they become part of a file name.
        theme.setDisabledTextColor(QStringLiteral("#70809A"));
        const QString sheet = theme.styleSheet();
        QVERIFY(sheet.contains(QStringLiteral("url(:/images/Search - 70809a.png)")));
        QVERIFY(!sheet.contains(QStringLiteral("70809A")));
        // Compares the complete list, so reordering, adding or removing a declaration in this rule
        // fails here.
        QCOMPARE(declarationsOf(sheet, "SearchEdit"),
                 QStringList({"background: #ffffff", "color: #2f343a", "border: none",
                              "border-radius: 3px",
                              "background-image: url(:/images/Search - 70809a.png)",
                              "background-repeat: no-repeat", "background-position: left",
                              "padding: 2 2 2 30"}));
    }

    // A "qproperty-" declaration sets the Qt property of that name on the widget, so these names
    // have to match the properties the widget classes declare.
    void propertyRulesForOwnWidgets()
    {
        const Theme theme("Nightfall Blue");
        const QString sheet = theme.styleSheet();
        QCOMPARE(declarationsOf(sheet, "ToggleButton"),
                 QStringList({"qproperty-trackTrueColor: " + theme.TrackTrueColor.name(),
                              "qproperty-trackFalseColor: " + theme.TrackFalseColor.name(),
                              "qproperty-thumbTrueColor: " + theme.ThumbTrueColor.name(),
                              "qproperty-thumbFalseColor: " + theme.ThumbFalseColor.name()}));
        QCOMPARE(declarationsOf(sheet, "CloseButton"),
                 QStringList({"qproperty-savedColor: " + theme.TextColor.name(),
                              "qproperty-unsavedColor: " + theme.HighlightedButtonColor.name(),
                              "background: transparent"}));
        QCOMPARE(declarationsOf(sheet, "ScrollAreaBottomRightCornerWidget"),
                 QStringList({"qproperty-cornerColor: " + theme.Background3Color.name()}));
        QCOMPARE(declarationsOf(sheet, "StaticTabWidget QTabBar::tab").last(),
                 QStringLiteral("font-family: \"Segoe UI\", sans-serif"));
        QCOMPARE(declarationsOf(sheet, "SideBar QTreeView::branch:open:has-children"),
                 QStringList({"image: url(:/images/Branch Open - " + theme.StaticTextColor.name().mid(1) + ".png)"}));
    }

    void everyPaletteHasItsImages_data()
    {
        QTest::addColumn<QString>("theme");
        for (const QString& name : builtInNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyPaletteHasItsImages()
    {
        QFETCH(QString, theme);
        const Theme t(theme);
        const QString sheet = t.styleSheet();
        // Captures everything up to the closing parenthesis, because the file names contain
        // spaces.
        static const QRegularExpression url(QStringLiteral("url\\((:/images/[^)]+)\\)"));
        int images = 0;
        for (auto it = url.globalMatch(sheet); it.hasNext(); ++images) {
            const QString path = it.next().captured(1);
            // Two checks tell a missing file from one that exists but cannot be decoded.
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        }
        // Counts uses, not distinct files. It agrees with the roleUsage table: 14 digits-only uses
        // in all, less the 5 translucent backgrounds, leave 9 image names.
        QCOMPARE(images, 9);
        // Sidebar icons are looked up by side and colour, separately from the url() entries, so
        // each palette's StaticTextColor needs a picture for all three sides.
        for (const char* side : {"Left", "Right", "Bottom"}) {
            const QString icon = QStringLiteral(":images/Sidebar Icon %1 - %2.png")
                                     .arg(QLatin1StringView(side), t.StaticTextColor.name().mid(1));
            QVERIFY2(!QImage(icon).isNull(), qPrintable(icon));
        }
    }

    void imagesAreDrawnInTheirColour()
    {
        const QImage image(QStringLiteral(":/images/Check Box - 2f343a.png"));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(15, 15));
        // The most opaque pixel of the tick carries the colour.
        QColor strongest(Qt::transparent);
        // Edge pixels may be partly transparent and so are poor samples. The search starts from
        // alpha 0 and replaces only on a higher value; a blank image stays at 0 and fails the
        // alpha check.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() > strongest.alpha())
                    strongest = pixel;
            }
        }
        QCOMPARE(strongest.alpha(), 255);
        // rgb() reports an opaque value whatever the pixel's alpha, which is why alpha is compared
        // separately.
        QCOMPARE(strongest.rgb(), QColor("#2f343a").rgb());
    }

    void appliesWithoutWarnings_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("System") << "System";
        for (const QString& name : builtInNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void appliesWithoutWarnings()
    {
        QFETCH(QString, theme);
        const Theme t(theme);

        // Declared on the stack as parent of the widgets below, so it deletes them when the test
        // returns, including on an early return.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* toggle = new ToggleButton(QStringLiteral("Option"), &window);
        auto* sideButton = new SideButton(SideButton::Left, &window);
        auto* corner = new ScrollAreaBottomRightCornerWidget(&window);
        // The fixed size makes (6, 6) the centre, which is sampled in the rendered image at the
        // end.
        corner->setFixedSize(12, 12);
        auto* search = new SearchEdit(&window);
        auto* checked = new QCheckBox(QStringLiteral("Checked"), &window);
        checked->setChecked(true);
        // Checked and disabled together, so the sheet's indicator rules are exercised for more
        // than the normal state.
        auto* disabled = new QCheckBox(QStringLiteral("Disabled"), &window);
        disabled->setChecked(true);
        disabled->setEnabled(false);
        auto* combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        auto* spin = new QSpinBox(&window);
        auto* tabs = new QTabBar(&window);
        tabs->addTab(QStringLiteral("one"));
        tabs->addTab(QStringLiteral("two"));
        auto* tree = new QTreeWidget(&window);
        auto* parentItem = new QTreeWidgetItem(tree, {QStringLiteral("folder")});
        // The child turns its parent into a branch, giving the tree's has-children rules something
        // to match.
        new QTreeWidgetItem(parentItem, {QStringLiteral("file")});
        for (QWidget* w : std::initializer_list<QWidget*>{toggle, sideButton, corner, search, checked,
                                                           disabled, combo, spin, tabs, tree})
            layout->addWidget(w);

        capturedMessages.clear();
        // Installed after the widgets are built, so only messages from styling, showing and
        // painting are collected.
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        // Set on the application and not on the window, so the parentless ProgressDialog below is
        // styled as well.
        qApp->setStyleSheet(t.styleSheet());
        window.show();
        const bool exposed = QTest::qWaitForWindowExposed(&window);
        ProgressDialog progress(QStringLiteral("Working..."), QStringLiteral("Cancel"), 0, 100, false);
        progress.setValue(10);
        QCoreApplication::processEvents();
        const QImage rendered = window.grab().toImage();
        // The picture is discarded; grabbing it forces the dialog to paint, so that any warnings
        // reach the handler.
        progress.grab();
        // Handler and sheet are restored before the first check, because a failing QVERIFY returns
        // at once and would leave both active for later rows. Property values already written by
        // the sheet are still read from the widgets afterwards.
        qInstallMessageHandler(previous);
        qApp->setStyleSheet(QString());

        QVERIFY(exposed);
        QVERIFY(!rendered.isNull());
        QVERIFY2(capturedMessages.isEmpty(), qPrintable(capturedMessages.join(u'\n')));

        // The style sheet reached the program's own widgets through their properties.
        QCOMPARE(toggle->trackTrueColor(), t.TrackTrueColor);
        QCOMPARE(toggle->trackFalseColor(), t.TrackFalseColor);
        QCOMPARE(toggle->thumbTrueColor(), t.ThumbTrueColor);
        QCOMPARE(toggle->thumbFalseColor(), t.ThumbFalseColor);
        QCOMPARE(sideButton->iconColor(), t.StaticTextColor);
        QVERIFY(!sideButton->icon().isNull());
        QCOMPARE(corner->cornerColor(), t.Background3Color);
        // The grabbed image is measured in device pixels, the mapped point in logical ones. At a
        // ratio of 2, point (20, 30) is found at pixel (40, 60).
        const QPoint cornerCentre = corner->mapTo(&window, QPoint(6, 6));
        QCOMPARE(rendered.pixelColor(cornerCentre * rendered.devicePixelRatio()).rgb(),
                 t.Background3Color.rgb());
    }
};

// Generates main() with an application object, which the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestStyleSheet)
#include "test_stylesheet.moc"

/*
 * Checks colour, font and screen helpers, message, progress and input dialogs, and a few small
 * widgets with Qt Test on an offscreen screen described by a generated file. main reads the scale
 * factor before any screen exists, prepares that screen, and then builds the application and runs
 * the slots in order. A slot ending in _data fills a table, and the slot with the same base name
 * runs once for each row. The width fitting mode is shared between tests, so it is put back after
 * each run. Several slots have the name of the free function they test and hide it inside the
 * class, so those calls need the leading ::.
 */
#include "widgets/ColorUtils.h"
#include "core/ExtensionData.h"
#include "core/FileParameters.h"
#include "core/PlatformTheme.h"
#include "support/ModalAnswerer.h"
#include "widgets/InputDialog.h"
#include "widgets/LongWordBreaks.h"
#include "widgets/MsgBox.h"
#include "widgets/ProgressDialog.h"
#include "widgets/QuestionBox.h"
#include "widgets/Resources.h"
#include "widgets/ScrollAreaBottomRightCornerWidget.h"
#include "widgets/SearchEdit.h"
#include "widgets/SideButton.h"
#include "widgets/WidthFitting.h"
#include "widgets/WindowCaption.h"

#include <QtTest>
#include <QtWidgets>

// This test runs on an offscreen screen of 120 logical dots per inch, a scale
// factor of 1.25 (see main below), so that the font sizes divided by the scale
// factor are visible.
class TestWidgets : public QObject
{
    Q_OBJECT

public:
    // Takes the factor as a value because it can't be measured here: by the time the test object
    // exists, main has already created the application and its screen.
    explicit TestWidgets(float headlessScaleFactor)
        : m_headlessScaleFactor(headlessScaleFactor)
    {
    }

private slots:
    void initTestCase() { initCoreResources(); }
    // Qt Test calls this after each test function and each data row, also when a failed check has
    // returned early. Tests that switch fitting on therefore don't restore it themselves, and
    // every test starts with mode 0.
    void cleanup() { setWidthFittingMode(0); }

    // --- colour and screen helpers -------------------------------------------------

    void adjustColorLightness_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("expected");
        // The expected colours are built with the same percentages the test passes in: 180 to
        // lighten a dark colour, 150 to darken a light one.
        QTest::newRow("dark gets lighter") << QColor("#202020") << QColor("#202020").lighter(180);
        // These two rows pin the boundary. A lightness of 128 still counts as dark and is
        // lightened, while 129 is the first value that is darkened.
        QTest::newRow("lightness 128 is dark") << QColor(128, 128, 128) << QColor(128, 128, 128).lighter(180);
        QTest::newRow("lightness 129 is light") << QColor(129, 129, 129) << QColor(129, 129, 129).darker(150);
        QTest::newRow("light gets darker") << QColor("#f0f0f0") << QColor("#f0f0f0").darker(150);
    }

    void adjustColorLightness()
    {
        QFETCH(QColor, color);
        QFETCH(QColor, expected);
        QCOMPARE(::adjustColorLightness(color, 180, 150), expected);
    }

    void boldColorTag()
    {
        QCOMPARE(::boldColorTag(QStringLiteral("#ff922b")), QStringLiteral("<b style=\"color:#ff922b;\">"));
    }

    void nearestBlackOrWhite_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("expected");
        // The row names give the weighting: 4096 / 128 = 32 for all channels together, and 4080 /
        // 255 = 16 for green alone. A sum of 4096 is already White, while #7f7f7f reaches 127 * 32
        // = 4064 and stays Black.
        QTest::newRow("#808080 sums to 4096") << QColor("#808080") << "White";
        QTest::newRow("#7f7f7f") << QColor("#7f7f7f") << "Black";
        QTest::newRow("black") << QColor(Qt::black) << "Black";
        QTest::newRow("white") << QColor(Qt::white) << "White";
        // Full green falls just short of the limit of 4096, so it counts as dark although it looks
        // bright. Adding red, as in the yellow row, carries it over.
        QTest::newRow("pure green sums to 4080") << QColor(0, 255, 0) << "Black";
        QTest::newRow("yellow") << QColor(255, 255, 0) << "White";
        QTest::newRow("pure blue is dark") << QColor(0, 0, 255) << "Black";
    }

    void nearestBlackOrWhite()
    {
        QFETCH(QColor, color);
        QFETCH(QString, expected);
        QCOMPARE(nearestBlackOrWhiteName(color), expected);
        // Both functions must give the same name for every row, so a change to the limit or the
        // weights in one has to reach the other.
        QCOMPARE(contrastTextColorName(color), expected);
    }

    void screenScaleFactor()
    {
        // Without an application there is no screen to ask, and the factor falls back to 1. With
        // the screen from main it is 120 / 96 = 1.25.
        QCOMPARE(m_headlessScaleFactor, 1.0f);
        QCOMPARE(::screenScaleFactor(), 1.25f);
    }

    void scaledPointSize_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("expected");
        QTest::newRow("96 dpi") << 9 << 1.0f << 9;
        // The quotient loses its fraction: 9 / 1.25 = 7.2 gives 7, and 14 / 1.25 = 11.2 gives 11.
        QTest::newRow("120 dpi") << 9 << 1.25f << 7;
        QTest::newRow("144 dpi") << 9 << 1.5f << 6;
        // This row tells cutting off from rounding up: 9 / 2 = 4.5 must give 4, not 5.
        QTest::newRow("192 dpi") << 9 << 2.0f << 4;
        QTest::newRow("search field at 120 dpi") << 14 << 1.25f << 11;
    }

    void scaledPointSize()
    {
        QFETCH(int, points);
        QFETCH(float, factor);
        QFETCH(int, expected);
        QCOMPARE(::scaledPointSize(points, factor), expected);
    }

    void fontFamilyInstalled()
    {
        const QStringList families = QFontDatabase::families();
        // The checks below take their family from this list, so an empty font database must fail
        // here before first() is called on it.
        QVERIFY(!families.isEmpty());
        const QString family = families.first();
        QVERIFY(isFontFamilyInstalled(family));
        // The lookup is case-sensitive. The check is skipped when the upper-case spelling is
        // itself an installed family, as with a name that is all capitals already.
        if (!families.contains(family.toUpper()))
            QVERIFY(!isFontFamilyInstalled(family.toUpper()));
        QVERIFY(!isFontFamilyInstalled(QStringLiteral("No Such Family 7f3a")));
    }

    // --- platform services -----------------------------------------------------------

    void darkThemeProbe()
    {
        // With no probe installed the answer is false, which is also what the last check of the
        // probe expects after its removal.
        QVERIFY(!isSystemDarkTheme());
        int calls = 0;
        // The probe holds a reference to the local counter, so it must not stay installed after
        // this function ends.
        setSystemDarkThemeProbe([&calls] { ++calls; return true; });
        QVERIFY(isSystemDarkTheme());
        QVERIFY(isSystemDarkTheme());
        // Two questions made two calls: the answer is asked for afresh each time and not cached,
        // so a theme change while the program runs is noticed.
        QCOMPARE(calls, 2);
        // An empty function removes the probe and brings back the default answer.
        setSystemDarkThemeProbe({});
        QVERIFY(!isSystemDarkTheme());
        // Without a native caption service the call is harmless, with or without a widget.
        setWindowCaptionColor(nullptr, Qt::red);
        QWidget window;
        setWindowCaptionColor(&window, Qt::red);
    }

    void extensionData()
    {
        // Has to come before the lookups by name below, since QMetaType::fromName finds a type of
        // one's own only once it is registered.
        registerExtensionDataMetaTypes();
        // The delimiters are two characters, a backslash and a t, not a tab character. They must
        // come through in this escaped form.
        const ExtensionData data(QStringLiteral("tsv"), QStringLiteral("\\t"), QStringLiteral("\\t"),
                                 LineEndingType::LF, EncodingType::UTF16LE, ParsingStandard::SPARSE_QUOTES);
        QCOMPARE(QMetaType::fromName("ExtensionData"), QMetaType::fromType<ExtensionData>());
        QVERIFY(QMetaType::fromName("ExtensionDataVec").isValid());
        const ExtensionDataVec list{data, ExtensionData()};
        // Sends the list through a QVariant and back, which copies every element, so the checks
        // below read values that survived the trip and not the originals.
        const ExtensionDataVec copy = QVariant::fromValue(list).value<ExtensionDataVec>();
        QCOMPARE(copy.size(), size_t(2));
        QVERIFY(copy[0] == data);
        QCOMPARE(copy[0].saveDelimiter, QStringLiteral("\\t"));
        // The fields hold plain integers, so the enum values are cast before they are compared.
        QCOMPARE(copy[0].lineEnding, int(LineEndingType::LF));
        QCOMPARE(copy[0].encoding, int(EncodingType::UTF16LE));
        QCOMPARE(copy[0].parsingStandard, int(ParsingStandard::SPARSE_QUOTES));
        // The second element was default-constructed, which pins UTF-8 as the default encoding.
        QCOMPARE(copy[1].encoding, int(EncodingType::UTF8));
    }

    // --- width fitting ---------------------------------------------------------------

    void widthFittingMode()
    {
        QVERIFY(widthFittingDisabled());
        // The function returns the mode now in force. 16 is not accepted: the result is 0 and
        // fitting stays off, whereas 3 is returned unchanged and switches it on.
        QCOMPARE(setWidthFittingMode(16), 0);
        QVERIFY(widthFittingDisabled());
        QCOMPARE(setWidthFittingMode(3), 3);
        QVERIFY(!widthFittingDisabled());
        QCOMPARE(setWidthFittingMode(0), 0);
        QVERIFY(widthFittingDisabled());
    }

    void stripMnemonics_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("leading") << "&Save" << "Save";
        QTest::newRow("doubled") << "Save && Close" << "Save & Close";
        // Read from the left, the first two ampersands make one literal ampersand and the third
        // marks the x as mnemonic and disappears, which leaves "&x".
        QTest::newRow("triple") << "&&&x" << "&x";
        // An ampersand with nothing after it marks no character and is dropped.
        QTest::newRow("trailing") << "Stop&" << "Stop";
        QTest::newRow("none") << "Plain" << "Plain";
    }

    void stripMnemonics()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::stripMnemonics(text), expected);
    }

    void buttonTextWidth()
    {
        // The parent is declared before the button, so the button is destroyed first and takes
        // itself off the parent's child list. In the other order the parent would delete an object
        // on the stack.
        QWidget parent;
        QPushButton button(QStringLiteral("&Open"), &parent);
        QStyle* style = button.style();
        QStyleOptionButton option;
        option.initFrom(&button);
        // The margins are read from the running style and not written as numbers, so the expected
        // widths hold under any style. Both metrics count twice, for the left and the right side.
        const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button)
                                 + style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button));
        // Measured without the ampersand, since the mnemonic mark takes no room on the button.
        const int advance = QFontMetrics(button.font()).horizontalAdvance(QStringLiteral("Open"));
        // A caption without an icon gets 8 pixels besides the margins. If "Open" is 30 wide and
        // the margins are 10, the result is 30 + 8 + 10 = 48.
        QCOMPARE(::buttonTextWidth(&button, style), advance + 8 + margins);
        // A missing button or a missing style gives 0 and is not an error, so a caller can take
        // the larger of this and another width without checking first.
        QCOMPARE(::buttonTextWidth(nullptr, style), 0);
        QCOMPARE(::buttonTextWidth(&button, nullptr), 0);

        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        button.setIcon(QIcon(pixmap));
        button.setIconSize(QSize(16, 16));
        // An icon adds its own width, and the extra room grows from 8 to 14 pixels when caption
        // and icon stand together.
        QCOMPARE(::buttonTextWidth(&button, style), advance + 16 + 14 + margins);
        button.setText(QString());
        // With the caption gone the extra room is back to 8, so the 14 belongs to the combination
        // and not to the icon.
        QCOMPARE(::buttonTextWidth(&button, style), 16 + 8 + margins);
    }

    // Runs in mode 0. All three fitting functions must leave a button alone even though its
    // caption clearly doesn't fit into 40 pixels, so an untranslated layout keeps its sizes.
    void fittingOffChangesNothing()
    {
        QWidget parent;
        QPushButton button(QStringLiteral("A very long translated caption indeed"), &parent);
        button.resize(40, 25);
        ::fitButtonWidth(&button, 16);
        fitButtonListWidths({&button}, 16);
        // 0 stands for "no common width was set".
        QCOMPARE(::equalizeButtonWidths({&button}, 16), 0);
        QCOMPARE(button.width(), 40);
        QCOMPARE(button.minimumWidth(), 0);
        // QWIDGETSIZE_MAX is Qt's value for a width without an upper limit. Seeing it here shows
        // that no fixed width was set.
        QCOMPARE(button.maximumWidth(), QWIDGETSIZE_MAX);
    }

    void fitButtonWidth()
    {
        // Fitting must be on first, or none of the calls below would change anything. The last
        // call passes a null button, which has to be accepted.
        setWidthFittingMode(3);
        QWidget parent;
        const QString caption = QStringLiteral("A rather long translated caption for a button");

        // No minimum and no width: only the minimum rises.
        QPushButton fresh(caption, &parent);
        // A child widget that was never sized starts with Qt's default width, not 0, so the width
        // has to be cleared to reach the case without one.
        fresh.resize(0, 25);
        // The need is the larger of what Qt suggests and what the caption measures. The second
        // button has the same caption and therefore shares this value.
        const int need = std::max(fresh.sizeHint().width(), ::buttonTextWidth(&fresh, fresh.style()));
        ::fitButtonWidth(&fresh, 16);
        QCOMPARE(fresh.minimumWidth(), need);
        QCOMPARE(fresh.maximumWidth(), QWIDGETSIZE_MAX);

        // A present width counts as the current width: the button gets the need as fixed width.
        QPushButton sized(caption, &parent);
        sized.resize(60, 25);
        ::fitButtonWidth(&sized, 16);
        QCOMPARE(sized.minimumWidth(), need);
        QCOMPARE(sized.maximumWidth(), need);

        // Never narrower than the current minimum.
        QPushButton wide(QStringLiteral("OK"), &parent);
        // The short caption needs less than 400 pixels, so the minimum stays as set and the button
        // gets no fixed width.
        wide.setMinimumWidth(400);
        ::fitButtonWidth(&wide, 16);
        QCOMPARE(wide.minimumWidth(), 400);
        QCOMPARE(wide.maximumWidth(), QWIDGETSIZE_MAX);

        ::fitButtonWidth(nullptr, 16);
    }

    void equalizeButtonWidths()
    {
        setWidthFittingMode(5);
        QWidget parent;
        QPushButton shortButton(QStringLiteral("OK"), &parent);
        QPushButton longButton(QStringLiteral("A much longer translated caption"), &parent);
        shortButton.resize(30, 25);
        longButton.resize(30, 25);
        // The null entry in the middle must be skipped without ending the loop, or the long button
        // after it would not count towards the width.
        const int width = ::equalizeButtonWidths({&shortButton, nullptr, &longButton}, 16);
        QVERIFY(width >= longButton.sizeHint().width());
        // The common width is set as minimum and maximum on each button, so a layout can't make
        // them unequal again.
        QCOMPARE(shortButton.minimumWidth(), width);
        QCOMPARE(shortButton.maximumWidth(), width);
        QCOMPARE(longButton.minimumWidth(), width);
        QCOMPARE(longButton.maximumWidth(), width);
        // An empty list has no widest button and gives 0.
        QCOMPARE(equalizeButtonWidthsImpl({}, 16), 0);
    }

    void fitGroupBoxWidth()
    {
        // The box is declared before the buttons because adding them to its layout makes them its
        // children. They are destroyed first and leave the box, which would otherwise delete
        // objects on the stack.
        QGroupBox box(QStringLiteral("A group box title that is long enough to matter here"));
        auto* layout = new QVBoxLayout(&box);
        // Fixed margins, so that the sum checked further down doesn't depend on the style.
        layout->setContentsMargins(9, 9, 9, 9);
        QPushButton first(QStringLiteral("One"));
        QPushButton second(QStringLiteral("Two"));
        layout->addWidget(&first);
        layout->addWidget(&second);

        // English: only the centring happens.
        ::fitGroupBoxWidth(&box, layout, {&first, &second}, 16);
        // The alignment is stored in the layout's item and not in the button, so it is read from
        // there.
        QCOMPARE(layout->itemAt(0)->alignment(), Qt::AlignHCenter);
        QCOMPARE(box.minimumWidth(), 0);

        // The same call again, now with fitting on, so the difference comes from the mode alone.
        // The call at the end passes a null box, which must be accepted.
        setWidthFittingMode(7);
        ::fitGroupBoxWidth(&box, layout, {&first, &second}, 16);
        const int title = QFontMetrics(box.font()).horizontalAdvance(box.title());
        // Left margin, 12 extra pixels and right margin, plus the wider of title and button. With
        // a title of 300 and buttons of 100 the minimum is 9 + 12 + 9 + 300 = 330.
        QCOMPARE(box.minimumWidth(), 9 + 12 + 9 + std::max(title, first.width()));
        QCOMPARE(box.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        // The box is measured with buttons of equal width, which is why the sum above can use the
        // first one for both.
        QCOMPARE(first.width(), second.width());
        ::fitGroupBoxWidth(nullptr, layout, {&first}, 16);
    }

    // --- message box -----------------------------------------------------------------

    void msgBoxText_data()
    {
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no highlight: plain bold") << "" << "Save <b>a.csv</b>?" << "Save <b>a.csv</b>?";
        // The colour is given in upper case but appears in lower case, as QColor::name writes it.
        QTest::newRow("highlight") << "#FF922B" << "Save <b>a.csv</b>?" << "Save <b style=\"color:#ff922b;\">a.csv</b>?";
        // The tag is matched exactly as a lower-case <b>, so other spellings stay uncoloured.
        QTest::newRow("upper-case tag stays") << "#ff922b" << "<B>x</B>" << "<B>x</B>";
        QTest::newRow("tab stays in main text") << "#ff922b" << "a<tab>b" << "a<tab>b";
        // Text from outside is escaped before it goes into the message. Its own "<b>" is then no
        // longer a tag and is neither coloured nor rendered, and only the surrounding one gets the
        // style.
        QTest::newRow("escaped outside text stays literal") << "#ff922b" << QString("Open <b>%1</b>").arg(QString("<b><img src=x>").toHtmlEscaped())
                                                          << "Open <b style=\"color:#ff922b;\">&lt;b&gt;&lt;img src=x&gt;</b>";
    }

    void msgBoxText()
    {
        QFETCH(QString, highlight);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        MsgBox box;
        // An empty highlight leaves the colour unset, which is a case of its own: the bold tag
        // then stays without a style. Where there is a colour, it must be set before the text,
        // because setText applies it at once.
        if (!highlight.isEmpty())
            box.setHighlightedTextColor(QColor(highlight));
        box.setText(text);
        QCOMPARE(box.text(), expected);
    }

    void msgBoxInformativeText_data()
    {
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Informative text always ends up in a paragraph with the 14 pixel style. Plain text is
        // wrapped, and the next row shows that a paragraph left open is closed.
        QTest::newRow("plain") << "" << "Plain text" << "<p style=\"font-size: 14px;\">Plain text</p>";
        QTest::newRow("open paragraph") << "" << "<p>First" << "<p style=\"font-size: 14px;\">First</p>";
        // The font size goes in front of the paragraph's own style and doesn't replace it. Since
        // later declarations win in CSS, a font size of the paragraph's own would still take
        // effect.
        QTest::newRow("styled paragraph") << "" << "<p style=\"color:red;\">x</p>"
                                          << "<p style=\"font-size: 14px;color:red;\">x</p>";
        QTest::newRow("two paragraphs") << "" << "<p>a</p><p>b</p>"
                                        << "<p style=\"font-size: 14px;\">a</p><p style=\"font-size: 14px;\">b</p>";
        // Here the made-up <tab> tag becomes four non-breaking spaces, which rich text doesn't
        // collapse. The main text leaves the tag as it is.
        QTest::newRow("tab") << "" << "a<tab>b" << "<p style=\"font-size: 14px;\">a&nbsp;&nbsp;&nbsp;&nbsp;b</p>";
        QTest::newRow("bold highlighted") << "#40798c" << "<b>x</b>"
                                          << "<p style=\"font-size: 14px;\"><b style=\"color:#40798c;\">x</b></p>";
        QTest::newRow("bold without highlight") << "" << "<b>x</b>" << "<p style=\"font-size: 14px;\"><b>x</b></p>";
    }

    void msgBoxInformativeText()
    {
        QFETCH(QString, highlight);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        MsgBox box;
        if (!highlight.isEmpty())
            box.setHighlightedTextColor(QColor(highlight));
        box.setInformativeText(text);
        QCOMPARE(box.informativeText(), expected);
    }

    void msgBoxColours()
    {
        MsgBox box;
        QVERIFY(!box.highlightedTextColor().isValid());
        QVERIFY(!box.titleBarColor().isValid());
        box.setText(QStringLiteral("<b>before</b>"));
        // setProperty returns true only for a property declared in the class. For an unknown name
        // it would add a dynamic property and return false, so this also guards the property's
        // spelling.
        QVERIFY(box.setProperty("highlightedTextColor", QColor("#123456")));
        QCOMPARE(box.property("highlightedTextColor").value<QColor>(), QColor("#123456"));
        // Texts set before keep their form.
        QCOMPARE(box.text(), QStringLiteral("<b>before</b>"));
        QVERIFY(box.setProperty("titleBarColor", QColor("#abcdef")));
        QCOMPARE(box.titleBarColor(), QColor("#abcdef"));
        // The title bar colour is set once before the window is shown and once after, since both
        // orders must work.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setTitleBarColor(Qt::darkBlue);
        QCOMPARE(box.titleBarColor(), QColor(Qt::darkBlue));
    }

    void msgBoxButtons()
    {
        MsgBox box;
        box.setText(QStringLiteral("Do you want to save changes?"));
        QAbstractButton* save = box.addButton(QStringLiteral("&Save"), QMessageBox::AcceptRole);
        QAbstractButton* cancel = box.addButton(QStringLiteral("&Cancel"), QMessageBox::RejectRole);
        // Styles the buttons present at this moment, so it has to follow the addButton calls.
        box.styleButtons();
        for (QAbstractButton* button : {save, cancel}) {
            // QFont reports the family that was asked for, so this holds even where the font is
            // not installed.
            QCOMPARE(button->font().family(), QStringLiteral("Lucida Sans Unicode"));
            QCOMPARE(button->font().pointSize(), 7); // 9 points at a scale factor of 1.25
            QVERIFY(qobject_cast<QPushButton*>(button)->isFlat());
            QCOMPARE(button->height(), 25);
            // Equal minimum and maximum fix the height at 25 pixels, so the dialog's layout can't
            // stretch the buttons.
            QCOMPARE(button->minimumHeight(), 25);
            QCOMPARE(button->maximumHeight(), 25);
            // 100 pixels is a lower limit and not a fixed width: a caption whose size hint is 130
            // gets 130.
            QCOMPARE(button->width(), std::max(100, button->sizeHint().width()));
        }
        QCOMPARE(save->width(), 100); // short captions still get 100 pixels

        // A button added later is styled when the box is shown.
        QAbstractButton* later = box.addButton(QStringLiteral("Do&n't Save"), QMessageBox::DestructiveRole);
        QVERIFY(!qobject_cast<QPushButton*>(later)->isFlat());
        box.setDefaultButton(qobject_cast<QPushButton*>(save));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(qobject_cast<QPushButton*>(later)->isFlat());
        QCOMPARE(later->height(), 25);
        QCOMPARE(later->font().pointSize(), 7);
        box.close();
    }

    void msgBoxButtonsWidenForTranslations()
    {
        const QString caption = QStringLiteral("Ein sehr langer übersetzter Knopftext");
        // This box is styled with fitting off and gives the width to compare with.
        MsgBox english;
        QAbstractButton* englishButton = english.addButton(caption, QMessageBox::AcceptRole);
        english.styleButtons();
        const int englishWidth = englishButton->width();

        setWidthFittingMode(2);
        MsgBox translated;
        QAbstractButton* button = translated.addButton(caption, QMessageBox::AcceptRole);
        translated.styleButtons();
        // Fitting may widen a button but not narrow it. The checks are lower bounds because the
        // exact width depends on the font.
        QVERIFY(button->width() >= englishWidth);
        QVERIFY(button->width() >= ::buttonTextWidth(button, button->style()));
        QCOMPARE(button->height(), 25);
    }

    void longWordBreaks_data()
    {
        QTest::addColumn<bool>("rich");
        QTest::addColumn<QString>("text");
        // The text with "|" where a break goes.
        QTest::addColumn<QString>("expected");
        const QString word = QString(60, QLatin1Char('a'));
        // Puts a bar between every two letters: 60 letters and 59 bars, 119 characters in all.
        const QString broken = QStringList(QList<QString>(60, QStringLiteral("a"))).join(QLatin1Char('|'));
        QTest::newRow("short words") << false << "Delete the file a.csv?" << "Delete the file a.csv?";
        // The question mark touches the word and belongs to it, so a break goes before it too. The
        // space ends the word, and "Delete" and "Yes" are short enough to stay whole.
        QTest::newRow("a long word") << false << "Delete " + word + "? Yes" << "Delete " + broken + "|? Yes";
        QTest::newRow("a long word on a line of its own") << false << "Cannot save\n" + word << "Cannot save\n" + broken;
        // The entity counts as one character that can't be split, and the tags count as nothing,
        // so the word has 30 + 1 + 29 = 60 characters. left(59) takes 30 letters with 29 bars, and
        // left(57) takes 29 letters with 28 bars.
        QTest::newRow("tags and entities stay whole") << true << "<b>" + word.left(30) + "&amp;" + word.left(29) + "</b>"
                                                      << "<b>" + broken.left(59) + "|&amp;|" + broken.left(57) + "</b>";
        // Each paragraph has 20 letters and fits into the width of 25. If the word ran on across
        // the tags, it would have 40 and be broken.
        QTest::newRow("a paragraph ends a word") << true << "<p>" + word.left(20) + "</p><p>" + word.left(20) + "</p>"
                                                 << "<p>" + word.left(20) + "</p><p>" + word.left(20) + "</p>";
        // Text layout may already break a line between these characters, so nothing is inserted
        // although the text is far too wide.
        QTest::newRow("Japanese breaks between its characters") << false << QString(60, QChar(0x8868))
                                                                 << QString(60, QChar(0x8868));
    }

    void longWordBreaks()
    {
        QFETCH(bool, rich);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QFontMetrics metrics(QApplication::font());
        // The limit is the width of 25 letters in the current font, so the rows, which count
        // letters, hold whatever font is in use.
        const int width = metrics.horizontalAdvance(QString(25, QLatin1Char('a')));
        QString shown = withLongWordBreaks(text, rich, metrics, width);
        // The breaks are zero-width spaces, which would be invisible in a failure message, so they
        // are turned into bars first.
        QCOMPARE(shown.replace(QChar(0x200B), QLatin1Char('|')), expected);
    }

    // A path with no space in it, far wider than the box: the lines of the plain text and of
    // the rich informative text show it whole.
    void msgBoxShowsALongWordWhole()
    {
        // 300 letters without a space give ordinary word wrapping no place to break.
        const QString path = QStringLiteral("/home/user/") + QString(300, QLatin1Char('a')) + QStringLiteral(".csv");
        Question question;
        question.text = QStringLiteral("Are you sure you want to delete file ") + path + QStringLiteral("?");
        question.informativeText = QStringLiteral("Folder: ") + path;
        question.buttons = {{QStringLiteral("&Delete"), QMessageBox::AcceptRole},
                            {QStringLiteral("Do&n't Delete"), QMessageBox::RejectRole}};
        support::ModalAnswerer answers;
        // The answer is arranged before the question is asked, because askQuestion returns only
        // once the box has been answered.
        answers.button(QStringLiteral("Do&n't Delete"));
        // The result is the position in question.buttons, counted from 0, so 1 is the second
        // button.
        QCOMPARE(askQuestion(nullptr, question), 1);
        // Reports an answer that was not used up, which would mean that the expected box did not
        // appear as planned.
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY2(answers.cutTexts().isEmpty(), qPrintable(answers.cutTexts().join(QStringLiteral("; "))));
    }

    void msgBoxRunsModally()
    {
        MsgBox box;
        box.setText(QStringLiteral("File failed to save."));
        box.addButton(QMessageBox::Ok);
        box.styleButtons();
        // The click is queued before exec and delivered by the event loop that exec runs. Placed
        // after exec it would never happen, since exec blocks until the box is closed.
        QTimer::singleShot(0, &box, [&box] {
            QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        });
        box.exec();
        QCOMPARE(box.clickedButton(), box.button(QMessageBox::Ok));
    }

    // --- progress dialog -------------------------------------------------------------

    void progressDialog_data()
    {
        QTest::addColumn<bool>("cancelDisabled");
        QTest::newRow("cancel allowed") << false;
        QTest::newRow("cancel disabled") << true;
    }

    void progressDialog()
    {
        QFETCH(bool, cancelDisabled);
        // Declared before the dialog so that it outlives it. The dialog is on the stack and must
        // not be deleted by its parent.
        QWidget owner;
        ProgressDialog dialog(QStringLiteral("Sorting..."), QStringLiteral("Cancel"), 0, 100,
                              cancelDisabled, &owner);
        // Compares the whole set of flags, so any additional window button or hint would fail
        // here.
        QCOMPARE(dialog.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        // QProgressDialog normally waits before it appears. A duration of 0 removes that delay,
        // which the visibility check after setValue relies on.
        QCOMPARE(dialog.minimumDuration(), 0);
        QCOMPARE(dialog.minimum(), 0);
        QCOMPARE(dialog.maximum(), 100);
        QCOMPARE(dialog.labelText(), QStringLiteral("Sorting..."));

        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->font().pointSize(), 11);
        auto* bar = dialog.findChild<QProgressBar*>();
        QVERIFY(bar);
        QVERIFY(!bar->isTextVisible());
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        auto* cancel = dialog.findChild<QPushButton*>();
        QVERIFY(cancel);
        QVERIFY(cancel->isFlat());
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(cancel->isEnabled(), !cancelDisabled);

        // It shows at once, and Cancel reaches the caller.
        QSignalSpy canceled(&dialog, &QProgressDialog::canceled);
        dialog.setValue(5);
        QVERIFY(dialog.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(cancel, Qt::LeftButton);
        // A disabled button swallows the click, so the caller hears nothing.
        QCOMPARE(canceled.count(), cancelDisabled ? 0 : 1);
        // Escape is Cancel: nothing while Cancel is disabled, and the dialog stays.
        if (cancelDisabled) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(canceled.count(), 0);
            QVERIFY(dialog.isVisible());
        }
    }

    // A worker's dialog: Cancel and Escape only ask, the dialog stays until its owner closes it,
    // and the bar follows proportions of any range.
    void progressDialogOfAWorker()
    {
        QWidget owner;
        ProgressDialog dialog(QStringLiteral("Exporting..."), QStringLiteral("Cancel"), 10, 20, false, &owner);
        // QProgressDialog hides itself on cancel by default. This call changes that, so that the
        // dialog remains while a worker is still winding down.
        dialog.keepOpenOnCancel();
        QSignalSpy canceled(&dialog, &QProgressDialog::canceled);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        auto* bar = dialog.findChild<QProgressBar*>();
        QVERIFY(bar);
        // The value is minimum + proportion * range, rounded to the nearest step: 10 + 0.26 * 10 =
        // 12.6 gives 13. Proportions below 0 or above 1 are held at the ends, 10 and 20.
        const std::pair<float, int> proportions[] = {{-0.5f, 10}, {0.0f, 10}, {0.26f, 13}, {1.0f, 20}, {3.0f, 20}};
        for (const auto& [proportion, value] : proportions) {
            dialog.showProportion(proportion);
            QCOMPARE(bar->value(), value);
        }

        auto* cancel = dialog.findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Escape emits the same signal as the button. The count goes on to 2 with the click below,
        // so a first request doesn't block a second one.
        QCOMPARE(canceled.count(), 1);
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(canceled.count(), 2);
        QVERIFY(dialog.isVisible());

        // Once the owner has accepted the request, neither the button nor Escape may ask again.
        // The count therefore stays at 2, and the dialog is still visible.
        dialog.showCancelling();
        QCOMPARE(cancel->text(), QStringLiteral("Cancelling..."));
        QVERIFY(!cancel->isEnabled());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(canceled.count(), 2);
        QVERIFY(dialog.isVisible());
    }

    // --- small widgets ---------------------------------------------------------------

    void inputDialog()
    {
        QWidget owner;
        InputDialog dialog(&owner);
        QCOMPARE(dialog.parentWidget(), &owner);
        // Callers may treat the dialog as a plain QInputDialog, so its type must stay derived from
        // it.
        QVERIFY(qobject_cast<QInputDialog*>(&dialog));
        dialog.setLabelText(QStringLiteral("Name:"));
        dialog.setTextValue(QStringLiteral("value"));
        QCOMPARE(dialog.textValue(), QStringLiteral("value"));
        QCOMPARE(dialog.inputMode(), QInputDialog::TextInput);
    }

    void searchEdit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        // Plain Escape clears the field, and with Shift held the text is kept. The third row makes
        // sure that other keys still reach the normal line editing.
        QTest::newRow("escape clears") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "";
        QTest::newRow("shift+escape keeps") << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << "needle";
        QTest::newRow("other keys type") << int(Qt::Key_S) << int(Qt::NoModifier) << "needles";
    }

    void searchEdit()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        SearchEdit edit;
        QCOMPARE(edit.font().pointSize(), 11); // 14 points at a scale factor of 1.25
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setText(QStringLiteral("needle"));
        // setText leaves the cursor at the end, so the typed s is appended and "needle" becomes
        // "needles".
        QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(edit.text(), expected);
    }

    void sideButton_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("image");
        QTest::newRow("left") << 0 << ":images/Sidebar Icon Left - 414850.png";
        QTest::newRow("right") << 1 << ":images/Sidebar Icon Right - 414850.png";
        QTest::newRow("bottom") << 2 << ":images/Sidebar Icon Bottom - 414850.png";
        // A side outside 0 to 2 has no image. The button must still work and simply keep an empty
        // icon.
        QTest::newRow("other side") << 3 << "";
    }

    void sideButton()
    {
        QFETCH(int, side);
        QFETCH(QString, image);
        SideButton button(side);
        QVERIFY(button.isFlat());
        QVERIFY(button.isCheckable());
        QCOMPARE(button.focusPolicy(), Qt::ClickFocus);
        QCOMPARE(button.iconColor(), QColor(Qt::black));
        // The button starts with the colour black but without an icon. The image is loaded when
        // the colour changes, not in the constructor.
        QVERIFY(button.icon().isNull());

        // Black is the colour it has: nothing is loaded.
        button.setIconColor(Qt::black);
        QVERIFY(button.icon().isNull());

        QVERIFY(button.setProperty("iconColor", QColor("#414850")));
        QCOMPARE(button.iconColor(), QColor("#414850"));
        // Without an image there is nothing to compare, and the cache key checks below would have
        // no icon to look at.
        if (image.isEmpty()) {
            QVERIFY(button.icon().isNull());
            return;
        }
        QVERIFY(!button.icon().isNull());
        const QImage expected(image);
        // Makes sure the resource itself can be read. Otherwise a missing image would show up as a
        // puzzling difference further down.
        QVERIFY(!expected.isNull());
        // Asks for the pixmap at the image's own size to avoid scaling, and converts the format
        // because QImage counts images of different formats as unequal.
        const QImage shown = button.icon().pixmap(expected.size()).toImage().convertToFormat(expected.format());
        QCOMPARE(shown, expected);

        // The same colour again keeps the icon it has.
        const qint64 key = button.icon().cacheKey();
        button.setIconColor(QColor("#414850"));
        // A new icon would bring a new cache key, so an unchanged key proves that the image was
        // not loaded again.
        QCOMPARE(button.icon().cacheKey(), key);
        button.setIconColor(QColor("#b7bbc6"));
        QVERIFY(button.icon().cacheKey() != key);
    }

    void cornerWidget()
    {
        ScrollAreaBottomRightCornerWidget corner;
        // Without a colour set from outside, the colour is invalid and not some default.
        QVERIFY(!corner.cornerColor().isValid());
        QVERIFY(corner.setProperty("cornerColor", QColor("#262930")));
        QCOMPARE(corner.cornerColor(), QColor("#262930"));
        corner.resize(12, 12);
        corner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&corner));
        QImage image = corner.grab().toImage();
        // Looks at the middle first and, after the second colour, at the outermost pixel, so the
        // fill must reach the edge without a border.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor("#262930"));
        corner.setCornerColor(QColor("#d1d7dc"));
        image = corner.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor("#d1d7dc"));
    }

private:
    // The scale factor as it was before the application existed, kept for the one check that
    // compares it with 1.
    float m_headlessScaleFactor;
};

// The order matters: the platform plugin reads its settings while QApplication is constructed, so
// the screen file and the environment variable must be complete before that.
int main(int argc, char** argv)
{
    // Asked before any screen exists, as at a headless start.
    const float headless = screenScaleFactor();

    // A screen of 120 logical dots per inch without Qt's own scaling.
    QTemporaryDir dir;
    // The directory is removed when dir goes out of scope at the end of main, so the file is there
    // for as long as the application runs.
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // Logical and base density are equal, so Qt sees 120 / 120 = 1 and scales nothing itself. The
    // 120 dots per inch stay visible to the code under test, which computes 120 / 96 = 1.25.
    file.write(R"({"screens": [{"name": "scaled", "x": 0, "y": 0, "width": 1280, "height": 800,)"
               R"( "logicalDpi": 120, "logicalBaseDpi": 120, "dpr": 1}]})");
    // Writes out what is still buffered. Otherwise the plugin could read an empty or partial file.
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));

    QApplication app(argc, argv);
    // Created after the application, since its slots build widgets, and widgets need a
    // QApplication.
    TestWidgets test(headless);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_widgets.moc"

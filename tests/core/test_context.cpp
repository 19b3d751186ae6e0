/*
 * Checks the context flag word, with the rules that adding or removing a flag applies to other
 * flags, and the value types FilterData and FindReplaceQuery. The flag tests feed a start word and
 * a change through data tables and compare both the updated word and the returned one. The
 * equality tests copy a base object, let a row's function alter the copy, and compare the two. The
 * last test checks that the types are known to Qt's meta-type system and survive a trip through
 * QVariant.
 */
#include "core/Context.h"
#include "core/QueryRecords.h"

#include <QtTest>

#include <functional>

using FilterChange = std::function<void(FilterData&)>;
using QueryChange = std::function<void(FindReplaceQuery&)>;
// addColumn and QFETCH identify a column's type through the meta-type system, and these
// declarations make the two function types available there. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(FilterChange)
Q_DECLARE_METATYPE(QueryChange)

class TestContext : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and calls a slot with the _data suffix first to
    // build the rows for its namesake, so renaming one of a pair means renaming both.
    void addFlags_data();
    void addFlags();
    void removeFlags_data();
    void removeFlags();
    void referenceForms();
    void operators();
    void flagGroupsPartitionTheBits();
    void filterDataDefaultsAndEquality_data();
    void filterDataDefaultsAndEquality();
    void findReplaceQueryEquality_data();
    void findReplaceQueryEquality();
    void metaTypes();
};

void TestContext::addFlags_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("expected");

    // 0x605 is the requested 0x400 plus 0x200, 0x4 and 0x1: opening find also marks the shared
    // find/replace state, navigation and an open file.
    QTest::newRow("find to empty word") << 0 << 0x400 << 0x605;
    // Editing (0x8) is already on, so navigation (0x4) is not added: 0x9 gains only 0x800 and
    // 0x200.
    QTest::newRow("replace while editing") << 0x9 << 0x800 << 0xA09;
    QTest::newRow("reserved 0x1000") << 0 << 0x1000 << 0x1205;
    QTest::newRow("reserved 0x2000 does not navigate") << 0 << 0x2000 << 0x2201;
    // Navigating and editing displace each other when added singly: 0x5 plus 0x8 drops 0x4 and
    // leaves 0x9.
    QTest::newRow("editing clears navigating") << 0x5 << 0x8 << 0x9;
    QTest::newRow("navigating clears editing") << 0x9 << 0x4 << 0x5;
    QTest::newRow("file open navigates") << 0 << 0x1 << 0x5;
    QTest::newRow("file open while editing") << 0x8 << 0x1 << 0x9;
    QTest::newRow("folders") << 0 << 0x2 << 0x7;
    QTest::newRow("folders while editing") << 0x8 << 0x2 << 0xB;
    QTest::newRow("entire lines") << 0 << 0x20 << 0x25;
    QTest::newRow("reserved 0x40") << 0 << 0x40 << 0x45;
    QTest::newRow("file on disk") << 0 << 0x80 << 0x85;
    QTest::newRow("launcher") << 0x8 << 0x100 << 0x109;
    // Adding 0x4000 brings in 0x10000 and 0x1 but, unlike the file open row, does not start
    // navigation.
    QTest::newRow("filters imply their companion") << 0 << 0x4000 << 0x14001;
    QTest::newRow("editor pane has no rule") << 0 << 0x10 << 0x10;
    QTest::newRow("read-only has no rule") << 0 << 0x20000 << 0x20000;
    // Adding both modes in one call makes each cancel the other, and only the implied 0x1 remains.
    QTest::newRow("navigating and editing together") << 0 << 0xC << 0x1;
    // -1 has every bit set. The word becomes exactly that, with navigating and editing both still
    // on, where the ordinary rules would have cleared them.
    QTest::newRow("every bit applies no rule") << 0x5 << -1 << -1;
}

void TestContext::addFlags()
{
    QFETCH(int, word);
    QFETCH(int, flags);
    QFETCH(int, expected);
    Context w = Context(word);
    const Context returned = addContextFlags(&w, Context(flags));
    QCOMPARE(int(w), expected);
    QCOMPARE(int(returned), expected);
}

void TestContext::removeFlags_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("expected");
    // The return value of a removal is the word with only the requested bits cleared, before the
    // follow-up rules run, so it can differ from the stored word.
    QTest::addColumn<int>("cleared");

    // The call returns 0x20D without 0x1, which is 0x20C; the rules then also drop 0x4 and 0x8, so
    // 0x200 is stored.
    QTest::newRow("file open ends navigation and editing") << 0x20D << 0x1 << 0x200 << 0x20C;
    // With the file still open, ending one mode starts the other: 0x9 loses 0x8, giving 0x1, and
    // then gains 0x4.
    QTest::newRow("stop editing") << 0x9 << 0x8 << 0x5 << 0x1;
    QTest::newRow("stop editing, nothing left") << 0x8 << 0x8 << 0x0 << 0x0;
    QTest::newRow("stop navigating") << 0x5 << 0x4 << 0x9 << 0x1;
    // Both modes are cleared, giving 0x1, and each removal then switches the opposite mode on, so
    // the word ends where it began.
    QTest::newRow("navigating and editing together set both") << 0xD << 0xC << 0xD << 0x1;
    QTest::newRow("file open and navigating, nothing left") << 0x5 << 0x5 << 0x0 << 0x0;
    QTest::newRow("plain flag") << 0x625 << 0x400 << 0x225 << 0x225;
}

void TestContext::removeFlags()
{
    QFETCH(int, word);
    QFETCH(int, flags);
    QFETCH(int, expected);
    QFETCH(int, cleared);
    Context w = Context(word);
    const Context returned = removeContextFlags(&w, Context(flags));
    QCOMPARE(int(w), expected);
    QCOMPARE(int(returned), cleared);
}

// The overloads taking a reference must follow the same rules as the pointer ones. Removing 0x1
// from 0x605 takes navigation (0x4) along and leaves 0x600.
void TestContext::referenceForms()
{
    Context w = Context(0);
    addContextFlags(w, FindOpen);
    QCOMPARE(int(w), 0x605);
    removeContextFlags(w, FileOpen);
    QCOMPARE(int(w), 0x600);
}

void TestContext::operators()
{
    const Context both = FileOpen | Editing;
    QCOMPARE(int(both), 0x9);
    QCOMPARE(int(both & Editing), 0x8);
    QCOMPARE(int(~FileOpen), ~0x1);
    Context w = Navigating;
    QCOMPARE(int(w |= ReadOnly), 0x20004);
    QCOMPARE(int(w), 0x20004);
    QCOMPARE(sizeof(Context), std::size_t(4));
    QCOMPARE(sizeof(Axis), std::size_t(4));
    QCOMPARE(int(Axis::Column), 0);
    QCOMPARE(int(Axis::Row), 1);
}

void TestContext::flagGroupsPartitionTheBits()
{
    QCOMPARE(TableContextFlags & WindowContextFlags, 0);
    // The union covers bits 0 to 17 and bit 20. A new flag must go into exactly one of the two
    // masks, and this constant has to change if it uses another bit.
    QCOMPARE(TableContextFlags | WindowContextFlags, 0x13FFFF);
    for (int flag : {int(FileOpen), int(Editing), int(EntireLinesSelected), int(FileOnDisk), int(FiltersApplied),
                     int(FilterImplied), int(ReadOnly)})
        QVERIFY(TableContextFlags & flag);
    for (int flag : {int(FoldersOpen), int(Navigating), int(EditorPaneOpen), int(LauncherOpen), int(FindReplaceOpen),
                     int(FindOpen), int(ReplaceOpen)})
        QVERIFY(WindowContextFlags & flag);
}

void TestContext::filterDataDefaultsAndEquality_data()
{
    QTest::addColumn<FilterChange>("change");
    QTest::addColumn<bool>("equal");

    // Rows marked true change a field that equality ignores; rows marked false change one it
    // compares. The explicit FilterChange wrapper is needed because a bare lambda has its own
    // type, which would not match the column.
    QTest::newRow("kind") << FilterChange([](FilterData& f) { f.kind = 7; }) << true;
    QTest::newRow("terms") << FilterChange([](FilterData& f) { f.terms = {{{FilterTerm{1, "5", {}, true}}}}; })
                           << true;
    QTest::newRow("regex") << FilterChange([](FilterData& f) { f.regex = QRegularExpression("a+"); }) << true;
    QTest::newRow("exempt") << FilterChange([](FilterData& f) { f.exemptIndexes = {1, 2}; }) << true;
    QTest::newRow("option5") << FilterChange([](FilterData& f) { f.option5 = false; }) << true;
    // The kind and position stay those of the base, so this row isolates index_type.
    QTest::newRow("location index type only")
        << FilterChange([](FilterData& f) { f.location.index_type = 1; }) << true;
    QTest::newRow("location") << FilterChange([](FilterData& f) { f.location = Range(2, RangeKind::Column, 0); })
                              << false;
    QTest::newRow("pattern") << FilterChange([](FilterData& f) { f.pattern = "b"; }) << false;
    QTest::newRow("case") << FilterChange([](FilterData& f) { f.caseSensitive = true; }) << false;
    QTest::newRow("option2") << FilterChange([](FilterData& f) { f.option2 = true; }) << false;
    QTest::newRow("option3") << FilterChange([](FilterData& f) { f.option3 = true; }) << false;
    QTest::newRow("isRegex") << FilterChange([](FilterData& f) { f.isRegex = true; }) << false;
}

void TestContext::filterDataDefaultsAndEquality()
{
    QFETCH(FilterChange, change);
    QFETCH(bool, equal);

    FilterData base;
    QCOMPARE(base.location.kind, int(RangeKind::All));
    QVERIFY(base.pattern.isEmpty() && base.terms.empty() && base.exemptIndexes.empty());
    // option5 is the one flag that starts as true, which is why its row sets false; setting true
    // would change nothing and prove nothing.
    QVERIFY(!base.caseSensitive && !base.option2 && !base.option3 && !base.isRegex && base.option5);

    // These values differ from what the location and pattern rows assign (2 and "b"), so those
    // rows make a real change.
    base.location = Range(3, RangeKind::Column, 0);
    base.pattern = QStringLiteral("a");
    FilterData other = base;
    change(other);
    QCOMPARE(base == other, equal);
    QCOMPARE(base != other, !equal);
}

void TestContext::findReplaceQueryEquality_data()
{
    QTest::addColumn<QueryChange>("change");
    QTest::addColumn<bool>("equal");

    QTest::newRow("previewReplace") << QueryChange([](FindReplaceQuery& q) { q.previewReplace = true; }) << true;
    QTest::newRow("mode") << QueryChange([](FindReplaceQuery& q) { q.mode = 0; }) << false;
    QTest::newRow("findText") << QueryChange([](FindReplaceQuery& q) { q.findText = "x"; }) << false;
    QTest::newRow("replaceText") << QueryChange([](FindReplaceQuery& q) { q.replaceText = "x"; }) << false;
    QTest::newRow("fileFilter") << QueryChange([](FindReplaceQuery& q) { q.fileFilter = "*.csv"; }) << false;
    QTest::newRow("caseSensitive") << QueryChange([](FindReplaceQuery& q) { q.caseSensitive = true; }) << false;
    QTest::newRow("wholeWord") << QueryChange([](FindReplaceQuery& q) { q.wholeWord = true; }) << false;
    QTest::newRow("wholeCell") << QueryChange([](FindReplaceQuery& q) { q.wholeCell = true; }) << false;
    QTest::newRow("regex") << QueryChange([](FindReplaceQuery& q) { q.regex = true; }) << false;
    QTest::newRow("inSelection") << QueryChange([](FindReplaceQuery& q) { q.inSelection = true; }) << false;
    QTest::newRow("highlightMatches") << QueryChange([](FindReplaceQuery& q) { q.highlightMatches = true; })
                                      << false;
}

void TestContext::findReplaceQueryEquality()
{
    QFETCH(QueryChange, change);
    QFETCH(bool, equal);

    FindReplaceQuery base;
    // The mode row relies on this default: it assigns 0, which differs from 3.
    QCOMPARE(base.mode, 3);
    QVERIFY(base.findText.isEmpty() && base.replaceText.isEmpty() && base.fileFilter.isEmpty());
    QVERIFY(!base.caseSensitive && !base.wholeWord && !base.wholeCell && !base.regex && !base.inSelection
            && !base.highlightMatches && !base.previewReplace);

    FindReplaceQuery other = base;
    change(other);
    QCOMPARE(base == other, equal);
    QCOMPARE(base != other, !equal);
}

void TestContext::metaTypes()
{
    // Lookup by name works only for a type registered under exactly this spelling, including the
    // vector's template argument.
    for (const char* name : {"Context", "Axis", "FilterData", "std::vector<FilterData>", "FindReplaceQuery"})
        QVERIFY2(QMetaType::fromName(name).isValid(), name);

    FindReplaceQuery query;
    query.findText = QStringLiteral("needle");
    const QVariant v = QVariant::fromValue(query);
    // This comparison uses the type's own equality, which ignores previewReplace, so the round
    // trip says nothing about that field.
    QCOMPARE(v.value<FindReplaceQuery>(), query);

    FilterData filter;
    filter.pattern = QStringLiteral(">5");
    const std::vector<FilterData> filters{filter};
    QCOMPARE(QVariant::fromValue(filters).value<std::vector<FilterData>>(), filters);
    QCOMPARE(QVariant::fromValue(ReadOnly | FileOpen).value<Context>(), ReadOnly | FileOpen);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included at
// the end because the Q_OBJECT class is defined in this source file and must be visible to it.
QTEST_GUILESS_MAIN(TestContext)
#include "test_context.moc"

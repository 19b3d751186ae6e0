/*
 * Runs a view's cell actions (web search, map search, email, links and column lookup) and checks
 * what comes out: the URLs handed to the desktop, the questions and messages shown, or the changed
 * table. A catcher stands in as the desktop's URL handler, so no browser or mail program starts
 * for the schemes it lists. The fixture builds a view from a short table text and swaps the view's
 * two dialogs for callbacks that record their text. A test that opens URLs creates the catcher
 * first, then the fixture, makes a selection, calls one action and compares the recordings.
 */
#include "view_helpers.h"

#include "view/CellActionUrls.h"

#include <QDesktopServices>
#include <QUrlQuery>

using viewtest::csv;
using viewtest::ViewFixture;

namespace {

// Refused schemes are listed along with the accepted ones: if the view did open "smb" or "myapp",
// the URL would be recorded and fail the comparison with an empty list. A scheme left out here
// would go to the real desktop unseen.
const QStringList kCapturedSchemes{"http", "https", "mailto", "file", "ftp", "javascript", "smb", "myapp"};

// Collects what the view hands to the desktop, for every scheme a cell could name.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Qt keeps one handler per scheme for the whole process, so only one catcher should live at a
    // time: a second would take over the schemes, and its destructor would leave the first without
    // them.
    UrlCatcher()
    {
        for (const QString& scheme : kCapturedSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override
    {
        for (const QString& scheme : kCapturedSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    // The encoded form keeps "%26" distinct from "&", which the escaping tests depend on. It is
    // pure ASCII, so the Latin-1 conversion loses nothing.
    QStringList encoded() const
    {
        QStringList list;
        for (const QUrl& url : urls)
            list.append(QString::fromLatin1(url.toEncoded()));
        return list;
    }

    std::vector<QUrl> urls;

public slots:
    // Called by name through the meta-object, so it has to stay a slot taking a QUrl, and a new
    // name must also go into the constructor's "open" string.
    void open(const QUrl& url) { urls.push_back(url); }
};

// A view over the table whose whole data is selected.
struct ActionFixture : ViewFixture
{
    // An empty engine or map leaves that setting as the base fixture has it. The lambda goes to
    // the base constructor, before this struct's own members exist, so it must not touch
    // questions, messages or agree.
    explicit ActionFixture(const QString& table, const QString& engine = QString(), const QString& map = QString())
        : ViewFixture(csv(table), 640, 400, [&](Settings& settings) {
              if (!engine.isEmpty())
                  settings.setString(44, engine); // Search Engine
              if (!map.isEmpty())
                  settings.setString(34, map); // Online Map
          })
    {
        // The answer is read at the time of the call, so a test may change agree between two
        // actions on the same fixture. The question is recorded whatever the answer.
        view->askToOpenUrls = [this](const QString& text) {
            questions.append(text);
            return agree;
        };
        view->showCellActionMessage = [this](const QString& text) { messages.append(text); };
    }
    void selectAll() { selectBlock(0, 0, model->rowCountModel() - 1, model->columnCountModel() - 1, 0, 0); }

    QStringList questions;
    QStringList messages;
    bool agree = true;
};

} // namespace

class TestCellActions : public QObject
{
    Q_OBJECT

private slots:
    void searchBase_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("map");
        QTest::addColumn<QString>("base");
        QTest::newRow("query prefix") << "example.org/find?term=" << false << "https://www.example.org/find?term=";
        QTest::newRow("query prefix www") << "www.example.org/?s=" << false << "https://www.example.org/?s=";
        QTest::newRow("query prefix http") << "http://example.org/?s=" << false << "http://example.org/?s=";
        // A host with no entry of its own gets a general path, "/search?q=" or "/maps?q=" for
        // maps; a bare word gains ".com" first.
        QTest::newRow("unknown with point") << "searchhub.org" << false << "https://www.searchhub.org/search?q=";
        QTest::newRow("unknown with point, map") << "maps.example" << true << "https://www.maps.example/maps?q=";
        QTest::newRow("unknown without point") << "searchhub" << false << "https://www.searchhub.com/search?q=";
        // Outer spaces and capitals in the setting must not keep a service from being recognised.
        QTest::newRow("first service") << "  DuckDuckGo.com " << false << "https://www.duckduckgo.com/?q=";
        QTest::newRow("first service, map") << "duckduckgo" << true << "https://www.duckduckgo.com/?ia=maps&iaxm=maps&q=";
        QTest::newRow("country ending") << "google.de" << false << "https://www.google.de/search?q=";
        QTest::newRow("trailing slash dropped") << "google.co.uk/" << false << "https://www.google.co.uk/search?q=";
        // This base ends in a path, not in "q=", so the place is appended as the last path
        // segment.
        QTest::newRow("third service, map") << "google.com" << true << "https://www.google.com/maps/place/";
        QTest::newRow("second service, map") << "www.bing.com" << true << "https://www.bing.com/maps?q=";
        QTest::newRow("fourth service") << "yahoo.com" << false << "https://www.yahoo.com/search;?p=";
        QTest::newRow("fourth service unknown to maps") << "yahoo.com" << true << "https://www.yahoo.com/maps?q=";
    }

    void searchBase()
    {
        QFETCH(QString, setting);
        QFETCH(bool, map);
        QFETCH(QString, base);
        QCOMPARE(searchBaseUrl(setting, map), base);
    }

    // Each selected cell opens one search; its text stays inside the query's value.
    void webSearchEncodesTheTerms()
    {
        UrlCatcher catcher;
        // The comma after "C++" makes a fourth, empty cell. A search still opens for it, with
        // nothing after "q=", unlike an empty cell among links.
        ActionFixture f(QStringLiteral("hello world,a&b#c?d%e=f|C++,"), QStringLiteral("duckduckgo.com"));
        f.selectAll();
        f.view->webSearchSelectedTerms();
        // URLs come row by row, left to right. A space turns into "+", so a real plus must be
        // written "%2B" or the service would read "C++" as C and two spaces.
        QCOMPARE(catcher.encoded(), (QStringList{"https://www.duckduckgo.com/?q=hello+world",
                                                 "https://www.duckduckgo.com/?q=a%26b%23c%3Fd%25e%3Df",
                                                 "https://www.duckduckgo.com/?q=C%2B%2B",
                                                 "https://www.duckduckgo.com/?q="}));
        // Reads the URL back as a service would: a raw "&" would split the term into a second
        // item, and a raw "#" would move its tail into the fragment. Index 1 exists because the
        // comparison above ends the test on a mismatch.
        const QUrlQuery query(catcher.urls[1]);
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 1);
        QCOMPARE(query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("a&b#c?d%e=f"));
        QVERIFY(catcher.urls[1].fragment().isEmpty());
        QVERIFY(f.questions.isEmpty());
        QCOMPARE(f.undoCount(), 0);
    }

    void mapSearchOpensOnePerRow()
    {
        UrlCatcher catcher;
        ActionFixture f(QStringLiteral("1 Main St,Springfield,USA|Elm Road,Oak & Ash,UK"), QString(),
                        QStringLiteral("bing.com"));
        f.selectAll();
        f.view->webSearchSelectedPlacesInMap();
        // Six cells in two rows give two URLs: the cells of a row are joined by spaces, and the
        // "&" inside "Oak & Ash" is still escaped.
        QCOMPARE(catcher.encoded(), (QStringList{"https://www.bing.com/maps?q=1+Main+St+Springfield+USA",
                                                 "https://www.bing.com/maps?q=Elm+Road+Oak+%26+Ash+UK"}));
    }

    void manySearchesAskOnce_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("agreed") << true;
        QTest::newRow("refused") << false;
    }

    void manySearchesAskOnce()
    {
        QFETCH(bool, agree);
        UrlCatcher catcher;
        ActionFixture f(QStringLiteral("a|b|c|d|e|f|g|h|i|j|k"));
        f.agree = agree;
        f.selectAll();
        f.view->webSearchSelectedTerms();
        // One question covers all 11 searches. The four searches in webSearchEncodesTheTerms open
        // without one, so the limit lies somewhere between; no test here pins the exact number.
        QCOMPARE(f.questions, QStringList{QStringLiteral("Open 11 searches?")});
        QCOMPARE(int(catcher.urls.size()), agree ? 11 : 0);
    }

    // A whole column reaches only the last data row, and its size is asked about first.
    void wholeColumnEndsAtTheData()
    {
        UrlCatcher catcher;
        ActionFixture f(QStringLiteral("a,x|b,y|c,z"));
        f.view->selectCol(1);
        f.view->webSearchSelectedTerms();
        // Column 1 holds x, y and z, so three searches are due however many rows the grid shows
        // below the data. No engine is set, so only the end of the last URL is compared.
        QCOMPARE(catcher.encoded().size(), 3);
        QVERIFY(catcher.encoded().last().endsWith(QStringLiteral("q=z")));
        QVERIFY(f.questions.isEmpty());
    }

    void plainEmailAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plain");
        QTest::newRow("address") << "ann@example.com" << true;
        QTest::newRow("subdomain and plus") << "a.b+tag@mail.example.org" << true;
        QTest::newRow("no point after at") << "ann@example" << false;
        QTest::newRow("two at signs") << "a@b@c.d" << false;
        // In a mailto URL "?" starts header fields such as cc, a comma separates recipients and
        // "%0A" decodes to a line break. Text with any of these must fail as a whole, not be cut
        // down to the address in front.
        QTest::newRow("query injection") << "a@b.c?cc=x@y.z&body=hi" << false;
        QTest::newRow("second recipient") << "a@b.c,x@y.z" << false;
        QTest::newRow("semicolon") << "a@b.c;x" << false;
        QTest::newRow("percent escape") << "a@b.c%0Abcc" << false;
        QTest::newRow("space") << "ann @example.com" << false;
        QTest::newRow("leading space") << " ann@example.com" << false;
        QTest::newRow("angle brackets") << "<ann@example.com>" << false;
        QTest::newRow("quote") << "\"ann\"@example.com" << false;
        QTest::newRow("line break") << "ann@example.com\nx" << false;
    }

    void plainEmailAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, plain);
        QCOMPARE(isPlainEmailAddress(text), plain);
    }

    void emailOpensOneMessage_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("messages");
        const QStringList none{"No valid email addresses found."};
        QTest::newRow("first and third")
            << "ann@example.com,not an address,bob@example.org" << QStringList{"mailto:ann@example.com,bob@example.org"}
            << QStringList{};
        QTest::newRow("duplicates stay") << "ann@example.com|ann@example.com"
                                         << QStringList{"mailto:ann@example.com,ann@example.com"} << QStringList{};
        QTest::newRow("only the middle one") << "not an address" << QStringList{} << none;
        QTest::newRow("injected fields count as no match")
            << "a@b.co?cc=x@y.z&body=hello" << QStringList{} << none;
        // One rejected cell does not stop the others: the plain address is still mailed, and the
        // "no valid addresses" message stays away.
        QTest::newRow("injected cell left out")
            << "ann@example.com|a@b.co?cc=x@y.z" << QStringList{"mailto:ann@example.com"} << QStringList{};
    }

    void emailOpensOneMessage()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, messages);
        UrlCatcher catcher;
        ActionFixture f(table);
        f.selectAll();
        f.view->emailSelectedAddresses();
        QCOMPARE(catcher.encoded(), opened);
        QCOMPARE(f.messages, messages);
        for (const QUrl& url : catcher.urls)
            QVERIFY(!url.hasQuery());
    }

    void linksOpenOnlyForSafeSchemes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<int>("questions");
        QTest::newRow("https") << "https://example.com/a?b=c" << true << QStringList{"https://example.com/a?b=c"} << 0;
        QTest::newRow("typed host") << "example.com/docs" << true << QStringList{"http://example.com/docs"} << 0;
        QTest::newRow("backslashes") << "http://example.com\\dir\\page" << true
                                     << QStringList{"http://example.com/dir/page"} << 0;
        QTest::newRow("mailto") << "mailto:ann@example.com" << true << QStringList{"mailto:ann@example.com"} << 0;
        QTest::newRow("ftp refused") << "ftp://example.com/f" << true << QStringList{} << 0;
        QTest::newRow("javascript refused") << "javascript:alert(1)" << true << QStringList{} << 0;
        QTest::newRow("custom scheme refused") << "myapp://run?x=1" << true << QStringList{} << 0;
        QTest::newRow("smb refused") << "smb://host/share" << true << QStringList{} << 0;
        // Even a single local file is asked about, and a plain path is opened as a file URL.
        // Refusing opens nothing but still counts as one question.
        QTest::newRow("local file, agreed") << "/tmp/report.sh" << true << QStringList{"file:///tmp/report.sh"} << 1;
        QTest::newRow("local file, refused") << "file:///tmp/report.sh" << false << QStringList{} << 1;
    }

    void linksOpenOnlyForSafeSchemes()
    {
        QFETCH(QString, text);
        QFETCH(bool, agree);
        QFETCH(QStringList, opened);
        QFETCH(int, questions);
        UrlCatcher catcher;
        ActionFixture f(QStringLiteral("x"));
        // Set through the model, so the text reaches the cell without being split at commas or
        // bars as table text is.
        f.model->setData(f.model->index(0, 0), text);
        f.agree = agree;
        f.select(0, 0);
        f.view->followSelectedHyperlinks();
        QCOMPARE(catcher.encoded(), opened);
        QCOMPARE(f.questions.size(), questions);
        if (questions)
            QVERIFY(f.questions.first().contains(QStringLiteral("/tmp/report.sh")));
    }

    void manyLinksAskOnceAndEmptyCellsOpenNothing()
    {
        UrlCatcher catcher;
        QStringList rows;
        // The trailing comma gives each row an empty second cell: 22 cells are selected, but the
        // question must say 11.
        for (int i = 0; i < 11; ++i)
            rows.append(QStringLiteral("https://example.com/%1,").arg(i));
        ActionFixture f(rows.join(QLatin1Char('|')));
        f.selectAll();
        f.agree = false;
        f.view->followSelectedHyperlinks();
        QCOMPARE(f.questions, QStringList{QStringLiteral("Open 11 links?")});
        QVERIFY(catcher.urls.empty());
        // The selection survives the refusal, so the same call now opens the links. The refused
        // run added no URLs, which makes the total exactly 11.
        f.agree = true;
        f.view->followSelectedHyperlinks();
        QCOMPARE(int(catcher.urls.size()), 11);
        QCOMPARE(catcher.encoded().last(), QStringLiteral("https://example.com/10"));
    }

    void columnLookup_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("mismatch");
        QTest::addColumn<QString>("after");
        // The source's header row takes part; its key "id" matches the destination's header.
        // Key 2 stands in two source rows: the later one wins.
        QTest::newRow("insert, mismatch text")
            << true << "?" << "id,name,price,v|1,one,1.5,a|3,?,?,b|2,TWO,2.5,c";
        QTest::newRow("insert, no mismatch text") << true << "" << "id,name,price,v|1,one,1.5,a|3,,,b|2,TWO,2.5,c";
        // Without insertion, name and price are written from column 1 on: "v" and its values are
        // replaced, and price becomes a new third column. Key 3 has no source row, so both its
        // cells get "-".
        QTest::newRow("overwrite") << false << "-" << "id,name,price|1,one,1.5|3,-,-|2,TWO,2.5";
    }

    void columnLookup()
    {
        QFETCH(bool, insert);
        QFETCH(QString, mismatch);
        QFETCH(QString, after);
        ActionFixture source(QStringLiteral("id,name,price|1,one,1.5|2,two,2.0|2,TWO,2.5"));
        const QString before = QStringLiteral("id,v|1,a|3,b|2,c");
        ActionFixture f(before);
        // Keys stand in column 0 on both sides; source columns 1 and 2 land in the destination
        // from column 1 on.
        f.view->columnLookup(*source.view, 0, {1, 2}, 0, 1, insert, mismatch);
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(tableOf(f), after);
        f.view->undo(true);
        // Only the first two columns are compared, since undoing an overwrite is not required to
        // remove the added third column. Undoing an insertion is, as the next check shows.
        QCOMPARE(tableOf(f, 2), before);
        if (insert)
            QCOMPARE(f.model->columnCountModel(), 2);
    }

private:
    // The data as "a,b|c,d", of the first cols columns when given.
    static QString tableOf(const ViewFixture& f, int cols = -1)
    {
        QStringList rows;
        for (int r = 0; r < f.model->rowCountModel(); ++r) {
            QStringList cells;
            for (int c = 0; c < (cols < 0 ? f.model->columnCountModel() : cols); ++c)
                cells.append(f.cell(r, c));
            rows.append(cells.join(QLatin1Char(',')));
        }
        return rows.join(QLatin1Char('|'));
    }
};

// The moc output has to follow UrlCatcher and TestCellActions, as both are Q_OBJECT classes
// defined in a .cpp file.
QTEST_MAIN(TestCellActions)
#include "test_cell_actions.moc"

/*
 * Tests how a launch request travels: its arguments are packed into a message, unpacked again,
 * sorted into files, folders and window geometry, and finally turned into a window size and
 * position. Setup builds a home and a sender folder, some names existing in both, and makes home
 * the current directory. The path that comes back then shows which folder was searched first. Data
 * rows use placeholders for the two folders, since their real location is known only at run time,
 * and expand fills them in before the comparison.
 */
#include "app/LaunchArguments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Some slots share their name with the free function under test, so the function is called with a
// leading "::" to get past the slot.
class TestLaunchArguments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void payloadLayout();
    void parseInstanceMessage_data();
    void parseInstanceMessage();
    void roundTrip();
    void parseLaunchArguments_data();
    void parseLaunchArguments();
    void fewerThanTwoEntries();
    void windowSize_data();
    void windowSize();
    void windowPosition_data();
    void windowPosition();

private:
    // "{H}" stands for the home folder (the current directory), "{S}" for the
    // sender's folder.
    QString expand(QString text) const;
    QStringList expand(const QStringList& texts) const;

    // Must outlive all the slots, since the folder tree is removed together with this object.
    QTemporaryDir m_root;
    QString m_home;
    QString m_sender;
    // The directory that was current before setup, put back by cleanupTestCase.
    QString m_savedCurrent;
};

void TestLaunchArguments::initTestCase()
{
    QVERIFY(m_root.isValid());
    QDir root(m_root.path());
    QVERIFY(root.mkpath(QStringLiteral("home/hsub")));
    QVERIFY(root.mkpath(QStringLiteral("sender/ssub")));
    // "both" and data.csv exist on both sides and test precedence. "hsub" and homeonly.csv exist
    // only in home; "ssub", a.csv, b.csv and the non-ASCII name only at the sender.
    QVERIFY(root.mkpath(QStringLiteral("home/both")));
    QVERIFY(root.mkpath(QStringLiteral("sender/both")));
    m_home = root.absoluteFilePath(QStringLiteral("home"));
    m_sender = root.absoluteFilePath(QStringLiteral("sender"));
    for (const QString& path : {QStringLiteral("home/data.csv"), QStringLiteral("sender/data.csv"),
                                QStringLiteral("home/homeonly.csv"), QStringLiteral("sender/a.csv"),
                                QStringLiteral("sender/b.csv"), QStringLiteral("sender/Dätä.csv")}) {
        QFile file(root.absoluteFilePath(path));
        // Opening for writing creates the file. It stays empty, because the tests look only at
        // paths, never at content.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Start-up makes the home folder current.
    m_savedCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_home));
}

void TestLaunchArguments::cleanupTestCase()
{
    // The current directory lies inside the temporary tree. Leaving it first lets the tree be
    // deleted on platforms that refuse to remove a directory in use.
    QDir::setCurrent(m_savedCurrent);
}

QString TestLaunchArguments::expand(QString text) const
{
    // Works on the by-value copy, so the caller's text is unchanged. "{S}/a.csv" becomes the
    // sender's absolute path followed by "/a.csv", and text without a placeholder comes back as it
    // was.
    return text.replace(QStringLiteral("{H}"), m_home).replace(QStringLiteral("{S}"), m_sender);
}

QStringList TestLaunchArguments::expand(const QStringList& texts) const
{
    QStringList result;
    for (const QString& text : texts)
        result.append(expand(text));
    return result;
}

void TestLaunchArguments::payloadLayout()
{
    const QStringList arguments = {QStringLiteral("C:\\Tools\\app.exe"), QStringLiteral("a.csv"),
                                   QStringLiteral("-x"), QStringLiteral("10")};
    // The folder and all arguments are joined by "<" with no escaping, and backslashes go through
    // untouched.
    QCOMPARE(instancePayload(QStringLiteral("C:/Data"), argumentsMessage(arguments)),
             QByteArray("C:/Data<C:\\Tools\\app.exe<a.csv<-x<10"));
    // Without arguments: the folder, "<" and the program path only.
    QCOMPARE(instancePayload(QStringLiteral("/srv/ü"), argumentsMessage({QStringLiteral("/bin/q")})),
             QByteArray("/srv/\xc3\xbc</bin/q"));
}

void TestLaunchArguments::parseInstanceMessage_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("newWindow");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("empty") << QByteArray() << true << QString() << QStringList();
    QTest::newRow("no separator") << QByteArray("/home/u") << true << QString() << QStringList();
    // A message with nothing after the program path asks for a new window. Its folder and program
    // path are dropped, so both remaining fields are empty, just as for a message without any
    // separator.
    QTest::newRow("program only") << QByteArray("/home/u</bin/q") << true << QString()
                                  << QStringList();
    QTest::newRow("one argument") << QByteArray("/home/u</bin/q<a.csv") << false << "/home/u"
                                  << QStringList{"/bin/q", "a.csv"};
    // Since "<" is not escaped, an argument "a<b.csv" cannot be told from two arguments and
    // arrives as "a" and "b.csv".
    QTest::newRow("argument holding <") << QByteArray("/d</bin/q<a<b.csv") << false << "/d"
                                        << QStringList{"/bin/q", "a", "b.csv"};
    // Two separators make three empty parts: folder, program and one argument. The number of parts
    // decides, not their content, so no new window is asked for.
    QTest::newRow("empty parts count") << QByteArray("<<") << false << "" << QStringList{"", ""};
    // C3 A4 and C3 A9 are the UTF-8 bytes of "ä" and "é". A hex escape swallows any hex digits
    // that follow it, so the next character must not be one; here it is "<" and ".".
    QTest::newRow("utf-8") << QByteArray("/d\xc3\xa4</bin/q<\xc3\xa9.csv") << false
                           << QString::fromUtf8("/dä") << QStringList{"/bin/q", QString::fromUtf8("é.csv")};
}

void TestLaunchArguments::parseInstanceMessage()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, newWindow);
    QFETCH(QString, directory);
    QFETCH(QStringList, arguments);

    const InstanceMessage parsed = ::parseInstanceMessage(message);
    QCOMPARE(parsed.opensNewWindow, newWindow);
    QCOMPARE(parsed.launchDirectory, directory);
    QCOMPARE(parsed.arguments, arguments);
}

void TestLaunchArguments::roundTrip()
{
    // What a secondary in the sender's folder sends opens the sender's file.
    const QStringList arguments = {QStringLiteral("/opt/q/quillgrid"), QStringLiteral("data.csv"),
                                   QStringLiteral("-w"), QStringLiteral("640")};
    const InstanceMessage message =
        ::parseInstanceMessage(instancePayload(m_sender, argumentsMessage(arguments)));
    QVERIFY(!message.opensNewWindow);
    const LaunchArguments launch = ::parseLaunchArguments(message.arguments, message.launchDirectory);
    // data.csv also exists in home, the current directory. Getting the sender's path shows that
    // the launch folder survived the trip and was searched first.
    QCOMPARE(launch.files, QStringList{m_sender + QStringLiteral("/data.csv")});
    QCOMPARE(launch.width, 640);
}

void TestLaunchArguments::parseLaunchArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("launchDirectory");
    QTest::addColumn<QList<int>>("geometry"); // width, height, x, y
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");

    // The values when no flag is given: 0 for a size, but -1 for a coordinate, because 0 is a real
    // position.
    const QList<int> none = {0, 0, -1, -1};
    QTest::newRow("all flags and a file")
        << QStringList{"q", "-x", "10", "-y", "20", "-w", "1024", "-h", "768", "a.csv"} << "{S}"
        << QList<int>{1024, 768, 10, 20} << QStringList() << QStringList{"{S}/a.csv"};
    // A value that is not entirely a number reads as 0, so "12px" does not give 12. For x and y
    // this differs from a missing flag, which leaves -1.
    QTest::newRow("not a number reads 0")
        << QStringList{"q", "-w", "wide", "-x", "left", "-y", "12px"} << "{S}"
        << QList<int>{0, 0, 0, 0} << QStringList() << QStringList();
    // The final "-h" has no value, so the height stays 0, while the file and the width read before
    // it are kept.
    QTest::newRow("flag last ends the walk")
        << QStringList{"q", "a.csv", "-w", "800", "-h"} << "{S}" << QList<int>{800, 0, -1, -1}
        << QStringList() << QStringList{"{S}/a.csv"};
    // "-w" consumes "-h" as its value and reads it as 0. That leaves "300" without a flag, so it
    // is taken as a file name in the sender's folder.
    QTest::newRow("value taken even when a flag")
        << QStringList{"q", "-w", "-h", "300"} << "{S}" << none << QStringList() << QStringList{"{S}/300"};
    // "-X" is no flag, so it and the "10" after it both count as file names.
    QTest::newRow("flags are case-sensitive")
        << QStringList{"q", "-X", "10", "b.csv"} << "{S}" << none << QStringList()
        << QStringList{"{S}/-X", "{S}/10", "{S}/b.csv"};
    QTest::newRow("sender's file before home's")
        << QStringList{"q", "data.csv"} << "{S}" << none << QStringList()
        << QStringList{"{S}/data.csv"};
    // The name is not in the sender's folder but is found through the current directory, and it
    // stays relative instead of being made absolute.
    QTest::newRow("home's file as written when the sender lacks it")
        << QStringList{"q", "homeonly.csv"} << "{S}" << none << QStringList()
        << QStringList{"homeonly.csv"};
    QTest::newRow("sender's relative folder")
        << QStringList{"q", "ssub"} << "{S}" << none << QStringList{"{S}/ssub"} << QStringList();
    QTest::newRow("sender's folder before home's")
        << QStringList{"q", "both"} << "{S}" << none << QStringList{"{S}/both"} << QStringList();
    QTest::newRow("home's folder as written")
        << QStringList{"q", "hsub"} << "{S}" << none << QStringList{"hsub"} << QStringList();
    // An absolute path is not joined to the launch folder, and the existing folder among them
    // still goes to the folder list.
    QTest::newRow("absolute paths unchanged")
        << QStringList{"q", "{H}/data.csv", "{H}/hsub"} << "{S}" << none << QStringList{"{H}/hsub"}
        << QStringList{"{H}/data.csv"};
    // The window names the paths it cannot open.
    QTest::newRow("missing paths kept for the window, the rest applies")
        << QStringList{"q", "nothing.csv", "a.csv", "/no/such/dir", "-h", "50"} << "{S}"
        << QList<int>{0, 50, -1, -1} << QStringList()
        << QStringList{"{S}/nothing.csv", "{S}/a.csv", "/no/such/dir"};
    // The empty entry must add neither a file nor a folder, and the entry after it is still read.
    QTest::newRow("empty entry names nothing")
        << QStringList{"q", "", "a.csv"} << "{S}" << none << QStringList()
        << QStringList{"{S}/a.csv"};
    QTest::newRow("order kept, utf-8 names")
        << QStringList{"q", "b.csv", QString::fromUtf8("Dätä.csv"), "a.csv"} << "{S}" << none
        << QStringList()
        << QStringList{"{S}/b.csv", QString::fromUtf8("{S}/Dätä.csv"), "{S}/a.csv"};
    // When the launch folder does not exist, the name is still found in home and is kept as
    // written.
    QTest::newRow("launch folder gone")
        << QStringList{"q", "data.csv"} << "{S}/gone" << none << QStringList()
        << QStringList{"data.csv"};
}

void TestLaunchArguments::parseLaunchArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, launchDirectory);
    QFETCH(QList<int>, geometry);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);

    // Arguments, launch folder and expected paths all go through expand, so both sides of the
    // comparison hold the same absolute paths.
    const LaunchArguments launch = ::parseLaunchArguments(expand(arguments), expand(launchDirectory));
    // Holds for every row, since each has at least one entry after the program name.
    QVERIFY(launch.applies);
    QCOMPARE((QList<int>{launch.width, launch.height, launch.x, launch.y}), geometry);
    QCOMPARE(launch.folders, expand(folders));
    QCOMPARE(launch.files, expand(files));
}

void TestLaunchArguments::fewerThanTwoEntries()
{
    // The first entry is the program path, never a file, even when it exists:
    // a program path alone asks for nothing, not even activation.
    QVERIFY(!::parseLaunchArguments({}, m_sender).applies);
    // a.csv exists in the sender's folder, so the empty file list shows that the first entry is
    // skipped for its position.
    const LaunchArguments programOnly = ::parseLaunchArguments({QStringLiteral("a.csv")}, m_sender);
    QVERIFY(!programOnly.applies);
    QVERIFY(programOnly.files.isEmpty());
    // Two entries are enough, even though "-w" lacks a value and therefore sets nothing.
    QVERIFY(::parseLaunchArguments({QStringLiteral("q"), QStringLiteral("-w")}, m_sender).applies);
}

void TestLaunchArguments::windowSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("expected"); // invalid: left alone

    QTest::newRow("neither") << 0 << 0 << QSize();
    // The 600 here and the 1000 in the next row are the current size that windowSize passes in;
    // change them together.
    QTest::newRow("width alone keeps the height") << 800 << 0 << QSize(800, 600);
    QTest::newRow("height alone keeps the width") << 0 << 500 << QSize(1000, 500);
    QTest::newRow("both") << 1024 << 768 << QSize(1024, 768);
    QTest::newRow("negative counts as absent") << -5 << -1 << QSize();
}

void TestLaunchArguments::windowSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, expected);

    LaunchArguments launch;
    launch.width = width;
    launch.height = height;
    const std::optional<QSize> size = launchWindowSize(launch, QSize(1000, 600));
    // An empty optional means no resize, which the rows express as an invalid QSize. The check
    // below keeps an empty optional from being dereferenced.
    QCOMPARE(size.has_value(), expected.isValid());
    if (size)
        QCOMPARE(*size, expected);
}

void TestLaunchArguments::windowPosition_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("expected");
    // A separate column is needed because QPoint() equals (0, 0), a real position, and so cannot
    // stand for "no move" the way an invalid QSize can.
    QTest::addColumn<bool>("moves");

    QTest::newRow("neither") << -1 << -1 << QPoint() << false;
    QTest::newRow("both") << 10 << 20 << QPoint(10, 20) << true;
    QTest::newRow("zero is a position") << 0 << 0 << QPoint(0, 0) << true;
    // The missing coordinate comes from the widget's position (3, 7) passed in windowPosition: x
    // 100 without y gives (100, 7).
    QTest::newRow("x alone takes the widget's y") << 100 << -1 << QPoint(100, 7) << true;
    QTest::newRow("y alone takes the widget's x") << -1 << 100 << QPoint(3, 100) << true;
}

void TestLaunchArguments::windowPosition()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QPoint, expected);
    QFETCH(bool, moves);

    LaunchArguments launch;
    launch.x = x;
    launch.y = y;
    const std::optional<QPoint> position = launchWindowPosition(launch, QPoint(3, 7));
    QCOMPARE(position.has_value(), moves);
    if (position)
        QCOMPARE(*position, expected);
}

// Supplies main and the application object. The moc output is included after it because the class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestLaunchArguments)
#include "test_launch_arguments.moc"

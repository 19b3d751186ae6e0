#include "core/DateTimeDetection.h"
#include "core/DateTimeUtils.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtTest>

#include <ctime>

namespace {

// Switches the process's local time zone for the lifetime of the object.
class ZoneScope
{
public:
    explicit ZoneScope(const QByteArray& zone) : m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope()
    {
        qputenv("TZ", m_previous);
        tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    QByteArray m_previous;
};

struct Zone
{
    const char* name;
    int januaryOffset; // seconds east of UTC in mid-January, to see that the zone is in effect
};

const Zone kZones[] = {{"UTC", 0}, {"Europe/Berlin", 3600}, {"America/New_York", -18000}};

QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}

QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

} // namespace

class TestDateTime : public QObject
{
    Q_OBJECT

private:
    // Adds one row per time zone; the test body enters the zone with enterZone().
    template <typename AddColumns>
    static void addZoneRows(const char* name, AddColumns&& values)
    {
        for (const Zone& zone : kZones)
            values(QTest::addRow("%s, %s", zone.name, name) << QByteArray(zone.name) << zone.januaryOffset);
    }

    static void zoneColumns()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("januaryOffset");
    }

private slots:
    void guessDateTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("expected");

        const int mdy = MONTH_DAY_YEAR, dmy = DAY_MONTH_YEAR, ymd = YEAR_MONTH_DAY;
        QTest::newRow("month first") << "05/06/2024" << mdy << "MM/dd/yyyy";
        QTest::newRow("day over 12 reads day first") << "13/06/2024" << mdy << "dd/MM/yyyy";
        QTest::newRow("day first preferred") << "05/06/2024" << dmy << "dd/MM/yyyy";
        QTest::newRow("month over 12 reads month first") << "05/13/2024" << dmy << "MM/dd/yyyy";
        QTest::newRow("short fields") << "5/6/24" << mdy << "M/d/yy";
        QTest::newRow("dotted short fields") << "1.2.2024" << dmy << "d.M.yyyy";
        QTest::newRow("year first needs year order") << "2024-01-05" << mdy << "";
        QTest::newRow("year first") << "2024-01-05" << ymd << "yyyy-MM-dd";
        QTest::newRow("year first, short fields") << "2024/1/5" << ymd << "yyyy/M/d";
        QTest::newRow("short year first") << "24/1/5" << ymd << "yy/M/d";
        QTest::newRow("abbreviated month") << "Jan 5, 2024" << mdy << "MMM d, yyyy";
        QTest::newRow("abbreviated month with point") << "Jan. 5, 2024" << mdy << "MMM. d, yyyy";
        QTest::newRow("four-letter abbreviation") << "Sept 15, 2024" << mdy << "MMM dd, yyyy";
        QTest::newRow("full month") << "January 5, 2024" << mdy << "MMMM d, yyyy";
        QTest::newRow("month name needs month order") << "Jan 5, 2024" << dmy << "";
        QTest::newRow("weekday") << "Mon, Jan 5, 2024" << mdy << "ddd, MMM d, yyyy";
        QTest::newRow("day first with month name") << "5 Jan 2024" << dmy << "d MMM yyyy";
        QTest::newRow("full month, comma") << "5 January, 2024" << dmy << "d MMMM, yyyy";
        QTest::newRow("full weekday and date") << "Tuesday 5 Jan 2024" << dmy << "dddd d MMM yyyy";
        QTest::newRow("milliseconds") << "12:30:45.123" << mdy << "hh:mm:ss.zzz";
        QTest::newRow("tenths") << "12:30:45.1" << mdy << "hh:mm:ss.z";
        QTest::newRow("AM/PM upper") << "9:05 PM" << mdy << "h:mm AP";
        QTest::newRow("AM/PM lower") << "9:05 pm" << mdy << "h:mm ap";
        QTest::newRow("one-digit hour") << "9:05:30" << mdy << "h:mm:ss";
        QTest::newRow("single-digit fields") << "1:2:3" << mdy << "h:m:s";
        QTest::newRow("date and time") << "2024-01-05 13:45" << ymd << "yyyy-MM-dd hh:mm";
        QTest::newRow("date and seconds") << "05.06.2024 13:45:10" << mdy << "MM.dd.yyyy hh:mm:ss";
        QTest::newRow("weekday alone") << "Monday" << mdy << "dddd";
        QTest::newRow("number") << "12345" << mdy << "";
        QTest::newRow("single digit") << "5" << mdy << "";
        QTest::newRow("dash") << "-" << mdy << "";
        QTest::newRow("unknown word") << "a1" << mdy << "";
        QTest::newRow("other character") << "05/06/2024 (x)" << mdy << "";
        QTest::newRow("ISO T is not a word") << "2024-01-05T13:45:00" << mdy << "";
        QTest::newRow("three-digit minutes") << "12:345" << mdy << "";
        QTest::newRow("repeated spaces count once") << "5  6" << mdy << "";
        QTest::newRow("non-ASCII") << QStringLiteral("5/6/2024\u00A0") << mdy << "";
        QTest::newRow("empty") << "" << mdy << "";
    }

    void guessDateTime()
    {
        QFETCH(QString, text);
        QFETCH(int, order);
        QFETCH(QString, expected);
        QCOMPARE(::guessDateTime(text, DateOrderingType(order)), expected);
    }

    void chooseDateOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("preferred");
        QTest::addColumn<int>("expected");

        const int mdy = MONTH_DAY_YEAR, dmy = DAY_MONTH_YEAR, ymd = YEAR_MONTH_DAY;
        QTest::newRow("both readings, month preferred") << "05/06/2024" << R"(??/??/????)" << mdy << mdy;
        QTest::newRow("both readings, day preferred") << "05/06/2024" << R"(??/??/????)" << dmy << dmy;
        QTest::newRow("only day first") << "13/06/2024" << R"(??/??/????)" << mdy << dmy;
        QTest::newRow("only month first") << "06/13/2024" << R"(??/??/????)" << dmy << mdy;
        QTest::newRow("neither") << "13/13/2024" << R"(??/??/????)" << dmy << dmy;
        QTest::newRow("zero field decides nothing") << "0/6/2024" << "?/?/????" << dmy << dmy;
        QTest::newRow("long year ignored for year order") << "13/06/2024" << R"(??/??/????)" << ymd << ymd;
        QTest::newRow("short groups, year fits") << "5/6/24" << "?/?/??" << ymd << ymd;
        QTest::newRow("short groups, only day first") << "13/6/40" << R"(??/?/??)" << ymd << dmy;
        QTest::newRow("short groups, only month first") << "6/13/40" << R"(?/??/??)" << ymd << mdy;
        QTest::newRow("short groups, ambiguous") << "5/6/40" << "?/?/??" << ymd << ymd;
        QTest::newRow("short groups, only year first") << "40/6/5" << R"(??/?/?)" << mdy << ymd;
        QTest::newRow("shape from another text") << "abc" << R"(??/??/????)" << dmy << dmy;
        QTest::newRow("within a longer text") << "Mon 13.06.2024 10:00" << "ddd ??.??.???? hh:mm" << mdy << dmy;
    }

    void chooseDateOrder()
    {
        QFETCH(QString, text);
        QFETCH(QString, shape);
        QFETCH(int, preferred);
        QFETCH(int, expected);
        QCOMPARE(int(::chooseDateOrder(text, shape, DateOrderingType(preferred))), expected);
    }

    void dateOrderOfFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("expected");

        QTest::newRow("MM/dd/yyyy") << "MM/dd/yyyy" << 0;
        QTest::newRow("M/d/yy") << "M/d/yy" << 0;
        QTest::newRow("MMM d, yyyy") << "MMM d, yyyy" << 0;
        QTest::newRow("M d") << "M d" << 0;
        QTest::newRow("dd.MM.yyyy") << "dd.MM.yyyy" << 1;
        QTest::newRow("d MMM yyyy") << "d MMM yyyy" << 1;
        QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd" << 2;
        QTest::newRow("yy/M/d") << "yy/M/d" << 2;
        QTest::newRow("time") << "hh:mm" << 3;
        QTest::newRow("weekday dropped") << "dddd d MMM yyyy" << 1;
        QTest::newRow("short weekday dropped") << "ddd MMM d" << 0;
        QTest::newRow("weekday with comma is not dropped") << "ddd, MMM d, yyyy" << 1;
        QTest::newRow("empty") << "" << 3;
    }

    void dateOrderOfFormat()
    {
        QFETCH(QString, format);
        QFETCH(int, expected);
        QCOMPARE(::dateOrderOfFormat(format), expected);
    }

    void detectDateTimeFormat_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("format");

        const int mdy = MONTH_DAY_YEAR;
        QTest::newRow("ISO date-time anywhere") << QStringList{"x", "", "2021-03-04T10:00:00Z", "y"} << mdy << 2
                                                << "2021-03-04T10:00:00Z" << "";
        QTest::newRow("ISO with space and fraction") << QStringList{"2021-03-04 10:00:00.5"} << mdy << 2
                                                     << "2021-03-04 10:00:00.5" << "";
        QTest::newRow("ISO date") << QStringList{"2021-3-4"} << mdy << 3 << "2021-3-4" << "";
        QTest::newRow("first ISO match decides") << QStringList{"2021-03-04", "2021-03-04T10:00:00"} << mdy << 3
                                                 << "2021-03-04" << "";
        QTest::newRow("unix seconds") << QStringList{"1700000000"} << mdy << 4 << "1700000000" << "";
        QTest::newRow("unix milliseconds") << QStringList{"abc", "1700000000123"} << mdy << 5 << "1700000000123"
                                           << "";
        QTest::newRow("serial days") << QStringList{"45000"} << mdy << 6 << "45000" << "";
        QTest::newRow("seconds must be whole") << QStringList{"1700000000.5", "45000.5"} << mdy << 6 << "45000.5"
                                               << "";
        QTest::newRow("nothing") << QStringList{"hello"} << mdy << 7 << "" << "";
        QTest::newRow("no values") << QStringList{} << mdy << 7 << "" << "";
        QTest::newRow("blank values") << QStringList{" ", ""} << mdy << 7 << "" << "";
        QTest::newRow("custom") << QStringList{"", "1/5/2024", "12/25/2024"} << mdy << 1 << "1/5/2024"
                                << "M/d/yyyy";
        QTest::newRow("widened to single digits") << QStringList{"01/05/2024", "1/15/2024"} << mdy << 1
                                                  << "01/05/2024" << "M/dd/yyyy";
        QTest::newRow("conflict settled by the other order")
            << QStringList{"05/06/2024", "13/06/2024"} << mdy << 1 << "05/06/2024" << "dd/MM/yyyy";
        QTest::newRow("conflict kept when the other order reads less")
            << QStringList{"05/06/2024", "13/06/2024", "Jan 5, 2024"} << mdy << 1 << "05/06/2024"
            << "MM/d/yyyy";
        QTest::newRow("month names widened") << QStringList{"Feb 6, 2024", "January 5, 2024"} << mdy << 1
                                             << "Feb 6, 2024" << "MMMM d, yyyy";
    }

    void detectDateTimeFormat()
    {
        QFETCH(QStringList, values);
        QFETCH(int, order);
        QFETCH(int, kind);
        QFETCH(QString, example);
        QFETCH(QString, format);

        int actualKind = -1;
        QString actualExample = QStringLiteral("stale");
        QString actualFormat = QStringLiteral("stale");
        ::detectDateTimeFormat(values, DateOrderingType(order), actualKind, actualExample, actualFormat);
        QCOMPARE(actualKind, kind);
        QCOMPARE(actualExample, example);
        QCOMPARE(actualFormat, format);

        // The same through the QVariant forms.
        std::vector<QVariant> variants(values.cbegin(), values.cend());
        ::detectIso8601DateTimes(variants, DateOrderingType(order), actualKind, actualExample, actualFormat);
        QCOMPARE(actualKind, kind);
        QCOMPARE(actualExample, example);
        QCOMPARE(actualFormat, format);
        ::detectIso8601DateTimes(QVariantList(values.cbegin(), values.cend()), DateOrderingType(order), actualKind,
                                 actualExample, actualFormat);
        QCOMPARE(actualFormat, format);
    }

    void detectDateTimeFormatLooksAtHundredValues()
    {
        QStringList values(100, QStringLiteral("word"));
        values << QStringLiteral("1/5/2024");
        int kind = -1;
        QString example, format;
        ::detectDateTimeFormat(values, MONTH_DAY_YEAR, kind, example, format);
        QCOMPARE(kind, 7);
        values[99] = QStringLiteral("2/6/2024");
        ::detectDateTimeFormat(values, MONTH_DAY_YEAR, kind, example, format);
        QCOMPARE(kind, 1);
        QCOMPARE(example, QStringLiteral("2/6/2024"));
    }

    void refineDateTimeFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expected");

        QTest::newRow("single-digit hour") << "hh:mm" << QStringList{"10:30", "9:05"} << "h:mm";
        QTest::newRow("single-digit minutes and seconds") << "hh:mm:ss" << QStringList{"10:3:4"} << "hh:m:s";
        QTest::newRow("nothing to widen") << "MM/dd/yyyy" << QStringList{"05/06/2024", "", "text"} << "MM/dd/yyyy";
        QTest::newRow("abbreviations narrow full names") << "MMMM d, yyyy" << QStringList{"Jan 5, 2024"}
                                                         << "MMM d, yyyy";
        QTest::newRow("full names widen abbreviations") << "MMM d, yyyy" << QStringList{"March 5, 2024"}
                                                        << "MMMM d, yyyy";
        QTest::newRow("May is neither") << "MMM d, yyyy" << QStringList{"May 5, 2024"} << "MMM d, yyyy";
        QTest::newRow("weekday hides a single day") << "ddd, MMM dd, yyyy" << QStringList{"Fri, Jan 5, 2024"}
                                                    << "ddd, MMM dd, yyyy";
        QTest::newRow("no values") << "hh:mm" << QStringList{} << "hh:mm";
        QTest::newRow("no format") << "" << QStringList{"9:05"} << "";
    }

    void refineDateTimeFormat()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        QCOMPARE(::refineDateTimeFormat(format, values, MONTH_DAY_YEAR), expected);
    }

    void splitQuotedFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("parts");

        QTest::newRow("literal in the middle") << "yyyy\"T\"MM" << QStringList{"yyyy", "T", "MM"};
        QTest::newRow("escaped quote") << "a\\\"b" << QStringList{"a\"b"};
        QTest::newRow("escaped backslash") << "a\\\\b" << QStringList{"a\\b"};
        QTest::newRow("escaped backslash before quote") << "a\\\\\"b\"" << QStringList{"a\\", "b", ""};
        QTest::newRow("other backslash stays") << "x\\y" << QStringList{"x\\y"};
        QTest::newRow("slashes stay") << "d/M//y" << QStringList{"d/M//y"};
        QTest::newRow("whole literal") << "\"x\"" << QStringList{"", "x", ""};
        QTest::newRow("open quote") << "\"open" << QStringList{"", "open"};
        QTest::newRow("empty") << "" << QStringList{""};
    }

    void splitQuotedFormat()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, parts);
        QCOMPARE(::splitQuotedFormat(format, QLatin1Char('"')), parts);
    }

    void formatDateTime_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");

        QTest::newRow("literal T") << "yyyy\"T\"MM" << "2024T05";
        QTest::newRow("no literal") << "dd.MM.yyyy hh:mm:ss.zzz" << "06.05.2024 13:45:07.089";
        QTest::newRow("letters in a literal") << "\"at\" h:mm ap" << "at 1:45 pm";
        QTest::newRow("escaped quote") << "yyyy\\\"" << "2024\"";
        QTest::newRow("names") << "dddd, MMMM d" << "Monday, May 6";
    }

    void formatDateTime()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(::formatDateTime(local(2024, 5, 6, 13, 45, 7, 89), format), expected);
    }

    void parseDateTimeWithFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QDateTime>("expected");

        QTest::newRow("literals") << "2024 at 05 at 06" << "yyyy\" at \"MM\" at \"dd" << local(2024, 5, 6);
        QTest::newRow("literal T") << "2024T05" << "yyyy\"T\"MM" << local(2024, 5, 1);
        QTest::newRow("plain format") << "05/06/2024 9:05 PM" << "MM/dd/yyyy h:mm AP" << local(2024, 5, 6, 21, 5);
        QTest::newRow("missing literal") << "2024-05-06" << "yyyy\" at \"MM" << QDateTime();
        QTest::newRow("not a date") << "hello" << "yyyy" << QDateTime();
    }

    void parseDateTimeWithFormat()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QDateTime, expected);

        const QDateTime actual = ::parseDateTimeWithFormat(text, format);
        QCOMPARE(actual.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(actual, expected);
    }

    // Serial days, read and written in several time zones.
    void serialDays_data()
    {
        zoneColumns();
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QDateTime>("expected"); // wall clock

        const std::pair<const char*, QDateTime> cases[] = {
            {"45000", local(2023, 3, 15)},
            {"45000.5", local(2023, 3, 15, 12)},
            {"45000.25", local(2023, 3, 15, 6)},
            {"45000.75", local(2023, 3, 15, 18)},
            {"60", local(1900, 3, 1)},
            {"61", local(1900, 3, 1)},
            {"59", local(1900, 2, 28)},
            {"1", local(1900, 1, 1)},
            {"0", local(1899, 12, 31)},
            {"1000.75", local(1902, 9, 26, 18)},
            {"45011.5", local(2023, 3, 26, 12)}, // the day Berlin moves its clocks
            {"45235.5", local(2023, 11, 5, 12)}, // the day New York moves its clocks
        };
        for (const auto& [serial, expected] : cases) {
            addZoneRows(serial, [&](QTestData& row) { row << QString::fromLatin1(serial) << expected; });
        }
    }

    void serialDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, januaryOffset);
        QFETCH(QString, serial);
        QFETCH(QDateTime, expected);

        ZoneScope scope(zone);
        QVERIFY2(local(2023, 1, 15, 12).offsetFromUtc() == januaryOffset,
                 "the time zone is not in effect (is tzdata installed?)");

        const QDateTime actual = ::parseDateTimeByKind(serial, EXCEL_FORMAT);
        QVERIFY(actual.isValid());
        QCOMPARE(actual.timeSpec(), Qt::LocalTime);
        QCOMPARE(actual.date(), expected.date());
        QCOMPARE(actual.time(), expected.time()); // no half second added
    }

    void serialDaysRoundTrip_data()
    {
        zoneColumns();
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("expected");

        for (const char* serial : {"0", "1", "30", "59", "61", "1000.75", "45000", "45000.25", "45000.5", "45011.5",
                                   "45235.0625" /* 01:30, twice on New York's clock that night */}) {
            addZoneRows(serial, [&](QTestData& row) { row << QString::fromLatin1(serial) << QString::fromLatin1(serial); });
        }
        // The spreadsheet's 29 February 1900 does not exist: serial 60 reads as 1 March.
        addZoneRows("60", [&](QTestData& row) { row << QStringLiteral("60") << QStringLiteral("61"); });
    }

    void serialDaysRoundTrip()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, januaryOffset);
        QFETCH(QString, serial);
        QFETCH(QString, expected);

        ZoneScope scope(zone);
        QVERIFY2(local(2023, 1, 15, 12).offsetFromUtc() == januaryOffset,
                 "the time zone is not in effect (is tzdata installed?)");
        QCOMPARE(::dateTimeToText(::parseDateTimeByKind(serial, EXCEL_FORMAT), EXCEL_FORMAT), expected);
        QCOMPARE(::convertDateTimeCell(serial, EXCEL_FORMAT, EXCEL_FORMAT, QString(), QString()), expected);
    }

    void serialDaysOfOtherTimeSpecs()
    {
        // A date-time is written by its own wall clock, whatever its time spec.
        QCOMPARE(::dateTimeToText(utc(2023, 3, 15, 12), EXCEL_FORMAT), QStringLiteral("45000.5"));
        QCOMPARE(::dateTimeToText(QDateTime(QDate(2023, 3, 15), QTime(6, 0), Qt::OffsetFromUTC, 3600), EXCEL_FORMAT),
                 QStringLiteral("45000.25"));
        QCOMPARE(::dateTimeToText(utc(1900, 1, 1), EXCEL_FORMAT), QStringLiteral("1"));
    }

    void conversionsBetweenKinds_data()
    {
        zoneColumns();
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fromKind");
        QTest::addColumn<QString>("fromFormat");
        QTest::addColumn<int>("toKind");
        QTest::addColumn<QString>("toFormat");
        QTest::addColumn<QString>("expected");

        struct Case
        {
            const char* name;
            const char* text;
            int fromKind;
            const char* fromFormat;
            int toKind;
            const char* toFormat;
            const char* expected;
        };
        const Case cases[] = {
            {"seconds to ISO", "1700000000", 4, "", 2, "", "2023-11-14T22:13:20Z"},
            {"decimal seconds truncated", "1700000000.9", 4, "", 2, "", "2023-11-14T22:13:20Z"},
            {"milliseconds to seconds", "1700000000123", 5, "", 4, "", "1700000000"},
            {"seconds to milliseconds", "1700000000", 4, "", 5, "", "1700000000000"},
            {"ISO to seconds", "2023-11-14T22:13:20Z", 2, "", 4, "", "1700000000"},
            {"ISO with milliseconds", "2023-11-14T22:13:20.123Z", 2, "yyyy-MM-ddThh:mm:ss.zzz", 5, "",
             "1700000000123"},
            {"ISO to date only", "2023-11-14T22:13:20Z", 2, "", 3, "", "2023-11-14"},
            {"date only to custom", "2024-05-06", 3, "", 1, "dd.MM.yyyy", "06.05.2024"},
            {"custom to custom", "06/05/2024 21:05", 1, "dd/MM/yyyy hh:mm", 1, "yyyy\"T\"hh", "2024T21"},
            {"serial to date only", "45000.75", 6, "", 3, "", "2023-03-15"},
            {"custom to serial", "15.03.2023 06:00", 1, "dd.MM.yyyy hh:mm", 6, "", "45000.25"},
            {"unreadable", "soon", 4, "", 2, "", ""},
            {"unreadable serial", "x", 6, "", 2, "", ""},
            {"unknown source kind", "45000", 9, "", 2, "", ""},
            {"unknown target kind", "45000", 6, "", 0, "", ""},
        };
        for (const Case& c : cases) {
            addZoneRows(c.name, [&](QTestData& row) {
                row << QString::fromUtf8(c.text) << c.fromKind << QString::fromUtf8(c.fromFormat) << c.toKind
                    << QString::fromUtf8(c.toFormat) << QString::fromUtf8(c.expected);
            });
        }
    }

    void conversionsBetweenKinds()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, januaryOffset);
        QFETCH(QString, text);
        QFETCH(int, fromKind);
        QFETCH(QString, fromFormat);
        QFETCH(int, toKind);
        QFETCH(QString, toFormat);
        QFETCH(QString, expected);

        ZoneScope scope(zone);
        QVERIFY2(local(2023, 1, 15, 12).offsetFromUtc() == januaryOffset,
                 "the time zone is not in effect (is tzdata installed?)");
        QCOMPARE(::convertDateTimeCell(text, fromKind, toKind, fromFormat, toFormat), expected);
    }

    void serialDaysAreLocalTime_data()
    {
        zoneColumns();
        QTest::addColumn<qint64>("seconds");
        // Local midnight of 15 March 2023, which is after New York's and before Berlin's
        // change to summer time.
        const qint64 utcMidnight = utc(2023, 3, 15).toSecsSinceEpoch();
        QTest::newRow("UTC") << QByteArray("UTC") << 0 << utcMidnight;
        QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin") << 3600 << utcMidnight - 3600;
        QTest::newRow("America/New_York") << QByteArray("America/New_York") << -18000 << utcMidnight + 4 * 3600;
    }

    void serialDaysAreLocalTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, januaryOffset);
        QFETCH(qint64, seconds);

        ZoneScope scope(zone);
        QVERIFY2(local(2023, 1, 15, 12).offsetFromUtc() == januaryOffset,
                 "the time zone is not in effect (is tzdata installed?)");
        QCOMPARE(::convertDateTimeCell(QStringLiteral("45000"), EXCEL_FORMAT, UNIX_SECONDS_FORMAT, QString(), QString()),
                 QString::number(seconds));
    }

    void dateTimeToText_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");

        const QDateTime t = utc(2023, 11, 14, 22, 13, 20, 123);
        QTest::newRow("invalid") << QDateTime() << 2 << "" << "";
        QTest::newRow("custom") << t << 1 << "yyyy\"/\"MM" << "2023/11";
        QTest::newRow("ISO") << utc(2023, 11, 14, 22, 13, 20) << 2 << "" << "2023-11-14T22:13:20Z";
        QTest::newRow("ISO date") << t << 3 << "" << "2023-11-14";
        QTest::newRow("seconds") << t << 4 << "" << "1700000000";
        QTest::newRow("milliseconds") << t << 5 << "" << "1700000000123";
        QTest::newRow("auto-detected is no kind to write") << t << 0 << "" << "";
        QTest::newRow("none") << t << 7 << "" << "";
    }

    void dateTimeToText()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(int, kind);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(::dateTimeToText(dateTime, kind, format), expected);
    }

    void convertDateTimeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("expected");

        const int mdy = MONTH_DAY_YEAR, ymd = YEAR_MONTH_DAY;
        QTest::newRow("days") << "05/06/2024" << 1 << 2 << mdy << "05/07/2024";
        QTest::newRow("negative days across a month") << "3/1/2024" << -1 << 2 << mdy << "2/29/2024";
        QTest::newRow("months clamp the day") << "1/31/2024" << 1 << 1 << mdy << "2/29/2024";
        QTest::newRow("years") << "2024-01-05" << 1 << 0 << ymd << "2025-01-05";
        QTest::newRow("hours") << "9:05 PM" << 2 << 3 << mdy << "11:05 PM";
        QTest::newRow("minutes") << "12:59:30" << 2 << 4 << mdy << "13:01:30";
        QTest::newRow("seconds") << "12:59:30" << 45 << 5 << mdy << "13:00:15";
        QTest::newRow("milliseconds") << "12:30:45.123" << 5 << 6 << mdy << "12:30:45.128";
        QTest::newRow("month name") << "Jan 31, 2024" << 1 << 2 << mdy << "Feb 01, 2024";
        QTest::newRow("unknown unit") << "05/06/2024" << 3 << 9 << mdy << "05/06/2024";
        QTest::newRow("zero amount") << "05/06/2024" << 0 << 2 << mdy << "05/06/2024";
        QTest::newRow("not a date") << "hello" << 1 << 2 << mdy << "hello";
        QTest::newRow("guessed but invalid") << "13/45/2024" << 1 << 2 << mdy << "13/45/2024";
    }

    void convertDateTimeText()
    {
        QFETCH(QString, text);
        QFETCH(int, amount);
        QFETCH(int, unit);
        QFETCH(int, order);
        QFETCH(QString, expected);
        QCOMPARE(::convertDateTimeText(text, amount, unit, DateOrderingType(order)), expected);
    }

    void isTextSortableDateFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("expected");

        QTest::newRow("ISO-like") << "yyyy-MM-dd hh:mm" << true;
        QTest::newRow("full stamp") << "yyyyMMdd HH:mm:ss.zzz" << true;
        QTest::newRow("year and month") << "yy/M" << true;
        QTest::newRow("weekday removed") << "dddd yyyy-MM-dd" << true;
        QTest::newRow("day first") << "dd/MM/yyyy" << false;
        QTest::newRow("month names") << "MMM d, yyyy" << false;
        QTest::newRow("AM/PM") << "h:mm AP" << false;
        QTest::newRow("lower am/pm") << "yyyy-MM-dd h:mm ap" << false;
        QTest::newRow("time only") << "hh:mm" << false;
        QTest::newRow("weekday only") << "dddd" << false;
        QTest::newRow("seconds before minutes") << "yyyy-MM-dd ss:mm" << false;
        QTest::newRow("empty") << "" << false;
    }

    void isTextSortableDateFormat()
    {
        QFETCH(QString, format);
        QFETCH(bool, expected);
        QCOMPARE(::isTextSortableDateFormat(format), expected);
        QCOMPARE(::parseDateTimeFormatTokens(format), expected);
    }

    void accumulateValueType_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("text");

        QTest::newRow("number") << QStringList{"3.5"} << 1 << "Numeric";
        QTest::newRow("date") << QStringList{"5/6/2024"} << 2 << "Date";
        QTest::newRow("word") << QStringList{"abc"} << 4 << "String";
        QTest::newRow("too short for a date") << QStringList{"1/2"} << 4 << "String";
        QTest::newRow("code with digits") << QStringList{"A1234"} << 4 << "String";
        QTest::newRow("empty adds nothing") << QStringList{""} << 0 << "-";
        QTest::newRow("mixed") << QStringList{"1", "", "x", "2024-01-05 10:00"} << 5 << "Numeric, String";
        QTest::newRow("all") << QStringList{"1e3", "Jan 5, 2024", "x"} << 7 << "Numeric, Date, String";
        QTest::newRow("dates and texts") << QStringList{"9:05 PM", "n/a"} << 6 << "Date, String";
    }

    void accumulateValueType()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, flags);
        QFETCH(QString, text);

        int actual = 0;
        for (const QString& t : texts)
            ::accumulateValueType(actual, t);
        QCOMPARE(actual, flags);
        QCOMPARE(::columnTypeText(actual), text);
    }

    void enumerationTexts()
    {
        QCOMPARE(::dateOrderFromString(QStringLiteral("mdy"), YEAR_MONTH_DAY), MONTH_DAY_YEAR);
        QCOMPARE(::dateOrderFromString(QStringLiteral(" Day Month Year "), MONTH_DAY_YEAR), DAY_MONTH_YEAR);
        QCOMPARE(::dateOrderFromString(QStringLiteral("YMD"), MONTH_DAY_YEAR), YEAR_MONTH_DAY);
        QCOMPARE(::dateOrderFromString(QStringLiteral("dmy"), MONTH_DAY_YEAR), DAY_MONTH_YEAR);
        QCOMPARE(::dateOrderFromString(QStringLiteral("day-month-year"), YEAR_MONTH_DAY), YEAR_MONTH_DAY);
        QCOMPARE(::dateOrderToText(MONTH_DAY_YEAR), QStringLiteral("Month Day Year"));
        QCOMPARE(::dateOrderToText(DAY_MONTH_YEAR), QStringLiteral("Day Month Year"));
        QCOMPARE(::dateOrderToText(YEAR_MONTH_DAY), QStringLiteral("Year Month Day"));
        QCOMPARE(::dateOrderToText(DateOrderingType(3)), QStringLiteral("Invalid"));
        for (DateOrderingType order : {MONTH_DAY_YEAR, DAY_MONTH_YEAR, YEAR_MONTH_DAY})
            QCOMPARE(::dateOrderFromString(::dateOrderToText(order), DateOrderingType(-1)), order);
    }

    void formatKindTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");

        QTest::newRow("auto") << "Auto-Detected Format" << 0;
        QTest::newRow("auto with example") << "Auto-Detected Format: Custom Format: d/M - Example: 5/6" << 0;
        QTest::newRow("custom label") << "Custom Format: yyyy - Example: 2024" << 1;
        QTest::newRow("ISO") << "ISO 8601 Format" << 2;
        QTest::newRow("ISO date") << "ISO 8601 Format (date only)" << 3;
        QTest::newRow("seconds") << "Unix Epoch Time (seconds)" << 4;
        QTest::newRow("milliseconds") << "Unix Epoch Time (milliseconds)" << 5;
        QTest::newRow("serial") << "Excel Format" << 6;
        QTest::newRow("typed format") << "dd.MM.yyyy" << 1;
        QTest::newRow("ISO must be whole") << "ISO 8601 Format - Example: x" << 1;
    }

    void formatKindTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QCOMPARE(::dateTimeFormatKindFromText(text), kind);
    }

    void formatOptionTexts()
    {
        const QString e = QStringLiteral("EX");
        QCOMPARE(::dateTimeFormatOptionText(1, e, QStringLiteral("d/M")), QStringLiteral("Custom Format: d/M - Example: EX"));
        QCOMPARE(::dateTimeFormatOptionText(2, e, QString()), QStringLiteral("ISO 8601 Format - Example: EX"));
        QCOMPARE(::dateTimeFormatOptionText(3, e, QString()), QStringLiteral("ISO 8601 Format (date only) - Example: EX"));
        QCOMPARE(::dateTimeFormatOptionText(4, e, QString()), QStringLiteral("Unix Epoch Time (seconds) - Example: EX"));
        QCOMPARE(::dateTimeFormatOptionText(5, e, QString()),
                 QStringLiteral("Unix Epoch Time (milliseconds) - Example: EX"));
        QCOMPARE(::dateTimeFormatOptionText(6, e, QString()), QStringLiteral("Excel Format - Example: EX"));
        QCOMPARE(::dateTimeFormatOptionText(0, e, QString()), QString());
        QCOMPARE(::dateTimeFormatOptionText(7, e, QString()), QString());
        // A label reads back as its kind once its example is cut off.
        for (int kind = 2; kind <= 6; ++kind) {
            const QString label = ::dateTimeFormatOptionText(kind, e, QString());
            QCOMPARE(::dateTimeFormatKindFromText(label.left(label.indexOf(QLatin1String(" - Example")))), kind);
        }
    }
};

int main(int argc, char** argv)
{
    // Local time defaults to UTC; the zone tests switch to other zones themselves.
    qputenv("TZ", "UTC");
    tzset();
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG"})
        qputenv(name, "en_US.UTF-8");
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TestDateTime test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_datetime.moc"

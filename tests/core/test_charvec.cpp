/*
 * Tests a byte vector that keeps short content inline and longer content on the heap, and the
 * short memory move beside it. The cases gather where storage changes, between 15 and 16 bytes,
 * and where source and target share memory. std::string and std::memmove supply the expected
 * bytes.
 */
#include "core/CharVec.h"
#include "core/ShortBytes.h"

#include <QtTest>

#include <array>
#include <cstring>

class TestCharVec : public QObject
{
    Q_OBJECT

private slots:
    void growsAcrossTheInlineLimit_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("empty") << 0;
        QTest::newRow("inline max") << 15;
        QTest::newRow("first heap") << 16;
        QTest::newRow("long") << 1000;
    }
    void growsAcrossTheInlineLimit()
    {
        QFETCH(int, length);
        CharVec v;
        std::string expected;
        for (int i = 0; i < length; ++i) {
            v.push_back(char('a' + i % 26));
            expected.push_back(char('a' + i % 26));
        }
        QCOMPARE(v.size(), std::size_t(length));
        QCOMPARE(v.empty(), length == 0);
        QCOMPARE(std::string(v.view()), expected);

        CharVec copy = v;
        QVERIFY(copy == v);
        copy.push_back('!');
        QVERIFY(copy != v);
        QCOMPARE(v.size(), std::size_t(length)); // the copy was deep

        CharVec moved = std::move(copy);
        QCOMPARE(moved.size(), std::size_t(length + 1));
        // A moved-from vector must be empty, which is more than the usual valid but unspecified
        // state.
        QVERIFY(copy.empty());
    }

    void appendResizeChop()
    {
        CharVec v("0123456789", 10);
        // 10 + 8 bytes pass the inline limit of 15, so storage is replaced while the source
        // pointer still refers to the old one; the bytes must be read before that is given up.
        v.append(v.data() + 2, 8); // source inside the vector, forces growth
        QCOMPARE(std::string(v.view()), std::string("012345678923456789"));
        v.chop(1);
        QCOMPARE(v.back(), '8');
        // Growing from 17 to 20 bytes must fill the new ones with NUL.
        v.resize(20);
        QCOMPARE(v.size(), std::size_t(20));
        QCOMPARE(v[19], '\0');
        v.truncate(3);
        QCOMPARE(std::string(v.view()), std::string("012"));
        v.clear();
        QVERIFY(v.empty());
    }

    void assignmentAndSwap()
    {
        CharVec shortV("ab", 2);
        CharVec longV(std::string_view("a fairly long cell value"));
        CharVec a = shortV;
        a = longV;
        QVERIFY(a == longV);
        a = shortV;
        QVERIFY(a == shortV);
        // One side is inline and the other on the heap, so the two kinds of storage change places.
        a.swap(longV);
        QCOMPARE(std::string(a.view()), std::string("a fairly long cell value"));
        QCOMPARE(std::string(longV.view()), std::string("ab"));
        a = a; // self-assignment keeps the value
        QCOMPARE(a.size(), std::size_t(24));
    }

    void bytesAreKeptExactly()
    {
        // The leading NUL would end a C string at once, so the given length must decide.
        const char bytes[] = {'\0', '\xFF', '"', '\n', '\0'};
        CharVec v(bytes, sizeof bytes);
        QCOMPARE(v.size(), sizeof bytes);
        QCOMPARE(std::memcmp(v.data(), bytes, sizeof bytes), 0);
    }

    // Every length across the short moves' steps (none, 1-3, 4-7, 8-16, the library's past 16),
    // to another place and onto itself shifted either way: the bytes std::memmove leaves, and
    // nothing written outside the target.
    void shortMovesAsMemmove()
    {
        for (std::size_t size = 0; size <= 40; ++size) {
            for (const int shift : {-64, -5, -1, 0, 1, 5}) {
                std::array<char, 160> expected{};
                // The step 7 is odd, so all 160 values differ modulo 256 and a misplaced byte
                // shows.
                for (std::size_t i = 0; i < expected.size(); ++i)
                    expected[i] = char(i * 7 + 1);
                std::array<char, 160> moved = expected;
                // Targets start between 0 and 69 and end by 69 + 40 = 109, inside the array.
                const std::size_t from = 64;
                const auto to = std::size_t(std::ptrdiff_t(from) + shift);
                std::memmove(expected.data() + to, expected.data() + from, size);
                moveShortBytes(moved.data() + to, moved.data() + from, size);
                QVERIFY2(moved == expected, qPrintable(QStringLiteral("%1 bytes moved by %2").arg(size).arg(shift)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCharVec)
#include "test_charvec.moc"

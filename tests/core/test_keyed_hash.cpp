// The hash for outside bytes: SipHash as its authors define it, keyed by the process's own
// random key, with runs of bytes kept apart.
#include "core/KeyedHash.h"

#include <QtTest>

#include <set>
#include <string>

class TestKeyedHash : public QObject
{
    Q_OBJECT

private slots:
    void referenceVectors();
    void messagesOfEveryTailLength();
    void runsStayApart();
    void processKeyIsDrawnOnce();
};

namespace {

// The reference key 00 01 .. 0f.
HashKey referenceKey()
{
    return HashKey{0x0706050403020100ull, 0x0f0e0d0c0b0a0908ull};
}

std::string countingBytes(std::size_t size)
{
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i)
        bytes.push_back(char(i));
    return bytes;
}

} // namespace

// SipHash-2-4's published values pin the rounds, the constants and the padding that
// SipHash-1-3 shares with it.
void TestKeyedHash::referenceVectors()
{
    using SipHash24 = BasicSipHasher<2, 4>;
    QCOMPARE(SipHash24::ofMessage({}, referenceKey()), 0x726fdb47dd0e0e31ull);
    QCOMPARE(SipHash24::ofMessage(countingBytes(15), referenceKey()), 0xa129ca6149be45e5ull);
}

// Each length reads its own bytes: a byte past the message never counts, every byte in it does.
void TestKeyedHash::messagesOfEveryTailLength()
{
    const HashKey key = referenceKey();
    std::set<std::uint64_t> seen;
    for (std::size_t size = 0; size <= 24; ++size) {
        std::string bytes = countingBytes(size) + "XYZWVUTS";
        const std::string_view message(bytes.data(), size);
        const std::uint64_t hash = keyedHash(message, key);
        bytes.replace(size, 8, "abcdefgh");
        QCOMPARE(keyedHash(std::string_view(bytes.data(), size), key), hash);
        seen.insert(hash);
        for (std::size_t at = 0; at < size; ++at) {
            std::string changed(message);
            changed[at] = char(changed[at] ^ 0x40);
            QVERIFY2(keyedHash(changed, key) != hash, qPrintable(QStringLiteral("%1 of %2").arg(at).arg(size)));
        }
    }
    QCOMPARE(seen.size(), std::size_t(25));
}

void TestKeyedHash::runsStayApart()
{
    const auto ofRuns = [](std::initializer_list<std::string_view> runs) {
        KeyedHasher hasher(referenceKey());
        for (const std::string_view run : runs)
            hasher.addBytes(run);
        return hasher.finish();
    };
    QVERIFY(ofRuns({"ab", "c"}) != ofRuns({"a", "bc"}));
    QVERIFY(ofRuns({"abc", ""}) != ofRuns({"abc"}));
    QVERIFY(ofRuns({"12345678", "9"}) != ofRuns({"123456789"}));
    QCOMPARE(ofRuns({"same", "run"}), ofRuns({"same", "run"}));

    // A copy keeps the state of its prefix.
    KeyedHasher prefix(referenceKey());
    prefix.addBytes("ab");
    KeyedHasher copy = prefix;
    prefix.addBytes("c");
    copy.addBytes("c");
    QCOMPARE(copy.finish(), prefix.finish());

    // A text is its UTF-16 units.
    const QString text = QStringLiteral("K\u00e9y");
    KeyedHasher ofText(referenceKey());
    ofText.addText(text);
    KeyedHasher ofUnits(referenceKey());
    ofUnits.addBytes(reinterpret_cast<const char*>(text.utf16()), std::size_t(text.size()) * 2);
    QCOMPARE(ofText.finish(), ofUnits.finish());
}

// The key is the process's own: the same at each call, and the hash follows it.
void TestKeyedHash::processKeyIsDrawnOnce()
{
    const HashKey& key = processHashKey();
    QCOMPARE(&processHashKey(), &key);
    QVERIFY(key.k0 != 0 || key.k1 != 0);
    QCOMPARE(keyedHash(std::string_view("cell")), keyedHash(std::string_view("cell"), key));
    QVERIFY(keyedHash(std::string_view("cell"), key) != keyedHash(std::string_view("cell"), referenceKey()));
    QCOMPARE(keyedHash(QStringView(u"cell")), keyedHash(QStringView(u"cell"), key));
}

QTEST_GUILESS_MAIN(TestKeyedHash)
#include "test_keyed_hash.moc"

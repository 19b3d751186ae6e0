#pragma once
// The tests of one folder link into one executable: each test file keeps its QTEST_MAIN,
// which here registers the file's test instead of defining main(). tests/grouped_main.cpp
// runs the test named by its first argument ("test_find" for tests/data/test_find.cpp).
// Included through the folder's precompiled header, after <QtTest>.
#include <QtTest>

#include <cstring>
#include <string>
#include <vector>

namespace quillgrid::testing {

using TestMain = int (*)(int argc, char* argv[]);

struct RegisteredTest
{
    std::string name; // the file's base name
    TestMain run;
};

inline std::vector<RegisteredTest>& registeredTests()
{
    static std::vector<RegisteredTest> tests;
    return tests;
}

// __FILE__ of the test file; its base name without the extension is the test's name.
inline bool registerTest(const char* file, TestMain run)
{
    const char* slash = std::strrchr(file, '/');
    const char* base = slash ? slash + 1 : file;
    const char* dot = std::strrchr(base, '.');
    const size_t length = dot ? size_t(dot - base) : std::strlen(base);
    registeredTests().push_back({std::string(base, length), run});
    return true;
}

} // namespace quillgrid::testing

// Same body as Qt's own wrapper, as a file-local function registered by file name. The names
// carry a counter: the test files of a folder are compiled in batches that share one unit.
#define QUILLGRID_TEST_CAT2(a, b) a##b
#define QUILLGRID_TEST_CAT(a, b) QUILLGRID_TEST_CAT2(a, b)
#define QUILLGRID_TEST_MAIN(id, TestObject, ...) \
    static int QUILLGRID_TEST_CAT(quillgridTestMain, id)(int argc, char* argv[]) \
    { \
        TESTLIB_SELFCOVERAGE_START(#TestObject) \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        __VA_ARGS__ \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    } \
    [[maybe_unused]] static const bool QUILLGRID_TEST_CAT(quillgridTestRegistered, id) = \
        quillgrid::testing::registerTest(__FILE__, &QUILLGRID_TEST_CAT(quillgridTestMain, id));
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...) QUILLGRID_TEST_MAIN(__COUNTER__, TestObject, __VA_ARGS__)

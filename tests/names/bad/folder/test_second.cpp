// Fixture of the test-names check: the same names as test_first.cpp, and one of its own.
namespace {

QString cellText(const QString& text) { return text; }

class Fixture;
class Fixture : public QObject
{
};

static const int kRows = 4;

int ownHelper() { return 1; }

} // namespace

void TestSecond::member() {}

// Fixture of the test-names check: file-scope names that test_second.cpp defines again.
namespace {

QString cellText(int row, int col)
{
    return QString::number(row * 10 + col);
}

struct Fixture {
    int rows = 0;
};

constexpr int kRows = 3;

} // namespace

void TestFirst::member() {}

// Entry of a folder's test executable: "<folder>_tests test_x [Qt Test options]" runs the
// test of test_x.cpp in this process, as its own executable "<folder>_test_x" would have.
#include "support/ProgramCopy.h"
#include "support/TestRegistry.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // A test that changes the configuration folder beside the program runs from a copy of the
    // program, with a folder of its own.
    if (qEnvironmentVariableIsSet("QUILLGRID_TEST_OWN_CONFIG") && !support::isProgramCopy("QUILLGRID_TEST_COPY"))
        return support::runProgramCopy("QUILLGRID_TEST_COPY", argc, argv);
    const auto& tests = quillgrid::testing::registeredTests();
    const char* wanted = argc > 1 ? argv[1] : "";
    for (const auto& test : tests) {
        if (test.name != wanted)
            continue;
        // argv[0] as the test's own executable: the application name, and with it the
        // settings and data locations, stay those of a test built alone.
        std::string program = argv[0];
        const std::string suffix = "tests";
        if (program.size() >= suffix.size()
            && program.compare(program.size() - suffix.size(), suffix.size(), suffix) == 0)
            program.replace(program.size() - suffix.size(), suffix.size(), test.name);
        std::vector<char*> args{program.data()};
        args.insert(args.end(), argv + 2, argv + argc);
        args.push_back(nullptr);
        return test.run(argc - 1, args.data());
    }
    std::fprintf(stderr, "usage: %s TEST [Qt Test options]\ntests:", argv[0]);
    for (const auto& test : tests)
        std::fprintf(stderr, " %s", test.name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

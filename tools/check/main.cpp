/*
 * Prints each problem the content check finds on its own line, then a verdict. The exit code is 0
 * when there are none and 1 otherwise, so a calling script can branch on it.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "check/ContentCheck.h"

using namespace Vellmor;

int main(int argc, char** argv) {
    GameOptions options;
    if (const auto status = ReadCommandLine(Program::Check, argc, argv, options)) return *status;
    return ReportingFailure([&] {
        const std::vector<std::string> problems = Check::CheckContent(options);
        for (const std::string& problem : problems) std::cout << problem << '\n';
        std::cout << (problems.empty() ? "The content is sound.\n"
                                       : std::to_string(problems.size()) + " problem(s).\n");
        return problems.empty() ? 0 : 1;
    });
}

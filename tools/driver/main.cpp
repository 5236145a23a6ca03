/*
 * Answers each nonempty line of standard input with JSON, flushed at once so that a program at the
 * other end of a pipe can wait for it.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "driver/Driver.h"

using namespace Vellmor;

int main(int argc, char** argv) {
    GameOptions options;
    if (const auto status = ReadCommandLine(Program::Driver, argc, argv, options)) return *status;
    return ReportingFailure([&] {
        Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            if (!line.empty()) std::cout << driver.Execute(line).ToJson() << std::endl;
        }
        driver.Quit();
        return 0;
    });
}

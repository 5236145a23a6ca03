/*
 * Fills a GameOptions from the arguments of one of three programs, and turns an exception from a
 * program's work into an exit status. The parser writes straight into the caller's options while
 * it runs, so fields without an argument keep their defaults. A caller has to end with the
 * returned status when there is one. Otherwise it goes on, as main does, to run its work inside
 * ReportingFailure.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace Vellmor {

std::optional<int> ReadCommandLine(Program program, int argc, char** argv, GameOptions& options) {
    // The enum value is the index, so the texts follow the order of Program: Driver is 1 and takes
    // the second one. A new program needs its text at the matching place.
    constexpr const char* kDescriptions[] = {
        "Vellmor, an auto-battle role-playing game.",
        "Plays Vellmor without a window, by commands on standard input (see docs/architecture.md).",
        "Checks Vellmor's tables, scenes, templates and pictures."};
    CLI::App app(kDescriptions[static_cast<int>(program)]);
    app.set_version_flag("--version", "Vellmor " + Platform::AppVersion());
    app.add_option("--content", options.contentFolder, "The folder of tables, scenes and resources")->type_name("DIR");
    if (program != Program::Check) {
        app.add_option("--data", options.dataFolder, "Where saves are kept ($XDG_DATA_HOME/vellmor)")->type_name("DIR");
        app.add_option("--services", options.servicesFile, "Addresses and keys of real services")->type_name("FILE");
        app.add_flag("--dev", options.dev, "Allow the developer panels");
    }
    if (program == Program::Driver) {
        app.add_option("--seed", options.seed, "Seed of the random source");
        // The parser calls this from inside parse. A ValidationError is a ParseError, so a bad
        // time leaves by the same catch as an unknown option.
        const auto setNow = [&](const std::string& text) {
            options.simulatedNow = DateTime::Parse(text);
            if (!options.simulatedNow) throw CLI::ValidationError("--now", "not a time like 2026-01-05T12:00:00");
        };
        app.add_option_function<std::string>("--now", setNow, "Local time at start")->type_name("TIME");
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // This prints the help, the version or the error, and gives 0 for the first two and
        // another status for an error.
        return app.exit(error);
    }
    return std::nullopt;
}

int ReportingFailure(const std::function<int()>& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        std::cerr << "Vellmor: " << error.what() << '\n';
        return 1;
    }
}

} // namespace Vellmor

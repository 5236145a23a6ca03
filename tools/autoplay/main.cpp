/*
 * Turns the command line into Options, runs one Play to its end and prints a summary of the
 * Result. Options come strictly in pairs of a name and a value, and a bad pair ends the program
 * with code 2 before any play starts. Progress lines and the summary share standard output, while
 * the usage text goes to standard error.
 */
#include <fmt/core.h>

#include <chrono>
#include <cstring>
#include <iostream>

#include "autoplay/Autoplay.h"

using namespace Vellmor;

namespace {

int Usage() {
    std::cerr << "vellmor-autoplay [--seed N] [--build melee|magic] [--hours H] [--content DIR]\n"
                 "plays a new game by itself and prints, at the end, when each area fell\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Autoplay::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // A name in last place has no value, so a lone "--seed" (argc 2, i 1) stops here and argv
        // is not read past its end.
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        try {
            if (option == "--seed") {
                options.seed = std::stoull(value);
            } else if (option == "--content") {
                options.contentFolder = value;
            } else if (option == "--hours") {
                options.hours = std::stod(value);
            } else if (option == "--build" && (value == "melee" || value == "magic")) {
                // The condition has let through only the two known words, so whatever is not
                // "melee" is "magic".
                options.build = value == "melee" ? Autoplay::Build::Melee : Autoplay::Build::Magic;
            } else {
                return Usage();
            }
        } catch (const std::logic_error&) {
            return Usage();
        }
    }
    // endl flushes, so each line shows while the run is still going.
    options.print = [](const std::string& line) { std::cout << line << std::endl; };
    const auto start = std::chrono::steady_clock::now();
    const Autoplay::Result result = Autoplay::Play(options);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

    std::cout << "\n" << Autoplay::AreaTable(result);
    // Null when the first stage never fell; 0.25 play hours print as "15.0 min".
    const auto* first = result.Find(result.firstStage);
    std::cout << fmt::format("\nfirst stage: {}; first rebirth: {}; longest stretch without a clear: {:.2f} h after {}\n",
                             first ? fmt::format("{:.1f} min", first->playHours * 60) : "never",
                             result.rebirthHours.empty() ? "never"
                                                         : fmt::format("{:.1f} min", result.rebirthHours[0] * 60),
                             result.longestDryHours, result.longestDryAfter.empty() ? "the start" : result.longestDryAfter);
    std::cout << fmt::format("{} rebirths, {:.2f} h of play in {:.0f} s\n", result.rebirthHours.size(),
                             result.playHours, taken.count());
    std::cout << fmt::format("rift levels: {} won, {} lost; {} spirit links\n", result.riftLevelsWon,
                             result.riftLevelsLost, result.spiritsLinked);
    for (const auto& name : result.saturated) std::cout << "saturated: " << name << "\n";
    return 0;
}

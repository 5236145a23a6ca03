// vellmor-bench [NAME]: runs one benchmark, or all of them.

#include <iostream>

#include "app/CommandLine.h"
#include "bench/Benchmarks.h"

using namespace Vellmor;

namespace {

// One row of the list below: the name given on the command line, and the function it starts.
struct Benchmark {
    std::string_view name;
    void (*run)(const GameOptions&);
};
constexpr Benchmark kBenchmarks[] = {
    {"hidden-nodes", Bench::HiddenNodes},
    {"battle", Bench::Battle},
    {"skill-tree", Bench::SkillTree},
    {"village", Bench::Village},
    {"pages", Bench::Pages},
    {"day", Bench::Day},
    {"scroll-views", Bench::ScrollViews},
};

} // namespace

int main(int argc, char** argv) {
    return ReportingFailure([&] {
        bool found = false;
        for (const auto& [name, run] : kBenchmarks) {
            // Without an argument every entry runs, and with one only the entry of exactly that
            // name. Two or more arguments skip them all, which leads to the usage text below.
            if (argc > 2 || (argc == 2 && name != argv[1])) continue;
            found = true;
            std::cout << name << std::endl;
            // A fixed seed, so that runs can be compared with each other.
            run({.seed = 1});
        }
        if (found) return 0;
        std::cerr << "Usage: vellmor-bench [NAME], where NAME is one of:\n";
        for (const Benchmark& benchmark : kBenchmarks) std::cerr << "  " << benchmark.name << '\n';
        return 1;
    });
}

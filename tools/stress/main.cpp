// vellmor-stress TRIAL COUNT [SEED]: tries to break the game, and ends with status 1 at the first fault.

#include <iostream>

#include "app/CommandLine.h"
#include "platform/Strings.h"
#include "stress/Stress.h"

using namespace Vellmor;

namespace {

struct Trial {
    std::string_view name;
    // Names what COUNT counts, worded to follow a number: `pay 500` ends with "No fault in 500
    // purchase steps."
    std::string_view counts;
    void (*run)(int count, uint64_t seed);
};
// A new row is enough to add a trial, as both the lookup and the usage text walk this table.
constexpr Trial kTrials[] = {{"play", "random actions", Stress::RandomPlay},
                             {"absurd", "saves with absurd values", Stress::AbsurdSaves},
                             {"full", "games on a disk that refuses writes", Stress::RefusedWrites},
                             {"kill", "kills while saving", Stress::Kills},
                             {"pay", "purchase steps", Stress::Purchases},
                             {"mutate", "damaged inputs for each reader", Stress::Mutations}};

} // namespace

int main(int argc, char** argv) {
    const auto count = argc > 2 ? ParseInt(argv[2]) : std::nullopt;
    // A missing seed means 1, but an unreadable one leaves this empty and leads to the usage text.
    const auto seed = argc > 3 ? ParseInt(argv[3]) : 1;
    for (const Trial& trial : kTrials) {
        // `count` must be tested first: it is empty when arguments are missing, which keeps a null
        // `argv[1]` from being compared.
        if (!count || !seed || trial.name != argv[1]) continue;
        const int status = ReportingFailure([&] {
            trial.run(*count, *seed);
            std::cout << "No fault in " << *count << " " << trial.counts << ".\n";
            return 0;
        });
        // Stays outside the lambda, which a throwing trial leaves early.
        Stress::EndFuzzing();
        return status;
    }
    std::cerr << "Usage: vellmor-stress TRIAL COUNT [SEED], where TRIAL is one of:\n";
    for (const Trial& trial : kTrials) std::cerr << "  " << trial.name << ": COUNT " << trial.counts << '\n';
    return 1;
}

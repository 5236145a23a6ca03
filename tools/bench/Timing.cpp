/*
 * Times a piece of work in batches and returns the microseconds of one call, as the median batch
 * has it.
 */
#include <algorithm>
#include <array>
#include <chrono>

#include "bench/Benchmarks.h"

namespace Vellmor::Bench {

double Microseconds(int calls, const std::function<void()>& work) {
    const auto batch = [&] {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) work();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / calls;
    };
    // Its time is dropped, so first-call costs stay out of the result.
    batch();
    std::array<double, 15> times;
    std::ranges::generate(times, batch);
    std::ranges::sort(times);
    // Index 7 of 15 sorted times, so a few slow batches leave the result alone.
    return times[times.size() / 2];
}

} // namespace Vellmor::Bench

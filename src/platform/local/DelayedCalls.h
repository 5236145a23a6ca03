#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace Vellmor {

// Makes a stand-in answer as a real party does: in order, and a few frames after it was asked.
class DelayedCalls {
public:
    void Add(std::function<void()> call) { calls.emplace_back(frame + kDelayFrames, std::move(call)); }

    void Poll() {
        ++frame;
        while (!calls.empty() && calls.front().first <= frame) {
            const auto call = std::move(calls.front().second);
            calls.pop_front();
            call();
        }
    }

private:
    static constexpr int kDelayFrames = 3;

    std::deque<std::pair<int64_t, std::function<void()>>> calls;
    int64_t frame = 0;
};

} // namespace Vellmor

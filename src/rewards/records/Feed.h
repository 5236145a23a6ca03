#pragma once

#include <vector>

namespace Vellmor::Core {

// Makes the listeners that pass an event on to a counter of the statistics or of the achievements.
template <class Counters>
struct Feed {
    static auto One(const char* key) {
        return [key] { Counters::CounterUpdate(key, 1); };
    }
    static auto Amount(const char* key) {
        return [key](int amount) { Counters::CounterUpdate(key, amount); };
    }
    // These two count only when the event's first argument is `wanted`.
    static auto OneFor(auto wanted, const char* key) {
        return [=](const auto& argument) {
            if (argument == wanted) Counters::CounterUpdate(key, 1);
        };
    }
    static auto AmountFor(auto wanted, std::vector<const char*> keys) {
        return [=](decltype(wanted) argument, int amount) {
            if (argument != wanted) return;
            for (const char* key : keys) Counters::CounterUpdate(key, amount);
        };
    }
};

} // namespace Vellmor::Core

#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace Vellmor {

// Calls its listeners in order of addition. A listener added during a raise waits for the next raise; one removed
// during a raise is not called any more. A listener ends with its owner, so nothing needs to unsubscribe.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // `listener` is a method of the owner or any callable; it takes all of the event's arguments or none of them.
    template <class Owner, class Listener>
    void Add(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            Append(owner, Adapt(std::bind_front(listener, owner)));
        } else {
            Append(owner, Adapt(std::move(listener)));
        }
    }
    // A listener without an owner lasts as long as the event.
    template <class Listener>
    void Add(Listener listener) {
        Append(nullptr, Adapt(std::move(listener)));
    }

    // Removes every listener of that owner.
    void Remove(const Object* owner) {
        for (const auto& entry : entries) {
            if (entry->subscriber.IsOwnedBy(owner)) entry->subscriber.End();
        }
    }
    void Clear() {
        for (const auto& entry : entries) entry->subscriber.End();
    }
    bool HasListeners() const {
        for (const auto& entry : entries) {
            if (entry->subscriber.IsActive()) return true;
        }
        return false;
    }

    void operator()(Args... args) {
        const Raise raise(raises);
        for (size_t i = 0, count = entries.size(); i < count; ++i) {
            if (Entry& entry = *entries[i]; entry.subscriber.IsActive()) entry.call(args...);
        }
    }

private:
    using Call = std::function<void(Args...)>;
    struct Entry {
        Entry(const Object* owner, Call call) : subscriber(owner), call(std::move(call)) {}
        Subscriber subscriber;
        Call call;
    };
    struct Raise {
        explicit Raise(int& depth) : depth(++depth) {}
        ~Raise() { --depth; }
        int& depth;
    };

    template <class Listener>
    static Call Adapt(Listener listener) {
        if constexpr (std::is_invocable_v<Listener&, Args...>) {
            return listener;
        } else {
            return [listener = std::move(listener)](Args...) mutable { listener(); };
        }
    }
    void Append(const Object* owner, Call call) {
        if (raises == 0) std::erase_if(entries, [](const auto& entry) { return !entry->subscriber.IsActive(); });
        entries.push_back(std::make_unique<Entry>(owner, std::move(call)));
    }

    std::vector<std::unique_ptr<Entry>> entries;
    int raises = 0;
};

// An event that is a static member of a class: `inline static StaticEvent<int> OnLevelUpInt;`.
template <class... Args>
class StaticEvent {
public:
    template <class... Listener>
    void Add(Listener... listener) {
        event->Add(std::move(listener)...);
    }
    void Remove(const Object* owner) { event->Remove(owner); }
    void Clear() { event->Clear(); }
    bool HasListeners() { return event->HasListeners(); }
    void operator()(Args... args) { (*event)(args...); }

private:
    RunStatic<Event<Args...>> event;
};

} // namespace Vellmor

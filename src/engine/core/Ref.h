#pragma once

#include <cstddef>
#include <typeinfo>
#include <utility>

namespace Vellmor {

class Object;

// What the handles of one object share. It outlives the object for as long as a handle is left.
struct Life {
    Object* object = nullptr;
    int handles = 0;
    int subscriptions = 0;
};

// Anything that a `Ref` can point at, and that can own subscriptions, timers and routines. Nodes and components are
// objects; so may a plain model be.
class Object {
public:
    Object() : life(new Life{this, 1}) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsDestroyed() const { return life->object == nullptr; }

protected:
    // From here on every handle reads as none, although the memory may stay until the frame is over.
    void EndLife();

private:
    friend class RefBase;
    Life* life;
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object) : life(object ? object->life : nullptr) { Hold(); }
    RefBase(const RefBase& other) : life(other.life) { Hold(); }
    RefBase(RefBase&& other) noexcept : life(std::exchange(other.life, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept {
        std::swap(life, other.life);
        return *this;
    }
    ~RefBase() {
        if (life) Release(life);
    }

    Object* Target() const { return life ? life->object : nullptr; }
    // True when the handle had a target and that target is gone.
    bool IsStale() const { return life && !life->object; }

protected:
    [[noreturn]] static void ThrowNone(const std::type_info& type);

private:
    friend class Object;
    friend class Subscriber;
    void Hold() {
        if (life) ++life->handles;
    }
    static void Release(Life* life);

    Life* life = nullptr;
};

// A weak handle: reads as none once its target is destroyed. Going through an empty handle throws, which the loop
// logs; it never touches freed memory.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}
    Ref(T& object) : RefBase(&object) {}

    T* Get() const { return static_cast<T*>(Target()); }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Target()) ThrowNone(typeid(T));
        return *Get();
    }
};

// The owner of one subscription. It keeps the run's count of live subscriptions true.
class Subscriber {
public:
    explicit Subscriber(const Object* owner);
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;
    ~Subscriber() { End(); }

    bool IsActive() const { return !ended && !owner.IsStale(); }
    bool IsOwnedBy(const Object* object) const { return owner.Target() == object; }
    void End();

    static int LiveCount();

private:
    RefBase owner;
    bool ended = false;
};

} // namespace Vellmor

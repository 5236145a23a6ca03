/*
 * Ends the life record that an object's handles share and keeps the run's subscription count in
 * step with it. The record is freed with its last handle, and the object itself counts as one.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/RunStatic.h"
#include "engine/core/TypeName.h"

namespace Vellmor {

namespace {
RunStatic<int> liveSubscriptions;
}

Object::~Object() {
    EndLife();
    RefBase::Release(life);
}

void Object::EndLife() {
    life->object = nullptr;
    // Zeroing the share lets the destructor call this again without subtracting twice.
    if (life->subscriptions > 0) *liveSubscriptions -= std::exchange(life->subscriptions, 0);
}

void RefBase::Release(Life* life) {
    if (--life->handles == 0) delete life;
}

void RefBase::ThrowNone(const std::type_info& type) {
    throw std::runtime_error("A " + TypeName(type) + " was used that is missing or destroyed");
}

Subscriber::Subscriber(const Object* owner) : owner(owner) {
    if (!IsActive()) return;
    ++*liveSubscriptions;
    if (owner) ++this->owner.life->subscriptions;
}

void Subscriber::End() {
    // Once the owner is gone, `EndLife` has already taken this subscription off the count.
    if (IsActive()) {
        --*liveSubscriptions;
        if (owner.life) --owner.life->subscriptions;
    }
    ended = true;
}

int Subscriber::LiveCount() { return *liveSubscriptions; }

} // namespace Vellmor

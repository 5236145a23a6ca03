#include "engine/core/RunStatic.h"

namespace Vellmor {

namespace {
RunStaticBase* latest = nullptr;
}

void RunStaticBase::Enlist() { earlier = std::exchange(latest, this); }

void RunStaticBase::ResetAll() {
    // A destructor may touch another static and so enlist it again; the loop then meets that one too.
    while (latest) std::exchange(latest, latest->earlier)->Reset();
}

} // namespace Vellmor

#pragma once

#include "engine/core/Routine.h"
#include "foundation/Host.h"

namespace Vellmor {

// Sends a request and waits, frame by frame, for its reply or its failure.
inline Async<HttpReply> Fetch(HttpRequest request) {
    const HttpCall call = Host::Get().Http().Send(std::move(request));
    while (!call.Done()) co_await NextFrame();
    co_return call.Reply();
}

} // namespace Vellmor

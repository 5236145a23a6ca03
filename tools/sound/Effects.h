#pragma once

#include "sound/Samples.h"

// Each effect lengthens the samples by the tail that it leaves.
namespace Vellmor::Sound {

struct Echo {
    double amount = 0; // strength of each repeat beside the one before
    double delay = 1;  // seconds
};

struct Reverb {
    double amount = 0;
    double decay = 1; // seconds to fall by 60 dB
};

void AddEcho(Samples& samples, const Echo& echo);
void AddReverb(Samples& samples, const Reverb& reverb);

// Takes out any constant offset, and rumble below hearing.
void RemoveRumble(Samples& samples);

} // namespace Vellmor::Sound

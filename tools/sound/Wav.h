#pragma once

#include <string>

#include "sound/Samples.h"

namespace Vellmor::Sound {

// The bytes of a 16-bit mono WAV file. The samples must lie within full scale.
std::string EncodeWav(const Samples& samples);

} // namespace Vellmor::Sound

#pragma once

#include "driver/Driver.h"

namespace Vellmor::Testing::Rifts {

// Clears Whisperwood and tells of rifts, so that the first one comes up there at the next tick of the schedule.
void RaiseInForest(Driver& driver);
// Opens the window of Whisperwood's rift from the map.
void OpenForestWindow(Driver& driver);

} // namespace Vellmor::Testing::Rifts

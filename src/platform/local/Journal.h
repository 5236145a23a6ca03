#pragma once

#include <string>

#include "platform/DataFolder.h"
#include "platform/DeviceClock.h"
#include "platform/Value.h"

namespace Vellmor {

// A file of JSON lines in the data folder, in which a stand-in notes the calls that a real service would have sent.
// A full file becomes "<name>.old" and replaces the one before it.
class Journal {
public:
    static constexpr uint64_t kMaxBytes = 512 * 1024;

    Journal(DataFolder& dataFolder, const DeviceClock& deviceClock, std::string fileName);

    // Never throws: a full disk must not stop the game that is being reported on.
    void Note(std::string_view call, Value::Object details);

private:
    DataFolder& folder;
    const DeviceClock& clock;
    std::string name;
    uint64_t size;
    bool failing = false;
};

} // namespace Vellmor

/*
 * Appends each noted call to a file as one line of JSON, moving the file to ".old" before it would
 * outgrow kMaxBytes.
 */
#include "platform/local/Journal.h"

namespace Vellmor {

Journal::Journal(DataFolder& dataFolder, const DeviceClock& deviceClock, std::string fileName)
    : folder(dataFolder), clock(deviceClock), name(std::move(fileName)), size(folder.Size(name)) {}

void Journal::Note(std::string_view call, Value::Object details) {
    details.insert(details.begin(), {{"time", clock.Now()}, {"call", call}});
    const std::string line = Value(std::move(details)).ToJson() + "\n";
    try {
        if (size + line.size() > kMaxBytes) {
            folder.Move(name, name + ".old");
            size = 0;
        }
        folder.Append(name, line);
        size += line.size();
        failing = false;
    } catch (const StorageError& error) {
        // Logs the first failure of a run; a successful append resets the flag.
        if (!std::exchange(failing, true)) folder.LogError(error.what());
    }
}

} // namespace Vellmor

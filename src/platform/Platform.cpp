#include "platform/Platform.h"

#include <fmt/format.h>

#include <random>

#include "platform/local/LocalCloudServer.h"
#include "platform/local/LocalWebContent.h"
#include "platform/local/TimeServices.h"

namespace Vellmor {
namespace {

std::string NewDeviceId(const PlatformOptions& options, const DataFolder& data) {
    // A real device takes its id from the system's id of the machine and the folder's place, so that a start which
    // cannot write the id file (a full disk) is still the same device as the next one.
    if (!options.simulatedNow) {
        for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
            const std::string machine = Trim(ReadWholeFile(file).value_or(""));
            if (!machine.empty()) return DeviceIdOf(machine, data.PathOf(""));
        }
    }
    std::random_device entropy;
    std::mt19937_64 seeded(options.seed);
    std::string id;
    for (int i = 0; i < 4; ++i) {
        id += fmt::format("{:08x}", options.simulatedNow ? static_cast<uint32_t>(seeded()) : entropy());
    }
    return id;
}

// In a file of its own, so that neither a new game nor clearing the preferences makes this another device.
std::string LoadDeviceId(DataFolder& data, const PlatformOptions& options) {
    constexpr std::string_view kFile = "DeviceId";
    std::string id = Trim(ReadWholeFile(data.PathOf(kFile)).value_or(""));
    if (id.size() == 32 && Trim(id, "0123456789abcdef").empty()) return id;
    id = NewDeviceId(options, data);
    try {
        data.Write(kFile, id + "\n");
    } catch (const StorageError& error) {
        data.LogError(error.what());
    }
    return id;
}

} // namespace

std::string DeviceIdOf(std::string_view machineId, std::string_view folder) {
    // Two rounds of FNV-1a over both, so that neither can be read back from the id.
    const auto hash = [&](uint64_t h) {
        for (const std::string_view part : {machineId, std::string_view("\n"), folder}) {
            for (const unsigned char c : part) h = (h ^ c) * 0x100000001B3ULL;
        }
        return h;
    };
    return fmt::format("{:016x}{:016x}", hash(0xCBF29CE484222325ULL), hash(0x84222325CBF29CE4ULL));
}

Platform::Platform(const PlatformOptions& options)
    : contentFolder(options.contentFolder),
      settings(ServiceSettings::Load(options.servicesFile)),
      clock(options.simulatedNow ? DeviceClock(*options.simulatedNow, options.simulatedZone) : DeviceClock()),
      data(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder,
           [this](const std::string& message) { LogError(message); }),
      preferences(data),
      deviceId(LoadDeviceId(data, options)),
      analytics(data, clock),
      installTracking(data, clock, deviceId),
      ads(settings.Get(Party::kAds, "fault")),
      paymentServer(clock, settings.Get(Party::kPayment, "key")) {
    data.waitForDisk = !clock.IsSimulated();
    http.Mount(Party::kFirstTime, FirstTimeService(clock));
    http.Mount(Party::kSecondTime, SecondTimeService(clock));
    http.Mount(Party::kPayment, std::bind_front(&LocalPaymentServer::Answer, &paymentServer));
    http.Mount(Party::kWebContent, LocalWebContent(contentFolder));
    http.Mount(Party::kCloud, LocalCloudServer(data, clock, settings.Get(Party::kCloud, "appId"),
                                               settings.Get(Party::kCloud, "appKey")));
}

void Platform::SetErrorLog(ErrorLog errorLog) {
    log = std::move(errorLog);
    for (const std::string& message : std::exchange(unloggedErrors, {})) LogError(message);
}

void Platform::Poll() {
    // Simulated frames take no time, so they slow down to real ones while a real server is being waited for.
    http.Poll(TimeSpan::FromSeconds(clock.IsSimulated() ? 1.0 / 60 : 0));
    ads.Poll();
    android.Poll();
}

std::string Platform::AppVersion() { return VELLMOR_VERSION; }

void Platform::LogError(const std::string& message) {
    if (log) {
        log(message);
    } else {
        unloggedErrors.push_back(message);
    }
}

} // namespace Vellmor

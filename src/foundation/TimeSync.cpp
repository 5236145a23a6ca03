#include "foundation/TimeSync.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/Host.h"
#include "foundation/TimeApis.h"
#include "platform/Format.h"

namespace Vellmor {
namespace {

struct Service {
    std::string_view party;
    const char* path;
    std::optional<DateTime> (*read)(std::string_view json, const DeviceClock& zone);
};

// By TimeSync::Server.
constexpr Service ServerDict[] = {
    {Party::kFirstTime, "/rest/api3.do?api=mtop.common.getTimestamp", TaoBaoApiModel::GetDateTime},
    {Party::kSecondTime, "/getSysTime.do", SuNingApiModel::GetDateTime},
};

constexpr double kTimeoutSeconds = 10;
constexpr float kRetrySeconds = 1;

Async<std::optional<DateTime>> Ask(TimeSync::Server server, bool logFailure) {
    const Service& service = ServerDict[static_cast<int>(server)];
    Platform& platform = Host::Get();
    HttpRequest request = HttpRequest::Get(platform.Settings().Address(service.party) + service.path);
    request.timeoutSeconds = kTimeoutSeconds;
    const HttpCall call = platform.Http().Send(request);
    while (!call.Done()) co_await NextFrame();

    const HttpReply& reply = call.Reply();
    const auto time = reply.Ok() ? service.read(reply.body, platform.Clock()) : std::nullopt;
    if (!time && logFailure) {
        const std::string why = reply.Ok() ? "the answer holds no time" : reply.Problem();
        Log::Warning(Format("[TimeSync](DoSync) {0}: {1}", service.party, why));
    }
    co_return time;
}

} // namespace

RunStatic<TimeSync::State> TimeSync::state;

DateTime TimeSync::UtcNow() {
    if (!Synced()) Log::Error("[TimeSync](UtcNow) Not synced yet!");
    return state->_syncedTimeUtc.AddSeconds(static_cast<float>(Time::RealNow() - state->_syncedTimeReal + *cheatTime));
}

bool TimeSync::BringBack(DateTime& stored, TimeSpan longest, std::string_view what, std::string_view name) {
    if (!Synced() || stored == DateTime::MaxValue()) return false;
    const DateTime latest = UtcNow() + longest;
    if (stored <= latest) return false;
    Log::Warning(Format("[TimeSync](BringBack) {0}{1} was {2}, beyond any time that it is set to; now {3}", what, name,
                        stored.ToString(), latest.ToString()));
    stored = latest;
    return true;
}

void TimeSync::Sync() {
    if (!state->_instance) return Log::Error("[TimeSync](Sync) _instance is null.");
    state->_instance->Start(DoSync(Server::TaoBao));
}

void TimeSync::OnCreate() {
    state->_instance = this;
    Sync();
}

// The first service gets one try. The second is asked until it answers, since the game cannot start without the time.
Routine TimeSync::DoSync(Server server) {
    std::optional<DateTime> time = co_await Ask(server, true);
    if (!time && server != Server::SuNing) time = co_await Ask(Server::SuNing, true);
    while (!time) {
        co_await RealSeconds(kRetrySeconds);
        time = co_await Ask(Server::SuNing, false);
    }
    state->_syncedTimeUtc = *time;
    state->_syncedTimeReal = Time::RealNow();
    state->synced = true;
    onSynced();
}

} // namespace Vellmor

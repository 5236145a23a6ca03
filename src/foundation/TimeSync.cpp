#include "foundation/TimeSync.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/Host.h"
#include "foundation/TimeApis.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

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
// Two sources agree when they are this close. A device's clock set by hand is often off by minutes, and the first
// service counts its zone's offset from 1970, so an hour or two apart is still the same time.
constexpr TimeSpan kAgreement = TimeSpan::FromTicks(TimeSpan::kTicksPerDay);

// What a service told, and the real second of the run when it did.
struct Told {
    DateTime time;
    double real = 0;

    DateTime Now() const { return time.AddSeconds(Time::RealNow() - real); }
};
using Heard = std::array<std::optional<Told>, 2>; // by TimeSync::Server

bool Agree(DateTime one, DateTime other) {
    const int64_t apart = (one - other).Ticks();
    return apart <= kAgreement.Ticks() && -apart <= kAgreement.Ticks();
}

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

// Asks one service, and gives its time only when another source agrees with it: the device's own clock or what the
// other service told. A time that none confirms is kept in `heard`, so that the other service can confirm it later.
Async<std::optional<DateTime>> AskAndConfirm(TimeSync::Server server, Heard& heard, bool logFailure) {
    const std::optional<DateTime> time = co_await Ask(server, logFailure);
    if (!time) co_return std::nullopt;
    const int index = static_cast<int>(server);
    const std::optional<Told>& other = heard[1 - index];
    const DateTime device = Host::Get().Clock().Now();
    if (Agree(*time, device) || (other && Agree(*time, other->Now()))) co_return time;
    heard[index] = Told{*time, Time::RealNow()};
    if (logFailure) {
        Log::Warning(
            Format("[TimeSync](DoSync) {0} tells {1}, {2} days from the device's clock; another source must "
                   "agree before it is taken",
                   ServerDict[index].party, time->ToString(), Trunc((*time - device).TotalDays())));
    }
    co_return std::nullopt;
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

// A wrong time would grant or withhold whatever a timed rule decides, in this run and, through the times that it
// stores, in later ones. So one service's answer is taken only once a second source agrees with it: the device's clock
// or the other service. A device whose clock is wrong still plays while both services tell the truth. The first
// service gets one try, and more only when it told a time that nothing has confirmed yet. The second is asked until a
// time is confirmed, since the game cannot start without it.
Routine TimeSync::DoSync(Server server) {
    Heard heard;
    std::optional<DateTime> time = co_await AskAndConfirm(server, heard, true);
    if (!time && server != Server::SuNing) time = co_await AskAndConfirm(Server::SuNing, heard, true);
    while (!time) {
        co_await RealSeconds(kRetrySeconds);
        time = co_await AskAndConfirm(Server::SuNing, heard, false);
        if (!time && heard[static_cast<int>(Server::TaoBao)])
            time = co_await AskAndConfirm(Server::TaoBao, heard, false);
    }
    state->_syncedTimeUtc = *time;
    state->_syncedTimeReal = Time::RealNow();
    state->synced = true;
    onSynced();
}

} // namespace Vellmor

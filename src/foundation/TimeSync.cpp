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
    std::optional<DateTime> (*readUtc)(std::string_view json);
    std::optional<DateTime> (*read)(std::string_view json, const DeviceClock& zone);
};

// By TimeSync::Server.
constexpr Service ServerDict[] = {
    {Party::kFirstTime, "/rest/api3.do?api=mtop.common.getTimestamp", TaoBaoApiModel::ReadUtc,
     TaoBaoApiModel::GetDateTime},
    {Party::kSecondTime, "/getSysTime.do", SuNingApiModel::ReadUtc, SuNingApiModel::GetDateTime},
};

constexpr double kTimeoutSeconds = 10;
constexpr float kRetrySeconds = 1;
// Two sources agree when they tell the same moment to within this. A device's clock set by hand is often a minute or
// two off, and two services differ by little more than their travel times; a time service that mixes up its zone is
// hours off, and must not be taken on the device's word.
constexpr TimeSpan kAgreement = TimeSpan::FromTicks(5 * TimeSpan::kTicksPerMinute);
// After this long without a confirmed time the loading page tells the player what it waits for.
constexpr double kPatienceSeconds = 4;

// What a service told, and the real second of the run when it did. Sources are compared by the moment in UTC; the
// local time is what the clock takes.
struct Told {
    DateTime utc;
    DateTime local;
    double real = 0;

    DateTime UtcNow() const { return utc.AddSeconds(Time::RealNow() - real); }
};
// What the sources told so far, by TimeSync::Server.
struct Heard {
    std::array<std::optional<Told>, 2> told;
    std::array<bool, 2> asked{}; // a service's failure is logged at its first answer only
};

bool Agree(DateTime one, DateTime other) {
    const int64_t apart = (one - other).Ticks();
    return apart <= kAgreement.Ticks() && -apart <= kAgreement.Ticks();
}

Async<std::optional<Told>> Ask(TimeSync::Server server, bool logFailure) {
    const Service& service = ServerDict[static_cast<int>(server)];
    Platform& platform = Host::Get();
    HttpRequest request = HttpRequest::Get(platform.Settings().Address(service.party) + service.path);
    request.timeoutSeconds = kTimeoutSeconds;
    const HttpCall call = platform.Http().Send(request);
    while (!call.Done()) co_await NextFrame();

    const HttpReply& reply = call.Reply();
    const auto utc = reply.Ok() ? service.readUtc(reply.body) : std::nullopt;
    const auto local = utc ? service.read(reply.body, platform.Clock()) : std::nullopt;
    if (!local && logFailure) {
        const std::string why = reply.Ok() ? "the answer holds no time" : reply.Problem();
        Log::Warning(Format("[TimeSync](DoSync) {0}: {1}", service.party, why));
    }
    if (!local) co_return std::nullopt;
    Told told;
    told.utc = *utc;
    told.local = *local;
    told.real = Time::RealNow();
    co_return told;
}

// Asks one service, and gives its time only when another source agrees with it: the device's own clock or what the
// other service told last, run on by the seconds since. A time that none confirms is kept in `heard`, so that the
// other service can confirm it later.
Async<std::optional<DateTime>> AskAndConfirm(TimeSync::Server server, Heard& heard) {
    const int index = static_cast<int>(server);
    const bool logFailure = !heard.asked[index];
    heard.asked[index] = true;
    const std::optional<Told> told = co_await Ask(server, logFailure);
    if (!told) co_return std::nullopt;
    const std::optional<Told>& other = heard.told[1 - index];
    const DateTime device = Host::Get().Clock().UtcNow();
    if (Agree(told->utc, device) || (other && Agree(told->utc, other->UtcNow()))) co_return told->local;
    heard.told[index] = *told;
    if (logFailure) {
        Log::Warning(
            Format("[TimeSync](DoSync) {0} tells {1}, {2} minutes from the device's clock; another source "
                   "must agree before it is taken",
                   ServerDict[index].party, told->local.ToString(), Trunc((told->utc - device).TotalMinutes())));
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

bool TimeSync::Waiting() {
    return state->_instance && !Synced() && Time::RealNow() - state->startedReal >= kPatienceSeconds;
}

// A wrong time would grant or withhold whatever a timed rule decides, in this run and, through the times that it
// stores, in later ones. So one service's answer is taken only once a second source agrees with it: the device's clock
// or the other service. A device whose clock is wrong still plays while both services tell the truth. The first
// service is asked first, then the second; until a time is confirmed both are asked again, in turn, a second apart,
// since the game cannot start without it and either may have failed only once. Each is logged at its first failure.
Routine TimeSync::DoSync(Server server) {
    state->startedReal = Time::RealNow();
    Heard heard;
    std::optional<DateTime> time = co_await AskAndConfirm(server, heard);
    if (!time && server != Server::SuNing) time = co_await AskAndConfirm(Server::SuNing, heard);
    while (!time) {
        co_await RealSeconds(kRetrySeconds);
        time = co_await AskAndConfirm(Server::TaoBao, heard);
        if (!time) time = co_await AskAndConfirm(Server::SuNing, heard);
    }
    state->_syncedTimeUtc = *time;
    state->_syncedTimeReal = Time::RealNow();
    state->synced = true;
    onSynced();
}

} // namespace Vellmor

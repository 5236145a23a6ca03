#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/DateTime.h"

namespace Vellmor {

// The clock of every time-based rule. It is set once from a network time service, when a second source agrees with
// the answer, and then runs on real seconds, so changing the device's date gains the player nothing.
class TimeSync : public Component {
public:
    enum class Server { TaoBao, SuNing };

    // Despite its name this is local time, and so is every time stamp in the save. Test `Synced` first.
    static DateTime UtcNow();
    static bool Synced() { return state->synced; }
    static void Sync();
    // No time has been confirmed yet, a few seconds after the clock began to ask for one.
    static bool Waiting();

    // A time that a rule stored is at most `longest` ahead of now, since the rule sets it from now. One that lies
    // further ahead was set by a clock that was wrong once, and would hold the rule back for good: it is brought back
    // to now plus `longest`, and logged. Now is confirmed by two sources, so no single answer moves a stored time. The
    // maximum date-time, which rules store for "none", stays. True when `stored` changed, so that the caller saves it.
    // Nothing changes before the clock is set.
    static bool BringBack(DateTime& stored, TimeSpan longest, std::string_view what, std::string_view name = {});

    inline static StaticEvent<> onSynced;
    inline static RunStatic<int> cheatTime; // seconds added to every reading by the developer panel

private:
    struct State {
        bool synced = false;
        DateTime _syncedTimeUtc;
        double _syncedTimeReal = 0; // real seconds of the run at that moment
        double startedReal = 0;     // real seconds of the run when the clock began to ask
        Ref<TimeSync> _instance;
    };

    void OnCreate() override;
    static Routine DoSync(Server server);

    static RunStatic<State> state;
};

} // namespace Vellmor

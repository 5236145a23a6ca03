#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/DateTime.h"

namespace Vellmor {

// The clock of every time-based rule. It is set once from a network time service and then runs on real seconds, so
// changing the device's date gains the player nothing.
class TimeSync : public Component {
public:
    enum class Server { TaoBao, SuNing };

    // Despite its name this is local time, and so is every time stamp in the save. Test `Synced` first.
    static DateTime UtcNow();
    static bool Synced() { return state->synced; }
    static void Sync();

    inline static StaticEvent<> onSynced;
    inline static RunStatic<int> cheatTime; // seconds added to every reading by the developer panel

private:
    struct State {
        bool synced = false;
        DateTime _syncedTimeUtc;
        double _syncedTimeReal = 0; // real seconds of the run at that moment
        Ref<TimeSync> _instance;
    };

    void OnCreate() override;
    static Routine DoSync(Server server);

    static RunStatic<State> state;
};

} // namespace Vellmor

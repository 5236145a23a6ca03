#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/RunStatic.h"
#include "engine/scene/Node.h"
#include "engine/ui/Toggle.h"

namespace Vellmor {

// The root of the main interface, and its address book. A page is shown while its toggle in the bottom bar is on; the
// template binds the two, so opening a page means turning its toggle on.
class UiManager : public Component {
public:
    enum class Panel { Status, Skill, Battle, Village, Book, Map };

    // None until the scene "Home" is loaded. The other operations throw until then.
    static UiManager* Instance() { return *instance; }

    static Toggle& ToggleOf(Panel panel) { return *PageEntry(panel).toggle; }
    static Node& PageOf(Panel panel) { return *PageEntry(panel).node; }
    static Node& MapPanel() { return PageOf(Panel::Map); }
    static Node& ContentPanel() { return *(*instance)->contentPanel; }
    static Node& Background() { return *(*instance)->background; } // behind every page but the battle
    static Node& SettingsWindow() { return *(*instance)->settiongWnd; }
    static Node& UITransform() { return (*instance)->GetNode(); }

    static void OpenPanel(Panel panel) { ToggleOf(panel).SetOn(true); }
    // "Status", "Skill", "Village", "Book" or "Map"; "Battle" when none of these is on.
    static std::string CurrentActivePanel();

    // A copy that has exactly its template's name. None, with an error logged, when there is no such template.
    static Node* Load(std::string_view path, Node* parent, bool active);

    // A story page of its own over the main interface, which pauses the game.
    static void ShowSurveyLetter();

    // Shows the lost-battle notice, if the player is watching the battle.
    void HeroDead();

    // What is left of an earlier registry of named objects. Callers count on these doing nothing.
    static void OpenGo(std::string_view /*id*/) {}
    static void CloseGo(std::string_view /*id*/) {}
    static void ActiveGo(std::string_view /*id*/, bool /*shown*/) {}
    static Node* GetGo(std::string_view /*id*/) { return nullptr; }

    void Wire(Fields& fields) override;

private:
    struct Page {
        Ref<Toggle> toggle;
        Ref<Node> node;
    };

    static const Page& PageEntry(Panel panel);
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<Node> contentPanel, background, settiongWnd, battleLoseWnd, topBarHint, firstPayBtnGo;
    std::array<Page, 6> pages; // by `Panel`
    inline static RunStatic<Ref<UiManager>> instance;
};

} // namespace Vellmor

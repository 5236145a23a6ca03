#pragma once

#include <deque>
#include <string_view>

#include "engine/scene/Node.h"
#include "foundation/Singleton.h"
#include "platform/Ordered.h"

namespace Vellmor {
class Text;
}
namespace Vellmor::Core::Creatures {
class CharacterSprite;
}

namespace Vellmor::Modules::Battle {

// The numbers and words that float up from a fight. Each child of this node is the prototype of one type. A text
// waits until it can appear without covering another, plays its animation once, and goes back to its type's pool.
class BubbleTextManager : public Singleton<BubbleTextManager> {
public:
    // Without a text, the prototype's own is shown.
    static void Show(std::string_view bubbleTextType, const Core::Creatures::CharacterSprite& characterSprite,
                     std::string_view text = {});
    static void Show(std::string_view bubbleTextType, Node& anchor, std::string_view text = {});

private:
    struct BubbleText {
        Bounds Box() const { return Bounds::Around(movingTrans->Position(), extents); }

        Ref<Node> go;
        Ref<Node> movingTrans; // the first child, which the animation moves
        Ref<Text> textComp;
        float animLength = 0;
        Ref<Node> startupTrans;
        double startTime = 0; // of waiting, and then of showing
        Vec2 extents;
    };
    struct Pool {
        Ref<Node> prototype;
        std::deque<BubbleText> freeList;
    };

    void OnFirstFrame() override;
    void OnFrame() override;
    BubbleText CreateBubbleText(std::string_view bubbleTextType, Node& go);
    void Release(BubbleText text);
    void UpdateActiveList();
    void UpdatePendingList();
    static void ShowLevelUp();

    HashMap<std::string, Pool> pools;
    std::vector<BubbleText> activeList;
    std::vector<BubbleText> pendingList;
};

} // namespace Vellmor::Modules::Battle

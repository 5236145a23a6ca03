#pragma once

#include "engine/animation/Clips.h"
#include "engine/scene/Node.h"

namespace Vellmor {

// How far one part of a picture is from rest, as an artist gives it: y downward, rotation clockwise.
struct Pose {
    Transform About(Vec2 pivot) const {
        return Transform::From(pivot + Vec2{offset.x, -offset.y}, -rotation, scale) * Transform::From(-pivot);
    }

    Vec2 offset;
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
};

// Plays the clips of an animation file: it moves nodes below its own and the parts of its node's picture, and gives
// the clips' events to the components of its node. Each time it is shown it starts over with the first clip.
class Animator : public Component {
public:
    void Wire(Fields& fields) override;

    // Switches at once, and starts the clip from its beginning. Throws for an unknown name.
    void Play(std::string_view state);
    bool HasState(std::string_view state) const;
    const std::string& State() const { return clip->name; }
    float FirstClipLength() const { return clips->front().length; }
    // Back to the beginning of the first clip, with the nodes posed accordingly.
    void Rewind();

    Pose PoseOf(std::string_view part) const;

private:
    friend class Run;
    static void StepAll();

    void OnWired() override;
    void OnShow() override;
    void Start(const AnimationClip& next);
    void Step();
    void PoseNodes();

    std::string file;
    bool realTime = false; // keeps moving while the game is paused
    const std::vector<AnimationClip>* clips = nullptr;
    const AnimationClip* clip = nullptr;
    std::vector<std::pair<Ref<Node>, const AnimationClip::Track*>> nodeTracks;
    float time = 0;
    size_t nextEvent = 0;
    uint64_t starts = 0;
    bool listed = false;
};

} // namespace Vellmor

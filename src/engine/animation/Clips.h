#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace Vellmor {

// One named state of an animation file.
struct AnimationClip {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Scale, Alpha };
    // Written "target.property". A target "#name" is a part of the node's picture; any other is a node path.
    struct Track {
        float ValueAt(float time) const;

        std::string target;
        bool isPart;
        Property property;
        bool linear;            // else eased from key to key
        std::vector<Vec2> keys; // seconds and value
    };
    struct Mark {
        float time;
        std::string name;
        std::string argument;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Mark> events;
};

// The clips of `resources/<path>.json` in file order, read once a run. Throws a `ContentError` that names the file.
const std::vector<AnimationClip>& LoadClips(const std::string& path);

} // namespace Vellmor

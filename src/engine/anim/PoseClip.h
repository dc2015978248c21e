#pragma once

// Keyframes that move the rigid parts of a mesh, and the rules by which an `Animator` enters and leaves them.

#include "engine/anim/Curve.h"

#include <span>

namespace engine {

/// A part's departure from where it was modelled, about its pivot.
struct PartPose {
    Vec3 move{0};
    Quat turn = kNoRotation;
    Vec3 scale{1};
};

PartPose Mix(const PartPose& from, const PartPose& to, float t);

class PoseClip {
public:
    /// Takes a `<clip>` element. Read again, it adds to the clip, and its tracks win over the earlier ones.
    void Read(const MarkupNode& node, std::span<const std::string> partNames);

    /// Writes the channels that it animates; a loop wraps round and any other clip holds its end.
    void Sample(float seconds, std::span<PartPose> parts) const;

    std::string name;
    float length = 1;  ///< Seconds.
    float fade = 0.1f; ///< Seconds over which it takes over from the clip before.
    bool loops = false;
    bool isFinal = false;    ///< It is never left.
    bool interrupts = false; ///< It does not wait for a one-off clip to end.

private:
    enum class Channel { Move, Turn, Scale };

    struct Track {
        std::size_t part;
        Channel channel;
        Curve<Vec3> curve;
        bool eased;
    };

    void ReadTrack(const MarkupNode& node, std::span<const std::string> partNames);

    std::vector<Track> m_tracks;
};

} // namespace engine

#pragma once

// Plays a rig's keyframe animations inside the interface, on scaled time. Each track plays one animation, higher tracks
// over lower ones; an animation that has ended holds its last frame.

#include "engine/base/Signal.h"
#include "engine/gui/Graphic.h"

#include <map>
#include <memory>

namespace engine {

class Rig;
struct RigAnimation;
struct BonePose;

class Skeleton : public Graphic {
public:
    static void Describe(Description<Skeleton>& d);

    /// Also clears the skin and the tracks.
    void SetRig(std::shared_ptr<const Rig> rig);
    /// These throw on a name that the rig does not have.
    void SetSkin(const std::string& name);
    void Play(int track, const std::string& animation, bool loop = false);
    /// Where the bone is now, in the object's own units: the local position for a child that should sit on it.
    Vec2 BonePosition(const std::string& bone) const;

    /// The animation last played on the track; empty if there was none.
    std::string Current(int track) const;

    void Draw(const DrawContext& context) override;

    /// With the animation's name, at its end and at each lap of a loop. A pose, having no length, never completes.
    Signal<const std::string&> completed;
    /// With the name of each event that an animation passes.
    Signal<const std::string&> eventRaised;

private:
    struct Track {
        const RigAnimation* animation;
        bool loop;
        int serial;        ///< tells a restart from the same animation playing on
        float time = 0;    ///< seconds into the animation
        bool fresh = true; ///< the events at time zero are still to come
    };

    void OnAlive() override;
    void OnLateFrame() override;
    void Advance(int index);
    const Rig& RequireRig() const;
    std::vector<BonePose> Pose() const;

    std::shared_ptr<const Rig> m_rig;
    std::string m_skin;
    std::string m_firstAnimation;
    bool m_loopFirst = true;
    std::map<int, Track> m_tracks;
    int m_plays = 0;
};

/// Adds the element <skeleton> and the asset check for rigs.
void InstallSkeletons();

} // namespace engine

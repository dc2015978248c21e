#pragma once

// The animated tier emblem of the result window: the tier's crest with its row of star slots, or the level number.
// Track 1 plays "start", "stand" or "over"; track 2 plays a star row named by its length and its lit stars ("5-3").
// Listeners hear when a track-1 animation completes and when "over" reaches its flash.

#include "core/Game.h"
#include "engine/gui/Gui.h"

namespace game {

class TierEmblem : public Component {
public:
    static void Describe(Description<TierEmblem>& description);

    /// Seconds of the one-shot animations.
    static constexpr float kStartSeconds = 0.5f;
    static constexpr float kOverSeconds = 0.9f;
    static constexpr float kOverEventAt = 0.35f;

    void SetSkin(const std::string& skin);
    const std::string& Skin() const { return m_skin; }
    void SetAnimation(int track, const std::string& name, bool loop);
    const std::string& Animation(int track) const { return track == 1 ? m_body : m_row; }
    /// The position of a star slot "xingxing1".. in this object's units.
    Vec3 BonePosition(const std::string& bone) const;

    Signal<> complete;
    Signal<const std::string&> event;

    /// "crest": the emblem with stars; "number": the level number.
    std::string kind = "crest";
    Ref<Image> crest;
    Ref<Text> number;
    std::vector<Ref<Object>> slots;
    std::vector<Ref<Object>> lit;

protected:
    void OnFrame() override;

private:
    void ShowRow();

    std::string m_skin = "01";
    std::string m_body;
    std::string m_row;
    bool m_loop = false;
    float m_elapsed = 0;
    bool m_eventSent = false;
};

} // namespace game

#pragma once

// A team's flag on the display: it follows the team across the screen with its name, its fighting capacity, the icon of
// its hero's skill, a speech bubble for taunts and a caption when the hero casts.

#include "core/Game.h"
#include "engine/physics/Collider.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "match/FlagLayout.h"

#include <string>

namespace engine {
class Box;
class Image;
class Text;
} // namespace engine

namespace game {

class CharacterSkill;

/// Where an object's box lies on the screen, in pixels, whether or not it shows.
Rect ScreenRectOf(const Object& object);

class FlageImage : public Component {
public:
    static void Describe(Description<FlageImage>& description);

    /// The name shows only while the name switch is on.
    void SetName(const std::string& _name);
    /// "" when the flag has no name text.
    std::string GetNname() const;
    /// Places the flag above the team, kept 35 inside the sides and 15 inside the top and bottom of the canvas.
    void SetPos(Vec2 controllerPos, const Box& rectCanvas, float fc);
    /// Where the flag, its caption and its bubble stand on the screen after `SetPos`, for the frame's layout. The parts
    /// it measures are the flag's own children.
    FlagSpot Spot() const;
    FlagEdge Edge() const { return m_edge; }
    /// Above 0, the flag stands as its edge's marker, counting that many teams, instead of its power; returns whether
    /// that changed.
    bool ShowCount(int count);
    /// Moves the flag, its caption and its bubble as the frame's layout found room for them.
    void Place(const FlagPlacement& placement);
    /// Null hides the icon.
    void SetSkill(CharacterSkill* skill);
    /// Shows the bubble for 2 s.
    void ShowTalk(const std::string& talk);
    /// Shows the hero skill's caption for 1 s once the layout gives it a turn, or gives up 1.5 s later.
    void ShowSkillZiti(int skillID);

    Ref<Text> rankText;
    /// The hero-skill icon with its cooldown; may be absent.
    Ref<Object> teamSkill;
    Ref<Text> nameText;
    Ref<Object> skillZiti;
    Ref<Image> skillzitiImage;
    /// The skill's name over its caption; may be absent.
    Ref<Text> skillzitiText;
    Ref<Object> talkObj;
    Ref<Text> talkText;
    /// The flag's own picture.
    Ref<Image> image;
    /// The part of the flag that wears its team's colour; may be absent.
    Ref<Image> teamColor;

private:
    void OnAlive() override;
    void KeepOnScreen(Box& box, float x, float canvasWidth);

    FlagEdge m_edge = FlagEdge::None;
    bool m_compact = false;
    /// The flag's own picture, while the compact form wears a plate of the team's colour.
    PicturePtr m_plate;
    Vec2 m_captionHome{0};
    Vec2 m_bubbleHome{0};
    /// The power text's icon, which the edge's marker leaves out.
    Object* PowerIcon() const;
    Routine HideLater(Ref<Object> target, float seconds);
    Routine HideCaption(int call);
    /// The caption's skill, how long it has shown, whether the layout gave it room in this frame, and which call showed
    /// it.
    int m_captionSkill = 0;
    float m_captionShown = 0;
    bool m_captionPlaced = false;
    int m_captionCalls = 0;
    float m_power = 0;
    int m_count = 0;
};

/// A floating number drawn in the world: it pops up, settles, drifts up and shrinks away within 0.8 s.
class DamageUI : public Component {
public:
    static void Describe(Description<DamageUI>& description);

    void ShowDamage(const std::string& damage);
    /// The same, starting `start` units to the side and drifting on by `drift` units, instead of a random amount.
    void ShowDamage(const std::string& damage, float start, float drift);

    Ref<Object> damageText;
};

/// The same for healing.
class AddLifeUI : public DamageUI {
public:
    void AddLife(const std::string& damage) { ShowDamage(damage); }
};

/// Turns its object to face the camera rig, late in each frame.
class LookAtCameraTextDamage : public Component {
public:
    Ref<Object> trCamera;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

/// Takes the camera's orientation, so that a marker lies flat to the screen.
class CameraFacingCtrl : public Component {
    void OnLateFrame() override;
};

/// Removes neutral soldiers that wander into its trigger volume; units of teams carry their team's tag and pass.
class Building : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// A power bar of a team. Nothing in the match drives it.
class FightingCapacityUI : public Component {
public:
    static void Describe(Description<FightingCapacityUI>& description);

    void SetFC(const std::string& name, const std::string& fc, int teamID, float progrees);

    Ref<Image> fcImage;
    Ref<Text> nameText;
    Ref<Text> fcText;
    std::vector<std::string> fcImages;
};

/// One colour of the name window's palette.
class PlayerColorObj : public Component {
public:
    static void Describe(Description<PlayerColorObj>& description);

    void InitColorObj(int index);
    void OnClickSelect() {}

    Ref<Image> icon;
    Ref<Object> isSelectObJ;
};

} // namespace game

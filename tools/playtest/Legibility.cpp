#include "playtest/Legibility.h"

#include "challenge/BattleScene.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/Joystick.h"
#include "engine/gui/Text.h"
#include "engine/platform/Device.h"
#include "match/FlageImage.h"
#include "match/GameView.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <vector>

namespace game::playtest {
namespace {

/// Overlaps smaller than this, in pixels on either axis, are the soft edges of outlines touching.
constexpr float kTouching = 2;
/// Two numbers that share more than this part of the larger one read as one smudge; a small one that is shrinking away
/// inside a new one does not.
constexpr float kPiledShare = 0.35f;
/// More skill captions than this at once cannot be read.
constexpr int kMostCaptions = 4;

enum class Role { Plate, Caption, Bubble, Number, Control, Hud };

struct Label {
    VisibleLabel seen;
    Role role = Role::Hud;
    const FlageImage* flag = nullptr;
};

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersect(b);
    return both.width > kTouching && both.height > kTouching;
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.width * rect.height;
}

bool Is(const Ref<Text>& text, const Object* object) {
    return text && &text->Owner() == object;
}

bool InControl(const Object* object) {
    for (; object; object = object->Parent())
        if (Pointer::ListensForPresses(*object)) return true;
    return false;
}

Label Classify(const VisibleLabel& seen) {
    Label label{seen};
    if (seen.inWorld) {
        if (seen.object->GetInParents<DamageUI>()) label.role = Role::Number;
        return label;
    }
    const FlageImage* flag = seen.object->GetInParents<FlageImage>();
    if (!flag) {
        label.role = InControl(seen.object) ? Role::Control : Role::Hud;
        return label;
    }
    label.flag = flag;
    if (Is(flag->nameText, seen.object) || Is(flag->rankText, seen.object))
        label.role = Role::Plate;
    else if (Is(flag->skillzitiText, seen.object))
        label.role = Role::Caption;
    else if (Is(flag->talkText, seen.object))
        label.role = Role::Bubble;
    else
        // The rest of a flag, as the seconds on its skill icon, is part of its plate.
        label.role = Role::Plate;
    return label;
}

std::string Describe(const Label& label) {
    const Rect& r = label.seen.rect;
    return fmt::format("\"{}\" at ({:.0f}, {:.0f}) {:.0f}x{:.0f}", label.seen.text, r.x, r.y, r.width, r.height);
}

std::optional<Rect> ScreenRect(const Object* object) {
    if (!object || !object->IsActive()) return std::nullopt;
    const Box* box = object->Get<Box>();
    if (!box) return std::nullopt;
    const Rect rect = Bounds(LocalToScreen(*object), box->LocalRect());
    return rect.width < 1 || rect.height < 1 ? std::nullopt : std::optional(rect);
}

using Obstacles = std::vector<std::pair<std::string, Rect>>;

/// The controls that a plate or a number must keep off; a guide card that takes a tap anywhere covers the screen on
/// purpose and is none.
void AddControls(Obstacles& obstacles) {
    const Vec2 screen(Device::ScreenSize());
    for (const VisibleControl& control : Inspect::Controls()) {
        const bool everywhere = Area(control.rect) > screen.x * screen.y / 2;
        if (!control.object->Get<Joystick>() && !everywhere)
            obstacles.emplace_back("the control " + control.handler, control.rect);
    }
}

/// The pieces of the match's display that a plate must keep off: the buttons, the stick as drawn, the clock and the
/// banner.
Obstacles MatchObstacles(const GameView& view) {
    Obstacles obstacles;
    AddControls(obstacles);
    if (view.joystick && !view.joystick->Owner().Children().empty())
        if (const auto stick = ScreenRect(&view.joystick->Owner().Child(0)))
            obstacles.emplace_back("the stick", *stick);
    if (const auto clock = ScreenRect(view.Owner().FindDescendant("Clock")))
        obstacles.emplace_back("the clock", *clock);
    // The banner counts while it stands open, not while it folds away.
    if (view.battleInfoObj && view.battleInfoObj->LocalScale().y > 0.5f)
        if (const auto banner = ScreenRect(view.battleInfoObj.Get())) obstacles.emplace_back("the banner", *banner);
    return obstacles;
}

/// A challenge fight's display: the sides' panels and the pause button.
Obstacles ChallengeObstacles(const BattleScene& scene) {
    Obstacles obstacles;
    AddControls(obstacles);
    if (scene.canvas)
        if (const auto sides = ScreenRect(scene.canvas->FindDescendant("Sides")))
            obstacles.emplace_back("the sides' panels", *sides);
    return obstacles;
}

const BattleScene* ChallengeShowing() {
    const BattleScene* scene = BattleScene::Instance.Get();
    return scene && scene->Owner().IsActive() && !scene->isOver ? scene : nullptr;
}

bool MatchOn() {
    const GameView* view = GameView::Instance.Get();
    return view && view->Owner().IsActive() && !view->isGameWin && !view->isLose;
}

std::vector<Label> FightLabels() {
    std::vector<Label> labels;
    for (const VisibleLabel& seen : Inspect::Labels()) labels.push_back(Classify(seen));
    return labels;
}

std::string PlateFault(const Label& a, const Obstacles& obstacles, const Obstacles& plates) {
    if (a.role == Role::Plate || a.role == Role::Caption || a.role == Role::Bubble || a.role == Role::Number)
        if (a.seen.cut) return Describe(a) + " runs off the screen";
    if (a.role == Role::Plate || a.role == Role::Number)
        for (const auto& [name, rect] : obstacles)
            if (Overlap(a.seen.rect, rect)) return Describe(a) + " lies under " + name;
    // A number may not peek from behind a plate either, where no text of the plate is.
    if (a.role == Role::Number)
        for (const auto& [name, rect] : plates)
            if (Overlap(a.seen.rect, rect)) return Describe(a) + " lies under " + name;
    return "";
}

/// The plates as drawn, pennant and skill icon included.
Obstacles Plates(const GameView& view) {
    Obstacles plates;
    for (const Ref<FlageImage>& flag : view.flags)
        if (flag && flag->image && flag->image->Owner().IsActive() && flag->image->Owner().LocalScale().x > 0 &&
            flag->image->color.a > 0)
            plates.emplace_back("the plate of " + flag->GetNname(), flag->Spot().plate);
    return plates;
}

std::string PairFault(const Label& a, const Label& b) {
    if (!Overlap(a.seen.rect, b.seen.rect)) return "";
    const bool plates = a.role == Role::Plate || b.role == Role::Plate;
    const bool flagged = a.flag && b.flag && a.role != Role::Hud && b.role != Role::Hud;
    // A flag's own name and power stand side by side by design; its caption or bubble must still keep off them.
    if (plates && flagged && (a.flag != b.flag || a.role != b.role))
        return Describe(a) + " and " + Describe(b) + " cover each other";
    const auto note = [](Role role) { return role == Role::Plate || role == Role::Caption || role == Role::Bubble; };
    if ((a.role == Role::Number && note(b.role)) || (b.role == Role::Number && note(a.role)))
        return Describe(a) + " and " + Describe(b) + " cover each other";
    if (a.role == Role::Number && b.role == Role::Number) {
        const float shared = Area(a.seen.rect.Intersect(b.seen.rect));
        if (shared > kPiledShare * std::max(Area(a.seen.rect), Area(b.seen.rect)))
            return Describe(a) + " and " + Describe(b) + " pile on one spot";
    }
    return "";
}

std::string CaptionFault(const std::vector<Label>& labels) {
    std::vector<std::string> captions;
    for (const Label& label : labels)
        if (label.role == Role::Caption) captions.push_back(label.seen.text);
    if (std::ssize(captions) > kMostCaptions) return fmt::format("{} captions show at once", captions.size());
    std::ranges::sort(captions);
    if (const auto twice = std::ranges::adjacent_find(captions); twice != captions.end())
        return fmt::format("the caption \"{}\" shows twice", *twice);
    return "";
}

} // namespace

bool MatchShowing() {
    return MatchOn() || ChallengeShowing();
}

int FloatingNumbers() {
    int count = 0;
    for (const Label& label : FightLabels()) count += label.role == Role::Number;
    return count;
}

std::string KindOf(const VisibleLabel& label) {
    static constexpr std::array kNames{"plate", "caption", "bubble", "number", "control", "hud"};
    return kNames.at(static_cast<std::size_t>(Classify(label).role));
}

std::string LegibilityFault() {
    Obstacles obstacles, plates;
    if (MatchOn()) {
        obstacles = MatchObstacles(*GameView::Instance);
        plates = Plates(*GameView::Instance);
    } else if (const BattleScene* scene = ChallengeShowing()) {
        obstacles = ChallengeObstacles(*scene);
    } else {
        return "";
    }
    const std::vector<Label> labels = FightLabels();
    if (std::string fault = CaptionFault(labels); !fault.empty()) return fault;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (std::string fault = PlateFault(labels[i], obstacles, plates); !fault.empty()) return fault;
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (std::string fault = PairFault(labels[i], labels[j]); !fault.empty()) return fault;
    }
    return "";
}

} // namespace game::playtest

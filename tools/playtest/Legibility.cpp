#include "playtest/Legibility.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/Inspect.h"
#include "engine/gui/Joystick.h"
#include "engine/gui/Text.h"
#include "engine/platform/Device.h"
#include "match/FlageImage.h"
#include "match/GameView.h"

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

enum class Role { Plate, Caption, Bubble, Number, Other };

struct Label {
    VisibleLabel seen;
    Role role = Role::Other;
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

Label Classify(const VisibleLabel& seen) {
    Label label{seen};
    if (seen.inWorld) {
        if (seen.object->GetInParents<DamageUI>()) label.role = Role::Number;
        return label;
    }
    const FlageImage* flag = seen.object->GetInParents<FlageImage>();
    if (!flag) return label;
    label.flag = flag;
    if (Is(flag->nameText, seen.object) || Is(flag->rankText, seen.object))
        label.role = Role::Plate;
    else if (Is(flag->skillzitiText, seen.object))
        label.role = Role::Caption;
    else if (Is(flag->talkText, seen.object))
        label.role = Role::Bubble;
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

/// The pieces of the display that a plate must keep off: the buttons, the stick as drawn, the clock and the banner.
std::vector<std::pair<std::string, Rect>> Obstacles(const GameView& view) {
    std::vector<std::pair<std::string, Rect>> obstacles;
    const Vec2 screen(Device::ScreenSize());
    for (const VisibleControl& control : Inspect::Controls()) {
        // A guide card that takes a tap anywhere covers the screen on purpose; it is no control to keep off.
        const bool everywhere = Area(control.rect) > screen.x * screen.y / 2;
        if (!control.object->Get<Joystick>() && !everywhere)
            obstacles.emplace_back("the control " + control.handler, control.rect);
    }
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

std::vector<Label> MatchLabels() {
    std::vector<Label> labels;
    for (const VisibleLabel& seen : Inspect::Labels()) labels.push_back(Classify(seen));
    return labels;
}

} // namespace

bool MatchShowing() {
    const GameView* view = GameView::Instance.Get();
    return view && view->Owner().IsActive() && !view->isGameWin && !view->isLose;
}

int FloatingNumbers() {
    int count = 0;
    for (const Label& label : MatchLabels()) count += label.role == Role::Number;
    return count;
}

std::string LegibilityFault() {
    if (!MatchShowing()) return "";
    const std::vector<Label> labels = MatchLabels();
    const auto obstacles = Obstacles(*GameView::Instance);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Label& a = labels[i];
        if (a.role == Role::Plate || a.role == Role::Caption || a.role == Role::Bubble) {
            if (a.seen.cut) return Describe(a) + " runs off the screen";
        }
        if (a.role == Role::Plate)
            for (const auto& [name, rect] : obstacles)
                if (Overlap(a.seen.rect, rect)) return Describe(a) + " lies under " + name;
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const Label& b = labels[j];
            if (!Overlap(a.seen.rect, b.seen.rect)) continue;
            const bool plates = a.role == Role::Plate || b.role == Role::Plate;
            const bool flagged = a.flag && b.flag && a.role != Role::Other && b.role != Role::Other;
            // A flag's own name and power stand side by side by design; its caption or bubble must still keep off them.
            if (plates && flagged && (a.flag != b.flag || a.role != b.role))
                return Describe(a) + " and " + Describe(b) + " cover each other";
            if (a.role == Role::Number && b.role == Role::Number) {
                const float shared = Area(a.seen.rect.Intersect(b.seen.rect));
                if (shared > kPiledShare * std::max(Area(a.seen.rect), Area(b.seen.rect)))
                    return Describe(a) + " and " + Describe(b) + " pile on one spot";
            }
        }
    }
    return "";
}

} // namespace game::playtest

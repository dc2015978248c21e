#include "playtest/Autoplay.h"

#include "battle/PlayerManager.h"
#include "data/DataManage.h"
#include "data/GameData.h"
#include "engine/base/Random.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Joystick.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "match/GameView.h"

namespace game::playtest {
namespace {

/// Distance kept from the edge of the box, world units.
constexpr float kEdgeMargin = 7;
/// Seconds between presses of a skill button, and between changes of the wandering goal.
constexpr float kCastPeriod = 4;
constexpr float kWanderPeriod = 5;
/// A team closer than this that is not clearly weaker is fled from.
constexpr float kDangerDistance = 18;
/// Only a team below this share of the player's strength is taken on.
constexpr float kPreyShare = 0.7f;

struct Bot {
    bool on = false;
    bool installed = false;
    /// Set once the bot has steered in a match that has not ended yet.
    bool playing = false;
    // A source of its own, seeded from the game's, so that the bot's choices repeat with the seed.
    RandomStream random{1};
    float nextCast = 0;
    float nextWander = 0;
    Vec3 wander{0};
    /// A pressed button is let go on the next frame.
    std::optional<Vec2> pressed;
};

Bot& TheBot() {
    static Bot bot;
    return bot;
}

Vec2 Toward(Vec3 from, Vec3 to) {
    const Vec2 way(to.x - from.x, to.z - from.z);
    const float length = glm::length(way);
    return length > 1e-3f ? way / length : Vec2(0);
}

/// The centre of a visible skill button, if there is one that is worth pressing.
std::optional<Vec2> SkillButton(const GameView& view) {
    std::vector<Object*> buttons;
    if (view.heroSkillBtn && view.heroSkillBtn->IsActive()) buttons.push_back(view.heroSkillBtn.Get());
    if (view.skillObjParent && view.skillObjParent->IsActive())
        for (Object* child : view.skillObjParent->Children())
            if (child->IsActive()) buttons.push_back(child);
    if (buttons.empty()) return std::nullopt;
    Object& chosen = *buttons[static_cast<std::size_t>(TheBot().random.Range(0, static_cast<int>(buttons.size())))];
    const Box* box = chosen.Get<Box>();
    return box ? std::optional(box->ScreenRect().Center()) : std::nullopt;
}

Vec2 Steer(Bot& bot, PlayerManager& player) {
    const Vec3 here = player.Owner().Position();
    const float half = GameData::Instance().boxWidth / 2 - kEdgeMargin;
    if (std::abs(here.x) > half || std::abs(here.z) > half) return Toward(here, Vec3(0));

    const float strength = player.GetFightingCapacity();
    TeamManager* weaker = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<TeamManager>& team : player.AISightTeam) {
        if (!team) continue;
        const float distance = glm::distance(team->Owner().Position(), here);
        if (team->GetFightingCapacity() > strength * kPreyShare) {
            if (distance < kDangerDistance) return -Toward(here, team->Owner().Position());
        } else if (distance < nearest) {
            nearest = distance;
            weaker = team.Get();
        }
    }
    // A weaker team within reach is fought by the team itself while the stick rests.
    if (weaker) return nearest < player.warnRadius ? Vec2(0) : Toward(here, weaker->Owner().Position());

    nearest = std::numeric_limits<float>::max();
    std::optional<Vec3> recruit;
    for (const Ref<Character>& unit : player.AISightCharacter)
        if (unit)
            if (const float distance = glm::distance(unit->Owner().Position(), here); distance < nearest) {
                nearest = distance;
                recruit = unit->Owner().Position();
            }
    if (recruit) return Toward(here, *recruit);

    if (Time::Now() >= bot.nextWander || glm::distance(here, bot.wander) < 3) {
        bot.nextWander = Time::Now() + kWanderPeriod;
        bot.wander = Vec3(bot.random.Range(-half, half), 0, bot.random.Range(-half, half));
    }
    return Toward(here, bot.wander);
}

void Step() {
    Bot& bot = TheBot();
    if (!bot.on) return;
    if (bot.pressed) {
        Input::Push(PointerInput{PointerInput::Kind::Up, *bot.pressed, 1});
        bot.pressed.reset();
    }
    PlayerManager* player = PlayerManager::Instance();
    if (!player || !GameView::Instance || DataManage::Instance().isGameOver) {
        Joystick::Script(Vec2(0));
        // It plays one match: left on, it would steer the first frame of the next one before it is turned on again.
        if (bot.playing) bot.on = false;
        return;
    }
    bot.playing = true;
    Joystick::Script(Steer(bot, *player));
    if (Time::Now() >= bot.nextCast) {
        bot.nextCast = Time::Now() + kCastPeriod;
        if (const auto button = SkillButton(*GameView::Instance)) {
            Input::Push(PointerInput{PointerInput::Kind::Down, *button, 1});
            bot.pressed = button;
        }
    }
}

} // namespace

void SetAutoplay(bool on) {
    Bot& bot = TheBot();
    if (!std::exchange(bot.installed, true)) World::AddSystem(Phase::Input, Step);
    // Each start is a fresh bot, with nothing kept from an earlier match, so that a seed plays the same match in any
    // process.
    if (on) bot = Bot{.installed = true, .random = RandomStream(static_cast<std::uint64_t>(Random::Range(0, 1 << 30)))};
    bot.on = on;
    if (!on) Joystick::Script(Vec2(0));
}

bool IsAutoplaying() {
    return TheBot().on;
}

} // namespace game::playtest

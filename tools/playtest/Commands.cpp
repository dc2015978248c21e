#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "data/GameData.h"
#include "data/profile/UserData.h"
#include "engine/base/Random.h"
#include "engine/gui/Inspect.h"
#include "engine/gui/Joystick.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Presence.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scenes.h"
#include "lobby/GameEntry.h"
#include "lobby/LobbyHooks.h"
#include "lobby/MainScene.h"
#include "lobby/SettingWindows.h"
#include "playtest/Autoplay.h"
#include "playtest/Legibility.h"
#include "playtest/Script.h"
#include "services/NativeMessages.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game::playtest {
namespace {

constexpr float kDefaultLimit = 30;
/// The exit status of a run that `end-after-steps` ended.
constexpr int kEndedAtStep = 86;
/// Long enough for a button's animation to reach its click.
constexpr float kSettleSeconds = 0.3f;

void Expect(bool holds, std::string_view complaint) {
    if (!holds) throw std::runtime_error(std::string(complaint));
}

void WaitFor(const Arguments& arguments, const std::function<bool()>& condition) {
    const float limit = arguments.size() > 1 ? Parse<float>(arguments[1]) : kDefaultLimit;
    Expect(RunUntil(condition, limit), fmt::format("not there after {} s", limit));
}

bool ShowsText(const std::string& wanted) {
    return std::ranges::any_of(Inspect::Texts(),
                               [&](const VisibleText& shown) { return shown.text.find(wanted) != std::string::npos; });
}

/// A window is an active component whose class has a resource "UI/<class>/<class>".
std::vector<std::string> OpenWindows() {
    std::vector<std::string> classes;
    for (const Object* top : Object::TopLevel())
        for (const Component* component : top->ComponentsInTree(false))
            if (const std::string& name = component->ClassName();
                component->IsRunning() && name.ends_with("Window") &&
                Resources::FileExists(fmt::format("UI/{0}/{0}.xml", name)))
                classes.push_back(name);
    return classes;
}

/// Scripts count pixels from the top left corner, as screenshots do; the engine counts from the bottom.
Vec2 Flip(Vec2 point) {
    return {point.x, static_cast<float>(Device::ScreenSize().y) - point.y};
}

Vec2 PointAt(const Arguments& arguments, std::size_t index) {
    return Flip({Parse<float>(arguments[index]), Parse<float>(arguments[index + 1])});
}

float Touch(PointerInput::Kind kind, Vec2 point) {
    Input::Push(PointerInput{kind, point});
    return RunFrame();
}

void TapAt(Vec2 point) {
    Touch(PointerInput::Kind::Down, point);
    Touch(PointerInput::Kind::Up, point);
    RunFor(kSettleSeconds);
}

void Drag(Vec2 from, Vec2 to, float seconds) {
    for (float elapsed = Touch(PointerInput::Kind::Down, from); elapsed < seconds;)
        elapsed += Touch(PointerInput::Kind::Move, Lerp(from, to, elapsed / seconds));
    Touch(PointerInput::Kind::Move, to);
    Touch(PointerInput::Kind::Up, to);
}

void Tap(const Arguments& arguments) {
    const std::string& wanted = arguments[0];
    std::string complaint = "no such control is visible";
    for (const VisibleControl& control : Inspect::Controls()) {
        if (wanted != "@" + control.handler && std::ranges::count(control.texts, wanted) == 0) continue;
        const Vec2 middle = control.rect.Center();
        if (Pointer::PressTarget(middle) == control.object) return TapAt(middle);
        const std::vector<Object*> hits = Pointer::RayCast(middle);
        complaint = fmt::format("{} would take the touch", hits.empty() ? "nothing" : hits.front()->Path());
    }
    throw std::runtime_error(complaint);
}

/// A tap where the game offers the control (at the point, when one is given), and nothing where it does not: for a
/// relaunch that claims what is left.
void TapIfShown(const Arguments& arguments) {
    const bool at = arguments.size() == 3;
    const Vec2 point = at ? PointAt(arguments, 1) : Vec2();
    for (const VisibleControl& control : Inspect::Controls()) {
        if (arguments[0] != "@" + control.handler && std::ranges::count(control.texts, arguments[0]) == 0) continue;
        if (!at) return Tap(arguments);
        if (control.rect.Contains(point)) return TapAt(point);
    }
}

/// Ends the process at once, as a kill does, after that many further steps that make a write last; "off" stops
/// counting. The status says where it ended.
void EndAfterSteps(const Arguments& arguments) {
    if (arguments[0] == "off") return Files::SetStepObserver({});
    const int steps = Parse<int>(arguments[0]);
    Expect(steps > 0, "expected a count of at least 1, or off");
    Files::SetStepObserver([left = steps](std::string_view, const std::string&) mutable {
        if (--left == 0) std::_Exit(kEndedAtStep);
    });
}

void PressKey(const Arguments& arguments) {
    const auto key = ParseEnum<Key>(arguments[0]);
    Expect(key.has_value(), "unknown key");
    for (const bool down : {true, false}) {
        Input::PushKey(*key, down);
        RunFrame();
    }
}

void Type(const Arguments& arguments) {
    Expect(Input::TypingField().has_value(), "no field has the focus");
    Input::Push(TextInput{TextInput::Kind::Commit, arguments[0]});
    RunFrame();
}

/// What the monkey must never see: a balance below nought, or a screen that no tap has changed for a long time.
class MonkeyWatch {
public:
    void Check() {
        const UserData& user = UserData::Instance();
        const double coin = user.GetCoin();
        Expect(std::isfinite(coin) && coin >= 0, fmt::format("the coins read {}", coin));
        Expect(user.GetDiamond() >= 0, fmt::format("the diamonds read {}", user.GetDiamond()));
        Expect(user.GetCurLife() >= 0, fmt::format("the stamina reads {}", user.GetCurLife()));

        std::string screen = Scenes::ActiveName();
        for (const std::string& window : OpenWindows()) screen += " " + window;
        const std::int64_t now = Clock::UtcMilliseconds();
        if (screen != m_screen) {
            m_screen = screen;
            m_since = now;
        }
        Expect(now - m_since < kStuckMilliseconds,
               fmt::format("no way out of \"{}\" after {} s of taps", m_screen, kStuckMilliseconds / 1000));
    }

private:
    /// Longer than a whole match, so that only a screen without a way out trips it.
    static constexpr std::int64_t kStuckMilliseconds = 10 * 60 * 1000;
    std::string m_screen;
    std::int64_t m_since = 0;
};

void Monkey(const Arguments& arguments) {
    // A stream of its own, seeded from the game's, so that the monkey's draws do not shift the game's.
    RandomStream random(static_cast<std::uint64_t>(Random::Range(0, 1 << 30)));
    const auto anywhere = [&] { return Vec2{random.Value(), random.Value()} * Vec2(Device::ScreenSize()); };
    const auto end = Clock::UtcMilliseconds() + static_cast<std::int64_t>(1000 * Parse<double>(arguments[0]));
    MonkeyWatch watch;
    while (Clock::UtcMilliseconds() < end && !Device::IsQuitRequested()) {
        const std::vector<VisibleControl> controls = Inspect::Controls();
        const float choice = random.Value();
        const Vec2 point = anywhere();
        if (choice < 0.2f)
            Drag(point, anywhere(), 0.3f);
        else if (choice < 0.4f || controls.empty())
            TapAt(point);
        else
            TapAt(controls[random.Range(0, static_cast<int>(controls.size()))].rect.Center());
        watch.Check();
    }
}

void Away(const Arguments& arguments) {
    const double seconds = Parse<double>(arguments[0]);
    Presence::Leave();
    Clock::Advance(seconds);
    Presence::Return();
    RunFrame();
}

void ExpectRecord(const Arguments& arguments) {
    const std::string content = RecordManager::GetStringRecord(arguments[0], arguments[1], "(absent)");
    Expect(content == arguments[2], fmt::format("it holds \"{}\"", content));
}

/// Starts a match of the game type given, an ordinary one by default, as the fight page does, stamina aside: the scene
/// change names the match as the scene being entered, so that the match's own rules hold in it, and the loading scene
/// clears what the scene before left behind. It returns once the match has had its first frame.
void StartMatch(const Arguments& arguments) {
    GameType type = GameType::None;
    if (!arguments.empty()) {
        const auto parsed = ParseEnum<GameType>(arguments[0]);
        Expect(parsed.has_value(), "unknown game type");
        type = *parsed;
    }
    GameData::Instance().gameType = type;
    GameEntry::ChangeScene(ApplicationManager::GameScene);
    Expect(RunUntil([] { return Scenes::ActiveName() == ApplicationManager::GameScene; }, kDefaultLimit),
           fmt::format("no match after {} s of loading", kDefaultLimit));
    RunFrame();
}

void Consent(const Arguments&) {
    if (MainScene* first = MainScene::Instance(); first && !first->IsConsentGiven()) Tap({"@OnClickConsent"});
}

/// Makes the stand-in time service answer, fail, dawdle for 20 s or talk nonsense.
void TimeService(const Arguments& arguments) {
    const std::string& mode = arguments[0];
    Expect(mode == "ok" || mode == "down" || mode == "slow" || mode == "nonsense", "say ok, down, slow or nonsense");
    TimeStandIn::mode = mode == "down"       ? TimeStandIn::Mode::Down
                        : mode == "nonsense" ? TimeStandIn::Mode::Nonsense
                                             : TimeStandIn::Mode::Answer;
    TimeStandIn::delay = mode == "slow" ? 20 : 0;
}

void Autoplay(const Arguments& arguments) {
    Expect(arguments[0] == "on" || arguments[0] == "off", "say on or off");
    SetAutoplay(arguments[0] == "on");
}

/// Draws at once at a picture quality of the settings, 1 to 3, as a match would after the lobby set it; the record
/// stays as it is.
void Quality(const Arguments& arguments) {
    const auto step = QualityOf(Parse<int>(arguments[0]));
    Expect(step.has_value(), "expected 1, 2 or 3");
    Device::Requests().qualityLevel = step->engineLevel;
}

void Dump(const Arguments&) {
    using Json = nlohmann::ordered_json;
    Json dump{{"scene", Scenes::ActiveName()}, {"windows", OpenWindows()}, {"texts", Json::array()}};
    for (const VisibleText& shown : Inspect::Texts()) dump["texts"].push_back(shown.text);
    // Rectangles as scripts count pixels: from the top left corner.
    const auto pixels = [](const Rect& area) {
        const glm::ivec4 rect(glm::round(Vec4(Flip({area.x, area.Max().y}), area.Size())));
        return Json::array({rect.x, rect.y, rect.z, rect.w});
    };
    dump["labels"] = Json::array();
    // What a player sees: not what lies under a dialog, a cover or a control.
    for (const VisibleLabel& label : Inspect::Labels())
        if (!label.covered)
            dump["labels"].push_back({{"text", label.text}, {"kind", KindOf(label)}, {"rect", pixels(label.rect)}});
    for (const VisibleControl& control : Inspect::Controls())
        dump["controls"].push_back({{"handler", control.handler},
                                    {"text", control.texts.empty() ? "" : control.texts.front()},
                                    {"rect", pixels(control.rect)}});
    fmt::print("{}\n", dump.dump(-1, ' ', false, Json::error_handler_t::replace));
}

/// Plays on while the match lasts, up to the limit, and fails at the first frame that a player could not read, leaving
/// a screenshot of it in the file named second, if any. A watch that never saw a fight proves nothing, so it fails too.
void WatchLegible(const Arguments& arguments) {
    const float limit = Parse<float>(arguments[0]);
    Expect(MatchShowing(), "no match is on");
    int mostNumbers = 0;
    for (float elapsed = 0; elapsed < limit && MatchShowing(); elapsed += RunFrame()) {
        if (const std::string fault = LegibilityFault(); !fault.empty()) {
            if (arguments.size() > 1) Renderer::SaveScreenshot(arguments[1]);
            throw std::runtime_error(fmt::format("at {:.1f} s: {}", elapsed, fault));
        }
        mostNumbers = std::max(mostNumbers, FloatingNumbers());
    }
    Expect(mostNumbers > 0, "no floating number was seen");
}

} // namespace

const std::vector<Command>& Commands() {
    using Args = const Arguments&;
    static const std::vector<Command> commands{
        {"wait", 1, 1, [](Args args) { RunFor(Parse<float>(args[0])); }},
        {"wait-scene", 1, 2, [](Args args) { WaitFor(args, [&] { return Scenes::ActiveName() == args[0]; }); }},
        {"wait-window", 1, 2,
         [](Args args) { WaitFor(args, [&] { return std::ranges::count(OpenWindows(), args[0]) > 0; }); }},
        {"wait-text", 1, 2, [](Args args) { WaitFor(args, [&] { return ShowsText(args[0]); }); }},
        {"tap", 1, 1, Tap},
        {"tap-if", 1, 3, TapIfShown},
        {"end-after-steps", 1, 1, EndAfterSteps},
        {"tap-at", 2, 2, [](Args args) { TapAt(PointAt(args, 0)); }},
        {"drag", 5, 5, [](Args args) { Drag(PointAt(args, 0), PointAt(args, 2), Parse<float>(args[4])); }},
        {"stick", 2, 2,
         [](Args args) {
             Joystick::Script({Parse<float>(args[0]), Parse<float>(args[1])});
         }},
        {"key", 1, 1, PressKey},
        {"type", 1, 1, Type},
        {"monkey", 1, 1, Monkey},
        {"start-match", 0, 1, StartMatch},
        {"consent", 0, 0, Consent},
        {"time-service", 1, 1, TimeService},
        {"autoplay", 1, 1, Autoplay},
        {"away", 1, 1, Away},
        {"expect-text", 1, 1, [](Args args) { Expect(ShowsText(args[0]), "it is not on the screen"); }},
        {"expect-no-text", 1, 1, [](Args args) { Expect(!ShowsText(args[0]), "it is on the screen"); }},
        {"expect-teams", 1, 1,
         [](Args args) {
             const auto teams = std::ssize(GameData::Instance().allTeam);
             Expect(teams == Parse<int>(args[0]), fmt::format("the match has {} teams", teams));
         }},
        {"expect-record", 3, 3, ExpectRecord},
        // Sets a record's content as its own text form would read ("True", "12"), to stage a player's situation.
        {"set-record", 3, 3, [](Args args) { RecordManager::SaveRecord(args[0], args[1], args[2]); }},
        {"load-scene", 1, 1, [](Args args) { Scenes::LoadNow(args[0]); }},
        {"screenshot", 1, 1, [](Args args) { Renderer::SaveScreenshot(args[0]); }},
        {"quality", 1, 1, Quality},
        {"dump", 0, 0, Dump},
        {"watch-legible", 1, 2, WatchLegible},
        {"advert", 1, 1,
         [](Args args) {
             const auto answer = ParseEnum<AdvertAnswer>(args[0]);
             Expect(answer.has_value(), "expected watch, skip, fail, close or none");
             JavaStandIn::SetAdvertAnswer(*answer);
         }},
    };
    return commands;
}

} // namespace game::playtest

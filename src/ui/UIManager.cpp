/*
 * Moves windows between a list of open ones and a list of hidden ones, and keeps the layer stacks,
 * animations and events in step. Opening reuses a hidden window or builds one, pauses the layer's
 * top, stacks the new window and starts its enter animation. Closing takes the window off the open
 * list at once, but off its stack only in `CompleteClose`, after any exit animation. Steps that
 * wait for modal windows sit in a queue, which is tried when a step is added and on the frame
 * after a close. The lists and the queue are static, while the helper components sit on one
 * manager object that the accessors find or build on demand.
 */
#include "ui/UIManager.h"

#include "core/pool/GameObjectManager.h"
#include "core/resources/ResourceIOTool.h"
#include "ui/LogFailure.h"
#include "ui/TipWindow.h"
#include "ui/UIAnimManager.h"
#include "ui/UILayerManager.h"
#include "ui/UISystemEvent.h"

#include <algorithm>
#include <deque>
#include <fmt/format.h>

namespace game::UIManager {
namespace {

/// Oldest first.
using Windows = std::vector<Ref<UIWindowBase>>;

Ref<Object> s_UIManagerGo;
Windows s_UIs;
// Holds closed windows for reuse, and a new one until `OpenUIWindow` takes it out.
Windows s_hideUIs;

struct WaitingStep {
    std::string key;
    std::function<void()> step;
};
std::deque<WaitingStep> s_waiting;
// Set while steps run, to keep a nested call from starting a second loop. `CloseAllUI` sets it
// too, to hold the queue still.
bool s_running = false;
// Set while a run is due on the next frame, so that several closes in one frame share it.
bool s_runLater = false;

const std::string& NameOf(const UIWindowBase& window) {
    return window.Owner().Name();
}

// Skips null references. The result is a copy, so a caller may close windows while walking it.
Windows Named(const Windows& windows, const std::string& name) {
    Windows named;
    for (const auto& window : windows)
        if (window && NameOf(*window) == name) named.push_back(window);
    return named;
}

UIWindowBase* LastNamed(const Windows& windows, const std::string& name) {
    const Windows named = Named(windows, name);
    return named.empty() ? nullptr : named.back().Get();
}

bool IsOpen(const UIWindowBase& window) {
    return std::find(s_UIs.begin(), s_UIs.end(), &window) != s_UIs.end();
}

// `GetLastUI` throws for `GameUI`, which has no stack, so that layer is answered here.
UIWindowBase* TopOf(UIType layer) {
    return layer == UIType::GameUI ? nullptr : UIStackManager().GetLastUI(layer);
}

// `Fixed` is not asked, so a window on top there does not stop another open under its name.
bool IsOnTop(const std::string& name) {
    return std::ranges::any_of(std::array{UIType::Normal, UIType::PopUp, UIType::TopBar}, [&](UIType layer) {
        const UIWindowBase* top = TopOf(layer);
        return top && NameOf(*top) == name;
    });
}

// Starts at the number of open windows of that name and counts up past ids in use. If 0, 1 and 2
// were open and 1 has closed, the count is 2, which is taken, so the result is 3. Hidden windows
// are not considered.
int GetUIID(const std::string& name) {
    const Windows open = Named(s_UIs, name);
    int id = static_cast<int>(open.size());
    while (std::ranges::any_of(open, [&](const auto& window) { return window->UIID() == id; })) ++id;
    return id;
}

void AddHideUI(UIWindowBase& window) {
    s_hideUIs.push_back(&window);
    window.Hide();
}

// The error text tells whether no window of that name is open, or one is but not this instance.
void RemoveUI(UIWindowBase& window) {
    if (std::erase(s_UIs, &window) > 0) return;
    const std::string& name = NameOf(window);
    throw std::logic_error(fmt::format("UIManager: RemoveUI error dont find UI{}: ->{}<-  {} ({})",
                                       GetUI(name) ? "" : " name", name, name, window.ClassName()));
}

// The window is not yet in `s_UIs` here, so its id is chosen among the others. If `Init` throws,
// that is logged and the window is still hidden and placed.
UIWindowBase& CreateUIWindow(const std::string& name) {
    Object& object = GameObjectManager::CreateGameObject(fmt::format("UI/{0}/{0}", name), &UIManagerGo());
    auto& window = object.Require<UIWindowBase>();
    UISystemEvent::Dispatch(&window, UIEvent::OnInit);
    window.windowStatus = WindowStatus::Create;
    LogFailure("OnInit Exception: ", [&] { window.Init(GetUIID(name)); });
    AddHideUI(window);
    UILayerManager().SetLayer(window);
    return window;
}

// During `OnClose` the window is already off the open list but still on its stack. An exception
// there is logged, so that the unstacking and hiding below still happen.
void CompleteClose(UIWindowBase& window) {
    window.windowStatus = WindowStatus::Close;
    UISystemEvent::Dispatch(&window, UIEvent::OnClose);
    LogFailure(NameOf(window) + " OnClose Exception: ", [&] { window.OnClose(); });
    UIStackManager().OnUIClose(window);
    AddHideUI(window);
}

// Wakes the top window only if it is paused; one that is open or in the middle of an animation is
// left alone.
void ResumeTopOf(UIType layer) {
    UIWindowBase* top = TopOf(layer);
    if (top && top->windowStatus == WindowStatus::Pause) UIAnimManager().StartEnterAnim(*top);
}

void RunWaitingSteps() {
    // A step opens a window, whose opening may in turn ask for steps: those join the line.
    if (s_running) return;
    s_running = true;
    // Asked again before each step, since the last one may have opened a modal window; the rest
    // then stay queued.
    while (!s_waiting.empty() && !IsModalOpen()) {
        // Taken out before it runs, so the step can add to the queue, even under its own key.
        const WaitingStep next = std::move(s_waiting.front());
        s_waiting.pop_front();
        LogFailure("WhenNoModal Exception: ", next.step);
    }
    s_running = false;
}

Routine RunWaitingStepsNextFrame() {
    co_await NextFrame();
    // Cleared before the run, so that a close made by one of the steps can schedule the next one.
    s_runLater = false;
    RunWaitingSteps();
}

/// A window that closes itself often opens what follows it from the same handler, such as the reward that a claim
/// shows: a waiting popup gets its turn only on the next frame, when that has happened.
void RunWaitingStepsSoon() {
    if (s_waiting.empty() || s_runLater) return;
    s_runLater = true;
    UIAnimManager().StartRoutine(RunWaitingStepsNextFrame());
}

} // namespace

void Init() {
    if (s_UIManagerGo) return;
    // A new manager object: whatever waited belonged to the one that has gone.
    s_waiting.clear();
    // The routine that would clear this was started on the old object. Left set, the flag would
    // keep `RunWaitingStepsSoon` from scheduling again.
    s_runLater = false;
    s_UIManagerGo = Object::Find("UIManager");
    if (!s_UIManagerGo) s_UIManagerGo = &GameObjectManager::CreateGameObject("UI/UIManager");
    s_UIManagerGo->KeepAcrossScenes();
}

Object& UIManagerGo() {
    Init();
    return *s_UIManagerGo;
}

game::UILayerManager& UILayerManager() {
    return UIManagerGo().Require<game::UILayerManager>();
}
game::UIAnimManager& UIAnimManager() {
    return UIManagerGo().Require<game::UIAnimManager>();
}
game::UIStackManager& UIStackManager() {
    return UIManagerGo().Require<game::UIStackManager>();
}

UIWindowBase* OpenUIWindow(const std::string& UIName, UICallBack callback, EventArgs objs) {
    if (IsOnTop(UIName)) return nullptr;
    UIWindowBase* hidden = GetHideUI(UIName);
    UIWindowBase& window = hidden ? *hidden : CreateUIWindow(UIName);
    std::erase(s_hideUIs, &window);
    s_UIs.push_back(&window);
    window.Show();

    // The top must be read before `OnUIOpen` pushes the new window, which would otherwise pause
    // itself.
    if (UIWindowBase* covered = TopOf(window.m_UIType)) UIAnimManager().StartPauseAnim(*covered);
    UIStackManager().OnUIOpen(window);
    // Repeated for a reused window too, which brings it in front of its siblings again.
    UILayerManager().SetLayer(window);

    window.windowStatus = WindowStatus::OpenAnim;
    UISystemEvent::Dispatch(&window, UIEvent::OnOpen);
    LogFailure(UIName + " OnOpen Exception: ", [&] { window.OnOpen(); });
    // A window that found nothing to show has closed itself, and must not be shown again.
    if (IsOpen(window)) UIAnimManager().StartEnterAnim(window, std::move(callback), std::move(objs));
    // Not null even when the window has closed itself in `OnOpen`; the callback is then not passed
    // on.
    return &window;
}

void OpenUIAsync(const std::string& UIName, UICallBack callback, EventArgs objs) {
    // The arguments are captured by copy, as the load can outlast this call. Reports before
    // `isDone` are ignored.
    ResourceIOTool::ResourceLoadAsync(UIName, [=](const LoadState& state, const Resource&) {
        if (state.isDone) OpenUIWindow(UIName, callback, objs);
    });
}

void OpenTip(std::string tip) {
    OpenUIAsync<TipWindow>([tip = std::move(tip)](UIWindowBase& window, const EventArgs&) {
        window.Owner().Require<TipWindow>().InitTip(tip);
    });
}

void OpenTreasureChest(ChestTyep type) {
    OpenUIAsync("TreasureChestWindow", [type](UIWindowBase& window, const EventArgs&) {
        window.Owner().Require<ChestOpener>().InitTreasureChest(type);
    });
}

void CloseUIWindow(UIWindowBase& UI, bool isPlayAnim, UICallBack callback, EventArgs objs) {
    // From here on `GetUI` and `IsModalOpen` pass the window over, even while its exit animation
    // plays. Closing it a second time throws.
    RemoveUI(UI);
    // Dropped before the animation, so that no event refreshes a window on its way out.
    UI.RemoveAllListener();
    if (!isPlayAnim) {
        CompleteClose(UI);
        return RunWaitingStepsSoon();
    }

    const auto complete = [callback = std::move(callback)](UIWindowBase& window, const EventArgs& values) {
        // The caller's failure must not leave the window on its stack.
        LogFailure("", [&] { callback(window, values); });
        CompleteClose(window);
        // Must follow `CompleteClose`: until then the closing window is still on its stack and
        // could hide the paused one beneath.
        ResumeTopOf(window.m_UIType);
        RunWaitingStepsSoon();
    };
    UI.windowStatus = WindowStatus::CloseAnim;
    UIAnimManager().StartExitAnim(UI, complete, std::move(objs));
}

void CloseUIWindow(const std::string& UIname, bool isPlayAnim, UICallBack callback, EventArgs objs) {
    if (UIWindowBase* window = GetUI(UIname))
        CloseUIWindow(*window, isPlayAnim, std::move(callback), std::move(objs));
    else
        Console::Info("CloseUIWindow Error UI ->" + UIname + "<-  not Exist!");
}

void CloseAllUI(bool isPlayerAnim) {
    // The popups that waited were meant for the screen being left, and none may open while it goes.
    struct Forget {
        Forget() { s_running = true; }
        // A destructor, so that the queue is emptied and released even if a close throws.
        ~Forget() {
            s_waiting.clear();
            s_running = false;
        }
        Forget(const Forget&) = delete;
        Forget& operator=(const Forget&) = delete;
    } forget;
    // A copy, because each close erases from `s_UIs`.
    const Windows windows = s_UIs;
    // Windows go name by name: from A, B, A both A's close first, then B, and the third entry
    // finds nothing left open.
    for (const auto& first : windows) {
        if (!first) continue;
        // One window's `OnClose` may have closed another.
        for (const auto& window : Named(windows, NameOf(*first)))
            if (IsOpen(*window)) CloseUIWindow(*window, isPlayerAnim);
    }
}

void CloseLastUI(UIType uiType) {
    UIStackManager().CloseLastUIWindow(uiType);
}

bool IsModalOpen() {
    return std::ranges::any_of(s_UIs, [](const auto& window) { return window && window->modal; });
}

void WhenNoModal(std::function<void()> step, const std::string& key) {
    // The step already waiting is kept and the new one dropped. Steps with an empty key are never
    // compared.
    if (!key.empty() && std::ranges::any_of(s_waiting, [&](const WaitingStep& waiting) { return waiting.key == key; }))
        return;
    s_waiting.push_back({key, std::move(step)});
    RunWaitingSteps();
}

// Counts the stack, so paused windows and those still playing their exit animation are included.
int GetNormalUICount() {
    return static_cast<int>(UIStackManager().m_normalStack.size());
}

UIWindowBase* GetUI(const std::string& UIname) {
    return LastNamed(s_UIs, UIname);
}

UIWindowBase* GetHideUI(const std::string& UIname) {
    return LastNamed(s_hideUIs, UIname);
}

// A fresh list of plain pointers, which stays unchanged when windows open or close later.
std::vector<UIWindowBase*> OpenWindows() {
    std::vector<UIWindowBase*> windows;
    for (const auto& window : s_UIs)
        if (window) windows.push_back(window.Get());
    return windows;
}

} // namespace game::UIManager

/*
 * Passes the engine's frame, pause, focus and quit callbacks on to static events, so that code
 * without a component can follow them. Init creates the persistent object that receives the
 * callbacks, then starts the memory manager and the timer.
 */
#include "core/ApplicationManager.h"

#include "core/MemoryManager.h"
#include "core/PersistentObject.h"
#include "core/Timer.h"
#include "core/persistence/RecordManager.h"
#include "engine/base/Console.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"

namespace game {

void ApplicationManager::Init() {
    s_instance = &CreatePersistentObject("[ApplicationManager]").Add<ApplicationManager>();
    AppLaunch();
}

void ApplicationManager::AppLaunch() {
    MemoryManager::Init();
    Timer::Init();
}

// Searches the scene when the reference is empty, and gives null if that finds nothing.
ApplicationManager* ApplicationManager::Instance() {
    if (!s_instance) s_instance = Object::FindComponent<ApplicationManager>();
    return s_instance.Get();
}

void ApplicationManager::OnFrame() {
    s_OnApplicationUpdate();
}

void ApplicationManager::OnFixedStep() {
    s_OnApplicationFixedUpdate();
}

void ApplicationManager::OnGui() {
    s_OnApplicationOnGUI();
    if (Device::IsEditor()) s_OnApplicationOnDrawGizmos();
}

void ApplicationManager::OnLateFrame() {
    s_OnApplicationLateUpdate();
    const bool hasBackKey = Device::IsAndroid() || Device::IsIOS();
    // The back key is tested after the late-update handlers, and just in LevelScene on phones.
    if (hasBackKey && SceneName == LevelScene && Input::WasPressed(Key::Escape)) s_OnBackKeyInLobby();
}

void ApplicationManager::OnPause(bool paused) {
    Guarded("Application pause", [paused] { s_OnApplicationPause(paused); });
}

void ApplicationManager::OnFocus(bool focused) {
    Guarded("Application focus", [focused] { s_OnApplicationFocus(focused); });
}

void ApplicationManager::OnQuit() {
    Guarded("Application quit", s_OnApplicationQuit);
    // Comes after the quit handlers so that records they change are written too.
    RecordManager::SaveUnwritten();
}

} // namespace game

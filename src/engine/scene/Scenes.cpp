/*
 * Holds at most one scene request and carries it out in Advance. Load and LoadAsync differ only in
 * the starting progress: from 0 the first Advance raises it to 0.9 and a later one activates,
 * whereas Load starts at 0.9 and can activate in the first. LoadNow does the switch itself.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Builder.h"
#include "engine/scene/Lifecycle.h"

namespace engine::Scenes {
namespace {

struct Request {
    std::string name;
    std::shared_ptr<SceneLoad> load;
};

std::optional<Request> s_request;
std::string s_activeName;

std::string PathOf(const std::string& name) {
    return "Scenes/" + name;
}

} // namespace

bool Exists(const std::string& name) {
    return Resources::FileExists(PathOf(name) + ".xml");
}

void Load(const std::string& name) {
    LoadAsync(name)->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> LoadAsync(const std::string& name) {
    if (!Exists(name)) Resources::ThrowMissing(PathOf(name));
    s_request = Request{name, std::make_shared<SceneLoad>()};
    return s_request->load;
}

void LoadNow(const std::string& name) {
    // Fetched before anything is destroyed, so a missing scene throws while the old one still
    // stands.
    const auto scene = Resources::Require<Markup>(PathOf(name));
    Lifecycle::DestroyTopLevel(false);
    s_activeName = name;
    Builder::BuildScene(scene->root);
    Loaded()(s_activeName);
}

const std::string& ActiveName() {
    return s_activeName;
}

Signal<const std::string&>& Loaded() {
    static Signal<const std::string&> signal;
    return signal;
}

void Advance() {
    if (!s_request) return;
    const Request request = *s_request;
    const bool wasReady = std::exchange(request.load->progress, SceneLoad::kReady) == SceneLoad::kReady;
    if (!wasReady || !request.load->allowActivation) return;

    // Cleared before LoadNow, so that a load asked for while the scene is being built stays for
    // the next Advance.
    s_request.reset();
    request.load->progress = 1;
    request.load->isDone = true;
    LoadNow(request.name);
}

} // namespace engine::Scenes

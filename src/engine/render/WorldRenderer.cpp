#include "engine/render/WorldRenderer.h"

#include "engine/anim/Animator.h"
#include "engine/gui/EffectGraphic.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Effect.h"
#include "engine/render/Gl.h"
#include "engine/render/GroundCircle.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Picture.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scenery.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Description.h"

namespace engine {
namespace {

void DrawVisuals(const Camera& camera, glm::ivec2 pixels) {
    DrawList list(View(camera, pixels));
    for (const Visual* visual : Visual::All())
        if (camera.cullingMask >> visual->Owner().Layer() & 1) visual->Draw(list);
    list.Render();
}

std::vector<ScreenEffect*> EffectsOf(const Camera& camera) {
    std::vector<ScreenEffect*> effects;
    for (const auto& component : camera.Owner().Components()) {
        auto* effect = dynamic_cast<ScreenEffect*>(component.get());
        if (effect && effect->IsRunning() && effect->shader && effect->IsNeeded()) effects.push_back(effect);
    }
    return effects;
}

/// Binds where the picture goes while that many effects have yet to read it: one of two spare targets in turn, and at
/// last the camera's own, or the canvas on its way to the screen. Returns the texture of a spare one.
const gl::Texture* BindDestination(const Camera& camera, glm::ivec2 pixels, std::ptrdiff_t readersLeft,
                                   const gl::Canvas* canvas) {
    if (readersLeft == 0) {
        if (camera.target)
            camera.target->Target().Bind();
        else if (canvas)
            canvas->Bind();
        else
            Renderer::BindScreen();
        return nullptr;
    }
    static std::array<std::optional<gl::Target>, 2> spares;
    std::optional<gl::Target>& spare = spares.at(static_cast<std::size_t>(readersLeft) % spares.size());
    if (!spare || spare->Size() != pixels) spare.emplace(pixels);
    spare->Bind();
    return &spare->ColorTexture();
}

void DrawCamera(const Camera& camera, glm::ivec2 pixels, const gl::Canvas* canvas = nullptr) {
    const std::vector<ScreenEffect*> effects = EffectsOf(camera);
    const auto readsSource = [](const ScreenEffect* effect) { return effect->shader->ReadsSource(); };
    auto readersLeft = std::count_if(effects.begin(), effects.end(), readsSource);

    const gl::Texture* picture = BindDestination(camera, pixels, readersLeft, canvas);
    gl::Clear(camera.background);
    DrawVisuals(camera, pixels);
    for (ScreenEffect* effect : effects) {
        const gl::Texture* source = nullptr;
        if (readsSource(effect))
            source = std::exchange(picture, BindDestination(camera, pixels, --readersLeft, canvas));
        effect->Run(camera, source);
    }
}

/// A camera that draws to the screen goes through a canvas where the quality level draws the world smaller than the
/// screen or with several samples a pixel.
void DrawToScreen(const Camera& camera, glm::ivec2 pixels) {
    const DrawQuality quality = DrawQuality::Current();
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Vec2(pixels) * quality.worldScale)), glm::ivec2(1));
    if (size == pixels && quality.samples <= 1) return DrawCamera(camera, pixels);
    static std::optional<gl::Canvas> canvas;
    if (!canvas || canvas->Size() != size || canvas->Samples() != quality.samples)
        canvas.emplace(size, quality.samples);
    DrawCamera(camera, size, &*canvas);
    Renderer::BindScreen();
    canvas->CopyToBound(pixels);
}

template <class T>
void Register(const std::string& name, const std::string& element) {
    RegisterComponent<T>(name);
    RegisterElement(element, {name});
}

} // namespace

void InstallWorldRenderer() {
    Register<Camera>("Camera", "camera");
    Register<Scenery>("Scenery", "scenery");
    Register<Sprite>("Sprite", "sprite");
    Register<WorldText>("WorldText", "world-text");
    Register<GroundCircle>("GroundCircle", "ground-circle");
    Register<Effect>("Effect", "effect");
    Register<Trail>("Trail", "trail");
    RegisterComponent<Model>("Model");
    RegisterComponent<Animator>("Animator");
    RegisterElement("model", {"Model", "Animator"});
    RegisterComponent<EffectGraphic>("EffectGraphic");
    RegisterElement("ui-effect", {"Box", "EffectGraphic"});
    RegisterComponent<ScreenEffect>("ScreenEffect");

    Renderer::AddPass(DrawStage::Offscreen, [](glm::ivec2) {
        for (const Camera* camera : Camera::All())
            if (camera->target) DrawCamera(*camera, camera->target->Size());
    });
    Renderer::AddPass(DrawStage::World, [](glm::ivec2 pixels) {
        for (const Camera* camera : Camera::All())
            if (!camera->target) DrawToScreen(*camera, pixels);
    });

    Markup::AddCheck("mesh", [](const std::string& path) { Resources::Require<Mesh>(path); });
    Markup::AddCheck("overlay", [](const std::string& path) { Resources::Require<Overlay>(path); });
    Resources::AddFileCheck(".glsl",
                            [](const std::string& path) { Resources::Require<ScreenShader>(path)->Program(); });
}

} // namespace engine

/*
 * Registers the world's components and elements, and adds the two passes that draw cameras: those
 * with a target of their own, and those that draw to the screen. Both end in DrawCamera, which
 * binds a destination, clears it, draws the visuals and then runs the camera's screen effects in
 * turn. Effects that read the picture so far make it hop between two shared spare targets; the
 * last such hop lands on the real destination.
 */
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

#include <functional>

namespace engine {
namespace {

void DrawVisuals(const Camera& camera, glm::ivec2 pixels) {
    DrawList list(View(camera, pixels));
    // The shift binds tighter than the `&`: layer 3 is drawn when bit 3 of the mask is set.
    for (const Visual* visual : Visual::All())
        if (camera.cullingMask >> visual->Owner().Layer() & 1) visual->Draw(list);
    list.Render();
}

// Effects run in the order of the components on the camera's object. The pointers are meant for
// the current draw only.
std::vector<ScreenEffect*> EffectsOf(const Camera& camera) {
    std::vector<ScreenEffect*> effects;
    for (const auto& component : camera.Owner().Components()) {
        auto* effect = dynamic_cast<ScreenEffect*>(component.get());
        if (effect && effect->IsRunning() && effect->shader && effect->IsNeeded()) effects.push_back(effect);
    }
    return effects;
}

/// Binds the final destination of a camera that draws to the screen.
using ScreenBinder = std::function<void()>;

/// Binds where the picture goes while that many effects have yet to read it: one of two spare targets in turn, and at
/// last the camera's own, or the screen's. Returns the texture of a spare one.
const gl::Texture* BindDestination(const Camera& camera, glm::ivec2 pixels, std::ptrdiff_t readersLeft,
                                   const ScreenBinder& bindScreen) {
    if (readersLeft == 0) {
        camera.target ? camera.target->Target().Bind() : bindScreen();
        return nullptr;
    }
    static std::array<std::optional<gl::Target>, 2> spares;
    // Consecutive counts differ in parity, so an effect never reads the target it draws to. Three
    // readers use spares 1, 0 and 1, then the final destination. The spares are shared by all
    // cameras and rebuilt when the size changes.
    std::optional<gl::Target>& spare = spares.at(static_cast<std::size_t>(readersLeft) % spares.size());
    if (!spare || spare->Size() != pixels) spare.emplace(pixels);
    spare->Bind();
    return &spare->ColorTexture();
}

// With one reading effect, the visuals go to spare 1, and the effect reads that while drawing to
// the final destination. With none, everything is drawn there directly.
void DrawCamera(const Camera& camera, glm::ivec2 pixels, const ScreenBinder& bindScreen = Renderer::BindScreen) {
    const std::vector<ScreenEffect*> effects = EffectsOf(camera);
    const auto readsSource = [](const ScreenEffect* effect) { return effect->shader->ReadsSource(); };
    auto readersLeft = std::count_if(effects.begin(), effects.end(), readsSource);

    // Must come before the clear, which acts on whatever is bound.
    const gl::Texture* picture = BindDestination(camera, pixels, readersLeft, bindScreen);
    gl::Clear(camera.background);
    DrawVisuals(camera, pixels);
    for (ScreenEffect* effect : effects) {
        const gl::Texture* source = nullptr;
        // The next destination is bound before the effect runs, and the exchange hands over the
        // texture of the previous one. An effect that reads nothing gets a null source and draws
        // over the current picture.
        if (readsSource(effect))
            source = std::exchange(picture, BindDestination(camera, pixels, --readersLeft, bindScreen));
        effect->Run(camera, source);
    }
}

/// A camera that draws to the screen goes first into a picture of several samples a pixel where the quality level asks
/// for it, and that is resolved onto the screen.
void DrawToScreen(const Camera& camera, glm::ivec2 pixels) {
    const DrawQuality quality = DrawQuality::Current();
    if (quality.samples <= 1) return DrawCamera(camera, pixels);
    // Kept between frames, and rebuilt only when the size or the number of samples changes. Being
    // static, it needs no capture in the binder below.
    static std::optional<gl::Canvas> canvas;
    if (!canvas || canvas->Size() != pixels || canvas->Samples() != quality.samples)
        canvas.emplace(pixels, quality.samples);
    DrawCamera(camera, pixels, [] { canvas->Bind(); });
    // The copy goes to whatever is bound, so the screen has to be bound again first.
    Renderer::BindScreen();
    canvas->CopyToBound();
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
    // Not through Register, since this element brings two components.
    RegisterComponent<Model>("Model");
    RegisterComponent<Animator>("Animator");
    RegisterElement("model", {"Model", "Animator"});
    RegisterComponent<EffectGraphic>("EffectGraphic");
    RegisterElement("ui-effect", {"Box", "EffectGraphic"});
    // Has no element of its own, so markup adds it to an object by its class name.
    RegisterComponent<ScreenEffect>("ScreenEffect");

    // The screen's size is ignored here: each target has its own.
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

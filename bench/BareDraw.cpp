// The floor for drawing a match: its figures and ground in bare instanced draws, and one full-screen pass.

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scenery.h"
#include "engine/render/ScreenEffect.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int kColumns = 16;
constexpr float kSpacing = 1.3f;
constexpr float kMatchCameraSize = 20;

Vec3 Slot(int index, int count) {
    return Vec3(index % kColumns - kColumns / 2, 0, (index - count / 2) / kColumns) * kSpacing;
}

Object& BuildStage() {
    InstallEngine();
    // The sample stage is test equipment, kept beside the tests' own assets.
    static const bool added = (Resources::AddFolder(Resources::ProgramFolder() + "/test-assets"), true);
    (void)added;
    Object& stage = Instantiate("Sample/Stage");
    Camera::Main()->orthographicSize = kMatchCameraSize;
    Camera::Main()->Owner().Add<ScreenEffect>().shader =
        std::make_shared<ScreenShader>("void main() { color = vec4(0.0, 0.0, 0.0, vUv.y * 0.3); }");
    // Shaders are compiled by the first frame, which is not to be measured.
    Renderer::DrawFrame();
    Renderer::Finish();
    return stage;
}

/// The batches are gathered once: no objects and no poses.
void BareDraw(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const Object& stage = BuildStage();
    const Camera& camera = *Camera::Main();
    DrawList list(View(camera, Device::ScreenSize()));
    stage.GetInChildren<Scenery>()->Draw(list);
    const auto figure = Resources::Require<Mesh>("Models/Units/Warrior");
    for (int i = 0; i < count; ++i) list.AddMesh(*figure, glm::translate(Mat4(1), Slot(i, count)), {});

    for (auto _ : state) {
        Renderer::BindScreen();
        gl::Clear(kBlack);
        list.Render();
        camera.Owner().Require<ScreenEffect>().Run(camera, nullptr);
        Renderer::Finish();
    }
    World::Clear();
}

/// The same figures as running models, drawn as the game draws a frame.
void DrawModels(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Object& stage = BuildStage();
    for (int i = 0; i < count; ++i) {
        Object& figure = Instantiate("CharactersMode/Prefab/warrior_1", &stage);
        figure.SetLocalPosition(Slot(i, count));
        figure.Require<Animator>().SetTrigger("run");
    }
    for (auto _ : state) {
        World::RunFrame(1.f / 30);
        Renderer::DrawFrame();
        Renderer::Finish();
    }
    World::Clear();
}

BENCHMARK(BareDraw)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawModels)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

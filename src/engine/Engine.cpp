/*
 * Sets up the engine's subsystems one after another, from the platform to the skeletons, then has
 * the world run `Tween::AdvanceAll` in its update phase.
 */
#include "engine/Engine.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Install.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Install.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Builder.h"
#include "engine/scene/World.h"

#include <utility>

namespace engine {

void InstallEngine() {
    static bool installed = false;
    // The flag is set before any work, so a call made during the installation also returns here.
    if (std::exchange(installed, true)) return;

    InstallPlatform();
    InstallScene();
    InstallPhysics();
    InstallNavigation();
    InstallAudio();
    InstallPictures();
    InstallWorldRenderer();
    InstallGui();
    InstallSkeletons();
    World::AddSystem(Phase::Update, Tween::AdvanceAll);
}

} // namespace engine

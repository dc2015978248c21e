#pragma once

#include <functional>
#include <string>

namespace game {
class UIWindowBase;
}

namespace game::playtest {

/// Writes one PNG of every scene, window, model and effect into the folder.
void WriteGallery(const std::string& folder);

/// Fills a window of that class with plausible data after the gallery has opened it; windows that read the records
/// need none. The gallery's own samples are registered by `WriteGallery`.
void AddGallerySample(const std::string& windowClass, std::function<void(UIWindowBase&)> fill);

/// The samples of the chests, shop and daily windows.
void AddEconomySamples();
/// The samples of the soldier, hero, equipment and skill windows.
void AddProgressionSamples();
/// One picture of each lobby page.
void WriteLobbyPages(const std::string& folder);
/// The samples of the windows that no flow opens.
void AddDevtoolsSamples();

/// A staged moment that the gallery pictures as "NAME.png": the stage sets up its scene and returns how many seconds
/// run before the picture is taken.
void AddGalleryStage(const std::string& name, std::function<float()> stage);

/// Prepares what a scene reads before the gallery loads it, for scenes that are entered with data in hand.
void AddGallerySceneSample(const std::string& scene, std::function<void()> prepare);

} // namespace game::playtest

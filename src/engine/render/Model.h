#pragma once

// Shows a mesh at its object, with a blob shadow, posed by the `Animator` beside it if there is one.

#include "engine/render/Skin.h"
#include "engine/render/Visual.h"

#include <cstdint>
#include <functional>

namespace engine {

class Animator;
class Mesh;

class Model : public Visual {
public:
    using MaterialFilter = std::function<bool(const std::string& material)>;

    static void Describe(Description<Model>& description);

    const Mesh* GetMesh() const { return m_mesh.get(); }
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    /// Null until one is set.
    const Skin* GetSkin() const { return m_skin.get(); }
    /// Dresses the materials whose names pass the filter, or all; the others wear the mesh's own colours.
    void SetSkin(std::shared_ptr<const Skin> skin, const MaterialFilter& filter = nullptr);

    /// The overlay stays, and is read whenever the model is drawn.
    void AddOverlay(std::shared_ptr<const Overlay> overlay) { m_overlays.push_back(std::move(overlay)); }
    const std::vector<std::shared_ptr<const Overlay>>& Overlays() const { return m_overlays; }

    void Draw(DrawList& list) const override;

    bool castsShadow = true;
    /// A prop that turns see-through where it would hide the focus of the view.
    bool fades = false;

protected:
    void OnAlive() override;

private:
    Color BlendedOverlay() const;

    std::shared_ptr<const Mesh> m_mesh;
    std::shared_ptr<const Skin> m_skin;
    std::uint8_t m_skinnedMaterials = 0; ///< One bit for each.
    std::vector<std::shared_ptr<const Overlay>> m_overlays;
    Ref<Animator> m_animator;
};

} // namespace engine

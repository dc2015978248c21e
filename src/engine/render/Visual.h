#pragma once

// Base of everything that cameras draw. While it runs, each camera that sees its layer asks it to add itself to the
// frame; a game that is not drawn pays nothing for it.

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class DrawList;

/// How something flat lies: facing the camera, on the ground beneath the figures, level but over them, or in the
/// object's own x and y.
BOOST_DEFINE_ENUM_CLASS(Plane, Screen, Ground, Flat, Local)

class Visual : public Component {
public:
    static void Describe(Description<Visual>& description);
    ~Visual() override;

    /// Every running visual.
    static const std::vector<Visual*>& All();

    virtual void Draw(DrawList& list) const = 0;

    int sortingOrder = 0; ///< Higher draws over lower. Solid meshes ignore it.

protected:
    void OnEnable() override;
    void OnDisable() override { Unlist(); }

private:
    static constexpr std::size_t kUnlisted = static_cast<std::size_t>(-1);

    void Unlist();

    std::size_t m_slot = kUnlisted;
};

} // namespace engine

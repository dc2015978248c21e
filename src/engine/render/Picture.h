#pragma once

// A picture: an SVG resource, or the image of a render target. Loading reads only its size; it is rasterised when it is
// first drawn, and again when it is drawn much larger or smaller. See docs/pictures.md for variants and includes.

#include "engine/base/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace gl {
class Texture;
class Target;
} // namespace gl

/// The borders of a nine-slice picture, in its own units.
struct SliceBorders {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return left + top + right + bottom <= 0; }
};

class Picture {
public:
    /// For `Resources::Load<Picture>`. `path` has no ".svg" and may end in rules, as in "Equip/axe_0?grey". Null when
    /// there is no such resource; throws when it is malformed.
    static std::shared_ptr<Picture> Load(std::string_view path);

    /// From the complete text of an SVG.
    Picture(std::string path, std::string svg);
    /// A blank picture of that many pixels, for a camera to draw into.
    explicit Picture(glm::ivec2 pixels);
    ~Picture();

    const std::string& Path() const { return m_path; }
    /// The root's `width` and `height`.
    Vec2 Size() const { return m_size; }
    /// The root's `data-slice="left top right bottom"`.
    const SliceBorders& Slice() const { return m_slice; }

    /// The texture for drawing at about `scale` pixels to the unit. Its alpha is premultiplied, and (0, 0) is the
    /// bottom left corner.
    const gl::Texture& Texture(float scale = 1) const;
    /// What to draw into, with a depth buffer; only for a picture made blank.
    gl::Target& Target() const;

private:
    std::string m_path;
    std::string m_svg;
    Vec2 m_size{0};
    SliceBorders m_slice;
    mutable std::map<int, std::unique_ptr<gl::Texture>> m_textures; ///< by the power of two of their scale
    mutable std::unique_ptr<gl::Target> m_target;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace engine

#pragma once

// The light that falls on every mesh, figures and ground alike: a warm sun from the upper left over a cool sky, which
// add up to white on level ground. The mesh shader and whoever must know a colour as it is drawn share it.

#include "engine/base/Math.h"

#include <string>

namespace engine::Lighting {

/// Unit vector towards the sun, in world space.
inline constexpr Vec3 kToSun{-0.46f, 0.70f, -0.546f};
inline constexpr Vec3 kSun{0.50f, 0.47f, 0.36f};
/// From straight above, and bounced up from the ground.
inline constexpr Vec3 kSky{0.65f, 0.671f, 0.748f};
inline constexpr Vec3 kBounce{0.62f, 0.56f, 0.60f};

/// What a face turned to the unit `normal` multiplies its paint by.
Vec3 Light(Vec3 normal);
/// A colour painted on a face turned to `normal`, with the brightness that its shape gives it (1 for unchanged), as it
/// is drawn; each channel at most 1.
Color Lit(Color paint, Vec3 normal, float brightness = 1);
/// The same as GLSL: the constants and `vec3 Light(vec3 normal)`.
std::string Glsl();

} // namespace engine::Lighting

/*
 * Works out the light on a face, and writes the same constants and formula as shader text, so a
 * change to the formula in `Light` must be made in `Glsl` too.
 */
#include "engine/render/Lighting.h"

#include <fmt/format.h>

namespace engine::Lighting {
namespace {

std::string Vec(Vec3 v) {
    return fmt::format("vec3({}, {}, {})", v.x, v.y, v.z);
}

} // namespace

Vec3 Light(Vec3 normal) {
    // Level ground has normal.y = 1, which takes the sky alone plus 0.7 of the sun: for red, 0.65
    // + 0.7 * 0.5 = 1.
    return glm::mix(kBounce, kSky, normal.y * 0.5f + 0.5f) + kSun * std::max(glm::dot(normal, kToSun), 0.f);
}

Color Lit(Color paint, Vec3 normal, float brightness) {
    const Vec3 drawn = glm::min(Vec3(paint.r, paint.g, paint.b) * brightness * Light(normal), Vec3(1));
    return {drawn.x, drawn.y, drawn.z, paint.a};
}

std::string Glsl() {
    // The doubled braces come out of fmt as single ones.
    return fmt::format(R"(
const vec3 kToSun = {};
const vec3 kSun = {};
const vec3 kSky = {};
const vec3 kBounce = {};
vec3 Light(vec3 normal) {{
    return mix(kBounce, kSky, normal.y * 0.5 + 0.5) + kSun * max(dot(normal, kToSun), 0.0);
}}
)",
                       Vec(kToSun), Vec(kSun), Vec(kSky), Vec(kBounce));
}

} // namespace engine::Lighting

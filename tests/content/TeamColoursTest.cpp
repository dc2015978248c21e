// Measures the team colours against the battlefields' grounds, both as the match draws them, and against each other, as
// a player's eye would tell them apart.

#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Skin.h"
#include "engine/scene/Markup.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

/// Colours two shades apart by less than this are hard to tell apart in a crowd (the distance in the CIE Lab space).
constexpr float kReads = 30;
constexpr float kApart = 20;

Vec3 Lab(const Color& color) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const float r = linear(color.r), g = linear(color.g), b = linear(color.b);
    const Vec3 xyz{(0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f, 0.2126f * r + 0.7152f * g + 0.0722f * b,
                   (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f};
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.f / 116; };
    return {116 * f(xyz.y) - 16, 500 * (f(xyz.x) - f(xyz.y)), 200 * (f(xyz.y) - f(xyz.z))};
}

float Distance(const Color& a, const Color& b) {
    return glm::length(Lab(a) - Lab(b));
}

float Chroma(const Color& color) {
    const Vec3 lab = Lab(color);
    return std::hypot(lab.y, lab.z);
}

std::string Hex(const Color& color) {
    const auto byte = [](float c) { return static_cast<int>(std::lround(c * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

/// Every colour a battlefield's ground is painted in: its base, bands and paths, and each kind of patch, those that a
/// repeat scatters too, each once.
std::vector<Color> GroundOf(const std::string& field) {
    const auto markup = Resources::Require<Markup>("Battlefields/" + field);
    std::vector<Color> shades;
    const std::function<void(const MarkupNode&)> collect = [&](const MarkupNode& node) {
        if (node.Has("color")) {
            const Color shade = node.Require<Color>("color");
            if (std::ranges::none_of(shades, [&](const Color& seen) { return Hex(seen) == Hex(shade); }))
                shades.push_back(shade);
        }
        for (const MarkupNode& child : node.children) collect(child);
    };
    for (const MarkupNode& part : markup->root.children)
        for (const MarkupNode& ground : part.children)
            if (part.tag == "scenery" && ground.tag == "ground") collect(ground);
    return shades;
}

Color Team(int number) {
    return Skin::Load(fmt::format("CharactersModeColor/warrior/warrior_{}", number))->team;
}

/// How the match camera looks down at the field: it stands 21 up and 30 back.
const float kCameraPitch = std::atan2(21.f, 30.f);

/// A soldier's team colour as the match draws it: each face painted in it, lit as it is turned and shaded as its shape
/// says, averaged over what the camera sees of it as the soldier faces each of eight ways.
Color AsDrawn(const std::string& prefab, Color team) {
    const Mesh& mesh = *Instantiate("CharactersMode/Prefab/" + prefab).Require<Model>().GetMesh();
    const auto& corners = mesh.Vertices();
    const auto& indices = mesh.Indices();
    Vec3 sum(0);
    float seen = 0;
    for (int heading = 0; heading < 8; ++heading) {
        const float yaw = glm::radians(45.f * static_cast<float>(heading));
        const Vec3 toCamera{std::sin(yaw) * std::cos(kCameraPitch), std::sin(kCameraPitch),
                            std::cos(yaw) * std::cos(kCameraPitch)};
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const MeshVertex& a = corners[indices[i]];
            const MeshVertex& b = corners[indices[i + 1]];
            const MeshVertex& face = corners[indices[i + 2]]; // a triangle takes its paint from its last corner
            if (face.paint != MeshVertex::kTeam) continue;
            const Vec3 normal = glm::normalize(Vec3(face.normal[0], face.normal[1], face.normal[2]) / 127.5f - 1.f);
            const float area = glm::length(glm::cross(b.position - a.position, face.position - a.position)) / 2;
            const float weight = area * std::max(glm::dot(normal, toCamera), 0.f);
            const Color drawn = Lighting::Lit(team, normal, face.color[3] / 127.5f);
            sum += Vec3(drawn.r, drawn.g, drawn.b) * weight;
            seen += weight;
        }
    }
    const Vec3 mean = sum / seen;
    return {mean.x, mean.y, mean.z};
}

TEST(TeamColours, EverySoldierReadsOnEveryBattlefieldAsDrawn) {
    for (const char* field : {"Grassland", "Desert", "Ice", "Swamp"}) {
        std::vector<Color> ground;
        for (const Color& paint : GroundOf(field)) ground.push_back(Lighting::Lit(paint, kUp));
        ASSERT_GE(ground.size(), 4u) << field;
        for (const char* unit : {"warrior_1", "archer_1", "knight_1", "mage_1", "monster_1"})
            for (int team = 1; team <= 12; ++team) {
                const Color drawn = AsDrawn(unit, Team(team));
                for (const Color& shade : ground)
                    // A pale figure on pale ground stands on the dark rim that pale figures cast.
                    EXPECT_TRUE(Distance(drawn, shade) >= kReads || (IsPale(Team(team)) && IsPale(shade)))
                        << field << ": " << unit << " of team " << team << " " << Hex(Team(team)) << ", drawn "
                        << Hex(drawn) << ", on " << Hex(shade) << ": " << Distance(drawn, shade);
            }
    }
}

TEST(TeamColours, NeutralsAreGreyerThanTheTeamsAndDarkerThanThePaleOnes) {
    const Color neutral = Team(13);
    for (int team = 1; team <= 12; ++team) {
        EXPECT_GE(Distance(neutral, Team(team)), kApart) << team;
        if (IsPale(Team(team))) {
            EXPECT_LT(Lab(neutral).x, Lab(Team(team)).x - 20) << team;
        }
        for (int other = 1; other < team; ++other) EXPECT_GE(Distance(Team(other), Team(team)), kApart) << team;
    }
    EXPECT_LT(Chroma(neutral), 8);
    // The white and the indigo teams are the only other ones with little colour; they differ from it in lightness.
    for (int team = 1; team <= 12; ++team)
        if (Chroma(Team(team)) < 30) {
            EXPECT_GT(std::abs(Lab(neutral).x - Lab(Team(team)).x), 25) << team;
        }
}

} // namespace
} // namespace engine

#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Skin.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// One unit kind's model, the family of its skins and the material that those skins dress.
struct UnitModel {
    const char* prefab;
    const char* skins;
    const char* material;
    std::size_t mostTriangles;
    bool stomps; ///< The qilin alone has a "skill" clip of its own.
};

constexpr UnitModel kUnits[] = {
    {"warrior_1", "warrior/warrior_", "warrior_1", 220, false},
    {"archer_1", "archer/archer_", "archer_1", 220, false},
    {"knight_1", "knight/knight_", "knight_1", 360, false},
    {"mage_1", "mage/mage_", "mage_1", 220, false},
    {"monster_1", "monster/monster_", "monster_1", 440, true},
    {"dianwei_1", "chengyaojin/chengyaojin_", "dianwei_1", 1200, false},
    {"lvbu_1", "lvbu/lvbu_", "lvbu_1", 1200, false},
    {"diaochan_1", "diaochan/diaochan_qi_", "diaochan_1", 1200, false},
    {"zhaoyun_1", "zhaoyun/zhaoyun_qizi_", "zhaoyun_1", 1200, false},
    {"zhouyu_1", "zhouyu/qi_", "zhouyu_1", 1200, false},
};

std::size_t Triangles(const Mesh& mesh) {
    return mesh.Indices().size() / 3;
}

TEST(UnitModels, CarryAnchorsClipsAndTheSkinnedMaterial) {
    for (const UnitModel& unit : kUnits) {
        SCOPED_TRACE(unit.prefab);
        Object& object = Instantiate(std::string("CharactersMode/Prefab/") + unit.prefab);
        const Mesh& mesh = *object.Require<Model>().GetMesh();
        for (const char* anchor : {"gongji", "shouji", "buff"}) EXPECT_TRUE(object.FindChild(anchor)) << anchor;

        std::vector<std::string> clips;
        for (const PoseClip& clip : mesh.Clips()) clips.push_back(clip.name);
        ASSERT_FALSE(clips.empty());
        EXPECT_EQ(clips.front(), "idle"); // the state a fresh unit stands in
        for (const char* clip : {"run", "attack", "death"}) EXPECT_TRUE(std::ranges::count(clips, clip)) << clip;
        EXPECT_EQ(std::ranges::count(clips, "skill"), unit.stomps ? 1 : 0);
        EXPECT_LE(Triangles(mesh), unit.mostTriangles);

        // A recruit changes colour only where the skinned material is painted in the team colour.
        const auto& materials = mesh.Materials();
        const auto skinned = std::ranges::find(materials, unit.material);
        ASSERT_NE(skinned, materials.end());
        const auto index = static_cast<std::uint8_t>(skinned - materials.begin());
        EXPECT_TRUE(std::ranges::any_of(mesh.Vertices(), [&](const MeshVertex& vertex) {
            return vertex.material == index && vertex.paint == MeshVertex::kTeam;
        }));
        // Other materials (a knight's horse) must not pass for the skinned one.
        for (const std::string& other : materials) {
            EXPECT_TRUE(other == unit.material || other.find(unit.material) == std::string::npos) << other;
        }
    }
}

TEST(UnitModels, EachFamilyHasThirteenDistinctSkins) {
    for (const UnitModel& unit : kUnits) {
        std::vector<Skin> skins;
        for (int number = 1; number <= 13; ++number) {
            const auto skin = Resources::Load<Skin>(fmt::format("CharactersModeColor/{}{}", unit.skins, number));
            ASSERT_TRUE(skin) << unit.skins << number;
            EXPECT_EQ(std::ranges::count(skins, *skin), 0) << unit.skins << number;
            skins.push_back(*skin);
        }
    }
}

} // namespace
} // namespace engine

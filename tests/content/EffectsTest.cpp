/*
 * Builds the game's effect and projectile templates straight from their XML files and checks which
 * components each one carries. Both kinds need a PoolObject. Effects must also have an Effect and
 * no ShootMove, while projectiles must have the ShootMove.
 */
#include "app/Launch.h"
#include "core/pool/PoolObject.h"
#include "engine/render/Effect.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Markup.h"
#include "engine/scene/Resources.h"
#include "match/ShootMove.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace game {
namespace {

// Units fetch these from the pool by name, so each must exist with a pool component; projectiles also fly themselves.
constexpr const char* kEffects[] = {
    "FX/Attack/jian_boom",           "FX/Attack/huoqiu_boom",
    "FX/Characters/vfx_fuhuo",       "FX/Characters/vfx_shengxing",
    "FX/Characters/vfx_jisha",       "FX/Characters/vfx_die_Blood",
    "FX/Characters/zhaomu_glowline", "FX/Characters/vfx_sleep",
    "FX/Skill/vfx_suduxian",         "FX/Skill/vfx_hudun",
    "FX/Skill/vfx_xuanyun",          "FX/Skill/diaochan/vfx_diaochan_hit_skill00",
};
// Kept apart from the effects because the two lists are held to opposite rules about ShootMove.
constexpr const char* kProjectiles[] = {"FX/Attack/jian_dandao", "FX/Attack/huoqiu_dandao",
                                        "FX/Skill/diaochan/vfx_diaochan_dandao_skill00"};

/// The game's own template, not a test's stand-in of the same name.
Object& BuildGameTemplate(const std::string& path) {
    // The list is static so that each markup outlives the call, since the builder is given a
    // reference to its root node. A file that cannot be opened raises no error here: it just gives
    // empty text to the parser.
    static std::vector<std::shared_ptr<Markup>> kept;
    std::ifstream file(Resources::ProgramFolder() + "/assets/" + path + ".xml");
    std::ostringstream text;
    text << file.rdbuf();
    kept.push_back(Markup::FromText(text.str(), path));
    return Builder::BuildTemplate(kept.back()->root, nullptr);
}

TEST(Effects, ThatUnitsNameArePooledAndProjectilesFly) {
    // Comes first, since the templates use the game's own components.
    InstallGame();
    for (const char* path : kEffects) {
        Object& effect = BuildGameTemplate(path);
        EXPECT_TRUE(effect.Get<PoolObject>() && effect.Get<Effect>()) << path;
        EXPECT_FALSE(effect.Get<ShootMove>()) << path;
    }
    for (const char* path : kProjectiles) {
        Object& projectile = BuildGameTemplate(path);
        EXPECT_TRUE(projectile.Get<PoolObject>() && projectile.Get<ShootMove>()) << path;
    }
}

} // namespace
} // namespace game

/*
 * Follows pooled objects from creation through return and reuse to cleaning. An object is taken by
 * its resource path, parked when it is returned and handed out again later. The tests keep
 * references that turn false once their object is destroyed, which shows what the pool has let go.
 */
#include "core/CoreFixture.h"
#include "core/pool/GameObjectManager.h"

namespace game {
namespace {

using namespace GameObjectManager;
using Pool = CoreFixture;

TEST_F(Pool, ReusesTheOldestLivingObject) {
    Object& field = Object::Create("Field");
    const Ref<PoolObject> arrows[] = {&GetPoolObject("Pool/Arrow"), &GetPoolObject("Pool/Arrow"),
                                      &GetPoolObject("Pool/Arrow")};
    for (const auto& arrow : arrows) DestroyPoolObject(*arrow);
    EXPECT_FALSE(arrows[1]->Owner().IsActive());
    EXPECT_THAT(ErrorOf([&] { DestroyPoolObject(*arrows[1]); }), testing::HasSubstr("Repeat Destroy GameObject !"));
    // The oldest parked arrow dies inside the pool, so the next request must pass over it and take
    // the second.
    arrows[0]->Owner().Destroy();
    RunSeconds(0.125f);

    EXPECT_EQ(&GetPoolObject("Pool/Arrow", &field), arrows[1].Get());
    EXPECT_TRUE(arrows[1]->Owner().IsActive());
    EXPECT_EQ(arrows[1]->Owner().Path(), "Field/Arrow");

    // Cleaning destroys the parked third arrow and spares the second, which is in use.
    CleanPool_New();
    RunSeconds(0.125f);
    EXPECT_TRUE(arrows[1]);
    EXPECT_FALSE(arrows[2]);
}

TEST_F(Pool, FilesAnObjectUnderItsCurrentNameAndMayParkItAwake) {
    Object& parked = Instantiate("Pool/Parked");
    DestroyPoolObject(parked.Require<PoolObject>());
    EXPECT_EQ(parked.Path(), "ObjectPool/Parked");
    // This object stays active while parked and is moved far away instead, whereas the arrow is
    // switched off.
    EXPECT_TRUE(parked.IsActive());
    EXPECT_EQ(parked.Position(), Vec3(9000));

    PoolObject& renamed = GetPoolObject("Pool/Parked");
    // The return files it under the name it has at that moment, so "Parked" finds nothing
    // afterwards.
    renamed.Owner().SetName("Hero");
    DestroyPoolObject(renamed);
    EXPECT_FALSE(IsExist_New("Parked"));
    EXPECT_TRUE(IsExist_New("Hero"));
}

TEST_F(Pool, ADelayedReturnSkipsADestroyedObject) {
    PoolObject& doomed = GetPoolObject("Pool/Parked");
    DestroyPoolObject(doomed, 1);
    DestroyPoolObject(GetPoolObject("Pool/Arrow"), 1);
    doomed.Owner().Destroy();
    // An eighth of a second short of the delay nothing has been returned; the next step reaches
    // exactly 1.
    RunSeconds(0.875f);
    EXPECT_FALSE(IsExist_New("Arrow"));
    RunSeconds(0.125f);
    EXPECT_TRUE(IsExist_New("Arrow"));
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(Pool, RefusesWhatIsMissingOrNotPooled) {
    EXPECT_EQ(CreateGameObject("Pool/Plain").Name(), "Plain");
    EXPECT_EQ(ErrorOf([] { CreateGameObject("Nothing"); }), "CreateGameObject error dont find :Nothing");
    // The same resource can be created directly, but the pool demands a PoolObject on it.
    EXPECT_EQ(ErrorOf([] { GetPoolObject("Pool/Plain"); }),
              "CreatPoolObject error : ->Pool/Plain<- not is PoolObject !");
}

} // namespace
} // namespace game

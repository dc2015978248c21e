// The engine's sample scene and the interface kit's sheets live with the tests: they must still load and work
// whenever the engine or the kit changes.

#include "app/GameFixture.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scenes.h"
#include "playtest/SampleCrowd.h"

namespace game {
namespace {

class SampleScene : public GameFixture {
protected:
    SampleScene() { RegisterComponent<SampleCrowd>("SampleCrowd"); }
};

TEST_F(SampleScene, CaptainGathersTheSoldiersHisCircleTouches) {
    Scenes::LoadNow("Sample");
    const Object& leader = *Object::Find("Crowd/Leader");
    std::vector<Object*> soldiers = Object::Find("Crowd")->Children();
    std::erase_if(soldiers, [&](const Object* child) { return child == &leader || !child->Get<NavAgent>(); });
    ASSERT_EQ(soldiers.size(), 9u);

    kit::Run(40);
    const auto close = std::ranges::count_if(
        soldiers, [&](const Object* soldier) { return Distance(soldier->Position(), leader.Position()) < 4.5f; });
    EXPECT_EQ(close, 9) << "the followers should keep up with the captain";
}

TEST_F(SampleScene, KitSheetsOpen) {
    Scenes::LoadNow("Kit");
    kit::Run(0.5f);
    for (const char* name : {"SampleWindow", "SampleListWindow"}) {
        EXPECT_NE(UIManager::OpenUIWindow(name), nullptr) << name;
        kit::Run(0.5f);
        UIManager::CloseAllUI();
    }
}

} // namespace
} // namespace game

#pragma once

// The scene between two others. It clears what the scene just left behind (windows, handlers, timers, pooled objects,
// cached countdowns), loads the target in the background and shows a tip meanwhile; before a matched game it acts out
// the gathering of the eleven opponents and draws their names.

#include "core/Game.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Scenes.h"

#include <array>

namespace game {

class LoadingScene : public Component {
public:
    static void Describe(Description<LoadingScene>& description);
    static LoadingScene* Instance() { return s_instance.Get(); }

    static constexpr std::array<const char*, 9> kTips{"小提示:升级小弟可以快速提升战力",
                                                      "小提示:升级大哥可以提升战力",
                                                      "小提示:在适当的时机释放技能可改变战局",
                                                      "小提示:击败对手大哥可以获得敌方全部小弟",
                                                      "小提示:武将碎片可用于大哥解锁和进阶",
                                                      "小提示:宝箱和段位提升可以获取装备，装备提升大哥战力",
                                                      "小提示:大哥和小弟进阶后将会解锁技能",
                                                      "小提示:队伍壮大后，移速将会下降",
                                                      "小提示:钻石可以用于购买技能"};

    /// Raised during the clean-up, for the controllers of other scenes to forget their instances.
    static inline Signal<> s_forgetInstances;

    Ref<Object> matchBg;
    Ref<Text> matchText;
    Ref<Text> matchNumText;
    Ref<Text> matchNameText;
    Ref<Text> tipText;
    Ref<Text> matchTipText;
    Ref<Image> logoImg;
    /// The panel's title, and the emblem that stands where the countdown digit will; both may be absent.
    Ref<Text> matchTitle;
    Ref<Object> matchIcon;
    std::vector<std::string> tipString;
    std::shared_ptr<SceneLoad> async;

protected:
    void OnAlive() override;
    void OnStart() override;

private:
    /// Begins the load of the target with activation held back; false for a scene that does not exist.
    bool BeginLoad(const std::string& scene);
    Routine LoadLevelScene(std::string scene);
    Routine StartMatch();
    Routine StartGame();
    Routine Gather(const char* gathered);

    static inline Ref<LoadingScene> s_instance;
};

} // namespace game

#pragma once

// The map window: five swipeable cards, the four battle maps that open one by one as the tier rises and one that is
// not open yet. It only shows; the match picks its map from the player's level.

#include "lobby/LevelScrollView.h"
#include "ui/UIWindowBase.h"

namespace game {

/// The cards unlocked at a player level: 0 to this index.
int UnlockedMapBand(int level);

class SelectMapItem : public Component {
public:
    static void Describe(Description<SelectMapItem>& description);
    void InitMap(int index, int unlocked);
    void UpUnlock(int index);
    void UpLock(int index);

    Ref<Image> bgImg;
    Ref<Text> infoText, stageText;
    Ref<Object> lockObj;
};

class SelectMapScrollView : public PagerBase {
public:
    static void Describe(Description<SelectMapScrollView>& description);
    void InitManager(int allItemNum, Vec2 pageItemSize, int pageNum, bool isShowAnim);
    using PagerBase::InitManager;

protected:
    void AfterChange(bool init) override;
};

class SelectMapWindow : public UIWindowBase {
public:
    static void Describe(Description<SelectMapWindow>& description);
    static SelectMapWindow* Instance() { return s_instance.Get(); }
    static const char* Title(int index);

    void OnOpen() override;
    void ChangePage(int index);

    Ref<SelectMapScrollView> scorellView;
    std::string mapObj = "UI/SelectMapWindow/SelectMapItem";
    Ref<Object> mapObjParent;
    Ref<Text> titleText;
    std::vector<Ref<SelectMapItem>> mapList;
    int itemNum = 5;

private:
    Routine MoveSelect();
    static inline Ref<SelectMapWindow> s_instance;
};

} // namespace game

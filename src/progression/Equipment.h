#pragma once

// The equipment windows. The heroes share six slots; an item fits the slot of its `Type`. A slot button shows what is
// worn and a dot when the backpack holds something stronger for it; the wear list puts an item on; the item detail
// shows one item and merges copies into the next; the backpack lists the hero shards and the items held.

#include "data/profile/EquipData.h"
#include "engine/gui/Gui.h"
#include "ui/UIWindowBase.h"

namespace game {

class GuidMask;

class EquipBtn : public Component {
public:
    static void Describe(Description<EquipBtn>& description);
    void InitEquiBtn(int posEquip);
    void OnClickEquip();

    Ref<Image> bg, nomal, icon;
    Ref<Text> levelText;
    int equipID = EquipData::kEmpty;
    Ref<Object> red;
    /// The slot's number, as the `Type` text of the items that fit it.
    std::string equipType;
    Inventory EquipDic;
    float FightingNum = 0;
};

class EquipWearInfoItem : public Component {
public:
    static void Describe(Description<EquipWearInfoItem>& description);
    void InitEquip(int id, int num);
    void ShowUporDown();
    void OnClickWearEquip();
    void OnClickChangeEquip() { OnClickWearEquip(); }

    Ref<Text> nameText;
    Ref<Image> iconBg, icon;
    Ref<Text> fightingCapacityText;
    Ref<Object> okBtn, wearBtn, changeBtn;
    int equipID = 0;
    float FightingNum = 0;
    float fightingNumOffset = 0;
};

class EquipWearWindow : public UIWindowBase {
public:
    static void Describe(Description<EquipWearWindow>& description);
    /// Lists the owned items of slot `type`; the first argument is not used.
    void InitEquip(int equipID, const std::string& type);

    std::string equipPrefab = "UI/EquipWearWindow/EquipWearInfoItem";
    Ref<Object> equipPrefabParTra, noEquipObj;
    std::vector<Ref<EquipWearInfoItem>> euipList;
    Inventory EquipDic;
};

class EquipInfoWindow : public UIWindowBase {
public:
    static void Describe(Description<EquipInfoWindow>& description);
    /// `openType` 1 is the merge view, any other the worn slot's view.
    void InitEuiqpInfo(int equipID, int num, bool showFX, int openType, bool showRed);
    void ShowUporDown();
    void OnClickUpStage();
    void OnClickChange();
    void OnClickWear();
    void OnClickTakeOff();

    int equipID = 0;
    Ref<Text> nameText, levelText, fightingCapacityText, infoText;
    Ref<Image> qualityImage, iconImage, progressImage;
    Ref<Text> progressText;
    Ref<Object> WearBtn, TakeOffBtn, ChangeBtn, UPStageBtn, UnUPStageBtn;
    /// The merge price, as bare digits: the merge reads it back.
    Ref<Text> upStageText, unUpStageText;
    Ref<Object> Up, Down;
    Ref<Text> upText, downText;
    Ref<Object> guidMak;
    /// Highlights the merge while the lobby guide runs.
    Ref<GuidMask> guidBntMak;
    Ref<Object> upStageFX, wearState, red;
    float FightingNum = 0;
    float fightingNumOffset = 0;
};

class GeneralEquipItem : public Component {
public:
    static void Describe(Description<GeneralEquipItem>& description);
    void Init(int id, int num);
    void UseQualityToGetLevel(int id, int num);
    void OnClickSkillInfo();

    int ID = 0, Num = 0;
    Ref<Image> bg, icon;
    Ref<Text> level;
    Ref<Image> progressImage;
    Ref<Text> progressText;
    Ref<Object> wearState, red;
};

class DebrisItem : public Component {
public:
    static void Describe(Description<DebrisItem>& description);
    void InitDebris(CharacterProfession hero);

    Ref<Image> iconImg;
    Ref<Text> debrisText;
};

class EquipWindow : public UIWindowBase {
public:
    static void Describe(Description<EquipWindow>& description);
    /// Kept while the window is hidden, so that a merge rebuilds the hidden grid.
    static EquipWindow* Instance() { return s_instance.Get(); }
    void OnOpen() override;
    void InitEquip();

    std::string EquipPrefab = "UI/EquipWindow/GeneralEquipItem";
    std::string DebrisPrefab = "UI/EquipWindow/DebrisItem";
    Ref<Object> EquipPrefabParTra, noEquipObj;
    std::vector<Ref<GeneralEquipItem>> euipList;
    Inventory EquipDic;

private:
    static inline Ref<EquipWindow> s_instance;
};

/// A window with no content of its own.
class EquipmentWindow : public UIWindowBase {
public:
    static void Describe(Description<EquipmentWindow>& description);
};

} // namespace game

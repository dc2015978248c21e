#pragma once

// The two windows that end a hero challenge fight. The win pays at once, as it opens: one hero shard drawn by weight
// and 10 to 19 diamonds. The lose window advises growing stronger and leads to the lobby page that does it; it also
// ends a lost activity match, where it points at the soldiers.

#include "data/Enums.h"
#include "match/MatchHooks.h"
#include "ui/UIWindowBase.h"

#include <string>

namespace game {

class BattleWinWindow : public UIWindowBase {
public:
    static void Describe(Description<BattleWinWindow>& description);

    void OnOpen() override;
    void InitHeroDebrid(int itemID, int num);
    void SetDebrisIcon(CharacterProfession hero);
    void OnClickOk();

    Ref<Text> debridNameText, debridNumText, diamondNumText;
    Ref<Image> debridImage;
};

class BattleLoseWindow : public UIWindowBase, public MatchResultWindow {
public:
    static void Describe(Description<BattleLoseWindow>& description);

    void OnOpen() override;
    /// 1 after a hero challenge, any other value after an activity match.
    void InitType(int type);
    void InitFromMatch(int type) override { InitType(type); }
    void OnClickOk();
    void OnClickOk2();

    Ref<Object> btnObj1, btnObj2;
    Ref<Text> tipInfoText;
};

} // namespace game

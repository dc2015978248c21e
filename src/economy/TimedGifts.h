#pragma once

// The online treasure, which pays for the time the game has been open (up to eight hours' worth), the meal gifts at
// noon and dusk, and the gift-code window.

#include "engine/gui/Gui.h"
#include "engine/gui/InputField.h"
#include "ui/UIWindowBase.h"

namespace game {

class AtlineWindow : public UIWindowBase {
public:
    static void Describe(Description<AtlineWindow>& description);

    void OnOpen() override;
    void Gethave();
    void Closethis();

    Ref<Text> text1, text2;
    Ref<Image> img1, img2;
    /// What each bar fills up to, in eight hours: a bar that has only begun still says what it measures.
    Ref<Text> cap1, cap2;
    double gold = 0;
};

/// Which meal an hour belongs to: "eat1" at noon, "eat2" at dusk, none otherwise.
const char* MealOfHour(int hour);

class EatWindow : public UIWindowBase {
public:
    static void Describe(Description<EatWindow>& description);

    void UseGoldAddLife();
    void UseVideoAddLife();
    void ClosePanel();
};

/// The pack a code redeems: the last unredeemed pack whose list holds it, 0 for none.
int RedeemingPack(const std::string& code, const std::array<std::vector<std::string>, 3>& lists,
                  const std::array<bool, 3>& redeemed);

class DuihuanWindow : public UIWindowBase {
public:
    static void Describe(Description<DuihuanWindow>& description);

    void OnOpen() override;
    void okget();
    int getnum() const;
    void Closethis();

    Ref<InputField> iputid;
    std::vector<std::string> havema1, havema2, havema3;
};

} // namespace game

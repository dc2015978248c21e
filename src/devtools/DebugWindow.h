#pragma once

// The developers' panel, opened from the fight page in development mode. It edits currencies, stars and shards, flips
// the display and advert switches that gameplay reads, sets the three match parameters (which act only outside release
// mode), wipes the records and moves the offline time back an hour. The switches themselves live in `DebugSwitches`.

#include "engine/gui/Dropdown.h"
#include "engine/gui/InputField.h"
#include "ui/UIWindowBase.h"

#include <optional>

namespace game {

class DebugWindow : public UIWindowBase {
public:
    /// What the amount buttons change: the dropdown's option index.
    enum class KeyType {
        AddGems,
        AddCoins,
        AddLevel,
        AddDWFragment,
        AddLBFragment,
        AddDCFragment,
        AddZYFragment,
        AddZGFragment,
    };

    static void Describe(Description<DebugWindow>& description);

    /// Stars stay within this range when the panel changes them.
    static constexpr int kMaxStars = 440;

    /// The tab-separated export that `gdgdfhdg` rewrites; empty leaves it alone. Taken from the settings.
    static inline std::string exportFile;

    void OnOpen() override;
    void OnItemValueChange(Dropdown& change);
    void OnInputValueChange();
    void OnSpeedChange();
    void OnTeamNumChange();
    void OnSoliderNumChange();
    void OnClickChangeState(int type);
    void OnClickAddBtn();
    void OnClickDecreaseBtn();
    void OnClickAddStar(int num);
    void OnClickAddGems();
    void OnClickAddCoins();
    void OnClickTestPush();
    void onClickDeleteAcount();
    void OnClickOfflineTime();

    /// Marks the first guide done outside release mode.
    static void skipGuide();
    /// The MD5 digest of the text's bytes as 32 lowercase hexadecimal digits.
    static std::string EncryptString(const std::string& str);
    /// Replaces the second tab-separated field of every line after the header of `exportFile` by its digest.
    static void gdgdfhdg();
    /// One line of that export as the tool rewrites it; the header and lines without a second field stay as they are.
    static std::string EncryptExportLine(const std::string& line);

    /// A number field's whole number: nothing for an empty text or "-", and also for text that is no whole number.
    struct FieldNumber {
        bool empty = false;
        std::optional<int> value;
    };
    static FieldNumber ReadField(const std::string& text);

    Ref<Dropdown> dropdown;
    Ref<InputField> inputTxt;
    Ref<InputField> inputTxt1;
    Ref<InputField> inputTxt2;
    Ref<InputField> inputTxt3;
    /// The labels of the seven toggles, in toggle order.
    std::vector<Ref<Text>> textList;

    KeyType currentType = KeyType::AddGems;
    int addnum = 10000;

private:
    /// The records are gone or the offline time is set: quit before anything can be saved over them.
    static void QuitWithoutSaving();
};

} // namespace game

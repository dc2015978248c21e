/*
 * Reads the panel's number fields and turns button presses into changes to `UserData`,
 * `DebugSwitches` and the saved records. Choosing a dropdown entry sets `currentType` and fills in
 * an amount, typing updates `addnum`, and the add and decrease buttons then act on that pair. The
 * three match fields write straight to `DebugSwitches`. Wiping the records and shifting the
 * offline time both end in `QuitWithoutSaving`, so their order of writing, blocking saves and
 * quitting matters. The last functions replace a field of an export file with its MD5 digest.
 */
#include "devtools/DebugWindow.h"

#include "core/ApplicationManager.h"
#include "core/persistence/RecordManager.h"
#include "data/DebugSwitches.h"
#include "data/Enums.h"
#include "data/profile/ProfileRecords.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Md5.h"
#include "engine/base/Strings.h"
#include "engine/gui/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"
#include "lobby/GameEntry.h"
#include "services/GamePush.h"

#include <fmt/format.h>

namespace game {
namespace {

// Holds the address of a switch, so a click flips the variable in `DebugSwitches` itself rather
// than a copy.
struct Toggle {
    bool* value;
    const char* name;
};

/// In toggle order; a label is the name followed by "开" or "关".
const std::array<Toggle, 7> kToggles{{
    {&DebugSwitches::WheelShow, "方向"},
    {&DebugSwitches::HeadInfoShow, "AI名字"},
    {&DebugSwitches::HeroSkillShow, "武将技能"},
    {&DebugSwitches::CharactarSkillShow, "角色技能"},
    {&DebugSwitches::ADShow, "广告"},
    {&DebugSwitches::LaJiHuaShow, "垃圾话"},
    {&DebugSwitches::ZHANLIShow, "战力"},
}};

/// The amount that the dropdown puts in the field for each target.
constexpr std::array<const char*, 8> kDefaultAmounts{"10000", "10000000", "5", "10", "10", "10", "10", "10"};

// Shard targets follow the currencies and stars in `KeyType`, so their first value, 3, stands for
// index 0 of `kHeroKinds`.
constexpr int kFirstShardTarget = static_cast<int>(DebugWindow::KeyType::AddDWFragment);
constexpr int kOfflineHourBack = 3600;
constexpr const char* kOfflineKey = "OfflineTime";

// `AddZGFragment` is 7, which gives index 7 - 3 = 4. The shard entries of `KeyType` must therefore
// keep the order of `kHeroKinds`. A target before the shards gives a negative index that becomes
// huge as a `size_t`.
CharacterProfession ShardHero(DebugWindow::KeyType type) {
    return kHeroKinds.at(static_cast<std::size_t>(static_cast<int>(type) - kFirstShardTarget));
}

} // namespace

// The registered names are plain strings, so renaming a member in C++ does not change the name it
// is registered under.
void DebugWindow::Describe(Description<DebugWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("dropdown", &DebugWindow::dropdown);
    d.Field("inputTxt", &DebugWindow::inputTxt);
    d.Field("inputTxt1", &DebugWindow::inputTxt1);
    d.Field("inputTxt2", &DebugWindow::inputTxt2);
    d.Field("inputTxt3", &DebugWindow::inputTxt3);
    d.Field("textList", &DebugWindow::textList);
    d.Handler("OnSpeedChange", &DebugWindow::OnSpeedChange);
    d.Handler("OnTeamNumChange", &DebugWindow::OnTeamNumChange);
    d.Handler("OnSoliderNumChange", &DebugWindow::OnSoliderNumChange);
    d.Handler("OnClickChangeState", &DebugWindow::OnClickChangeState);
    d.Handler("OnClickAddBtn", &DebugWindow::OnClickAddBtn);
    d.Handler("OnClickDecreaseBtn", &DebugWindow::OnClickDecreaseBtn);
    d.Handler("OnClickAddStar", &DebugWindow::OnClickAddStar);
    d.Handler("OnClickAddGems", &DebugWindow::OnClickAddGems);
    d.Handler("OnClickAddCoins", &DebugWindow::OnClickAddCoins);
    d.Handler("OnClickTestPush", &DebugWindow::OnClickTestPush);
    d.Handler("onClickDeleteAcount", &DebugWindow::onClickDeleteAcount);
    d.Handler("OnClickOfflineTime", &DebugWindow::OnClickOfflineTime);
}

// Callers tell three results apart: "" or "-" sets `empty` and they use their fallback, "25" gives
// the value 25, and "abc" gives neither, so they keep the old setting. A lone "-" counts as empty
// because it is how typing a negative number begins.
DebugWindow::FieldNumber DebugWindow::ReadField(const std::string& text) {
    if (text.empty() || text == "-") return {.empty = true};
    return {.value = TryParse<int>(text)};
}

void DebugWindow::OnOpen() {
    // A blank or unreadable field leaves `addnum` as it was here, whereas clearing the field later
    // sets it to 0.
    if (const auto amount = ReadField(inputTxt->GetText()).value) addnum = *amount;
    // Opening again replaces the listeners rather than adding more.
    dropdown->changed.Remove(this);
    dropdown->changed.Add(this, [this](int) { OnItemValueChange(*dropdown); });
    inputTxt->changed.Remove(this);
    inputTxt->changed.Add(this, [this](const std::string&) { OnInputValueChange(); });
    inputTxt1->SetText(fmt::format("{}", DebugSwitches::speed));
    inputTxt2->SetText(std::to_string(DebugSwitches::teamNum));
    inputTxt3->SetText(std::to_string(DebugSwitches::soldierNum));
}

// Choosing entry 1 writes "10000000" and makes `addnum` 10000000. The explicit call at the end
// updates `addnum` even if setting the text does not notify the listener. An index outside the
// table leaves the text alone.
void DebugWindow::OnItemValueChange(Dropdown& change) {
    const int value = change.Value();
    // The option index is cast directly, so the dropdown's options must be in the order of
    // `KeyType`.
    currentType = static_cast<KeyType>(value);
    if (value >= 0 && value < static_cast<int>(kDefaultAmounts.size()))
        inputTxt->SetText(kDefaultAmounts[static_cast<std::size_t>(value)]);
    OnInputValueChange();
}

void DebugWindow::OnInputValueChange() {
    const FieldNumber number = ReadField(inputTxt->GetText());
    if (number.empty)
        addnum = 0;
    else if (number.value)
        addnum = *number.value;
}

// Only whole numbers are accepted, so unreadable text keeps the current speed; clearing the field
// restores 1.
void DebugWindow::OnSpeedChange() {
    const FieldNumber number = ReadField(inputTxt1->GetText());
    if (number.empty)
        DebugSwitches::speed = 1;
    else if (number.value)
        DebugSwitches::speed = static_cast<float>(*number.value);
}

void DebugWindow::OnTeamNumChange() {
    const FieldNumber number = ReadField(inputTxt2->GetText());
    // Clearing the field means the maximum, not the minimum; a typed 0 is raised to 1.
    if (number.empty)
        DebugSwitches::teamNum = DebugSwitches::kMaxTeams;
    else if (number.value)
        DebugSwitches::teamNum = std::clamp(*number.value, 1, DebugSwitches::kMaxTeams);
}

void DebugWindow::OnSoliderNumChange() {
    const FieldNumber number = ReadField(inputTxt3->GetText());
    // An empty field falls back to 40, while a whole number is stored as typed.
    if (number.empty)
        DebugSwitches::soldierNum = 40;
    else if (number.value)
        DebugSwitches::soldierNum = *number.value;
}

void DebugWindow::OnClickChangeState(int type) {
    if (type < 0 || type >= static_cast<int>(kToggles.size())) return;
    const Toggle& toggle = kToggles[static_cast<std::size_t>(type)];
    *toggle.value = !*toggle.value;
    // `at` throws when a label is missing, so `textList` needs one entry per toggle. Switching on
    // type 4 shows "广告开".
    textList.at(static_cast<std::size_t>(type))->SetText(fmt::format("{}{}", toggle.name, *toggle.value ? "开" : "关"));
}

void DebugWindow::OnClickAddBtn() {
    UserData& user = UserData::Instance();
    switch (currentType) {
    case KeyType::AddGems: return user.AddDiamond(addnum, OutputWay::Default);
    case KeyType::AddCoins: return user.AddCoin(addnum, OutputWay::Default);
    case KeyType::AddLevel: return OnClickAddStar(addnum);
    // Everything that is not gems, coins or stars is taken as a shard target and looked up by
    // `ShardHero`.
    default: return user.AddHeroDebris(ShardHero(currentType), addnum, OutputWay::Default);
    }
}

// Gems and coins have their own removal calls with a `ConsumeWay`; stars and shards are lowered by
// adding the negated amount.
void DebugWindow::OnClickDecreaseBtn() {
    UserData& user = UserData::Instance();
    switch (currentType) {
    case KeyType::AddGems: return user.DelDiamond(addnum, ConsumeWay::Default);
    case KeyType::AddCoins: return user.DelCoin(addnum, ConsumeWay::Default);
    case KeyType::AddLevel: return OnClickAddStar(-addnum);
    default: return user.AddHeroDebris(ShardHero(currentType), -addnum, OutputWay::Default);
    }
}

void DebugWindow::OnClickAddStar(int num) {
    UserData& user = UserData::Instance();
    // With a limit of 440, a sum of 445 is stored as 440 and a sum of -7 as 0.
    user.SetScore(std::clamp(profile::Sum(user.GetScore(), num), 0, kMaxStars));
    // Levels, tiers and the tier-up popup are worked out again as the lobby loads.
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

// The sign of `addnum` picks the direction: 500 adds 500, while -500 removes 500, negated so that
// the removal call gets a positive amount.
void DebugWindow::OnClickAddGems() {
    if (addnum >= 1)
        UserData::Instance().AddDiamond(addnum, OutputWay::Default);
    else
        UserData::Instance().DelDiamond(-addnum, ConsumeWay::Default);
}

void DebugWindow::OnClickAddCoins() {
    if (addnum >= 1)
        UserData::Instance().AddCoin(addnum, OutputWay::Default);
    else
        UserData::Instance().DelCoin(-addnum, ConsumeWay::Default);
}

void DebugWindow::OnClickTestPush() {
    if (GamePush::Instance) GamePush::Instance->TestPush();
}

void DebugWindow::QuitWithoutSaving() {
    // Pausing and quitting save the online time, the offline moment and other records; any of those would undo the
    // button.
    RecordManager::StopSaving();
    Preferences::StopSaving();
    // Quitting comes last, since the saves it sets off must already be blocked in both stores.
    Device::RequestQuit();
}

void DebugWindow::onClickDeleteAcount() {
    RecordManager::CleanAllRecord();
    QuitWithoutSaving();
}

void DebugWindow::OnClickOfflineTime() {
    Preferences::SetString(kOfflineKey, std::to_string(UserData::Instance().GetTimeStamp(true) - kOfflineHourBack));
    // The new time is flushed at once because `QuitWithoutSaving` stops the preferences from
    // saving.
    Preferences::Flush();
    QuitWithoutSaving();
}

void DebugWindow::skipGuide() {
    if (ApplicationManager::isRelease()) return;
    UserData::Instance().SetGuid1();
    RecordManager::SaveRecord("Guid", "isGuidByLevelScen", true);
}

std::string DebugWindow::EncryptString(const std::string& str) {
    return Md5Hex(str);
}

// Splits at every tab and joins with a space after each field, so "a", "b", "c" become "a", the
// digest of "b", "c" and a trailing space. The result holds no tab, so a second pass finds a
// single field and returns the line unchanged.
std::string DebugWindow::EncryptExportLine(const std::string& line) {
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        // The last field has no tab after it and takes the rest of the line; empty fields between
        // two tabs are kept.
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    if (fields.size() < 2) return line;
    fields[1] = EncryptString(fields[1]);
    std::string result;
    for (const std::string& field : fields) result.append(field).append(" ");
    return result;
}

void DebugWindow::gdgdfhdg() {
    if (exportFile.empty()) return Console::Warning("no export file is set");
    auto lines = Files::ReadLines(exportFile);
    if (!lines) return Console::Warning(fmt::format("no export file at {}", exportFile));
    // Starts at 1 to leave the header alone. The whole file is already in memory, so it can be
    // written back to the same path.
    for (size_t i = 1; i < lines->size(); ++i) (*lines)[i] = EncryptExportLine((*lines)[i]);
    Files::WriteLines(exportFile, *lines);
}

} // namespace game

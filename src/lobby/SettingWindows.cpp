/*
 * Runs the settings controls and the rename, privacy and quit windows. A click changes the setting
 * first, then InitUI reads the settings again and redraws, so the controls show the state that is
 * kept and not the click itself. The window and the panel share one set of helpers for music,
 * sound and quality, while vibration is kept in the user data. A new name has to pass the word
 * filter before it is stored and the lobby is refreshed.
 */
#include "lobby/SettingWindows.h"

#include "core/audio/AudioPlayManager.h"
#include "core/persistence/RecordManager.h"
#include "core/resources/ResourceManager.h"
#include "data/DataManage.h"
#include "data/profile/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/scene/Description.h"
#include "lobby/LevelScene.h"
#include "lobby/LobbyHooks.h"
#include "services/AndroidManager.h"
#include "services/ServiceSettings.h"
#include "ui/UIManager.h"

#include <cctype>
#include <fmt/format.h>
#include <sstream>

namespace game {
namespace {

constexpr const char* kSettings = "GameSettingData";

// Treats the volume as a plain switch: anything above 0 becomes 0, and 0 becomes 1. SaveVolume
// takes no value, so the setter has to run before it.
void Flip(float volume, void (*set)(float), const char* name) {
    const int next = volume > 0 ? 0 : 1;
    Console::Info(fmt::format("  {}  {} ", name, next));
    set(static_cast<float>(next));
    AudioPlayManager::SaveVolume();
}

std::string Lower(std::string text) {
    // The cast matters because tolower is undefined for negative values, which the bytes of
    // Chinese UTF-8 text are wherever char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::optional<QualityStep> QualityOf(int quality) {
    switch (quality) {
    // Each label draws at its own engine level, so that a step up shows on the screen.
    case 1: return QualityStep{"标准", 0};
    case 2: return QualityStep{"高清", 1};
    case 3: return QualityStep{"超清", 2};
    // With no step returned, InitUI leaves the engine's quality level, the vertical sync and the
    // label as they are.
    default: return std::nullopt;
    }
}

int NextQuality(int quality) {
    return quality >= 1 && quality <= 3 ? quality % 3 + 1 : quality;
}

bool SettingSwitches::GetMusic() {
    // A missing record counts as volume 1, so music is on until it has been switched off.
    return RecordManager::GetFloatRecord(kSettings, "MusicVolume", 1) > 0;
}
bool SettingSwitches::GetSFX() {
    return RecordManager::GetFloatRecord(kSettings, "SFXVolume", 1) > 0;
}
void SettingSwitches::SetMusic() {
    // Takes no wanted state but reverses the present one: with music on, GetMusic is true, Flip
    // receives 1 and sets 0.
    Flip(GetMusic() ? 1 : 0, &AudioPlayManager::SetMusicVolume, "SetMusic");
}
void SettingSwitches::SetSFX() {
    Flip(GetSFX() ? 1 : 0, &AudioPlayManager::SetSFXVolume, "SetSFX");
}

void SettingSwitches::SetQuality() {
    // A missing record counts as quality 1, so the first click stores 2.
    RecordManager::SaveRecord(kSettings, "GameQuality",
                              NextQuality(RecordManager::GetIntRecord(kSettings, "GameQuality", 1)));
}

// A null control is skipped and the rest still takes effect, so a caller may lack some of them. As
// this also applies the stored quality, showing the panel or the window is enough to bring it into
// force.
void SettingSwitches::InitUI(Toggle* music, Toggle* sound, Text* quality) {
    if (music) music->SetOn(GetMusic(), false);
    if (sound) sound->SetOn(GetSFX(), false);
    ScreenRequests& screen = Device::Requests();
    if (const auto step = QualityOf(RecordManager::GetIntRecord(kSettings, "GameQuality", 1))) {
        screen.qualityLevel = step->engineLevel;
        screen.verticalSync = 1;
        if (quality) quality->SetText(step->label);
    }
    // Stands outside the quality check, so 60 frames are requested even when the stored quality is
    // not 1 to 3.
    screen.frameRate = 60;
}

void Setting::Describe(Description<Setting>& d) {
    d.Field("musicTra", &Setting::musicTra);
    d.Field("soundTra", &Setting::soundTra);
    d.Field("qualityBtn", &Setting::qualityBtn);
    d.Handler("OnClickMusic", &Setting::OnClickMusic);
    d.Handler("OnClickSound", &Setting::OnClickSound);
    d.Handler("OnClickQuality", &Setting::OnClickQuality);
    d.Handler("OnClickCopyQQ", &Setting::OnClickCopyQQ);
}
void Setting::InitUI() {
    SettingSwitches::InitUI(musicTra.Get(), soundTra.Get(), qualityBtn.Get());
}
void Setting::OnClickMusic() {
    // The switch must come before InitUI, which reads the settings back; the other way round the
    // toggle would show the old state.
    SettingSwitches::SetMusic();
    InitUI();
}
void Setting::OnClickSound() {
    SettingSwitches::SetSFX();
    InitUI();
}
void Setting::OnClickQuality() {
    SettingSwitches::SetQuality();
    InitUI();
}
void Setting::OnClickCopyQQ() {
    AndroidManager::Get().CopyQQ();
}

void SettingWindow::Describe(Description<SettingWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("musicTra", &SettingWindow::musicTra);
    d.Field("soundTra", &SettingWindow::soundTra);
    d.Field("zhendongTrs", &SettingWindow::zhendongTrs);
    d.Field("qualityBtn", &SettingWindow::qualityBtn);
    d.Field("versionText", &SettingWindow::versionText);
    d.Field("yinsi", &SettingWindow::yinsi);
    d.Field("duihuan", &SettingWindow::duihuan);
    d.Field("qqinfoObj", &SettingWindow::qqinfoObj);
    d.Field("qqText", &SettingWindow::qqText);
    d.Handler("OnClickMusic", &SettingWindow::OnClickMusic);
    d.Handler("OnClickSound", &SettingWindow::OnClickSound);
    d.Handler("OnClickQuality", &SettingWindow::OnClickQuality);
    d.Handler("OnClickZhendong", &SettingWindow::OnClickZhendong);
    d.Handler("OnClickCopyQQ", &SettingWindow::OnClickCopyQQ);
    d.Handler("OnClickDuihuan", &SettingWindow::OnClickDuihuan);
    d.Handler("OnClickYinsi", &SettingWindow::OnClickYinsi);
}

void SettingWindow::OnOpen() {
    InitUI();
    const std::string version = "当前版本号：v" + LobbySettings::version;
    const AndroidManager& android = AndroidManager::Get();
    if (Device::IsAndroid() && android.platform == AndroidPlatform::TOUTIAOJUHE) {
        static const std::map<std::string, std::string> kSuffixes{
            {"douying", "_1"}, {"XQ", "_2"}, {"youlianghui", "_3"}, {"corvane", "_4"}, {"chuanshanjia", "_5"}};
        // On this platform the version carries a mark for the channel: version 1.2 on channel "XQ"
        // reads v1.2_2. A channel that is not in the table leaves the text untouched.
        if (const auto suffix = kSuffixes.find(android.channel); suffix != kSuffixes.end())
            versionText->SetText(version + suffix->second);
    } else {
        versionText->SetText(version);
        if (Device::IsIOS()) {
            yinsi->SetActive(false);
            duihuan->SetActive(false);
        }
    }
    // The contact line is hidden on these three Android platforms, and on any device when no
    // contact number is configured.
    const bool quietChannel =
        Device::IsAndroid() && (android.platform == AndroidPlatform::TOUTIAOJUHE ||
                                android.platform == AndroidPlatform::HUAWEI || android.platform == AndroidPlatform::MI);
    const std::string group = ServiceSettings::Get("contactNumber");
    qqinfoObj->SetActive(!quietChannel && !group.empty());
    qqText->SetText("官方群：" + group);
}

void SettingWindow::InitUI() {
    SettingSwitches::InitUI(musicTra.Get(), soundTra.Get(), qualityBtn.Get());
    // Vibration comes from the user data and not from the settings record, so the shared helper
    // does not cover it.
    zhendongTrs->SetOn(UserData::Instance().GetZhenDong(), false);
}
void SettingWindow::OnClickMusic() {
    SettingSwitches::SetMusic();
    InitUI();
}
void SettingWindow::OnClickSound() {
    SettingSwitches::SetSFX();
    InitUI();
}
void SettingWindow::OnClickQuality() {
    SettingSwitches::SetQuality();
    InitUI();
}
void SettingWindow::OnClickZhendong() {
    UserData::Instance().SetZhenDong(!UserData::Instance().GetZhenDong());
    InitUI();
}
void SettingWindow::OnClickCopyQQ() {
    AndroidManager::Get().CopyQQ();
}
void SettingWindow::OnClickDuihuan() {
    // The flag defaults to false, so until it has been recorded as true a click shows only the
    // tip.
    if (RecordManager::GetBoolRecord("General", "UnLock", false)) {
        OpenWindowByName("DuihuanWindow");
        return;
    }
    UIManager::OpenTip("解锁武将功能后才可以使用");
}
void SettingWindow::OnClickYinsi() {
    OpenWindowByName("YinsiWindow");
}

BadWordFilter& BadWordFilter::Instance() {
    // Built on the first call and kept until the program ends, so the word file is read once and
    // later changes to it are not seen.
    static BadWordFilter filter;
    return filter;
}

BadWordFilter::BadWordFilter() {
    m_sources = {"Data/BadWords"};
    std::istringstream lines(ResourceManager::ReadTextFile("Data/BadWords"));
    for (std::string line; std::getline(lines, line);) {
        // Trimming comes first so that an indented '#' still marks a comment and a line of blanks
        // counts as empty. An empty word must not get into the list: find would report it in any
        // name, and no name would pass.
        line = std::string(Trim(line));
        if (!line.empty() && line.front() != '#') m_words.push_back(Lower(line));
    }
}

// Collects every reason instead of stopping at the first, and an empty result means the name is
// accepted. Words are matched as substrings without regard to ASCII case, so a listed "abc" also
// hits "xABCy".
std::vector<std::string> BadWordFilter::Matches(const std::string& name) const {
    std::vector<std::string> found;
    const std::string lower = Lower(name);
    for (const std::string& word : m_words)
        if (lower.find(word) != std::string::npos) found.push_back(word);
    for (const char* address : {"www.", "http", ".com", ".cn", ".net"})
        if (lower.find(address) != std::string::npos) found.push_back(address);
    // Counts over the original name, since the lowered copy has lost its capitals. The unsigned
    // char parameter keeps the character tests defined for bytes above 127.
    const auto count = [&](auto test) { return std::ranges::count_if(name, [&](unsigned char c) { return test(c); }); };
    const auto letters = count([](unsigned char c) { return std::isalpha(c); });
    // More than 70 percent capitals is too many, in whole numbers to avoid rounding. Three of four
    // letters give 30 > 28 and match, while seven of ten give 70 > 70 and do not. Names with fewer
    // than four letters are exempt.
    if (letters >= 4 && count([](unsigned char c) { return std::isupper(c); }) * 10 > letters * 7)
        found.push_back("excessive capitals");
    for (std::size_t run = 0, i = 0; i < name.size(); ++i) {
        run = std::ispunct(static_cast<unsigned char>(name[i])) ? run + 1 : 0;
        if (run == 3) found.push_back("excessive punctuation");
    }
    return found;
}

void PlayerNameWindow::Describe(Description<PlayerNameWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("renamText", &PlayerNameWindow::renamText);
    d.Handler("OnClikRename", &PlayerNameWindow::OnClikRename);
    d.Handler("OnClickRandomName", &PlayerNameWindow::OnClickRandomName);
}

void PlayerNameWindow::OnOpen() {
    for (const std::string& source : BadWordFilter::Instance().Sources()) Sources.push_back(source);
    renamText->SetText(UserData::Instance().GetUserName());
}

void PlayerNameWindow::OnClikRename() {
    // The trimmed name is the one that is checked and stored, and a name of blanks alone ends at
    // the tip below.
    const std::string name(Trim(renamText->GetText()));
    if (!name.empty()) {
        const std::vector<std::string> matches = BadWordFilter::Instance().Matches(name);
        if (matches.empty()) {
            Console::Info(name);
            // The name must be stored before RefreshName, which is not handed it. The lobby may be
            // absent, in which case only the stored name changes.
            UserData::Instance().SetUserName(name);
            if (LevelScene* lobby = LevelScene::Instance()) lobby->RefreshName();
            UIManager::CloseUIWindow(*this);
            return;
        }
        // The matches go to the log alone; the player sees the same general tip whatever the
        // reason.
        for (const std::string& match : matches) Console::Info(match);
    }
    UIManager::OpenTip("请输入正确的名字");
}

void PlayerNameWindow::OnClickRandomName() {
    // Only fills the input field. The name is stored when OnClikRename runs, and passes the same
    // filter as a typed one.
    renamText->SetText(DataManage::Instance().GetRandmoName());
}

void YinsiWindow::Describe(Description<YinsiWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Handler("Closethis", &YinsiWindow::Closethis);
}
void YinsiWindow::Closethis() {
    UIManager::CloseUIWindow(*this);
}

void ExitGameWindow::Describe(Description<ExitGameWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Handler("OnClickExitGame", &ExitGameWindow::OnClickExitGame);
}
void ExitGameWindow::OnClickExitGame() {
    Device::RequestQuit();
}

} // namespace game

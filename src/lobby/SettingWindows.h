#pragma once

// The lobby's small windows: the settings (music, sound, vibration, picture quality, version, community group), its
// smaller twin the settings panel, the rename window, the privacy text and the quit confirmation.

#include "engine/gui/InputField.h"
#include "engine/gui/Toggle.h"
#include "ui/UIWindowBase.h"

namespace game {

/// Picture quality 1 to 3: its label and the engine's quality level, the cheapest first.
struct QualityStep {
    const char* label;
    int engineLevel;
};
std::optional<QualityStep> QualityOf(int quality);
/// 1 becomes 2, 2 becomes 3, 3 becomes 1; any other value stays.
int NextQuality(int quality);

/// The switches shared by the window and the panel.
class SettingSwitches {
public:
    static bool GetMusic();
    static bool GetSFX();
    static void SetMusic();
    static void SetSFX();
    /// Steps the stored picture quality on to the next.
    static void SetQuality();
    /// Shows the switches and the quality, and applies the quality and the frame rate.
    static void InitUI(Toggle* music, Toggle* sound, Text* quality);
};

class Setting : public Component {
public:
    static void Describe(Description<Setting>& description);
    void InitUI();
    void OnClickMusic();
    void OnClickSound();
    void OnClickQuality();
    void OnClickCopyQQ();

    Ref<Toggle> musicTra, soundTra;
    Ref<Text> qualityBtn;

protected:
    void OnAlive() override { InitUI(); }
};

class SettingWindow : public UIWindowBase {
public:
    static void Describe(Description<SettingWindow>& description);
    void OnOpen() override;
    void InitUI();
    void OnClickMusic();
    void OnClickSound();
    void OnClickQuality();
    void OnClickZhendong();
    void OnClickCopyQQ();
    void OnClickDuihuan();
    void OnClickYinsi();

    Ref<Toggle> musicTra, soundTra, zhendongTrs;
    Ref<Text> qualityBtn, versionText;
    Ref<Object> yinsi, duihuan, qqinfoObj;
    Ref<Text> qqText;
};

/// Finds words that a player name must not contain.
class BadWordFilter {
public:
    static BadWordFilter& Instance();
    /// Every match in the name: listed words, addresses, shouting and runs of punctuation.
    std::vector<std::string> Matches(const std::string& name) const;
    const std::vector<std::string>& Sources() const { return m_sources; }

private:
    BadWordFilter();
    std::vector<std::string> m_words;
    std::vector<std::string> m_sources;
};

class PlayerNameWindow : public UIWindowBase {
public:
    static void Describe(Description<PlayerNameWindow>& description);
    void OnOpen() override;
    void OnClikRename();
    void OnClickRandomName();

    Ref<InputField> renamText;
    std::vector<std::string> Sources;
};

class YinsiWindow : public UIWindowBase {
public:
    static void Describe(Description<YinsiWindow>& description);
    void Closethis();
};

class ExitGameWindow : public UIWindowBase {
public:
    static void Describe(Description<ExitGameWindow>& description);
    void OnClickExitGame();
};

} // namespace game

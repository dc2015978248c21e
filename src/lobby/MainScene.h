#pragma once

// The first scene: the logo, a loading bar, the consent box and the two links. It loads the tutorial, or the lobby
// once the tutorial is done, and lets it in only when the bar is full and the box is ticked.

#include "core/Game.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Toggle.h"
#include "engine/scene/Scenes.h"

namespace game {

class MainScene : public Component {
public:
    static void Describe(Description<MainScene>& description);
    static MainScene* Instance() { return s_instance.Get(); }

    /// The scene that the first scene goes on to.
    static std::string FirstTarget();

    void OnClickbtn1();
    void OnClickbtn2();
    /// Bound to the consent box; the box's state is read each frame.
    void OnClickConsent() {}
    bool IsConsentGiven() const { return togobtn && togobtn->IsOn(); }
    /// Replaces the rows of the table of that name with downloaded text; false for a name it does not know, or text of
    /// another shape, which leaves the table as it was.
    static bool InitNetData(const std::string& name, const std::string& data);
    /// Downloads the tables from the configuration server; nothing starts it.
    Routine LoadCSV();

    Ref<Image> loadingLoadingProgress;
    Ref<Text> loadinCSVText;
    bool isLoadCsv = false;
    int loadCount = 0;
    float startTime = 0;
    Ref<Image> logoImg;
    Ref<Object> showzi;
    Ref<Toggle> togobtn;
    Ref<Object> showobj;
    std::shared_ptr<SceneLoad> async;
    std::vector<std::string> dataList;

protected:
    void OnAlive() override { s_instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    Routine LoadingText();
    Routine LoadScene();

    static inline Ref<MainScene> s_instance;
};

} // namespace game

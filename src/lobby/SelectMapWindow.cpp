/*
 * Builds the row of map cards each time the window opens and keeps the heading in step with the
 * card in front. The player's level becomes the highest unlocked index, which picks the open or
 * locked look of a card. After a short pause a routine starts the pager on that same index, and
 * the pager reports page changes back through the window's static instance.
 */
#include "lobby/SelectMapWindow.h"

#include "core/audio/AudioPlayManager.h"
#include "data/profile/UserData.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

namespace game {
namespace {

struct MapCard {
    const char* title;
    const char* info;
    const char* locked;
};
constexpr std::array kMaps{MapCard{"蛮荒草原", "一片荒芜的草原，是打架的好地方", ""},
                           MapCard{"狂风沙漠", "时常刮起沙尘暴，据说有神秘宝藏", "白银1段位解锁"},
                           MapCard{"极寒之地", "巨冷无比，常年积雪，寸步难行", "黄金1段位解锁"},
                           MapCard{"剧毒沼泽", "沼泽表面风平浪静，实则危机重重", "铂金1段位解锁"}};

} // namespace

int UnlockedMapBand(int level) {
    // Ten levels make a band: level 10 gives 9 / 10 = 0, level 11 gives 1, and from level 41 on
    // the result is held at 3.
    return level - 1 < 40 ? (level - 1) / 10 : 3;
}

void SelectMapItem::Describe(Description<SelectMapItem>& d) {
    d.Field("bgImg", &SelectMapItem::bgImg);
    d.Field("infoText", &SelectMapItem::infoText);
    d.Field("stageText", &SelectMapItem::stageText);
    d.Field("lockObj", &SelectMapItem::lockObj);
}

void SelectMapItem::InitMap(int index, int unlocked) {
    bgImg->LoadPicture(fmt::format("Map/map_{}", std::clamp(index, 0, 4)));
    // This must follow the first LoadPicture, because UpLock replaces the picture with its grey
    // variant for cards 1 to 3.
    if (index > unlocked)
        UpLock(index);
    else
        UpUnlock(index);
    // Card 4 has a picture but no row in the table, so its text is hidden and the array is not
    // read past its end.
    const bool described = index >= 0 && index < static_cast<int>(kMaps.size());
    infoText->Owner().SetActive(described);
    if (described) infoText->SetText(kMaps[static_cast<std::size_t>(index)].info);
}

void SelectMapItem::UpUnlock(int) {
    lockObj->SetActive(false);
    stageText->Owner().SetActive(false);
}

void SelectMapItem::UpLock(int index) {
    lockObj->SetActive(true);
    stageText->Owner().SetActive(true);
    if (index >= 1 && index <= 3) {
        bgImg->LoadPicture(fmt::format("Map/map_{}?grey", index));
        bgImg->color = {0.5f, 0.5f, 0.5f, 1};
        stageText->SetText(kMaps[static_cast<std::size_t>(index)].locked);
    } else {
        bgImg->color = {0, 0, 0, 1};
        stageText->SetText("暂未开放");
    }
}

void SelectMapScrollView::Describe(Description<SelectMapScrollView>& d) {
    d.Field("scrollRect", &SelectMapScrollView::scrollRect);
    d.Field("m_dragNum", &SelectMapScrollView::m_dragNum);
}

void SelectMapScrollView::InitManager(int allItemNum, Vec2, int pageNum, bool isShowAnim) {
    m_pageCount = allItemNum;
    // Pages lie evenly on a 0 to 1 range, so five cards are 1/4 = 0.25 apart. At least two cards
    // are needed, since one makes the divisor zero.
    m_pageAreaSize = 1.0f / static_cast<float>(allItemNum - 1);
    ChangePage(pageNum, isShowAnim, false);
}

void SelectMapScrollView::AfterChange(bool) {
    if (SelectMapWindow* window = SelectMapWindow::Instance()) window->ChangePage(m_nowPage);
}

const char* SelectMapWindow::Title(int index) {
    return index >= 0 && index < static_cast<int>(kMaps.size()) ? kMaps[static_cast<std::size_t>(index)].title : "???";
}

void SelectMapWindow::Describe(Description<SelectMapWindow>& d) {
    d.Extends<UIWindowBase>();
    d.Field("scorellView", &SelectMapWindow::scorellView);
    d.Field("mapObj", &SelectMapWindow::mapObj);
    d.Field("mapObjParent", &SelectMapWindow::mapObjParent);
    d.Field("titleText", &SelectMapWindow::titleText);
    d.Field("itemNum", &SelectMapWindow::itemNum);
}

void SelectMapWindow::OnOpen() {
    s_instance = this;
    mapObjParent->DestroyChildren();
    mapList.clear();
    const int unlocked = UnlockedMapBand(UserData::Instance().GetLevel());
    for (int index = 0; index < itemNum; ++index) {
        auto& card = Instantiate(mapObj, mapObjParent.Get()).Require<SelectMapItem>();
        mapList.emplace_back(&card);
        card.InitMap(index, unlocked);
    }
    StartRoutine(MoveSelect());
}

Routine SelectMapWindow::MoveSelect() {
    co_await Seconds(0.01f);
    // The cards exist by now, and the pager opens without animation on the best unlocked one:
    // level 25 opens page 2.
    scorellView->InitManager(itemNum, Vec2(0), UnlockedMapBand(UserData::Instance().GetLevel()), false);
}

void SelectMapWindow::ChangePage(int index) {
    AudioPlayManager::PlaySFX2D("menu");
    titleText->SetText(Title(index));
}

} // namespace game

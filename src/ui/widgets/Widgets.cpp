/*
 * Binds each widget class to the name that markup uses for it, in one function that must run
 * before markup naming these widgets is read.
 */
#include "ui/widgets/Widgets.h"

#include "engine/scene/Description.h"
#include "ui/widgets/ButtonAnimation.h"
#include "ui/widgets/CameraWidgets.h"
#include "ui/widgets/CenterOnChild.h"
#include "ui/widgets/EventPermeate.h"
#include "ui/widgets/ListViewDelegates.h"
#include "ui/widgets/ListViewPageScroll.h"
#include "ui/widgets/NestedScrolling.h"
#include "ui/widgets/Sorting.h"
#include "ui/widgets/TextPro.h"
#include "ui/widgets/TransitionManager.h"
#include "ui/widgets/UIImageMirror.h"
#include "ui/widgets/UIModelShowTool.h"

namespace game {

// The strings are separate from the C++ names: a class can be renamed without touching markup if
// its string stays, and the compiler does not notice a misspelt one. A new widget that markup
// should create needs a line here and its header above.
void RegisterWidgets() {
    RegisterComponent<ButtonAnimation>("ButtonAnimation");
    RegisterComponent<CenterOnChild>("CenterOnChild");
    RegisterComponent<EventPermeate>("EventPermeate");
    RegisterComponent<ImageEffectGrey>("ImageEffectGrey");
    RegisterComponent<LayerSort>("LayerSort");
    RegisterComponent<ListView>("ListView");
    RegisterComponent<ListViewCell>("ListViewCell");
    RegisterComponent<ListViewPageScroll>("ListViewPageScroll");
    RegisterComponent<ListViewSimpleDelegate>("ListViewSimpleDelegate");
    // The drag trigger that works with it has no entry, because `UIModelShowTool::AddDrag` adds it
    // from code.
    RegisterComponent<ModelRotate>("ModelRotate");
    RegisterComponent<NestedScrollRect>("NestedScrollRect");
    RegisterComponent<ParticleMask>("ParticleMask");
    RegisterComponent<Resolution>("Resolution");
    RegisterComponent<ScrollViewLayers>("ScrollViewLayers");
    RegisterComponent<SortingOrderOverrider>("SortingOrderOverrider");
    RegisterComponent<TextPro>("TextPro");
    RegisterComponent<TransitionManager>("TransitionManager");
    RegisterComponent<UIImageMirror>("UIImageMirror");
}

} // namespace game

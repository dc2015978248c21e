/*
 * Ties the interface to the engine in one call: component types are registered under names, and
 * most also get a markup element that lists the components it is made of. Two helpers cover the
 * repeated pairs, one for a plain box and one that adds an image. The input system, the drawing
 * pass and the immediate interface are hooked up last.
 */
#include "engine/gui/Install.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/Decorations.h"
#include "engine/gui/Dropdown.h"
#include "engine/gui/Gui.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Joystick.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/ScrollView.h"
#include "engine/gui/Toggle.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Registers the component, and an element that has it behind a box.
template <class T>
void RegisterBoxed(const std::string& name, const std::string& tag) {
    RegisterComponent<T>(name);
    RegisterElement(tag, {"Box", name});
}

/// The same for a control, which may have a picture of its own.
template <class T>
void RegisterControl(const std::string& name, const std::string& tag) {
    RegisterComponent<T>(name);
    // Parts are listed by registered name, so "button" brings a Box, an Image and the Button
    // itself.
    RegisterElement(tag, {"Box", "Image", name});
}

} // namespace

void InstallGui() {
    RegisterComponent<Box>("Box");
    RegisterElement("box", {"Box"});
    RegisterBoxed<Canvas>("Canvas", "canvas");
    RegisterBoxed<Image>("Image", "image");
    RegisterBoxed<Text>("Text", "text");
    RegisterBoxed<Row>("Row", "row");
    RegisterBoxed<Column>("Column", "column");
    RegisterBoxed<Grid>("Grid", "grid");
    RegisterBoxed<ScrollView>("ScrollView", "scroll");
    RegisterBoxed<Joystick>("Joystick", "joystick");
    RegisterControl<Button>("Button", "button");
    RegisterControl<Toggle>("Toggle", "toggle");
    RegisterControl<Slider>("Slider", "slider");
    RegisterControl<Scrollbar>("Scrollbar", "scrollbar");
    RegisterControl<InputField>("InputField", "input");
    RegisterControl<Dropdown>("Dropdown", "dropdown");
    // These four get no element, so no tag stands for them; they are known by component name only.
    RegisterComponent<ToggleGroup>("ToggleGroup");
    RegisterComponent<Spin>("Spin");
    RegisterComponent<Pulse>("Pulse");
    RegisterComponent<Bob>("Bob");

    // Touches are dispatched in the input phase.
    World::AddSystem(Phase::Input, Pointer::Dispatch);
    Renderer::AddPass(DrawStage::Interface, DrawInterface);
    ImmediateGui::Install();
}

} // namespace engine

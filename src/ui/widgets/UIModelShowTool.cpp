/*
 * Sets up a separate camera and stage for one model, renders it into a picture, and links drags on
 * an interface object to the model's rotation. `Create` comes first, as `AddDrag` needs the model
 * that it returns. From then on drag events pass through `ModelDragTrigger` to `ModelRotate`.
 */
#include "ui/widgets/UIModelShowTool.h"

#include "core/pool/GameObjectManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Description.h"

namespace game {
namespace {

constexpr int kUiLayer = 5;
constexpr int kPicturePixels = 512;
constexpr Vec3 kCameraPosition{0, 5000, 0};
constexpr Vec3 kStagePosition{0, 0, 100};
constexpr float kViewSize = 0.72f;
constexpr int kCameraDepth = 100;

class ModelDragTrigger : public Component, public DragListener {
public:
    void OnDrag(const PointerEvent& event) override {
        if (model) model->OnDrag(event);
    }
    void OnEndDrag(const PointerEvent& event) override {
        if (model) model->OnEndDrag(event);
    }

    Ref<ModelRotate> model;
};

// Covers the whole subtree, since the stage camera's mask admits just this layer. A part attached
// to the model later has to be moved as well, or the camera skips it.
void MoveToUiLayer(Object& object) {
    object.SetLayer(kUiLayer);
    for (Object* child : object.Children()) MoveToUiLayer(*child);
}

} // namespace

void ModelRotate::Describe(Description<ModelRotate>& d) {
    d.Field("rotateSpeed", &ModelRotate::rotateSpeed);
}

void ModelRotate::Rotate(Vec2 delta) {
    Owner().SetLocalEuler(Owner().LocalEuler() - kUp * rotateSpeed * delta.x);
}

void ModelRotate::OnDrag(const PointerEvent& event) {
    // `exchange` stores the new position and hands back the old one, which is empty at the start
    // of a drag, so the model does not jump from where the last drag ended. From x 100 to 110 at
    // speed 1 it turns by -10 degrees.
    if (const auto last = std::exchange(mousePos, event.position)) Rotate(event.position - *last);
}

Object& UIModelShowTool::Create(const std::string& path, PicturePtr& tex) {
    Object& model = GameObjectManager::CreateGameObject(path);
    tex = std::make_shared<Picture>(glm::ivec2(kPicturePixels));

    // The stage is a child of the camera, so the two keep their distance if the camera is moved.
    Object& eye = Object::Create("Camera", &Object::Create("UIModelShow"));
    eye.SetLocalPosition(kCameraPosition);
    Camera& camera = eye.Add<Camera>();
    camera.background = Color::FromBytes(0, 0, 0, 5);
    camera.orthographicSize = kViewSize;
    camera.depth = kCameraDepth;
    camera.cullingMask = 1u << kUiLayer;
    camera.target = tex;

    Object& stage = Object::Create("Root", &eye);
    stage.SetLocalPosition(kStagePosition);
    stage.SetLocalEuler({0, 180, 0});
    model.SetParent(&stage, false);
    // Overwrites whatever placement the model arrived with, so it stands at the stage's origin and
    // takes the stage's half turn.
    model.SetLocalPosition(Vec3(0));
    model.SetLocalRotation(kNoRotation);
    MoveToUiLayer(model);
    // On its stage there is no ground for a shadow to lie on.
    for (Model* part : model.GetAllInChildren<Model>(true)) part->castsShadow = false;
    return model;
}

void UIModelShowTool::AddDrag(Object& UIObj, Object& modelObj) {
    // An existing trigger is reused and its link overwritten, so each drag step is forwarded to
    // one model.
    UIObj.GetOrAdd<ModelDragTrigger>().model = &modelObj.Add<ModelRotate>();
}

} // namespace game

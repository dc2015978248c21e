#include "match/FloatingNumbers.h"

#include "core/NumberHelper.h"
#include "core/pool/GameObjectManager.h"
#include "engine/base/Strings.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Time.h"
#include "match/FlagLayout.h"
#include "match/FlageImage.h"

#include <algorithm>
#include <optional>

namespace game {
namespace {

constexpr float kNumberSeconds = 1;
/// How long a number stands on the screen before it has shrunk away.
constexpr float kNumberShowing = 0.8f;
/// How far a number may go from its spot, in numbers, before it adds up with one there, and when it cannot.
constexpr int kNumberRings = 2;
constexpr int kNumberFarRings = 4;
/// How far a number that came to be covered may step aside, in numbers.
constexpr int kStepAside = 1;
/// How much larger a number grows as it pops up.
constexpr float kNumberPop = 1.4f;
/// How far numbers keep off the pieces and the screen's edges: the camera and the numbers' rise move them on a little
/// within the frame.
constexpr float kMargin = 6;
/// Where a number stands while the others are tried against it.
constexpr Rect kNowhere{-1e6f, -1e6f, 0, 0};

std::string Words(char sign, float amount) {
    return sign + NumberHelper::ToStringScientific(amount);
}

float WidthOf(const std::string& text) {
    float width = 0;
    for (const char32_t character : DecodeUtf8(text)) width += Font::Get(FontFace::Display).Advance(character);
    return width;
}

Rect Screen() {
    return Rect::FromCorners(Vec2(0), Vec2(Device::ScreenSize()));
}

float PixelsPerUnit(const Camera& camera) {
    return static_cast<float>(Device::ScreenSize().y) / (2 * camera.orthographicSize);
}

bool Overlaps(const Rect& a, const Rect& b) {
    return !a.Intersect(b).IsEmpty();
}

/// Within the margin of a piece, or of the screen's edge.
bool Crowded(const Rect& rect, const std::vector<Rect>& clear) {
    const Rect screen = Screen();
    const Rect wide{rect.x - kMargin, rect.y - kMargin, rect.width + 2 * kMargin, rect.height + 2 * kMargin};
    return wide.Intersect(screen) != wide ||
           std::ranges::any_of(clear, [&](const Rect& piece) { return Overlaps(wide, piece); });
}

} // namespace

Rect FloatingNumbers::RectOf(const Object& number, float width, const Camera& camera, bool fresh) const {
    const Object& words = *number.Require<DamageUI>().damageText;
    // A number taken from the pool still stands where its last use left it; it starts again at its object.
    const Vec3 at = fresh ? number.Position() : words.Position();
    const float em = words.Require<WorldText>().height * PixelsPerUnit(camera) * kNumberPop;
    const Vec2 middle = Vec2(camera.WorldToViewport(at)) * Vec2(Device::ScreenSize());
    const Vec2 size(width * em, em);
    return Rect::FromCorners(middle - size / 2.f, middle + size / 2.f);
}

void FloatingNumbers::Forget() {
    const float now = Time::Now();
    std::erase_if(m_numbers, [now](const Live& live) {
        return !live.object || !live.object->IsActive() || now - live.born >= kNumberShowing;
    });
}

void FloatingNumbers::Shift(Object& number, Vec2 pixels, const Camera& camera) const {
    const Quat turn = camera.Owner().Rotation();
    number.SetPosition(number.Position() + (turn * kRight * pixels.x + turn * kUp * pixels.y) / PixelsPerUnit(camera));
}

void FloatingNumbers::Show(const std::string& path, Object* parent, Vec3 at, char sign, float amount,
                           const Camera& camera, const std::vector<Rect>& clear) {
    Forget();
    PoolObject& number = GameObjectManager::GetPoolObject(path, parent);
    Object& object = number.Owner();
    object.SetPosition(at);
    DamageUI& words = object.Require<DamageUI>();
    m_showing.clear();
    for (const Live& live : m_numbers) m_showing.push_back(RectOf(*live.object, live.width, camera, false));
    const float width = WidthOf(Words(sign, amount));
    const Rect wanted = RectOf(object, width, camera, true);
    auto shift = SpreadNumber(wanted, m_showing, clear, Screen(), kNumberRings, kMargin);
    if (!shift) {
        const auto merge = std::ranges::find_if(m_numbers, [&](const Live& live) {
            return live.kind == path && Overlaps(RectOf(*live.object, live.width, camera, false), wanted) &&
                   FitsSum(live, amount, clear, camera);
        });
        if (merge != m_numbers.end()) {
            AddUp(*merge, {nullptr, path, 0, sign, amount, 0});
            GameObjectManager::DestroyPoolObject(number);
            return;
        }
        // A heal among hits has nothing to add up with: it looks further out.
        shift = SpreadNumber(wanted, m_showing, clear, Screen(), kNumberFarRings, kMargin);
    }
    if (shift) Shift(object, *shift, camera);
    // Spread numbers rise straight, so that they stay apart.
    words.ShowDamage(Words(sign, amount), 0, 0);
    m_numbers.push_back({&object, path, Time::Now(), sign, amount, width});
    GameObjectManager::DestroyPoolObject(number, kNumberSeconds);
}

void FloatingNumbers::KeepOff(const std::vector<Rect>& clear, const Camera& camera) {
    Forget();
    m_showing.clear();
    for (const Live& live : m_numbers) m_showing.push_back(RectOf(*live.object, live.width, camera, false));
    for (std::size_t i = 0; i < m_numbers.size(); ++i) {
        const Rect here = m_showing[i];
        if (!Crowded(here, clear)) continue;
        // Not against itself.
        m_showing[i] = kNowhere;
        const auto shift = SpreadNumber(here, m_showing, clear, Screen(), kStepAside, kMargin);
        Object& number = *m_numbers[i].object;
        if (shift) {
            Shift(number, *shift, camera);
            m_showing[i] = Rect{here.x + shift->x, here.y + shift->y, here.width, here.height};
            continue;
        }
        std::optional<std::size_t> nearest;
        float distance = 0;
        for (std::size_t j = 0; j < m_numbers.size(); ++j) {
            const Rect& other = m_showing[j];
            if (j == i || m_numbers[j].kind != m_numbers[i].kind || other == kNowhere) continue;
            if (Crowded(other, clear) || !FitsSum(m_numbers[j], m_numbers[i].amount, clear, camera)) continue;
            const float apart = glm::length(other.Center() - here.Center());
            if (!nearest || apart < distance) {
                nearest = j;
                distance = apart;
            }
        }
        if (nearest) AddUp(m_numbers[*nearest], m_numbers[i]);
        number.SetActive(false);
    }
    Forget();
}

bool FloatingNumbers::FitsSum(const Live& into, float amount, const std::vector<Rect>& clear,
                              const Camera& camera) const {
    // A sum has more digits than its parts, and grows both ways from its middle.
    const float width = WidthOf(Words(into.sign, into.amount + amount));
    return !Crowded(RectOf(*into.object, width, camera, false), clear);
}

void FloatingNumbers::AddUp(Live& into, const Live& from) {
    into.amount += from.amount;
    const std::string sum = Words(into.sign, into.amount);
    into.width = WidthOf(sum);
    into.object->Require<DamageUI>().damageText->Require<WorldText>().text = sum;
}

} // namespace game

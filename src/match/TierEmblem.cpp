/*
 * Animates the emblem by scaling one body object from the elapsed time, and shows a star row by
 * switching objects on and off. SetAnimation either applies a row at once or restarts the body's
 * clock, which OnFrame then advances. A one-shot that runs out clears its name before it raises
 * complete, so a listener can start the next animation from inside the signal.
 */
#include "match/TierEmblem.h"

#include "engine/anim/Tween.h"
#include "engine/base/Strings.h"
#include "engine/scene/Description.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

void TierEmblem::Describe(Description<TierEmblem>& d) {
    d.Field("kind", &TierEmblem::kind);
    d.Optional("crest", &TierEmblem::crest);
    d.Optional("number", &TierEmblem::number);
    d.Optional("slots", &TierEmblem::slots);
    d.Optional("lit", &TierEmblem::lit);
}

void TierEmblem::SetSkin(const std::string& skin) {
    m_skin = skin;
    if (kind == "number") {
        if (number) number->SetText(skin);
        return;
    }
    // Skins "01" to "08" are the eight tiers.
    if (crest) crest->LoadPicture(fmt::format("Level/Big/dw_icon_lv_{}", TryParse<int>(skin).value_or(1)));
}

void TierEmblem::SetAnimation(int track, const std::string& name, bool loop) {
    if (track == 2) {
        m_row = name;
        return ShowRow();
    }
    m_body = name;
    m_loop = loop;
    m_elapsed = 0;
    m_eventSent = false;
}

// "5-3" turns on slots 1 to 5 and lit stars 1 to 3. A name without a dash leaves the row as it
// was.
void TierEmblem::ShowRow() {
    const auto dash = m_row.find('-');
    if (dash == std::string::npos) return;
    const int length = TryParse<int>(m_row.substr(0, dash)).value_or(5);
    const int shown = TryParse<int>(m_row.substr(dash + 1)).value_or(0);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int star = static_cast<int>(i) + 1;
        slots[i]->SetActive(star <= length);
        if (i < lit.size()) lit[i]->SetActive(star <= shown);
    }
}

Vec3 TierEmblem::BonePosition(const std::string& bone) const {
    const int star = TryParse<int>(bone.substr(std::string_view("xingxing").size())).value_or(1);
    // "xingxing3" gives index 2; a number past the row is held to the last slot.
    const std::size_t index = static_cast<std::size_t>(std::clamp(star - 1, 0, static_cast<int>(slots.size()) - 1));
    return Owner().InverseTransformPoint(slots.at(index)->Position());
}

void TierEmblem::OnFrame() {
    if (m_body.empty()) return;
    m_elapsed += Time::Delta();
    const Object& self = Owner();
    Object& body = crest ? crest->Owner() : number ? number->Owner() : const_cast<Object&>(self);
    if (m_body == "start") {
        const float t = std::min(m_elapsed / kStartSeconds, 1.0f);
        // Grows from 0.6 with an ease-out and a small bump: 0.98 at half time, 1 at the end.
        body.SetLocalScale(0.6f + 0.4f * (1 - (1 - t) * (1 - t)) + 0.08f * std::sin(t * 3.14159f));
    } else if (m_body == "stand") {
        body.SetLocalScale(1 + 0.025f * std::sin(m_elapsed * 3));
    } else if (m_body == "over") {
        const float t = std::min(m_elapsed / kOverSeconds, 1.0f);
        body.SetLocalScale(1 + 0.25f * std::sin(t * 3.14159f));
        // Sent once per SetAnimation. When one long frame passes both marks, "flash" still goes
        // out before complete.
        if (!m_eventSent && m_elapsed >= kOverEventAt) {
            m_eventSent = true;
            event("flash");
        }
    }
    // "stand" has length 0 and so does not complete; it breathes until another animation replaces
    // it.
    const float length = m_body == "start" ? kStartSeconds : m_body == "over" ? kOverSeconds : 0;
    if (length > 0 && m_elapsed >= length && !m_loop) {
        body.SetLocalScale(1);
        const std::string finished = std::exchange(m_body, "");
        complete();
    }
}

} // namespace game

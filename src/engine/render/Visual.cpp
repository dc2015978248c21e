/*
 * Keeps the list of running visuals, in which each one remembers its own slot so that it can leave
 * without a search.
 */
#include "engine/render/Visual.h"

#include "engine/scene/Description.h"

namespace engine {
namespace {

/// Never destroyed: objects may outlive any static at exit.
std::vector<Visual*>& Running() {
    static auto& running = *new std::vector<Visual*>();
    return running;
}

} // namespace

void Visual::Describe(Description<Visual>& description) {
    description.Field("order", &Visual::sortingOrder);
}

Visual::~Visual() {
    Unlist();
}

const std::vector<Visual*>& Visual::All() {
    return Running();
}

void Visual::OnEnable() {
    if (m_slot != kUnlisted) return;
    m_slot = Running().size();
    Running().push_back(this);
}

void Visual::Unlist() {
    if (m_slot == kUnlisted) return;
    // The last visual fills the gap, so the list keeps no order. This also works when the last is
    // this one, provided m_slot is reset only at the end.
    Visual* last = Running().back();
    Running()[m_slot] = last;
    last->m_slot = m_slot;
    Running().pop_back();
    m_slot = kUnlisted;
}

} // namespace engine

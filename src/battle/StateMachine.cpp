/*
 * Holds states by id and passes control from one to the next, leaving the old before entering the
 * new.
 */
#include "battle/StateMachine.h"

namespace game {

// OnEnter runs inside the constructor, before the owner can store the new machine.
StateMachine::StateMachine(std::unique_ptr<StateBase> beginState) {
    beginState->machine = this;
    const int id = beginState->ID();
    m_currentState = m_StateCache.emplace(id, std::move(beginState)).first->second.get();
    m_currentState->OnEnter({});
}

void StateMachine::AddState(std::unique_ptr<StateBase> state) {
    if (m_StateCache.contains(state->ID())) return;
    state->machine = this;
    m_StateCache.emplace(state->ID(), std::move(state));
}

void StateMachine::TranslateState(int id) {
    const auto found = m_StateCache.find(id);
    if (found == m_StateCache.end() || found->second.get() == m_currentState) return;
    m_currentState->OnExit({});
    // Switched between the two calls, so OnEnter already sees the new state as current.
    m_prviousState = m_currentState;
    m_currentState = found->second.get();
    m_currentState->OnEnter({});
}

void StateMachine::UpOut() {
    m_currentState->OnOut({});
}

void StateMachine::OnStay() {
    m_currentState->OnStay({});
}

} // namespace game

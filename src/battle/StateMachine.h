#pragma once

// The id-keyed state machine of a team, and the base of its states. The machine calls a state's steps with an empty
// list of arguments.

#include "core/Game.h"

#include <any>
#include <boost/describe/enum.hpp>
#include <map>
#include <memory>
#include <span>

namespace game {

/// The ids of a team's states.
BOOST_DEFINE_ENUM_CLASS(EnemyState, Patrol, Recruit, Attack, Flee, Chase, PlayerStop, PlayerStopAttack, PlayerMove)

class StateMachine;

class StateBase {
public:
    using Args = std::span<const std::any>;

    explicit StateBase(int id) : m_id(id) {}
    virtual ~StateBase() = default;
    int ID() const { return m_id; }

    virtual void OnEnter(Args /*args*/) {}
    virtual void OnStay(Args /*args*/) {}
    virtual void OnExit(Args /*args*/) {}
    /// A computer team standing in poison calls it before its step.
    virtual void OnOut(Args /*args*/) {}

    /// The machine that holds it.
    StateMachine* machine = nullptr;

private:
    int m_id;
};

template <class T>
class StateTemplate : public StateBase {
public:
    StateTemplate(int id, T& owner) : StateBase(id), owner(&owner) {}
    T* owner;
};

class StateMachine {
public:
    /// Adds the first state and enters it.
    explicit StateMachine(std::unique_ptr<StateBase> beginState);

    /// Ignored when a state of that id is already held.
    void AddState(std::unique_ptr<StateBase> state);
    StateBase* GetCurrentState() const { return m_currentState; }
    /// Ignored for an id that is not held or is the current one.
    void TranslateState(int id);
    void UpOut();
    void OnStay();

    std::map<int, std::unique_ptr<StateBase>> m_StateCache;
    StateBase* m_prviousState = nullptr;
    StateBase* m_currentState = nullptr;
};

} // namespace game

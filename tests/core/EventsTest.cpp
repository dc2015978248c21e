/*
 * Exercises both event systems through a listener whose handlers append a letter or a number to
 * one shared string, so a single comparison shows which handlers ran and in what order. The
 * fixture owns the string and hands its address to the listener; each dispatch returns the
 * collected text and empties it for the next one. Enum and text keys go through GlobalEvent, and
 * the last test drives EventDispatcher.
 */
#include "core/CoreFixture.h"
#include "core/events/EventDispatcher.h"
#include "core/events/GlobalEvent.h"
#include "core/language/LanguageManager.h"
#include "engine/scene/Object.h"
#include "kit/Kit.h"

namespace game {
namespace {

using namespace GlobalEvent;

struct Listener : Component {
    void A(const EventArgs&) { *heard += 'a'; }
    void B(const EventArgs&) { *heard += 'b'; }
    void Fail(const EventArgs&) { throw std::runtime_error("broken"); }
    void Count(int number) { *heard += std::to_string(number); }

    std::string* heard = nullptr;
};

class Events : public CoreFixture {
protected:
    Events() { listener->heard = &heard; }
    std::string Dispatch(const auto& key) {
        DispatchEvent(key);
        return std::exchange(heard, "");
    }

    static constexpr auto kKey = GameEventEnum::LanguageChange;
    std::string heard;
    Listener* listener = &Object::Create("Listener").Add<Listener>();
};

TEST_F(Events, HandlersAreKnownByObjectAndMethod) {
    // A is registered twice and runs twice: permanent handlers are not checked for duplicates.
    for (const auto method : {&Listener::A, &Listener::B, &Listener::A}) AddEvent(kKey, {listener, method});
    EXPECT_EQ(Dispatch(kKey), "aba");
    // This enum has an enumerator of the same name, yet it reaches nothing: the enum's type is
    // part of the key.
    EXPECT_EQ(Dispatch(LanguageEventEnum::LanguageChange), "");
    // One removal takes one registration, the later A: "aba" becomes "ab", not "ba".
    RemoveEvent(kKey, {listener, &Listener::A});
    EXPECT_EQ(Dispatch(kKey), "ab");

    // The two handlers left are not removed by hand, so the silence below comes from the destroyed
    // owner.
    listener->Owner().Destroy();
    RunSeconds(0.125f);
    EXPECT_EQ(Dispatch(kKey), "");
}

TEST_F(Events, AFailureEndsThePermanentChainAndAOneShotTakesTheKeyWithIt) {
    const kit::ExpectCaught caught;
    // Fail stops the second A, but the one-shot B still runs. The second one-shot B is refused
    // with a log entry. Afterwards the whole key is gone, permanent handlers included.
    for (const auto method : {&Listener::A, &Listener::Fail, &Listener::A}) AddEvent(kKey, {listener, method});
    AddEvent(kKey, {listener, &Listener::B}, true);
    AddEvent(kKey, {listener, &Listener::B}, true);
    EXPECT_EQ(Dispatch(kKey), "ab");
    EXPECT_EQ(Dispatch(kKey), "");
    EXPECT_THAT(logged, testing::ElementsAre(testing::StartsWith("already existing EventType: LanguageChange"),
                                             testing::HasSubstr("broken")));
    EXPECT_THAT(caught.messages, testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Events, TextKeysSeeHandlersAddedOrClearedWhileTheyRun) {
    const kit::ExpectCaught caught;
    AddEvent("key", {listener, &Listener::Fail});
    // Unlike with enum keys, the failure before this handler does not stop it. A, added during the
    // run, is still reached, then the clearing drops B before its turn: "a".
    AddEvent("key", [&](const EventArgs&) {
        AddEvent("key", {listener, &Listener::A});
        AddEvent("key", [](const EventArgs&) { RemoveAllEvent(); });
        AddEvent("key", {listener, &Listener::B});
    });
    EXPECT_EQ(Dispatch("key"), "a");
    EXPECT_THAT(caught.messages, testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Events, TheRouterKeepsOneFormOfHandlerForAKey) {
    const Delegate<int> count{listener, &Listener::Count};
    const Delegate<> other = [&] { heard += '-'; };
    EventDispatcher::AddEventListener(EventID::Bullet, count);
    // Adding the same delegate again counts, so 7 is heard twice as "77".
    EventDispatcher::AddEventListener(EventID::Bullet, count);
    EXPECT_ANY_THROW(EventDispatcher::AddEventListener(EventID::Bullet, other));
    EXPECT_ANY_THROW(EventDispatcher::RemoveEventListener(EventID::Bullet, other));
    EventDispatcher::TriggerEvent(EventID::Bullet, 7);
    EventDispatcher::TriggerEvent(EventID::Bullet);
    EXPECT_THAT(logged, testing::ElementsAre("TriggerEvent 3 error: types of parameters are not match."));

    EventDispatcher::RemoveEventListener(EventID::Bullet, count);
    // Both registrations must go before the key accepts a handler of another form.
    EventDispatcher::RemoveEventListener(EventID::Bullet, count);
    EventDispatcher::AddEventListener(EventID::Bullet, other);
    EventDispatcher::TriggerEvent(EventID::Bullet);
    EXPECT_EQ(heard, "77-");
}

} // namespace
} // namespace game

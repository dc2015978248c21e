#pragma once

// A value that arrives later, or an error in its place. A promise is pending until it is resolved or rejected, once;
// handlers attached before then run at that moment, handlers attached after run at once. Everything runs on the
// calling thread. A handler that throws rejects the promise that it returns. A chain ends with `Done`, which reports an
// error that nothing handled. While pending, a promise may report progress from 0 to 1.
//
//     Promise<int>::Resolved(5).Then([](int v) { return v * 2; }).Done([](int v) { Console::Info(...); });

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

enum class PromiseState { Pending, Resolved, Rejected };

/// The error of a wait that was cancelled.
class PromiseCancelled : public std::runtime_error {
public:
    PromiseCancelled() : std::runtime_error("Promise was cancelled by user.") {}
};

template <class T = void>
class Promise;

namespace promise_detail {

/// Reports an error that reached the end of a chain.
void ReportUnhandled(std::exception_ptr error);

template <class T>
struct Storage {
    std::optional<T> value;
};
template <>
struct Storage<void> {};

template <class T>
struct Core : Storage<T>, std::enable_shared_from_this<Core<T>> {
    PromiseState state = PromiseState::Pending;
    std::exception_ptr error;
    std::vector<std::function<void()>> settled;
    std::vector<std::function<void(float)>> progressed;

    /// A handler kept here holds the core by plain pointer: it runs only while the core lives, and a promise that never
    /// settles must not keep itself alive.
    void OnSettled(std::function<void()> handler) {
        if (state == PromiseState::Pending)
            settled.push_back(std::move(handler));
        else
            handler();
    }
    void Settle(PromiseState outcome) {
        if (state != PromiseState::Pending) throw std::logic_error("a promise settles only once");
        state = outcome;
        progressed.clear();
        for (auto& handler : std::exchange(settled, {})) handler();
    }
};

template <class R>
struct Unwrap {
    using type = R;
    static constexpr bool isPromise = false;
};
template <class U>
struct Unwrap<Promise<U>> {
    using type = U;
    static constexpr bool isPromise = true;
};

template <class F, class T>
struct Result {
    using type = std::invoke_result_t<F&, const T&>;
};
template <class F>
struct Result<F, void> {
    using type = std::invoke_result_t<F&>;
};

template <class T, class F>
decltype(auto) Call(F& handler, Core<T>& core) {
    if constexpr (std::is_void_v<T>)
        return handler();
    else
        return handler(*core.value);
}

/// Error handlers take the error as it was thrown, or as a `std::exception`.
template <class R>
void CallRejected(R& handler, const std::exception_ptr& error) {
    if constexpr (std::is_invocable_v<R&, std::exception_ptr>) {
        handler(error);
    } else {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
            handler(thrown);
        }
    }
}

} // namespace promise_detail

template <class T>
class Promise {
    using Core = promise_detail::Core<T>;

public:
    using Value = T;
    using Factory = std::function<Promise<T>()>;

    /// A pending promise.
    Promise() : m_core(std::make_shared<Core>()) {}

    static Promise Resolved() requires std::is_void_v<T> {
        Promise promise;
        promise.Resolve();
        return promise;
    }
    template <class V = T>
    requires(!std::is_void_v<T>) static Promise Resolved(V value) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }
    static Promise Rejected(std::exception_ptr error) {
        Promise promise;
        promise.Reject(std::move(error));
        return promise;
    }
    template <class E>
    requires std::is_base_of_v<std::exception, E>
    static Promise Rejected(E error) { return Rejected(std::make_exception_ptr(std::move(error))); }

    PromiseState State() const { return m_core->state; }
    bool operator==(const Promise& other) const { return m_core == other.m_core; }

    void Resolve() requires std::is_void_v<T> { m_core->Settle(PromiseState::Resolved); }
    template <class V = T>
    requires(!std::is_void_v<T>) void Resolve(V value) {
        if (m_core->state != PromiseState::Pending) throw std::logic_error("a promise settles only once");
        m_core->value = std::move(value);
        m_core->Settle(PromiseState::Resolved);
    }
    void Reject(std::exception_ptr error) {
        if (m_core->state != PromiseState::Pending) throw std::logic_error("a promise settles only once");
        m_core->error = std::move(error);
        m_core->Settle(PromiseState::Rejected);
    }
    /// Ignored once settled.
    void ReportProgress(float progress) const {
        if (m_core->state != PromiseState::Pending) return;
        for (const auto& handler : std::vector(m_core->progressed)) handler(progress);
    }

    /// `onResolved` takes the value (or nothing) and returns nothing, a value or a promise, which the result follows.
    template <class F>
    auto Then(F onResolved) const {
        return Then(std::move(onResolved), nullptr, nullptr);
    }
    /// The rejection handler runs before the result is rejected too.
    template <class F, class R>
    auto Then(F onResolved, R onRejected) const {
        return Then(std::move(onResolved), std::move(onRejected), nullptr);
    }
    template <class F, class R, class P>
    auto Then(F onResolved, R onRejected, P onProgress) const {
        using Returned = typename promise_detail::Result<F, T>::type;
        using U = typename promise_detail::Unwrap<Returned>::type;
        Promise<U> next;
        if constexpr (!std::is_null_pointer_v<P>) Progress(std::move(onProgress));
        Progress([next](float progress) { next.ReportProgress(progress); });
        m_core->OnSettled([core = m_core.get(), next, onResolved, onRejected]() mutable {
            if (core->state == PromiseState::Rejected) {
                if constexpr (!std::is_null_pointer_v<R>) {
                    try {
                        promise_detail::CallRejected(onRejected, core->error);
                    } catch (...) {
                        return next.Reject(std::current_exception());
                    }
                }
                return next.Reject(core->error);
            }
            try {
                if constexpr (promise_detail::Unwrap<Returned>::isPromise)
                    promise_detail::Call(onResolved, *core).Pipe(next);
                else if constexpr (std::is_void_v<Returned>)
                    promise_detail::Call(onResolved, *core), next.Resolve();
                else
                    next.Resolve(promise_detail::Call(onResolved, *core));
            } catch (...) {
                next.Reject(std::current_exception());
            }
        });
        return next;
    }

    /// Handles the error and ends the value: the result resolves without one either way.
    template <class R>
    Promise<void> Catch(R onRejected) const {
        Promise<void> next;
        m_core->OnSettled([core = m_core.get(), next, onRejected]() mutable {
            if (core->state == PromiseState::Resolved) return next.Resolve();
            try {
                promise_detail::CallRejected(onRejected, core->error);
            } catch (...) {
                return next.Reject(std::current_exception());
            }
            next.Resolve();
        });
        return next;
    }

    /// Runs after either outcome; the result has the same outcome.
    template <class F>
    Promise Finally(F onSettled) const {
        Promise next;
        m_core->OnSettled([core = m_core.get(), next, onSettled]() mutable {
            try {
                onSettled();
            } catch (...) {
                return next.Reject(std::current_exception());
            }
            Promise(core->shared_from_this()).Pipe(next);
        });
        return next;
    }

    /// Runs after either outcome and returns the promise that `next` makes.
    template <class F>
    auto ContinueWith(F next) const {
        using U = typename promise_detail::Unwrap<std::invoke_result_t<F&>>::type;
        Promise<U> result;
        m_core->OnSettled([result, next]() mutable {
            try {
                next().Pipe(result);
            } catch (...) {
                result.Reject(std::current_exception());
            }
        });
        return result;
    }

    template <class P>
    Promise Progress(P onProgress) const {
        if (m_core->state == PromiseState::Pending) m_core->progressed.emplace_back(std::move(onProgress));
        return *this;
    }

    /// Ends the chain: an error that reaches here is reported.
    void Done() const {
        m_core->OnSettled([core = m_core.get()] {
            if (core->state == PromiseState::Rejected) promise_detail::ReportUnhandled(core->error);
        });
    }
    template <class F>
    void Done(F onResolved) const {
        Then(std::move(onResolved)).Done();
    }
    template <class F, class R>
    void Done(F onResolved, R onRejected) const {
        m_core->OnSettled([core = m_core.get(), onResolved, onRejected]() mutable {
            try {
                if (core->state == PromiseState::Rejected)
                    promise_detail::CallRejected(onRejected, core->error);
                else
                    promise_detail::Call(onResolved, *core);
            } catch (...) {
                promise_detail::ReportUnhandled(std::current_exception());
            }
        });
    }

    /// `makeAll` maps the value to promises; the result waits for all of them.
    template <class F>
    auto ThenAll(F makeAll) const {
        return Then([makeAll](auto&&... value) mutable {
            auto list = makeAll(value...);
            return decltype(list)::value_type::All(std::move(list));
        });
    }
    /// `makeSteps` maps the value to promise factories, which then run one after another.
    template <class F>
    Promise<void> ThenSequence(F makeSteps) const {
        return Then([makeSteps](auto&&... value) mutable { return Promise<void>::Sequence(makeSteps(value...)); });
    }

    /// Resolves when every member has, with their values in order; rejects with the first error. Its progress is the
    /// average of the members'.
    static auto All(std::vector<Promise> members) {
        using Values = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;
        Promise<Values> result;
        struct Gather {
            std::conditional_t<std::is_void_v<T>, int, std::vector<std::optional<T>>> values{};
            std::vector<float> progress;
            std::size_t left = 0;
        };
        auto gather = std::make_shared<Gather>();
        gather->progress.assign(members.size(), 0);
        gather->left = members.size();
        if constexpr (!std::is_void_v<T>) gather->values.resize(members.size());
        const auto average = [gather, result] {
            float total = 0;
            for (const float each : gather->progress) total += each;
            result.ReportProgress(total / static_cast<float>(gather->progress.size()));
        };
        for (std::size_t i = 0; i < members.size(); ++i) {
            members[i].Progress([gather, average, i](float progress) {
                gather->progress[i] = progress;
                average();
            });
            members[i].m_core->OnSettled([gather, average, result, core = members[i].m_core.get(), i]() mutable {
                if (result.State() != PromiseState::Pending) return;
                if (core->state == PromiseState::Rejected) return result.Reject(core->error);
                if constexpr (!std::is_void_v<T>) gather->values[i] = *core->value;
                gather->progress[i] = 1;
                average();
                if (--gather->left > 0) return;
                if constexpr (std::is_void_v<T>) {
                    result.Resolve();
                } else {
                    std::vector<T> values;
                    for (auto& value : gather->values) values.push_back(std::move(*value));
                    result.Resolve(std::move(values));
                }
            });
        }
        if (members.empty()) {
            if constexpr (std::is_void_v<T>)
                result.Resolve();
            else
                result.Resolve(std::vector<T>{});
        }
        return result;
    }

    /// Tries the factories in order and takes the first promise that resolves; rejects with the last error.
    static Promise First(std::vector<Factory> factories) {
        Promise result;
        auto tryFrom = std::make_shared<std::function<void(std::size_t, std::exception_ptr)>>();
        *tryFrom = [factories = std::move(factories), result,
                    weak = std::weak_ptr(tryFrom)](std::size_t index, std::exception_ptr last) mutable {
            if (index == factories.size())
                return result.Reject(last ? last : std::make_exception_ptr(std::logic_error("no promise to try")));
            auto again = weak.lock();
            Promise attempt;
            try {
                attempt = factories[index]();
            } catch (...) {
                return (*again)(index + 1, std::current_exception());
            }
            attempt.m_core->OnSettled([again, core = attempt.m_core.get(), result, index]() mutable {
                if (core->state == PromiseState::Rejected) return (*again)(index + 1, core->error);
                Promise(core->shared_from_this()).Pipe(result);
            });
        };
        (*tryFrom)(0, nullptr);
        // The attempts hold the function while they wait; the last one lets it go.
        return result;
    }

    /// Runs the factories one after another, each once the one before has resolved.
    static Promise<void> Sequence(std::vector<std::function<Promise<void>()>> steps) requires std::is_void_v<T> {
        Promise<void> chain = Resolved();
        for (auto& step : steps) chain = chain.Then(std::move(step));
        return chain;
    }

private:
    template <class>
    friend class Promise;
    template <class... Ts>
    friend Promise<std::tuple<Ts...>> AllOf(Promise<Ts>... members);

    explicit Promise(std::shared_ptr<Core> core) : m_core(std::move(core)) {}

    /// Makes `target` settle as this one does.
    void Pipe(Promise target) const {
        Progress([target](float progress) { target.ReportProgress(progress); });
        m_core->OnSettled([core = m_core.get(), target]() mutable {
            if (core->state == PromiseState::Rejected) return target.Reject(core->error);
            if constexpr (std::is_void_v<T>)
                target.Resolve();
            else
                target.Resolve(*core->value);
        });
    }

    std::shared_ptr<Core> m_core;
};

/// Waits for promises of different types; rejects with the first error.
template <class... Ts>
Promise<std::tuple<Ts...>> AllOf(Promise<Ts>... members) {
    Promise<std::tuple<Ts...>> result;
    auto values = std::make_shared<std::tuple<std::optional<Ts>...>>();
    auto left = std::make_shared<std::size_t>(sizeof...(Ts));
    const auto attach = [&]<std::size_t I>(auto& member, std::integral_constant<std::size_t, I>) {
        member.m_core->OnSettled([core = member.m_core.get(), values, left, result]() mutable {
            if (result.State() != PromiseState::Pending) return;
            if (core->state == PromiseState::Rejected) return result.Reject(core->error);
            std::get<I>(*values) = *core->value;
            if (--*left > 0) return;
            result.Resolve(std::apply([](auto&... each) { return std::tuple<Ts...>(std::move(*each)...); }, *values));
        });
    };
    [&]<std::size_t... I>(std::index_sequence<I...>, auto&... each) {
        (attach(each, std::integral_constant<std::size_t, I>{}), ...);
    }
    (std::index_sequence_for<Ts...>{}, members...);
    return result;
}

} // namespace engine

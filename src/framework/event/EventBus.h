#pragma once
// The subscriptions of one application-wide bus, whose listeners return `Result`. A subscription ends with its owner.
//
//   EventMgr::AddListener<OnCardKilled>({this, &Foo::OnKilled}, priority);
//
// The method takes a Shared<OnCardKilled>, or nothing.

#include "framework/event/IEventMessage.h"
#include "framework/event/ListenerList.h"

namespace Quillon::Event {

template <class Result>
class EventBus {
public:
    template <class T>
    using Listener = Callback<Result(Shared<T>)>;
    using CatchAll = Callback<Result(MessageType, Shared<IEventMessage>)>;

    // A listener added twice is called twice.
    template <EventMessage T>
    static void AddListener(Listener<T> action, int priority = 0) {
        ListenersOf<T>().Add(std::move(action), priority);
    }
    // Removes every equal listener.
    template <EventMessage T>
    static void RemoveListener(const Listener<T>& action) {
        ListenersOf<T>().Remove(action);
    }
    template <EventMessage T>
    static void RemoveListener() {
        ListenersOf<T>().Clear();
    }

    // Catch-all listeners hear every message of this bus, before its own listeners do.
    static void AddExtraTrigger(CatchAll action, int priority = 0) { CatchAlls().Add(std::move(action), priority); }
    static void RemoveExtraTrigger(const CatchAll& action) { CatchAlls().Remove(action); }

    // Registration numbers go on.
    static void CleanAll() {
        for (const auto clear : Clearers()) clear();
    }
    // As at start-up: the first listener added after it is number 0.
    static void Init() {
        CleanAll();
        listenerOrder = 0;
    }

protected:
    template <class T>
    static ListenerList<Listener<T>>& ListenersOf() {
        return ListOf<Listener<T>>();
    }
    static ListenerList<CatchAll>& CatchAlls() { return ListOf<CatchAll>(); }

private:
    // Never destroyed: objects that die as the process ends still unsubscribe.
    template <class Entry>
    static ListenerList<Entry>& ListOf() {
        static auto* const list = [] {
            Clearers().push_back([] { ListOf<Entry>().Clear(); });
            return new ListenerList<Entry>(listenerOrder);
        }();
        return *list;
    }
    // One count for the typed lists and the catch-alls alike.
    static inline std::int64_t listenerOrder = 0;

    static std::vector<void (*)()>& Clearers() {
        static auto* const clearers = new std::vector<void (*)()>;
        return *clearers;
    }
};

} // namespace Quillon::Event

#pragma once
// The base of event tests: a run with an empty table, and a way to give it a script of the test's own.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/core/Lists.h"
#include "game/cards/deck/CardInventory.h"
#include "game/events/GameEventMgr.h"
#include "game/events/GameEventPanel.h"
#include "game/run/RogueManager.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

// Ends the test program when a test outlives its time, so that a script that never returns fails its test.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (wake_.wait_for(lock, limit, [this] { return finished_; })) return;
              std::fprintf(stderr, "The test still ran after %d s.\n", static_cast<int>(limit.count()));
              std::_Exit(1);
          }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool finished_ = false;
    std::thread thread_;
};

class EventTest : public GameTest {
protected:
    EventTest() { StartRun(); }

    static Ref<GameEventMgr> Events() { return GameEventMgr::Instance(); }
    static PlayerData& Data() { return *RogueManager::Instance()->player->data; }
    static bool IsOpen() { return GameEventPanel::Instance()->IsOpen(); }

    // In a new run.
    void Load(const std::string& script) {
        StartRun();
        TempAssets assets;
        assets.Add("Lua/GameEvents.lua", script);
        Events()->DebugDisplayEventById("only to load the script", 0);
        TakeWarnings();
    }
    void Show(const std::string& id) {
        EXPECT_TRUE(Events()->DebugDisplayEventById(id, 0));
        game.Idle();
    }
    void Choose(int option) {
        game.Click(fmt::format("EventOption_{}", option));
        game.Idle();
    }
    // The places of the options that can be clicked.
    static std::vector<int> Enabled() {
        std::vector<int> places;
        for (const std::string& name : GameSession::Clickable()) {
            if (name.starts_with("EventOption_")) places.push_back(name.back() - '0');
        }
        std::ranges::sort(places);
        return places;
    }
};

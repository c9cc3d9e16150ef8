// The action queue on its own: order, the bound, long actions and mode locks, the pace table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/action_queue.h"

using namespace vx;

namespace {

struct Queue : ::testing::Test {
    void SetUp() override {
        q.refused = [this] { ++refusals; };
        QObject::connect(&q, &ActionQueue::lockChanged, [this](bool on) { locks.push_back(on); });
    }
    ActionQueue q;
    int refusals = 0;
    std::vector<bool> locks;
    std::string log;
};

// Actions accepted while one runs wait their turn and run after it, first in first out,
// never inside it; past the bound the next one is refused.
TEST_F(Queue, ActionsRunWholeAndInOrderUpToTheBound) {
    int depth = 0, deepest = 0;
    auto note = [&](char c) {
        return [&, c] {
            deepest = std::max(deepest, ++depth);
            log += c;
            --depth;
        };
    };
    ASSERT_TRUE(q.Enqueue(ActionKind::Short, [&] {
        ++depth;
        log += 'a';
        for (std::size_t i = 0; i < ActionQueue::kMaxWaiting; ++i)
            EXPECT_TRUE(q.Enqueue(ActionKind::Short, note(i == 0 ? 'b' : 'c')));
        EXPECT_EQ(q.Waiting(), ActionQueue::kMaxWaiting);
        EXPECT_FALSE(q.Enqueue(ActionKind::Short, note('x')));
        EXPECT_EQ(log, "a");  // nothing ran inside the running action
        --depth;
    }));
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(log, "ab" + std::string(ActionQueue::kMaxWaiting - 1, 'c'));
    EXPECT_FALSE(q.Running());
    EXPECT_EQ(q.Waiting(), 0u);
    EXPECT_TRUE(locks.empty());
}

// A long action locks input from the moment it is accepted until it has ended; the short
// actions accepted before it still run, before it.
TEST_F(Queue, ALongActionRefusesInputWhileItWaitsAndRuns) {
    q.Enqueue(ActionKind::Short, [&] {
        log += 's';
        q.Enqueue(ActionKind::Short, [&] { log += 't'; });
        q.Enqueue(ActionKind::Long, [&] {
            log += 'L';
            EXPECT_TRUE(q.Locked());
            EXPECT_FALSE(q.Enqueue(ActionKind::Short, [&] { log += 'x'; }));
            EXPECT_FALSE(q.Enqueue(ActionKind::Long, [&] { log += 'x'; }));
        });
        EXPECT_TRUE(q.Locked());
        EXPECT_FALSE(q.Enqueue(ActionKind::Short, [&] { log += 'x'; }));
    });
    EXPECT_EQ(log, "stL");
    EXPECT_EQ(refusals, 3);
    EXPECT_FALSE(q.Locked());
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
    EXPECT_TRUE(q.Enqueue(ActionKind::Short, [&] { log += 'u'; }));
    EXPECT_EQ(log, "stLu");
}

// BeginLong/EndLong: a long action spread over events holds the lock and the running place;
// what waits behind it runs at EndLong.
TEST_F(Queue, ALongActionOverManyEventsHoldsTheLockUntilItEnds) {
    ASSERT_TRUE(q.BeginLong());
    EXPECT_TRUE(q.Running());
    EXPECT_FALSE(q.Enqueue(ActionKind::Short, [&] { log += 'x'; }));
    EXPECT_FALSE(q.BeginLong());
    q.EndLong();
    EXPECT_FALSE(q.Running());
    EXPECT_FALSE(q.Locked());
    // Made long from inside a running short action.
    q.Enqueue(ActionKind::Short, [&] {
        q.Enqueue(ActionKind::Short, [&] { log += 'b'; });
        ASSERT_TRUE(q.BeginLong());
        log += 'a';
        q.EndLong();
        EXPECT_TRUE(q.Running());
    });
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(refusals, 2);
}

// Modes lock input by name; the lock holds while any mode holds it.
TEST_F(Queue, ModeLocksAddUp) {
    q.SetModeLock("色の編集", true);
    q.SetModeLock("色の編集", true);
    q.SetModeLock("再生", true);
    EXPECT_FALSE(q.Enqueue(ActionKind::Short, [&] { log += 'x'; }));
    q.SetModeLock("色の編集", false);
    EXPECT_TRUE(q.Locked());
    q.SetModeLock("再生", false);
    EXPECT_TRUE(q.Enqueue(ActionKind::Short, [&] { log += 'a'; }));
    EXPECT_EQ(log, "a");
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
}

// Shutting down drops what waits; the running action ends, nothing starts after it.
TEST_F(Queue, ShutdownDropsTheWaitingActions) {
    q.Enqueue(ActionKind::Short, [&] {
        q.Enqueue(ActionKind::Short, [&] { log += 'x'; });
        q.Enqueue(ActionKind::Long, [&] { log += 'x'; });
        q.Shutdown();
        log += 'a';
    });
    EXPECT_EQ(log, "a");
    EXPECT_FALSE(q.Running());
    EXPECT_FALSE(q.Enqueue(ActionKind::Short, [&] { log += 'x'; }));
}

TEST(PacedSpeed, OneSpeedStepFasterPerWaitingAction) {
    struct Case {
        int chosen;
        std::size_t waiting;
        int paced;
    };
    const Case cases[] = {
        {100, 0, 100}, {100, 1, 50}, {100, 2, 25}, {100, 3, 0}, {100, 999, 0}, {300, 1, 150},
        {300, 4, 25},  {25, 1, 0},   {0, 0, 0},    {0, 5, 0},   {77, 0, 77},   {77, 1, 50},
        {77, 2, 25},   {500, 1, 300}, {-5, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PacedSpeed(c.chosen, c.waiting), c.paced) << c.chosen << " " << c.waiting;
}

}  // namespace

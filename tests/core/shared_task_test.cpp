/*
 * Checks that a SharedTask runs its work once, on whichever thread calls run() first, and that
 * take() hands back the result or rethrows what the work threw. Each case builds a fresh task, so
 * the count of runs starts at zero.
 */
#include "data/shared_task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace vh {
namespace {

TEST(SharedTask, TheWorkIsDoneOnceByWhicheverThreadComesFirst) {
    struct Case {
        const char* what;
        bool begunElsewhere;
    };
    for (const Case c : {Case{"taken with no thread begun", false},
                         Case{"begun on another thread, then taken", true}}) {
        std::atomic<int> runs{0};
        std::thread::id doneOn;
        SharedTask<int> task([&] {
            ++runs;
            doneOn = std::this_thread::get_id();
            return 42;
        });
        std::thread other;
        if (c.begunElsewhere) {
            other = std::thread([&] { task.run(); });
            // Joining here fixes the order: the other thread's run comes first, so the work
            // records that thread's id and the main thread's run finds it done.
            other.join();  // begun and finished before the take
        }
        task.run();  // a second run does nothing
        EXPECT_EQ(task.take(), 42) << c.what;
        EXPECT_EQ(runs, 1) << c.what;
        EXPECT_EQ(doneOn == std::this_thread::get_id(), !c.begunElsewhere) << c.what;
    }
}

TEST(SharedTask, AFaultOfTheWorkComesOutOfTheTake) {
    SharedTask<int> task([]() -> int { throw std::runtime_error("unreadable"); });
    std::thread([&] { task.run(); }).join();
    EXPECT_THROW(task.take(), std::runtime_error);
}

}  // namespace
}  // namespace vh

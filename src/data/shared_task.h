// A piece of work that whichever thread comes to it first does: a thread that begins it early,
// or the thread that needs its result, which then does it itself rather than wait for a thread
// that has not run yet. Standard C++ only.
#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <system_error>
#include <utility>

namespace vh {

template <class T>
class SharedTask {
  public:
    explicit SharedTask(std::function<T()> work)
        : work_(std::move(work)), result_(promise_.get_future()) {}
    SharedTask(const SharedTask&) = delete;
    SharedTask& operator=(const SharedTask&) = delete;

    // Does the work, unless some thread has begun it already; a fault it throws is kept for
    // take().
    void run() {
        if (begun_.exchange(true)) {
            return;
        }
        try {
            promise_.set_value(work_());
        } catch (...) {
            promise_.set_exception(std::current_exception());
        }
    }

    // The work's result (or its fault, thrown): done here when no thread has begun it, else
    // waited for. Once.
    T take() {
        run();
        return result_.get();
    }

    // The same; while another thread is at the work, `meanwhile` is called again and again
    // until the result is there or it answers that it has nothing more to do.
    T take(const std::function<bool()>& meanwhile) {
        run();
        while (result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
               meanwhile()) {
        }
        return result_.get();
    }

  private:
    std::function<T()> work_;
    std::promise<T> promise_;
    std::future<T> result_;
    std::atomic<bool> begun_{false};
};

// Runs `work` on a thread of its own when the system gives one; the future waits for it when
// it goes. When the system refuses a thread nothing runs aside: the tasks the work would have
// begun are done by whoever takes them.
inline std::future<void> runAside(std::function<void()> work) {
    try {
        return std::async(std::launch::async, std::move(work));
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace vh

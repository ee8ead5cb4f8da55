// Controls made on demand: a window loaded hidden, whose controls may not be needed for a long
// time, makes them all at once when they are first needed (at its first show, or earlier when
// code asks for one of them), and meanwhile keeps what it is asked to show in its own state.
//
// Each control member is an OnDemand<W>: it reads as the control's pointer, and asking for the
// control before the window has made its controls makes them.
#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

namespace vh::ui {

class ControlsOnDemand {
  public:
    explicit ControlsOnDemand(std::function<void()> make) : make_(std::move(make)) {}
    ControlsOnDemand(const ControlsOnDemand&) = delete;
    ControlsOnDemand& operator=(const ControlsOnDemand&) = delete;

    // Whether the controls are made (or being made: while they are, each is there once made).
    bool made() const { return state_ != State::None; }
    // Makes the controls, once.
    void make() {
        if (state_ != State::None) {
            return;
        }
        state_ = State::Making;
        make_();
        state_ = State::Made;
    }

  private:
    enum class State { None, Making, Made };
    std::function<void()> make_;
    State state_ = State::None;
};

template <class W>
class OnDemand {
  public:
    explicit OnDemand(ControlsOnDemand& controls) : controls_(&controls) {}
    // The control, as the window makes it.
    OnDemand& operator=(W* control) {
        control_ = control;
        return *this;
    }

    // The control, made with the others when none is made yet.
    W* get() const {
        if (control_ == nullptr) {
            controls_->make();
            if (control_ == nullptr) {
                throw std::logic_error("a control asked for before it is made");
            }
        }
        return control_;
    }
    W* operator->() const { return get(); }
    W& operator*() const { return *get(); }
    operator W*() const { return get(); }

  private:
    ControlsOnDemand* controls_;
    W* control_ = nullptr;
};

}  // namespace vh::ui

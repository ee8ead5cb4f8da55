// The window registry: every window of the editor is loaded here on first use and unloaded
// here, and windows reach each other through it. It also carries what every window needs: the
// model and the messages. The program ends when no window is loaded, hidden ones included.
#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "ui/form.h"

namespace vh {
class Model;
}

namespace vh::ui {

class Messages;

class WindowRegistry {
  public:
    WindowRegistry(Model& model, Messages& messages);
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    Model& model() const { return model_; }
    Messages& messages() const { return messages_; }

    // The window of type F, loaded on first use: built (its design), registered, then its
    // Form_Load run, so a load that reaches back through the registry finds it. A load that
    // fails unloads the window again and passes the fault on.
    template <class F>
    F& get() {
        if (F* loaded = ifLoaded<F>()) {
            return *loaded;
        }
        auto* form = new F(*this);
        add(typeid(F), *form);
        if constexpr (requires { form->Form_Load(); }) {
            try {
                form->Form_Load();
            } catch (...) {
                unload(*form);
                throw;
            }
        }
        return *form;
    }

    // The window of type F when it is loaded, else nothing; never loads it.
    template <class F>
    F* ifLoaded() const {
        const auto it = loaded_.find(typeid(F));
        return it == loaded_.end() || it->second.isNull() ? nullptr
                                                          : static_cast<F*>(it->second.data());
    }

    // Hides the window and destroys it once its current event has ended. With no window left,
    // the program ends (onNoWindowLeft).
    void unload(Form& form);
    // Unloads every window (the program's end, a test's end).
    void unloadAll();
    bool isLoaded(const Form& form) const;
    std::size_t loadedCount() const;

    // Production: QCoreApplication::quit.
    void setOnNoWindowLeft(std::function<void()> onNoWindowLeft);

  private:
    void add(std::type_index type, Form& form);

    Model& model_;
    Messages& messages_;
    std::map<std::type_index, QPointer<Form>> loaded_;
    std::vector<QPointer<Form>> created_;  // every window made here, until it is deleted
    std::function<void()> onNoWindowLeft_;
};

}  // namespace vh::ui

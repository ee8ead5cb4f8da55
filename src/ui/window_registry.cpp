/*
 * Tracks loaded windows by type and every created window by guarded pointer. Unload drops a window
 * from the loaded map, hides it and defers its deletion, and destroying the registry deletes
 * whatever is still alive. When an unload leaves no loaded window, the registered callback runs.
 */
#include "ui/window_registry.h"

#include <algorithm>

namespace vh::ui {

WindowRegistry::WindowRegistry(Model& model, Messages& messages)
    : model_(model), messages_(messages) {}

WindowRegistry::~WindowRegistry() {
    // Windows hold a reference to the registry: none may outlive it, unloaded ones included.
    for (const QPointer<Form>& form : created_) {
        delete form.data();
    }
}

void WindowRegistry::add(std::type_index type, Form& form) {
    loaded_[type] = &form;
    // Dropping pointers to windows already deleted keeps created_ from growing as windows are
    // loaded and unloaded again.
    std::erase_if(created_, [](const QPointer<Form>& f) { return f.isNull(); });
    created_.emplace_back(&form);
}

void WindowRegistry::unload(Form& form) {
    const auto it = std::find_if(loaded_.begin(), loaded_.end(),
                                 [&](const auto& entry) { return entry.second == &form; });
    if (it == loaded_.end()) {
        return;
    }
    loaded_.erase(it);
    form.hide();
    form.deleteLater();
    if (loadedCount() == 0 && onNoWindowLeft_) {
        onNoWindowLeft_();
    }
}

void WindowRegistry::unloadAll() {
    while (!loaded_.empty()) {
        Form* form = loaded_.begin()->second.data();
        // A window destroyed without an unload leaves a null pointer; it is erased directly, as
        // unload needs a form to look up.
        if (form == nullptr) {
            loaded_.erase(loaded_.begin());
        } else {
            unload(*form);
        }
    }
}

bool WindowRegistry::isLoaded(const Form& form) const {
    return std::any_of(loaded_.begin(), loaded_.end(),
                       [&](const auto& entry) { return entry.second == &form; });
}

std::size_t WindowRegistry::loadedCount() const {
    return static_cast<std::size_t>(std::count_if(
        loaded_.begin(), loaded_.end(), [](const auto& entry) { return !entry.second.isNull(); }));
}

void WindowRegistry::setOnNoWindowLeft(std::function<void()> onNoWindowLeft) {
    onNoWindowLeft_ = std::move(onNoWindowLeft);
}

}  // namespace vh::ui

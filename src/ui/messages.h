// Every message box of the editor goes through one interface, so tests can answer them.
#pragma once

#include <string_view>

namespace vh::ui {

// The title of every message box, and the main window's caption.
inline constexpr std::string_view kProgramTitle = "Vornhold Scenario Editor";

class Messages {
  public:
    virtual ~Messages() = default;
    // A message with OK. The texts are Windows-1252; `details`, when given, are shown on request
    // under the message (what a failure's message leaves out: its record and the game folder).
    virtual void ok(std::string_view text, std::string_view details = {}) = 0;
    // A question with Yes and No: true for Yes. Closing the box answers No.
    virtual bool yesNo(std::string_view text) = 0;
};

// The production interface: modal message boxes under the program's title, in front of the
// active window (none when that window is disabled, so the box can still be answered).
class BoxMessages : public Messages {
  public:
    void ok(std::string_view text, std::string_view details = {}) override;
    bool yesNo(std::string_view text) override;
};

}  // namespace vh::ui

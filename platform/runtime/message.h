#pragma once
// Message boxes. Texts keep the runtime's conventions: "|" breaks a line, "&" marks a button's
// access key. Every message goes to the calling thread's session, which answers it (a person at
// a screen, or a script in tests and automation).
#include <string>
#include <vector>

namespace qal {

enum ButtonFlag : unsigned {
    BUTTON_OK = 1,
    BUTTON_YES = 2,
    BUTTON_NO = 4,
    BUTTON_ABORT = 8,
    BUTTON_RETRY = 16,
    BUTTON_IGNORE = 32,
    BUTTON_CANCEL = 64,
    BUTTON_HELP = 128,
};

enum class Icon { None, Information, Question, Exclamation, Hand, Asterisk };

struct MessageRequest {
    std::string text;  // as given, with "|" line breaks
    std::string caption;
    Icon icon = Icon::None;
    unsigned buttons = BUTTON_OK;     // flags, when custom is empty
    std::vector<std::string> custom;  // "&Yes|&No" split: answers are 1, 2, ...
    unsigned default_button = 0;
    std::vector<std::string> lines() const;  // text split at "|"
};

// MESSAGE(text, caption, icon, buttons, default): buttons is either flags ("" custom) or a
// custom list such as "&Proceed|&Cancel". Answers the flag pressed, or the 1-based custom index.
unsigned message(const std::string& text, const std::string& caption = "", Icon icon = Icon::None,
                 unsigned buttons = BUTTON_OK, unsigned default_button = 0);
unsigned message(const std::string& text, const std::string& caption, Icon icon,
                 const std::string& custom_buttons, unsigned default_button = 1);
void beep();

}  // namespace qal

#include "platform/runtime/message.h"

#include <string_view>

#include "platform/runtime/diagnostic_log.h"
#include "platform/runtime/session.h"

namespace qal {

namespace {

std::vector<std::string> split_bars(const std::string& s) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto bar = s.find('|', start);
        parts.push_back(s.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

// Boxes shown with the exclamation icon that remind the user of a step rather than tell of a
// failure: support has nothing to look at in them.
constexpr std::string_view kReminderCaptions[] = {"Remember to Verify"};

// A failure the user is shown goes to the diagnostic log too, for support.
void log_if_failure(const MessageRequest& m) {
    if (m.icon != Icon::Exclamation && m.icon != Icon::Hand) return;
    for (const std::string_view reminder : kReminderCaptions)
        if (m.caption == reminder) return;
    log_failure(m.caption, m.text);
}

bool single_flag(unsigned v) {
    return v != 0 && (v & (v - 1)) == 0;
}

// An answer that names no button of the box is a fault of whoever answered.
unsigned checked(const MessageRequest& m, unsigned answer) {
    const bool valid = m.custom.empty() ? (single_flag(answer) && (answer & m.buttons) != 0)
                                        : (answer >= 1 && answer <= m.custom.size());
    if (!valid)
        throw UnexpectedInteraction("answer " + std::to_string(answer) + " is not a button of message \"" +
                                    m.caption + "\": " + m.text);
    return answer;
}

}  // namespace

std::vector<std::string> MessageRequest::lines() const {
    return split_bars(text);
}

unsigned message(const std::string& text, const std::string& caption, Icon icon, unsigned buttons,
                 unsigned default_button) {
    MessageRequest m;
    m.text = text;
    m.caption = caption;
    m.icon = icon;
    m.buttons = buttons == 0 ? BUTTON_OK : buttons;
    // Without a default, the first button offered is the default.
    m.default_button = default_button != 0 ? default_button : (m.buttons & (~m.buttons + 1));
    log_if_failure(m);
    return checked(m, current_session().answer_message(m));
}

unsigned message(const std::string& text, const std::string& caption, Icon icon,
                 const std::string& custom_buttons, unsigned default_button) {
    if (custom_buttons.empty()) return message(text, caption, icon, BUTTON_OK, 0);
    MessageRequest m;
    m.text = text;
    m.caption = caption;
    m.icon = icon;
    m.buttons = 0;
    m.custom = split_bars(custom_buttons);
    m.default_button = (default_button >= 1 && default_button <= m.custom.size()) ? default_button : 1;
    log_if_failure(m);
    return checked(m, current_session().answer_message(m));
}

void beep() {
    current_session().beep();
}

}  // namespace qal

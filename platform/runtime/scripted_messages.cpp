#include "platform/runtime/scripted_messages.h"

#include <algorithm>
#include <array>

#include "platform/runtime/text.h"

namespace qal {

namespace {

struct FlagLabel {
    unsigned flag;
    const char* label;
};
constexpr std::array<FlagLabel, 8> kFlagLabels{{
    {BUTTON_OK, "OK"},
    {BUTTON_YES, "Yes"},
    {BUTTON_NO, "No"},
    {BUTTON_ABORT, "Abort"},
    {BUTTON_RETRY, "Retry"},
    {BUTTON_IGNORE, "Ignore"},
    {BUTTON_CANCEL, "Cancel"},
    {BUTTON_HELP, "Help"},
}};

bool matches(const std::string& pattern, const MessageRequest& m) {
    return contains_nocase(m.caption, pattern) || contains_nocase(m.text, pattern);
}

std::string describe(const MessageRequest& m) {
    return "\"" + m.caption + "\": " + m.text;
}

}  // namespace

std::string strip_access_key(std::string_view label) {
    std::string out;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&') {
            if (i + 1 < label.size() && label[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += label[i];
    }
    return out;
}

std::vector<std::string> button_labels(const MessageRequest& m) {
    std::vector<std::string> out;
    if (!m.custom.empty()) {
        for (const auto& c : m.custom) out.push_back(strip_access_key(c));
    } else {
        for (const auto& f : kFlagLabels)
            if (m.buttons & f.flag) out.emplace_back(f.label);
    }
    return out;
}

unsigned button_answer(const MessageRequest& m, std::string_view label) {
    // The label as shown ("Save & Close") or as written with its access keys ("&Save && Close").
    const std::string shown = upper(label), written = upper(strip_access_key(label));
    auto same = [&](std::string_view button) {
        const std::string b = upper(clip(button));
        return b == shown || b == written;
    };
    if (!m.custom.empty()) {
        for (std::size_t i = 0; i < m.custom.size(); ++i)
            if (same(strip_access_key(m.custom[i]))) return static_cast<unsigned>(i + 1);
        return 0;
    }
    for (const auto& f : kFlagLabels)
        if ((m.buttons & f.flag) && same(f.label)) return f.flag;
    return 0;
}

ScriptedMessages& ScriptedMessages::expect(std::string pattern, Answer answer) {
    std::lock_guard lock(mutex_);
    expectations_.push_back({std::move(pattern), std::move(answer), false, false});
    return *this;
}

ScriptedMessages& ScriptedMessages::always(std::string pattern, Answer answer) {
    std::lock_guard lock(mutex_);
    expectations_.push_back({std::move(pattern), std::move(answer), true, false});
    return *this;
}

unsigned ScriptedMessages::answer_message(const MessageRequest& m) {
    std::lock_guard lock(mutex_);
    seen_.push_back(m);
    for (auto& e : expectations_) {
        if ((e.used && !e.repeat) || !matches(e.pattern, m)) continue;
        e.used = true;
        if (const auto* n = std::get_if<unsigned>(&e.answer)) return *n;
        const auto& label = std::get<std::string>(e.answer);
        if (const unsigned a = button_answer(m, label)) return a;
        throw UnexpectedInteraction("scripted answer \"" + label + "\" is not a button of message " +
                                    describe(m));
    }
    throw UnexpectedInteraction("unexpected message " + describe(m));
}

void ScriptedMessages::beep() {
    std::lock_guard lock(mutex_);
    ++beeps_;
}

std::vector<MessageRequest> ScriptedMessages::seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

std::vector<std::string> ScriptedMessages::transcript() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& m : seen_) out.push_back(m.caption + ": " + m.text);
    return out;
}

std::vector<std::string> ScriptedMessages::unused() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : expectations_)
        if (!e.used && !e.repeat) out.push_back(e.pattern);
    return out;
}

int ScriptedMessages::beeps() const {
    std::lock_guard lock(mutex_);
    return beeps_;
}

void ScriptedMessages::clear() {
    std::lock_guard lock(mutex_);
    expectations_.clear();
    seen_.clear();
    beeps_ = 0;
}

}  // namespace qal

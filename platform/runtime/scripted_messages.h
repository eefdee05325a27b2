#pragma once
// A session that answers message boxes from a script, for tests and the host. Each expectation
// matches a message whose caption or text contains its pattern (ignoring case), and answers with a button:
// its number (a flag, or the 1-based index of a custom button) or its label ("Yes", "&No", "Cancel"). Every
// message is recorded; one that no expectation matches raises UnexpectedInteraction naming its caption and
// text.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/message.h"
#include "platform/runtime/session.h"

namespace qal {

// The labels of a message's buttons without "&", in the order shown.
std::vector<std::string> button_labels(const MessageRequest& m);
// The answer of the button with that label, shown ("Save & Close") or written ("&Save && Close"),
// case ignored; 0 when there is none.
unsigned button_answer(const MessageRequest& m, std::string_view label);
// "&Yes" -> "Yes", "Save && Close" -> "Save & Close".
std::string strip_access_key(std::string_view label);

class ScriptedMessages : public Session {
  public:
    using Answer = std::variant<unsigned, std::string>;

    // Answers the next matching message once (expectations are used in the order given).
    ScriptedMessages& expect(std::string pattern, Answer answer);
    // Answers every matching message, any number of times.
    ScriptedMessages& always(std::string pattern, Answer answer);

    unsigned answer_message(const MessageRequest& m) override;
    void beep() override;

    std::vector<MessageRequest> seen() const;
    // The texts seen, caption first: "Batch In Use: Batch 12 is in use by ABC".
    std::vector<std::string> transcript() const;
    // Patterns of one-time expectations not used yet.
    std::vector<std::string> unused() const;
    int beeps() const;
    void clear();

  private:
    struct Expectation {
        std::string pattern;
        Answer answer;
        bool repeat = false;
        bool used = false;
    };
    mutable std::mutex mutex_;
    std::vector<Expectation> expectations_;
    std::vector<MessageRequest> seen_;
    int beeps_ = 0;
};

}  // namespace qal

#include "platform/runtime/session.h"

namespace qal {

namespace {

// Answers nothing: a thread that asks a person something without a session is a fault.
class NoSession final : public Session {
  public:
    unsigned answer_message(const MessageRequest& m) override {
        throw UnexpectedInteraction("message with no session to answer it: \"" + m.caption + "\": " + m.text);
    }
};

thread_local Session* current = nullptr;

}  // namespace

Session& current_session() {
    static NoSession none;
    return current ? *current : none;
}

SessionScope::SessionScope(Session& s) : previous_(current) {
    current = &s;
}

SessionScope::~SessionScope() {
    current = previous_;
}

}  // namespace qal

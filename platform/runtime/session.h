#pragma once
// Who answers: whatever a person would do or answer goes through the calling thread's session.
// The runtime knows only messages and beeps; the window framework derives a richer session
// (windows, dialogs, pickers) from this one.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/message.h"

namespace qal {

class Session {
  public:
    virtual ~Session() = default;
    virtual unsigned answer_message(const MessageRequest& m) = 0;
    virtual void beep() {}
};

// The calling thread's session; never null (a thread without one gets a session that fails
// every message with an UnexpectedInteraction exception).
Session& current_session();
// Installs a session for the calling thread for the lifetime of the guard.
class SessionScope {
  public:
    explicit SessionScope(Session& s);
    ~SessionScope();
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;

  private:
    Session* previous_;
};

// Thrown by a scripted session when something asks a person what nobody scripted.
struct UnexpectedInteraction : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace qal

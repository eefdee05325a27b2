#pragma once
// The demo sets the company up through the set-up windows, as a user would: a script fills
// each form and presses its buttons.
#include <string>

#include "platform/framework/scripted_session.h"

namespace qal::setup {

// Runs procedure with request under the script; true when it answered completed and the script
// met nothing it did not expect. What went wrong goes to report, after area ("State taxes").
bool RunDemoForm(const char* area, const char* procedure, int request, framework::ScriptedSession& session,
                 std::string& report);

// Presses OK, and Cancel when OK left the window open (a refused entry); true when OK saved.
bool FinishDemoForm(framework::WindowDriver& w);

}  // namespace qal::setup

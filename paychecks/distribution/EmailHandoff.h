#pragma once
// The hand-off file for the external e-mail client, for users whose sending method is "None":
// every tagged recipient with its message, voucher and further attachments, in one file per press
// of "Send Email" in the user's own check folder ("EmailClient-<user>-<stamp>.xml"). Every value
// is XML-escaped (line breaks as character references, so each record stays one line), so no
// name, address, message or path can add a recipient, an attachment or a tag. The client is started
// from the program's own folder by argument vector, with the file as its one argument.
#include <string>

#include "platform/components/email_handoff.h"

namespace qal::paychecks {

using components::Handoff;
using components::HandoffRecipient;

// Writes the file whole (or not at all) into folder; its path, "" on failure, with the user's
// message in refusal when a text of the hand-off cannot be carried (HandoffText).
std::string WriteHandoffFile(const Handoff& handoff, const std::string& folder,
                             std::string* refusal = nullptr);
// The client program beside the running program ("EmailClient"), installed or not.
std::string EmailClientProgram();

}  // namespace qal::paychecks

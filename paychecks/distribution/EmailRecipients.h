#pragma once
// What the e-mail windows share: the recipient list PREmailQ (one entry per employee or vendor),
// the windows' module values, the message texts of each kind, the message tokens with their
// substitution, and the checks of an address. All of it belongs to the calling thread, like the
// paycheck run's module data; the module values keep theirs between openings of the windows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/queue.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

struct EmailEntry {
    std::uint8_t EQOK = 0;              // 1: tagged for sending
    std::int16_t EQOK_FLAG = 1;         // 1 "~Checkoff.ico", 2 "~Checkon.ico"
    std::uint8_t EQPASSWORD = 0;        // 1 protected by the voucher password, 2 EFT voucher
    std::uint16_t EQPASSWORD_FLAG = 1;  // 3 lock, 4 eft, 1 off, 0 none
    std::uint8_t EQATTACHMENT = 0;
    std::uint16_t EQATTACHMENT_FLAG = 1;  // 5 paper clip, 1 off
    std::uint32_t EQEMPLOYEEID = 0;
    FixedString<60> EQEMPLOYEENAME;
    FixedString<500> EQADDRESS;
    FixedString<20> EQCHECKNO;
    FixedString<30> EQPROBLEM;  // "Valid" or "Invalid"
    std::uint32_t EQRECORDID = 0;
    FixedString<1000> EQPDFFILENAME;
    FixedString<10> EQPAGERANGE;
    FixedString<3000> EQEMAILMESSAGETEXT;
    FixedString<20> EQFIRSTNAME;
    FixedString<20> EQLASTNAME;
    std::uint32_t EQGLTRANSID = 0;
    Day EQENDDATE = 0;
    FixedString<500> EQADDRESSLONG;
    FixedString<100> EQADDRESSSHORT;
};

// One row of the message-token list.
struct MessageToken {
    FixedString<20> LFQ_DISPLAYNAME;
    FixedString<20> LFQ_CODENAME;
    FixedString<50> LFQ_SAMPLEVALUE;
};

struct EmailModuleState {
    Queue<EmailEntry> PREmailQ;
    std::uint8_t MESSAGETYPE = 0;  // 0 one standard message, 1 a message per recipient
    FixedString<500> EMAILMESSAGETEXT;
    std::uint8_t INCLUDENONDD = 0;
    std::uint8_t TemplateSaved = 0;
    Queue<MessageToken> TokenList;
};
EmailModuleState& EmailModule();
void ResetEmailModule();

// "Valid" when the address holds "@" (the list's quick test), and the tag that goes with it.
void CompleteEntry(EmailEntry& e, bool has_attachments);
// The whole-address test of the From field and the recipient editor: upper-cased and trimmed,
// the text must be one bare address (letters, digits, "-", "." and "_" before and after the "@",
// a last part of two to four letters).
bool ValidAddress(std::string_view address);
// The address of a From text: inside the angle brackets when there are some, else the whole text.
std::string FromAddress(std::string_view from);
// Commas taken out of a name.
std::string WithoutCommas(std::string_view name);

// The texts of each kind of message (CR LF line ends); dates as mm/dd/yy.
std::string VoucherMessage(std::string_view first_name, Day period_end);
std::string PayStubMessage(std::string_view first_name, Day period_end);
std::string W2Message(std::string_view first_name);
inline constexpr const char* kVoucherStandardMessage = "Your direct deposit pay voucher is attached ...";
inline constexpr const char* kW2StandardMessage = "Your W-2 information is attached ...";

// The vendor notice's tokens in their order, with sample values, and the template's parts.
void FillTokenList();
struct TemplatePart {
    const char* key;
    std::size_t width;
    const char* default_text;
};
extern const TemplatePart kTemplateParts[6];
// A part as stored in Notes ("APEmail"), its default when no row holds it.
std::string ReadTemplatePart(const TemplatePart& part);
// Each token of the values (token, value) replaced in text, the token's trailing blanks ignored,
// the value cut to 50 characters. A value that holds its own token is put in once per place, never
// searched again.
std::string SubstituteTokens(std::string text,
                             const std::vector<std::pair<std::string, std::string>>& values);

// The position in PREmailQ of the entry a recipient editor is editing (set by the e-mail window).
int& EmailEditedRow();

// The user's check folder ("<app data>/Dornvale/").
std::string UserMailFolder();

}  // namespace qal::paychecks

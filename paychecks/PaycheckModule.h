#pragma once
// What the paycheck run shares between its window, the check-format dispatch, the paper prompts,
// the reprint window, the check-print row builder and the formats. Each value is set immediately
// before the call that reads it. All of it belongs to the thread of the run that uses it: a second
// paycheck window on another thread has its own lists and settings.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/queue.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

// One check to be made: an entry of the unpaid list or of the pay list (the same layout, so an
// entry moves between them whole).
struct PayListEntry {
    std::uint8_t Tag = 0;      // 1: gets the message for tagged checks
    std::int32_t TagIcon = 1;  // 2 "~Checkon.ico", 1 "~Checkoff.ico"
    std::uint32_t EmployeeID = 0;
    FixedString<40> Name;  // display name, with "  (Check)" or "  (Direct)" when deposits exist
    DecimalField<15, 2> NetAmount;
    FixedString<15> CheckNumber;  // unpaid list: the expected number, or "DD" and the voucher number
    FixedString<60> Email;
    std::uint8_t DirectDeposit = 0;  // 1: full direct deposit, a voucher prints instead of a check
    FixedString<50> SortName;
    FixedString<50> AVMessage;  // the stub message of this check
    FixedString<30> ShortName;  // the name used in prompts
    FixedString<1> YearEnd;     // "J" or "D": taxes computed for the other side of the new year
    std::int32_t TransID = 0;   // PRTR:TransID of the first paycheck merged into the entry
};

// One employee whose voucher PDF the dispatch made, for the voucher e-mailer.
struct VoucherEmailEntry {
    std::uint32_t EmployeeID = 0;
    FixedString<20> FirstName;
    FixedString<20> LastName;
    FixedString<60> Name;  // full name without commas
    FixedString<500> Email;
    FixedString<30> Status;  // "Valid" when the address has an "@", else "Invalid"
    std::uint8_t Tag = 0;
    std::int32_t TagIcon = 1;       // 2 tagged, 1 not
    std::uint8_t Locked = 0;        // 1: the voucher PDF is password-protected
    std::int32_t LockIcon = 1;      // 3 locked, 1 not
    FixedString<15> CheckNumber;    // the voucher's number as printed
    FixedString<1000> Attachments;  // the voucher file
    FixedString<10> AttachmentMarker;
    Day PeriodEndDate = 0;
};

// A check printed by a format that builds its checks itself: one page of the pass's PDF, in order.
struct SelfPrintedCheck {
    std::uint32_t EmployeeID = 0;
    bool Voucher = false;
    std::string Number;  // as stamped on the paychecks
    Day PeriodEndDate = 0;
};

struct PaycheckModuleState {
    // ----- the window's lists and settings -----
    Queue<PayListEntry> PayListQueue;  // the checks to print
    Queue<PayListEntry> AVListQueue;   // the unpaid list (the reprint window: the checks printed)
    DecimalField<15, 0> FIRSTCHECK;    // the next number the row builder gives
    Day CHECKDATE = 0;
    Day PAYPERIODEND = 0;
    std::uint16_t POSTINGFP = 0;
    DecimalField<9, 0> VOUCHERNUMBER;
    FixedString<6> PRINTHEIGHT;              // "Normal", "Higher", "Lower", "Lowest"
    FixedString<500> USERMESSAGE;            // message for all checks (300 characters are kept)
    FixedString<100> TAGGEDPAYCHECKMESSAGE;  // message for tagged checks (60 are kept)
    std::uint8_t SELECTEMPLOYEES = 0;
    std::uint8_t INCLUDEACCRUALSINGROSS = 0;  // MOD:INCLUDEACCRUALSINGROSS
    std::uint8_t SEPARATECHECKS = 0;          // MOD:SEPARATECHECKS: one check per posted paycheck
    FixedString<10> CheckFormat;              // the check stock of the paying account
    FixedString<250> CheckLayoutFile;         // the designed-layout file of that stock
    std::uint16_t CheckRunYear = 0;           // earnings year of the year-to-date figures
    FixedString<1> PaperKind;                 // "C" check stock, "P" plain paper
    std::uint8_t CheckRunCancelled = 0;
    std::uint8_t AlignmentRun = 0;
    std::uint8_t RunUndone = 0;        // the reprint window rolled the run back
    std::uint8_t ReprintFinished = 0;  // the reprint window's Continue Without Reprinting
    // Copied from the company set-up when the window opens, for the formats.
    std::uint8_t CompanyLineStyle = 0;  // 0 none, 1 name, 2 name and address, 3 address only
    std::uint8_t CheckFormatOption = 0;

    // ----- the dispatch's -----
    FixedString<8> CheckPrintMode;  // "Checks", "Vouchers" or "All"
    FixedString<2> VoucherPrefix;   // "DD": vouchers on blank paper with their own numbers
    FixedString<5> VOUCHERPAPER;    // "Check" or "Blank"
    std::uint8_t VOUCHERCOMPANYADDRESS = 0;
    std::uint8_t ReplacementPDFRun = 0;  // 1 while replacement check PDFs are being made
    Queue<VoucherEmailEntry> VoucherEmailQueue;
    // The pages of the latest pass of a format that builds its checks itself; the dispatch cuts
    // that format's PDF by them instead of by check-print rows.
    std::vector<SelfPrintedCheck> SelfPrintedChecks;
};

PaycheckModuleState& PaycheckModule();
// Back to the state a freshly loaded module has (tests, and the host between companies).
void ResetPaycheckModule();

}  // namespace qal::paychecks

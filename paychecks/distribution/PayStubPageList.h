#pragma once
// What the pay-stub reprint hands to the e-mail window when that window runs it to mail the stubs
// of a payroll: the reprint writes "CheckStubs.pdf" in the user's check folder and lists, per
// employee in print order, the pages of that file that hold the employee's stubs. The e-mail
// window cuts the file by these page ranges (never by "page n is the n-th employee": an employee
// with two stubs may fill more than one page).
//
// All of it belongs to the calling thread, like the paycheck run's module data: the e-mail window
// sets the switches, calls PrintPayStubs by name on the same thread and reads the list after it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/text.h"

namespace qal::paychecks {

// One employee's stubs in "CheckStubs.pdf".
struct PayStubPage {
    std::uint32_t MVQEMPLOYEEID = 0;  // the employee
    FixedString<20> MVQCHECKNUMBER;   // the employee's first printed check number
    int FirstPage = 0;                // 1-based pages of the PDF holding the employee's stubs
    int LastPage = 0;
};

// Emptied at the start of every e-mail-mode reprint; kept after it until the next one.
std::vector<PayStubPage>& PayStubPageList();

// "1" while the e-mail window runs the reprint: the reprint shows nothing, keeps only direct
// deposits (unless IncludeNonDirectDeposit is 1), and writes PayStubPdfFile() without asking.
FixedString<20>& PayStubEmailMode();
inline bool PayStubEmailModeOn() {
    return PayStubEmailMode().clip() == "1";
}
// The e-mail window's "include payments that are not direct deposits" (1) for the reprint.
std::uint8_t& IncludeNonDirectDeposit();

// The e-mail mode's PDF: the user's check folder + "CheckStubs.pdf".
std::string PayStubPdfFile();

}  // namespace qal::paychecks

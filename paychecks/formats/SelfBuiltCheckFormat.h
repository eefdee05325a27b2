#pragma once
// The check formats that build their checks themselves from the run's pay list and the posted
// paychecks, rather than from check-print rows: per pay-list entry they gather the employee's
// unpaid paychecks into one check, fold back pre-notification deposits, stamp the paychecks with
// the check number and date, and print a page per copy. A format supplies its tables and how it
// fills and prints a check; the copies and the numbering are shared here, the run is the frame's.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "paychecks/PaycheckModule.h"
#include "paychecks/formats/CheckFormatFrame.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "paychecks/rows/CheckStubLists.h"
#include "platform/report/report.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::paychecks {

// One pay line of the stub: a distribution line's ledger account and amount.
struct PayTypeLine {
    std::string description;  // the account's description (50)
    Decimal amount;
};

// The figures of one check, summed over its paychecks.
struct SelfBuiltCheck {
    std::uint32_t employee = 0;
    bool direct_deposit_entry = false;
    std::string full_name, address1, address2, address3, name_line, number_text;
    Day period_end = 0;
    Decimal net, reg_hours, ovt_hours, prem_hours, reg_earnings, ovt_earnings, prem_earnings, gross,
        other_pay, federal, fica, state, local;
    // Year to date from the prior figures of the earnings year (before this check).
    Decimal gross_ytd, federal_ytd, fica_ytd, state_ytd;
    std::vector<PayTypeLine> pay_lines;
    // Deductions ("P" state items, "T" deductions, "Z" fringes); the image is the row builder's
    // work area, so both build their lists by the same rules.
    CheckImage image;
    std::string time_off_message, fringe_message;
};

// The frame's run (driving file, first step, preview or printing, PDF) with pages the format
// makes itself: per pay-list entry of the pass one check per copy, each ending its page.
class SelfBuiltCheckFormat : public CheckFormatFrame {
  public:
    explicit SelfBuiltCheckFormat(const FormatSpec& spec);
    ~SelfBuiltCheckFormat() override;

    // "00042" (five digits at least) and "42".
    static std::string five_digits(const Decimal& number);
    static std::string plain_digits(const Decimal& number);

  protected:
    // ----- what a format supplies -----
    // Whether the pass prints this pay-list entry.
    virtual bool in_pass(const PayListEntry& entry) const;
    // The number printed on the check.
    virtual std::string number_text(const Decimal& number) const { return five_digits(number); }
    // Prints the bands of one check (the frame ends its page).
    virtual void print_check(const SelfBuiltCheck& check) = 0;
    // The alignment sample.
    virtual void fill_sample(SelfBuiltCheck& check) = 0;
    // Whether the face honours FORCEPAYCHECKS.
    virtual bool face_honours_force() const { return true; }

    // ----- services -----
    // The face of the check: "CHECK", "VOIDCHECK" or "DDEPCHECK".
    std::string check_face(const SelfBuiltCheck& check) const;
    // The deduction list in type and id order.
    static std::vector<DeductionEntry> ordered_deductions(const SelfBuiltCheck& check);
    static std::string amount_words(const Decimal& amount);
    // Prints SPACE for the print height ("Normal" 1, "Lower" 2, "Lowest" 3).
    void print_spacers();
    bool run_mode() const { return mode_ == 0; }
    // Right-aligns the controls whose names begin so.
    void align_right(std::initializer_list<std::string_view> prefixes);

    // The frame's hooks: the checks are made here, not from check-print rows.
    void produce() final;
    void print_row() final {}
    // The PDF only in a replacement-PDF run; the run's own response otherwise.
    int finish_pdf(int response) override;

  private:
    void run_checks();
    void instant_check();
    void one_check(const SelfBuiltCheck& check);
    void gather(const PayListEntry& entry, SelfBuiltCheck& check);
    void add_year_to_date(SelfBuiltCheck& check, std::uint16_t year);
    int copies() const;

    int mode_ = 0;
};

}  // namespace qal::paychecks

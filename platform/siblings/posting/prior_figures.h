#pragma once
// The figures of a posted paycheck by state, locality, fringe and time-off category, read back
// from its stored rows (so a void's negated copies give the same figures negated), and the
// prior-figure files they move at payment.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTFRNG.h"
#include "platform/data/records/PRTOTRAN.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/runtime/decimal.h"
#include "platform/siblings/posting/gross_to_net.h"

namespace qal::posting {

// One state (as withholding, unemployment, WC or liability state) or one locality.
struct AreaFigures {
    Decimal wages, tax, other_pay, exempt_ded, taxable_accrual;
    Decimal suta_wages, suta_employee, suta_employer, non_suta, sdi_wages, sdi_employee, sdi_employer,
        non_sdi;
    Decimal wc_wages, wc_employee, wc_employer, add_wc_employee, add_wc_employer, non_wc;
    Decimal lb_wages, lb_employee, lb_employer, non_lb;
};

struct TimeOffFigures {
    Decimal hours, amount, accrued;
};

struct PaidFigures {
    std::map<std::string, AreaFigures> states, locals;
    // Pre-tax deductions exempt from each tax: what its base left out.
    Decimal non_fed, non_ss, non_mc, non_futa, non_state, non_local, non_suta, non_sdi, non_wc, non_lb;
    Decimal cash_nontax_fringes;               // employer fringes paid in the net, not taxed
    Decimal overtime_premium;                  // the part of overtime and premium pay above the regular rate
    std::map<std::uint16_t, Decimal> fringes;  // PRTFRNG
    std::map<std::uint32_t, TimeOffFigures> time_off;  // PRTOTRAN
};

// The stored rows of a paycheck its figures come from.
struct PaycheckRows {
    std::vector<PRDetailRecord> lines;
    std::vector<PRTDedRecord> deductions;
    std::vector<PRUnTranRecord> union_rows;
    std::vector<PRTFRNGRecord> fringes;
    std::vector<PRTOTRANRecord> time_off;
};

// What the figures need of a deduction: its rules, and whether the employee's row ignores its
// exemptions. False when the deduction is unknown.
using DeductionLookup = std::function<bool(std::uint32_t employee, std::uint16_t number, PRDedRecord& rules,
                                           bool& ignore_exempt)>;

// A deduction's tax treatment as a paycheck posted it, kept on its PRTDed row (TAXFLAGS) so that
// the payment's figures are what was posted, however the deduction is changed meanwhile: the ten
// exemptions (bit 1 federal .. bit 10 local, in Exempt's order), bit 11 an employer accrual,
// bit 12 a percent of net; bit 0 says they were kept (a row posted before holds 0, and its
// deduction's rules as they stand are used). Bit 13, on an employee's deduction, says the
// exemptions are those left after the employee's row's "ignore exempt flags" as posted (none when
// it ignored them); without it the row's setting as it stands is read.
inline constexpr std::uint16_t kTaxFlagsKept = 1;
inline constexpr std::uint16_t kTaxFlagsEmployeeRowKept = 1u << 13;
std::uint16_t PostedTaxFlags(const Exempt& exempt, bool accrual, bool percent_of_net);
std::uint16_t PostedTaxFlags(const PRDedRecord& rules);
// Of deduction `number` as the paycheck's gross to net took it (its first entry), else as the
// deduction stands now (0 when it is unknown; the PRDed buffer is kept).
std::uint16_t PostedTaxFlags(const std::vector<Deduction>& taken, std::uint16_t number);
// The kept treatment laid over the deduction's rules.
void ApplyPostedTaxFlags(std::uint16_t flags, PRDedRecord& rules);

// Figures of a paycheck from its rows (as written, or read back); without a lookup the
// deduction files are read. A row's kept tax treatment wins over the lookup's rules.
PaidFigures paid_figures(const PRTransRecord& t, const PaycheckRows& rows,
                         const DeductionLookup& lookup = {});

// Reads the paycheck's PRDetail, PRTDed, PRUnTran, PRTFRNG and PRTOTRAN rows.
PaycheckRows read_paycheck_rows(std::uint32_t trans_id);
PaidFigures read_paid_figures(const PRTransRecord& t);

// Moves a year-to-date-only figure ("NonSS": YTDNonSS and YTDNonSSUser) by d.
void move_year_figure(data::FileManager& file, const std::string& figure, const Decimal& d);

// Moves PRPriorS, PRPriorL, PRPriorF and PRPRIORTO for a paycheck paid (or its reversal) in the
// year and quarter of its check date; rows are created when missing.
void move_prior_area_figures(const PRTransRecord& t, const PaidFigures& f);

}  // namespace qal::posting

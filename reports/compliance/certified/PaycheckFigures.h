#pragma once
// What a certified report or file carries of a worker's paycheck, kept apart from what it carries
// of a craft block: the paycheck's figures (gross, taxes, its deductions in one walk, net pay and
// check) are paid once and written once per worker and week, on the paycheck's first entry; a
// block's hours, rates and pay are written on every entry. An entry says which it has.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::compliance::certified {

struct CraftBlock;

// A deduction line of the paycheck as the forms and files list it.
struct PaycheckDeduction {
    std::uint16_t number = 0;
    std::string name;  // its description; "Deduction <n>" when the dictionary has no such deduction
    Decimal amount, employer_amount;
    bool known = false;  // the dictionary has the deduction
    bool accrual = false, direct_deposit = false;
    bool union_dues = false;  // a standard deduction of union dues
    // What the statement of compliance makes of it: off it (a direct deposit or an accrual, as
    // the dictionary marks them), or counted among the job's assessments.
    bool off_statement = false, assessment = false;
    // Taken from the worker's pay: what the deduction lists show.
    bool withheld() const { return !accrual && !direct_deposit; }
};

// Every deduction line of the paycheck, in the paycheck's order: the one walk of its deductions.
std::vector<PaycheckDeduction> paycheck_deductions(std::uint32_t trans);

// The paycheck in PRTR, as a fetch by its TransID leaves it; false (PRTR cleared but for the key)
// when there is none.
bool read_paycheck(std::uint32_t trans);

// While in scope, paycheck_deductions on this thread looks each deduction of the dictionary up
// once, and a paycheck read lately (its record, its deduction lines) is taken again from memory: a
// run over many paychecks reads the same few deductions again and again, a week reads each of its
// paychecks when it gathers the lines and again when it prints them, and neither changes under a
// report.
class PaychecksReadOnce {
  public:
    PaychecksReadOnce();
    ~PaychecksReadOnce();
    PaychecksReadOnce(const PaychecksReadOnce&) = delete;
    PaychecksReadOnce& operator=(const PaychecksReadOnce&) = delete;

  private:
    PaychecksReadOnce* outer_;
};

struct PaycheckFigures {
    std::int32_t trans = 0;
    Decimal gross, federal, state, fica, local_sdi, deductions, non_tax;
    Decimal social_security, medicare, local, sdi;
    std::string local_caption;  // "Local" or "SDI"
    Decimal net;                // net pay plus the direct deposits
    Decimal net_pay;            // the paycheck's net pay as kept
    Decimal total_deductions;   // gross less that net
    std::string check_number;   // "CK# 1234" or "Not Yet Paid"
    std::string check_no;       // the check number as kept, blank when not paid
    Day check_date = 0;
    Decimal hours;  // the paycheck's regular, overtime and premium hours on all work
    // The government forms: gross with the non-taxable pay, federal, state and local withheld,
    // the two deduction columns and whatever else was deducted.
    Decimal form_gross, withholding, form_total_deductions;
    Decimal deduction3, deduction4, other_deductions;
    // The withheld deductions split as the California form's columns take them: union dues, and
    // the local tax with every other deduction.
    Decimal union_dues, dues_other;
    std::vector<PaycheckDeduction> deduction_lines;  // every line, in the paycheck's order
};

// The paycheck's figures, or nullopt when there is no such paycheck; deduction3 and deduction4
// are the amounts of the two deductions heading the columns (0 for none). PRTR holds the paycheck
// after a call that found it.
std::optional<PaycheckFigures> paycheck_figures(std::uint32_t trans, std::uint16_t column3 = 0,
                                                std::uint16_t column4 = 0);

// One entry of a form or file: a craft block, and its paycheck's figures only on the paycheck's
// first entry of the week (null on every later one), so no writer can count them twice.
struct CertifiedEntry {
    const CraftBlock* block = nullptr;
    const PaycheckFigures* paycheck = nullptr;
    bool first() const { return paycheck != nullptr; }
};

}  // namespace qal::reports::compliance::certified

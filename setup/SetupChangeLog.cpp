#include "setup/SetupChangeLog.h"

#include <array>
#include <string_view>

#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/text.h"

namespace qal::setup {
namespace {

enum class Kind : std::uint8_t {
    OnOff,        // "Turned on 'name'" / "Turned off 'name'"
    Changed,      // prefix + before + " to " + after
    Choice,       // prefix + before text + "' to '" + after text + "'"
    SetFile,      // prefix + after
    StubHours,    // remaining-hours display of an accrual label on the stub
    CheckNumber,  // on/off without quotes
    LabelPay,     // prefix + label + " Account from " + before + " to " + after
};

enum Label : std::uint8_t { NoLabel, Vacation, Sick, Pension };

struct LoggedOption {
    std::string_view field;  // Systems field
    Kind kind;
    std::string_view text;  // name or prefix
    std::array<std::string_view, 3> choices{};
    Label label = NoLabel;
};

constexpr std::array<std::string_view, 3> kPostingDetail{"Standard Level of Detail", "Summarize",
                                                         "High Level of Detail"};
constexpr std::array<std::string_view, 3> kSsnOnCheck{"No Social Security Number",
                                                      "Full Social Security Number", "Last 4 Digits of SSN"};
constexpr std::array<std::string_view, 3> kPayRateSource{"Job Wage Rate Table", "Certified Craft Dictionary",
                                                         ""};

constexpr LoggedOption kOptions[] = {
    {"POSTINSUMMARY", Kind::OnOff, "Print Postings in Summary"},
    {"BREAKOUTBURDEN", Kind::OnOff, "Separate Burden from Wages in Detail"},
    {"OVERTIMESPREAD", Kind::OnOff, "Overtime Hours Spread"},
    {"PRPRINTJCSUMMARY", Kind::OnOff, "Print Job Cost Summaries"},
    {"ADJUSTSS", Kind::OnOff, "Automatically Adjust Social Security"},
    {"REGULARHOURLIMIT", Kind::Changed, "Changed Limit for Regular Hours from "},
    {"PRPostInSummary", Kind::Choice, "Changed Payroll Posting Transaction Detail from '", kPostingDetail},
    {"CREATEAPINVOICE", Kind::OnOff, "Create AP Invoice(s) fr Payroll Accruals"},
    {"WARNUNPAIDCOMMISSION", Kind::OnOff, "Warn of Unpaid Commissions"},
    {"PRCheckFormat", Kind::Changed, "Changed Payroll Check Format from "},
    {"PRCheckFilename", Kind::SetFile, "Set Vellumark Check Filename to "},
    {"SSONCHECK", Kind::Choice, "Changed Social Security Number Printing on Check from '", kSsnOnCheck},
    {"PRVACATIONONSTUB", Kind::StubHours, "", {}, Vacation},
    {"PRSICKPAYONSTUB", Kind::StubHours, "", {}, Sick},
    {"PRPRINTCHECKNUMBER", Kind::CheckNumber, "Check Number Printing on Check Face"},
    {"TRANSFERPRFUNDS", Kind::OnOff, "Transfer Funds During Check Posting"},
    {"PRFundSource", Kind::Changed, "Changed Source Account for Funds from "},
    {"DEFAULTSTATE", Kind::Changed, "Changed State for Entry of New Employees from "},
    {"PAYRATEDEFAULT", Kind::Choice, "Set Source for Prevailing Wage Rates from '", kPayRateSource},
    {"PRFORCECERTIFIEDDEFAULTS", Kind::OnOff,
     "Ignore Default Certified Craft Unless Entering Certified Job Timesheets"},
    {"TRACKPREMIUM", Kind::OnOff, "Track Premium Hours"},
    {"VacationTitle", Kind::Changed, "Changed Vacation Pay Label from "},
    {"SickTitle", Kind::Changed, "Changed Sick Pay Label from "},
    {"PensionTitle", Kind::Changed, "Changed Pension Pay Label from "},
    {"PRChecking", Kind::Changed, "Changed Payroll Checking Account from "},
    {"PRDDCash", Kind::Changed, "Changed Direct Deposit Cash Account from "},
    {"WAGESPAYABLE", Kind::Changed, "Changed Wages Payable Account from "},
    {"PremiumEarnings", Kind::Changed, "Changed Premium Earnings Account from "},
    {"OfficeAccrualsFICA", Kind::Changed, "Changed Office Accruals FICA Distribution from "},
    {"OfficeAccrualsUnemployement", Kind::Changed, "Changed Office Accruals Unemployment Distribution from "},
    {"OfficeAccrualsWorkComp", Kind::Changed, "Changed Office Accruals Workers Comp Distribution from "},
    {"OfficeAccrualsLiability", Kind::Changed, "Changed Office Accruals Liability Distribution from "},
    {"OfficeAccrualsMatch", Kind::Changed, "Changed Office Accruals Deduction Matching Distribution from "},
    {"UnionAccrualsNonJob", Kind::Changed, "Changed Office Accruals Union Distribution from "},
    {"EquipmentAccrualsFICA", Kind::Changed, "Changed Equipment Accruals FICA Distribution from "},
    {"EquipmentAccrualsUnemployment", Kind::Changed,
     "Changed Equipment Accruals Unemployment Distribution from "},
    {"EquipmentAccrualsWorkComp", Kind::Changed,
     "Changed Equipment Accruals Workers Comp Distribution from "},
    {"EquipmentAccrualsLiability", Kind::Changed, "Changed Equipment Accruals Liability Distribution from "},
    {"EquipmentAccrualsMatch", Kind::Changed,
     "Changed Equipment Accruals Deduction Matching Distribution from "},
    {"FieldAccrualsFICA", Kind::Changed, "Changed Job Accruals FICA Distribution from "},
    {"FieldAccrualsUnemployment", Kind::Changed, "Changed Job Accruals Unemployment Distribution from "},
    {"FieldAccrualsWorkComp", Kind::Changed, "Changed Job Accruals Workers Comp Distribution from "},
    {"FieldAccrualsLiability", Kind::Changed, "Changed Job Accruals Liability Distribution from "},
    {"FieldAccrualsMatch", Kind::Changed, "Changed Job Accruals Deduction Matching Distribution from "},
    {"UnionAccruals", Kind::Changed, "Changed Job Accruals Union Distribution from "},
    {"VacationPay", Kind::LabelPay, "Changed Office ", {}, Vacation},
    {"SICKPAY", Kind::LabelPay, "Changed Office ", {}, Sick},
    {"PENSIONPAY", Kind::LabelPay, "Changed Office ", {}, Pension},
    {"VACATIONPAYCOSTCODE", Kind::LabelPay, "Changed Job ", {}, Vacation},
    {"SICKPAYCOSTCODE", Kind::LabelPay, "Changed Job ", {}, Sick},
    {"PENSIONPAYCOSTCODE", Kind::LabelPay, "Changed Job ", {}, Pension},
    {"FedTaxID", Kind::Changed, "Changed Federal Tax ID from "},
    {"FederalTax", Kind::Changed, "Changed Federal Tax Withholding Account from "},
    {"SSDeduct", Kind::Changed, "Changed Social Security Withheld Account from "},
    {"SSAccrual", Kind::Changed, "Changed Social Security Accrued Account from "},
    {"MCDeduct", Kind::Changed, "Changed Medicare Deducted Account from "},
    {"MCAccrual", Kind::Changed, "Changed Medicare Accrued Account from "},
    {"T2Deduct", Kind::Changed, "Changed Tier II Deducted Account from "},
    {"T2Accrual", Kind::Changed, "Changed Tier II Accrual Account from "},
    {"FedUnempAcct", Kind::Changed, "Changed Unemployment Account from "},
    {"ROUNDFEDERALTAX", Kind::OnOff, "Round Federal Tax to the Nearest Dollar"},
};

std::string label_text(Label label) {
    switch (label) {
        case Vacation:
            return clip(GLO.VACATIONTITLE);
        case Sick:
            return clip(GLO.SICKTITLE);
        case Pension:
            return clip(GLO.PENSIONTITLE);
        default:
            return {};
    }
}

std::string shown(const Value& v) {
    return v.is_text() ? clip(v.as_text()) : v.as_decimal().to_string();
}

std::string choice_text(const LoggedOption& o, const Value& v) {
    const auto n = v.as_int();
    return n >= 0 && n < 3 ? std::string(o.choices[static_cast<std::size_t>(n)]) : std::string();
}

std::string action(const LoggedOption& o, const Value& before, const Value& after) {
    const bool on = after.as_int() == 1;
    switch (o.kind) {
        case Kind::OnOff:
            return std::string(on ? "Turned on '" : "Turned off '") + std::string(o.text) + "'";
        case Kind::CheckNumber:
            return std::string(on ? "Turned on " : "Turned off ") + std::string(o.text);
        case Kind::Changed:
            return std::string(o.text) + shown(before) + " to " + shown(after);
        case Kind::Choice:
            return std::string(o.text) + choice_text(o, before) + "' to '" + choice_text(o, after) + "'";
        case Kind::SetFile:
            return std::string(o.text) + shown(after);
        case Kind::StubHours: {
            const std::string label = label_text(o.label);
            // The third choice says what it shows rather than reading as "turned off".
            if (after.as_int() == 2)
                return "Turned on 'Remaining " + label + " Hours and YTD Taken' to print on check stub";
            return std::string(on ? "Turned on 'Remaining " : "Turned off 'Remaining ") + label +
                   " Hours' to print on check stub";
        }
        case Kind::LabelPay:
            return std::string(o.text) + label_text(o.label) + " Account from " + shown(before) + " to " +
                   shown(after);
    }
    return {};
}

Value current(const LoggedOption& o) {
    return Access_Systems().Get(o.field).value_or(Value());
}

}  // namespace

std::size_t LoggedOptionCount() {
    return std::size(kOptions);
}

std::vector<Value> LoggedOptionValues() {
    std::vector<Value> out;
    out.reserve(std::size(kOptions));
    for (const auto& o : kOptions) out.push_back(current(o));
    return out;
}

std::vector<std::string> OptionChangeActions(const std::vector<Value>& before) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < std::size(kOptions) && i < before.size(); ++i) {
        const Value now = current(kOptions[i]);
        if (!equal(before[i], now)) out.push_back(action(kOptions[i], before[i], now));
    }
    return out;
}

std::string DeletedDeductionAction(bool employer_accrual, std::uint32_t number,
                                   const std::string& description) {
    return std::string(employer_accrual ? "Deleted Employer Accrual (" : "Deleted Standard Deduction (") +
           std::to_string(number) + ") " + clip(description);
}

std::string DeletedOtherPayAction(const std::string& description) {
    return "Deleted Other Pay Type: " + clip(description);
}

std::string DeletedStateAction(const std::string& state_id, const std::string& state_name) {
    return "Deleted State (" + clip(state_id) + ") " + clip(state_name);
}

std::string DeletedUnionAction(std::uint32_t union_id, const std::string& description) {
    return "Deleted Union (" + std::to_string(union_id) + ") " + clip(description);
}

}  // namespace qal::setup

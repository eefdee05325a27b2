#include "employees/EmployeeSnapshot.h"

#include <algorithm>

#include "employees/EmployeeRows.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

constexpr std::string_view kPlanRoles[] = {
    "Type",  "Earned",    "Date",       "NextDate",     "Frequency", "Interval",     "Rate",     "Reset",
    "Limit", "AnnualMax", "CalcOnCalc", "HoursAccrued", "CarryOver", "MaxCarryOver", "LimitType"};

std::vector<std::string> build_snapshot_fields() {
    std::vector<std::string> out{"FullName",
                                 "Address1",
                                 "Address2",
                                 "City",
                                 "State",
                                 "Zip",
                                 "Phone",
                                 "Email",
                                 "SSN",
                                 "Status",
                                 "Executive",
                                 "ReHireDate",
                                 "FedMaritalStatus",
                                 "MaritalStatus",
                                 "W4FormYear",
                                 "W4STEP2CHECKBOX",
                                 "FEDEXEMPTAMOUNT",
                                 "FEDOTHERINCOME",
                                 "FEDTOTALDEDUCTIONS",
                                 "AdditionalFederalType",
                                 "AdditionalFederal",
                                 "TaxState",
                                 "WCompState",
                                 "LBState",
                                 "UnempState",
                                 "DefaultLocality1",
                                 "DefaultLocality2",
                                 "PayPeriods",
                                 "FedExempt",
                                 "StateExempt",
                                 "WComp",
                                 "Liability",
                                 "Certified",
                                 "DefaultUnion",
                                 "PayType",
                                 "RegularRate",
                                 "OvertimeRate",
                                 "PremiumRate",
                                 "EEOCategory",
                                 "YearlySalary",
                                 "HoursPerPayPeriod",
                                 "CommissionRate",
                                 "FICA",
                                 "DirectDeposit",
                                 "DriverLicense"};
    for (int i = 1; i <= 15; ++i) out.push_back("UD" + std::to_string(i));
    for (std::string_view plan : {"Vac", "Sick", "Pen"})
        for (std::string_view role : kPlanRoles) out.push_back(std::string(plan) + std::string(role));
    return out;
}

std::vector<PriorFigure> build_federal_figures() {
    struct Group {
        const char* label;  // "Fed Q%d ..." or a year figure
        const char* field;  // "Q%dRegHoursUser" or a year field
        bool quarterly;
    };
    // Only the first quarter of the two Medicare groups says "Hours": the wording is kept as users know it.
    static constexpr Group kGroups[] = {
        {"Reg Hours", "RegHoursUser", true},
        {"Ovt Hours", "OvertimeHoursUser", true},
        {"Prem Hours", "PremiumHoursUser", true},
        {"SS", "SocialSecurityUser", true},
        {"Medicare", "MedicareUser", true},
        {"Addl. Medicare", "ADDMEDICAREUser", true},
        {"Fed YTD Non FUTA Wages", "YTDNonFUTAUser", false},
        {"Fed YTD Non Soc. Sec. Wages", "YTDNonSSUser", false},
        {"Fed YTD Non Medicare Wages", "YTDNonMCUser", false},
        {"SS Wages", "SSWAGEUser", true},
        {"MC Wages", "MCWAGEUser", true},
        // The record keeps no separate additional-Medicare wages nor taxable other pay: these
        // lines have no figure to compare.
        {"Additional MC Wages", "", true},
        {"Fed YTD Taxable Other Pay", "", false},
        {"Gross Pay", "FedGrossUser", true},
        {"Fed Tax", "FedTaxUser", true},
        {"Other Pay", "OtherPayUser", true},
    };
    std::vector<PriorFigure> out;
    for (const auto& g : kGroups) {
        if (!g.quarterly) {
            out.push_back({0, g.label, g.field});
            continue;
        }
        for (int q = 1; q <= 4; ++q) {
            std::string label = "Fed Q" + std::to_string(q) + " " + g.label;
            if (q == 1 &&
                (std::string_view(g.label) == "Medicare" || std::string_view(g.label) == "Addl. Medicare"))
                label += " Hours";
            const std::string field = *g.field ? "Q" + std::to_string(q) + g.field : std::string();
            out.push_back({0, label, field});
        }
    }
    return out;
}

std::vector<PriorFigure> build_state_figures() {
    static constexpr std::pair<const char*, const char*> kLabels[] = {
        {"Gross Pay", "StateGrossUser"},
        {"State Tax", "StateTaxUser"},
        {"Other Pay", "StateOtherPayUser"},
        {"NonTax Dedudctions", "StateNonTaxableDedUser"},
        {"Taxable Accruals", "TaxableAccrualUser"},
        {"Disability", "DisabilityUser"},
        {"Work Comp", "WCEmployeeUser"},
        {"Add Work Comp", "AddWCEmployeeUser"},
        {"Unemployment", "UnempEmployeeUser"},
        {"Gen Liab", "LiabEmployeeUser"},
        {"Unemp Wages", "UnemploymentWagesUser"},
    };
    std::vector<PriorFigure> out;
    for (const auto& [label, field] : kLabels)
        for (int q = 1; q <= 4; ++q) out.push_back({q, label, "Q" + std::to_string(q) + field});
    // The employer's disability share takes part in the comparison without a line of its own.
    for (int q = 1; q <= 4; ++q) out.push_back({q, "", "Q" + std::to_string(q) + "SDIEmplrUser"});
    return out;
}

std::vector<Value> figures_of(const data::FileManager& file, const std::vector<PriorFigure>& figures) {
    std::vector<Value> out;
    out.reserve(figures.size());
    for (const auto& f : figures)
        out.push_back(f.field.empty() ? Value() : file.Get(f.field).value_or(Value()));
    return out;
}

StateSetup state_setup() {
    return {PRES.StateID.clip(), PRES.TaxTable, PRES.AdditionalStateType, PRES.AdditionalState,
            PRES.EXEMPTIONS};
}

}  // namespace

const std::vector<std::string_view>& SnapshotFields() {
    static const std::vector<std::string> names = build_snapshot_fields();
    static const std::vector<std::string_view> views(names.begin(), names.end());
    return views;
}

const std::vector<PriorFigure>& PriorFigures(std::string_view state_id) {
    static const std::vector<PriorFigure> federal = build_federal_figures();
    static const std::vector<PriorFigure> state = build_state_figures();
    return state_id == "US" ? federal : state;
}

Value EmployeeSnapshot::field(std::string_view name) const {
    const auto& names = SnapshotFields();
    const auto it =
        std::find_if(names.begin(), names.end(), [&](std::string_view n) { return iequal(n, name); });
    if (it == names.end() || fields.size() != names.size()) return Value();
    return fields[static_cast<std::size_t>(it - names.begin())];
}

EmployeeSnapshot TakeEmployeeSnapshot(std::string eeo_text) {
    EmployeeSnapshot s;
    s.eeo_text = std::move(eeo_text);
    auto& employees = Access_PREmp();
    for (std::string_view name : SnapshotFields()) s.fields.push_back(employees.Get(name).value_or(Value()));

    const std::uint32_t employee = PRE.EmployeeID;
    const std::string tax_state = PRE.TaxState.clip();

    // The tax state's set-up first, then the first other state in key order.
    auto& states = Access_PREmpS();
    PRES = PREmpSRecord{};
    PRES.EmployeeID = employee;
    std::optional<StateSetup> withholding, other;
    each_row(
        states, PRES_KEYEMPLOYEEID, [&] { return PRES.EmployeeID == employee; },
        [&] {
            if (!withholding && PRES.StateID == tax_state && !tax_state.empty())
                withholding = state_setup();
            else if (!other && PRES.StateID != tax_state)
                other = state_setup();
        });
    if (withholding) s.states.push_back(*withholding);
    if (other) s.states.push_back(*other);

    auto& federal = Access_PRPrior();
    PRP = PRPriorRecord{};
    PRP.EmployeeID = employee;
    each_row(
        federal, PRP_KEYEMPLOYEEYEAR, [&] { return PRP.EmployeeID == employee; },
        [&] {
            s.priors.push_back({"US", PRP.EarningsYear, figures_of(federal, PriorFigures("US"))});
        });
    auto& by_state = Access_PRPriorS();
    for (const auto& st : s.states) {
        PRPS = PRPriorSRecord{};
        PRPS.EmployeeID = employee;
        PRPS.StateID = st.state_id;
        each_row(
            by_state, PRPS_KEYEMPLOYEESTATEYEAR,
            [&] { return PRPS.EmployeeID == employee && PRPS.StateID == st.state_id; },
            [&] {
                s.priors.push_back(
                    {st.state_id, PRPS.EarningsYear, figures_of(by_state, PriorFigures(st.state_id))});
            });
    }

    auto& deductions = Access_PREmpD();
    PRED = PREmpDRecord{};
    PRED.EmployeeID = employee;
    each_row(
        deductions, PRED_KEYEMPLOYEEID, [&] { return PRED.EmployeeID == employee; },
        [&] {
            s.deductions.push_back({PRED.DedNumber, cut(PRED.DEDDESCRIPTION.str(), 40), PRED.RATE,
                                    PRED.IGNOREEXEMPTFLAGS, PRED.NOTTOEXCEED, PRED.MONTHLYLIMIT,
                                    left_justify(std::to_string(PRED.DDAccountID), 12), PRED.VENDORID,
                                    PRED.APBATCHID, PRED.MATCHVENDORID, PRED.MATCHAPBATCHID});
        });
    return s;
}

}  // namespace qal::employees

#include "employees/LogEmployeeChanges.h"

#include <algorithm>
#include <optional>

#include "employees/EmployeeRows.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserDef.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

const std::string kEol = "\r\n";
constexpr std::size_t kWorkingTextMax = 253;
constexpr std::size_t kMethodTextMax = 32;

// ---- how values read inside lines ----

std::string text_of(const Value& v) {
    return clip(v.as_text());
}

bool blank(const Value& v) {
    return !v.truthy();
}

std::string trim_left(std::string s) {
    const auto at = s.find_first_not_of(' ');
    return at == std::string::npos ? std::string() : s.substr(at);
}

std::string pictured(const Value& v, std::string_view picture) {
    return trim_left(format(v, std::string("@") + std::string(picture)));
}

std::string status_word(const Value& v) {
    switch (v.as_int()) {
        case 1:
            return "Active";
        case 0:
            return "Inactive";
        case 2:
            return "Terminated";
        default:
            return {};
    }
}

std::string marital_word(const Value& v) {
    return v.as_int() == 1 ? "Married" : "Single";
}

// ---- the line forms ----

std::string quoted_line(const std::string& label, const Value& o, const Value& n, const std::string& old_v,
                        const std::string& new_v) {
    if (blank(o)) return label + " of '" + new_v + "' was added.";
    if (blank(n)) return label + " of '" + old_v + "' was removed.";
    return label + " changed from '" + old_v + "' to '" + new_v + ".'";
}

std::string plain_line(const std::string& label, const Value& o, const Value& n, const std::string& old_v,
                       const std::string& new_v) {
    if (blank(o)) return label + " of " + new_v + " was added.";
    if (blank(n)) return label + " of " + old_v + " was removed.";
    return label + " changed from " + old_v + " to " + new_v + ".";
}

std::string amount_line(const std::string& label, const Value& o, const Value& n, const std::string& old_v,
                        const std::string& new_v) {
    if (blank(o)) return label + " set at " + new_v + ".";
    if (blank(n)) return label + " set to zero.";
    return label + " changed from " + old_v + " to " + new_v + ".";
}

std::string changed_line(const std::string& label, const std::string& old_v, const std::string& new_v) {
    return label + " changed from " + old_v + " to " + new_v + ".";
}

// ---- table of the employee's own fields ----

enum class Kind {
    Changed,  // label changed from old to new
    Quoted,   // text values in quotes, added / removed
    Plain,    // numbers, added / removed
    Amount,   // set at / set to zero
    Rate,     // changed when the company asks for it, plain otherwise
    Status,
    Executive,
    ReHire,
    Marital,
    Step2,
    ExtraType,
    ExtraAmount,
    States,  // the withholding lines of the kept states
    Fica,
    DirectDeposit,
    Eeo,
    License,
    UserDefined,
};

enum class Shown { Text, Number, Picture };

struct OwnLine {
    Kind kind;
    const char* label;
    const char* field;
    Shown shown = Shown::Text;
    const char* picture = "";
};

constexpr OwnLine kOwnLines[] = {
    {Kind::Changed, "Name", "FullName"},
    {Kind::Quoted, "Address 1", "Address1"},
    {Kind::Quoted, "Address 2", "Address2"},
    {Kind::Quoted, "City", "City"},
    {Kind::Quoted, "State", "State"},
    {Kind::Quoted, "Zip", "Zip"},
    {Kind::Quoted, "Phone", "Phone"},
    {Kind::Quoted, "Email", "Email"},
    {Kind::Quoted, "Social Security Number", "SSN", Shown::Number},
    {Kind::Status, "", "Status"},
    {Kind::Executive, "", "Executive"},
    {Kind::ReHire, "Re-Hire Date", "ReHireDate", Shown::Picture, "d1"},
    {Kind::Marital, "", "MaritalStatus"},
    {Kind::Changed, "Federal Tax Table", "FedMaritalStatus"},
    {Kind::Changed, "W-4 Year", "W4FormYear", Shown::Number},
    {Kind::Step2, "", "W4STEP2CHECKBOX"},
    {Kind::Amount, "W-4 Exemption Amount", "FEDEXEMPTAMOUNT", Shown::Picture, "n18.2"},
    {Kind::Amount, "W-4 Other Income Amount", "FEDOTHERINCOME", Shown::Picture, "n18.2"},
    {Kind::Amount, "W-4 Deductions Amount", "FEDTOTALDEDUCTIONS", Shown::Picture, "n18.2"},
    {Kind::ExtraType, "", "AdditionalFederalType"},
    {Kind::ExtraAmount, "W-4 Extra Federal", "AdditionalFederal"},
    {Kind::Quoted, "Default Tax State", "TaxState"},
    {Kind::Quoted, "Default Work Comp State", "WCompState"},
    {Kind::Quoted, "Default Gen Liability State", "LBState"},
    {Kind::Quoted, "Default Unemployment State", "UnempState"},
    {Kind::States, "", ""},
    {Kind::Quoted, "Default Locality 1", "DefaultLocality1"},
    {Kind::Quoted, "Default Locality 2", "DefaultLocality2"},
    {Kind::Quoted, "Pay Periods per Year", "PayPeriods", Shown::Number},
    {Kind::Quoted, "Federal Exemptions", "FedExempt", Shown::Number},
    {Kind::Quoted, "State Exemptions", "StateExempt", Shown::Number},
    {Kind::Quoted, "Default Work Comp Code", "WComp"},
    {Kind::Quoted, "Default Gen Liability Code", "Liability"},
    {Kind::Quoted, "Default Certified Code", "Certified"},
    {Kind::Quoted, "Default Fringe Table", "DefaultUnion", Shown::Number},
    {Kind::Quoted, "Pay Type", "PayType"},
    {Kind::Rate, "Regular Rate", "RegularRate", Shown::Picture, "n7.2"},
    {Kind::Rate, "Overtime Rate", "OvertimeRate", Shown::Picture, "n7.2"},
    {Kind::Rate, "Premium Rate", "PremiumRate", Shown::Picture, "n7.2"},
    {Kind::Plain, "Annual Salary", "YearlySalary", Shown::Picture, "n19.2"},
    {Kind::Quoted, "Hours Per Pay Period", "HoursPerPayPeriod", Shown::Number},
    {Kind::Plain, "Commission Rate", "CommissionRate", Shown::Picture, "n7.2~%~"},
    {Kind::Fica, "", "FICA"},
    {Kind::DirectDeposit, "", "DirectDeposit"},
    {Kind::Eeo, "", "EEOCategory"},
    {Kind::License, "", "DriverLicense"},
    {Kind::UserDefined, "", "UD"},
};

std::string shown(const OwnLine& l, const Value& v) {
    switch (l.shown) {
        case Shown::Text:
            return text_of(v);
        case Shown::Number:
            return v.as_decimal().to_string();
        case Shown::Picture:
            return pictured(v, l.picture);
    }
    return {};
}

Value current(std::string_view field) {
    return Access_PREmp().Get(field).value_or(Value());
}

std::string extra_picture(const Value& type) {
    return type.as_int() == 1 ? "n18.2~%~" : "n$18.2";
}

// ---- working values of one save ----

struct Save {
    const EmployeeSnapshot& before;
    std::string eeo_now;
    ChangeEntry entry;
    std::vector<std::optional<StateSetup>> kept;  // the kept states now (none: the state is gone)
};

Decimal change_wage(const EmployeeSnapshot& before) {
    Decimal wage;
    if (!equal(before.field("RegularRate"), current("RegularRate")))
        wage = Decimal::from_double(PRE.RegularRate).rounded(2);
    if (!equal(before.field("YearlySalary"), current("YearlySalary"))) wage = PRE.YearlySalary;
    return wage;
}

std::string table_name(std::uint16_t id) {
    PRTT = PRTaxTblRecord{};
    PRTT.TABLEID = id;
    if (Access_PRTaxTbl().TryFetch(PRTT_KEYTABLEID) != data::Level::Benign) return {};
    return PRTT.TableName.clip();
}

std::vector<std::string> state_lines(const StateSetup& o, const StateSetup& n) {
    std::vector<std::string> out;
    const std::string& s = o.state_id;
    if (o.tax_table != n.tax_table) {
        if (n.tax_table == 0)
            out.push_back(s + " tax table \"" + table_name(o.tax_table) + "\" removed");
        else if (o.tax_table == 0)
            out.push_back(s + " tax table set to " + table_name(n.tax_table));
        else
            out.push_back(s + " tax table changed from \"" + table_name(o.tax_table) + "\" to \"" +
                          table_name(n.tax_table) + "\"");
    }
    if (o.additional_type != n.additional_type)
        out.push_back(s + (n.additional_type == 1
                               ? " Additional Tax type changed from 'Amount' to 'Percent of Gross'."
                               : " Additional Tax type changed from 'Percent of Gross' to 'Amount'."));
    if (o.additional != n.additional) {
        const auto pic = [](std::uint8_t type, const char* amount) {
            return type == 1 ? "n18.2~%~" : amount;
        };
        if (o.additional.is_zero())
            out.push_back(s + " Additional Tax set to " +
                          pictured(Value(n.additional), pic(n.additional_type, "n$18.2")) + ".");
        else
            out.push_back(s + " Additional Tax changed from " +
                          pictured(Value(o.additional), pic(o.additional_type, "n$18.2")) + " to " +
                          pictured(Value(n.additional), pic(n.additional_type, "n18.2")) + ".");
    }
    if (o.exemptions != n.exemptions)
        out.push_back(s + " Number of Exemptions changed from " + std::to_string(o.exemptions) + " to " +
                      std::to_string(n.exemptions) + ".");
    return out;
}

std::vector<std::string> own_line(const OwnLine& l, Save& s, const std::string& rate_form_changed) {
    std::vector<std::string> out;
    if (l.kind == Kind::States) {
        for (std::size_t i = 0; i < s.before.states.size(); ++i)
            if (s.kept[i]) {
                auto lines = state_lines(s.before.states[i], *s.kept[i]);
                out.insert(out.end(), lines.begin(), lines.end());
            }
        return out;
    }
    if (l.kind == Kind::Eeo) {
        if (s.before.eeo_text == s.eeo_now) return out;
        out.push_back(s.before.eeo_text == "None" ? "EEO Job Description was set to '" + s.eeo_now + "'."
                                                  : "EEO Job Description was changed from '" +
                                                        s.before.eeo_text + "' to '" + s.eeo_now + "'.");
        return out;
    }
    if (l.kind == Kind::UserDefined) {
        for (int i = 1; i <= 15; ++i) {
            const std::string field = "UD" + std::to_string(i);
            const Value o = s.before.field(field), n = current(field);
            if (equal(o, n)) continue;
            const std::string caption =
                clip(Access_UserDef().Get("U" + std::to_string(i)).value_or(Value()).as_text());
            out.push_back(caption + " was changed from " + text_of(o) + " to " + text_of(n));
        }
        return out;
    }
    const Value o = s.before.field(l.field), n = current(l.field);
    if (equal(o, n)) return out;
    const bool on = n.as_int() != 0;
    switch (l.kind) {
        case Kind::Changed:
            out.push_back(changed_line(l.label, shown(l, o), shown(l, n)));
            break;
        case Kind::Quoted:
            out.push_back(quoted_line(l.label, o, n, shown(l, o), shown(l, n)));
            break;
        case Kind::Plain:
            if (std::string_view(l.field) == "CommissionRate" && !blank(o) && !blank(n))
                out.push_back(changed_line(l.label, shown(l, o), pictured(n, "n7.2")));
            else
                out.push_back(plain_line(l.label, o, n, shown(l, o), shown(l, n)));
            break;
        case Kind::Amount:
            out.push_back(amount_line(l.label, o, n, shown(l, o), shown(l, n)));
            break;
        case Kind::Rate:
            if (!rate_form_changed.empty())
                out.push_back(changed_line(l.label, shown(l, o), shown(l, n)));
            else
                out.push_back(plain_line(l.label, o, n, shown(l, o), shown(l, n)));
            break;
        case Kind::Status:
            out.push_back("Employee Status changed from " + status_word(o) + " to " + status_word(n) + ".");
            break;
        case Kind::Executive:
            out.push_back(on ? "Executive Employee status was enabled."
                             : "Executive Employee status was disabled.");
            break;
        case Kind::ReHire:
            out.push_back(blank(o) ? std::string(l.label) + " of " + shown(l, n) + " added."
                                   : changed_line(l.label, shown(l, o), shown(l, n)));
            break;
        case Kind::Marital:
            out.push_back("Marital Status changed from " + marital_word(o) + " to " + marital_word(n) + ".");
            break;
        case Kind::Step2:
            out.push_back(std::string("W-4 Step 2 Checkbox was ") +
                          (n.as_int() == 1 ? "Checked." : "Unchecked."));
            break;
        case Kind::ExtraType:
            out.push_back(n.as_int() == 1
                              ? "W-4 Extra Federal type changed from 'Amount' to 'Percent of Gross'."
                              : "W-4 Extra Federal type changed from 'Percent of Gross' to 'Amount'.");
            break;
        case Kind::ExtraAmount: {
            const std::string old_v = pictured(o, extra_picture(s.before.field("AdditionalFederalType")));
            const std::string new_v = pictured(n, extra_picture(current("AdditionalFederalType")));
            out.push_back(blank(o) ? std::string(l.label) + " set to " + new_v + "."
                                   : changed_line(l.label, old_v, new_v));
            break;
        }
        case Kind::Fica:
            out.push_back(on ? "Pay FICA box was checked." : "Pay FICA box was unchecked.");
            break;
        case Kind::DirectDeposit:
            out.push_back(on ? "Direct Deposit was turned on." : "Direct Deposit was turned off.");
            break;
        case Kind::License: {
            const std::string old_v = text_of(o), new_v = text_of(n);
            if (old_v.empty())
                out.push_back("Drivers License Number " + new_v + " was added.");
            else if (new_v.empty())
                out.push_back("Drivers License Number " + old_v + " was removed.");
            else
                out.push_back("Drivers License Number was changed from " + old_v + " to " + new_v + ".");
            break;
        }
        case Kind::States:
        case Kind::Eeo:
        case Kind::UserDefined:
            break;
    }
    return out;
}

// ---- the fixed time-off plans ----

struct Plan {
    const char* prefix;
    const char* caption_field;  // Systems caption
};
constexpr Plan kPlans[] = {{"Vac", "VacationTitle"}, {"Sick", "SickTitle"}, {"Pen", "PensionTitle"}};

template <class Get>
std::string method_text(const char* prefix, Get get) {
    const std::string p(prefix);
    const Value rate = get(p + "Rate");
    if (blank(rate)) return "No Accrual Defined";
    const std::string unit = clip(get(p + "Type").as_text()) == "H" ? "Hour" : "Dollar";
    std::string t = rate.as_decimal().to_string() + " " + unit + (rate.as_decimal() > Decimal(1) ? "s" : "");
    const Value every = get(p + "Frequency");
    const std::string interval = clip(cut(get(p + "Interval").as_text(), 10));
    if (every.as_decimal() > Decimal(1))
        t += " every " + every.as_decimal().to_string() + " " + interval + "s";
    else
        t += " per " + interval;
    return cut(t, kMethodTextMax);
}

struct PlanLine {
    const char* role;
    enum { Number, Date, Box } kind;
    const char* text;  // quoted label, or the box's name
};
constexpr PlanLine kPlanLines[] = {
    {"Earned", PlanLine::Number, "\"Remaining to be used\""},
    {"Date", PlanLine::Date, "Next Accrual Date"},
    {"AnnualMax", PlanLine::Number, "\"Maximum employee can use per year\""},
    {"Limit", PlanLine::Number, "\"Maximum employee can accrue\""},
    {"LimitType", PlanLine::Box, "The \"Annual Limit\" box was"},
    {"HoursAccrued", PlanLine::Number, "\"Accrued Year to Daate\""},
    {"Reset", PlanLine::Box, "The \"Reset Remaining to be used\" box was"},
    {"CarryOver", PlanLine::Number, "\"Carried over from Prior Year\""},
    {"MaxCarryOver", PlanLine::Number, "\"Maximum Carry-over Allowed\""},
};

void plan_section(Save& s, const Plan& plan) {
    const std::string p(plan.prefix);
    const auto old_get = [&](const std::string& f) { return s.before.field(f); };
    const auto new_get = [&](const std::string& f) { return current(f); };
    bool differs = false;
    for (const auto& f : SnapshotFields())
        if (f.starts_with(p) && !equal(s.before.field(f), current(f))) differs = true;
    if (!differs) return;
    const std::string caption = clip(Access_Systems().Get(plan.caption_field).value_or(Value()).as_text());
    s.entry.StartChangeEntry(change_wage(s.before));
    s.entry.add_line("Changes to " + caption + " tracking:");
    const auto changed = [&](const char* role) { return !equal(old_get(p + role), new_get(p + role)); };
    if (changed("Type") || changed("Rate") || changed("Frequency") || changed("Interval")) {
        s.entry.add_line("    Method changed from \"" + method_text(plan.prefix, old_get) + "\"");
        s.entry.add_line("    to \"" + method_text(plan.prefix, new_get) + "\".");
    }
    for (const auto& l : kPlanLines) {
        if (!changed(l.role)) continue;
        const Value o = old_get(p + l.role), n = new_get(p + l.role);
        switch (l.kind) {
            case PlanLine::Number:
                s.entry.add_line("    " + std::string(l.text) + " was changed from " +
                                 o.as_decimal().to_string() + " to " + n.as_decimal().to_string() + ".");
                break;
            case PlanLine::Date:
                s.entry.add_line("    " + std::string(l.text) + " was changed from " + pictured(o, "d01") +
                                 " to " + pictured(n, "d01") + ".");
                break;
            case PlanLine::Box:
                s.entry.add_line("    " + std::string(l.text) +
                                 (n.as_int() == 1 ? " checked" : " unchecked"));
                break;
        }
    }
    if (changed("CalcOnCalc"))
        s.entry.add_line("    The \"Accrue " + caption + " when taking Paid Time Off\" box was " +
                         (new_get(p + "CalcOnCalc").as_int() == 1 ? "checked" : "unchecked"));
}

// ---- prior figures ----

void prior_section(Save& s, const PriorEntry& e) {
    const bool federal = e.state_id == "US";
    const auto employee = PRE.EmployeeID;
    data::FileManager* file = nullptr;
    if (federal) {
        PRP = PRPriorRecord{};
        PRP.EmployeeID = employee;
        PRP.EarningsYear = e.year;
        file = &Access_PRPrior();
        if (file->TryFetch(PRP_KEYEMPLOYEEYEAR) != data::Level::Benign) return;
    } else {
        PRPS = PRPriorSRecord{};
        PRPS.EmployeeID = employee;
        PRPS.StateID = e.state_id;
        PRPS.EarningsYear = e.year;
        file = &Access_PRPriorS();
        if (file->TryFetch(PRPS_KEYEMPLOYEESTATEYEAR) != data::Level::Benign) return;
    }
    const auto& figures = PriorFigures(e.state_id);
    std::vector<std::string> lines;
    bool differs = false;
    for (std::size_t i = 0; i < figures.size() && i < e.figures.size(); ++i) {
        const auto& f = figures[i];
        if (f.field.empty()) continue;
        const Value n = file->Get(f.field).value_or(Value());
        if (equal(e.figures[i], n)) continue;
        differs = true;
        if (f.label.empty()) continue;
        const std::string head = std::to_string(e.year) +
                                 (federal ? " " : " Q" + std::to_string(f.quarter) + " " + e.state_id + " ");
        lines.push_back(head + f.label + " changed from " + e.figures[i].as_decimal().to_string() + " to " +
                        n.as_decimal().to_string() + ".");
    }
    if (!differs) return;
    s.entry.StartChangeEntry(change_wage(s.before));
    for (const auto& l : lines) s.entry.add_line(l);
}

// ---- deductions ----

struct Kinds {
    std::string word;    // "Deduction" / "Accrual"
    std::string second;  // "matched" / "accrued"
};

Kinds kinds_of(std::uint16_t number) {
    PRD = PRDedRecord{};
    PRD.DEDNUMBER = number;
    const bool accrual = Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign && PRD.ACCRUAL == 1;
    return accrual ? Kinds{"Accrual", "accrued"} : Kinds{"Deduction", "matched"};
}

std::string money(const Decimal& d, const char* picture) {
    return pictured(Value(d), picture);
}

// The settings lines of an added deduction (in the PRED buffer).
std::vector<std::string> added_settings(const Kinds& k) {
    std::vector<std::string> out;
    out.push_back("Deduction Rate set to " + Value(PRED.RATE).as_decimal().to_string() + ".");
    if (!PRED.NOTTOEXCEED.is_zero())
        out.push_back("Limit per pay period set to " + money(PRED.NOTTOEXCEED, "n15.2") + ".");
    if (!PRED.MONTHLYLIMIT.is_zero())
        out.push_back("Monthly limit set to " + money(PRED.MONTHLYLIMIT, "n15.2") + ".");
    if (PRED.DDAccountID != 0)
        out.push_back("Direct deposit account set to " + std::to_string(PRED.DDAccountID) + ".");
    if (PRED.IGNOREEXEMPTFLAGS == 1) out.push_back("Ignore Exempt Flags box was Checked");
    if (!PRED.VENDORID.is_zero())
        out.push_back("Vendor ID for deducted amounts set to " + PRED.VENDORID.to_string() + ".");
    if (!PRED.APBATCHID.is_zero())
        out.push_back("Invoice batch ID for deducted amounts set to " + PRED.APBATCHID.to_string() + ".");
    if (PRED.MATCHVENDORID != 0)
        out.push_back("Vendor ID for " + k.second + " amounts set to " + std::to_string(PRED.MATCHVENDORID) +
                      ".");
    if (PRED.MATCHAPBATCHID != 0)
        out.push_back("Invoice batch ID for " + k.second + " amounts set to " +
                      std::to_string(PRED.MATCHAPBATCHID) + ".");
    return out;
}

std::string joined(const std::string& first, const std::vector<std::string>& lines) {
    std::string t = first;
    for (const auto& l : lines) t = clip(t) + kEol + l;
    return t;
}

std::vector<std::string> changed_settings(const DeductionEntry& e, const Kinds& k) {
    std::vector<std::string> out;
    const auto line = [&](const std::string& what, const std::string& o, const std::string& n) {
        out.push_back(what + " changed from " + o + " to " + n + ".");
    };
    if (Value(e.rate).as_decimal() != Value(PRED.RATE).as_decimal())
        line("Deduction Rate", money(Value(e.rate).as_decimal(), "n-15.2"),
             money(Value(PRED.RATE).as_decimal(), "n-15.2"));
    if (e.not_to_exceed != PRED.NOTTOEXCEED)
        line("Limit per pay period", money(e.not_to_exceed, "n-15.2"), money(PRED.NOTTOEXCEED, "n-15.2"));
    if (e.monthly_limit != PRED.MONTHLYLIMIT)
        line("Monthly limit", money(e.monthly_limit, "n-15.2"), money(PRED.MONTHLYLIMIT, "n-15.2"));
    if (e.ignore_exempt_flags != PRED.IGNOREEXEMPTFLAGS)
        out.push_back(std::string("Ignore Exempt Flags box was") +
                      (PRED.IGNOREEXEMPTFLAGS == 1 ? " Checked." : " Unchecked."));
    if (Value(e.dd_account).as_decimal() != Decimal(static_cast<std::int64_t>(PRED.DDAccountID)))
        out.push_back("Direct deposit account changed from " + e.dd_account + " to " +
                      std::to_string(PRED.DDAccountID) + ".");
    if (e.vendor_id != PRED.VENDORID)
        line("Vendor ID for deducted amounts", e.vendor_id.to_string(), PRED.VENDORID.to_string());
    if (e.ap_batch_id != PRED.APBATCHID)
        line("Invoice batch ID for deducted amounts", e.ap_batch_id.to_string(), PRED.APBATCHID.to_string());
    if (e.match_vendor_id != PRED.MATCHVENDORID)
        line("Vendor ID for " + k.second + " amounts", std::to_string(e.match_vendor_id),
             std::to_string(PRED.MATCHVENDORID));
    if (e.match_ap_batch_id != PRED.MATCHAPBATCHID)
        line("Invoice batch ID for " + k.second + " amounts", std::to_string(e.match_ap_batch_id),
             std::to_string(PRED.MATCHAPBATCHID));
    return out;
}

void deduction_sections(Save& s) {
    std::vector<DeductionEntry> left = s.before.deductions;
    const auto employee = PRE.EmployeeID;
    std::vector<std::string> texts;
    auto& deductions = Access_PREmpD();
    PRED = PREmpDRecord{};
    PRED.EmployeeID = employee;
    each_row(
        deductions, PRED_KEYEMPLOYEEID, [&] { return PRED.EmployeeID == employee; },
        [&] {
            const PREmpDRecord row = PRED;  // the kind look-up below uses other buffers only
            const Kinds k = kinds_of(row.DedNumber);
            const std::string head = std::to_string(row.DedNumber) + ") " + row.DEDDESCRIPTION.clip();
            const auto it = std::find_if(left.begin(), left.end(),
                                         [&](const DeductionEntry& e) { return e.number == row.DedNumber; });
            if (it == left.end()) {
                texts.push_back(
                    joined(k.word + " (" + head + " added with the following settings:", added_settings(k)));
                return;
            }
            const auto lines = changed_settings(*it, k);
            if (!lines.empty())
                texts.push_back(joined("List of Changes to " + k.word + " (" + head + ":", lines));
            left.erase(it);
        });
    for (const auto& e : left)
        texts.push_back(kinds_of(e.number).word + " (" + std::to_string(e.number) + ") " +
                        clip(e.description) + " removed.");
    for (const auto& t : texts) s.entry.add_section(t, Decimal(0));
}

// ---- direct-deposit deductions turned off with direct deposit ----

template <class Each>
void each_direct_deposit_deduction(Each each) {
    const auto employee = PRE.EmployeeID;
    auto& deductions = Access_PREmpD();
    PRED = PREmpDRecord{};
    PRED.EmployeeID = employee;
    each_row(
        deductions, PRED_KEYEMPLOYEEID, [&] { return PRED.EmployeeID == employee; },
        [&] {
            const PREmpDRecord row = PRED;
            PRD = PRDedRecord{};
            PRD.DEDNUMBER = row.DedNumber;
            if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != data::Level::Benign) return;
            if (PRD.DIRECTDEPOSIT != 1 || row.RATE == 0) return;
            PRED = row;
            each();
        });
}

bool ask_direct_deposit_off(const EmployeeSnapshot& before) {
    if (before.field("DirectDeposit").as_int() != 1 || PRE.DirectDeposit != 0) return false;
    std::string list;
    each_direct_deposit_deduction([&] {
        list += "    Deduction: " + PRD.Description.clip() +
                ", Rate: " + left_justify(format(Value(PRED.RATE), "@n$-15.2"), 15) + "|";
        list = cut(list, kWorkingTextMax);
    });
    if (clip(list).empty()) return false;
    return message(
               "During this session you elected to turn off Direct Deposit for this|employee. The system has "
               "detected that the following deductions |are set up for direct deposit as well:||" +
                   list + "|" + "Do you want to \"Turn Off\" these deductions by seting their |" +
                   "deduction rate to zero?",
               "Turn Off Direct Deposit Deductions?", Icon::Question, "&Yes|&No") == 1;
}

bool turn_off_direct_deposit() {
    auto& deductions = Access_PREmpD();
    // Rows are collected first: writing while walking the key would move the walk.
    std::vector<PREmpDRecord> rows;
    each_direct_deposit_deduction([&] { rows.push_back(PRED); });
    for (const auto& row : rows) {
        PRED = row;
        if (deductions.TryFetch(PRED_KEYEMPLOYEEDED) != data::Level::Benign) continue;
        PRED.RATE = 0;
        if (deductions.TryUpdate() != data::Level::Benign) {
            data::ShowFailure(clip(data::error()) + " Saving PREmpD");
            return false;
        }
    }
    return true;
}

// ---- writing the entry ----

bool write_entry(const std::string& description, const std::string& memo, const Decimal& wage) {
    auto& history = Access_PREmpHst();
    history.Clear();
    PREH = PREmpHstRecord{};
    if (history.TryPrimeAutoInc() != data::Level::Benign) {
        data::ShowFailure(clip(data::error()) + " Inserting PREmpHst");
        return false;
    }
    PREH.EMPLOYEEID = PRE.EmployeeID;
    PREH.Date = today();
    PREH.Type = "Auto";
    PREH.NEWWAGE = wage;
    PREH.Description = description;
    PREH.MEMO = memo;
    PREH.USERID = UserID.str();
    if (history.TryInsert() != data::Level::Benign) {
        data::ShowFailure(clip(data::error()) + " Inserting PREmpHst");
        return false;
    }
    return true;
}

std::string user_at_full_width() {
    return left_justify(UserID.str(), 3);
}

// ---- a new employee ----

Decimal new_employee_wage() {
    const std::string pay = PRE.PayType.clip();
    if (pay == "Hourly") return Decimal::from_double(PRE.RegularRate).rounded(2);
    if (pay == "Salary") return PRE.YearlySalary;
    if (pay == "Commission") return Decimal::from_double(PRE.CommissionRate).rounded(2);
    return Decimal(0);
}

std::string new_employee_memo() {
    std::string memo;
    bool first = true;
    const auto add = [&](const std::string& line) {
        memo = first ? cut(line, kHistoryMemoWidth) : cut(clip(memo) + kEol + line, kHistoryMemoWidth);
        first = false;
    };
    add(PRE.FullName.clip());
    add(PRE.Address1.clip());
    add(PRE.Address2.clip());
    add(PRE.City.clip() + ", " + PRE.State.clip() + " " + PRE.Zip.clip());
    add("");
    add("Phone: " + PRE.Phone.clip());
    add("Email " + PRE.Email.clip());
    add("Social Security: " + std::to_string(PRE.SSN));
    add(std::string("Marital Status:") + (PRE.MaritalStatus == 0   ? " Single"
                                          : PRE.MaritalStatus == 1 ? " Married"
                                                                   : ""));
    add("W-4 Information:");
    add("    Federal Tax Table: " + PRE.FedMaritalStatus.clip());
    if (Value(PRE.W4FormYear.str()).as_int() < 2020) {
        add("    Federal Exemptions: " + pictured(current("FedExempt"), "n2"));
    } else {
        add(std::string("    Step 2(c) box: ") + (PRE.W4STEP2CHECKBOX == 1 ? "Checked" : "Unchecked"));
        add("    Exemption Amount: " + format(current("FEDEXEMPTAMOUNT"), "@n12.2"));
        add("    Other Income: " + format(current("FEDOTHERINCOME"), "@n12.2"));
        add("    Deductions: " + format(current("FEDTOTALDEDUCTIONS"), "@n12.2"));
    }
    add("    Extra Withholding: " +
        format(current("AdditionalFederal"), PRE.AdditionalFederalType == 1 ? "@n12.2~%~" : "@n12.2"));
    add("State Exemptions: " + pictured(current("StateExempt"), "n2"));
    if (PRE.HireDate != 0) add("Hire Date: " + format(current("HireDate"), "@d1b"));
    const std::pair<const char*, std::string> places[] = {
        {"Tax State: ", PRE.TaxState.clip()},          {"Work Comp State: ", PRE.WCompState.clip()},
        {"Gen Liability State: ", PRE.LBState.clip()}, {"Unemployment State: ", PRE.UnempState.clip()},
        {"Local 1: ", PRE.DefaultLocality1.clip()},    {"Local 2: ", PRE.DefaultLocality2.clip()},
    };
    for (const auto& [label, value] : places)
        if (!value.empty()) add(label + value);
    if (!PRE.PayPeriods.is_zero()) add("Pay Periods: " + PRE.PayPeriods.to_string());
    const std::string pay = PRE.PayType.clip();
    if (pay == "Hourly") {
        add("Pay Type: Hourly");
        add("Regular Rate: " + pictured(current("RegularRate"), "n7.2"));
        add("Overtime Rate: " + pictured(current("OvertimeRate"), "n7.2"));
        add("Premium Rate: " + pictured(current("PremiumRate"), "n7.2"));
    } else if (pay == "Salary") {
        add("Pay Type: Salary");
        add("Annual Salary: " + pictured(current("YearlySalary"), "n15.2"));
    } else if (pay == "Commission") {
        add("Pay Type: Commission");
        add("Commission Rate: " + pictured(current("CommissionRate"), "n7.2"));
    } else if (pay == "Piecework") {
        add("Pay Type: Piecework");
    }
    const auto employee = PRE.EmployeeID;
    PRED = PREmpDRecord{};
    PRED.EmployeeID = employee;
    each_row(
        Access_PREmpD(), PRED_KEYEMPLOYEEID, [&] { return PRED.EmployeeID == employee; },
        [&] {
            add("");
            add("Deduction (" + std::to_string(PRED.DedNumber) + ") " + PRED.DEDDESCRIPTION.clip() +
                " added with the following settings:");
            for (const auto& l : added_settings({"Deduction", "matched"})) add(l);
        });
    return memo;
}

bool wants_new_employee_note() {
    const auto option = SYS.LOGEMPLOYEECHANGES;
    if (option == 0) return false;
    return option == 1 || message("Add a note describing settings assigned|to this new Employee?",
                                  "Add Note?", Icon::Question, "&Yes|&No") == 1;
}

// ---- a changed employee ----

std::uint8_t read_log_option() {
    auto& systems = Access_Systems();
    SYS = SystemsRecord{};
    systems.Set();
    if (systems.Next() != data::Level::Benign) SYS = SystemsRecord{};
    return SYS.LOGEMPLOYEECHANGES;
}

ChangeEntry change_entry(const EmployeeSnapshot& before, const std::string& eeo_now) {
    const bool rate_lines_changed = SYS.RATECHANGELINES != 0;
    Save s{before, eeo_now, {}, {}};
    // The kept states as they are now; a state the employee no longer has gives no lines.
    s.kept.resize(before.states.size());
    const auto employee = PRE.EmployeeID;
    PRES = PREmpSRecord{};
    PRES.EmployeeID = employee;
    each_row(
        Access_PREmpS(), PRES_KEYEMPLOYEEID, [&] { return PRES.EmployeeID == employee; },
        [&] {
            for (std::size_t i = 0; i < before.states.size(); ++i)
                if (!s.kept[i] && PRES.StateID == before.states[i].state_id)
                    s.kept[i] = StateSetup{PRES.StateID.clip(), PRES.TaxTable, PRES.AdditionalStateType,
                                           PRES.AdditionalState, PRES.EXEMPTIONS};
        });

    std::vector<std::string> own;
    for (const auto& l : kOwnLines) {
        auto lines = own_line(l, s, rate_lines_changed ? "changed" : "");
        own.insert(own.end(), lines.begin(), lines.end());
    }
    if (!own.empty()) {
        s.entry.StartChangeEntry(change_wage(before));
        for (const auto& l : own) s.entry.add_line(l);
    }
    for (const auto& e : before.priors) prior_section(s, e);
    for (const auto& plan : kPlans) plan_section(s, plan);
    deduction_sections(s);
    return s.entry;
}

}  // namespace

void ChangeEntry::start(const std::string& memo, const Decimal& new_wage) {
    started_ = true;
    memo_ = cut(memo, kHistoryMemoWidth);
    new_wage_ = new_wage;
}

void ChangeEntry::StartChangeEntry(const Decimal& new_wage) {
    if (!started_) start("List of Changes:", new_wage);
}

void ChangeEntry::add_section(const std::string& text, const Decimal& new_wage) {
    if (!started_) {
        start(text, new_wage);
        return;
    }
    add_line("");
    memo_ = cut(clip(memo_) + kEol + text, kHistoryMemoWidth);
}

void ChangeEntry::add_line(const std::string& line) {
    memo_ = cut(clip(memo_) + kEol + line, kHistoryMemoWidth);
}

std::string ChangeDescription() {
    return "Changes to Employee (by " + user_at_full_width() + ")";
}

EmployeeChangeAnswers AskEmployeeChangeQuestions(bool change, const EmployeeSnapshot& before,
                                                 const std::string& eeo_text_now) {
    EmployeeChangeAnswers a;
    if (!change) {
        a.write_note = wants_new_employee_note();
        return a;
    }
    const auto option = read_log_option();
    if (option == 0) return a;
    a.zero_direct_deposit = ask_direct_deposit_off(before);
    // Zeroed direct-deposit rates only add lines to an entry the turned-off direct deposit starts anyway.
    if (!change_entry(before, eeo_text_now).started()) return a;
    a.write_note = option == 1 || message("Add a note describing changes to this Employee?", "Add Note?",
                                          Icon::Question, "&Yes|&No") == 1;
    return a;
}

bool WriteEmployeeChanges(bool change, const EmployeeSnapshot& before, const std::string& eeo_text_now,
                          const EmployeeChangeAnswers& answers) {
    if (answers.zero_direct_deposit && !turn_off_direct_deposit()) return false;
    if (!answers.write_note) return true;
    if (!change)
        return write_entry("New Employee entered by " + user_at_full_width(), new_employee_memo(),
                           new_employee_wage());
    const ChangeEntry entry = change_entry(before, eeo_text_now);
    if (!entry.started()) return true;
    return write_entry(ChangeDescription(), entry.memo(), entry.new_wage());
}

void LogEmployeeChanges(bool change, const EmployeeSnapshot& before, const std::string& eeo_text_now) {
    (void)WriteEmployeeChanges(change, before, eeo_text_now,
                               AskEmployeeChangeQuestions(change, before, eeo_text_now));
}

}  // namespace qal::employees

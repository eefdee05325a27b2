#include "reports/compliance/certified/TransXml.h"

#include <optional>
#include <vector>

#include "core/ExportFileName.h"
#include "platform/data/globals.h"
#include "platform/data/records/APLimits.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/BenefitPrograms.h"

namespace qal::reports::compliance::certified {

namespace {

std::string tx_two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}
std::string tx_date(Day d) {
    if (d == 0) return {};
    return std::to_string(year_of(d)) + "-" + tx_two(month_of(d)) + "-" + tx_two(day_of(d));
}
// Two decimals without grouping; wide values stay numbers, never "##########".
std::string tx_amount(const Decimal& d) {
    return d.to_string(2);
}

void currency(XmlElement parent, const char* name, const Decimal& amount) {
    parent.child(name).child("txl:Currency").child("txl:amount", tx_amount(amount));
}

const char* ethnicity_code(const std::string& code) {
    struct Code {
        const char* ethnic;
        const char* code;
    };
    static constexpr Code kCodes[] = {
        {"American Indian", "NA"}, {"Asian", "SA"},   {"African American", "AA"}, {"Caucasian", "WH"},
        {"Hispanic", "HS"},        {"Pacific", "AS"}, {"Mixed", "TWM"},           {"Other", "OTH"}};
    for (const Code& c : kCodes)
        if (code == c.ethnic) return c.code;
    return "OTH";
}

}  // namespace

TransXmlPayroll::TransXmlPayroll(const SystemsRecord& company, Day week_end, bool no_work)
    : doc_("Payroll"), employees_(doc_.root()) {
    auto root = doc_.root();
    root.attribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    root.attribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
    root.attribute("xmlns:txl", "http://www.transxml.org/schema/common/1.0");
    root.attribute("xmlns", "http://www.transxml.org/schema/payroll/1.2");
    root.child("vendorID", company.PWCRNumber.clip());
    root.child("contractID", JCH.ContractID.clip());
    // The job's own counter and the week's end for its beginning too, as the receiving system reads them.
    root.child("payrollNumber", std::to_string(JCH.PayrollNumber));
    root.child("payrollBeginDate", tx_date(week_end));
    root.child("payrollEndDate", tx_date(week_end));
    root.child("fringeBenefitPaymentType", "Plan Funds");
    root.child("comments");
    struct Program {
        std::string name, account, person, phone, type, kind;
    };
    std::vector<Program> programs;
    Access_APLimits().Clear();
    APL.REPORT = std::string(kBenefitProgramReport);
    Access_APLimits().Set(APL_KEYREPORT, APL_KEYREPORT);
    while (Access_APLimits().Next() == data::Level::Benign && APL.REPORT.clip() == kBenefitProgramReport)
        if (APL.VendorFrom == static_cast<std::int32_t>(PRLIM.LimitID))
            programs.push_back({APL.LienCPFilename.clip(), APL.LienUPFilename.clip(), APL.NameFrom.clip(),
                                APL.NameTo.clip(), APL.LIENCFFILENAME.clip(), APL.LienUFFilename.clip()});
    if (!programs.empty()) {
        auto list = root.child("PayrollBenefitPrograms");
        for (const Program& p : programs) {
            auto e = list.child("PayrollBenefitProgram");
            e.child("benefitProgramName", p.name);
            e.child("benefitAccountID", p.account);
            e.child("trusteeContactPerson", p.person);
            e.child("trusteeContactPhoneNumber", p.phone);
            e.child("benefitProgramType", p.type);
            e.child("benefitProgramClass", p.kind);
        }
    }
    if (!no_work) {
        employees_ = root.child("PayrollEmployees");
        has_employees_ = true;
    }
}

void TransXmlPayroll::add(const CraftRates& row, const CertifiedEntry& entry, const Decimal& all_work,
                          const std::array<Day, 7>& dates, const std::vector<DayLine>& lines,
                          bool may_see_ids) {
    const CraftBlock& b = *entry.block;
    const PaycheckFigures f = entry.paycheck ? *entry.paycheck : PaycheckFigures{};
    if (!has_employees_) {
        employees_ = doc_.root().child("PayrollEmployees");
        has_employees_ = true;
    }
    auto w = employees_.child("PayrollEmployee");
    w.child("lastName", PRE.LastName.clip());
    w.child("firstName", PRE.FirstName.clip());
    w.child("middleInitial", PRE.Middle.clip().substr(0, 1));
    const std::string ssn = std::to_string(PRE.SSN);
    if (may_see_ids) w.child("PartialSsn", ssn.size() > 4 ? ssn.substr(ssn.size() - 4) : ssn);
    w.child("vendorSuppliedEmployeeID", std::to_string(PRE.EmployeeID));
    w.child("gender", PRE.Sex.clip());
    w.child("ethnicity", ethnicity_code(PRE.EthnicCode.clip()));
    auto street = w.child("employeeAddress").child("txl:StreetAddress");
    street.child("txl:street", PRE.Address1.clip());
    if (!PRE.Address2.clip().empty()) street.child("txl:street", PRE.Address2.clip());
    street.child("txl:cityName", PRE.City.clip());
    street.child("txl:stateCode", PRE.State.clip());
    const std::string zip = PRE.Zip.clip();
    street.child("txl:postalCodeID", zip.substr(0, 5));
    if (zip.size() == 10) street.child("txl:postalCodeExtension", zip.substr(6));
    street.child("txl:addressCategory", "H");
    w.child("changeIndicator", "false");
    w.child("salariedEmployeeIndicator", PRE.PayType.clip() == "Salary" ? "true" : "false");
    auto labor = w.child("PayrollEmployeeLabors").child("PayrollEmployeeLabor");
    labor.child("craftCode", row.craft);
    labor.child("laborClass", row.labor_class);
    labor.child("projectID", JCH.ProjectID.clip());
    labor.child("ojtProgramIndicator", "false");
    currency(labor, "straightTimeHourlyRate", b.rate_reg);
    currency(labor, "overtimeHourlyRate", b.rate_ovt);
    // The block's fringe rates by kind, from its day lines.
    Decimal health, vacation, apprenticeship, pension;
    for (const DayLine& d : lines)
        if (d.employee == row.employee && d.craft == row.craft && d.labor_class == row.labor_class &&
            d.trans == row.trans) {
            health = d.medical_rate;
            vacation = d.vacation_holiday_rate;
            apprenticeship = d.apprenticeship_rate;
            pension = d.pension_rate;
            break;
        }
    if (!health.is_zero()) currency(labor, "healthWellfareRate", health);
    if (!vacation.is_zero()) currency(labor, "vacationHolidayRate", vacation);
    if (!apprenticeship.is_zero()) currency(labor, "apprenticeshipFundRate", apprenticeship);
    if (!pension.is_zero()) currency(labor, "pensionRate", pension);
    labor.child("apprentice", "false");
    labor.child("totalHours", tx_amount(b.hours + b.hours_ovt + b.hours_prem));
    labor.child("straightTimeHours", tx_amount(b.hours));
    labor.child("overtimeHours", tx_amount(b.hours_ovt + b.hours_prem));
    currency(labor, "grossPay", all_work);
    currency(labor, "totalDeductions", all_work - f.net);
    currency(labor, "netPay", f.net);
    currency(labor, "fringeBenefits", b.fringe_total);
    currency(labor, "grossProjectAmountEarned", b.gross);
    currency(labor, "regularHourlyRate", b.rate_reg);
    currency(labor, "fICAAmount", f.fica);
    currency(labor, "federalWithholdingTaxAmount", f.federal);
    currency(labor, "stateWithholdingTaxAmount", f.state);
    auto hours = labor.child("PayrollEmployeeLaborHours");
    for (std::size_t k = 0; k < 7; ++k) {
        if (b.reg[k].is_zero() && b.ovt[k].is_zero() && b.prem[k].is_zero()) continue;
        auto day = hours.child("PayrollEmployeeLaborHour");
        day.child("laborHourDate", tx_date(dates[k]));
        auto h = day.child("hourlyHours");
        h.child("straightTimeHours", tx_amount(b.reg[k]));
        if (!b.ovt[k].is_zero() || !b.prem[k].is_zero())
            h.child("overtimeHours", tx_amount(b.ovt[k] + b.prem[k]));
    }
    XmlElement* list = nullptr;
    std::optional<XmlElement> made;
    for (const PaycheckDeduction& d : f.deduction_lines) {
        if (!d.withheld()) continue;
        if (!list) {
            made = labor.child("PayrollEmployeeOtherDeductions");
            list = &*made;
        }
        auto e = list->child("PayrollEmployeeOtherDeduction");
        e.child("description", d.name);
        e.child("amount").child("txl:Currency").child("txl:amount", tx_amount(d.amount));
    }
}

std::string TransXmlPayroll::file_name(const std::string& folder, const SystemsRecord& company,
                                       Day week_end) {
    const std::string fein = company.FedTaxID.clip();
    const std::string last_four = fein.size() > 4 ? fein.substr(fein.size() - 4) : fein;
    const std::string name =
        core::SafeFileName(last_four + "_" + JCH.ProjectID.clip() + "_" + tx_date(week_end) + ".xml");
    const std::string where = clip(folder).empty() ? current_folder() : clip(folder);
    return join_path(where, name);
}

}  // namespace qal::reports::compliance::certified

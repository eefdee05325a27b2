#include "reports/compliance/certified/CaliforniaXml.h"

#include "core/ExportFileName.h"
#include "core/SsnText.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CsvExport.h"

namespace qal::reports::compliance::certified {

namespace {

constexpr const char* kCprNamespace = "http://www.dir.ca.gov/dlse/CPR-Prod-Test/CPR.xsd";

std::string two_digits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}
std::string iso_date(Day d) {
    if (d == 0) return {};
    return std::to_string(year_of(d)) + "-" + two_digits(month_of(d)) + "-" + two_digits(day_of(d));
}
// Amounts and hours as the shortest decimal text.
std::string plain(const Decimal& d) {
    return d.to_string();
}
std::string joined(const std::string& a, const std::string& sep, const std::string& b) {
    return clip(trim(a) + sep + trim(b));
}

}  // namespace

std::string california_identification(std::int64_t ssn, bool may_see, bool masked) {
    const std::int64_t shown = may_see ? ssn : 0;
    return masked ? core::SsnMasked(shown, "00000", core::NoSsn::Zeros)
                  : core::SsnDigits(shown, core::NoSsn::Zeros);
}

CaliforniaPayroll::CaliforniaPayroll(const SystemsRecord& company, std::uint32_t payroll_number, Day week_end,
                                     bool no_work)
    : doc_("CPR:eCPR"), employees_(doc_.root()), no_work_(no_work) {
    auto root = doc_.root();
    root.attribute("xmlns:CPR", kCprNamespace);
    auto c = root.child("CPR:contractorInfo");
    c.child("CPR:contractorName", clip(COMPANYNAME));
    auto license = c.child("CPR:contractorLicense");
    license.child("CPR:licenseType", company.LicenseType.clip());
    license.child("CPR:licenseNum", company.LICENSENUMBER.clip());
    c.child("CPR:contractorPWCR", company.PWCRNumber.clip());
    c.child("CPR:contractorFEIN", federal_id_digits(company.FedTaxID.clip()));
    auto address = c.child("CPR:contractorAddress");
    address.child("CPR:street", joined(company.ADDRESS1.clip(), "  ", company.ADDRESS2.clip()));
    address.child("CPR:city", company.CITY.clip());
    address.child("CPR:state", company.STATE.clip());
    address.child("CPR:zip", clip(company.ZIP.clip().substr(0, 5)));
    c.child("CPR:insuranceNum", company.WCPOLICYNUMBER.clip());
    c.child("CPR:contractorEmail", JCH.CertifiedEmail.clip());
    auto p = root.child("CPR:projectInfo");
    p.child("CPR:awardingBody");
    p.child("CPR:contractAgencyID");
    p.child("CPR:contractAgency", JCH.ContractingAgency.clip());
    p.child("CPR:projectName");
    p.child("CPR:projectID", JCH.ProjectID.clip());
    p.child("CPR:awardingBodyID", JCH.AwardingBodyID.clip());
    p.child("CPR:projectNum", JCH.ProjectNumber.clip());
    p.child("CPR:contractID", JCH.ContractID.clip());
    auto location = p.child("CPR:projectLocation");
    location.child("CPR:description", JCH.JOBNAME.clip());
    location.child("CPR:street", joined(JCH.Address1.clip(), " ", JCH.Address2.clip()));
    location.child("CPR:city", JCH.City.clip());
    location.child("CPR:county", JCH.County.clip());
    location.child("CPR:state", JCH.State.clip());
    location.child("CPR:zip", JCH.Zip.clip());
    auto week = root.child("CPR:payrollInfo");
    week.child("CPR:statementOfNP", no_work ? "true" : "false");
    week.child("CPR:payrollNum", std::to_string(payroll_number));
    week.child("CPR:amendmentNum");
    week.child("CPR:forWeekEnding", iso_date(week_end));
    employees_ = week.child("CPR:employees");
}

void CaliforniaPayroll::add(const CaliforniaEntry& e) {
    const CraftBlock& b = *e.figures.block;
    const PaycheckFigures once = e.figures.paycheck ? *e.figures.paycheck : PaycheckFigures{};
    auto w = employees_.child("CPR:employee");
    w.child("CPR:name", e.full_name).attribute("id", e.identification + "::" + upper(e.full_name));
    auto a = w.child("CPR:address");
    a.child("CPR:street", e.street);
    a.child("CPR:city", e.city);
    a.child("CPR:state", e.state);
    a.child("CPR:zip", e.zip);
    w.child("CPR:ssn", e.identification);
    w.child("CPR:numWithholdingExemp", e.exemptions);
    w.child("CPR:workClass", e.work_class);
    auto pay = w.child("CPR:payroll");
    auto days = pay.child("CPR:hrsWorkedEachDay");
    for (std::size_t k = 0; k < 7; ++k) {
        auto d = days.child("CPR:day");
        d.attribute("id", std::to_string(k + 1));
        d.child("CPR:date", iso_date(e.dates[k]));
        d.child("CPR:straightTime", plain(b.reg[k]));
        d.child("CPR:overtime", plain(b.ovt[k]));
        d.child("CPR:doubletime", plain(b.prem[k]));
    }
    auto total = pay.child("CPR:totHrs");
    total.child("CPR:totHrsStraightTime", plain(b.hours));
    total.child("CPR:totHrsOvertime", plain(b.hours_ovt));
    total.child("CPR:totHrsDoubletime", plain(b.hours_prem));
    auto rates = pay.child("CPR:hrlyPayRate");
    rates.child("CPR:hrlyPayRateStraightTime", plain(b.rate_reg.rounded(2)));
    rates.child("CPR:hrlyPayRateOvertime", plain(b.rate_ovt.rounded(2)));
    rates.child("CPR:hrlyPayRateDoubletime", plain(b.rate_prem.rounded(2)));
    auto gross = pay.child("CPR:grossAmountEarned");
    // Wages only, as all work is: employer fringes the block's gross may carry are contributions.
    gross.child("CPR:thisProject", plain(b.wages));
    gross.child("CPR:allWork", plain(e.all_work));
    auto ded = pay.child("CPR:deductionsContribPay");
    ded.child("CPR:fedTax", plain(once.federal));
    ded.child("CPR:FICA", plain(once.fica));
    ded.child("CPR:stateTax", plain(once.state));
    ded.child("CPR:SDI", plain(once.sdi));
    const char* categories[] = {"CPR:vacationHoliday", "CPR:healthWelfare", "CPR:pension",   "CPR:training",
                                "CPR:fundAdmin",       "CPR:dues",          "CPR:travelSubs"};
    // DIR's eCPR schema: each element is the week's dollar amount, the total their sum. A union
    // dues deduction joins the union's dues; the local tax and every other deduction are "other".
    std::array<Decimal, 7> amounts = e.category_amounts;
    amounts[5] += once.union_dues;
    Decimal sum = once.federal + once.fica + once.state + once.sdi + once.dues_other;
    for (std::size_t n = 0; n < 7; ++n) {
        ded.child(categories[n], amounts[n].rounded(2).to_string(2));
        sum += amounts[n];
    }
    ded.child("CPR:savings", "0.00");
    ded.child("CPR:other", once.dues_other.rounded(2).to_string(2));
    ded.child("CPR:total", plain(sum));
    ded.child("CPR:notes");
    pay.child("CPR:netWagePaidWeek", plain(once.net));
    pay.child("CPR:checkNum", once.check_no);
}

std::string CaliforniaPayroll::file_name(const std::string& folder, const SystemsRecord& company,
                                         Day week_end) {
    const std::string fein = company.FedTaxID.clip();
    const std::string last_four = fein.size() > 4 ? fein.substr(fein.size() - 4) : fein;
    const std::string week =
        two_digits(month_of(week_end)) + two_digits(day_of(week_end)) + two_digits(year_of(week_end) % 100);
    const std::string name = core::SafeFileName(last_four + "_" + JCH.ProjectID.clip() + "_" + week + ".xml");
    const std::string where = clip(folder).empty() ? current_folder() : clip(folder);
    return join_path(where, name);
}

std::string CaliforniaPayroll::save(const std::string& path) const {
    return doc_.save(path);
}

}  // namespace qal::reports::compliance::certified

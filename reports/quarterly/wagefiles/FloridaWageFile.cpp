// The Florida reemployment tax file: RA (submitter), RE (employer), one RS per employee with
// Florida figures in the quarter and RT (totals), 512 characters each followed by CR LF.
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/PaycheckSelection.h"
#include "core/SsnText.h"
#include "core/W2ErrorQ.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/PayPeriodTwelfth.h"
#include "reports/quarterly/wagefiles/StateWageWriters.h"

namespace qal::reports::quarterly::wagefiles {
namespace {

using F = WageFill;

constexpr WageField kFloridaRA[] = {
    {1, 2, F::Text, "=RA"},       {3, 9, F::Text, "id"},          {12, 1, F::Text, "=E"},
    {13, 7, F::Text, "account7"}, {38, 57, F::Text, "name"},      {396, 27, F::Text, "contact"},
    {423, 15, F::Text, "phone"},  {438, 5, F::Text, "extension"}, {446, 40, F::Text, "email"},
    {489, 10, F::Text, "fax"},
};
constexpr WageField kFloridaRE[] = {
    {1, 2, F::Text, "=RE"},       {8, 9, F::Text, "id"},      {40, 57, F::Text, "name"},
    {119, 22, F::Text, "street"}, {141, 22, F::Text, "city"}, {163, 2, F::Text, "state"},
    {165, 9, F::Text, "zip"},
};
constexpr WageField kFloridaRS[] = {
    {1, 2, F::Text, "=RS"},
    {3, 2, F::Text, "=12"},
    {10, 9, F::Zeros, "ssn"},
    {19, 15, F::Text, "first"},
    {34, 15, F::Text, "middle"},
    {49, 20, F::Text, "last"},
    {69, 4, F::Text, "suffix"},
    {197, 6, F::Text, "period"},
    {203, 11, F::Zeros, "State Gross Wages"},
    {214, 11, F::Zeros, "Unemployment Wages"},
    {248, 20, F::Text, "taxid"},
};
constexpr WageField kFloridaRT[] = {
    {1, 2, F::Text, "=RT"},
    {10, 15, F::Zeros, "Total Gross Wages"},
    {481, 11, F::Zeros, "Contributions Due"},
    {492, 7, F::Zeros, "month1"},
    {499, 7, F::Zeros, "month2"},
    {506, 7, F::Zeros, "month3"},
};

constexpr WageRecordLayout kFloridaRecords[] = {
    {"RA", 512, kFloridaRA}, {"RE", 512, kFloridaRE}, {"RS", 512, kFloridaRS}, {"RT", 512, kFloridaRT}};

}  // namespace

WageFileEnd WriteFloridaWageFile(const WageFileInput& in) {
    core::W2ErrorQ::Free();
    WageFileWork work(true, in);
    const WageEmployer er = ReadWageEmployer("FL");
    std::string zip = er.zip;
    if (const auto dash = zip.find('-'); dash != std::string::npos) zip.erase(dash, 1);
    zip = clip(zip);
    zip.resize(10, '9');
    const std::string period = QuarterMonth(in.quarter) + std::to_string(in.year);

    WageValues ra;
    ra.text = {{"id", er.id},
               {"account7", er.state_account.substr(0, 7)},
               {"name", er.name},
               {"contact", in.contact_name},
               {"phone", DigitsOnly(in.contact_phone)},
               {"extension", in.contact_extension},
               {"email", in.contact_email},
               {"fax", DigitsOnly(in.contact_fax).substr(0, 10)}};
    (void)work.write(kFloridaRecords[0], ra, er.id, "the submitter");
    if (clip(in.contact_name).empty()) work.add_blank(er.id, kFloridaRecords[0], "contact", "Contact Name");

    WageValues re;
    re.text = {{"id", er.id},     {"name", er.name},   {"street", er.street},
               {"city", er.city}, {"state", er.state}, {"zip", zip.substr(0, 9)}};
    (void)work.write(kFloridaRecords[1], re, er.id, "the employer");
    if (er.city.empty()) work.add_blank(er.id, kFloridaRecords[1], "city", "City");
    if (er.state.empty()) work.add_blank(er.id, kFloridaRecords[1], "state", "State");

    Decimal total_gross, total_unemployment;
    std::set<std::pair<std::uint32_t, int>> paid;
    // What the records take of each employee.
    const data::FieldsRead employee_fields(
        Access_PREmp(), {"EmployeeID", "SSN", "FirstName", "Middle", "LastName", "Suffix", "PayPeriods"},
        data::FieldsRead::AndFetches);
    const std::vector<WageEmployee> employees = StateWageEmployees("FL", in.year, in.quarter);
    const WageEmployeeRows rows(employees);
    // The period ends of each employee's paychecks not voided that can include a 12th of the
    // quarter (a period is at most a year), read in one pass.
    const bool quarter = in.quarter >= 1 && in.quarter <= 4;
    std::unordered_map<std::uint32_t, std::vector<Day>> period_ends;
    if (quarter) {
        const Day from = make_date((in.quarter - 1) * 3 + 1, 12, in.year);
        const Day before = make_date((in.quarter - 1) * 3 + 3, 12, in.year) + 365;
        std::vector<std::uint32_t> ids;
        for (const auto& w : employees)
            if (!w.gross.is_zero() || !w.unemployment.is_zero()) ids.push_back(w.id);
        static constexpr std::string_view kMonthPaid[] = {"PeriodEndDate", "Voided"};
        EachPaycheckOf(std::move(ids), kMonthPaid, [&] {
            if (!core::is_voided(PRTR) && PRTR.PeriodEndDate >= from && PRTR.PeriodEndDate < before)
                period_ends[PRTR.EmployeeID].push_back(PRTR.PeriodEndDate);
        });
    }
    // One set of values for every employee record, bound to its layout once and changed in place.
    WageValues rs;
    rs.text = {{"ssn", {}},
               {"first", {}},
               {"middle", {}},
               {"last", {}},
               {"suffix", {}},
               {"period", period},
               {"taxid", er.state_tax_id}};
    rs.amount = {{"State Gross Wages", {}}, {"Unemployment Wages", {}}};
    std::string &ssn = rs.text["ssn"], &first = rs.text["first"], &middle = rs.text["middle"],
                &last = rs.text["last"], &suffix = rs.text["suffix"];
    Decimal &gross = rs.amount["State Gross Wages"], &unemployment = rs.amount["Unemployment Wages"];
    const BoundWageRecord employee_record(kFloridaRecords[2], rs);
    WageEmployeeRow e;
    for (const auto& w : employees) {
        if (w.gross.is_zero() && w.unemployment.is_zero()) continue;
        (void)rows.fetch(w.id, e);  // blank but for the id when none
        ssn = core::SsnDigits(e.SSN, core::NoSsn::Zeros);
        first = cut(WithoutFirstPeriod(upper(e.FirstName.clip())), 15);
        last = cut(WithoutFirstPeriod(upper(e.LastName.clip())), 20);
        middle = cut(WithoutFirstPeriod(upper(e.Middle.clip())), 15);
        suffix = cut(WithoutFirstPeriod(e.Suffix.clip()), 4);
        gross = w.gross;
        unemployment = w.unemployment;
        if (!work.write(employee_record, ssn, "employee " + std::to_string(w.id))) continue;
        total_gross += w.gross;
        total_unemployment += w.unemployment;
        if (clip(first).empty()) work.add_blank(ssn, kFloridaRecords[2], "first", "Employee First Name");
        if (clip(last).empty()) work.add_blank(ssn, kFloridaRecords[2], "last", "Employee Last Name");
        // Counted in a month when paid for the pay period including its 12th.
        const int pay_periods = static_cast<int>(e.PayPeriods.to_int64());
        const auto ends = period_ends.find(w.id);
        if (ends == period_ends.end()) continue;
        for (const Day end : ends->second)
            for (int m = 0; m < 3; ++m)
                if (PeriodIncludesTwelfth(end, pay_periods, (in.quarter - 1) * 3 + m + 1, in.year))
                    paid.insert({w.id, m});
    }
    int counts[3] = {0, 0, 0};
    for (const auto& [id, m] : paid) ++counts[m];

    // Both unemployment rates on the total, to the nearest cent.
    const Decimal due =
        ((er.employer_rate + er.employee_rate) * total_unemployment / Decimal(100)).rounded(2);
    WageValues rt;
    rt.amount = {{"Total Gross Wages", total_gross}, {"Contributions Due", due}};
    rt.text = {{"month1", std::to_string(counts[0])},
               {"month2", std::to_string(counts[1])},
               {"month3", std::to_string(counts[2])}};
    (void)work.write(kFloridaRecords[3], rt, er.id, "the totals");
    return FinishWageFile(work, in);
}

}  // namespace qal::reports::quarterly::wagefiles

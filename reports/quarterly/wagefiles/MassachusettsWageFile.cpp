// The Massachusetts quarterly wage report: A (transmitter), E (employer), one S per employee with
// Massachusetts gross wages in the quarter, T (totals) and F (final), 275 characters each
// followed by CR LF.
#include "core/SsnText.h"
#include "core/W2ErrorQ.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/PREmp.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/wagefiles/StateWageWriters.h"

namespace qal::reports::quarterly::wagefiles {
namespace {

using F = WageFill;

constexpr WageField kMassachusettsA[] = {
    {1, 1, F::Text, "=A"},          {2, 4, F::Text, "year"},       {6, 9, F::Text, "account"},
    {15, 4, F::Text, "=UTAX"},      {24, 50, F::Text, "name"},     {74, 40, F::Text, "street"},
    {114, 25, F::Text, "city"},     {139, 2, F::Text, "state"},    {154, 5, F::Text, "zip5"},
    {159, 5, F::Text, "zipext"},    {164, 30, F::Text, "contact"}, {194, 10, F::Text, "phone"},
    {204, 4, F::Text, "extension"},
};
constexpr WageField kMassachusettsE[] = {
    {1, 1, F::Text, "=E"},       {2, 4, F::Text, "year"},    {6, 9, F::Text, "account"},
    {17, 1, F::Text, "amended"}, {24, 50, F::Text, "name"},  {74, 40, F::Text, "street"},
    {114, 25, F::Text, "city"},  {139, 2, F::Text, "state"}, {149, 5, F::Text, "zipext"},
    {154, 5, F::Text, "zip5"},   {167, 4, F::Text, "=UTAX"}, {171, 2, F::Text, "=25"},
    {188, 2, F::Text, "month"},
};
constexpr WageField kMassachusettsS[] = {
    {1, 1, F::Text, "=S"},         {2, 9, F::Zeros, "ssn"},
    {11, 20, F::Text, "last"},     {31, 12, F::Text, "first"},
    {43, 1, F::Text, "middle"},    {44, 2, F::Text, "=25"},
    {46, 2, F::Text, "month"},     {48, 2, F::Text, "yy"},
    {50, 3, F::Text, "=000"},      {53, 11, F::Zeros, "State Gross Wages"},
    {130, 2, F::Text, "=00"},      {135, 2, F::Text, "hiremonth"},
    {137, 2, F::Text, "hireyear"}, {139, 2, F::Text, "termmonth"},
    {141, 2, F::Text, "termyear"}, {143, 4, F::Text, "=UTAX"},
};
// The T total has 14 places: a total that needs 15 is refused rather than cut.
constexpr WageField kMassachusettsT[] = {{1, 1, F::Text, "=T"},
                                         {2, 7, F::Zeros, "count"},
                                         {9, 4, F::Text, "=UTAX"},
                                         {13, 14, F::Zeros, "Total Wages"}};
constexpr WageField kMassachusettsF[] = {{1, 1, F::Text, "=F"},
                                         {2, 10, F::Zeros, "count"},
                                         {12, 10, F::Text, "=0000000001"},
                                         {22, 4, F::Text, "=UTAX"},
                                         {26, 15, F::Zeros, "Total Wages"}};

constexpr WageRecordLayout kMassachusettsRecords[] = {{"A", 275, kMassachusettsA},
                                                      {"E", 275, kMassachusettsE},
                                                      {"S", 275, kMassachusettsS},
                                                      {"T", 275, kMassachusettsT},
                                                      {"F", 275, kMassachusettsF}};

std::string two_digits(int v) {
    const std::string s = std::to_string(v % 100);
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace

WageFileEnd WriteMassachusettsWageFile(const WageFileInput& in) {
    core::W2ErrorQ::Free();
    WageFileWork work(true, in);
    const WageEmployer er = ReadWageEmployer("MA");
    const std::string year = std::to_string(in.year);
    const std::string month = QuarterMonth(in.quarter);
    const std::string zip = left_justify(er.zip, 10);

    WageValues header;
    header.text = {
        {"year", year},
        {"account", er.state_account},
        {"name", er.name},
        {"street", er.street},
        {"city", er.city},
        {"state", er.state},
        {"zip5", clip(zip.substr(0, 5))},
        {"zipext", clip(zip.substr(5, 5))},
        {"contact", in.contact_name},
        {"phone", DigitsOnly(in.contact_phone).substr(0, 10)},
        {"extension", in.contact_extension.substr(0, std::min<std::size_t>(4, in.contact_extension.size()))},
        {"amended", in.amended},
        {"month", month}};
    (void)work.write(kMassachusettsRecords[0], header, er.id, "the transmitter");
    if (clip(in.contact_name).empty())
        work.add_blank(er.id, kMassachusettsRecords[0], "contact", "Contact Name");
    (void)work.write(kMassachusettsRecords[1], header, er.id, "the employer");
    if (er.city.empty()) work.add_blank(er.id, kMassachusettsRecords[1], "city", "City");

    Decimal total;
    std::uint32_t count = 0;
    // What the records take of each employee.
    const data::FieldsRead employee_fields(
        Access_PREmp(),
        {"EmployeeID", "SSN", "FirstName", "Middle", "LastName", "HireDate", "TerminationDate"},
        data::FieldsRead::AndFetches);
    const std::vector<WageEmployee> employees = StateWageEmployees("MA", in.year, in.quarter);
    const WageEmployeeRows rows(employees);
    // One set of values for every employee record, bound to its layout once and changed in place.
    WageValues s;
    s.text = {{"ssn", {}},       {"last", {}},
              {"first", {}},     {"middle", {}},
              {"month", month},  {"yy", year.size() >= 2 ? year.substr(year.size() - 2) : year},
              {"hiremonth", {}}, {"hireyear", {}},
              {"termmonth", {}}, {"termyear", {}}};
    s.amount = {{"State Gross Wages", {}}};
    std::string &ssn = s.text["ssn"], &last_field = s.text["last"], &first_field = s.text["first"],
                &middle_field = s.text["middle"], &hire_month = s.text["hiremonth"],
                &hire_year = s.text["hireyear"], &term_month = s.text["termmonth"],
                &term_year = s.text["termyear"];
    Decimal& gross = s.amount["State Gross Wages"];
    const BoundWageRecord employee_record(kMassachusettsRecords[2], s);
    WageEmployeeRow e;
    for (const auto& w : employees) {
        if (w.gross.is_zero()) continue;  // unemployment wages alone give no record
        (void)rows.fetch(w.id, e);        // blank but for the id when none
        ssn = core::SsnDigits(e.SSN, core::NoSsn::Zeros);
        const std::string first = cut(WithoutFirstPeriod(upper(e.FirstName.clip())), 15);
        const std::string last = cut(WithoutFirstPeriod(upper(e.LastName.clip())), 20);
        const std::string middle = cut(WithoutFirstPeriod(upper(e.Middle.clip())), 15);
        last_field = last;
        first_field = first.substr(0, std::min<std::size_t>(12, first.size()));
        middle_field = middle.substr(0, std::min<std::size_t>(1, middle.size()));
        hire_month = e.HireDate ? two_digits(month_of(e.HireDate)) : "00";
        hire_year = e.HireDate ? two_digits(year_of(e.HireDate)) : "00";
        term_month = e.TerminationDate ? two_digits(month_of(e.TerminationDate)) : "00";
        term_year = e.TerminationDate ? two_digits(year_of(e.TerminationDate)) : "00";
        gross = w.gross;
        if (!work.write(employee_record, ssn, "employee " + std::to_string(w.id))) continue;
        total += w.gross;
        ++count;
        // The entry shows the 15 places of the name as cut, though the field holds 12.
        if (clip(first).empty())
            work.add_blank(ssn, kMassachusettsRecords[2], "first", "Employee First Name",
                           "[" + left_justify(first, 15) + "]");
        if (clip(last).empty()) work.add_blank(ssn, kMassachusettsRecords[2], "last", "Employee Last Name");
    }
    WageValues totals;
    totals.text = {{"count", std::to_string(count)}};
    totals.amount = {{"Total Wages", total}};
    (void)work.write(kMassachusettsRecords[3], totals, er.id, "the totals");
    (void)work.write(kMassachusettsRecords[4], totals, er.id, "the totals");
    return FinishWageFile(work, in);
}

}  // namespace qal::reports::quarterly::wagefiles

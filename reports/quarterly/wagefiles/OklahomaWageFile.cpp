// The Oklahoma unemployment tax file: E (employer), one S per selected employee with Oklahoma
// wages in the quarter and T (totals, contributions due, who worked on the definition's day of
// each month), 275 characters each followed by CR LF.
#include <map>

#include "core/SsnText.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/wagefiles/StateWageWriters.h"

namespace qal::reports::quarterly::wagefiles {
namespace {

using F = WageFill;

constexpr WageField kOklahomaE[] = {
    {1, 1, F::Text, "=E"},     {2, 4, F::Text, "year"},       {6, 9, F::Text, "id"},
    {24, 40, F::Text, "name"}, {160, 1, F::Text, "=R"},       {167, 4, F::Text, "=UTAX"},
    {171, 2, F::Text, "=40"},  {173, 15, F::Text, "account"}, {188, 2, F::Text, "month"},
    {190, 1, F::Text, "=1"},
};
constexpr WageField kOklahomaS[] = {
    {1, 1, F::Text, "=S"},
    {2, 9, F::Zeros, "ssn"},
    {11, 20, F::Text, "last"},
    {31, 12, F::Text, "first"},
    {43, 1, F::Text, "middle"},
    {44, 2, F::Text, "=40"},
    {64, 14, F::Zeros, "State Gross Wages"},
    {92, 14, F::Zeros, "Unemployment Wages"},
    {143, 4, F::Text, "=UTAX"},
    {147, 15, F::Text, "account"},
    {215, 2, F::Text, "month"},
    {217, 4, F::Text, "year"},
};
constexpr WageField kOklahomaT[] = {
    {1, 1, F::Text, "=T"},
    {2, 7, F::Zeros, "count"},
    {9, 4, F::Text, "=UTAX"},
    {27, 14, F::Zeros, "Total Gross Wages"},
    {55, 14, F::Zeros, "Total Unemployment Wages"},
    {82, 6, F::Zeros, "rate"},
    {88, 13, F::Zeros, "Contributions Due"},
    {227, 7, F::Zeros, "month1"},
    {234, 7, F::Zeros, "month2"},
    {241, 7, F::Zeros, "month3"},
};
constexpr WageRecordLayout kOklahomaRecords[] = {
    {"E", 275, kOklahomaE}, {"S", 275, kOklahomaS}, {"T", 275, kOklahomaT}};

// The definition's employee selection: all, a range of names, or its saved list.
bool oklahoma_selects(const PREmpRecord& e) {
    if (PRLIM.SELECTEDEMPLOYEES == 1) {
        const std::string name = e.LastName.clip() + ", " + e.FirstName.clip() + " " + e.Middle.clip();
        return text_compare(name, PRLIM.NameFrom.clip()) >= 0 && text_compare(name, PRLIM.NameTo.clip()) <= 0;
    }
    if (PRLIM.SELECTEDEMPLOYEES == 2) {
        LL = LimListRecord{};
        LL.LimitsFile = "PRLimits";
        LL.LimitID = PRLIM.LimitID;
        LL.ListName = "EmployeeID";
        LL.Numeric = e.EmployeeID;
        return Access_LimList().TryFetch(LL_KEYNUMERIC) == data::Level::Benign;
    }
    return true;
}

bool check_has_oklahoma_line(std::int32_t trans) {
    auto& d = Access_PRDetail();
    const data::FieldsRead state_only(d, {"State"});
    d.Clear();
    PRDET = PRDetailRecord{};
    PRDET.TransID = trans;
    d.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID, {1});
    while (d.Next() == data::Level::Benign && PRDET.TransID == trans)
        if (PRDET.State.clip() == "OK") return true;
    return false;
}

}  // namespace

WageFileEnd WriteOklahomaWageFile(const WageFileInput& in) {
    const WageEmployer er = ReadWageEmployer("OK");
    const std::string year = std::to_string(in.year);
    const std::string month = QuarterMonth(in.quarter);
    const std::string account = cut(in.account_number, 15);
    const int day = PRLIM.NONTAXDEDUCTIONS == 0 ? 12 : PRLIM.NONTAXDEDUCTIONS;

    // The quarter's months from the current fiscal period backward: month 3 is found first.
    std::uint16_t months[3] = {0, 0, 0};
    int found = 0;
    for (const auto& p : MonthPeriods(true)) {
        if (found == 3) break;
        if (p.quarter != in.quarter) continue;
        months[2 - found++] = p.number;
    }

    WageFileWork work(false);
    WageValues head;
    head.text = {
        {"year", year}, {"id", er.id}, {"name", COMPANYNAME}, {"account", account}, {"month", month}};
    (void)work.write(kOklahomaRecords[0], head, er.id, "the employer");

    std::map<std::uint32_t, bool> worked[3];
    Decimal total_gross, total_unemployment;
    std::uint32_t count = 0;
    // What the selection and the records take of each employee.
    const data::FieldsRead employee_fields(
        Access_PREmp(),
        {"EmployeeID", "Executive", "Status", "PayPeriods", "SSN", "FirstName", "Middle", "LastName"},
        data::FieldsRead::AndFetches);
    for (const auto& w : StateWageEmployees("OK", in.year, in.quarter)) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = w.id;
        if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != data::Level::Benign) continue;
        if (!EXECPR && PRE.Executive == 1) continue;
        const PREmpRecord e = PRE;
        if (!oklahoma_selects(e)) continue;
        if (!PRLIM.PRINTINACTIVE && e.Status == 0) continue;
        const long periods = e.PayPeriods.to_int64();
        int window = (periods > 0 ? static_cast<int>(365 / periods) : 0) + day - 1;
        window = std::max(1, std::min(28, window));
        auto& t = Access_PRTrans();
        std::vector<std::pair<std::int32_t, std::pair<int, bool>>> checks;
        const data::FieldsRead paid_months(t, {"Paid", "FPPaid", "PeriodEndDate", "TransID"});
        t.Clear();
        PRTR = PRTransRecord{};
        PRTR.EmployeeID = e.EmployeeID;
        t.Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID, {1});
        while (t.Next() == data::Level::Benign && PRTR.EmployeeID == e.EmployeeID) {
            if (!PRTR.Paid) continue;
            for (int m = 0; m < 3; ++m)
                if (months[m] != 0 && PRTR.FPPaid == months[m]) {
                    const int d = day_of(PRTR.PeriodEndDate);
                    checks.push_back({PRTR.TransID, {m, d >= day && d <= window}});
                }
        }
        for (const auto& [trans, mark] : checks) {
            if (!check_has_oklahoma_line(trans)) continue;
            bool& flag = worked[mark.first][e.EmployeeID];
            flag = flag || mark.second;
        }
        if (w.gross.is_zero() && w.unemployment.is_zero()) continue;
        const std::string ssn = core::SsnDigits(e.SSN, core::NoSsn::Zeros);
        WageValues s;
        s.text = {
            {"ssn", ssn},
            {"last", e.LastName.clip()},
            {"first", e.FirstName.clip().substr(0, std::min<std::size_t>(12, e.FirstName.clip().size()))},
            {"middle", e.Middle.clip().substr(0, std::min<std::size_t>(1, e.Middle.clip().size()))},
            {"account", account},
            {"month", month},
            {"year", year}};
        s.amount = {{"State Gross Wages", w.gross}, {"Unemployment Wages", w.unemployment}};
        if (!work.write(kOklahomaRecords[1], s, ssn,
                        "employee " + std::to_string(e.EmployeeID) + " " +
                            clip(e.FirstName.clip() + " " + e.LastName.clip()))) {
            message(work.refused(), "File Export Halted", Icon::Exclamation);
            return WageFileEnd::Refused;
        }
        total_gross += w.gross;
        total_unemployment += w.unemployment;
        ++count;
    }
    int counts[3] = {0, 0, 0};
    for (int m = 0; m < 3; ++m)
        for (const auto& [id, flag] : worked[m]) counts[m] += flag ? 1 : 0;

    // Contributions due in whole dollars, the cents cut.
    const Decimal due = (total_unemployment * er.employer_rate / Decimal(100)).truncated(0);
    WageValues tot;
    tot.text = {{"count", std::to_string(count)},
                {"rate", (er.employer_rate * Decimal(10000)).rounded(0).to_string(0)},
                {"month1", std::to_string(counts[0])},
                {"month2", std::to_string(counts[1])},
                {"month3", std::to_string(counts[2])}};
    tot.amount = {{"Total Gross Wages", total_gross},
                  {"Total Unemployment Wages", total_unemployment},
                  {"Contributions Due", due}};
    if (!work.write(kOklahomaRecords[2], tot, er.id, "the totals")) {
        message(work.refused(), "File Export Halted", Icon::Exclamation);
        return WageFileEnd::Refused;
    }
    return FinishWageFile(work, "File2.txt", in);
}

}  // namespace qal::reports::quarterly::wagefiles

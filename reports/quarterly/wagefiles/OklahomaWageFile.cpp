// The Oklahoma unemployment tax file: E (employer), one S per selected employee with Oklahoma
// wages in the quarter and T (totals, contributions due, who worked on the definition's day of
// each month), 275 characters each followed by CR LF.
#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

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
bool oklahoma_selects(const WageEmployeeRow& e) {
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

// One of the quarter's paychecks of a selected employee: the month it was paid in and whether its
// period ended within the definition's window of that month.
struct QuarterCheck {
    std::int32_t trans = 0;
    std::uint32_t employee = 0;
    int month = 0;
    bool in_window = false;
};

// Which of the checks have a line in Oklahoma: the lines of every such check read in one walk by
// paycheck, from the first of them to the last, instead of a walk for each check.
std::vector<bool> checks_with_oklahoma_lines(const std::vector<QuarterCheck>& checks) {
    std::vector<std::int32_t> trans;
    trans.reserve(checks.size());
    for (const QuarterCheck& c : checks) trans.push_back(c.trans);
    std::sort(trans.begin(), trans.end());
    trans.erase(std::unique(trans.begin(), trans.end()), trans.end());
    std::vector<bool> has(trans.size(), false);
    if (!trans.empty()) {
        auto& d = Access_PRDetail();
        const data::FieldsRead state_only(d, {"State"});
        d.Clear();
        PRDET = PRDetailRecord{};
        PRDET.TransID = trans.front();
        d.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
        auto next = trans.begin();
        while (d.Next() == data::Level::Benign && PRDET.TransID <= trans.back()) {
            next = std::lower_bound(next, trans.end(), PRDET.TransID);
            if (next != trans.end() && *next == PRDET.TransID && PRDET.State.clip() == "OK")
                has[static_cast<std::size_t>(next - trans.begin())] = true;
        }
    }
    std::vector<bool> out;
    out.reserve(checks.size());
    for (const QuarterCheck& c : checks)
        out.push_back(has[static_cast<std::size_t>(std::lower_bound(trans.begin(), trans.end(), c.trans) -
                                                   trans.begin())]);
    return out;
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

    WageFileWork work(false, in);
    WageValues head;
    head.text = {
        {"year", year}, {"id", er.id}, {"name", COMPANYNAME}, {"account", account}, {"month", month}};
    (void)work.write(kOklahomaRecords[0], head, er.id, "the employer");

    std::vector<QuarterCheck> checks;
    Decimal total_gross, total_unemployment;
    std::uint32_t count = 0;
    // What the selection and the records take of each employee.
    const data::FieldsRead employee_fields(
        Access_PREmp(),
        {"EmployeeID", "Executive", "Status", "PayPeriods", "SSN", "FirstName", "Middle", "LastName"},
        data::FieldsRead::AndFetches);
    const std::vector<WageEmployee> employees = StateWageEmployees("OK", in.year, in.quarter);
    const WageEmployeeRows rows(employees);
    // Each employee's paychecks paid in a month of the quarter (with the month and the day its
    // period ended), read in one pass.
    struct PaidCheck {
        std::int32_t trans;
        int month, day;
    };
    std::unordered_map<std::uint32_t, std::vector<PaidCheck>> paid;
    {
        std::vector<std::uint32_t> ids;
        for (const auto& w : employees) ids.push_back(w.id);
        static constexpr std::string_view kPaidMonths[] = {"Paid", "FPPaid", "PeriodEndDate", "TransID"};
        EachPaycheckOf(std::move(ids), kPaidMonths, [&] {
            if (!PRTR.Paid) return;
            for (int m = 0; m < 3; ++m)
                if (months[m] != 0 && PRTR.FPPaid == months[m])
                    paid[PRTR.EmployeeID].push_back({PRTR.TransID, m, day_of(PRTR.PeriodEndDate)});
        });
    }
    // One set of values for every employee record, bound to its layout once and changed in place.
    WageValues s;
    s.text = {{"ssn", {}},          {"last", {}},     {"first", {}}, {"middle", {}},
              {"account", account}, {"month", month}, {"year", year}};
    s.amount = {{"State Gross Wages", {}}, {"Unemployment Wages", {}}};
    std::string &ssn = s.text["ssn"], &last = s.text["last"], &first = s.text["first"],
                &middle = s.text["middle"];
    Decimal &gross = s.amount["State Gross Wages"], &unemployment = s.amount["Unemployment Wages"];
    const BoundWageRecord employee_record(kOklahomaRecords[1], s);
    WageEmployeeRow e;
    for (const auto& w : employees) {
        if (!rows.fetch(w.id, e)) continue;
        if (!EXECPR && e.Executive == 1) continue;
        if (!oklahoma_selects(e)) continue;
        if (!PRLIM.PRINTINACTIVE && e.Status == 0) continue;
        const long periods = e.PayPeriods.to_int64();
        int window = (periods > 0 ? static_cast<int>(365 / periods) : 0) + day - 1;
        window = std::max(1, std::min(28, window));
        if (const auto found = paid.find(e.EmployeeID); found != paid.end())
            for (const PaidCheck& c : found->second)
                checks.push_back({c.trans, e.EmployeeID, c.month, c.day >= day && c.day <= window});
        if (w.gross.is_zero() && w.unemployment.is_zero()) continue;
        ssn = core::SsnDigits(e.SSN, core::NoSsn::Zeros);
        last = e.LastName.clip();
        first = e.FirstName.clip().substr(0, std::min<std::size_t>(12, e.FirstName.clip().size()));
        middle = e.Middle.clip().substr(0, std::min<std::size_t>(1, e.Middle.clip().size()));
        gross = w.gross;
        unemployment = w.unemployment;
        if (!work.write(employee_record, ssn,
                        "employee " + std::to_string(e.EmployeeID) + " " +
                            clip(e.FirstName.clip() + " " + e.LastName.clip()))) {
            message(work.refused(), "File Export Halted", Icon::Exclamation);
            return WageFileEnd::Refused;
        }
        total_gross += w.gross;
        total_unemployment += w.unemployment;
        ++count;
    }
    // Who worked on the day of each month: paid for a period ending in its window by a check with
    // an Oklahoma line.
    std::map<std::uint32_t, bool> worked[3];
    const std::vector<bool> in_oklahoma = checks_with_oklahoma_lines(checks);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        if (!in_oklahoma[i]) continue;
        bool& flag = worked[checks[i].month][checks[i].employee];
        flag = flag || checks[i].in_window;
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
    return FinishWageFile(work, in);
}

}  // namespace qal::reports::quarterly::wagefiles

// The proof listing's own rules: the anticipated standard deductions, the name sort key, the
// check-sum numbers, the limit lines and the summary's two columns.
#include <algorithm>
#include <variant>

#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "timesheets/PrintTimeProof.h"

namespace qal::timesheets {

namespace {

constexpr std::size_t kCalculationWidth = 30;
constexpr std::size_t kLimitWidth = 100;

// The rate as the suite's currency formatter shows it; a plain dollar amount when the formatter
// is not there.
std::string currency_text(double rate) {
    const Value args[] = {Value(rate), Value("Amount"), Value("")};
    const auto answer = ProcedureTable::instance().call("EDITCURRENCY", args);
    if (const Value* v = std::get_if<Value>(&answer)) return cut(clip(v->as_text()), 32);
    return trim(format(Decimal::from_double(rate).rounded(2), "@n$15.2"));
}

// The rate as a plain number: every decimal it holds, no trailing zeros.
std::string plain_rate(double rate) {
    return Decimal::from_double(rate).to_string();
}

bool limit_used_up(const Decimal& limit, std::string_view base, bool remaining_balance,
                   const Decimal& ytd_gross, const Decimal& ytd_deducted) {
    if (base == "Deduction") {
        if (remaining_balance) return limit.is_zero();
        return !limit.is_zero() && ytd_deducted >= limit;
    }
    if (base == "Gross Wage") return !limit.is_zero() && ytd_gross >= limit;
    return false;
}

Decimal prior_gross(std::uint32_t employee, std::uint16_t year) {
    Access_PRPrior().Clear();
    PRP.EmployeeID = employee;
    PRP.EarningsYear = year;
    if (Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) != data::Level::Benign) return Decimal(0);
    return PRP.YTDFedGrossUser;
}

Decimal prior_deducted(std::uint32_t employee, std::uint16_t deduction, std::uint16_t year) {
    Access_PRPriorD().Clear();
    PRPD.EmployeeID = employee;
    PRPD.DedNumber = Decimal(deduction);
    PRPD.EARNINGSYEAR = year;
    if (Access_PRPriorD().TryFetch(PRPD_KEYEMPLOYEEDEDYEAR) != data::Level::Benign) return Decimal(0);
    return PRPD.YEARUSER;
}

}  // namespace

std::string deduction_calculation(std::string_view type, double rate) {
    const std::string t = clip(type);
    std::string text;
    if (t == "Flat Amount")
        text = "Flat Amount of " + currency_text(rate);
    else if (t == "Percent of Gross")
        text = plain_rate(rate) + " Percent of Gross";
    else if (t == "Percent of Net")
        text = plain_rate(rate) + " Percent of Net";
    else if (t == "Amount per Hour")
        text = currency_text(rate) + " Per Hour";
    return cut(text, kCalculationWidth);
}

std::vector<AnticipatedDeduction> anticipated_deductions(std::uint32_t employee, std::uint16_t year,
                                                         int* rated) {
    // The employee's rows first, so the reads below do not disturb the walk.
    std::vector<PREmpDRecord> rows;
    Access_PREmpD().Clear();
    PRED.EmployeeID = employee;
    Access_PREmpD().Set(PRED_KEYEMPLOYEEID, PRED_KEYEMPLOYEEID);
    while (Access_PREmpD().Next() == data::Level::Benign && PRED.EmployeeID == employee)
        if (PRED.RATE != 0) rows.push_back(PRED);
    if (rated) *rated = static_cast<int>(rows.size());
    std::vector<AnticipatedDeduction> out;
    for (const PREmpDRecord& row : rows) {
        Access_PRDed().Clear();
        PRD.DEDNUMBER = row.DedNumber;
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != data::Level::Benign) Access_PRDed().Clear();
        if (PRD.ACCRUAL == 1) continue;
        const Decimal gross = prior_gross(employee, year);
        const Decimal deducted = prior_deducted(employee, row.DedNumber, year);
        if (limit_used_up(row.LIMIT, PRD.LIMITBASE.clip(), PRD.REDUCELIMIT != 0, gross, deducted)) continue;
        out.push_back({row.DedNumber, row.DEDDESCRIPTION.clip(), row.ABBREVIATION.clip(),
                       deduction_calculation(PRD.TYPE.view(), row.RATE)});
    }
    return out;
}

std::string proof_name_key(std::string_view last, std::string_view first, std::string_view middle) {
    std::string key = upper(clip(last) + clip(first) + clip(middle));
    std::erase(key, ' ');
    for (const char* suffix : {"JR.", "SR."}) {
        const std::size_t at = key.find(suffix);
        if (at != std::string::npos) {
            key.erase(at, 3);
            break;
        }
    }
    return key;
}

std::uint32_t checksum_number(std::string_view text) {
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.') kept += c;
    bool digits = std::any_of(kept.begin(), kept.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return 0;
    // Only the whole part counts; a sign inside the text ("J-100") makes no negative number.
    std::uint64_t n = 0;
    for (char c : kept) {
        if (c == '.') break;
        if (c >= '0' && c <= '9') n = (n * 10 + static_cast<std::uint64_t>(c - '0')) % (1ull << 32);
    }
    return static_cast<std::uint32_t>(n);
}

std::vector<std::string> time_proof_limit_lines(bool rates_hidden_by_rights, bool executives_hidden) {
    std::vector<std::string> lines;
    if (PRLIM.PAIDEARNINGS == 1)
        lines.emplace_back(
            "* Rate is different from pay rate in employee file. Possibly a Prevailing Wage Rate.");
    if (rates_hidden_by_rights)
        lines.emplace_back("Rate and amount information are not shown due to insufficient user access.");
    if (PRLIM.SELECTEDEMPLOYEES == 1) {
        lines.push_back("Employees from " + std::to_string(PRLIM.EMPLOYEEFROM) + " to " +
                        std::to_string(PRLIM.EMPLOYEETO));
    } else if (PRLIM.SELECTEDEMPLOYEES == 2) {
        std::string text = "Employees:";
        const LimListRecord saved = LL;
        Access_LimList().Clear();
        LL.LimitsFile = "PRLimits";
        LL.LimitID = PRLIM.LimitID;
        Access_LimList().Set(LL_KEYLIMIT, LL_KEYLIMIT);
        while (Access_LimList().Next() == data::Level::Benign && LL.LimitsFile == "PRLimits" &&
               LL.LimitID == PRLIM.LimitID)
            if (LL.ListName == "EmployeeID") text += " " + format_integer(LL.Numeric, "@n_7");
        LL = saved;
        if (text.size() >= kLimitWidth) {
            std::size_t cut_at = 90;
            while (cut_at < kLimitWidth && text[cut_at] != ' ') ++cut_at;
            text = text.substr(0, std::min(cut_at, kLimitWidth - 3)) + "...";
        }
        lines.push_back(text);
    }
    if (PRLIM.SELECTEDREF == 1)
        lines.push_back("References from " + PRLIM.REFFROM.to_string() + " to " + PRLIM.REFTO.to_string());
    if (PRLIM.SELECTEDACCOUNTS == 1)
        lines.push_back("Accounts from " + PRLIM.AccountFrom.clip() + " to " + PRLIM.AccountTo.clip());
    if (PRLIM.SELECTEDJOBS == 1)
        lines.push_back("Jobs from " + PRLIM.JobFrom.clip() + " to " + PRLIM.JobTo.clip());
    if (PRLIM.SELECTEDEQUIPMENT == 1)
        lines.push_back("Equipment from " + PRLIM.EquipmentFrom.clip() + " to " + PRLIM.EquipmentTo.clip());
    if (PRLIM.SELECTEDDATES == 1)
        lines.push_back("Dates from " + trim(format_date(PRLIM.DATEFROM, "@d1")) + " to " +
                        trim(format_date(PRLIM.DATETO, "@d1")));
    if (PRLIM.PRIORYEAR == 1) lines.emplace_back("Standard Deductions Included");
    if (PRLIM.LOCALTAX == 1) lines.emplace_back("List of Missing Active Employees Included");
    if (executives_hidden) lines.emplace_back("Executive Employees Excluded");
    return lines;
}

std::vector<std::pair<int, int>> summary_rows(int entries) {
    std::vector<std::pair<int, int>> rows;
    const int half = (entries + 1) / 2;
    for (int i = 0; i < half; ++i) rows.emplace_back(i, i + half < entries ? i + half : -1);
    return rows;
}

}  // namespace qal::timesheets

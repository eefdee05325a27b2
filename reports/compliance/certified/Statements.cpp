#include "reports/compliance/certified/Statements.h"

#include <algorithm>

#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRTDed.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::reports::certified {

namespace {

StatementEntry* current_entry(const std::string& job) {
    auto& scq = CertifiedModule().SCQ;
    for (auto it = scq.rbegin(); it != scq.rend(); ++it)
        if (it->job == job) return &*it;
    return nullptr;
}

std::string deduction_description(std::uint16_t deduction) {
    const PRDedRecord saved = PRD;
    Access_PRDed().Clear();
    PRD.DEDNUMBER = deduction;
    const std::string text = Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign
                                 ? PRD.Description.clip()
                                 : std::string();
    PRD = saved;
    // A deduction since removed from the set-up still shows, by its number.
    return text.empty() ? "Deduction " + std::to_string(deduction) : text;
}

}  // namespace

void add_statement_deductions(std::uint32_t trans, const std::string& job) {
    StatementEntry* entry = current_entry(job);
    if (!entry) return;
    struct Line {
        std::uint16_t deduction;
        Decimal amount;
    };
    std::vector<Line> lines;
    Access_PRTDed().Clear();
    PRTRD.TRANSID = trans;
    Access_PRTDed().Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    while (Access_PRTDed().Next() == data::Level::Benign && PRTRD.TRANSID == trans)
        lines.push_back({PRTRD.DEDNUMBER, PRTRD.AMOUNT.value()});
    auto& dq = CertifiedModule().DQ;
    for (const Line& l : lines) {
        Access_PRDed().Clear();
        PRD.DEDNUMBER = l.deduction;
        const bool known = Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign;
        if (known && (PRD.DIRECTDEPOSIT == 1 || PRD.ACCRUAL != 0)) continue;
        if (known && PRD.CERTPRASSESSMENT == 1) {
            entry->deductions += l.amount;
            continue;
        }
        auto row = std::find_if(dq.begin(), dq.end(), [&](const StatementDeduction& d) {
            return d.deduction == l.deduction && d.job == job && d.statement == entry->id;
        });
        if (row == dq.end())
            dq.push_back({l.deduction, job, l.amount, entry->id});
        else
            row->amount += l.amount;
    }
}

void close_worked_week(const std::string& job, const Decimal& fed, const Decimal& fica, const Decimal& state,
                       const Decimal& local) {
    auto& mod = CertifiedModule();
    mod.WorkedJobs.add(job);
    if (StatementEntry* entry = current_entry(job)) {
        entry->fed = fed;
        entry->fica = fica;
        entry->state = state;
        entry->local = local;
    }
}

void close_week_without_work(const std::string& job, Day first_day, Day last_day) {
    auto& mod = CertifiedModule();
    mod.NoWorkJobs.add(job);
    StatementEntry s;
    s.first_day = first_day;
    s.last_day = last_day;
    s.job = job;
    s.no_work = true;
    s.id = ++mod.StatementCount;
    mod.SCQ.push_back(s);
}

std::vector<StatementLine> statement_lines(const StatementEntry& entry, std::size_t lines) {
    std::vector<StatementLine> filled;
    if (!entry.local.is_zero()) filled.push_back({"LOCAL WH", entry.local});
    if (!entry.deductions.is_zero()) filled.push_back({"ASSESMENTS", entry.deductions});
    std::vector<StatementLine> listed;
    for (const StatementDeduction& d : CertifiedModule().DQ)
        if (d.job == entry.job && d.statement == entry.id)
            listed.push_back({deduction_description(d.deduction), d.amount});
    std::stable_sort(listed.begin(), listed.end(),
                     [](const StatementLine& a, const StatementLine& b) { return a.text < b.text; });
    filled.insert(filled.end(), listed.begin(), listed.end());
    if (filled.size() > lines && lines > 0) {
        // What does not fit goes into the last line with the deduction that would stand there.
        StatementLine rest{"OTHER DEDUCTIONS", {}};
        for (std::size_t n = lines - 1; n < filled.size(); ++n) rest.amount += filled[n].amount;
        filled.resize(lines - 1);
        filled.push_back(rest);
    }
    filled.resize(lines);
    return filled;
}

std::string day_in_words(Day d) {
    const int n = day_of(d);
    const char* suffix = (n == 1 || n == 21 || n == 31) ? "st"
                         : (n == 2 || n == 22)          ? "nd"
                         : (n == 3 || n == 23)          ? "rd"
                                                        : "th";
    const std::string long_date = trim(format_date(d, "@d4"));
    return std::to_string(n) + suffix + " day of " + long_date.substr(0, long_date.find(' ')) + ", " +
           std::to_string(year_of(d));
}

std::pair<std::string, std::string> remark_lines(const std::string& remarks) {
    const bool capitals =
        std::none_of(remarks.begin(), remarks.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    const std::size_t width = capitals ? 40 : 55;
    if (remarks.size() <= width + 10) return {remarks, ""};
    const std::size_t blank = remarks.find(' ', width - 1);
    if (blank != std::string::npos) return {remarks.substr(0, blank), remarks.substr(blank + 1, 80)};
    return {remarks.substr(0, width + 10) + "-", remarks.substr(width + 10, 80)};
}

}  // namespace qal::reports::certified

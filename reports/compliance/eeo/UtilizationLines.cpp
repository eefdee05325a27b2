#include "reports/compliance/eeo/UtilizationLines.h"

#include <unordered_map>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRWC.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/EEODefinition.h"

namespace qal::reports::compliance::eeo {

namespace {

bool in_range(std::string_view value, std::string_view from, std::string_view to) {
    return clip(from) <= value && value <= clip(to);
}

std::string_view without_trailing_blanks(std::string_view s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1);
}

bool is_trimmed(std::string_view s, std::string_view what) {
    const auto first = s.find_first_not_of(' ');
    return first != std::string_view::npos && without_trailing_blanks(s.substr(first)) == what;
}

// Whether the line in the PRDET buffer passes the definition's jobs and trade codes; its trade.
// by_cert: the definition is based on certified codes (else workers-compensation codes).
bool line_passes(std::string& trade, bool by_cert) {
    const auto& listed = EEOModule().EEOLISTQ;
    if (PRLIM.SELECTEDJOBS == 1 || PRLIM.SELECTEDJOBS == 2) {
        const std::string job = PRDET.JobID.clip();
        if (PRLIM.SELECTEDJOBS == 1 && !in_range(job, PRLIM.JobFrom, PRLIM.JobTo)) return false;
        if (PRLIM.SELECTEDJOBS == 2 && !listed.jobs.has(job)) return false;
    }
    if (by_cert) {
        trade.assign(without_trailing_blanks(PRDET.CertID.view()));
        if (trade.empty()) return false;
        if (PRLIM.SELECTEDCERTID == 1 && !in_range(trade, PRLIM.CertIDFrom, PRLIM.CertIDTo)) return false;
        if (PRLIM.SELECTEDCERTID == 2 && !listed.crafts.has(trade)) return false;
    } else {
        trade.assign(without_trailing_blanks(PRDET.WCID.view()));
        if (trade.empty()) return false;
        if (PRLIM.SELECTEDWCID == 1 && !in_range(trade, PRLIM.WCIDFrom, PRLIM.WCIDTo)) return false;
        if (PRLIM.SELECTEDWCID == 2 && !listed.work_comp.has(trade)) return false;
    }
    return true;
}

// The first paycheck (in posting-period order) posted in the period or later; 0 when none.
std::int32_t first_paycheck_from(std::uint16_t period, bool& found) {
    auto& checks = Access_PRTrans();
    checks.Clear();
    PRTR.FPPosted = period;
    checks.Set(PRTR_KEYFPPOSTED, PRTR_KEYFPPOSTED);
    found = checks.Next() == data::Level::Benign && PRTR.FPPosted >= period;
    return found ? PRTR.TransID : 0;
}

}  // namespace

std::string trade_description(const std::string& code, std::string_view missing) {
    if (PRLIM.REPORTBASEDON.clip() == "C") {
        Access_PRCert().Clear();
        PRC.CertifiedID = code;
        return Access_PRCert().TryFetch(PRC_KEYCERTIFIEDID) == data::Level::Benign ? PRC.Description.clip()
                                                                                   : std::string(missing);
    }
    Access_PRWC().Clear();
    PRWC.WCID = code;
    return Access_PRWC().TryFetch(PRWC_KEYWCID) == data::Level::Benign ? PRWC.DESCRIPTION.clip()
                                                                       : std::string(missing);
}

const UtilizationRules& rules_of(std::string_view procedure) {
    for (const UtilizationRules& r : kUtilizationRules)
        if (r.procedure == procedure) return r;
    return kUtilizationRules[0];
}

void select_lines(const UtilizationRules& rules, const std::function<void(const SelectedLine&)>& take) {
    enum class Mode { Date, Period, All };
    const Mode mode = PRLIM.SELECTEDDATES != 0 ? Mode::Date
                      : PRLIM.SELECTEDFP != 0  ? Mode::Period
                                               : Mode::All;
    if (PRLIM.SELECTEDDATES == 0) {
        PRLIM.DATEFROM = 0;
        PRLIM.DATETO = 0;
    }
    std::int32_t window_end = 0;
    bool bounded = false;
    auto& lines = Access_PRDetail();
    lines.Clear();
    if (mode == Mode::Date) {
        PRDET.Date = PRLIM.DATEFROM;
        lines.Set(PRDET_KEYDATEJOB, PRDET_KEYDATEJOB);
    } else if (mode == Mode::Period) {
        bool any = false;
        const std::int32_t start = first_paycheck_from(PRLIM.FPFROM, any);
        if (!any) return;
        window_end = first_paycheck_from(static_cast<std::uint16_t>(PRLIM.FPTO + 1), bounded);
        PRDET.TransID = start;
        lines.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    } else {
        lines.Set();
    }
    // Whether each paycheck came from the old import batch, read once per paycheck.
    std::unordered_map<std::int32_t, bool> old_batch;
    const auto from_old_batch = [&old_batch](std::int32_t trans) {
        auto it = old_batch.find(trans);
        if (it == old_batch.end()) {
            Access_PRTrans().Clear();
            PRTR.TransID = trans;
            const bool found = Access_PRTrans().TryFetch(PRTR_KEYTRANSID) == data::Level::Benign;
            it = old_batch.emplace(trans, found && PRTR.BatchID == kOldImportBatch).first;
        }
        return it->second;
    };
    // The walk reads the fields this report and definition use, and the key's.
    const bool by_cert = PRLIM.REPORTBASEDON.clip() == "C";
    std::vector<std::string_view> read = {"EmployeeID", "RegHours", "OvtHours", "PremiumHours"};
    if (mode == Mode::Period || rules.batch_rule) read.push_back("TransID");
    if (mode == Mode::Date) read.push_back("Date");
    if (PRLIM.SELECTEDJOBS == 1 || PRLIM.SELECTEDJOBS == 2) read.push_back("JobID");
    if (by_cert || rules.batch_rule) read.push_back("CertID");
    if (!by_cert) read.push_back("WCID");
    if (rules.wages) read.insert(read.end(), {"RegEarnings", "OvtEarnings", "PremiumEarnings"});
    const data::FieldsRead fields(lines, read);
    SelectedLine line;
    while (lines.Next() == data::Level::Benign) {
        if (mode == Mode::Date && PRLIM.DATETO != 0 && PRDET.Date > PRLIM.DATETO) break;
        if (mode == Mode::Period && bounded && PRDET.TransID >= window_end) continue;
        if (rules.batch_rule && is_trimmed(PRDET.CertID.view(), "00") && from_old_batch(PRDET.TransID))
            continue;
        if (!line_passes(line.trade, by_cert)) continue;
        line.employee = PRDET.EmployeeID;
        line.regular = PRDET.RegHours.value();
        line.overtime = PRDET.OvtHours.value();
        line.premium = PRDET.PremiumHours.value();
        if (rules.wages)
            line.wages =
                PRDET.RegEarnings.value() + PRDET.OvtEarnings.value() + PRDET.PremiumEarnings.value();
        take(line);
    }
}

const EmployeeClass& EmployeeClasses::of(std::uint32_t employee) {
    if (const auto it = known_.find(employee); it != known_.end()) return it->second;
    EmployeeClass c;
    Access_PREmp().Clear();
    PRE.EmployeeID = employee;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign) {
        c.found = true;
        const std::string sex = PRE.Sex.clip(), race = PRE.EthnicCode.clip();
        c.sex = sex == "Male" ? Sex::Male : sex == "Female" ? Sex::Female : Sex::None;
        constexpr std::string_view kMinorities[] = {"African American", "Hispanic", "Asian",
                                                    "American Indian"};
        for (int n = 0; n < 4; ++n)
            if (race == kMinorities[n]) c.minority = n;
        c.race = race == "Caucasian" ? 0 : c.minority == kNoGroup ? kNoGroup : c.minority + 1;
        c.veteran = PRE.VETERAN != 0;
        c.missing = sex.empty() || race.empty();
        c.full_name = PRE.FullName.clip();
        const FixedString<40>* fields[15] = {&PRE.UD1,  &PRE.UD2,  &PRE.UD3,  &PRE.UD4,  &PRE.UD5,
                                             &PRE.UD6,  &PRE.UD7,  &PRE.UD8,  &PRE.UD9,  &PRE.UD10,
                                             &PRE.UD11, &PRE.UD12, &PRE.UD13, &PRE.UD14, &PRE.UD15};
        const std::uint8_t q = PRLIM.QUARTER;
        const std::string field = q == 0    ? "NONE"
                                  : q <= 15 ? fields[q - 1]->str()
                                  : q == 16 ? PRE.Classification.str()
                                            : "";
        c.level = cut(upper(field), 7);
    }
    return known_.emplace(employee, std::move(c)).first->second;
}

}  // namespace qal::reports::compliance::eeo

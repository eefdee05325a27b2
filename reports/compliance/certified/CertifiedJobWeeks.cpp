#include "reports/compliance/certified/CertifiedJobWeeks.h"

#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRLimits.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "reports/compliance/certified/CertifiedDefinition.h"
#include "reports/compliance/certified/PayrollNumbers.h"

namespace qal::reports::compliance::certified {

namespace {
constexpr const char* kWeekdayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kWeekdayLetters = "SMTWTFS";
}  // namespace

std::array<std::string, 7> day_headings(const std::array<Day, 7>& dates, bool weekday_labels) {
    std::array<std::string, 7> h;
    for (std::size_t n = 0; n < 7; ++n) {
        const std::string date = format_date(dates[n], "@d01");
        h[n] = weekday_labels ? std::string(1, kWeekdayLetters[weekday(dates[n])]) + " " + date.substr(0, 5)
                              : date;
    }
    return h;
}

std::array<std::string, 7> weekday_names(const std::array<Day, 7>& dates, bool one_letter) {
    std::array<std::string, 7> w;
    for (std::size_t n = 0; n < 7; ++n) {
        w[n] = kWeekdayNames[weekday(dates[n])];
        if (one_letter) w[n].resize(1);
    }
    return w;
}

Day last_period_end() {
    if (PRLIM.DATETO != 0) return PRLIM.DATETO;
    if (PRLIM.DATEFROM != 0) return PRLIM.DATEFROM;
    return today() + 1000;
}

void walk_job_weeks(const LineSelection& selection, const std::function<void(const JobWeek&)>& each) {
    // Without a first period end there is no week to print.
    if (PRLIM.DATEFROM == 0) return;
    const Day last = last_period_end();
    const bool several = last != PRLIM.DATEFROM;
    const bool one_letter = report_type_is(kTypeWh347);
    const bool labels = PRLIM.NONTAXDEDUCTIONS != 0;
    const std::uint16_t starting = PRLIM.W2YEAR;
    auto& jobs = Access_JCHeader();
    jobs.Clear();
    // A job range starts at its lower end; an empty upper end has no bound.
    if (PRLIM.SELECTEDJOBS == 1) JCH.JOBID = PRLIM.JobFrom;
    const std::string upper_end = PRLIM.SELECTEDJOBS == 1 ? PRLIM.JobTo.clip() : std::string();
    jobs.Set(JCH_KEYJOBID, JCH_KEYJOBID);
    while (jobs.Next() == data::Level::Benign) {
        const std::string id = JCH.JOBID.clip();
        if (!upper_end.empty() && id > upper_end) break;
        if (!selection.job_status_passes() || JCH.Certified == 0 || !selection.job_passes(id)) continue;
        prepare_job_numbering();
        const JCHeaderRecord job = JCH;
        JobWeek week;
        week.job = id;
        for (Day end = PRLIM.DATEFROM; end <= last; end += 7, ++week.weeks_before) {
            JCH = job;
            for (std::size_t n = 0; n < 7; ++n) week.dates[n] = end - 6 + static_cast<Day>(n);
            week.headings = day_headings(week.dates, labels);
            week.weekdays = weekday_names(week.dates, one_letter);
            week.payroll_number = week_payroll_number(end, several, starting, week.weeks_before);
            week.title = "Certification Report for Period Ending " + trim(format_date(end, "@D1"));
            each(week);
        }
        // The next job follows the one read, whatever the weeks read meanwhile.
        JCH = job;
        jobs.Clear();
        JCH.JOBID = job.JOBID;
        jobs.Set(JCH_KEYJOBID, JCH_KEYJOBID);
        (void)jobs.Next();
    }
}

}  // namespace qal::reports::compliance::certified

#pragma once
// The jobs and pay-period weeks a certified run prints: the definition's certified jobs (range,
// list, user-defined tests, active and closed), each numbered before it prints, and each week of
// the definition's period ends with its dates, day headings, weekday names and payroll number.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/datetime.h"
#include "reports/compliance/certified/CertifiedSelection.h"

namespace qal::reports::compliance::certified {

struct JobWeek {
    std::string job;
    std::array<Day, 7> dates{};  // first day first; the seventh is the week's end
    std::array<std::string, 7> headings;
    std::array<std::string, 7> weekdays;
    std::uint32_t weeks_before = 0;               // weeks of the job already printed in the run
    std::optional<std::uint32_t> payroll_number;  // none: the week ends before the job's first period end
    std::string title;                            // "Certification Report for Period Ending ..."
};

// "01/04/26" for each day; with weekday labels "S 01/04".
std::array<std::string, 7> day_headings(const std::array<Day, 7>& dates, bool weekday_labels);
// "Sun" ... "Sat"; one letter for the current WH-347.
std::array<std::string, 7> weekday_names(const std::array<Day, 7>& dates, bool one_letter);

// The definition's last period end as a run reads it: To, else From, else today plus 1,000 days.
Day last_period_end();

// Calls each for every week of every job the definition in the PRLIM buffer selects, the job in
// the JCH buffer; the job's payroll numbering is readied first (prepare_job_numbering).
void walk_job_weeks(const LineSelection& selection, const std::function<void(const JobWeek&)>& each);

}  // namespace qal::reports::compliance::certified

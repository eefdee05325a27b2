#pragma once
// Payroll numbers of certified jobs: a job numbered in the job keeps a counter raised after each
// run; an automatically numbered job counts its weeks from its first certified period end.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/datetime.h"

namespace qal::reports::compliance::certified {

// The choices of "Increase Payroll Number?", by their stored values.
enum class IncreaseChoice : std::uint8_t { WorkedJobs = 0, AllJobs = 1, None = 2, PrintedJobs = 3 };

// Raises the counters of the certified jobs numbered in the job that the choice takes: the jobs
// the last run printed with work, every one, or the jobs the run's definition (its id in
// ReportFilter) selects. Read-only users are refused. Answers how many were raised.
int raise_payroll_numbers(IncreaseChoice choice);

// Whether the last run on this thread printed the job with work.
bool job_worked_in_run(const std::string& job);

// Readies the payroll numbering of the job in the JCHeader buffer before a run prints it: a job
// numbered in the job marks the run's numbers pending and starts its counter at 1; an
// automatically numbered job without a first period end has it confirmed by the person, starting
// from the earliest period end posted to it. The job is written back (not for read-only users,
// whose run keeps the values in memory); a failed write is told and the run goes on.
void prepare_job_numbering();

// The payroll number of the job in the JCHeader buffer for the week ending on week_end:
// automatic numbering counts whole weeks from the first period end (that week is 1); otherwise
// a run over several weeks numbers them from the definition's starting number, and a run of one
// week takes the job's counter. nullopt for a week ending before the job's first period end.
std::optional<std::uint32_t> week_payroll_number(Day week_end, bool several_weeks, std::uint16_t starting,
                                                 std::uint32_t weeks_before);

}  // namespace qal::reports::compliance::certified

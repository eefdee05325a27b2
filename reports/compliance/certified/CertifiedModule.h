#pragma once
// What the certified procedures share on a thread: the payroll-number state of the last run, the
// first period end being confirmed, the statements' payment date and the jobs the run printed
// with and without work. One copy per thread, so two users' runs never mix.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"

namespace qal::reports::compliance::certified {

// Job ids (clipped), each once.
class JobIds {
  public:
    bool has(const std::string& job) const;
    void add(const std::string& job);
    void clear() { ids_.clear(); }
    const std::vector<std::string>& ids() const { return ids_; }

  private:
    std::vector<std::string> ids_;
};

// A week's statement of compliance: the job, its days, the paycheck's taxes and deductions, the
// payment date and the job's exceptions (SCQ).
struct StatementEntry {
    std::string job;
    std::uint32_t trans = 0;
    Day first_day = 0, last_day = 0;
    Decimal fed, fica, state, local, deductions;
    bool no_work = false;
    Day payment_date = 0;
    std::array<std::string, 16> crafts, explanations;
    std::uint32_t id = 0;
};

// A deduction of a week's paychecks on a job, for its statement (DQ).
struct StatementDeduction {
    std::uint16_t deduction = 0;
    std::string job;
    Decimal amount;
    std::uint32_t statement = 0;  // the StatementEntry's id
};

struct CertifiedModuleState {
    std::uint8_t PayrollNumberPending = 0;  // a job numbered in the job was printed by the last run
    Day FIRSTPERIODENDDATE = 0;             // the first period end being confirmed for a job
    std::string WashingtonIntentID;         // the Washington intent id being set for a job
    Day PAYMENTDATE = 0;                    // the payroll payment date of the statements
    JobIds NoWorkJobs;                      // printed by the last run without work
    JobIds WorkedJobs;                      // printed by the last run with work
    // The statements of the last run, one a job's week: held in blocks, so a year of many jobs
    // grows by a block at a time and is never copied into a list twice its size.
    std::deque<StatementEntry> SCQ;
    std::uint32_t StatementCount = 0;    // their numbering within the run
    std::vector<StatementDeduction> DQ;  // the statements' deductions
};

CertifiedModuleState& CertifiedModule();

}  // namespace qal::reports::compliance::certified

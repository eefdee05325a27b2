#pragma once
// The run both reports of a "Commission Report" definition share: the data files, the include
// switches and open range ends (CommissionLimits), the family's limit lines, and the employees
// the definition selects through core's employee walk with the family's own tests (mailing list,
// executives only when asked for). A report derives from it and takes one employee at a time.
#include <cstdint>
#include <functional>
#include <string>

#include "core/EmployeeWalk.h"
#include "core/ExportNumber.h"
#include "core/ReportRun.h"
#include "platform/data/records/PRLimits.h"
#include "reports/listings/commission/CommissionLines.h"

namespace qal::reports::listings::commission {

// The amounts' picture of the export.
constexpr std::string_view kAmountExport = "@n-19.2";

class CommissionRun : public core::ReportRun {
  public:
    // with_user_defined_tests: the definition's tests on user-defined employee fields apply
    // (and show in the limit lines).
    CommissionRun(std::string procedure, bool with_user_defined_tests);

  protected:
    void open_files() override;
    void close_files() override;
    void add_limits() override;
    std::int64_t primary_records() override;
    // The family's runs answer completed once they reach their output.
    bool completes_after_output() const override { return true; }

    core::EmployeeSelection selection() const;
    bool by_id() const { return PRLIM.PRINTORDER == "N"; }
    // Each employee the definition keeps, in the PRE buffer.
    void walk_employees(const std::function<void()>& take);
    const CommissionLimits& limits() const { return limits_; }

  private:
    bool with_user_defined_tests_;
    CommissionLimits limits_;
};

}  // namespace qal::reports::listings::commission

#pragma once
// One run of a layout over the host's rows (process_data): reads the rows through the host's
// hooks, prints group headers and footers where the break fields change (footers with the
// previous row put back), keeps the totals per group and for the report, and makes the page
// files through the report engine.
#include <memory>
#include <string>

namespace qal::rw {

class RuntimeReport;

class ReportRun {
  public:
    explicit ReportRun(RuntimeReport& writer);
    ~ReportRun();
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    // False when the layout cannot run (its message shown) or the pages could not be made.
    bool run();
    const std::string& error() const;

  private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace qal::rw

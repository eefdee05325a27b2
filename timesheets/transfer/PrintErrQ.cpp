// The import's error list on paper ("Payroll Timesheet Import Errors"): two entries a row, each
// with its record number and the first 50 characters of its text. It reports what the import
// holds, not a saved definition.
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "timesheets/transfer/TransferModule.h"

namespace qal::transfer {
namespace {

class PrintErrQ final : public core::ReportRun {
  public:
    PrintErrQ() : ReportRun("PrintErrQ") {}

  protected:
    report::ReportLayout layout() override {
        report::ReportLayout l;
        l.title = "Payroll Timesheet Import Errors";
        l.body = {500, 1750, 7500, 8750};
        add_standard_bands(l);
        if (auto* header = l.band("?HEADER")) {
            for (int half = 0; half < 2; ++half) {
                const int x = 100 + half * 3750;
                header->string(half ? "?HEADRECORD2" : "?HEADRECORD1", {x, 1050, 600, 180}, "Record #");
                header->string(half ? "?HEADERROR2" : "?HEADERROR1", {x + 725, 1050, 2500, 180},
                               "Error Description");
                header->line(half ? "?HEADLINE2" : "?HEADLINE1", {x, 1240, 3500, 0});
            }
        }
        auto& detail = l.detail("?DETAIL", 200, 3750);
        detail.field("?EQRECORD", {0, 0, 600, 180}, "@n_6",
                     [this] { return Value(static_cast<long long>(entry_.EQRECORD)); });
        detail.field("?EQDESCRIPTION", {725, 0, 3000, 180}, "@s50",
                     [this] { return Value(entry_.EQDESCRIPTION.clip()); });
        return l;
    }
    std::string report_title() override { return "Payroll Timesheet Import Errors"; }
    bool without_definition() const override { return true; }
    bool definition_landscape() const override { return false; }
    std::int32_t definition_bar_colour() const override { return 0; }
    void scan() override {
        PDFFILENAME = core::report_pdf_file("Timesheet Import Errors.pdf");
        EmailMe = 0;
        for (const auto& e : TransferModule().ErrQue) {
            entry_ = e;
            if (!print("?DETAIL")) break;
        }
    }
    std::int64_t primary_records() override {
        return static_cast<std::int64_t>(TransferModule().ErrQue.size());
    }

  private:
    ErrQueRow entry_;
};

Value PrintErrQEntry(std::span<const Value>) {
    PrintErrQ report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(PrintErrQ, Report, "", &PrintErrQEntry);

}  // namespace qal::transfer

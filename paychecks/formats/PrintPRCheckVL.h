#pragma once
// PrintPRCheckVL: prints a check run's rows through a layout the company designed in the report
// writer, or, when the writer's edit action is set, opens that layout in the writer's designer.
// The dispatch builds the rows and names the layout (the writer's search folder and file name)
// before it calls the procedure; it answers through GLOBALRESPONSE (2 when nothing ran).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/LayoutDictionaryText.h"
#include "core/PDFReportGenerator.h"
#include "core/ReportRunValues.h"
#include "paychecks/formats/CheckLayoutDictionary.h"
#include "platform/components/report_writer/runtime_report.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PREmp.h"

namespace qal::paychecks {

// What one call of the procedure shares with its report object.
struct CheckLayoutRun {
    std::uint16_t PreviousRecord = 0;  // bound; changes only when a look-back copy is restored
    std::int32_t Response = rw::kResponseCancelled;
    bool PdfRequested = false;     // the pages are always kept as the run's PDF
    core::ReportRunValues Taken;   // the report values when the call started
    core::ReportRunValues Values;  // the call's own: its PDF name
    int DisplayFlag = 0;           // the previewer's display flag from the stored zoom
    core::PDFReportGenerator Pdf;
};

// A look-back copy: the row, its employee and the run's values as they were when remembered.
struct RowSnapshot {
    PRCPrintRecord row;
    PREmpRecord employee;
    CheckLayoutRunData data;
};

// The report writer's object for a check layout: its hooks read the run's rows (the thread's
// latest build, each joined to its employee, in the layout's filter and order), keep the
// look-back copies, and preview, print and keep the pages as the run's PDF.
class CheckLayoutReport final : public rw::RuntimeReport {
  public:
    explicit CheckLayoutReport(CheckLayoutRun& run) : run_(run) {}

    void set_image(rw::LayoutObject& object) override;
    void preview_report() override;
    void open_view() override;
    void next_record() override;
    void close_view() override;
    void save_record() override;
    void restore_record() override;
    void restore_previous() override;
    void open_output() override;
    void close_output() override;

  private:
    void read_employee();
    void restore(const RowSnapshot& snapshot);

    CheckLayoutRun& run_;
    std::vector<std::int64_t> rows_;  // the view: positions in PRCPrint, in the layout's order
    std::size_t next_ = 0;
    RowSnapshot current_, previous_;
};

void PrintPRCheckVL();

// The layout file and the previewer's display flag are those of every designed-layout report.
inline std::string CheckLayoutPath(std::string_view folder, std::string_view file) {
    return core::LayoutFilePath(folder, file);
}
using core::PreviewDisplayFlag;
// The run's PDF: "Vouchers.pdf" in the user's check folder for the "DD" voucher numbering, else
// "Paychecks.pdf".
std::string CheckLayoutPdfFile();

}  // namespace qal::paychecks

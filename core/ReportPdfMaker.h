#pragma once
// Where a report run hands its page files to be made into one PDF. The module's PDF generator
// plugs in here; until then the pages are drawn into the PDF directly.
#include <span>
#include <string>

namespace qal::core {

struct ReportPdfJob {
    std::string file;                    // the PDF to write
    std::span<const std::string> pages;  // page files, in order
    bool open_after = false;             // open the PDF with the system's program once made
};

class ReportPdfMaker {
  public:
    virtual ~ReportPdfMaker() = default;
    // True when the whole PDF was written; otherwise the user has been told why.
    virtual bool make(const ReportPdfJob& job) = 0;
};

// The process's maker. Installing null puts the default back; answers the one replaced.
ReportPdfMaker& report_pdf_maker();
ReportPdfMaker* set_report_pdf_maker(ReportPdfMaker* maker);

}  // namespace qal::core

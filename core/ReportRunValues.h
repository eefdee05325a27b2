#pragma once
// The report values a run reads after it has started. They are process-wide globals, so a
// report started on another thread could change them halfway through this one: a run takes its
// copy when it starts and reads only that. What the run itself changes of them (a PDF name the
// user chose, the recipient a family names, its export rows) goes back to the globals when it ends, for the
// caller on its thread; the output choices (PDF, view, e-mail, export) stay with the run.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/globals.h"

namespace qal::core {

// Module-wide output flags shared by every report procedure; a run reads its own copy.
inline std::uint8_t MAKEPDF = 0;  // a PDF of the pages is wanted
inline std::uint8_t VIEWPDF = 0;  // open the PDF once it is made

struct ReportColours {
    std::int32_t title = 0;    // REPORTTITLECOLOR
    std::int32_t shading = 0;  // REPORTSHADINGCOLOR
    std::int32_t footer = 0;   // REPORTFOOTERCOLOR
    static ReportColours current();
};

struct ReportRunValues {
    std::string filter;            // ReportFilter: the id of the definition to print
    std::string pdf_file;          // PDFFILENAME
    std::uint8_t email = 0;        // EmailMe
    std::uint8_t make_pdf = 0;     // MAKEPDF
    std::uint8_t view_pdf = 0;     // VIEWPDF
    std::uint8_t export_rows = 0;  // EXPORTME
    MailFields mail;               // MM
    std::string footer_message;    // REPORTFOOTERMESSAGE
    ReportColours colours;

    // The globals as they stand now.
    static ReportRunValues take();
    // Writes back the PDF name and the mail fields where they differ from `taken`, and moves the
    // run's export rows to RXQUEUE when given; nothing else.
    void hand_back(const ReportRunValues& taken, SpilledQueue<ExportRow>* export_rows = nullptr) const;
    // No PDF, view, e-mail or export wished for.
    void clear_choices() { email = make_pdf = view_pdf = export_rows = 0; }
};

}  // namespace qal::core

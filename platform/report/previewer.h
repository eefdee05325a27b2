#pragma once
// The report previewer: shows the pages and lets the user print them or ask for an export, a PDF
// or an e-mail, among the choices the report offers. It is a question to a person, so it goes
// through the calling thread's session: a session that can show pages implements ReportPreviewer.
#include <string>
#include <vector>

namespace qal::report {

enum PreviewChoice : unsigned {
    PREVIEW_EXPORT = 1,
    PREVIEW_PDF = 2,
    PREVIEW_EMAIL = 4,
};

struct PreviewRequest {
    const std::vector<std::string>* pages = nullptr;  // the page queue
    std::string title;
    int zoom = 100;
    unsigned choices = PREVIEW_EXPORT | PREVIEW_PDF | PREVIEW_EMAIL;  // offered besides printing
};

struct PreviewAnswer {
    bool print = false;
    bool export_rows = false;
    bool make_pdf = false;
    bool email = false;
};

class ReportPreviewer {
  public:
    virtual ~ReportPreviewer() = default;
    virtual PreviewAnswer preview(const PreviewRequest& request) = 0;
};

// Shows the pages through the current session. A session that cannot preview, or an answer
// with a choice that was not offered, raises UnexpectedInteraction.
PreviewAnswer preview_pages(const PreviewRequest& request);

}  // namespace qal::report

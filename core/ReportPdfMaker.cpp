#include "core/ReportPdfMaker.h"

#include <atomic>

#include "platform/report/page_renderer.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"

namespace qal::core {

namespace {

class RenderedPdf final : public ReportPdfMaker {
  public:
    bool make(const ReportPdfJob& job) override {
        // Written whole under its own name by the renderer: a failed run leaves the earlier file.
        const report::RenderResult r = job.pages.empty()
                                           ? report::RenderResult{false, "No page could be read.", 0}
                                           : report::render_pdf(job.pages, job.file);
        if (!r.ok || r.pages == 0) {
            const std::string why = !r.ok ? r.error : "No page could be read.";
            message("The PDF file " + job.file + " could not be made.||" + why, "PDF File",
                    Icon::Exclamation);
            return false;
        }
        if (job.open_after) open_document(job.file);
        return true;
    }
};

RenderedPdf& default_maker() {
    static RenderedPdf maker;
    return maker;
}

std::atomic<ReportPdfMaker*> installed{nullptr};

}  // namespace

ReportPdfMaker& report_pdf_maker() {
    ReportPdfMaker* m = installed.load();
    return m ? *m : default_maker();
}

ReportPdfMaker* set_report_pdf_maker(ReportPdfMaker* maker) {
    return installed.exchange(maker);
}

}  // namespace qal::core

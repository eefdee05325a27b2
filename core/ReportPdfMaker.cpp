#include "core/ReportPdfMaker.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include "platform/report/page_renderer.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"

namespace qal::core {

namespace {

class RenderedPdf final : public ReportPdfMaker {
  public:
    bool make(const ReportPdfJob& job) override {
        // Written beside the target and moved over it, so a failed run leaves no half file.
        const std::string partial = job.file + ".part";
        const report::RenderResult r = report::render_pdf(job.pages, partial);
        std::error_code ec;
        if (r.ok && r.pages > 0) std::filesystem::rename(partial, job.file, ec);
        if (!r.ok || r.pages == 0 || ec) {
            std::filesystem::remove(partial, ec);
            const std::string why = !r.ok ? r.error : r.pages == 0 ? "No page could be read." : ec.message();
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

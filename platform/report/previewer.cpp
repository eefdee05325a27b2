#include "platform/report/previewer.h"

#include "platform/runtime/session.h"

namespace qal::report {

PreviewAnswer preview_pages(const PreviewRequest& request) {
    auto* previewer = dynamic_cast<ReportPreviewer*>(&current_session());
    std::size_t count = request.pages ? request.pages->size() : 0;
    if (!previewer)
        throw UnexpectedInteraction("report preview of " + std::to_string(count) + " pages: \"" +
                                    request.title + "\" (the session cannot show pages)");
    PreviewAnswer a = previewer->preview(request);
    auto refuse = [&](const char* what) {
        throw UnexpectedInteraction(std::string("report preview \"") + request.title + "\": " + what +
                                    " was chosen but not offered");
    };
    if (a.export_rows && !(request.choices & PREVIEW_EXPORT)) refuse("export");
    if (a.make_pdf && !(request.choices & PREVIEW_PDF)) refuse("PDF");
    if (a.email && !(request.choices & PREVIEW_EMAIL)) refuse("e-mail");
    return a;
}

}  // namespace qal::report

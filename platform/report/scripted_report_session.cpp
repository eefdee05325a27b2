#include "platform/report/scripted_report_session.h"

#include <utility>

namespace qal::report {

ScriptedReportSession& ScriptedReportSession::on_preview(PreviewHandler h) {
    preview_ = std::move(h);
    return *this;
}

ScriptedReportSession& ScriptedReportSession::on_save_file(SaveFileHandler h) {
    save_file_ = std::move(h);
    return *this;
}

PreviewAnswer ScriptedReportSession::preview(const PreviewRequest& request) {
    previews_.push_back(request.pages ? request.pages->size() : 0);
    if (!preview_) throw UnexpectedInteraction("unscripted report preview: \"" + request.title + "\"");
    return preview_(request);
}

std::optional<std::string> ScriptedReportSession::choose_save_file(const SaveFileQuestion& q) {
    save_dialogs_.push_back(q.title);
    if (!save_file_) throw UnexpectedInteraction("unscripted save-file dialog: \"" + q.title + "\"");
    return save_file_(q);
}

}  // namespace qal::report

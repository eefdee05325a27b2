#pragma once
// A scripted session for tests and automation that also previews pages and answers save-file
// dialogs: messages are answered as by ScriptedMessages, previews and file dialogs by handlers.
// A preview or dialog without a handler raises UnexpectedInteraction.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/previewer.h"
#include "platform/report/save_file_chooser.h"
#include "platform/runtime/scripted_messages.h"

namespace qal::report {

class ScriptedReportSession : public ScriptedMessages, public ReportPreviewer, public SaveFileChooser {
  public:
    using PreviewHandler = std::function<PreviewAnswer(const PreviewRequest&)>;
    using SaveFileHandler = std::function<std::optional<std::string>(const SaveFileQuestion&)>;

    ScriptedReportSession& on_preview(PreviewHandler h);
    ScriptedReportSession& on_save_file(SaveFileHandler h);

    PreviewAnswer preview(const PreviewRequest& request) override;
    std::optional<std::string> choose_save_file(const SaveFileQuestion& q) override;

    // Page counts of the previews shown, and titles of the file dialogs asked, in order.
    const std::vector<std::size_t>& previews() const { return previews_; }
    const std::vector<std::string>& save_dialogs() const { return save_dialogs_; }

  private:
    PreviewHandler preview_;
    SaveFileHandler save_file_;
    std::vector<std::size_t> previews_;
    std::vector<std::string> save_dialogs_;
};

}  // namespace qal::report

#include "platform/framework/window_registry.h"

#include <exception>

#include "platform/framework/globals.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/ui_session.h"
#include "platform/framework/window_driver.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {
namespace {

// Opens and closes: what a smoke run of every window needs.
class ClosingSession final : public UiSession {
  public:
    explicit ClosingSession(HeadlessRun& run) : run_(run) {}
    void run_window(WindowManager& w) override {
        run_.windows.push_back(w.procedure());
        WindowDriver(w).close();
    }
    void left_open(WindowManager& w) override { run_.failure += "window left open: " + w.procedure() + "; "; }
    std::optional<std::string> ask_file(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<Day> ask_date(const DateRequest&) override { return std::nullopt; }
    std::string ask_popup(const PopupMenu&) override { return {}; }
    unsigned answer_message(const MessageRequest& m) override {
        run_.messages.push_back(m.caption + ": " + m.text);
        if (!m.custom.empty()) return m.default_button ? m.default_button : 1;
        if (m.default_button) return m.default_button;
        for (unsigned b : {BUTTON_OK, BUTTON_CANCEL, BUTTON_NO, BUTTON_YES})
            if (m.buttons & b) return b;
        return BUTTON_OK;
    }

  private:
    HeadlessRun& run_;
};

}  // namespace

bool is_window_kind(ProcedureKind kind) {
    return kind == ProcedureKind::Window || kind == ProcedureKind::List || kind == ProcedureKind::Form ||
           kind == ProcedureKind::Picker;
}

std::vector<ProcedureEntry> window_procedures() {
    std::vector<ProcedureEntry> out;
    for (auto& e : ProcedureTable::instance().list())
        if (is_window_kind(e.kind)) out.push_back(std::move(e));
    return out;
}

HeadlessRun open_headless(const std::string& procedure, int request) {
    HeadlessRun run;
    run.procedure = procedure;
    ClosingSession session(run);
    SessionScope scope(session);
    global_request() = request;
    global_response() = NoResponse;
    try {
        const auto r = ProcedureTable::instance().call(procedure);
        if (const auto* e = std::get_if<CallError>(&r)) run.failure += e->message;
    } catch (const std::exception& e) {
        run.failure += e.what();
    }
    run.response = global_response();
    return run;
}

}  // namespace qal::framework

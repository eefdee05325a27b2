#include "platform/framework/toolbar.h"

#include "platform/framework/event.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {

Toolbar::Toolbar(WindowManager& w, std::span<const ToolbarButton> buttons) {
    for (const auto& b : buttons) buttons_.emplace_back(w.window().control(b.control).number(), b.action);
    w.add_item(*this);
}

int Toolbar::take_event(WindowManager& w, const EventRecord& e) {
    if (e.event != event::Accepted) return Benign;
    for (const auto& [control, action] : buttons_) {
        if (control != e.field) continue;
        if (action == ToolbarAction::Help) {
            w.show_help();
            return Notify;
        }
        if (!target_) return Notify;
        switch (action) {
            case ToolbarAction::Insert:
            case ToolbarAction::Change:
            case ToolbarAction::Delete: {
                // as the list's own button would, and not when that button is off (view mode, rights)
                const int request = action == ToolbarAction::Insert   ? InsertRecord
                                    : action == ToolbarAction::Change ? ChangeRecord
                                                                      : DeleteRecord;
                if (target_->request_allowed(request)) target_->ask(request);
                break;
            }
            case ToolbarAction::Select:
                if (target_->request_allowed(SelectRecord)) target_->select_current();
                break;
            case ToolbarAction::Top:
                target_->scroll(event::ScrollTop);
                break;
            case ToolbarAction::PageUp:
                target_->scroll(event::PageUp);
                break;
            case ToolbarAction::Up:
                target_->scroll(event::ScrollUp);
                break;
            case ToolbarAction::Down:
                target_->scroll(event::ScrollDown);
                break;
            case ToolbarAction::PageDown:
                target_->scroll(event::PageDown);
                break;
            case ToolbarAction::Bottom:
                target_->scroll(event::ScrollBottom);
                break;
            case ToolbarAction::Help:
                break;
        }
        return Notify;
    }
    return Benign;
}

}  // namespace qal::framework

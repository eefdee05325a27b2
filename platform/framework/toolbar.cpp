#include "platform/framework/toolbar.h"

#include "platform/framework/event.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {

Toolbar::Toolbar(WindowManager& w, std::span<const ToolbarButton> buttons) {
    for (const auto& b : buttons) buttons_.emplace_back(w.window().control(b.control).number(), b.action);
    w.add_item(*this);
}

void Toolbar::add_target(int number, BrowseList& list) {
    targets_[number] = &list;
    if (!target_) target_ = &list;
}

void Toolbar::choose_target(int number) {
    if (const auto it = targets_.find(number); it != targets_.end()) target_ = it->second;
}

int Toolbar::target_number() const {
    for (const auto& [number, list] : targets_)
        if (list == target_) return number;
    return 0;
}

int Toolbar::take_event(WindowManager& w, const EventRecord& e) {
    if (e.event != event::Accepted) return Benign;
    for (const auto& [control, action] : buttons_) {
        if (control != e.field) continue;
        act(w, action);
        return Notify;
    }
    return Benign;
}

void Toolbar::act(WindowManager& w, ToolbarAction action) {
    if (action == ToolbarAction::Help) {
        w.show_help();
        return;
    }
    if (!target_) return;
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
}

}  // namespace qal::framework

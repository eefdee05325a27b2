#include "setup/SetupList.h"
#include "platform/data/error_manager.h"

#include "core/AccessRights.h"
#include "core/UserActivityLog.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/file_record.h"
#include "platform/framework/keys.h"
#include "platform/framework/save_messages.h"
#include "platform/framework/view_source.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::setup {

using namespace framework;

namespace {
// "?SELECT", or the numbered "?SELECT:n" of a picker; empty when the window has none.
std::string select_control(std::span<const ControlSpec> controls) {
    for (const auto& c : controls) {
        const std::string_view name = c.name;
        if (name == "?SELECT" || name.starts_with("?SELECT:")) return std::string(name);
    }
    return {};
}
}  // namespace

void GuardedList::ask(int request) {
    if (guard && !guard(request)) return;
    BrowseList::ask(request);
    if (after) after(request);
}

void GuardedList::set_queue_record(ListRow& row) {
    BrowseList::set_queue_record(row);
    if (dress) dress(row);
}

RecordCheck GuardedList::validate_record() {
    if (keep_row && !keep_row()) return RecordCheck::Filtered;
    return BrowseList::validate_record();
}

bool ReadUserRight(std::uint8_t UserFileRecord::*right) {
    USR = UserFileRecord{};
    USR.USERID = UserID.str();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) != data::Level::Benign)
        data::ShowFailure(clip(data::error()) + " Getting User Record");
    return core::UserHasRight(right);
}

SetupList::SetupList(std::string procedure, std::string label, std::string title, data::FileManager& file,
                     const data::Key& key, std::span<const SetupColumn> columns, Locator locator,
                     std::span<const ControlSpec> controls)
    : WindowManager(std::move(procedure), std::move(label)), file_(file), key_(key) {
    window_.title = std::move(title);
    window_.add_controls(controls);
    if (window_.number("?SENDTO")) control("?SENDTO").tip = "Send List Contents To...";
    auto& browse = control("?BROWSE:1");
    rows_ = std::make_unique<ViewSource>(file);
    list_ = std::make_unique<GuardedList>(*this, "?BROWSE:1", *rows_);
    list_->add_sort_order(framework::SortOrder::by_key(file.KeyName(key)), locator);
    for (const auto& c : columns) {
        browse.columns.push_back({.heading = c.heading,
                                  .width = c.width,
                                  .picture = c.picture,
                                  .align = c.align,
                                  .colours = c.colours,
                                  .resizable = c.resizable,
                                  .right_border = c.right_border,
                                  .group = c.group});
        list_->add_field(c.field);
    }
    changes_ = window_.number("?INSERT") != 0;
    if (changes_) {
        list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
        list_->set_update_number(1);
        press_on_key(key::AltI, "?INSERT");
    }
    if (const auto select = select_control(controls); !select.empty()) list_->set_select_control(select);
    list_->set_green_bar(GLO.LISTBOXGREENBAR);
    set_close_control("?CLOSE");
    press_on_key(key::F10, "?CLOSE");
}

SetupList::~SetupList() = default;

void SetupList::add_hidden(std::string field) {
    list_->add_field(std::move(field), false);
}

void SetupList::list_as_stored() {
    list_->add_sort_order(framework::SortOrder{}, Locator::None);
    list_->set_sort_condition(2, [] { return true; });
}

void SetupList::keep_rows(std::function<bool()> keep) {
    list_->keep_row = std::move(keep);
}

void SetupList::dress_rows(std::function<void(ListRow&)> dress) {
    list_->dress = std::move(dress);
}

void SetupList::reset(bool force) {
    WindowManager::reset(force);
    if (!hide_changes_when_picking) return;
    for (const char* c : {"?INSERT", "?CHANGE", "?DELETE"}) control(c).hidden = select_mode();
}

int SetupList::init() {
    take_request();
    if (!form.empty()) set_update(1, form);
    if (!send_to_name.empty()) list_->set_send_to("?SENDTO", send_to_title, send_to_name);
    if (right) may_change_ = ReadUserRight(right);
    const int rc = WindowManager::init();
    if (select_mode() && focus_select) window_.set_focus(window_.number("?SELECT"));
    return rc;
}

bool SetupList::select_mode() const {
    return original_request == SelectRecord;
}

int SetupList::take_event() {
    if (!changes_) return WindowManager::take_event();
    const auto& e = current();
    const int browse = window_.number("?BROWSE:1");
    int request = 0;
    if (e.event == event::Accepted) {
        if (e.field == window_.number("?INSERT")) request = InsertRecord;
        if (e.field == window_.number("?CHANGE")) request = ChangeRecord;
        if (e.field == window_.number("?DELETE")) request = DeleteRecord;
    } else if (e.field == browse && e.event == event::AlertKey) {
        if (e.keycode == key::Insert) request = InsertRecord;
        if (e.keycode == key::Delete) request = DeleteRecord;
        if (e.keycode == key::Enter && !select_mode()) request = ChangeRecord;
    } else if (e.field == browse && e.event == event::NewSelection && e.keycode == key::MouseLeft2 &&
               !select_mode()) {
        request = ChangeRecord;
    }
    if (!request) return WindowManager::take_event();
    const char* button = request == InsertRecord   ? "?INSERT"
                         : request == ChangeRecord ? "?CHANGE"
                                                   : "?DELETE";
    if (control(button).usable()) update(request);
    return Notify;
}

bool SetupList::allowed(int request) {
    if (request == InsertRecord || request == DeleteRecord || read_only_refuses_change) {
        if (read_only == ReadOnlyFlag::Setup && core::RefuseSetupReadOnly()) return false;
        if (read_only == ReadOnlyFlag::Payroll && core::RefusePayrollReadOnly()) return false;
    }
    if (right && !may_change_) {
        if (GLO.AUDIBLEBEEPS) beep();
        message(right_text, "Access Denied", Icon::Exclamation, BUTTON_OK);
        return false;
    }
    return true;
}

void SetupList::update(int request) {
    if (!allowed(request)) return;
    if (request == DeleteRecord) return remove();
    if (form.empty()) {
        list_->ask(request);  // edited in place
    } else {
        ask_form(request);
    }
    reset(false);
}

void SetupList::ask_form(int request) {
    if (request != InsertRecord && !list_->update_view_record()) return;
    if (run(1, request) == RequestCompleted)
        if (const auto id = list_->source().buffer_row()) return list_->show_saved_row(*id);
    list_->reset_queue();
    list_->reset_from_view();
}

bool SetupList::remove_current() {
    if (!form.empty()) return run(1, DeleteRecord) == RequestCompleted;
    FileRecord record(file_);
    if (file_.TryFetch(key_) != data::Level::Benign) {
        report_save_failure({SaveResult::NotFound, {}}, record, WriteKind::Delete);
        return false;
    }
    if (data::relate(file_).Delete() != data::Level::Benign) {
        report_save_failure({SaveResult::Error, data::warning_error_text()}, record, WriteKind::Delete);
        return false;
    }
    return true;
}

void SetupList::remove() {
    if (!list_->update_view_record()) return;
    if (delete_refused()) return;
    if (!confirm_delete()) return;
    const std::string action = delete_log_action();
    // the line is written once the row is gone: a refused delete leaves none
    if (remove_current() && !action.empty()) core::WriteUserLog(log_area, action);
    list_->reset_queue();
    list_->reset_from_view();
    reset(false);
}

}  // namespace qal::setup

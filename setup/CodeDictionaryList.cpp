#include "setup/CodeDictionaryList.h"

#include <array>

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
using K = ControlKind;
constexpr std::array<ControlSpec, 8> list_controls{{
    {K::List, "?BROWSE:1"},
    {K::Button, "?SELECT", "&Select"},
    {K::Button, "?INSERT", "&Add"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?DELETE", "&Delete"},
    {K::Button, "?SENDTO"},
    {K::Button, "?CLOSE", "Close"},
    {K::Button, "?HELP", "Help"},
}};
}  // namespace

bool ReadUserRight(std::uint8_t UserFileRecord::*right) {
    USR = UserFileRecord{};
    USR.USERID = UserID.str();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) != data::Level::Benign)
        message(clip(data::error()) + " Getting User Record");
    return core::UserHasRight(right);
}

CodeDictionaryList::CodeDictionaryList(std::string procedure, std::string label, std::string title,
                                       data::FileManager& file, const data::Key& key,
                                       std::span<const DictionaryColumn> columns, Locator locator)
    : WindowManager(std::move(procedure), std::move(label)), file_(file), key_(key) {
    window_.title = std::move(title);
    window_.add_controls(list_controls);
    control("?SENDTO").tip = "Send List Contents To...";
    auto& browse = control("?BROWSE:1");
    rows_ = std::make_unique<ViewSource>(file);
    list_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", *rows_);
    list_->add_sort_order(framework::SortOrder::by_key(file.KeyName(key)), locator);
    for (const auto& c : columns) {
        browse.columns.push_back({.heading = c.heading,
                                  .width = c.width,
                                  .picture = c.picture,
                                  .align = c.align,
                                  .colours = true,
                                  .resizable = c.resizable});
        list_->add_field(c.field);
    }
    list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
    list_->set_update_number(1);
    list_->set_select_control("?SELECT");
    list_->set_green_bar(GLO.LISTBOXGREENBAR);
    set_close_control("?CLOSE");
    press_on_key(key::AltI, "?INSERT");
    press_on_key(key::F10, "?CLOSE");
}

CodeDictionaryList::~CodeDictionaryList() = default;

void CodeDictionaryList::add_hidden(std::string field) {
    list_->add_field(std::move(field), false);
}

int CodeDictionaryList::init() {
    take_request();
    if (!form.empty()) set_update(1, form);
    if (!send_to_name.empty()) list_->set_send_to("?SENDTO", send_to_title, send_to_name);
    if (right) may_change_ = ReadUserRight(right);
    const int rc = WindowManager::init();
    if (original_request == SelectRecord) window_.set_focus(window_.number("?SELECT"));
    return rc;
}

bool CodeDictionaryList::select_mode() const {
    return original_request == SelectRecord;
}

int CodeDictionaryList::take_event() {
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

bool CodeDictionaryList::allowed(int request) {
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

void CodeDictionaryList::update(int request) {
    if (!allowed(request)) return;
    if (request == DeleteRecord) return remove();
    if (form.empty()) {
        list_->ask(request);  // edited in place
    } else {
        ask_form(request);
    }
    reset(false);
}

void CodeDictionaryList::ask_form(int request) {
    if (request != InsertRecord && !list_->update_view_record()) return;
    if (run(1, request) == RequestCompleted)
        if (const auto id = list_->source().buffer_row()) return list_->show_saved_row(*id);
    list_->reset_queue();
    list_->reset_from_view();
}

bool CodeDictionaryList::remove_current() {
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

void CodeDictionaryList::remove() {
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

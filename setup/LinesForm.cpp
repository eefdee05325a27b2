#include "setup/LinesForm.h"

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/save_messages.h"
#include "platform/framework/view_source.h"

namespace qal::setup {

using namespace framework;

LinesForm::LinesForm(std::string procedure, data::FileManager& file, const data::Key& unique_key,
                     std::string label, std::string log_area)
    : CodeDictionaryForm(std::move(procedure), file, unique_key, std::move(label), std::move(log_area)) {}

LinesForm::~LinesForm() = default;

void LinesForm::add_lines(const LinesSpec& spec, data::FileManager& file, const data::Key& order,
                          std::span<const SetupColumn> columns) {
    auto& list = control(spec.list);
    line_rows_ = std::make_unique<ViewSource>(file);
    lines_ = std::make_unique<BrowseList>(*this, spec.list, *line_rows_);
    lines_->add_sort_order(framework::SortOrder::by_key(file.KeyName(order)));
    // the lines of the record being edited, once it is stored
    const std::string parent = spec.parent;
    bind_name("LOC:LinesOwner",
              [this, parent] { return rows_settled() ? names().lookup(parent).value_or(Value()) : Value(); });
    lines_->add_range(1, spec.link, "LOC:LinesOwner");
    lines_->add_reset_field("LOC:LinesOwner");
    for (const auto& c : columns) {
        list.columns.push_back({.heading = c.heading,
                                .width = c.width,
                                .picture = c.picture,
                                .align = c.align,
                                .colours = true});
        lines_->add_field(c.field);
    }
    lines_->add_field(spec.id, false);
    lines_->set_green_bar(GLO.LISTBOXGREENBAR);
    list_ = list.number();
    insert_ = window_.number(spec.insert);
    if (insert_) press_on_key(key::AltI, spec.insert);
    change_ = window_.number(spec.change);
    delete_ = window_.number(spec.remove);
    lines_->set_update_number(1);
    set_update(1, spec.form);
}

void LinesForm::show_line_count(const char* control_name) {
    control(control_name).hidden = !GLO.RECORDCOUNTS;
    if (GLO.RECORDCOUNTS) lines_->set_record_count_display(control_name);
}

void LinesForm::reset(bool force) {
    CodeDictionaryForm::reset(force);
    if (original_request == ViewRecord)
        for (int c : {insert_, change_, delete_})
            if (c) window_.control(c).disabled = true;
}

bool LinesForm::confirm_line_delete() {
    return confirm_delete();
}

void LinesForm::open_line(int request) {
    if (original_request == ViewRecord || !line_allowed(request)) return;
    if (request != InsertRecord && !lines_->update_view_record()) return;
    // a line needs a stored record to belong to
    if (request == InsertRecord && !reserve()) return;
    before_line(request);
    if (request == DeleteRecord) {
        if (!lines_->update_view_record() || !confirm_line_delete()) return;
        if (run(1, DeleteRecord) == RequestCompleted) line_deleted();
        lines_->reset_queue();
        lines_->reset_from_view();
        return;
    }
    lines_->ask(request);
}

int LinesForm::take_event() {
    const auto& e = current();
    if (!lines_) return CodeDictionaryForm::take_event();
    int request = 0;
    if (e.event == event::Accepted && e.field) {
        if (e.field == insert_) request = InsertRecord;
        if (e.field == change_) request = ChangeRecord;
        if (e.field == delete_) request = DeleteRecord;
    } else if (e.field == list_ && e.event == event::AlertKey) {
        if (e.keycode == key::Insert) request = InsertRecord;
        if (e.keycode == key::Delete) request = DeleteRecord;
        if (e.keycode == key::Enter) request = ChangeRecord;
    } else if (e.field == list_ && e.event == event::NewSelection && e.keycode == key::MouseLeft2) {
        request = ChangeRecord;
    }
    if (!request) return CodeDictionaryForm::take_event();
    const int button = request == InsertRecord ? insert_ : request == ChangeRecord ? change_ : delete_;
    if (button && window_.control(button).usable()) open_line(request);
    return Notify;
}

}  // namespace qal::setup

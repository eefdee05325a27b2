#include "platform/framework/grid_edit.h"

#include <algorithm>

#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/save_messages.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {

namespace {

struct KindInfo {
    EditorKind kind;
    ControlKind control;
    const char* suffix;
};
constexpr KindInfo kKinds[] = {
    {EditorKind::Entry, ControlKind::Entry, ""},
    {EditorKind::Check, ControlKind::Check, ":CHECK"},
    {EditorKind::DropList, ControlKind::DropList, ":LIST"},
    {EditorKind::Spin, ControlKind::Spin, ":SPIN"},
};

const KindInfo& info(EditorKind k) {
    for (const auto& i : kKinds)
        if (i.kind == k) return i;
    return kKinds[0];
}

constexpr int kMoveKeys[] = {key::Enter, key::Esc, key::Tab, key::ShiftTab, key::Up, key::Down};

}  // namespace

GridEdit::GridEdit(BrowseList& list, FormRecord& record, std::vector<GridColumn> columns)
    : EditInPlace(list, record, {}), list_(list), record_(record), columns_(std::move(columns)) {
    auto& w = list.manager().window();
    for (const auto& col : columns_) {
        Editors eds;
        for (const auto kind : col.kinds) {
            auto& c = w.add(info(kind).control, editor_name(col.column, kind), {}, list.list().parent);
            c.hidden = true;
            c.picture = col.picture;
            c.items = col.items;
            c.true_value = col.on;
            c.false_value = col.off;
            c.alerted_keys.assign(std::begin(kMoveKeys), std::end(kMoveKeys));
            const std::string field = col.field;
            c.bind(bind([this, field] { return record_.get(field).value_or(Value()); },
                        [this, field](const Value& v) { record_.set(field, v); }));
            eds.controls.emplace_back(kind, c.number());
        }
        editors_.push_back(std::move(eds));
    }
}

std::string GridEdit::editor_name(int column, EditorKind kind) {
    return "?EDIT:" + std::to_string(column) + info(kind).suffix;
}

int GridEdit::editor(int column) const {
    if (!editing()) return 0;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].column == column) return editors_[i].shown;
    return 0;
}

bool GridEdit::is_editor(int control) const {
    for (const auto& eds : editors_)
        for (const auto& [kind, number] : eds.controls)
            if (number == control) return true;
    return false;
}

void GridEdit::show(bool on) {
    auto& w = list_.manager().window();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        auto& eds = editors_[i];
        EditorKind want = columns_[i].kinds.front();
        if (on && kind_of) {
            const auto k = kind_of(columns_[i].column);
            if (std::find(columns_[i].kinds.begin(), columns_[i].kinds.end(), k) != columns_[i].kinds.end())
                want = k;
        }
        eds.shown = 0;
        for (const auto& [kind, number] : eds.controls) {
            const bool mine = on && kind == want;
            w.control(number).hidden = !mine;
            if (mine) {
                eds.shown = number;
                w.display(number);
            }
        }
    }
}

void GridEdit::focus_cell(int at) {
    if (columns_.empty()) return;
    at_ = std::clamp(at, 0, static_cast<int>(columns_.size()) - 1);
    list_.manager().select(editors_[static_cast<std::size_t>(at_)].shown);
}

void GridEdit::start(int request, int at) {
    if (columns_.empty()) return;
    if (request == InsertRecord) {
        record_.prime();
        if (prime) prime(record_);
    } else if (!list_.update_view_record()) {
        return;
    }
    request_ = request;
    row_ = list_.selected();
    before_ = record_.snapshot();
    show(true);
    focus_cell(at);
}

void GridEdit::begin(int request) {
    start(request, 0);
}

bool GridEdit::complete() {
    if (!editing()) return false;
    for (const auto& eds : editors_)  // what the editors hold, into the record
        if (eds.shown) list_.manager().window().update(eds.shown);
    const bool inserting = request_ == InsertRecord;
    if (!inserting && record_.same_as(before_)) {
        request_ = 0;
        show(false);
        return true;
    }
    const auto outcome = inserting ? record_.insert() : record_.update();
    if (!outcome.ok()) {
        report_save_failure(outcome, record_, inserting ? WriteKind::Insert : WriteKind::Change);
        return false;
    }
    request_ = 0;
    show(false);
    if (const auto id = list_.source().buffer_row()) {
        if (!list_.current_row()) list_.rows().push_back(ListRow{});
        list_.current_row()->id = *id;  // the highlight follows the written row
    }
    list_.reset_queue();
    list_.reset_from_view();
    return true;
}

void GridEdit::cancel() {
    if (!editing()) return;
    if (request_ == InsertRecord) record_.cancel_insert();
    request_ = 0;
    show(false);
    list_.reset_queue();
    list_.manager().select(list_.list().number());
}

void GridEdit::write_and_move(int step, int at) {
    const bool inserting = request_ == InsertRecord;
    if (!complete()) return;
    const auto* row = list_.current_row();
    const RowId from = row ? row->id : 0;
    if (!inserting) {
        list_.scroll(step > 0 ? event::ScrollDown : event::ScrollUp);
        row = list_.current_row();
        if (row && row->id != from) return start(ChangeRecord, at);
    }
    list_.manager().select(list_.list().number());
}

int GridEdit::take_event(WindowManager& w, const EventRecord& e) {
    (void)w;
    if (!editing()) return Benign;
    if (e.event == event::NewSelection && e.field == list_.list().number()) {
        // another row clicked: the row in edit is written first, then the click stands
        const int clicked = list_.selected();
        list_.select_row(row_);
        if (complete())
            list_.select_row(clicked);
        else
            focus_cell(at_);
        return Notify;
    }
    if (e.event == event::Selected && e.field && !is_editor(e.field)) {
        // focus leaving the row: written, or back to the cell when the write is refused
        if (!complete()) focus_cell(at_);
        return Benign;
    }
    if (e.event != event::AlertKey || !is_editor(e.field)) return Benign;
    const int last = static_cast<int>(columns_.size()) - 1;
    switch (e.keycode) {
        case key::Esc:
            cancel();
            break;
        case key::Enter:
            write_and_move(1, 0);
            break;
        case key::Down:
            write_and_move(1, at_);
            break;
        case key::Up:
            write_and_move(-1, at_);
            break;
        case key::Tab:
            if (at_ < last)
                focus_cell(at_ + 1);
            else
                write_and_move(1, 0);
            break;
        case key::ShiftTab:
            if (at_ > 0)
                focus_cell(at_ - 1);
            else
                write_and_move(-1, last);
            break;
        default:
            return Benign;
    }
    return Notify;
}

}  // namespace qal::framework

#include "timesheets/transfer/LayoutListEditor.h"

#include <algorithm>

#include "platform/data/globals.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/column_name.h"

namespace qal::transfer {

framework::Lookup ImportFileLookup(std::string entry, std::string button, std::string& file, bool f2) {
    return {.entry = std::move(entry),
            .find = {},  // a typed name stands as typed
            .button = std::move(button),
            .f2 = f2,
            .choose = [&file]() -> std::optional<Value> {
                framework::FileDialogRequest r;
                r.title = "Select a Filename";
                r.file = file;
                r.patterns = "Text Files|*.txt;*.csv|All Files|*.*";
                if (const auto chosen = framework::file_dialog(r)) return Value(*chosen);
                return std::nullopt;
            }};
}

using namespace framework;

void RenumberFieldList(std::vector<ImportFieldRow>& rows) {
    int start = 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& r = rows[i];
        r.FieldNumber = static_cast<std::uint8_t>(std::min<std::size_t>(i + 1, 255));
        r.Column = siblings::column_name(static_cast<int>(i + 1));
        r.StartPosition = static_cast<std::uint8_t>(std::min(start, 255));
        start += r.Length;
    }
}

LayoutListEditor::LayoutListEditor(WindowManager& w, std::string list, std::function<bool()> fixed, Rows rows,
                                   std::string item_editor)
    : window_(w),
      list_(std::move(list)),
      fixed_(std::move(fixed)),
      queue_(rows),
      item_editor_(std::move(item_editor)) {
    rows_.emplace(w, list_);
}

bool LayoutListEditor::take_accepted(const std::string& name) {
    if (name == "?ADDFIELD") {
        edit('I');
    } else if (name == "?CHANGEFIELD") {
        edit('C');
    } else if (name == "?DELETEFIELD") {
        if (const int at = rows_->selected(); at > 0) {
            auto& rows = (TransferModule().*queue_);
            rows.erase(rows.begin() + (at - 1));
            show(std::min(at, static_cast<int>(rows.size())));
        }
    } else if (name == "?MOVETOP" || name == "?MOVEUP" || name == "?MOVEDOWN" || name == "?MOVEBOTTOM") {
        move(name);
    } else {
        return false;
    }
    return true;
}

void LayoutListEditor::take_new_selection(int field, int keycode) {
    if (field == window_.window().number(list_) && keycode == key::MouseLeft2) edit('C');
}

void LayoutListEditor::edit(char action) {
    auto& module = TransferModule();
    const int at = rows_->selected();
    if (action == 'C' && at <= 0) return;
    module.ItemAction = action;
    module.ItemPosition = action == 'C' ? static_cast<std::size_t>(at) : 0;
    module.NewFieldNumber =
        static_cast<std::uint8_t>(std::min<std::size_t>((module.*queue_).size() + 1, 255));
    window_.window().update();
    (void)ProcedureTable::instance().call(item_editor_);
    show(action == 'C' ? at : static_cast<int>((module.*queue_).size()));
}

void LayoutListEditor::move(const std::string& how) {
    auto& rows = (TransferModule().*queue_);
    const int at = rows_->selected();
    const int n = static_cast<int>(rows.size());
    if (at <= 0) return;
    int to = at;
    if (how == "?MOVETOP" && at >= 2) to = 1;
    if (how == "?MOVEUP" && at > 1) to = at - 1;
    if (how == "?MOVEDOWN" && at < n) to = at + 1;
    if (how == "?MOVEBOTTOM" && at < n) to = n;
    if (to == at) return;
    const ImportFieldRow row = rows[static_cast<std::size_t>(at - 1)];
    rows.erase(rows.begin() + (at - 1));
    rows.insert(rows.begin() + (to - 1), row);
    show(to);
}

void LayoutListEditor::show(int highlight) {
    auto& rows = (TransferModule().*queue_);
    RenumberFieldList(rows);
    const bool fixed = fixed_();
    auto& list = window_.control(list_);
    list.columns = {{.heading = "Field #", .width = 30, .picture = "@n3", .colours = true},
                    {.heading = "Column", .width = 30, .picture = "@s2", .colours = true},
                    {.heading = "Field Contents", .width = 120, .picture = "@s30", .colours = true}};
    if (fixed)
        list.columns.insert(list.columns.end(),
                            {{.heading = "Length", .width = 30, .picture = "@n2", .colours = true},
                             {.heading = "Start Position", .width = 50, .picture = "@n3", .colours = true}});
    rows_->clear();
    const long bar = static_cast<long>(GLO.LISTBOXGREENBAR);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        QueueRow q;
        q.values = {Value(static_cast<long long>(r.FieldNumber)), Value(r.Column.clip()),
                    Value(r.Contents.clip())};
        if (fixed) {
            q.values.push_back(Value(static_cast<long long>(r.Length)));
            q.values.push_back(Value(static_cast<long long>(r.StartPosition)));
        }
        q.looks.assign(q.values.size(), CellLook{.bg = i % 2 == 0 ? bar : -1});
        rows_->add(std::move(q));
    }
    if (highlight > 0 && highlight <= rows_->size()) rows_->select(highlight);
}

}  // namespace qal::transfer

#include "employees/EmployeeSubForm.h"

#include "core/AccessRights.h"
#include "employees/EmployeeFormValues.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {

using namespace qal::framework;

void GuardedRows::ask(int request) {
    if (guard && !guard(request)) return;
    BrowseList::ask(request);
    if (after) after(request);
}

EmployeeSubForm::EmployeeSubForm(std::string procedure, std::string label, data::FileManager& file,
                                 std::string owner_field)
    : UpdateForm(std::move(procedure), file, std::move(label)),
      file_(file),
      owner_field_(std::move(owner_field)) {}

void EmployeeSubForm::use_window_options(bool keep_position) {
    confirm_cancel = GLO.CONFIRMCANCEL != 0;
    keeps_place = keep_position;
}

int EmployeeSubForm::init() {
    if (global_request() == DeleteRecord && PRREADONLY != 0) {
        take_request();
        (void)core::RefusePayrollReadOnly();
        response = RequestCancelled;
        return Notify;
    }
    // a new row belongs to the employee in the PREmp buffer: the row buffer may still hold a row
    // another list read last
    owner_ = PRE.EmployeeID;
    if (owner_ == 0) owner_ = static_cast<std::uint32_t>(file_.Get(owner_field_).value_or(Value()).as_int());
    const int rc = UpdateForm::init();
    if (request != DeleteRecord) window_.title = title_for(request);
    if (years_ && request != DeleteRecord) post(event::Accepted, years_->list().number());
    return rc;
}

void EmployeeSubForm::prime_fields() {
    (void)file_.Put(owner_field_, Value(static_cast<long long>(owner_)));
    prime_row();
}

int EmployeeSubForm::take_accepted() {
    const int f = field();
    if (f && f == window_.number("?OK") && request != ViewRecord) {
        if (core::RefusePayrollReadOnly()) return Notify;
        if (!ok_checks()) return Notify;
    }
    return UpdateForm::take_accepted();
}

int EmployeeSubForm::take_event() {
    const int rc = UpdateForm::take_event();
    if (years_ && field() && field() == years_->list().number() && is_open() &&
        (event() == event::Accepted || event() == event::NewSelection))
        show_year();
    return rc;
}

void EmployeeSubForm::show_field(const char* control_name, data::FileManager& file, std::string field) {
    control(control_name)
        .bind(bind([&file, field] { return file.Get(field).value_or(Value()); }, [](const Value&) {}));
}

GuardedRows& EmployeeSubForm::add_prior_years(const PriorYears& y) {
    years_file_ = &y.file;
    year_field_ = y.year_field;
    month_group_ = y.month_group;
    years_ = std::make_unique<GuardedRows>(*this, y.list, y.file, y.key);
    years_->add_field(y.year_field);
    for (const auto& [prior, own] : y.ranges) {
        years_->add_field(prior, false);
        years_->add_range(1, prior, own);
        years_->add_reset_field(own);
    }
    years_->set_update_controls(y.insert, y.change, "");
    years_->set_update_number(y.number);
    years_->set_green_bar(GLO.LISTBOXGREENBAR);
    // the prior figures are written by their own form: not by a read-only user
    years_->guard = [](int) { return !core::RefusePayrollReadOnly(); };
    years_->after = [this](int) { show_year(); };
    set_update(y.number, std::string(y.procedure));
    return *years_;
}

void EmployeeSubForm::add_figure_grid(std::span<const FigureRow> rows, const char* parent,
                                      data::FileManager& own, data::FileManager& prior) {
    const int group = window_.number(parent);
    const int month = window_.number(month_group_);
    constexpr const char* kColumns[] = {"Q1", "Q2", "Q3", "Q4", "YTD"};
    for (const auto& r : rows) {
        const std::string stem = r.prior_stem;
        auto& row_prompt = window_.add(ControlKind::Prompt, "?ROW:" + upper(stem), r.caption, group);
        std::string row_fields;
        if (r.month_field) {
            const std::string name = "?" + own.prefix() + ":" + upper(r.month_field);
            window_.add(ControlKind::Text, name, "", month).picture = "@n-19.2b";
            show_field(name.c_str(), own, r.month_field);
        }
        for (const char* column : kColumns) {
            const std::string field = std::string(column) + stem + "User";
            const std::string name = "?" + prior.prefix() + ":" + upper(field);
            window_.add(ControlKind::Text, name, "", group).picture = "@n-19.2b";
            show_field(name.c_str(), prior, field);
            row_fields += (row_fields.empty() ? "" : " ") + name;
        }
        row_prompt.properties["PromptFor"] = Value(row_fields);
    }
}

void EmployeeSubForm::show_year() {
    if (!years_) return;
    bool current = false;
    if (years_->update_view_record()) {
        const auto year = years_file_->Get(year_field_).value_or(Value()).as_int();
        current = CurrentFiscalYear != 0 && year == CurrentFiscalYear;
    } else {
        // no year: no figures of another row stay on show
        years_file_->file().ops.clear(years_file_->buffer());
    }
    control(month_group_).hidden = !current;
    year_shown(current);
    window_.display();
}

}  // namespace qal::employees

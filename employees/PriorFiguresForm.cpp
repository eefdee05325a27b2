#include "employees/PriorFiguresForm.h"

#include "core/AccessRights.h"
#include "platform/data/error_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::employees {

using namespace framework;

namespace {

constexpr long kGreen = 0x008000;  // RGB(0, 128, 0)
constexpr int kRestoreKey = key::Ctrl + key::MouseLeft;
constexpr const char* kPeriods[] = {"Q1", "Q2", "Q3", "Q4", "YTD"};

std::string tip_figure(const Value& v) {
    std::string t = format(v, "@n-15.2");
    const auto at = t.find_first_not_of(' ');
    return at == std::string::npos ? std::string() : clip(t.substr(at));
}

}  // namespace

PriorFiguresForm::PriorFiguresForm(std::string procedure, data::FileManager& file, std::string prefix,
                                   std::string label)
    : UpdateForm(std::move(procedure), file, std::move(label)), prefix_(std::move(prefix)) {
    ok_on_f10 = false;
}

std::vector<std::string> PriorFiguresForm::quarters(const std::string& stem) {
    std::vector<std::string> out;
    for (const char* p : kPeriods) out.push_back(p + stem);
    return out;
}

void PriorFiguresForm::add_row(const std::vector<std::string>& calculated, Rule rule, int parent) {
    ++rows_;
    year_entry_of_row_.push_back(0);
    // the prompt made just before the row is the row's: it names the row's figures
    Control* row_prompt = window_.size() > 0 ? &window_.control(window_.size()) : nullptr;
    if (row_prompt &&
        (row_prompt->kind() != ControlKind::Prompt || row_prompt->properties.count("PromptFor")))
        row_prompt = nullptr;
    std::string row_fields;
    std::vector<FormField> fields;
    std::vector<std::string> names;  // kept alive while the fields are bound
    names.reserve(calculated.size() * 2);
    for (std::size_t i = 0; i < calculated.size(); ++i) {
        const bool year = i + 1 == calculated.size();
        const std::string override_field = calculated[i] + "User";
        auto& c = window_.add(ControlKind::Entry, "?" + upper(prefix_ + override_field), "", parent);
        c.picture = entry_picture_;
        Figure f{c.number(), prefix_ + calculated[i],     prefix_ + override_field,
                 rows_,      !year && rule == Rule::Full, rule != Rule::Plain};
        figures_.push_back(f);
        if (year) year_entry_of_row_.back() = c.number();
        if (rule != Rule::Plain) restore_list_.push_back({f.calculated, f.override_field, c.number()});
        names.push_back(c.name());
        names.push_back(f.override_field);
        row_fields += (row_fields.empty() ? "" : " ") + c.name();
    }
    if (row_prompt) row_prompt->properties["PromptFor"] = Value(row_fields);
    for (std::size_t i = 0; i < names.size(); i += 2)
        fields.push_back({names[i].c_str(), names[i + 1].c_str()});
    bind_fields(fields);
}

void PriorFiguresForm::restore_also(const std::vector<std::string>& calculated) {
    for (const auto& c : calculated) restore_list_.push_back({prefix_ + c, prefix_ + c + "User", 0});
}

Value PriorFiguresForm::get(const std::string& field) const {
    return primary().get(upper(field)).value_or(Value());
}

void PriorFiguresForm::set(const std::string& field, const Value& v) {
    primary().set(upper(field), v);
}

const PriorFiguresForm::Figure* PriorFiguresForm::figure_at(int entry) const {
    for (const auto& f : figures_)
        if (f.entry == entry) return &f;
    return nullptr;
}

void PriorFiguresForm::MarkOverride(const Figure& f) {
    auto& c = window_.control(f.entry);
    const Value calculated = get(f.calculated);
    if (!equal(get(f.override_field), calculated)) {
        c.font.colour = kGreen;
        c.tip = "Ctrl-Click to restore value of " + tip_figure(calculated);
    } else {
        c.font.colour = -1;
        c.tip.clear();
    }
}

void PriorFiguresForm::MarkAllOverrides() {
    for (const auto& f : figures_)
        if (f.marked) MarkOverride(f);
}

void PriorFiguresForm::TotalYearToDate(int row) {
    Decimal sum;
    double real_sum = 0;  // floating-point figures add as such, in quarter order
    bool real = false;
    std::string year_field;
    for (const auto& f : figures_) {
        if (f.row != row) continue;
        if (f.quarter) {
            const Value v = get(f.override_field);
            real = real || v.is_real();
            sum = sum + v.as_decimal();
            real_sum += v.as_real();
        } else {
            year_field = f.override_field;
        }
    }
    if (year_field.empty()) return;
    set(year_field, real ? Value(real_sum) : Value(sum.rounded(2)));
    post(event::Accepted, year_entry_of_row_[static_cast<std::size_t>(row - 1)]);
}

int PriorFiguresForm::init() {
    if (global_request() == DeleteRecord) {
        // These figures are never deleted from their form.
        take_request();
        data::error_manager().Warn(14);
        response = RequestCancelled;
        return Notify;
    }
    const int rc = UpdateForm::init();
    if (rc != Benign) return rc;
    window_.title = request == InsertRecord   ? insert_title_
                    : request == ChangeRecord ? change_title_
                                              : std::string("View Record");
    if (!year_entry_.empty()) {
        control(year_display_).hidden = request == InsertRecord;
        control(year_entry_).hidden = request != InsertRecord;
    }
    MarkAllOverrides();
    return rc;
}

void PriorFiguresForm::set_titles(std::string insert, std::string change) {
    insert_title_ = std::move(insert);
    change_title_ = std::move(change);
}

void PriorFiguresForm::set_year_controls(std::string display, std::string entry) {
    year_display_ = std::move(display);
    year_entry_ = std::move(entry);
}

void PriorFiguresForm::add_buttons() {
    window_.add(ControlKind::Button, "?RESTORE", "Restore All Calculated Figures");
    window_.add(ControlKind::Button, "?OK", "OK");
    window_.add(ControlKind::Button, "?CANCEL", "Cancel");
    set_ok("?OK");
    set_cancel("?CANCEL");
}

int PriorFiguresForm::take_window_event() {
    if (event() == event::AlertKey && keycode() == key::F10) {
        post(event::Accepted, "?OK");
        return Benign;
    }
    return UpdateForm::take_window_event();
}

void PriorFiguresForm::set_alerts() {
    UpdateForm::set_alerts();
    if (!window_.alerted(key::F10)) window_.alerted_keys.push_back(key::F10);
    for (const auto& f : figures_) {
        if (!f.marked) continue;
        auto& c = window_.control(f.entry);
        if (!c.alerted(kRestoreKey)) c.alerted_keys.push_back(kRestoreKey);
    }
}

int PriorFiguresForm::take_accepted() {
    if (const Control* restore = window_.find("?RESTORE"); restore && field() == restore->number()) {
        restore_all();
        return Benign;
    }
    const int rc = UpdateForm::take_accepted();
    // OK accepts every entry again: that must not re-total a year to date typed by hand.
    if (accept_all()) return rc;
    if (const Figure* f = figure_at(field()); f && f->marked) {
        MarkOverride(*f);
        window_.display();
        if (f->quarter) TotalYearToDate(f->row);
    }
    return rc;
}

int PriorFiguresForm::take_field_event() {
    if (event() == event::AlertKey && keycode() == kRestoreKey) {
        if (const Figure* f = figure_at(field()); f && f->marked && request != ViewRecord) {
            set(f->override_field, get(f->calculated));
            window_.display(f->entry);
            post(event::Accepted, f->entry);
        }
        return Benign;
    }
    return UpdateForm::take_field_event();
}

// Hidden by the form itself or by a hidden group; a page of tabs not in view still counts as shown.
bool PriorFiguresForm::hidden_here(int entry) const {
    for (int n = entry, guard = 0; n > 0 && guard < 64; ++guard) {
        const auto& c = window_.control(n);
        if (c.hidden) return true;
        n = c.parent;
    }
    return false;
}

void PriorFiguresForm::restore_all() {
    if (restore_needs_rights && core::RefusePayrollReadOnly()) return;
    if (message("Any figures displayed in GREEN have been edited by the user.|This process will restore the "
                "system "
                "calculated figures for all|figures currently displayed in GREEN.|Do you wish to proceed?",
                "Confirm Restore of Calculated Figures", Icon::Question, "&Yes|&No", 2) != 1)
        return;
    // Only what the user sees in green is given back; hidden overrides stay as typed.
    for (const auto& r : restore_list_)
        if (r.entry != 0 && !hidden_here(r.entry)) set(r.override_field, get(r.calculated));
    MarkAllOverrides();
    window_.display();
}

int PriorFiguresForm::take_completed() {
    if (core::RefusePayrollReadOnly()) return Notify;
    if (request != ViewRecord) before_save();
    return UpdateForm::take_completed();
}

}  // namespace qal::employees

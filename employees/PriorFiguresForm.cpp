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
    : UpdateForm(std::move(procedure), file, std::move(label)), prefix_(std::move(prefix)) {}

void PriorFiguresForm::add_row(const std::string& stem, bool quarterly, Rule rule, int parent) {
    ++rows_;
    year_entry_of_row_.push_back(0);
    for (int p = quarterly ? 0 : 4; p < 5; ++p) {
        const std::string calculated = std::string(kPeriods[p]) + stem;
        const std::string override_field = calculated + "User";
        auto& c = window_.add(ControlKind::Entry, "?" + upper(prefix_ + override_field), "", parent);
        c.picture = "@n-19.2b";
        Figure f{c.number(), prefix_ + calculated, prefix_ + override_field, rows_, p < 4, rule != Rule::Plain};
        figures_.push_back(f);
        if (p == 4) year_entry_of_row_.back() = c.number();
        if (rule != Rule::Plain) restore_list_.emplace_back(f.calculated, f.override_field);
    }
    // Entries bind to their overrides; the row's quarters total only under the full rule.
    if (rule != Rule::Full)
        for (auto& f : figures_)
            if (f.row == rows_) f.quarter = false;
    std::vector<FormField> fields;
    for (const auto& f : figures_)
        if (f.row == rows_) fields.push_back({window_.control(f.entry).name().c_str(), f.override_field.c_str()});
    bind_fields(fields);
}

void PriorFiguresForm::restore_also(const std::string& stem, bool quarterly) {
    for (int p = quarterly ? 0 : 4; p < 5; ++p) {
        const std::string calculated = prefix_ + kPeriods[p] + stem;
        restore_list_.emplace_back(calculated, calculated + "User");
    }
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
    std::string year_field;
    for (const auto& f : figures_) {
        if (f.row != row) continue;
        if (f.quarter)
            sum = sum + get(f.override_field).as_decimal();
        else
            year_field = f.override_field;
    }
    if (year_field.empty()) return;
    set(year_field, Value(sum.rounded(2)));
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
    if (rc == Benign) MarkAllOverrides();
    return rc;
}

void PriorFiguresForm::set_alerts() {
    UpdateForm::set_alerts();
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

void PriorFiguresForm::restore_all() {
    if (message("Any figures displayed in GREEN have been edited by the user.|This process will restore the system "
                "calculated figures for all|figures currently displayed in GREEN.|Do you wish to proceed?",
                "Confirm Restore of Calculated Figures", Icon::Question, "&Yes|&No", 2) != 1)
        return;
    for (const auto& [calculated, override_field] : restore_list_) set(override_field, get(calculated));
    MarkAllOverrides();
    window_.display();
}

int PriorFiguresForm::take_completed() {
    if (core::RefusePayrollReadOnly()) return Notify;
    if (request != ViewRecord) before_save();
    return UpdateForm::take_completed();
}

}  // namespace qal::employees

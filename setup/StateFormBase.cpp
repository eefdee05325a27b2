#include "setup/StateFormBase.h"

#include "core/AccessRights.h"
#include "core/UserActivityLog.h"
#include "platform/data/globals.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/transaction.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/save_messages.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::setup {

using namespace qal::framework;

namespace {
constexpr const char* kPercent = "@n10.5~%~";
constexpr const char* kDollars = "@n$10.5";
}  // namespace

void SetRadioValues(Window& w, const char* option, std::initializer_list<Value> values) {
    const int parent = w.number(option);
    auto v = values.begin();
    for (int n = 1; n <= w.size() && v != values.end(); ++n) {
        auto& c = w.control(n);
        if (c.kind() == ControlKind::Radio && c.parent == parent) c.radio_value = *v++;
    }
}

StateFormBase::StateFormBase(std::string procedure, std::string label, const StateFormLayout& layout)
    : UpdateForm(std::move(procedure), record_, std::move(label)),
      layout_(layout),
      record_(Access_PRState()) {
    bind_name("LOC:StateID", [] { return Value(PRS.StateID.str()); });
    set_update(layout.account_number, "BROWSEGLMASTER");
    set_update(layout.vendor_number, "BROWSEAPVENDOR");
    set_update(layout.batch_number, layout.batch_picker);
    set_update(layout.wc_number, "UpdatePRStWC");
    set_update(layout.lb_number, "UpdatePRStLiab");
    confirm_cancel = GLO.CONFIRMCANCEL != 0;
    preserve_position = PRESERVEWINDOWLOCATIONS != 0;
}

void StateFormBase::set_lookups(std::span<const StateLookup> lookups) {
    lookups_.assign(lookups.begin(), lookups.end());
    for (const auto& l : lookups_) control(l.entry).alerted_keys.push_back(key::F2);
}

void StateFormBase::set_payments(std::span<const PaymentRow> rows) {
    payments_.assign(rows.begin(), rows.end());
}

void StateFormBase::set_rate_lists(bool record_counts) {
    wc_list_ = make_child_list("?LIST:3", Access_PRStWC(), PRSW_KEYSTATEID, "PRSW:STATEID");
    wc_list_->add_fields(
        {{"PRSW:WCID"}, {"PRSW:EMPLOYERRATE"}, {"PRSW:EMPLOYEERATE"}, {"PRSW:RECORDID", false}});
    wc_list_->set_update_controls("?INSERTWC", "?CHANGEWC", "?DELETEWC");
    wc_list_->set_update_number(layout_.wc_number);
    lb_list_ = make_child_list("?LIST:4", Access_PRStLiab(), PRSL_KEYSTATEID, "PRSL:STATEID");
    lb_list_->add_fields(
        {{"PRSL:LBID"}, {"PRSL:EMPLOYERRATE"}, {"PRSL:EMPLOYEERATE"}, {"PRSL:RECORDID", false}});
    lb_list_->set_update_controls("?INSERTLB", "?CHANGELB", "?DELETELB");
    lb_list_->set_update_number(layout_.lb_number);
    for (const char* list : {"?LIST:3", "?LIST:4"})
        control(list).columns = {
            {.heading = "ID", .width = 32, .picture = "@s8", .header_align = Align::Center},
            {.heading = "Employer",
             .width = 47,
             .picture = kPercent,
             .align = Align::Right,
             .header_align = Align::Center,
             .group = "Rates"},
            {.heading = "Employee",
             .width = 36,
             .picture = kPercent,
             .align = Align::Right,
             .header_align = Align::Center,
             .group = "Rates"}};
    if (record_counts) {
        wc_list_->set_record_count_display("?LOC:RECORDCOUNTDISPLAYWC");
        lb_list_->set_record_count_display("?LOC:RECORDCOUNTDISPLAYLB");
    }
}

bool StateFormBase::state_id_chosen() {
    if (!clip(PRS.StateID.str()).empty()) return true;
    message(std::string("Please choose the ") + layout_.noun + " ID first.",
            std::string("Missing ") + layout_.noun + " ID", Icon::Information);
    return false;
}

std::unique_ptr<GuardedList> StateFormBase::make_child_list(std::string_view list, data::FileManager& file,
                                                            const data::Key& key, const char* owner_field,
                                                            bool guard_change, const char* owner) {
    auto l = std::make_unique<GuardedList>(*this, list, file, key);
    l->add_range(1, owner_field, owner);
    l->add_reset_field(owner);
    l->set_green_bar(GLO.LISTBOXGREENBAR);
    l->guard = [this, guard_change](int r) {
        if (guard_change && r == ChangeRecord) return !core::RefuseSetupReadOnly();
        if (RefuseAddOrDelete(r)) return false;
        return r != InsertRecord || state_id_chosen();
    };
    l->after = [this](int r) {
        // rows now carry the new state's id: the id stays as chosen
        if (r == InsertRecord && request == InsertRecord) {
            children_added_ = true;
            control("?PRS:STATEID").disabled = true;
        }
    };
    return l;
}

void StateFormBase::prime_fields() {
    PRS.Tax = 1;
    PRS.TaxBase = "G";
    PRS.StandardDed = "A";
    PRS.Exemptions = "G";
    PRS.Cumulative = 1;
    PRS.FUTACREDIT = Decimal::from_text("5.4");
}

int StateFormBase::init() {
    if (global_request() == DeleteRecord) {
        // the calling list has guarded and confirmed the delete: no window, no second question
        take_request();
        const auto outcome = record_.remove();
        if (!outcome.ok()) report_save_failure(outcome, record_, WriteKind::Delete);
        response = outcome.ok() ? RequestCompleted : RequestCancelled;
        return Notify;
    }
    auto& codes = control("?PRS:STATEID");
    for (const auto& c : layout_.codes) codes.items.push_back({c.code, Value(c.code)});
    const int rc = UpdateForm::init();
    const std::string noun = layout_.noun;
    switch (request) {
        case InsertRecord:
            window_.title = "Adding a " + noun + "  (New)";
            break;
        case ChangeRecord:
            window_.title = "Changing a " + noun + "  (" + clip(PRS.StateName.str()) + ")";
            codes.disabled = true;
            break;
        default:
            window_.title = "View Record";
            break;
    }
    rate_pictures();
    after_open();
    window_.display();
    return rc;
}

int StateFormBase::kill() {
    return UpdateForm::kill();
}

void StateFormBase::set_alerts() {
    UpdateForm::set_alerts();
    for (int k : {key::Insert, key::AltI, key::F10})
        if (!window_.alerted(k)) window_.alerted_keys.push_back(k);
}

int StateFormBase::current_tab() const {
    const int t = window_.control(window_.number("?CURRENTTAB")).choice;
    return t < 1 ? 1 : t;
}

void StateFormBase::rate_pictures() {
    if (!wc_list_) return;
    auto& wc = control("?LIST:3").columns;
    auto& lb = control("?LIST:4").columns;
    for (std::size_t i = 1; i < 3; ++i) {
        wc[i].picture = PRS.WCBase == 3 ? kDollars : kPercent;
        lb[i].picture = PRS.LBBase == 3 ? kDollars : kPercent;
    }
}

void StateFormBase::pick_code() {
    for (const auto& c : layout_.codes)
        if (PRS.StateID == c.code) PRS.StateName = c.name;
    state_chosen();
    reset(true);
}

void StateFormBase::run_rate_change(const char* procedure) {
    if (original_request == ViewRecord || core::RefuseSetupReadOnly()) return;
    window_.update();
    (void)ProcedureTable::instance().call(procedure);
    reset(true);
}

bool StateFormBase::take_lookup_entry(const StateLookup& l, bool final_pass) {
    if (final_pass && !l.final_pass) return true;
    const Value v = record_.get(std::string(l.entry).substr(1)).value_or(Value());
    const std::string text = clip(v.as_text());
    if (text.empty() || (v.is_number() && v.as_decimal().is_zero())) return true;
    bool found = false;
    int number = layout_.account_number;
    switch (l.kind) {
        case LookupKind::Account:
            GLM.Account = text;
            found = Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign;
            break;
        case LookupKind::Vendor:
            APV.VendorID = static_cast<std::uint32_t>(v.as_int());
            found = Access_APVENDOR().TryFetch(APV_KEYVENDORID) == data::Level::Benign;
            number = layout_.vendor_number;
            break;
        case LookupKind::Batch:
            APB.BATCHID = static_cast<std::uint16_t>(v.as_int());
            found = Access_APBATCH().TryFetch(APB_KEYBATCHID) == data::Level::Benign;
            number = layout_.batch_number;
            break;
    }
    if (found) return true;
    if (run(number, SelectRecord) != RequestCompleted) {
        select(l.entry);
        return false;
    }
    take_lookup_value(l);
    return true;
}

void StateFormBase::take_lookup_value(const StateLookup& l) {
    const std::string field = std::string(l.entry).substr(1);
    switch (l.kind) {
        case LookupKind::Account:
            record_.set(field, Value(GLM.Account.str()));
            break;
        case LookupKind::Vendor:
            record_.set(field, Value(static_cast<long long>(APV.VendorID)));
            break;
        case LookupKind::Batch:
            record_.set(field, Value(static_cast<long long>(APB.BATCHID)));
            break;
    }
    window_.display();
}

void StateFormBase::take_lookup_button(const StateLookup& l) {
    window_.update();
    const Value v = record_.get(std::string(l.entry).substr(1)).value_or(Value());
    int number = layout_.account_number;
    switch (l.kind) {
        case LookupKind::Account:
            GLM.Account = v.as_text();
            break;
        case LookupKind::Vendor:
            APV.VendorID = static_cast<std::uint32_t>(v.as_int());
            number = layout_.vendor_number;
            break;
        case LookupKind::Batch:
            APB.BATCHID = static_cast<std::uint16_t>(v.as_int());
            number = layout_.batch_number;
            break;
    }
    if (run(number, SelectRecord) == RequestCompleted) take_lookup_value(l);
    window_.display();
}

bool StateFormBase::check_payments() {
    for (const auto& p : payments_) {
        const auto vendor = record_.get(p.vendor).value_or(Value()).as_int();
        const auto batch = record_.get(p.batch).value_or(Value()).as_int();
        if (vendor != 0 && batch == 0) {
            message("Please supply a batch number.", "Missing Batch Number", Icon::Information);
            select(p.batch_control);
            return false;
        }
    }
    return true;
}

int StateFormBase::take_accepted() {
    const int f = field();
    if (!f) return UpdateForm::take_accepted();
    const auto& name = window_.control(f).name();
    if (name == "?OK") {
        if (core::RefuseSetupReadOnly()) return Notify;
        if (original_request == ViewRecord && !check_payments()) return Notify;
    } else if (name == "?HELP") {
        const auto tab = static_cast<std::size_t>(current_tab());
        if (tab <= tab_help_.size()) set_help_topic(tab_help_[tab - 1]);
        show_help();
        return Benign;
    } else if (name == "?PRS:STATEID") {
        if (!accept_all() && request == InsertRecord) pick_code();
    } else if (name == "?PRS:WCBASE" || name == "?PRS:LBBASE") {
        rate_pictures();
    } else if (name == "?INCREASEWC") {
        run_rate_change("IncreaseStateWC");
    } else if (name == "?INCREASELB") {
        run_rate_change("IncreaseStateLB");
    } else if (name == "?BUTTON26") {
        window_.update();
        (void)ProcedureTable::instance().call("UpdatePRStateAddWC");
        window_.display();
    }
    for (const auto& l : lookups_) {
        if (name == l.entry && !take_lookup_entry(l, accept_all())) return Notify;
        if (name == l.button) take_lookup_button(l);
    }
    return UpdateForm::take_accepted();
}

int StateFormBase::take_field_event() {
    if (event() == event::AlertKey && keycode() == key::F2) {
        const auto& name = window_.control(field()).name();
        for (const auto& l : lookups_)
            if (name == l.entry) post(event::Accepted, l.button);
    }
    return UpdateForm::take_field_event();
}

int StateFormBase::take_window_event() {
    if (event() == event::AlertKey) {
        if (keycode() == key::F10) {
            post(event::Accepted, "?OK");
            return Benign;
        }
        if (keycode() == key::Insert || keycode() == key::AltI) {
            const auto tab = static_cast<std::size_t>(current_tab());
            if (tab <= tab_inserts_.size() && !tab_inserts_[tab - 1].empty() &&
                control(tab_inserts_[tab - 1]).usable())
                post(event::Accepted, tab_inserts_[tab - 1]);
            return Benign;
        }
    }
    return UpdateForm::take_window_event();
}

int StateFormBase::take_close_event() {
    const int rc = UpdateForm::take_close_event();
    // rows added under a state that was then not saved would belong to nothing
    if (rc == Benign && response == RequestCancelled && request == InsertRecord)
        RemoveOrphansOfState(PRS.StateID.str());
    return rc;
}

bool StateFormBase::save() {
    if (!check_payments()) return false;
    const bool changing = request == ChangeRecord;
    // the state and the timesheet lines that copy its rates change together or not at all
    data::Transaction t({&Access_PRState(), &Access_PRTimDet(), &Access_PRStWC(), &Access_PRStLiab()}, 5);
    if (!UpdateForm::save()) {
        if (t.active()) t.Rollback();
        return false;
    }
    if (changing) RewriteTimesheetRates();
    if (t.active() && t.Commit() != data::Level::Benign) {
        ReportWriteError(t.FileNames());
        return false;
    }
    const std::string what = "(" + clip(PRS.StateID.str()) + ") " + clip(PRS.StateName.str());
    if (request == InsertRecord)
        core::WriteUserLog(kStateLogArea, "Added State " + what);
    else if (changed())
        core::WriteUserLog(kStateLogArea, "Changed State " + what);
    return true;
}

}  // namespace qal::setup

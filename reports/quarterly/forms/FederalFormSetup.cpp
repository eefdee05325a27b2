#include "reports/quarterly/forms/FederalFormSetup.h"

#include <algorithm>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/binding.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/popup_menu.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/field_editors.h"

namespace qal::reports::quarterly::forms {

using namespace framework;

FederalFormSetup::FederalFormSetup(std::string procedure, std::string label, const MailingRule& rule)
    : WindowManager(std::move(procedure), std::move(label)), address_(&rule.other_without), rule_(rule) {}

int FederalFormSetup::init() {
    take_request();
    const int rc = WindowManager::init();
    if (rc != Benign) return rc;
    open_figures();
    for (const std::string& b : print_buttons_) navigation_.ExcludeControl(window_.number(b));
    navigation_.Init(false);
    window_.display();
    return rc;
}

int FederalFormSetup::take_event() {
    if (navigation_.TakeEvent()) return Notify;
    const EventRecord& e = current();
    if (e.event == event::AlertKey && e.keycode != key::F2)
        for (const auto& [entry, date] : date_entries_)
            if (e.field == entry && std::find(std::begin(siblings::kDateKeys), std::end(siblings::kDateKeys),
                                              e.keycode) != std::end(siblings::kDateKeys)) {
                window_.update();
                const std::vector<Value> args{Value(static_cast<long long>(*date)),
                                              Value(std::to_string(e.keycode))};
                const auto r = ProcedureTable::instance().call("EDITDATE", args);
                if (const Value* v = std::get_if<Value>(&r)) *date = static_cast<Day>(v->as_int());
                window_.display();
                return Benign;
            }
    if (e.event == event::AlertKey && e.keycode == key::MouseRight)
        for (const std::string& b : print_buttons_)
            if (e.field == window_.number(b)) {
                PopupMenu menu;
                menu.add_item("&Preview the Report to Screen", "Preview");
                menu.find("Preview")->icon = "~preview.ico";
                menu.add_item("Print Report Directly to Default Printer", "Direct");
                menu.find("Direct")->icon = "~print.ico";
                menu.add_item("Cancel", "Cancel");
                menu.find("Cancel")->icon = "~cross.ico";
                const std::string chosen = menu.ask(*this);
                if (chosen == "Direct") GLO.PRINTPREVIEW = 0;
                if (chosen == "Preview" || chosen == "Direct") post(event::Accepted, b);
                return Benign;
            }
    return WindowManager::take_event();
}

void FederalFormSetup::figure() {
    figure_period();
    figured_ = typed_lines();
    shown_period_ = period();
}

void FederalFormSetup::period_changed() {
    const std::string was = shown_period_;
    if (period() == was) return;
    shown_period_ = period();
    // Typed lines are the clerk's work: they go only when the clerk says so.
    if (typed_lines() != figured_ && message("Keep the lines you typed for " + was + "?", "Year Changed",
                                             Icon::Question, "&Yes|&No", 1) == 1)
        return;
    figure();
}

void FederalFormSetup::period_shown() {
    shown_period_ = period();
}

void FederalFormSetup::bind_mailing() {
    control("?LOC:PAYMENTINCLUDED:0").radio_value = Value(0);
    control("?LOC:PAYMENTINCLUDED:1").radio_value = Value(1);
    control("?LOC:PAYMENTINCLUDED").bind(bind(payment_included_));
    for (int n = 0; n < 3; ++n) control("?LOC:IRSADDRESS" + std::to_string(n + 1)).bind(bind(irs_[n]));
}

void FederalFormSetup::mailing_address() {
    const MailingAddress& a = MailingFor(rule_, Forms().ModState.view(), payment_included_ == 1);
    irs_[0] = a.line1;
    irs_[1] = a.line2;
    irs_[2] = a.line3;
    address_ = &a;
}

void FederalFormSetup::print_envelope() {
    window_.update();
    ReportFilter = EnvelopeRecord(*address_);
    ProcedureTable::instance().call("BROWSEENVELOPE");
}

void FederalFormSetup::read_company_header(bool second_line) {
    FederalForms& g = Forms();
    SYS = SystemsRecord{};
    Access_Systems().Set();
    if (Access_Systems().Next() != data::Level::Benign) SYS = SystemsRecord{};
    g.ModCompanyName = SYS.COMPANYNAME.str();
    g.ModAddress = SYS.ADDRESS1.str();
    if (second_line) g.ModAddress2 = SYS.ADDRESS2.str();
    g.ModCity = SYS.CITY.str();
    g.ModState = SYS.STATE.str();
    g.ModZip = SYS.ZIP.str();
    g.ModEmployerID = SYS.FedTaxID.str();
}

void FederalFormSetup::designee_group(bool ticked) {
    control("?GROUP2").disabled = !ticked;
}

void FederalFormSetup::date_button(std::string_view entry, std::string_view button, Day& date,
                                   bool date_keys) {
    Day* d = &date;
    // The date keys go to the shared date editor; F2 is the look-up's, which presses the button.
    if (date_keys) {
        for (const int k : siblings::kDateKeys) control(entry).alerted_keys.push_back(k);
        date_entries_.emplace_back(window_.number(entry), d);
    }
    add_lookup({.entry = std::string(entry),
                .find = [](const Value&) { return true; },
                .button = std::string(button),
                .choose = [d]() -> std::optional<Value> {
                    const auto chosen = calendar("Select a Date", *d);
                    if (!chosen) return std::nullopt;
                    return Value(static_cast<long long>(*chosen));
                }});
}

void FederalFormSetup::print_buttons(std::vector<std::string> buttons) {
    print_buttons_ = std::move(buttons);
    for (const std::string& b : print_buttons_) control(b).alerted_keys.push_back(key::MouseRight);
}

void FederalFormSetup::overpayment_marks(const Decimal& overpayment, const std::string& option,
                                         const char* refund_option, const std::string& question, Mark& apply,
                                         Mark& refund) {
    if (overpayment.is_zero()) {
        apply = "";
        refund = "";
        return;
    }
    std::string o = option;
    if (o != "A" && o != refund_option) {
        const unsigned a = message(question, "Overpayment Handling", Icon::Question, "&Applied|&Refunded", 1);
        o = a == 1 ? "A" : a == 2 ? refund_option : "";
    }
    if (o == "A") {
        apply = "X";
        refund = "";
    } else if (!o.empty()) {
        apply = "";
        refund = "X";
    }
}

void FederalFormSetup::preview_again() {
    if (!GLO.PRINTPREVIEW) GLO.PRINTPREVIEW = 1;
}

bool FederalFormSetup::may_keep_figures() {
    return PRREADONLY == 0;
}

}  // namespace qal::reports::quarterly::forms

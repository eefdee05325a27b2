/*
 * Runs the form that adds, changes, views and deletes a row of PRState, for states and provinces
 * alike; a StateFormLayout supplies what differs. A derived form builds the window through
 * add_tabs and hangs the two rate lists on it with set_rate_lists, which needs those controls in
 * place. The row being edited sits in the global buffer PRS, which the child lists, titles and
 * messages read directly. Rate rows can be added before a new state is saved, so the state ID is
 * locked after an addition and a cancelled form removes the rows. Saving is one transaction that
 * also rewrites timesheet lines.
 */
#include "setup/StateFormBase.h"

#include <iterator>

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
// Both pictures show five decimals; rate_pictures chooses between them by the calculation method.
constexpr const char* kPercent = "@n10.5~%~";
constexpr const char* kDollars = "@n$10.5";
using K = ControlKind;

// add_tabs appends these fields and the look-ups below to the ones a form passes in, since both
// rate tabs are part of each window it builds.
constexpr FormField kRateFields[] = {
    {"?PRS:WCEMPLOYERACCT", "PRS:WCEmployerAcct"},
    {"?PRS:WCEMPLOYEEACCT", "PRS:WCEmployeeAcct"},
    {"?PRS:WCWAGELIMIT", "PRS:WCWageLimit"},
    {"?PRS:WCPAYPERIODLIMIT", "PRS:WCPayPeriodLimit"},
    {"?PRS:WCBASE", "PRS:WCBase"},
    {"?PRS:LBEMPLOYERACCT", "PRS:LBEmployerAcct"},
    {"?PRS:LBEMPLOYEEACCT", "PRS:LBEmployeeAcct"},
    {"?PRS:LBWAGELIMIT", "PRS:LBWageLimit"},
    {"?PRS:LBPAYPERIODLIMIT", "PRS:LBPayPeriodLimit"},
    {"?PRS:LBBASE", "PRS:LBBase"},
};

constexpr StateLookup kRateLookups[] = {
    {"?PRS:WCEMPLOYERACCT", "?CALLLOOKUP:5", LookupKind::Account},
    {"?PRS:WCEMPLOYEEACCT", "?CALLLOOKUP:6", LookupKind::Account},
    {"?PRS:LBEMPLOYERACCT", "?CALLLOOKUP:7", LookupKind::Account},
    {"?PRS:LBEMPLOYEEACCT", "?CALLLOOKUP:8", LookupKind::Account},
};

// In the order OK checks them; a province pays the first three.
constexpr PaymentRow kPaymentRows[] = {
    {"?PROMPT:TAX", "", "?PRS:TAXVENDORID", "?CALLLOOKUP:9", "?PRS:TAXBATCH", "?CALLLOOKUP:14",
     "?PRS:TAXCREATENEW"},
    {"?PROMPT:WC", "Workers Comp Withheld/Accrued", "?PRS:WCVENDORID", "?CALLLOOKUP:10", "?PRS:WCBATCH",
     "?CALLLOOKUP:15", "?PRS:WCCREATENEW"},
    {"?PROMPT:LB", "General Liability Withheld/Accrued", "?PRS:LBVENDORID", "?CALLLOOKUP:11", "?PRS:LBBATCH",
     "?CALLLOOKUP:16", "?PRS:LBCREATENEW"},
    {"?PROMPT:UNEMP", "Unemployment Withheld/Accrued", "?PRS:UNEMPVENDORID", "?CALLLOOKUP:12",
     "?PRS:UNEMPBATCH", "?CALLLOOKUP:17", "?PRS:UNEMPCREATENEW"},
    {"?PROMPT:SDI", "Disability Withheld/Accrued", "?PRS:SDIVENDORID", "?CALLLOOKUP:13", "?PRS:SDIBATCH",
     "?CALLLOOKUP:18", "?PRS:SDICREATENEW"},
};

constexpr const char* kExplanation =
    "Indicate the appropriate Vendor and AP Invoice Batch for each listed withholding or accrual. During "
    "each "
    "timesheet posting, if an invoice from the specified vendor does not exist in the specified batch, a "
    "new "
    "invoice will be created.";

constexpr ControlSpec kButtons[] = {
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

// Tips of the entries both forms carry.
constexpr std::pair<const char*, const char*> kTips[] = {
    {"?PRS:STATEID", "State ID"},
    {"?PRS:TAXID", "State Tax Identification Number"},
    {"?PRS:WCEMPLOYERACCT", "Enter the GL Account for employer paid workers comp"},
    {"?PRS:WCEMPLOYEEACCT", "Enter the GL Account for employee paid workers comp"},
    {"?PRS:WCWAGELIMIT", "Enter the wage limit at which calculation of workers comp stops"},
    {"?PRS:WCBASE", "Select the Workers Comp calculation method"},
    {"?PRS:LBEMPLOYERACCT", "Enter the GL Account for employer paid liability insurance"},
    {"?PRS:LBEMPLOYEEACCT", "Enter the GL Account for employee paid liability insurance"},
    {"?PRS:LBWAGELIMIT", "Enter the wage limit at which calculation of liability insurance stops"},
    {"?PRS:LBBASE", "Select the Liability Insurance calculation method"},
    {"?SENDTO", "Send List Contents To..."},
    {"?SENDTO:2", "Send List Contents To..."},
};

// The field an entry named "?PRS:X" edits.
const char* FieldOf(const char* control) {
    // Skips the leading question mark: "?PRS:TAXBATCH" gives "PRS:TAXBATCH". The result points
    // into the argument, so it lives as long as that text does; the argument must not be empty.
    return control + 1;
}
}  // namespace

// The layout gives the dispatch numbers because the forms may number their procedures differently.
// The same numbers are handed to the look-ups and rate lists later, which is how a button reaches
// the procedure registered here.
StateFormBase::StateFormBase(std::string procedure, std::string label, const StateFormLayout& layout)
    : SetupForm(std::move(procedure), std::move(label), Access_PRState()), layout_(layout) {
    window_.title = "Update the PRState File";
    use_window_options();
    // The name is bound to a function that reads PRS at the time of asking, so a list limited by
    // LOC:StateID follows the ID as the user picks another one.
    bind_name("LOC:StateID", [] { return Value(PRS.StateID.str()); });
    set_update(layout.account_number, "BROWSEGLMASTER");
    set_update(layout.vendor_number, "BROWSEAPVENDOR");
    set_update(layout.batch_number, layout.batch_picker);
    set_update(layout.wc_number, "UpdatePRStWC");
    set_update(layout.lb_number, "UpdatePRStLiab");
}

// The order matters: the controls have to exist before fields, tips, radio values and look-ups are
// attached to them by name, and add_payments_tab also sets payments_, which the loops below walk.
// Before it has run they would find no payment rows and leave the vendor and batch entries
// unbound.
void StateFormBase::add_tabs(std::span<const ControlSpec> first, std::span<const FormField> first_fields,
                             std::span<const StateLookup> first_lookups,
                             std::span<const ControlSpec> after_rates) {
    window_.add_controls(first);
    add_rate_tabs();
    window_.add_controls(after_rates);
    add_payments_tab();
    window_.add_controls(kButtons);
    std::vector<FormField> fields(first_fields.begin(), first_fields.end());
    fields.insert(fields.end(), std::begin(kRateFields), std::end(kRateFields));
    for (const auto& p : payments_) {
        fields.push_back({p.vendor, FieldOf(p.vendor)});
        fields.push_back({p.batch, FieldOf(p.batch)});
    }
    for (const auto& p : payments_) fields.push_back({p.create_new, FieldOf(p.create_new)});
    bind_fields(fields);
    // A tip whose control this window does not hold is skipped, so one table can serve windows
    // with different entries.
    for (const auto& [c, tip] : kTips)
        if (window_.number(c)) control(c).tip = tip;
    // The stored number stands for the method, not for the position of the button. The amount per
    // hour is 3 on both tabs, but it is the fourth button for workers comp and the third for
    // liability, hence 3 before 2 in the second line. Reordering the captions without these values
    // would change what saved rows mean.
    SetRadioValues(window_, "?PRS:WCBASE", {Value(0), Value(1), Value(2), Value(3)});
    SetRadioValues(window_, "?PRS:LBBASE", {Value(0), Value(1), Value(3), Value(2)});
    for (const auto& p : payments_) SetRadioValues(window_, p.create_new, {Value(0), Value(1)});
    std::vector<StateLookup> lookups(first_lookups.begin(), first_lookups.end());
    lookups.insert(lookups.end(), std::begin(kRateLookups), std::end(kRateLookups));
    for (const auto& p : payments_) lookups.push_back({p.vendor, p.vendor_button, LookupKind::Vendor});
    for (const auto& p : payments_) lookups.push_back({p.batch, p.batch_button, LookupKind::Batch});
    for (const auto& l : lookups) add_state_lookup(l);
    set_ok("?OK");
    set_cancel("?CANCEL");
}

void StateFormBase::add_rate_tabs() {
    const auto& t = layout_;
    std::vector<ControlSpec> c = {
        {K::Tab, t.wc_tab, "Workers Compensation", "?CURRENTTAB"},
        {K::Group, "?GROUP4", "Accounts", t.wc_tab},
        {K::Prompt, "?PRS:WCEMPLOYERACCT:PROMPT", "Employer Account", "?GROUP4"},
        {K::Entry, "?PRS:WCEMPLOYERACCT", "", "?GROUP4", "@s12"},
        {K::Button, "?CALLLOOKUP:5", "", "?GROUP4"},
        {K::Prompt, "?PRS:WCEMPLOYEEACCT:PROMPT", "Employee Account", "?GROUP4"},
        {K::Entry, "?PRS:WCEMPLOYEEACCT", "", "?GROUP4", "@s12"},
        {K::Button, "?CALLLOOKUP:6", "", "?GROUP4"},
        {K::Prompt, "?PRS:WCWAGELIMIT:PROMPT", t.wage_limit, "?GROUP4"},
        {K::Entry, "?PRS:WCWAGELIMIT", "", "?GROUP4", t.wc_wage_picture},
        {K::Prompt, "?PRS:WCPAYPERIODLIMIT:PROMPT", t.period_limit, "?GROUP4"},
        {K::Entry, "?PRS:WCPAYPERIODLIMIT", "", "?GROUP4", "@n-10.2b"},
        {K::Option, "?PRS:WCBASE", "Calculation Method", "?GROUP4"},
        {K::Radio, "?PRS:WCBASE:RADIO1", "Apply Rate to Total Gross Wage", "?PRS:WCBASE"},
        {K::Radio, "?PRS:WCBASE:RADIO2", "Apply Rate to Total Hours X Regular Rate", "?PRS:WCBASE"},
        {K::Radio, "?PRS:WCBASE:RADIO3", "Apply Rate to Regular Hours X Regular Rate", "?PRS:WCBASE"},
        {K::Radio, "?PRS:WCBASE:RADIO4", "Base Workers Comp on an Amount per Hour", "?PRS:WCBASE"},
        {K::Button, "?BUTTON26", "Update Additional Hourly Workers Comp", "?GROUP4"},
        {K::Group, "?GROUP6", "Rates", t.wc_tab},
        {K::Button, "?INCREASEWC", "Increase/Decrease All Rates", "?GROUP6"},
    };
    // The count text exists only in layouts with count_controls, and goes in here to keep its
    // place between the rate button and the list.
    if (t.count_controls) c.push_back({K::String, "?LOC:RECORDCOUNTDISPLAYWC", "", "?GROUP6"});
    c.insert(
        c.end(),
        {
            {K::List, "?LIST:3", "", "?GROUP6"},
            {K::Button, "?SENDTO", "", "?GROUP6"},
            {K::Button, "?INSERTWC", "&Add", "?GROUP6"},
            {K::Button, "?CHANGEWC", "&Change", "?GROUP6"},
            {K::Button, "?DELETEWC", "&Delete", "?GROUP6"},

            {K::Tab, t.lb_tab, "General Liability", "?CURRENTTAB"},
            {K::Group, "?GROUP8", "Accounts", t.lb_tab},
            {K::Prompt, "?PRS:LBEMPLOYERACCT:PROMPT", "Employer Account", "?GROUP8"},
            {K::Entry, "?PRS:LBEMPLOYERACCT", "", "?GROUP8", "@s12"},
            {K::Button, "?CALLLOOKUP:7", "", "?GROUP8"},
            {K::Prompt, "?PRS:LBEMPLOYEEACCT:PROMPT", "Employee Account", "?GROUP8"},
            {K::Entry, "?PRS:LBEMPLOYEEACCT", "", "?GROUP8", "@s12"},
            {K::Button, "?CALLLOOKUP:8", "", "?GROUP8"},
            {K::Prompt, "?PRS:LBWAGELIMIT:PROMPT", t.wage_limit, "?GROUP8"},
            {K::Entry, "?PRS:LBWAGELIMIT", "", "?GROUP8", "@n9b"},
            {K::Prompt, "?PRS:LBPAYPERIODLIMIT:PROMPT", t.period_limit, "?GROUP8"},
            {K::Entry, "?PRS:LBPAYPERIODLIMIT", "", "?GROUP8", "@n-10.2b"},
            {K::Option, "?PRS:LBBASE", "Calculation Method", "?GROUP8"},
            {K::Radio, "?PRS:LBBASE:RADIO1", "Apply Rate to Total Gross Wage", "?PRS:LBBASE"},
            {K::Radio, "?PRS:LBBASE:RADIO2", "Apply Rate to Total Hours X Regular Rate", "?PRS:LBBASE"},
            {K::Radio, "?PRS:LBBASE:RADIO3", "Base Liability on an Amount per Hour", "?PRS:LBBASE"},
            {K::Radio, "?PRS:LBBASE:RADIO4", "Apply Rate to Regular Hours X Regular Rate", "?PRS:LBBASE"},
            {K::Group, "?GROUP9", "Rates", t.lb_tab},
            {K::Button, "?INCREASELB", "Increase/Decrease All Rates", "?GROUP9"},
        });
    if (t.count_controls) c.push_back({K::String, "?LOC:RECORDCOUNTDISPLAYLB", "", "?GROUP9"});
    c.insert(c.end(), {
                          {K::List, "?LIST:4", "", "?GROUP9"},
                          {K::Button, "?SENDTO:2", "", "?GROUP9"},
                          {K::Button, "?INSERTLB", "&Add", "?GROUP9"},
                          {K::Button, "?CHANGELB", "&Change", "?GROUP9"},
                          {K::Button, "?DELETELB", "&Delete", "?GROUP9"},
                      });
    window_.add_controls(c);
}

void StateFormBase::add_payments_tab() {
    const auto& t = layout_;
    // The payment rows are a leading part of the table, so a layout with payment_rows 3 gets tax,
    // workers comp and liability. The number must not exceed the five rows of the table. The other
    // methods loop over payments_ and so never touch the controls of rows left out.
    payments_ = std::span(kPaymentRows).first(t.payment_rows);
    std::vector<ControlSpec> c = {
        {K::Tab, t.payments_tab, "Payments", "?CURRENTTAB"},
        {K::Group, "?GROUP10", "Vendors to be Paid", t.payments_tab},
        {K::Prompt, "?PROMPT:VENDORID", "Vendor ID", "?GROUP10"},
        {K::Prompt, "?PROMPT:BATCHID", "Batch ID", "?GROUP10"},
    };
    // The first row has an empty caption in the table and takes the layout's tax_caption instead;
    // the others bring their own.
    for (const auto& p : payments_)
        c.insert(c.end(), {
                              {K::Prompt, p.prompt, *p.caption ? p.caption : t.tax_caption, "?GROUP10"},
                              {K::Entry, p.vendor, "", "?GROUP10", t.vendor_picture},
                              {K::Button, p.vendor_button, "", "?GROUP10"},
                              {K::Entry, p.batch, "", "?GROUP10", t.batch_picture},
                              {K::Button, p.batch_button, "", "?GROUP10"},
                          });
    c.push_back({K::Text, "?EXPLANATION", kExplanation, "?GROUP10"});
    c.push_back({K::Prompt, "?PROMPT:CREATENEW", "If invoice already exists in batch:", "?GROUP10"});
    std::vector<std::string> radios;  // names outlive the table that points at them
    radios.reserve(2 * payments_.size());
    for (const auto& p : payments_) {
        radios.push_back(std::string(p.create_new) + ":RADIO1");
        radios.push_back(std::string(p.create_new) + ":RADIO2");
    }
    // Row i owns the names at 2i and 2i + 1: the second payment, i = 1, uses radios[2] and
    // radios[3]. The pointers are taken after the vector has been filled, so no later growth can
    // move the texts, and the vector lives until add_controls has run.
    for (std::size_t i = 0; i < payments_.size(); ++i)
        c.insert(c.end(),
                 {
                     {K::Option, payments_[i].create_new, "", "?GROUP10"},
                     {K::Radio, radios[2 * i].c_str(), "Add a Line Item", payments_[i].create_new},
                     {K::Radio, radios[2 * i + 1].c_str(), "Create a New Invoice", payments_[i].create_new},
                 });
    window_.add_controls(c);
}

// Call it after add_tabs, because the lists attach to controls by name. Pass record_counts true
// only for a layout with count_controls, which is what puts the two count texts on the window.
void StateFormBase::set_rate_lists(bool record_counts) {
    // The list shows the rows of PRStWC under the state ID in the buffer. Four fields are loaded
    // but three columns are described below: the record ID is carried without being shown. The
    // liability list is built the same way.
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
    const std::string noun = layout_.noun;
    wc_list_->set_send_to("?SENDTO", "", noun + " Workers Comp Rates");
    // The title is worked out when the list is sent, so it carries the state name in the buffer at
    // that moment and not the one present when the form was built.
    wc_list_->set_send_to_title([] { return "Workers Comp Rates for " + clip(PRS.StateName.str()); });
    lb_list_->set_send_to("?SENDTO:2", "", noun + " General Liability Rates");
    lb_list_->set_send_to_title([] { return "General Liability Rates for " + clip(PRS.StateName.str()); });
    // Both lists start with percent pictures; rate_pictures replaces those of the two rate columns
    // once the row's method is known.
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
    // Trailing spaces are clipped first, so an ID of blanks counts as not chosen.
    if (!clip(PRS.StateID.str()).empty()) return true;
    message(std::string("Please choose the ") + layout_.noun + " ID first.",
            std::string("Missing ") + layout_.noun + " ID", Icon::Information);
    return false;
}

// The list is limited to rows whose owner field equals the value named by owner, and that name is
// also a reset field, so a change of it reloads the list. The guard and after functions capture
// this form, which therefore has to outlive the list.
std::unique_ptr<GuardedList> StateFormBase::make_child_list(std::string_view list, data::FileManager& file,
                                                            const data::Key& key, const char* owner_field,
                                                            bool guard_change, const char* owner) {
    auto l = std::make_unique<GuardedList>(*this, list, file, key);
    l->add_range(1, owner_field, owner);
    l->add_reset_field(owner);
    l->set_green_bar(GLO.LISTBOXGREENBAR);
    // Here r is what the list was asked to do, while request in the function below is what the
    // form itself was opened for. With guard_change, a change is settled by the set-up read-only
    // check alone. The other requests pass the refusal of adding and deleting first, and an
    // addition also needs a state ID, since the new row is stored under it.
    l->guard = [this, guard_change](int r) {
        if (guard_change && r == ChangeRecord) return !core::RefuseSetupReadOnly();
        if (RefuseAddOrDelete(r)) return false;
        return r != InsertRecord || state_id_chosen();
    };
    l->after = [this](int r) {
        // rows now carry the new state's id: the id stays as chosen
        if (r == InsertRecord && request == InsertRecord) {
            // This is set once an addition has been handled. From then on rows may exist under the
            // chosen ID, and another ID would leave them behind.
            children_added_ = true;
            control("?PRS:STATEID").disabled = true;
        }
    };
    return l;
}

// Starting values of a new row. The credit is built from text because 5.4 has no exact binary
// form.
void StateFormBase::prime_fields() {
    PRS.Tax = 1;
    PRS.TaxBase = "G";
    PRS.StandardDed = "A";
    PRS.Exemptions = "G";
    PRS.Cumulative = 1;
    PRS.FUTACREDIT = Decimal::from_text("5.4");
}

int StateFormBase::init() {
    // A deletion is done without opening the window, so the code list, titles and hooks below are
    // not reached.
    if (global_request() == DeleteRecord) return remove_without_window();
    auto& codes = control("?PRS:STATEID");
    for (const auto& c : layout_.codes) codes.items.push_back({c.code, Value(c.code)});
    const int rc = SetupForm::init();
    const std::string noun = layout_.noun;
    // The titles need the row in PRS, so this follows the base init. A change locks the ID,
    // because the rate rows are tied to the state by it; a new row leaves it open until the first
    // rate row is added.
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
    // The pictures depend on the methods in the loaded row. The after_open hook comes before the
    // display, so what a derived form sets there is shown at once.
    rate_pictures();
    after_open();
    window_.display();
    return rc;
}

int StateFormBase::kill() {
    return UpdateForm::kill();
}

// Tabs count from 1; a choice below that, as when none is selected, is taken as the first tab.
int StateFormBase::current_tab() const {
    const int t = window_.control(window_.number("?CURRENTTAB")).choice;
    return t < 1 ? 1 : t;
}

void StateFormBase::rate_pictures() {
    // Without rate lists there is nothing to dress. Testing one pointer is enough, as
    // set_rate_lists makes both.
    if (!wc_list_) return;
    auto& wc = control("?LIST:3").columns;
    auto& lb = control("?LIST:4").columns;
    // Column 0 is the ID, so only 1 and 2 hold rates. Method 3 is an amount per hour and shows
    // dollars, the others percent. With WCBase 3 and LBBase 1 the workers comp list shows dollars
    // and the liability list percent.
    for (std::size_t i = 1; i < 3; ++i) {
        wc[i].picture = PRS.WCBase == 3 ? kDollars : kPercent;
        lb[i].picture = PRS.LBBase == 3 ? kDollars : kPercent;
    }
}

// Copies the name that belongs to the picked code; an ID not among the codes leaves the name as it
// was. The state_chosen hook runs with both set, and the forced reset then brings the rate lists
// over to the new ID.
void StateFormBase::pick_code() {
    for (const auto& c : layout_.codes)
        if (PRS.StateID == c.code) PRS.StateName = c.name;
    state_chosen();
    reset(true);
}

void StateFormBase::run_rate_change(const char* procedure) {
    // A form opened to view does nothing here, without a message; a read-only user is told by the
    // check itself.
    if (original_request == ViewRecord || core::RefuseSetupReadOnly()) return;
    // The entries are moved into the record first so that the procedure sees what has been typed.
    // The forced reset afterwards reloads the lists, whose rows it may have changed.
    window_.update();
    (void)ProcedureTable::instance().call(procedure);
    reset(true);
}

// The three kinds differ in file and key but work alike: find fetches the row of a typed value,
// position puts the entry's value in the key field before the list opens, and picked reads that
// field back after a choice. All of them use the file's global buffer, so its contents change with
// each look-up.
void StateFormBase::add_state_lookup(const StateLookup& l) {
    Lookup lookup;
    lookup.entry = l.entry;
    lookup.button = l.button;
    switch (l.kind) {
        case LookupKind::Account:
            lookup.find = [](const Value& v) {
                GLM.Account = v.as_text();
                return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign;
            };
            lookup.number = layout_.account_number;
            lookup.picked = [] { return Value(GLM.Account.str()); };
            lookup.position = [](const Value& v) { GLM.Account = v.as_text(); };
            break;
        case LookupKind::Vendor:
            lookup.find = [](const Value& v) {
                APV.VendorID = static_cast<std::uint32_t>(v.as_int());
                return Access_APVENDOR().TryFetch(APV_KEYVENDORID) == data::Level::Benign;
            };
            lookup.number = layout_.vendor_number;
            lookup.picked = [] { return Value(static_cast<long long>(APV.VendorID)); };
            lookup.position = [](const Value& v) { APV.VendorID = static_cast<std::uint32_t>(v.as_int()); };
            break;
        case LookupKind::Batch:
            lookup.find = [](const Value& v) {
                APB.BATCHID = static_cast<std::uint16_t>(v.as_int());
                return Access_APBATCH().TryFetch(APB_KEYBATCHID) == data::Level::Benign;
            };
            lookup.number = layout_.batch_number;
            lookup.picked = [] { return Value(static_cast<long long>(APB.BATCHID)); };
            lookup.position = [](const Value& v) { APB.BATCHID = static_cast<std::uint16_t>(v.as_int()); };
            break;
    }
    // The look-up is moved away here, so the line below takes the name from l and not from lookup.
    add_lookup(std::move(lookup));
    if (l.final_pass) final_pass_lookups_.push_back(l.entry);
}

// A vendor needs a batch, but a batch without a vendor passes. With vendor 12 and batch 0 the user
// gets the message and the focus goes to that batch entry; with vendor 0 the row is not checked
// further. An empty or missing value counts as 0. The first failing row ends the check, so one
// message appears at a time.
bool StateFormBase::check_payments() {
    for (const auto& p : payments_) {
        const auto vendor = record_.get(FieldOf(p.vendor)).value_or(Value()).as_int();
        const auto batch = record_.get(FieldOf(p.batch)).value_or(Value()).as_int();
        if (vendor != 0 && batch == 0) {
            message("Please supply a batch number.", "Missing Batch Number", Icon::Information);
            select(p.batch);
            return false;
        }
    }
    return true;
}

int StateFormBase::take_accepted() {
    const int f = field();
    // No field means that the event does not belong to a control, and the base class handles it.
    if (!f) return SetupForm::take_accepted();
    const auto& name = window_.control(f).name();
    if (name == "?OK") {
        if (core::RefuseSetupReadOnly()) return Notify;
        if (original_request == ViewRecord && !check_payments()) return Notify;
    } else if (name == "?HELP") {
        const auto tab = static_cast<std::size_t>(current_tab());
        // Tabs count from 1 and the topics from 0. A tab past the end of the topics keeps the
        // topic set before.
        if (tab <= tab_help_.size()) set_help_topic(tab_help_[tab - 1]);
        show_help();
        return Benign;
    } else if (name == "?PRS:STATEID") {
        // The pass over the fields at OK accepts this entry again; picking the code then would
        // force a reset in the middle of the save, so it is left out.
        if (!accept_all() && request == InsertRecord) pick_code();
    } else if (name == "?PRS:WCBASE" || name == "?PRS:LBBASE") {
        rate_pictures();
    } else if (name == "?INCREASEWC") {
        run_rate_change("IncreaseStateWC");
    } else if (name == "?INCREASELB") {
        run_rate_change("IncreaseStateLB");
    } else if (name == "?BUTTON26") {
        // The entries go into the record before the other window opens, and the display afterwards
        // shows what that window has put into it.
        window_.update();
        (void)ProcedureTable::instance().call("UpdatePRStateAddWC");
        window_.display();
    }
    // the look-ups are not repeated in the pass over all fields at OK, except these
    if (accept_all())
        for (const auto& entry : final_pass_lookups_)
            if (name == entry && look_up(entry) == LookupResult::Refused) return Notify;
    // Whatever was not answered above ends here, an OK that was not refused included, so the base
    // class still does its own part for the entry or button.
    return SetupForm::take_accepted();
}

// Call it after the controls have been added: a key is alerted only on a from control the window
// already holds, and without the alert take_field_event does not see the key.
void StateFormBase::set_page_moves(std::span<const PageMove> moves) {
    page_moves_ = moves;
    for (const auto& m : moves)
        if (window_.number(m.from)) control(m.from).alerted_keys.push_back(m.key);
}

int StateFormBase::take_field_event() {
    if (event() == event::AlertKey)
        for (const auto& m : page_moves_)
            if (keycode() == m.key && field() == window_.number(m.from) && window_.number(m.to)) {
                // The page turns before the focus moves, so the target entry is on the tab being
                // shown. Answering here keeps the key from the base class; a key that fits no move
                // goes on to it.
                control("?CURRENTTAB").choice = m.page;
                select(m.to);
                return Benign;
            }
    return UpdateForm::take_field_event();
}

// The base class decides first: a close it stops leaves the rate rows alone, since the form stays
// open. A saved form has another response, so its rows stay too.
int StateFormBase::take_close_event() {
    const int rc = SetupForm::take_close_event();
    // rows added under a state that was then not saved would belong to nothing
    if (rc == Benign && response == RequestCancelled && request == InsertRecord)
        RemoveOrphansOfState(PRS.StateID.str());
    return rc;
}

bool StateFormBase::save() {
    // Checked before the transaction opens, so that no transaction is held while the user reads
    // the message.
    if (!check_payments()) return false;
    const bool changing = request == ChangeRecord;
    // the state and the timesheet lines that copy its rates change together or not at all
    data::UnitOfWork t({&Access_PRState(), &Access_PRTimDet(), &Access_PRStWC(), &Access_PRStLiab()});
    if (!t) return false;  // the user was told; nothing is written outside the transaction
    // A return before Commit gives up what has been written so far, the state's own row included.
    if (!SetupForm::save()) return false;
    // a line that cannot be rewritten takes the whole save back
    if (changing && !RewriteTimesheetRates()) return false;
    if (t.Commit() != data::Level::Benign) {
        ReportWriteError(t.FileNames());
        return false;
    }
    // The log line is written after the commit, so a save that was taken back leaves none. A new
    // Connecticut gives "Added State (CT) Connecticut". A change is logged only when something
    // differs, so pressing OK on an untouched row writes nothing.
    const std::string what = "(" + clip(PRS.StateID.str()) + ") " + clip(PRS.StateName.str());
    if (request == InsertRecord)
        core::WriteUserLog(kStateLogArea, "Added State " + what);
    else if (changed())
        core::WriteUserLog(kStateLogArea, "Changed State " + what);
    return true;
}

}  // namespace qal::setup

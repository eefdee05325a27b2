#include "setup/UpdatePRFedTax.h"

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/event.h"
#include "platform/framework/file_record.h"
#include "platform/runtime/message.h"
#include "setup/FederalTableEditMode.h"
#include "setup/FederalTaxRecords.h"

namespace qal::setup {
namespace {

using K = framework::ControlKind;
using framework::ControlSpec;

constexpr std::array<ControlSpec, 19> kControls{{
    {K::Prompt, "?PRTT:TABLENAME:PROMPT", "Table Name"},
    {K::DropList, "?PRTT:TABLENAME"},
    {K::List, "?STANDARDTABLE"},
    {K::Button, "?INSERT:STANDARD", "&Add"},
    {K::Button, "?CHANGE:STANDARD", "&Change"},
    {K::Button, "?DELETE:STANDARD", "&Delete"},
    {K::List, "?ALTERNATETABLE"},
    {K::Button, "?INSERT:ALTERNATE", "Add"},
    {K::Button, "?CHANGE:ALTERNATE", "Change"},
    {K::Button, "?DELETE:ALTERNATE", "Delete"},
    {K::List, "?PRE2020TABLE"},
    {K::Button, "?INSERT:PRE2020", "Add"},
    {K::Button, "?CHANGE:PRE2020", "Change"},
    {K::Button, "?DELETE:PRE2020", "Delete"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
    {K::DropList, "?LOC:PAYPERIOD"},
    {K::Prompt, "?LOC:PAYPERIOD:PROMPT", "Pay Period"},
}};

constexpr std::array<framework::FormField, 1> kFields{{{"?PRTT:TABLENAME", "PRTT:TableName"}}};

// One bracket list per schedule.
struct ScheduleList {
    const char* list;
    const char* heading;
    const char* insert;
    const char* change;
    const char* remove;
    const char* filter;
};
constexpr std::array<ScheduleList, 3> kLists{{
    {"?STANDARDTABLE", "Standard Withholding Rate Schedule", "?INSERT:STANDARD", "?CHANGE:STANDARD",
     "?DELETE:STANDARD", "(PRTI:PayPeriod=LOC:PayPeriod  AND PRTI:SecondaryTable=0)"},
    {"?ALTERNATETABLE", "Alternate Withholding Rate Schedule", "?INSERT:ALTERNATE", "?CHANGE:ALTERNATE",
     "?DELETE:ALTERNATE", "(PRTI:PayPeriod=LOC:PayPeriod  AND PRTI:SecondaryTable=1)"},
    {"?PRE2020TABLE", "Pre-2020 W-4 Rate Schedule", "?INSERT:PRE2020", "?CHANGE:PRE2020", "?DELETE:PRE2020",
     "(PRTI:PayPeriod=LOC:PayPeriod  AND PRTI:SecondaryTable=2)"},
}};

// Refusals of the list buttons while the edit mode is off.
struct Refusal {
    const char* caption;
    const char* text;
};
constexpr Refusal kAddRefusal{"Cannot Add Line Item", "Tax table line items cannot be added|by the user."};
constexpr Refusal kChangeRefusal{"Cannot Change Line Item",
                                 "Tax table line items cannot be changed|by the user."};
constexpr Refusal kDeleteRefusal{"Cannot Delete Line Item",
                                 "Tax table line items cannot be deleted|by the user."};

constexpr const char* kPayPeriods[] = {"Annual", "Monthly", "SemiMonthly", "BiWeekly", "Weekly", "Daily"};

void delete_lines(std::uint16_t table_id) {
    auto& lines = Access_PRTaxItm();
    for (const auto& line : ReadBracketLines(table_id))
        if (lines.Reget(line.position) == data::Level::Benign) (void)lines.TryDelete();
}

}  // namespace

// ---- the table's record ---------------------------------------------------------------------

FederalTableRecord::FederalTableRecord()
    : file_(std::make_unique<framework::FileRecord>(Access_PRTaxTbl())) {}
FederalTableRecord::~FederalTableRecord() = default;
std::string FederalTableRecord::name() const {
    return file_->name();
}
std::vector<std::string> FederalTableRecord::field_names() const {
    return file_->field_names();
}
std::optional<Value> FederalTableRecord::get(std::string_view field) const {
    return file_->get(field);
}
bool FederalTableRecord::set(std::string_view field, const Value& v) {
    return file_->set(field, v);
}
void FederalTableRecord::prime() {
    file_->prime();
}
framework::SaveOutcome FederalTableRecord::insert() {
    return file_->insert();
}
framework::SaveOutcome FederalTableRecord::update() {
    return file_->update();
}
framework::SaveOutcome FederalTableRecord::remove() {
    // The relation to the lines cascades: the table goes with its lines or not at all.
    if (Relate_PRTaxTbl().Delete() == data::Level::Benign) return {};
    return framework::last_save_outcome();
}
void FederalTableRecord::cancel_insert() {
    delete_lines(PRTT.TABLEID);  // lines added to a table that is never saved
    file_->cancel_insert();
}

// ---- the form --------------------------------------------------------------------------------

UpdatePRFedTax::UpdatePRFedTax()
    : UpdateForm("UpdatePRFedTax", table_record, "P207$QUICKWINDOW"), pay_period_("Annual") {
    window_.title = "Update the PRStTax File";
    window_.add_controls(kControls);
    bind_fields(kFields);
    auto& name = control("?PRTT:TABLENAME");
    for (const char* status : kFilingStatuses) name.items.push_back({status, Value(status)});
    name.tip = "Name for this tax table";
    auto& period = control("?LOC:PAYPERIOD");
    for (const char* p : kPayPeriods) period.items.push_back({p, Value(p)});
    period.bind(framework::bind(pay_period_));

    bind_name("LOC:PayPeriod", [this] { return Value(pay_period_.str()); });
    bind_name("LOC:TableID", [] { return Value(static_cast<int>(PRTT.TABLEID)); });
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        const auto& spec = kLists[i];
        auto& c = control(spec.list);
        c.text = spec.heading;
        c.columns = {{.heading = "Minimum",
                      .width = 60,
                      .picture = "@n-8.0",
                      .align = framework::Align::Right,
                      .colours = true},
                     {.heading = "Rate",
                      .width = 32,
                      .picture = "@n8.4~%~",
                      .align = framework::Align::Right,
                      .colours = true}};
        auto list =
            std::make_unique<framework::BrowseList>(*this, spec.list, Access_PRTaxItm(), PRTI_KEYTABLEID);
        list->add_fields({{"PRTI:Minimum"},
                          {"PRTI:RATE"},
                          {"PRTI:SecondaryTable", false},
                          {"PRTI:PayPeriod", false},
                          {"PRTI:TableID", false}});
        list->add_range(1, "PRTI:TableID", "LOC:TableID");
        (void)list->set_filter(spec.filter);
        list->set_update_controls(spec.insert, spec.change, spec.remove);
        list->set_update_number(static_cast<int>(i) + 1);
        list->set_green_bar(GLO.LISTBOXGREENBAR);
        lists_[i] = std::move(list);
        // A new line belongs to this table, this list's schedule and the pay period shown.
        set_update(static_cast<int>(i) + 1, [this, i] {
            if (framework::global_request() == framework::InsertRecord) {
                PRTI.TableID = PRTT.TABLEID;
                PRTI.SecondaryTable = static_cast<std::uint8_t>(i);
                PRTI.PayPeriod = pay_period_.str();
            }
            (void)ProcedureTable::instance().call("UpdatePRFedTaxItem");
        });
    }
    set_ok("?OK");
    set_cancel("?CANCEL");
    set_help("?HELP",
             "html/SU_PR_Federal_Tax_Tables.htm#su_spftt_insert_or_change_a_federal_tax_table_screen");
    confirm_cancel = GLO.CONFIRMCANCEL != 0;
    keeps_place = true;
    ok_on_f10 = false;
}

UpdatePRFedTax::~UpdatePRFedTax() = default;

int UpdatePRFedTax::init() {
    (void)Relate_PRTaxItm().Open();
    const int rc = UpdateForm::init();
    switch (request) {
        case framework::InsertRecord:
            window_.title = "Adding a Federal Tax Table";
            break;
        case framework::ChangeRecord:
            window_.title = "Changing a Federal Tax Table";
            control("?PRTT:TABLENAME:PROMPT").disabled = true;
            control("?PRTT:TABLENAME").disabled = true;  // a table keeps its filing status
            break;
        default:
            window_.title = "View Record";
            break;
    }
    for (const auto& spec : kLists)
        for (const char* button : {spec.insert, spec.change, spec.remove}) {
            if (request == framework::ViewRecord) control(button).hidden = true;
            if (!FederalTableEditMode) control(button).disabled = true;
        }
    return rc;
}

int UpdatePRFedTax::kill() {
    (void)Relate_PRTaxItm().Close();
    return UpdateForm::kill();
}

void UpdatePRFedTax::prime_fields() {
    PRTT.StateID = kFederalState;
    PRTT.Year = PRTY.YEAR;
}

// The list buttons are refused before the lists see them.
int UpdatePRFedTax::take_event() {
    if (event() == framework::event::Accepted && field())
        for (const auto& spec : kLists) {
            const Refusal* refusal = nullptr;
            if (field() == window_.number(spec.insert))
                refusal = &kAddRefusal;
            else if (field() == window_.number(spec.change))
                refusal = &kChangeRefusal;
            else if (field() == window_.number(spec.remove))
                refusal = &kDeleteRefusal;
            if (!refusal) continue;
            if (core::RefuseSetupReadOnly()) return framework::Notify;
            if (!FederalTableEditMode) {
                message(refusal->text, refusal->caption, Icon::Information);
                return framework::Notify;
            }
            break;
        }
    return UpdateForm::take_event();
}

int UpdatePRFedTax::take_accepted() {
    if (field() == window_.number("?OK") && request != framework::ViewRecord) {
        if (core::RefuseSetupReadOnly()) return framework::Notify;
        if (PRTT.TableName.clip().empty()) {
            message("Please select a table name.", "No Table Name Selected", Icon::Information);
            select("?PRTT:TABLENAME");
            return framework::Notify;
        }
    }
    if (field() == window_.number("?LOC:PAYPERIOD")) show_pay_period();
    return UpdateForm::take_accepted();
}

void UpdatePRFedTax::show_pay_period() {
    const char* picture = pay_period_ == "Daily" ? "@n-10.2" : "@n-8.0";
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        control(kLists[i].list).columns[0].picture = picture;
        lists_[i]->reload();
    }
}

}  // namespace qal::setup

#include "core/ReportLimitsForm.h"

#include "core/AccessRights.h"
#include "core/FailureMessage.h"
#include "core/JobSearch.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/MemLimit.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/transaction.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/field_editors.h"

namespace qal::core {

namespace {
constexpr std::string_view kEmployeeList = "EmployeeID";
constexpr std::string_view kDefinitionsFile = "PRLimits";

}  // namespace

ReportLimitsForm::ReportLimitsForm(std::string procedure, const ReportFamily& family, std::string noun)
    : UpdateForm(std::move(procedure), Access_PRLimits(), "UPDATEWINDOW"),
      family_(family),
      noun_(std::move(noun)) {
    ok_on_f10 = false;
    using framework::ControlKind;
    static constexpr framework::ControlSpec kControls[] = {
        {ControlKind::Group, "?DISABLEGROUP"},
        {ControlKind::Prompt, "?PRLIM:REPORTTITLE:PROMPT", "Report Title", "?DISABLEGROUP"},
        {ControlKind::Entry, "?PRLIM:REPORTTITLE", "", "?DISABLEGROUP", "@s40"},
        {ControlKind::Prompt, "?PRLIM:USERID:PROMPT", "User", "?DISABLEGROUP"},
        {ControlKind::DropList, "?PRLIM:USERID", "", "?DISABLEGROUP"},
        {ControlKind::Check, "?PRLIM:LOCKED", "Lock", "?DISABLEGROUP"},
        {ControlKind::Option, "?PRLIM:ORIENTATION", "Orientation", "?DISABLEGROUP"},
        {ControlKind::Radio, "?PRLIM:ORIENTATION:RADIO1", "Portrait", "?PRLIM:ORIENTATION"},
        {ControlKind::Radio, "?PRLIM:ORIENTATION:RADIO2", "Landscape", "?PRLIM:ORIENTATION"},
        {ControlKind::Check, "?PRLIM:COLORBARS", "Readability Bars", "?DISABLEGROUP"},
        {ControlKind::Box, "?COLORBOX", "", "?DISABLEGROUP"},
        {ControlKind::Region, "?COLORREGION", "", "?DISABLEGROUP"},
        {ControlKind::Button, "?DEFAULTS", "Load Defaults", "?DISABLEGROUP"},
        {ControlKind::Button, "?OK", "&OK"},
        {ControlKind::Button, "?CANCEL", "&Cancel"},
        {ControlKind::Button, "?HELP", "&Help"},
        {ControlKind::Button, "?PRINT", "Save and &Print"},
    };
    window_.add_controls(kControls);
    control("?PRLIM:ORIENTATION:RADIO1").radio_value = Value("P");
    control("?PRLIM:ORIENTATION:RADIO2").radio_value = Value("L");
    control("?PRINT").icon = "print.ico";
    static constexpr framework::FormField kFields[] = {
        {"?PRLIM:REPORTTITLE", "PRLIM:ReportTitle"}, {"?PRLIM:USERID", "PRLIM:USERID"},
        {"?PRLIM:LOCKED", "PRLIM:LOCKED"},           {"?PRLIM:ORIENTATION", "PRLIM:ORIENTATION"},
        {"?PRLIM:COLORBARS", "PRLIM:COLORBARS"},
    };
    bind_fields(kFields);
    set_ok("?OK");
    set_cancel("?CANCEL");
}

ReportLimitsForm::~ReportLimitsForm() = default;

void ReportLimitsForm::prime_fields() {
    PRLIM.Report = family_.report;
}

int ReportLimitsForm::init() {
    const int rc = UpdateForm::init();
    if (request == framework::DeleteRecord) return rc;
    if (request == framework::InsertRecord)
        PRLIM.LimitID = FirstIdWithoutListRows(kDefinitionsFile, PRLIM.LimitID);
    if (PRLIM.ORIENTATION.empty()) PRLIM.ORIENTATION = "P";
    if (PRLIM.BarColor == 0) PRLIM.BarColor = kDefaultBarColour;
    if (PRLIM.BarColor > 0) control("?COLORBOX").properties["FILL"] = Value(PRLIM.BarColor);
    if (PRLIM.USERID.empty()) PRLIM.USERID = UserID.view();
    fill_owner_list();
    locked_ = PRLIM.LOCKED == 1 && !text_equal(PRLIM.USERID.clip(), UserID.view());
    if (locked_) control("?DISABLEGROUP").disabled = true;
    switch (request) {
        case framework::InsertRecord:
            window_.title = "Adding a " + noun_ + "  (New)";
            break;
        case framework::ChangeRecord:
            window_.title = "Changing a " + noun_ + "  (" + PRLIM.ReportTitle.clip() + ")";
            break;
        case framework::ViewRecord:
            window_.title = "View Record";
            break;
        default:
            break;
    }
    window_.alerted_keys.push_back(framework::key::F10);
    window_.display();
    note_shown();
    return rc;
}

void ReportLimitsForm::add_date_entry(std::string entry, std::string button, std::string field) {
    auto& keys = control(entry).alerted_keys;
    for (int k : siblings::kDateKeys) keys.push_back(k);
    keys.push_back(framework::key::F2);
    control(button).icon = "Calendar.ico";
    date_entries_.push_back({std::move(entry), std::move(button), std::move(field)});
}

const ReportLimitsForm::DateEntry* ReportLimitsForm::date_of(std::string_view control, bool button) const {
    for (const DateEntry& d : date_entries_)
        if ((button ? d.button : d.entry) == control) return &d;
    return nullptr;
}

int ReportLimitsForm::take_field_event() {
    if (event() == framework::event::AlertKey)
        if (const DateEntry* d = date_of(window_.control(field()).name(), false)) {
            if (keycode() == framework::key::F2) {
                post(framework::event::Accepted, d->button);
                return framework::Benign;
            }
            if (request == framework::ViewRecord || locked_) return framework::Benign;
            window_.update();
            const Value day = primary().get(d->field).value_or(Value(0));
            const auto r = ProcedureTable::instance().call(
                "EDITDATE", std::vector<Value>{day, Value(std::to_string(keycode()))});
            if (const auto* v = std::get_if<Value>(&r)) (void)primary().set(d->field, Value(v->as_int()));
            window_.display();
            return framework::Benign;
        }
    return UpdateForm::take_field_event();
}

int ReportLimitsForm::take_accepted() {
    const std::string& name = window_.control(field()).name();
    if (const DateEntry* d = date_of(name, true)) {
        if (request == framework::ViewRecord || locked_) return framework::Benign;
        window_.update();
        const Day now = static_cast<Day>(primary().get(d->field).value_or(Value(0)).as_int());
        if (const auto chosen = framework::calendar("Select a Date", now))
            (void)primary().set(d->field, Value(static_cast<long long>(*chosen)));
        window_.display();
        return framework::Benign;
    }
    if (name == "?PRINT")
        save_and_print();
    else if (name == "?DEFAULTS")
        ask_load_defaults();
    else if (name == "?COLORREGION")
        choose_colour();
    else if (name == "?EDITLIST" && !refuse_read_only_write(family_))
        edit_definition_list(kEmployeeList);
    return UpdateForm::take_accepted();
}

int ReportLimitsForm::take_close_event() {
    const bool adding = request == framework::InsertRecord;
    const std::uint32_t proposed = PRLIM.LimitID;
    const int rc = UpdateForm::take_close_event();
    if (rc == framework::Benign && adding && response == framework::RequestCancelled)
        (void)DropListRowsAddedFor(kDefinitionsFile, proposed, procedure());
    return rc;
}

int ReportLimitsForm::take_window_event() {
    if (event() == framework::event::AlertKey && keycode() == framework::key::F10) {
        post(framework::event::Accepted, "?OK");
        return framework::Benign;
    }
    return UpdateForm::take_window_event();
}

void ReportLimitsForm::fill_owner_list() {
    // The users of UserFile in id order; the user buffer is left as it was.
    auto& owners = control("?PRLIM:USERID");
    owners.items.clear();
    const UserFileRecord saved = USR;
    Access_UserFile().Set(USR_KEYUSERID);
    while (Access_UserFile().Next() == data::Level::Benign)
        owners.items.push_back({USR.USERID.clip(), Value(USR.USERID.clip())});
    USR = saved;
}

void ReportLimitsForm::choose_colour() {
    PRLIM.BarColor = choose_bar_colour(PRLIM.BarColor);
    auto& box = control("?COLORBOX");
    if (PRLIM.BarColor < 1)
        box.properties.erase("FILL");
    else
        box.properties["FILL"] = Value(PRLIM.BarColor);
    window_.display();
}

bool ReportLimitsForm::keeps_stored_definition() {
    if (request == framework::ViewRecord || locked_) return true;
    if (!family_.refuses_read_only || PRREADONLY == 0) return false;
    if (holds_change()) (void)RefusePayrollReadOnly();
    return true;
}

int ReportLimitsForm::take_completed() {
    if (request != framework::ViewRecord && keeps_stored_definition()) {
        // Nothing is written: another user's lock holds, or a read-only user's change stays on
        // the form until Cancel.
        if (!locked_ && holds_change()) return framework::Notify;
        close(framework::RequestCancelled);
        return framework::Benign;
    }
    PRLIM.MODIFYDATE = today();
    return UpdateForm::take_completed();
}

bool ReportLimitsForm::save() {
    if (refuse_shared_title()) {
        select("?PRLIM:REPORTTITLE");
        return false;
    }
    // The id a new definition showed is a proposal taken at the insert: when another station took
    // it meanwhile, the lists made on the form follow the definition to its id.
    const bool adding = request == framework::InsertRecord;
    const std::uint32_t proposed = PRLIM.LimitID;
    const std::set<std::uint32_t> carried =
        adding ? ListRowsAddedFor(kDefinitionsFile, proposed) : std::set<std::uint32_t>{};
    if (dropped_lists_.empty() && !writes_lists() && carried.empty()) return UpdateForm::save();
    data::UnitOfWork work({&Access_PRLimits(), &Access_LimList()});
    if (!work) return false;
    if (!UpdateForm::save()) return false;
    if (PRLIM.LimitID != proposed && !CarryListRows(work, carried, PRLIM.LimitID, procedure())) return false;
    for (std::uint32_t row : dropped_lists_) {
        LL.RecordID = row;
        if (Access_LimList().TryFetch(LL_KEYRECORDID) != data::Level::Benign) continue;  // gone already
        if (work.Delete(Access_LimList()) != data::Level::Benign) {
            ShowFailure(data::error() + " Deleting LimList", procedure());
            return false;
        }
    }
    if (!save_lists()) return false;
    if (work.Commit() != data::Level::Benign) {
        ShowFailure(data::error() + " Saving PRLimits", procedure());
        return false;
    }
    dropped_lists_.clear();
    if (adding) ForgetListRowsAddedFor(kDefinitionsFile, proposed);
    return true;
}

framework::SaveOutcome ReportLimitsForm::remove_record() {
    data::UnitOfWork work(data::UnitOfWork::Quiet{},
                          {&Access_PRLimits(), &Access_LimList(), &Access_MemLimit()});
    if (!work) return {framework::SaveResult::Error, data::error()};
    const PRLimitsRecord kept = PRLIM;
    if (!remove_own_rows(work)) return {framework::SaveResult::Error, data::error()};
    PRLIM = kept;
    // A list left behind would pass to the next definition given this id.
    if (work.Track(Relate_PRLimits().Delete()) != data::Level::Benign)
        return {framework::SaveResult::Error, data::error()};
    if (work.Commit() != data::Level::Benign) return {framework::SaveResult::Error, data::error()};
    return {};
}

bool ReportLimitsForm::write_definition(bool adding) {
    if (!dropped_lists_.empty() || writes_lists() ||
        (adding && !ListRowsAddedFor(kDefinitionsFile, PRLIM.LimitID).empty()))
        return save();
    if (refuse_shared_title()) {
        select("?PRLIM:REPORTTITLE");
        return false;
    }
    const auto outcome = adding ? primary().insert() : primary().update();
    if (!outcome.ok()) {
        ShowFailure(outcome.detail + (adding ? " Inserting PRLimits" : " Updating PRLimits"), procedure());
        return false;
    }
    return true;
}

void ReportLimitsForm::save_and_print() {
    window_.update();
    if (keeps_stored_definition()) {
        // The run reads the stored definition; the form shows it again afterwards.
        print_definition(PRLIM.LimitID, family_, print_procedure());
        PRLIM.LimitID = static_cast<std::uint32_t>(handed_over_definition(family_.handover));
        Access_PRLimits().TryFetch(PRLIM_KEYLIMITID);
        window_.display();
        return;
    }
    if (dates_on_save_and_print()) PRLIM.MODIFYDATE = today();
    // The row is written now (added first when the form is adding), so the run finds it.
    const bool adding = request == framework::InsertRecord;
    if (!write_definition(adding)) return;
    if (adding) request = framework::ChangeRecord;
    print_definition(PRLIM.LimitID, family_, print_procedure());
    PRLIM.LimitID = static_cast<std::uint32_t>(handed_over_definition(family_.handover));
    Access_PRLimits().TryFetch(PRLIM_KEYLIMITID);
    window_.display();
}

void ReportLimitsForm::ask_load_defaults() {
    if (refuse_read_only_write(family_)) return;
    if (message("Are you sure you want to replace the displayed|limits with default limits?",
                "Confirm Loading Default Limits", Icon::Question, "&Yes|&No", 2) != 1)
        return;
    const std::uint32_t id = PRLIM.LimitID;
    const std::string owner = PRLIM.USERID.clip();
    const std::string title = PRLIM.ReportTitle.clip();
    PRLIM = PRLimitsRecord{};
    PRLIM.LimitID = id;
    PRLIM.USERID = owner;
    PRLIM.ReportTitle = title;
    PRLIM.Report = family_.report;
    load_defaults();
    // Removed when the form is saved; Cancel keeps them.
    if (!load_defaults_keeps_lists()) {
        const auto rows = ListRowsOf(kDefinitionsFile, id);
        dropped_lists_.insert(rows.begin(), rows.end());
    }
    window_.display();
}

void ReportLimitsForm::load_defaults() {
    PRLIM.PRINTINACTIVE = 1;
    PRLIM.BarColor = kDefaultBarColour;
}

bool ReportLimitsForm::search_typed_job(const std::string& entry, FixedString<10>& job) {
    if (accept_all()) return true;
    window_.update();
    const std::string found = search_job(job.clip(), window_.at.x + control(entry).at.x + 5);
    job = found;
    window_.display();
    if (!found.empty()) return true;
    select(entry);
    return false;
}

bool ReportLimitsForm::keeps_shown(std::string_view shown, std::string_view held) const {
    return accept_all() || (!trim(held).empty() && trim(shown) == trim(held));
}

}  // namespace qal::core

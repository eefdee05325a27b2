#include "employees/UpdatePREmpSave.h"

#include <array>

#include "core/AccessRights.h"
#include "core/EmployeeRates.h"
#include "core/EmployeeRequired.h"
#include "core/SsnText.h"
#include "core/UserActivityLog.h"
#include "employees/EMPDUPQ.h"
#include "employees/ForceEmployeeChanges.h"
#include "employees/LogEmployeeChanges.h"
#include "employees/UpdatePREmp.h"
#include "employees/UpdatePREmpAccruals.h"
#include "employees/UpdatePREmpFields.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/CMMaster.h"
#include "platform/data/records/EmpSecret.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PREmpTrm.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/transaction.h"
#include "platform/framework/event.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using framework::Level;

struct EeoCategory {
    const char* text;
    const char* code;
};
constexpr std::array<EeoCategory, 11> kEeoCategories{{
    {"Executive/Senior Level Official or Manager", "1.1"},
    {"First/Mid-Level Official or Manager", "1.2"},
    {"Professional", "2"},
    {"Technician", "3"},
    {"Sales Worker", "4"},
    {"Administrative Support Worker", "5"},
    {"Craft Worker", "6"},
    {"Operative", "7"},
    {"Laborer or Helper", "8"},
    {"Service Worker", "9"},
    {"None", "0"},
}};

struct EthnicCode {
    const char* text;
    const char* code;
};
constexpr std::array<EthnicCode, 8> kEthnicCodes{{
    {"American Indian or Alaska Native", "American Indian"},
    {"Asian", "Asian"},
    {"Black or African American", "African American"},
    {"White", "Caucasian"},
    {"Hispanic or Latino", "Hispanic"},
    {"Native Hawaiian or Other Pacific Islander", "Pacific"},
    {"Two or More Races", "Mixed"},
    {"Other", "Other"},
}};

constexpr const char* kPhotoType = "Employee";
constexpr const char* kPhotoCaption = "Employee Photograph";

void fail_message(const std::string& action) {
    data::ShowFailure(clip(data::error()) + " " + action);
}

void read_systems() {
    Access_Systems().Set();
    if (Access_Systems().Next() != data::Level::Benign) SYS = SystemsRecord{};
}

// The state a new employee without one is offered: the company's default, else its own state,
// else the first state on file.
std::string default_state() {
    read_systems();
    if (!SYS.DEFAULTSTATE.empty()) return SYS.DEFAULTSTATE.clip();
    if (!SYS.STATE.empty()) return SYS.STATE.clip();
    PRS = PRStateRecord{};
    Access_PRState().Set(PRS_KEYSTATEID);
    if (Access_PRState().Next() == data::Level::Benign) return PRS.StateID.clip();
    return {};
}

// The withholding table a new state row starts with: the state's first, or in Utah its first
// "Single" or "Married" table.
std::uint16_t first_tax_table(const std::string& state) {
    PRTT = PRTaxTblRecord{};
    PRTT.StateID = state;
    Access_PRTaxTbl().Set(PRTT_KEYSTATEID, PRTT_KEYSTATEID);
    while (Access_PRTaxTbl().Next() == data::Level::Benign && PRTT.StateID == state) {
        if (state != "UT") return static_cast<std::uint16_t>(PRTT.TABLEID);
        const std::string name = PRTT.TableName.clip();
        if (name == "Single" || name == "Married") return static_cast<std::uint16_t>(PRTT.TABLEID);
    }
    return 0;
}

// Whether the employee the duplicate entry names is an executive the user may not see; such
// an employee is not named.
bool hidden_executive(const EmpDupEntry& e) {
    if (EXECPR != 0) return false;
    auto& others = Access_PREMPALIAS();
    others.Set();
    while (others.Next() == data::Level::Benign) {
        const bool same = (e.SSN != 0 && PRE1.SSN == e.SSN) ||
                          (!e.DriverLicense.empty() && PRE1.DriverLicense == e.DriverLicense);
        if (same && PRE1.Executive == 1 && PRE1.FullName.str().substr(0, 40) == e.Name) return true;
    }
    return false;
}

bool ask_duplicate(const EmpDupEntry& e, const std::string& caption, const std::string& number) {
    const std::string who = hidden_executive(e) ? "An employee" : "Employee " + e.Name.clip();
    return message(who + " has already been entered with |" + number + ".  ||" +
                       "Are you sure you wish to add this employee?",
                   caption, Icon::Question, "&Yes|&No", 2) == 1;
}

}  // namespace

std::unique_ptr<EmployeeFormPart> MakeEmployeeSavePart(UpdatePREmp& form) {
    return std::make_unique<EmployeeSavePart>(form);
}

bool EmployeeSavePart::control_is(std::string_view name) const {
    const int n = form.window().number(name);
    return n != 0 && n == form.field();
}

int EmployeeSavePart::take_accepted() {
    if (control_is("?OK")) return check_ok();
    if (control_is("?EDITVACATION")) {
        EditTimeOffAccruals();
        return Level::Benign;
    }
    if (control_is("?INSERTIMAGE")) return InsertAttachments(form, attachments_);
    if (control_is("?DELETEIMAGE")) return DeleteAttachment(form, attachments_);
    if (control_is("?OPENIMAGE")) return OpenAttachment(form);
    if (control_is("?ATTACHMENTCLICKREGION")) {
        if (form.window().number("?OPENIMAGE")) form.post(framework::event::Accepted, "?OPENIMAGE");
        return Level::Benign;
    }
    return Level::Benign;
}

int EmployeeSavePart::refuse_required(const std::string& text, int wizard_tab, std::string_view control) {
    message(text, "Required Field", Icon::Information, BUTTON_OK);
    if (form.WizardMode) {
        form.WizardTab = wizard_tab;
        form.post(framework::event::Accepted, "?BACK");
    }
    form.select(control);
    return Level::Notify;
}

bool EmployeeSavePart::choose_default_state() {
    const std::string state = default_state();
    const unsigned answer = message(
        "You have neglected to enter this employee's |state of residence for tax withholding and |accrual "
        "calculation purposes.  If you choose not to |enter a state at this time, the following default "
        "|information will be used:||Tax State: " +
            state + "||Do you wish to accept the above state?",
        "Change Tax State?", Icon::Question, "&Accept|&Change");
    if (answer != 1) return false;
    PRE.TaxState = state;
    PRE.WCompState = state;
    PRE.UnempState = state;
    PRE.LBState = state;
    state_accepted_ = true;
    default_state_ = state;
    return true;
}

bool EmployeeSavePart::deduction_batches_exist() const {
    const std::uint32_t employee = PRE.EmployeeID;
    PRED = PREmpDRecord{};
    PRED.EmployeeID = employee;
    Access_PREmpD().Set(PRED_KEYEMPLOYEEID, PRED_KEYEMPLOYEEID);
    std::vector<Decimal> batches;
    while (Access_PREmpD().Next() == data::Level::Benign && PRED.EmployeeID == employee)
        if (!PRED.VENDORID.is_zero() && !PRED.APBATCHID.is_zero()) batches.push_back(PRED.APBATCHID);
    for (const auto& batch : batches) {
        APB = APBATCHRecord{};
        const auto id = batch.to_int64();
        bool found = id > 0 && id <= 0xFFFF;
        if (found) {
            APB.BATCHID = static_cast<std::uint16_t>(id);
            found = Access_APBATCH().TryFetch(APB_KEYBATCHID) == data::Level::Benign;
        }
        if (!found) return false;
    }
    return true;
}

bool EmployeeSavePart::duplicates_accepted() const {
    const auto& known = EMPDUPQ();
    if (const auto* e = known.find_ssn(PRE.SSN))
        if (!ask_duplicate(*e, "Duplicate Social Security Number Found",
                           "social security number " + core::SsnFormatted(PRE.SSN, core::NoSsn::Zeros)))
            return false;
    if (const auto* e = known.find_license(PRE.DriverLicense.str()))
        if (!ask_duplicate(*e, "Duplicate Driver License Number Found",
                           "driver license number " + PRE.DriverLicense.clip()))
            return false;
    return true;
}

// What the form's own values give the record before it is written.
void EmployeeSavePart::fill_from_form() {
    PRE.FICA = form.fica_to_store();
    PRE.EEOCategory = 0;
    for (const auto& c : kEeoCategories)
        if (clip(form.EEOText) == c.text) PRE.EEOCategory = Decimal::from_text(c.code);

    // The employment periods: the earliest hire date, the last period's termination.
    PRE.HireDate = 0;
    PRE.TerminationDate = 0;
    PRE.TerminationReason = "";
    const std::uint32_t employee = PRE.EmployeeID;
    PRET = PREmpTrmRecord{};
    PRET.EMPLOYEEID = employee;
    Access_PREmpTrm().Set(PRET_KEYEMPLOYEEHIREDATE, PRET_KEYEMPLOYEEHIREDATE);
    while (Access_PREmpTrm().Next() == data::Level::Benign && PRET.EMPLOYEEID == employee) {
        if (PRET.HireDate != 0 && (PRE.HireDate == 0 || PRE.HireDate > PRET.HireDate))
            PRE.HireDate = PRET.HireDate;
        PRE.TerminationDate = PRET.TERMINATIONDATE;
        PRE.TerminationReason = PRET.REASON.str();
    }

    PRE.ATTACHMENTS = attachments_.any_after_save(employee) ? 1 : 0;

    core::SetSalaryRates(PRE);
    for (const auto& c : kEthnicCodes)
        if (clip(form.EthnicText) == c.text) PRE.EthnicCode = c.code;
}

int EmployeeSavePart::check_ok() {
    if (form.viewing()) return Level::Benign;
    const bool inserting = form.Request() == framework::InsertRecord;
    const bool changing = form.Request() == framework::ChangeRecord;
    state_accepted_ = false;
    default_state_.clear();
    force_timesheets_ = false;

    if (core::RefusePayrollReadOnly()) return Level::Notify;
    if (form.ClassificationAccepted) {
        form.ClassificationAccepted = 0;
        form.select("?PRE:SEX");
        return Level::Notify;
    }
    if (inserting && PRE.EmployeeID == 0) {
        form.select("?PRE:EMPLOYEEID");
        return Level::Notify;
    }
    if (inserting && PRE.TaxState.empty() && !choose_default_state()) return Level::Notify;
    if (const auto* r = core::MissingEmployeeEntry(PRE))
        return refuse_required(r->text, r->wizard_tab, r->control);
    if (!deduction_batches_exist()) {
        message(
            "The system has determined that one or more employee standard deductions have been set up to "
            "create AP Invoices in a batch that does not exist.  The employee record cannot be saved until "
            "this situation is remedied.  Please double check the batch number on all this employee's "
            "standard deductions.",
            "Unable to Save Employee Record", Icon::Exclamation, BUTTON_OK);
        return Level::Notify;
    }
    if (!form.FicaBox && (!changing || form.Snapshot.field("FICA").as_int() != 0) &&
        message("You have turned off the FICA (Soc Sec & Medicare) calculation|for this employee. Are you "
                "sure you "
                "want to save this change?",
                "Confirm Turning Off FICA", Icon::Question, "&Yes|&No") != 1) {
        form.select("?LOC:FICA");
        return Level::Notify;
    }
    if (inserting && !duplicates_accepted()) return Level::Notify;
    fill_from_form();
    if (changing && TimesheetValuesChanged(form.Snapshot) && HasTimesheetLines(PRE.EmployeeID))
        force_timesheets_ = ConfirmForceIntoTimesheets();
    return Level::Benign;
}

bool EmployeeSavePart::add_default_state() const {
    // An empty default (no state anywhere) fills the employee's states but adds no state row.
    if (!state_accepted_ || default_state_.empty()) return true;
    const std::uint32_t employee = PRE.EmployeeID;
    PRES = PREmpSRecord{};
    PRES.EmployeeID = employee;
    PRES.StateID = default_state_;
    if (Access_PREmpS().TryFetch(PRES_KEYEMPLOYEESTATE) == data::Level::Benign) return true;
    Access_PREmpS().Clear();
    if (Access_PREmpS().TryPrimeAutoInc() != data::Level::Benign) {
        fail_message("Autoincrementing PREmpS");
        return false;
    }
    PRES.EmployeeID = employee;
    PRES.StateID = default_state_;
    PRES.TaxTable = 0;
    const auto table = first_tax_table(default_state_);
    PRES.TaxTable = table;
    if (Access_PREmpS().TryInsert() != data::Level::Benign) {
        fail_message("Inserting PREmpS");
        return false;
    }
    return true;
}

bool EmployeeSavePart::save_photograph() const {
    if (!form.NoPhoto) return true;
    const std::string file = clip(form.PhotoFile);
    auto& images = Access_Images();
    IMG = ImagesRecord{};
    IMG.Type = kPhotoType;
    IMG.NUMERICID = PRE.EmployeeID;
    IMG.CAPTION = kPhotoCaption;
    const bool found = images.TryFetch(IMG_KEYTYPENUMERICID) == data::Level::Benign;
    if (!found && file.empty()) return true;
    if (found && file.empty()) {
        if (images.TryDelete() == data::Level::Benign) return true;
        fail_message("Deleting Images");
        return false;
    }
    if (!found) {
        images.Clear();
        if (images.TryPrimeAutoInc() != data::Level::Benign) {
            fail_message("Autoincrementing Images");
            return false;
        }
        IMG.Type = kPhotoType;
        IMG.NUMERICID = PRE.EmployeeID;
    }
    IMG.CAPTION = kPhotoCaption;
    IMG.FILENAME = file;
    IMG.IMAGETYPE = "Bitmap";
    if ((found ? images.TryUpdate() : images.TryInsert()) != data::Level::Benign) {
        fail_message(found ? "Saving Images" : "Inserting Images");
        return false;
    }
    auto& table = ProcedureTable::instance();
    if (!table.find("STOREIMAGEFILE")) return true;
    const auto answer = table.call("STOREIMAGEFILE");
    const auto* stored = std::get_if<Value>(&answer);
    return stored && stored->as_int() != 0;
}

void EmployeeSavePart::put_user_def() const {
    // The captions of the user-defined fields as the form shows them; they need not be on file.
    (void)Access_UserDef().TryUpdate();
}

bool EmployeeSavePart::mirror_contact() const {
    CMM = CMMasterRecord{};
    CMM.ENTITYTYPE = "E";
    CMM.ENTITYID = PRE.EmployeeID;
    if (Access_CMMaster().TryFetch(CMM_KEYENTITYID) != data::Level::Benign) return true;
    const bool differs = !(CMM.NAME == PRE.FullName.str()) || !(CMM.ADDRESS1 == PRE.Address1.str()) ||
                         !(CMM.ADDRESS2 == PRE.Address2.str()) || !(CMM.CITY == PRE.City.str()) ||
                         !(CMM.STATE == PRE.State.str()) || !(CMM.ZIP == PRE.Zip.str()) ||
                         !(CMM.PHONE == PRE.Phone.str()) || !(CMM.MOBILE == PRE.Phone2.str());
    if (!differs) return true;
    CMM.NAME = PRE.FullName.str();
    CMM.ADDRESS1 = PRE.Address1.str();
    CMM.ADDRESS2 = PRE.Address2.str();
    CMM.CITY = PRE.City.str();
    CMM.STATE = PRE.State.str();
    CMM.ZIP = PRE.Zip.str();
    CMM.PHONE = PRE.Phone.str();
    CMM.MOBILE = PRE.Phone2.str();
    CMM.EMAIL = PRE.Email.str();
    if (Access_CMMaster().TryUpdate() == data::Level::Benign) return true;
    fail_message("Saving CMMaster");
    return false;
}

PartSave EmployeeSavePart::save() {
    if (form.viewing()) return PartSave::NotHandled;
    const bool inserting = form.Request() == framework::InsertRecord;
    const bool changed = form.changed();
    const bool change = form.Request() == framework::ChangeRecord;
    const auto answers = AskEmployeeChangeQuestions(change, form.Snapshot, form.EEOText);
    data::UnitOfWork work({&Access_PREmp(), &Access_PREmpS(), &Access_Images(), &Access_UserDef(),
                           &Access_CMMaster(), &Access_PREmpHst(), &Access_PREmpD(), &Access_PRTimDet(),
                           &Access_EmpSecret()});
    if (!work) return PartSave::Refused;
    // The number is had under the company's lock: another station may have added an employee of
    // it since the entry was checked, and a number is never given twice.
    if (inserting)
        if (const auto other = EmployeeWithId(PRE.EmployeeID)) {
            message("Employee number " + std::to_string(other->id) +
                        (MayName(*other) ? ", " + other->name : "") +
                        ", was added by another station while this employee was entered.|Please enter "
                        "another employee number.",
                    "Employee Already Exists", Icon::Exclamation);
            (void)work.Rollback();
            form.select("?PRE:EMPLOYEEID");
            return PartSave::Refused;
        }
    bool ok = add_default_state() && save_photograph();
    if (ok) {
        put_user_def();
        ok = mirror_contact();
    }
    // The history compares the employee about to be written with the snapshot.
    ok = ok && WriteEmployeeChanges(change, form.Snapshot, form.EEOText, answers);
    ok = ok && attachments_.write(PRE.EmployeeID);
    ok = ok && secrets_.Save(PRE.EmployeeID);
    ok = ok && (!force_timesheets_ || ForceEmployeeChanges(form.Snapshot));
    ok = ok && form.write_employee();
    if (ok && work.Commit() != data::Level::Benign) {
        message("The employee could not be saved:|" + clip(data::error()), "Save Failed", Icon::Exclamation,
                BUTTON_OK);
        ok = false;
    }
    if (!ok) {
        (void)work.Rollback();
        attachments_.rolled_back();
        return PartSave::Refused;
    }
    after_save(inserting, changed);
    return PartSave::Saved;
}

void EmployeeSavePart::after_save(bool inserting, bool changed) {
    if (inserting) EMPDUPQ().add_current();
    secrets_.Saved();
    attachments_.saved();
    if (force_timesheets_) ShowTimesheetsChanged();
    force_timesheets_ = false;
    if (!core::UserLoggingOn()) return;
    const std::string who = std::to_string(PRE.EmployeeID) + ") " + PRE.FullName.clip();
    if (inserting)
        core::WriteUserLog("PR Employees", "Added Employee (" + who);
    else if (form.Request() == framework::ChangeRecord && changed)
        core::WriteUserLog("PR Employees", "Changed Employee (" + who);
}

}  // namespace qal::employees

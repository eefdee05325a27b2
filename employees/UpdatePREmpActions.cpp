#include "employees/UpdatePREmpActions.h"
#include "employees/BuildDisplayName.h"
#include "employees/EmployeeRemoval.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/DuplicateSsn.h"
#include "core/EmployeeRates.h"
#include "employees/EmployeeFormValues.h"
#include "employees/EmployeeRowForm.h"
#include "employees/ShowAge.h"
#include "employees/UpdatePREmp.h"
#include "employees/UpdatePREmpExports.h"
#include "employees/UpdatePREmpSave.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/DROPLIST.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {

using namespace qal::framework;

namespace {

// Calls a procedure of the suite by name; one that is not there does nothing and answers nothing.
std::optional<Value> call(const char* procedure, std::vector<Value> args = {}) {
    const auto r = ProcedureTable::instance().call(procedure, args);
    if (const auto* v = std::get_if<Value>(&r)) return *v;
    return std::nullopt;
}

std::string padded(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

constexpr const char* kClassificationField = "PRE Classification";

// The signed-in user's e-mail setting ("None": the desktop's mail program); blank when the user's
// row cannot be read.
std::string user_email_setting() {
    USR = UserFileRecord{};
    USR.USERID = UserID.str();
    if (Access_UserFile().TryFetch(USR_KEYUSERID) != data::Level::Benign) return {};
    return USR.EmailSetting.clip();
}

// The employee's fields that hold the description of each code, by the control showing it.
std::string* description_of(UpdatePREmp& f, std::string_view control) {
    static const std::pair<const char*, std::string UpdatePREmp::*> kDescriptions[] = {
        {"?GLACCOUNTDESC", &UpdatePREmp::GLAccountDesc},
        {"?WCDESCRIPTION", &UpdatePREmp::WCDescription},
        {"?LBDESCRIPTION", &UpdatePREmp::LBDescription},
        {"?CERTDESCRIPTION", &UpdatePREmp::CertDescription},
        {"?FRINGEDESCRIPTION", &UpdatePREmp::FringeDescription},
        {"?SHIFTDESCRIPTION", &UpdatePREmp::ShiftDescription},
        {"?JOBNAME", &UpdatePREmp::JobName},
        {"?COSTCODEDESCRIPTION", &UpdatePREmp::CostCodeDescription},
        {"?PAYPACKAGEDESCRIPTION", &UpdatePREmp::PayPackageDescription},
    };
    for (const auto& [name, member] : kDescriptions)
        if (control == name) return &(f.*member);
    return nullptr;
}

// The refusal flag of a code entry whose row the employee must own.
std::uint8_t* refusal_of(UpdatePREmp& f, std::string_view entry) {
    static const std::pair<const char*, std::uint8_t UpdatePREmp::*> kFlags[] = {
        {"?PRE:WCOMPSTATE", &UpdatePREmp::WCompStateRefused},
        {"?PRE:LBSTATE", &UpdatePREmp::LBStateRefused},
        {"?PRE:UNEMPSTATE", &UpdatePREmp::UnempStateRefused},
        {"?PRE:DEFAULTLOCALITY1", &UpdatePREmp::Locality1Refused},
        {"?PRE:DEFAULTLOCALITY2", &UpdatePREmp::Locality2Refused},
    };
    for (const auto& [name, member] : kFlags)
        if (entry == name) return &(f.*member);
    return nullptr;
}

// Controls of the wages that follow the pay type.
constexpr const char* kHourlyControls[] = {"?PRE:REGULARRATE:PROMPT",           "?PRE:REGULARRATE",
                                           "?PRE:OVERTIMERATE:PROMPT",          "?PRE:OVERTIMERATE",
                                           "?PRE:PREMIUMRATE:PROMPT",           "?PRE:PREMIUMRATE",
                                           "?PRE:LASTRAISEHOURLYAMOUNT:PROMPT", "?PRE:LASTRAISEHOURLYAMOUNT"};
constexpr const char* kSalaryControls[] = {"?PRE:YEARLYSALARY:PROMPT",          "?PRE:YEARLYSALARY",
                                           "?PRE:HOURSPERPAYPERIOD:PROMPT",     "?PRE:HOURSPERPAYPERIOD",
                                           "?PRE:LASTRAISEANNUALAMOUNT:PROMPT", "?PRE:LASTRAISEANNUALAMOUNT"};

// Sub-forms of buttons: the buffer goes to them and comes back shown.
constexpr std::pair<const char*, const char*> kSubForms[] = {
    {"?PASSWORDBUTTON", "EditOVPassword"},
    {"?W4BUTTON", "UpdatePREmpW4"},
    {"?CHARGERATES", "UpdatePREmpBillingRates"},
};

// Print buttons of the note, dependent and history lists: what they hand LIMITPRINTNOTES.
constexpr std::pair<const char*, const char*> kPrints[] = {
    {"?PRINTNOTES", "Employee"},
    {"?PRINTDEPENDENTS", "EmployeeD"},
    {"?PRINTHISTORY", "EmployeeH"},
};

// Double-clicks that press a list's view button.
constexpr std::pair<const char*, const char*> kDoubleClicks[] = {
    {"?FRINGELIST", "?VIEWPRPRIORF"},
    {"?PAYHISTORYLIST", "?VIEWPAYMENTHISTORY"},
};

}  // namespace

std::unique_ptr<EmployeeFormPart> MakeEmployeeActionsPart(UpdatePREmp& form) {
    return std::make_unique<EmployeeActionsPart>(form);
}

EmployeeActionsPart::EmployeeActionsPart(UpdatePREmp& f) : EmployeeFormPart(f) {}

// ---- helpers -------------------------------------------------------------------------------------

int EmployeeActionsPart::field() const {
    return form.field();
}

bool EmployeeActionsPart::final_pass() const {
    return form.accept_all();
}

void EmployeeActionsPart::update() {
    form.window().update();
}

void EmployeeActionsPart::reset() {
    form.reset(true);
}

bool EmployeeActionsPart::has(const char* control) const {
    return form.window().find(control) != nullptr;
}

void EmployeeActionsPart::display(const char* control) {
    if (const int n = form.window().number(control)) form.window().display(n);
}

void EmployeeActionsPart::show(const char* control, bool visible) {
    if (auto* c = form.window().find(control)) c->hidden = !visible;
}

// ---- start-up ------------------------------------------------------------------------------------

int EmployeeActionsPart::init() {
    auto& w = form.window();
    for (const auto& c : CodeEntries()) {
        if (!has(c.entry)) continue;
        const CodeEntry* e = &c;
        form.add_lookup({.entry = c.entry,
                         .find =
                             [this, e](const Value& v) {
                                 if (e->rule == CodeRule::CostCode)
                                     cost_suffix_.clear();  // typed: no kept suffix
                                 return CodeExists(*e, v);
                             },
                         .picked = [e] { return PickedCode(*e); },
                         .number = c.picker,
                         .button = has(c.button) ? c.button : "",
                         .position =
                             [this, e](const Value& v) {
                                 if (e->rule == CodeRule::CostCode)
                                     cost_suffix_ = CostCodeSuffix(v.as_text());
                                 PositionCode(*e, v);
                             },
                         .after = [this, e] { code_looked_up(*e); }});
    }
    for (const auto& c : CaseFields())
        if (auto* entry = w.find(c.control)) entry->alerted_keys.push_back(key::Ctrl + key::MouseLeft);
    for (const auto& d : DateBoxes()) {
        auto* entry = w.find(d.entry);
        if (!entry) continue;
        entry->alerted_keys.push_back(key::F2);
        if (d.date_keys)
            for (int k = 1; k < key::Alt; ++k)
                if (IsDateKey(k)) entry->alerted_keys.push_back(k);
    }
    if (auto* photo = w.find("?PHOTOFILE")) photo->alerted_keys.push_back(key::F2);
    add_handlers();
    return Benign;
}

void EmployeeActionsPart::add_handlers() {
    const std::pair<const char*, Handler> before[] = {
        {"?PRE:EMPLOYEEID", &EmployeeActionsPart::employee_id},
        {"?PRE:FIRSTNAME", &EmployeeActionsPart::name_part},
        {"?PRE:MIDDLE", &EmployeeActionsPart::name_part},
        {"?PRE:LASTNAME", &EmployeeActionsPart::name_part},
        {"?PRE:SUFFIX", &EmployeeActionsPart::name_part},
        {"?PRE:PREFERREDNAME", &EmployeeActionsPart::name_part},
        {"?PRE:PHONE", &EmployeeActionsPart::edit_phone},
        {"?PRE:PHONE2", &EmployeeActionsPart::edit_phone},
        {"?PRE:EMERGENCYCONTPHONE", &EmployeeActionsPart::edit_phone},
        {"?PRE:ZIP", &EmployeeActionsPart::edit_zip},
        {"?PRE:PHYSICALZIP", &EmployeeActionsPart::edit_zip},
        {"?SENDEMAIL", &EmployeeActionsPart::send_email},
        {"?MAPADDRESS", &EmployeeActionsPart::map_address},
        {"?MAPPHYSICALADDRESS", &EmployeeActionsPart::map_physical_address},
        {"?PRE:STATE", &EmployeeActionsPart::mailing_state},
        {"?CLASSCOLOR", &EmployeeActionsPart::classification_colour},
        {"?HEALTHCOVERAGE", &EmployeeActionsPart::health_coverage},
        {"?PRE:PAYPERIODS", &EmployeeActionsPart::pay_periods},
        {"?DIRECTDEPOSIT", &EmployeeActionsPart::bank_list},
        {"?PRE:PAYTYPE", &EmployeeActionsPart::pay_type},
        {"?PRE:OVERTIMERATE", &EmployeeActionsPart::rate_factor},
        {"?PRE:PREMIUMRATE", &EmployeeActionsPart::rate_factor},
        {"?PRE:CLASSIFICATION", &EmployeeActionsPart::classification_taken},
        {"?LOOKUPFILE", &EmployeeActionsPart::choose_photo},
        {"?PRE:TAXSTATE", &EmployeeActionsPart::state_picker_employee},
        {"?CALLLOOKUP", &EmployeeActionsPart::state_picker_employee},
        {"?PRE:WCOMPSTATE", &EmployeeActionsPart::state_picker_employee},
        {"?CALLLOOKUP:2", &EmployeeActionsPart::state_picker_employee},
        {"?PRE:UNEMPSTATE", &EmployeeActionsPart::state_picker_employee},
        {"?CALLLOOKUP:3", &EmployeeActionsPart::state_picker_employee},
        {"?CALLLOOKUP:DEFAULTCOSTCODE", &EmployeeActionsPart::cost_code_picker_job},
    };
    const std::pair<const char*, Handler> after[] = {
        {"?PRE:DIFFERENTPHYSICALADDRESS", &EmployeeActionsPart::physical_address},
        {"?PRINTENVELOPE", &EmployeeActionsPart::print_envelope},
        {"?PRE:SSN", &EmployeeActionsPart::duplicate_ssn},
        {"?PRE:CLASSIFICATION", &EmployeeActionsPart::classification_done},
        {"?PRE:BIRTHDATE", &EmployeeActionsPart::birth_date},
        {"?DIRECTDEPOSIT", &EmployeeActionsPart::direct_deposit},
        {"?PHOTOFILE", &EmployeeActionsPart::photo_file},
        {"?PRE:YEARLYSALARY", &EmployeeActionsPart::yearly_salary},
        {"?PRE:REGULARRATE", &EmployeeActionsPart::regular_rate},
        {"?PRE:COMMISSION", &EmployeeActionsPart::commission},
        {"?EDITUSERDEFINED", &EmployeeActionsPart::user_defined_captions},
    };
    const auto& w = form.window();
    auto add = [&w](std::map<int, Handler>& to, const char* control, Handler h) {
        if (const int n = w.number(control)) to[n] = h;
    };
    for (const auto& [control, h] : before) add(before_, control, h);
    for (const auto& [control, h] : after) add(after_, control, h);
    for (const auto& d : DateBoxes()) add(after_, d.calendar, &EmployeeActionsPart::calendar);
    for (const auto& [button, procedure] : kSubForms) add(after_, button, &EmployeeActionsPart::sub_form);
    for (const auto& [button, job] : kPrints) add(after_, button, &EmployeeActionsPart::print_list);
}

// ---- events --------------------------------------------------------------------------------------

int EmployeeActionsPart::take_event() {
    // The five exports are this part's, also of an empty list: taken before the lists see the event.
    if (form.event() == event::Accepted)
        if (const auto* e = ExportOfButton(form, field())) {
            (void)SendEmployeeList(form, *e);
            return Notify;
        }
    return Benign;
}

int EmployeeActionsPart::take_accepted() {
    const auto it = before_.find(field());
    return it == before_.end() ? Benign : (this->*(it->second))();
}

int EmployeeActionsPart::accepted() {
    if (!CheckEmployeeRows(field())) return Notify;
    const auto it = after_.find(field());
    return it == after_.end() ? Benign : (this->*(it->second))();
}

int EmployeeActionsPart::take_field_event() {
    if (form.event() != event::AlertKey) return Benign;
    auto& w = form.window();
    const int f = field();
    const int k = form.keycode();
    if (k == key::Ctrl + key::MouseLeft) {
        for (const auto& c : CaseFields()) {
            if (w.number(c.control) != f) continue;
            auto& entry = w.control(f);
            const auto remembered = call("GETCASE", {Value(std::string("000") + c.key)});
            const std::string mode =
                CaseMode(remembered ? remembered->as_text() : std::string(), entry.upper, entry.capitalized);
            const std::string chosen = CaseMenu(mode).ask(form);
            if (chosen.empty()) return Benign;
            if (chosen == "DEF") entry.upper = entry.capitalized = false;
            if (chosen == "CAP") entry.capitalized = true;
            if (chosen == "UPR") entry.upper = true;
            if (chosen != mode) call("GETCASE", {Value(chosen + c.key)});
            return Benign;
        }
        return Benign;
    }
    for (const auto& d : DateBoxes()) {
        if (w.number(d.entry) != f) continue;
        if (k == key::F2) {
            form.post(event::Accepted, d.calendar);
            return Benign;
        }
        if (d.date_keys && IsDateKey(k)) {
            w.update(f);
            const Value day = Access_PREmp().Get(d.field).value_or(Value(0));
            if (const auto edited = call("EDITDATE", {day, Value(std::to_string(k))}))
                (void)Access_PREmp().Put(d.field, *edited);
            w.display(f);
        }
        return Benign;
    }
    if (k == key::F2 && f && f == w.number("?PHOTOFILE")) form.post(event::Accepted, "?LOOKUPFILE");
    return Benign;
}

int EmployeeActionsPart::take_new_selection() {
    if (form.keycode() != key::MouseLeft2) return Benign;
    for (const auto& [list, button] : kDoubleClicks)
        if (const int n = form.window().number(list); n && n == field()) {
            form.post(event::Accepted, button);  // also on an empty list: the button decides
            return Benign;
        }
    return Benign;
}

// ---- form routines -------------------------------------------------------------------------------

void EmployeeActionsPart::RebuildDisplayName() {
    PRE.FullName = BuildDisplayName(PRE);
    display("?PRE:FULLNAME");
    form.window().title = EmployeeFormTitle(form.Request() == ChangeRecord, PRE.FullName.clip());
}

void EmployeeActionsPart::ShowEmployeeAge() {
    form.AgeString = AgeText(PRE.BirthDate, today());
    display("?LOC:AGESTRING");
}

void EmployeeActionsPart::ShowClassificationColor() {
    auto* entry = form.window().find("?PRE:CLASSIFICATION");
    if (!entry) return;
    auto& f = Access_DROPLIST();
    DPL = DROPLISTRecord{};
    DPL.FIELDNAME = kClassificationField;
    f.Set(DPL_KEYFIELDNAME, DPL_KEYFIELDNAME);
    while (f.Next() == data::Level::Benign && DPL.FIELDNAME == kClassificationField)
        if (DPL.STRINGVAL == PRE.Classification.str() && DPL.Color != 0) entry->font.colour = DPL.Color;
    form.window().display(entry->number());
}

bool EmployeeActionsPart::CheckEmployeeRows(int control) {
    if (!control) return true;
    const CodeEntry* c = CodeEntryOf(form.window().control(control).name());
    if (!c || (c->rule != CodeRule::StateRow && c->rule != CodeRule::LocalityRow)) return true;
    const std::string code = clip(CodeValue(*c).as_text());
    if (code.empty()) return true;
    std::uint8_t* refused = refusal_of(form, c->entry);
    const bool state = c->rule == CodeRule::StateRow;
    const auto* save = form.part<EmployeeSavePart>();
    const bool added_with_save = state && save && save->adds_state(code);
    if (added_with_save ||
        (state ? EmployeeHasState(PRE.EmployeeID, code) : EmployeeHasLocality(PRE.EmployeeID, code))) {
        if (refused) *refused = 0;
        return true;
    }
    if (GLO.AUDIBLEBEEPS) beep();
    if (state) {
        const bool unemployment = std::string_view(c->entry) == "?PRE:UNEMPSTATE";
        message(std::string(unemployment ? "The State Entered (" : "The state entered (") + code +
                    ") has not been set up for this employee.  To use this state, you must first add the "
                    "state to "
                    "the State Tab for this employee.",
                "Invalid State ID", Icon::Exclamation);
    } else {
        message("The locality entered (" + code +
                    ") has not been set up for this employee.  To use this locality, you must first add the "
                    "locality to the Locality Tab for this employee.",
                "Invalid Locality ID", Icon::Exclamation);
    }
    if (refused) *refused = 1;
    form.select(control);
    return false;
}

void EmployeeActionsPart::code_looked_up(const CodeEntry& c) {
    reset();
    const Value code = CodeValue(c);
    const bool blank = clip(code.as_text()).empty() || (code.is_number() && code.as_decimal().is_zero());
    switch (c.rule) {
        case CodeRule::Described:
        case CodeRule::Job:
            // a cleared code keeps the description shown, a cleared job clears its name
            if (blank && c.rule == CodeRule::Described) break;
            if (auto* text = description_of(form, c.description)) *text = CodeDescription(c);
            display(c.description);
            break;
        case CodeRule::CostCode:
            if (!blank) {
                PRE.DefaultCostCode = CostCodeWithSuffix(PRE.DefaultCostCode.str(), cost_suffix_);
                display(c.entry);
            }
            cost_suffix_.clear();
            if (auto* text = description_of(form, c.description)) *text = CodeDescription(c);
            display(c.description);
            break;
        case CodeRule::TaxState:
            if (final_pass() || blank) break;
            {
                const char marital =
                    form.MaritalText.empty() ? (PRE.MaritalStatus ? 'M' : 'S') : form.MaritalText[0];
                if (PRE.EmployeeID != 0 && AddEmployeeState(PRE.EmployeeID, PRE.TaxState.str(), marital))
                    reset();
                if (form.Request() == InsertRecord) {
                    PRE.WCompState = PRE.TaxState.str();
                    PRE.UnempState = PRE.TaxState.str();
                    PRE.LBState = PRE.TaxState.str();
                }
                form.window().display();
            }
            break;
        case CodeRule::StateRow:
        case CodeRule::LocalityRow:
            break;  // checked when the entry is accepted
    }
}

// ---- the General tab -----------------------------------------------------------------------------

int EmployeeActionsPart::employee_id() {
    if (final_pass()) return Benign;
    const auto other = EmployeeWithId(PRE.EmployeeID);
    // a free id starts empty: rows an earlier employee of the id left behind go
    if (!other) {
        (void)RemoveRowsOfNoEmployee(PRE.EmployeeID, form.procedure());
        return Benign;
    }
    beep();
    // an executive's name stays hidden from users without the executive right
    message("Employee number " + std::to_string(other->id) + (MayName(*other) ? ", " + other->name : "") +
                " already exists.|Please enter another employee number.",
            "Employee Already Exists", Icon::Exclamation);
    PRE.EmployeeID = 0;
    display("?PRE:EMPLOYEEID");
    form.select("?PRE:EMPLOYEEID");
    return Notify;
}

int EmployeeActionsPart::name_part() {
    RebuildDisplayName();
    return Benign;
}

int EmployeeActionsPart::edit_phone() {
    static const std::pair<const char*, FixedString<20> PREmpRecord::*> kPhones[] = {
        {"?PRE:PHONE", &PREmpRecord::Phone},
        {"?PRE:PHONE2", &PREmpRecord::Phone2},
        {"?PRE:EMERGENCYCONTPHONE", &PREmpRecord::EmergencyContPhone},
    };
    for (const auto& [control, member] : kPhones)
        if (form.window().number(control) == field()) {
            if (const auto edited = call("EDITPHONENUM", {Value((PRE.*member).str())}))
                PRE.*member = edited->as_text();
            display(control);
        }
    return Benign;
}

int EmployeeActionsPart::edit_zip() {
    static const std::pair<const char*, FixedString<10> PREmpRecord::*> kZips[] = {
        {"?PRE:ZIP", &PREmpRecord::Zip},
        {"?PRE:PHYSICALZIP", &PREmpRecord::PhysicalZip},
    };
    for (const auto& [control, member] : kZips)
        if (form.window().number(control) == field()) {
            if (const auto edited = call("EDITZIPCODE", {Value((PRE.*member).str())}))
                PRE.*member = edited->as_text();
            display(control);
        }
    return Benign;
}

int EmployeeActionsPart::send_email() {
    const auto usable = [](const FixedString<60>& a) { return a.str().find('@') != std::string::npos; };
    const bool first = usable(PRE.Email), second = usable(PRE.Email2);
    std::string address;
    if (first && second) {
        const unsigned which =
            message("1.   " + PRE.Email.clip() + "|2.   " + PRE.Email2.clip(), "Send email to which address?",
                    Icon::Question, "Email &1|Email &2|&Cancel");
        if (which != 1 && which != 2) return Notify;
        address = which == 1 ? PRE.Email.clip() : PRE.Email2.clip();
    } else if (first || second) {
        address = first ? PRE.Email.clip() : PRE.Email2.clip();
    } else {
        message("Please enter a valid email address.", "Unable to Send Email", Icon::Information);
        return Notify;
    }
    ReportFilter = "Email to " + PRE.FullName.clip() + " <" + address + ">";
    if (user_email_setting() == "None") {
        call("SENDVIAEMAILCLIENT", {Value(address), Value(PRE.FullName.str())});
    } else {
        call("SENDEMAILMESSAGE");
    }
    return Benign;
}

int EmployeeActionsPart::map_address() {
    if (!PRE.Address1.empty()) {
        JOBFIELD = "Employee";
        call("DISPLAYMAP");
    }
    form.select("?PRE:ADDRESS1");
    return Benign;
}

int EmployeeActionsPart::map_physical_address() {
    // the mailing address line decides, also for the physical map
    if (!PRE.Address1.empty()) {
        JOBFIELD = "EmployeePh";
        call("DISPLAYMAP");
    }
    form.select("?PRE:PHYSICALADDRESS");
    return Benign;
}

int EmployeeActionsPart::mailing_state() {
    if (final_pass()) return Benign;
    if (form.Request() != InsertRecord) {
        if (PRE.TaxState == PRE.State.str()) return Benign;
        if (message("Do you want to change the employee's |Tax State to " + PRE.State.str() + "?",
                    "Change Tax State?", Icon::Question, "&Yes|&No") != 1)
            return Benign;
    }
    PRE.TaxState = PRE.State.str();
    PRE.WCompState = PRE.State.str();
    PRE.LBState = PRE.State.str();
    PRE.UnempState = PRE.State.str();
    // a new employee without an id yet has no rows to own
    if (!PRE.State.empty() && PRE.EmployeeID != 0) AddEmployeeState(PRE.EmployeeID, PRE.State.str());
    form.window().display();
    return Benign;
}

// ---- the Personal and Rates tabs -----------------------------------------------------------------

int EmployeeActionsPart::classification_colour() {
    if (PRE.Classification.empty()) {
        message("Please enter a classification first.", "No Classification", Icon::Information);
        return Benign;
    }
    auto& f = Access_DROPLIST();
    DPL = DROPLISTRecord{};
    DPL.FIELDNAME = kClassificationField;
    f.Set(DPL_KEYFIELDNAME, DPL_KEYFIELDNAME);
    bool found = false;
    while (!found && f.Next() == data::Level::Benign && DPL.FIELDNAME == kClassificationField)
        found = DPL.STRINGVAL == PRE.Classification.str();
    if (!found) {
        (void)f.PrimeRecord();
        DPL.FIELDNAME = kClassificationField;
        DPL.STRINGVAL = PRE.Classification.str();
        (void)f.TryInsert();
    }
    const auto colour = colour_dialog("Choose Font Color", DPL.Color);
    if (!colour) return Benign;
    DPL.Color = static_cast<std::int32_t>(*colour);
    if (f.TryUpdate() != data::Level::Benign) data::ShowFailure(clip(data::error()) + " Saving DropList");
    ShowClassificationColor();
    return Benign;
}

int EmployeeActionsPart::health_coverage() {
    // The same fields the health-coverage reporting window keeps: the months and line 14's
    // plan start month (characters 29-30).
    ReportFilter = padded(PRE.CoverageMonths.str(), 13) + padded(PRE.Line14Codes.str(), 30).substr(28, 2) +
                   PRE.FullName.str();
    call("UpdateHealthCoverageDetail");
    if (ReportFilter.empty()) return Benign;  // cancelled: the window hands back nothing
    const std::string answer = padded(ReportFilter.str(), 15);
    PRE.CoverageMonths = answer.substr(0, 4) == "None" ? std::string() : answer.substr(0, 13);
    PRE.Line14Codes = padded(PRE.Line14Codes.str(), 28).substr(0, 28) + answer.substr(13, 2);
    return Benign;
}

int EmployeeActionsPart::pay_periods() {
    const Decimal periods = PRE.PayPeriods;
    for (int standard : {52, 26, 24, 12, 4})
        if (periods == Decimal(standard)) return Benign;
    if (periods > Decimal(2)) {
        beep();
        message(
            "You have entered a non-standard |number of pay periods per year.|This will disable the Standard "
            "|Deduction Frequency feature.",
            "Non-Standard Pay Periods...", Icon::Exclamation);
    }
    return Benign;
}

int EmployeeActionsPart::bank_list() {
    BuildBankList();
    return Benign;
}

int EmployeeActionsPart::pay_type() {
    const std::string type = PRE.PayType.clip();
    const bool hourly = type == "Hourly", salary = type == "Salary";
    if (!hourly && !salary && type != "Piecework" && type != "Commission") return Benign;
    for (const char* c : kHourlyControls) show(c, hourly);
    for (const char* c : kSalaryControls) show(c, salary);
    return Benign;
}

int EmployeeActionsPart::rate_factor() {
    if (final_pass()) return Benign;
    double& rate = field() == form.window().number("?PRE:OVERTIMERATE") ? PRE.OvertimeRate : PRE.PremiumRate;
    const Decimal typed = Decimal::from_double(rate);
    // 0.15 stands for 1.5 times the regular rate, 0.2 for twice it
    if (typed > Decimal::from_text("0.01") && typed < Decimal(1)) {
        rate = (Decimal::from_double(PRE.RegularRate) * typed * Decimal(10)).to_double();
        form.window().display();
    }
    return Benign;
}

int EmployeeActionsPart::state_picker_employee() {
    ReportFilter = std::to_string(PRE.EmployeeID);
    return Benign;
}

int EmployeeActionsPart::cost_code_picker_job() {
    JOBFIELD = PRE.DefaultJob.str();
    return Benign;
}

int EmployeeActionsPart::classification_taken() {
    if (!final_pass()) form.ClassificationAccepted = 1;
    return Benign;
}

int EmployeeActionsPart::choose_photo() {
    form.PreviousPhotoFile = form.PhotoFile;
    FileDialogRequest ask;
    ask.title = "Select an Image File";
    ask.patterns = "Picture Files|*.bmp;*.gif;*.jpg|All Files|*.*";
    ask.file = form.PhotoFile;
    const auto chosen = file_dialog(ask);
    if (!chosen || chosen->empty()) return Benign;
    form.PhotoFile = *chosen;
    form.post(event::Accepted, "?PHOTOFILE");
    return Benign;
}

// ---- after the framework -------------------------------------------------------------------------

int EmployeeActionsPart::physical_address() {
    show("?PHYSICALADDRESSGROUP", PRE.DIFFERENTPHYSICALADDRESS != 0);
    reset();
    return Benign;
}

int EmployeeActionsPart::print_envelope() {
    update();
    std::string owner = "PREmp";
    if (PRE.DIFFERENTPHYSICALADDRESS) {
        const unsigned which = message("Print Envelope / Label for which employee address?", "Select Address",
                                       Icon::Question, "Address &1|Address &2|&Cancel");
        if (which != 1 && which != 2) return Notify;
        if (which == 2) owner = "PREmp2";
    }
    ReportFilter = padded(owner, 10) + std::to_string(PRE.EmployeeID);
    call("BROWSEENVELOPE");
    return Benign;
}

int EmployeeActionsPart::duplicate_ssn() {
    if (final_pass() || PRE.SSN == 0) return Benign;
    if (!core::WarnsDuplicateSsn()) return Benign;
    const auto other = OtherEmployeeWithSSN(PRE.SSN, PRE.EmployeeID);
    if (!other) return Benign;
    message(core::DuplicateSsnText(PRE.SSN, other->id, other->name, other->executive, "|"),
            "Duplicate SSN Found", Icon::Information);
    return Benign;
}

int EmployeeActionsPart::classification_done() {
    form.ClassificationAccepted = 0;
    return Benign;
}

int EmployeeActionsPart::birth_date() {
    ShowEmployeeAge();
    return Benign;
}

int EmployeeActionsPart::calendar() {
    for (const auto& d : DateBoxes()) {
        if (form.window().number(d.calendar) != field()) continue;
        update();
        const Day now = static_cast<Day>(Access_PREmp().Get(d.field).value_or(Value(0)).as_int());
        if (const auto picked = framework::calendar("Select a Date", now)) {
            (void)Access_PREmp().Put(d.field, Value(static_cast<long long>(*picked)));
            display(d.entry);
        }
        reset();
        if (std::string_view(d.field) == "BirthDate") ShowEmployeeAge();
    }
    return Benign;
}

int EmployeeActionsPart::sub_form() {
    for (const auto& [button, procedure] : kSubForms)
        if (form.window().number(button) == field()) {
            update();
            call(procedure);
            reset();
        }
    return Benign;
}

int EmployeeActionsPart::direct_deposit() {
    update();
    call("UpdateDirectDeposit");
    reset();
    return Benign;
}

int EmployeeActionsPart::photo_file() {
    if (final_pass()) return Benign;
    display("?PHOTOFILE");
    if (auto* image = form.window().find("?IMAGE1"))
        image->text = clip(form.PhotoFile).empty() ? std::string("~NoEmpPhoto.bmp") : form.PhotoFile;
    form.PhotoChanged = 1;  // the save writes, replaces or deletes the photograph row
    return Benign;
}

int EmployeeActionsPart::yearly_salary() {
    // a new employee's first salary is no raise
    if (final_pass() || form.Request() != ChangeRecord) return Benign;
    const Decimal old = form.Snapshot.field("YearlySalary").as_decimal();
    const Decimal now = PRE.YearlySalary;
    if (now > old) {
        PRE.LASTRAISEANNUALAMOUNT = now - old;
        PRE.LASTRAISEDATE = today();
        display("?PRE:LASTRAISEANNUALAMOUNT");
        display("?PRE:LASTRAISEDATE");
    }
    return Benign;
}

int EmployeeActionsPart::regular_rate() {
    if (final_pass()) return Benign;
    const Decimal rate = Decimal::from_double(PRE.RegularRate);
    core::SetRegularRate(PRE, rate);
    form.window().display();
    const Decimal old =
        form.Request() == ChangeRecord ? form.Snapshot.field("RegularRate").as_decimal() : Decimal();
    if (!old.is_zero() && old != rate) {
        PRE.LASTRAISEHOURLYAMOUNT = rate - old;
        PRE.LASTRAISEDATE = today();
        display("?PRE:LASTRAISEHOURLYAMOUNT");
        display("?PRE:LASTRAISEDATE");
    }
    return Benign;
}

int EmployeeActionsPart::commission() {
    const bool on = PRE.COMMISSION != 0;
    for (const char* c : {"?PRE:COMMISSIONRATE:PROMPT", "?PRE:COMMISSIONRATE"})
        if (auto* control = form.window().find(c)) control->disabled = !on;
    reset();
    return Benign;
}

int EmployeeActionsPart::user_defined_captions() {
    auto& w = form.window();
    const auto* check = w.find("?EDITUSERDEFINED");
    const bool editing = check && check->checked;
    for (int n = 1; n <= 15; ++n) {
        const std::string entry = "?USD:U" + std::to_string(n);
        show(entry.c_str(), editing);
        show((entry + ":2").c_str(), !editing);
    }
    reset();
    form.select(editing ? "?USD:U1" : "?PRE:UD1");
    return Benign;
}

int EmployeeActionsPart::print_list() {
    for (const auto& [button, job] : kPrints)
        if (form.window().number(button) == field()) {
            update();
            JOBFIELD = job;
            ReportFilter = std::to_string(PRE.EmployeeID);
            call("LIMITPRINTNOTES");
        }
    return Benign;
}

}  // namespace qal::employees

// One history entry of an employee, with the OSHA recordable case it may describe (second tab),
// from which Form 301 prints at once. Automatic entries are shown and never changed here.
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "employees/EmployeeRowForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/relation_manager.h"
#include "platform/framework/keys.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 70> controls{{
    {K::Sheet, "?SHEET1", ""},
    {K::Tab, "?TAB1", "Standard History Entry", "?SHEET1"},
    {K::Prompt, "?PREH:DATE:PROMPT", "Date", "?TAB1"},
    {K::Entry, "?PREH:DATE", "", "?TAB1", "@d1"},
    {K::Button, "?CALENDAR", "...", "?TAB1"},
    {K::Prompt, "?PREH:TYPE:PROMPT", "Type", "?TAB1"},
    {K::Entry, "?PREH:TYPE", "", "?TAB1", "@s10"},
    {K::Prompt, "?PREH:NEWWAGE:PROMPT", "New Wage", "?TAB1"},
    {K::Entry, "?PREH:NEWWAGE", "", "?TAB1", "@n19.2b"},
    {K::Prompt, "?PREH:DESCRIPTION:PROMPT", "Description", "?TAB1"},
    {K::Entry, "?PREH:DESCRIPTION", "", "?TAB1", "@s100"},
    {K::Prompt, "?PREH:MEMO:PROMPT", "Notes", "?TAB1"},
    {K::Text, "?PREH:MEMO", "", "?TAB1", "@s1000"},
    {K::String, "?DISPLAYONLY", "Information is for display only, changes will not be saved", "?TAB1"},
    {K::Tab, "?TAB2", "OSHA Reportable Injury or Illness Information", "?SHEET1"},
    {K::Group, "?PHYSICIANGROUP", "Physician or other health care professional", "?TAB2"},
    {K::Prompt, "?PREH:PHYSICIAN:PROMPT", "Care Provider", "?PHYSICIANGROUP"},
    {K::Entry, "?PREH:PHYSICIAN", "", "?PHYSICIANGROUP", "@s30"},
    {K::Prompt, "?PREH:FACILITY:PROMPT", "Facility", "?PHYSICIANGROUP"},
    {K::Entry, "?PREH:FACILITY", "", "?PHYSICIANGROUP", "@s30"},
    {K::Prompt, "?PREH:FACILITYADDRESS:PROMPT", "Address", "?PHYSICIANGROUP"},
    {K::Entry, "?PREH:FACILITYADDRESS", "", "?PHYSICIANGROUP", "@s30"},
    {K::Prompt, "?PREH:FACILITYCITY:PROMPT", "City State Zip", "?PHYSICIANGROUP"},
    {K::Entry, "?PREH:FACILITYCITY", "", "?PHYSICIANGROUP", "@s20"},
    {K::Entry, "?PREH:FACILITYSTATE", "", "?PHYSICIANGROUP", "@s2"},
    {K::Entry, "?PREH:FACILITYZIP", "", "?PHYSICIANGROUP", "@s10"},
    {K::Check, "?PREH:EMERGENCYROOM", "Employee was treated in an emergency room", "?PHYSICIANGROUP"},
    {K::Check, "?PREH:INPATIENT", "Employee was hospitalized overnight as an in-patient", "?PHYSICIANGROUP"},
    {K::Group, "?CASEGROUP", "Information About the Case", "?TAB2"},
    {K::Prompt, "?PREH:CASENO:PROMPT", "Case Number from the Log", "?CASEGROUP"},
    {K::Entry, "?PREH:CASENO", "", "?CASEGROUP", "@s20"},
    {K::Prompt, "?PREH:DATE:2:PROMPT", "Date of injury or illness", "?CASEGROUP"},
    {K::Entry, "?PREH:DATE:2", "", "?CASEGROUP", "@d1b"},
    {K::Button, "?CALENDAR:2", "...", "?CASEGROUP"},
    {K::Prompt, "?PREH:STARTTIME:PROMPT", "Time employee began to work", "?CASEGROUP"},
    {K::Entry, "?PREH:STARTTIME", "", "?CASEGROUP", "@T3b"},
    {K::Prompt, "?PREH:EVENTTIME:PROMPT", "Time of event", "?CASEGROUP"},
    {K::Entry, "?PREH:EVENTTIME", "", "?CASEGROUP", "@t3b"},
    {K::Prompt, "?PREH:LOCATION:PROMPT", "Location", "?CASEGROUP"},
    {K::Entry, "?PREH:LOCATION", "", "?CASEGROUP", "@s40"},
    {K::Prompt, "?PREH:DEATHDATE:PROMPT", "Date of death", "?CASEGROUP"},
    {K::Entry, "?PREH:DEATHDATE", "", "?CASEGROUP", "@d1b"},
    {K::Button, "?CALENDAR:3", "...", "?CASEGROUP"},
    {K::Group, "?COMPLETEDGROUP", "Completed by", "?TAB2"},
    {K::Prompt, "?PREH:COMPLETEDBY:PROMPT", "Name", "?COMPLETEDGROUP"},
    {K::Entry, "?PREH:COMPLETEDBY", "", "?COMPLETEDGROUP", "@s30"},
    {K::Prompt, "?PREH:TITLE:PROMPT", "Title", "?COMPLETEDGROUP"},
    {K::Entry, "?PREH:TITLE", "", "?COMPLETEDGROUP", "@s20"},
    {K::Prompt, "?PREH:PHONE:PROMPT", "Phone", "?COMPLETEDGROUP"},
    {K::Entry, "?PREH:PHONE", "", "?COMPLETEDGROUP", "@s14"},
    {K::Prompt, "?PREH:COMPLETIONDATE:PROMPT", "Date", "?COMPLETEDGROUP"},
    {K::Entry, "?PREH:COMPLETIONDATE", "", "?COMPLETEDGROUP", "@d1b"},
    {K::Button, "?CALENDAR:4", "...", "?COMPLETEDGROUP"},
    {K::Group, "?INCIDENTGROUP", "Incident Details", "?TAB2"},
    {K::Prompt, "?LOC:CLASSIFICATION:PROMPT", "Classify the case", "?INCIDENTGROUP"},
    {K::DropList, "?LOC:CLASSIFICATION", "", "?INCIDENTGROUP", "@s30"},
    {K::Prompt, "?LOC:INJURYTYPE:PROMPT", "Injury/Illness", "?INCIDENTGROUP"},
    {K::DropList, "?LOC:INJURYTYPE", "", "?INCIDENTGROUP", "@s22"},
    {K::Prompt, "?PREH:DAYSAWAY:PROMPT", "Number of days away from work", "?INCIDENTGROUP"},
    {K::Spin, "?PREH:DAYSAWAY", "", "?INCIDENTGROUP", "@n_4b"},
    {K::Prompt, "?PREH:DAYSRESTRICTED:PROMPT", "Number of days transferred or restricted", "?INCIDENTGROUP"},
    {K::Spin, "?PREH:DAYSRESTRICTED", "", "?INCIDENTGROUP", "@n_4b"},
    {K::Prompt, "?PREH:DESCRIPTION:2:PROMPT", "Short injury or illness description for Log",
     "?INCIDENTGROUP"},
    {K::Entry, "?PREH:DESCRIPTION:2", "", "?INCIDENTGROUP", "@s100"},
    {K::Prompt, "?PREH:PREINCIDENT:PROMPT", "What was the employee doing just before the incident occurred?",
     "?INCIDENTGROUP"},
    {K::Text, "?PREH:PREINCIDENT", "", "?INCIDENTGROUP", "@s300"},
    {K::Prompt, "?PREH:WHATHAPPENED:PROMPT", "What happened?", "?INCIDENTGROUP"},
    {K::Text, "?PREH:WHATHAPPENED", "", "?INCIDENTGROUP", "@s300"},
    {K::Prompt, "?PREH:INJURYDESCRIPTION:PROMPT", "What was the injury or illness?", "?INCIDENTGROUP"},
    {K::Text, "?PREH:INJURYDESCRIPTION", "", "?INCIDENTGROUP", "@s300"},
}};

constexpr std::array<ControlSpec, 6> closing_controls{{
    {K::Prompt, "?PREH:OBJECTSUBSTANCE:PROMPT", "What object or substance directly harmed the employee?",
     "?INCIDENTGROUP"},
    {K::Text, "?PREH:OBJECTSUBSTANCE", "", "?INCIDENTGROUP", "@s100"},
    {K::Button, "?PRINTOSHA", "Print OSHA Form 301", "?TAB2"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
}};

constexpr std::array<FormField, 30> fields{{
    {"?PREH:DATE", "PREH:Date"},
    {"?PREH:TYPE", "PREH:Type"},
    {"?PREH:NEWWAGE", "PREH:NEWWAGE"},
    {"?PREH:DESCRIPTION", "PREH:Description"},
    {"?PREH:MEMO", "PREH:MEMO"},
    {"?PREH:PHYSICIAN", "PREH:Physician"},
    {"?PREH:FACILITY", "PREH:Facility"},
    {"?PREH:FACILITYADDRESS", "PREH:FacilityAddress"},
    {"?PREH:FACILITYCITY", "PREH:FacilityCity"},
    {"?PREH:FACILITYSTATE", "PREH:FacilityState"},
    {"?PREH:FACILITYZIP", "PREH:FacilityZip"},
    {"?PREH:EMERGENCYROOM", "PREH:EMERGENCYROOM"},
    {"?PREH:INPATIENT", "PREH:INPATIENT"},
    {"?PREH:CASENO", "PREH:CaseNo"},
    {"?PREH:DATE:2", "PREH:Date"},
    {"?PREH:STARTTIME", "PREH:STARTTIME"},
    {"?PREH:EVENTTIME", "PREH:EVENTTIME"},
    {"?PREH:LOCATION", "PREH:Location"},
    {"?PREH:DEATHDATE", "PREH:DEATHDATE"},
    {"?PREH:COMPLETEDBY", "PREH:CompletedBy"},
    {"?PREH:TITLE", "PREH:Title"},
    {"?PREH:PHONE", "PREH:Phone"},
    {"?PREH:COMPLETIONDATE", "PREH:COMPLETIONDATE"},
    {"?PREH:DAYSAWAY", "PREH:DAYSAWAY"},
    {"?PREH:DAYSRESTRICTED", "PREH:DAYSRESTRICTED"},
    {"?PREH:DESCRIPTION:2", "PREH:Description"},
    {"?PREH:PREINCIDENT", "PREH:PREINCIDENT"},
    {"?PREH:WHATHAPPENED", "PREH:WHATHAPPENED"},
    {"?PREH:INJURYDESCRIPTION", "PREH:INJURYDESCRIPTION"},
    {"?PREH:OBJECTSUBSTANCE", "PREH:OBJECTSUBSTANCE"},
}};

struct Code {
    const char* code;
    const char* text;
};
constexpr std::array<Code, 4> kClassifications{{{"1", "Death"},
                                                {"2", "Days away from work"},
                                                {"3", "Job transfer or restriction"},
                                                {"4", "Other recordable cases"}}};
constexpr std::array<Code, 6> kInjuryTypes{{{"I", "Injury"},
                                            {"S", "Skin disorder"},
                                            {"R", "Respiratory condition"},
                                            {"P", "Poisoning"},
                                            {"H", "Hearing loss"},
                                            {"O", "All other illnesses"}}};

template <std::size_t N>
std::string text_of(const std::array<Code, N>& table, const std::string& code) {
    for (const auto& c : table)
        if (code == c.code) return c.text;
    return {};
}

template <std::size_t N>
std::string code_of(const std::array<Code, N>& table, const std::string& text) {
    for (const auto& c : table)
        if (text == c.text) return c.code;
    return {};
}

template <std::size_t N>
void fill(Control& drop, const std::array<Code, N>& table) {
    for (const auto& c : table) drop.items.push_back({c.text, Value(std::string(c.text))});
}

}  // namespace

class UpdatePREmpHst final : public EmployeeRowForm {
  public:
    UpdatePREmpHst() : EmployeeRowForm("UpdatePREmpHst", Access_PREmpHst(), "PREH:EMPLOYEEID") {
        window_.add_controls(controls);
        window_.add_controls(closing_controls);
        bind_fields(fields);
        fill(control("?LOC:CLASSIFICATION"), kClassifications);
        fill(control("?LOC:INJURYTYPE"), kInjuryTypes);
        control("?LOC:CLASSIFICATION").bind(bind(classification_));
        control("?LOC:INJURYTYPE").bind(bind(injury_type_));
        for (const char* spin : {"?PREH:DAYSAWAY", "?PREH:DAYSRESTRICTED"}) {
            control(spin).low = Value(0);
            control(spin).high = Value(9999);
        }
        add_date("?PREH:DATE", "?CALENDAR", "PREH:Date");
        add_date("?PREH:DATE:2", "?CALENDAR:2", "PREH:Date");
        add_date("?PREH:DEATHDATE", "?CALENDAR:3", "PREH:DEATHDATE");
        add_date("?PREH:COMPLETIONDATE", "?CALENDAR:4", "PREH:COMPLETIONDATE");
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Employees.htm#pr_insert_or_change_an_employee_history_record");
        add_case_memory("?PREH:TYPE", "PREH:Type");
        add_case_memory("?PREH:DESCRIPTION", "PREH:Description");
        confirm_cancel = GLO.CONFIRMCANCEL != 0;
        keeps_place = true;
    }

    int take_accepted() override {
        if (field() == window_.number("?PRINTOSHA")) {
            print_form_301();
            return Benign;
        }
        return EmployeeRowForm::take_accepted();
    }

    int take_close_event() override {
        const int rc = EmployeeRowForm::take_close_event();
        // an entry stored only so that Form 301 could read it goes again when it is not added
        if (rc == Benign && stored_for_print_ && response != RequestCompleted) {
            PREH.RECORDID = stored_id_;
            if (Access_PREmpHst().TryFetch(PREH_KEYRECORDID) == data::Level::Benign)
                (void)Access_PREmpHst().TryDelete();
            stored_for_print_ = false;
        }
        return rc;
    }

  private:
    void prime_row() override {
        PREH.Date = today();
        PREH.COMPLETIONDATE = today();
        PREH.USERID = UserID.str();
        PREH.Type = "";
    }

    void opened() override {
        const bool automatic = request == ChangeRecord && PREH.Type.clip() == "Auto";
        control("?DISPLAYONLY").hidden = !automatic;
        control("?TAB2").hidden = automatic;
        if (automatic) {
            control("?OK").hidden = true;
            control("?CANCEL").text = "Close";
        } else if (!PREH.CaseNo.clip().empty()) {
            control("?SHEET1").choice = 2;
        }
        classification_ = text_of(kClassifications, std::to_string(PREH.Classification));
        injury_type_ = text_of(kInjuryTypes, PREH.InjuryType.clip());
        window_.display();
    }

    std::string title_for(int r) const override {
        switch (r) {
            case InsertRecord:
                return with_employee("Adding a History Record");
            case ChangeRecord:
                return with_employee("Changing a History Record");
            case ViewRecord:
                return "View Record";
            default:
                return with_employee("");
        }
    }

    bool ok_checks() override {
        if (core::RefusePayrollReadOnly()) return false;
        window_.update();
        if (!PREH.CaseNo.clip().empty() && PREH.COMPLETIONDATE == 0) {
            message("Please enter a completion date.", "Date Missing", Icon::Information);
            select("?PREH:COMPLETIONDATE");
            return false;
        }
        return true;
    }

    bool save() override {
        window_.update();
        if (const auto c = code_of(kClassifications, classification_); !c.empty())
            PREH.Classification = static_cast<std::uint8_t>(std::stoi(c));
        if (const auto t = code_of(kInjuryTypes, injury_type_); !t.empty()) PREH.InjuryType = t;
        if (!stored_for_print_) return EmployeeRowForm::save();
        const int asked = request;
        request = ChangeRecord;
        const bool ok = EmployeeRowForm::save();
        request = asked;
        if (ok) stored_for_print_ = false;
        return ok;
    }

    // Form 301 reads the entry from its file, so the entry is written as shown first; the
    // employee record is left to the employee form, whose buffer comes back unchanged.
    void print_form_301() {
        if (request == ViewRecord || core::RefusePayrollReadOnly()) return;
        window_.update();
        const unsigned paper =
            message("Print on Letter (8\u00bd x 11) or Legal (8\u00bd x 14)|paper size?",
                    "Please Select Paper Size", Icon::Question, std::string("Letter|Legal|&Cancel"), 1);
        if (paper != 1 && paper != 2) return;
        auto& history = Access_PREmpHst();
        if (request == InsertRecord && !stored_for_print_) {
            if (history.TryInsert() == data::Level::Benign) {
                stored_for_print_ = true;
                stored_id_ = PREH.RECORDID;
            }
        } else {
            (void)history.TryUpdate();
        }
        const std::uint32_t entry = PREH.RECORDID;
        const PREmpRecord employee = PRE;
        const auto employee_row = Access_PREmp().Position();

        auto& limits = Access_PRLimits();
        (void)limits.PrimeRecord();
        PRLIM.USERID = UserID.str();
        PRLIM.Report = "OSHA";
        PRLIM.ReportTitle = "Temp";
        PRLIM.MODIFYDATE = today();
        PRLIM.REPORTTYPE = "301";
        PRLIM.ORIENTATION = paper == 1 ? "N" : "W";
        if (limits.Insert() == data::Level::Benign) {
            const std::uint32_t limit = PRLIM.LimitID;
            ReportFilter = std::to_string(limit);
            DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(entry));
            (void)ProcedureTable::instance().call("PrintOSHAForm301");
            PRLIM.LimitID = limit;
            if (limits.TryFetch(PRLIM_KEYLIMITID) == data::Level::Benign) (void)data::relate(limits).Delete();
        }
        if (employee_row != 0) (void)Access_PREmp().Reget(employee_row);
        PRE = employee;
        PREH.RECORDID = entry;
        (void)history.TryFetch(PREH_KEYRECORDID);
        window_.display();
    }

    std::string classification_, injury_type_;
    bool stored_for_print_ = false;
    std::uint32_t stored_id_ = 0;
};

QALPR_WINDOW(UpdatePREmpHst, Form);

}  // namespace qal::employees

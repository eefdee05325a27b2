// The single-line forms' shared frame (UpdatePRTimDetLine.h).
#include "timesheets/UpdatePRTimDetLine.h"
#include "platform/data/error_manager.h"

#include <optional>

#include "core/AccessRights.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARInvC.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/transaction.h"
#include "platform/framework/keys.h"
#include "platform/framework/save_messages.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "timesheets/LineDistribution.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/UpdatePRTempQLookups.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;
using data::Level;

namespace {

constexpr ControlSpec kDistributionControls[] = {
    {K::Prompt, "?PRTD:DETAILTYPE:PROMPT", "Detail Type"},
    {K::DropList, "?PRTD:DETAILTYPE"},
    {K::Prompt, "?PRTD:GLACCOUNT:PROMPT", "GL Account"},
    {K::Entry, "?PRTD:GLACCOUNT", "", "", "@s12"},
    {K::Button, "?CALLLOOKUP:ACCOUNT", "..."},
    {K::Prompt, "?PRTD:JOBID:PROMPT", "Job ID"},
    {K::Entry, "?PRTD:JOBID", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP:JOB", "..."},
    {K::Prompt, "?PRTD:COSTCODE:PROMPT", "Cost Code"},
    {K::Entry, "?PRTD:COSTCODE", "", "", "@s14"},
    {K::Button, "?CALLLOOKUP:COSTCODE", "..."},
    {K::Prompt, "?PRTD:EQUIPMENTID:PROMPT", "Equipment ID"},
    {K::Entry, "?PRTD:EQUIPMENTID", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP:EQUIPMENT", "..."},
    {K::Prompt, "?PRTD:COSTCATEGORY:PROMPT", "Cost Category"},
    {K::Entry, "?PRTD:COSTCATEGORY", "", "", "@s10"},
    {K::String, "?DISTRIBUTION1"},
    {K::String, "?DISTRIBUTION2"},
};

constexpr FormField kDistributionFields[] = {
    {"?PRTD:DETAILTYPE", "PRTD:DETAILTYPE"},
    {"?PRTD:GLACCOUNT", "PRTD:GLAccount"},
    {"?PRTD:JOBID", "PRTD:JobID"},
    {"?PRTD:COSTCODE", "PRTD:CostCode"},
    {"?PRTD:EQUIPMENTID", "PRTD:EquipmentID"},
    {"?PRTD:COSTCATEGORY", "PRTD:CostCategory"},
};

constexpr const char* kAccountGroup[] = {"?PRTD:GLACCOUNT:PROMPT", "?PRTD:GLACCOUNT", "?CALLLOOKUP:ACCOUNT"};
constexpr const char* kJobGroup[] = {"?PRTD:JOBID:PROMPT",    "?PRTD:JOBID",    "?CALLLOOKUP:JOB",
                                     "?PRTD:COSTCODE:PROMPT", "?PRTD:COSTCODE", "?CALLLOOKUP:COSTCODE"};
constexpr const char* kEquipmentGroup[] = {"?PRTD:EQUIPMENTID:PROMPT", "?PRTD:EQUIPMENTID",
                                           "?CALLLOOKUP:EQUIPMENT", "?PRTD:COSTCATEGORY:PROMPT",
                                           "?PRTD:COSTCATEGORY"};

// The focus for each entry the distribution checks stop at (DistributionField order).
constexpr const char* kDistributionFocus[] = {"",
                                              "?PRTD:DETAILTYPE",
                                              "?PRTD:GLACCOUNT",
                                              "?PRTD:JOBID",
                                              "?PRTD:COSTCODE",
                                              "?PRTD:EQUIPMENTID",
                                              "?PRTD:COSTCATEGORY"};

// The pickers of the numbered dispatch; one that is not installed answers as if cancelled.
struct Picker {
    int number;
    const char* procedure;
};
constexpr Picker kDistributionPickers[] = {
    {11, "BROWSEGLMASTER"}, {12, "BROWSEJCHEADER"}, {13, "BROWSEEQHEADER"}};

template <class Group>
void show(WindowManager& w, const Group& group, bool on) {
    for (const char* c : group) w.control(c).hidden = !on;
}

}  // namespace

void DetailLineContext::SetDayTotalColour(std::size_t day, long colour) {
    if (day != 1) return;
    if (auto* c = w_.window().find("?TOTALDUPEHOURS")) c->font.colour = colour;
}

bool FetchTimesheetEmployee() {
    PRE.EmployeeID = PRTH.EmployeeID;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign) return true;
    data::ShowFailure(clip(data::error()) + " Getting PREmp Record");
    return false;
}

DetailLineForm::DetailLineForm(const char* procedure, const char* label, std::uint8_t record_type)
    : UpdateForm(procedure, Access_PRTimDet(), label),
      ctx_(LineEditor::Salary, *this),
      record_type_(record_type) {
    window_.title = "Update the PRTimDet File";
    window_.icon = "Pr.ico";
    set_help_topic("html/PR_Timesheets_By_Employees.htm");
}

void DetailLineForm::add_distribution() {
    has_distribution_ = true;
    window_.add_controls(kDistributionControls);
    bind_fields(kDistributionFields);
    control("?PRTD:DETAILTYPE").items = {
        {"G/L Account", Value("G/L Account")}, {"Job", Value("Job")}, {"Equipment", Value("Equipment")}};
    control("?DISTRIBUTION1").bind(framework::bind(ctx_.DISTRIBUTION1));
    control("?DISTRIBUTION2").bind(framework::bind(ctx_.DISTRIBUTION2));
    for (const char* c :
         {"?PRTD:GLACCOUNT", "?PRTD:JOBID", "?PRTD:COSTCODE", "?PRTD:EQUIPMENTID", "?PRTD:COSTCATEGORY"})
        control(c).upper = true;
    for (const auto& p : kDistributionPickers)
        set_update(p.number,
                   [name = std::string(p.procedure)] { (void)ProcedureTable::instance().call(name); });
    {
        auto l = line_lookups::AccountLookup("?PRTD:GLACCOUNT", 11, "?CALLLOOKUP:ACCOUNT");
        l.after = [this] { ShowAccountDescription(ctx_); };
        add_lookup(std::move(l));
    }
    add_lookup({.entry = "?PRTD:JOBID",
                .find =
                    [](const Value& v) {
                        JCH.JOBID = CompleteJobID(v.as_text(), JOBIDLEN);
                        return Access_JCHeader().TryFetch(JCH_KEYJOBID) == Level::Benign;
                    },
                .picked = [] { return Value(JCH.JOBID.str()); },
                .number = 12,
                .button = "?CALLLOOKUP:JOB",
                .position = [](const Value& v) { JCH.JOBID = v.as_text(); },
                .after = [this] { ShowJobDescription(ctx_); }});
    {
        auto l = line_lookups::EquipmentLookup("?PRTD:EQUIPMENTID", 13, "?CALLLOOKUP:EQUIPMENT");
        l.after = [this] { ShowEquipmentDescription(ctx_); };
        add_lookup(std::move(l));
    }
}

void DetailLineForm::show_distribution() {
    if (!has_distribution_) return;
    const std::string kind = PRTD.DETAILTYPE.clip();
    show(*this, kAccountGroup, kind == "G/L Account");
    show(*this, kJobGroup, kind == "Job");
    show(*this, kEquipmentGroup, kind == "Equipment");
    ctx_.DISTRIBUTION1 = ctx_.DISTRIBUTION2 = "";
    if (kind == "G/L Account" && !PRTD.GLAccount.empty()) ShowAccountDescription(ctx_);
    if (kind == "Job" && !PRTD.JobID.empty()) ShowJobDescription(ctx_);
    if (kind == "Job" && !PRTD.CostCode.empty()) ShowCostCodeDescription(ctx_);
    if (kind == "Equipment" && !PRTD.EquipmentID.empty()) ShowEquipmentDescription(ctx_);
    if (kind == "Equipment" && !PRTD.CostCategory.empty()) ShowEquipmentCategory(ctx_);
    window_.display();
}

bool DetailLineForm::distribution_ok() {
    const auto refused = CheckDistribution(ctx_.editor);
    if (refused == DistributionField::None) return true;
    if (refused == DistributionField::Kind)
        message("Please choose what this line is charged to: a G/L Account, a Job or Equipment.",
                "Distribution Required", Icon::Information);
    window_.display();
    select(kDistributionFocus[static_cast<int>(refused)]);
    return false;
}

void DetailLineForm::prime_fields() {
    PRTD.TIMESHEETID = PRTH.TimesheetID;
    PRTD.EmployeeID = PRTH.EmployeeID;
    PRTD.BATCHID = static_cast<std::uint16_t>(PRB.BatchID);
    PRTD.RecordType = record_type_;
    PRTD.Date = PRTH.ENDDATE;
    prime_line();
}

int DetailLineForm::init() {
    keeps_place = true;
    if (global_request() == DeleteRecord) {
        take_request();
        response = delete_line() ? RequestCompleted : RequestCancelled;
        if (response == RequestCompleted) TimesheetModule().TotalsStale = 1;
        return Notify;
    }
    (void)FetchTimesheetEmployee();
    const int rc = UpdateForm::init();
    if (rc != Benign) return rc;
    show_distribution();
    opened_line();
    window_.display();
    return rc;
}

int DetailLineForm::kill() {
    // however the form was left without completing, no further new line follows
    if (response != RequestCompleted) TimesheetModule().AddAnotherLine = 0;
    return UpdateForm::kill();
}

int DetailLineForm::take_accepted() {
    const std::string name = field() ? window_.control(field()).name() : std::string();
    // typed keys are completed before they are looked up
    if (has_distribution_ && !accept_all()) {
        if (name == "?PRTD:JOBID" && !PRTD.JobID.empty()) {
            PRTD.JobID = CompleteJobID(PRTD.JobID.str(), JOBIDLEN);
            window_.display(field());
        } else if (name == "?PRTD:GLACCOUNT" && !PRTD.GLAccount.empty()) {
            PRTD.GLAccount =
                CompleteAccount(PRTD.GLAccount.str(), ACCNUMLEN[0] + ACCNUMLEN[1] + ACCNUMLEN[2]);
            window_.display(field());
        }
    }
    if (const int rc = UpdateForm::take_accepted(); rc != Benign) return rc;
    if (has_distribution_ && !accept_all()) {
        if (name == "?PRTD:DETAILTYPE") {
            show_distribution();
        } else if (name == "?PRTD:COSTCODE" && !PRTD.CostCode.empty()) {
            PRTD.CostCode = CompleteCostCode(PRTD.CostCode.str(), COSTCODELEN);
            if (line_lookups::CostCodeExists(PRTD.JobID.clip(), PRTD.CostCode.str())) {
                ShowCostCodeDescription(ctx_);
            } else {
                message("Cost Code " + PRTD.CostCode.clip() + " is not budgeted on |Job " +
                            PRTD.JobID.clip() + ".",
                        "Invalid Cost Code", Icon::Information);
                select("?PRTD:COSTCODE");
                return Benign;
            }
        } else if (name == "?PRTD:COSTCATEGORY") {
            ShowEquipmentCategory(ctx_);
        }
    }
    return accept_all() ? Benign : field_accepted(name);
}

// OK: the checks and questions first, then the line in its own transaction.
int DetailLineForm::take_completed() {
    if (request == ViewRecord) return UpdateForm::take_completed();
    if (core::RefusePayrollReadOnly()) return Notify;
    if (!line_checks()) return Notify;
    const int rc = UpdateForm::take_completed();
    if (response == RequestCompleted) TimesheetModule().TotalsStale = 1;
    return rc;
}

bool DetailLineForm::save() {
    return write_line(false);
}

bool DetailLineForm::delete_line() {
    if (core::RefusePayrollReadOnly()) return false;
    if (!confirm_delete()) return false;
    return write_line(true);
}

// The line (and what goes with it) stands whole or not at all; a failure is told once the
// transaction has ended.
bool DetailLineForm::write_line(bool deleting) {
    const bool inserting = request == InsertRecord;
    std::optional<SaveOutcome> failed;
    {
        data::UnitOfWork work({&Access_PRTimDet(), &Access_ARInvC()});
        if (!work) return false;
        const SaveOutcome outcome = deleting    ? primary().remove()
                                    : inserting ? primary().insert()
                                                : primary().update();
        if (!outcome.ok()) {
            failed = outcome;
        } else if (!write_with_line(deleting) || work.Commit() != Level::Benign) {
            failed = SaveOutcome{SaveResult::Error, clip(data::error())};
        }
    }
    if (failed) {
        report_save_failure(*failed, primary(),
                            deleting    ? WriteKind::Delete
                            : inserting ? WriteKind::Insert
                                        : WriteKind::Change);
        return false;
    }
    return true;
}

}  // namespace qal::timesheets

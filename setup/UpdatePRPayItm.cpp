// The form of one pay item of a pay package: unit, rate, pay type and default distribution.
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRPayItm.h"
#include "platform/data/records/PRPayPak.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/job_cost_pickers.h"
#include "setup/CodeDictionaryForm.h"
#include "setup/SetupLookups.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

// Shows one pay item and keeps it in the PRPI buffer. The pay type list is not bound to the
// record: fill_pay_types builds it and sets the choice on opening, and ok_checks writes the chosen
// value back. The detail type decides whether the account controls or the job controls are
// visible. A typed job is completed from the shared search queues before the base class handles
// the event. The form expects the package's row in PRPP, from which a new item takes its parent
// number.
constexpr std::array<ControlSpec, 22> controls{{
    {K::Prompt, "?PRPI:DESCRIPTION:PROMPT", "Description"},
    {K::Entry, "?PRPI:DESCRIPTION", "", "", "@s50"},
    {K::Prompt, "?PRPI:UNITNAME:PROMPT", "Unit Name"},
    {K::DropList, "?PRPI:UNITNAME"},
    {K::Prompt, "?PRPI:RATE:PROMPT", "Rate"},
    {K::Entry, "?PRPI:RATE", "", "", "@n10.3b"},
    {K::Prompt, "?PAYTYPELIST:PROMPT", "Pay Type"},
    {K::DropList, "?PAYTYPELIST"},
    {K::Prompt, "?PRPI:DETAILTYPE:PROMPT", "Default Detail Type"},
    {K::DropList, "?PRPI:DETAILTYPE"},
    {K::Prompt, "?PRPI:GLACCOUNT:PROMPT", "Default Account"},
    {K::Entry, "?PRPI:GLACCOUNT", "", "", "@s12"},
    {K::Button, "?CALLLOOKUP:GLACCOUNT"},
    {K::Prompt, "?PRPI:JOBID:PROMPT", "Default Job"},
    {K::Entry, "?PRPI:JOBID", "", "", "@s10"},
    {K::Button, "?CALLLOOKUP:JOBID"},
    {K::Prompt, "?PRPI:COSTCODE:PROMPT", "Default Cost Code"},
    {K::Entry, "?PRPI:COSTCODE", "", "", "@s14"},
    {K::Button, "?CALLLOOKUP:COSTCODE"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
    {K::Button, "?HELP", "&Help"},
}};

constexpr std::array<FormField, 7> fields{{
    {"?PRPI:DESCRIPTION", "PRPI:Description"},
    {"?PRPI:UNITNAME", "PRPI:UNITNAME"},
    {"?PRPI:RATE", "PRPI:RATE"},
    {"?PRPI:DETAILTYPE", "PRPI:DETAILTYPE"},
    {"?PRPI:GLACCOUNT", "PRPI:GLAccount"},
    {"?PRPI:JOBID", "PRPI:JobID"},
    {"?PRPI:COSTCODE", "PRPI:CostCode"},
}};

// The text itself is stored as the unit, and both the rate prompt here and the rate column of the
// package form compare with these words, so a renamed unit must be renamed there too.
constexpr const char* units[] = {"Hour", "Day", "Week", "Mile", "Flat"};
constexpr const char* detail_types[] = {"G/L Account", "Job"};
constexpr const char* account_group[] = {"?PRPI:GLACCOUNT:PROMPT", "?PRPI:GLACCOUNT",
                                         "?CALLLOOKUP:GLACCOUNT"};
constexpr const char* job_group[] = {"?PRPI:JOBID:PROMPT",    "?PRPI:JOBID",    "?CALLLOOKUP:JOBID",
                                     "?PRPI:COSTCODE:PROMPT", "?PRPI:COSTCODE", "?CALLLOOKUP:COSTCODE"};

enum Lookup { AccountLookup = 1, JobLookup = 2 };

// Ignores the entry's value and works from PRPI, so the record must already hold what was typed.
// The GLM row is cleared first so that nothing of an earlier account remains in it.
bool account_found() {
    GLM = GLMasterRecord{};
    GLM.Account = PRPI.GLAccount.str();
    return Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == data::Level::Benign;
}

bool job_found() {
    JCH = JCHeaderRecord{};
    JCH.JOBID = PRPI.JobID.str();
    return Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign;
}

bool call(const char* procedure) {
    return !std::holds_alternative<CallError>(ProcedureTable::instance().call(procedure));
}

}  // namespace

class UpdatePRPayItm final : public CodeDictionaryForm {
  public:
    UpdatePRPayItm()
        : CodeDictionaryForm("UpdatePRPayItm", Access_PRPayItm(), PRPI_KEYITEMID, "P40$QUICKWINDOW", "") {
        window_.title = "Changing a Pay Item";
        window_.add_controls(controls);
        for (const char* u : units) control("?PRPI:UNITNAME").items.push_back({u, Value(u)});
        for (const char* d : detail_types) control("?PRPI:DETAILTYPE").items.push_back({d, Value(d)});
        bind_fields(fields);
        // The pay type is left out: while the form is open its choice lives in the list, not in
        // the record.
        for (const char* f : {"PRPI:Description", "PRPI:UNITNAME", "PRPI:RATE", "PRPI:DETAILTYPE",
                              "PRPI:GLAccount", "PRPI:JobID", "PRPI:CostCode"})
            add_recallable(f);
        set_recall_key(key::CtrlH);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Pay_Packages.htm");
        set_update(AccountLookup, "BROWSEGLMASTER");
        set_update(JobLookup, "BROWSEJCHEADER");
        add_lookup({.entry = "?PRPI:GLACCOUNT",
                    .find = [](const Value&) { return account_found(); },
                    .picked = [] { return Value(GLM.Account.str()); },
                    .number = AccountLookup,
                    .button = "?CALLLOOKUP:GLACCOUNT",
                    .position = [](const Value&) { (void)account_found(); }});
        add_lookup({.entry = "?PRPI:JOBID",
                    .find = [](const Value&) { return job_found(); },
                    .picked = [] { return Value(JCH.JOBID.str()); },
                    .number = JobLookup,
                    .button = "?CALLLOOKUP:JOBID",
                    .position = [](const Value&) { (void)job_found(); }});
        add_lookup(DistributionLookup(*this, "?PRPI:COSTCODE", "?CALLLOOKUP:COSTCODE", "p", 14));
        // Both groups start hidden, and show_detail_type reveals one of them. An item whose detail
        // type is still blank therefore shows neither.
        for (const char* c : account_group) control(c).hidden = true;
        for (const char* c : job_group) control(c).hidden = true;
        confirm_cancel = true;  // this form always asks before a change is dropped
    }

    void prime_fields() override {
        PRPI.PAYPAKID = PRPP.RECORDID;
        PRPI.UNITNAME = "Hour";
        // 0 is the value of the Salary item that fill_pay_types puts first.
        PRPI.PayType = 0;
    }

    int init() override {
        const int rc = CodeDictionaryForm::init();
        fill_pay_types();
        // Set here for the opening and again in take_accepted on each change of unit: Hour gives
        // Rate per Hour, while Flat has wording of its own.
        control("?PRPI:RATE:PROMPT").text =
            PRPI.UNITNAME == "Flat" ? "Flat Rate" : "Rate per " + PRPI.UNITNAME.clip();
        show_detail_type();
        if (request == ViewRecord)
            for (const char* c : {"?PRPI:UNITNAME", "?PAYTYPELIST", "?PRPI:DETAILTYPE",
                                  "?CALLLOOKUP:GLACCOUNT", "?CALLLOOKUP:JOBID", "?CALLLOOKUP:COSTCODE"})
                control(c).disabled = true;
        return rc;
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?PRPI:UNITNAME") && !accept_all()) {
            control("?PRPI:RATE:PROMPT").text =
                PRPI.UNITNAME == "Flat" ? "Flat rate" : "Rate per " + PRPI.UNITNAME.clip();
        } else if (f == window_.number("?PRPI:DETAILTYPE") && !accept_all()) {
            show_detail_type();
        } else if (f == window_.number("?PRPI:GLACCOUNT") && accept_all()) {
            // the account is checked again in the pass over all fields at OK
            if (look_up("?PRPI:GLACCOUNT") == LookupResult::Refused) return Notify;
        } else if (f == window_.number("?PRPI:JOBID") && !accept_all()) {
            // Completion may open a picker, so it runs when the field itself is accepted and not
            // in the pass over all fields at OK. A refusal returns before the base class sees the
            // event.
            if (!job_accepted()) return Notify;
        }
        return CodeDictionaryForm::take_accepted();
    }

  private:
    std::string title_for(int r) const override {
        if (r == InsertRecord) return "Adding a Pay Item";
        if (r == ChangeRecord) return "Changing a Pay Item";
        return "Viewing a Pay Item";
    }

    void fill_pay_types() {
        auto& list = control("?PAYTYPELIST");
        // This item is always there, so the list is never empty and choice 1 is valid even with no
        // other pay types on file.
        list.items = {{"Salary", Value(0)}};
        auto& other = Access_PROther();
        // Walks the table through the shared PRO buffer. A type described as Bonus with number 7
        // is listed as Bonus (Other Pay Type 7), cut to 60 characters, and carries 7 as its value.
        other.Set();
        while (other.Next() == data::Level::Benign)
            list.items.push_back(
                {cut(PRO.Description.clip() + " (Other Pay Type " + std::to_string(PRO.RECORDID) + ")", 60),
                 Value(static_cast<std::int64_t>(PRO.RECORDID))});
        // The choice counts from 1 and the items from 0, hence the shift by one below. A new item,
        // or one whose pay type matches no row, stays on Salary.
        list.choice = 1;
        if (request != InsertRecord)
            for (std::size_t i = 0; i < list.items.size(); ++i)
                if (list.items[i].value.as_int() == PRPI.PayType) list.choice = static_cast<int>(i + 1);
        list.text = list.items[static_cast<std::size_t>(list.choice - 1)].text;
    }

    void show_detail_type() {
        const bool account = PRPI.DETAILTYPE == "G/L Account";
        const bool job = PRPI.DETAILTYPE == "Job";
        if (!account && !job) return;
        for (const char* c : account_group) control(c).hidden = !account;
        for (const char* c : job_group) control(c).hidden = !job;
    }

    // Completion of a typed job from the job search list: by the start of its id, else by a part
    // of its name; then the id is filled out with zeros (its look-up checks it next).
    bool job_accepted() {
        const std::string typed = PRPI.JobID.clip();
        if (!typed.empty() && !job_found()) {
            // The queue is filled only while it is empty. On later calls it may still be sorted by
            // name from the search below, so it is put back in id order.
            if (JOBSEARCHQ.records() == 0)
                (void)call("FILLJOBSEARCHQ");
            else
                JOBSEARCHQ.sort(asc(&JobSearchRow::JobID));
            // Matches of an earlier search must go, because the number of rows decides below
            // whether the picker opens.
            RXQUEUE.free();
            auto add = [](const JobSearchRow& r) {
                RXQUEUE.buffer().Line = r.JobID.clip() + " - " + r.JobName.clip();
                RXQUEUE.add();
            };
            // The start of the id is compared with case, the name search further down without it:
            // typing tower finds NORTH TOWER by name.
            for (const auto& r : JOBSEARCHQ)
                if (left_justify(r.JobID.str()).starts_with(typed)) add(r);
            if (RXQUEUE.records() == 0) {
                JOBSEARCHQ.sort(asc(&JobSearchRow::JobName));
                for (const auto& r : JOBSEARCHQ)
                    if (upper(r.JobName.str()).find(upper(typed)) != std::string::npos) add(r);
            }
            if (RXQUEUE.records() > 0) {
                // A single match needs no picker: the queue buffer still holds the line just
                // added, so the id is read straight from it. With several, the line is read from
                // the same buffer after the picker returns.
                if (RXQUEUE.records() > 1) {
                    const auto& entry = control("?PRPI:JOBID").at;
                    // where the picker opens: the setting holds whole numbers, so only x passes
                    GLO.INCREMENT = window_.at.x + entry.x + 5;
                    (void)call("SELECTJOBBYNAME");
                }
                const std::string chosen = siblings::JobOfSearchRow(RXQUEUE.buffer().Line);
                if (chosen.empty()) {
                    select("?PRPI:JOBID");
                    return false;
                }
                PRPI.JobID = chosen;
            }
        }
        const std::string job = PRPI.JobID.clip();
        // The size test also guards the subtraction, which is unsigned and would wrap for a longer
        // id. With a JOBIDLEN of 6, 1204 would become 120400; a typed id that matched nothing is
        // filled out too.
        if (!job.empty() && job.size() < JOBIDLEN) PRPI.JobID = job + std::string(JOBIDLEN - job.size(), '0');
        window_.display();
        return true;
    }

    bool ok_checks() override {
        if (core::RefusePayrollReadOnly()) return false;
        const auto& list = control("?PAYTYPELIST");
        // The choice counts from 1. When it lies outside the list, the pay type in the record is
        // left as it is.
        if (list.choice > 0 && list.choice <= static_cast<int>(list.items.size()))
            PRPI.PayType = static_cast<std::uint32_t>(
                list.items[static_cast<std::size_t>(list.choice - 1)].value.as_int());
        return true;
    }
};

QALPR_WINDOW(UpdatePRPayItm, Form);

}  // namespace qal::setup

// The batch form "Update the PRBatch File": one timesheet batch, its owner and security, the
// defaults the timesheet form reads and the repeating settings. A changed batch number takes the
// batch's timesheets and job timesheet headers along.
#include <algorithm>
#include <vector>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/SystemPassword.h"
#include "platform/data/error_manager.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/EQBATCH.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/transaction.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

using namespace framework;
using K = ControlKind;

namespace {

constexpr ControlSpec kControls[] = {
    {K::Group, "?DISABLEGROUP"},
    {K::Prompt, "?PRB:BATCHID:PROMPT", "Batch ID", "?DISABLEGROUP"},
    {K::Entry, "?PRB:BATCHID", "", "?DISABLEGROUP", "@n6b"},
    {K::Prompt, "?PRB:USERID:PROMPT", "User ID", "?DISABLEGROUP"},
    {K::Entry, "?PRB:USERID", "", "?DISABLEGROUP", "@s10"},
    {K::Prompt, "?PRB:DESCRIPTION:PROMPT", "Description", "?DISABLEGROUP"},
    {K::Entry, "?PRB:DESCRIPTION", "", "?DISABLEGROUP", "@s25"},
    {K::Prompt, "?LOC:SECURE:PROMPT", "Security", "?DISABLEGROUP"},
    {K::DropList, "?LOC:SECURE", "", "?DISABLEGROUP"},
    {K::Prompt, "?PRB:DEFAULTDETAILTYPE:PROMPT", "Default Detail Type", "?DISABLEGROUP"},
    {K::DropList, "?PRB:DEFAULTDETAILTYPE", "", "?DISABLEGROUP"},
    {K::Prompt, "?SORTBY:PROMPT", "Detail Sort Order", "?DISABLEGROUP"},
    {K::DropList, "?SORTBY", "", "?DISABLEGROUP"},
    {K::Check, "?PRB:REINSERT", "Repetitive Insert", "?DISABLEGROUP"},
    {K::Check, "?PRB:ALLOWOVERTIME", "Allow Entry of Overtime Hours", "?DISABLEGROUP"},
    {K::Check, "?PRB:ALLOWPREMIUMTIME", "Allow Entry of Premium Hours", "?DISABLEGROUP"},
    {K::Check, "?PRB:CHANGEDEFAULTSTATE", "Allow Changing Default State", "?DISABLEGROUP"},
    {K::Check, "?PRB:WARNALREADYENTERED", "Warn of Timesheets Already Entered", "?DISABLEGROUP"},
    {K::Check, "?PRB:REMEMBERJOBID", "Remember Job Number from Previous Timesheet", "?DISABLEGROUP"},
    {K::Check, "?PRB:WARNOVERBUDGET", "Warn of Over Budget Timesheets", "?DISABLEGROUP"},
    {K::Check, "?PRB:FILTERCOSTCODES", "Filter Cost Code Lookup to Labor codes only", "?DISABLEGROUP"},
    {K::Check, "?PRB:CONFIRMORPHANOVERTIME", "Confirm Orphan Overtime Entries", "?DISABLEGROUP"},
    {K::Prompt, "?PRB:EQUIPMENTLOGBATCH:PROMPT", "Equipment Usage Log Batch", "?DISABLEGROUP"},
    {K::Entry, "?PRB:EQUIPMENTLOGBATCH", "", "?DISABLEGROUP", "@n3b"},
    {K::Button, "?CALLLOOKUP", "...", "?DISABLEGROUP"},
    {K::Option, "?PRB:DEFAULTTIMESHEETTYPE", "Default Timesheet Type", "?DISABLEGROUP"},
    {K::Option, "?PRB:DEFAULTTIMESHEETDATE", "Default Date for Daily Timesheets", "?DISABLEGROUP"},
    {K::Check, "?PRB:REPEATING", "Repeating Batch", "?DISABLEGROUP"},
    {K::Option, "?PRB:FREQUENCYTYPE", "Frequency", "?DISABLEGROUP"},
    {K::Spin, "?PRB:FREQUENCY", "", "?DISABLEGROUP", "@n-3b"},
    {K::Prompt, "?DAYS", "Days", "?DISABLEGROUP"},
    {K::Prompt, "?PRB:DATELASTPOSTING:PROMPT", "Date of Last Posting", "?DISABLEGROUP"},
    {K::Entry, "?PRB:DATELASTPOSTING", "", "?DISABLEGROUP", "@D1B"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
    {K::Button, "?OVERRIDEBUTTON", "Override Security Setting"},
    {K::Prompt, "?ENTEREDPASSWORD:PROMPT", "Enter System Password:"},
    {K::Entry, "?ENTEREDPASSWORD", "", "", "@s20"},
    {K::Button, "?GOBUTTON", "Go"},
};

constexpr FormField kFields[] = {
    {"?PRB:BATCHID", "PRB:BatchID"},
    {"?PRB:USERID", "PRB:UserID"},
    {"?PRB:DESCRIPTION", "PRB:Description"},
    {"?LOC:SECURE", "PRB:Secure"},
    {"?PRB:DEFAULTDETAILTYPE", "PRB:DEFAULTDETAILTYPE"},
    {"?SORTBY", "PRB:SORTBY"},
    {"?PRB:REINSERT", "PRB:REINSERT"},
    {"?PRB:ALLOWOVERTIME", "PRB:ALLOWOVERTIME"},
    {"?PRB:ALLOWPREMIUMTIME", "PRB:ALLOWPREMIUMTIME"},
    {"?PRB:CHANGEDEFAULTSTATE", "PRB:CHANGEDEFAULTSTATE"},
    {"?PRB:WARNALREADYENTERED", "PRB:WARNALREADYENTERED"},
    {"?PRB:REMEMBERJOBID", "PRB:REMEMBERJOBID"},
    {"?PRB:WARNOVERBUDGET", "PRB:WARNOVERBUDGET"},
    {"?PRB:FILTERCOSTCODES", "PRB:FILTERCOSTCODES"},
    {"?PRB:CONFIRMORPHANOVERTIME", "PRB:CONFIRMORPHANOVERTIME"},
    {"?PRB:EQUIPMENTLOGBATCH", "PRB:EQUIPMENTLOGBATCH"},
    {"?PRB:DEFAULTTIMESHEETTYPE", "PRB:DEFAULTTIMESHEETTYPE"},
    {"?PRB:DEFAULTTIMESHEETDATE", "PRB:DEFAULTTIMESHEETDATE"},
    {"?PRB:REPEATING", "PRB:REPEATING"},
    {"?PRB:FREQUENCYTYPE", "PRB:FREQUENCYTYPE"},
    {"?PRB:FREQUENCY", "PRB:FREQUENCY"},
    {"?PRB:DATELASTPOSTING", "PRB:DATELASTPOSTING"},
};

struct Choice {
    const char* text;
    Value value;
};

// Radios of an option: (text, value) in order.
struct Radios {
    const char* option;
    std::vector<Choice> choices;
};

const std::vector<Radios>& radios() {
    static const std::vector<Radios> all = {
        {"?PRB:DEFAULTTIMESHEETTYPE",
         {{"Single &Day", Value("D")},
          {"&Weekly", Value("W")},
          {"&Bi-Weekly", Value("B")},
          {"&Salary", Value("S")},
          {"&Other Pay", Value("O")},
          {"One time D&eductions", Value("E")}}},
        {"?PRB:DEFAULTTIMESHEETDATE",
         {{"Today's Date", Value(0)}, {"Pay Period End Date", Value(1)}, {"Previous Timesheet", Value(2)}}},
        {"?PRB:FREQUENCYTYPE",
         {{"Every", Value(0)}, {"Twice per Month", Value(1)}, {"Once per Month", Value(2)}}},
    };
    return all;
}

bool batch_has_entries(std::uint32_t batch) {
    PRTH.BatchID = BatchText(batch);
    if (Access_PRTimHd().TryFetch(PRTH_KEYBATCHID) == data::Level::Benign) return true;
    PRTHJ.BATCHID = BatchText(batch);
    return Access_PRTimHdJ().TryFetch(PRTHJ_KEYBATCHID) == data::Level::Benign;
}

// Headers of the old batch number take the new one; a failed save is shown and the scan goes on.
template <class Record>
void renumber(data::FileManager& file, Record& buffer, FixedString<10> Record::*batch_field,
              std::uint32_t from, std::uint32_t to, const char* action) {
    std::vector<std::int64_t> rows;
    file.Set();
    while (file.Next() == data::Level::Benign)
        if (BatchNumber((buffer.*batch_field).str()) == from) rows.push_back(file.Position());
    for (const auto row : rows) {
        if (file.Reget(row) != data::Level::Benign) continue;
        buffer.*batch_field = BatchText(to);
        if (file.TryUpdate() != data::Level::Benign) data::ShowFailure(clip(data::error()) + action);
    }
}

}  // namespace

class UpdatePRBatch final : public UpdateForm {
  public:
    UpdatePRBatch() : UpdateForm("UpdatePRBatch", Access_PRBatch(), "P586$QUICKWINDOW") {
        window_.title = "Update the PRBatch File";
        window_.add_controls(kControls);
        auto& secure = control("?LOC:SECURE");
        secure.items = {{"Allow access to other users", Value(0)},
                        {"Disallow access to other users", Value(1)},
                        {"Hide from other users", Value(2)}};
        control("?SORTBY").items = {{"Timesheet Date", Value(0)}, {"Distribution", Value(1)}};
        control("?PRB:DEFAULTDETAILTYPE").items = {
            {"Job", Value("Job")}, {"G/L Account", Value("G/L Account")}, {"Equipment", Value("Equipment")}};
        for (const auto& r : radios()) {
            int n = 0;
            for (const auto& c : r.choices) {
                auto& radio = window_.add(K::Radio, std::string(r.option) + ":RADIO" + std::to_string(++n),
                                          c.text, window_.number(r.option));
                radio.radio_value = c.value;
            }
        }
        control("?PRB:FREQUENCYTYPE:RADIO1").properties["PromptFor"] =
            Value("?PRB:FREQUENCY ?DAYS");  // "Every 14 Days"
        auto& frequency = control("?PRB:FREQUENCY");
        frequency.low = Value(0);
        frequency.high = Value(999);
        for (const char* c : {"?OVERRIDEBUTTON", "?ENTEREDPASSWORD:PROMPT", "?ENTEREDPASSWORD", "?GOBUTTON"})
            control(c).hidden = true;
        for (const char* c : {"?PRB:REMEMBERJOBID", "?PRB:WARNOVERBUDGET", "?PRB:FILTERCOSTCODES"})
            control(c).hidden = true;
        control("?ENTEREDPASSWORD").password = true;
        control("?ENTEREDPASSWORD").bind(framework::bind(password_));
        bind_fields(kFields);
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Timesheet_Batch.htm");
        set_update(1, "SelectEQBatch");
        add_lookup(
            {.entry = "?PRB:EQUIPMENTLOGBATCH",
             .find =
                 [](const Value& v) {
                     EQB.BATCHID = static_cast<std::uint16_t>(v.as_int());
                     return Access_EQBATCH().TryFetch(EQB_KEYBATCHID) == data::Level::Benign;
                 },
             .picked = [] { return Value(static_cast<long long>(EQB.BATCHID)); },
             .number = 1,
             .button = "?CALLLOOKUP",
             .position = [](const Value& v) { EQB.BATCHID = static_cast<std::uint16_t>(v.as_int()); }});
        add_case_memory("?PRB:DESCRIPTION", "PRB:Description");
    }

    int init() override {
        keeps_place = true;
        const int rc = UpdateForm::init();
        if (rc != Benign || request == DeleteRecord) return rc;
        window_.title = request == ViewRecord     ? "View Record"
                        : request == InsertRecord ? "Adding a Timesheet Batch"
                                                  : "Changing a Timesheet Batch";
        if (request == InsertRecord) prime_new_batch();
        for (const char* c : {"?PRB:REMEMBERJOBID", "?PRB:WARNOVERBUDGET", "?PRB:FILTERCOSTCODES"})
            control(c).hidden = false;
        control("?PRB:ALLOWPREMIUMTIME").disabled = TRACKPREMIUM == 0;
        if (request == ChangeRecord && batch_has_entries(PRB.BatchID))
            control("?PRB:BATCHID").disabled = true;
        if (PRB.UserID.clip() != UserID.clip() && PRB.Secure != 0) {
            control("?DISABLEGROUP").disabled = true;
            control("?OVERRIDEBUTTON").hidden = false;
        }
        opened_batch_ = PRB.BatchID;
        window_.display();
        return rc;
    }

    int take_accepted() override {
        const std::string name = window_.control(field()).name();
        if (name == "?OVERRIDEBUTTON") {
            for (const char* c : {"?ENTEREDPASSWORD:PROMPT", "?ENTEREDPASSWORD", "?GOBUTTON"})
                control(c).hidden = false;
            select("?ENTEREDPASSWORD");
            return Benign;
        }
        if (name == "?ENTEREDPASSWORD" && !accept_all()) {
            press("?GOBUTTON");
            return Benign;
        }
        if (name == "?GOBUTTON" && !accept_all()) {
            override_security();
            return Benign;
        }
        return UpdateForm::take_accepted();
    }

  protected:
    bool save() override {
        if (core::RefusePayrollReadOnly()) return false;
        if (request == InsertRecord) return insert_numbered();
        const std::uint32_t now = PRB.BatchID;
        const bool renumbered =
            request == ChangeRecord && now != opened_batch_ &&
            std::find(OtherBatchIDs.begin(), OtherBatchIDs.end(), now) == OtherBatchIDs.end();
        if (!renumbered) return UpdateForm::save();
        // the entries follow the batch only together with it
        const PRBatchRecord batch = PRB;
        data::UnitOfWork work({&Access_PRBatch(), &Access_PRTimHd(), &Access_PRTimHdJ()});
        if (!work) return false;
        renumber(Access_PRTimHd(), PRTH, &PRTimHdRecord::BatchID, opened_batch_, now, " Saving PRTimHd");
        renumber(Access_PRTimHdJ(), PRTHJ, &PRTimHdJRecord::BATCHID, opened_batch_, now, " Saving PRTimHdJ");
        PRB = batch;
        if (!UpdateForm::save()) return false;  // leaving the work undone puts the entries back
        return work.Commit() == data::Level::Benign;
    }

  private:
    struct BatchNumbers {
        std::uint32_t last_id = 0, last_sort = 0;
        std::vector<std::uint16_t> ids;
    };
    // The batches there are now; the record buffer is left as it was.
    static BatchNumbers batch_numbers() {
        BatchNumbers n;
        const PRBatchRecord kept = PRB;
        auto& f = Access_PRBatch();
        f.Set();
        while (f.Next() == data::Level::Benign) {
            n.last_id = std::max<std::uint32_t>(n.last_id, PRB.BatchID);
            n.last_sort = std::max(n.last_sort, PRB.SortID);
            n.ids.push_back(PRB.BatchID);
        }
        PRB = kept;
        return n;
    }
    static std::uint16_t after(std::uint32_t last) {
        return static_cast<std::uint16_t>(std::min<std::uint32_t>(last + 1, 65535));
    }

    // The numbers shown at opening are a proposal: they are taken inside the insert's transaction,
    // so a batch another station added meanwhile never costs this one its save. A number the
    // clerk typed is kept unless another station took it since the form opened.
    bool insert_numbered() {
        data::UnitOfWork work({&Access_PRBatch()});
        if (!work) return false;
        const BatchNumbers now = batch_numbers();
        const std::uint16_t wanted = PRB.BatchID;
        const auto has = [](const std::vector<std::uint16_t>& ids, std::uint16_t id) {
            return std::find(ids.begin(), ids.end(), id) != ids.end();
        };
        const bool taken_meanwhile = has(now.ids, wanted) && !has(opened_.ids, wanted);
        if (taken_meanwhile) PRB.BatchID = after(now.last_id);
        PRB.SortID = now.last_sort + 1;
        if (!UpdateForm::save()) return false;  // the work undone, nothing written
        if (work.Commit() != data::Level::Benign) return false;
        if (taken_meanwhile)
            message("Batch " + std::to_string(wanted) +
                        " was added by another station; this batch is saved as " +
                        std::to_string(PRB.BatchID) + ".",
                    "Batch Number", Icon::Information);
        return true;
    }

    // A new batch is numbered and placed after the others; the person may change its number.
    void prime_new_batch() {
        opened_ = batch_numbers();
        PRB.BatchID = after(opened_.last_id);
        PRB.SortID = opened_.last_sort + 1;
        PRB.DEFAULTTIMESHEETTYPE = "D";
        PRB.UserID = UserID.clip();
        PRB.ALLOWOVERTIME = 1;
        PRB.REINSERT = 1;
        PRB.FILTERCOSTCODES = 1;
        auto& eq = Access_EQBATCH();
        eq.Set();
        const EQBATCHRecord keep = EQB;
        if (eq.Next() == data::Level::Benign) PRB.EQUIPMENTLOGBATCH = EQB.BATCHID;
        EQB = keep;
    }

    // Each try is kept in the activity log whatever its setting; a wrong one answers after a wait.
    void override_security() {
        window_.update();
        const std::string batch =
            "protected batch " + std::to_string(PRB.BatchID) + " of user " + PRB.UserID.clip();
        if (!core::system_password::Check(password_)) {
            core::WriteSecurityLog("PR Timesheets", "Wrong system password entered for " + batch);
            message("Please enter the correct System Password.", "Incorrect Password", Icon::Exclamation);
            select("?ENTEREDPASSWORD");
            return;
        }
        core::WriteSecurityLog("PR Timesheets", "System password used to open " + batch);
        control("?DISABLEGROUP").disabled = false;
        for (const char* c : {"?ENTEREDPASSWORD:PROMPT", "?ENTEREDPASSWORD", "?GOBUTTON", "?OVERRIDEBUTTON"})
            control(c).hidden = true;
        window_.display();
    }

    std::uint32_t opened_batch_ = 0;
    BatchNumbers opened_;  // the batches there were when a new batch's form opened
    std::string password_;
};

QALPR_WINDOW(UpdatePRBatch, Form);

}  // namespace qal::timesheets

// The form of one union wage table with its fringe lines; also the job-fringes form of a job and
// certified class.
#include <array>
#include <vector>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/transaction.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "setup/LinesForm.h"
#include "setup/SetupChangeLog.h"
#include "setup/UnionTables.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 22> controls{{
    {K::Prompt, "?PRUT:TABLEID:PROMPT", "Table ID"},
    {K::Spin, "?PRUT:TABLEID", "", "", "@n_6b"},
    {K::Prompt, "?PRUT:DESCRIPTION:PROMPT", "Description"},
    {K::Entry, "?PRUT:DESCRIPTION", "", "", "@s30"},
    {K::Group, "?FRINGES", "Fringe Benefits"},
    {K::String, "?LOC:RECORDCOUNTDISPLAY", "", "?FRINGES", "@s20"},
    {K::List, "?BROWSE:2", "", "?FRINGES"},
    {K::Button, "?SENDTO", "", "?FRINGES"},
    {K::Button, "?INSERT:2", "&Add", "?FRINGES"},
    {K::Button, "?CHANGE:2", "&Change", "?FRINGES"},
    {K::Button, "?DELETE:2", "&Delete", "?FRINGES"},
    {K::Button, "?COPYFRINGES", "Copy From Existing", "?FRINGES"},
    {K::Group, "?WAGERATES", "Prevailing Wage Rates"},
    {K::Prompt, "?PRUT:REGULARRATE:PROMPT", "Regular", "?WAGERATES"},
    {K::Entry, "?PRUT:REGULARRATE", "", "?WAGERATES", "@n10.3b"},
    {K::Prompt, "?PRUT:OVERTIMERATE:PROMPT", "Overtime", "?WAGERATES"},
    {K::Entry, "?PRUT:OVERTIMERATE", "", "?WAGERATES", "@n10.3b"},
    {K::Prompt, "?PRUT:PREMIUMRATE:PROMPT", "Premium", "?WAGERATES"},
    {K::Entry, "?PRUT:PREMIUMRATE", "", "?WAGERATES", "@n10.3b"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
}};

constexpr std::array<FormField, 5> fields{{
    {"?PRUT:TABLEID", "PRUT:TABLEID"},
    {"?PRUT:DESCRIPTION", "PRUT:Description"},
    {"?PRUT:REGULARRATE", "PRUT:REGULARRATE"},
    {"?PRUT:OVERTIMERATE", "PRUT:OVERTIMERATE"},
    {"?PRUT:PREMIUMRATE", "PRUT:PREMIUMRATE"},
}};

constexpr std::array<SetupColumn, 5> line_columns{{
    {"PRUD:FRINGEID", "ID", 15, "@n3", Align::Right},
    {"LOC:FringeDescription", "Description", 84, "@s20"},
    {"LOC:FringeAccount", "Account", 40, "@s12"},
    {"PRUD:PAIDBY", "Paid By", 36, "@s8"},
    {"LOC:RateDisplay", "Rate", 200, "@s100"},
}};

constexpr LinesSpec lines_spec{"?BROWSE:2",     "?INSERT:2",    "?CHANGE:2",    "?DELETE:2",
                               "UpdatePRUnDet", "PRUD:TABLEID", "PRUT:TABLEID", "PRUD:RECORDID"};

// The fringe of the line in the buffer, read into the fringe buffer; false when there is none.
bool line_fringe() {
    PRF = PRFringeRecord{};
    PRF.FRINGEID = PRUD.FRINGEID;
    return Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == data::Level::Benign;
}

bool job_fringes_mode() {
    return sub(ReportFilter.str(), 1, 11) == "Job Fringes";
}

}  // namespace

class UpdatePRUnTabl final : public LinesForm {
  public:
    UpdatePRUnTabl()
        : LinesForm("UpdatePRUnTabl", Access_PRUnTabl(), PRUT_KEYTABLEID, "", kUnionArea),
          job_mode_(job_fringes_mode()) {
        window_.title = "Update the PRUnTabl File";
        window_.add_controls(controls);
        control("?PRUT:TABLEID").tip = "Union Table Identification Number";
        control("?SENDTO").tip = "Send List Contents To...";
        bind_fields(fields);
        own_rows("?PRUT:TABLEID", "PRUT:TABLEID", PRUT_KEYTABLEID, "Table ID");
        bind_name("LOC:FringeDescription", [] { return Value(line_fringe() ? PRF.Description.str() : ""); });
        bind_name("LOC:FringeAccount", [] { return Value(line_fringe() ? PRF.Account.str() : ""); });
        bind_name("LOC:RateDisplay", [] {
            return Value(FringeRateText(PRUD.TYPE.str(), PRUD.RATE, PRUD.OVERTIMERATE, PRUD.PREMIUMRATE));
        });
        add_lines(lines_spec, Access_PRUnDet(), PRUD_KEYTABLEID, line_columns);
        show_line_count("?LOC:RECORDCOUNTDISPLAY");
        lines().set_send_to("?SENDTO", "", "Fringe Benefits");
        lines().set_send_to_title([] {
            return "Fringes for Union (" + std::to_string(PRUH.UNIONID) + ") " + PRUH.Description.clip() +
                   ", Table (" + std::to_string(PRUT.TABLEID) + ") " + PRUT.Description.clip();
        });
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/SU_Unions.htm#insert_or_change_a_union_table_screen");
        if (job_mode_) {
            control("?PRUT:DESCRIPTION").disabled = true;
            control("?WAGERATES").hidden = true;
        }
    }

    void prime_fields() override {
        if (!job_mode_) {
            PRUT.UNIONID = std::to_string(PRUH.UNIONID);
            return;
        }
        const std::string filter = ReportFilter.str();
        PRUT.JobID = sub(filter, 12, 10);
        PRUT.CERTID = sub(filter, 22, 8);
        PRUT.Description =
            cut("Job " + clip(sub(filter, 12, 10)) + " Craft " + clip(sub(filter, 22, 10)), 30);
    }

    int init() override {
        const int rc = LinesForm::init();
        if (request == ChangeRecord) control("?PRUT:TABLEID").disabled = true;
        return rc;
    }

    int take_accepted() override {
        if (field() == window_.number("?COPYFRINGES")) {
            copy_fringes();
            return Benign;
        }
        return LinesForm::take_accepted();
    }

  private:
    std::string title_for(int r) const override {
        if (r == InsertRecord) return job_mode_ ? "Adding Fringe Benefits" : "Adding a Union Table";
        if (r == ChangeRecord) return job_mode_ ? "Changing Fringe Benefits" : "Changing a Union Table";
        return "View Record";
    }

    bool line_allowed(int request) override {
        return request == ChangeRecord || !core::RefuseSetupReadOnly();
    }

    // The fringe ids the line form's duplicate check compares with.
    void before_line(int request) override {
        if (request == InsertRecord) FillUsedFringeQ(PRUT.TABLEID, 0);
        if (request == ChangeRecord) FillUsedFringeQ(PRUT.TABLEID, PRUD.RECORDID);
    }

    bool ok_checks() override {
        if (core::RefuseSetupReadOnly()) return false;
        window_.update();
        if (PRUT.Description.empty()) {
            select("?PRUT:DESCRIPTION");
            return false;
        }
        return true;
    }

    void log_save() override {
        const std::string table = "Table (" + std::to_string(PRUT.TABLEID) + ") " + PRUT.Description.clip();
        const std::string in_union =
            "Union (" + std::to_string(PRUH.UNIONID) + ") " + PRUH.Description.clip();
        if (request == InsertRecord) log().Add(cut("Added " + table + " to " + in_union, 100));
        if (request == ChangeRecord && changed()) log().Add(cut("Changed " + table + " in " + in_union, 100));
    }

    // Replaces the table's fringe lines by copies of another table's lines.
    void copy_fringes() {
        if (core::RefuseSetupReadOnly() || !reserve()) return;
        window_.update();
        DECIMALVARIABLE = Decimal(0);
        (void)ProcedureTable::instance().call("CopyFringes");
        const auto source = DECIMALVARIABLE.to_int64();
        if (source == 0) return;
        const std::uint16_t target = PRUT.TABLEID;
        if (source == target) {
            // the table's own lines would be deleted before they are read
            message("A table cannot copy fringe benefits from itself.|Please choose another table.",
                    "Copy From Existing", Icon::Exclamation);
            return;
        }
        if (!lines().rows().empty() &&
            message(
                "Are you sure you want to replace all the|existing fringe benefits with the fringes|from the "
                "selected table?",
                "Confirm Replacing Fringe Benefits", Icon::Question, BUTTON_YES | BUTTON_NO,
                BUTTON_NO) != BUTTON_YES)
            return;
        auto& file = Access_PRUnDet();
        // the lines to copy, read before anything is deleted
        std::vector<PRUnDetRecord> copies;
        for (const auto& row : FringeTreeQ()) {
            if (row.state != FringeTreeRow::Line || row.table_id != source || row.fringe_id <= 0) continue;
            PRUD = PRUnDetRecord{};
            PRUD.RECORDID = static_cast<std::uint32_t>(row.line_id);
            if (file.TryFetch(PRUD_KEYRECORDID) == data::Level::Benign) copies.push_back(PRUD);
        }
        data::UnitOfWork t({&file});
        if (!t) return;  // the user was told; nothing deleted
        bool ok = true;
        std::vector<std::uint32_t> old_lines;
        PRUD = PRUnDetRecord{};
        PRUD.TABLEID = target;
        file.Set(PRUD_KEYTABLEID, PRUD_KEYTABLEID);
        while (file.Next() == data::Level::Benign && PRUD.TABLEID == target)
            old_lines.push_back(PRUD.RECORDID);
        for (auto id : old_lines) {
            PRUD = PRUnDetRecord{};
            PRUD.RECORDID = id;
            ok = ok && file.TryFetch(PRUD_KEYRECORDID) == data::Level::Benign &&
                 file.TryDelete() == data::Level::Benign;
        }
        for (const auto& line : copies) {
            if (!ok) break;
            PRUD = line;
            PRUD.TABLEID = target;
            PRUD.RECORDID = 0;
            ok = file.TryPrimeAutoInc() == data::Level::Benign && file.TryInsert() == data::Level::Benign;
        }
        if (ok) ok = t.Commit() == data::Level::Benign;
        if (!ok) message(data::warning_error_text() + " Inserting PRUnDet", "Error", Icon::Exclamation);
        lines().reset_queue();
        lines().reset_from_view();
    }

    bool job_mode_;
};

QALPR_WINDOW(UpdatePRUnTabl, Form);

}  // namespace qal::setup

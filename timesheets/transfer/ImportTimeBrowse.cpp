// "Import Payroll Timesheets": the time import definitions, a preview of the highlighted one's
// file as the lines Import will write (the period end asked first; merged, the overtime rules
// applied, priced), and the import of exactly those lines into the batch the payroll processing
// window holds open (HeldBatchID): one timesheet per employee, in one unit of work; then the
// time-off notices and the cost codes pushed over budget. A file already taken is asked about.
#include <algorithm>
#include <memory>
#include <optional>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/error_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/busy_cursor.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "timesheets/AlreadyEntered.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/transfer/ImportDefinitionWindow.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/EmployeeInfoImport.h"
#include "timesheets/transfer/import/ImportedFiles.h"
#include "timesheets/transfer/import/PostTimeImport.h"
#include "timesheets/transfer/import/TimeImportDefinitions.h"
#include "timesheets/transfer/import/TimeImportRows.h"

namespace qal::transfer {
namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kImportTimeControls[] = {
    {K::Button, "?PREVIEW", "&Preview"},
    {K::Button, "?HELP", "&Help"},
    {K::String, "?LOC:RECORDCOUNTDISPLAY"},
    {K::List, "?PREVIEWLIST"},
    {K::Group, "?SOURCE", "Source"},
    {K::List, "?BROWSE:1", "", "?SOURCE"},
    {K::String, "?PROGRESS:PCTTEXT"},
    {K::Progress, "?PROGRESS:THERMOMETER"},
    {K::String, "?PROCESSCOMPLETE", "Process Complete"},
    {K::Button, "?INSERT", "&Add"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?DELETE", "&Delete"},
    {K::Button, "?TRAINING"},
    {K::Button, "?IMPORT", "&Import"},
    {K::Button, "?CLOSE", "&Close"},
};

std::string record_count_text(std::size_t n) {
    return clip(left_justify(format(static_cast<long long>(n), "@n20"))) + (n == 1 ? " Record" : " Records");
}

class ImportTimeBrowse final : public ImportDefinitionWindow {
  public:
    ImportTimeBrowse()
        : ImportDefinitionWindow({.procedure = "ImportTimeBrowse",
                                  .label = "P109$WINDOW",
                                  .title = "Import Payroll Timesheets",
                                  .controls = kImportTimeControls,
                                  .help = "html/PR_Electronic_Timesheet_Import.htm",
                                  .update = "UpdateTimeImport"}) {
        auto& training = control("?TRAINING");
        training.icon = "training.ico";
        training.tip = "Play training video";
        control("?PROCESSCOMPLETE").hidden = true;
        control("?PROGRESS:PCTTEXT").hidden = true;
        control("?PROGRESS:THERMOMETER").hidden = true;
    }

  private:
    std::string_view family() const override { return kTimeImportFamily; }
    void prepare_controls() override { control("?LOC:RECORDCOUNTDISPLAY").hidden = GLO.RECORDCOUNTS == 0; }
    bool take_extra_button(std::string_view name) override {
        if (name != "?TRAINING") return false;
        const Value topic("PRETime");
        (void)ProcedureTable::instance().call("PLAYTRAINING", std::span<const Value>(&topic, 1));
        return true;
    }

    void build_columns() override {
        columns_.clear();
        if (highlighted()) columns_ = BuildImportFieldList(PRLIM);
        // the hours of each kind and the earnings Import writes, whatever the file gives
        for (const char* written : {"Regular Hours", "Overtime Hours", "Premium Hours", "Regular Earnings",
                                    "Overtime Earnings", "Premium Earnings"})
            if (highlighted() && std::find(columns_.begin(), columns_.end(), written) == columns_.end())
                columns_.push_back(written);
        auto& list = control("?PREVIEWLIST");
        list.columns.clear();
        for (const auto& name : columns_) {
            const PreviewColumn* c = FindPreviewColumn(name);
            if (!c) continue;
            list.columns.push_back({.heading = c->heading,
                                    .width = c->width,
                                    .picture = std::string("@") + c->picture,
                                    .align = c->right ? Align::Right : Align::Left,
                                    .colours = true,
                                    .resizable = true,
                                    .right_border = true});
        }
        show_rows();
    }

    void show_rows() {
        preview_list_->clear();
        const long bar = static_cast<long>(GLO.LISTBOXGREENBAR);
        const auto& rows = shown_.size() == rows_.size() ? shown_ : rows_;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QueueRow row;
            for (const auto& name : columns_) {
                if (!FindPreviewColumn(name)) continue;
                row.values.push_back(ImportRowValue(rows[i], name));
                row.looks.push_back(CellLook{.bg = i % 2 == 0 ? bar : -1});
            }
            preview_list_->add(std::move(row));
        }
        control("?LOC:RECORDCOUNTDISPLAY").text = record_count_text(rows_.size());
    }

    // P1: the definition's file, or a new one the person chooses (stored in the definition).
    bool file_ready() {
        const std::string file = DefinitionFile(PRLIM);
        if (!file.empty() && file_exists(file) && !folder_exists(file)) return true;
        if (message("The selected import file, " + file +
                        " does not exist.  Do you wish to select a different file?",
                    "Select New Filename", Icon::Question, "&Yes|&No") != 1)
            return false;
        FileDialogRequest r;
        r.title = "Select An Import File";
        r.file = file;
        r.patterns = "Text Files|*.txt;*.csv|All Files|*.*";
        const auto chosen = file_dialog(r);
        if (!chosen) return false;
        if (!StoreDefinitionFile(PRLIM, *chosen)) return false;
        if (Access_PRLimits().TryUpdate() != data::Level::Benign)
            data::error_manager().ReportErrorText(" Saving PRLimits");
        return true;
    }

    void preview() override {
        const bool any = highlighted();
        if (any && !file_ready()) return;
        if (!any) {
            message("No timesheet import sources are listed.", "No Source", Icon::Information);
            return;
        }
        const PRLimitsRecord definition = PRLIM;
        {
            const BusyCursor busy(*this);
            // the employees the companion file adds or changes: read now, written by Import
            employees_ = PlanEmployeeInfo(definition);
            PRLIM = definition;
            columns_ = BuildImportFieldList(definition);
            rows_.clear();
            std::vector<PREmpRecord> planned;
            for (const auto& a : employees_.added) planned.push_back(a.employee);
            for (const auto& c : employees_.changed) planned.push_back(c.employee);
            preview_ = LoadImportFile(ReadTimeImportDefinition(definition), planned);
        }
        if (preview_.failed) {
            ShowEmployeeInfoPlan(employees_);
            build_columns();
            return;
        }
        // a file already taken is refused as a whole unless the person wants it again
        if (!ConfirmFileNotTaken(preview_.digest)) {
            TransferModule().ErrQue.clear();
            preview_ = TimeImportPreview{};
            employees_ = EmployeeInfoPlan{};
            build_columns();
            return;
        }
        ShowEmployeeInfoPlan(employees_);
        rows_ = std::move(preview_.rows);
        preview_.rows.clear();
        ask_labour_only();
        auto& module = TransferModule();
        // the lines as Import will write them: the period end first, for the weekly rule and the
        // lines without a date, then the merge, the overtime rules and the rates
        if (!rows_.empty()) {
            (void)ProcedureTable::instance().call("GetPeriodEndDate");
            period_end_ = module.ImportPeriodEndDate;
            const TimeImportDefinition d = ReadTimeImportDefinition(definition);
            auto refused = SettleImportedHours(rows_, d, period_end_);
            auto unpaid = PriceImportedRows(rows_, batch_, period_end_, preview_, &employees_, shown_);
            refused.insert(refused.end(), unpaid.begin(), unpaid.end());
            module.ErrQue.insert(module.ErrQue.end(), refused.begin(), refused.end());
            std::stable_sort(module.ErrQue.begin(), module.ErrQue.end(),
                             [](const ErrQueRow& a, const ErrQueRow& b) { return a.EQRECORD < b.EQRECORD; });
        }
        if (!module.ErrQue.empty()) {
            if (GLO.AUDIBLEBEEPS) beep();
            module.ErrQueFinish = 0;
            (void)ProcedureTable::instance().call("BrowseErrQue");
            if (module.ErrQueFinish == 0) rows_.clear();
        }
        if (rows_.empty()) shown_.clear();
        warn_already_entered();
        if (!rows_.empty()) {
            control("?IMPORT").disabled = false;
            control("?PREVIEW").disabled = true;
        }
        build_columns();
    }

    // The batch's "Warn of Timesheets Already Entered", for each employee the rows bring in.
    void warn_already_entered() {
        const PRBatchRecord saved = PRB;
        PRB = PRBatchRecord{};
        PRB.BatchID = batch_;
        const bool asked = !rows_.empty() &&
                           Access_PRBatch().TryFetch(PRB_KEYBATCHID) == data::Level::Benign &&
                           PRB.WARNALREADYENTERED == 1;
        PRB = saved;
        if (!asked) return;
        std::uint32_t last = 0;
        for (const auto& r : rows_) {
            if (r.EmployeeID == last) continue;
            last = r.EmployeeID;
            timesheets::TellTimesheetsAlreadyEntered(r.EmployeeID, r.EmployeeName.clip(),
                                                     timesheets::BatchText(batch_), period_end_);
        }
    }

    // P5: rows charged to other cost types than labour may be left out.
    void ask_labour_only() {
        const auto at = static_cast<std::size_t>(COSTCODELEN);
        auto non_labour = [at](const ImportRow& r) {
            const std::string code = r.CostCode.str();
            if (code.size() <= at) return false;
            const char type = code[at];
            return type == 'M' || type == 'S' || type == 'E' || type == 'G' || type == 'B';
        };
        const auto n = std::count_if(rows_.begin(), rows_.end(), non_labour);
        if (n == 0) return;
        const unsigned choice = message(
            "Out of the " + std::to_string(rows_.size()) + " timesheet records to be imported,|" +
                std::to_string(n) +
                " have been charged to cost types other than Labor.|Would you like to import just items "
                "charged to Labor, |or All timesheet records, regardless of the cost type?",
            "Import Non-Labor Cost Types?", Icon::Question, "&Labor Only|&All Types");
        if (choice == 1) std::erase_if(rows_, non_labour);
    }

    void import() override {
        if (rows_.empty() || !highlighted() || !batch_held()) return;
        const Day period_end = period_end_;
        const TimeImportDefinition d = ReadTimeImportDefinition(PRLIM);
        TransferModule().OverBudgetQueue.clear();
        PostedTime posted;
        bool written = false;
        if (!rows_.empty() && batch_held()) {
            const BusyCursor busy(*this);
            written = PostImportedTime(rows_, d, batch_, period_end, preview_, posted, &employees_);
        }
        rows_.clear();
        shown_.clear();
        if (!written) {
            // nothing reached the batch: the person may preview again
            control("?IMPORT").disabled = true;
            control("?PREVIEW").disabled = false;
            show_rows();
            return;
        }
        timesheets::RefreshBatchList = 1;
        if (d.WarnTimeOff) WarnTimeOff(posted.time_off);
        if (!TransferModule().OverBudgetQueue.empty())
            (void)ProcedureTable::instance().call("ViewOverBudgetQ");
        close(RequestCompleted);
    }

    std::vector<ImportRow> rows_;   // what Import writes
    std::vector<ImportRow> shown_;  // the same, priced as they will be written
    Day period_end_ = 0;
    TimeImportPreview preview_;   // the tips types the reading found
    EmployeeInfoPlan employees_;  // what the companion file changes, written with the timesheets
};

}  // namespace

QALPR_WINDOW(ImportTimeBrowse, Window);

}  // namespace qal::transfer

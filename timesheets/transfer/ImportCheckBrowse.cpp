// "Import Payroll Handchecks": the handcheck import definitions, a preview of the highlighted
// one's file or files as the checks they give, and the import of those checks into the batch in
// the PRBatch buffer: one handcheck header per check with its pay and deduction lines, written in
// one unit of work, ready for the handcheck form and the posting like typed ones.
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
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/transfer/ImportDefinitionWindow.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/HandcheckImport.h"
#include "timesheets/transfer/import/ImportedFiles.h"
#include "timesheets/transfer/import/TimeImportDefinitions.h"

namespace qal::transfer {
namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kImportCheckControls[] = {
    {K::Button, "?PREVIEW", "&Preview"},
    {K::Button, "?HELP", "&Help"},
    {K::List, "?PREVIEWLIST"},
    {K::Group, "?SOURCE", "Source"},
    {K::List, "?BROWSE:1", "", "?SOURCE"},
    {K::Button, "?INSERT", "&Add"},
    {K::Button, "?CHANGE", "&Change"},
    {K::Button, "?DELETE", "&Delete"},
    {K::Button, "?IMPORT", "&Import"},
    {K::Button, "?CLOSE", "&Close"},
};

struct HandcheckListColumn {
    const char* list_name;
    const char* heading;
    int width;
    bool right;
    const char* picture;
};
// The preview's columns by field list name (the header layout decides which show).
constexpr HandcheckListColumn kCheckPreviewColumns[] = {
    {"Employee Name", "Employee Name", 80, false, "@s50"},
    {"Record Type", " ", 6, false, "@s1"},
    {"Record ID", "Rec ID", 20, true, "@s10"},
    {"Employee ID", "Emp ID", 30, true, "@s10"},
    {"External Employee ID", "Ext Emp ID", 40, false, "@s20"},
    {"Check Number", "Check #", 40, false, "@s10"},
    {"Check Date", "Check Date", 37, true, "@s10"},
    {"Pay Period End Date", "PP End Date", 37, true, "@s10"},
    {"Net Pay", "Net Pay", 40, true, "@s14"},
    {"Federal Tax", "Fed Tax", 40, true, "@s14"},
    {"State Tax", "State Tax", 40, true, "@s14"},
    {"Local Tax", "Local Tax", 40, true, "@s14"},
    {"Social Security", "Social Sec", 40, true, "@s14"},
    {"Medicare", "Medicare", 40, true, "@s14"},
    {"Disability", "Disability", 40, true, "@s14"},
    {"Gross", "Gross", 40, true, "@s14"},
    {"Force FICA Match", "Match", 20, true, "@s1"},
};

const HandcheckListColumn* check_preview_column(std::string_view name) {
    for (const auto& c : kCheckPreviewColumns)
        if (name == c.list_name) return &c;
    return nullptr;
}

class ImportCheckBrowse final : public ImportDefinitionWindow {
  public:
    ImportCheckBrowse()
        : ImportDefinitionWindow({.procedure = "ImportCheckBrowse",
                                  .label = {},
                                  .title = "Import Payroll Handchecks",
                                  .controls = kImportCheckControls,
                                  .help = "html/PR_Import_Handchecks.htm",
                                  .update = "UpdateCheckImport"}) {}

  private:
    std::string_view family() const override { return kHandcheckImportFamily; }
    void forget_fields() override {
        ImportDefinitionWindow::forget_fields();
        TransferModule().ImportDetailFieldQueue.clear();
    }

    void build_columns() override {
        columns_.clear();
        if (highlighted()) columns_ = BuildHandcheckFieldList(PRLIM);
        auto& list = control("?PREVIEWLIST");
        list.columns.clear();
        for (const auto& name : columns_) {
            const HandcheckListColumn* c = check_preview_column(name);
            if (!c) continue;
            list.columns.push_back({.heading = c->heading,
                                    .width = c->width,
                                    .picture = c->picture,
                                    .align = c->right ? Align::Right : Align::Left,
                                    .colours = true,
                                    .resizable = true,
                                    .right_border = true});
        }
        show_rows();
    }

    void show_rows() {
        preview_list_->clear();
        for (const auto& h : preview_.HandcheckHeaderQueue) {
            QueueRow row;
            for (const auto& name : columns_) {
                if (!check_preview_column(name)) continue;
                row.values.push_back(Value(HandcheckColumnText(h, name)));
                row.looks.push_back(CellLook{.bg = h.Background});
            }
            preview_list_->add(std::move(row));
        }
    }

    // The file of the definition, or another the person chooses (kept in the definition).
    bool check_file(bool header) {
        const std::string file = header ? PRLIM.W2Filename.clip() : PRLIM.Filename.clip();
        if (!file.empty() && file_exists(file) && !folder_exists(file)) return true;
        const std::string kind = header ? "header" : "detail";
        if (message("The selected handcheck " + kind + " import file, " + file +
                        " does not exist.  Do you wish to select a different file?",
                    header ? "Header File Not Found" : "Detail File Not Found", Icon::Question,
                    "&Yes|&No") != 1)
            return false;
        FileDialogRequest r;
        r.title = "Select An Import File";
        r.file = file;
        r.patterns = "Text Files|*.txt;*.csv|All Files|*.*";
        const auto chosen = file_dialog(r);
        if (!chosen) return false;
        const std::size_t width = header ? PRLIM.W2Filename.width : PRLIM.Filename.width;
        if (chosen->size() > width) {
            message("The " + kind + " file name is longer than the " + std::to_string(width) +
                        " characters a definition keeps.|Please choose a file with a shorter path.",
                    "File Name Too Long", Icon::Exclamation);
            return false;
        }
        if (header)
            PRLIM.W2Filename = *chosen;
        else
            PRLIM.Filename = *chosen;
        if (Access_PRLimits().TryUpdate() != data::Level::Benign)
            data::error_manager().ReportErrorText(" Saving PRLimits");
        return true;
    }

    void preview() override {
        if (!highlighted()) return;
        if (!check_file(true)) return;
        if (PRLIM.QUARTER == 2 && !check_file(false)) return;
        const PRLimitsRecord definition = PRLIM;
        columns_ = BuildHandcheckFieldList(definition);
        preview_ = HandcheckPreview{};
        {
            const BusyCursor busy(*this);
            HandcheckReader reader(definition);
            if (definition.QUARTER == 2) {
                reader.LoadHandcheckHeaderFile(preview_);
                reader.LoadHandcheckDetailFile(preview_);
            } else {
                reader.LoadHandcheckFile(preview_);
            }
            reader.CheckHandchecks(preview_);
        }
        PRLIM = definition;
        auto& module = TransferModule();
        // a file already taken is refused as a whole unless the person wants it again
        for (const auto& digest : preview_.digests)
            if (!ConfirmFileNotTaken(digest)) {
                module.ErrQue.clear();
                preview_ = HandcheckPreview{};
                build_columns();
                return;
            }
        if (!module.ErrQue.empty()) {
            if (GLO.AUDIBLEBEEPS) beep();
            module.ErrQueFinish = 0;
            (void)ProcedureTable::instance().call("BrowseErrQue");
            if (module.ErrQueFinish == 0) preview_.HandcheckHeaderQueue.clear();
        }
        if (!preview_.HandcheckHeaderQueue.empty()) {
            control("?IMPORT").disabled = false;
            control("?PREVIEW").disabled = true;
            ColourHandcheckRows(preview_.HandcheckHeaderQueue, static_cast<long>(GLO.LISTBOXGREENBAR));
        }
        build_columns();
    }

    void import() override {
        if (preview_.HandcheckHeaderQueue.empty() || !batch_held()) return;
        HandcheckPostResult posted;
        {
            const BusyCursor busy(*this);
            posted = PostHandchecks(batch_, preview_);
        }
        if (!posted.ok) {
            // nothing reached the batch: the person may preview again
            message("The handchecks could not be imported: " + posted.failure +
                        "|Nothing was written to the batch.",
                    "Import Failed", Icon::Exclamation);
            preview_ = HandcheckPreview{};
            control("?IMPORT").disabled = true;
            control("?PREVIEW").disabled = false;
            show_rows();
            return;
        }
        timesheets::RefreshBatchList = 1;
        message("The handchecks have been successfully imported.", "Process Complete", Icon::None);
        close(RequestCompleted);
    }

    HandcheckPreview preview_;
};

}  // namespace

QALPR_WINDOW(ImportCheckBrowse, Window);

}  // namespace qal::transfer

#include "timesheets/transfer/ImportDefinitionWindow.h"

#include "core/AccessRights.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRLimits.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/ImportLayout.h"
#include "timesheets/transfer/import/TimeImportDefinitions.h"

namespace qal::transfer {

using namespace framework;

namespace {
constexpr int kImportDefinitionForm = 1;
}

ImportDefinitionWindow::ImportDefinitionWindow(const ImportWindowShape& shape)
    : WindowManager(shape.procedure, shape.label) {
    window_.title = shape.title;
    window_.add_controls(shape.controls);
    control("?BROWSE:1").columns = {{.heading = "Source", .width = 160, .picture = "@s40"}};
    control("?IMPORT").disabled = true;
    preview_list_.emplace(*this, "?PREVIEWLIST");
    set_close_control("?CLOSE");
    set_help("?HELP", shape.help);
    press_on_key(key::Insert, "?INSERT");
    press_on_key(key::AltI, "?INSERT");
    press_on_key(key::F10, "?CLOSE");
    set_update(kImportDefinitionForm, shape.update);
}

int ImportDefinitionWindow::init() {
    keeps_place = true;
    if (PRREADONLY) {
        take_request();
        (void)core::RefusePayrollReadOnly();
        response = RequestCancelled;
        return Notify;
    }
    if (!batch_held()) {
        take_request();
        response = RequestCancelled;
        return Notify;
    }
    batch_ = timesheets::HeldBatchID;
    prepare_controls();
    EnsureBuiltInDevices();
    Access_PRLimits().UseFile();
    source_ = std::make_unique<ViewSource>(Access_PRLimits());
    list_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", *source_);
    list_->add_sort_order(framework::SortOrder::by_key(Access_PRLimits().KeyName(PRLIM_KEYREPORT)));
    list_->add_fields({{"PRLIM:ReportTitle"}});
    bind_name("LOC:Family", [this] { return Value(std::string(family())); });
    list_->add_range(1, "PRLIM:Report", "LOC:Family");
    list_->set_green_bar(static_cast<long>(GLO.LISTBOXGREENBAR));
    list_->set_update_number(kImportDefinitionForm);
    const int rc = WindowManager::init();
    if (rc != Benign) return rc;
    build_columns();
    return rc;
}

int ImportDefinitionWindow::take_new_selection() {
    const int rc = WindowManager::take_new_selection();
    if (field() == window_.number("?BROWSE:1")) build_columns();
    return rc;
}

int ImportDefinitionWindow::take_accepted() {
    const std::string name = field() ? window_.control(field()).name() : std::string();
    if (name == "?PREVIEW") {
        preview();
        return Benign;
    }
    if (name == "?IMPORT") {
        import();
        return Benign;
    }
    if (name == "?INSERT" || name == "?CHANGE" || name == "?DELETE") {
        edit_definition(name == "?INSERT" ? InsertRecord : name == "?CHANGE" ? ChangeRecord : DeleteRecord);
        return Benign;
    }
    if (take_extra_button(name)) return Benign;
    return WindowManager::take_accepted();
}

bool ImportDefinitionWindow::batch_held() {
    const std::uint16_t held = timesheets::HeldBatchID;
    bool ok = held != 0 && (batch_ == 0 || batch_ == held);
    if (ok) {
        // an import writes only into the empty, non-repeating batch this user holds in use
        const PRBatchRecord keep = PRB;
        PRB = PRBatchRecord{};
        PRB.BatchID = held;
        ok = Access_PRBatch().TryFetch(PRB_KEYBATCHID) == data::Level::Benign && PRB.INUSE == UserID.clip() &&
             PRB.REPEATING != 1;
        PRB = keep;
    }
    if (!ok) message("Open a batch in the payroll processing window first.", "No Batch", Icon::Exclamation);
    return ok;
}

void ImportDefinitionWindow::forget_fields() {
    TransferModule().ImportFieldQueue.clear();
}

void ImportDefinitionWindow::edit_definition(int request) {
    if (request != InsertRecord && !highlighted()) return;
    if (request == DeleteRecord && PRLIM.ReportTitle == kTarnockDevice) {
        message("This Import Type cannot be deleted.", "Cannot Delete", Icon::Information);
        return;
    }
    forget_fields();
    list_->ask(request);
    build_columns();
}

}  // namespace qal::transfer

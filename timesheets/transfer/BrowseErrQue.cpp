// The records an import could not take, with the choice to finish without them or to undo the
// import ("Errors Were Encountered!"); Print lists them on paper.
#include <optional>

#include "core/ProcedureRegistration.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/procedures.h"
#include "timesheets/transfer/TransferModule.h"

namespace qal::transfer {
namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kErrQueControls[] = {
    {K::Prompt, "?PROMPT1", "The following errors were encountered while importing the timesheet file:"},
    {K::Image, "?EXCLAMATION"},
    {K::List, "?LIST"},
    {K::Prompt, "?PROMPT2",
     "You may select to FINISH the import as-is, leaving out these records, or UNDO the import and fix the "
     "errors."},
    {K::Button, "?UNDO", "&Undo"},
    {K::Button, "?FINISH", "&Finish"},
    {K::Button, "?PRINT", "&Print"},
};

class BrowseErrQue final : public WindowManager {
  public:
    BrowseErrQue() : WindowManager("BrowseErrQue", "P97$WINDOW") {
        window_.title = "Errors Were Encountered!";
        window_.add_controls(kErrQueControls);
        control("?EXCLAMATION").icon = "exclamation.ico";
        control("?LIST").columns = {
            {.heading = "Record", .width = 33, .picture = "@n_6", .align = Align::Right},
            {.heading = "Error Description", .width = 200, .picture = "@s200"}};
        rows_.emplace(*this, "?LIST");
        set_close_control("?UNDO");
    }

    int init() override {
        for (const auto& e : TransferModule().ErrQue)
            rows_->add({{Value(static_cast<long long>(e.EQRECORD)), Value(e.EQDESCRIPTION.clip())}, {}});
        const int rc = WindowManager::init();
        if (rows_->size() > 0) rows_->select(1);
        return rc;
    }

    int take_accepted() override {
        if (const int rc = WindowManager::take_accepted(); rc != Benign) return rc;
        const std::string name = field() ? window_.control(field()).name() : std::string();
        if (name == "?FINISH") {
            TransferModule().ErrQueFinish = 1;
            close(RequestCompleted);
        } else if (name == "?PRINT") {
            window_.update();
            (void)ProcedureTable::instance().call("PrintErrQ");
            window_.display();
        }
        return Benign;
    }

  private:
    std::optional<QueueList> rows_;
};

}  // namespace

QALPR_WINDOW(BrowseErrQue, Window);

}  // namespace qal::transfer

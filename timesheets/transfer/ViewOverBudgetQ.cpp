// "Cost Codes that will be Pushed Over Budget": the job cost codes the time just imported takes
// past their current budget; the list can be sent to a file.
#include <optional>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/send_to.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "timesheets/transfer/TransferModule.h"

namespace qal::transfer {
namespace {

using namespace framework;
using K = ControlKind;

constexpr ControlSpec kOverBudgetControls[] = {
    {K::List, "?LIST"},
    {K::Prompt, "?PROMPT",
     "The listed cost codes have cost to date figures that will be pushed over budget by the timesheets "
     "being "
     "imported."},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?BUTTON2"},
    {K::Button, "?SENDTO"},
};

class ViewOverBudgetQ final : public WindowManager {
  public:
    ViewOverBudgetQ() : WindowManager("ViewOverBudgetQ", "P252$WINDOW") {
        window_.title = "Cost Codes that will be Pushed Over Budget";
        window_.add_controls(kOverBudgetControls);
        auto& sendto = control("?SENDTO");
        sendto.icon = "sendto.ico";
        sendto.tip = "Send list contents to ...";
        auto col = [](const char* heading, int width, const char* picture, bool right) {
            return ListColumn{.heading = heading,
                              .width = width,
                              .picture = picture,
                              .align = right ? Align::Right : Align::Left,
                              .colours = true,
                              .resizable = true};
        };
        control("?LIST").columns = {col("Job ID", 40, "@s10", false),
                                    col("Job Name", 82, "@s50", false),
                                    col("Cost Code", 49, "@s14", false),
                                    col("Cost Code Desc", 73, "@s50", false),
                                    col("Current Budget", 50, "@n-21.2b", true),
                                    col("Cost To Date", 50, "@n-21.2b", true),
                                    col("Total This Batch", 50, "@n-21.2b", true)};
        rows_.emplace(*this, "?LIST");
        set_close_control("?OK");
    }

    int init() override {
        for (const auto& r : TransferModule().OverBudgetQueue) {
            QueueRow row;
            row.values = {Value(r.JOBID.clip()),          Value(r.JOBNAME.clip()),
                          Value(r.COSTCODE.clip()),       Value(r.COSTCODEDESC.clip()),
                          Value(r.CURRENTBUDGET.value()), Value(r.COSTTODATE.value()),
                          Value(r.TOTALTHISBATCH.value())};
            row.looks.assign(7, CellLook{.bg = r.Background});
            rows_->add(std::move(row));
        }
        return WindowManager::init();
    }

    int take_accepted() override {
        if (field() == window_.number("?SENDTO")) {
            send_list();
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    void send_list() {
        auto& p = send_to_parameters();
        p = {};
        p.title = "List of cost codes pushed over budget by imported timesheets";
        const auto& list = control("?LIST");
        for (const auto& c : list.columns) p.headings.push_back(c.heading);
        for (int r = 1; r <= rows_->row_count(); ++r) {
            std::vector<std::string> cells;
            for (int c = 1; c <= static_cast<int>(list.columns.size()); ++c)
                cells.push_back(clip(left_justify(rows_->cell(r, c))));
            p.rows.push_back(std::move(cells));
        }
        p.default_file =
            join_path(join_path(clip(APPDATAFOLDER), "Dornvale"), "PR Timesheet Import Over Budget");
        (void)ProcedureTable::instance().call("SENDTO_WINDOW");
    }

    std::optional<QueueList> rows_;
};

}  // namespace

QALPR_WINDOW(ViewOverBudgetQ, Window);

}  // namespace qal::transfer

// The billing craft picker of a time line: the crafts of its job's billing craft table.
#include <array>
#include <memory>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCTDet.h"
#include "platform/data/records/PRCTable.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/view_source.h"
#include "platform/runtime/text.h"
#include "setup/CloseKeyWindow.h"

namespace qal::setup {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 6> controls{{
    {K::String, "?JOBSTRING"},
    {K::String, "?TABLESTRING"},
    {K::List, "?BROWSE:1"},
    {K::Button, "?SELECT", "&Select"},
    {K::Button, "?CLOSE", "&Close"},
    {K::Button, "?HELP", "&Help"},
}};

// The table id the caller put in ACCOUNTFIELD.
std::string table_id() {
    return clip(sub(ACCOUNTFIELD.str(), 1, 5));
}

}  // namespace

class BrowsePRCTDet final : public CloseKeyWindow {
  public:
    BrowsePRCTDet() : CloseKeyWindow("BrowsePRCTDet", "P764$QUICKWINDOW") {
        window_.title = "Select a Billing Craft";
        window_.add_controls(controls);
        auto& list = control("?BROWSE:1");
        list.tip = "Browsing the PRCTDet file";
        list.columns = {{.heading = "Craft", .width = 34, .picture = "@s5", .colours = true},
                        {.heading = "Description", .width = 161, .picture = "@s40", .colours = true},
                        {.heading = "Billing Rate",
                         .width = 80,
                         .picture = "@n-9.2b",
                         .align = Align::Right,
                         .colours = true}};
        control("?SELECT").tip = "Select the Record";
        control("?CLOSE").tip = "Close Window";
        control("?HELP").tip = "See Help Window";
        bind_name("LOC:TableID", [] { return Value(table_id()); });
        rows_ = std::make_unique<ViewSource>(Access_PRCTDet());
        list_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", *rows_);
        list_->add_sort_order(framework::SortOrder::by_key("PRCTD:KEYTABLEID"), Locator::Step);
        list_->add_range(1, "PRCTD:TableID", "LOC:TableID");
        list_->add_fields(
            {{"PRCTD:Craft"}, {"PRCTD:Description"}, {"PRCTD:BILLRATE"}, {"PRCTD:RECORDID", false}});
        list_->set_select_control("?SELECT");
        list_->set_green_bar(GLO.LISTBOXGREENBAR);
        add_item(*list_);
        set_close_control("?CLOSE");
        set_help("?HELP", "BrowsePRCTDet");
    }

    int init() override {
        take_request();
        headings();
        return CloseKeyWindow::init();
    }

  private:
    void headings() {
        const std::string job = clip(JOBFIELD.str());
        if (job.empty()) {
            control("?JOBSTRING").text =
                "No job has been assigned to this timesheet, no crafts are available.";
            return;
        }
        JCH = JCHeaderRecord{};
        JCH.JOBID = job;
        (void)Access_JCHeader().TryFetch(JCH_KEYJOBID);
        control("?JOBSTRING").text = cut("Job: " + job + " - " + JCH.JOBNAME.str(), 100);
        if (table_id().empty()) {
            control("?TABLESTRING").text =
                "No billing craft table has been set up for this job, so no crafts are available.";
            return;
        }
        PRCT = PRCTableRecord{};
        PRCT.TableID = table_id();
        (void)Access_PRCTable().TryFetch(PRCT_KEYTABLEID);
        control("?TABLESTRING").text =
            cut("Craft Table: " + table_id() + " - " + PRCT.Description.str(), 100);
    }

    std::unique_ptr<RowSource> rows_;
    std::unique_ptr<BrowseList> list_;
};

QALPR_WINDOW(BrowsePRCTDet, Picker);

}  // namespace qal::setup

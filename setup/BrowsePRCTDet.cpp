// The billing craft picker of a time line: the crafts of its job's billing craft table.
#include <array>
#include <memory>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRCTDet.h"
#include "platform/data/records/PRCTable.h"
#include "platform/runtime/text.h"
#include "setup/SetupList.h"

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

constexpr SetupColumn kColumns[] = {
    {.field = "PRCTD:Craft", .heading = "Craft", .width = 34, .picture = "@s5", .resizable = false},
    {.field = "PRCTD:Description",
     .heading = "Description",
     .width = 161,
     .picture = "@s40",
     .resizable = false},
    {.field = "PRCTD:BILLRATE",
     .heading = "Billing Rate",
     .width = 80,
     .picture = "@n-9.2b",
     .align = Align::Right,
     .resizable = false},
};

// The table id the caller put in ACCOUNTFIELD.
std::string table_id() {
    return clip(sub(ACCOUNTFIELD.str(), 1, 5));
}

}  // namespace

class BrowsePRCTDet final : public SetupList {
  public:
    BrowsePRCTDet()
        : SetupList("BrowsePRCTDet", "P764$QUICKWINDOW", "Select a Billing Craft", Access_PRCTDet(),
                    PRCTD_KEYTABLEID, kColumns, Locator::Step, controls) {
        control("?BROWSE:1").tip = "Browsing the PRCTDet file";
        control("?SELECT").tip = "Select the Record";
        control("?CLOSE").tip = "Close Window";
        control("?HELP").tip = "See Help Window";
        bind_name("LOC:TableID", [] { return Value(table_id()); });
        add_hidden("PRCTD:RECORDID");
        list().add_range(1, "PRCTD:TableID", "LOC:TableID");
        focus_select = false;
        set_help("?HELP", "BrowsePRCTDet");
    }

    int init() override {
        headings();
        return SetupList::init();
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
};

QALPR_WINDOW(BrowsePRCTDet, Picker);

}  // namespace qal::setup

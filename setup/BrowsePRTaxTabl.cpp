// The withholding tables of the state whose id the caller puts in ReportFilter.
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/framework/globals.h"
#include "setup/FilePicker.h"

namespace qal::setup {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::List, "?BROWSE:1"},
    {K::Button, "?SELECT:2", "&Select"},
    {K::Button, "?SENDTO"},
    {K::Button, "?CLOSE", "Close"},
};

}  // namespace

class BrowsePRTaxTabl final : public FilePicker {
  public:
    BrowsePRTaxTabl() : FilePicker("BrowsePRTaxTabl", "P276$QUICKWINDOW", "Select Tax Table", kControls) {
        control("?BROWSE:1").columns = {
            {.heading = "Table Name", .width = 119, .picture = "@s30", .resizable = true}};
        // the state id is compared as a value: the caller's text never becomes part of the filter
        bind_name("ReportFilter", [] { return Value(ReportFilter.str()); });
        auto& l =
            set_list(std::make_unique<BrowseList>(*this, "?BROWSE:1", Access_PRTaxTbl(), PRTT_KEYTABLEID),
                     "?SELECT:2", "PR Tax Tables");
        l.add_fields({{"PRTT:TableName"}, {"PRTT:StateID", false}, {"PRTT:TABLEID", false}});
        (void)l.set_filter("(PRTT:StateID=ReportFilter)");
        set_help_topic("BrowsePRTaxTabl");
        preserve_position = PRESERVEWINDOWLOCATIONS != 0;
    }
};

QALPR_WINDOW(BrowsePRTaxTabl, Picker);

}  // namespace qal::setup

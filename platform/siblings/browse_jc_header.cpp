// BROWSEJCHEADER of the job-cost module: the job picker.
#include "platform/data/records/JCHeader.h"
#include "platform/siblings/job_cost_pickers.h"
#include "platform/siblings/sibling_picker.h"

namespace qal::siblings {
namespace {

constexpr PickerColumn kColumns[] = {{"Job ID", "JCH:JOBID", "@s10"}, {"Job Name", "JCH:JOBNAME", "@s50"}};

class BrowseJCHeader final : public SiblingPicker {
  public:
    BrowseJCHeader() : SiblingPicker("BROWSEJCHEADER", "Jobs", Access_JCHeader(), JCH_KEYJOBID, kColumns) {}
};

}  // namespace

void register_browse_jc_header() {
    ProcedureTable::instance().add(
        {"BROWSEJCHEADER", ProcedureKind::Picker, "", &run_stand_in<BrowseJCHeader>});
}

void register_job_cost_pickers() {
    register_browse_jc_header();
    register_browse_jc_code();
    register_fill_job_search_q();
    register_get_first_pay_period();
    register_select_job_by_name();
    register_browse_jc_cost();
    register_lookup_change_order();
    register_browse_eq_cost();
    register_browse_eq_code();
}

}  // namespace qal::siblings

#pragma once
// Stand-ins of the job-cost module's job look-ups that the payroll windows call by name:
// BROWSEJCHEADER (the job picker), BROWSEJCCODE (the cost code picker), FILLJOBSEARCHQ (fills
// JOBSEARCHQ with every job) and SELECTJOBBYNAME (picks one of the rows the caller put in RXQUEUE, leaving it current).
namespace qal::siblings {

void register_browse_jc_header();
void register_browse_jc_code();
void register_fill_job_search_q();
void register_select_job_by_name();

// All four; a second call changes nothing.
void register_job_cost_pickers();

}  // namespace qal::siblings

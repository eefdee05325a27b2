#pragma once
// Stand-ins of the job-cost module's job look-ups that the payroll windows call by name:
// BROWSEJCHEADER (the job picker), BROWSEJCCODE (the cost code picker), FILLJOBSEARCHQ (fills
// JOBSEARCHQ with every job), SELECTJOBBYNAME (picks one of the rows the caller put in RXQUEUE, leaving it
// current), BROWSEJCCOST (a job's cost codes), LOOKUPCHANGEORDER (a job's change-order details) and
// BROWSEEQCOST (a piece of equipment's cost categories), GETFIRSTPAYPERIOD.
#include <string>

namespace qal::siblings {

void register_browse_jc_header();
void register_browse_jc_code();
void register_fill_job_search_q();
void register_select_job_by_name();
void register_browse_jc_cost();
void register_lookup_change_order();
void register_browse_eq_cost();
void register_browse_eq_code();        // BROWSEEQCODE, the cost category dictionary
void register_get_first_pay_period();  // GETFIRSTPAYPERIOD: the earliest period end posted to a job

// The job id of a job search row ("id - name"): its first JOBIDLEN characters (10 when the company
// sets no width), up to the " - ".
std::string JobOfSearchRow(const std::string& row);

// All of them; a second call changes nothing.
void register_job_cost_pickers();

}  // namespace qal::siblings

#include "platform/siblings/stand_ins.h"

#include "platform/siblings/job_cost_pickers.h"
#include "platform/siblings/paycheck_run_stand_ins.h"
#include "platform/siblings/posting/posting_control.h"

namespace qal::siblings {

void register_stand_ins() {
    register_browse_gl_master();
    register_browse_ap_vendor();
    register_browse_ap_batch();
    register_select_check_format();
    register_update_direct_deposit_settings();
    register_report_manager_checks_only();
    register_browse_account_reconciliation();
    register_play_training();
    register_get_case();
    register_report_lists();
    register_sendto_window();
    register_field_editors();
    register_employee_mail();
    register_update_drop_list();
    register_limit_print_notes();
    register_job_cost_pickers();
    posting::register_posting_control();
    register_attachment_store();
    register_update_images();
    register_update_notes();
    register_pre_post_backup();
    register_display_data_message();
    register_edit_currency();
    register_column_name();
    register_browse_eq_header();
    register_paycheck_run_stand_ins();
    register_display_map();
    register_user_defined_tests();
    register_ov_view_pr_trans();
    register_file_stamps();
}

}  // namespace qal::siblings

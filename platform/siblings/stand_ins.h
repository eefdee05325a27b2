#pragma once
// Stand-ins of the sibling modules' pickers and windows that the payroll set-up calls by name.
// Registered with the sibling start-up entries; tests register them directly.
namespace qal::siblings {

void register_browse_gl_master();
void register_browse_ap_vendor();
void register_browse_ap_batch();
void register_select_check_format();
void register_update_direct_deposit_settings();
void register_report_manager_checks_only();
void register_browse_account_reconciliation();
void register_play_training();
void register_get_case();
void register_report_lists();
void register_sendto_window();
void register_field_editors();  // EDITDATE, EDITPHONENUM, EDITZIPCODE
void register_employee_mail();
void register_update_drop_list();
void register_limit_print_notes();
// Attachments and notes of any record (attachment_store.h).
void register_attachment_store();
void register_update_images();
void register_update_notes();
void register_pre_post_backup();  // PREPOSTBACKUP (pre_post_backup.h)
void register_edit_currency();    // EDITCURRENCY
void register_column_name();      // GETCOLUMNNAME
void register_browse_eq_header();
void register_display_map();           // DISPLAYMAP
void register_user_defined_tests();    // USERDEFTEST, BROWSELIMLISTUD (user_defined_tests.h)
void register_ov_view_pr_trans();      // OVVIEWPRTRANS
void register_file_stamps();           // GETFILEDATE, GETFILETIME
void register_display_data_message();  // DISPLAYDATAMESSAGE (until CLOSEDATAMESSAGE)

// All of the above; a second call changes nothing.
void register_stand_ins();

}  // namespace qal::siblings

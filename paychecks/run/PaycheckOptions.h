#pragma once
// "Paycheck Printing": the posted, unpaid paychecks of a payroll, the accounts, numbers and dates
// of the check run, the messages of the stubs and the runs its buttons start (print, preview,
// alignment check). The window's routines are in PaycheckOptionsLists.cpp, its runs in
// PaycheckOptionsRun.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/KeyNavigationClass.h"
#include "paychecks/PaycheckModule.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

class PaycheckOptions final : public framework::WindowManager {
  public:
    PaycheckOptions();
    ~PaycheckOptions() override;

    int init() override;
    int kill() override;
    int take_event() override;
    int take_accepted() override;
    int take_field_event() override;
    int take_new_selection() override;
    int take_close_event() override;

    // The routines shared by the window and its runs.
    void FillPaycheckLists();
    void NumberUnpaidChecks();
    void CountChecks();
    void ApplyPostingPeriod();
    void LoadCheckFormat();

  private:
    // Lists (PaycheckOptionsLists.cpp).
    void show_lists();
    void add_entry(int row);
    void remove_entry(int row);
    void add_all();
    void remove_all();
    void toggle_tag(int row);
    void tag_all(bool on);
    void set_selection_mode();
    void show_entry_message();
    void store_entry_message();
    int fiscal_month(std::uint16_t period);
    std::uint16_t last_fiscal_period();
    Decimal balance(const std::string& account);
    static bool account_exists(const std::string& account);
    void checking_accepted();
    void dd_cash_accepted();
    bool first_check_accepted();

    // Start and close (PaycheckOptions.cpp).
    void load_messages();
    void save_messages();
    void save_print_height();
    void save_employee_messages();
    void announce();
    void withdraw();
    void remove_check_files();

    // Runs (PaycheckOptionsRun.cpp).
    void print_run();
    void preview_run();
    void alignment_run();
    bool export_setup_ok();
    bool year_end_ok();
    bool tax_year_ok();
    bool check_date_ok();
    void drop_unpayable_entries();
    bool routing_ok(bool preview);
    bool posting_period_ok();
    bool missing_accounts_ok(bool preview);
    bool direct_deposit_setup_ok();
    bool other_user_busy();
    bool open_run();
    bool begin_run();
    bool check_stock_loaded(const char* kind);
    bool voucher_paper_loaded();
    void take_run_numbers();
    // A check printed on a form, by number, with its net pay.
    struct PrintedCheck {
        std::string number;
        Decimal net;
    };
    std::vector<PrintedCheck> printed_checks() const;
    bool end_cancelled_run(const std::vector<PrintedCheck>& spoiled = {});
    void keep_spoiled_numbers(const std::vector<PrintedCheck>& spoiled);
    void move_to_pay_list(bool restricted_too);
    void log_run();
    void hand_off(int preview);
    bool print_checks();
    void confirm_printing();
    void reprint_checks();
    void after_posting();

    std::string checking() const { return checking_.clip(); }

    FixedString<12> checking_;  // LOC:CHECKINGACCOUNT
    FixedString<15> period_description_;
    Decimal account_balance_, dd_balance_;
    // The accounts' next check and voucher numbers as the window last read them.
    Decimal seen_next_check_, seen_next_voucher_;
    std::uint8_t include_vouchers_ = 0;
    // The run's journal and every form it printed, for the prompts after it is written.
    std::uint32_t run_journal_ = 0;
    std::vector<PrintedCheck> spent_;
    std::string total_checks_, highest_number_;
    FixedString<50> entry_message_;  // AVMESSAGE
    std::string saved_print_height_;
    int posting_month_ = 0;
    bool messages_changed_ = false;
    bool balances_right_ = false;
    std::uint32_t limits_id_ = 0;  // the saved "Print Paychecks" row
    std::unique_ptr<framework::QueueList> unpaid_, pay_;
    core::KeyNavigationClass navigation_{*this};
};

}  // namespace qal::paychecks

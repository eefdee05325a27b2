#pragma once
// The state and province set-up forms: one PRState record with its workers-comp and liability
// rate lists, account, vendor and batch look-ups, the payment rows checked before saving, and
// a save that rewrites the unposted timesheet lines of a changed state in the same transaction.
#include <memory>
#include <span>
#include <string>

#include "setup/SetupForm.h"

namespace qal::setup {

enum class LookupKind { Account, Vendor, Batch };

struct StateLookup {
    const char* entry;   // "?PRS:WCEMPLOYERACCT"
    const char* button;  // "?CALLLOOKUP:5"
    LookupKind kind;
    bool final_pass = false;  // also checked in the pass over all fields at OK
};

// A vendor-and-batch row of the Payments tab, with its lookups and its create-new option.
struct PaymentRow {
    const char* prompt;         // "?PROMPT:TAX"
    const char* caption;        // "Workers Comp Withheld/Accrued" ("" takes the layout's tax caption)
    const char* vendor;         // "?PRS:TAXVENDORID"
    const char* vendor_button;  // "?CALLLOOKUP:9"
    const char* batch;          // "?PRS:TAXBATCH"
    const char* batch_button;   // "?CALLLOOKUP:14"
    const char* create_new;     // "?PRS:TAXCREATENEW"
};

// Tab (or Shift+Tab) on a page's edge control turns to another page and its control.
struct PageMove {
    const char* from;  // "?DELETETAXTABLE"
    int key;           // key::Tab or key::ShiftTab
    int page;          // 1-based
    const char* to;    // "?PRS:FUTACREDIT"
};

struct CodeName {
    const char* code;
    const char* name;
};

// What differs between the state form and the province form.
struct StateFormLayout {
    const char* noun;                 // "State", "Province"
    std::span<const CodeName> codes;  // the drop list, in order, with the names they store
    int account_number;               // dispatch number of the account picker
    int vendor_number;                // of the vendor picker
    int batch_number;                 // of the batch picker
    const char* batch_picker;         // "SelectAPBatchPR", "BROWSEAPBATCH"
    int wc_number;                    // of UpdatePRStWC
    int lb_number;                    // of UpdatePRStLiab
    // The workers-comp, liability and payments tabs both forms carry.
    const char* wc_tab;           // "?TAB3"
    const char* lb_tab;           // "?TAB4"
    const char* payments_tab;     // "?TAB6"
    const char* wage_limit;       // "Annual Wage Limit"
    const char* period_limit;     // "Pay Period Wage Limit"
    const char* wc_wage_picture;  // "@N9b"
    bool count_controls;          // the rate lists show their record counts
    const char* tax_caption;      // "State Tax Withheld"
    std::size_t payment_rows;     // tax, workers comp, liability (then unemployment, disability)
    const char* vendor_picture;   // "@n_6b"
    const char* batch_picture;    // "@n_4b"
};

class StateFormBase : public SetupForm {
  public:
    int init() override;
    int kill() override;
    int take_accepted() override;
    int take_field_event() override;
    int take_close_event() override;
    void prime_fields() override;

  protected:
    StateFormBase(std::string procedure, std::string label, const StateFormLayout& layout);

    // Lays the window out: the form's own first tabs, the workers-comp and liability tabs, the
    // form's own tabs after them, then the payments tab and the buttons; binds the fields and lookups.
    void add_tabs(std::span<const framework::ControlSpec> first,
                  std::span<const framework::FormField> first_fields,
                  std::span<const StateLookup> first_lookups,
                  std::span<const framework::ControlSpec> after_rates = {});
    void set_rate_lists(bool record_counts);
    void set_tab_help(std::vector<std::string> topics) { tab_help_ = std::move(topics); }
    void set_page_moves(std::span<const PageMove> moves);
    // A list of rows that belong to the state: refuses read-only users and waits for the state id.
    std::unique_ptr<GuardedList> make_child_list(std::string_view control, data::FileManager& file,
                                                 const data::Key& key, const char* owner_field,
                                                 bool guard_change = false,
                                                 const char* owner = "LOC:StateID");
    // True when the state id is chosen; otherwise says so.
    bool state_id_chosen();

    // Hooks.
    virtual void after_open() {}
    virtual void state_chosen() {}  // a code was picked in the drop list

    bool save() override;
    int current_tab() const;
    const StateFormLayout& layout() const { return layout_; }

  private:
    void add_rate_tabs();
    void add_payments_tab();
    bool check_payments();
    void add_state_lookup(const StateLookup& l);
    void rate_pictures();
    void run_rate_change(const char* procedure);
    void pick_code();

    StateFormLayout layout_;
    std::vector<std::string> final_pass_lookups_;
    std::span<const PaymentRow> payments_;
    std::vector<std::string> tab_help_;
    std::span<const PageMove> page_moves_;
    std::unique_ptr<GuardedList> wc_list_, lb_list_;
    bool children_added_ = false;
};

}  // namespace qal::setup

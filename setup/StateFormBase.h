#pragma once
// The state and province set-up forms: one PRState record with its workers-comp and liability
// rate lists, account, vendor and batch look-ups, the payment rows checked before saving, and
// a save that rewrites the unposted timesheet lines of a changed state in the same transaction.
#include <memory>
#include <span>
#include <string>

#include "platform/framework/update_form.h"
#include "setup/StateSetupBase.h"

namespace qal::setup {

enum class LookupKind { Account, Vendor, Batch };

struct StateLookup {
    const char* entry;   // "?PRS:WCEMPLOYERACCT"
    const char* button;  // "?CALLLOOKUP:5"
    LookupKind kind;
    bool final_pass = false;  // also checked in the pass over all fields at OK
};

struct PaymentRow {
    const char* vendor;         // "PRS:TAXVENDORID"
    const char* batch;          // "PRS:TAXBATCH"
    const char* batch_control;  // "?PRS:TAXBATCH"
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
};

class StateFormBase : public framework::UpdateForm {
  public:
    int init() override;
    int kill() override;
    int take_accepted() override;
    int take_field_event() override;
    int take_window_event() override;
    int take_close_event() override;
    void set_alerts() override;
    void prime_fields() override;

  protected:
    StateFormBase(std::string procedure, std::string label, const StateFormLayout& layout);

    // Set up once the window's controls exist.
    void set_lookups(std::span<const StateLookup> lookups);
    void set_payments(std::span<const PaymentRow> rows);
    void set_rate_lists(bool record_counts);
    // The Add button pressed by Insert on each tab of the sheet ("" for none).
    void set_tab_inserts(std::vector<std::string> buttons) { tab_inserts_ = std::move(buttons); }
    void set_tab_help(std::vector<std::string> topics) { tab_help_ = std::move(topics); }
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
    bool check_payments();
    bool take_lookup_entry(const StateLookup& l, bool final_pass);
    void take_lookup_button(const StateLookup& l);
    void take_lookup_value(const StateLookup& l);
    void rate_pictures();
    void run_rate_change(const char* procedure);
    void pick_code();

    StateFormLayout layout_;
    RelatedRecord record_;
    std::vector<StateLookup> lookups_;
    std::vector<PaymentRow> payments_;
    std::vector<std::string> tab_inserts_, tab_help_;
    std::unique_ptr<GuardedList> wc_list_, lb_list_;
    bool children_added_ = false;
};

// Radios with the values given, in control order under the option.
void SetRadioValues(framework::Window& w, const char* option, std::initializer_list<Value> values);

}  // namespace qal::setup

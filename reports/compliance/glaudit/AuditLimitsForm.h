#pragma once
// The form of one saved audit definition, shared by the audit families: each family gives its
// controls, which ranges its check boxes gate, which selections switch between all, a range and a
// list, its class-code dictionary and its texts; the rules of the form are written once here.
#include <array>
#include <span>
#include <string_view>

#include "core/ReportLimitsForm.h"
#include "platform/framework/update_form.h"
#include "platform/framework/window.h"
#include "platform/runtime/value.h"

namespace qal::reports::compliance::glaudit {

// A range gated by its check box.
struct GatedRange {
    const char* check;
    std::array<const char*, 8> controls;
};
// A selection of all, a range or a list, and the controls of its range and list.
struct SelectionSwitch {
    const char* option;
    std::array<const char*, 8> range;
    const char* list_button;
};
// The values of an option's radios, in the order of the radios.
struct RadioValues {
    const char* option;
    std::array<int, 5> values;
    int count;
};

struct AuditFormSpec {
    const char* procedure;  // "UpdateWCAuditLimits"
    const core::ReportFamily& family;
    const char* caption;   // "WC Audit Report"
    const char* adding;    // "Adding a WC Audit Report"
    const char* changing;  // "Changing a WC Audit Report"
    const char* help;
    std::span<const framework::ControlSpec> controls;
    std::span<const framework::FormField> fields;
    std::span<const GatedRange> gated;
    std::span<const SelectionSwitch> switches;
    std::span<const RadioValues> radios;
    // The class-code entries' dictionary: whether a code is there, its picker, the picked code
    // and the picker's starting code.
    bool (*class_exists)(std::string_view code);
    const char* class_picker;
    std::string (*class_picked)();
    void (*class_position)(std::string_view code);
    // The family's own options: payment dates, employee detail and separate hours are offered
    // (shown with their report type, the date captions following them); otherwise the form has
    // only "30 Day Version", enabled with the employee audit, and "Period End Dates" beside the dates.
    bool payment_options;
    bool bars;           // readability bars: a new definition gets the default colour
    bool primes_layout;  // a new definition and Load Defaults set Include 1 and Portrait
    bool keeps_lists;    // Load Defaults leaves the definition's lists alone
};

class AuditLimitsForm : public core::ReportLimitsForm {
  public:
    explicit AuditLimitsForm(const AuditFormSpec& spec);

    int init() override;
    int take_accepted() override;
    int take_selected() override;
    int take_completed() override;

  protected:
    void prime_fields() override;
    void load_defaults() override;
    bool load_defaults_keeps_lists() const override { return spec_.keeps_lists; }

  private:
    bool no_cost_type() const;
    void include_rule();
    void show_all();
    void describe();
    void add_lookups();
    void fiscal_spin_range();

    const AuditFormSpec& spec_;
};

}  // namespace qal::reports::compliance::glaudit

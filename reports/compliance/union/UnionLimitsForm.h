#pragma once
// What the forms of the four union report families share, over the definition form every family
// derives from: the union selection (all, a range or the "UnionID" list), the wage-table range
// behind "Select Tables:" and the employee selection, each on the generic PRLimits fields its
// family's map names, with their look-ups (unions, wage tables, employees), the enabling that
// follows the switches, To entries that take their From, the list editors (refused to read-only
// users and on another user's locked definition), and the family's starting values.
#include <string>
#include <vector>

#include "core/ReportLimitsForm.h"
#include "reports/compliance/union/UnionFamilies.h"

namespace qal::reports::compliance::unions {

class UnionLimitsForm : public core::ReportLimitsForm {
  public:
    explicit UnionLimitsForm(const UnionFamily& family);

    int init() override;
    int take_accepted() override;
    int take_selected() override;

  protected:
    const UnionFamily& union_family_of() const { return union_family_; }

    // A new definition: the family word, the signed-in user and the bar colour; a family adds its
    // own values after calling this.
    void prime_fields() override;
    // Load Defaults: the values of a new definition again (the owner is the signed-in user).
    void load_defaults() override;

    // A pair of entries whose To takes the From when the focus reaches it holding 0 (entering the
    // entry or its button). The union, table and employee pairs are the form's own.
    void copy_from_when_empty(std::string to_entry, std::string to_button, std::string from_field,
                              std::string to_field);
    // The weekly form: a From accepted by the person (not OK's pass) sets its To, whatever it held.
    void set_from_sets_to(bool on) { from_sets_to_ = on; }
    // The weekly form hides the employee range and list button instead of disabling them.
    void set_hides_employee_range(bool on) { hides_employee_range_ = on; }

    // The enabling of every switch and check box from the stored values; a family adds its own
    // controls after calling this.
    virtual void show_selections();
    // After a union entry or look-up was accepted (the weekly form shows the union names).
    virtual void unions_changed() {}

    // Control names of the family's union and table entries ("?PRLIM:FPFROM").
    std::string union_entry(bool to) const;
    std::string table_entry(bool to) const;
    // Whether a list editor may write now (read-only users and another user's lock refuse).
    bool may_edit_lists();

  private:
    struct CopyPair {
        std::string entry, button, from_field, to_field;
    };
    void add_union_controls();
    void add_table_controls();
    void add_employee_controls();
    void enable_switch(const std::string& option, const std::vector<std::string>& range,
                       const std::string& list_button, bool hide);

    const UnionFamily& union_family_;
    std::vector<CopyPair> copies_;
    bool from_sets_to_ = false;
    bool hides_employee_range_ = false;
    bool employee_range_ = false;
};

}  // namespace qal::reports::compliance::unions

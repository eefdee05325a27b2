#pragma once
// The base of the forms of an employee's prior-period figures. Each figure is a pair of fields:
// the calculated figure and the override in force (its name ends in "User"). The form edits the
// overrides, shows in green those that differ from their calculated figure, gives the
// calculated figure back on Ctrl-Click or for all at once, and keeps a row's year to date the
// sum of its quarters while the user edits.
#include <string>
#include <vector>

#include "platform/framework/update_form.h"

namespace qal::employees {

class PriorFiguresForm : public framework::UpdateForm {
  public:
    enum class Rule { Full, MarkOnly, Plain };

    int init() override;
    void set_alerts() override;
    int take_window_event() override;
    int take_accepted() override;
    int take_field_event() override;
    int take_completed() override;

    // The rule's operations over every marked figure, for the form's own steps and for tests.
    void MarkAllOverrides();

  protected:
    PriorFiguresForm(std::string procedure, data::FileManager& file, std::string prefix,
                     std::string label = {});

    // A row of figures named by their calculated fields (the quarters, then the year to date; a
    // single name is a year-only row); each override is the name followed by "User". Entries are
    // "?" + prefix + override in upper case and are added to the window here.
    void add_row(const std::vector<std::string>& calculated, Rule rule = Rule::Full, int parent = 0);
    // The five calculated fields of a quarterly stem ("FedGross": Q1FedGross ... YTDFedGross).
    static std::vector<std::string> quarters(const std::string& stem);
    // Pairs the form keeps but does not show: Restore all leaves them as they are.
    void restore_also(const std::vector<std::string>& calculated);
    void set_entry_picture(std::string picture) { entry_picture_ = std::move(picture); }
    // Restore all refused to read-only users (as OK always is).
    bool restore_needs_rights = false;
    // The titles of an insert and a change ("View Record" for a view), and the year's display and
    // entry, of which an insert shows the entry only.
    void set_titles(std::string insert, std::string change);
    void set_year_controls(std::string display, std::string entry);
    // The header, the figure grid's rows and the buttons every such form has.
    void add_buttons();
    // Fields of its own the form writes at OK, before the record is saved.
    virtual void before_save() {}

  private:
    struct Figure {
        int entry = 0;
        std::string calculated;  // field names as the record knows them
        std::string override_field;
        int row = 0;
        bool quarter = false;
        bool marked = false;
    };
    void MarkOverride(const Figure& f);
    void TotalYearToDate(int row);
    Value get(const std::string& field) const;
    void set(const std::string& field, const Value& v);
    const Figure* figure_at(int entry) const;
    void restore_all();

    std::string prefix_;  // "PRP:"
    std::vector<Figure> figures_;
    struct Restorable {
        std::string calculated, override_field;
        int entry = 0;  // 0: not shown
    };
    std::vector<Restorable> restore_list_;
    bool hidden_here(int entry) const;
    std::vector<int> year_entry_of_row_;
    int rows_ = 0;
    std::string insert_title_, change_title_, year_display_, year_entry_;
    std::string entry_picture_ = "@n-19.2b";
};

}  // namespace qal::employees

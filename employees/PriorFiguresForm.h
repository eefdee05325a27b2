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
    int take_accepted() override;
    int take_field_event() override;
    int take_completed() override;

    // The rule's operations over every marked figure, for the form's own steps and for tests.
    void MarkAllOverrides();

  protected:
    PriorFiguresForm(std::string procedure, data::FileManager& file, std::string prefix, std::string label = {});

    // A row of figures: a quarterly row has Q1-Q4 and the year to date, a year row only the year
    // to date. Entries are "?" + prefix + field in upper case and are added to the window here.
    void add_row(const std::string& stem, bool quarterly, Rule rule = Rule::Full, int parent = 0);
    // Pairs Restore all gives back though the form does not show them.
    void restore_also(const std::string& stem, bool quarterly);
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
    std::vector<std::pair<std::string, std::string>> restore_list_;  // calculated, override
    std::vector<int> year_entry_of_row_;
    int rows_ = 0;
};

}  // namespace qal::employees

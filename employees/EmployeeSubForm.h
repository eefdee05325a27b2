#pragma once
// The base of the forms of an employee's own rows (deductions, states, localities, bank
// accounts): the employee stays in the PREmp buffer while the form runs, a new row belongs to
// that employee, and a read-only user is refused before anything is written (OK, a delete
// request, the buttons that open other writing forms). Forms whose rows carry yearly prior
// figures list the years beside them; the month-to-date figures show only beside the employee
// module's current fiscal year.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/browse_list.h"
#include "platform/framework/update_form.h"

namespace qal::data {
class FileManager;
struct Key;
}  // namespace qal::data

namespace qal::employees {

// A list whose buttons ask the window first: guard answers false to stop the request.
class GuardedRows final : public framework::BrowseList {
  public:
    using BrowseList::BrowseList;
    std::function<bool(int request)> guard;
    std::function<void(int request)> after;
    void ask(int request) override;
};

// The years of a row's prior figures: a list over the prior file ranged on the row's own values.
struct PriorYears {
    const char* list;                                         // "?LIST"
    data::FileManager& file;                                  // Access_PRPriorS()
    const data::Key& key;                                     // PRPS_KEYEMPLOYEESTATEYEAR
    std::vector<std::pair<const char*, const char*>> ranges;  // prior field, the row's field
    const char* year_field;                                   // "PRPS:EarningsYear"
    const char* insert;                                       // "?INSERT"
    const char* change;                                       // "?CHANGE"
    const char* procedure;                                    // "UpdatePRPriorS"
    int number;                                               // its place in the numbered dispatch
    const char* month_group;                                  // "?MONTHGROUP"
};

// One row of a grid of prior figures: its caption, the row's own month-to-date field (none:
// nullptr) and the stem of the prior file's quarter and year override fields
// ("StateGross": Q1StateGrossUser ... Q4StateGrossUser, YTDStateGrossUser).
struct FigureRow {
    const char* caption;
    const char* month_field;
    const char* prior_stem;
};

class EmployeeSubForm : public framework::UpdateForm {
  public:
    int init() override;
    int take_event() override;
    int take_accepted() override;
    void prime_fields() override;

  protected:
    // owner_field: the row's employee ("PRED:EmployeeID").
    EmployeeSubForm(std::string procedure, std::string label, data::FileManager& file,
                    std::string owner_field);

    virtual std::string title_for(int request) const = 0;
    // OK's checks after the read-only refusal, before the final pass; false keeps the form open.
    virtual bool ok_checks() { return true; }
    // A new row's own defaults, after its employee is set.
    virtual void prime_row() {}
    // The highlighted year (its row in the prior buffer) is now shown; current: it is the
    // module's current fiscal year.
    virtual void year_shown(bool current) { (void)current; }

    // Cancel asks when GLO:CONFIRMCANCEL is on; the position is kept when the user wants it.
    void use_window_options(bool keep_position = true);
    // A display-only control showing a field of a record buffer ("PRPS:Q1StateTaxUser").
    void show_field(const char* control, data::FileManager& file, std::string field);
    GuardedRows& add_prior_years(const PriorYears& years);
    // The grid beside the years: a caption ("?ROW:<stem>"), the month figure in the month group
    // ("?<own>:<field>") and the five prior figures ("?<prior>:Q1<stem>USER" ...) of each row.
    void add_figure_grid(std::span<const FigureRow> rows, const char* parent, data::FileManager& own,
                         data::FileManager& prior);
    // Shows the highlighted year's figures and the month group beside the current year.
    void show_year();

    data::FileManager& file() const { return file_; }
    std::uint32_t owner() const { return owner_; }

  private:
    data::FileManager& file_;
    std::string owner_field_;
    std::uint32_t owner_ = 0;
    std::unique_ptr<GuardedRows> years_;
    data::FileManager* years_file_ = nullptr;
    std::string year_field_;
    std::string month_group_;
};

}  // namespace qal::employees

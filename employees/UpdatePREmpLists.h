#pragma once
// The employee form's lists part: the twelve record lists with their computed cells, tags and
// buttons, the federal and fringe figure lists, the order of deductions and states, the
// descriptions of the default codes, the display name, the classification colour, and the tabs
// (wizard, help, changes of tab and focus, UpdatePREmpTabs.h).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "employees/DefaultCodeDescriptions.h"
#include "employees/EmployeeFormPart.h"
#include "employees/UpdatePREmpTabs.h"
#include "platform/runtime/decimal.h"

namespace qal::framework {
class BrowseList;
class QueueList;
class HeaderSort;
}  // namespace qal::framework

namespace qal::employees {

struct ListSpec;

class EmployeeListsPart final : public EmployeeFormPart {
  public:
    explicit EmployeeListsPart(UpdatePREmp& form);
    ~EmployeeListsPart() override;

    int init() override;
    void opened() override;
    int take_event() override;
    int take_accepted() override;
    int accepted() override;
    int take_selected() override;
    int take_new_selection() override;
    void after_run(int number, int request, int answer) override;

    // Routines the other parts may call.
    void FillFederalFigures();
    void FillFringeFigures();
    void ShowDefaultCodeDescriptions();
    void ShowDefaultCodeDescription(DefaultCode code);
    void ShowClassificationColor();
    void BuildDisplayName();
    // The list shown by that control (nullptr when it is not a record list of the form).
    framework::BrowseList* list(std::string_view control) const;
    EmployeeTabs& tabs() { return tabs_; }

    // Tags of the note and history lists: their number and whether they changed.
    std::size_t tagged_count() const { return tag_count_; }
    bool tags_changed() const { return tags_changed_; }

    // Cells the lists compute for the row being shown.
    struct Cells {
        std::string DedType, BrowseRate, LocalDepName, TagStr, CommissionDescription;
        Decimal Q1Deducted, Q2Deducted, Q3Deducted, Q4Deducted, YearDeducted, BrowseHours;
        int HistoryAttachments = 0;
    };

  private:
    struct Entry;
    void build_list(const ListSpec& spec);
    void bind_cells();
    void prepare_row(const ListSpec& spec);
    bool guard(const ListSpec& spec, int request);
    int take_tag_button(int control);
    void refresh();
    void keep_percent_of_net_last();

    EmployeeTabs tabs_;
    Cells cells_;
    std::vector<std::unique_ptr<Entry>> lists_;
    std::unique_ptr<framework::QueueList> federal_;
    std::unique_ptr<framework::QueueList> fringes_;
    std::size_t tag_count_ = 0;
    bool tags_changed_ = false;
    std::uint8_t hide_voids_ = 0;
};

}  // namespace qal::employees

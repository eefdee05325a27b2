#pragma once
// The payroll setup options window: the company record (Systems) on eight tabs, the federal
// figures of a tax year and the dictionary lists payroll set-up needs at hand. Its parts live
// in UpdatePRSetup.cpp (options, look-ups, dialogs, OK), UpdatePRSetupLists.cpp (the embedded
// dictionary lists) and UpdatePRSetupFederal.cpp (the Federal Taxes tab).
#include <memory>
#include <string>
#include <vector>

#include <array>

#include "platform/framework/browse_list.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/value.h"

namespace qal::data {
class FileManager;
}

namespace qal::setup {

struct ListSpec;

class UpdatePRSetup final : public framework::UpdateForm {
  public:
    UpdatePRSetup();
    ~UpdatePRSetup() override;

    int init() override;
    int kill() override;
    int take_event() override;
    int take_accepted() override;
    int take_window_event() override;
    int take_new_selection() override;
    int take_completed() override;

  protected:
    bool save() override;

  private:
    // Options (UpdatePRSetup.cpp).
    void add_option_controls();
    void ensure_built_in_other_pay();
    void set_dependent_controls();
    void set_accrual_stub_captions();
    void set_collation(bool reset_copies);
    void set_stub_detail_rule();
    void set_vellumark();
    bool take_option_accepted(int f);
    void call_dialog(const char* procedure);
    int selected_tab() const;

    // Lists (UpdatePRSetupLists.cpp).
    struct DictionaryList {
        const ListSpec* spec;
        data::FileManager* file;
        std::unique_ptr<framework::BrowseList> list;
        std::unique_ptr<framework::HeaderSort> sort;
    };
    void build_lists();
    // True when the event was refused or handled in full.
    bool take_list_event(int f);
    bool delete_deduction(DictionaryList& l);
    bool delete_other_pay(DictionaryList& l);
    bool delete_state(DictionaryList& l);
    bool delete_union(DictionaryList& l);
    bool confirm_and_delete(DictionaryList& l, const char* area, const std::string& action);
    bool press_add_of_tab();

    // Federal Taxes tab (UpdatePRSetupFederal.cpp).
    struct YearFigures {
        std::array<Decimal, 20> values;
        Day effective = 0;
    };
    void build_federal();
    void load_first_year();
    void LoadFedTaxYearFields();
    void SaveFedTaxYearFields();
    bool save_tax_year();
    void SetRailroadLabels();
    void set_edit_look(bool on);
    bool take_federal_accepted(int f);
    void add_new_year();
    void refresh_tables();
    void create_fed_tax_ini();

    std::vector<std::unique_ptr<DictionaryList>> lists_;
    std::unique_ptr<framework::BrowseList> years_, tables_;
    std::unique_ptr<YearFigures> figures_;
    std::uint16_t tax_year_ = 0;  // LOC:TaxYear
    std::vector<Value> before_;   // logged options as they were at opening
    bool union_rights_denied_ = false;
    std::uint8_t select_printer_ = 0;
    std::uint8_t prevailing_on_stub_ = 0;
    std::uint8_t detail_on_stub_ = 0;
    bool systems_found_ = false;
    bool edit_look_ = false;
};

}  // namespace qal::setup

// The state prior figures of one employee, state and earnings year.
#include <array>

#include "core/ProcedureRegistration.h"
#include "employees/PriorFiguresForm.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPriorS.h"

namespace qal::employees {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<std::pair<const char*, const char*>, 11> kRows{{
    {"Gross Pay", "StateGross"},
    {"State Tax", "StateTax"},
    {"Other Pay", "StateOtherPay"},
    {"Tax Exempt", "StateNonTaxableDed"},
    {"Unemployment Wages", "UnemploymentWages"},
    {"State Unemployment", "UnempEmployee"},
    {"State Disability", "Disability"},
    {"SDI Wages", "SDIWage"},
    {"Workers Comp", "WCEmployee"},
    {"Addl. Workers Comp", "AddWCEmployee"},
    {"General Liability", "LiabEmployee"},
}};

constexpr std::array<ControlSpec, 13> kHead{{
    {K::Prompt, "?PROMPT16", "Employee:", "", "", "?PRE:FULLNAME"},
    {K::String, "?PRE:FULLNAME", "", "", "@s50"},
    {K::Prompt, "?PROMPT15", "State:", "", "", "?PRPS:STATEID"},
    {K::String, "?PRPS:STATEID", "", "", "@s2"},
    {K::Prompt, "?PROMPT18", "Earnings Year:", "", "", "?PRPS:EARNINGSYEAR:2"},
    {K::Entry, "?PRPS:EARNINGSYEAR:2", "", "", "@n_4b"},
    {K::String, "?PRPS:EARNINGSYEAR", "", "", "@n_4"},
    {K::Prompt, "?PROMPT19", "Figures displayed in green have been modified by the user."},
    {K::Prompt, "?PROMPT9", "First Quarter"},
    {K::Prompt, "?PROMPT9:2", "Second Quarter"},
    {K::Prompt, "?PROMPT9:3", "Third Quarter"},
    {K::Prompt, "?PROMPT9:4", "Fourth Quarter"},
    {K::Prompt, "?PROMPT9:5", "Year to Date"},
}};

}  // namespace

class UpdatePRPriorS final : public PriorFiguresForm {
  public:
    UpdatePRPriorS() : PriorFiguresForm("UpdatePRPriorS", Access_PRPriorS(), "PRPS:", "P423$QUICKWINDOW") {
        window_.title = "Update the PRPriorS File";
        window_.add_controls(kHead);
        set_entry_picture("@n19.2b");
        int row = 0;
        for (const auto& [label, stem] : kRows) {
            window_.add(K::Prompt, "?ROW" + std::to_string(++row) + ":PROMPT", label);
            add_row(quarters(stem));
        }
        add_buttons();
        restore_needs_rights = true;
        set_titles("Record Will Be Added", "Changing State Values");
        set_year_controls("?PRPS:EARNINGSYEAR", "?PRPS:EARNINGSYEAR:2");
        static constexpr FormField kKeys[] = {{"?PRPS:STATEID", "PRPS:StateID"},
                                              {"?PRPS:EARNINGSYEAR", "PRPS:EarningsYear"},
                                              {"?PRPS:EARNINGSYEAR:2", "PRPS:EarningsYear"}};
        bind_fields(kKeys);
        window_.control("?PRE:FULLNAME").text = PRE.FullName.clip();
        set_help_topic("UpdatePRPriorS");
    }

    int init() override {
        const int rc = PriorFiguresForm::init();
        // A viewed record cannot be restored either.
        if (rc == Benign && request == ViewRecord) control("?RESTORE").disabled = true;
        return rc;
    }

  private:
    void prime_fields() override {
        PRPS.EmployeeID = PRES.EmployeeID;
        PRPS.StateID = PRES.StateID;
    }
};

QALPR_WINDOW(UpdatePRPriorS, Form);

}  // namespace qal::employees

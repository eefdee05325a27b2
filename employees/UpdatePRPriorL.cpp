// The local prior figures of one employee, locality and earnings year.
#include <array>

#include "core/ProcedureRegistration.h"
#include "employees/PriorFiguresForm.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPriorL.h"

namespace qal::employees {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<std::pair<const char*, const char*>, 4> kRows{{
    {"?PROMPT3", "LocalGross"},
    {"?PROMPT4", "LocalTax"},
    {"?PROMPT5", "LocalOtherPay"},
    {"?PROMPT6", "LocalNonTaxableDed"},
}};
constexpr const char* kLabels[] = {"Gross Pay", "Local Tax", "Other Pay", "Tax Exempt"};

constexpr std::array<ControlSpec, 13> kHead{{
    {K::Prompt, "?PROMPT9", "Employee:", "", "", "?PRE:FULLNAME"},
    {K::String, "?PRE:FULLNAME", "", "", "@s50"},
    {K::Prompt, "?PROMPT10", "Locality:", "", "", "?PRLO:LOCALNAME"},
    {K::String, "?PRLO:LOCALNAME", "", "", "@s20"},
    {K::Prompt, "?PROMPT12", "Year:", "", "", "?PRPL:EARNINGSYEAR ?PRPL:EARNINGSYEAR:2"},
    {K::String, "?PRPL:EARNINGSYEAR", "", "", "@n_4"},
    {K::Entry, "?PRPL:EARNINGSYEAR:2", "", "", "@n_4b"},
    {K::Prompt, "?PROMPT13", "Figures displayed in green have been modified by the user."},
    {K::Prompt, "?PROMPT7", "First Quarter"},
    {K::Prompt, "?PROMPT7:2", "Second Quarter"},
    {K::Prompt, "?PROMPT7:3", "Third Quarter"},
    {K::Prompt, "?PROMPT7:4", "Fourth Quarter"},
    {K::Prompt, "?PROMPT7:5", "Year To Date"},
}};

}  // namespace

class UpdatePRPriorL final : public PriorFiguresForm {
  public:
    UpdatePRPriorL() : PriorFiguresForm("UpdatePRPriorL", Access_PRPriorL(), "PRPL:", "P366$QUICKWINDOW") {
        window_.title = "Update the PRPriorL File";
        window_.add_controls(kHead);
        set_entry_picture("@n19.2b");
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            window_.add(K::Prompt, kRows[i].first, kLabels[i]);
            add_row(quarters(kRows[i].second));
        }
        add_buttons();
        restore_needs_rights = true;
        set_titles("Adding Prior Years Information", "Changing Local Values");
        set_year_controls("?PRPL:EARNINGSYEAR", "?PRPL:EARNINGSYEAR:2");
        static constexpr FormField kYear[] = {{"?PRPL:EARNINGSYEAR", "PRPL:EarningsYear"},
                                              {"?PRPL:EARNINGSYEAR:2", "PRPL:EarningsYear"}};
        bind_fields(kYear);
        window_.control("?PRE:FULLNAME").text = PRE.FullName.clip();
        window_.control("?PRLO:LOCALNAME").text = PRLO.LocalName.clip();
        set_help_topic("UpdatePRPriorL");
    }

  private:
    // A new year starts from the locality's prior-year accumulators as its calculated figures.
    void prime_fields() override {
        PRPL.EmployeeID = PREL.EmployeeID;
        PRPL.LocalityID = PREL.LocalityID;
        PRPL.YTDLocalGross = PREL.PYLocalGross;
        PRPL.YTDLocalTax = PREL.PYLocalTax;
        PRPL.YTDLocalOtherPay = PREL.PYLocalOtherPay;
        PRPL.YTDLocalNonTaxableDed = PREL.PYLocalNonTaxableDed;
    }
};

QALPR_WINDOW(UpdatePRPriorL, Form);

}  // namespace qal::employees

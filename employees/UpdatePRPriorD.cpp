// The prior figures of one employee's standard deduction in one earnings year: the employee's
// and the employer's quarters and year, and twelve plain monthly amounts.
#include <array>

#include "core/ProcedureRegistration.h"
#include "employees/PriorFiguresForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRPriorD.h"

namespace qal::employees {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 10> kHead{{
    {K::Prompt, "?PROMPT6", "Employee:", "", "", "?PRE:FULLNAME"},
    {K::String, "?PRE:FULLNAME", "", "", "@s50"},
    {K::Prompt, "?PROMPT7", "Deduction:", "", "", "?PRPD:DEDNUMBER"},
    {K::String, "?PRPD:DEDNUMBER", "", "", "@n2"},
    {K::String, "?PRED:DEDDESCRIPTION", "", "", "@s20"},
    {K::Prompt, "?PROMPT8", "Earnings Year:", "", "", "?PRPD:EARNINGSYEAR ?PRPD:EARNINGSYEAR:2"},
    {K::String, "?PRPD:EARNINGSYEAR", "", "", "@n_4"},
    {K::Entry, "?PRPD:EARNINGSYEAR:2", "", "", "@n_4b"},
    {K::Prompt, "?PROMPT11", "Figures displayed in green have been modified by the user."},
    {K::Prompt, "?PROMPT9", "Employee"},
}};

constexpr std::array<std::pair<const char*, const char*>, 12> kMonths{{
    {"JAN", "January"},
    {"FEB", "February"},
    {"MAR", "March"},
    {"APR", "April"},
    {"MAY", "May"},
    {"JUN", "June"},
    {"JUL", "July"},
    {"AUG", "August"},
    {"SEP", "September"},
    {"OCT", "October"},
    {"NOV", "November"},
    {"DEC", "December"},
}};

}  // namespace

class UpdatePRPriorD final : public PriorFiguresForm {
  public:
    UpdatePRPriorD() : PriorFiguresForm("UpdatePRPriorD", Access_PRPriorD(), "PRPD:", "P319$QUICKWINDOW") {
        window_.title = "Update the PRPriorD File";
        window_.add_controls(kHead);
        window_.add(K::Prompt, "?PROMPT10", "Employer Match");
        const char* labels[] = {"Quarter 1", "Quarter 2", "Quarter 3", "Quarter 4", "Year to Date"};
        const char* prompts[] = {"?PRPD:QUARTER1:PROMPT", "?PRPD:QUARTER2:PROMPT", "?PRPD:QUARTER3:PROMPT",
                                 "?PRPD:QUARTER4:PROMPT", "?PRPD:YEAR:PROMPT"};
        for (int i = 0; i < 5; ++i) window_.add(K::Prompt, prompts[i], labels[i]);
        add_row({"QUARTER1", "QUARTER2", "QUARTER3", "QUARTER4", "YEAR"});
        add_row({"MATCHQUARTER1", "MATCHQUARTER2", "MATCHQUARTER3", "MATCHQUARTER4", "MATCHYEAR"});
        std::vector<FormField> months;
        static std::array<std::string, 12> names;
        for (std::size_t i = 0; i < kMonths.size(); ++i) {
            const std::string field = kMonths[i].first;
            window_.add(K::Prompt, "?PRPD:" + field + ":PROMPT", kMonths[i].second);
            window_.add(K::Entry, "?PRPD:" + field).picture = "@n-19.2b";
            names[i] = "PRPD:" + field;
        }
        for (std::size_t i = 0; i < kMonths.size(); ++i)
            months.push_back({window_.control(std::string("?") + names[i]).name().c_str(), names[i].c_str()});
        bind_fields(months);
        add_buttons();
        window_.control("?RESTORE").text = "Restore All Calcuated Figures";
        restore_needs_rights = true;
        set_titles("Prior Year Information", "Changing Deduction Values");
        set_year_controls("?PRPD:EARNINGSYEAR", "?PRPD:EARNINGSYEAR:2");
        static constexpr FormField kKeys[] = {{"?PRPD:DEDNUMBER", "PRPD:DedNumber"},
                                              {"?PRPD:EARNINGSYEAR", "PRPD:EARNINGSYEAR"},
                                              {"?PRPD:EARNINGSYEAR:2", "PRPD:EARNINGSYEAR"}};
        bind_fields(kKeys);
        window_.control("?PRE:FULLNAME").text = PRE.FullName.clip();
        window_.control("?PRED:DEDDESCRIPTION").text = PRED.DEDDESCRIPTION.clip();
        set_help_topic("UpdatePRPriorD");
    }

    int take_completed() override {
        // The caller's deduction keeps the year deducted as the user sees it (in a field of its
        // own: the deduction's limits are the user's settings); a view hands nothing back.
        if (PRREADONLY == 0 && request != framework::ViewRecord) PRED.YTDDEDUCTED = PRPD.YEARUSER;
        return PriorFiguresForm::take_completed();
    }

  private:
    void prime_fields() override {
        PRPD.EmployeeID = PRED.EmployeeID;
        PRPD.DedNumber = PRED.DedNumber;
    }
};

QALPR_WINDOW(UpdatePRPriorD, Form);

}  // namespace qal::employees

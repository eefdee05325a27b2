// The federal prior figures of one employee and earnings year, by quarter and year to date.
#include <array>

#include "core/ProcedureRegistration.h"
#include "employees/EmployeeRows.h"
#include "employees/PriorFiguresForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/message.h"

namespace qal::employees {
namespace {

using namespace framework;
using K = ControlKind;
using Rule = PriorFiguresForm::Rule;

struct Row {
    const char* prompt;
    const char* label;
    const char* stem;
    bool quarterly;
    Rule rule;
};

// Rows 1 to 16 of the grid; the two railroad rows follow in their group.
constexpr std::array<Row, 16> kRows{{
    {"?PROMPT1", "Regular Hours", "RegHours", true, Rule::Full},
    {"?PROMPT2", "Overtime Hours", "OvertimeHours", true, Rule::Full},
    {"?PROMPT3", "Premium Hours", "PremiumHours", true, Rule::Full},
    {"?PROMPT4", "Gross Pay", "FedGross", true, Rule::Full},
    {"?OVERTIMEAMOUNTPROMPT", "Qualified Overtime", "OVERTIMEAMOUNT", true, Rule::Plain},
    {"?TIPSPROMPT", "Tips", "Tips", true, Rule::Full},
    {"?SSTIPSPROMPT", "Social Security Tips", "SSTips", true, Rule::Full},
    {"?PROMPT8", "Non-Taxable", "OtherPay", true, Rule::Full},
    {"?PROMPT9:6", "Federal Tax", "FedTax", true, Rule::Full},
    {"?SOCIALSECURITYPROMPT", "Social Security", "SocialSecurity", true, Rule::Full},
    {"?MEDICAREPROMPT", "Medicare", "Medicare", true, Rule::Full},
    {"?ADDMEDICAREPROMPT", "Additional Medicare", "ADDMEDICARE", true, Rule::Full},
    {"?SSWAGESPROMPT", "Social Security Wages", "SSWAGE", true, Rule::Full},
    {"?MCWAGESPROMPT", "Medicare Wages", "MCWAGE", true, Rule::Full},
    {"?NONSSWAGESPROMPT", "Non-Social Security Wages", "NonSS", false, Rule::MarkOnly},
    {"?NONMCWAGESPROMPT", "Non-Medicare Wages", "NonMC", false, Rule::MarkOnly},
}};

constexpr std::array<ControlSpec, 10> kHead{{
    {K::Prompt, "?PROMPT14", "Employee Name:", "", "", "?PRE:FULLNAME"},
    {K::String, "?PRE:FULLNAME", "", "", "@s50"},
    {K::Prompt, "?STRING2", "Earnings Year:", "", "", "?PRP:EARNINGSYEAR:2 ?PRP:EARNINGSYEAR"},
    {K::String, "?PRP:EARNINGSYEAR:2", "", "", "@n_4"},
    {K::Entry, "?PRP:EARNINGSYEAR", "", "", "@n_4b"},
    {K::Prompt, "?PROMPT20", "Figures displayed in green have been modified by the user."},
    {K::Prompt, "?PROMPT9", "First Quarter"},
    {K::Prompt, "?PROMPT9:2", "Second Quarter"},
    {K::Prompt, "?PROMPT9:3", "Third Quarter"},
    {K::Prompt, "?PROMPT9:4", "Fourth Quarter"},
}};

}  // namespace

class UpdatePRPrior final : public PriorFiguresForm {
  public:
    UpdatePRPrior() : PriorFiguresForm("UpdatePRPrior", Access_PRPrior(), "PRP:", "P402$WINDOW") {
        window_.title = "Prior Year Information";
        window_.add_controls(kHead);
        window_.add(K::Prompt, "?PROMPT9:5", "Year to-Date");
        for (const auto& r : kRows) {
            window_.add(K::Prompt, r.prompt, r.label);
            add_row(r.quarterly ? quarters(r.stem) : std::vector<std::string>{std::string("YTD") + r.stem},
                    r.rule);
        }
        auto& railroad = window_.add(K::Group, "?RAILROADGROUP", "Railroad");
        railroad.hidden = true;
        window_.add(K::Prompt, "?MEDICAREPROMPT:2", "Tier II Employee Portion", railroad.number());
        add_row(quarters("Tier2Emple"), Rule::Full, railroad.number());
        window_.add(K::Prompt, "?EICPROMPT:2", "Tier II Employer Portion", railroad.number());
        add_row(quarters("Tier2Emplr"), Rule::Full, railroad.number());
        restore_also(quarters("EIC"));
        add_buttons();
        set_titles("Prior Year Information", "Prior Year Information");
        set_year_controls("?PRP:EARNINGSYEAR:2", "?PRP:EARNINGSYEAR");
        static constexpr FormField kYear[] = {{"?PRP:EARNINGSYEAR", "PRP:EarningsYear"},
                                              {"?PRP:EARNINGSYEAR:2", "PRP:EarningsYear"}};
        bind_fields(kYear);
        window_.control("?PRE:FULLNAME").text = PRE.FullName.clip();
        set_help_topic("UpdatePRPrior");
    }

    int init() override {
        const int rc = PriorFiguresForm::init();
        if (rc != Benign) return rc;
        relabel();
        return rc;
    }

    // One row per employee and year: a year added again is refused before anything is written.
    int take_completed() override {
        if (request == InsertRecord && year_on_file()) {
            message(
                "Prior figures for " + std::to_string(PRP.EarningsYear) + " already exist for this employee.",
                "Prior Year Information", Icon::Exclamation);
            select("?PRP:EARNINGSYEAR");
            return Notify;
        }
        return PriorFiguresForm::take_completed();
    }

  private:
    void prime_fields() override { PRP.EmployeeID = PRE.EmployeeID; }

    static bool year_on_file() {
        KeptRecord keep(Access_PRPrior());
        const PRPriorRecord typed = PRP;
        PRP = PRPriorRecord{};
        PRP.EmployeeID = typed.EmployeeID;
        PRP.EarningsYear = typed.EarningsYear;
        return Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) == data::Level::Benign;
    }

    void relabel() {
        auto& systems = Access_Systems();
        SYS = SystemsRecord{};
        systems.Set();
        if (systems.Next() != data::Level::Benign) SYS = SystemsRecord{};
        if (SYS.PAYROLLTYPE == 1) {
            control("?RAILROADGROUP").hidden = false;
            control("?SOCIALSECURITYPROMPT").text = "Tier I";
            control("?SSTIPSPROMPT").text = "Taxable Tips";
        } else if (COUNTRY == "Canada") {
            control("?SSTIPSPROMPT").text = "CPP Tips";
            control("?SOCIALSECURITYPROMPT").text = "Canada Pension Plan (CPP)";
            control("?MEDICAREPROMPT").text = "Employment Insurance (EI)";
            control("?ADDMEDICAREPROMPT").hidden = true;
            for (const char* q : {"Q1", "Q2", "Q3", "Q4", "YTD"})
                control(std::string("?PRP:") + q + "ADDMEDICAREUSER").hidden = true;
            control("?NONSSWAGESPROMPT").text = "Non-CPP Wages";
            control("?NONMCWAGESPROMPT").text = "Non-EI Wages";
        }
    }

    // The employer's social security share and the year's federal unemployment, worked out as the
    // posting does: the year's rate less the unemployment state's credit, on the wages up to the
    // year's limit.
    void before_save() override {
        PRTY = PRTAXYRRecord{};
        PRTY.YEAR = PRP.EarningsYear;
        if (Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) != data::Level::Benign) {
            // Last year's or another year's figures must not stand in for a missing year.
            message("There is no federal tax table for " + std::to_string(PRP.EarningsYear) +
                        ".|The federal unemployment figure was not worked out.",
                    "Prior Year Information", Icon::Exclamation);
        } else {
            const PRStateRecord kept = PRS;
            PRS = PRStateRecord{};
            PRS.StateID = PRE.UnempState;
            const bool credited = SYS.PAYROLLTYPE != 1 && !PRE.UnempState.empty() &&
                                  Access_PRState().TryFetch(PRS_KEYSTATEID) == data::Level::Benign;
            const Decimal rate =
                Decimal(PRTY.FEDUNEMPRATE) - (credited ? Decimal(PRS.FUTACREDIT) : Decimal{});
            PRS = kept;
            Decimal wages = Decimal(PRP.YTDFedGrossUser) - Decimal(PRP.YTDNonFUTAUser);
            if (wages > Decimal(PRTY.FEDUNEMPLIMIT)) wages = Decimal(PRTY.FEDUNEMPLIMIT);
            if (wages < Decimal{}) wages = Decimal{};
            PRP.YTDFUTA = (rate * wages / Decimal(100)).rounded(2);
        }
        PRP.YTDSocialSecurityEmplr = PRP.YTDSocialSecurityUser;
    }
};

QALPR_WINDOW(UpdatePRPrior, Form);

}  // namespace qal::employees

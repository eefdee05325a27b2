// One time-off plan of an employee: how a category is earned, its limits and carry-over, and
// the time taken in a chosen year (shown, never saved).
#include <array>
#include <string>

#include "core/AccessRights.h"
#include "core/KeyNavigationClass.h"
#include "core/ProcedureRegistration.h"
#include "core/TimeOffBalance.h"
#include "employees/AccrualSetup.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpTO.h"
#include "platform/data/records/PRPRIORTO.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using framework::ControlKind;
namespace key = framework::key;

constexpr AccrualControls kControls{"?PRETO:TYPE",
                                    "H",
                                    "D",
                                    "?PRETO:RATE",
                                    "?PRETO:FREQUENCY",
                                    "?PRETO:INTERVAL",
                                    "?PRETO:DATE",
                                    "?PRETO:EARNED",
                                    "Remaining to be used",
                                    "?PRETO:ANNUALMAX",
                                    "?PRETO:LIMIT",
                                    "?PRETO:LIMITTYPE",
                                    "?PRETO:HOURSACCRUED",
                                    "?PRETO:RESET",
                                    "?PRETO:CARRYOVER",
                                    "?PRETO:MAXCARRYOVER",
                                    "?PRETO:TOCALCONTOHOURS",
                                    "?SELECTEDYEAR",
                                    {"?LOC:WTDHOURS", "?LOC:MTDHOURS", "?LOC:YTDHOURS", "?LOC:WTDDOLLARS",
                                     "?LOC:MTDDOLLARS", "?LOC:YTDDOLLARS"}};

constexpr std::array<framework::FormField, 15> kFields{{
    {"?PRTO:DESCRIPTION", "PRETO:TIMEOFFID"},
    {"?PRETO:TYPE", "PRETO:TYPE"},
    {"?PRETO:RATE", "PRETO:RATE"},
    {"?PRETO:FREQUENCY", "PRETO:FREQUENCY"},
    {"?PRETO:INTERVAL", "PRETO:INTERVAL"},
    {"?PRETO:DATE", "PRETO:DATE"},
    {"?PRETO:EARNED", "PRETO:EARNED"},
    {"?PRETO:ANNUALMAX", "PRETO:ANNUALMAX"},
    {"?PRETO:LIMIT", "PRETO:LIMIT"},
    {"?PRETO:LIMITTYPE", "PRETO:LIMITTYPE"},
    {"?PRETO:HOURSACCRUED", "PRETO:HOURSACCRUED"},
    {"?PRETO:RESET", "PRETO:RESET"},
    {"?PRETO:CARRYOVER", "PRETO:CARRYOVER"},
    {"?PRETO:MAXCARRYOVER", "PRETO:MAXCARRYOVER"},
    {"?PRETO:TOCALCONTOHOURS", "PRETO:TOCALCONTOHOURS"},
}};

}  // namespace

class UpdatePREmpTO final : public framework::UpdateForm {
  public:
    UpdatePREmpTO() : UpdateForm("UpdatePREmpTO", Access_PREmpTO(), "P742$WINDOW") {
        auto& group = window_.add(ControlKind::Group, "?ACCRUAL", "Accrual");
        window_.add(ControlKind::Prompt, "?PRTO:DESCRIPTION:PROMPT", "Time Off Category", group.number());
        window_.add(ControlKind::DropList, "?PRTO:DESCRIPTION", {}, group.number()).picture = "@s20";
        AddAccrualControls(window_, kControls);
        for (const char* b : {"Help", "OK", "Cancel"}) window_.add(ControlKind::Button, "?" + upper(b), b);
        bind_fields(kFields);
        control("?PRE:HIREDATE").bind(framework::bind(PRE.HireDate));
        control("?SELECTEDYEAR").bind(framework::bind(year_));
        for (std::size_t i = 0; i < taken_.size(); ++i)
            control(kControls.taken[i]).bind(framework::bind(taken_[i], 15, 2));
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Employees.htm#pr_vac_sick_pay_and_pension__button_");
        keeps_place = true;
        confirm_cancel = GLO.CONFIRMCANCEL != 0;
    }

    void prime_fields() override {
        PRETO.TYPE = "H";
        PRETO.EMPLOYEEID = PRE.EmployeeID;
    }

    int init() override {
        auto& categories = control("?PRTO:DESCRIPTION");
        Access_PRTimeOff().Set();
        while (Access_PRTimeOff().Next() == data::Level::Benign)
            categories.items.push_back(
                {clip(PRTO.Description.str()), Value(static_cast<long long>(PRTO.RECORDID))});
        auto& years = control("?SELECTEDYEAR");
        for (int y : TakenYears(today())) years.items.push_back({std::to_string(y), Value(y)});
        year_ = year_of(today());
        AlertDateKeys(*this, "?PRETO:DATE");
        const int rc = UpdateForm::init();
        if (rc != framework::Benign || !opened()) return rc;
        show_category();
        show_basis();
        select("?PRETO:TYPE");
        fill_taken();
        if (request == framework::ChangeRecord) categories.disabled = true;  // a plan keeps its category
        rules();
        navigation_.ExcludeControl(window_.number("?OK"));
        navigation_.Init(false);
        return rc;
    }

    int take_event() override {
        if (navigation_.TakeEvent()) return framework::Notify;
        if (TakeDateKey(*this, "?PRETO:DATE", PRETO.DATE)) return framework::Notify;
        return UpdateForm::take_event();
    }

    int take_accepted() override {
        const int f = field();
        const auto is = [&](const char* name) { return f == window_.number(name); };
        if (is("?OK") && request != framework::ViewRecord && core::RefusePayrollReadOnly())
            return framework::Notify;
        const int rc = UpdateForm::take_accepted();
        if (accept_all()) return rc;
        if (is("?PRETO:TYPE")) show_basis();
        if (is("?PRTO:DESCRIPTION")) show_category();
        if (is("?PRETO:INTERVAL")) {
            if (SpreadRateOverHours(PRETO.INTERVAL.str(), PRETO.RATE, PRETO.FREQUENCY)) window_.display();
            rules();
        }
        if (is("?PRETO:LIMITTYPE") || is("?PRETO:RESET")) rules();
        if (is("?SELECTEDYEAR")) fill_taken();
        if (is("?CALENDAR")) {
            window_.update(window_.number("?PRETO:DATE"));
            if (PickDate(PRETO.DATE)) window_.display();
        }
        return rc;
    }

  protected:
    // What is left to use passes the check of the fixed accruals' balances and of the time-off
    // import, named by the category.
    bool save() override {
        const std::string wrong =
            core::TimeOffBalanceProblem(category_name(), Decimal::from_double(PRETO.EARNED, 2));
        if (!wrong.empty()) {
            message(wrong, "Incorrect Balance", Icon::Information);
            select("?PRETO:EARNED");
            return false;
        }
        return UpdateForm::save();
    }

  private:
    void rules() {
        ApplyAccrualRules(window_, kControls, PRETO.INTERVAL.str(), PRETO.LIMITTYPE, PRETO.RESET);
    }

    void show_basis() { control("?TYPEPROMPT").text = clip(PRETO.TYPE.str()) == "H" ? "hours" : "dollars"; }

    static std::string category_name() {
        PRTO = PRTimeOffRecord{};
        PRTO.RECORDID = PRETO.TIMEOFFID;
        if (Access_PRTimeOff().TryFetch(PRTO_KEYRECORDID) != data::Level::Benign) PRTO = PRTimeOffRecord{};
        return clip(PRTO.Description.str());
    }

    void show_category() {
        const std::string name = category_name();
        window_.title = name + " Accrual Setup Detail (" + clip(PRE.FullName.str()) + ")";
        control("?PRETO:TOCALCONTOHOURS").text = "Accrue " + name + " when taking Paid Time Off";
    }

    // Week and month figures are the plan's own and only this year's; the year's come from the
    // taken file.
    void fill_taken() {
        for (auto& t : taken_) t = Decimal(0);
        PRPTO = PRPRIORTORecord{};
        PRPTO.EMPLOYEEID = PRETO.EMPLOYEEID;
        PRPTO.EARNINGSYEAR = static_cast<std::uint16_t>(year_);
        PRPTO.TIMEOFFID = PRETO.TIMEOFFID;
        if (Access_PRPRIORTO().TryFetch(PRPTO_KEYEMPLOYEEYEARTIMEOFFID) == data::Level::Benign) {
            if (year_ == year_of(today())) {
                taken_ = {PRETO.WTDHOURS,   PRETO.MTDHOURS,   Decimal(0),
                          PRETO.WTDDOLLARS, PRETO.MTDDOLLARS, Decimal(0)};
            }
            taken_[2] = PRPTO.YTDHOURS;
            taken_[5] = PRPTO.YTDDOLLARS;
        }
        window_.display();
    }

    int year_ = 0;
    std::array<Decimal, 6> taken_{};
    core::KeyNavigationClass navigation_{*this};
};

}  // namespace qal::employees

using qal::employees::UpdatePREmpTO;
QALPR_WINDOW(UpdatePREmpTO, Form);

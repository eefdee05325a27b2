// One fixed time-off accrual of the employee being edited: its settings, the time taken per year
// and what the check stub would show as remaining. It edits the row of the accrual queue in the
// queue's buffer; the employee record is the employee form's to save.
#include <memory>
#include <string>

#include "core/KeyNavigationClass.h"
#include "core/ProcedureRegistration.h"
#include "core/TimeOffBalance.h"
#include "employees/AccrualQueue.h"
#include "employees/AccrualSetup.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using framework::ControlKind;
namespace event = framework::event;
namespace key = framework::key;

constexpr AccrualControls kControls{
    "?AQBASE",
    "Hour",
    "Dollar",
    "?AQRATE",
    "?AQFREQUENCY",
    "?AQINTERVAL",
    "?AQDATE",
    "?AQEARNED",
    "Accrued",
    "?AQANNUALMAX",
    "?AQLIMIT",
    "?AQLIMITTYPE",
    "?AQHOURSACCRUED",
    "?AQRESET",
    "?AQCARRYOVER",
    "?AQMAXCARRYOVER",
    "?AQCALCONCALC",
    "?AYQYEAR",
    {"?AQWTDHOURS", "?AQMTDHOURS", "?AQYTDHOURS", "?AQWTDDOLLARS", "?AQMTDDOLLARS", "?AQYTDDOLLARS"}};

// A figure of the row that goes back to an employee field: typing refuses what that field could
// not keep.
template <int P, int S>
std::unique_ptr<framework::Binding> figure(DecimalField<P, S>& f, const AccrualRow& row, const char* name) {
    return framework::bind([&f] { return Value(static_cast<const Decimal&>(f)); },
                           [&f](const Value& v) { f = v.as_decimal(); },
                           [&row, name](const Value& v) {
                               return framework::fits_decimal(v, P, S) &&
                                      (!name || FitsEmployeeField(KindOf(row), name, v.as_decimal()));
                           });
}

// Hours of the kind's pay on the employee's last paycheck, when it has been paid.
Decimal hours_on_last_paycheck(AccrualKind kind) {
    const std::uint32_t employee = PRE.EmployeeID;
    PRTR = PRTransRecord{};
    PRTR.EmployeeID = employee;
    Access_PRTrans().Set(PRTR_KEYEMPLOYEEID, PRTR_KEYEMPLOYEEID);
    bool found = false;
    std::int32_t trans = 0;
    std::uint16_t paid = 0;
    while (Access_PRTrans().Next() == data::Level::Benign && PRTR.EmployeeID == employee) {
        found = true;
        trans = PRTR.TransID;
        paid = PRTR.FPPaid;
    }
    if (!found || paid == 0) return Decimal(0);
    const std::string accounts[2] = {clip(kind == AccrualKind::Sick      ? SYS.SICKPAY.str()
                                          : kind == AccrualKind::Pension ? SYS.PENSIONPAY.str()
                                                                         : SYS.VacationPay.str()),
                                     clip(kind == AccrualKind::Sick      ? SYS.SICKPAY2.str()
                                          : kind == AccrualKind::Pension ? SYS.PENSIONPAY2.str()
                                                                         : SYS.VACATIONPAY2.str())};
    const std::string cost_code = clip(kind == AccrualKind::Sick      ? SYS.SICKPAYCOSTCODE.str()
                                       : kind == AccrualKind::Pension ? SYS.PENSIONPAYCOSTCODE.str()
                                                                      : SYS.VACATIONPAYCOSTCODE.str());
    Decimal hours;
    PRDET = PRDetailRecord{};
    PRDET.TransID = trans;
    Access_PRDetail().Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (Access_PRDetail().Next() == data::Level::Benign && PRDET.TransID == trans) {
        const std::string type = clip(PRDET.DetailType.str());
        const std::string account = clip(PRDET.GLAccount.str());
        const bool pay_account =
            type == "G/L Account" && !account.empty() && (account == accounts[0] || account == accounts[1]);
        const bool pay_cost = type == "Job" && !cost_code.empty() && clip(PRDET.CostCode.str()) == cost_code;
        if (pay_account || pay_cost) hours += PRDET.RegHours + PRDET.OvtHours + PRDET.PremiumHours;
    }
    return hours;
}

}  // namespace

class UpdateVacationDetail final : public framework::WindowManager {
  public:
    UpdateVacationDetail()
        : WindowManager("UpdateVacationDetail", "P176$WINDOW"), row_(AccrualQueue().buffer()) {
        window_.title = "Time Off Accrual Setup Detail";
        window_.add(ControlKind::Group, "?ACCRUAL", "Accrual");
        window_.add(ControlKind::String, "?AQTYPE", {}, window_.number("?ACCRUAL")).picture = "@s20";
        AddAccrualControls(window_, kControls);
        window_.add(ControlKind::Prompt, "?AQREMAINING:PROMPT", "Remaining (Accrued less WTD Taken)");
        window_.add(ControlKind::String, "?AQREMAINING").picture = "@n-21.2";
        window_.add(ControlKind::Prompt, "?AQREMAINING:NOTE", "(check stub display)");
        window_.add(ControlKind::Button, "?CLOSE", "Close");
        window_.add(ControlKind::Button, "?HELP", "Help");
        bind_row();
        set_help("?HELP", "html/PR_Employees.htm#pr_vac_sick_pay_and_pension__button_");
        press_on_key(key::F10, "?CLOSE");
        keeps_place = true;
    }

    int init() override {
        // an employee without a basis tracks hours
        for (auto* type : {&PRE.VacType, &PRE.SickType, &PRE.PenType})
            if (clip(type->str()).empty()) *type = "H";
        Access_Systems().Set();
        if (Access_Systems().Next() != data::Level::Benign) Access_Systems().Clear();
        window_.title = "Time Off Accrual Setup Detail (" + clip(PRE.FullName.str()) + ")";
        control("?AQCALCONCALC").text = "Accrue " + clip(row_.AQTYPE.str()) + " when taking Paid Time Off";
        auto& years = control("?AYQYEAR");
        for (const auto& y : AccrualYearQueue())
            years.items.push_back({std::to_string(y.AYQYEAR), Value(static_cast<int>(y.AYQYEAR))});
        if (!years.items.empty()) year_ = static_cast<int>(years.items.front().value.as_int());
        shown_year_ = year_;
        show_basis();
        AlertDateKeys(*this, "?AQDATE");
        const int rc = WindowManager::init();
        select("?AQBASE");
        rules();
        remaining();
        navigation_.ExcludeControl(window_.number("?CLOSE"));
        navigation_.Init(false);
        return rc;
    }

    int take_event() override {
        if (navigation_.TakeEvent()) return framework::Notify;
        if (TakeDateKey(*this, "?AQDATE", row_.AQDATE)) return framework::Notify;
        return WindowManager::take_event();
    }

    int take_accepted() override {
        const int f = field();
        const auto is = [&](const char* name) { return f == window_.number(name); };
        if (is("?AQBASE")) show_basis();
        if (is("?AQINTERVAL")) {
            if (SpreadRateOverHours(row_.AQINTERVAL.str(), row_.AQRATE, row_.AQFREQUENCY)) window_.display();
            rules();
        }
        if (is("?AQLIMITTYPE") || is("?AQRESET")) rules();
        if (is("?AQEARNED") || is("?AQANNUALMAX")) remaining();
        if (is("?AYQYEAR")) choose_year();
        if (is("?CALENDAR")) {
            window_.update(window_.number("?AQDATE"));
            if (PickDate(row_.AQDATE)) window_.display();
        }
        if (is("?CLOSE") && !accept_all()) return close_checked();
        return WindowManager::take_accepted();
    }

    int take_selected() override {
        if (field() == window_.number("?AYQYEAR")) keep_year();
        return WindowManager::take_selected();
    }

  private:
    void bind_row() {
        auto& r = row_;
        control("?AQTYPE").bind(framework::bind(r.AQTYPE));
        control("?AQBASE").bind(framework::bind(r.AQBASE));
        control("?AQRATE").bind(framework::bind(
            [&r] { return Value(r.AQRATE); }, [&r](const Value& v) { r.AQRATE = v.as_real(); },
            [&r](const Value& v) { return FitsEmployeeField(KindOf(r), "Rate", v.as_decimal()); }));
        control("?AQFREQUENCY").bind(figure(r.AQFREQUENCY, r, "Frequency"));
        control("?AQINTERVAL").bind(framework::bind(r.AQINTERVAL));
        control("?AQDATE").bind(framework::bind(r.AQDATE));
        control("?AQEARNED").bind(framework::bind(r.AQEARNED));
        control("?AQANNUALMAX").bind(figure(r.AQANNUALMAX, r, "AnnualMax"));
        control("?AQLIMIT").bind(figure(r.AQLIMIT, r, "Limit"));
        control("?AQLIMITTYPE").bind(framework::bind(r.AQLIMITTYPE));
        control("?AQHOURSACCRUED").bind(figure(r.AQHOURSACCRUED, r, "HoursAccrued"));
        control("?AQRESET").bind(framework::bind(r.AQRESET));
        control("?AQCARRYOVER").bind(figure(r.AQCARRYOVER, r, "CarryOver"));
        control("?AQMAXCARRYOVER").bind(figure(r.AQMAXCARRYOVER, r, "MaxCarryOver"));
        control("?AQCALCONCALC").bind(framework::bind(r.AQCALCONCALC));
        control("?PRE:HIREDATE").bind(framework::bind(PRE.HireDate));
        control("?AQREMAINING").bind(figure(r.AQREMAINING, r, nullptr));
        control("?AQWTDHOURS").bind(figure(r.AQWTDHOURS, r, "WTDHours"));
        control("?AQMTDHOURS").bind(figure(r.AQMTDHOURS, r, "MTDHours"));
        control("?AQYTDHOURS").bind(figure(r.AQYTDHOURS, r, nullptr));
        control("?AQWTDDOLLARS").bind(figure(r.AQWTDDOLLARS, r, "WTDDollars"));
        control("?AQMTDDOLLARS").bind(figure(r.AQMTDDOLLARS, r, "MTDDollars"));
        control("?AQYTDDOLLARS").bind(figure(r.AQYTDDOLLARS, r, nullptr));
        control("?AYQYEAR").bind(framework::bind(year_));
    }

    void show_basis() {
        control("?TYPEPROMPT").text = clip(row_.AQBASE.str()) == "Hour" ? "hours" : "dollars";
    }

    void rules() {
        ApplyAccrualRules(window_, kControls, row_.AQINTERVAL.str(), row_.AQLIMITTYPE, row_.AQRESET);
    }

    // What the check stub would show as left to use.
    void remaining() {
        const AccrualKind kind = KindOf(row_);
        const Decimal week = row_.AQWTDHOURS - hours_on_last_paycheck(kind);
        Decimal left = (Decimal::from_double(row_.AQEARNED) - week).rounded(2);
        std::string label = "Remaining (Accrued less WTD Taken)";
        if (!row_.AQANNUALMAX.is_zero()) {
            const Decimal by_max = (row_.AQANNUALMAX - (row_.AQYTDHOURS + week)).rounded(2);
            if (by_max < left) {
                left = by_max;
                label = "Remaining (Annual Max less YTD Taken)";
            }
        }
        if (left.sign() < 0 && SYS.SHOWZEROSICKPAYONSTUB == 0) {
            left = Decimal(0);
            label = "Remaining (Negative, no display)";
        }
        row_.AQREMAINING = left;
        (void)AccrualQueue().put();
        control("?AQREMAINING:PROMPT").text = label;
        window_.display(window_.number("?AQREMAINING"));
    }

    AccrualYearRow* year_row(int year) {
        for (std::size_t i = 1; i <= AccrualYearQueue().records(); ++i)
            if (AccrualYearQueue().at(i).AYQYEAR == year) {
                (void)AccrualYearQueue().get(i);
                return &AccrualYearQueue().buffer();
            }
        return nullptr;
    }

    // The year-to-date figures on screen belong to the year shown.
    void keep_year() {
        if (auto* y = year_row(shown_year_)) {
            TakenHours(*y, KindOf(row_)) = row_.AQYTDHOURS;
            TakenDollars(*y, KindOf(row_)) = row_.AQYTDDOLLARS;
            (void)AccrualYearQueue().put();
        }
    }

    void choose_year() {
        keep_year();
        if (auto* y = year_row(year_)) {
            row_.AQYTDHOURS = TakenHours(*y, KindOf(row_));
            row_.AQYTDDOLLARS = TakenDollars(*y, KindOf(row_));
        }
        shown_year_ = year_;
        remaining();
        window_.display();
    }

    // Entries are taken as they are typed: reading the screen back would cut figures kept in more
    // places than they show.
    int close_checked() {
        const std::string interval = clip(row_.AQINTERVAL.str());
        const bool past = row_.AQDATE < today();  // an empty date lies in the past
        const char* refusal = nullptr;
        if ((interval == "Month" || interval == "Year") && row_.AQRATE > 0 && past)
            refusal = "The Next Accrual Date must be a future date.";
        else if (row_.AQLIMITTYPE == 1 && past)
            refusal = "The Limit Reset Date must be a future date.";
        if (refusal) {
            message(refusal, "Incorrect Date", Icon::Information);
            select("?AQDATE");
            return framework::Notify;
        }
        if (const std::string wrong =
                core::TimeOffBalanceProblem(row_.AQTYPE.str(), Decimal::from_double(row_.AQEARNED, 2));
            !wrong.empty()) {
            message(wrong, "Incorrect Balance", Icon::Information);
            select("?AQEARNED");
            return framework::Notify;
        }
        keep_year();
        (void)AccrualQueue().put();
        close(framework::RequestCompleted);
        return framework::Notify;
    }

    AccrualRow& row_;
    int year_ = 0;
    int shown_year_ = 0;
    core::KeyNavigationClass navigation_{*this};
};

}  // namespace qal::employees

using qal::employees::UpdateVacationDetail;
QALPR_WINDOW(UpdateVacationDetail, Form);

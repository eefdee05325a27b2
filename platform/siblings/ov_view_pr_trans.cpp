// OVVIEWPRTRANS of the shared module: one posted paycheck, the one in the PRTrans buffer, shown
// read-only whatever the request: posted pay changes only through posting and voids.
#include <span>

#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/globals.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

struct PaycheckField {
    const char* control;
    const char* prompt;
    const char* field;
    const char* picture;
};

constexpr PaycheckField kPaycheckFields[] = {
    {"?PRTR:EMPLOYEEID", "Employee:", "EmployeeID", "@n_8"},
    {"?PRTR:CHECKNO", "Check Number:", "CheckNo", "@s15"},
    {"?PRTR:CHECKDATE", "Check Date:", "CheckDate", "@d1b"},
    {"?PRTR:PERIODENDDATE", "Period End:", "PeriodEndDate", "@d1b"},
    {"?PRTR:REGHOURS", "Regular Hours:", "RegHours", "@n-12.2"},
    {"?PRTR:OVTHOURS", "Overtime Hours:", "OvtHours", "@n-12.2"},
    {"?PRTR:PREMIUMHOURS", "Premium Hours:", "PremiumHours", "@n-12.2"},
    {"?PRTR:GROSSPAY", "Gross Pay:", "GrossPay", "@n-15.2"},
    {"?PRTR:FEDERAL", "Federal:", "Federal", "@n-15.2"},
    {"?PRTR:SSWITHHELD", "Social Security:", "SSWithheld", "@n-15.2"},
    {"?PRTR:MCWITHHELD", "Medicare:", "MCWithheld", "@n-15.2"},
    {"?PRTR:STATE", "State:", "State", "@n-15.2"},
    {"?PRTR:LOCAL", "Local:", "Local", "@n-15.2"},
    {"?PRTR:NETPAY", "Net Pay:", "NetPay", "@n-15.2"},
};

class OvViewPRTrans final : public framework::WindowManager {
  public:
    OvViewPRTrans() : WindowManager("OVVIEWPRTRANS") {
        using framework::ControlKind;
        window_.title = "View Paycheck";
        for (const auto& f : kPaycheckFields) {
            window_.add(ControlKind::Prompt, std::string(f.control) + ":PROMPT", f.prompt);
            window_.add(ControlKind::String, f.control, "");
        }
        window_.add(ControlKind::String, "?EMPLOYEENAME", "");
        window_.add(ControlKind::String, "?STATUS", "");
        window_.add(ControlKind::Button, "?CLOSE", "&Close");
        set_close_control("?CLOSE");
    }

    int init() override {
        // Whatever was asked (a change included), the paycheck is only shown.
        framework::global_request() = 0;
        framework::global_response() = 0;
        for (const auto& f : kPaycheckFields) {
            const auto v = Access_PRTrans().Get(f.field);
            control(f.control).text = v ? trim(format_value(*v, f.picture)) : std::string();
        }
        const PREmpRecord saved = PRE;
        PRE.EmployeeID = PRTR.EmployeeID;
        control("?EMPLOYEENAME").text =
            Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign ? PRE.FullName.clip() : "";
        PRE = saved;
        control("?STATUS").text = PRTR.Voided != 0 ? "Voided" : PRTR.Paid == 1 ? "Paid" : "Unpaid";
        return WindowManager::init();
    }

  private:
    static std::string format_value(const Value& v, std::string_view picture) {
        if (picture.starts_with("@s")) return v.as_text();
        if (picture.starts_with("@d")) return format_date(static_cast<Day>(v.as_int()), picture);
        return format(v.as_decimal(), picture);
    }
};

Value ov_view_pr_trans(std::span<const Value>) {
    OvViewPRTrans w;
    w.run();
    framework::global_response() = framework::RequestCancelled;
    return {};
}

}  // namespace

void register_ov_view_pr_trans() {
    ProcedureTable::instance().add({"OVVIEWPRTRANS", ProcedureKind::Window, "", &ov_view_pr_trans});
}

}  // namespace qal::siblings

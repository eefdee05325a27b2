// The time-off questions every line editor's OK asks, over one table of the three categories.
#include "timesheets/TimeOffCharges.h"

#include "platform/data/file_manager.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/globals.h"
#include "platform/runtime/message.h"
#include "timesheets/TimesheetModule.h"

namespace qal::timesheets {

using namespace framework;
using data::Level;

namespace {

using Pay = FixedString<12>;
using Code = FixedString<14>;

// A time-off category: where a line is charged to it, and what the employee has of it.
struct TimeOff {
    Pay TimesheetModuleState::*pay;
    Pay TimesheetModuleState::*pay2;
    Code TimesheetModuleState::*code;
    Pay SystemsRecord::*sys_pay;
    Pay SystemsRecord::*sys_pay2;
    Code SystemsRecord::*sys_code;
    FixedString<20> SystemsRecord::*title;
    FixedString<1> PREmpRecord::*type;
    double PREmpRecord::*earned;
    DecimalField<15, 2> PREmpRecord::*annual;
    DecimalField<15, 2> PRPriorRecord::*taken;
};

constexpr TimeOff kTimeOff[] = {
    {&TimesheetModuleState::VACATIONPAY, &TimesheetModuleState::VACATIONPAY2,
     &TimesheetModuleState::VACATIONPAYCOSTCODE, &SystemsRecord::VacationPay, &SystemsRecord::VACATIONPAY2,
     &SystemsRecord::VACATIONPAYCOSTCODE, &SystemsRecord::VacationTitle, &PREmpRecord::VacType,
     &PREmpRecord::VacEarned, &PREmpRecord::VacAnnualMax, &PRPriorRecord::YTDVacHours},
    {&TimesheetModuleState::SICKPAY, &TimesheetModuleState::SICKPAY2, &TimesheetModuleState::SICKPAYCOSTCODE,
     &SystemsRecord::SICKPAY, &SystemsRecord::SICKPAY2, &SystemsRecord::SICKPAYCOSTCODE,
     &SystemsRecord::SickTitle, &PREmpRecord::SickType, &PREmpRecord::SickEarned, &PREmpRecord::SickAnnualMax,
     &PRPriorRecord::YTDSickHours},
    {&TimesheetModuleState::PENSIONPAY, &TimesheetModuleState::PENSIONPAY2,
     &TimesheetModuleState::PENSIONPAYCOSTCODE, &SystemsRecord::PENSIONPAY, &SystemsRecord::PENSIONPAY2,
     &SystemsRecord::PENSIONPAYCOSTCODE, &SystemsRecord::PensionTitle, &PREmpRecord::PenType,
     &PREmpRecord::PenEarned, &PREmpRecord::PenAnnualMax, &PRPriorRecord::YTDPenHours},
};

bool charged_to(const ChargedLine& line, const std::string& a, const std::string& a2,
                const std::string& code) {
    if (line.kind == "G/L Account")
        return !line.account.empty() && (line.account == clip(a) || line.account == clip(a2));
    return line.kind == "Job" && !line.cost_code.empty() && line.cost_code == clip(code);
}

bool read_systems() {
    auto& f = Access_Systems();
    f.Set();
    return f.Next() == Level::Benign;
}

std::string plain(const Decimal& d) {
    return d.to_string();
}

bool yes(const std::string& text, const std::string& caption) {
    return message(text, caption, Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_YES) == BUTTON_YES;
}

}  // namespace

bool AccruedHoursOk(const ChargedLine& line) {
    const auto& module = TimesheetModule();
    const bool have_systems = read_systems();
    for (const auto& t : kTimeOff) {
        const double accrued = PRE.*t.earned;
        if ((PRE.*t.type).clip() != "H" || accrued == 0 ||
            !charged_to(line, (module.*t.pay).str(), (module.*t.pay2).str(), (module.*t.code).str()))
            continue;
        const Decimal a = Decimal::from_double(accrued, 2);
        if (!(a < line.hours)) continue;
        const std::string label = have_systems ? (SYS.*t.title).clip() : std::string();
        if (!yes("This employee has only " + plain(a) + " hours of " + label + " accrued.  Are you sure|" +
                     "you want to save this timesheet with " + plain(line.hours) + " hours of " + label + "?",
                 "Confirm " + label + " Overcharge"))
            return false;
    }
    return true;
}

// The limit is tested for the line's own category whenever that category has a limit: a zero limit
// means none, for sick and pension hours as for vacation.
bool AnnualLimitOk(const ChargedLine& line) {
    if (!read_systems()) return true;
    const TimeOff* category = nullptr;
    for (const auto& t : kTimeOff)
        if (charged_to(line, (SYS.*t.sys_pay).str(), (SYS.*t.sys_pay2).str(), (SYS.*t.sys_code).str())) {
            category = &t;
            break;
        }
    if (!category) return true;
    const Decimal limit = (PRE.*category->annual).value();
    if (limit.is_zero()) return true;
    Decimal taken;
    PRP.EmployeeID = PRE.EmployeeID;
    PRP.EarningsYear = static_cast<std::uint16_t>(year_of(line.date));
    if (Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) == Level::Benign)
        taken = (PRP.*category->taken).value();
    const std::string label = (SYS.*category->title).clip();
    const Decimal& total = line.hours;
    const std::string tail =
        "Are you sure you wish to save this timesheet charging " + plain(total) + " hours|to " + label + "?";
    std::string text;
    if (limit <= taken)
        text = "This employee has already taken " + plain(taken) + " hours of " + label + " this year,|" +
               "which meets or exceeds the maximum annual limit of " + plain(limit) + " hours.|" + tail;
    else if (taken.is_zero() && limit < total)
        text = "Taking " + plain(total) + " hours of " + label + " will push the employee over the|" +
               "maximum annual limit of " + plain(limit) + " hours.|" + tail;
    else if (!taken.is_zero() && limit < taken + total)
        text = "This employee has already taken " + plain(taken) + " hours of " + label + " this year.|" +
               "Adding " + plain(total) + " hours of " + label + " will push the employee over the|" +
               "maximum annual limit of " + plain(limit) + " hours.|" + tail;
    if (text.empty()) return true;
    return yes(text, "Confirm Hours Over Limit");
}

}  // namespace qal::timesheets

#include "employees/AccrualQueue.h"

#include <array>
#include <string>
#include <string_view>

#include "employees/AccrualSetup.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/file_record.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"

namespace qal::employees {

namespace {

struct KindNames {
    AccrualKind kind;
    const char* real_type;
    const char* prefix;  // of the employee fields: "Vac" + "Earned"
    FixedString<20> SystemsRecord::*caption;
    DecimalField<15, 2> PRPriorRecord::*hours;
    DecimalField<15, 2> PRPriorRecord::*dollars;
};

const std::array<KindNames, 3> kKinds{{
    {AccrualKind::Vacation, "Vacation", "Vac", &SystemsRecord::VacationTitle, &PRPriorRecord::YTDVacHoursUser,
     &PRPriorRecord::YTDVacDollarsUser},
    {AccrualKind::Sick, "Sick", "Sick", &SystemsRecord::SickTitle, &PRPriorRecord::YTDSickHoursUser,
     &PRPriorRecord::YTDSickDollarsUser},
    {AccrualKind::Pension, "Pension", "Pen", &SystemsRecord::PensionTitle, &PRPriorRecord::YTDPenHoursUser,
     &PRPriorRecord::YTDPenDollarsUser},
}};

const KindNames& names(AccrualKind k) {
    return kKinds[static_cast<std::size_t>(k)];
}

// "PRE:VacEarned", "PRE:WTDVacHours".
std::string employee_field(AccrualKind k, std::string_view figure) {
    const std::string p = names(k).prefix;
    if (figure.starts_with("WTD") || figure.starts_with("MTD"))
        return "PRE:" + std::string(figure.substr(0, 3)) + p + std::string(figure.substr(3));
    return "PRE:" + p + std::string(figure);
}

Value get(AccrualKind k, std::string_view figure) {
    return Access_PREmp().Get(employee_field(k, figure)).value_or(Value());
}

void put(AccrualKind k, std::string_view figure, const Value& v) {
    (void)Access_PREmp().Put(employee_field(k, figure), v);
}

void read_systems() {
    Access_Systems().Set();
    if (Access_Systems().Next() != data::Level::Benign) Access_Systems().Clear();
}

AccrualRow load_row(AccrualKind k) {
    AccrualRow r;
    r.AQTYPE = (SYS.*names(k).caption).str();
    r.AQREALTYPE = names(k).real_type;
    r.AQEARNED = get(k, "Earned").as_real();
    r.AQYTDHOURS = PRP.*names(k).hours;
    r.AQYTDDOLLARS = PRP.*names(k).dollars;
    r.AQBASE = clip(get(k, "Type").as_text()) == "H" ? "Hour" : "Dollar";
    r.AQRATE = get(k, "Rate").as_real();
    r.AQFREQUENCY = get(k, "Frequency").as_decimal();
    r.AQINTERVAL = get(k, "Interval").as_text();
    r.AQDATE = static_cast<Day>(get(k, "Date").as_int());
    r.AQWTDHOURS = get(k, "WTDHours").as_decimal();
    r.AQWTDDOLLARS = get(k, "WTDDollars").as_decimal();
    r.AQMTDHOURS = get(k, "MTDHours").as_decimal();
    r.AQMTDDOLLARS = get(k, "MTDDollars").as_decimal();
    r.AQRESET = get(k, "Reset").as_int() != 0;
    r.AQLIMIT = get(k, "Limit").as_decimal();
    r.AQHOURSACCRUED = get(k, "HoursAccrued").as_decimal();
    r.AQCARRYOVER = get(k, "CarryOver").as_decimal();
    r.AQMAXCARRYOVER = get(k, "MaxCarryOver").as_decimal();
    r.AQLIMITTYPE = get(k, "LimitType").as_int() != 0;
    r.AQANNUALMAX = get(k, "AnnualMax").as_decimal();
    r.AQCALCONCALC = get(k, "CalcOnCalc").as_int() != 0;
    r.AQDESCRIPTION =
        AccrualMethodText(r.AQRATE, clip(r.AQBASE.str()) == "Hour", r.AQFREQUENCY, r.AQINTERVAL.str());
    return r;
}

void store_row(AccrualKind k, const AccrualRow& r) {
    put(k, "Earned", Value(r.AQEARNED));
    put(k, "Type", Value(clip(r.AQBASE.str()).substr(0, 1)));
    put(k, "Rate", Value(Decimal::from_double(r.AQRATE)));
    put(k, "Frequency", Value(r.AQFREQUENCY));
    put(k, "Interval", Value(r.AQINTERVAL.str()));
    put(k, "Date", Value(static_cast<long long>(r.AQDATE)));
    put(k, "WTDHours", Value(r.AQWTDHOURS));
    put(k, "WTDDollars", Value(r.AQWTDDOLLARS));
    put(k, "MTDHours", Value(r.AQMTDHOURS));
    put(k, "MTDDollars", Value(r.AQMTDDOLLARS));
    put(k, "Reset", Value(static_cast<int>(r.AQRESET)));
    put(k, "Limit", Value(r.AQLIMIT));
    put(k, "HoursAccrued", Value(r.AQHOURSACCRUED));
    put(k, "CarryOver", Value(r.AQCARRYOVER));
    put(k, "MaxCarryOver", Value(r.AQMAXCARRYOVER));
    put(k, "LimitType", Value(static_cast<int>(r.AQLIMITTYPE)));
    put(k, "AnnualMax", Value(r.AQANNUALMAX));
    put(k, "CalcOnCalc", Value(static_cast<int>(r.AQCALCONCALC)));
}

bool fetch_prior(std::uint32_t employee, int year) {
    PRP = PRPriorRecord{};
    PRP.EmployeeID = employee;
    PRP.EarningsYear = static_cast<std::uint16_t>(year);
    return Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) == data::Level::Benign;
}

}  // namespace

Queue<AccrualRow>& AccrualQueue() {
    thread_local Queue<AccrualRow> q;
    return q;
}

Queue<AccrualYearRow>& AccrualYearQueue() {
    thread_local Queue<AccrualYearRow> q;
    return q;
}

std::uint8_t& AccrualOK() {
    thread_local std::uint8_t ok = 0;
    return ok;
}

AccrualKind KindOf(const AccrualRow& row) {
    const std::string t = clip(row.AQREALTYPE.str());
    for (const auto& k : kKinds)
        if (t == k.real_type) return k.kind;
    return AccrualKind::Vacation;
}

DecimalField<15, 2>& TakenHours(AccrualYearRow& row, AccrualKind kind) {
    switch (kind) {
        case AccrualKind::Sick:
            return row.AYQSICKHOURS;
        case AccrualKind::Pension:
            return row.AYQPENSIONHOURS;
        default:
            return row.AYQVACATIONHOURS;
    }
}

DecimalField<15, 2>& TakenDollars(AccrualYearRow& row, AccrualKind kind) {
    switch (kind) {
        case AccrualKind::Sick:
            return row.AYQSICKDOLLARS;
        case AccrualKind::Pension:
            return row.AYQPENSIONDOLLARS;
        default:
            return row.AYQVACATIONDOLLARS;
    }
}

bool FitsEmployeeField(AccrualKind kind, const char* figure, const Decimal& value) {
    const framework::FileRecord employee(Access_PREmp());
    return employee.holds(employee_field(kind, figure), Value(value));
}

bool FillAccrualQueues(int current_year) {
    const std::uint32_t employee = PRE.EmployeeID;
    if (!fetch_prior(employee, current_year)) {
        if (Access_PRPrior().PrimeRecord() != data::Level::Benign) {
            data::ShowFailure(clip(data::error()) + " Autoincrementing PRPrior");
            return false;
        }
        PRP.EmployeeID = employee;
        PRP.EarningsYear = static_cast<std::uint16_t>(current_year);
        if (Access_PRPrior().TryInsert() != data::Level::Benign) {
            data::ShowFailure(clip(data::error()) + " Inserting PRPrior");
            return false;
        }
    }
    read_systems();
    AccrualQueue().free();
    AccrualYearQueue().free();
    for (const auto& k : kKinds) AccrualQueue().add(load_row(k.kind));

    PRP = PRPriorRecord{};
    PRP.EmployeeID = employee;
    Access_PRPrior().Set(PRP_KEYEMPLOYEEYEAR, PRP_KEYEMPLOYEEYEAR);
    while (Access_PRPrior().Next() == data::Level::Benign && PRP.EmployeeID == employee) {
        AccrualYearRow y;
        y.AYQYEAR = PRP.EarningsYear;
        for (const auto& k : kKinds) {
            TakenHours(y, k.kind) = PRP.*k.hours;
            TakenDollars(y, k.kind) = PRP.*k.dollars;
        }
        AccrualYearQueue().add(y);
    }
    AccrualYearQueue().sort(desc(&AccrualYearRow::AYQYEAR));
    (void)AccrualYearQueue().get(1);
    return true;
}

void WriteBackAccrualQueues() {
    for (std::size_t i = 1; i <= AccrualQueue().records() && i <= kKinds.size(); ++i)
        store_row(kKinds[i - 1].kind, AccrualQueue().at(i));
    const std::uint32_t employee = PRE.EmployeeID;
    for (const auto& y : AccrualYearQueue()) {
        if (!fetch_prior(employee, y.AYQYEAR)) continue;
        bool changed = false;
        for (const auto& k : kKinds) {
            auto row = y;
            if (PRP.*k.hours != TakenHours(row, k.kind) || PRP.*k.dollars != TakenDollars(row, k.kind)) {
                PRP.*k.hours = TakenHours(row, k.kind);
                PRP.*k.dollars = TakenDollars(row, k.kind);
                changed = true;
            }
        }
        if (changed && Access_PRPrior().TryUpdate() != data::Level::Benign)
            data::ShowFailure(clip(data::error()) + " Saving PRPrior");
    }
}

}  // namespace qal::employees

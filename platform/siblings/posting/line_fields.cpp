#include "platform/siblings/posting/line_fields.h"

#include <cstdint>

namespace qal::posting {
namespace {

// Texts and decimals of different widths go across through their values.
template <class To, class From>
void copy_value(To& to, const From& from) {
    if constexpr (requires { from.str(); })
        to = from.str();
    else if constexpr (requires { from.value(); })
        to = from.value();
    else
        to = from;
}

struct LineField {
    void (*to_paycheck)(const PRTimDetRecord&, PRDetailRecord&);
    void (*to_timesheet)(const PRDetailRecord&, PRTimDetRecord&);
    std::uint8_t only_type;  // kept for lines of this record type alone; 0 for every line
};

template <auto Timesheet, auto Paycheck>
constexpr LineField line_field(std::uint8_t only_type = 0) {
    return {[](const PRTimDetRecord& from, PRDetailRecord& to) { copy_value(to.*Paycheck, from.*Timesheet); },
            [](const PRDetailRecord& from, PRTimDetRecord& to) { copy_value(to.*Timesheet, from.*Paycheck); },
            only_type};
}

using Sheet = PRTimDetRecord;
using Check = PRDetailRecord;

constexpr LineField kLineFields[] = {
    line_field<&Sheet::Date, &Check::Date>(),
    line_field<&Sheet::DETAILTYPE, &Check::DetailType>(),
    line_field<&Sheet::GLAccount, &Check::GLAccount>(),
    line_field<&Sheet::JobID, &Check::JobID>(),
    line_field<&Sheet::CostCode, &Check::CostCode>(),
    line_field<&Sheet::CostCategory, &Check::CostCategory>(),
    // The equipment run on the line and where its charge went, for the equipment and job readers.
    line_field<&Sheet::EquipmentID, &Check::EquipmentID>(),
    line_field<&Sheet::EquipmentUsed, &Check::EquipmentUsed>(),
    line_field<&Sheet::EQUIPMENTUNITS, &Check::EquipmentUnits>(),
    line_field<&Sheet::EQUIPMENTRATE, &Check::EquipmentRate>(),
    line_field<&Sheet::EQUIPMENTCHARGE, &Check::EquipmentCharge>(),
    line_field<&Sheet::EQUIPMENTDETAILTYPE, &Check::EquipmentDetailType>(),
    line_field<&Sheet::EquipmentAccount, &Check::EquipmentAccount>(),
    line_field<&Sheet::EquipmentJob, &Check::EquipmentJob>(),
    line_field<&Sheet::EquipmentCostCode, &Check::EquipmentCostCode>(),
    line_field<&Sheet::EquipmentLocation, &Check::EquipmentLocation>(),
    line_field<&Sheet::Description, &Check::Description>(),
    line_field<&Sheet::CertID, &Check::CertID>(),
    line_field<&Sheet::ChangeOrder, &Check::ChangeOrder>(),
    line_field<&Sheet::LaborClass, &Check::LaborClass>(),
    line_field<&Sheet::OTHERPAYID, &Check::OtherPayID>(),
    line_field<&Sheet::State, &Check::State>(),
    line_field<&Sheet::UnempState, &Check::UnempState>(),
    line_field<&Sheet::Locality, &Check::Locality>(),
    line_field<&Sheet::Locality2, &Check::Locality2>(),
    line_field<&Sheet::WCID, &Check::WCID>(),
    line_field<&Sheet::WCState, &Check::WCState>(),
    line_field<&Sheet::WCEMPLRRATE, &Check::WCEmplrRate>(),
    line_field<&Sheet::WCEMPLERATE, &Check::WCEmpleRate>(),
    line_field<&Sheet::LiabID, &Check::LiabID>(),
    line_field<&Sheet::LBState, &Check::LBState>(),
    line_field<&Sheet::LBEMPLRRATE, &Check::LBEmplrRate>(),
    line_field<&Sheet::LBEMPLERATE, &Check::LBEmpleRate>(),
    line_field<&Sheet::FRTable, &Check::FRTable>(),
    // Hours and rates of every kind of line: salary and other pay carry them for fringes, workers
    // comp by the hour and time off.
    line_field<&Sheet::REGHOURS, &Check::RegHours>(),
    line_field<&Sheet::OVTHOURS, &Check::OvtHours>(),
    line_field<&Sheet::PREMIUMHOURS, &Check::PremiumHours>(),
    line_field<&Sheet::REGRATE, &Check::RegRate>(),
    line_field<&Sheet::OVTRATE, &Check::OvtRate>(),
    line_field<&Sheet::PREMIUMRATE, &Check::PremiumRate>(),
    line_field<&Sheet::DEDNUMBER, &Check::Deduction>(5),
};

bool kept(const LineField& f, std::uint8_t type) {
    return f.only_type == 0 || f.only_type == type;
}

}  // namespace

void copy_line_fields(const PRTimDetRecord& from, PRDetailRecord& to) {
    for (const LineField& f : kLineFields)
        if (kept(f, from.RecordType)) f.to_paycheck(from, to);
}

void copy_line_fields(const PRDetailRecord& from, PRTimDetRecord& to) {
    for (const LineField& f : kLineFields)
        if (kept(f, from.RecordType)) f.to_timesheet(from, to);
}

}  // namespace qal::posting

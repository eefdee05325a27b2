#include "employees/FillFederalFigures.h"

namespace qal::employees {
namespace {

using PriorField = const Decimal& (*)(const PRPriorRecord&);
using MonthField = const Decimal& (*)(const PREmpRecord&);

template <auto M>
const Decimal& prior(const PRPriorRecord& r) {
    return r.*M;
}
template <auto M>
const Decimal& month(const PREmpRecord& r) {
    return r.*M;
}

enum class Shown { Always, NotInCanada, Railroad };

struct Figure {
    const char* label;
    const char* canada_label;            // nullptr: the same
    MonthField month;                    // nullptr: always 0
    std::array<PriorField, 4> quarters;  // nullptrs: always 0
    PriorField year;
    Shown shown = Shown::Always;
};

using P = PRPriorRecord;
using E = PREmpRecord;

constexpr Figure kFigures[] = {
    {"Regular Hours",
     nullptr,
     &month<&E::MTDRegHours>,
     {&prior<&P::Q1RegHoursUser>, &prior<&P::Q2RegHoursUser>, &prior<&P::Q3RegHoursUser>,
      &prior<&P::Q4RegHoursUser>},
     &prior<&P::YTDRegHoursUser>},
    {"Overtime Hours",
     nullptr,
     &month<&E::MTDOvertimeHours>,
     {&prior<&P::Q1OvertimeHoursUser>, &prior<&P::Q2OvertimeHoursUser>, &prior<&P::Q3OvertimeHoursUser>,
      &prior<&P::Q4OvertimeHoursUser>},
     &prior<&P::YTDOvertimeHoursUser>},
    {"Premium Hours",
     nullptr,
     &month<&E::MTDPremiumHours>,
     {&prior<&P::Q1PremiumHoursUser>, &prior<&P::Q2PremiumHoursUser>, &prior<&P::Q3PremiumHoursUser>,
      &prior<&P::Q4PremiumHoursUser>},
     &prior<&P::YTDPremiumHoursUser>},
    {"Gross Pay",
     nullptr,
     &month<&E::MTDFedGross>,
     {&prior<&P::Q1FedGrossUser>, &prior<&P::Q2FedGrossUser>, &prior<&P::Q3FedGrossUser>,
      &prior<&P::Q4FedGrossUser>},
     &prior<&P::YTDFedGrossUser>},
    {"Qualified Overtime",
     nullptr,
     nullptr,
     {&prior<&P::Q1OVERTIMEAMOUNTUser>, &prior<&P::Q2OVERTIMEAMOUNTUser>, &prior<&P::Q3OVERTIMEAMOUNTUser>,
      &prior<&P::Q4OVERTIMEAMOUNTUser>},
     &prior<&P::YTDOVERTIMEAMOUNTUser>},
    {"Tips",
     nullptr,
     nullptr,
     {&prior<&P::Q1TipsUser>, &prior<&P::Q2TipsUser>, &prior<&P::Q3TipsUser>, &prior<&P::Q4TipsUser>},
     &prior<&P::YTDTipsUser>},
    {"Social Security Tips",
     "CPP Tips",
     nullptr,
     {&prior<&P::Q1SSTipsUser>, &prior<&P::Q2SSTipsUser>, &prior<&P::Q3SSTipsUser>, &prior<&P::Q4SSTipsUser>},
     &prior<&P::YTDSSTipsUser>},
    {"Non-Taxable",
     nullptr,
     &month<&E::MTDOtherPay>,
     {&prior<&P::Q1OtherPayUser>, &prior<&P::Q2OtherPayUser>, &prior<&P::Q3OtherPayUser>,
      &prior<&P::Q4OtherPayUser>},
     &prior<&P::YTDOtherPayUser>},
    {"Federal Tax",
     nullptr,
     &month<&E::MTDFedTax>,
     {&prior<&P::Q1FedTaxUser>, &prior<&P::Q2FedTaxUser>, &prior<&P::Q3FedTaxUser>, &prior<&P::Q4FedTaxUser>},
     &prior<&P::YTDFedTaxUser>},
    {"Social Security",
     "Canada Pension Plan (CPP)",
     &month<&E::MTDSocialSecurity>,
     {&prior<&P::Q1SocialSecurityUser>, &prior<&P::Q2SocialSecurityUser>, &prior<&P::Q3SocialSecurityUser>,
      &prior<&P::Q4SocialSecurityUser>},
     &prior<&P::YTDSocialSecurityUser>},
    {"Medicare",
     "Employment Insurance (EI)",
     &month<&E::MTDMedicare>,
     {&prior<&P::Q1MedicareUser>, &prior<&P::Q2MedicareUser>, &prior<&P::Q3MedicareUser>,
      &prior<&P::Q4MedicareUser>},
     &prior<&P::YTDMedicareUser>},
    {"Additional Medicare",
     nullptr,
     nullptr,
     {&prior<&P::Q1ADDMEDICAREUser>, &prior<&P::Q2ADDMEDICAREUser>, &prior<&P::Q3ADDMEDICAREUser>,
      &prior<&P::Q4ADDMEDICAREUser>},
     &prior<&P::YTDADDMEDICAREUser>,
     Shown::NotInCanada},
    {"Social Security Wages",
     nullptr,
     nullptr,
     {&prior<&P::Q1SSWAGEUser>, &prior<&P::Q2SSWAGEUser>, &prior<&P::Q3SSWAGEUser>, &prior<&P::Q4SSWAGEUser>},
     &prior<&P::YTDSSWAGEUser>},
    {"Medicare Wages",
     nullptr,
     nullptr,
     {&prior<&P::Q1MCWAGEUser>, &prior<&P::Q2MCWAGEUser>, &prior<&P::Q3MCWAGEUser>, &prior<&P::Q4MCWAGEUser>},
     &prior<&P::YTDMCWAGEUser>},
    {"Non-Social Security Wages", "Non-CPP Wages", nullptr, {}, &prior<&P::YTDNonSSUser>},
    {"Non-Medicare Wages", "Non-EI Wages", nullptr, {}, &prior<&P::YTDNonMCUser>},
    {"Tier II Employee Portion",
     nullptr,
     nullptr,
     {&prior<&P::Q1Tier2EmpleUser>, &prior<&P::Q2Tier2EmpleUser>, &prior<&P::Q3Tier2EmpleUser>,
      &prior<&P::Q4Tier2EmpleUser>},
     &prior<&P::YTDTier2EmpleUser>,
     Shown::Railroad},
    {"Tier II Employer Portion",
     nullptr,
     nullptr,
     {&prior<&P::Q1Tier2EmplrUser>, &prior<&P::Q2Tier2EmplrUser>, &prior<&P::Q3Tier2EmplrUser>,
      &prior<&P::Q4Tier2EmplrUser>},
     &prior<&P::YTDTier2EmplrUser>,
     Shown::Railroad},
};

}  // namespace

std::vector<FederalFigureRow> FederalFigureRows(const PRPriorRecord& year, const PREmpRecord& employee,
                                                const FederalFigureSettings& settings) {
    const bool this_year = settings.current_year != 0 && year.EarningsYear == settings.current_year;
    std::vector<FederalFigureRow> rows;
    for (const Figure& f : kFigures) {
        if (f.shown == Shown::NotInCanada && settings.canada) continue;
        if (f.shown == Shown::Railroad && !settings.railroad) continue;
        FederalFigureRow row;
        row.label = settings.canada && f.canada_label ? f.canada_label : f.label;
        if (f.month && this_year) row.cells[0] = f.month(employee);
        for (std::size_t q = 0; q < 4; ++q)
            if (f.quarters[q]) row.cells[q + 1] = f.quarters[q](year);
        row.cells[5] = f.year(year);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qal::employees

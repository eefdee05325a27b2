#pragma once
// Data file PRCPrint (prefix PRCP). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRCPrintRecord {
    std::uint32_t PRCPID = 0;
    qal::FixedString<3> UserID;
    qal::FixedString<15> CheckNumber;
    qal::FixedString<15> LongCheckNumber;
    qal::Day CheckDate = 0;
    std::int32_t Reserved = 0;
    qal::FixedString<50> BankLine1;
    qal::FixedString<50> BankLine2;
    qal::FixedString<50> BankLine3;
    qal::FixedString<50> BankLine4;
    qal::FixedString<20> ABARouting;
    qal::FixedString<20> BankAccount;
    qal::FixedString<100> MICRLine;
    qal::FixedString<1> Type;
    qal::Day PeriodEndDate = 0;
    qal::FixedString<200> NetAmountInWords;
    std::uint32_t EmployeeID = 0;
    qal::DecimalField<15, 2> RegularHoursWTD;
    qal::DecimalField<15, 2> RegularHoursYTD;
    qal::DecimalField<15, 2> OvertimeHoursWTD;
    qal::DecimalField<15, 2> OvertimeHoursYTD;
    qal::DecimalField<15, 2> PremiumHoursWTD;
    qal::DecimalField<15, 2> PremiumHoursYTD;
    qal::DecimalField<15, 2> TaxableWTD;
    qal::DecimalField<15, 2> TaxableYTD;
    qal::DecimalField<15, 2> NonTaxableWTD;
    qal::DecimalField<15, 2> NonTaxableYTD;
    qal::DecimalField<15, 2> EICWTD;
    qal::DecimalField<15, 2> EICYTD;
    qal::DecimalField<15, 2> TotalPayWTD;
    qal::DecimalField<15, 2> TotalPayYTD;
    qal::DecimalField<15, 2> TotalDeductionsWTD;
    qal::DecimalField<15, 2> TotalDeductionsYTD;
    qal::DecimalField<15, 2> NetPayWTD;
    qal::DecimalField<15, 2> NetPayYTD;
    qal::DecimalField<15, 2> FedTaxWTD;
    qal::DecimalField<15, 2> FedTaxYTD;
    qal::DecimalField<15, 2> FicaWTD;
    qal::DecimalField<15, 2> FicaYTD;
    qal::DecimalField<15, 2> StateTaxWTD;
    qal::DecimalField<15, 2> StateTaxYTD;
    qal::DecimalField<15, 2> LocalTaxWTD;
    qal::DecimalField<15, 2> LocalTaxYTD;
    qal::DecimalField<15, 2> Deduction1WTD;
    qal::DecimalField<15, 2> Deduction2WTD;
    qal::DecimalField<15, 2> Deduction3WTD;
    qal::DecimalField<15, 2> Deduction4WTD;
    qal::DecimalField<15, 2> Deduction5WTD;
    qal::DecimalField<15, 2> Deduction6WTD;
    qal::DecimalField<15, 2> Deduction7WTD;
    qal::DecimalField<15, 2> Deduction8WTD;
    qal::DecimalField<15, 2> Deduction9WTD;
    qal::DecimalField<15, 2> Deduction10WTD;
    qal::DecimalField<15, 2> Deduction11WTD;
    qal::DecimalField<15, 2> Deduction12WTD;
    qal::DecimalField<15, 2> Deduction1YTD;
    qal::DecimalField<15, 2> Deduction2YTD;
    qal::DecimalField<15, 2> Deduction3YTD;
    qal::DecimalField<15, 2> Deduction4YTD;
    qal::DecimalField<15, 2> Deduction5YTD;
    qal::DecimalField<15, 2> Deduction6YTD;
    qal::DecimalField<15, 2> Deduction7YTD;
    qal::DecimalField<15, 2> Deduction8YTD;
    qal::DecimalField<15, 2> Deduction9YTD;
    qal::DecimalField<15, 2> Deduction10YTD;
    qal::DecimalField<15, 2> Deduction11YTD;
    qal::DecimalField<15, 2> Deduction12YTD;
    qal::DecimalField<15, 2> OtherDeductionsWTD;
    qal::DecimalField<15, 2> OtherDeductionsYTD;
    qal::FixedString<6> DeductionName1;
    qal::FixedString<6> DeductionName2;
    qal::FixedString<6> DeductionName3;
    qal::FixedString<6> DeductionName4;
    qal::FixedString<6> DeductionName5;
    qal::FixedString<6> DeductionName6;
    qal::FixedString<6> DeductionName7;
    qal::FixedString<6> DeductionName8;
    qal::FixedString<6> DeductionName9;
    qal::FixedString<6> DeductionName10;
    qal::FixedString<6> DeductionName11;
    qal::FixedString<6> DeductionName12;
    qal::FixedString<6> DeductionNameOther;
    qal::FixedString<70> EmpNameNumberSSN;
    qal::DecimalField<5, 2> Hours1;
    qal::DecimalField<5, 2> Hours2;
    qal::DecimalField<5, 2> Hours3;
    qal::DecimalField<5, 2> Hours4;
    qal::DecimalField<5, 2> Hours5;
    qal::DecimalField<5, 2> Hours6;
    qal::DecimalField<5, 2> Hours7;
    qal::DecimalField<5, 2> Hours8;
    qal::DecimalField<5, 2> Hours9;
    qal::DecimalField<5, 2> Hours10;
    qal::DecimalField<5, 2> Hours11;
    qal::DecimalField<5, 2> Hours12;
    qal::FixedString<1> RateType1;
    qal::FixedString<1> RateType2;
    qal::FixedString<1> RateType3;
    qal::FixedString<1> RateType4;
    qal::FixedString<1> RateType5;
    qal::FixedString<1> RateType6;
    qal::FixedString<1> RateType7;
    qal::FixedString<1> RateType8;
    qal::FixedString<1> RateType9;
    qal::FixedString<1> RateType10;
    qal::FixedString<1> RateType11;
    qal::FixedString<1> RateType12;
    qal::DecimalField<7, 3> Rate1;
    qal::DecimalField<7, 3> Rate2;
    qal::DecimalField<7, 3> Rate3;
    qal::DecimalField<7, 3> Rate4;
    qal::DecimalField<7, 3> Rate5;
    qal::DecimalField<7, 3> Rate6;
    qal::DecimalField<7, 3> Rate7;
    qal::DecimalField<7, 3> Rate8;
    qal::DecimalField<7, 3> Rate9;
    qal::DecimalField<7, 3> Rate10;
    qal::DecimalField<7, 3> Rate11;
    qal::DecimalField<7, 3> Rate12;
    qal::DecimalField<15, 2> Pay1;
    qal::DecimalField<15, 2> Pay2;
    qal::DecimalField<15, 2> Pay3;
    qal::DecimalField<15, 2> Pay4;
    qal::DecimalField<15, 2> Pay5;
    qal::DecimalField<15, 2> Pay6;
    qal::DecimalField<15, 2> Pay7;
    qal::DecimalField<15, 2> Pay8;
    qal::DecimalField<15, 2> Pay9;
    qal::DecimalField<15, 2> Pay10;
    qal::DecimalField<15, 2> Pay11;
    qal::DecimalField<15, 2> Pay12;
    qal::FixedString<54> RateDefinition1;
    qal::FixedString<54> RateDefinition2;
    qal::FixedString<54> RateDefinition3;
    qal::FixedString<54> RateDefinition4;
    qal::FixedString<54> RateDefinition5;
    qal::FixedString<54> RateDefinition6;
    qal::FixedString<54> RateDefinition7;
    qal::FixedString<54> RateDefinition8;
    qal::FixedString<54> RateDefinition9;
    qal::FixedString<54> RateDefinition10;
    qal::FixedString<54> RateDefinition11;
    qal::FixedString<54> RateDefinition12;
    qal::FixedString<50> FullName;
    qal::FixedString<50> Address1;
    qal::FixedString<50> Address2;
    qal::FixedString<50> Address3;
    qal::FixedString<50> Address4;
    qal::FixedString<30> NonNegotiable;
    qal::DecimalField<15, 2> VacationWTD;
    qal::DecimalField<5, 2> VacationHrsWTD;
    qal::DecimalField<15, 2> SickWTD;
    qal::DecimalField<5, 2> SickHrsWTD;
    qal::DecimalField<15, 2> PensionWTD;
    qal::DecimalField<5, 2> PensionHrsWTD;
    qal::FixedString<20> Fringe1Name;
    qal::FixedString<20> Fringe2Name;
    qal::FixedString<20> Fringe3Name;
    qal::FixedString<20> Fringe4Name;
    qal::FixedString<20> Fringe5Name;
    qal::FixedString<20> Fringe6Name;
    qal::FixedString<20> Fringe7Name;
    qal::FixedString<20> Fringe8Name;
    qal::FixedString<20> Fringe9Name;
    qal::FixedString<20> Fringe10Name;
    qal::FixedString<20> Fringe11Name;
    qal::FixedString<20> Fringe12Name;
    qal::DecimalField<15, 2> Fringe1WTD;
    qal::DecimalField<15, 2> Fringe2WTD;
    qal::DecimalField<15, 2> Fringe3WTD;
    qal::DecimalField<15, 2> Fringe4WTD;
    qal::DecimalField<15, 2> Fringe5WTD;
    qal::DecimalField<15, 2> Fringe6WTD;
    qal::DecimalField<15, 2> Fringe7WTD;
    qal::DecimalField<15, 2> Fringe8WTD;
    qal::DecimalField<15, 2> Fringe9WTD;
    qal::DecimalField<15, 2> Fringe10WTD;
    qal::DecimalField<15, 2> Fringe11WTD;
    qal::DecimalField<15, 2> Fringe12WTD;
    qal::DecimalField<15, 2> Fringe1YTD;
    qal::DecimalField<15, 2> Fringe2YTD;
    qal::DecimalField<15, 2> Fringe3YTD;
    qal::DecimalField<15, 2> Fringe4YTD;
    qal::DecimalField<15, 2> Fringe5YTD;
    qal::DecimalField<15, 2> Fringe6YTD;
    qal::DecimalField<15, 2> Fringe7YTD;
    qal::DecimalField<15, 2> Fringe8YTD;
    qal::DecimalField<15, 2> Fringe9YTD;
    qal::DecimalField<15, 2> Fringe10YTD;
    qal::DecimalField<15, 2> Fringe11YTD;
    qal::DecimalField<15, 2> Fringe12YTD;
    qal::FixedString<40> FringeMessage;
    qal::FixedString<200> VacationSickMessage;
    qal::FixedString<1000> PaycheckMessage;
    std::uint32_t RunID = 0;
};

data::FileManager& Access_PRCPrint();
inline constexpr data::FieldDef PRCPrint_fields[] = {
    data::field<&PRCPrintRecord::PRCPID>("PRCPID", data::FieldType::ULong),
    data::field<&PRCPrintRecord::UserID>("UserID", data::FieldType::Text, 3),
    data::field<&PRCPrintRecord::CheckNumber>("CheckNumber", data::FieldType::Text, 15),
    data::field<&PRCPrintRecord::LongCheckNumber>("LongCheckNumber", data::FieldType::Text, 15),
    data::field<&PRCPrintRecord::CheckDate>("CheckDate", data::FieldType::Date),
    data::field<&PRCPrintRecord::Reserved>("Reserved", data::FieldType::Long),
    data::field<&PRCPrintRecord::BankLine1>("BankLine1", data::FieldType::Text, 50),
    data::field<&PRCPrintRecord::BankLine2>("BankLine2", data::FieldType::Text, 50),
    data::field<&PRCPrintRecord::BankLine3>("BankLine3", data::FieldType::Text, 50),
    data::field<&PRCPrintRecord::BankLine4>("BankLine4", data::FieldType::Text, 50),
    data::field<&PRCPrintRecord::ABARouting>("ABARouting", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::BankAccount>("BankAccount", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::MICRLine>("MICRLine", data::FieldType::Text, 100),
    data::field<&PRCPrintRecord::Type>("Type", data::FieldType::Text, 1),
    data::field<&PRCPrintRecord::PeriodEndDate>("PeriodEndDate", data::FieldType::Date),
    data::field<&PRCPrintRecord::NetAmountInWords>("NetAmountInWords", data::FieldType::Text, 200),
    data::field<&PRCPrintRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PRCPrintRecord::RegularHoursWTD>("RegularHoursWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::RegularHoursYTD>("RegularHoursYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::OvertimeHoursWTD>("OvertimeHoursWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::OvertimeHoursYTD>("OvertimeHoursYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::PremiumHoursWTD>("PremiumHoursWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::PremiumHoursYTD>("PremiumHoursYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::TaxableWTD>("TaxableWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::TaxableYTD>("TaxableYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::NonTaxableWTD>("NonTaxableWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::NonTaxableYTD>("NonTaxableYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::EICWTD>("EICWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::EICYTD>("EICYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::TotalPayWTD>("TotalPayWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::TotalPayYTD>("TotalPayYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::TotalDeductionsWTD>("TotalDeductionsWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::TotalDeductionsYTD>("TotalDeductionsYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::NetPayWTD>("NetPayWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::NetPayYTD>("NetPayYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::FedTaxWTD>("FedTaxWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::FedTaxYTD>("FedTaxYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::FicaWTD>("FicaWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::FicaYTD>("FicaYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::StateTaxWTD>("StateTaxWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::StateTaxYTD>("StateTaxYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::LocalTaxWTD>("LocalTaxWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::LocalTaxYTD>("LocalTaxYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction1WTD>("Deduction1WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction2WTD>("Deduction2WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction3WTD>("Deduction3WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction4WTD>("Deduction4WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction5WTD>("Deduction5WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction6WTD>("Deduction6WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction7WTD>("Deduction7WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction8WTD>("Deduction8WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction9WTD>("Deduction9WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction10WTD>("Deduction10WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction11WTD>("Deduction11WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction12WTD>("Deduction12WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction1YTD>("Deduction1YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction2YTD>("Deduction2YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction3YTD>("Deduction3YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction4YTD>("Deduction4YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction5YTD>("Deduction5YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction6YTD>("Deduction6YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction7YTD>("Deduction7YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction8YTD>("Deduction8YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction9YTD>("Deduction9YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction10YTD>("Deduction10YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction11YTD>("Deduction11YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Deduction12YTD>("Deduction12YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::OtherDeductionsWTD>("OtherDeductionsWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::OtherDeductionsYTD>("OtherDeductionsYTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::DeductionName1>("DeductionName1", data::FieldType::Text, 6),
    data::field<&PRCPrintRecord::DeductionName2>("DeductionName2", data::FieldType::Text, 6),
    data::field<&PRCPrintRecord::DeductionName3>("DeductionName3", data::FieldType::Text, 6),
    data::field<&PRCPrintRecord::DeductionName4>("DeductionName4", data::FieldType::Text, 6),
    data::field<&PRCPrintRecord::DeductionName5>("DeductionName5", data::FieldType::Text, 6),
    data::field<&PRCPrintRecord::DeductionName6>("DeductionName6", data::FieldType::Text, 6),
    data::field<&PRCPrintRecord::DeductionName7>("DeductionName7", data::FieldType::Text, 6),
    data::field<&PRCPrintRecord::DeductionName8>("DeductionName8", data::FieldType::Text, 6),
    data::field<&PRCPrintRecord::DeductionName9>("DeductionName9", data::FieldType::Text, 6),
    data::field<&PRCPrintRecord::DeductionName10>("DeductionName10", data::FieldType::Text, 6),
    data::field<&PRCPrintRecord::DeductionName11>("DeductionName11", data::FieldType::Text, 6),
    data::field<&PRCPrintRecord::DeductionName12>("DeductionName12", data::FieldType::Text, 6),
    data::field<&PRCPrintRecord::DeductionNameOther>("DeductionNameOther", data::FieldType::Text, 6),
    data::field<&PRCPrintRecord::EmpNameNumberSSN>("EmpNameNumberSSN", data::FieldType::Text, 70),
    data::field<&PRCPrintRecord::Hours1>("Hours1", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::Hours2>("Hours2", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::Hours3>("Hours3", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::Hours4>("Hours4", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::Hours5>("Hours5", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::Hours6>("Hours6", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::Hours7>("Hours7", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::Hours8>("Hours8", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::Hours9>("Hours9", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::Hours10>("Hours10", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::Hours11>("Hours11", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::Hours12>("Hours12", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::RateType1>("RateType1", data::FieldType::Text, 1),
    data::field<&PRCPrintRecord::RateType2>("RateType2", data::FieldType::Text, 1),
    data::field<&PRCPrintRecord::RateType3>("RateType3", data::FieldType::Text, 1),
    data::field<&PRCPrintRecord::RateType4>("RateType4", data::FieldType::Text, 1),
    data::field<&PRCPrintRecord::RateType5>("RateType5", data::FieldType::Text, 1),
    data::field<&PRCPrintRecord::RateType6>("RateType6", data::FieldType::Text, 1),
    data::field<&PRCPrintRecord::RateType7>("RateType7", data::FieldType::Text, 1),
    data::field<&PRCPrintRecord::RateType8>("RateType8", data::FieldType::Text, 1),
    data::field<&PRCPrintRecord::RateType9>("RateType9", data::FieldType::Text, 1),
    data::field<&PRCPrintRecord::RateType10>("RateType10", data::FieldType::Text, 1),
    data::field<&PRCPrintRecord::RateType11>("RateType11", data::FieldType::Text, 1),
    data::field<&PRCPrintRecord::RateType12>("RateType12", data::FieldType::Text, 1),
    data::field<&PRCPrintRecord::Rate1>("Rate1", data::FieldType::Decimal, 7, 3),
    data::field<&PRCPrintRecord::Rate2>("Rate2", data::FieldType::Decimal, 7, 3),
    data::field<&PRCPrintRecord::Rate3>("Rate3", data::FieldType::Decimal, 7, 3),
    data::field<&PRCPrintRecord::Rate4>("Rate4", data::FieldType::Decimal, 7, 3),
    data::field<&PRCPrintRecord::Rate5>("Rate5", data::FieldType::Decimal, 7, 3),
    data::field<&PRCPrintRecord::Rate6>("Rate6", data::FieldType::Decimal, 7, 3),
    data::field<&PRCPrintRecord::Rate7>("Rate7", data::FieldType::Decimal, 7, 3),
    data::field<&PRCPrintRecord::Rate8>("Rate8", data::FieldType::Decimal, 7, 3),
    data::field<&PRCPrintRecord::Rate9>("Rate9", data::FieldType::Decimal, 7, 3),
    data::field<&PRCPrintRecord::Rate10>("Rate10", data::FieldType::Decimal, 7, 3),
    data::field<&PRCPrintRecord::Rate11>("Rate11", data::FieldType::Decimal, 7, 3),
    data::field<&PRCPrintRecord::Rate12>("Rate12", data::FieldType::Decimal, 7, 3),
    data::field<&PRCPrintRecord::Pay1>("Pay1", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Pay2>("Pay2", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Pay3>("Pay3", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Pay4>("Pay4", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Pay5>("Pay5", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Pay6>("Pay6", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Pay7>("Pay7", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Pay8>("Pay8", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Pay9>("Pay9", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Pay10>("Pay10", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Pay11>("Pay11", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Pay12>("Pay12", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::RateDefinition1>("RateDefinition1", data::FieldType::Text, 54),
    data::field<&PRCPrintRecord::RateDefinition2>("RateDefinition2", data::FieldType::Text, 54),
    data::field<&PRCPrintRecord::RateDefinition3>("RateDefinition3", data::FieldType::Text, 54),
    data::field<&PRCPrintRecord::RateDefinition4>("RateDefinition4", data::FieldType::Text, 54),
    data::field<&PRCPrintRecord::RateDefinition5>("RateDefinition5", data::FieldType::Text, 54),
    data::field<&PRCPrintRecord::RateDefinition6>("RateDefinition6", data::FieldType::Text, 54),
    data::field<&PRCPrintRecord::RateDefinition7>("RateDefinition7", data::FieldType::Text, 54),
    data::field<&PRCPrintRecord::RateDefinition8>("RateDefinition8", data::FieldType::Text, 54),
    data::field<&PRCPrintRecord::RateDefinition9>("RateDefinition9", data::FieldType::Text, 54),
    data::field<&PRCPrintRecord::RateDefinition10>("RateDefinition10", data::FieldType::Text, 54),
    data::field<&PRCPrintRecord::RateDefinition11>("RateDefinition11", data::FieldType::Text, 54),
    data::field<&PRCPrintRecord::RateDefinition12>("RateDefinition12", data::FieldType::Text, 54),
    data::field<&PRCPrintRecord::FullName>("FullName", data::FieldType::Text, 50),
    data::field<&PRCPrintRecord::Address1>("Address1", data::FieldType::Text, 50),
    data::field<&PRCPrintRecord::Address2>("Address2", data::FieldType::Text, 50),
    data::field<&PRCPrintRecord::Address3>("Address3", data::FieldType::Text, 50),
    data::field<&PRCPrintRecord::Address4>("Address4", data::FieldType::Text, 50),
    data::field<&PRCPrintRecord::NonNegotiable>("NonNegotiable", data::FieldType::Text, 30),
    data::field<&PRCPrintRecord::VacationWTD>("VacationWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::VacationHrsWTD>("VacationHrsWTD", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::SickWTD>("SickWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::SickHrsWTD>("SickHrsWTD", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::PensionWTD>("PensionWTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::PensionHrsWTD>("PensionHrsWTD", data::FieldType::Decimal, 5, 2),
    data::field<&PRCPrintRecord::Fringe1Name>("Fringe1Name", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::Fringe2Name>("Fringe2Name", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::Fringe3Name>("Fringe3Name", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::Fringe4Name>("Fringe4Name", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::Fringe5Name>("Fringe5Name", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::Fringe6Name>("Fringe6Name", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::Fringe7Name>("Fringe7Name", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::Fringe8Name>("Fringe8Name", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::Fringe9Name>("Fringe9Name", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::Fringe10Name>("Fringe10Name", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::Fringe11Name>("Fringe11Name", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::Fringe12Name>("Fringe12Name", data::FieldType::Text, 20),
    data::field<&PRCPrintRecord::Fringe1WTD>("Fringe1WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe2WTD>("Fringe2WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe3WTD>("Fringe3WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe4WTD>("Fringe4WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe5WTD>("Fringe5WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe6WTD>("Fringe6WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe7WTD>("Fringe7WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe8WTD>("Fringe8WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe9WTD>("Fringe9WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe10WTD>("Fringe10WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe11WTD>("Fringe11WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe12WTD>("Fringe12WTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe1YTD>("Fringe1YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe2YTD>("Fringe2YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe3YTD>("Fringe3YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe4YTD>("Fringe4YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe5YTD>("Fringe5YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe6YTD>("Fringe6YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe7YTD>("Fringe7YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe8YTD>("Fringe8YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe9YTD>("Fringe9YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe10YTD>("Fringe10YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe11YTD>("Fringe11YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::Fringe12YTD>("Fringe12YTD", data::FieldType::Decimal, 15, 2),
    data::field<&PRCPrintRecord::FringeMessage>("FringeMessage", data::FieldType::Text, 40),
    data::field<&PRCPrintRecord::VacationSickMessage>("VacationSickMessage", data::FieldType::Text, 200),
    data::field<&PRCPrintRecord::PaycheckMessage>("PaycheckMessage", data::FieldType::Text, 1000),
    data::field<&PRCPrintRecord::RunID>("RunID", data::FieldType::ULong),
};
inline constexpr data::KeyPart PRCPrint_key0[] = {{0, false}};
inline constexpr data::KeyPart PRCPrint_key1[] = {{194, false}, {0, false}};
inline constexpr data::KeyDef PRCPrint_keys[] = {
    {"KEYPRCPID", PRCPrint_key0, data::kUnique | data::kAutoNumber},
    {"KEYRUNID", PRCPrint_key1, data::kDuplicates},
};
inline constexpr data::FileDef PRCPrint_file{
    "PRCPrint", "PRCP", PRCPrint_fields, PRCPrint_keys, data::record_ops<PRCPrintRecord>(), &Access_PRCPrint};
inline constexpr data::Key PRCP_KEYPRCPID{&PRCPrint_file, 0};
inline constexpr data::Key PRCP_KEYRUNID{&PRCPrint_file, 1};
inline thread_local PRCPrintRecord PRCP;
inline data::FileManager& Access_PRCPrint() {
    thread_local data::FileManager m(PRCPrint_file, &PRCP, "PRCPrint", "PRCP");
    return m;
}
inline data::RelationManager& Relate_PRCPrint() {
    return data::relate(Access_PRCPrint());
}

}  // namespace qal

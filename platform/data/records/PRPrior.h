#pragma once
// Data file PRPrior (prefix PRP). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRPriorRecord {
    std::uint16_t EarningsYear = 0;
    std::uint32_t EmployeeID = 0;
    std::uint32_t RECORDID = 0;
    qal::DecimalField<15, 2> W210;
    qal::DecimalField<15, 2> W211;
    qal::DecimalField<15, 2> W212;
    qal::DecimalField<15, 2> W212aAmount;
    qal::FixedString<2> W212aCode;
    qal::DecimalField<15, 2> W212bAmount;
    qal::FixedString<4> W212bCode;
    qal::DecimalField<15, 2> W212cAmount;
    qal::FixedString<4> W212cCode;
    qal::DecimalField<15, 2> W212dAmount;
    qal::FixedString<4> W212dCode;
    std::uint8_t W213a = 0;
    qal::DecimalField<15, 2> W213aAmount;
    qal::FixedString<1> W213aDesc;
    std::uint8_t W213b = 0;
    qal::DecimalField<15, 2> W213bAmount;
    qal::FixedString<1> W213bDesc;
    std::uint8_t W213c = 0;
    qal::DecimalField<15, 2> W213cAmount;
    qal::FixedString<1> W213cDesc;
    qal::DecimalField<15, 2> W214Amount;
    qal::FixedString<20> W214Desc;
    std::uint8_t W215d = 0;
    std::uint8_t W215e = 0;
    std::uint8_t W215f = 0;
    std::uint8_t W215g = 0;
    qal::DecimalField<15, 2> W27;
    qal::DecimalField<15, 2> W28;
    qal::DecimalField<15, 2> W29;
    qal::DecimalField<15, 2> YTDFUTA;
    qal::DecimalField<15, 2> YTDNonFUTA;
    qal::DecimalField<15, 2> YTDNonFUTAUser;
    qal::DecimalField<15, 2> YTDNonMC;
    qal::DecimalField<15, 2> YTDNonMCUser;
    qal::DecimalField<15, 2> YTDNonSS;
    qal::DecimalField<15, 2> YTDNonSSUser;
    qal::DecimalField<15, 2> YTDPenDollars;
    qal::DecimalField<15, 2> YTDPenDollarsUser;
    qal::DecimalField<15, 2> YTDPenHours;
    qal::DecimalField<15, 2> YTDPenHoursUser;
    qal::DecimalField<15, 2> YTDSickDollars;
    qal::DecimalField<15, 2> YTDSickDollarsUser;
    qal::DecimalField<15, 2> YTDSickHours;
    qal::DecimalField<15, 2> YTDSickHoursUser;
    qal::DecimalField<15, 2> YTDSocialSecurityEmplr;
    qal::DecimalField<15, 2> YTDVacDollars;
    qal::DecimalField<15, 2> YTDVacDollarsUser;
    qal::DecimalField<15, 2> YTDVacHours;
    qal::DecimalField<15, 2> YTDVacHoursUser;
    qal::DecimalField<15, 2> Q1ADDMEDICARE;
    qal::DecimalField<15, 2> Q1ADDMEDICAREUser;
    qal::DecimalField<15, 2> Q2ADDMEDICARE;
    qal::DecimalField<15, 2> Q2ADDMEDICAREUser;
    qal::DecimalField<15, 2> Q3ADDMEDICARE;
    qal::DecimalField<15, 2> Q3ADDMEDICAREUser;
    qal::DecimalField<15, 2> Q4ADDMEDICARE;
    qal::DecimalField<15, 2> Q4ADDMEDICAREUser;
    qal::DecimalField<15, 2> YTDADDMEDICARE;
    qal::DecimalField<15, 2> YTDADDMEDICAREUser;
    qal::DecimalField<15, 2> Q1EIC;
    qal::DecimalField<15, 2> Q1EICUser;
    qal::DecimalField<15, 2> Q2EIC;
    qal::DecimalField<15, 2> Q2EICUser;
    qal::DecimalField<15, 2> Q3EIC;
    qal::DecimalField<15, 2> Q3EICUser;
    qal::DecimalField<15, 2> Q4EIC;
    qal::DecimalField<15, 2> Q4EICUser;
    qal::DecimalField<15, 2> YTDEIC;
    qal::DecimalField<15, 2> YTDEICUser;
    qal::DecimalField<15, 2> Q1FedGross;
    qal::DecimalField<15, 2> Q1FedGrossUser;
    qal::DecimalField<15, 2> Q2FedGross;
    qal::DecimalField<15, 2> Q2FedGrossUser;
    qal::DecimalField<15, 2> Q3FedGross;
    qal::DecimalField<15, 2> Q3FedGrossUser;
    qal::DecimalField<15, 2> Q4FedGross;
    qal::DecimalField<15, 2> Q4FedGrossUser;
    qal::DecimalField<15, 2> YTDFedGross;
    qal::DecimalField<15, 2> YTDFedGrossUser;
    qal::DecimalField<15, 2> Q1FedTax;
    qal::DecimalField<15, 2> Q1FedTaxUser;
    qal::DecimalField<15, 2> Q2FedTax;
    qal::DecimalField<15, 2> Q2FedTaxUser;
    qal::DecimalField<15, 2> Q3FedTax;
    qal::DecimalField<15, 2> Q3FedTaxUser;
    qal::DecimalField<15, 2> Q4FedTax;
    qal::DecimalField<15, 2> Q4FedTaxUser;
    qal::DecimalField<15, 2> YTDFedTax;
    qal::DecimalField<15, 2> YTDFedTaxUser;
    qal::DecimalField<15, 2> Q1MCWAGE;
    qal::DecimalField<15, 2> Q1MCWAGEUser;
    qal::DecimalField<15, 2> Q2MCWAGE;
    qal::DecimalField<15, 2> Q2MCWAGEUser;
    qal::DecimalField<15, 2> Q3MCWAGE;
    qal::DecimalField<15, 2> Q3MCWAGEUser;
    qal::DecimalField<15, 2> Q4MCWAGE;
    qal::DecimalField<15, 2> Q4MCWAGEUser;
    qal::DecimalField<15, 2> YTDMCWAGE;
    qal::DecimalField<15, 2> YTDMCWAGEUser;
    qal::DecimalField<15, 2> Q1Medicare;
    qal::DecimalField<15, 2> Q1MedicareUser;
    qal::DecimalField<15, 2> Q2Medicare;
    qal::DecimalField<15, 2> Q2MedicareUser;
    qal::DecimalField<15, 2> Q3Medicare;
    qal::DecimalField<15, 2> Q3MedicareUser;
    qal::DecimalField<15, 2> Q4Medicare;
    qal::DecimalField<15, 2> Q4MedicareUser;
    qal::DecimalField<15, 2> YTDMedicare;
    qal::DecimalField<15, 2> YTDMedicareUser;
    qal::DecimalField<15, 2> Q1OtherPay;
    qal::DecimalField<15, 2> Q1OtherPayUser;
    qal::DecimalField<15, 2> Q2OtherPay;
    qal::DecimalField<15, 2> Q2OtherPayUser;
    qal::DecimalField<15, 2> Q3OtherPay;
    qal::DecimalField<15, 2> Q3OtherPayUser;
    qal::DecimalField<15, 2> Q4OtherPay;
    qal::DecimalField<15, 2> Q4OtherPayUser;
    qal::DecimalField<15, 2> YTDOtherPay;
    qal::DecimalField<15, 2> YTDOtherPayUser;
    qal::DecimalField<15, 2> Q1OVERTIMEAMOUNT;
    qal::DecimalField<15, 2> Q1OVERTIMEAMOUNTUser;
    qal::DecimalField<15, 2> Q2OVERTIMEAMOUNT;
    qal::DecimalField<15, 2> Q2OVERTIMEAMOUNTUser;
    qal::DecimalField<15, 2> Q3OVERTIMEAMOUNT;
    qal::DecimalField<15, 2> Q3OVERTIMEAMOUNTUser;
    qal::DecimalField<15, 2> Q4OVERTIMEAMOUNT;
    qal::DecimalField<15, 2> Q4OVERTIMEAMOUNTUser;
    qal::DecimalField<15, 2> YTDOVERTIMEAMOUNT;
    qal::DecimalField<15, 2> YTDOVERTIMEAMOUNTUser;
    qal::DecimalField<15, 2> Q1OvertimeHours;
    qal::DecimalField<15, 2> Q1OvertimeHoursUser;
    qal::DecimalField<15, 2> Q2OvertimeHours;
    qal::DecimalField<15, 2> Q2OvertimeHoursUser;
    qal::DecimalField<15, 2> Q3OvertimeHours;
    qal::DecimalField<15, 2> Q3OvertimeHoursUser;
    qal::DecimalField<15, 2> Q4OvertimeHours;
    qal::DecimalField<15, 2> Q4OvertimeHoursUser;
    qal::DecimalField<15, 2> YTDOvertimeHours;
    qal::DecimalField<15, 2> YTDOvertimeHoursUser;
    qal::DecimalField<15, 2> Q1PremiumHours;
    qal::DecimalField<15, 2> Q1PremiumHoursUser;
    qal::DecimalField<15, 2> Q2PremiumHours;
    qal::DecimalField<15, 2> Q2PremiumHoursUser;
    qal::DecimalField<15, 2> Q3PremiumHours;
    qal::DecimalField<15, 2> Q3PremiumHoursUser;
    qal::DecimalField<15, 2> Q4PremiumHours;
    qal::DecimalField<15, 2> Q4PremiumHoursUser;
    qal::DecimalField<15, 2> YTDPremiumHours;
    qal::DecimalField<15, 2> YTDPremiumHoursUser;
    qal::DecimalField<15, 2> Q1RegHours;
    qal::DecimalField<15, 2> Q1RegHoursUser;
    qal::DecimalField<15, 2> Q2RegHours;
    qal::DecimalField<15, 2> Q2RegHoursUser;
    qal::DecimalField<15, 2> Q3RegHours;
    qal::DecimalField<15, 2> Q3RegHoursUser;
    qal::DecimalField<15, 2> Q4RegHours;
    qal::DecimalField<15, 2> Q4RegHoursUser;
    qal::DecimalField<15, 2> YTDRegHours;
    qal::DecimalField<15, 2> YTDRegHoursUser;
    qal::DecimalField<15, 2> Q1SocialSecurity;
    qal::DecimalField<15, 2> Q1SocialSecurityUser;
    qal::DecimalField<15, 2> Q2SocialSecurity;
    qal::DecimalField<15, 2> Q2SocialSecurityUser;
    qal::DecimalField<15, 2> Q3SocialSecurity;
    qal::DecimalField<15, 2> Q3SocialSecurityUser;
    qal::DecimalField<15, 2> Q4SocialSecurity;
    qal::DecimalField<15, 2> Q4SocialSecurityUser;
    qal::DecimalField<15, 2> YTDSocialSecurity;
    qal::DecimalField<15, 2> YTDSocialSecurityUser;
    qal::DecimalField<15, 2> Q1SSTips;
    qal::DecimalField<15, 2> Q1SSTipsUser;
    qal::DecimalField<15, 2> Q2SSTips;
    qal::DecimalField<15, 2> Q2SSTipsUser;
    qal::DecimalField<15, 2> Q3SSTips;
    qal::DecimalField<15, 2> Q3SSTipsUser;
    qal::DecimalField<15, 2> Q4SSTips;
    qal::DecimalField<15, 2> Q4SSTipsUser;
    qal::DecimalField<15, 2> YTDSSTips;
    qal::DecimalField<15, 2> YTDSSTipsUser;
    qal::DecimalField<15, 2> Q1SSWAGE;
    qal::DecimalField<15, 2> Q1SSWAGEUser;
    qal::DecimalField<15, 2> Q2SSWAGE;
    qal::DecimalField<15, 2> Q2SSWAGEUser;
    qal::DecimalField<15, 2> Q3SSWAGE;
    qal::DecimalField<15, 2> Q3SSWAGEUser;
    qal::DecimalField<15, 2> Q4SSWAGE;
    qal::DecimalField<15, 2> Q4SSWAGEUser;
    qal::DecimalField<15, 2> YTDSSWAGE;
    qal::DecimalField<15, 2> YTDSSWAGEUser;
    qal::DecimalField<15, 2> Q1Tier2Emple;
    qal::DecimalField<15, 2> Q1Tier2EmpleUser;
    qal::DecimalField<15, 2> Q2Tier2Emple;
    qal::DecimalField<15, 2> Q2Tier2EmpleUser;
    qal::DecimalField<15, 2> Q3Tier2Emple;
    qal::DecimalField<15, 2> Q3Tier2EmpleUser;
    qal::DecimalField<15, 2> Q4Tier2Emple;
    qal::DecimalField<15, 2> Q4Tier2EmpleUser;
    qal::DecimalField<15, 2> YTDTier2Emple;
    qal::DecimalField<15, 2> YTDTier2EmpleUser;
    qal::DecimalField<15, 2> Q1Tier2Emplr;
    qal::DecimalField<15, 2> Q1Tier2EmplrUser;
    qal::DecimalField<15, 2> Q2Tier2Emplr;
    qal::DecimalField<15, 2> Q2Tier2EmplrUser;
    qal::DecimalField<15, 2> Q3Tier2Emplr;
    qal::DecimalField<15, 2> Q3Tier2EmplrUser;
    qal::DecimalField<15, 2> Q4Tier2Emplr;
    qal::DecimalField<15, 2> Q4Tier2EmplrUser;
    qal::DecimalField<15, 2> YTDTier2Emplr;
    qal::DecimalField<15, 2> YTDTier2EmplrUser;
    qal::DecimalField<15, 2> Q1Tips;
    qal::DecimalField<15, 2> Q1TipsUser;
    qal::DecimalField<15, 2> Q2Tips;
    qal::DecimalField<15, 2> Q2TipsUser;
    qal::DecimalField<15, 2> Q3Tips;
    qal::DecimalField<15, 2> Q3TipsUser;
    qal::DecimalField<15, 2> Q4Tips;
    qal::DecimalField<15, 2> Q4TipsUser;
    qal::DecimalField<15, 2> YTDTips;
    qal::DecimalField<15, 2> YTDTipsUser;
    qal::DecimalField<15, 2> W214Amount2;
    qal::DecimalField<15, 2> W214Amount3;
    qal::DecimalField<15, 2> W214Amount4;
    qal::FixedString<20> W214Desc2;
    qal::FixedString<20> W214Desc3;
    qal::FixedString<20> W214Desc4;
};

data::FileManager& Access_PRPrior();
inline constexpr data::FieldDef PRPrior_fields[] = {
    data::field<&PRPriorRecord::EarningsYear>("EarningsYear", data::FieldType::UShort),
    data::field<&PRPriorRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PRPriorRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRPriorRecord::W210>("W210", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W211>("W211", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W212>("W212", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W212aAmount>("W212aAmount", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W212aCode>("W212aCode", data::FieldType::Text, 2),
    data::field<&PRPriorRecord::W212bAmount>("W212bAmount", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W212bCode>("W212bCode", data::FieldType::Text, 4),
    data::field<&PRPriorRecord::W212cAmount>("W212cAmount", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W212cCode>("W212cCode", data::FieldType::Text, 4),
    data::field<&PRPriorRecord::W212dAmount>("W212dAmount", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W212dCode>("W212dCode", data::FieldType::Text, 4),
    data::field<&PRPriorRecord::W213a>("W213a", data::FieldType::Byte),
    data::field<&PRPriorRecord::W213aAmount>("W213aAmount", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W213aDesc>("W213aDesc", data::FieldType::Text, 1),
    data::field<&PRPriorRecord::W213b>("W213b", data::FieldType::Byte),
    data::field<&PRPriorRecord::W213bAmount>("W213bAmount", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W213bDesc>("W213bDesc", data::FieldType::Text, 1),
    data::field<&PRPriorRecord::W213c>("W213c", data::FieldType::Byte),
    data::field<&PRPriorRecord::W213cAmount>("W213cAmount", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W213cDesc>("W213cDesc", data::FieldType::Text, 1),
    data::field<&PRPriorRecord::W214Amount>("W214Amount", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W214Desc>("W214Desc", data::FieldType::Text, 20),
    data::field<&PRPriorRecord::W215d>("W215d", data::FieldType::Byte),
    data::field<&PRPriorRecord::W215e>("W215e", data::FieldType::Byte),
    data::field<&PRPriorRecord::W215f>("W215f", data::FieldType::Byte),
    data::field<&PRPriorRecord::W215g>("W215g", data::FieldType::Byte),
    data::field<&PRPriorRecord::W27>("W27", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W28>("W28", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W29>("W29", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDFUTA>("YTDFUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDNonFUTA>("YTDNonFUTA", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDNonFUTAUser>("YTDNonFUTAUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDNonMC>("YTDNonMC", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDNonMCUser>("YTDNonMCUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDNonSS>("YTDNonSS", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDNonSSUser>("YTDNonSSUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDPenDollars>("YTDPenDollars", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDPenDollarsUser>("YTDPenDollarsUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDPenHours>("YTDPenHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDPenHoursUser>("YTDPenHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDSickDollars>("YTDSickDollars", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDSickDollarsUser>("YTDSickDollarsUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDSickHours>("YTDSickHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDSickHoursUser>("YTDSickHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDSocialSecurityEmplr>("YTDSocialSecurityEmplr", data::FieldType::Decimal,
                                                        15, 2),
    data::field<&PRPriorRecord::YTDVacDollars>("YTDVacDollars", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDVacDollarsUser>("YTDVacDollarsUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDVacHours>("YTDVacHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDVacHoursUser>("YTDVacHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1ADDMEDICARE>("Q1ADDMEDICARE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1ADDMEDICAREUser>("Q1ADDMEDICAREUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2ADDMEDICARE>("Q2ADDMEDICARE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2ADDMEDICAREUser>("Q2ADDMEDICAREUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3ADDMEDICARE>("Q3ADDMEDICARE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3ADDMEDICAREUser>("Q3ADDMEDICAREUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4ADDMEDICARE>("Q4ADDMEDICARE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4ADDMEDICAREUser>("Q4ADDMEDICAREUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDADDMEDICARE>("YTDADDMEDICARE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDADDMEDICAREUser>("YTDADDMEDICAREUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1EIC>("Q1EIC", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1EICUser>("Q1EICUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2EIC>("Q2EIC", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2EICUser>("Q2EICUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3EIC>("Q3EIC", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3EICUser>("Q3EICUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4EIC>("Q4EIC", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4EICUser>("Q4EICUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDEIC>("YTDEIC", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDEICUser>("YTDEICUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1FedGross>("Q1FedGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1FedGrossUser>("Q1FedGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2FedGross>("Q2FedGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2FedGrossUser>("Q2FedGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3FedGross>("Q3FedGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3FedGrossUser>("Q3FedGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4FedGross>("Q4FedGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4FedGrossUser>("Q4FedGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDFedGross>("YTDFedGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDFedGrossUser>("YTDFedGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1FedTax>("Q1FedTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1FedTaxUser>("Q1FedTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2FedTax>("Q2FedTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2FedTaxUser>("Q2FedTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3FedTax>("Q3FedTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3FedTaxUser>("Q3FedTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4FedTax>("Q4FedTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4FedTaxUser>("Q4FedTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDFedTax>("YTDFedTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDFedTaxUser>("YTDFedTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1MCWAGE>("Q1MCWAGE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1MCWAGEUser>("Q1MCWAGEUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2MCWAGE>("Q2MCWAGE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2MCWAGEUser>("Q2MCWAGEUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3MCWAGE>("Q3MCWAGE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3MCWAGEUser>("Q3MCWAGEUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4MCWAGE>("Q4MCWAGE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4MCWAGEUser>("Q4MCWAGEUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDMCWAGE>("YTDMCWAGE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDMCWAGEUser>("YTDMCWAGEUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1Medicare>("Q1Medicare", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1MedicareUser>("Q1MedicareUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2Medicare>("Q2Medicare", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2MedicareUser>("Q2MedicareUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3Medicare>("Q3Medicare", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3MedicareUser>("Q3MedicareUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4Medicare>("Q4Medicare", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4MedicareUser>("Q4MedicareUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDMedicare>("YTDMedicare", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDMedicareUser>("YTDMedicareUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1OtherPay>("Q1OtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1OtherPayUser>("Q1OtherPayUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2OtherPay>("Q2OtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2OtherPayUser>("Q2OtherPayUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3OtherPay>("Q3OtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3OtherPayUser>("Q3OtherPayUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4OtherPay>("Q4OtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4OtherPayUser>("Q4OtherPayUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDOtherPay>("YTDOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDOtherPayUser>("YTDOtherPayUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1OVERTIMEAMOUNT>("Q1OVERTIMEAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1OVERTIMEAMOUNTUser>("Q1OVERTIMEAMOUNTUser", data::FieldType::Decimal, 15,
                                                      2),
    data::field<&PRPriorRecord::Q2OVERTIMEAMOUNT>("Q2OVERTIMEAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2OVERTIMEAMOUNTUser>("Q2OVERTIMEAMOUNTUser", data::FieldType::Decimal, 15,
                                                      2),
    data::field<&PRPriorRecord::Q3OVERTIMEAMOUNT>("Q3OVERTIMEAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3OVERTIMEAMOUNTUser>("Q3OVERTIMEAMOUNTUser", data::FieldType::Decimal, 15,
                                                      2),
    data::field<&PRPriorRecord::Q4OVERTIMEAMOUNT>("Q4OVERTIMEAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4OVERTIMEAMOUNTUser>("Q4OVERTIMEAMOUNTUser", data::FieldType::Decimal, 15,
                                                      2),
    data::field<&PRPriorRecord::YTDOVERTIMEAMOUNT>("YTDOVERTIMEAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDOVERTIMEAMOUNTUser>("YTDOVERTIMEAMOUNTUser", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorRecord::Q1OvertimeHours>("Q1OvertimeHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1OvertimeHoursUser>("Q1OvertimeHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2OvertimeHours>("Q2OvertimeHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2OvertimeHoursUser>("Q2OvertimeHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3OvertimeHours>("Q3OvertimeHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3OvertimeHoursUser>("Q3OvertimeHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4OvertimeHours>("Q4OvertimeHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4OvertimeHoursUser>("Q4OvertimeHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDOvertimeHours>("YTDOvertimeHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDOvertimeHoursUser>("YTDOvertimeHoursUser", data::FieldType::Decimal, 15,
                                                      2),
    data::field<&PRPriorRecord::Q1PremiumHours>("Q1PremiumHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1PremiumHoursUser>("Q1PremiumHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2PremiumHours>("Q2PremiumHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2PremiumHoursUser>("Q2PremiumHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3PremiumHours>("Q3PremiumHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3PremiumHoursUser>("Q3PremiumHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4PremiumHours>("Q4PremiumHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4PremiumHoursUser>("Q4PremiumHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDPremiumHours>("YTDPremiumHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDPremiumHoursUser>("YTDPremiumHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1RegHours>("Q1RegHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1RegHoursUser>("Q1RegHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2RegHours>("Q2RegHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2RegHoursUser>("Q2RegHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3RegHours>("Q3RegHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3RegHoursUser>("Q3RegHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4RegHours>("Q4RegHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4RegHoursUser>("Q4RegHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDRegHours>("YTDRegHours", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDRegHoursUser>("YTDRegHoursUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1SocialSecurity>("Q1SocialSecurity", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1SocialSecurityUser>("Q1SocialSecurityUser", data::FieldType::Decimal, 15,
                                                      2),
    data::field<&PRPriorRecord::Q2SocialSecurity>("Q2SocialSecurity", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2SocialSecurityUser>("Q2SocialSecurityUser", data::FieldType::Decimal, 15,
                                                      2),
    data::field<&PRPriorRecord::Q3SocialSecurity>("Q3SocialSecurity", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3SocialSecurityUser>("Q3SocialSecurityUser", data::FieldType::Decimal, 15,
                                                      2),
    data::field<&PRPriorRecord::Q4SocialSecurity>("Q4SocialSecurity", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4SocialSecurityUser>("Q4SocialSecurityUser", data::FieldType::Decimal, 15,
                                                      2),
    data::field<&PRPriorRecord::YTDSocialSecurity>("YTDSocialSecurity", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDSocialSecurityUser>("YTDSocialSecurityUser", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorRecord::Q1SSTips>("Q1SSTips", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1SSTipsUser>("Q1SSTipsUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2SSTips>("Q2SSTips", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2SSTipsUser>("Q2SSTipsUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3SSTips>("Q3SSTips", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3SSTipsUser>("Q3SSTipsUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4SSTips>("Q4SSTips", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4SSTipsUser>("Q4SSTipsUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDSSTips>("YTDSSTips", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDSSTipsUser>("YTDSSTipsUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1SSWAGE>("Q1SSWAGE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1SSWAGEUser>("Q1SSWAGEUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2SSWAGE>("Q2SSWAGE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2SSWAGEUser>("Q2SSWAGEUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3SSWAGE>("Q3SSWAGE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3SSWAGEUser>("Q3SSWAGEUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4SSWAGE>("Q4SSWAGE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4SSWAGEUser>("Q4SSWAGEUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDSSWAGE>("YTDSSWAGE", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDSSWAGEUser>("YTDSSWAGEUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1Tier2Emple>("Q1Tier2Emple", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1Tier2EmpleUser>("Q1Tier2EmpleUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2Tier2Emple>("Q2Tier2Emple", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2Tier2EmpleUser>("Q2Tier2EmpleUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3Tier2Emple>("Q3Tier2Emple", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3Tier2EmpleUser>("Q3Tier2EmpleUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4Tier2Emple>("Q4Tier2Emple", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4Tier2EmpleUser>("Q4Tier2EmpleUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDTier2Emple>("YTDTier2Emple", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDTier2EmpleUser>("YTDTier2EmpleUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1Tier2Emplr>("Q1Tier2Emplr", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1Tier2EmplrUser>("Q1Tier2EmplrUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2Tier2Emplr>("Q2Tier2Emplr", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2Tier2EmplrUser>("Q2Tier2EmplrUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3Tier2Emplr>("Q3Tier2Emplr", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3Tier2EmplrUser>("Q3Tier2EmplrUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4Tier2Emplr>("Q4Tier2Emplr", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4Tier2EmplrUser>("Q4Tier2EmplrUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDTier2Emplr>("YTDTier2Emplr", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDTier2EmplrUser>("YTDTier2EmplrUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1Tips>("Q1Tips", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q1TipsUser>("Q1TipsUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2Tips>("Q2Tips", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q2TipsUser>("Q2TipsUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3Tips>("Q3Tips", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q3TipsUser>("Q3TipsUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4Tips>("Q4Tips", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::Q4TipsUser>("Q4TipsUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDTips>("YTDTips", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::YTDTipsUser>("YTDTipsUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W214Amount2>("W214Amount2", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W214Amount3>("W214Amount3", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W214Amount4>("W214Amount4", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorRecord::W214Desc2>("W214Desc2", data::FieldType::Text, 20),
    data::field<&PRPriorRecord::W214Desc3>("W214Desc3", data::FieldType::Text, 20),
    data::field<&PRPriorRecord::W214Desc4>("W214Desc4", data::FieldType::Text, 20),
};
inline constexpr data::KeyPart PRPrior_key0[] = {{2, false}};
inline constexpr data::KeyPart PRPrior_key1[] = {{1, false}};
inline constexpr data::KeyPart PRPrior_key2[] = {{1, false}, {0, false}};
inline constexpr data::KeyDef PRPrior_keys[] = {
    {"KEYRECORDID", PRPrior_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEEID", PRPrior_key1, data::kDuplicates},
    {"KEYEMPLOYEEYEAR", PRPrior_key2, data::kUnique},
};
inline constexpr data::FileDef PRPrior_file{
    "PRPrior", "PRP", PRPrior_fields, PRPrior_keys, data::record_ops<PRPriorRecord>(), &Access_PRPrior};
inline constexpr data::Key PRP_KEYRECORDID{&PRPrior_file, 0};
inline constexpr data::Key PRP_KEYEMPLOYEEID{&PRPrior_file, 1};
inline constexpr data::Key PRP_KEYEMPLOYEEYEAR{&PRPrior_file, 2};
inline thread_local PRPriorRecord PRP;
inline data::FileManager& Access_PRPrior() {
    thread_local data::FileManager m(PRPrior_file, &PRP, "PRPrior", "PRP");
    return m;
}
inline data::RelationManager& Relate_PRPrior() {
    return data::relate(Access_PRPrior());
}

}  // namespace qal

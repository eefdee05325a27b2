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
    qal::Decimal W210;
    qal::Decimal W211;
    qal::Decimal W212;
    qal::Decimal W212aAmount;
    qal::FixedString<2> W212aCode;
    qal::Decimal W212bAmount;
    qal::FixedString<4> W212bCode;
    qal::Decimal W212cAmount;
    qal::FixedString<4> W212cCode;
    qal::Decimal W212dAmount;
    qal::FixedString<4> W212dCode;
    std::uint8_t W213a = 0;
    qal::Decimal W213aAmount;
    qal::FixedString<1> W213aDesc;
    std::uint8_t W213b = 0;
    qal::Decimal W213bAmount;
    qal::FixedString<1> W213bDesc;
    std::uint8_t W213c = 0;
    qal::Decimal W213cAmount;
    qal::FixedString<1> W213cDesc;
    qal::Decimal W214Amount;
    qal::FixedString<20> W214Desc;
    std::uint8_t W215d = 0;
    std::uint8_t W215e = 0;
    std::uint8_t W215f = 0;
    std::uint8_t W215g = 0;
    qal::Decimal W27;
    qal::Decimal W28;
    qal::Decimal W29;
    qal::Decimal YTDFUTA;
    qal::Decimal YTDNonFUTA;
    qal::Decimal YTDNonFUTAUser;
    qal::Decimal YTDNonMC;
    qal::Decimal YTDNonMCUser;
    qal::Decimal YTDNonSS;
    qal::Decimal YTDNonSSUser;
    qal::Decimal YTDPenDollars;
    qal::Decimal YTDPenDollarsUser;
    qal::Decimal YTDPenHours;
    qal::Decimal YTDPenHoursUser;
    qal::Decimal YTDSickDollars;
    qal::Decimal YTDSickDollarsUser;
    qal::Decimal YTDSickHours;
    qal::Decimal YTDSickHoursUser;
    qal::Decimal YTDSocialSecurityEmplr;
    qal::Decimal YTDVacDollars;
    qal::Decimal YTDVacDollarsUser;
    qal::Decimal YTDVacHours;
    qal::Decimal YTDVacHoursUser;
    qal::Decimal Q1ADDMEDICARE;
    qal::Decimal Q1ADDMEDICAREUser;
    qal::Decimal Q2ADDMEDICARE;
    qal::Decimal Q2ADDMEDICAREUser;
    qal::Decimal Q3ADDMEDICARE;
    qal::Decimal Q3ADDMEDICAREUser;
    qal::Decimal Q4ADDMEDICARE;
    qal::Decimal Q4ADDMEDICAREUser;
    qal::Decimal YTDADDMEDICARE;
    qal::Decimal YTDADDMEDICAREUser;
    qal::Decimal Q1EIC;
    qal::Decimal Q1EICUser;
    qal::Decimal Q2EIC;
    qal::Decimal Q2EICUser;
    qal::Decimal Q3EIC;
    qal::Decimal Q3EICUser;
    qal::Decimal Q4EIC;
    qal::Decimal Q4EICUser;
    qal::Decimal YTDEIC;
    qal::Decimal YTDEICUser;
    qal::Decimal Q1FedGross;
    qal::Decimal Q1FedGrossUser;
    qal::Decimal Q2FedGross;
    qal::Decimal Q2FedGrossUser;
    qal::Decimal Q3FedGross;
    qal::Decimal Q3FedGrossUser;
    qal::Decimal Q4FedGross;
    qal::Decimal Q4FedGrossUser;
    qal::Decimal YTDFedGross;
    qal::Decimal YTDFedGrossUser;
    qal::Decimal Q1FedTax;
    qal::Decimal Q1FedTaxUser;
    qal::Decimal Q2FedTax;
    qal::Decimal Q2FedTaxUser;
    qal::Decimal Q3FedTax;
    qal::Decimal Q3FedTaxUser;
    qal::Decimal Q4FedTax;
    qal::Decimal Q4FedTaxUser;
    qal::Decimal YTDFedTax;
    qal::Decimal YTDFedTaxUser;
    qal::Decimal Q1MCWAGE;
    qal::Decimal Q1MCWAGEUser;
    qal::Decimal Q2MCWAGE;
    qal::Decimal Q2MCWAGEUser;
    qal::Decimal Q3MCWAGE;
    qal::Decimal Q3MCWAGEUser;
    qal::Decimal Q4MCWAGE;
    qal::Decimal Q4MCWAGEUser;
    qal::Decimal YTDMCWAGE;
    qal::Decimal YTDMCWAGEUser;
    qal::Decimal Q1Medicare;
    qal::Decimal Q1MedicareUser;
    qal::Decimal Q2Medicare;
    qal::Decimal Q2MedicareUser;
    qal::Decimal Q3Medicare;
    qal::Decimal Q3MedicareUser;
    qal::Decimal Q4Medicare;
    qal::Decimal Q4MedicareUser;
    qal::Decimal YTDMedicare;
    qal::Decimal YTDMedicareUser;
    qal::Decimal Q1OtherPay;
    qal::Decimal Q1OtherPayUser;
    qal::Decimal Q2OtherPay;
    qal::Decimal Q2OtherPayUser;
    qal::Decimal Q3OtherPay;
    qal::Decimal Q3OtherPayUser;
    qal::Decimal Q4OtherPay;
    qal::Decimal Q4OtherPayUser;
    qal::Decimal YTDOtherPay;
    qal::Decimal YTDOtherPayUser;
    qal::Decimal Q1OVERTIMEAMOUNT;
    qal::Decimal Q1OVERTIMEAMOUNTUser;
    qal::Decimal Q2OVERTIMEAMOUNT;
    qal::Decimal Q2OVERTIMEAMOUNTUser;
    qal::Decimal Q3OVERTIMEAMOUNT;
    qal::Decimal Q3OVERTIMEAMOUNTUser;
    qal::Decimal Q4OVERTIMEAMOUNT;
    qal::Decimal Q4OVERTIMEAMOUNTUser;
    qal::Decimal YTDOVERTIMEAMOUNT;
    qal::Decimal YTDOVERTIMEAMOUNTUser;
    qal::Decimal Q1OvertimeHours;
    qal::Decimal Q1OvertimeHoursUser;
    qal::Decimal Q2OvertimeHours;
    qal::Decimal Q2OvertimeHoursUser;
    qal::Decimal Q3OvertimeHours;
    qal::Decimal Q3OvertimeHoursUser;
    qal::Decimal Q4OvertimeHours;
    qal::Decimal Q4OvertimeHoursUser;
    qal::Decimal YTDOvertimeHours;
    qal::Decimal YTDOvertimeHoursUser;
    qal::Decimal Q1PremiumHours;
    qal::Decimal Q1PremiumHoursUser;
    qal::Decimal Q2PremiumHours;
    qal::Decimal Q2PremiumHoursUser;
    qal::Decimal Q3PremiumHours;
    qal::Decimal Q3PremiumHoursUser;
    qal::Decimal Q4PremiumHours;
    qal::Decimal Q4PremiumHoursUser;
    qal::Decimal YTDPremiumHours;
    qal::Decimal YTDPremiumHoursUser;
    qal::Decimal Q1RegHours;
    qal::Decimal Q1RegHoursUser;
    qal::Decimal Q2RegHours;
    qal::Decimal Q2RegHoursUser;
    qal::Decimal Q3RegHours;
    qal::Decimal Q3RegHoursUser;
    qal::Decimal Q4RegHours;
    qal::Decimal Q4RegHoursUser;
    qal::Decimal YTDRegHours;
    qal::Decimal YTDRegHoursUser;
    qal::Decimal Q1SocialSecurity;
    qal::Decimal Q1SocialSecurityUser;
    qal::Decimal Q2SocialSecurity;
    qal::Decimal Q2SocialSecurityUser;
    qal::Decimal Q3SocialSecurity;
    qal::Decimal Q3SocialSecurityUser;
    qal::Decimal Q4SocialSecurity;
    qal::Decimal Q4SocialSecurityUser;
    qal::Decimal YTDSocialSecurity;
    qal::Decimal YTDSocialSecurityUser;
    qal::Decimal Q1SSTips;
    qal::Decimal Q1SSTipsUser;
    qal::Decimal Q2SSTips;
    qal::Decimal Q2SSTipsUser;
    qal::Decimal Q3SSTips;
    qal::Decimal Q3SSTipsUser;
    qal::Decimal Q4SSTips;
    qal::Decimal Q4SSTipsUser;
    qal::Decimal YTDSSTips;
    qal::Decimal YTDSSTipsUser;
    qal::Decimal Q1SSWAGE;
    qal::Decimal Q1SSWAGEUser;
    qal::Decimal Q2SSWAGE;
    qal::Decimal Q2SSWAGEUser;
    qal::Decimal Q3SSWAGE;
    qal::Decimal Q3SSWAGEUser;
    qal::Decimal Q4SSWAGE;
    qal::Decimal Q4SSWAGEUser;
    qal::Decimal YTDSSWAGE;
    qal::Decimal YTDSSWAGEUser;
    qal::Decimal Q1Tier2Emple;
    qal::Decimal Q1Tier2EmpleUser;
    qal::Decimal Q2Tier2Emple;
    qal::Decimal Q2Tier2EmpleUser;
    qal::Decimal Q3Tier2Emple;
    qal::Decimal Q3Tier2EmpleUser;
    qal::Decimal Q4Tier2Emple;
    qal::Decimal Q4Tier2EmpleUser;
    qal::Decimal YTDTier2Emple;
    qal::Decimal YTDTier2EmpleUser;
    qal::Decimal Q1Tier2Emplr;
    qal::Decimal Q1Tier2EmplrUser;
    qal::Decimal Q2Tier2Emplr;
    qal::Decimal Q2Tier2EmplrUser;
    qal::Decimal Q3Tier2Emplr;
    qal::Decimal Q3Tier2EmplrUser;
    qal::Decimal Q4Tier2Emplr;
    qal::Decimal Q4Tier2EmplrUser;
    qal::Decimal YTDTier2Emplr;
    qal::Decimal YTDTier2EmplrUser;
    qal::Decimal Q1Tips;
    qal::Decimal Q1TipsUser;
    qal::Decimal Q2Tips;
    qal::Decimal Q2TipsUser;
    qal::Decimal Q3Tips;
    qal::Decimal Q3TipsUser;
    qal::Decimal Q4Tips;
    qal::Decimal Q4TipsUser;
    qal::Decimal YTDTips;
    qal::Decimal YTDTipsUser;
    qal::Decimal W214Amount2;
    qal::Decimal W214Amount3;
    qal::Decimal W214Amount4;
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
    {"KEYEMPLOYEEYEAR", PRPrior_key2, data::kDuplicates},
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

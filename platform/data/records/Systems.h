#pragma once
// Data file Systems (prefix SYS). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct SystemsRecord {
    std::uint8_t ADJUSTSS = 0;
    std::uint8_t BREAKOUTBURDEN = 0;
    std::uint8_t CREATEAPINVOICE = 0;
    qal::FixedString<2> DEFAULTSTATE;
    qal::FixedString<12> EquipmentAccrualsFICA;
    qal::FixedString<12> EquipmentAccrualsLiability;
    qal::FixedString<12> EquipmentAccrualsMatch;
    qal::FixedString<12> EquipmentAccrualsUnemployment;
    qal::FixedString<12> EquipmentAccrualsWorkComp;
    qal::FixedString<12> FederalTax;
    std::int16_t FEDTAXBATCH = 0;
    std::uint8_t FEDTAXCREATENEW = 0;
    qal::FixedString<12> FedTaxID;
    std::int32_t FEDTAXVENDORID = 0;
    qal::FixedString<12> FedUnempAcct;
    std::uint16_t FEDUNEMPBATCH = 0;
    std::uint8_t FEDUNEMPCREATENEW = 0;
    std::int32_t FEDUNEMPVENDORID = 0;
    qal::FixedString<14> FieldAccrualsFICA;
    qal::FixedString<14> FieldAccrualsLiability;
    qal::FixedString<12> FieldAccrualsMatch;
    qal::FixedString<14> FieldAccrualsUnemployment;
    qal::FixedString<14> FieldAccrualsWorkComp;
    std::uint8_t LOGEMPLOYEECHANGES = 0;
    qal::FixedString<12> MCAccrual;
    std::int16_t MCBATCH = 0;
    std::uint8_t MCCREATENEW = 0;
    qal::FixedString<12> MCDeduct;
    std::int32_t MCVENDORID = 0;
    qal::FixedString<12> OfficeAccrualsFICA;
    qal::FixedString<12> OfficeAccrualsLiability;
    qal::FixedString<12> OfficeAccrualsMatch;
    qal::FixedString<12> OfficeAccrualsUnemployement;
    qal::FixedString<12> OfficeAccrualsWorkComp;
    std::uint8_t OVERTIMESPREAD = 0;
    std::uint8_t PAYRATEDEFAULT = 0;
    std::uint8_t PAYROLLTYPE = 0;
    qal::FixedString<12> PENSIONPAY;
    qal::FixedString<12> PENSIONPAY2;
    qal::FixedString<14> PENSIONPAYCOSTCODE;
    qal::FixedString<20> PensionTitle;
    std::uint8_t POSTINSUMMARY = 0;
    std::uint8_t PRCHECKCOLLATE = 0;
    std::uint8_t PRCHECKCOMPANYNAMEONSTUB = 0;
    std::uint8_t PRCheckCopies = 0;
    qal::FixedString<250> PRCheckFilename;
    qal::FixedString<10> PRCheckFormat;
    std::uint8_t PRCheckFormatOption = 0;
    qal::FixedString<12> PRChecking;
    std::uint8_t PRCHECKPAYPERIODRANGE = 0;
    qal::FixedString<35> PRCheckPrinter;
    std::uint8_t PRCHECKSTUBDETAILDISPLAY = 0;
    std::uint8_t PRCheckStubFlags = 0;
    qal::FixedString<12> PRDDCash;
    qal::FixedString<14> PremiumEarnings;
    std::uint8_t PRFORCECERTIFIEDDEFAULTS = 0;
    qal::FixedString<12> PRFundSource;
    std::uint8_t PRPostInSummary = 0;
    std::uint8_t PRPRINTCHECKNUMBER = 0;
    std::uint8_t PRPRINTJCSUMMARY = 0;
    std::uint8_t PRSICKPAYONSTUB = 0;
    std::uint8_t PRVACATIONONSTUB = 0;
    qal::DecimalField<3, 0> REGULARHOURLIMIT;
    std::uint8_t ROUNDFEDERALTAX = 0;
    std::uint8_t SHOWZEROSICKPAYONSTUB = 0;
    std::uint8_t SHOWZEROVACATIONONSTUB = 0;
    qal::FixedString<12> SICKPAY;
    qal::FixedString<12> SICKPAY2;
    qal::FixedString<14> SICKPAYCOSTCODE;
    qal::FixedString<20> SickTitle;
    qal::FixedString<12> SSAccrual;
    std::int16_t SSBATCH = 0;
    std::uint8_t SSCREATENEW = 0;
    qal::FixedString<12> SSDeduct;
    std::uint8_t SSONCHECK = 0;
    std::int32_t SSVENDORID = 0;
    qal::FixedString<12> T2Accrual;
    qal::FixedString<12> T2Deduct;
    std::uint8_t TRACKPREMIUM = 0;
    std::uint8_t TRANSFERPRFUNDS = 0;
    qal::FixedString<14> UnionAccruals;
    qal::FixedString<14> UnionAccrualsNonJob;
    qal::FixedString<12> VacationPay;
    qal::FixedString<12> VACATIONPAY2;
    qal::FixedString<14> VACATIONPAYCOSTCODE;
    qal::FixedString<20> VacationTitle;
    qal::FixedString<12> WAGESPAYABLE;
    std::uint8_t WARNUNPAIDCOMMISSION = 0;
    qal::FixedString<2> STATE;
    qal::FixedString<40> ACAContactFirst;
    qal::FixedString<40> ACAContactLast;
    qal::FixedString<20> ACAContactMiddle;
    qal::FixedString<40> ACAContactSuffix;
    qal::FixedString<40> ADDRESS1;
    qal::FixedString<40> ADDRESS2;
    qal::FixedString<20> CITY;
    qal::FixedString<40> COMPANYNAME;
    qal::FixedString<40> Country;
    qal::FixedString<40> FAX;
    qal::FixedString<30> INDUSTRYDESCRIPTION;
    qal::FixedString<56> LICENSENUMBER;
    qal::DecimalField<9, 4> MCRATE;
    qal::DecimalField<15, 2> MedicareWageLimit;
    qal::FixedString<6> NAICS;
    qal::FixedString<20> PHONE;
    qal::FixedString<4> SIC;
    qal::DecimalField<9, 4> SSRATE;
    qal::DecimalField<9, 4> T2EMPLERATE;
    qal::DecimalField<9, 4> T2EMPLRRATE;
    qal::FixedString<40> WCPOLICYNUMBER;
    qal::FixedString<10> ZIP;
    qal::FixedString<12> JobCostAccount;
    qal::FixedString<12> MissingAccounts;
    std::uint32_t LastPostingJournalNo = 0;
    std::uint8_t RATECHANGELINES = 0;
    std::uint8_t WARNDUPLICATESSN = 0;
    qal::FixedString<5> LicenseType;
    qal::FixedString<10> PWCRNumber;
};

data::FileManager& Access_Systems();
inline constexpr data::FieldDef Systems_fields[] = {
    data::field<&SystemsRecord::ADJUSTSS>("ADJUSTSS", data::FieldType::Byte),
    data::field<&SystemsRecord::BREAKOUTBURDEN>("BREAKOUTBURDEN", data::FieldType::Byte),
    data::field<&SystemsRecord::CREATEAPINVOICE>("CREATEAPINVOICE", data::FieldType::Byte),
    data::field<&SystemsRecord::DEFAULTSTATE>("DEFAULTSTATE", data::FieldType::Text, 2),
    data::field<&SystemsRecord::EquipmentAccrualsFICA>("EquipmentAccrualsFICA", data::FieldType::Text, 12),
    data::field<&SystemsRecord::EquipmentAccrualsLiability>("EquipmentAccrualsLiability",
                                                            data::FieldType::Text, 12),
    data::field<&SystemsRecord::EquipmentAccrualsMatch>("EquipmentAccrualsMatch", data::FieldType::Text, 12),
    data::field<&SystemsRecord::EquipmentAccrualsUnemployment>("EquipmentAccrualsUnemployment",
                                                               data::FieldType::Text, 12),
    data::field<&SystemsRecord::EquipmentAccrualsWorkComp>("EquipmentAccrualsWorkComp", data::FieldType::Text,
                                                           12),
    data::field<&SystemsRecord::FederalTax>("FederalTax", data::FieldType::Text, 12),
    data::field<&SystemsRecord::FEDTAXBATCH>("FEDTAXBATCH", data::FieldType::Short),
    data::field<&SystemsRecord::FEDTAXCREATENEW>("FEDTAXCREATENEW", data::FieldType::Byte),
    data::field<&SystemsRecord::FedTaxID>("FedTaxID", data::FieldType::Text, 12),
    data::field<&SystemsRecord::FEDTAXVENDORID>("FEDTAXVENDORID", data::FieldType::Long),
    data::field<&SystemsRecord::FedUnempAcct>("FedUnempAcct", data::FieldType::Text, 12),
    data::field<&SystemsRecord::FEDUNEMPBATCH>("FEDUNEMPBATCH", data::FieldType::UShort),
    data::field<&SystemsRecord::FEDUNEMPCREATENEW>("FEDUNEMPCREATENEW", data::FieldType::Byte),
    data::field<&SystemsRecord::FEDUNEMPVENDORID>("FEDUNEMPVENDORID", data::FieldType::Long),
    data::field<&SystemsRecord::FieldAccrualsFICA>("FieldAccrualsFICA", data::FieldType::Text, 14),
    data::field<&SystemsRecord::FieldAccrualsLiability>("FieldAccrualsLiability", data::FieldType::Text, 14),
    data::field<&SystemsRecord::FieldAccrualsMatch>("FieldAccrualsMatch", data::FieldType::Text, 12),
    data::field<&SystemsRecord::FieldAccrualsUnemployment>("FieldAccrualsUnemployment", data::FieldType::Text,
                                                           14),
    data::field<&SystemsRecord::FieldAccrualsWorkComp>("FieldAccrualsWorkComp", data::FieldType::Text, 14),
    data::field<&SystemsRecord::LOGEMPLOYEECHANGES>("LOGEMPLOYEECHANGES", data::FieldType::Byte),
    data::field<&SystemsRecord::MCAccrual>("MCAccrual", data::FieldType::Text, 12),
    data::field<&SystemsRecord::MCBATCH>("MCBATCH", data::FieldType::Short),
    data::field<&SystemsRecord::MCCREATENEW>("MCCREATENEW", data::FieldType::Byte),
    data::field<&SystemsRecord::MCDeduct>("MCDeduct", data::FieldType::Text, 12),
    data::field<&SystemsRecord::MCVENDORID>("MCVENDORID", data::FieldType::Long),
    data::field<&SystemsRecord::OfficeAccrualsFICA>("OfficeAccrualsFICA", data::FieldType::Text, 12),
    data::field<&SystemsRecord::OfficeAccrualsLiability>("OfficeAccrualsLiability", data::FieldType::Text,
                                                         12),
    data::field<&SystemsRecord::OfficeAccrualsMatch>("OfficeAccrualsMatch", data::FieldType::Text, 12),
    data::field<&SystemsRecord::OfficeAccrualsUnemployement>("OfficeAccrualsUnemployement",
                                                             data::FieldType::Text, 12),
    data::field<&SystemsRecord::OfficeAccrualsWorkComp>("OfficeAccrualsWorkComp", data::FieldType::Text, 12),
    data::field<&SystemsRecord::OVERTIMESPREAD>("OVERTIMESPREAD", data::FieldType::Byte),
    data::field<&SystemsRecord::PAYRATEDEFAULT>("PAYRATEDEFAULT", data::FieldType::Byte),
    data::field<&SystemsRecord::PAYROLLTYPE>("PAYROLLTYPE", data::FieldType::Byte),
    data::field<&SystemsRecord::PENSIONPAY>("PENSIONPAY", data::FieldType::Text, 12),
    data::field<&SystemsRecord::PENSIONPAY2>("PENSIONPAY2", data::FieldType::Text, 12),
    data::field<&SystemsRecord::PENSIONPAYCOSTCODE>("PENSIONPAYCOSTCODE", data::FieldType::Text, 14),
    data::field<&SystemsRecord::PensionTitle>("PensionTitle", data::FieldType::Text, 20),
    data::field<&SystemsRecord::POSTINSUMMARY>("POSTINSUMMARY", data::FieldType::Byte),
    data::field<&SystemsRecord::PRCHECKCOLLATE>("PRCHECKCOLLATE", data::FieldType::Byte),
    data::field<&SystemsRecord::PRCHECKCOMPANYNAMEONSTUB>("PRCHECKCOMPANYNAMEONSTUB", data::FieldType::Byte),
    data::field<&SystemsRecord::PRCheckCopies>("PRCheckCopies", data::FieldType::Byte),
    data::field<&SystemsRecord::PRCheckFilename>("PRCheckFilename", data::FieldType::Text, 250),
    data::field<&SystemsRecord::PRCheckFormat>("PRCheckFormat", data::FieldType::Text, 10),
    data::field<&SystemsRecord::PRCheckFormatOption>("PRCheckFormatOption", data::FieldType::Byte),
    data::field<&SystemsRecord::PRChecking>("PRChecking", data::FieldType::Text, 12),
    data::field<&SystemsRecord::PRCHECKPAYPERIODRANGE>("PRCHECKPAYPERIODRANGE", data::FieldType::Byte),
    data::field<&SystemsRecord::PRCheckPrinter>("PRCheckPrinter", data::FieldType::Text, 35),
    data::field<&SystemsRecord::PRCHECKSTUBDETAILDISPLAY>("PRCHECKSTUBDETAILDISPLAY", data::FieldType::Byte),
    data::field<&SystemsRecord::PRCheckStubFlags>("PRCheckStubFlags", data::FieldType::Byte),
    data::field<&SystemsRecord::PRDDCash>("PRDDCash", data::FieldType::Text, 12),
    data::field<&SystemsRecord::PremiumEarnings>("PremiumEarnings", data::FieldType::Text, 14),
    data::field<&SystemsRecord::PRFORCECERTIFIEDDEFAULTS>("PRFORCECERTIFIEDDEFAULTS", data::FieldType::Byte),
    data::field<&SystemsRecord::PRFundSource>("PRFundSource", data::FieldType::Text, 12),
    data::field<&SystemsRecord::PRPostInSummary>("PRPostInSummary", data::FieldType::Byte),
    data::field<&SystemsRecord::PRPRINTCHECKNUMBER>("PRPRINTCHECKNUMBER", data::FieldType::Byte),
    data::field<&SystemsRecord::PRPRINTJCSUMMARY>("PRPRINTJCSUMMARY", data::FieldType::Byte),
    data::field<&SystemsRecord::PRSICKPAYONSTUB>("PRSICKPAYONSTUB", data::FieldType::Byte),
    data::field<&SystemsRecord::PRVACATIONONSTUB>("PRVACATIONONSTUB", data::FieldType::Byte),
    data::field<&SystemsRecord::REGULARHOURLIMIT>("REGULARHOURLIMIT", data::FieldType::Decimal, 3, 0),
    data::field<&SystemsRecord::ROUNDFEDERALTAX>("ROUNDFEDERALTAX", data::FieldType::Byte),
    data::field<&SystemsRecord::SHOWZEROSICKPAYONSTUB>("SHOWZEROSICKPAYONSTUB", data::FieldType::Byte),
    data::field<&SystemsRecord::SHOWZEROVACATIONONSTUB>("SHOWZEROVACATIONONSTUB", data::FieldType::Byte),
    data::field<&SystemsRecord::SICKPAY>("SICKPAY", data::FieldType::Text, 12),
    data::field<&SystemsRecord::SICKPAY2>("SICKPAY2", data::FieldType::Text, 12),
    data::field<&SystemsRecord::SICKPAYCOSTCODE>("SICKPAYCOSTCODE", data::FieldType::Text, 14),
    data::field<&SystemsRecord::SickTitle>("SickTitle", data::FieldType::Text, 20),
    data::field<&SystemsRecord::SSAccrual>("SSAccrual", data::FieldType::Text, 12),
    data::field<&SystemsRecord::SSBATCH>("SSBATCH", data::FieldType::Short),
    data::field<&SystemsRecord::SSCREATENEW>("SSCREATENEW", data::FieldType::Byte),
    data::field<&SystemsRecord::SSDeduct>("SSDeduct", data::FieldType::Text, 12),
    data::field<&SystemsRecord::SSONCHECK>("SSONCHECK", data::FieldType::Byte),
    data::field<&SystemsRecord::SSVENDORID>("SSVENDORID", data::FieldType::Long),
    data::field<&SystemsRecord::T2Accrual>("T2Accrual", data::FieldType::Text, 12),
    data::field<&SystemsRecord::T2Deduct>("T2Deduct", data::FieldType::Text, 12),
    data::field<&SystemsRecord::TRACKPREMIUM>("TRACKPREMIUM", data::FieldType::Byte),
    data::field<&SystemsRecord::TRANSFERPRFUNDS>("TRANSFERPRFUNDS", data::FieldType::Byte),
    data::field<&SystemsRecord::UnionAccruals>("UnionAccruals", data::FieldType::Text, 14),
    data::field<&SystemsRecord::UnionAccrualsNonJob>("UnionAccrualsNonJob", data::FieldType::Text, 14),
    data::field<&SystemsRecord::VacationPay>("VacationPay", data::FieldType::Text, 12),
    data::field<&SystemsRecord::VACATIONPAY2>("VACATIONPAY2", data::FieldType::Text, 12),
    data::field<&SystemsRecord::VACATIONPAYCOSTCODE>("VACATIONPAYCOSTCODE", data::FieldType::Text, 14),
    data::field<&SystemsRecord::VacationTitle>("VacationTitle", data::FieldType::Text, 20),
    data::field<&SystemsRecord::WAGESPAYABLE>("WAGESPAYABLE", data::FieldType::Text, 12),
    data::field<&SystemsRecord::WARNUNPAIDCOMMISSION>("WARNUNPAIDCOMMISSION", data::FieldType::Byte),
    data::field<&SystemsRecord::STATE>("STATE", data::FieldType::Text, 2),
    data::field<&SystemsRecord::ACAContactFirst>("ACAContactFirst", data::FieldType::Text, 40),
    data::field<&SystemsRecord::ACAContactLast>("ACAContactLast", data::FieldType::Text, 40),
    data::field<&SystemsRecord::ACAContactMiddle>("ACAContactMiddle", data::FieldType::Text, 20),
    data::field<&SystemsRecord::ACAContactSuffix>("ACAContactSuffix", data::FieldType::Text, 40),
    data::field<&SystemsRecord::ADDRESS1>("ADDRESS1", data::FieldType::Text, 40),
    data::field<&SystemsRecord::ADDRESS2>("ADDRESS2", data::FieldType::Text, 40),
    data::field<&SystemsRecord::CITY>("CITY", data::FieldType::Text, 20),
    data::field<&SystemsRecord::COMPANYNAME>("COMPANYNAME", data::FieldType::Text, 40),
    data::field<&SystemsRecord::Country>("Country", data::FieldType::Text, 40),
    data::field<&SystemsRecord::FAX>("FAX", data::FieldType::Text, 40),
    data::field<&SystemsRecord::INDUSTRYDESCRIPTION>("INDUSTRYDESCRIPTION", data::FieldType::Text, 30),
    data::field<&SystemsRecord::LICENSENUMBER>("LICENSENUMBER", data::FieldType::Text, 56),
    data::field<&SystemsRecord::MCRATE>("MCRATE", data::FieldType::Decimal, 9, 4),
    data::field<&SystemsRecord::MedicareWageLimit>("MedicareWageLimit", data::FieldType::Decimal, 15, 2),
    data::field<&SystemsRecord::NAICS>("NAICS", data::FieldType::Text, 6),
    data::field<&SystemsRecord::PHONE>("PHONE", data::FieldType::Text, 20),
    data::field<&SystemsRecord::SIC>("SIC", data::FieldType::Text, 4),
    data::field<&SystemsRecord::SSRATE>("SSRATE", data::FieldType::Decimal, 9, 4),
    data::field<&SystemsRecord::T2EMPLERATE>("T2EMPLERATE", data::FieldType::Decimal, 9, 4),
    data::field<&SystemsRecord::T2EMPLRRATE>("T2EMPLRRATE", data::FieldType::Decimal, 9, 4),
    data::field<&SystemsRecord::WCPOLICYNUMBER>("WCPOLICYNUMBER", data::FieldType::Text, 40),
    data::field<&SystemsRecord::ZIP>("ZIP", data::FieldType::Text, 10),
    data::field<&SystemsRecord::JobCostAccount>("JobCostAccount", data::FieldType::Text, 12),
    data::field<&SystemsRecord::MissingAccounts>("MissingAccounts", data::FieldType::Text, 12),
    data::field<&SystemsRecord::LastPostingJournalNo>("LastPostingJournalNo", data::FieldType::ULong),
    data::field<&SystemsRecord::RATECHANGELINES>("RATECHANGELINES", data::FieldType::Byte),
    data::field<&SystemsRecord::WARNDUPLICATESSN>("WARNDUPLICATESSN", data::FieldType::Byte),
    data::field<&SystemsRecord::LicenseType>("LicenseType", data::FieldType::Text, 5),
    data::field<&SystemsRecord::PWCRNumber>("PWCRNumber", data::FieldType::Text, 10),
};
inline constexpr data::FileDef Systems_file{
    "Systems", "SYS", Systems_fields, {}, data::record_ops<SystemsRecord>(), &Access_Systems};
inline thread_local SystemsRecord SYS;
inline data::FileManager& Access_Systems() {
    thread_local data::FileManager m(Systems_file, &SYS, "Systems", "SYS");
    return m;
}
inline data::RelationManager& Relate_Systems() {
    return data::relate(Access_Systems());
}

}  // namespace qal

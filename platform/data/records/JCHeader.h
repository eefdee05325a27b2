#pragma once
// Data file JCHeader (prefix JCH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct JCHeaderRecord {
    qal::FixedString<10> JOBID;
    qal::FixedString<50> JOBNAME;
    qal::FixedString<20> ProjectID;
    qal::FixedString<30> CONTRACTNO;
    qal::FixedString<30> WAGEDECISIONNO;
    qal::FixedString<40> SUBMITTERNAME;
    qal::FixedString<30> SUBMITTERTITLE;
    qal::FixedString<300> CERTIFIEDREMARKS;
    qal::FixedString<2> TaxState;
    qal::FixedString<2> UnempState;
    qal::FixedString<2> WCState;
    qal::FixedString<2> LBState;
    qal::FixedString<5> Locality;
    qal::FixedString<5> Locality2;
    qal::Day LastPayrollDate = 0;
    std::uint8_t Certified = 0;
    std::uint8_t PremiumFlag = 0;
    std::uint8_t InsuranceExempt = 0;
    std::uint8_t Active = 0;
    std::uint8_t Closed = 0;
    std::uint8_t ManualPayrollNumber = 0;
    std::int16_t PayrollNumber = 0;
    qal::Day FirstPeriodEnd = 0;
    qal::FixedString<50> AuthorityName;
    qal::FixedString<50> CertifiedJobName;
    qal::FixedString<50> Address1;
    qal::FixedString<50> Address2;
    qal::FixedString<30> City;
    qal::FixedString<20> County;
    qal::FixedString<2> State;
    qal::FixedString<10> Zip;
    qal::FixedString<1> ContractorType;
    qal::FixedString<40> ContractorName;
    qal::FixedString<40> ContractorAddress;
    qal::FixedString<30> ContractorCity;
    qal::FixedString<2> ContractorState;
    qal::FixedString<10> ContractorZip;
    std::uint8_t FringesToPlans = 0;
    std::uint8_t FringesInCash = 0;
    std::uint32_t SignatureID = 0;
    qal::FixedString<56> ContractingAgency;
    qal::FixedString<9> AwardingBodyID;
    qal::FixedString<50> ProjectNumber;
    qal::FixedString<25> ContractID;
    qal::FixedString<60> CertifiedEmail;
    qal::DecimalField<15, 2> ContractAmount;
    qal::DecimalField<15, 2> BilledToDate;
    qal::FixedString<30> Salesperson;
    qal::FixedString<20> Classification;
    qal::FixedString<40> UD1;
    qal::FixedString<40> UD2;
    qal::FixedString<40> UD3;
    qal::FixedString<40> UD4;
    qal::FixedString<40> UD5;
    qal::FixedString<40> UD6;
    qal::FixedString<40> UD7;
    qal::FixedString<40> UD8;
    qal::FixedString<40> UD9;
    qal::FixedString<40> UD10;
    qal::FixedString<40> UD11;
    qal::FixedString<40> UD12;
    qal::FixedString<40> UD13;
    qal::FixedString<40> UD14;
    qal::FixedString<40> UD15;
};

data::FileManager& Access_JCHeader();
inline constexpr data::FieldDef JCHeader_fields[] = {
    data::field<&JCHeaderRecord::JOBID>("JOBID", data::FieldType::Text, 10),
    data::field<&JCHeaderRecord::JOBNAME>("JOBNAME", data::FieldType::Text, 50),
    data::field<&JCHeaderRecord::ProjectID>("ProjectID", data::FieldType::Text, 20),
    data::field<&JCHeaderRecord::CONTRACTNO>("CONTRACTNO", data::FieldType::Text, 30),
    data::field<&JCHeaderRecord::WAGEDECISIONNO>("WAGEDECISIONNO", data::FieldType::Text, 30),
    data::field<&JCHeaderRecord::SUBMITTERNAME>("SUBMITTERNAME", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::SUBMITTERTITLE>("SUBMITTERTITLE", data::FieldType::Text, 30),
    data::field<&JCHeaderRecord::CERTIFIEDREMARKS>("CERTIFIEDREMARKS", data::FieldType::Text, 300),
    data::field<&JCHeaderRecord::TaxState>("TaxState", data::FieldType::Text, 2),
    data::field<&JCHeaderRecord::UnempState>("UnempState", data::FieldType::Text, 2),
    data::field<&JCHeaderRecord::WCState>("WCState", data::FieldType::Text, 2),
    data::field<&JCHeaderRecord::LBState>("LBState", data::FieldType::Text, 2),
    data::field<&JCHeaderRecord::Locality>("Locality", data::FieldType::Text, 5),
    data::field<&JCHeaderRecord::Locality2>("Locality2", data::FieldType::Text, 5),
    data::field<&JCHeaderRecord::LastPayrollDate>("LastPayrollDate", data::FieldType::Date),
    data::field<&JCHeaderRecord::Certified>("Certified", data::FieldType::Byte),
    data::field<&JCHeaderRecord::PremiumFlag>("PremiumFlag", data::FieldType::Byte),
    data::field<&JCHeaderRecord::InsuranceExempt>("InsuranceExempt", data::FieldType::Byte),
    data::field<&JCHeaderRecord::Active>("Active", data::FieldType::Byte),
    data::field<&JCHeaderRecord::Closed>("Closed", data::FieldType::Byte),
    data::field<&JCHeaderRecord::ManualPayrollNumber>("ManualPayrollNumber", data::FieldType::Byte),
    data::field<&JCHeaderRecord::PayrollNumber>("PayrollNumber", data::FieldType::Short),
    data::field<&JCHeaderRecord::FirstPeriodEnd>("FirstPeriodEnd", data::FieldType::Date),
    data::field<&JCHeaderRecord::AuthorityName>("AuthorityName", data::FieldType::Text, 50),
    data::field<&JCHeaderRecord::CertifiedJobName>("CertifiedJobName", data::FieldType::Text, 50),
    data::field<&JCHeaderRecord::Address1>("Address1", data::FieldType::Text, 50),
    data::field<&JCHeaderRecord::Address2>("Address2", data::FieldType::Text, 50),
    data::field<&JCHeaderRecord::City>("City", data::FieldType::Text, 30),
    data::field<&JCHeaderRecord::County>("County", data::FieldType::Text, 20),
    data::field<&JCHeaderRecord::State>("State", data::FieldType::Text, 2),
    data::field<&JCHeaderRecord::Zip>("Zip", data::FieldType::Text, 10),
    data::field<&JCHeaderRecord::ContractorType>("ContractorType", data::FieldType::Text, 1),
    data::field<&JCHeaderRecord::ContractorName>("ContractorName", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::ContractorAddress>("ContractorAddress", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::ContractorCity>("ContractorCity", data::FieldType::Text, 30),
    data::field<&JCHeaderRecord::ContractorState>("ContractorState", data::FieldType::Text, 2),
    data::field<&JCHeaderRecord::ContractorZip>("ContractorZip", data::FieldType::Text, 10),
    data::field<&JCHeaderRecord::FringesToPlans>("FringesToPlans", data::FieldType::Byte),
    data::field<&JCHeaderRecord::FringesInCash>("FringesInCash", data::FieldType::Byte),
    data::field<&JCHeaderRecord::SignatureID>("SignatureID", data::FieldType::ULong),
    data::field<&JCHeaderRecord::ContractingAgency>("ContractingAgency", data::FieldType::Text, 56),
    data::field<&JCHeaderRecord::AwardingBodyID>("AwardingBodyID", data::FieldType::Text, 9),
    data::field<&JCHeaderRecord::ProjectNumber>("ProjectNumber", data::FieldType::Text, 50),
    data::field<&JCHeaderRecord::ContractID>("ContractID", data::FieldType::Text, 25),
    data::field<&JCHeaderRecord::CertifiedEmail>("CertifiedEmail", data::FieldType::Text, 60),
    data::field<&JCHeaderRecord::ContractAmount>("ContractAmount", data::FieldType::Decimal, 15, 2),
    data::field<&JCHeaderRecord::BilledToDate>("BilledToDate", data::FieldType::Decimal, 15, 2),
    data::field<&JCHeaderRecord::Salesperson>("Salesperson", data::FieldType::Text, 30),
    data::field<&JCHeaderRecord::Classification>("Classification", data::FieldType::Text, 20),
    data::field<&JCHeaderRecord::UD1>("UD1", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD2>("UD2", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD3>("UD3", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD4>("UD4", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD5>("UD5", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD6>("UD6", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD7>("UD7", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD8>("UD8", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD9>("UD9", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD10>("UD10", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD11>("UD11", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD12>("UD12", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD13>("UD13", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD14>("UD14", data::FieldType::Text, 40),
    data::field<&JCHeaderRecord::UD15>("UD15", data::FieldType::Text, 40),
};
inline constexpr data::KeyPart JCHeader_key0[] = {{0, false}};
inline constexpr data::KeyDef JCHeader_keys[] = {
    {"KEYJOBID", JCHeader_key0, data::kDuplicates},
};
inline constexpr data::FileDef JCHeader_file{
    "JCHeader", "JCH", JCHeader_fields, JCHeader_keys, data::record_ops<JCHeaderRecord>(), &Access_JCHeader};
inline constexpr data::Key JCH_KEYJOBID{&JCHeader_file, 0};
inline thread_local JCHeaderRecord JCH;
inline data::FileManager& Access_JCHeader() {
    thread_local data::FileManager m(JCHeader_file, &JCH, "JCHeader", "JCH");
    return m;
}
inline data::RelationManager& Relate_JCHeader() {
    return data::relate(Access_JCHeader());
}

}  // namespace qal

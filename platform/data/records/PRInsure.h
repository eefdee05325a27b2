#pragma once
// Data file PRInsure (prefix PRIN). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRInsureRecord {
    std::uint32_t RecordID = 0;
    qal::FixedString<50> ProviderName;
    qal::FixedString<10> ProviderEIN;
    qal::FixedString<14> ProviderPhone;
    qal::FixedString<60> ProviderAddress;
    qal::FixedString<30> ProviderCity;
    qal::FixedString<2> ProviderState;
    qal::FixedString<10> ProviderZip;
    qal::FixedString<30> ProviderCountry;
    qal::FixedString<50> DGEName;
    qal::FixedString<10> DGEEIN;
    qal::FixedString<60> DGEAddress;
    qal::FixedString<30> DGECity;
    qal::FixedString<2> DGEState;
    qal::FixedString<20> DGECountry;
    qal::FixedString<10> DGEZip;
    qal::FixedString<30> DGECONTACT;
    qal::FixedString<15> DGEContactFirst;
    qal::FixedString<1> DGEContactMiddle;
    qal::FixedString<20> DGEContactLast;
    qal::FixedString<4> DGEContactSuffix;
    qal::FixedString<14> DGEPhone;
    qal::FixedString<30> INSURANCECONTACT;
    qal::FixedString<15> InsuranceContactFirst;
    qal::FixedString<1> InsuranceContactMiddle;
    qal::FixedString<20> InsuranceContactLast;
    qal::FixedString<4> InsuranceContactSuffix;
    qal::FixedString<20> PersonTitle;
    qal::FixedString<4> JuratSignaturePIN;
    std::uint8_t AUTHORITATIVETRANSMITTAL = 0;
    std::uint8_t AGGREGATEDGROUP = 0;
    std::uint8_t CERTIFICATIONOFELIGIBILITYA = 0;
    std::uint8_t CERTIFICATIONOFELIGIBILITYB = 0;
    std::uint8_t CERTIFICATIONOFELIGIBILITYC = 0;
    std::uint8_t CERTIFICATIONOFELIGIBILITYD = 0;
    qal::FixedString<13> MinimumOffer;
    std::uint16_t EMPLOYEECOUNTALL = 0;
    std::uint16_t FULLTIMECOUNTALL = 0;
    qal::FixedString<13> AggregatedIndicator;
    qal::FixedString<13> TransitionReliefIndicator;
    std::uint16_t TOTALALEFORMS = 0;
    std::uint16_t EMPLOYEECOUNTJAN = 0;
    std::uint16_t EMPLOYEECOUNTFEB = 0;
    std::uint16_t EMPLOYEECOUNTMAR = 0;
    std::uint16_t EMPLOYEECOUNTAPR = 0;
    std::uint16_t EMPLOYEECOUNTMAY = 0;
    std::uint16_t EMPLOYEECOUNTJUN = 0;
    std::uint16_t EMPLOYEECOUNTJUL = 0;
    std::uint16_t EMPLOYEECOUNTAUG = 0;
    std::uint16_t EMPLOYEECOUNTSEP = 0;
    std::uint16_t EMPLOYEECOUNTOCT = 0;
    std::uint16_t EMPLOYEECOUNTNOV = 0;
    std::uint16_t EMPLOYEECOUNTDEC = 0;
    std::uint16_t FULLTIMECOUNTJAN = 0;
    std::uint16_t FULLTIMECOUNTFEB = 0;
    std::uint16_t FULLTIMECOUNTMAR = 0;
    std::uint16_t FULLTIMECOUNTAPR = 0;
    std::uint16_t FULLTIMECOUNTMAY = 0;
    std::uint16_t FULLTIMECOUNTJUN = 0;
    std::uint16_t FULLTIMECOUNTJUL = 0;
    std::uint16_t FULLTIMECOUNTAUG = 0;
    std::uint16_t FULLTIMECOUNTSEP = 0;
    std::uint16_t FULLTIMECOUNTOCT = 0;
    std::uint16_t FULLTIMECOUNTNOV = 0;
    std::uint16_t FULLTIMECOUNTDEC = 0;
};

data::FileManager& Access_PRInsure();
inline constexpr data::FieldDef PRInsure_fields[] = {
    data::field<&PRInsureRecord::RecordID>("RecordID", data::FieldType::ULong),
    data::field<&PRInsureRecord::ProviderName>("ProviderName", data::FieldType::Text, 50),
    data::field<&PRInsureRecord::ProviderEIN>("ProviderEIN", data::FieldType::Text, 10),
    data::field<&PRInsureRecord::ProviderPhone>("ProviderPhone", data::FieldType::Text, 14),
    data::field<&PRInsureRecord::ProviderAddress>("ProviderAddress", data::FieldType::Text, 60),
    data::field<&PRInsureRecord::ProviderCity>("ProviderCity", data::FieldType::Text, 30),
    data::field<&PRInsureRecord::ProviderState>("ProviderState", data::FieldType::Text, 2),
    data::field<&PRInsureRecord::ProviderZip>("ProviderZip", data::FieldType::Text, 10),
    data::field<&PRInsureRecord::ProviderCountry>("ProviderCountry", data::FieldType::Text, 30),
    data::field<&PRInsureRecord::DGEName>("DGEName", data::FieldType::Text, 50),
    data::field<&PRInsureRecord::DGEEIN>("DGEEIN", data::FieldType::Text, 10),
    data::field<&PRInsureRecord::DGEAddress>("DGEAddress", data::FieldType::Text, 60),
    data::field<&PRInsureRecord::DGECity>("DGECity", data::FieldType::Text, 30),
    data::field<&PRInsureRecord::DGEState>("DGEState", data::FieldType::Text, 2),
    data::field<&PRInsureRecord::DGECountry>("DGECountry", data::FieldType::Text, 20),
    data::field<&PRInsureRecord::DGEZip>("DGEZip", data::FieldType::Text, 10),
    data::field<&PRInsureRecord::DGECONTACT>("DGECONTACT", data::FieldType::Text, 30),
    data::field<&PRInsureRecord::DGEContactFirst>("DGEContactFirst", data::FieldType::Text, 15),
    data::field<&PRInsureRecord::DGEContactMiddle>("DGEContactMiddle", data::FieldType::Text, 1),
    data::field<&PRInsureRecord::DGEContactLast>("DGEContactLast", data::FieldType::Text, 20),
    data::field<&PRInsureRecord::DGEContactSuffix>("DGEContactSuffix", data::FieldType::Text, 4),
    data::field<&PRInsureRecord::DGEPhone>("DGEPhone", data::FieldType::Text, 14),
    data::field<&PRInsureRecord::INSURANCECONTACT>("INSURANCECONTACT", data::FieldType::Text, 30),
    data::field<&PRInsureRecord::InsuranceContactFirst>("InsuranceContactFirst", data::FieldType::Text, 15),
    data::field<&PRInsureRecord::InsuranceContactMiddle>("InsuranceContactMiddle", data::FieldType::Text, 1),
    data::field<&PRInsureRecord::InsuranceContactLast>("InsuranceContactLast", data::FieldType::Text, 20),
    data::field<&PRInsureRecord::InsuranceContactSuffix>("InsuranceContactSuffix", data::FieldType::Text, 4),
    data::field<&PRInsureRecord::PersonTitle>("PersonTitle", data::FieldType::Text, 20),
    data::field<&PRInsureRecord::JuratSignaturePIN>("JuratSignaturePIN", data::FieldType::Text, 4),
    data::field<&PRInsureRecord::AUTHORITATIVETRANSMITTAL>("AUTHORITATIVETRANSMITTAL", data::FieldType::Byte),
    data::field<&PRInsureRecord::AGGREGATEDGROUP>("AGGREGATEDGROUP", data::FieldType::Byte),
    data::field<&PRInsureRecord::CERTIFICATIONOFELIGIBILITYA>("CERTIFICATIONOFELIGIBILITYA",
                                                              data::FieldType::Byte),
    data::field<&PRInsureRecord::CERTIFICATIONOFELIGIBILITYB>("CERTIFICATIONOFELIGIBILITYB",
                                                              data::FieldType::Byte),
    data::field<&PRInsureRecord::CERTIFICATIONOFELIGIBILITYC>("CERTIFICATIONOFELIGIBILITYC",
                                                              data::FieldType::Byte),
    data::field<&PRInsureRecord::CERTIFICATIONOFELIGIBILITYD>("CERTIFICATIONOFELIGIBILITYD",
                                                              data::FieldType::Byte),
    data::field<&PRInsureRecord::MinimumOffer>("MinimumOffer", data::FieldType::Text, 13),
    data::field<&PRInsureRecord::EMPLOYEECOUNTALL>("EMPLOYEECOUNTALL", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTALL>("FULLTIMECOUNTALL", data::FieldType::UShort),
    data::field<&PRInsureRecord::AggregatedIndicator>("AggregatedIndicator", data::FieldType::Text, 13),
    data::field<&PRInsureRecord::TransitionReliefIndicator>("TransitionReliefIndicator",
                                                            data::FieldType::Text, 13),
    data::field<&PRInsureRecord::TOTALALEFORMS>("TOTALALEFORMS", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTJAN>("EMPLOYEECOUNTJAN", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTFEB>("EMPLOYEECOUNTFEB", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTMAR>("EMPLOYEECOUNTMAR", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTAPR>("EMPLOYEECOUNTAPR", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTMAY>("EMPLOYEECOUNTMAY", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTJUN>("EMPLOYEECOUNTJUN", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTJUL>("EMPLOYEECOUNTJUL", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTAUG>("EMPLOYEECOUNTAUG", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTSEP>("EMPLOYEECOUNTSEP", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTOCT>("EMPLOYEECOUNTOCT", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTNOV>("EMPLOYEECOUNTNOV", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTDEC>("EMPLOYEECOUNTDEC", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTJAN>("FULLTIMECOUNTJAN", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTFEB>("FULLTIMECOUNTFEB", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTMAR>("FULLTIMECOUNTMAR", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTAPR>("FULLTIMECOUNTAPR", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTMAY>("FULLTIMECOUNTMAY", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTJUN>("FULLTIMECOUNTJUN", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTJUL>("FULLTIMECOUNTJUL", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTAUG>("FULLTIMECOUNTAUG", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTSEP>("FULLTIMECOUNTSEP", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTOCT>("FULLTIMECOUNTOCT", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTNOV>("FULLTIMECOUNTNOV", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTDEC>("FULLTIMECOUNTDEC", data::FieldType::UShort),
};
inline constexpr data::KeyPart PRInsure_key0[] = {{0, false}};
inline constexpr data::KeyDef PRInsure_keys[] = {
    {"KEYRECORDID", PRInsure_key0, data::kUnique | data::kAutoNumber},
};
inline constexpr data::FileDef PRInsure_file{
    "PRInsure", "PRIN", PRInsure_fields, PRInsure_keys, data::record_ops<PRInsureRecord>(), &Access_PRInsure};
inline constexpr data::Key PRIN_KEYRECORDID{&PRInsure_file, 0};
inline thread_local PRInsureRecord PRIN;
inline data::FileManager& Access_PRInsure() {
    thread_local data::FileManager m(PRInsure_file, &PRIN, "PRInsure", "PRIN");
    return m;
}
inline data::RelationManager& Relate_PRInsure() {
    return data::relate(Access_PRInsure());
}

}  // namespace qal

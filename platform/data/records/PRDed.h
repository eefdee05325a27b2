#pragma once
// Data file PRDed (prefix PRD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRDedRecord {
    qal::FixedString<6> Abbreviation;
    std::uint8_t ACCRUAL = 0;
    std::uint16_t APBATCHID = 0;
    std::uint8_t APCREATENEW = 0;
    qal::FixedString<2> BOX12CODE;
    qal::FixedString<2> BOX12EMPLOYERCODE;
    qal::FixedString<20> Box14Description;
    qal::FixedString<20> Box14EmployerDescription;
    std::uint8_t CERTPRASSESSMENT = 0;
    std::uint16_t DEDNUMBER = 0;
    qal::FixedString<25> Description;
    std::uint8_t DIRECTDEPOSIT = 0;
    std::uint8_t EMPLOYERMATCH = 0;
    std::uint8_t EXEMPTDISABILITY = 0;
    std::uint8_t EXEMPTFEDTAX = 0;
    std::uint8_t EXEMPTFEDUNEMP = 0;
    std::uint8_t EXEMPTLIABILITY = 0;
    std::uint8_t EXEMPTLOCALTAX = 0;
    std::uint8_t EXEMPTMC = 0;
    std::uint8_t EXEMPTSS = 0;
    std::uint8_t EXEMPTSTATETAX = 0;
    std::uint8_t EXEMPTSTATEUNEMP = 0;
    std::uint8_t EXEMPTWORKCOMP = 0;
    qal::FixedString<12> GLAccount;
    qal::DecimalField<15, 2> LIMIT;
    qal::FixedString<10> LIMITBASE;
    std::uint16_t MATCHAPBATCHID = 0;
    std::uint8_t MATCHAPCREATENEW = 0;
    qal::FixedString<12> MatchGLAccount;
    double MATCHLIMIT = 0;
    std::uint8_t MATCHLIMITCODE = 0;
    qal::DecimalField<5, 1> MATCHPERCENT;
    std::uint32_t MATCHVENDORID = 0;
    std::uint8_t REDUCELIMIT = 0;
    std::uint8_t SECTION125 = 0;
    qal::FixedString<25> TYPE;
    std::uint32_t VENDORID = 0;
};

data::FileManager& Access_PRDed();
inline constexpr data::FieldDef PRDed_fields[] = {
    data::field<&PRDedRecord::Abbreviation>("Abbreviation", data::FieldType::Text, 6),
    data::field<&PRDedRecord::ACCRUAL>("ACCRUAL", data::FieldType::Byte),
    data::field<&PRDedRecord::APBATCHID>("APBATCHID", data::FieldType::UShort),
    data::field<&PRDedRecord::APCREATENEW>("APCREATENEW", data::FieldType::Byte),
    data::field<&PRDedRecord::BOX12CODE>("BOX12CODE", data::FieldType::Text, 2),
    data::field<&PRDedRecord::BOX12EMPLOYERCODE>("BOX12EMPLOYERCODE", data::FieldType::Text, 2),
    data::field<&PRDedRecord::Box14Description>("Box14Description", data::FieldType::Text, 20),
    data::field<&PRDedRecord::Box14EmployerDescription>("Box14EmployerDescription", data::FieldType::Text,
                                                        20),
    data::field<&PRDedRecord::CERTPRASSESSMENT>("CERTPRASSESSMENT", data::FieldType::Byte),
    data::field<&PRDedRecord::DEDNUMBER>("DEDNUMBER", data::FieldType::UShort),
    data::field<&PRDedRecord::Description>("Description", data::FieldType::Text, 25),
    data::field<&PRDedRecord::DIRECTDEPOSIT>("DIRECTDEPOSIT", data::FieldType::Byte),
    data::field<&PRDedRecord::EMPLOYERMATCH>("EMPLOYERMATCH", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTDISABILITY>("EXEMPTDISABILITY", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTFEDTAX>("EXEMPTFEDTAX", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTFEDUNEMP>("EXEMPTFEDUNEMP", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTLIABILITY>("EXEMPTLIABILITY", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTLOCALTAX>("EXEMPTLOCALTAX", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTMC>("EXEMPTMC", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTSS>("EXEMPTSS", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTSTATETAX>("EXEMPTSTATETAX", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTSTATEUNEMP>("EXEMPTSTATEUNEMP", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTWORKCOMP>("EXEMPTWORKCOMP", data::FieldType::Byte),
    data::field<&PRDedRecord::GLAccount>("GLAccount", data::FieldType::Text, 12),
    data::field<&PRDedRecord::LIMIT>("LIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PRDedRecord::LIMITBASE>("LIMITBASE", data::FieldType::Text, 10),
    data::field<&PRDedRecord::MATCHAPBATCHID>("MATCHAPBATCHID", data::FieldType::UShort),
    data::field<&PRDedRecord::MATCHAPCREATENEW>("MATCHAPCREATENEW", data::FieldType::Byte),
    data::field<&PRDedRecord::MatchGLAccount>("MatchGLAccount", data::FieldType::Text, 12),
    data::field<&PRDedRecord::MATCHLIMIT>("MATCHLIMIT", data::FieldType::Real),
    data::field<&PRDedRecord::MATCHLIMITCODE>("MATCHLIMITCODE", data::FieldType::Byte),
    data::field<&PRDedRecord::MATCHPERCENT>("MATCHPERCENT", data::FieldType::Decimal, 5, 1),
    data::field<&PRDedRecord::MATCHVENDORID>("MATCHVENDORID", data::FieldType::ULong),
    data::field<&PRDedRecord::REDUCELIMIT>("REDUCELIMIT", data::FieldType::Byte),
    data::field<&PRDedRecord::SECTION125>("SECTION125", data::FieldType::Byte),
    data::field<&PRDedRecord::TYPE>("TYPE", data::FieldType::Text, 25),
    data::field<&PRDedRecord::VENDORID>("VENDORID", data::FieldType::ULong),
};
inline constexpr data::KeyPart PRDed_key0[] = {{9, false}};
inline constexpr data::KeyDef PRDed_keys[] = {
    {"KEYDEDNUMBER", PRDed_key0, data::kUnique},
};
inline constexpr data::FileDef PRDed_file{
    "PRDed", "PRD", PRDed_fields, PRDed_keys, data::record_ops<PRDedRecord>(), &Access_PRDed};
inline constexpr data::Key PRD_KEYDEDNUMBER{&PRDed_file, 0};
inline thread_local PRDedRecord PRD;
inline data::FileManager& Access_PRDed() {
    thread_local data::FileManager m(PRDed_file, &PRD, "PRDed", "PRD");
    return m;
}
inline data::RelationManager& Relate_PRDed() {
    return data::relate(Access_PRDed());
}

}  // namespace qal

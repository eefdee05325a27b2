#pragma once
// Data file PROther (prefix PRO). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PROtherRecord {
    qal::FixedString<8> CertID;
    qal::FixedString<14> CostCode;
    qal::FixedString<40> Description;
    std::uint8_t EXEMPTFEDTAX = 0;
    std::uint8_t EXEMPTFUTA = 0;
    std::uint8_t EXEMPTLIABILITY = 0;
    std::uint8_t EXEMPTLOCALTAX = 0;
    std::uint8_t EXEMPTMEDICARE = 0;
    std::uint8_t EXEMPTSDI = 0;
    std::uint8_t EXEMPTSOCIALSECURITY = 0;
    std::uint8_t EXEMPTSTATETAX = 0;
    std::uint8_t EXEMPTSUTA = 0;
    std::uint8_t EXEMPTWCOMP = 0;
    std::uint16_t FRINGETABLE = 0;
    qal::FixedString<12> GLAccount;
    qal::FixedString<2> LBSTATE;
    qal::FixedString<8> LiabCode;
    qal::FixedString<5> Locality1;
    qal::FixedString<5> Locality2;
    std::uint8_t NODEDUCTIONS = 0;
    std::uint8_t NOFRINGES = 0;
    std::uint8_t NOPENSION = 0;
    std::uint8_t NOSICKPAY = 0;
    std::uint8_t NOVACATION = 0;
    std::uint32_t RECORDID = 0;
    qal::FixedString<1> SPECIALTYPE;
    qal::FixedString<2> TAXSTATE;
    std::uint8_t TIMESHEETTYPE = 0;
    std::uint8_t TIPTYPE = 0;
    qal::FixedString<2> UNEMPSTATE;
    qal::FixedString<8> WCompCode;
    qal::FixedString<2> WCSTATE;
};

data::FileManager& Access_PROther();
inline constexpr data::FieldDef PROther_fields[] = {
    data::field<&PROtherRecord::CertID>("CertID", data::FieldType::Text, 8),
    data::field<&PROtherRecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&PROtherRecord::Description>("Description", data::FieldType::Text, 40),
    data::field<&PROtherRecord::EXEMPTFEDTAX>("EXEMPTFEDTAX", data::FieldType::Byte),
    data::field<&PROtherRecord::EXEMPTFUTA>("EXEMPTFUTA", data::FieldType::Byte),
    data::field<&PROtherRecord::EXEMPTLIABILITY>("EXEMPTLIABILITY", data::FieldType::Byte),
    data::field<&PROtherRecord::EXEMPTLOCALTAX>("EXEMPTLOCALTAX", data::FieldType::Byte),
    data::field<&PROtherRecord::EXEMPTMEDICARE>("EXEMPTMEDICARE", data::FieldType::Byte),
    data::field<&PROtherRecord::EXEMPTSDI>("EXEMPTSDI", data::FieldType::Byte),
    data::field<&PROtherRecord::EXEMPTSOCIALSECURITY>("EXEMPTSOCIALSECURITY", data::FieldType::Byte),
    data::field<&PROtherRecord::EXEMPTSTATETAX>("EXEMPTSTATETAX", data::FieldType::Byte),
    data::field<&PROtherRecord::EXEMPTSUTA>("EXEMPTSUTA", data::FieldType::Byte),
    data::field<&PROtherRecord::EXEMPTWCOMP>("EXEMPTWCOMP", data::FieldType::Byte),
    data::field<&PROtherRecord::FRINGETABLE>("FRINGETABLE", data::FieldType::UShort),
    data::field<&PROtherRecord::GLAccount>("GLAccount", data::FieldType::Text, 12),
    data::field<&PROtherRecord::LBSTATE>("LBSTATE", data::FieldType::Text, 2),
    data::field<&PROtherRecord::LiabCode>("LiabCode", data::FieldType::Text, 8),
    data::field<&PROtherRecord::Locality1>("Locality1", data::FieldType::Text, 5),
    data::field<&PROtherRecord::Locality2>("Locality2", data::FieldType::Text, 5),
    data::field<&PROtherRecord::NODEDUCTIONS>("NODEDUCTIONS", data::FieldType::Byte),
    data::field<&PROtherRecord::NOFRINGES>("NOFRINGES", data::FieldType::Byte),
    data::field<&PROtherRecord::NOPENSION>("NOPENSION", data::FieldType::Byte),
    data::field<&PROtherRecord::NOSICKPAY>("NOSICKPAY", data::FieldType::Byte),
    data::field<&PROtherRecord::NOVACATION>("NOVACATION", data::FieldType::Byte),
    data::field<&PROtherRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PROtherRecord::SPECIALTYPE>("SPECIALTYPE", data::FieldType::Text, 1),
    data::field<&PROtherRecord::TAXSTATE>("TAXSTATE", data::FieldType::Text, 2),
    data::field<&PROtherRecord::TIMESHEETTYPE>("TIMESHEETTYPE", data::FieldType::Byte),
    data::field<&PROtherRecord::TIPTYPE>("TIPTYPE", data::FieldType::Byte),
    data::field<&PROtherRecord::UNEMPSTATE>("UNEMPSTATE", data::FieldType::Text, 2),
    data::field<&PROtherRecord::WCompCode>("WCompCode", data::FieldType::Text, 8),
    data::field<&PROtherRecord::WCSTATE>("WCSTATE", data::FieldType::Text, 2),
};
inline constexpr data::KeyPart PROther_key0[] = {{2, false}};
inline constexpr data::KeyPart PROther_key1[] = {{24, false}};
inline constexpr data::KeyDef PROther_keys[] = {
    {"KEYDESCRIPTION", PROther_key0, data::kDuplicates},
    {"KEYRECORDID", PROther_key1, data::kAutoNumber | data::kUnique},
};
inline constexpr data::FileDef PROther_file{
    "PROther", "PRO", PROther_fields, PROther_keys, data::record_ops<PROtherRecord>(), &Access_PROther};
inline constexpr data::Key PRO_KEYDESCRIPTION{&PROther_file, 0};
inline constexpr data::Key PRO_KEYRECORDID{&PROther_file, 1};
inline thread_local PROtherRecord PRO;
inline data::FileManager& Access_PROther() {
    thread_local data::FileManager m(PROther_file, &PRO, "PROther", "PRO");
    return m;
}
inline data::RelationManager& Relate_PROther() {
    return data::relate(Access_PROther());
}

}  // namespace qal

#pragma once
// Data file PRCert (prefix PRC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRCertRecord {
    qal::FixedString<8> CertifiedID;
    qal::FixedString<30> Description;
    double OVERTIMERATE = 0;
    double PREMIUMRATE = 0;
    std::uint16_t RECORDID = 0;
    double REGULARRATE = 0;
};

data::FileManager& Access_PRCert();
inline constexpr data::FieldDef PRCert_fields[] = {
    data::field<&PRCertRecord::CertifiedID>("CertifiedID", data::FieldType::Text, 8),
    data::field<&PRCertRecord::Description>("Description", data::FieldType::Text, 30),
    data::field<&PRCertRecord::OVERTIMERATE>("OVERTIMERATE", data::FieldType::Real),
    data::field<&PRCertRecord::PREMIUMRATE>("PREMIUMRATE", data::FieldType::Real),
    data::field<&PRCertRecord::RECORDID>("RECORDID", data::FieldType::UShort),
    data::field<&PRCertRecord::REGULARRATE>("REGULARRATE", data::FieldType::Real),
};
inline constexpr data::KeyPart PRCert_key0[] = {{0, false}};
inline constexpr data::KeyDef PRCert_keys[] = {
    {"KEYCERTIFIEDID", PRCert_key0, data::kUnique},
};
inline constexpr data::FileDef PRCert_file{
    "PRCert", "PRC", PRCert_fields, PRCert_keys, data::record_ops<PRCertRecord>(), &Access_PRCert};
inline constexpr data::Key PRC_KEYCERTIFIEDID{&PRCert_file, 0};
inline thread_local PRCertRecord PRC;
inline data::FileManager& Access_PRCert() {
    thread_local data::FileManager m(PRCert_file, &PRC, "PRCert", "PRC");
    return m;
}
inline data::RelationManager& Relate_PRCert() {
    return data::relate(Access_PRCert());
}

}  // namespace qal

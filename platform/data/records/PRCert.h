/*
 * Defines a record that is looked up by a text identifier, with the tables that describe it to the
 * data layer. The buffer PRC and the manager from Access_PRCert are both per thread, so values
 * loaded on one thread are not seen on another.
 */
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
    // Sixteen bits, where PRCTDetRecord, PRCTableRecord and PRDDepRecord use 32 for the same name:
    // assigning 70000 here would leave 4464.
    std::uint16_t RECORDID = 0;
    double REGULARRATE = 0;

    PRCertRecord();
    PRCertRecord(const PRCertRecord&);
    PRCertRecord(PRCertRecord&&) noexcept;
    PRCertRecord& operator=(const PRCertRecord&);
    PRCertRecord& operator=(PRCertRecord&&) noexcept;
    ~PRCertRecord();
};

extern const data::FieldDef PRCert_fields[6];
extern const data::FileDef PRCert_file;
extern const data::KeyDef PRCert_keys[1];
inline constexpr data::Key PRC_KEYCERTIFIEDID{&PRCert_file, 0};
extern thread_local PRCertRecord PRC;
data::FileManager& Access_PRCert();
data::RelationManager& Relate_PRCert();

}  // namespace qal

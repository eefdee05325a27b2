/*
 * Holds a rate for a combination of job, cost code and employee, and ties that record to its file,
 * its one key and a per-thread buffer.
 */
#pragma once
// Data file JCPIECE (prefix JCPW). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct JCPIECERecord {
    qal::FixedString<10> JobID;
    qal::FixedString<14> CostCode;
    std::uint32_t EmployeeID = 0;
    // A double holds most decimal fractions only approximately: 0.1 has no exact binary form.
    // Comparing two computed rates with == can therefore fail where the printed values look equal.
    double Rate = 0;

    JCPIECERecord();
    JCPIECERecord(const JCPIECERecord&);
    JCPIECERecord(JCPIECERecord&&) noexcept;
    JCPIECERecord& operator=(const JCPIECERecord&);
    JCPIECERecord& operator=(JCPIECERecord&&) noexcept;
    ~JCPIECERecord();
};

extern const data::FieldDef JCPIECE_fields[4];
extern const data::FileDef JCPIECE_file;
extern const data::KeyDef JCPIECE_keys[1];
// The number 0 is the position of KEYJOBEMPLOYEE in the key table.
inline constexpr data::Key JCPW_KEYJOBEMPLOYEE{&JCPIECE_file, 0};
extern thread_local JCPIECERecord JCPW;
data::FileManager& Access_JCPIECE();
data::RelationManager& Relate_JCPIECE();

}  // namespace qal

// Data file ARINVCP: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/ARINVCP.h"

namespace qal {

ARINVCPRecord::ARINVCPRecord() = default;
ARINVCPRecord::ARINVCPRecord(const ARINVCPRecord&) = default;
ARINVCPRecord::ARINVCPRecord(ARINVCPRecord&&) noexcept = default;
ARINVCPRecord& ARINVCPRecord::operator=(const ARINVCPRecord&) = default;
ARINVCPRecord& ARINVCPRecord::operator=(ARINVCPRecord&&) noexcept = default;
ARINVCPRecord::~ARINVCPRecord() = default;

// The sizes repeat the template arguments in ARINVCPRecord: 15, 2 for AMOUNT matches
// DecimalField<15, 2>. Both sides have to change together.
constinit const data::FieldDef ARINVCP_fields[5] = {
    data::field<&ARINVCPRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&ARINVCPRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&ARINVCPRecord::COMMISSIONID>("COMMISSIONID", data::FieldType::ULong),
    data::field<&ARINVCPRecord::TRANSID>("TRANSID", data::FieldType::ULong),
    data::field<&ARINVCPRecord::PRDETAILID>("PRDETAILID", data::FieldType::ULong),
};

namespace {
// Index 1, not 0, because AMOUNT comes first in ARINVCP_fields and RECORDID second.
constexpr data::KeyPart ARINVCP_key0[] = {{1, false}};
constexpr data::KeyPart ARINVCP_key1[] = {{2, false}};
// Index 4 is PRDETAILID; TRANSID at index 3 is skipped and belongs to no key.
constexpr data::KeyPart ARINVCP_key2[] = {{4, false}};
}  // namespace

// The order here fixes the numbers 0, 1 and 2 used by the ARICP_KEY constants in the header.
// RECORDID alone is flagged unique; one commission or PRDETAILID value may occur in several rows.
constinit const data::KeyDef ARINVCP_keys[3] = {
    {"KEYRECORDID", ARINVCP_key0, data::kUnique | data::kAutoNumber},
    {"KEYCOMMISSIONID", ARINVCP_key1, data::kDuplicates},
    {"KEYPRDETAILID", ARINVCP_key2, data::kDuplicates},
};

constinit const data::FileDef ARINVCP_file{
    "ARINVCP", "ARICP", ARINVCP_fields, ARINVCP_keys, data::record_ops<ARINVCPRecord>(), &Access_ARINVCP};
thread_local ARINVCPRecord ARICP;
data::FileManager& Access_ARINVCP() {
    // Taking &ARICP here yields the address of the calling thread's buffer, so managers on two
    // threads never share a record.
    thread_local data::FileManager m(ARINVCP_file, &ARICP, "ARINVCP", "ARICP");
    return m;
}
data::RelationManager& Relate_ARINVCP() {
    return data::relate(Access_ARINVCP());
}

}  // namespace qal

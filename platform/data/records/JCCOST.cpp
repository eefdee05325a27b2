// Data file JCCOST: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/JCCOST.h"

namespace qal {

JCCOSTRecord::JCCOSTRecord() = default;
JCCOSTRecord::JCCOSTRecord(const JCCOSTRecord&) = default;
JCCOSTRecord::JCCOSTRecord(JCCOSTRecord&&) noexcept = default;
JCCOSTRecord& JCCOSTRecord::operator=(const JCCOSTRecord&) = default;
JCCOSTRecord& JCCOSTRecord::operator=(JCCOSTRecord&&) noexcept = default;
JCCOSTRecord::~JCCOSTRecord() = default;

// Amount fields use 15, 2 and the piecework rate 9, 2, repeating the DecimalField arguments in the
// record. Names are spelled as in the struct, including the mix of COSTCODE and CostType.
constinit const data::FieldDef JCCOST_fields[12] = {
    data::field<&JCCOSTRecord::COSTCODE>("COSTCODE", data::FieldType::Text, 14),
    data::field<&JCCOSTRecord::DESCRIPTION>("DESCRIPTION", data::FieldType::Text, 100),
    data::field<&JCCOSTRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&JCCOSTRecord::CostType>("CostType", data::FieldType::Text, 4),
    data::field<&JCCOSTRecord::CostToDate>("CostToDate", data::FieldType::Decimal, 15, 2),
    data::field<&JCCOSTRecord::WCID>("WCID", data::FieldType::Text, 8),
    data::field<&JCCOSTRecord::LiabID>("LiabID", data::FieldType::Text, 8),
    data::field<&JCCOSTRecord::CertID>("CertID", data::FieldType::Text, 8),
    data::field<&JCCOSTRecord::LaborClass>("LaborClass", data::FieldType::Text, 20),
    data::field<&JCCOSTRecord::FRTable>("FRTable", data::FieldType::UShort),
    data::field<&JCCOSTRecord::PieceworkRate>("PieceworkRate", data::FieldType::Decimal, 9, 2),
    data::field<&JCCOSTRecord::CurrentBudget>("CurrentBudget", data::FieldType::Decimal, 15, 2),
};

namespace {
// Parts in order are field 2 JobID, field 0 COSTCODE and field 3 CostType. With job first, the
// rows of one job fall together, then by cost code within it, then by type.
constexpr data::KeyPart JCCOST_key0[] = {{2, false}, {0, false}, {3, false}};
// Field 2 again: JobID alone, the same field that leads the key above.
constexpr data::KeyPart JCCOST_key1[] = {{2, false}};
}  // namespace

// The job, code and type combination is not flagged unique, so two rows with the same three values
// are allowed by this definition. JCC_KEYJOBCODETYPE relies on row 0 and JCC_KEYJOBID on row 1.
constinit const data::KeyDef JCCOST_keys[2] = {
    {"KEYJOBCODETYPE", JCCOST_key0, data::kDuplicates},
    {"KEYJOBID", JCCOST_key1, data::kDuplicates},
};

constinit const data::FileDef JCCOST_file{
    "JCCOST", "JCC", JCCOST_fields, JCCOST_keys, data::record_ops<JCCOSTRecord>(), &Access_JCCOST};
thread_local JCCOSTRecord JCC;
data::FileManager& Access_JCCOST() {
    thread_local data::FileManager m(JCCOST_file, &JCC, "JCCOST", "JCC");
    return m;
}
// The manager comes from the calling thread, so the relation is set up for that thread's JCC
// buffer.
data::RelationManager& Relate_JCCOST() {
    return data::relate(Access_JCCOST());
}

}  // namespace qal

// Data file PRLiab: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRLiab.h"

namespace qal {

PRLiabRecord::PRLiabRecord() = default;
PRLiabRecord::PRLiabRecord(const PRLiabRecord&) = default;
PRLiabRecord::PRLiabRecord(PRLiabRecord&&) noexcept = default;
PRLiabRecord& PRLiabRecord::operator=(const PRLiabRecord&) = default;
PRLiabRecord& PRLiabRecord::operator=(PRLiabRecord&&) noexcept = default;
PRLiabRecord::~PRLiabRecord() = default;

constinit const data::FieldDef PRLiab_fields[3] = {
    data::field<&PRLiabRecord::Description>("Description", data::FieldType::Text, 30),
    data::field<&PRLiabRecord::LBID>("LBID", data::FieldType::Text, 8),
    data::field<&PRLiabRecord::RECORDID>("RECORDID", data::FieldType::UShort),
};

namespace {
constexpr data::KeyPart PRLiab_key0[] = {{1, false}};
}  // namespace

constinit const data::KeyDef PRLiab_keys[1] = {
    {"KEYLBID", PRLiab_key0, data::kUnique},
};

constinit const data::FileDef PRLiab_file{
    "PRLiab", "PRL", PRLiab_fields, PRLiab_keys, data::record_ops<PRLiabRecord>(), &Access_PRLiab};
thread_local PRLiabRecord PRL;
data::FileManager& Access_PRLiab() {
    thread_local data::FileManager m(PRLiab_file, &PRL, "PRLiab", "PRL");
    return m;
}
data::RelationManager& Relate_PRLiab() {
    return data::relate(Access_PRLiab());
}

}  // namespace qal

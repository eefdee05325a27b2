// Data file PROther: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PROther.h"

namespace qal {

// A new record has its integer members at 0, RECORDID among them, so a nonzero RECORDID has been
// set after construction.
PROtherRecord::PROtherRecord() = default;
PROtherRecord::PROtherRecord(const PROtherRecord&) = default;
PROtherRecord::PROtherRecord(PROtherRecord&&) noexcept = default;
PROtherRecord& PROtherRecord::operator=(const PROtherRecord&) = default;
PROtherRecord& PROtherRecord::operator=(PROtherRecord&&) noexcept = default;
PROtherRecord::~PROtherRecord() = default;

// Thirty-two entries in member order, counted from 0. Any entry added or removed before RECORDID
// moves it away from index 24, and PROther_key1 would then name a different field without a
// compile error. Sizes repeat the member templates, as with 14 for CostCode and 40 for
// Description.
constinit const data::FieldDef PROther_fields[32] = {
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

namespace {
// Index 2 is Description, after CertID at 0 and CostCode at 1.
constexpr data::KeyPart PROther_key0[] = {{2, false}};
// Index 24 is RECORDID: the three leading text fields take 0 to 2, the ten EXEMPT fields 3 to 12,
// FRINGETABLE to Locality2 13 to 18, and the five NO fields 19 to 23.
constexpr data::KeyPart PROther_key1[] = {{24, false}};
}  // namespace

// The description key comes first here and the numbered key second, so position 0 is not the
// unique key as it is in PRLimits and PRLocal. Use the named constants instead of assuming a
// position. Descriptions may repeat; a single record is identified by RECORDID.
constinit const data::KeyDef PROther_keys[2] = {
    {"KEYDESCRIPTION", PROther_key0, data::kDuplicates},
    {"KEYRECORDID", PROther_key1, data::kAutoNumber | data::kUnique},
};

// The field and key arrays are defined above in this same file, and the descriptor refers to them,
// so the three have to be kept in step.
constinit const data::FileDef PROther_file{
    "PROther", "PRO", PROther_fields, PROther_keys, data::record_ops<PROtherRecord>(), &Access_PROther};
thread_local PROtherRecord PRO;
// Hands out a reference to an object that lives as long as the calling thread; do not store it
// where another thread or a later one might use it.
data::FileManager& Access_PROther() {
    thread_local data::FileManager m(PROther_file, &PRO, "PROther", "PRO");
    return m;
}
data::RelationManager& Relate_PROther() {
    return data::relate(Access_PROther());
}

}  // namespace qal

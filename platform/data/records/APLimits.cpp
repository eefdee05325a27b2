// Data file APLimits: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/APLimits.h"

namespace qal {

// Defining these here keeps the copying of eight text members out of the units that include the
// header.
APLimitsRecord::APLimitsRecord() = default;
APLimitsRecord::APLimitsRecord(const APLimitsRecord&) = default;
APLimitsRecord::APLimitsRecord(APLimitsRecord&&) noexcept = default;
APLimitsRecord& APLimitsRecord::operator=(const APLimitsRecord&) = default;
APLimitsRecord& APLimitsRecord::operator=(APLimitsRecord&&) noexcept = default;
APLimitsRecord::~APLimitsRecord() = default;

// The ids stand last in this table: LIMITID is field 8 and REPORT field 0, and the key parts below
// rely on those places. Each text length repeats the FixedString size of its member, so widening
// one, say NameFrom from 50, takes a change in both.
constinit const data::FieldDef APLimits_fields[10] = {
    data::field<&APLimitsRecord::REPORT>("REPORT", data::FieldType::Text, 30),
    data::field<&APLimitsRecord::REPORTTITLE>("REPORTTITLE", data::FieldType::Text, 40),
    data::field<&APLimitsRecord::NameFrom>("NameFrom", data::FieldType::Text, 50),
    data::field<&APLimitsRecord::NameTo>("NameTo", data::FieldType::Text, 50),
    data::field<&APLimitsRecord::LienCPFilename>("LienCPFilename", data::FieldType::Text, 250),
    data::field<&APLimitsRecord::LienUPFilename>("LienUPFilename", data::FieldType::Text, 250),
    data::field<&APLimitsRecord::LIENCFFILENAME>("LIENCFFILENAME", data::FieldType::Text, 250),
    data::field<&APLimitsRecord::LienUFFilename>("LienUFFilename", data::FieldType::Text, 250),
    data::field<&APLimitsRecord::LIMITID>("LIMITID", data::FieldType::ULong),
    data::field<&APLimitsRecord::VendorFrom>("VendorFrom", data::FieldType::Long),
};

namespace {
// Counting from 0, field 8 is LIMITID, the ninth entry.
constexpr data::KeyPart APLimits_key0[] = {{8, false}};
constexpr data::KeyPart APLimits_key1[] = {{0, false}};
}  // namespace

// LIMITID is flagged unique and auto-numbered; REPORT allows duplicates, so one report name may
// have several records. KEYLIMITID is key 0 although its field is number 8, because keys are
// numbered by their place here.
constinit const data::KeyDef APLimits_keys[2] = {
    {"KEYLIMITID", APLimits_key0, data::kUnique | data::kAutoNumber},
    {"KEYREPORT", APLimits_key1, data::kDuplicates},
};

// The name and prefix are given again to the manager below, and the two places have to agree.
constinit const data::FileDef APLimits_file{
    "APLimits", "APL", APLimits_fields, APLimits_keys, data::record_ops<APLimitsRecord>(), &Access_APLimits};
thread_local APLimitsRecord APL;
// Taking the address of APL ties the manager to this thread's buffer; the reference returned is
// good until the thread ends.
data::FileManager& Access_APLimits() {
    thread_local data::FileManager m(APLimits_file, &APL, "APLimits", "APL");
    return m;
}
data::RelationManager& Relate_APLimits() {
    return data::relate(Access_APLimits());
}

}  // namespace qal

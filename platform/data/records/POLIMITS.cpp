// Data file POLIMITS: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/POLIMITS.h"

namespace qal {

POLIMITSRecord::POLIMITSRecord() = default;
POLIMITSRecord::POLIMITSRecord(const POLIMITSRecord&) = default;
POLIMITSRecord::POLIMITSRecord(POLIMITSRecord&&) noexcept = default;
POLIMITSRecord& POLIMITSRecord::operator=(const POLIMITSRecord&) = default;
POLIMITSRecord& POLIMITSRecord::operator=(POLIMITSRecord&&) noexcept = default;
POLIMITSRecord::~POLIMITSRecord() = default;

// Each row ties a column name to a struct member and repeats its text width, so Report is 30 here
// and FixedString<30> in the struct. Change both together.
constinit const data::FieldDef POLIMITS_fields[10] = {
    data::field<&POLIMITSRecord::LimitID>("LimitID", data::FieldType::ULong),
    data::field<&POLIMITSRecord::Report>("Report", data::FieldType::Text, 30),
    data::field<&POLIMITSRecord::ReportTitle>("ReportTitle", data::FieldType::Text, 40),
    data::field<&POLIMITSRecord::PrintLocalTaxInfo>("PrintLocalTaxInfo", data::FieldType::Byte),
    data::field<&POLIMITSRecord::PrintDeductionsInBox12>("PrintDeductionsInBox12", data::FieldType::Byte),
    data::field<&POLIMITSRecord::IncludeNonTaxInBox1>("IncludeNonTaxInBox1", data::FieldType::Byte),
    data::field<&POLIMITSRecord::OverrideDefault>("OverrideDefault", data::FieldType::Byte),
    data::field<&POLIMITSRecord::DeductNonSS>("DeductNonSS", data::FieldType::Byte),
    data::field<&POLIMITSRecord::DeductNonMC>("DeductNonMC", data::FieldType::Byte),
    data::field<&POLIMITSRecord::Include125>("Include125", data::FieldType::Byte),
};

namespace {
constexpr data::KeyPart POLIMITS_key0[] = {{0, false}};
// Report comes first, then ReportTitle, so rows of one report lie together in this key.
constexpr data::KeyPart POLIMITS_key1[] = {{1, false}, {2, false}};
}  // namespace

// The order sets the key numbers used by the POL_ constants. KEYREPORT combines kUnique with
// kNoCase, so two rows whose Report and ReportTitle differ just in letter case count as the same
// key.
constinit const data::KeyDef POLIMITS_keys[2] = {
    {"KEYLIMITID", POLIMITS_key0, data::kUnique | data::kAutoNumber},
    {"KEYREPORT", POLIMITS_key1, data::kUnique | data::kNoCase},
};

// The accessor's address is part of the definition, so code that holds just this table can reach
// the calling thread's manager.
constinit const data::FileDef POLIMITS_file{
    "POLIMITS", "POL", POLIMITS_fields, POLIMITS_keys, data::record_ops<POLIMITSRecord>(), &Access_POLIMITS};
thread_local POLIMITSRecord POL;
data::FileManager& Access_POLIMITS() {
    thread_local data::FileManager m(POLIMITS_file, &POL, "POLIMITS", "POL");
    return m;
}
// Asking for the manager first means it is built here if this thread has not used the file yet.
data::RelationManager& Relate_POLIMITS() {
    return data::relate(Access_POLIMITS());
}

}  // namespace qal

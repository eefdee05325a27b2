// Data file PRDed: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRDed.h"

namespace qal {

// Defaulting here still runs the member initializers from the header, so a new record starts with
// its integers and its double at zero.
PRDedRecord::PRDedRecord() = default;
PRDedRecord::PRDedRecord(const PRDedRecord&) = default;
PRDedRecord::PRDedRecord(PRDedRecord&&) noexcept = default;
PRDedRecord& PRDedRecord::operator=(const PRDedRecord&) = default;
PRDedRecord& PRDedRecord::operator=(PRDedRecord&&) noexcept = default;
PRDedRecord::~PRDedRecord() = default;

// The bound of 37 has to match the header and the number of rows. Too many rows will not compile,
// but too few need not be reported, because C++ value-initializes the remaining array elements
// where the type allows it. The row order is the struct's member order, and the mixed case of the
// quoted names follows the member spelling exactly.
constinit const data::FieldDef PRDed_fields[37] = {
    data::field<&PRDedRecord::Abbreviation>("Abbreviation", data::FieldType::Text, 6),
    data::field<&PRDedRecord::ACCRUAL>("ACCRUAL", data::FieldType::Byte),
    data::field<&PRDedRecord::APBATCHID>("APBATCHID", data::FieldType::UShort),
    data::field<&PRDedRecord::APCREATENEW>("APCREATENEW", data::FieldType::Byte),
    data::field<&PRDedRecord::BOX12CODE>("BOX12CODE", data::FieldType::Text, 2),
    data::field<&PRDedRecord::BOX12EMPLOYERCODE>("BOX12EMPLOYERCODE", data::FieldType::Text, 2),
    data::field<&PRDedRecord::Box14Description>("Box14Description", data::FieldType::Text, 20),
    data::field<&PRDedRecord::Box14EmployerDescription>("Box14EmployerDescription", data::FieldType::Text,
                                                        20),
    data::field<&PRDedRecord::CERTPRASSESSMENT>("CERTPRASSESSMENT", data::FieldType::Byte),
    data::field<&PRDedRecord::DEDNUMBER>("DEDNUMBER", data::FieldType::UShort),
    data::field<&PRDedRecord::Description>("Description", data::FieldType::Text, 25),
    data::field<&PRDedRecord::DIRECTDEPOSIT>("DIRECTDEPOSIT", data::FieldType::Byte),
    data::field<&PRDedRecord::EMPLOYERMATCH>("EMPLOYERMATCH", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTDISABILITY>("EXEMPTDISABILITY", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTFEDTAX>("EXEMPTFEDTAX", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTFEDUNEMP>("EXEMPTFEDUNEMP", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTLIABILITY>("EXEMPTLIABILITY", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTLOCALTAX>("EXEMPTLOCALTAX", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTMC>("EXEMPTMC", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTSS>("EXEMPTSS", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTSTATETAX>("EXEMPTSTATETAX", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTSTATEUNEMP>("EXEMPTSTATEUNEMP", data::FieldType::Byte),
    data::field<&PRDedRecord::EXEMPTWORKCOMP>("EXEMPTWORKCOMP", data::FieldType::Byte),
    data::field<&PRDedRecord::GLAccount>("GLAccount", data::FieldType::Text, 12),
    data::field<&PRDedRecord::LIMIT>("LIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PRDedRecord::LIMITBASE>("LIMITBASE", data::FieldType::Text, 10),
    data::field<&PRDedRecord::MATCHAPBATCHID>("MATCHAPBATCHID", data::FieldType::UShort),
    data::field<&PRDedRecord::MATCHAPCREATENEW>("MATCHAPCREATENEW", data::FieldType::Byte),
    data::field<&PRDedRecord::MatchGLAccount>("MatchGLAccount", data::FieldType::Text, 12),
    data::field<&PRDedRecord::MATCHLIMIT>("MATCHLIMIT", data::FieldType::Real),
    data::field<&PRDedRecord::MATCHLIMITCODE>("MATCHLIMITCODE", data::FieldType::Byte),
    data::field<&PRDedRecord::MATCHPERCENT>("MATCHPERCENT", data::FieldType::Decimal, 5, 1),
    data::field<&PRDedRecord::MATCHVENDORID>("MATCHVENDORID", data::FieldType::ULong),
    data::field<&PRDedRecord::REDUCELIMIT>("REDUCELIMIT", data::FieldType::Byte),
    data::field<&PRDedRecord::SECTION125>("SECTION125", data::FieldType::Byte),
    data::field<&PRDedRecord::TYPE>("TYPE", data::FieldType::Text, 25),
    data::field<&PRDedRecord::VENDORID>("VENDORID", data::FieldType::ULong),
};

namespace {
// Counting from 0 at Abbreviation, position 9 is DEDNUMBER. If a row were added above it, 9 would
// mean CERTPRASSESSMENT, and the unique key would silently be built on that byte.
constexpr data::KeyPart PRDed_key0[] = {{9, false}};
}  // namespace

// DEDNUMBER is unique but not auto-numbered, unlike the RECORDID keys of the neighbouring files,
// so code that adds a record has to supply a number not yet in use.
constinit const data::KeyDef PRDed_keys[1] = {
    {"KEYDEDNUMBER", PRDed_key0, data::kUnique},
};

// constinit makes the compiler reject a definition that would need code at startup, so other
// static objects can refer to this one whatever the initialization order. The definition and
// Access_PRDed refer to each other, which works because only the function's address is taken here
// and nothing is called.
constinit const data::FileDef PRDed_file{
    "PRDed", "PRD", PRDed_fields, PRDed_keys, data::record_ops<PRDedRecord>(), &Access_PRDed};
thread_local PRDedRecord PRD;
data::FileManager& Access_PRDed() {
    // Later calls on the same thread return this same manager, so state it keeps between calls is
    // shared by its callers.
    thread_local data::FileManager m(PRDed_file, &PRD, "PRDed", "PRD");
    return m;
}
data::RelationManager& Relate_PRDed() {
    // Going through Access_PRDed first means the file manager exists before the relation is asked
    // for, so callers need not call Access_PRDed themselves.
    return data::relate(Access_PRDed());
}

}  // namespace qal

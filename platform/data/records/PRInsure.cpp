// Data file PRInsure: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRInsure.h"

namespace qal {

PRInsureRecord::PRInsureRecord() = default;
PRInsureRecord::PRInsureRecord(const PRInsureRecord&) = default;
PRInsureRecord::PRInsureRecord(PRInsureRecord&&) noexcept = default;
PRInsureRecord& PRInsureRecord::operator=(const PRInsureRecord&) = default;
PRInsureRecord& PRInsureRecord::operator=(PRInsureRecord&&) noexcept = default;
PRInsureRecord::~PRInsureRecord() = default;

constinit const data::FieldDef PRInsure_fields[65] = {
    data::field<&PRInsureRecord::RecordID>("RecordID", data::FieldType::ULong),
    data::field<&PRInsureRecord::ProviderName>("ProviderName", data::FieldType::Text, 50),
    data::field<&PRInsureRecord::ProviderEIN>("ProviderEIN", data::FieldType::Text, 10),
    data::field<&PRInsureRecord::ProviderPhone>("ProviderPhone", data::FieldType::Text, 14),
    data::field<&PRInsureRecord::ProviderAddress>("ProviderAddress", data::FieldType::Text, 60),
    data::field<&PRInsureRecord::ProviderCity>("ProviderCity", data::FieldType::Text, 30),
    data::field<&PRInsureRecord::ProviderState>("ProviderState", data::FieldType::Text, 2),
    data::field<&PRInsureRecord::ProviderZip>("ProviderZip", data::FieldType::Text, 10),
    data::field<&PRInsureRecord::ProviderCountry>("ProviderCountry", data::FieldType::Text, 30),
    data::field<&PRInsureRecord::DGEName>("DGEName", data::FieldType::Text, 50),
    data::field<&PRInsureRecord::DGEEIN>("DGEEIN", data::FieldType::Text, 10),
    data::field<&PRInsureRecord::DGEAddress>("DGEAddress", data::FieldType::Text, 60),
    data::field<&PRInsureRecord::DGECity>("DGECity", data::FieldType::Text, 30),
    data::field<&PRInsureRecord::DGEState>("DGEState", data::FieldType::Text, 2),
    data::field<&PRInsureRecord::DGECountry>("DGECountry", data::FieldType::Text, 20),
    data::field<&PRInsureRecord::DGEZip>("DGEZip", data::FieldType::Text, 10),
    data::field<&PRInsureRecord::DGECONTACT>("DGECONTACT", data::FieldType::Text, 30),
    data::field<&PRInsureRecord::DGEContactFirst>("DGEContactFirst", data::FieldType::Text, 15),
    data::field<&PRInsureRecord::DGEContactMiddle>("DGEContactMiddle", data::FieldType::Text, 1),
    data::field<&PRInsureRecord::DGEContactLast>("DGEContactLast", data::FieldType::Text, 20),
    data::field<&PRInsureRecord::DGEContactSuffix>("DGEContactSuffix", data::FieldType::Text, 4),
    data::field<&PRInsureRecord::DGEPhone>("DGEPhone", data::FieldType::Text, 14),
    data::field<&PRInsureRecord::INSURANCECONTACT>("INSURANCECONTACT", data::FieldType::Text, 30),
    data::field<&PRInsureRecord::InsuranceContactFirst>("InsuranceContactFirst", data::FieldType::Text, 15),
    data::field<&PRInsureRecord::InsuranceContactMiddle>("InsuranceContactMiddle", data::FieldType::Text, 1),
    data::field<&PRInsureRecord::InsuranceContactLast>("InsuranceContactLast", data::FieldType::Text, 20),
    data::field<&PRInsureRecord::InsuranceContactSuffix>("InsuranceContactSuffix", data::FieldType::Text, 4),
    data::field<&PRInsureRecord::PersonTitle>("PersonTitle", data::FieldType::Text, 20),
    data::field<&PRInsureRecord::JuratSignaturePIN>("JuratSignaturePIN", data::FieldType::Text, 4),
    data::field<&PRInsureRecord::AUTHORITATIVETRANSMITTAL>("AUTHORITATIVETRANSMITTAL", data::FieldType::Byte),
    data::field<&PRInsureRecord::AGGREGATEDGROUP>("AGGREGATEDGROUP", data::FieldType::Byte),
    data::field<&PRInsureRecord::CERTIFICATIONOFELIGIBILITYA>("CERTIFICATIONOFELIGIBILITYA",
                                                              data::FieldType::Byte),
    data::field<&PRInsureRecord::CERTIFICATIONOFELIGIBILITYB>("CERTIFICATIONOFELIGIBILITYB",
                                                              data::FieldType::Byte),
    data::field<&PRInsureRecord::CERTIFICATIONOFELIGIBILITYC>("CERTIFICATIONOFELIGIBILITYC",
                                                              data::FieldType::Byte),
    data::field<&PRInsureRecord::CERTIFICATIONOFELIGIBILITYD>("CERTIFICATIONOFELIGIBILITYD",
                                                              data::FieldType::Byte),
    data::field<&PRInsureRecord::MinimumOffer>("MinimumOffer", data::FieldType::Text, 13),
    data::field<&PRInsureRecord::EMPLOYEECOUNTALL>("EMPLOYEECOUNTALL", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTALL>("FULLTIMECOUNTALL", data::FieldType::UShort),
    data::field<&PRInsureRecord::AggregatedIndicator>("AggregatedIndicator", data::FieldType::Text, 13),
    data::field<&PRInsureRecord::TransitionReliefIndicator>("TransitionReliefIndicator",
                                                            data::FieldType::Text, 13),
    data::field<&PRInsureRecord::TOTALALEFORMS>("TOTALALEFORMS", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTJAN>("EMPLOYEECOUNTJAN", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTFEB>("EMPLOYEECOUNTFEB", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTMAR>("EMPLOYEECOUNTMAR", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTAPR>("EMPLOYEECOUNTAPR", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTMAY>("EMPLOYEECOUNTMAY", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTJUN>("EMPLOYEECOUNTJUN", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTJUL>("EMPLOYEECOUNTJUL", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTAUG>("EMPLOYEECOUNTAUG", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTSEP>("EMPLOYEECOUNTSEP", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTOCT>("EMPLOYEECOUNTOCT", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTNOV>("EMPLOYEECOUNTNOV", data::FieldType::UShort),
    data::field<&PRInsureRecord::EMPLOYEECOUNTDEC>("EMPLOYEECOUNTDEC", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTJAN>("FULLTIMECOUNTJAN", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTFEB>("FULLTIMECOUNTFEB", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTMAR>("FULLTIMECOUNTMAR", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTAPR>("FULLTIMECOUNTAPR", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTMAY>("FULLTIMECOUNTMAY", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTJUN>("FULLTIMECOUNTJUN", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTJUL>("FULLTIMECOUNTJUL", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTAUG>("FULLTIMECOUNTAUG", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTSEP>("FULLTIMECOUNTSEP", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTOCT>("FULLTIMECOUNTOCT", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTNOV>("FULLTIMECOUNTNOV", data::FieldType::UShort),
    data::field<&PRInsureRecord::FULLTIMECOUNTDEC>("FULLTIMECOUNTDEC", data::FieldType::UShort),
};

namespace {
constexpr data::KeyPart PRInsure_key0[] = {{0, false}};
}  // namespace

constinit const data::KeyDef PRInsure_keys[1] = {
    {"KEYRECORDID", PRInsure_key0, data::kUnique | data::kAutoNumber},
};

constinit const data::FileDef PRInsure_file{
    "PRInsure", "PRIN", PRInsure_fields, PRInsure_keys, data::record_ops<PRInsureRecord>(), &Access_PRInsure};
thread_local PRInsureRecord PRIN;
data::FileManager& Access_PRInsure() {
    thread_local data::FileManager m(PRInsure_file, &PRIN, "PRInsure", "PRIN");
    return m;
}
data::RelationManager& Relate_PRInsure() {
    return data::relate(Access_PRInsure());
}

}  // namespace qal

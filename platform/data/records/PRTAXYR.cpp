// Data file PRTAXYR: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRTAXYR.h"

namespace qal {

PRTAXYRRecord::PRTAXYRRecord() = default;
PRTAXYRRecord::PRTAXYRRecord(const PRTAXYRRecord&) = default;
PRTAXYRRecord::PRTAXYRRecord(PRTAXYRRecord&&) noexcept = default;
PRTAXYRRecord& PRTAXYRRecord::operator=(const PRTAXYRRecord&) = default;
PRTAXYRRecord& PRTAXYRRecord::operator=(PRTAXYRRecord&&) noexcept = default;
PRTAXYRRecord::~PRTAXYRRecord() = default;

constinit const data::FieldDef PRTAXYR_fields[25] = {
    data::field<&PRTAXYRRecord::EFFECTIVEDATE>("EFFECTIVEDATE", data::FieldType::Date),
    data::field<&PRTAXYRRecord::EXEMPTIONAMOUNT>("EXEMPTIONAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTAXYRRecord::FEDUNEMPLIMIT>("FEDUNEMPLIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTAXYRRecord::FEDUNEMPRATE>("FEDUNEMPRATE", data::FieldType::Decimal, 5, 3),
    data::field<&PRTAXYRRecord::MARRIEDEXEMPTION>("MARRIEDEXEMPTION", data::FieldType::Decimal, 15, 2),
    data::field<&PRTAXYRRecord::MARRIEDSTDDEDUCTION>("MARRIEDSTDDEDUCTION", data::FieldType::Decimal, 15, 2),
    data::field<&PRTAXYRRecord::MCADDITIONALRATE>("MCADDITIONALRATE", data::FieldType::Decimal, 5, 2),
    data::field<&PRTAXYRRecord::MCADDITIONALTHRESHOLD>("MCADDITIONALTHRESHOLD", data::FieldType::ULong),
    data::field<&PRTAXYRRecord::MCLIMIT>("MCLIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTAXYRRecord::MCRATE>("MCRATE", data::FieldType::Decimal, 5, 3),
    data::field<&PRTAXYRRecord::MODIFIEDDATE>("MODIFIEDDATE", data::FieldType::Date),
    data::field<&PRTAXYRRecord::MODIFIEDTIME>("MODIFIEDTIME", data::FieldType::Time),
    data::field<&PRTAXYRRecord::NONRESIDENTALIENAMOUNT>("NONRESIDENTALIENAMOUNT", data::FieldType::Decimal, 9,
                                                        2),
    data::field<&PRTAXYRRecord::NONRESIDENTALIENAMOUNT2020>("NONRESIDENTALIENAMOUNT2020",
                                                            data::FieldType::Decimal, 9, 2),
    data::field<&PRTAXYRRecord::RECORDID>("RECORDID", data::FieldType::Long),
    data::field<&PRTAXYRRecord::SINGLEEXEMPTION>("SINGLEEXEMPTION", data::FieldType::Decimal, 15, 2),
    data::field<&PRTAXYRRecord::SINGLESTDDEDUCTION>("SINGLESTDDEDUCTION", data::FieldType::Decimal, 15, 2),
    data::field<&PRTAXYRRecord::SSLIMIT>("SSLIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTAXYRRecord::SSRATE>("SSRATE", data::FieldType::Decimal, 5, 3),
    data::field<&PRTAXYRRecord::SSRATE2>("SSRATE2", data::FieldType::Decimal, 5, 3),
    data::field<&PRTAXYRRecord::T2EMPLELIMIT>("T2EMPLELIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTAXYRRecord::T2EMPLERATE>("T2EMPLERATE", data::FieldType::Decimal, 5, 3),
    data::field<&PRTAXYRRecord::T2EMPLRLIMIT>("T2EMPLRLIMIT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTAXYRRecord::T2EMPLRRATE>("T2EMPLRRATE", data::FieldType::Decimal, 5, 3),
    data::field<&PRTAXYRRecord::YEAR>("YEAR", data::FieldType::Long),
};

namespace {
constexpr data::KeyPart PRTAXYR_key0[] = {{24, false}};
}  // namespace

constinit const data::KeyDef PRTAXYR_keys[1] = {
    {"KEYYEAR", PRTAXYR_key0, data::kUnique},
};

constinit const data::FileDef PRTAXYR_file{
    "PRTAXYR", "PRTY", PRTAXYR_fields, PRTAXYR_keys, data::record_ops<PRTAXYRRecord>(), &Access_PRTAXYR};
thread_local PRTAXYRRecord PRTY;
data::FileManager& Access_PRTAXYR() {
    thread_local data::FileManager m(PRTAXYR_file, &PRTY, "PRTAXYR", "PRTY");
    return m;
}
data::RelationManager& Relate_PRTAXYR() {
    return data::relate(Access_PRTAXYR());
}

}  // namespace qal

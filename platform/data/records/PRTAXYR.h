#pragma once
// Data file PRTAXYR (prefix PRTY). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTAXYRRecord {
    qal::Day EFFECTIVEDATE = 0;
    qal::DecimalField<15, 2> EXEMPTIONAMOUNT;
    qal::DecimalField<15, 2> FEDUNEMPLIMIT;
    qal::DecimalField<5, 3> FEDUNEMPRATE;
    qal::DecimalField<15, 2> MARRIEDEXEMPTION;
    qal::DecimalField<15, 2> MARRIEDSTDDEDUCTION;
    qal::DecimalField<5, 2> MCADDITIONALRATE;
    std::uint32_t MCADDITIONALTHRESHOLD = 0;
    qal::DecimalField<15, 2> MCLIMIT;
    qal::DecimalField<5, 3> MCRATE;
    qal::Day MODIFIEDDATE = 0;
    qal::Time MODIFIEDTIME = 0;
    qal::DecimalField<9, 2> NONRESIDENTALIENAMOUNT;
    qal::DecimalField<9, 2> NONRESIDENTALIENAMOUNT2020;
    std::int32_t RECORDID = 0;
    qal::DecimalField<15, 2> SINGLEEXEMPTION;
    qal::DecimalField<15, 2> SINGLESTDDEDUCTION;
    qal::DecimalField<15, 2> SSLIMIT;
    qal::DecimalField<5, 3> SSRATE;
    qal::DecimalField<5, 3> SSRATE2;
    qal::DecimalField<15, 2> T2EMPLELIMIT;
    qal::DecimalField<5, 3> T2EMPLERATE;
    qal::DecimalField<15, 2> T2EMPLRLIMIT;
    qal::DecimalField<5, 3> T2EMPLRRATE;
    std::int32_t YEAR = 0;
};

data::FileManager& Access_PRTAXYR();
inline constexpr data::FieldDef PRTAXYR_fields[] = {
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
inline constexpr data::KeyPart PRTAXYR_key0[] = {{24, false}};
inline constexpr data::KeyDef PRTAXYR_keys[] = {
    {"KEYYEAR", PRTAXYR_key0, data::kUnique},
};
inline constexpr data::FileDef PRTAXYR_file{
    "PRTAXYR", "PRTY", PRTAXYR_fields, PRTAXYR_keys, data::record_ops<PRTAXYRRecord>(), &Access_PRTAXYR};
inline constexpr data::Key PRTY_KEYYEAR{&PRTAXYR_file, 0};
inline thread_local PRTAXYRRecord PRTY;
inline data::FileManager& Access_PRTAXYR() {
    thread_local data::FileManager m(PRTAXYR_file, &PRTY, "PRTAXYR", "PRTY");
    return m;
}
inline data::RelationManager& Relate_PRTAXYR() {
    return data::relate(Access_PRTAXYR());
}

}  // namespace qal

// Data file PRPriorL: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRPriorL.h"

namespace qal {

PRPriorLRecord::PRPriorLRecord() = default;
PRPriorLRecord::PRPriorLRecord(const PRPriorLRecord&) = default;
PRPriorLRecord::PRPriorLRecord(PRPriorLRecord&&) noexcept = default;
PRPriorLRecord& PRPriorLRecord::operator=(const PRPriorLRecord&) = default;
PRPriorLRecord& PRPriorLRecord::operator=(PRPriorLRecord&&) noexcept = default;
PRPriorLRecord::~PRPriorLRecord() = default;

constinit const data::FieldDef PRPriorL_fields[44] = {
    data::field<&PRPriorLRecord::EarningsYear>("EarningsYear", data::FieldType::UShort),
    data::field<&PRPriorLRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PRPriorLRecord::LocalityID>("LocalityID", data::FieldType::Text, 5),
    data::field<&PRPriorLRecord::RECORDID>("RECORDID", data::FieldType::ULong),
    data::field<&PRPriorLRecord::Q1LocalGross>("Q1LocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q1LocalGrossUser>("Q1LocalGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q2LocalGross>("Q2LocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q2LocalGrossUser>("Q2LocalGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q3LocalGross>("Q3LocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q3LocalGrossUser>("Q3LocalGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q4LocalGross>("Q4LocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q4LocalGrossUser>("Q4LocalGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::YTDLocalGross>("YTDLocalGross", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::YTDLocalGrossUser>("YTDLocalGrossUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q1LocalNonTaxableDed>("Q1LocalNonTaxableDed", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorLRecord::Q1LocalNonTaxableDedUser>("Q1LocalNonTaxableDedUser",
                                                           data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q2LocalNonTaxableDed>("Q2LocalNonTaxableDed", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorLRecord::Q2LocalNonTaxableDedUser>("Q2LocalNonTaxableDedUser",
                                                           data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q3LocalNonTaxableDed>("Q3LocalNonTaxableDed", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorLRecord::Q3LocalNonTaxableDedUser>("Q3LocalNonTaxableDedUser",
                                                           data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q4LocalNonTaxableDed>("Q4LocalNonTaxableDed", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorLRecord::Q4LocalNonTaxableDedUser>("Q4LocalNonTaxableDedUser",
                                                           data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::YTDLocalNonTaxableDed>("YTDLocalNonTaxableDed", data::FieldType::Decimal, 15,
                                                        2),
    data::field<&PRPriorLRecord::YTDLocalNonTaxableDedUser>("YTDLocalNonTaxableDedUser",
                                                            data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q1LocalOtherPay>("Q1LocalOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q1LocalOtherPayUser>("Q1LocalOtherPayUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q2LocalOtherPay>("Q2LocalOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q2LocalOtherPayUser>("Q2LocalOtherPayUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q3LocalOtherPay>("Q3LocalOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q3LocalOtherPayUser>("Q3LocalOtherPayUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q4LocalOtherPay>("Q4LocalOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q4LocalOtherPayUser>("Q4LocalOtherPayUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::YTDLocalOtherPay>("YTDLocalOtherPay", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::YTDLocalOtherPayUser>("YTDLocalOtherPayUser", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRPriorLRecord::Q1LocalTax>("Q1LocalTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q1LocalTaxUser>("Q1LocalTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q2LocalTax>("Q2LocalTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q2LocalTaxUser>("Q2LocalTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q3LocalTax>("Q3LocalTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q3LocalTaxUser>("Q3LocalTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q4LocalTax>("Q4LocalTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::Q4LocalTaxUser>("Q4LocalTaxUser", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::YTDLocalTax>("YTDLocalTax", data::FieldType::Decimal, 15, 2),
    data::field<&PRPriorLRecord::YTDLocalTaxUser>("YTDLocalTaxUser", data::FieldType::Decimal, 15, 2),
};

namespace {
constexpr data::KeyPart PRPriorL_key0[] = {{3, false}};
constexpr data::KeyPart PRPriorL_key1[] = {{1, false}, {2, false}, {0, false}};
constexpr data::KeyPart PRPriorL_key2[] = {{1, false}, {0, false}};
}  // namespace

constinit const data::KeyDef PRPriorL_keys[3] = {
    {"KEYRECORDID", PRPriorL_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEELOCALITYYEAR", PRPriorL_key1, data::kDuplicates},
    {"KEYEMPLOYEEYEAR", PRPriorL_key2, data::kDuplicates},
};

constinit const data::FileDef PRPriorL_file{
    "PRPriorL", "PRPL", PRPriorL_fields, PRPriorL_keys, data::record_ops<PRPriorLRecord>(), &Access_PRPriorL};
thread_local PRPriorLRecord PRPL;
data::FileManager& Access_PRPriorL() {
    thread_local data::FileManager m(PRPriorL_file, &PRPL, "PRPriorL", "PRPL");
    return m;
}
data::RelationManager& Relate_PRPriorL() {
    return data::relate(Access_PRPriorL());
}

}  // namespace qal

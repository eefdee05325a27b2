#pragma once
// Data file PRPriorL (prefix PRPL). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRPriorLRecord {
    std::uint16_t EarningsYear = 0;
    std::uint32_t EmployeeID = 0;
    qal::FixedString<5> LocalityID;
    std::uint32_t RECORDID = 0;
    qal::DecimalField<15, 2> Q1LocalGross;
    qal::DecimalField<15, 2> Q1LocalGrossUser;
    qal::DecimalField<15, 2> Q2LocalGross;
    qal::DecimalField<15, 2> Q2LocalGrossUser;
    qal::DecimalField<15, 2> Q3LocalGross;
    qal::DecimalField<15, 2> Q3LocalGrossUser;
    qal::DecimalField<15, 2> Q4LocalGross;
    qal::DecimalField<15, 2> Q4LocalGrossUser;
    qal::DecimalField<15, 2> YTDLocalGross;
    qal::DecimalField<15, 2> YTDLocalGrossUser;
    qal::DecimalField<15, 2> Q1LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q1LocalNonTaxableDedUser;
    qal::DecimalField<15, 2> Q2LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q2LocalNonTaxableDedUser;
    qal::DecimalField<15, 2> Q3LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q3LocalNonTaxableDedUser;
    qal::DecimalField<15, 2> Q4LocalNonTaxableDed;
    qal::DecimalField<15, 2> Q4LocalNonTaxableDedUser;
    qal::DecimalField<15, 2> YTDLocalNonTaxableDed;
    qal::DecimalField<15, 2> YTDLocalNonTaxableDedUser;
    qal::DecimalField<15, 2> Q1LocalOtherPay;
    qal::DecimalField<15, 2> Q1LocalOtherPayUser;
    qal::DecimalField<15, 2> Q2LocalOtherPay;
    qal::DecimalField<15, 2> Q2LocalOtherPayUser;
    qal::DecimalField<15, 2> Q3LocalOtherPay;
    qal::DecimalField<15, 2> Q3LocalOtherPayUser;
    qal::DecimalField<15, 2> Q4LocalOtherPay;
    qal::DecimalField<15, 2> Q4LocalOtherPayUser;
    qal::DecimalField<15, 2> YTDLocalOtherPay;
    qal::DecimalField<15, 2> YTDLocalOtherPayUser;
    qal::DecimalField<15, 2> Q1LocalTax;
    qal::DecimalField<15, 2> Q1LocalTaxUser;
    qal::DecimalField<15, 2> Q2LocalTax;
    qal::DecimalField<15, 2> Q2LocalTaxUser;
    qal::DecimalField<15, 2> Q3LocalTax;
    qal::DecimalField<15, 2> Q3LocalTaxUser;
    qal::DecimalField<15, 2> Q4LocalTax;
    qal::DecimalField<15, 2> Q4LocalTaxUser;
    qal::DecimalField<15, 2> YTDLocalTax;
    qal::DecimalField<15, 2> YTDLocalTaxUser;
};

data::FileManager& Access_PRPriorL();
inline constexpr data::FieldDef PRPriorL_fields[] = {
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
inline constexpr data::KeyPart PRPriorL_key0[] = {{3, false}};
inline constexpr data::KeyPart PRPriorL_key1[] = {{1, false}, {2, false}, {0, false}};
inline constexpr data::KeyPart PRPriorL_key2[] = {{1, false}, {0, false}};
inline constexpr data::KeyDef PRPriorL_keys[] = {
    {"KEYRECORDID", PRPriorL_key0, data::kUnique | data::kAutoNumber},
    {"KEYEMPLOYEELOCALITYYEAR", PRPriorL_key1, data::kDuplicates},
    {"KEYEMPLOYEEYEAR", PRPriorL_key2, data::kDuplicates},
};
inline constexpr data::FileDef PRPriorL_file{
    "PRPriorL", "PRPL", PRPriorL_fields, PRPriorL_keys, data::record_ops<PRPriorLRecord>(), &Access_PRPriorL};
inline constexpr data::Key PRPL_KEYRECORDID{&PRPriorL_file, 0};
inline constexpr data::Key PRPL_KEYEMPLOYEELOCALITYYEAR{&PRPriorL_file, 1};
inline constexpr data::Key PRPL_KEYEMPLOYEEYEAR{&PRPriorL_file, 2};
inline thread_local PRPriorLRecord PRPL;
inline data::FileManager& Access_PRPriorL() {
    thread_local data::FileManager m(PRPriorL_file, &PRPL, "PRPriorL", "PRPL");
    return m;
}
inline data::RelationManager& Relate_PRPriorL() {
    return data::relate(Access_PRPriorL());
}

}  // namespace qal

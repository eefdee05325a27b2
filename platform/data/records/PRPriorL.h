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
    qal::Decimal Q1LocalGross;
    qal::Decimal Q1LocalGrossUser;
    qal::Decimal Q2LocalGross;
    qal::Decimal Q2LocalGrossUser;
    qal::Decimal Q3LocalGross;
    qal::Decimal Q3LocalGrossUser;
    qal::Decimal Q4LocalGross;
    qal::Decimal Q4LocalGrossUser;
    qal::Decimal YTDLocalGross;
    qal::Decimal YTDLocalGrossUser;
    qal::Decimal Q1LocalNonTaxableDed;
    qal::Decimal Q1LocalNonTaxableDedUser;
    qal::Decimal Q2LocalNonTaxableDed;
    qal::Decimal Q2LocalNonTaxableDedUser;
    qal::Decimal Q3LocalNonTaxableDed;
    qal::Decimal Q3LocalNonTaxableDedUser;
    qal::Decimal Q4LocalNonTaxableDed;
    qal::Decimal Q4LocalNonTaxableDedUser;
    qal::Decimal YTDLocalNonTaxableDed;
    qal::Decimal YTDLocalNonTaxableDedUser;
    qal::Decimal Q1LocalOtherPay;
    qal::Decimal Q1LocalOtherPayUser;
    qal::Decimal Q2LocalOtherPay;
    qal::Decimal Q2LocalOtherPayUser;
    qal::Decimal Q3LocalOtherPay;
    qal::Decimal Q3LocalOtherPayUser;
    qal::Decimal Q4LocalOtherPay;
    qal::Decimal Q4LocalOtherPayUser;
    qal::Decimal YTDLocalOtherPay;
    qal::Decimal YTDLocalOtherPayUser;
    qal::Decimal Q1LocalTax;
    qal::Decimal Q1LocalTaxUser;
    qal::Decimal Q2LocalTax;
    qal::Decimal Q2LocalTaxUser;
    qal::Decimal Q3LocalTax;
    qal::Decimal Q3LocalTaxUser;
    qal::Decimal Q4LocalTax;
    qal::Decimal Q4LocalTaxUser;
    qal::Decimal YTDLocalTax;
    qal::Decimal YTDLocalTaxUser;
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

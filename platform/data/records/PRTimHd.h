#pragma once
// Data file PRTimHd (prefix PRTH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTimHdRecord {
    qal::DecimalField<15, 2> ADDITIONALMCWITH;
    std::uint8_t ATTACHMENTS = 0;
    qal::FixedString<10> BatchID;
    qal::Day CHECKDATE = 0;
    qal::FixedString<15> CheckNo;
    std::uint32_t EmployeeID = 0;
    qal::Day ENDDATE = 0;
    qal::DecimalField<15, 2> FEDERAL;
    std::uint8_t FICAMATCH = 0;
    qal::DecimalField<15, 2> LOCAL;
    qal::DecimalField<15, 2> MEDICARE;
    qal::DecimalField<15, 2> NETPAY;
    qal::DecimalField<15, 2> SDI;
    qal::DecimalField<15, 2> SOCSEC;
    qal::DecimalField<15, 2> STATE;
    qal::DecimalField<15, 2> TARGETSALARY;
    qal::DecimalField<15, 2> TIER2;
    std::uint32_t TimesheetID = 0;
    qal::DecimalField<7, 2> TOTALHOURS;
    qal::FixedString<1> TYPE;
    std::uint16_t VOIDBATCH = 0;
    qal::FixedString<30> VOIDREASON;
    qal::FixedString<1> VOIDTYPE;
    std::uint32_t VOIDTRANSID = 0;
    std::uint8_t PIECEWORK = 0;
    std::uint8_t INSTANTCHECK = 0;
};

data::FileManager& Access_PRTimHd();
inline constexpr data::FieldDef PRTimHd_fields[] = {
    data::field<&PRTimHdRecord::ADDITIONALMCWITH>("ADDITIONALMCWITH", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::ATTACHMENTS>("ATTACHMENTS", data::FieldType::Byte),
    data::field<&PRTimHdRecord::BatchID>("BatchID", data::FieldType::Text, 10),
    data::field<&PRTimHdRecord::CHECKDATE>("CHECKDATE", data::FieldType::Date),
    data::field<&PRTimHdRecord::CheckNo>("CheckNo", data::FieldType::Text, 15),
    data::field<&PRTimHdRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PRTimHdRecord::ENDDATE>("ENDDATE", data::FieldType::Date),
    data::field<&PRTimHdRecord::FEDERAL>("FEDERAL", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::FICAMATCH>("FICAMATCH", data::FieldType::Byte),
    data::field<&PRTimHdRecord::LOCAL>("LOCAL", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::MEDICARE>("MEDICARE", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::NETPAY>("NETPAY", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::SDI>("SDI", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::SOCSEC>("SOCSEC", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::STATE>("STATE", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::TARGETSALARY>("TARGETSALARY", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::TIER2>("TIER2", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimHdRecord::TimesheetID>("TimesheetID", data::FieldType::ULong),
    data::field<&PRTimHdRecord::TOTALHOURS>("TOTALHOURS", data::FieldType::Decimal, 7, 2),
    data::field<&PRTimHdRecord::TYPE>("TYPE", data::FieldType::Text, 1),
    data::field<&PRTimHdRecord::VOIDBATCH>("VOIDBATCH", data::FieldType::UShort),
    data::field<&PRTimHdRecord::VOIDREASON>("VOIDREASON", data::FieldType::Text, 30),
    data::field<&PRTimHdRecord::VOIDTYPE>("VOIDTYPE", data::FieldType::Text, 1),
    data::field<&PRTimHdRecord::VOIDTRANSID>("VOIDTRANSID", data::FieldType::ULong),
    data::field<&PRTimHdRecord::PIECEWORK>("PIECEWORK", data::FieldType::Byte),
    data::field<&PRTimHdRecord::INSTANTCHECK>("INSTANTCHECK", data::FieldType::Byte),
};
inline constexpr data::KeyPart PRTimHd_key0[] = {{17, false}};
inline constexpr data::KeyPart PRTimHd_key1[] = {{2, false}};
inline constexpr data::KeyPart PRTimHd_key2[] = {{2, false}, {5, false}};
inline constexpr data::KeyPart PRTimHd_key3[] = {{2, false}, {17, false}};
inline constexpr data::KeyPart PRTimHd_key4[] = {{5, false}};
inline constexpr data::KeyDef PRTimHd_keys[] = {
    {"KEYTIMESHEETID", PRTimHd_key0, data::kUnique | data::kAutoNumber},
    {"KEYBATCHID", PRTimHd_key1, data::kDuplicates},
    {"KEYBATCHEMPLOYEE", PRTimHd_key2, data::kDuplicates},
    {"KEYBATCHTIMESHEETID", PRTimHd_key3, data::kDuplicates},
    {"KEYEMPLOYEEID", PRTimHd_key4, data::kDuplicates},
};
inline constexpr data::FileDef PRTimHd_file{
    "PRTimHd", "PRTH", PRTimHd_fields, PRTimHd_keys, data::record_ops<PRTimHdRecord>(), &Access_PRTimHd};
inline constexpr data::Key PRTH_KEYTIMESHEETID{&PRTimHd_file, 0};
inline constexpr data::Key PRTH_KEYBATCHID{&PRTimHd_file, 1};
inline constexpr data::Key PRTH_KEYBATCHEMPLOYEE{&PRTimHd_file, 2};
inline constexpr data::Key PRTH_KEYBATCHTIMESHEETID{&PRTimHd_file, 3};
inline constexpr data::Key PRTH_KEYEMPLOYEEID{&PRTimHd_file, 4};
inline thread_local PRTimHdRecord PRTH;
inline data::FileManager& Access_PRTimHd() {
    thread_local data::FileManager m(PRTimHd_file, &PRTH, "PRTimHd", "PRTH");
    return m;
}
inline data::RelationManager& Relate_PRTimHd() {
    return data::relate(Access_PRTimHd());
}
inline constexpr data::Key PRTH1_KEYTIMESHEETID{&PRTimHd_file, 0};
inline constexpr data::Key PRTH1_KEYBATCHID{&PRTimHd_file, 1};
inline constexpr data::Key PRTH1_KEYBATCHEMPLOYEE{&PRTimHd_file, 2};
inline constexpr data::Key PRTH1_KEYBATCHTIMESHEETID{&PRTimHd_file, 3};
inline constexpr data::Key PRTH1_KEYEMPLOYEEID{&PRTimHd_file, 4};
inline thread_local PRTimHdRecord PRTH1;
inline data::FileManager& Access_PRTIMHDALIAS() {
    thread_local data::FileManager m(PRTimHd_file, &PRTH1, "PRTIMHDALIAS", "PRTH1");
    return m;
}
inline data::RelationManager& Relate_PRTIMHDALIAS() {
    return data::relate(Access_PRTIMHDALIAS());
}

}  // namespace qal

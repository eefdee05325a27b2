#pragma once
// Data file ARInvC (prefix ARIC). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct ARInvCRecord {
    qal::DecimalField<15, 2> AMOUNTTOPAY;
    qal::DecimalField<15, 2> COMMISSIONABLE;
    qal::DecimalField<15, 2> COMMISSIONAMOUNT;
    std::uint32_t CommissionID = 0;
    qal::DecimalField<7, 4> COMMISSIONPERCENT;
    std::uint32_t EMPLOYEEID = 0;
    std::uint32_t INVOICEID = 0;
    std::uint8_t INVOICEPOSTED = 0;
    qal::FixedString<10> JobID;
    std::uint8_t Paid = 0;
    qal::DecimalField<15, 2> RECONCILEDAMOUNT;
    std::uint32_t TimDetID = 0;
    std::uint32_t TIMHDID = 0;
};

data::FileManager& Access_ARInvC();
inline constexpr data::FieldDef ARInvC_fields[] = {
    data::field<&ARInvCRecord::AMOUNTTOPAY>("AMOUNTTOPAY", data::FieldType::Decimal, 15, 2),
    data::field<&ARInvCRecord::COMMISSIONABLE>("COMMISSIONABLE", data::FieldType::Decimal, 15, 2),
    data::field<&ARInvCRecord::COMMISSIONAMOUNT>("COMMISSIONAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&ARInvCRecord::CommissionID>("CommissionID", data::FieldType::ULong),
    data::field<&ARInvCRecord::COMMISSIONPERCENT>("COMMISSIONPERCENT", data::FieldType::Decimal, 7, 4),
    data::field<&ARInvCRecord::EMPLOYEEID>("EMPLOYEEID", data::FieldType::ULong),
    data::field<&ARInvCRecord::INVOICEID>("INVOICEID", data::FieldType::ULong),
    data::field<&ARInvCRecord::INVOICEPOSTED>("INVOICEPOSTED", data::FieldType::Byte),
    data::field<&ARInvCRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&ARInvCRecord::Paid>("Paid", data::FieldType::Byte),
    data::field<&ARInvCRecord::RECONCILEDAMOUNT>("RECONCILEDAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&ARInvCRecord::TimDetID>("TimDetID", data::FieldType::ULong),
    data::field<&ARInvCRecord::TIMHDID>("TIMHDID", data::FieldType::ULong),
};
inline constexpr data::KeyPart ARInvC_key0[] = {{3, false}};
inline constexpr data::KeyPart ARInvC_key1[] = {{5, false}};
inline constexpr data::KeyPart ARInvC_key2[] = {{12, false}};
inline constexpr data::KeyDef ARInvC_keys[] = {
    {"KEYCOMMISSIONID", ARInvC_key0, data::kDuplicates},
    {"KEYEMPLOYEEID", ARInvC_key1, data::kDuplicates},
    {"KEYTIMHDID", ARInvC_key2, data::kDuplicates},
};
inline constexpr data::FileDef ARInvC_file{
    "ARInvC", "ARIC", ARInvC_fields, ARInvC_keys, data::record_ops<ARInvCRecord>(), &Access_ARInvC};
inline constexpr data::Key ARIC_KEYCOMMISSIONID{&ARInvC_file, 0};
inline constexpr data::Key ARIC_KEYEMPLOYEEID{&ARInvC_file, 1};
inline constexpr data::Key ARIC_KEYTIMHDID{&ARInvC_file, 2};
inline thread_local ARInvCRecord ARIC;
inline data::FileManager& Access_ARInvC() {
    thread_local data::FileManager m(ARInvC_file, &ARIC, "ARInvC", "ARIC");
    return m;
}
inline data::RelationManager& Relate_ARInvC() {
    return data::relate(Access_ARInvC());
}

}  // namespace qal

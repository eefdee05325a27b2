/*
 * Describes one PRUnTran row and exposes its tables, its per-thread buffer PRUNTR and its
 * managers. The row ties hours, rates and an amount to an employee, a transaction, a union and a
 * fringe through id fields. Five keys reach it, by record, transaction, transaction with union and
 * fringe, employee or posting date.
 */
#pragma once
// Data file PRUnTran (prefix PRUNTR). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRUnTranRecord {
    qal::DecimalField<15, 2> AMOUNT;
    qal::FixedString<8> CertifiedCraft;
    std::uint32_t EMPLOYEEID = 0;
    std::uint16_t FringeID = 0;
    qal::DecimalField<5, 2> OVERTIMEHOURS;
    // The rates are decimals here but doubles in PRUnDetRecord and PRUnTablRecord, so a rate taken
    // from either passes through a conversion and may not come back bit for bit.
    qal::DecimalField<15, 2> OVERTIMERATE;
    qal::Day POSTINGDATE = 0;
    qal::DecimalField<5, 2> PREMIUMHOURS;
    qal::DecimalField<15, 2> PREMIUMRATE;
    std::uint32_t RECORDID = 0;
    qal::DecimalField<5, 2> REGULARHOURS;
    qal::DecimalField<15, 2> REGULARRATE;
    std::uint32_t TRANSID = 0;
    // Same 16-bit range as PRUnHdRecord::UNIONID; the two can be compared without conversion.
    std::uint16_t UnionID = 0;
    qal::FixedString<8> PAIDBY;
    std::uint8_t TAXABLE = 0;
    std::uint8_t CASH = 0;
    std::uint8_t PAIDTOEMPLOYEE = 0;

    PRUnTranRecord();
    PRUnTranRecord(const PRUnTranRecord&);
    PRUnTranRecord(PRUnTranRecord&&) noexcept;
    PRUnTranRecord& operator=(const PRUnTranRecord&);
    PRUnTranRecord& operator=(PRUnTranRecord&&) noexcept;
    ~PRUnTranRecord();
};

extern const data::FieldDef PRUnTran_fields[18];
extern const data::FileDef PRUnTran_file;
extern const data::KeyDef PRUnTran_keys[5];
inline constexpr data::Key PRUNTR_KEYRECORDID{&PRUnTran_file, 0};
inline constexpr data::Key PRUNTR_KEYTRANSID{&PRUnTran_file, 1};
inline constexpr data::Key PRUNTR_KEYTRANSUNIONFRINGE{&PRUnTran_file, 2};
inline constexpr data::Key PRUNTR_KEYEMPLOYEEID{&PRUnTran_file, 3};
inline constexpr data::Key PRUNTR_KEYDATE{&PRUnTran_file, 4};
extern thread_local PRUnTranRecord PRUNTR;
data::FileManager& Access_PRUnTran();
data::RelationManager& Relate_PRUnTran();

}  // namespace qal

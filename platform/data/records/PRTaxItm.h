#pragma once
// Data file PRTaxItm (prefix PRTI). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRTaxItmRecord {
    qal::DecimalField<7, 2> AMOUNT;
    qal::FixedString<5> LOCALID;
    qal::DecimalField<11, 2> Minimum;
    qal::FixedString<11> PayPeriod;
    double RATE = 0;
    std::uint32_t RECORDID = 0;
    std::uint8_t SecondaryTable = 0;
    std::uint16_t TableID = 0;
    std::uint8_t Type = 0;
    qal::DecimalField<11, 2> TentativeAmount;

    PRTaxItmRecord();
    PRTaxItmRecord(const PRTaxItmRecord&);
    PRTaxItmRecord(PRTaxItmRecord&&) noexcept;
    PRTaxItmRecord& operator=(const PRTaxItmRecord&);
    PRTaxItmRecord& operator=(PRTaxItmRecord&&) noexcept;
    ~PRTaxItmRecord();
};

extern const data::FieldDef PRTaxItm_fields[10];
extern const data::FileDef PRTaxItm_file;
extern const data::KeyDef PRTaxItm_keys[3];
inline constexpr data::Key PRTI_KEYRECORDID{&PRTaxItm_file, 0};
inline constexpr data::Key PRTI_KEYLOCALID{&PRTaxItm_file, 1};
inline constexpr data::Key PRTI_KEYTABLEID{&PRTaxItm_file, 2};
extern thread_local PRTaxItmRecord PRTI;
data::FileManager& Access_PRTaxItm();
data::RelationManager& Relate_PRTaxItm();

}  // namespace qal

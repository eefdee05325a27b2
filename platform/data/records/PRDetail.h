/*
 * Describes one detail row and the handles other code uses to reach it. PRDetailRecord is the
 * in-memory form of the row, the field, key and file tables describe it to the data layer, and
 * every key handle pairs the file definition with a position in the key table. PRDET gives each
 * thread its own row, so what one thread loads there is not seen by another.
 */
#pragma once
// Data file PRDetail (prefix PRDET). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// The 87 data members match the bound of PRDetail_fields, so adding or removing one changes that
// count too.
struct PRDetailRecord {
    qal::DecimalField<7, 2> AddWCEmple;
    qal::DecimalField<7, 2> AddWCEmplr;
    qal::DecimalField<15, 2> Amount;
    qal::FixedString<8> CertID;
    qal::FixedString<10> CostCategory;
    qal::FixedString<14> CostCode;
    // A new row starts with 0 here and in PeriodEndDate, so a date nobody set looks the same as
    // one set to 0.
    qal::Day Date = 0;
    std::uint32_t Deduction = 0;
    qal::FixedString<30> Description;
    std::uint32_t DETAILID = 0;
    qal::FixedString<11> DetailType;
    std::uint8_t EightHrLaw = 0;
    std::uint32_t EmployeeID = 0;
    qal::FixedString<10> EquipmentAccount;
    qal::DecimalField<15, 2> EquipmentCharge;
    qal::FixedString<14> EquipmentCostCode;
    qal::FixedString<11> EquipmentDetailType;
    qal::FixedString<10> EquipmentID;
    qal::FixedString<10> EquipmentJob;
    qal::FixedString<10> EquipmentLocation;
    double EquipmentRate = 0;
    qal::DecimalField<15, 2> EquipmentUnits;
    qal::FixedString<10> EquipmentUsed;
    qal::DecimalField<15, 2> FedUnempAccr;
    qal::DecimalField<15, 2> FedWages;
    std::uint16_t FRTable = 0;
    std::uint16_t FRTABLE2 = 0;
    qal::DecimalField<15, 2> FRTotal;
    qal::DecimalField<15, 2> FUTAWages;
    qal::FixedString<12> GLAccount;
    qal::FixedString<10> JobID;
    qal::DecimalField<15, 2> LBEmple;
    double LBEmpleRate = 0;
    qal::DecimalField<15, 2> LBEmplr;
    double LBEmplrRate = 0;
    // Precision 31 with scale 16 leaves 15 digits before the point. LBGross, SDIGross,
    // StateUnempWages and WCGross share this shape; moving one into a <15, 2> member leaves room
    // for only two of the sixteen decimals.
    qal::DecimalField<31, 16> LBGross;
    qal::FixedString<2> LBState;
    qal::FixedString<8> LiabID;
    qal::DecimalField<15, 2> Loc2Wages;
    double Loc2With = 0;
    qal::FixedString<5> Locality;
    qal::FixedString<5> Locality2;
    qal::DecimalField<15, 2> LocWages;
    double LocWith = 0;
    qal::DecimalField<15, 2> MatchAmount;
    double MCAccrual = 0;
    qal::DecimalField<15, 2> MCWages;
    qal::DecimalField<15, 2> OvtEarnings;
    qal::DecimalField<7, 2> OvtHours;
    double OvtRate = 0;
    std::uint8_t Paid = 0;
    qal::Day PeriodEndDate = 0;
    std::uint8_t Piecework = 0;
    qal::DecimalField<15, 2> PremiumEarnings;
    qal::DecimalField<7, 2> PremiumHours;
    double PremiumRate = 0;
    std::uint8_t RecordType = 0;
    qal::DecimalField<15, 2> RegEarnings;
    qal::DecimalField<7, 2> RegHours;
    double RegRate = 0;
    qal::DecimalField<31, 16> SDIGross;
    qal::DecimalField<15, 2> SDIWithheld;
    double SSAccrual = 0;
    qal::DecimalField<15, 2> SSWages;
    qal::FixedString<2> State;
    qal::DecimalField<15, 2> StateUnempAccr;
    qal::DecimalField<31, 16> StateUnempWages;
    qal::DecimalField<15, 2> StateUnempWith;
    qal::DecimalField<15, 2> StateWages;
    double StateWith = 0;
    qal::DecimalField<15, 2> TaxableFRTotal;
    std::int32_t TransID = 0;
    qal::FixedString<2> UnempState;
    qal::DecimalField<15, 2> WCEmple;
    double WCEmpleRate = 0;
    qal::DecimalField<15, 2> WCEmplr;
    double WCEmplrRate = 0;
    qal::DecimalField<31, 16> WCGross;
    qal::FixedString<8> WCID;
    qal::FixedString<2> WCState;
    qal::FixedString<10> ChangeOrder;
    qal::FixedString<20> LaborClass;
    std::uint32_t OtherPayID = 0;
    qal::FixedString<10> WageQualifier;
    qal::DecimalField<15, 2> FedWith;
    qal::DecimalField<15, 2> T2With;
    qal::DecimalField<15, 2> SDIEmplr;

    // Declaring the special members without inline bodies keeps the copy and destroy code for all
    // members out of each includer. The noexcept moves let std::vector move rows instead of
    // copying them when it grows.
    PRDetailRecord();
    PRDetailRecord(const PRDetailRecord&);
    PRDetailRecord(PRDetailRecord&&) noexcept;
    PRDetailRecord& operator=(const PRDetailRecord&);
    PRDetailRecord& operator=(PRDetailRecord&&) noexcept;
    ~PRDetailRecord();
};

// The explicit bounds let includers take the array size, and they must equal those of the
// definitions.
extern const data::FieldDef PRDetail_fields[87];
extern const data::FileDef PRDetail_file;
extern const data::KeyDef PRDetail_keys[7];
// The second value is an index into PRDetail_keys, 0 to 6 across these handles. Reordering that
// table without renumbering them would still compile but select another key.
inline constexpr data::Key PRDET_KEYDETAILID{&PRDetail_file, 0};
inline constexpr data::Key PRDET_KEYTRANSID{&PRDetail_file, 1};
inline constexpr data::Key PRDET_KEYDATEJOB{&PRDetail_file, 2};
inline constexpr data::Key PRDET_KEYPERIODENDDATEJOB{&PRDetail_file, 3};
inline constexpr data::Key PRDET_KEYEMPLOYEEID{&PRDetail_file, 4};
inline constexpr data::Key PRDET_KEYJOBID{&PRDetail_file, 5};
inline constexpr data::Key PRDET_KEYWORKERSCOMPSTATE{&PRDetail_file, 6};
extern thread_local PRDetailRecord PRDET;
data::FileManager& Access_PRDetail();
data::RelationManager& Relate_PRDetail();

}  // namespace qal

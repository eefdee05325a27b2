/*
 * Declares the in-memory form of one PRTimDet row and the handles that other code uses to reach
 * the file: field and key tables, a file definition, numbered key constants, row buffers and
 * accessor functions. Column values live in the buffers PRTD and PRTDA, while the accessors hand
 * out the managers. Both sets share the one definition PRTimDet_file, so the second set is another
 * view of the same data file and not another file. The buffers are thread-local, so a row loaded
 * on one thread can't be seen on another.
 */
#pragma once
// Data file PRTimDet (prefix PRTD). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// Plain numbers and days are given zero here, while the FixedString and DecimalField members rely
// on their own default constructors. A new numeric column needs an explicit initializer too, or a
// fresh local record would hold an indeterminate value.
struct PRTimDetRecord {
    double LBEMPLERATE = 0;
    double LBEMPLRRATE = 0;
    qal::FixedString<2> LBState;
    qal::FixedString<8> LiabID;
    qal::FixedString<2> UnempState;
    double WCEMPLERATE = 0;
    double WCEMPLRRATE = 0;
    qal::FixedString<8> WCID;
    qal::FixedString<2> WCState;
    double UNEMPEMPLERATE = 0;
    double UNEMPEMPLRRATE = 0;
    qal::DecimalField<15, 2> AMOUNT;
    // Holds 0 to 65535 as a number, whereas PRTimHdRecord::BatchID is ten-character text, so the
    // two can't be compared without a conversion.
    std::uint16_t BATCHID = 0;
    qal::FixedString<5> BillingCraftCode;
    std::uint32_t BILLTOCUST = 0;
    qal::FixedString<8> CertID;
    qal::FixedString<10> ChangeOrder;
    std::int32_t CODID = 0;
    std::uint8_t COMMISSION = 0;
    qal::FixedString<10> CostCategory;
    qal::FixedString<14> CostCode;
    qal::Day Date = 0;
    std::uint32_t DEDNUMBER = 0;
    qal::FixedString<30> Description;
    std::uint32_t DetailID = 0;
    qal::FixedString<11> DETAILTYPE;
    std::uint32_t EmployeeID = 0;
    qal::FixedString<10> EquipmentAccount;
    qal::DecimalField<15, 2> EQUIPMENTCHARGE;
    qal::FixedString<14> EquipmentCostCode;
    qal::FixedString<11> EQUIPMENTDETAILTYPE;
    qal::FixedString<10> EquipmentID;
    qal::FixedString<10> EquipmentJob;
    qal::FixedString<10> EquipmentLocation;
    // Rates are binary doubles while EQUIPMENTCHARGE and EQUIPMENTUNITS are decimals, so a product
    // of rate and units has to be rounded before it matches a stored charge.
    double EQUIPMENTRATE = 0;
    qal::DecimalField<7, 2> EQUIPMENTUNITS;
    qal::FixedString<10> EquipmentUsed;
    qal::DecimalField<15, 2> FEDWITHHOLDINGAMOUNT;
    std::uint16_t FRTable = 0;
    qal::FixedString<12> GLAccount;
    qal::FixedString<10> JobID;
    std::uint32_t JOBTIMESHEETID = 0;
    qal::FixedString<20> LaborClass;
    qal::DecimalField<15, 2> LBWITHHELD;
    qal::FixedString<5> Locality;
    qal::FixedString<5> Locality2;
    std::uint32_t METER = 0;
    std::uint8_t NOFRINGES = 0;
    std::uint8_t NONTAXABLE = 0;
    std::uint8_t NOPENSION = 0;
    std::uint8_t NOSICKPAY = 0;
    std::uint8_t NOSTANDARDDEDUCTIONS = 0;
    std::uint8_t NOVACATION = 0;
    qal::DecimalField<7, 2> OVTHOURS;
    double OVTRATE = 0;
    qal::DecimalField<7, 2> PREMIUMHOURS;
    double PREMIUMRATE = 0;
    double PREMPOVTRATE = 0;
    // Declared as a <9, 4> decimal, unlike PREMPOVTRATE and PREMPPREMRATE, which are doubles; code
    // that treats the three alike must allow for the different types.
    qal::DecimalField<9, 4> PREMPREGRATE;
    qal::DecimalField<15, 2> PROJECTEDANNUAL;
    std::uint8_t RecordType = 0;
    qal::DecimalField<7, 2> REGHOURS;
    double REGRATE = 0;
    qal::FixedString<50> SELECTEDDEDUCTIONS;
    qal::FixedString<5> Shift;
    qal::FixedString<1> SPECIALTYPE;
    qal::FixedString<2> State;
    qal::DecimalField<15, 2> STATEWITHHOLDINGAMOUNT;
    qal::DecimalField<15, 2> SUTAWITHHELD;
    std::uint8_t TARGETNET = 0;
    std::uint32_t TIMESHEETID = 0;
    qal::DecimalField<15, 2> TIPS;
    qal::DecimalField<15, 2> WCWITHHELD;
    std::uint8_t WITHHOLDADDFED = 0;
    std::uint8_t WITHHOLDADDSTATE = 0;
    std::uint32_t OTHERPAYID = 0;
    qal::DecimalField<15, 2> REGEARNINGS;
    qal::DecimalField<15, 2> OVTEARNINGS;
    qal::DecimalField<15, 2> PREMIUMEARNINGS;
    std::uint16_t INPUTORDER = 0;
    qal::FixedString<10> EQLOGID;
    qal::DecimalField<5, 2> EQLOGHOURS;
    std::uint8_t BILLABLE = 0;
    double ORPHANOVERTIME = 0;
    double PREMPPREMRATE = 0;

    PRTimDetRecord();
    PRTimDetRecord(const PRTimDetRecord&);
    PRTimDetRecord(PRTimDetRecord&&) noexcept;
    PRTimDetRecord& operator=(const PRTimDetRecord&);
    PRTimDetRecord& operator=(PRTimDetRecord&&) noexcept;
    ~PRTimDetRecord();
};

// The bound equals the number of data members in the record, 85. Adding or dropping a column means
// changing the struct, this bound and the table together.
extern const data::FieldDef PRTimDet_fields[85];
extern const data::FileDef PRTimDet_file;
extern const data::KeyDef PRTimDet_keys[5];
// The second value is a position among the five keys, so it runs from 0 to 4. Reordering the key
// table without renumbering these constants would silently select another key.
inline constexpr data::Key PRTD_KEYDETAILID{&PRTimDet_file, 0};
inline constexpr data::Key PRTD_KEYTIMESHEETID{&PRTimDet_file, 1};
inline constexpr data::Key PRTD_KEYTIMESHEETDATE{&PRTimDet_file, 2};
inline constexpr data::Key PRTD_KEYJOBTIMESHEETID{&PRTimDet_file, 3};
inline constexpr data::Key PRTD_KEYEMPLOYEEID{&PRTimDet_file, 4};
extern thread_local PRTimDetRecord PRTD;
data::FileManager& Access_PRTimDet();
data::RelationManager& Relate_PRTimDet();
// These hold the same pointer and number as the PRTD constants. A key value alone therefore
// doesn't tell which of the two buffers is meant; the choice of accessor does.
inline constexpr data::Key PRTDA_KEYDETAILID{&PRTimDet_file, 0};
inline constexpr data::Key PRTDA_KEYTIMESHEETID{&PRTimDet_file, 1};
inline constexpr data::Key PRTDA_KEYTIMESHEETDATE{&PRTimDet_file, 2};
inline constexpr data::Key PRTDA_KEYJOBTIMESHEETID{&PRTimDet_file, 3};
inline constexpr data::Key PRTDA_KEYEMPLOYEEID{&PRTimDet_file, 4};
extern thread_local PRTimDetRecord PRTDA;
data::FileManager& Access_PRTIMDETALIAS();
data::RelationManager& Relate_PRTIMDETALIAS();

}  // namespace qal

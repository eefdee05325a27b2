/*
 * Declares the in-memory layout of one PRTrans row, the tables that describe it and two parallel
 * sets of access points to the same file. PRTR and PRTR1 are separate record buffers, each with
 * its own instance per thread, so code on one thread can hold two rows without one overwriting the
 * other. Callers obtain a FileManager from an Access_ function and a RelationManager from a
 * Relate_ function, and choose a key with a data::Key constant. Both sets of constants point at
 * the single PRTrans_file, so a change to the keys must be carried through both.
 */
#pragma once
// Data file PRTrans (prefix PRTR). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// The default constructor is only declared here and therefore counts as user-provided, so
// PRTransRecord r{} does not zero the storage first. The = 0 initialisers are what give the plain
// scalars a defined value; DecimalField and FixedString members depend on their own default
// constructors.
struct PRTransRecord {
    qal::DecimalField<15, 2> AddMCWithheld;
    qal::FixedString<10> BatchID;
    qal::Day CheckDate = 0;
    qal::FixedString<12> CheckingAccount;
    qal::FixedString<15> CheckNo;
    std::uint32_t EmployeeID = 0;
    qal::DecimalField<15, 2> Federal;
    qal::DecimalField<15, 2> FedUnemp;
    qal::DecimalField<15, 2> FedWages;
    // The number and its label are independent members, as are FPPosted and FPPostedLabel.
    // Assigning the number leaves the text unchanged, so code that needs them to agree has to set
    // both.
    std::uint16_t FPPaid = 0;
    qal::FixedString<5> FPPaidLabel;
    std::uint16_t FPPosted = 0;
    qal::FixedString<5> FPPostedLabel;
    qal::DecimalField<15, 2> FREmpleTotal;
    qal::DecimalField<15, 2> FREmplrTotal;
    qal::DecimalField<15, 2> FUTAWages;
    qal::DecimalField<15, 2> GrossPay;
    qal::DecimalField<15, 2> LBWages;
    qal::DecimalField<15, 2> LiabAccrued;
    qal::DecimalField<15, 2> LiabWithheld;
    qal::DecimalField<15, 2> Loc2Wages;
    qal::DecimalField<15, 2> Local;
    qal::DecimalField<15, 2> LocWages;
    qal::DecimalField<15, 2> MCAccrued;
    qal::DecimalField<15, 2> MCWages;
    qal::DecimalField<15, 2> MCWithheld;
    qal::DecimalField<15, 2> NetPay;
    qal::DecimalField<15, 2> NonTaxPay;
    qal::DecimalField<15, 2> OvtEarnings;
    qal::DecimalField<15, 2> OvtHours;
    std::uint8_t Paid = 0;
    std::int32_t PaidJournalNo = 0;
    qal::DecimalField<7, 2> PensionHours;
    qal::DecimalField<15, 2> PensionPay;
    qal::Day PeriodEndDate = 0;
    std::int32_t PostedJournalNo = 0;
    qal::DecimalField<15, 2> PremiumEarnings;
    qal::DecimalField<15, 2> PremiumHours;
    qal::DecimalField<15, 2> RegEarnings;
    qal::DecimalField<15, 2> RegHours;
    qal::DecimalField<15, 2> REPORTEDTIPS;
    qal::DecimalField<15, 2> SDIWages;
    qal::DecimalField<15, 2> SDIWithheld;
    qal::DecimalField<7, 2> SickHours;
    qal::DecimalField<15, 2> SickPay;
    qal::DecimalField<15, 2> SSAccrued;
    qal::DecimalField<15, 2> SSTIPS;
    qal::DecimalField<15, 2> SSWages;
    qal::DecimalField<15, 2> SSWithheld;
    qal::DecimalField<15, 2> State;
    qal::DecimalField<15, 2> StateUnempAccr;
    qal::DecimalField<15, 2> StateUnempWith;
    qal::DecimalField<15, 2> StateWages;
    qal::DecimalField<15, 2> SUTAWages;
    qal::DecimalField<15, 2> T2ACCRUED;
    qal::DecimalField<15, 2> T2WITHHELD;
    // Signed, while PRUnTranRecord::TRANSID is unsigned. The two agree from 0 to 2147483647, but
    // -1 here converts to 4294967295 there.
    std::int32_t TransID = 0;
    qal::DecimalField<15, 2> TXFringes;
    qal::DecimalField<7, 2> VacationHours;
    qal::DecimalField<15, 2> VacationPay;
    // Four bytes wide, unlike the one-byte Paid and DirectDeposit. Copying it into a byte keeps
    // the low eight bits only, so 256 would turn into 0.
    std::uint32_t Voided = 0;
    qal::DecimalField<15, 2> WCAccrued;
    qal::DecimalField<15, 2> WCWages;
    qal::DecimalField<15, 2> WCWithheld;
    std::uint32_t TimesheetID = 0;
    std::uint8_t DirectDeposit = 0;
    qal::FixedString<1> PayMonth;
    qal::DecimalField<7, 2> VacationAccrued;
    qal::DecimalField<7, 2> SickAccrued;
    qal::DecimalField<7, 2> PensionAccrued;
    qal::DecimalField<15, 2> EICPayment;
    qal::DecimalField<15, 2> CommissionTotal;

    PRTransRecord();
    PRTransRecord(const PRTransRecord&);
    PRTransRecord(PRTransRecord&&) noexcept;
    PRTransRecord& operator=(const PRTransRecord&);
    PRTransRecord& operator=(PRTransRecord&&) noexcept;
    ~PRTransRecord();
};

// The bound equals the 72 data members of PRTransRecord, and a definition with another bound would
// conflict with this declaration.
extern const data::FieldDef PRTrans_fields[72];
extern const data::FileDef PRTrans_file;
extern const data::KeyDef PRTrans_keys[10];
// The second value is a position in PRTrans_keys, so the ten constants run from 0 to 9. Reordering
// that table without renumbering here would make a name select another key, with no compile error.
inline constexpr data::Key PRTR_KEYTRANSID{&PRTrans_file, 0};
inline constexpr data::Key PRTR_KEYEMPLOYEECHECK{&PRTrans_file, 1};
inline constexpr data::Key PRTR_KEYEMPLOYEEFPPAID{&PRTrans_file, 2};
inline constexpr data::Key PRTR_KEYEMPLOYEEID{&PRTrans_file, 3};
inline constexpr data::Key PRTR_KEYFPPOSTED{&PRTrans_file, 4};
inline constexpr data::Key PRTR_KEYPAID{&PRTrans_file, 5};
inline constexpr data::Key PRTR_KEYPAIDJOURNALNO{&PRTrans_file, 6};
inline constexpr data::Key PRTR_KEYPOSTEDJOURNAL{&PRTrans_file, 7};
inline constexpr data::Key PRTR_KEYTIMESHEET{&PRTrans_file, 8};
inline constexpr data::Key PRTR_KEYCHECKDATE{&PRTrans_file, 9};
extern thread_local PRTransRecord PRTR;
data::FileManager& Access_PRTrans();
data::RelationManager& Relate_PRTrans();
// Equal in value to PRTR_KEYTRANSID: a key constant carries the file and a position but no buffer,
// so it cannot tell PRTR from PRTR1.
inline constexpr data::Key PRTR1_KEYTRANSID{&PRTrans_file, 0};
inline constexpr data::Key PRTR1_KEYEMPLOYEECHECK{&PRTrans_file, 1};
inline constexpr data::Key PRTR1_KEYEMPLOYEEFPPAID{&PRTrans_file, 2};
inline constexpr data::Key PRTR1_KEYEMPLOYEEID{&PRTrans_file, 3};
inline constexpr data::Key PRTR1_KEYFPPOSTED{&PRTrans_file, 4};
inline constexpr data::Key PRTR1_KEYPAID{&PRTrans_file, 5};
inline constexpr data::Key PRTR1_KEYPAIDJOURNALNO{&PRTrans_file, 6};
inline constexpr data::Key PRTR1_KEYPOSTEDJOURNAL{&PRTrans_file, 7};
inline constexpr data::Key PRTR1_KEYTIMESHEET{&PRTrans_file, 8};
inline constexpr data::Key PRTR1_KEYCHECKDATE{&PRTrans_file, 9};
extern thread_local PRTransRecord PRTR1;
data::FileManager& Access_PRTRANSALIAS();
data::RelationManager& Relate_PRTRANSALIAS();

}  // namespace qal

/*
 * Describes one Systems row, a wide set of settings, and exposes its field table, its per-thread
 * buffer SYS and its managers. Account texts, batch and vendor numbers, check printing options,
 * company details and tax rates all share this one record. No key table or data::Key constant is
 * declared, so unlike the other record headers it offers no named key to look a row up by. Code
 * that reads SYS sees its own thread's copy, so that copy must be filled on the same thread first.
 */
#pragma once
// Data file Systems (prefix SYS). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// The one-byte members are unsigned integers and not bool, so they can hold any value from 0 to
// 255, and each starts at 0. Testing for == 1 and testing for nonzero are different checks.
struct SystemsRecord {
    std::uint8_t ADJUSTSS = 0;
    std::uint8_t BREAKOUTBURDEN = 0;
    std::uint8_t CREATEAPINVOICE = 0;
    qal::FixedString<2> DEFAULTSTATE;
    qal::FixedString<12> EquipmentAccrualsFICA;
    qal::FixedString<12> EquipmentAccrualsLiability;
    qal::FixedString<12> EquipmentAccrualsMatch;
    qal::FixedString<12> EquipmentAccrualsUnemployment;
    qal::FixedString<12> EquipmentAccrualsWorkComp;
    qal::FixedString<12> FederalTax;
    std::int16_t FEDTAXBATCH = 0;
    std::uint8_t FEDTAXCREATENEW = 0;
    qal::FixedString<12> FedTaxID;
    std::int32_t FEDTAXVENDORID = 0;
    qal::FixedString<12> FedUnempAcct;
    // Unsigned, whereas FEDTAXBATCH, MCBATCH and SSBATCH are signed 16-bit. A value of 40000 fits
    // here but not in those, and -1 stored here reads back as 65535.
    std::uint16_t FEDUNEMPBATCH = 0;
    std::uint8_t FEDUNEMPCREATENEW = 0;
    std::int32_t FEDUNEMPVENDORID = 0;
    // Widths vary within this group: four of the FieldAccruals members are 14 wide and
    // FieldAccrualsMatch is 12. The Equipment and Office groups use 12 throughout, so a text that
    // fits one group need not fit another.
    qal::FixedString<14> FieldAccrualsFICA;
    qal::FixedString<14> FieldAccrualsLiability;
    qal::FixedString<12> FieldAccrualsMatch;
    qal::FixedString<14> FieldAccrualsUnemployment;
    qal::FixedString<14> FieldAccrualsWorkComp;
    std::uint8_t LOGEMPLOYEECHANGES = 0;
    qal::FixedString<12> MCAccrual;
    std::int16_t MCBATCH = 0;
    std::uint8_t MCCREATENEW = 0;
    qal::FixedString<12> MCDeduct;
    std::int32_t MCVENDORID = 0;
    qal::FixedString<12> OfficeAccrualsFICA;
    qal::FixedString<12> OfficeAccrualsLiability;
    qal::FixedString<12> OfficeAccrualsMatch;
    qal::FixedString<12> OfficeAccrualsUnemployement;
    qal::FixedString<12> OfficeAccrualsWorkComp;
    std::uint8_t OVERTIMESPREAD = 0;
    std::uint8_t PAYRATEDEFAULT = 0;
    std::uint8_t PAYROLLTYPE = 0;
    qal::FixedString<12> PENSIONPAY;
    qal::FixedString<12> PENSIONPAY2;
    qal::FixedString<14> PENSIONPAYCOSTCODE;
    qal::FixedString<20> PensionTitle;
    std::uint8_t POSTINSUMMARY = 0;
    std::uint8_t PRCHECKCOLLATE = 0;
    std::uint8_t PRCHECKCOMPANYNAMEONSTUB = 0;
    std::uint8_t PRCheckCopies = 0;
    qal::FixedString<250> PRCheckFilename;
    qal::FixedString<10> PRCheckFormat;
    std::uint8_t PRCheckFormatOption = 0;
    qal::FixedString<12> PRChecking;
    std::uint8_t PRCHECKPAYPERIODRANGE = 0;
    qal::FixedString<35> PRCheckPrinter;
    std::uint8_t PRCHECKSTUBDETAILDISPLAY = 0;
    // One byte leaves room for eight bits; a ninth, with value 256, would be cut to 0 on
    // assignment.
    std::uint8_t PRCheckStubFlags = 0;
    qal::FixedString<12> PRDDCash;
    // Text of width 14, while PRTransRecord::PremiumEarnings is a decimal amount. The shared name
    // does not make the two interchangeable.
    qal::FixedString<14> PremiumEarnings;
    std::uint8_t PRFORCECERTIFIEDDEFAULTS = 0;
    qal::FixedString<12> PRFundSource;
    // A separate member from POSTINSUMMARY above; setting one has no effect on the other.
    std::uint8_t PRPostInSummary = 0;
    std::uint8_t PRPRINTCHECKNUMBER = 0;
    std::uint8_t PRPRINTJCSUMMARY = 0;
    std::uint8_t PRSICKPAYONSTUB = 0;
    std::uint8_t PRVACATIONONSTUB = 0;
    qal::DecimalField<3, 0> REGULARHOURLIMIT;
    std::uint8_t ROUNDFEDERALTAX = 0;
    std::uint8_t SHOWZEROSICKPAYONSTUB = 0;
    std::uint8_t SHOWZEROVACATIONONSTUB = 0;
    qal::FixedString<12> SICKPAY;
    qal::FixedString<12> SICKPAY2;
    qal::FixedString<14> SICKPAYCOSTCODE;
    qal::FixedString<20> SickTitle;
    qal::FixedString<12> SSAccrual;
    std::int16_t SSBATCH = 0;
    std::uint8_t SSCREATENEW = 0;
    qal::FixedString<12> SSDeduct;
    std::uint8_t SSONCHECK = 0;
    std::int32_t SSVENDORID = 0;
    qal::FixedString<12> T2Accrual;
    qal::FixedString<12> T2Deduct;
    std::uint8_t TRACKPREMIUM = 0;
    std::uint8_t TRANSFERPRFUNDS = 0;
    qal::FixedString<14> UnionAccruals;
    qal::FixedString<14> UnionAccrualsNonJob;
    // Text here, although PRTransRecord has a decimal VacationPay. The number 2 variant and the
    // cost code that follow are separate members, the latter 14 wide instead of 12.
    qal::FixedString<12> VacationPay;
    qal::FixedString<12> VACATIONPAY2;
    qal::FixedString<14> VACATIONPAYCOSTCODE;
    qal::FixedString<20> VacationTitle;
    qal::FixedString<12> WAGESPAYABLE;
    std::uint8_t WARNUNPAIDCOMMISSION = 0;
    // Independent of DEFAULTSTATE, which has the same width; neither is filled from the other by
    // this record.
    qal::FixedString<2> STATE;
    qal::FixedString<40> ACAContactFirst;
    qal::FixedString<40> ACAContactLast;
    qal::FixedString<20> ACAContactMiddle;
    qal::FixedString<40> ACAContactSuffix;
    qal::FixedString<40> ADDRESS1;
    qal::FixedString<40> ADDRESS2;
    qal::FixedString<20> CITY;
    qal::FixedString<40> COMPANYNAME;
    qal::FixedString<40> Country;
    qal::FixedString<40> FAX;
    qal::FixedString<30> INDUSTRYDESCRIPTION;
    qal::FixedString<56> LICENSENUMBER;
    // Declared <9, 4>, as are SSRATE and the two T2 rates, unlike the <15, 2> used for money such
    // as MedicareWageLimit. Passing a rate through a money type would change its declared
    // precision.
    qal::DecimalField<9, 4> MCRATE;
    qal::DecimalField<15, 2> MedicareWageLimit;
    qal::FixedString<6> NAICS;
    qal::FixedString<20> PHONE;
    qal::FixedString<4> SIC;
    qal::DecimalField<9, 4> SSRATE;
    qal::DecimalField<9, 4> T2EMPLERATE;
    qal::DecimalField<9, 4> T2EMPLRRATE;
    qal::FixedString<40> WCPOLICYNUMBER;
    qal::FixedString<10> ZIP;
    qal::FixedString<12> JobCostAccount;
    qal::FixedString<12> MissingAccounts;
    // Unsigned 32-bit, while PostLogRecord::JournalNo is a DecimalField<7, 0> and the journal
    // numbers in PRTransRecord are signed, so carrying a number between them involves a
    // conversion.
    std::uint32_t LastPostingJournalNo = 0;
    std::uint8_t RATECHANGELINES = 0;
    std::uint8_t WARNDUPLICATESSN = 0;
    qal::FixedString<5> LicenseType;
    qal::FixedString<10> PWCRNumber;

    SystemsRecord();
    SystemsRecord(const SystemsRecord&);
    SystemsRecord(SystemsRecord&&) noexcept;
    SystemsRecord& operator=(const SystemsRecord&);
    SystemsRecord& operator=(SystemsRecord&&) noexcept;
    ~SystemsRecord();
};

// The bound matches the 118 data members of SystemsRecord; adding or removing a member means
// changing it together with the definition.
extern const data::FieldDef Systems_fields[118];
extern const data::FileDef Systems_file;
// Copies of this buffer on different threads do not follow one another: a setting changed in SYS
// on one thread leaves every other thread's SYS as it was.
extern thread_local SystemsRecord SYS;
data::FileManager& Access_Systems();
data::RelationManager& Relate_Systems();

}  // namespace qal

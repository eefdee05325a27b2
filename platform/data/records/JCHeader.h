/*
 * Declares a job record and what is needed to reach it as a data file. The record struct gives the
 * in-memory layout, the field and key tables describe that layout, and the file definition joins
 * them. The access function binds the definition to the thread's global buffer, so a caller works
 * with the manager and the buffer on the same thread. The key constant pairs the file definition
 * with a position in the key table.
 */
#pragma once
// Data file JCHeader (prefix JCH). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// The numeric and date members start at 0 through their initialisers. Because constructors are
// declared, the struct is not an aggregate and cannot be filled with a braced list of member
// values.
struct JCHeaderRecord {
    // JCMANAGER, JCPIECE and JCWAGE hold a job ID of the same width, 10, so a change of size here
    // concerns those records too.
    qal::FixedString<10> JOBID;
    qal::FixedString<50> JOBNAME;
    qal::FixedString<20> ProjectID;
    qal::FixedString<30> CONTRACTNO;
    qal::FixedString<30> WAGEDECISIONNO;
    qal::FixedString<40> SUBMITTERNAME;
    qal::FixedString<30> SUBMITTERTITLE;
    qal::FixedString<300> CERTIFIEDREMARKS;
    qal::FixedString<2> TaxState;
    qal::FixedString<2> UnempState;
    qal::FixedString<2> WCState;
    qal::FixedString<2> LBState;
    qal::FixedString<5> Locality;
    qal::FixedString<5> Locality2;
    qal::Day LastPayrollDate = 0;
    std::uint8_t Certified = 0;
    std::uint8_t PremiumFlag = 0;
    std::uint8_t InsuranceExempt = 0;
    std::uint8_t Active = 0;
    std::uint8_t Closed = 0;
    std::uint8_t ManualPayrollNumber = 0;
    // A signed 16-bit number, so the highest value it can hold is 32767.
    std::int16_t PayrollNumber = 0;
    qal::Day FirstPeriodEnd = 0;
    qal::FixedString<50> AuthorityName;
    qal::FixedString<50> CertifiedJobName;
    qal::FixedString<50> Address1;
    qal::FixedString<50> Address2;
    qal::FixedString<30> City;
    qal::FixedString<20> County;
    qal::FixedString<2> State;
    qal::FixedString<10> Zip;
    qal::FixedString<1> ContractorType;
    qal::FixedString<40> ContractorName;
    qal::FixedString<40> ContractorAddress;
    qal::FixedString<30> ContractorCity;
    qal::FixedString<2> ContractorState;
    qal::FixedString<10> ContractorZip;
    std::uint8_t FringesToPlans = 0;
    std::uint8_t FringesInCash = 0;
    std::uint32_t SignatureID = 0;
    qal::FixedString<56> ContractingAgency;
    qal::FixedString<9> AwardingBodyID;
    qal::FixedString<50> ProjectNumber;
    qal::FixedString<25> ContractID;
    qal::FixedString<60> CertifiedEmail;
    // The 15 and 2 are repeated in this member's entry in the field table, and the two places have
    // to stay equal.
    qal::DecimalField<15, 2> ContractAmount;
    qal::DecimalField<15, 2> BilledToDate;
    qal::FixedString<30> Salesperson;
    qal::FixedString<20> Classification;
    qal::FixedString<40> UD1;
    qal::FixedString<40> UD2;
    qal::FixedString<40> UD3;
    qal::FixedString<40> UD4;
    qal::FixedString<40> UD5;
    qal::FixedString<40> UD6;
    qal::FixedString<40> UD7;
    qal::FixedString<40> UD8;
    qal::FixedString<40> UD9;
    qal::FixedString<40> UD10;
    qal::FixedString<40> UD11;
    qal::FixedString<40> UD12;
    qal::FixedString<40> UD13;
    qal::FixedString<40> UD14;
    qal::FixedString<40> UD15;

    JCHeaderRecord();
    JCHeaderRecord(const JCHeaderRecord&);
    JCHeaderRecord(JCHeaderRecord&&) noexcept;
    JCHeaderRecord& operator=(const JCHeaderRecord&);
    JCHeaderRecord& operator=(JCHeaderRecord&&) noexcept;
    ~JCHeaderRecord();
};

// The extern matters for the definitions too: a const object at namespace scope is private to its
// file unless an earlier declaration such as this one gives it external linkage.
extern const data::FieldDef JCHeader_fields[64];
extern const data::FileDef JCHeader_file;
extern const data::KeyDef JCHeader_keys[1];
// The 0 is the position of KEYJOBID in JCHeader_keys. Being inline, the constant is one object
// shared by every file that includes this header.
inline constexpr data::Key JCH_KEYJOBID{&JCHeader_file, 0};
extern thread_local JCHeaderRecord JCH;
data::FileManager& Access_JCHeader();
data::RelationManager& Relate_JCHeader();

}  // namespace qal

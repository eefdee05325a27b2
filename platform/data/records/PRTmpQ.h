/*
 * Declares a wide row for the PRTmpQ file in which hours, dates and input orders are spread over
 * fourteen numbered sets of columns, next to columns that occur once per row. Three keys, one
 * buffer, TMPQ, and one accessor pair complete the interface. The numbered columns are separate
 * members and not arrays, so code must name each one or reach it through the field table. Their
 * declaration order is not uniform, which matters to anything that computes positions.
 */
#pragma once
// Data file PRTmpQ (prefix TMPQ). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// The numbers and days start at zero, and the text and decimal members start as their own types
// construct them. Assigning a newly constructed record to the buffer thus clears leftovers from an
// earlier row in all fourteen sets.
struct PRTmpQRecord {
    std::uint32_t FORMID = 0;
    std::uint32_t ROWNO = 0;
    qal::Day STAMPDATE = 0;
    // Wider than its two companions, 100 characters against 70, so a text that fits here may not
    // fit in QDISTRIBUTION2 or QDISTRIBUTION3.
    qal::FixedString<100> QDISTRIBUTION;
    qal::FixedString<70> QDISTRIBUTION2;
    qal::FixedString<70> QDISTRIBUTION3;
    // A different member from QREGRATE further down, and the same holds for the overtime and
    // premium pairs. The trailing D is easy to miss, and both names compile because both are
    // doubles.
    double QREGRATED = 0;
    double QOVTRATED = 0;
    double QPREMIUMRATED = 0;
    // Hours run in groups of three, regular, overtime and premium, for sets 1 to 14. Counting
    // members from 0, QREGHOURS1 is 9 and set n starts at 9 + 3 * (n - 1), so set 14 starts at 48.
    qal::DecimalField<15, 2> QREGHOURS1;
    qal::DecimalField<15, 2> QOVTHOURS1;
    qal::DecimalField<15, 2> QPREMIUMHOURS1;
    qal::DecimalField<15, 2> QREGHOURS2;
    qal::DecimalField<15, 2> QOVTHOURS2;
    qal::DecimalField<15, 2> QPREMIUMHOURS2;
    qal::DecimalField<15, 2> QREGHOURS3;
    qal::DecimalField<15, 2> QOVTHOURS3;
    qal::DecimalField<15, 2> QPREMIUMHOURS3;
    qal::DecimalField<15, 2> QREGHOURS4;
    qal::DecimalField<15, 2> QOVTHOURS4;
    qal::DecimalField<15, 2> QPREMIUMHOURS4;
    qal::DecimalField<15, 2> QREGHOURS5;
    qal::DecimalField<15, 2> QOVTHOURS5;
    qal::DecimalField<15, 2> QPREMIUMHOURS5;
    qal::DecimalField<15, 2> QREGHOURS6;
    qal::DecimalField<15, 2> QOVTHOURS6;
    qal::DecimalField<15, 2> QPREMIUMHOURS6;
    qal::DecimalField<15, 2> QREGHOURS7;
    qal::DecimalField<15, 2> QOVTHOURS7;
    qal::DecimalField<15, 2> QPREMIUMHOURS7;
    qal::DecimalField<15, 2> QREGHOURS8;
    qal::DecimalField<15, 2> QOVTHOURS8;
    qal::DecimalField<15, 2> QPREMIUMHOURS8;
    qal::DecimalField<15, 2> QREGHOURS9;
    qal::DecimalField<15, 2> QOVTHOURS9;
    qal::DecimalField<15, 2> QPREMIUMHOURS9;
    qal::DecimalField<15, 2> QREGHOURS10;
    qal::DecimalField<15, 2> QOVTHOURS10;
    qal::DecimalField<15, 2> QPREMIUMHOURS10;
    qal::DecimalField<15, 2> QREGHOURS11;
    qal::DecimalField<15, 2> QOVTHOURS11;
    qal::DecimalField<15, 2> QPREMIUMHOURS11;
    qal::DecimalField<15, 2> QREGHOURS12;
    qal::DecimalField<15, 2> QOVTHOURS12;
    qal::DecimalField<15, 2> QPREMIUMHOURS12;
    qal::DecimalField<15, 2> QREGHOURS13;
    qal::DecimalField<15, 2> QOVTHOURS13;
    qal::DecimalField<15, 2> QPREMIUMHOURS13;
    qal::DecimalField<15, 2> QREGHOURS14;
    qal::DecimalField<15, 2> QOVTHOURS14;
    qal::DecimalField<15, 2> QPREMIUMHOURS14;
    qal::Day QCHECKDATE = 0;
    qal::FixedString<20> QCHECKNUMBER;
    qal::FixedString<30> QDESCRIPTION;
    // Date and input order alternate from set 2 onward. Counting members from 0, QDATE2 is 54 and
    // QDATEn is 54 + 2 * (n - 2), which gives 78 for QDATE14. The formula doesn't hold for set 1,
    // which is declared later.
    qal::Day QDATE2 = 0;
    std::uint16_t QINPUTORDER2 = 0;
    qal::Day QDATE3 = 0;
    std::uint16_t QINPUTORDER3 = 0;
    qal::Day QDATE4 = 0;
    std::uint16_t QINPUTORDER4 = 0;
    qal::Day QDATE5 = 0;
    std::uint16_t QINPUTORDER5 = 0;
    qal::Day QDATE6 = 0;
    std::uint16_t QINPUTORDER6 = 0;
    qal::Day QDATE7 = 0;
    std::uint16_t QINPUTORDER7 = 0;
    qal::Day QDATE8 = 0;
    std::uint16_t QINPUTORDER8 = 0;
    qal::Day QDATE9 = 0;
    std::uint16_t QINPUTORDER9 = 0;
    qal::Day QDATE10 = 0;
    std::uint16_t QINPUTORDER10 = 0;
    qal::Day QDATE11 = 0;
    std::uint16_t QINPUTORDER11 = 0;
    qal::Day QDATE12 = 0;
    std::uint16_t QINPUTORDER12 = 0;
    qal::Day QDATE13 = 0;
    std::uint16_t QINPUTORDER13 = 0;
    qal::Day QDATE14 = 0;
    std::uint16_t QINPUTORDER14 = 0;
    qal::DecimalField<15, 2> QREGEARNINGS;
    qal::DecimalField<15, 2> QOVTEARNINGS;
    qal::DecimalField<15, 2> QPREMIUMEARNINGS;
    qal::FixedString<10> QEQUIPMENTUSED;
    qal::DecimalField<15, 2> QEQUIPMENTUNITS;
    double QEQUIPMENTRATE = 0;
    qal::DecimalField<15, 2> QEQUIPMENTCHARGE;
    qal::FixedString<11> QEQUIPMENTDETAILTYPE;
    qal::FixedString<10> QEQUIPMENTACCOUNT;
    qal::FixedString<10> QEQUIPMENTJOB;
    qal::FixedString<14> QEQUIPMENTCOSTCODE;
    qal::FixedString<10> QEQUIPMENTLOCATION;
    // Set 1 stands apart from sets 2 to 14, at member positions 92 and 93. A loop over the dates
    // by position has to treat it separately.
    qal::Day QDATE1 = 0;
    std::uint16_t QINPUTORDER1 = 0;
    std::uint8_t QRECORDTYPE = 0;
    qal::FixedString<11> QDETAILTYPE;
    qal::DecimalField<15, 2> QAMOUNT;
    std::uint8_t QDEDNUMBER = 0;
    qal::FixedString<12> QGLACCOUNT;
    qal::FixedString<10> QJOBID;
    qal::FixedString<14> QCOSTCODE;
    std::uint32_t QCODID = 0;
    qal::FixedString<10> QCHANGEORDER;
    qal::FixedString<40> QCHANGEORDERDESCRIPTION;
    qal::FixedString<10> QEQUIPMENTID;
    qal::FixedString<10> QCOSTCATEGORY;
    qal::FixedString<10> QEQLOGID;
    qal::DecimalField<15, 2> QEQLOGHOURS;
    // One column per set, without gaps, so set n is at member position 107 + n: 108 for the first
    // and 121 for the last.
    qal::DecimalField<15, 2> QLOGHOURS1;
    qal::DecimalField<15, 2> QLOGHOURS2;
    qal::DecimalField<15, 2> QLOGHOURS3;
    qal::DecimalField<15, 2> QLOGHOURS4;
    qal::DecimalField<15, 2> QLOGHOURS5;
    qal::DecimalField<15, 2> QLOGHOURS6;
    qal::DecimalField<15, 2> QLOGHOURS7;
    qal::DecimalField<15, 2> QLOGHOURS8;
    qal::DecimalField<15, 2> QLOGHOURS9;
    qal::DecimalField<15, 2> QLOGHOURS10;
    qal::DecimalField<15, 2> QLOGHOURS11;
    qal::DecimalField<15, 2> QLOGHOURS12;
    qal::DecimalField<15, 2> QLOGHOURS13;
    qal::DecimalField<15, 2> QLOGHOURS14;
    qal::FixedString<8> QCERTID;
    qal::FixedString<20> QLABORCLASS;
    qal::FixedString<8> QWCID;
    qal::FixedString<2> QWCSTATE;
    double QWCEMPLRRATE = 0;
    double QWCEMPLERATE = 0;
    qal::FixedString<8> QLIABID;
    qal::FixedString<2> QLIABST;
    double QLBEMPLRRATE = 0;
    double QLBEMPLERATE = 0;
    std::uint8_t QBILLABLE = 0;
    qal::FixedString<2> QSTATE;
    qal::FixedString<2> QUNEMPSTATE;
    double QUNEMPEMPLRRATE = 0;
    double QUNEMPEMPLERATE = 0;
    qal::FixedString<5> QLOCALITY;
    qal::FixedString<5> QLOCALITY2;
    std::uint16_t QFRTABLE = 0;
    std::uint32_t QTIMESHEETID = 0;
    std::uint32_t QEMPLOYEEID = 0;
    // A 16-bit number like PRTimDetRecord::BATCHID, not the text form used by PRTimHdRecord and
    // PRTimHdJRecord.
    std::uint16_t QBATCHID = 0;
    double QREGRATE = 0;
    double QOVTRATE = 0;
    double QPREMIUMRATE = 0;
    std::uint32_t QMETER = 0;
    qal::FixedString<5> QSHIFT;
    std::uint32_t QBILLTOCUST = 0;
    qal::FixedString<5> QBILLINGCRAFT;
    // A double here, while PRTimDetRecord::PREMPREGRATE is a decimal, so moving the value between
    // the two records changes its representation.
    double QPREMPREGRATE = 0;
    double QPREMPOVTRATE = 0;
    double QPREMPPREMRATE = 0;
    std::uint8_t QORPHANOVERTIME = 0;

    PRTmpQRecord();
    PRTmpQRecord(const PRTmpQRecord&);
    // Marked noexcept, so a standard container that grows can move these large records instead of
    // copying them.
    PRTmpQRecord(PRTmpQRecord&&) noexcept;
    PRTmpQRecord& operator=(const PRTmpQRecord&);
    PRTmpQRecord& operator=(PRTmpQRecord&&) noexcept;
    ~PRTmpQRecord();
};

// Matches the 154 data members above, counting each of the numbered columns separately.
extern const data::FieldDef PRTmpQ_fields[154];
extern const data::FileDef PRTmpQ_file;
extern const data::KeyDef PRTmpQ_keys[3];
// Positions 0 to 2 refer to the three entries of PRTmpQ_keys and have to follow any change in
// their order.
inline constexpr data::Key TMPQ_KEYFORMROW{&PRTmpQ_file, 0};
inline constexpr data::Key TMPQ_KEYFORMDISTRIBUTION{&PRTmpQ_file, 1};
inline constexpr data::Key TMPQ_KEYSTAMPDATE{&PRTmpQ_file, 2};
// Each thread fills its own copy, so work on one thread doesn't overwrite the row another thread
// is building.
extern thread_local PRTmpQRecord TMPQ;
data::FileManager& Access_PRTmpQ();
data::RelationManager& Relate_PRTmpQ();

}  // namespace qal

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

struct PRTmpQRecord {
    std::uint32_t FORMID = 0;
    std::uint32_t ROWNO = 0;
    qal::Day STAMPDATE = 0;
    qal::FixedString<100> QDISTRIBUTION;
    qal::FixedString<70> QDISTRIBUTION2;
    qal::FixedString<70> QDISTRIBUTION3;
    double QREGRATED = 0;
    double QOVTRATED = 0;
    double QPREMIUMRATED = 0;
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
    std::uint16_t QBATCHID = 0;
    double QREGRATE = 0;
    double QOVTRATE = 0;
    double QPREMIUMRATE = 0;
    std::uint32_t QMETER = 0;
    qal::FixedString<5> QSHIFT;
    std::uint32_t QBILLTOCUST = 0;
    qal::FixedString<5> QBILLINGCRAFT;
    double QPREMPREGRATE = 0;
    double QPREMPOVTRATE = 0;
    double QPREMPPREMRATE = 0;
    std::uint8_t QORPHANOVERTIME = 0;
};

data::FileManager& Access_PRTmpQ();
inline constexpr data::FieldDef PRTmpQ_fields[] = {
    data::field<&PRTmpQRecord::FORMID>("FORMID", data::FieldType::ULong),
    data::field<&PRTmpQRecord::ROWNO>("ROWNO", data::FieldType::ULong),
    data::field<&PRTmpQRecord::STAMPDATE>("STAMPDATE", data::FieldType::Date),
    data::field<&PRTmpQRecord::QDISTRIBUTION>("QDISTRIBUTION", data::FieldType::Text, 100),
    data::field<&PRTmpQRecord::QDISTRIBUTION2>("QDISTRIBUTION2", data::FieldType::Text, 70),
    data::field<&PRTmpQRecord::QDISTRIBUTION3>("QDISTRIBUTION3", data::FieldType::Text, 70),
    data::field<&PRTmpQRecord::QREGRATED>("QREGRATED", data::FieldType::Real),
    data::field<&PRTmpQRecord::QOVTRATED>("QOVTRATED", data::FieldType::Real),
    data::field<&PRTmpQRecord::QPREMIUMRATED>("QPREMIUMRATED", data::FieldType::Real),
    data::field<&PRTmpQRecord::QREGHOURS1>("QREGHOURS1", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS1>("QOVTHOURS1", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS1>("QPREMIUMHOURS1", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QREGHOURS2>("QREGHOURS2", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS2>("QOVTHOURS2", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS2>("QPREMIUMHOURS2", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QREGHOURS3>("QREGHOURS3", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS3>("QOVTHOURS3", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS3>("QPREMIUMHOURS3", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QREGHOURS4>("QREGHOURS4", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS4>("QOVTHOURS4", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS4>("QPREMIUMHOURS4", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QREGHOURS5>("QREGHOURS5", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS5>("QOVTHOURS5", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS5>("QPREMIUMHOURS5", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QREGHOURS6>("QREGHOURS6", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS6>("QOVTHOURS6", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS6>("QPREMIUMHOURS6", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QREGHOURS7>("QREGHOURS7", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS7>("QOVTHOURS7", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS7>("QPREMIUMHOURS7", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QREGHOURS8>("QREGHOURS8", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS8>("QOVTHOURS8", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS8>("QPREMIUMHOURS8", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QREGHOURS9>("QREGHOURS9", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS9>("QOVTHOURS9", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS9>("QPREMIUMHOURS9", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QREGHOURS10>("QREGHOURS10", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS10>("QOVTHOURS10", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS10>("QPREMIUMHOURS10", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QREGHOURS11>("QREGHOURS11", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS11>("QOVTHOURS11", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS11>("QPREMIUMHOURS11", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QREGHOURS12>("QREGHOURS12", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS12>("QOVTHOURS12", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS12>("QPREMIUMHOURS12", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QREGHOURS13>("QREGHOURS13", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS13>("QOVTHOURS13", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS13>("QPREMIUMHOURS13", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QREGHOURS14>("QREGHOURS14", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTHOURS14>("QOVTHOURS14", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMHOURS14>("QPREMIUMHOURS14", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QCHECKDATE>("QCHECKDATE", data::FieldType::Date),
    data::field<&PRTmpQRecord::QCHECKNUMBER>("QCHECKNUMBER", data::FieldType::Text, 20),
    data::field<&PRTmpQRecord::QDESCRIPTION>("QDESCRIPTION", data::FieldType::Text, 30),
    data::field<&PRTmpQRecord::QDATE2>("QDATE2", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER2>("QINPUTORDER2", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QDATE3>("QDATE3", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER3>("QINPUTORDER3", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QDATE4>("QDATE4", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER4>("QINPUTORDER4", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QDATE5>("QDATE5", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER5>("QINPUTORDER5", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QDATE6>("QDATE6", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER6>("QINPUTORDER6", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QDATE7>("QDATE7", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER7>("QINPUTORDER7", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QDATE8>("QDATE8", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER8>("QINPUTORDER8", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QDATE9>("QDATE9", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER9>("QINPUTORDER9", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QDATE10>("QDATE10", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER10>("QINPUTORDER10", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QDATE11>("QDATE11", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER11>("QINPUTORDER11", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QDATE12>("QDATE12", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER12>("QINPUTORDER12", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QDATE13>("QDATE13", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER13>("QINPUTORDER13", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QDATE14>("QDATE14", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER14>("QINPUTORDER14", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QREGEARNINGS>("QREGEARNINGS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QOVTEARNINGS>("QOVTEARNINGS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QPREMIUMEARNINGS>("QPREMIUMEARNINGS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QEQUIPMENTUSED>("QEQUIPMENTUSED", data::FieldType::Text, 10),
    data::field<&PRTmpQRecord::QEQUIPMENTUNITS>("QEQUIPMENTUNITS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QEQUIPMENTRATE>("QEQUIPMENTRATE", data::FieldType::Real),
    data::field<&PRTmpQRecord::QEQUIPMENTCHARGE>("QEQUIPMENTCHARGE", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QEQUIPMENTDETAILTYPE>("QEQUIPMENTDETAILTYPE", data::FieldType::Text, 11),
    data::field<&PRTmpQRecord::QEQUIPMENTACCOUNT>("QEQUIPMENTACCOUNT", data::FieldType::Text, 10),
    data::field<&PRTmpQRecord::QEQUIPMENTJOB>("QEQUIPMENTJOB", data::FieldType::Text, 10),
    data::field<&PRTmpQRecord::QEQUIPMENTCOSTCODE>("QEQUIPMENTCOSTCODE", data::FieldType::Text, 14),
    data::field<&PRTmpQRecord::QEQUIPMENTLOCATION>("QEQUIPMENTLOCATION", data::FieldType::Text, 10),
    data::field<&PRTmpQRecord::QDATE1>("QDATE1", data::FieldType::Date),
    data::field<&PRTmpQRecord::QINPUTORDER1>("QINPUTORDER1", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QRECORDTYPE>("QRECORDTYPE", data::FieldType::Byte),
    data::field<&PRTmpQRecord::QDETAILTYPE>("QDETAILTYPE", data::FieldType::Text, 11),
    data::field<&PRTmpQRecord::QAMOUNT>("QAMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QDEDNUMBER>("QDEDNUMBER", data::FieldType::Byte),
    data::field<&PRTmpQRecord::QGLACCOUNT>("QGLACCOUNT", data::FieldType::Text, 12),
    data::field<&PRTmpQRecord::QJOBID>("QJOBID", data::FieldType::Text, 10),
    data::field<&PRTmpQRecord::QCOSTCODE>("QCOSTCODE", data::FieldType::Text, 14),
    data::field<&PRTmpQRecord::QCODID>("QCODID", data::FieldType::ULong),
    data::field<&PRTmpQRecord::QCHANGEORDER>("QCHANGEORDER", data::FieldType::Text, 10),
    data::field<&PRTmpQRecord::QCHANGEORDERDESCRIPTION>("QCHANGEORDERDESCRIPTION", data::FieldType::Text, 40),
    data::field<&PRTmpQRecord::QEQUIPMENTID>("QEQUIPMENTID", data::FieldType::Text, 10),
    data::field<&PRTmpQRecord::QCOSTCATEGORY>("QCOSTCATEGORY", data::FieldType::Text, 10),
    data::field<&PRTmpQRecord::QEQLOGID>("QEQLOGID", data::FieldType::Text, 10),
    data::field<&PRTmpQRecord::QEQLOGHOURS>("QEQLOGHOURS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS1>("QLOGHOURS1", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS2>("QLOGHOURS2", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS3>("QLOGHOURS3", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS4>("QLOGHOURS4", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS5>("QLOGHOURS5", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS6>("QLOGHOURS6", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS7>("QLOGHOURS7", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS8>("QLOGHOURS8", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS9>("QLOGHOURS9", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS10>("QLOGHOURS10", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS11>("QLOGHOURS11", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS12>("QLOGHOURS12", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS13>("QLOGHOURS13", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QLOGHOURS14>("QLOGHOURS14", data::FieldType::Decimal, 15, 2),
    data::field<&PRTmpQRecord::QCERTID>("QCERTID", data::FieldType::Text, 8),
    data::field<&PRTmpQRecord::QLABORCLASS>("QLABORCLASS", data::FieldType::Text, 20),
    data::field<&PRTmpQRecord::QWCID>("QWCID", data::FieldType::Text, 8),
    data::field<&PRTmpQRecord::QWCSTATE>("QWCSTATE", data::FieldType::Text, 2),
    data::field<&PRTmpQRecord::QWCEMPLRRATE>("QWCEMPLRRATE", data::FieldType::Real),
    data::field<&PRTmpQRecord::QWCEMPLERATE>("QWCEMPLERATE", data::FieldType::Real),
    data::field<&PRTmpQRecord::QLIABID>("QLIABID", data::FieldType::Text, 8),
    data::field<&PRTmpQRecord::QLIABST>("QLIABST", data::FieldType::Text, 2),
    data::field<&PRTmpQRecord::QLBEMPLRRATE>("QLBEMPLRRATE", data::FieldType::Real),
    data::field<&PRTmpQRecord::QLBEMPLERATE>("QLBEMPLERATE", data::FieldType::Real),
    data::field<&PRTmpQRecord::QBILLABLE>("QBILLABLE", data::FieldType::Byte),
    data::field<&PRTmpQRecord::QSTATE>("QSTATE", data::FieldType::Text, 2),
    data::field<&PRTmpQRecord::QUNEMPSTATE>("QUNEMPSTATE", data::FieldType::Text, 2),
    data::field<&PRTmpQRecord::QUNEMPEMPLRRATE>("QUNEMPEMPLRRATE", data::FieldType::Real),
    data::field<&PRTmpQRecord::QUNEMPEMPLERATE>("QUNEMPEMPLERATE", data::FieldType::Real),
    data::field<&PRTmpQRecord::QLOCALITY>("QLOCALITY", data::FieldType::Text, 5),
    data::field<&PRTmpQRecord::QLOCALITY2>("QLOCALITY2", data::FieldType::Text, 5),
    data::field<&PRTmpQRecord::QFRTABLE>("QFRTABLE", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QTIMESHEETID>("QTIMESHEETID", data::FieldType::ULong),
    data::field<&PRTmpQRecord::QEMPLOYEEID>("QEMPLOYEEID", data::FieldType::ULong),
    data::field<&PRTmpQRecord::QBATCHID>("QBATCHID", data::FieldType::UShort),
    data::field<&PRTmpQRecord::QREGRATE>("QREGRATE", data::FieldType::Real),
    data::field<&PRTmpQRecord::QOVTRATE>("QOVTRATE", data::FieldType::Real),
    data::field<&PRTmpQRecord::QPREMIUMRATE>("QPREMIUMRATE", data::FieldType::Real),
    data::field<&PRTmpQRecord::QMETER>("QMETER", data::FieldType::ULong),
    data::field<&PRTmpQRecord::QSHIFT>("QSHIFT", data::FieldType::Text, 5),
    data::field<&PRTmpQRecord::QBILLTOCUST>("QBILLTOCUST", data::FieldType::ULong),
    data::field<&PRTmpQRecord::QBILLINGCRAFT>("QBILLINGCRAFT", data::FieldType::Text, 5),
    data::field<&PRTmpQRecord::QPREMPREGRATE>("QPREMPREGRATE", data::FieldType::Real),
    data::field<&PRTmpQRecord::QPREMPOVTRATE>("QPREMPOVTRATE", data::FieldType::Real),
    data::field<&PRTmpQRecord::QPREMPPREMRATE>("QPREMPPREMRATE", data::FieldType::Real),
    data::field<&PRTmpQRecord::QORPHANOVERTIME>("QORPHANOVERTIME", data::FieldType::Byte),
};
inline constexpr data::KeyPart PRTmpQ_key0[] = {{0, false}, {1, false}};
inline constexpr data::KeyPart PRTmpQ_key1[] = {{0, false}, {3, false}, {1, false}};
inline constexpr data::KeyPart PRTmpQ_key2[] = {{2, false}};
inline constexpr data::KeyDef PRTmpQ_keys[] = {
    {"KEYFORMROW", PRTmpQ_key0, data::kUnique},
    {"KEYFORMDISTRIBUTION", PRTmpQ_key1, data::kDuplicates},
    {"KEYSTAMPDATE", PRTmpQ_key2, data::kDuplicates},
};
inline constexpr data::FileDef PRTmpQ_file{
    "PRTmpQ", "TMPQ", PRTmpQ_fields, PRTmpQ_keys, data::record_ops<PRTmpQRecord>(), &Access_PRTmpQ};
inline constexpr data::Key TMPQ_KEYFORMROW{&PRTmpQ_file, 0};
inline constexpr data::Key TMPQ_KEYFORMDISTRIBUTION{&PRTmpQ_file, 1};
inline constexpr data::Key TMPQ_KEYSTAMPDATE{&PRTmpQ_file, 2};
inline thread_local PRTmpQRecord TMPQ;
inline data::FileManager& Access_PRTmpQ() {
    thread_local data::FileManager m(PRTmpQ_file, &TMPQ, "PRTmpQ", "TMPQ");
    return m;
}
inline data::RelationManager& Relate_PRTmpQ() {
    return data::relate(Access_PRTmpQ());
}

}  // namespace qal

// Data file PRTimDet: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRTimDet.h"

namespace qal {

PRTimDetRecord::PRTimDetRecord() = default;
PRTimDetRecord::PRTimDetRecord(const PRTimDetRecord&) = default;
PRTimDetRecord::PRTimDetRecord(PRTimDetRecord&&) noexcept = default;
PRTimDetRecord& PRTimDetRecord::operator=(const PRTimDetRecord&) = default;
PRTimDetRecord& PRTimDetRecord::operator=(PRTimDetRecord&&) noexcept = default;
PRTimDetRecord::~PRTimDetRecord() = default;

constinit const data::FieldDef PRTimDet_fields[85] = {
    data::field<&PRTimDetRecord::LBEMPLERATE>("LBEMPLERATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::LBEMPLRRATE>("LBEMPLRRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::LBState>("LBState", data::FieldType::Text, 2),
    data::field<&PRTimDetRecord::LiabID>("LiabID", data::FieldType::Text, 8),
    data::field<&PRTimDetRecord::UnempState>("UnempState", data::FieldType::Text, 2),
    data::field<&PRTimDetRecord::WCEMPLERATE>("WCEMPLERATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::WCEMPLRRATE>("WCEMPLRRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::WCID>("WCID", data::FieldType::Text, 8),
    data::field<&PRTimDetRecord::WCState>("WCState", data::FieldType::Text, 2),
    data::field<&PRTimDetRecord::UNEMPEMPLERATE>("UNEMPEMPLERATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::UNEMPEMPLRRATE>("UNEMPEMPLRRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::AMOUNT>("AMOUNT", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::BATCHID>("BATCHID", data::FieldType::UShort),
    data::field<&PRTimDetRecord::BillingCraftCode>("BillingCraftCode", data::FieldType::Text, 5),
    data::field<&PRTimDetRecord::BILLTOCUST>("BILLTOCUST", data::FieldType::ULong),
    data::field<&PRTimDetRecord::CertID>("CertID", data::FieldType::Text, 8),
    data::field<&PRTimDetRecord::ChangeOrder>("ChangeOrder", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::CODID>("CODID", data::FieldType::Long),
    data::field<&PRTimDetRecord::COMMISSION>("COMMISSION", data::FieldType::Byte),
    data::field<&PRTimDetRecord::CostCategory>("CostCategory", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::CostCode>("CostCode", data::FieldType::Text, 14),
    data::field<&PRTimDetRecord::Date>("Date", data::FieldType::Date),
    data::field<&PRTimDetRecord::DEDNUMBER>("DEDNUMBER", data::FieldType::ULong),
    data::field<&PRTimDetRecord::Description>("Description", data::FieldType::Text, 30),
    data::field<&PRTimDetRecord::DetailID>("DetailID", data::FieldType::ULong),
    data::field<&PRTimDetRecord::DETAILTYPE>("DETAILTYPE", data::FieldType::Text, 11),
    data::field<&PRTimDetRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
    data::field<&PRTimDetRecord::EquipmentAccount>("EquipmentAccount", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::EQUIPMENTCHARGE>("EQUIPMENTCHARGE", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::EquipmentCostCode>("EquipmentCostCode", data::FieldType::Text, 14),
    data::field<&PRTimDetRecord::EQUIPMENTDETAILTYPE>("EQUIPMENTDETAILTYPE", data::FieldType::Text, 11),
    data::field<&PRTimDetRecord::EquipmentID>("EquipmentID", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::EquipmentJob>("EquipmentJob", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::EquipmentLocation>("EquipmentLocation", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::EQUIPMENTRATE>("EQUIPMENTRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::EQUIPMENTUNITS>("EQUIPMENTUNITS", data::FieldType::Decimal, 7, 2),
    data::field<&PRTimDetRecord::EquipmentUsed>("EquipmentUsed", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::FEDWITHHOLDINGAMOUNT>("FEDWITHHOLDINGAMOUNT", data::FieldType::Decimal, 15,
                                                       2),
    data::field<&PRTimDetRecord::FRTable>("FRTable", data::FieldType::UShort),
    data::field<&PRTimDetRecord::GLAccount>("GLAccount", data::FieldType::Text, 12),
    data::field<&PRTimDetRecord::JobID>("JobID", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::JOBTIMESHEETID>("JOBTIMESHEETID", data::FieldType::ULong),
    data::field<&PRTimDetRecord::LaborClass>("LaborClass", data::FieldType::Text, 20),
    data::field<&PRTimDetRecord::LBWITHHELD>("LBWITHHELD", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::Locality>("Locality", data::FieldType::Text, 5),
    data::field<&PRTimDetRecord::Locality2>("Locality2", data::FieldType::Text, 5),
    data::field<&PRTimDetRecord::METER>("METER", data::FieldType::ULong),
    data::field<&PRTimDetRecord::NOFRINGES>("NOFRINGES", data::FieldType::Byte),
    data::field<&PRTimDetRecord::NONTAXABLE>("NONTAXABLE", data::FieldType::Byte),
    data::field<&PRTimDetRecord::NOPENSION>("NOPENSION", data::FieldType::Byte),
    data::field<&PRTimDetRecord::NOSICKPAY>("NOSICKPAY", data::FieldType::Byte),
    data::field<&PRTimDetRecord::NOSTANDARDDEDUCTIONS>("NOSTANDARDDEDUCTIONS", data::FieldType::Byte),
    data::field<&PRTimDetRecord::NOVACATION>("NOVACATION", data::FieldType::Byte),
    data::field<&PRTimDetRecord::OVTHOURS>("OVTHOURS", data::FieldType::Decimal, 7, 2),
    data::field<&PRTimDetRecord::OVTRATE>("OVTRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::PREMIUMHOURS>("PREMIUMHOURS", data::FieldType::Decimal, 7, 2),
    data::field<&PRTimDetRecord::PREMIUMRATE>("PREMIUMRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::PREMPOVTRATE>("PREMPOVTRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::PREMPREGRATE>("PREMPREGRATE", data::FieldType::Decimal, 9, 4),
    data::field<&PRTimDetRecord::PROJECTEDANNUAL>("PROJECTEDANNUAL", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::RecordType>("RecordType", data::FieldType::Byte),
    data::field<&PRTimDetRecord::REGHOURS>("REGHOURS", data::FieldType::Decimal, 7, 2),
    data::field<&PRTimDetRecord::REGRATE>("REGRATE", data::FieldType::Real),
    data::field<&PRTimDetRecord::SELECTEDDEDUCTIONS>("SELECTEDDEDUCTIONS", data::FieldType::Text, 50),
    data::field<&PRTimDetRecord::Shift>("Shift", data::FieldType::Text, 5),
    data::field<&PRTimDetRecord::SPECIALTYPE>("SPECIALTYPE", data::FieldType::Text, 1),
    data::field<&PRTimDetRecord::State>("State", data::FieldType::Text, 2),
    data::field<&PRTimDetRecord::STATEWITHHOLDINGAMOUNT>("STATEWITHHOLDINGAMOUNT", data::FieldType::Decimal,
                                                         15, 2),
    data::field<&PRTimDetRecord::SUTAWITHHELD>("SUTAWITHHELD", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::TARGETNET>("TARGETNET", data::FieldType::Byte),
    data::field<&PRTimDetRecord::TIMESHEETID>("TIMESHEETID", data::FieldType::ULong),
    data::field<&PRTimDetRecord::TIPS>("TIPS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::WCWITHHELD>("WCWITHHELD", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::WITHHOLDADDFED>("WITHHOLDADDFED", data::FieldType::Byte),
    data::field<&PRTimDetRecord::WITHHOLDADDSTATE>("WITHHOLDADDSTATE", data::FieldType::Byte),
    data::field<&PRTimDetRecord::OTHERPAYID>("OTHERPAYID", data::FieldType::ULong),
    data::field<&PRTimDetRecord::REGEARNINGS>("REGEARNINGS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::OVTEARNINGS>("OVTEARNINGS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::PREMIUMEARNINGS>("PREMIUMEARNINGS", data::FieldType::Decimal, 15, 2),
    data::field<&PRTimDetRecord::INPUTORDER>("INPUTORDER", data::FieldType::UShort),
    data::field<&PRTimDetRecord::EQLOGID>("EQLOGID", data::FieldType::Text, 10),
    data::field<&PRTimDetRecord::EQLOGHOURS>("EQLOGHOURS", data::FieldType::Decimal, 5, 2),
    data::field<&PRTimDetRecord::BILLABLE>("BILLABLE", data::FieldType::Byte),
    data::field<&PRTimDetRecord::ORPHANOVERTIME>("ORPHANOVERTIME", data::FieldType::Real),
    data::field<&PRTimDetRecord::PREMPPREMRATE>("PREMPPREMRATE", data::FieldType::Real),
};

namespace {
constexpr data::KeyPart PRTimDet_key0[] = {{24, false}};
constexpr data::KeyPart PRTimDet_key1[] = {{70, false}, {24, false}};
constexpr data::KeyPart PRTimDet_key2[] = {{21, false}, {70, false}, {24, false}};
constexpr data::KeyPart PRTimDet_key3[] = {{41, false}, {24, false}};
constexpr data::KeyPart PRTimDet_key4[] = {{26, false}, {24, false}};
}  // namespace

constinit const data::KeyDef PRTimDet_keys[5] = {
    {"KEYDETAILID", PRTimDet_key0, data::kUnique | data::kAutoNumber},
    {"KEYTIMESHEETID", PRTimDet_key1, data::kDuplicates},
    {"KEYTIMESHEETDATE", PRTimDet_key2, data::kDuplicates},
    {"KEYJOBTIMESHEETID", PRTimDet_key3, data::kDuplicates},
    {"KEYEMPLOYEEID", PRTimDet_key4, data::kDuplicates},
};

constinit const data::FileDef PRTimDet_file{
    "PRTimDet", "PRTD", PRTimDet_fields, PRTimDet_keys, data::record_ops<PRTimDetRecord>(), &Access_PRTimDet};
thread_local PRTimDetRecord PRTD;
data::FileManager& Access_PRTimDet() {
    thread_local data::FileManager m(PRTimDet_file, &PRTD, "PRTimDet", "PRTD");
    return m;
}
data::RelationManager& Relate_PRTimDet() {
    return data::relate(Access_PRTimDet());
}
thread_local PRTimDetRecord PRTDA;
data::FileManager& Access_PRTIMDETALIAS() {
    thread_local data::FileManager m(PRTimDet_file, &PRTDA, "PRTIMDETALIAS", "PRTDA");
    return m;
}
data::RelationManager& Relate_PRTIMDETALIAS() {
    return data::relate(Access_PRTIMDETALIAS());
}

}  // namespace qal

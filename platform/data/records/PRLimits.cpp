// Data file PRLimits: its tables, buffers and managers. Written by tools/gen_records.py.
#include "platform/data/records/PRLimits.h"

namespace qal {

// Applies the header's in-class initialisers, so a new record holds 0 in its integer and date
// members, while text and decimal members start as their own default constructors leave them. As
// the constructor is user-provided, the type is no aggregate and can't be filled from a braced
// list of field values.
PRLimitsRecord::PRLimitsRecord() = default;
PRLimitsRecord::PRLimitsRecord(const PRLimitsRecord&) = default;
// Moves member by member. Integers are merely copied, so the source keeps its numbers, while its
// text and decimal members end up as their own moves leave them. Because of noexcept, an exception
// from a member's move would end in std::terminate.
PRLimitsRecord::PRLimitsRecord(PRLimitsRecord&&) noexcept = default;
PRLimitsRecord& PRLimitsRecord::operator=(const PRLimitsRecord&) = default;
PRLimitsRecord& PRLimitsRecord::operator=(PRLimitsRecord&&) noexcept = default;
PRLimitsRecord::~PRLimitsRecord() = default;

// Lists the members in declaration order. Position matters, since the key parts below pick fields
// by zero-based index: a new entry ahead of ReportTitle would shift it from 3 to 4 and leave
// PRLimits_key1 on the wrong field. Text entries repeat the member's capacity, such as 10 for
// USERID, and REFFROM repeats its 15 and 2, so member and entry have to change together. The bound
// must equal the one in the header's extern declaration, and a 90th entry would not compile.
constinit const data::FieldDef PRLimits_fields[89] = {
    data::field<&PRLimitsRecord::LimitID>("LimitID", data::FieldType::ULong),
    data::field<&PRLimitsRecord::USERID>("USERID", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::Report>("Report", data::FieldType::Text, 30),
    data::field<&PRLimitsRecord::ReportTitle>("ReportTitle", data::FieldType::Text, 40),
    data::field<&PRLimitsRecord::AccountFrom>("AccountFrom", data::FieldType::Text, 12),
    data::field<&PRLimitsRecord::AccountTo>("AccountTo", data::FieldType::Text, 12),
    data::field<&PRLimitsRecord::BarColor>("BarColor", data::FieldType::Long),
    data::field<&PRLimitsRecord::BURDEN>("BURDEN", data::FieldType::Byte),
    data::field<&PRLimitsRecord::CertIDFrom>("CertIDFrom", data::FieldType::Text, 8),
    data::field<&PRLimitsRecord::CertIDTo>("CertIDTo", data::FieldType::Text, 8),
    data::field<&PRLimitsRecord::CHECKDATEFROM>("CHECKDATEFROM", data::FieldType::Date),
    data::field<&PRLimitsRecord::CHECKDATETO>("CHECKDATETO", data::FieldType::Date),
    data::field<&PRLimitsRecord::COLORBARS>("COLORBARS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::COLORCODING>("COLORCODING", data::FieldType::Byte),
    data::field<&PRLimitsRecord::CostCodeFrom>("CostCodeFrom", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::CostCodeTo>("CostCodeTo", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::DATEFROM>("DATEFROM", data::FieldType::Date),
    data::field<&PRLimitsRecord::DATETO>("DATETO", data::FieldType::Date),
    data::field<&PRLimitsRecord::DEFERREDCOMPENSATION>("DEFERREDCOMPENSATION", data::FieldType::Byte),
    data::field<&PRLimitsRecord::EMPLOYEEFROM>("EMPLOYEEFROM", data::FieldType::ULong),
    data::field<&PRLimitsRecord::EMPLOYEETO>("EMPLOYEETO", data::FieldType::ULong),
    data::field<&PRLimitsRecord::EQUIPMENT>("EQUIPMENT", data::FieldType::Byte),
    data::field<&PRLimitsRecord::EquipmentFrom>("EquipmentFrom", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::EquipmentTo>("EquipmentTo", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::FieldList>("FieldList", data::FieldType::Text, 100),
    data::field<&PRLimitsRecord::Filename>("Filename", data::FieldType::Text, 100),
    data::field<&PRLimitsRecord::FPFROM>("FPFROM", data::FieldType::UShort),
    data::field<&PRLimitsRecord::FPTO>("FPTO", data::FieldType::UShort),
    data::field<&PRLimitsRecord::GENERAL>("GENERAL", data::FieldType::Byte),
    data::field<&PRLimitsRecord::Groups>("Groups", data::FieldType::Text, 30),
    data::field<&PRLimitsRecord::INCLUDEADDRESS>("INCLUDEADDRESS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEADDRESSINFO>("INCLUDEADDRESSINFO", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEDEDUCTIONSUMMARY>("INCLUDEDEDUCTIONSUMMARY", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEEARNINGSSUMMARY>("INCLUDEEARNINGSSUMMARY", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEEQUIPMENT>("INCLUDEEQUIPMENT", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEFRINGES>("INCLUDEFRINGES", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEGL>("INCLUDEGL", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEJOBS>("INCLUDEJOBS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDELOCALITYSUMMARY>("INCLUDELOCALITYSUMMARY", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEOTHER>("INCLUDEOTHER", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEPERSONALDATA>("INCLUDEPERSONALDATA", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDESTATESSUMMARY>("INCLUDESTATESSUMMARY", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDETAXDEFERRED>("INCLUDETAXDEFERRED", data::FieldType::Byte),
    data::field<&PRLimitsRecord::INCLUDEUNIONFRINGES>("INCLUDEUNIONFRINGES", data::FieldType::Byte),
    data::field<&PRLimitsRecord::JobFrom>("JobFrom", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::JobTo>("JobTo", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::LABELFORMAT>("LABELFORMAT", data::FieldType::Text, 10),
    data::field<&PRLimitsRecord::LABOR>("LABOR", data::FieldType::Byte),
    data::field<&PRLimitsRecord::LOCALTAX>("LOCALTAX", data::FieldType::Byte),
    data::field<&PRLimitsRecord::LOCKED>("LOCKED", data::FieldType::Byte),
    data::field<&PRLimitsRecord::MATERIAL>("MATERIAL", data::FieldType::Byte),
    data::field<&PRLimitsRecord::MODIFYDATE>("MODIFYDATE", data::FieldType::Date),
    data::field<&PRLimitsRecord::NameFrom>("NameFrom", data::FieldType::Text, 50),
    data::field<&PRLimitsRecord::NameTo>("NameTo", data::FieldType::Text, 50),
    data::field<&PRLimitsRecord::NONTAXDEDUCTIONS>("NONTAXDEDUCTIONS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::ORIENTATION>("ORIENTATION", data::FieldType::Text, 1),
    data::field<&PRLimitsRecord::OTHERINCOME>("OTHERINCOME", data::FieldType::Byte),
    data::field<&PRLimitsRecord::PAIDEARNINGS>("PAIDEARNINGS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::PRINTINACTIVE>("PRINTINACTIVE", data::FieldType::Byte),
    data::field<&PRLimitsRecord::PRINTORDER>("PRINTORDER", data::FieldType::Text, 1),
    data::field<&PRLimitsRecord::PRINTSTATEMENTOFCOMPLIANCE>("PRINTSTATEMENTOFCOMPLIANCE",
                                                             data::FieldType::Byte),
    data::field<&PRLimitsRecord::PRIORYEAR>("PRIORYEAR", data::FieldType::Byte),
    data::field<&PRLimitsRecord::QUARTER>("QUARTER", data::FieldType::Byte),
    data::field<&PRLimitsRecord::REFFROM>("REFFROM", data::FieldType::Decimal, 15, 2),
    data::field<&PRLimitsRecord::REFTO>("REFTO", data::FieldType::Decimal, 15, 2),
    data::field<&PRLimitsRecord::REPORTBASEDON>("REPORTBASEDON", data::FieldType::Text, 1),
    data::field<&PRLimitsRecord::REPORTTYPE>("REPORTTYPE", data::FieldType::Text, 3),
    data::field<&PRLimitsRecord::SELECTEDACCOUNTS>("SELECTEDACCOUNTS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDCERTID>("SELECTEDCERTID", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDCHECKDATES>("SELECTEDCHECKDATES", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDCOSTCODES>("SELECTEDCOSTCODES", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDDATES>("SELECTEDDATES", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDEMPLOYEES>("SELECTEDEMPLOYEES", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDEQUIPMENT>("SELECTEDEQUIPMENT", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDFP>("SELECTEDFP", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDJOBS>("SELECTEDJOBS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDREF>("SELECTEDREF", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDSTATE>("SELECTEDSTATE", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SELECTEDWCID>("SELECTEDWCID", data::FieldType::Byte),
    data::field<&PRLimitsRecord::SKIPNOEARNINGS>("SKIPNOEARNINGS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::STATEFEDERAL>("STATEFEDERAL", data::FieldType::Text, 1),
    data::field<&PRLimitsRecord::StateID>("StateID", data::FieldType::Text, 2),
    data::field<&PRLimitsRecord::SUBCONTRACT>("SUBCONTRACT", data::FieldType::Byte),
    data::field<&PRLimitsRecord::UNPAIDEARNINGS>("UNPAIDEARNINGS", data::FieldType::Byte),
    data::field<&PRLimitsRecord::W2Filename>("W2Filename", data::FieldType::Text, 60),
    data::field<&PRLimitsRecord::W2YEAR>("W2YEAR", data::FieldType::UShort),
    data::field<&PRLimitsRecord::WCIDFrom>("WCIDFrom", data::FieldType::Text, 8),
    data::field<&PRLimitsRecord::WCIDTo>("WCIDTo", data::FieldType::Text, 8),
    data::field<&PRLimitsRecord::WCREPORTTYPE>("WCREPORTTYPE", data::FieldType::Byte),
};

namespace {
// Index 0 is LimitID. These part arrays have static storage, so the key definitions can refer to
// them for the whole run of the program.
constexpr data::KeyPart PRLimits_key0[] = {{0, false}};
// Index 2 is Report, the leading part, and index 3 is ReportTitle.
constexpr data::KeyPart PRLimits_key1[] = {{2, false}, {3, false}};
}  // namespace

// Row order is part of the interface: PRLIM_KEYLIMITID carries position 0 and PRLIM_KEYREPORT
// position 1, so swapping the rows would still compile but make each constant select the other
// key. The flags are bits joined with |; the first key sets two of them, the second kNoCase alone.
constinit const data::KeyDef PRLimits_keys[2] = {
    {"KEYLIMITID", PRLimits_key0, data::kUnique | data::kAutoNumber},
    {"KEYREPORT", PRLimits_key1, data::kNoCase},
};

// Gathers names, fields, keys, record operations and the accessor in one descriptor. The
// descriptor needs the accessor and the accessor needs the descriptor; the header's declaration
// breaks that cycle, because only the function's address is taken here. With constinit the build
// fails unless the initialiser is constant, so code that runs during another file's static
// initialisation already finds the descriptor filled in.
constinit const data::FileDef PRLimits_file{
    "PRLimits",      "PRLIM", PRLimits_fields, PRLimits_keys, data::record_ops<PRLimitsRecord>(),
    &Access_PRLimits};
// One buffer per thread: values set on one thread are not seen on another. Within a thread all
// users share it, so a nested routine that fills PRLIM overwrites what its caller had there. Copy
// the record first if the values are still needed.
thread_local PRLimitsRecord PRLIM;
// Returns the calling thread's manager, built on the first call and reused by later ones. The
// reference dies with that thread, so another thread should call this function itself instead of
// being handed the result.
data::FileManager& Access_PRLimits() {
    // The address of PRLIM is taken on the running thread, which ties the manager to that thread's
    // buffer. The buffer is initialised before this use, and so is destroyed after the manager
    // when the thread ends.
    thread_local data::FileManager m(PRLimits_file, &PRLIM, "PRLimits", "PRLIM");
    return m;
}
// Goes through Access_PRLimits, so a first call here also creates the thread's file manager. The
// result belongs to the calling thread's manager, not to the program as a whole.
data::RelationManager& Relate_PRLimits() {
    return data::relate(Access_PRLimits());
}

}  // namespace qal

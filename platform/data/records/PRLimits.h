/*
 * Lays out an 89-field record of range ends, one-byte settings and text options, and declares the
 * means to reach it through the data layer. The field, key and file tables describe the layout to
 * generic code, while PRLIM is the buffer that a thread's manager is bound to. Callers get the
 * manager from the accessor and name a key through a constant that pairs the file descriptor with
 * a key position. Buffer and manager are both per thread, so the same call yields different
 * objects on different threads.
 */
#pragma once
// Data file PRLimits (prefix PRLIM). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

// Members stand in the same order as the entries of PRLimits_fields, and their types follow the
// entry types: ULong is a 32-bit unsigned integer, UShort 16 bits, Byte 8 bits and Date a Day.
struct PRLimitsRecord {
    std::uint32_t LimitID = 0;
    qal::FixedString<10> USERID;
    qal::FixedString<30> Report;
    qal::FixedString<40> ReportTitle;
    qal::FixedString<12> AccountFrom;
    qal::FixedString<12> AccountTo;
    // Declared signed to match its Long entry, so negative values fit, unlike in the ULong
    // members.
    std::int32_t BarColor = 0;
    std::uint8_t BURDEN = 0;
    qal::FixedString<8> CertIDFrom;
    qal::FixedString<8> CertIDTo;
    qal::Day CHECKDATEFROM = 0;
    qal::Day CHECKDATETO = 0;
    std::uint8_t COLORBARS = 0;
    std::uint8_t COLORCODING = 0;
    qal::FixedString<10> CostCodeFrom;
    qal::FixedString<10> CostCodeTo;
    qal::Day DATEFROM = 0;
    qal::Day DATETO = 0;
    std::uint8_t DEFERREDCOMPENSATION = 0;
    std::uint32_t EMPLOYEEFROM = 0;
    std::uint32_t EMPLOYEETO = 0;
    std::uint8_t EQUIPMENT = 0;
    qal::FixedString<10> EquipmentFrom;
    qal::FixedString<10> EquipmentTo;
    qal::FixedString<100> FieldList;
    qal::FixedString<100> Filename;
    std::uint16_t FPFROM = 0;
    std::uint16_t FPTO = 0;
    std::uint8_t GENERAL = 0;
    qal::FixedString<30> Groups;
    std::uint8_t INCLUDEADDRESS = 0;
    std::uint8_t INCLUDEADDRESSINFO = 0;
    std::uint8_t INCLUDEDEDUCTIONSUMMARY = 0;
    std::uint8_t INCLUDEEARNINGSSUMMARY = 0;
    std::uint8_t INCLUDEEQUIPMENT = 0;
    std::uint8_t INCLUDEFRINGES = 0;
    std::uint8_t INCLUDEGL = 0;
    std::uint8_t INCLUDEJOBS = 0;
    std::uint8_t INCLUDELOCALITYSUMMARY = 0;
    std::uint8_t INCLUDEOTHER = 0;
    std::uint8_t INCLUDEPERSONALDATA = 0;
    std::uint8_t INCLUDESTATESSUMMARY = 0;
    std::uint8_t INCLUDETAXDEFERRED = 0;
    std::uint8_t INCLUDEUNIONFRINGES = 0;
    qal::FixedString<10> JobFrom;
    qal::FixedString<10> JobTo;
    qal::FixedString<10> LABELFORMAT;
    std::uint8_t LABOR = 0;
    std::uint8_t LOCALTAX = 0;
    std::uint8_t LOCKED = 0;
    std::uint8_t MATERIAL = 0;
    qal::Day MODIFYDATE = 0;
    qal::FixedString<50> NameFrom;
    qal::FixedString<50> NameTo;
    std::uint8_t NONTAXDEDUCTIONS = 0;
    qal::FixedString<1> ORIENTATION;
    std::uint8_t OTHERINCOME = 0;
    std::uint8_t PAIDEARNINGS = 0;
    std::uint8_t PRINTINACTIVE = 0;
    qal::FixedString<1> PRINTORDER;
    std::uint8_t PRINTSTATEMENTOFCOMPLIANCE = 0;
    std::uint8_t PRIORYEAR = 0;
    std::uint8_t QUARTER = 0;
    // Has no initialiser of its own, so its starting value comes from DecimalField's default
    // constructor. The 15 and 2 appear again in the field table.
    qal::DecimalField<15, 2> REFFROM;
    qal::DecimalField<15, 2> REFTO;
    qal::FixedString<1> REPORTBASEDON;
    qal::FixedString<3> REPORTTYPE;
    std::uint8_t SELECTEDACCOUNTS = 0;
    std::uint8_t SELECTEDCERTID = 0;
    std::uint8_t SELECTEDCHECKDATES = 0;
    std::uint8_t SELECTEDCOSTCODES = 0;
    std::uint8_t SELECTEDDATES = 0;
    std::uint8_t SELECTEDEMPLOYEES = 0;
    std::uint8_t SELECTEDEQUIPMENT = 0;
    std::uint8_t SELECTEDFP = 0;
    std::uint8_t SELECTEDJOBS = 0;
    std::uint8_t SELECTEDREF = 0;
    std::uint8_t SELECTEDSTATE = 0;
    std::uint8_t SELECTEDWCID = 0;
    std::uint8_t SKIPNOEARNINGS = 0;
    qal::FixedString<1> STATEFEDERAL;
    qal::FixedString<2> StateID;
    std::uint8_t SUBCONTRACT = 0;
    std::uint8_t UNPAIDEARNINGS = 0;
    qal::FixedString<60> W2Filename;
    std::uint16_t W2YEAR = 0;
    qal::FixedString<8> WCIDFrom;
    qal::FixedString<8> WCIDTo;
    std::uint8_t WCREPORTTYPE = 0;

    // The special members are only declared here; their defaulted bodies are in the .cpp, so code
    // that creates or copies a record must link with it.
    PRLimitsRecord();
    PRLimitsRecord(const PRLimitsRecord&);
    PRLimitsRecord(PRLimitsRecord&&) noexcept;
    PRLimitsRecord& operator=(const PRLimitsRecord&);
    PRLimitsRecord& operator=(PRLimitsRecord&&) noexcept;
    ~PRLimitsRecord();
};

extern const data::FieldDef PRLimits_fields[89];
extern const data::FileDef PRLimits_file;
extern const data::KeyDef PRLimits_keys[2];
// Position 0 in PRLimits_keys, the row named KEYLIMITID. Only the descriptor's address is stored,
// which is why an extern declaration is enough for a constexpr object.
inline constexpr data::Key PRLIM_KEYLIMITID{&PRLimits_file, 0};
inline constexpr data::Key PRLIM_KEYREPORT{&PRLimits_file, 1};
extern thread_local PRLimitsRecord PRLIM;
data::FileManager& Access_PRLimits();
data::RelationManager& Relate_PRLimits();

}  // namespace qal

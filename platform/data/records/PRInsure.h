#pragma once
// Data file PRInsure (prefix PRIN). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRInsureRecord {
    std::uint32_t RecordID = 0;
    qal::FixedString<50> ProviderName;
    qal::FixedString<10> ProviderEIN;
    qal::FixedString<14> ProviderPhone;
    qal::FixedString<60> ProviderAddress;
    qal::FixedString<30> ProviderCity;
    qal::FixedString<2> ProviderState;
    qal::FixedString<10> ProviderZip;
    qal::FixedString<30> ProviderCountry;
    qal::FixedString<50> DGEName;
    qal::FixedString<10> DGEEIN;
    qal::FixedString<60> DGEAddress;
    qal::FixedString<30> DGECity;
    qal::FixedString<2> DGEState;
    qal::FixedString<20> DGECountry;
    qal::FixedString<10> DGEZip;
    qal::FixedString<30> DGECONTACT;
    qal::FixedString<15> DGEContactFirst;
    qal::FixedString<1> DGEContactMiddle;
    qal::FixedString<20> DGEContactLast;
    qal::FixedString<4> DGEContactSuffix;
    qal::FixedString<14> DGEPhone;
    qal::FixedString<30> INSURANCECONTACT;
    qal::FixedString<15> InsuranceContactFirst;
    qal::FixedString<1> InsuranceContactMiddle;
    qal::FixedString<20> InsuranceContactLast;
    qal::FixedString<4> InsuranceContactSuffix;
    qal::FixedString<20> PersonTitle;
    qal::FixedString<4> JuratSignaturePIN;
    std::uint8_t AUTHORITATIVETRANSMITTAL = 0;
    std::uint8_t AGGREGATEDGROUP = 0;
    std::uint8_t CERTIFICATIONOFELIGIBILITYA = 0;
    std::uint8_t CERTIFICATIONOFELIGIBILITYB = 0;
    std::uint8_t CERTIFICATIONOFELIGIBILITYC = 0;
    std::uint8_t CERTIFICATIONOFELIGIBILITYD = 0;
    qal::FixedString<13> MinimumOffer;
    std::uint16_t EMPLOYEECOUNTALL = 0;
    std::uint16_t FULLTIMECOUNTALL = 0;
    qal::FixedString<13> AggregatedIndicator;
    qal::FixedString<13> TransitionReliefIndicator;
    std::uint16_t TOTALALEFORMS = 0;
    std::uint16_t EMPLOYEECOUNTJAN = 0;
    std::uint16_t EMPLOYEECOUNTFEB = 0;
    std::uint16_t EMPLOYEECOUNTMAR = 0;
    std::uint16_t EMPLOYEECOUNTAPR = 0;
    std::uint16_t EMPLOYEECOUNTMAY = 0;
    std::uint16_t EMPLOYEECOUNTJUN = 0;
    std::uint16_t EMPLOYEECOUNTJUL = 0;
    std::uint16_t EMPLOYEECOUNTAUG = 0;
    std::uint16_t EMPLOYEECOUNTSEP = 0;
    std::uint16_t EMPLOYEECOUNTOCT = 0;
    std::uint16_t EMPLOYEECOUNTNOV = 0;
    std::uint16_t EMPLOYEECOUNTDEC = 0;
    std::uint16_t FULLTIMECOUNTJAN = 0;
    std::uint16_t FULLTIMECOUNTFEB = 0;
    std::uint16_t FULLTIMECOUNTMAR = 0;
    std::uint16_t FULLTIMECOUNTAPR = 0;
    std::uint16_t FULLTIMECOUNTMAY = 0;
    std::uint16_t FULLTIMECOUNTJUN = 0;
    std::uint16_t FULLTIMECOUNTJUL = 0;
    std::uint16_t FULLTIMECOUNTAUG = 0;
    std::uint16_t FULLTIMECOUNTSEP = 0;
    std::uint16_t FULLTIMECOUNTOCT = 0;
    std::uint16_t FULLTIMECOUNTNOV = 0;
    std::uint16_t FULLTIMECOUNTDEC = 0;

    PRInsureRecord();
    PRInsureRecord(const PRInsureRecord&);
    PRInsureRecord(PRInsureRecord&&) noexcept;
    PRInsureRecord& operator=(const PRInsureRecord&);
    PRInsureRecord& operator=(PRInsureRecord&&) noexcept;
    ~PRInsureRecord();
};

extern const data::FieldDef PRInsure_fields[65];
extern const data::FileDef PRInsure_file;
extern const data::KeyDef PRInsure_keys[1];
inline constexpr data::Key PRIN_KEYRECORDID{&PRInsure_file, 0};
extern thread_local PRInsureRecord PRIN;
data::FileManager& Access_PRInsure();
data::RelationManager& Relate_PRInsure();

}  // namespace qal

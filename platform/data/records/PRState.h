#pragma once
// Data file PRState (prefix PRS). Written by tools/gen_records.py from
// platform/data/records/records.manifest: change the manifest, not this file.
#include <cstdint>

#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/relation_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal {

struct PRStateRecord {
    std::uint8_t AddWCDed = 0;
    qal::FixedString<12> AddWCEmployeeAcct;
    double AddWCEmployeeRate = 0;
    qal::FixedString<12> AddWCEmployerAcct;
    double AddWCEmployerRate = 0;
    std::uint16_t AnnualFedLimit = 0;
    std::uint8_t Cumulative = 0;
    std::uint8_t DeductFederal = 0;
    std::uint8_t DeductFICA = 0;
    qal::FixedString<1> Exemptions;
    qal::DecimalField<7, 0> FICADEDUCTLIMIT;
    qal::DecimalField<5, 2> FUTACREDIT;
    std::uint8_t LBBase = 0;
    std::uint16_t LBBATCH = 0;
    std::uint8_t LBCREATENEW = 0;
    std::uint8_t LBDeduction = 0;
    qal::FixedString<12> LBEmployeeAcct;
    qal::FixedString<12> LBEmployerAcct;
    qal::DecimalField<7, 3> LBModFactor;
    qal::DecimalField<7, 2> LBPayPeriodLimit;
    std::uint32_t LBVENDORID = 0;
    qal::DecimalField<15, 2> LBWageLimit;
    std::uint32_t RECORDID = 0;
    std::uint8_t Rounding = 0;
    qal::DecimalField<15, 2> SalesTaxMaximum;
    qal::DecimalField<15, 2> SalesTaxMinimum;
    double SalesTaxRate = 0;
    qal::FixedString<12> SDIAccount;
    std::uint8_t SDICREATENEW = 0;
    qal::DecimalField<5, 2> SDIEMPLRRATE;
    qal::DecimalField<5, 2> SDIRate;
    std::uint8_t SDITYPE = 0;
    qal::DecimalField<15, 2> SDIWageLimit;
    qal::FixedString<1> StandardDed;
    qal::FixedString<2> StateID;
    qal::FixedString<20> StateName;
    std::uint8_t Tax = 0;
    qal::FixedString<1> TaxBase;
    std::uint16_t TAXBATCH = 0;
    std::uint8_t TAXCREATENEW = 0;
    qal::FixedString<20> TaxID;
    std::uint32_t TAXVENDORID = 0;
    qal::FixedString<12> UnemEmployeeAcct;
    std::uint8_t UNEMPCREATENEW = 0;
    std::uint8_t UnempDed = 0;
    double UnempEmployeeRate = 0;
    qal::FixedString<12> UnempEmployerAcct;
    double UnempEmployerRate = 0;
    qal::DecimalField<15, 2> UnempWageLimit;
    qal::DecimalField<15, 2> UNEMPWAGELIMITE;
    std::uint8_t WCBase = 0;
    std::uint16_t WCBATCH = 0;
    std::uint8_t WCCREATENEW = 0;
    std::uint8_t WCDeduction = 0;
    qal::FixedString<12> WCEmployeeAcct;
    qal::FixedString<12> WCEmployerAcct;
    qal::DecimalField<7, 3> WCModFactor;
    qal::DecimalField<15, 2> WCPayPeriodLimit;
    std::uint32_t WCVENDORID = 0;
    qal::DecimalField<15, 2> WCWageLimit;
    qal::FixedString<12> WithholdingAccount;
    double WTDEmplrUnemp = 0;
    double WTDTax = 0;
    qal::DecimalField<15, 2> WTDAddWCAccr;
    qal::DecimalField<15, 2> WTDAddWCDed;
    double WTDEmpleLiab = 0;
    double WTDEmpleUnemp = 0;
    double WTDEmpleWC = 0;
    double WTDEmplrLiab = 0;
    double WTDEmplrWC = 0;
    qal::DecimalField<15, 2> WTDSDIAmount;
    std::uint32_t UNEMPVENDORID = 0;
    std::uint16_t UNEMPBATCH = 0;
    std::uint32_t SDIVENDORID = 0;
    std::uint16_t SDIBATCH = 0;

    PRStateRecord();
    PRStateRecord(const PRStateRecord&);
    PRStateRecord(PRStateRecord&&) noexcept;
    PRStateRecord& operator=(const PRStateRecord&);
    PRStateRecord& operator=(PRStateRecord&&) noexcept;
    ~PRStateRecord();
};

extern const data::FieldDef PRState_fields[75];
extern const data::FileDef PRState_file;
extern const data::KeyDef PRState_keys[1];
inline constexpr data::Key PRS_KEYSTATEID{&PRState_file, 0};
extern thread_local PRStateRecord PRS;
data::FileManager& Access_PRState();
data::RelationManager& Relate_PRState();

}  // namespace qal

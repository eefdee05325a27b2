#include "reports/quarterly/forms/Form944Figures.h"

#include <algorithm>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/procedures.h"
#include "reports/quarterly/forms/Form941Figures.h"
#include "reports/quarterly/forms/KeptFigures.h"
#include "reports/quarterly/forms/PayrollYearRows.h"

namespace qal::reports::quarterly::forms {
namespace {

using data::Level;

}  // namespace

void Compute944FromHistory(Form944Figures& f, std::uint16_t year) {
    for (Money* m : {&f.L1, &f.L2, &f.L4a1, &f.L4a2, &f.L4b1, &f.L4b2, &f.L4c1, &f.L4c2, &f.L4d1, &f.L4d2,
                     &f.L4e, &f.L7})
        *m = Decimal{};
    for (Money& m : f.L13) m = Decimal{};
    f.L3 = "";
    const Decimal base = f.SSWageBase;

    // Line 4d: each employee's Medicare wages of the year past the Additional Medicare threshold,
    // as the quarters' returns take them; the paychecks withheld on it and line 13 owes it.
    Decimal add_threshold;
    PRTY = PRTAXYRRecord{};
    PRTY.YEAR = year;
    if (Access_PRTAXYR().TryFetch(PRTY_KEYYEAR) == Level::Benign && !PRTY.MCADDITIONALRATE.is_zero())
        add_threshold = Decimal(static_cast<std::int64_t>(PRTY.MCADDITIONALTHRESHOLD));

    const PayrollYearRows rows = ReadPayrollYearRows(year, PRE_KEYEMPLOYEEID);
    const PRPriorRecord empty;
    Decimal withheld;
    std::size_t paid_checks = 0;
    int last_month = 0;
    for (const std::uint32_t id : rows.employees) {
        const auto found = rows.prior.find(id);
        const PRPriorRecord& prior = found == rows.prior.end() ? empty : found->second;
        f.L1 = f.L1 + prior.YTDFedGrossUser;
        f.L2 = f.L2 + prior.YTDFedTaxUser;
        f.L4b1 = f.L4b1 + prior.YTDTipsUser;
        f.L4c1 = f.L4c1 + prior.YTDFedGrossUser + prior.YTDTipsUser;
        Decimal ss = prior.YTDFedGrossUser;
        if (const auto ded = rows.deductions.find(id); ded != rows.deductions.end())
            for (const PRPriorDRecord& row : ded->second) {
                const auto rule = rows.rules.find(static_cast<std::uint16_t>(row.DedNumber.to_int64()));
                if (rule == rows.rules.end()) continue;
                if (rule->second.exempt_ss) ss -= row.YEARUSER;
                if (rule->second.exempt_mc) f.L4c1 = f.L4c1 - row.YEARUSER;
                if (rule->second.exempt_fed) f.L1 = f.L1 - row.YEARUSER;
            }
        f.L4a1 = f.L4a1 + (base <= ss ? base : ss);
        if (!add_threshold.is_zero()) {
            const Decimal medicare =
                prior.Q1MCWAGEUser + prior.Q2MCWAGEUser + prior.Q3MCWAGEUser + prior.Q4MCWAGEUser;
            if (medicare > add_threshold) f.L4d1 = f.L4d1 + (medicare - add_threshold);
        }
        if (const auto checks = rows.checks.find(id); checks != rows.checks.end())
            for (const PaycheckFigures& c : checks->second) {
                // A voided paycheck owes nothing: its void carries the reversal.
                if (c.paid == 0 || c.voided != 0 || year_of(c.check_date) != year) continue;
                Money& month = f.L13[static_cast<std::size_t>(month_of(c.check_date) - 1)];
                month = month + c.liability;
                withheld += c.withheld;
                ++paid_checks;
                last_month = std::max(last_month, month_of(c.check_date));
            }
    }
    // Line 6 holds the employee share's fractions of cents only; the employer shares' rounding on
    // the paychecks goes onto the year's last liability month so that 13m equals line 9.
    if (paid_checks > 0)
        if (const auto fractions =
                EmployeeShareFractions(withheld, f.L4a1 + f.L4b1, f.L4c1, f.L4d1, paid_checks))
            f.L6 = *fractions;
    Recompute944Lines(f);
    const Decimal gap = f.L9 - f.L13[12];
    if (last_month != 0 && !gap.is_zero() && WithinPaycheckRounding(gap, paid_checks)) {
        Money& month = f.L13[static_cast<std::size_t>(last_month - 1)];
        month = month + gap;
        Recompute944Lines(f);
    }
}

void Recompute944Lines(Form944Figures& f) {
    const Decimal r124 = Decimal::from_text("0.124"), r062 = Decimal::from_text("0.062"),
                  r029 = Decimal::from_text("0.029"), r009 = Decimal::from_text("0.009");
    f.L4a2 = f.L4a1 * r124;
    f.L4ai2 = f.L4ai1 * r062;
    f.L4aii2 = f.L4aii1 * r062;
    f.L4b2 = f.L4b1 * r124;
    f.L4c2 = f.L4c1 * r029;
    f.L4d2 = f.L4d1 * r009;
    f.L4e = f.L4a2 + f.L4ai2 + f.L4aii2 + f.L4b2 + f.L4c2 + f.L4d2;
    f.L5 = f.L2 + f.L4e;
    f.L7 = f.L5 + f.L6;
    f.L8d = f.L8a + f.L8b + f.L8c;
    f.L9 = f.L7 - f.L8d;
    Decimal deposits;
    for (std::size_t i = 0; i < 5; ++i) deposits += f.L10[i];
    f.L10[5] = deposits;             // 10f
    f.L10[7] = f.L10[5] - f.L10[6];  // 10h = 10f - 10g
    if (f.L9 > f.L10[7]) {
        f.L11 = f.L9 - f.L10[7];
        f.L12 = Decimal{};
    } else {
        f.L12 = f.L10[7] - f.L9;
        f.L11 = Decimal{};
    }
    Decimal year_total;
    for (std::size_t m = 0; m < 12; ++m) year_total += f.L13[m];
    f.L13[12] = year_total;
}

Edition944 Form944Edition(std::uint16_t year) {
    // A year not yet set takes the newest edition.
    return year != 0 && year < 2024 ? Edition944::Of2021 : Edition944::Of2024;
}

void ClearRetired944Lines(Form944Figures& f, std::uint16_t year) {
    if (Form944Edition(year) == Edition944::Of2021) return;
    for (Money* m : {&f.L4ai1, &f.L4ai2, &f.L4aii1, &f.L4aii2, &f.L8b, &f.L8c}) *m = Decimal{};
    for (const std::size_t i : {1u, 2u, 3u, 4u, 6u}) f.L10[i] = Decimal{};
    for (Money& m : f.L15_19) m = Decimal{};
    Recompute944Lines(f);
}

namespace {

const std::vector<KeptFigure>& kept_944() {
    static const std::vector<KeptFigure> table = [] {
        FederalForms& g = Forms();
        Form944Figures& f = g.f944;
        using K = KeptKind;
        std::vector<KeptFigure> t = {
            {"Mod944CompanyName", K::Text, kept(g.ModCompanyName)},
            {"Mod944TradeName", K::Text, kept(g.ModTradeName)},
            {"Mod944Address", K::Text, kept(g.ModAddress)},
            {"Mod944Year", K::Count, kept(g.ModYear)},
            {"Mod944EmployerID", K::Text, kept(g.ModEmployerID)},
            {"Mod944City", K::Text, kept(g.ModCity)},
            {"Mod944State", K::Text, kept(g.ModState)},
            {"Mod944Zip", K::Text, kept(g.ModZip)},
            {"Mod944StateCode", K::Text, kept(f.StateCode)},
            {"Mod944DifferentAddress", K::Text, kept(f.DifferentAddress)},
            {"Mod944NoMoreReturns", K::Text, kept(f.NoMoreReturns)},
            {"Mod944FinalWageDate", K::Date, kept(f.FinalWageDate)},
            {"Mod944_1", K::Amount, kept(f.L1)},
            {"Mod944_2", K::Amount, kept(f.L2)},
            {"Mod944_3", K::Text, kept(f.L3)},
            {"Mod944_4a1", K::Amount, kept(f.L4a1)},
            {"Mod944_4a2", K::Amount, kept(f.L4a2)},
            {"Mod944_4b1", K::Amount, kept(f.L4b1)},
            {"Mod944_4b2", K::Amount, kept(f.L4b2)},
            {"Mod944_4c1", K::Amount, kept(f.L4c1)},
            {"Mod944_4c2", K::Amount, kept(f.L4c2)},
            {"Mod944_4d1", K::Amount, kept(f.L4d1)},
            {"Mod944_4d2", K::Amount, kept(f.L4d2)},
            {"Mod944_4e", K::Amount, kept(f.L4e)},
            {"Mod944_5", K::Amount, kept(f.L5)},
            {"Mod944_6", K::Amount, kept(f.L6)},
            {"Mod944_7", K::Amount, kept(f.L7)},
            {"Mod944_8a", K::Amount, kept(f.L8a)},
            {"Mod944_8b", K::Amount, kept(f.L8b)},
            {"Mod944_8c", K::Amount, kept(f.L8c)},
            {"Mod944_8d", K::Amount, kept(f.L8d)},
            {"Mod944_9", K::Amount, kept(f.L9)},
        };
        for (std::size_t i = 0; i < 8; ++i)
            t.push_back({std::string("Mod944_10") + static_cast<char>('a' + i), K::Amount, kept(f.L10[i])});
        t.push_back({"Mod944_11", K::Amount, kept(f.L11)});
        t.push_back({"Mod944_12", K::Amount, kept(f.L12)});
        t.push_back({"Mod944_12Check", K::Text, kept(f.L12Check)});
        for (std::size_t i = 0; i < 13; ++i)
            t.push_back({std::string("Mod944_13") + static_cast<char>('a' + i), K::Amount, kept(f.L13[i])});
        t.push_back({"Mod944_14", K::Text, kept(f.CompanyState)});
        t.push_back({"Mod944_14_1", K::Text, kept(f.Flag14_1)});
        t.push_back({"Mod944_14_2", K::Text, kept(f.Flag14_2)});
        for (std::size_t i = 0; i < 5; ++i)
            t.push_back({"Mod944_" + std::to_string(15 + i), K::Amount, kept(f.L15_19[i])});
        t.push_back({"944ThirdPartyYes", K::Text, kept(g.ThirdPartyYes)});
        t.push_back({"944DesigneeName", K::Text, kept(g.DesigneeName)});
        t.push_back({"944DesigneePhone", K::Text, kept(g.DesigneePhone)});
        t.push_back({"944DesigneePIN", K::Secret, kept(g.DesigneePIN)});
        t.push_back({"944PrintedName", K::Text, kept(g.PrintedNameTitle)});
        t.push_back({"944PrintedTitle", K::Text, kept(f.PrintedTitle)});
        t.push_back({"944DateSigned", K::Date, kept(g.DateSigned)});
        t.push_back({"944SignerPhone", K::Text, kept(g.SignerPhone)});
        return t;
    }();
    return table;
}

}  // namespace

FileResult Save944Figures() {
    return SaveKept("944", kept_944());
}

void Restore944Figures() {
    RestoreKept("944", kept_944());
}

}  // namespace qal::reports::quarterly::forms

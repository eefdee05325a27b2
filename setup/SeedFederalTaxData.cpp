#include "setup/SeedFederalTaxData.h"

#include <cmath>

#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/transaction.h"
#include "platform/runtime/datetime.h"
#include "setup/FederalTaxRecords.h"
#include "setup/FederalYearFigures.h"

namespace qal::setup {
namespace {

// The seed's figures are those the shipped yearly files are made of.
using figures::kBrackets;
using figures::kRates;
using figures::kYears;
using figures::YearFigures;

Decimal dec(const char* text) {
    return Decimal::from_text(text);
}

void fill_year_row(const YearFigures& y) {
    PRTY.EFFECTIVEDATE = make_date(1, 1, y.year);
    PRTY.MODIFIEDDATE = 0;
    PRTY.MODIFIEDTIME = 0;
    PRTY.SSRATE = dec("6.2");
    PRTY.SSRATE2 = dec("6.2");
    PRTY.MCRATE = dec("1.45");
    PRTY.MCLIMIT = 0;
    PRTY.MCADDITIONALRATE = dec("0.9");
    PRTY.MCADDITIONALTHRESHOLD = 200'000;
    PRTY.FEDUNEMPRATE = 6;
    PRTY.FEDUNEMPLIMIT = 7'000;
    PRTY.T2EMPLELIMIT = y.tier2_employee_limit;
    PRTY.T2EMPLRLIMIT = y.tier2_employer_limit;
    PRTY.T2EMPLERATE = dec("4.9");
    PRTY.T2EMPLRRATE = dec("13.1");
    PRTY.EXEMPTIONAMOUNT = y.exemption;
    if (y.single_exemption >= 0) PRTY.SINGLEEXEMPTION = y.single_exemption;
    if (y.married_exemption >= 0) PRTY.MARRIEDEXEMPTION = y.married_exemption;
    PRTY.SSLIMIT = y.ss_limit;
    PRTY.SINGLESTDDEDUCTION = y.single_std;
    PRTY.MARRIEDSTDDEDUCTION = y.married_std;
    if (y.nra >= 0) PRTY.NONRESIDENTALIENAMOUNT = y.nra;
    if (y.nra2020 >= 0) PRTY.NONRESIDENTALIENAMOUNT2020 = y.nra2020;
}

void seed_year_row(const YearFigures& y) {
    auto& file = Access_PRTAXYR();
    file.Clear();
    PRTY.YEAR = y.year;
    if (file.TryFetch(PRTY_KEYYEAR) != data::Level::Benign) {
        (void)file.PrimeRecord();
        PRTY.YEAR = y.year;
        if (file.TryInsert() != data::Level::Benign) return;
    }
    fill_year_row(y);
    (void)file.TryUpdate();
}

void seed_tables(int year) {
    if (!ReadFederalTables(year).empty()) return;  // a year with any US table keeps what it has
    for (const char* name : kFilingStatuses) {
        const bool head = std::string_view(name) == "Head of Household";
        if (head && year == kFirstSeededYear) continue;
        if (!InsertFederalTable(year, name)) continue;
        const auto table = PRTT.TABLEID;
        for (std::uint8_t schedule = 0; schedule <= (head ? 1 : 2); ++schedule)
            for (int rate : kRates) {
                PrimeFederalLine(table);
                PRTI.SecondaryTable = schedule;
                PRTI.RATE = rate;
                PRTI.PayPeriod = "Annual";  // the seeded amounts are annual
                (void)Access_PRTaxItm().TryInsert();
            }
    }
}

// Every line of every US table gets the seed's minimum of its year, name, rate and schedule.
void seed_minimums() {
    auto& lines = Access_PRTaxItm();
    for (const auto& table : ReadFederalTables())
        for (const auto& line : ReadBracketLines(table.id)) {
            const double whole = std::round(line.rate);
            if (whole != line.rate) continue;
            const auto minimum =
                SeedBracketMinimum(table.year, table.name, line.schedule, static_cast<int>(whole));
            if (!minimum || lines.Reget(line.position) != data::Level::Benign) continue;
            PRTI.Minimum = *minimum;
            (void)lines.TryUpdate();
        }
}

}  // namespace

std::optional<std::int32_t> SeedBracketMinimum(int year, std::string_view table_name, int schedule,
                                               int rate) {
    if (schedule < 0 || schedule > 2) return std::nullopt;
    int index = -1;
    for (std::size_t i = 0; i < kRates.size(); ++i)
        if (kRates[i] == rate) index = static_cast<int>(i);
    if (index < 0) return std::nullopt;
    const auto bit = static_cast<std::uint8_t>(1u << schedule);
    for (const auto& set : kBrackets)
        if (set.year == year && table_name == set.name && (set.schedules & bit))
            return set.bounds[static_cast<std::size_t>(index)];
    return std::nullopt;
}

bool SeedFederalTaxData() {
    // One transaction, so that a company is seeded completely or not at all.
    data::UnitOfWork t({&Access_PRTAXYR(), &Access_PRTaxTbl(), &Access_PRTaxItm()});
    if (!t) return false;  // the user was told; nothing seeded

    auto& tables = Access_PRTaxTbl();
    for (const auto& table : ReadFederalTables())
        if (table.year == 0 && tables.Reget(table.position) == data::Level::Benign) {
            PRTT.Year = 2022;
            (void)tables.TryUpdate();
        }
    for (const auto& y : kYears) {
        seed_year_row(y);
        seed_tables(y.year);
    }
    seed_minimums();
    (void)t.Commit();
    return false;
}

}  // namespace qal::setup

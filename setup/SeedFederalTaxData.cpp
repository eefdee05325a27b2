#include "setup/SeedFederalTaxData.h"

#include <array>
#include <cmath>

#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/transaction.h"
#include "platform/runtime/datetime.h"
#include "setup/FederalTaxRecords.h"

namespace qal::setup {
namespace {

constexpr std::array<int, 7> kRates{10, 12, 22, 24, 32, 35, 37};

// Schedules a set of bounds serves.
enum : std::uint8_t {
    kStandard = 1,
    kAlternate = 2,
    kPre2020 = 4,
    kAll = 7,
    kAltPre = kAlternate | kPre2020
};

struct BracketSet {
    std::int16_t year;
    const char* name;
    std::uint8_t schedules;
    std::array<std::int32_t, 7> bounds;  // for the rates 10, 12, 22, 24, 32, 35, 37
};

// Annual lower bounds of the published withholding tables. 2020 to 2024 keep one set for the
// standard schedule and one shared by the alternate and pre-2020 schedules; 2026 has none, its
// figures come with the year's federal tax file.
constexpr BracketSet kBrackets[] = {
    {2019, "Single", kAll, {3'800, 13'500, 43'275, 88'000, 164'525, 207'900, 514'100}},
    {2019, "Married", kAll, {11'800, 31'200, 90'750, 180'200, 333'250, 420'000, 624'150}},

    {2020, "Single", kStandard, {3'800, 13'675, 43'925, 89'325, 167'100, 211'150, 522'200}},
    {2020, "Single", kAltPre, {6'200, 11'138, 26'263, 48'963, 87'850, 109'875, 265'400}},
    {2020, "Married", kStandard, {11'900, 31'650, 92'150, 182'950, 338'500, 426'600, 633'950}},
    {2020, "Married", kAltPre, {12'400, 22'275, 52'525, 97'925, 175'700, 219'750, 323'425}},
    {2020, "Head of Household", kStandard, {10'050, 24'150, 63'750, 95'550, 173'350, 217'400, 528'450}},
    {2020, "Head of Household", kAltPre, {9'325, 16'375, 36'175, 52'075, 90'975, 113'000, 268'525}},

    {2021, "Single", kStandard, {3'950, 13'900, 44'475, 90'325, 168'875, 213'375, 527'550}},
    {2021, "Single", kAltPre, {6'275, 11'250, 26'538, 49'463, 88'738, 110'988, 268'075}},
    {2021, "Married", kStandard, {12'200, 32'100, 93'250, 184'950, 342'050, 431'050, 640'500}},
    {2021, "Married", kAltPre, {12'550, 22'500, 53'075, 98'925, 177'475, 221'975, 326'700}},
    {2021, "Head of Household", kStandard, {10'200, 24'400, 64'400, 96'550, 175'100, 219'600, 533'800}},
    {2021, "Head of Household", kAltPre, {9'400, 16'500, 36'500, 52'575, 91'850, 114'100, 271'200}},

    {2022, "Single", kStandard, {4'350, 14'625, 46'125, 93'425, 174'400, 220'300, 544'250}},
    {2022, "Single", kAltPre, {6'475, 11'613, 27'363, 51'013, 91'500, 114'450, 276'425}},
    {2022, "Married", kStandard, {13'000, 33'550, 96'550, 191'150, 353'100, 444'900, 660'850}},
    {2022, "Married", kAltPre, {12'950, 23'225, 54'725, 102'025, 183'000, 228'900, 336'875}},
    {2022, "Head of Household", kStandard, {10'800, 25'450, 66'700, 99'850, 180'850, 226'750, 550'700}},
    {2022, "Head of Household", kAltPre, {9'700, 17'025, 37'650, 54'225, 94'725, 117'675, 279'650}},

    {2023, "Single", kStandard, {5'250, 16'250, 49'975, 100'625, 187'350, 236'500, 583'375}},
    {2023, "Single", kAltPre, {6'925, 12'425, 29'288, 54'613, 97'975, 122'550, 295'988}},
    {2023, "Married", kStandard, {14'800, 36'800, 104'250, 205'550, 379'000, 477'300, 708'550}},
    {2023, "Married", kAltPre, {13'850, 24'850, 58'575, 109'225, 195'950, 245'100, 360'725}},
    {2023, "Head of Household", kStandard, {12'200, 27'900, 72'050, 107'550, 194'300, 243'450, 590'300}},
    {2023, "Head of Household", kAltPre, {10'400, 18'250, 40'325, 58'075, 101'450, 126'025, 299'450}},

    {2024, "Single", kStandard, {6'000, 17'600, 53'150, 106'525, 197'950, 249'725, 615'350}},
    {2024, "Single", kAltPre, {7'300, 13'100, 30'875, 57'563, 103'275, 129'163, 311'975}},
    {2024, "Married", kStandard, {16'300, 39'500, 110'600, 217'350, 400'200, 503'750, 747'500}},
    {2024, "Married", kAltPre, {14'600, 26'200, 61'750, 115'125, 206'550, 258'325, 380'200}},
    {2024, "Head of Household", kStandard, {13'300, 29'850, 76'400, 113'800, 205'250, 257'000, 622'650}},
    {2024, "Head of Household", kAltPre, {10'950, 19'225, 42'500, 61'200, 106'925, 132'800, 315'625}},

    {2025, "Single", kStandard, {6'400, 18'325, 54'875, 109'750, 203'700, 256'925, 632'750}},
    {2025, "Single", kAlternate, {7'500, 13'463, 31'738, 59'175, 106'150, 132'763, 320'675}},
    {2025, "Single", kPre2020, {6'400, 18'325, 54'875, 109'750, 203'700, 256'925, 632'750}},
    {2025, "Married", kStandard, {30'000, 53'856, 126'948, 236'700, 424'596, 531'048, 781'596}},
    {2025, "Married", kAlternate, {15'000, 26'928, 63'480, 118'356, 212'304, 265'524, 390'804}},
    {2025, "Married", kPre2020, {17'100, 40'950, 114'050, 223'800, 411'700, 518'150, 678'700}},
    {2025, "Head of Household", kStandard, {13'900, 30'900, 78'750, 117'250, 211'200, 264'400, 640'250}},
    {2025, "Head of Household", kAlternate, {11'250, 19'750, 43'675, 62'925, 109'900, 136'500, 324'425}},
};

// Figures of each seeded year; -1 leaves the field as primed.
struct YearFigures {
    std::int16_t year;
    std::int32_t exemption, single_exemption, married_exemption, ss_limit, single_std, married_std, nra,
        nra2020;
};
constexpr std::array<YearFigures, 8> kYears{{
    {2019, 4'200, -1, -1, 132'900, 12'200, 24'400, 8'650, 12'950},
    {2020, 4'300, 8'600, 12'900, 137'700, 12'400, 24'800, 8'650, 12'950},
    {2021, 4'300, 8'600, 12'900, 142'800, 12'550, 25'100, 8'650, 12'950},
    {2022, 4'300, 8'600, 12'900, 147'000, 12'950, 25'900, 8'650, 12'950},
    {2023, 4'300, 8'600, 12'900, 160'200, 13'850, 27'700, 9'550, 13'850},
    {2024, 4'300, 8'600, 12'900, 168'600, 14'600, 29'200, 10'300, 14'600},
    {2025, 4'300, 8'600, 12'900, 176'100, 15'000, 30'000, 10'300, 14'600},
    {2026, 4'300, 8'600, 12'900, 184'500, 16'100, 32'200, 10'300, 14'600},
}};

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
    PRTY.T2EMPLELIMIT = 79'200;
    PRTY.T2EMPLRLIMIT = 79'200;
    PRTY.T2EMPLERATE = dec("4.9");
    PRTY.T2EMPLRRATE = dec("13.1");
    PRTY.EXEMPTIONAMOUNT = y.exemption;
    if (y.single_exemption >= 0) PRTY.SINGLEEXEMPTION = y.single_exemption;
    if (y.married_exemption >= 0) PRTY.MARRIEDEXEMPTION = y.married_exemption;
    PRTY.SSLIMIT = y.ss_limit;
    PRTY.SINGLESTDDEDUCTION = y.single_std;
    PRTY.MARRIEDSTDDEDUCTION = y.married_std;
    PRTY.NONRESIDENTALIENAMOUNT = y.nra;
    PRTY.NONRESIDENTALIENAMOUNT2020 = y.nra2020;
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

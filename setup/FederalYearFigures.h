#pragma once
// Written by data/fedtax/make_fedtax_files.py from the figures of the yearly federal tax files;
// change them there and run it again, never here.
#include <array>
#include <cstdint>

namespace qal::setup::figures {
// clang-format off

// The Social Security wage base in whole dollars, by year from kFirstWageBaseYear.
inline constexpr std::uint16_t kFirstWageBaseYear = 2000;
inline constexpr std::array<std::uint32_t, 27> kWageBase{
    76200, 80400, 84900, 87000, 87900, 90000, 94200, 97500, 102000,
    106800, 106800, 106800, 110100, 113700, 117000, 118500, 118500, 127200,
    128400, 132900, 137700, 142800, 147000, 160200, 168600, 176100, 184500,
};

// Schedules a set of bounds serves.
enum : std::uint8_t {
    kStandard = 1,
    kAlternate = 2,
    kPre2020 = 4,
    kAll = 7,
};

struct BracketSet {
    std::int16_t year;
    const char* name;
    std::uint8_t schedules;
    std::array<std::int32_t, 7> bounds;  // annual lower bounds for the rates 10, 12, 22, 24, 32, 35, 37
};

inline constexpr std::array<int, 7> kRates{10, 12, 22, 24, 32, 35, 37};
inline constexpr BracketSet kBrackets[] = {
    {2019, "Single", kAll, {3800, 13500, 43275, 88000, 164525, 207900, 514100}},
    {2019, "Married", kAll, {11800, 31200, 90750, 180200, 333250, 420000, 624150}},
    {2020, "Single", kStandard, {3800, 13675, 43925, 89325, 167100, 211150, 522200}},
    {2020, "Single", kAlternate, {6200, 11138, 26263, 48963, 87850, 109875, 265400}},
    {2020, "Single", kPre2020, {3800, 13675, 43925, 89325, 167100, 211150, 522200}},
    {2020, "Married", kStandard, {11900, 31650, 92150, 182950, 338500, 426600, 633950}},
    {2020, "Married", kAlternate, {12400, 22275, 52525, 97925, 175700, 219750, 323425}},
    {2020, "Married", kPre2020, {11900, 31650, 92150, 182950, 338500, 426600, 633950}},
    {2020, "Head of Household", kStandard, {10050, 24150, 63750, 95550, 173350, 217400, 528450}},
    {2020, "Head of Household", kAlternate, {9325, 16375, 36175, 52075, 90975, 113000, 268525}},
    {2021, "Single", kStandard, {3950, 13900, 44475, 90325, 168875, 213375, 527550}},
    {2021, "Single", kAlternate, {6275, 11250, 26538, 49463, 88738, 110988, 268075}},
    {2021, "Single", kPre2020, {3950, 13900, 44475, 90325, 168875, 213375, 527550}},
    {2021, "Married", kStandard, {12200, 32100, 93250, 184950, 342050, 431050, 640500}},
    {2021, "Married", kAlternate, {12550, 22500, 53075, 98925, 177475, 221975, 326700}},
    {2021, "Married", kPre2020, {12200, 32100, 93250, 184950, 342050, 431050, 640500}},
    {2021, "Head of Household", kStandard, {10200, 24400, 64400, 96550, 175100, 219600, 533800}},
    {2021, "Head of Household", kAlternate, {9400, 16500, 36500, 52575, 91850, 114100, 271200}},
    {2022, "Single", kStandard, {4350, 14625, 46125, 93425, 174400, 220300, 544250}},
    {2022, "Single", kAlternate, {6475, 11613, 27363, 51013, 91500, 114450, 276425}},
    {2022, "Single", kPre2020, {4350, 14625, 46125, 93425, 174400, 220300, 544250}},
    {2022, "Married", kStandard, {13000, 33550, 96550, 191150, 353100, 444900, 660850}},
    {2022, "Married", kAlternate, {12950, 23225, 54725, 102025, 183000, 228900, 336875}},
    {2022, "Married", kPre2020, {13000, 33550, 96550, 191150, 353100, 444900, 660850}},
    {2022, "Head of Household", kStandard, {10800, 25450, 66700, 99850, 180850, 226750, 550700}},
    {2022, "Head of Household", kAlternate, {9700, 17025, 37650, 54225, 94725, 117675, 279650}},
    {2023, "Single", kStandard, {5250, 16250, 49975, 100625, 187350, 236500, 583375}},
    {2023, "Single", kAlternate, {6925, 12425, 29288, 54613, 97975, 122550, 295988}},
    {2023, "Single", kPre2020, {5250, 16250, 49975, 100625, 187350, 236500, 583375}},
    {2023, "Married", kStandard, {14800, 36800, 104250, 205550, 379000, 477300, 708550}},
    {2023, "Married", kAlternate, {13850, 24850, 58575, 109225, 195950, 245100, 360725}},
    {2023, "Married", kPre2020, {14800, 36800, 104250, 205550, 379000, 477300, 708550}},
    {2023, "Head of Household", kStandard, {12200, 27900, 72050, 107550, 194300, 243450, 590300}},
    {2023, "Head of Household", kAlternate, {10400, 18250, 40325, 58075, 101450, 126025, 299450}},
    {2024, "Single", kStandard, {6000, 17600, 53150, 106525, 197950, 249725, 615350}},
    {2024, "Single", kAlternate, {7300, 13100, 30875, 57563, 103275, 129163, 311975}},
    {2024, "Single", kPre2020, {6000, 17600, 53150, 106525, 197950, 249725, 615350}},
    {2024, "Married", kStandard, {16300, 39500, 110600, 217350, 400200, 503750, 747500}},
    {2024, "Married", kAlternate, {14600, 26200, 61750, 115125, 206550, 258325, 380200}},
    {2024, "Married", kPre2020, {16300, 39500, 110600, 217350, 400200, 503750, 747500}},
    {2024, "Head of Household", kStandard, {13300, 29850, 76400, 113800, 205250, 257000, 622650}},
    {2024, "Head of Household", kAlternate, {10950, 19225, 42500, 61200, 106925, 132800, 315625}},
    {2025, "Single", kStandard, {6400, 18325, 54875, 109750, 203700, 256925, 632750}},
    {2025, "Single", kAlternate, {7500, 13463, 31738, 59175, 106150, 132763, 320675}},
    {2025, "Single", kPre2020, {6400, 18325, 54875, 109750, 203700, 256925, 632750}},
    {2025, "Married", kStandard, {17100, 40950, 114050, 223800, 411700, 518150, 768700}},
    {2025, "Married", kAlternate, {15000, 26925, 63475, 118350, 212300, 265525, 390800}},
    {2025, "Married", kPre2020, {17100, 40950, 114050, 223800, 411700, 518150, 768700}},
    {2025, "Head of Household", kStandard, {13900, 30900, 78750, 117250, 211200, 264400, 640250}},
    {2025, "Head of Household", kAlternate, {11250, 19750, 43675, 62925, 109900, 136500, 324425}},
};

// The figures of a year row; -1 where the year has none (the field stays as primed).
struct YearFigures {
    std::int16_t year;
    std::int32_t exemption, single_exemption, married_exemption, ss_limit, single_std, married_std;
    std::int32_t nra, nra2020, tier2_employee_limit, tier2_employer_limit;
};

inline constexpr std::array<YearFigures, 8> kYears{{
    {2019, 4200, -1, -1, 132900, 12200, 24400, 8000, -1, 98700, 98700},
    {2020, 4300, 8600, 12900, 137700, 12400, 24800, 8100, 12400, 102300, 102300},
    {2021, 4300, 8600, 12900, 142800, 12550, 25100, 8250, 12550, 106200, 106200},
    {2022, 4300, 8600, 12900, 147000, 12950, 25900, 8650, 12950, 109200, 109200},
    {2023, 4300, 8600, 12900, 160200, 13850, 27700, 9550, 13850, 118800, 118800},
    {2024, 4300, 8600, 12900, 168600, 14600, 29200, 10300, 14600, 125100, 125100},
    {2025, 4300, 8600, 12900, 176100, 15000, 30000, 10700, 15000, 130800, 130800},
    {2026, 4300, 8600, 12900, 184500, 16100, 32200, 11800, 16100, 137100, 137100},
}};

// FUTA credit reductions of the Department of Labor's final lists, in tenths of a percent; a
// state not listed for a year has none, a year not listed has no final list in the module.
struct CreditReduction {
    std::int16_t year;
    const char* state;
    std::uint8_t tenths;
};

inline constexpr CreditReduction kCreditReductions[] = {
    {2021, "VI", 33},
    {2022, "CA", 3},
    {2022, "CT", 3},
    {2022, "IL", 3},
    {2022, "NY", 3},
    {2022, "VI", 36},
    {2023, "CA", 6},
    {2023, "NY", 6},
    {2023, "VI", 39},
    {2024, "CA", 9},
    {2024, "NY", 9},
    {2024, "VI", 42},
    {2025, "CA", 12},
    {2025, "VI", 45},
};

// clang-format on
}  // namespace qal::setup::figures

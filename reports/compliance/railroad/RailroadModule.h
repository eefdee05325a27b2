#pragma once
// What the railroad procedures share on a thread: the CT-1 figures of the set-up window and its
// liability lists, which the CT-1 and 945-A printings read; the G-440 marks the dispatch sets; the
// BA-11's no-sample mark. Nothing of it is ever written to a file, a log or an export: the designee's
// PIN and the figures live in memory only, and a new sign-in (another company or user) finds them
// cleared.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/runtime/datetime.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::reports::compliance::railroad {

using Amount = DecimalField<15, 2>;

// A row of a quarter's month list (MQ1..MQ4).
struct MonthRow {
    FixedString<10> MONTH;
    Amount AMOUNT;
};
// A row of a month's day list (DQ1..DQ12): row n is day n.
struct DayRow {
    std::uint8_t DAY = 0;
    Amount AMOUNT;
};

inline constexpr int kCt1Lines = 10;

struct RailroadState {
    // Header (set each time the set-up opens, but for the RRB number, the designee and the marks).
    FixedString<40> MODCOMPANYNAME;
    FixedString<20> MODEMPLOYERID;
    FixedString<50> MODADDRESS;
    FixedString<50> MODCITYSTATEZIP;
    FixedString<20> MODRRBNUMBER;
    std::int32_t MODYEAR = 0;
    std::uint8_t MODCT1THIRDPARTY = 0;
    FixedString<50> MODCT1DESIGNEENAME;
    FixedString<15> MODCT1DESIGNEEPHONE;
    FixedString<5> MODCT1DESIGNEEPIN;
    FixedString<50> MODCT1NAME;
    FixedString<40> MODCT1TITLE;
    Day MODCT1DATE = 0;
    FixedString<1> MODFINALRETURN;

    // Lines 1 to 10 (index 0 is line 1), the rates they were taxed at, and the totals.
    std::array<Amount, kCt1Lines> MODCT1LINECOMP{};
    std::array<Amount, kCt1Lines> MODCT1LINETAX{};
    // The employee's Additional Medicare Tax withholding over its threshold: compensation other than
    // sick pay, then sick pay (the current edition's lines 6 and 12).
    std::array<Amount, 2> MODCT1ADDMCCOMP{};
    std::array<Amount, 2> MODCT1ADDMCTAX{};
    Amount MODCT1LINE11;  // every line's tax
    Amount MODCT1LINE12SICK, MODCT1LINE12FRACTIONS, MODCT1LINE12OTHER, MODCT1LINE12TOTAL;
    Amount MODCT1LINE13;
    Amount MODCT1TOTALLIABILITY;  // line 14
    Amount MODCT1LINE15;
    Amount MODCT1LINE16;
    FixedString<1> MODCT1LINE16APPLY, MODCT1LINE16REFUND;
    FixedString<1> MODCT1LINE14TYPE = "S";
    std::array<Amount, 4> MODCT1QTOTAL{};       // MODCT1Q1TOTAL .. MODCT1Q4TOTAL
    std::array<Amount, 12> MODCT1MONTHTOTAL{};  // MODCT1JANTOTAL .. MODCT1DECTOTAL

    // The year's rates (percent, three places) the taxes were figured with: Tier I, Medicare,
    // Tier II employer and employee.
    DecimalField<9, 4> SSRATE, MCRATE, T2EMPLRRATE, T2EMPLERATE;
    DecimalField<9, 4> MCADDRATE;  // Additional Medicare

    // The liability editor's row.
    FixedString<10> MODDAYMONTH;
    Amount MODTAXAMOUNT;

    std::array<std::vector<MonthRow>, 4> MQ;  // MQ1 .. MQ4
    std::array<std::vector<DayRow>, 12> DQ;   // DQ1 .. DQ12

    // The G-440's item 10 marks, as the dispatch sets them before the sheet.
    FixedString<1> BOX10A, BOX10A1, BOX10A2, BOX10A3, BOX10B, BOX10B1, BOX10B2, BOX10C, BOX10D, BOX10E;
    // "I am not submitting a gross earnings report": set only by a BA-11 that found nobody.
    FixedString<1> IAM2;

    RailroadState();
    ~RailroadState();  // the PIN is wiped, not just freed
    RailroadState(const RailroadState&) = delete;
    RailroadState& operator=(const RailroadState&) = delete;
};

// The calling thread's railroad state, cleared first when the signed-in company or user changed
// since it was last used.
RailroadState& RailroadModule();
// Wipes the state (the figures, the PIN, the lists and the marks).
void ClearRailroadModule();

// Rows of a month's day list: 29 for February every year, 30 for April, June, September and
// November, 31 otherwise.
int days_in_list(int month);
// "January" .. "December".
const char* month_name(int month);

}  // namespace qal::reports::compliance::railroad

// OSHA's Form 300A, the summary of work-related injuries and illnesses of a reporting year: the
// log's counts of the definition's own cases, the establishment, the hours worked by the selected
// employees (by month when asked) and their annual average number.
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/DrawnForm.h"
#include "core/EmployeeWalk.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/OSHACases.h"
#include "reports/compliance/eeo/OSHAForms.h"
#include "reports/compliance/eeo/OSHASummary.h"

namespace qal::reports::compliance::eeo {

// Estimates a headcount from pay-period entries: for each pay frequency the entries are divided by
// the periods elapsed up to the latest period end, and the quotients are added. In a full year 780
// biweekly entries give 780 / 26 = 30 and 104 weekly ones 104 / 52 = 2, together 32. Each division
// drops its remainder, so 25 biweekly entries over a full year add nothing.
std::uint32_t average_employees(const PayPeriodCounts& c, int year) {
    // The length of one period in days and the number of periods in a full year.
    struct Frequency {
        int length, periods;
    };
    // The order is that of the entries array, which hours() fills through its own list 52, 26, 24,
    // 12; the two lists must stay in step. Semimonthly and monthly periods vary in length, so 15
    // and 30 days are approximations.
    constexpr Frequency kFrequencies[4] = {{7, 52}, {14, 26}, {15, 24}, {30, 12}};
    std::uint32_t average = 0;
    // A zero date means that no paycheck was counted, so there is no period end to measure the
    // year by.
    if (c.latest == 0) return 0;
    const Day first = make_date(1, 1, year), last = make_date(12, 31, year);
    for (std::size_t f = 0; f < 4; ++f) {
        const std::uint32_t n = c.entries[f];
        if (n == 0) continue;
        const Frequency& k = kFrequencies[f];
        std::int64_t periods = k.periods;
        // When the latest period end lies within one period of 31 December the year counts as
        // complete and the full number stands. With a latest end of 20 December 11 days remain:
        // biweekly keeps its 26, as 11 is not above 14, but the weekly number is worked out from
        // the date.
        if (last - c.latest > k.length) {
            // A started period counts as a whole one. For 30 June of a common year the days are
            // 180 - 1 = 179: weekly 179 / 7 is 25 with a remainder, so 26; biweekly comes to 13,
            // semimonthly to 12 and monthly to 6.
            const std::int64_t days = c.latest - first - 1;
            periods = days / k.length + (days % k.length != 0 ? 1 : 0);
        }
        // A latest end of 2 January gives 1 - 1 = 0 days and so 0 periods; without this line the
        // next one would divide by zero.
        if (periods < 1) periods = 1;  // an early period end still counts its one period
        // With periods at least 1 the quotient is no larger than n, so narrowing it back to 32
        // bits loses nothing.
        average += static_cast<std::uint32_t>(n / periods);
    }
    return average;
}

namespace {

using core::form_field;
using core::form_picture;
using core::form_rule;
using core::form_text;
using core::form_wrap;
using core::FormFont;
using core::FormItem;

constexpr FormFont kPlain{"Arial", 8};
constexpr FormFont kSmall{"Arial", 7};
constexpr FormFont kFine{"Arial", 6};
constexpr FormFont kBold{"Arial", 9, report::FONT_BOLD};
constexpr FormFont kBig{"Arial", 16, report::FONT_BOLD};

constexpr const char* kInstruction =
    "All establishments covered by Part 1904 must complete this Summary page, even if no work-related "
    "injuries or illnesses occurred during the year. Remember to review the Log to verify that the entries "
    "are complete and accurate before completing this summary. Using the Log, count the individual entries "
    "you made for each category. Then write the totals below, making sure you've added the entries from "
    "every page of the Log. If you had no cases, write \"0.\"";
// The wording differs from the log's own burden notice, 50 minutes here against 14 there, so the
// two forms cannot share one string.
constexpr const char* kBurden =
    "Public reporting burden for this collection of information is estimated to average 50 minutes per "
    "response, including time to review the instructions, search and gather the data needed, and complete "
    "and review the collection of information. Persons are not required to respond to the collection of "
    "information unless it displays a currently valid OMB control number.";
constexpr const char* kKnowingly =
    "Knowingly falsifying this document may result in a fine. I certify that I have examined this document "
    "and that to the best of my knowledge the entries are true, accurate, and complete.";

// The summary's items, then their places on legal and on letter paper; letter paper alone carries
// the footer message.
constexpr FormItem kForm300a[] = {
    form_text("?FORMNAME", {}, "OSHA\u2019s Form 300A (Rev. 01/2004)", kBold),
    form_text("?FORMTITLE", {}, "Summary of Work-Related Injuries and Illnesses", kBig),
    form_field("?LOC:YEAR", {}, "@s10", kBig),
    form_text("?DOL", {}, "U.S. Department of Labor", kPlain),
    form_text("?OSHA", {}, "Occupational Safety and Health Administration", kSmall),
    form_text("?OMB", {}, "Form approved OMB no. 1218-0176", kPlain),
    form_picture("?OSHALOGO", {}),
    form_wrap("?INSTRUCTION", {}, kInstruction, kPlain),
    form_text("?NUMBEROFCASES", {}, "Number of Cases", kBold),
    form_field("?LOC:GRANDG", {}, "@n5", kBold, report::Align::Center),
    form_rule("?CASELINE1", {}),
    form_wrap("?CASELABEL1", {}, "Total number of deaths", kPlain),
    form_text("?CASELETTER1", {}, "(G)", kPlain, report::Align::Center),
    form_field("?LOC:GRANDH", {}, "@n5", kBold, report::Align::Center),
    form_rule("?CASELINE2", {}),
    form_wrap("?CASELABEL2", {}, "Total number of cases with days away from work", kPlain),
    form_text("?CASELETTER2", {}, "(H)", kPlain, report::Align::Center),
    form_field("?LOC:GRANDI", {}, "@n5", kBold, report::Align::Center),
    form_rule("?CASELINE3", {}),
    form_wrap("?CASELABEL3", {}, "Total number of cases with job transfer or restriction", kPlain),
    form_text("?CASELETTER3", {}, "(I)", kPlain, report::Align::Center),
    form_field("?LOC:GRANDJ", {}, "@n5", kBold, report::Align::Center),
    form_rule("?CASELINE4", {}),
    form_wrap("?CASELABEL4", {}, "Total number of other recordable cases", kPlain),
    form_text("?CASELETTER4", {}, "(J)", kPlain, report::Align::Center),
    form_text("?NUMBEROFDAYS", {}, "Number of Days", kBold),
    form_field("?LOC:GRANDK", {}, "@n5", kBold, report::Align::Center),
    form_rule("?DAYLINE1", {}),
    form_wrap("?DAYLABEL1", {}, "Total number of days away from work", kPlain),
    form_text("?DAYLETTER1", {}, "(K)", kPlain, report::Align::Center),
    form_field("?LOC:GRANDL", {}, "@n5", kBold, report::Align::Center),
    form_rule("?DAYLINE2", {}),
    form_wrap("?DAYLABEL2", {}, "Total number of days of job transfer or restriction", kPlain),
    form_text("?DAYLETTER2", {}, "(L)", kPlain, report::Align::Center),
    form_text("?TYPES", {}, "Injury and Illness Types", kBold),
    form_text("?TYPESNOTE", {}, "Total number of . . .", kPlain),
    form_text("?TYPELABEL1", {}, "(1) Injuries", kPlain),
    form_field("?LOC:GRAND1", {}, "@n2", kBold, report::Align::Right),
    form_text("?TYPELABEL2", {}, "(2) Skin disorders", kPlain),
    form_field("?LOC:GRAND2", {}, "@n2", kBold, report::Align::Right),
    form_text("?TYPELABEL3", {}, "(3) Respiratory conditions", kPlain),
    form_field("?LOC:GRAND3", {}, "@n2", kBold, report::Align::Right),
    form_text("?TYPELABEL4", {}, "(4) Poisonings", kPlain),
    form_field("?LOC:GRAND4", {}, "@n2", kBold, report::Align::Right),
    form_text("?TYPELABEL5", {}, "(5) Hearing loss", kPlain),
    form_field("?LOC:GRAND5", {}, "@n2", kBold, report::Align::Right),
    form_text("?TYPELABEL6", {}, "(6) All other illnesses", kPlain),
    form_field("?LOC:GRAND6", {}, "@n2", kBold, report::Align::Right),
    form_wrap("?POSTNOTE", {},
              "Post this Summary page from February 1 to April 30 of the year following the year covered by "
              "the form.",
              kPlain),
    form_wrap("?BURDEN", {}, kBurden, kFine),
    form_text("?ESTABLISHMENT", {}, "Establishment Information", kBold),
    form_text("?ESTLABEL1", {}, "Your establishment name", kFine),
    form_field("?SYS:COMPANYNAME", {}, "@s40", kBold),
    form_text("?ESTLABEL2", {}, "Street", kFine),
    form_field("?SYS:ADDRESS1", {}, "@s40", kBold),
    form_text("?ESTLABEL3", {}, "City", kFine),
    form_field("?SYS:CITY", {}, "@s40", kBold),
    form_text("?ESTLABEL4", {}, "Industry description", kFine),
    form_field("?SYS:INDUSTRYDESCRIPTION", {}, "@s40", kBold),
    form_text("?ESTLABEL5", {}, "Standard Industrial Classification (SIC), if known", kFine),
    form_field("?SYS:SIC", {}, "@s40", kBold),
    form_text("?ESTLABEL6", {}, "North American Industrial Classification (NAICS), if known", kFine),
    form_field("?SYS:NAICS", {}, "@s40", kBold),
    form_text("?EMPLOYMENT", {}, "Employment Information", kBold),
    form_text("?AVERAGELABEL", {}, "Annual average number of employees", kPlain),
    form_field("?LOC:AVERAGEEMPLOYEES", {}, "@n7b", kBold, report::Align::Right),
    form_text("?HOURSLABEL", {}, "Total hours worked by all employees last year", kPlain),
    form_field("?LOC:HOURSLASTYEAR", {}, "@n15.2", kBold, report::Align::Right),
    form_text("?QUARTER1", {}, "Q 1", kPlain, report::Align::Center),
    form_field("?LOC:HOURSLASTYEARBYMONTH1", {}, "@n15.2", kPlain, report::Align::Right),
    form_field("?LOC:HOURSLASTYEARBYMONTH2", {}, "@n15.2", kPlain, report::Align::Right),
    form_field("?LOC:HOURSLASTYEARBYMONTH3", {}, "@n15.2", kPlain, report::Align::Right),
    form_text("?QUARTER2", {}, "Q 2", kPlain, report::Align::Center),
    form_field("?LOC:HOURSLASTYEARBYMONTH4", {}, "@n15.2", kPlain, report::Align::Right),
    form_field("?LOC:HOURSLASTYEARBYMONTH5", {}, "@n15.2", kPlain, report::Align::Right),
    form_field("?LOC:HOURSLASTYEARBYMONTH6", {}, "@n15.2", kPlain, report::Align::Right),
    form_text("?QUARTER3", {}, "Q 3", kPlain, report::Align::Center),
    form_field("?LOC:HOURSLASTYEARBYMONTH7", {}, "@n15.2", kPlain, report::Align::Right),
    form_field("?LOC:HOURSLASTYEARBYMONTH8", {}, "@n15.2", kPlain, report::Align::Right),
    form_field("?LOC:HOURSLASTYEARBYMONTH9", {}, "@n15.2", kPlain, report::Align::Right),
    form_text("?QUARTER4", {}, "Q 4", kPlain, report::Align::Center),
    form_field("?LOC:HOURSLASTYEARBYMONTH10", {}, "@n15.2", kPlain, report::Align::Right),
    form_field("?LOC:HOURSLASTYEARBYMONTH11", {}, "@n15.2", kPlain, report::Align::Right),
    form_field("?LOC:HOURSLASTYEARBYMONTH12", {}, "@n15.2", kPlain, report::Align::Right),
    form_text("?SIGNHERE", {}, "Sign here", kBold),
    form_wrap("?KNOWINGLY", {}, kKnowingly, kFine),
    form_rule("?SIGNLINE1", {}),
    form_text("?SIGNLABEL1", {}, "Company executive", kPlain),
    form_rule("?SIGNLINE2", {}),
    form_text("?SIGNLABEL2", {}, "Title", kPlain),
    form_rule("?SIGNLINE3", {}),
    form_text("?SIGNLABEL3", {}, "Phone", kPlain),
    form_rule("?SIGNLINE4", {}),
    form_text("?SIGNLABEL4", {}, "Date", kPlain),
};
// Places for a width of 13000, with the same names in the same order as kForm300a. The four case
// columns step by 1575 with a width of 1475, which leaves gaps of 100; the right half starts at
// 6700 and ends at 6700 + 6300 = 13000. Heights and vertical positions equal those of the letter
// table, so a row moved here should be moved there too.
constexpr PaperPlace kForm300aOnLegal[] = {
    {"?FORMNAME", {0, 0, 3000, 200}},
    {"?FORMTITLE", {0, 220, 7000, 350}},
    {"?LOC:YEAR", {10600, 0, 1700, 250}},
    {"?DOL", {10600, 300, 1800, 180}},
    {"?OSHA", {10600, 480, 2400, 180}},
    {"?OMB", {10600, 660, 1800, 180}},
    {"?OSHALOGO", {12400, 880, 573, 573}},
    {"?INSTRUCTION", {0, 650, 10400, 700}},
    {"?NUMBEROFCASES", {0, 1500, 6500, 200}},
    {"?LOC:GRANDG", {0, 1750, 1475, 220}},
    {"?CASELINE1", {0, 1980, 1475, 0}},
    {"?CASELABEL1", {0, 2000, 1475, 400}},
    {"?CASELETTER1", {0, 2400, 1475, 180}},
    {"?LOC:GRANDH", {1575, 1750, 1475, 220}},
    {"?CASELINE2", {1575, 1980, 1475, 0}},
    {"?CASELABEL2", {1575, 2000, 1475, 400}},
    {"?CASELETTER2", {1575, 2400, 1475, 180}},
    {"?LOC:GRANDI", {3150, 1750, 1475, 220}},
    {"?CASELINE3", {3150, 1980, 1475, 0}},
    {"?CASELABEL3", {3150, 2000, 1475, 400}},
    {"?CASELETTER3", {3150, 2400, 1475, 180}},
    {"?LOC:GRANDJ", {4725, 1750, 1475, 220}},
    {"?CASELINE4", {4725, 1980, 1475, 0}},
    {"?CASELABEL4", {4725, 2000, 1475, 400}},
    {"?CASELETTER4", {4725, 2400, 1475, 180}},
    {"?NUMBEROFDAYS", {0, 2700, 6500, 200}},
    {"?LOC:GRANDK", {0, 2950, 1475, 220}},
    {"?DAYLINE1", {0, 3180, 1475, 0}},
    {"?DAYLABEL1", {0, 3200, 2950, 330}},
    {"?DAYLETTER1", {0, 3530, 1475, 150}},
    {"?LOC:GRANDL", {3150, 2950, 1475, 220}},
    {"?DAYLINE2", {3150, 3180, 1475, 0}},
    {"?DAYLABEL2", {3150, 3200, 2950, 330}},
    {"?DAYLETTER2", {3150, 3530, 1475, 150}},
    {"?TYPES", {0, 3700, 6500, 200}},
    {"?TYPESNOTE", {0, 3900, 6500, 180}},
    {"?TYPELABEL1", {0, 4150, 2350, 200}},
    {"?LOC:GRAND1", {2350, 4150, 600, 200}},
    {"?TYPELABEL2", {0, 4430, 2350, 200}},
    {"?LOC:GRAND2", {2350, 4430, 600, 200}},
    {"?TYPELABEL3", {0, 4710, 2350, 200}},
    {"?LOC:GRAND3", {2350, 4710, 600, 200}},
    {"?TYPELABEL4", {3250, 4150, 2350, 200}},
    {"?LOC:GRAND4", {5600, 4150, 600, 200}},
    {"?TYPELABEL5", {3250, 4430, 2350, 200}},
    {"?LOC:GRAND5", {5600, 4430, 600, 200}},
    {"?TYPELABEL6", {3250, 4710, 2350, 200}},
    {"?LOC:GRAND6", {5600, 4710, 600, 200}},
    {"?POSTNOTE", {0, 5100, 6300, 500}},
    {"?BURDEN", {0, 5700, 6300, 900}},
    {"?ESTABLISHMENT", {6700, 1500, 6300, 200}},
    {"?ESTLABEL1", {6700, 1750, 6300, 150}},
    {"?SYS:COMPANYNAME", {6700, 1890, 6300, 180}},
    {"?ESTLABEL2", {6700, 2080, 6300, 150}},
    {"?SYS:ADDRESS1", {6700, 2220, 6300, 180}},
    {"?ESTLABEL3", {6700, 2410, 6300, 150}},
    {"?SYS:CITY", {6700, 2550, 6300, 180}},
    {"?ESTLABEL4", {6700, 2740, 6300, 150}},
    {"?SYS:INDUSTRYDESCRIPTION", {6700, 2880, 6300, 180}},
    {"?ESTLABEL5", {6700, 3070, 6300, 150}},
    {"?SYS:SIC", {6700, 3210, 6300, 180}},
    {"?ESTLABEL6", {6700, 3400, 6300, 150}},
    {"?SYS:NAICS", {6700, 3540, 6300, 180}},
    {"?EMPLOYMENT", {6700, 3800, 6300, 200}},
    {"?AVERAGELABEL", {6700, 4050, 4800, 180}},
    {"?LOC:AVERAGEEMPLOYEES", {11500, 4050, 1400, 180}},
    {"?HOURSLABEL", {6700, 4300, 4800, 180}},
    {"?LOC:HOURSLASTYEAR", {11500, 4300, 1400, 180}},
    {"?QUARTER1", {6700, 4600, 1525, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH1", {6700, 4800, 1525, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH2", {6700, 5000, 1525, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH3", {6700, 5200, 1525, 180}},
    {"?QUARTER2", {8275, 4600, 1525, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH4", {8275, 4800, 1525, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH5", {8275, 5000, 1525, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH6", {8275, 5200, 1525, 180}},
    {"?QUARTER3", {9850, 4600, 1525, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH7", {9850, 4800, 1525, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH8", {9850, 5000, 1525, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH9", {9850, 5200, 1525, 180}},
    {"?QUARTER4", {11425, 4600, 1525, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH10", {11425, 4800, 1525, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH11", {11425, 5000, 1525, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH12", {11425, 5200, 1525, 180}},
    {"?SIGNHERE", {6700, 5600, 6300, 200}},
    {"?KNOWINGLY", {6700, 5820, 6300, 300}},
    {"?SIGNLINE1", {6700, 6500, 3050, 0}},
    {"?SIGNLABEL1", {6700, 6520, 3050, 150}},
    {"?SIGNLINE2", {9850, 6500, 3050, 0}},
    {"?SIGNLABEL2", {9850, 6520, 3050, 150}},
    {"?SIGNLINE3", {6700, 6900, 3050, 0}},
    {"?SIGNLABEL3", {6700, 6920, 3050, 150}},
    {"?SIGNLINE4", {9850, 6900, 3050, 0}},
    {"?SIGNLABEL4", {9850, 6920, 3050, 150}},
};
// The same items squeezed into a width of 10000: the case columns step by 1200 with a width of
// 1100, and the right half runs from 5200 to 5200 + 4800 = 10000. Just the horizontal positions
// and widths differ from the legal table.
constexpr PaperPlace kForm300aOnLetter[] = {
    {"?FORMNAME", {0, 0, 3000, 200}},
    {"?FORMTITLE", {0, 220, 7000, 350}},
    {"?LOC:YEAR", {7600, 0, 1700, 250}},
    {"?DOL", {7600, 300, 1800, 180}},
    {"?OSHA", {7600, 480, 2400, 180}},
    {"?OMB", {7600, 660, 1800, 180}},
    {"?OSHALOGO", {9400, 880, 573, 573}},
    {"?INSTRUCTION", {0, 650, 7400, 700}},
    {"?NUMBEROFCASES", {0, 1500, 5000, 200}},
    {"?LOC:GRANDG", {0, 1750, 1100, 220}},
    {"?CASELINE1", {0, 1980, 1100, 0}},
    {"?CASELABEL1", {0, 2000, 1100, 400}},
    {"?CASELETTER1", {0, 2400, 1100, 180}},
    {"?LOC:GRANDH", {1200, 1750, 1100, 220}},
    {"?CASELINE2", {1200, 1980, 1100, 0}},
    {"?CASELABEL2", {1200, 2000, 1100, 400}},
    {"?CASELETTER2", {1200, 2400, 1100, 180}},
    {"?LOC:GRANDI", {2400, 1750, 1100, 220}},
    {"?CASELINE3", {2400, 1980, 1100, 0}},
    {"?CASELABEL3", {2400, 2000, 1100, 400}},
    {"?CASELETTER3", {2400, 2400, 1100, 180}},
    {"?LOC:GRANDJ", {3600, 1750, 1100, 220}},
    {"?CASELINE4", {3600, 1980, 1100, 0}},
    {"?CASELABEL4", {3600, 2000, 1100, 400}},
    {"?CASELETTER4", {3600, 2400, 1100, 180}},
    {"?NUMBEROFDAYS", {0, 2700, 5000, 200}},
    {"?LOC:GRANDK", {0, 2950, 1100, 220}},
    {"?DAYLINE1", {0, 3180, 1100, 0}},
    {"?DAYLABEL1", {0, 3200, 2200, 330}},
    {"?DAYLETTER1", {0, 3530, 1100, 150}},
    {"?LOC:GRANDL", {2400, 2950, 1100, 220}},
    {"?DAYLINE2", {2400, 3180, 1100, 0}},
    {"?DAYLABEL2", {2400, 3200, 2200, 330}},
    {"?DAYLETTER2", {2400, 3530, 1100, 150}},
    {"?TYPES", {0, 3700, 5000, 200}},
    {"?TYPESNOTE", {0, 3900, 5000, 180}},
    {"?TYPELABEL1", {0, 4150, 1600, 200}},
    {"?LOC:GRAND1", {1600, 4150, 600, 200}},
    {"?TYPELABEL2", {0, 4430, 1600, 200}},
    {"?LOC:GRAND2", {1600, 4430, 600, 200}},
    {"?TYPELABEL3", {0, 4710, 1600, 200}},
    {"?LOC:GRAND3", {1600, 4710, 600, 200}},
    {"?TYPELABEL4", {2500, 4150, 1600, 200}},
    {"?LOC:GRAND4", {4100, 4150, 600, 200}},
    {"?TYPELABEL5", {2500, 4430, 1600, 200}},
    {"?LOC:GRAND5", {4100, 4430, 600, 200}},
    {"?TYPELABEL6", {2500, 4710, 1600, 200}},
    {"?LOC:GRAND6", {4100, 4710, 600, 200}},
    {"?POSTNOTE", {0, 5100, 4800, 500}},
    {"?BURDEN", {0, 5700, 4800, 900}},
    {"?ESTABLISHMENT", {5200, 1500, 4800, 200}},
    {"?ESTLABEL1", {5200, 1750, 4800, 150}},
    {"?SYS:COMPANYNAME", {5200, 1890, 4800, 180}},
    {"?ESTLABEL2", {5200, 2080, 4800, 150}},
    {"?SYS:ADDRESS1", {5200, 2220, 4800, 180}},
    {"?ESTLABEL3", {5200, 2410, 4800, 150}},
    {"?SYS:CITY", {5200, 2550, 4800, 180}},
    {"?ESTLABEL4", {5200, 2740, 4800, 150}},
    {"?SYS:INDUSTRYDESCRIPTION", {5200, 2880, 4800, 180}},
    {"?ESTLABEL5", {5200, 3070, 4800, 150}},
    {"?SYS:SIC", {5200, 3210, 4800, 180}},
    {"?ESTLABEL6", {5200, 3400, 4800, 150}},
    {"?SYS:NAICS", {5200, 3540, 4800, 180}},
    {"?EMPLOYMENT", {5200, 3800, 4800, 200}},
    {"?AVERAGELABEL", {5200, 4050, 3300, 180}},
    {"?LOC:AVERAGEEMPLOYEES", {8500, 4050, 1400, 180}},
    {"?HOURSLABEL", {5200, 4300, 3300, 180}},
    {"?LOC:HOURSLASTYEAR", {8500, 4300, 1400, 180}},
    {"?QUARTER1", {5200, 4600, 1150, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH1", {5200, 4800, 1150, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH2", {5200, 5000, 1150, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH3", {5200, 5200, 1150, 180}},
    {"?QUARTER2", {6400, 4600, 1150, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH4", {6400, 4800, 1150, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH5", {6400, 5000, 1150, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH6", {6400, 5200, 1150, 180}},
    {"?QUARTER3", {7600, 4600, 1150, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH7", {7600, 4800, 1150, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH8", {7600, 5000, 1150, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH9", {7600, 5200, 1150, 180}},
    {"?QUARTER4", {8800, 4600, 1150, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH10", {8800, 4800, 1150, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH11", {8800, 5000, 1150, 180}},
    {"?LOC:HOURSLASTYEARBYMONTH12", {8800, 5200, 1150, 180}},
    {"?SIGNHERE", {5200, 5600, 4800, 200}},
    {"?KNOWINGLY", {5200, 5820, 4800, 300}},
    {"?SIGNLINE1", {5200, 6500, 2300, 0}},
    {"?SIGNLABEL1", {5200, 6520, 2300, 150}},
    {"?SIGNLINE2", {7600, 6500, 2300, 0}},
    {"?SIGNLABEL2", {7600, 6520, 2300, 150}},
    {"?SIGNLINE3", {5200, 6900, 2300, 0}},
    {"?SIGNLABEL3", {5200, 6920, 2300, 150}},
    {"?SIGNLINE4", {7600, 6900, 2300, 0}},
    {"?SIGNLABEL4", {7600, 6920, 2300, 150}},
};
// Carries its own place, unlike the items of kForm300a, because it has no counterpart on legal
// paper. It ends at 7700 + 150 = 7850, inside the band's 7900.
constexpr FormItem kForm300aLetterFoot[] = {
    form_field("?REPORTFOOTERMESSAGE", {0, 7700, 10000, 150}, "@s100", kFine),
};
// The items are declared with empty places, and each paper's table supplies them here while
// compiling. An item added to kForm300a therefore needs a place in both tables.
constexpr auto kForm300aLegal = OnPaper(kForm300a, kForm300aOnLegal);
constexpr auto kForm300aLetter = OnPaper(kForm300a, kForm300aOnLetter);

// The summary is a single band printed once. layout() draws the items and ties the fields to
// value_of(), scan() gathers the counts, hours and average into the members, and printing the band
// then reads them back by control name.
class PrintOSHAForm300a final : public OSHAFormRun {
  public:
    PrintOSHAForm300a() : OSHAFormRun("PrintOSHAForm300a") {}

  protected:
    report::ReportLayout layout() override;
    std::string report_title() override { return "OSHA Form 300A"; }

    // Everything the band shows is gathered before the one print() at the end. There is no test of
    // the report type here, and a year without cases still prints its page, with zero counts.
    void scan() override {
        run_values().pdf_file = report_pdf_name("OSHA Form 300a");
        year_ = "Year " + std::to_string(PRLIM.W2YEAR);
        // The cases are scanned and counted afresh instead of being taken from the counters the
        // log leaves in EEOModule(), so the summary does not depend on the log having been printed
        // first.
        counts_ = count_cases(scan_cases(CaseScan::Log));
        // Set before the loop below and before hours(), since both read it. Any value but zero
        // asks for the monthly figures.
        by_month_ = PRLIM.SELECTEDCHECKDATES != 0;
        // Shows or hides the quarter headings together with the twelve monthly fields. The yearly
        // total "?LOC:HOURSLASTYEAR" is shorter than the second prefix and so stays visible either
        // way.
        report().for_each_control([this](report::Control& c) {
            if (c.name.starts_with("?QUARTER") || c.name.starts_with("?LOC:HOURSLASTYEARBYMONTH"))
                c.hide = !by_month_;
        });
        // Has to come before print(), because the fields take the total, the months and the
        // average from the members this call fills.
        hours();
        print("?FORM300A");
    }

  private:
    // Finds a field's value by its control name, so the names in kForm300a and the ones tested
    // here must agree exactly. A name that matches nothing prints blank and raises no error.
    Value value_of(const std::string& name) const {
        const auto count = [](std::uint32_t n) { return Value(static_cast<long long>(n)); };
        if (name == "?LOC:YEAR") return Value(year_);
        if (name == "?LOC:GRANDG") return count(counts_.g);
        if (name == "?LOC:GRANDH") return count(counts_.h);
        if (name == "?LOC:GRANDI") return count(counts_.i);
        if (name == "?LOC:GRANDJ") return count(counts_.j);
        if (name == "?LOC:GRANDK") return count(counts_.k);
        if (name == "?LOC:GRANDL") return count(counts_.l);
        // "?LOC:GRAND" is 10 characters long, so the digit is at index 10: "?LOC:GRAND3" reads
        // types[2]. The range test keeps letters and other digits from indexing outside the six
        // types.
        if (name.size() == 11 && name.starts_with("?LOC:GRAND") && name[10] >= '1' && name[10] <= '6')
            return count(counts_.types[static_cast<std::size_t>(name[10] - '1')]);
        if (name == "?SYS:COMPANYNAME") return Value(SYS.COMPANYNAME.clip());
        if (name == "?SYS:ADDRESS1") return Value(SYS.ADDRESS1.clip());
        // The one field holds city, state and ZIP code, set apart by four blanks, although its
        // label says just "City". Its picture "@s40" has to hold all three.
        if (name == "?SYS:CITY")
            return Value(SYS.CITY.clip() + "    " + SYS.STATE.clip() + "    " + SYS.ZIP.clip());
        if (name == "?SYS:INDUSTRYDESCRIPTION") return Value(SYS.INDUSTRYDESCRIPTION.clip());
        if (name == "?SYS:SIC") return Value(SYS.SIC.clip());
        if (name == "?SYS:NAICS") return Value(SYS.NAICS.clip());
        if (name == "?LOC:AVERAGEEMPLOYEES") return count(average_);
        if (name == "?LOC:HOURSLASTYEAR") return Value(total_);
        // The prefix is 25 characters long and what follows is the month: "12" gives months_[11].
        // The items carry the numbers 1 to 12; a name without a number would make std::stoi throw.
        if (name.starts_with("?LOC:HOURSLASTYEARBYMONTH"))
            return Value(months_[static_cast<std::size_t>(std::stoi(name.substr(25)) - 1)]);
        if (name == "?REPORTFOOTERMESSAGE") return Value(clip(REPORTFOOTERMESSAGE));
        return Value("");
    }

    // Adds up the hours worked and collects the pay-period entries in one pass over the paychecks,
    // after the selected employees have been gathered. The sums are cleared first, so a selection
    // that cannot start leaves zero hours on the form.
    void hours() {
        total_ = Decimal(0);
        months_.fill(Decimal(0));
        PayPeriodCounts periods;
        // Employee and period-end pairs already counted, so that several checks for the same
        // period make one entry.
        std::set<std::pair<std::uint32_t, Day>> seen;
        core::EmployeeSelection s;
        s.by_id = true;
        // Selections 0, 1 and 2 are passed on as the walk's mode; anything larger falls back to
        // mode 0.
        s.mode = static_cast<core::EmployeeSelection::Mode>(
            PRLIM.SELECTEDEMPLOYEES <= 2 ? PRLIM.SELECTEDEMPLOYEES : 0);
        s.from_id = PRLIM.EMPLOYEEFROM;
        s.to_id = PRLIM.EMPLOYEETO;
        s.limit_id = PRLIM.LimitID;
        core::EmployeeWalk walk(s);
        // Leaves before any paycheck is read; average_ then keeps its starting value of zero.
        if (!walk.start()) return;
        // The employees taken, with their pay periods a year; then their paychecks in one pass.
        std::map<std::uint32_t, int> taken;
        while (walk.next()) taken[PRE.EmployeeID] = static_cast<int>(PRE.PayPeriods.value().to_int64());
        const int year = PRLIM.W2YEAR;
        auto& checks = Access_PRTrans();
        checks.Clear();
        checks.Set(PRTR_KEYEMPLOYEEID);
        // Names the eight fields the loop below reads from a paycheck. Keep the list in step with
        // the loop when it starts to use another field.
        const data::FieldsRead fields(checks, {"EmployeeID", "PeriodEndDate", "RegHours", "OvtHours",
                                               "PremiumHours", "VacationHours", "SickHours", "PensionHours"});
        // Any level other than Benign ends the pass, and the figures are then made from the checks
        // read so far.
        while (checks.Next() == data::Level::Benign) {
            const auto employee = taken.find(PRTR.EmployeeID);
            // The period end decides the year, not the date of payment: a period ending on 31
            // December counts in the old year even if paid in January, and one ending on 3 January
            // counts wholly in the new year.
            if (employee == taken.end() || year_of(PRTR.PeriodEndDate) != year) continue;
            // One latest date serves all four frequencies, and it also takes in employees whose
            // pay frequency is not among the four.
            if (PRTR.PeriodEndDate > periods.latest) periods.latest = PRTR.PeriodEndDate;
            // insert() reports false for a pair already present. A regular and an extra check for
            // the same period thus make one entry, while the hours of both are still added below.
            if (seen.insert({PRTR.EmployeeID, PRTR.PeriodEndDate}).second) {
                // Must follow the order of kFrequencies in average_employees(), as the index f
                // links them. An employee with any other number of pay periods enters none of the
                // four counts and so does not raise the average, but the hours still go into the
                // total.
                constexpr int kPerYear[4] = {52, 26, 24, 12};
                for (std::size_t f = 0; f < 4; ++f)
                    if (employee->second == kPerYear[f]) ++periods.entries[f];
            }
            // Vacation, sick and pension hours are taken off the paid hours to leave the time
            // worked: 40 regular and 5 overtime hours with 8 of vacation give 45 - 8 = 37.
            const Decimal worked =
                PRTR.RegHours.value() + PRTR.OvtHours.value() + PRTR.PremiumHours.value() -
                (PRTR.VacationHours.value() + PRTR.SickHours.value() + PRTR.PensionHours.value());
            total_ += worked;
            // A check goes entirely to the month of its period end, even when the period began in
            // the month before. Month 1 is stored at index 0. When months are not asked for the
            // array stays at zero and its fields are hidden.
            if (by_month_) months_[static_cast<std::size_t>(month_of(PRTR.PeriodEndDate) - 1)] += worked;
        }
        // Comes after the pass, because the number of elapsed periods depends on the latest period
        // end of all the checks.
        average_ = average_employees(periods, year);
    }

    std::string year_;
    OSHACounters counts_;
    bool by_month_ = false;
    Decimal total_;
    // January is at index 0. When filled, the twelve add up to total_, since both receive the same
    // worked hours.
    std::array<Decimal, 12> months_{};
    // Starts at zero, which hours() relies on when it returns early; the picture "@n7b" belongs to
    // this figure.
    std::uint32_t average_ = 0;
};

// Builds the page before any figures are known: the fields get callbacks that look their values up
// when the band is printed.
report::ReportLayout PrintOSHAForm300a::layout() {
    const PRLimitsRecord def = handed_over_definition_row();
    // The paper comes from the definition row handed over, while scan() reads PRLIM. The
    // orientation value "N" selects letter paper and any other value, blank included, legal; both
    // are printed landscape.
    const bool letter = def.ORIENTATION == "N";
    report::ReportLayout l;
    l.title = "OSHA Form 300A";
    l.paper = letter ? report::kPaperLetter : report::kPaperLegal;
    l.orientation = report::Orientation::Landscape;
    // These are the widths the place tables were laid out for: 11000 or 14000 across the sheet,
    // less 500 on either side.
    const int width = letter ? 10000 : 13000;
    l.body = {500, 300, width, 7900};
    l.font = {"Arial", 8};
    // The band is exactly as tall as the body, 7900, so the single print() in scan() fills one
    // page.
    auto& b = l.detail("?FORM300A", 7900);
    // Both choices are turned into spans explicitly so that the conditional has one common type.
    // The tables behind them are static constants, so the span stays valid.
    const std::span<const FormItem> form =
        letter ? std::span<const FormItem>(kForm300aLetter) : std::span<const FormItem>(kForm300aLegal);
    // The callback ignores the picture's name and returns the logo file for any, which is enough
    // as the form holds one picture.
    core::draw_form(b, form, 0, 0, [](std::string_view) { return osha_logo_file(); });
    if (letter) core::draw_form(b, kForm300aLetterFoot);
    // Runs after both draw_form() calls, so that the footer message of the letter form is bound as
    // well. Items with a display picture such as "@n5" are the ones that take a value; the name is
    // copied into the callback, which outlives this loop.
    for (report::Control& c : b.controls)
        if (!c.picture.empty()) c.use = [this, name = c.name] { return value_of(name); };
    return l;
}

// Takes no paper argument, unlike the log with its two entries, because layout() picks the paper
// from the definition. It runs without the refusal test the log entries make; the fields bound
// here show totals and establishment details, not employee names.
Value PrintOSHAForm300aEntry(std::span<const Value>) {
    PrintOSHAForm300a report;
    return Value(report.run());
}

}  // namespace

QALPR_PROCEDURE(PrintOSHAForm300a, Report, "", &PrintOSHAForm300aEntry);

}  // namespace qal::reports::compliance::eeo

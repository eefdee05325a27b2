// The EEO-1 employer information report (Standard Form 100) of a utilization definition: the
// distinct employees with posted lines in the definition's dates, counted by job category, race and
// sex on page 2; the questionnaire from the definition and the company; the employees without a job
// category listed in their window; and the export file when the definition asks for it.
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "core/DrawnForm.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/report/font_faces.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/EEO1File.h"
#include "reports/compliance/eeo/EEODefinition.h"
#include "reports/compliance/eeo/UtilizationRun.h"

namespace qal::reports::compliance::eeo {

namespace {

using report::Align;

// Form lines of the count rows, in printed order, with their labels.
struct CountRow {
    int row;
    const char* line;
    const char* label;
};
constexpr CountRow kCountRows[] = {
    {1, "1.1", "Executive/Senior Level Officials and Managers"},
    {12, "1.2", "First/Mid-Level Officials and Managers"},
    {2, "2", "Professionals"},
    {3, "3", "Technicians"},
    {4, "4", "Sales Workers"},
    {5, "5", "Administrative Support Workers"},
    {6, "6", "Craft Workers"},
    {7, "7", "Operatives"},
    {8, "8", "Laborers and Helpers"},
    {9, "9", "Service Workers"},
    {10, "10", "TOTAL"},
    {11, "11", "PREVIOUS YEAR TOTAL"},
};
// Column controls A to N by ethnic code and sex.
constexpr const char* kColumnNames[14] = {"HISPANICMALE", "HISPANICFEMALE", "WHITEMALE",     "BLACKMALE",
                                          "PACIFICMALE",  "ASIANMALE",      "INDIANMALE",    "MULTIRACEMALE",
                                          "WHITEFEMALE",  "BLACKFEMALE",    "PACIFICFEMALE", "ASIANFEMALE",
                                          "INDIANFEMALE", "MULTIRACEFEMALE"};
// The code's male and female columns, in the order the codes are tested.
struct EthnicColumns {
    const char* code;
    int male, female;
};
constexpr EthnicColumns kEthnicColumns[] = {
    {"Caucasian", 2, 8}, {"Hispanic", 0, 1},         {"African American", 3, 9}, {"Pacific", 4, 10},
    {"Asian", 5, 11},    {"American Indian", 6, 12}, {"Mixed", 7, 13},
};

// The row of a job category: 1.1 and 1.2, 2 to 9; 0 for none and for any other value.
int category_row(const Decimal& category) {
    const std::string c = category.to_string(1);
    if (c == "1.1") return 1;
    if (c == "1.2") return 12;
    for (int n = 2; n <= 9; ++n)
        if (c == std::to_string(n) + ".0") return n;
    return 0;
}

std::string digits_of(std::string_view s) {
    std::string d;
    for (char ch : s)
        if (ch >= '0' && ch <= '9') d += ch;
    return d;
}
std::string mmddyyyy(Day d) {
    if (d == 0) return "";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%02d%04d", month_of(d), day_of(d), year_of(d));
    return buf;
}

struct Counted {
    Decimal category;
    std::string ethnic, sex;
};

using core::form_box;
using core::form_check;
using core::form_field;
using core::form_rule;
using core::form_text;
using core::form_wrap;
using core::form_wrap_field;
using core::FormFont;
using core::FormItem;

constexpr FormFont kEeoPlain{"Arial", 8};
constexpr FormFont kEeoSmall{"Arial", 7};
constexpr FormFont kEeoBold{"Arial", 9, report::FONT_BOLD};
constexpr FormFont kEeoHeading{"Arial", 12, report::FONT_BOLD};
constexpr report::Color kEeoGrey = 0xE0E0E0;

constexpr const char* kQuestion1 =
    "1.  Does the entire company have at least 100 employees in the payroll period for which you are "
    "reporting?";
constexpr const char* kQuestion2 =
    "2.  Is your company affiliated through common ownership and/or centralized management with other "
    "entities in an enterprise with a total employment of 100 or more?";
constexpr const char* kQuestion3 =
    "3.  Does the company or any of its establishments have 50 or more employees AND is not exempt as "
    "provided by 41 CFR 60-1.5, AND either (1) is a prime government contractor or first-tier "
    "subcontractor, and has a contract, subcontract, or purchase order amounting to $50,000 or more, or (2) "
    "serves as a depository of Government funds in any amount or is a financial institution which is an "
    "issuing and paying agent for U.S. Savings Bonds and Savings Notes?";
constexpr const char* kSectionD =
    "Employment at this establishment - Report all permanent full- and part-time employees including "
    "apprentices and on-the-job trainees unless specifically excluded as set forth in the instructions. "
    "Enter the appropriate figures on all lines and in all columns.  Blank spaces will be considered as "
    "zeros.";

// Page 1: the head, sections A to C.
constexpr FormItem kEeo1Page1[] = {
    form_text("?FORMHEAD", {0, 0, 5500, 250}, "EMPLOYER INFORMATION REPORT EEO\u20141", kEeoHeading),
    form_text("?FORMNUMBER", {0, 260, 2500, 180}, "Standard Form 100", kEeoPlain),
    form_text("?FORMREV", {0, 440, 2500, 180}, "REV. 01/2008", kEeoPlain),
    form_text("?FORMOMB", {5800, 0, 2200, 180}, "O.M.B.No 3048-0007", kEeoPlain),
    form_text("?FORMAGENCY", {2600, 260, 3200, 180}, "EQUAL EMPLOYMENT OPPORTUNITY", kEeoPlain,
              report::Align::Center),
    form_text("?FORMJRC", {2600, 440, 3200, 180}, "Joint Reporting Committee", kEeoPlain,
              report::Align::Center),
    form_text("?FORM100214", {5800, 260, 2200, 180}, "100-214", kEeoPlain),
    form_text("?FORMREFER", {0, 680, 8000, 180},
              "Refer to instructions for number and types of reports to be filed.", kEeoPlain),
    form_text("?FORMAPPROVAL", {0, 860, 8000, 180},
              "FORM APPROVAL: see www.reginfo.gov/public/do/PRAMain for the information collection",
              kEeoPlain),
    form_box("?SECTIONABAR", {0, 1100, 8000, 220}, report::kBlack, kEeoGrey),
    form_text("?SECTIONA", {50, 1120, 1200, 180}, "Section A", kEeoBold),
    form_text("?SECTIONATITLE", {1300, 1120, 6600, 180}, "TYPE OF REPORT", kEeoBold),
    form_box("?SECTIONBBAR", {0, 3300, 8000, 220}, report::kBlack, kEeoGrey),
    form_text("?SECTIONB", {50, 3320, 1200, 180}, "Section B", kEeoBold),
    form_text("?SECTIONBTITLE", {1300, 3320, 6600, 180},
              "COMPANY IDENTIFICATION (To be answered by all employers)", kEeoBold),
    form_box("?SECTIONCBAR", {0, 6400, 8000, 220}, report::kBlack, kEeoGrey),
    form_text("?SECTIONC", {50, 6420, 1200, 180}, "Section C", kEeoBold),
    form_text("?SECTIONCTITLE", {1300, 6420, 6600, 180},
              "EMPLOYERS WHO ARE REQUIRED TO FILE (To be answered by all employers)", kEeoBold),
    form_text("?A1", {0, 1380, 8000, 180},
              "1.  Indicate by marking in the appropriate box the type of reporting unit for which this copy "
              "of the form is submitted (MARK ONLY ONE BOX).",
              kEeoPlain),
    form_check("?SINGLEESTABLISHMENT", {300, 1600, 150, 150}, "", kEeoPlain),
    form_text("?A1KIND1", {550, 1600, 6000, 180}, "(1)        Single-establishment Employer Report",
              kEeoPlain),
    form_check("?CONSOLIDATEDREPORT", {300, 1840, 150, 150}, "", kEeoPlain),
    form_text("?A1KIND2", {550, 1840, 6000, 180}, "(2)        Consolidated Report (Required)", kEeoPlain),
    form_check("?HEADQUARTERSREPORT", {300, 2080, 150, 150}, "", kEeoPlain),
    form_text("?A1KIND3", {550, 2080, 6000, 180}, "(3)        Headquarters Unit Report (Required)",
              kEeoPlain),
    form_check("?INDIVIDUALESTABLISMENT", {300, 2320, 150, 150}, "", kEeoPlain),
    form_text("?A1KIND4", {550, 2320, 6000, 180},
              "(4)        Individual Establishment Report (submit one for each", kEeoPlain),
    form_check("?SPECIALREPORT", {300, 2740, 150, 150}, "", kEeoPlain),
    form_text("?A1KIND5", {550, 2740, 6000, 180}, "(5)        Special Report", kEeoPlain),
    form_text("?A1KIND4B", {1200, 2500, 6000, 180}, "establishment with 50 or more employees)", kEeoPlain),
    form_text("?A2", {0, 3000, 8000, 180},
              "2.  Total number of reports being filed by this Comopany (Answer on Consolidated Report Only) "
              "____________________________",
              kEeoPlain),
    form_text("?B1", {0, 3580, 3000, 180}, "1.  Parent Company", kEeoPlain),
    form_text("?B1A", {200, 3780, 7800, 180},
              "a.  Name of parent company (owns or controls establishment in item 2) omit if same as label",
              kEeoPlain),
    form_field("?COMPANYNAME", {400, 3980, 5000, 200}, "@s40", kEeoBold),
    form_field("?SYS:ADDRESS1", {400, 4200, 5000, 200}, "@s40", kEeoPlain),
    form_field("?SYS:CITY", {400, 4420, 2500, 200}, "@s20", kEeoPlain),
    form_field("?SYS:STATE", {3000, 4420, 400, 200}, "@s2", kEeoPlain),
    form_field("?SYS:ZIP", {3500, 4420, 1200, 200}, "@s10", kEeoPlain),
    form_text("?B2", {0, 4700, 8000, 180},
              "2.  Establishment for which this report is filed (Omit if same as label)", kEeoPlain),
    form_text("?B2A", {200, 4900, 3000, 180}, "a.  Name of establishment", kEeoPlain),
    form_rule("?B2ALINE", {200, 5280, 7800, 0}),
    form_text("?B2LABEL1", {200, 5300, 1800, 150}, "City or town", kEeoPlain),
    form_text("?B2LABEL2", {2100, 5300, 1800, 150}, "County", kEeoPlain),
    form_text("?B2LABEL3", {4000, 5300, 1800, 150}, "State", kEeoPlain),
    form_text("?B2LABEL4", {5900, 5300, 1800, 150}, "ZIP code", kEeoPlain),
    form_text("?B2B", {200, 5600, 5000, 180}, "b.  Employer Identification No. (IRS 9-DIGIT TAX NUMBER)",
              kEeoPlain),
    form_box("?EINBOX1", {5300, 5560, 260, 260}),
    form_field("?EIN1", {5300, 5600, 260, 200}, "", kEeoPlain, report::Align::Center),
    form_box("?EINBOX2", {5560, 5560, 260, 260}),
    form_field("?EIN2", {5560, 5600, 260, 200}, "", kEeoPlain, report::Align::Center),
    form_box("?EINBOX3", {5820, 5560, 260, 260}),
    form_field("?EIN3", {5820, 5600, 260, 200}, "", kEeoPlain, report::Align::Center),
    form_box("?EINBOX4", {6080, 5560, 260, 260}),
    form_field("?EIN4", {6080, 5600, 260, 200}, "", kEeoPlain, report::Align::Center),
    form_box("?EINBOX5", {6340, 5560, 260, 260}),
    form_field("?EIN5", {6340, 5600, 260, 200}, "", kEeoPlain, report::Align::Center),
    form_box("?EINBOX6", {6600, 5560, 260, 260}),
    form_field("?EIN6", {6600, 5600, 260, 200}, "", kEeoPlain, report::Align::Center),
    form_box("?EINBOX7", {6860, 5560, 260, 260}),
    form_field("?EIN7", {6860, 5600, 260, 200}, "", kEeoPlain, report::Align::Center),
    form_box("?EINBOX8", {7120, 5560, 260, 260}),
    form_field("?EIN8", {7120, 5600, 260, 200}, "", kEeoPlain, report::Align::Center),
    form_box("?EINBOX9", {7380, 5560, 260, 260}),
    form_field("?EIN9", {7380, 5600, 260, 200}, "", kEeoPlain, report::Align::Center),
    form_text("?B2C", {200, 5950, 5000, 180},
              "c.  Was an EEO-1 report filed for this establishment last year?", kEeoPlain),
    form_check("?EEOLASTYEARYES", {5300, 5950, 600, 150}, "Yes", kEeoPlain),
    form_check("?EEOLASTYEARNO", {6000, 5950, 600, 150}, "No", kEeoPlain),
    form_check("?C1YES", {0, 6700, 500, 150}, "Yes", kEeoPlain),
    form_check("?C1NO", {550, 6700, 500, 150}, "No", kEeoPlain),
    form_wrap("?C1TEXT", {1100, 6700, 6900, 600}, kQuestion1, kEeoPlain),
    form_check("?C2YES", {0, 7400, 500, 150}, "Yes", kEeoPlain),
    form_check("?C2NO", {550, 7400, 500, 150}, "No", kEeoPlain),
    form_wrap("?C2TEXT", {1100, 7400, 6900, 600}, kQuestion2, kEeoPlain),
    form_check("?C3YES", {0, 8100, 500, 150}, "Yes", kEeoPlain),
    form_check("?C3NO", {550, 8100, 500, 150}, "No", kEeoPlain),
    form_wrap("?C3TEXT", {1100, 8100, 6900, 600}, kQuestion3, kEeoPlain),
    form_text("?C3DUN1", {1100, 8850, 6900, 180},
              "If the response to question C-3 is yes, please enter your Dun and Bradstreet identification "
              "number (if you",
              kEeoPlain),
    form_text("?C3DUN2", {1100, 9030, 1500, 180}, "have one):", kEeoPlain),
    form_field("?DUNNUMBER", {2700, 9030, 2000, 200}, "@s9", kEeoBold),
    form_text("?C3NOTE", {0, 9400, 8000, 180},
              "NOTE: If the answer is yes to questions 1, 2, or 3, compete the entire form, otherwise skip "
              "to Section G.",
              kEeoBold),
};
// Page 2: section D's head and its grid's frame, over the counts' rows.
constexpr FormItem kEeo1Page2Head[] = {
    form_text("?SF100PAGE2", {6000, 0, 2000, 180}, "SF 100 - Page 2", kEeoPlain, report::Align::Right),
    form_box("?SECTIONDBAR", {0, 220, 8000, 220}, report::kBlack, kEeoGrey),
    form_text("?SECTIOND", {50, 240, 7900, 180}, "Section D - EMPLOYMENT DATA", kEeoBold),
    form_wrap("?SECTIONDTEXT", {0, 470, 8000, 360}, kSectionD, kEeoPlain),
    form_text("?JOB", {0, 1200, 2100, 180}, "Job", kEeoPlain, report::Align::Center),
    form_text("?CATEGORIES", {0, 1380, 2100, 180}, "Categories", kEeoPlain, report::Align::Center),
    form_text("?NUMBEROFEMPLOYEES", {2100, 900, 5502, 180},
              "Number of Employees (Report employees in only one category)", kEeoPlain,
              report::Align::Center),
    form_text("?RACEETHNICITY", {2100, 1080, 5502, 180}, "Race/Ethnicity", kEeoPlain, report::Align::Center),
    form_text("?HISPANICLATINO", {2100, 1260, 786, 180}, "Hispanic or", kEeoPlain, report::Align::Center),
    form_text("?HISPANICLATINO2", {2100, 1420, 786, 180}, "Latino", kEeoPlain, report::Align::Center),
    form_text("?NOTHISPANIC", {2886, 1260, 4716, 180}, "Not-Hispanic or Latino", kEeoPlain,
              report::Align::Center),
    form_text("?NHMALE", {2886, 1420, 2358, 150}, "Male", kEeoPlain, report::Align::Center),
    form_text("?NHFEMALE", {5244, 1420, 2358, 150}, "Female", kEeoPlain, report::Align::Center),
    form_text("?TOTALCOL", {7602, 1200, 393, 150}, "Total", kEeoPlain, report::Align::Center),
    form_text("?TOTALCOL2", {7602, 1350, 393, 150}, "Col", kEeoPlain, report::Align::Center),
    form_text("?TOTALCOL3", {7602, 1500, 393, 150}, "A - N", kEeoPlain, report::Align::Center),
    form_text("?GROUP1", {2100, 1580, 393, 150}, "Male", kEeoSmall, report::Align::Center),
    form_text("?LETTER1", {2100, 1730, 393, 150}, "A", kEeoPlain, report::Align::Center),
    form_text("?GROUP2", {2493, 1580, 393, 150}, "Female", kEeoSmall, report::Align::Center),
    form_text("?LETTER2", {2493, 1730, 393, 150}, "B", kEeoPlain, report::Align::Center),
    form_text("?GROUP3", {2886, 1580, 393, 150}, "White", kEeoSmall, report::Align::Center),
    form_text("?LETTER3", {2886, 1730, 393, 150}, "C", kEeoPlain, report::Align::Center),
    form_text("?GROUP4", {3279, 1580, 393, 150}, "Black", kEeoSmall, report::Align::Center),
    form_text("?LETTER4", {3279, 1730, 393, 150}, "D", kEeoPlain, report::Align::Center),
    form_text("?GROUP5", {3672, 1580, 393, 150}, "Pacific", kEeoSmall, report::Align::Center),
    form_text("?LETTER5", {3672, 1730, 393, 150}, "E", kEeoPlain, report::Align::Center),
    form_text("?GROUP6", {4065, 1580, 393, 150}, "Asian", kEeoSmall, report::Align::Center),
    form_text("?LETTER6", {4065, 1730, 393, 150}, "F", kEeoPlain, report::Align::Center),
    form_text("?GROUP7", {4458, 1580, 393, 150}, "Indian", kEeoSmall, report::Align::Center),
    form_text("?LETTER7", {4458, 1730, 393, 150}, "G", kEeoPlain, report::Align::Center),
    form_text("?GROUP8", {4851, 1580, 393, 150}, "Two+", kEeoSmall, report::Align::Center),
    form_text("?LETTER8", {4851, 1730, 393, 150}, "H", kEeoPlain, report::Align::Center),
    form_text("?GROUP9", {5244, 1580, 393, 150}, "White", kEeoSmall, report::Align::Center),
    form_text("?LETTER9", {5244, 1730, 393, 150}, "I", kEeoPlain, report::Align::Center),
    form_text("?GROUP10", {5637, 1580, 393, 150}, "Black", kEeoSmall, report::Align::Center),
    form_text("?LETTER10", {5637, 1730, 393, 150}, "J", kEeoPlain, report::Align::Center),
    form_text("?GROUP11", {6030, 1580, 393, 150}, "Pacific", kEeoSmall, report::Align::Center),
    form_text("?LETTER11", {6030, 1730, 393, 150}, "K", kEeoPlain, report::Align::Center),
    form_text("?GROUP12", {6423, 1580, 393, 150}, "Asian", kEeoSmall, report::Align::Center),
    form_text("?LETTER12", {6423, 1730, 393, 150}, "L", kEeoPlain, report::Align::Center),
    form_text("?GROUP13", {6816, 1580, 393, 150}, "Indian", kEeoSmall, report::Align::Center),
    form_text("?LETTER13", {6816, 1730, 393, 150}, "M", kEeoPlain, report::Align::Center),
    form_text("?GROUP14", {7209, 1580, 393, 150}, "Two+", kEeoSmall, report::Align::Center),
    form_text("?LETTER14", {7209, 1730, 393, 150}, "N", kEeoPlain, report::Align::Center),
    form_text("?LETTER15", {7602, 1730, 393, 150}, "O", kEeoPlain, report::Align::Center),
    form_box("?GRID", {0, 900, 7995, 4600}),
    form_rule("?GRIDCOL0", {2100, 900, 0, 4600}),
    form_rule("?GRIDCOL1", {2493, 1580, 0, 3920}),
    form_rule("?GRIDCOL2", {2886, 1260, 0, 4240}),
    form_rule("?GRIDCOL3", {3279, 1580, 0, 3920}),
    form_rule("?GRIDCOL4", {3672, 1580, 0, 3920}),
    form_rule("?GRIDCOL5", {4065, 1580, 0, 3920}),
    form_rule("?GRIDCOL6", {4458, 1580, 0, 3920}),
    form_rule("?GRIDCOL7", {4851, 1580, 0, 3920}),
    form_rule("?GRIDCOL8", {5244, 1420, 0, 4080}),
    form_rule("?GRIDCOL9", {5637, 1580, 0, 3920}),
    form_rule("?GRIDCOL10", {6030, 1580, 0, 3920}),
    form_rule("?GRIDCOL11", {6423, 1580, 0, 3920}),
    form_rule("?GRIDCOL12", {6816, 1580, 0, 3920}),
    form_rule("?GRIDCOL13", {7209, 1580, 0, 3920}),
    form_rule("?GRIDCOL14", {7602, 900, 0, 4600}),
    form_rule("?GRIDCOL15", {7995, 900, 0, 4600}),
};
// Page 2 under the counts: sections E, F and G.
constexpr FormItem kEeo1Page2Sections[] = {
    form_box("?SECTIONEBAR", {0, 5650, 8000, 220}, report::kBlack, kEeoGrey),
    form_text("?SECTIONE", {50, 5670, 7900, 180},
              "Section E - ESTABLISHMENT INFORMATION (Omit on the Consolidated Report)", kEeoBold),
    form_text("?E1", {0, 5930, 3000, 180}, "1.  Date(s) of payroll period used:", kEeoPlain),
    form_field("?DATERANGE", {3100, 5930, 4000, 200}, "@s40", kEeoBold),
    form_text("?E2", {0, 6150, 8000, 180},
              "2.  What is the major activity of this establishment? (Be specific, i.e., manufacturing steel "
              "castings, retail grocer, wholesale plumbing supplies, title insurance, etc.)",
              kEeoPlain),
    form_field("?MAJORACTIVITY", {200, 6350, 7800, 200}, "@s50", kEeoBold),
    form_box("?SECTIONFBAR", {0, 6650, 8000, 220}, report::kBlack, kEeoGrey),
    form_text("?SECTIONF", {50, 6670, 7900, 180}, "Section F - REMARKS", kEeoBold),
    form_text("?F1", {0, 6930, 8000, 180},
              "Use this item to give any identification data appearing on the last EEO-1 report which "
              "differs from that given above, explaine major",
              kEeoPlain),
    form_text("?F2", {0, 7110, 8000, 180},
              "changes in composition of reporting units and other pertinent information.", kEeoPlain),
    form_wrap_field("?REMARKS", {200, 7310, 7800, 400}, "@s200", kEeoPlain),
    form_box("?SECTIONGBAR", {0, 7750, 8000, 220}, report::kBlack, kEeoGrey),
    form_text("?SECTIONG", {50, 7770, 7900, 180}, "Section G - CERTIFICATION (See Instructions G)", kEeoBold),
    form_check("?G1", {0, 8030, 150, 150}, "", kEeoPlain),
    form_text("?G1TEXT", {250, 8030, 7750, 180},
              "1            All reports are accurate and were prepared in accordance with the instructions "
              "(Check on Consolidated Report only.)",
              kEeoPlain),
    form_check("?G2", {0, 8230, 150, 150}, "", kEeoPlain),
    form_text("?G2TEXT", {250, 8230, 7750, 180},
              "2            This report is accurate and was prepared in accordance with the instructions.",
              kEeoPlain),
    form_text("?SIGNLABEL1", {0, 8450, 1900, 150}, "Name of Certifying Official", kEeoPlain),
    form_text("?SIGNLABEL2", {2000, 8450, 1900, 150}, "Title", kEeoPlain),
    form_text("?SIGNLABEL3", {4000, 8450, 1900, 150}, "Signature", kEeoPlain),
    form_text("?SIGNLABEL4", {6000, 8450, 1900, 150}, "Date", kEeoPlain),
    form_field("?OFFICIALNAME", {0, 8610, 1950, 200}, "@s35", kEeoPlain),
    form_field("?OFFICIALTITLE", {2000, 8610, 1950, 200}, "@s35", kEeoPlain),
    form_text("?CONTACTLABEL1", {0, 8900, 3900, 150}, "Name of person to contact regarding this report",
              kEeoPlain),
    form_text("?CONTACTLABEL2", {4000, 8900, 3900, 150}, "Address (Number and Street)", kEeoPlain),
    form_field("?CONTACTNAME", {0, 9060, 2400, 200}, "@s40", kEeoPlain),
    form_field("?CONTACTTITLE", {2450, 9060, 1500, 200}, "@s30", kEeoPlain),
    form_field("?CONTACTADDRESS", {4000, 9060, 3900, 200}, "@s40", kEeoPlain),
    form_text("?CONTACTLABEL3", {0, 9320, 2600, 150}, "City and State", kEeoPlain),
    form_text("?CONTACTLABEL4", {2700, 9320, 1200, 150}, "Zip Code", kEeoPlain),
    form_text("?CONTACTLABEL5", {4000, 9320, 2400, 150}, "Telephone No. (including Area Code and", kEeoPlain),
    form_text("?CONTACTLABEL5B", {4000, 9460, 2400, 150}, "Extension)", kEeoPlain),
    form_text("?CONTACTLABEL6", {6500, 9320, 1500, 150}, "Email Address", kEeoPlain),
    form_field("?CONTACTCITYSTATE", {0, 9620, 2600, 200}, "@s40", kEeoPlain),
    form_field("?CONTACTZIP", {2700, 9620, 1200, 200}, "@s10", kEeoPlain),
    form_field("?CONTACTPHONE", {4000, 9620, 2400, 200}, "@s14", kEeoPlain),
    form_field("?CONTACTEMAIL", {6500, 9620, 1500, 200}, "@s40", kEeoPlain),
    form_text("?CONFIDENTIAL", {0, 9950, 8000, 180},
              "All reports and information obtained from individual reports will be kept confidential as "
              "required by Section 709(e) of Title VII.",
              kEeoPlain),
    form_text(
        "?WILLFULLY", {0, 10150, 8000, 180},
        "WILLFULLY FALSE STATEMENTS ON THIS REPORT ARE BUNISHABLE BY LAW, U.S. CODE, TITLE 18, SECTION 1001",
        kEeoBold),
};

}  // namespace

class PrintEEO1 final : public UtilizationRun {
  public:
    PrintEEO1() : UtilizationRun("PrintEEO1") {}

  protected:
    report::ReportLayout layout() override;
    bool definition_landscape() const override { return false; }
    bool export_heading_rows() const override { return false; }
    int exported_limit_lines() const override { return 0; }
    void add_limits() override {}
    std::string report_title() override { return "EEO-1"; }

    void scan() override {
        read_company();
        collect();
        print("?DETAILBAND");
        print("?DETAIL1");
        auto& unassigned = EEOModule().UnassignedQ;
        if (!unassigned.empty()) {
            std::stable_sort(unassigned.begin(), unassigned.end(), [](const auto& a, const auto& b) {
                return std::tie(a.last, a.first, a.middle) < std::tie(b.last, b.first, b.middle);
            });
            (void)ProcedureTable::instance().call("DisplayUnassignedQ");
        }
        produced_ = true;
    }

    // The file is written after the pages were shown or printed, also when nothing was printed.
    void after_output() override {
        if (!produced_ || !export_) return;
        const core::ExportTarget target = eeo1_file_target(year_of(today()));
        if (!target.ok()) {
            message(target.error + " Creating XPTFile", "Error", Icon::Exclamation);
            return;
        }
        (void)write_eeo1_file(target.path, values_);
    }

  private:
    // What a control of the form's tables shows; none for a fixed text.
    std::function<Value()> binding(const std::string& name) {
        const auto text = [](const std::string& s) { return [&s] { return Value(s); }; };
        const auto mark = [](const bool& b) { return [&b] { return Value(b ? 1 : 0); }; };
        const auto unmark = [](const bool& b) { return [&b] { return Value(b ? 0 : 1); }; };
        if (name == "?COMPANYNAME") return text(values_.company);
        if (name == "?SYS:ADDRESS1" || name == "?CONTACTADDRESS") return text(values_.address1);
        if (name == "?SYS:CITY") return text(values_.city);
        if (name == "?SYS:STATE") return text(values_.state);
        if (name == "?SYS:ZIP" || name == "?CONTACTZIP") return text(values_.zip);
        if (name.size() == 5 && name.starts_with("?EIN")) {
            const std::size_t n = static_cast<std::size_t>(name[4] - '1');
            return [this, n] {
                return Value(n < values_.ein.size() ? values_.ein.substr(n, 1) : std::string());
            };
        }
        if (name == "?SINGLEESTABLISHMENT") return [] { return Value(1); };
        if (name == "?CONSOLIDATEDREPORT" || name == "?HEADQUARTERSREPORT" ||
            name == "?INDIVIDUALESTABLISMENT" || name == "?SPECIALREPORT")
            return [] { return Value(0); };
        if (name == "?EEOLASTYEARYES") return mark(values_.filed_last_year);
        if (name == "?EEOLASTYEARNO") return unmark(values_.filed_last_year);
        if (name == "?C1YES") return mark(values_.question1);
        if (name == "?C1NO") return unmark(values_.question1);
        if (name == "?C2YES") return mark(values_.question2);
        if (name == "?C2NO") return unmark(values_.question2);
        if (name == "?C3YES") return mark(values_.question3);
        if (name == "?C3NO") return unmark(values_.question3);
        if (name == "?DUNNUMBER") return text(values_.dun_number);
        if (name == "?DATERANGE") return text(date_range_);
        if (name == "?MAJORACTIVITY") return [] { return Value(PRLIM.Groups.clip()); };
        if (name == "?REMARKS") return [] { return Value(PRLIM.Filename.clip()); };
        if (name == "?OFFICIALNAME") return text(values_.official_name);
        if (name == "?OFFICIALTITLE") return text(values_.official_title);
        if (name == "?CONTACTNAME") return text(contact_name_);
        if (name == "?CONTACTTITLE") return text(contact_title_);
        if (name == "?CONTACTCITYSTATE")
            return [this] {
                const std::string city = clip(values_.city);
                return Value(city.empty() ? clip(values_.state) : city + ", " + clip(values_.state));
            };
        if (name == "?CONTACTPHONE") return [] { return Value(cut(SYS.PHONE.str(), 14)); };
        if (name == "?CONTACTEMAIL") return text(values_.email);
        return {};
    }

    void read_company() {
        values_ = {};
        values_.company = SYS.COMPANYNAME.str();
        values_.address1 = SYS.ADDRESS1.str();
        values_.address2 = SYS.ADDRESS2.str();
        values_.city = SYS.CITY.str();
        values_.state = SYS.STATE.str();
        values_.zip = SYS.ZIP.str();
        std::string ein;
        for (char ch : SYS.FedTaxID.str())
            if (ch != '-') ein += ch;
        values_.ein = cut(ein, 9);
        values_.filed_last_year = PRLIM.INCLUDEADDRESS != 0;
        values_.question1 = PRLIM.INCLUDEEARNINGSSUMMARY != 0;
        values_.question2 = PRLIM.INCLUDEDEDUCTIONSUMMARY != 0;
        values_.question3 = PRLIM.INCLUDESTATESSUMMARY != 0;
        values_.dun_number = cut(PRLIM.CostCodeTo.str(), 9);
        const PackedTexts texts = unpack_texts();
        values_.county = texts.county;
        values_.naics = SYS.NAICS.str();
        values_.official_name = texts.official_name;
        values_.official_title = texts.official_title;
        contact_name_ = texts.contact_name;
        contact_title_ = texts.contact_title;
        values_.email = cut(PRLIM.W2Filename.str(), 40);
        values_.phone = cut(digits_of(SYS.PHONE.str()), 10);
        values_.period = mmddyyyy(PRLIM.DATEFROM) + mmddyyyy(PRLIM.DATETO);
        export_ = PRLIM.INCLUDEOTHER != 0;
        date_range_ = PRLIM.DATEFROM == PRLIM.DATETO
                          ? clip(format_date(PRLIM.DATEFROM, "@d01"))
                          : clip(format_date(PRLIM.DATEFROM, "@d01")) + " through " +
                                clip(format_date(PRLIM.DATETO, "@d01"));
    }

    void collect() {
        std::map<std::uint32_t, Counted> employees;
        const auto& listed = EEOModule().EEOLISTQ;
        const auto in = [](const std::string& v, std::string_view from, std::string_view to) {
            return clip(from) <= v && v <= clip(to);
        };
        auto& lines = Access_PRDetail();
        lines.Clear();
        const bool dated = PRLIM.SELECTEDDATES != 0;
        if (dated) PRDET.Date = PRLIM.DATEFROM;
        lines.Set(PRDET_KEYDATEJOB, PRDET_KEYDATEJOB);
        const data::FieldsRead fields(lines, {"EmployeeID", "Date", "JobID", "CertID", "WCID"});
        while (lines.Next() == data::Level::Benign) {
            if (dated && PRDET.Date > PRLIM.DATETO) break;
            if (dated && PRDET.Date < PRLIM.DATEFROM) continue;
            const std::string job = PRDET.JobID.clip(), craft = PRDET.CertID.clip(), wc = PRDET.WCID.clip();
            if ((PRLIM.SELECTEDJOBS == 1 && !in(job, PRLIM.JobFrom, PRLIM.JobTo)) ||
                (PRLIM.SELECTEDJOBS == 2 && !listed.jobs.has(job)))
                continue;
            if ((PRLIM.SELECTEDCERTID == 1 && !in(craft, PRLIM.CertIDFrom, PRLIM.CertIDTo)) ||
                (PRLIM.SELECTEDCERTID == 2 && !listed.crafts.has(craft)))
                continue;
            if ((PRLIM.SELECTEDWCID == 1 && !in(wc, PRLIM.WCIDFrom, PRLIM.WCIDTo)) ||
                (PRLIM.SELECTEDWCID == 2 && !listed.work_comp.has(wc)))
                continue;
            if (employees.contains(PRDET.EmployeeID)) continue;
            Counted c;
            Access_PREmp().Clear();
            PRE.EmployeeID = PRDET.EmployeeID;
            if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign) {
                c.category = PRE.EEOCategory.value();
                c.ethnic = PRE.EthnicCode.clip();
                c.sex = PRE.Sex.clip();
            }
            employees.emplace(PRDET.EmployeeID, std::move(c));
        }
        auto& unassigned = EEOModule().UnassignedQ;
        unassigned.clear();
        for (const auto& [id, e] : employees) {
            if (e.category.is_zero()) {
                UnassignedEntry u;
                u.employee = id;
                Access_PREmp().Clear();
                PRE.EmployeeID = id;
                if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign) {
                    u.name =
                        cut(PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " " + PRE.Middle.str(), 50);
                    u.last = PRE.LastName.clip();
                    u.first = PRE.FirstName.clip();
                    u.middle = PRE.Middle.clip();
                } else {
                    u.name = "Employee not found";
                }
                unassigned.push_back(std::move(u));
                continue;
            }
            const int row = category_row(e.category);
            if (row == 0) continue;
            const auto column = std::find_if(std::begin(kEthnicColumns), std::end(kEthnicColumns),
                                             [&](const EthnicColumns& c) { return e.ethnic == c.code; });
            if (column == std::end(kEthnicColumns)) continue;
            const int cell = e.sex == "Male" ? column->male : column->female;
            ++values_.counts[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(cell)];
            ++values_.counts[9][static_cast<std::size_t>(cell)];
        }
        for (auto& row : values_.counts) {
            row[14] = 0;
            for (std::size_t c = 0; c < 14; ++c) row[14] += row[c];
        }
    }

    std::uint32_t cell(int row, int column) const {
        return values_.counts[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
    }

    EEO1Values values_;
    std::string contact_name_, contact_title_, date_range_;
    bool export_ = false;
    bool produced_ = false;
};

report::ReportLayout PrintEEO1::layout() {
    report::ReportLayout l;
    l.title = "EEO-1";
    l.body = {250, 250, 8000, 10500};
    l.font = {"Arial", 8};
    auto& p1 = l.detail("?DETAILBAND", 10400);
    p1.page_after = true;
    core::draw_form(p1, kEeo1Page1);
    auto& p2 = l.detail("?DETAIL1", 10400);
    p2.page_after = true;
    core::draw_form(p2, kEeo1Page2Head);
    report::FontFaces& faces = report::FontFaces::of_this_thread();
    // The count rows under the heads of kEeo1Page2Head, a label's lines as its width asks.
    constexpr int kLabelW = 2100, kCellW = 393, kRowH = 300, grid_top = 1900;
    for (std::size_t r = 0; r < std::size(kCountRows); ++r) {
        const CountRow& row = kCountRows[r];
        const int y = grid_top + static_cast<int>(r) * kRowH;
        p2.line("?GRIDROW" + std::to_string(r), {0, y, kLabelW + 15 * kCellW, 0});
        // A label too long for one line takes two, the line number beside it.
        const bool two_lines = report::FontFaces::width_utf8(faces.get(l.font), row.label) > kLabelW - 380;
        p2.string("?ROWLABEL" + std::to_string(row.row),
                  {30, y + (two_lines ? 15 : 60), kLabelW - 380, two_lines ? 280 : 180}, row.label)
            .wrapped();
        p2.string("?ROWLINE" + std::to_string(row.row), {kLabelW - 330, y + 60, 290, 180}, row.line)
            .aligned(Align::Right);
        for (int c = 0; c < 15; ++c) {
            const std::string name = c < 14
                                         ? std::string("?") + kColumnNames[c] + "_" + std::to_string(row.row)
                                         : "?TOTAL_" + std::to_string(row.row);
            p2.field(name, {kLabelW + c * kCellW, y + 60, kCellW - 40, 180}, "@n6B", [this, row, c] {
                  return Value(static_cast<long long>(cell(row.row, c)));
              }).aligned(Align::Right);
        }
    }
    core::draw_form(p2, kEeo1Page2Sections);
    for (report::Band* band : {&p1, &p2})
        for (report::Control& c : band->controls)
            if (std::function<Value()> use = binding(c.name)) c.use = std::move(use);
    return l;
}

Value PrintEEO1Entry(std::span<const Value>) {
    PrintEEO1 report;
    return Value(report.run());
}

QALPR_PROCEDURE(PrintEEO1, Report, "", &PrintEEO1Entry);

}  // namespace qal::reports::compliance::eeo

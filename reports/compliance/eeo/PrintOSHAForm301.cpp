// OSHA's Form 301, the injury and illness incident report: a page per case of the definition (its
// employees and completion dates), the one history entry handed over by the history form, or one
// blank form; on letter or legal paper as the definition says.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DrawnForm.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRLimits.h"
#include "platform/report/font_faces.h"
#include "platform/report/text_wrap.h"
#include "platform/runtime/text.h"
#include "reports/compliance/eeo/OSHACases.h"
#include "reports/compliance/eeo/OSHAForms.h"

namespace qal::reports::compliance::eeo {

namespace {

using core::form_box;
using core::form_check;
using core::form_field;
using core::form_picture;
using core::form_rule;
using core::form_text;
using core::form_wrap;
using core::form_wrap_field;
using core::FormFont;
using core::FormItem;

// This is also the face of the four answer boxes, so its size is where the fitting in print_case()
// starts. At 10 points an answer is tried at 10, 9, 8 and 7. A size below kSmallestAnswerFace here
// would leave that loop without a single pass and the answer without any wrapped lines.
constexpr FormFont kData{"Arial", 10, report::FONT_BOLD};
constexpr FormFont kLabel{"Times New Roman", 7};
constexpr FormFont kSection{"Arial Black", 9, report::FONT_ITALIC};
constexpr FormFont kAttentionHead{"Arial Narrow", 11, report::FONT_BOLD};
constexpr FormFont kAttention{"Arial Narrow", 8};
constexpr FormFont kAgency{"Arial Black", 10, report::FONT_ITALIC};
constexpr FormFont kAgencyName{"Arial Black", 7, report::FONT_ITALIC};
// The three channels are equal, so the shade is the same grey whichever order the colour is packed
// in. The bar uses it for both outline and fill, so no darker edge shows.
constexpr report::Color kGreyBar = 0xE0E0E0;

// The pieces of each text are joined into one string with no line break, so the space at the end
// of each piece is what keeps two words apart. Where the lines break on paper depends on the width
// and face given in the paper tables.
constexpr const char* kInstruction1 =
    "This Injury and Illness Incident Report is one of the first forms you must fill out when a recordable "
    "work-related injury or illness has occurred. Together with the Log of Work-Related Injuries and "
    "Illnesses and the accompanying Summary, these forms help the employer and OSHA develop a picture of "
    "the extent and severity of work-related incidents.";
constexpr const char* kInstruction2 =
    "Within 7 calendar days after you receive information that a recordable work-related injury or illness "
    "has occurred, you must fill out this form or an equivalent. Some state workers\u2019 compensation, "
    "insurance, or other reports may be acceptable substitutes. To be considered an equivalent form, any "
    "substitute must contain all the information asked for on this form.";
constexpr const char* kInstruction3 =
    "According to Public Law 91-596 and 29 CFR 1904, OSHA\u2019s recordkeeping rule, you must keep this "
    "form on file for 5 years following the year to which it pertains.";
constexpr const char* kInstruction4 =
    "If you need additional copies of this form, you may photocopy and use as many as you need.";
// The longest text of the form, set in the 7 point label face to fit a strip 420 mils high under
// the black bar. Longer wording would need more height, and the footer message starts at 8198,
// just 58 below the strip's end at 8140.
constexpr const char* kBurden =
    "Public reporting burden for this collection of information is estimated to average 22 minutes per "
    "response, including time for reviewing instructions, searching existing data sources, gathering and "
    "maintaining the data needed, and completing and reviewing the collection of information. Persons are "
    "not required to respond to the collection of information unless it displays a current valid OMB "
    "control number. If you have any comments about this estimate or any other aspects of this data "
    "collection, including suggestions for reducing this burden, contact: US Department of Labor, OSHA "
    "Office of Statistical Analysis, Room N-3644, 200 Constitution Avenue, NW, Washington, DC 20210. Do not "
    "send the completed forms to this office.";

// The form's items, then their places on legal and on letter paper, where a few take smaller faces
// to fit.
constexpr FormItem kForm301[] = {
    form_text("?FORMNAME", {}, "OSHA\u2019s Form 301", {"Times New Roman", 22, report::FONT_ITALIC}),
    form_text("?FORMTITLE", {}, "Injury and Illness Incident Report",
              {"Arial Black", 25, report::FONT_ITALIC}),
    form_box("?ATTENTIONBOX", {}),
    form_text("?ATTENTION", {}, "Attention:", kAttentionHead),
    form_text("?ATTENTION1", {}, "This form contains information relating to", kAttention),
    form_text("?ATTENTION2", {}, "employee health and must be used in a manner that", kAttention),
    form_text("?ATTENTION3", {}, "protects the confidentiality of employees to the extent", kAttention),
    form_text("?ATTENTION4", {}, "possible while the information is being used for", kAttention),
    form_text("?ATTENTION5", {}, "occupational safety and health purposes.", kAttention),
    form_text("?DOL", {}, "U.S. Department of Labor", kAgency),
    form_text("?OSHA", {}, "Occupational Safety and Health Administration", kAgencyName),
    form_text("?OMB", {}, "Form approved OMB no. 1218-0176", kLabel),
    form_picture("?OSHALOGO", {}),
    form_box("?GREYBAR", {}, kGreyBar, kGreyBar),
    form_rule("?COLUMNLINE1", {}),
    form_rule("?COLUMNLINE2", {}),
    form_wrap("?INSTRUCTION1", {}, kInstruction1, {"Times New Roman", 10}),
    form_wrap("?INSTRUCTION2", {}, kInstruction2, {"Times New Roman", 10}),
    form_wrap("?INSTRUCTION3", {}, kInstruction3, {"Times New Roman", 10}),
    form_wrap("?INSTRUCTION4", {}, kInstruction4, {"Times New Roman", 10}),
    form_box("?COMPLETEDBOX", {}),
    form_text("?SECTIONEMPLOYEE", {}, "Information about the employee", kSection),
    form_wrap("?SECTIONPHYSICIAN", {}, "Information about the physician or other health care professional",
              kSection),
    form_text("?SECTIONCASE", {}, "Information about the case", kSection),
    form_text("?LABEL:1)  Full nam", {}, "1)  Full name", kLabel),
    form_text("?LABEL:2)  Street", {}, "2)  Street", kLabel),
    form_text("?LABEL:City", {}, "City", kLabel),
    form_text("?LABEL:State", {}, "State", kLabel),
    form_text("?LABEL:ZIP", {}, "ZIP", kLabel),
    form_text("?LABEL:3)  Date of ", {}, "3)  Date of birth", kLabel),
    form_text("?LABEL:4)  Date hir", {}, "4)  Date hired", kLabel),
    form_text("?LABEL:5)", {}, "5)", kLabel),
    form_text("?LABEL:6)  Name of ", {}, "6)  Name of physician or other health care professional", kLabel),
    form_text("?LABEL:7)  If treat", {},
              "7)  If treatment was given away from the worksite, where was it given?", kLabel),
    form_text("?LABEL:Facility", {}, "Facility", kLabel),
    form_text("?LABEL:Street", {}, "Street", kLabel),
    form_text("?LABEL:City", {}, "City", kLabel),
    form_text("?LABEL:8)  Was empl", {}, "8)  Was employee treated in an emergency room?", kLabel),
    form_text("?LABEL:9)  Was empl", {}, "9)  Was employee hospitalized overnight as an in-patient?", kLabel),
    form_text("?LABEL:10)  Case nu", {}, "10)  Case number from the Log", kLabel),
    form_text("?LABEL:(Transfer th", {}, "(Transfer the case number from the Log after you record the case.)",
              kLabel),
    form_text("?LABEL:11)  Date of", {}, "11)  Date of injury or illness", kLabel),
    form_text("?LABEL:12)  Time em", {}, "12)  Time employee began work", kLabel),
    form_text("?LABEL:13)  Time of", {}, "13)  Time of event", kLabel),
    form_text("?LABEL:14)  What wa", {},
              "14)  What was the employee doing just before the incident occurred?", kLabel),
    form_text("?LABEL:15)  What ha", {}, "15)  What happened?", kLabel),
    form_text("?LABEL:16)  What wa", {}, "16)  What was the injury or illness?", kLabel),
    form_text("?LABEL:17)  What ob", {}, "17)  What object or substance directly harmed the employee?",
              kLabel),
    form_text("?LABEL:18)  If the ", {}, "18)  If the employee died, when did death occur?   Date of death",
              kLabel),
    form_text("?LABEL:Completed by", {}, "Completed by", kLabel),
    form_text("?LABEL:Title", {}, "Title", kLabel),
    form_text("?LABEL:Phone", {}, "Phone", kLabel),
    form_text("?LABEL:Date", {}, "Date", kLabel),
    form_field("?PRE:FULLNAME", {}, "@s50", kData),
    form_field("?PRE:ADDRESS1", {}, "@s50", kData),
    form_field("?PRE:CITY", {}, "@s30", kData),
    form_field("?PRE:STATE", {}, "@s2", kData),
    form_field("?PRE:ZIP", {}, "@s10", kData),
    form_field("?PRE:BIRTHDATE", {}, "@d1b", kData),
    form_field("?PRE:HIREDATE", {}, "@d1b", kData),
    form_field("?PREH:PHYSICIAN", {}, "@s50", kData),
    form_field("?PREH:FACILITY", {}, "@s50", kData),
    form_field("?PREH:FACILITYADDRESS", {}, "@s50", kData),
    form_field("?PREH:FACILITYCITY", {}, "@s50", kData),
    form_field("?PREH:FACILITYSTATE", {}, "@s2", kData),
    form_field("?PREH:FACILITYZIP", {}, "@s10", kData),
    form_field("?PREH:CASENO", {}, "@s20", kData),
    form_field("?PREH:DATE", {}, "@d1b", kData),
    form_field("?PREH:STARTTIME", {}, "@t3b", kData),
    form_field("?PREH:EVENTTIME", {}, "@t3b", kData),
    form_field("?PREH:DEATHDATE", {}, "@d1b", kData),
    form_field("?PREH:COMPLETEDBY", {}, "@s50", kData),
    form_field("?PREH:TITLE", {}, "@s50", kData),
    form_field("?PREH:PHONE", {}, "@s50", kData),
    form_field("?PREH:COMPLETIONDATE", {}, "@d1b", kData),
    form_wrap_field("?PREH:PREINCIDENT", {}, "", kData),
    form_wrap_field("?PREH:WHATHAPPENED", {}, "", kData),
    form_wrap_field("?PREH:INJURYDESCRIPTION", {}, "", kData),
    form_wrap_field("?PREH:OBJECTSUBSTANCE", {}, "", kData),
    form_check("?LOC:MALE", {}, "Male", kLabel),
    form_check("?LOC:FEMALE", {}, "Female", kLabel),
    form_check("?LOC:EMERGENCYYES", {}, "Yes", kLabel),
    form_check("?LOC:EMERGENCYNO", {}, "No", kLabel),
    form_check("?LOC:INPATIENTYES", {}, "Yes", kLabel),
    form_check("?LOC:INPATIENTNO", {}, "No", kLabel),
    form_check("?LOC:NOTIME", {}, "Check if time cannot be determined", kLabel),
    form_box("?BLACKBAR", {}, report::kBlack, report::kBlack),
    form_wrap("?BURDEN", {}, kBurden, kLabel),
    form_field("?REPORTFOOTERMESSAGE", {}, "@s100", {"Arial", 6}),
};
// Each place is x, y, width and height in thousandths of an inch, measured from the page corner
// because the body starts at 0,0. Entries follow the order of kForm301, and the name "?LABEL:City"
// stands twice in each table, first for the employee and then for the facility, so keep that order
// when adding or moving items. A label's name carries just the first 12 characters of its caption:
// "1)  Full name" is keyed as "?LABEL:1)  Full nam". A value box sits 30 above the line of its
// smaller label, as with 1699 against 1729 for the full name.
constexpr PaperPlace kForm301OnLegal[] = {
    {"?FORMNAME", {500, 200, 3000, 350}},
    {"?FORMTITLE", {500, 560, 6000, 450}},
    {"?ATTENTIONBOX", {7625, 219, 2865, 885}},
    {"?ATTENTION", {7685, 259, 2745, 180}},
    {"?ATTENTION1", {7685, 429, 2745, 130}},
    {"?ATTENTION2", {7685, 559, 2745, 130}},
    {"?ATTENTION3", {7685, 689, 2745, 130}},
    {"?ATTENTION4", {7685, 819, 2745, 130}},
    {"?ATTENTION5", {7685, 949, 2745, 130}},
    {"?DOL", {10600, 230, 2200, 180}},
    {"?OSHA", {10600, 430, 2500, 150}},
    {"?OMB", {10600, 600, 2200, 150}},
    {"?OSHALOGO", {12781, 729, 573, 573}},
    {"?GREYBAR", {396, 1125, 13000, 60}},
    {"?COLUMNLINE1", {4031, 1417, 0, 6156}},
    {"?COLUMNLINE2", {8052, 1417, 0, 6156}},
    {"?INSTRUCTION1", {562, 1615, 3300, 1239}},
    {"?INSTRUCTION2", {562, 3054, 3300, 1416}},
    {"?INSTRUCTION3", {562, 4670, 3300, 708}},
    {"?INSTRUCTION4", {562, 5578, 3300, 354}},
    {"?COMPLETEDBOX", {427, 6021, 3365, 1385}},
    {"?SECTIONEMPLOYEE", {4260, 1450, 3600, 200}},
    {"?SECTIONPHYSICIAN", {4260, 3900, 3600, 400}},
    {"?SECTIONCASE", {8150, 1300, 3600, 200}},
    {"?LABEL:1)  Full nam", {4260, 1729, 3600, 160}},
    {"?LABEL:2)  Street", {4260, 2031, 3600, 160}},
    {"?LABEL:City", {4260, 2354, 3600, 160}},
    {"?LABEL:State", {6300, 2354, 3600, 160}},
    {"?LABEL:ZIP", {6950, 2354, 3600, 160}},
    {"?LABEL:3)  Date of ", {4260, 2677, 3600, 160}},
    {"?LABEL:4)  Date hir", {4260, 2885, 3600, 160}},
    {"?LABEL:5)", {4100, 3104, 3600, 160}},
    {"?LABEL:6)  Name of ", {4260, 4435, 3600, 160}},
    {"?LABEL:7)  If treat", {4260, 4900, 3600, 160}},
    {"?LABEL:Facility", {4260, 5156, 3600, 160}},
    {"?LABEL:Street", {4260, 5479, 3600, 160}},
    {"?LABEL:City", {4260, 5792, 3600, 160}},
    {"?LABEL:8)  Was empl", {4100, 6050, 3600, 160}},
    {"?LABEL:9)  Was empl", {4100, 6650, 3600, 160}},
    {"?LABEL:10)  Case nu", {8150, 1740, 3600, 160}},
    {"?LABEL:(Transfer th", {8150, 1560, 3600, 160}},
    {"?LABEL:11)  Date of", {8150, 1948, 3600, 160}},
    {"?LABEL:12)  Time em", {8150, 2156, 3600, 160}},
    {"?LABEL:13)  Time of", {8150, 2396, 3600, 160}},
    {"?LABEL:14)  What wa", {8150, 3000, 3600, 160}},
    {"?LABEL:15)  What ha", {8150, 4080, 3600, 160}},
    {"?LABEL:16)  What wa", {8150, 5160, 3600, 160}},
    {"?LABEL:17)  What ob", {8150, 6120, 3600, 160}},
    {"?LABEL:18)  If the ", {8150, 7073, 3600, 160}},
    {"?LABEL:Completed by", {500, 6292, 3600, 160}},
    {"?LABEL:Title", {500, 6646, 3600, 160}},
    {"?LABEL:Phone", {500, 7010, 3600, 160}},
    {"?LABEL:Date", {2400, 7010, 3600, 160}},
    {"?PRE:FULLNAME", {4844, 1699, 3000, 190}},
    {"?PRE:ADDRESS1", {4844, 2001, 3000, 190}},
    {"?PRE:CITY", {4542, 2324, 1900, 190}},
    {"?PRE:STATE", {6604, 2324, 400, 190}},
    {"?PRE:ZIP", {7240, 2324, 800, 190}},
    {"?PRE:BIRTHDATE", {5010, 2647, 1000, 190}},
    {"?PRE:HIREDATE", {5010, 2855, 1000, 190}},
    {"?PREH:PHYSICIAN", {4667, 4605, 3200, 190}},
    {"?PREH:FACILITY", {4667, 5126, 3200, 190}},
    {"?PREH:FACILITYADDRESS", {4667, 5449, 3200, 190}},
    {"?PREH:FACILITYCITY", {4667, 5762, 1800, 190}},
    {"?PREH:FACILITYSTATE", {6604, 5762, 400, 190}},
    {"?PREH:FACILITYZIP", {7240, 5762, 800, 190}},
    {"?PREH:CASENO", {9417, 1710, 1800, 190}},
    {"?PREH:DATE", {9510, 1918, 1200, 190}},
    {"?PREH:STARTTIME", {9510, 2126, 1200, 190}},
    {"?PREH:EVENTTIME", {9510, 2366, 1100, 190}},
    {"?PREH:DEATHDATE", {11562, 7043, 1100, 190}},
    {"?PREH:COMPLETEDBY", {1385, 6262, 2300, 190}},
    {"?PREH:TITLE", {1385, 6616, 2300, 190}},
    {"?PREH:PHONE", {906, 6980, 1300, 190}},
    {"?PREH:COMPLETIONDATE", {2812, 6980, 900, 190}},
    {"?PREH:PREINCIDENT", {8365, 3219, 4750, 490}},
    {"?PREH:WHATHAPPENED", {8365, 4281, 4750, 490}},
    {"?PREH:INJURYDESCRIPTION", {8365, 5365, 4750, 490}},
    {"?PREH:OBJECTSUBSTANCE", {8365, 6323, 4750, 490}},
    {"?LOC:MALE", {4460, 3104, 700, 130}},
    {"?LOC:FEMALE", {4460, 3271, 700, 130}},
    {"?LOC:EMERGENCYYES", {4471, 6219, 700, 130}},
    {"?LOC:EMERGENCYNO", {4471, 6385, 700, 130}},
    {"?LOC:INPATIENTYES", {4460, 6844, 700, 130}},
    {"?LOC:INPATIENTNO", {4460, 7010, 700, 130}},
    {"?LOC:NOTIME", {10919, 2417, 1900, 130}},
    {"?BLACKBAR", {250, 7635, 13167, 60}},
    {"?BURDEN", {250, 7720, 13167, 420}},
    {"?REPORTFOOTERMESSAGE", {333, 8198, 6000, 120}},
};
// Most heights down the page match the legal table, while the columns are squeezed sideways: the
// first rule moves from 4031 to 3177. The number after a place replaces the item's point size, so
// the title drops from 25 to 16 and the instructions from 10 to 8. The answer boxes are narrower
// but taller, 3292 by 604 against 4750 by 490, and the date of death moves to a line below its
// question because the column is too narrow for both.
constexpr PaperPlace kForm301OnLetter[] = {
    {"?FORMNAME", {500, 200, 3000, 350}, 16},
    {"?FORMTITLE", {500, 560, 6000, 450}, 16},
    {"?ATTENTIONBOX", {4802, 219, 2875, 885}},
    {"?ATTENTION", {4862, 259, 2755, 180}},
    {"?ATTENTION1", {4862, 429, 2755, 130}},
    {"?ATTENTION2", {4862, 559, 2755, 130}},
    {"?ATTENTION3", {4862, 689, 2755, 130}},
    {"?ATTENTION4", {4862, 819, 2755, 130}},
    {"?ATTENTION5", {4862, 949, 2755, 130}},
    {"?DOL", {7850, 230, 2200, 180}},
    {"?OSHA", {7850, 430, 2500, 150}},
    {"?OMB", {7850, 600, 2200, 150}},
    {"?OSHALOGO", {9854, 729, 573, 573}},
    {"?GREYBAR", {500, 1125, 10000, 60}},
    {"?COLUMNLINE1", {3177, 1448, 0, 6156}},
    {"?COLUMNLINE2", {6625, 1448, 0, 6156}},
    {"?INSTRUCTION1", {500, 1615, 2600, 1239}, 8},
    {"?INSTRUCTION2", {500, 3054, 2600, 1416}, 8},
    {"?INSTRUCTION3", {500, 4670, 2600, 708}, 8},
    {"?INSTRUCTION4", {500, 5578, 2600, 354}, 8},
    {"?COMPLETEDBOX", {500, 6021, 2604, 1385}},
    {"?SECTIONEMPLOYEE", {3406, 1450, 3600, 200}},
    {"?SECTIONPHYSICIAN", {3406, 3900, 2900, 400}},
    {"?SECTIONCASE", {6750, 1300, 3600, 200}},
    {"?LABEL:1)  Full nam", {3406, 1729, 3600, 160}},
    {"?LABEL:2)  Street", {3406, 2031, 3600, 160}},
    {"?LABEL:City", {3406, 2354, 3600, 160}},
    {"?LABEL:State", {5150, 2354, 3600, 160}},
    {"?LABEL:ZIP", {5750, 2354, 3600, 160}},
    {"?LABEL:3)  Date of ", {3406, 2677, 3600, 160}},
    {"?LABEL:4)  Date hir", {3406, 2885, 3600, 160}},
    {"?LABEL:5)", {3250, 3104, 3600, 160}},
    {"?LABEL:6)  Name of ", {3406, 4435, 3600, 160}},
    {"?LABEL:7)  If treat", {3406, 4900, 3600, 160}},
    {"?LABEL:Facility", {3406, 5156, 3600, 160}},
    {"?LABEL:Street", {3406, 5479, 3600, 160}},
    {"?LABEL:City", {3406, 5792, 3600, 160}},
    {"?LABEL:8)  Was empl", {3250, 6050, 3600, 160}},
    {"?LABEL:9)  Was empl", {3250, 6650, 3600, 160}},
    {"?LABEL:10)  Case nu", {6750, 1740, 3600, 160}},
    {"?LABEL:(Transfer th", {6750, 1560, 3600, 160}},
    {"?LABEL:11)  Date of", {6750, 1948, 3600, 160}},
    {"?LABEL:12)  Time em", {6750, 2156, 3600, 160}},
    {"?LABEL:13)  Time of", {6750, 2396, 3600, 160}},
    {"?LABEL:14)  What wa", {6750, 3050, 3600, 160}},
    {"?LABEL:15)  What ha", {6750, 4210, 3600, 160}},
    {"?LABEL:16)  What wa", {6750, 5240, 3600, 160}},
    {"?LABEL:17)  What ob", {6750, 6270, 3600, 160}},
    {"?LABEL:18)  If the ", {6750, 7150, 3600, 160}},
    {"?LABEL:Completed by", {560, 6292, 3600, 160}},
    {"?LABEL:Title", {560, 6646, 3600, 160}},
    {"?LABEL:Phone", {560, 7010, 3600, 160}},
    {"?LABEL:Date", {1950, 7010, 3600, 160}},
    {"?PRE:FULLNAME", {3990, 1699, 3000, 190}},
    {"?PRE:ADDRESS1", {3990, 2001, 3000, 190}},
    {"?PRE:CITY", {3687, 2324, 1900, 190}},
    {"?PRE:STATE", {5437, 2324, 400, 190}},
    {"?PRE:ZIP", {5990, 2324, 800, 190}},
    {"?PRE:BIRTHDATE", {4156, 2647, 1000, 190}},
    {"?PRE:HIREDATE", {4156, 2855, 1000, 190}},
    {"?PREH:PHYSICIAN", {3812, 4605, 3200, 190}},
    {"?PREH:FACILITY", {3812, 5126, 3200, 190}},
    {"?PREH:FACILITYADDRESS", {3812, 5449, 3200, 190}},
    {"?PREH:FACILITYCITY", {3812, 5762, 1800, 190}},
    {"?PREH:FACILITYSTATE", {5479, 5762, 400, 190}},
    {"?PREH:FACILITYZIP", {5990, 5762, 800, 190}},
    {"?PREH:CASENO", {8167, 1710, 1800, 190}},
    {"?PREH:DATE", {8010, 1918, 1200, 190}},
    {"?PREH:STARTTIME", {8010, 2126, 1200, 190}},
    {"?PREH:EVENTTIME", {8010, 2366, 1100, 190}},
    {"?PREH:DEATHDATE", {7583, 7272, 1100, 190}},
    {"?PREH:COMPLETEDBY", {1385, 6262, 2300, 190}},
    {"?PREH:TITLE", {1385, 6616, 2300, 190}},
    {"?PREH:PHONE", {1010, 6980, 1300, 190}},
    {"?PREH:COMPLETIONDATE", {2333, 6980, 900, 190}},
    {"?PREH:PREINCIDENT", {7000, 3260, 3292, 604}},
    {"?PREH:WHATHAPPENED", {7000, 4417, 3292, 604}},
    {"?PREH:INJURYDESCRIPTION", {7000, 5448, 3292, 604}},
    {"?PREH:OBJECTSUBSTANCE", {7000, 6479, 3292, 604}},
    {"?LOC:MALE", {3606, 3104, 700, 130}},
    {"?LOC:FEMALE", {3606, 3271, 700, 130}},
    {"?LOC:EMERGENCYYES", {3617, 6219, 700, 130}},
    {"?LOC:EMERGENCYNO", {3617, 6385, 700, 130}},
    {"?LOC:INPATIENTYES", {3606, 6844, 700, 130}},
    {"?LOC:INPATIENTNO", {3606, 7010, 700, 130}},
    {"?LOC:NOTIME", {8950, 2417, 1900, 130}},
    {"?BLACKBAR", {500, 7635, 10000, 60}},
    {"?BURDEN", {500, 7720, 10000, 420}},
    {"?REPORTFOOTERMESSAGE", {500, 8198, 6000, 120}},
};
// The items are joined with their places at compile time, once per paper, so wording and faces are
// kept in one list and a change to a caption reaches both papers.
constexpr auto kForm301Legal = OnPaper(kForm301, kForm301OnLegal);
constexpr auto kForm301Letter = OnPaper(kForm301, kForm301OnLetter);

// The four answer boxes, items 14 to 17.
constexpr const char* kTextBoxes[] = {"?PREH:PREINCIDENT", "?PREH:WHATHAPPENED", "?PREH:INJURYDESCRIPTION",
                                      "?PREH:OBJECTSUBSTANCE"};

// One run of the form. layout() builds the bands and ties their controls to this object's members
// through lambdas; scan() then puts one case at a time into entry_ and employee_ and calls
// print_case(), which fits the answers and prints. The lambdas read the members when a band is
// printed, so a member must hold its final value before the print() that shows it. They also
// capture this, so the object has to outlive the run.
class PrintOSHAForm301 final : public OSHAFormRun {
  public:
    // The history entry number is taken from the global once, at construction, so the caller must
    // have set DECIMALVARIABLE before the procedure is started. Zero means that no single entry
    // was handed over.
    PrintOSHAForm301()
        : OSHAFormRun("PrintOSHAForm301"), record_(static_cast<std::uint32_t>(DECIMALVARIABLE.to_int64())) {}

  protected:
    report::ReportLayout layout() override;
    std::string report_title() override { return "OSHA Form 301"; }

    void scan() override {
        // Set before the branch below, so the blank form gets its PDF name as well as the filled
        // ones.
        run_values().pdf_file = report_pdf_name("OSHA Form 301");
        // The blank form is printed when the definition asks for it and no entry was handed over.
        // An entry handed over wins: with PRIORYEAR at 1 and record_ at 52, the cases are scanned
        // as usual.
        if (PRLIM.PRIORYEAR == 1 && record_ == 0) {
            // Both records go back to their defaults, which box() recognises as a blank form and
            // so leaves the check boxes empty. The page still goes through print_case(), where
            // empty answers fit at the first size and no continuation follows.
            employee_ = PREmpRecord{};
            entry_ = PREmpHstRecord{};
            print_case();
            return;
        }
        // record_ goes along with the scan so that the one history entry handed over can be picked
        // out; at zero the definition decides which cases come. No case means no page.
        for (const OSHACase& c : scan_cases(CaseScan::Incidents, record_)) {
            // The case is copied into the member because the controls read entry_, not the loop
            // variable.
            entry_ = c.entry;
            // The file's buffer is cleared before the key is set, so that nothing from the
            // employee of the previous case is left in it when the fetch is made.
            Access_PREmp().Clear();
            PRE.EmployeeID = c.entry.EMPLOYEEID;
            // When the employee can't be fetched, a default record takes the place of the buffer.
            // The case still gets its page, with the employee's name and address empty rather than
            // those of someone read earlier.
            employee_ =
                Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign ? PRE : PREmpRecord{};
            print_case();
        }
    }

  private:
    // The form, and after it what its answer boxes could not hold. An answer takes a smaller face,
    // down to 7 points, before it runs on: the rest goes on a continuation sheet in that face.
    void print_case() {
        // What is left of one answer: its item number on the form, the face it was finally set in
        // and the lines that did not fit.
        struct Rest {
            int item;
            report::Font font;
            std::string text;
        };
        // The leftovers are collected first and printed later, because the four boxes are on one
        // band and must all be settled before that band is printed.
        std::vector<Rest> rests;
        for (std::size_t n = 0; n < std::size(kTextBoxes); ++n) {
            report::Control* box = report().control(kTextBoxes[n]);
            if (!box) continue;
            // Fonts are saved during the first case, before any box has been changed, and in the
            // order of kTextBoxes, so that answer_fonts_[n] belongs to box n. From the second case
            // on the list is full and nothing is added. Reading box->font instead would start a
            // short answer at the 7 points left behind by a long one before it.
            if (answer_fonts_.size() < std::size(kTextBoxes)) answer_fonts_.push_back(box->font);
            // The text comes from value_of(), which gives the answer whole, and not from answers_,
            // which may still hold the shortened text of the previous case.
            const std::string text = value_of(kTextBoxes[n]).as_text();
            report::FontFaces& faces = report::FontFaces::of_this_thread();
            report::Font font = answer_fonts_[n];
            report::WrappedText shown;
            // Each pass wraps the whole answer one point smaller and stops at the first size where
            // nothing is cut. An answer that fits at 8 is tried at 10, 9 and 8. If 7 is still too
            // large, the loop ends with font.size at 7 and shown holding the lines that fit at
            // that size, and the split below relies on both.
            for (int size = font.size; size >= kSmallestAnswerFace; --size) {
                font.size = size;
                shown = report::wrap_text(faces, text, font, box->at.w, box->at.h);
                if (!shown.cut) break;
            }
            // The face is set on the live control even when it has not changed, which restores the
            // laid-out size after a case that needed a smaller one.
            box->font = font;
            answers_[n] = text;
            if (!shown.cut) continue;
            const report::WrappedText all = report::wrap_text(faces, text, font, box->at.w, 1 << 24);
            std::string head, rest;
            for (std::size_t i = 0; i < all.lines.size(); ++i) {
                std::string& to = i < shown.lines.size() ? head : rest;
                // The wrapped lines are joined with line breaks, so the text keeps the breaks
                // already worked out when it is set again at the same width and face.
                if (!to.empty()) to += '\n';
                to += all.lines[i];
            }
            answers_[n] = head;
            // The boxes are items 14 to 17 in the order of kTextBoxes: n = 0 gives 14 and n = 3
            // gives 17. Reordering that array would put wrong item numbers in the continuation
            // headings.
            rests.push_back({14 + static_cast<int>(n), font, rest});
        }
        // The form's band is as tall as the page body, 8500, so it fills its page and the
        // continuations land after it.
        print(band_);
        for (const Rest& r : rests) {
            // The heading names the case, the employee and the item, so that a loose sheet can be
            // put back with its form. It is set before the sheets are printed because the heading
            // control reads this member at that moment.
            continued_heading_ = "Continued: case " + entry_.CaseNo.clip() + ", " +
                                 employee_.FullName.clip() + ", item " + std::to_string(r.item);
            print_continued(r.font, r.text);
        }
    }

    // The rest of an answer whole: the continuation's box as tall as its lines, a sheet after
    // another when they are more than a sheet holds.
    void print_continued(const report::Font& font, const std::string& text) {
        // These are the controls and bands of the running report, so the font and heights set
        // below stay in force until the next call sets them again.
        report::Control* c = report().control("?CONTINUEDTEXT");
        report::Band* band = report().band("?FORM301CONTINUED");
        if (!c || !band) return;
        c->font = font;
        const report::FontFace& face = report::FontFaces::of_this_thread().get(font);
        const report::WrappedText all =
            report::wrap_text(report::FontFaces::of_this_thread(), text, font, c->at.w, 1 << 24);
        // The height one line of type needs from the top of its tallest letters to the bottom of
        // its lowest, rounded up, with 10 mils to spare so the last line isn't clipped.
        const report::Mils ink = static_cast<report::Mils>(std::ceil(face.ascent + face.descent)) + 10;
        // At least 1, since it divides the room below.
        const report::Mils step = std::max<report::Mils>(1, all.line_height);
        // The body height less the text's top edge and 100 at the foot: 8500 - 650 - 100 = 7750. A
        // full text box then gives a band of at most 650 + 7750 + 50 = 8450, which still fits the
        // page.
        const report::Mils room = report().layout().body.h - c->at.y - 100;
        // n lines take (n - 1) steps plus the ink of one line, and this solves that for n. With
        // step 120 and ink 130, (7750 - 130) / 120 + 1 gives 64 lines, which need 63 * 120 + 130 =
        // 7690. The floor of 1 keeps the loop below moving even if a line were taller than the
        // room.
        const std::size_t per_sheet =
            static_cast<std::size_t>(std::max<report::Mils>(1, (room - ink) / step + 1));
        // One pass per sheet. With 64 lines to a sheet, 150 lines make sheets of 64, 64 and 22.
        for (std::size_t from = 0; from < all.lines.size(); from += per_sheet) {
            const std::size_t to = std::min(all.lines.size(), from + per_sheet);
            continued_.clear();
            for (std::size_t i = from; i < to; ++i) continued_ += (i == from ? "" : "\n") + all.lines[i];
            // The box and then its band are cut to the lines of this sheet, so the last one takes
            // no more height than it needs. Three lines at step 120 and ink 130 give a box of 370
            // and a band of 650 + 370 + 50 = 1070. Both must be set before print().
            c->at.h = static_cast<report::Mils>(to - from - 1) * step + ink;
            band->at.h = c->at.y + c->at.h + 50;
            print("?FORM301CONTINUED");
        }
    }

    // Finds the value for a control by its name, so a field added to the tables needs a line here
    // too, or it prints empty. Text is given without its trailing blanks; dates and times are
    // given as numbers and left for the field's picture to format. For the four answers
    // print_case() is the caller, as their controls show answers_ instead.
    Value value_of(const std::string& name) const {
        const PREmpHstRecord& e = entry_;
        const PREmpRecord& p = employee_;
        if (name == "?PRE:FULLNAME") return Value(p.FullName.clip());
        if (name == "?PRE:ADDRESS1") return Value(p.Address1.clip());
        if (name == "?PRE:CITY") return Value(p.City.clip());
        if (name == "?PRE:STATE") return Value(p.State.clip());
        if (name == "?PRE:ZIP") return Value(p.Zip.clip());
        if (name == "?PRE:BIRTHDATE") return Value(static_cast<long long>(p.BirthDate));
        if (name == "?PRE:HIREDATE") return Value(static_cast<long long>(p.HireDate));
        if (name == "?PREH:PHYSICIAN") return Value(e.Physician.clip());
        if (name == "?PREH:FACILITY") return Value(e.Facility.clip());
        if (name == "?PREH:FACILITYADDRESS") return Value(e.FacilityAddress.clip());
        if (name == "?PREH:FACILITYCITY") return Value(e.FacilityCity.clip());
        if (name == "?PREH:FACILITYSTATE") return Value(e.FacilityState.clip());
        if (name == "?PREH:FACILITYZIP") return Value(e.FacilityZip.clip());
        if (name == "?PREH:CASENO") return Value(e.CaseNo.clip());
        if (name == "?PREH:DATE") return Value(static_cast<long long>(e.Date));
        if (name == "?PREH:STARTTIME") return Value(static_cast<long long>(e.STARTTIME));
        if (name == "?PREH:EVENTTIME") return Value(static_cast<long long>(e.EVENTTIME));
        if (name == "?PREH:DEATHDATE") return Value(static_cast<long long>(e.DEATHDATE));
        if (name == "?PREH:COMPLETEDBY") return Value(e.CompletedBy.clip());
        if (name == "?PREH:TITLE") return Value(e.Title.clip());
        if (name == "?PREH:PHONE") return Value(e.Phone.clip());
        if (name == "?PREH:COMPLETIONDATE") return Value(static_cast<long long>(e.COMPLETIONDATE));
        if (name == "?PREH:PREINCIDENT") return Value(e.PREINCIDENT.clip());
        if (name == "?PREH:WHATHAPPENED") return Value(e.WHATHAPPENED.clip());
        if (name == "?PREH:INJURYDESCRIPTION") return Value(e.INJURYDESCRIPTION.clip());
        if (name == "?PREH:OBJECTSUBSTANCE") return Value(e.OBJECTSUBSTANCE.clip());
        return Value("");
    }
    // The seven boxes of a page; none on a blank form.
    bool box(const std::string& name) const {
        // Both tests must hold for the form to count as blank, so an entry with a case number but
        // no record number still gets its boxes. Without this line the zeros of a default entry
        // would tick "No" for the emergency room, "No" for the overnight stay and the box for an
        // unknown time.
        if (entry_.RECORDID == 0 && entry_.CaseNo.clip().empty()) return false;
        const bool male = employee_.Sex.clip() == "Male";
        if (name == "?LOC:MALE") return male;
        if (name == "?LOC:FEMALE") return !male;
        // The stored value is a flag where anything but zero means yes. The Yes and No boxes test
        // the same field in opposite ways, so exactly one of the two is ticked for a real case.
        if (name == "?LOC:EMERGENCYYES") return entry_.EMERGENCYROOM != 0;
        if (name == "?LOC:EMERGENCYNO") return entry_.EMERGENCYROOM == 0;
        if (name == "?LOC:INPATIENTYES") return entry_.INPATIENT != 0;
        if (name == "?LOC:INPATIENTNO") return entry_.INPATIENT == 0;
        // A time of zero stands for an event time that isn't known, so there is no separate flag
        // to keep in step with it.
        if (name == "?LOC:NOTIME") return entry_.EVENTTIME == 0;
        return false;
    }

    // In points, and itself still tried: the fitting loop runs down to and including this size.
    static constexpr int kSmallestAnswerFace = 7;

    std::uint32_t record_;
    // Name of the form's band for the paper in use. layout() sets it and print_case() prints by
    // it, so the layout has to be built before the scan starts.
    std::string band_ = "?FORM301DETAIL";
    // What each answer box shows for the current case: the whole answer, or its first lines when
    // the rest goes to a continuation. print_case() refills it for each page.
    std::string answers_[std::size(kTextBoxes)];
    std::vector<report::Font> answer_fonts_;  // as laid out, before a long answer made one smaller
    // The heading and text of the continuation sheet being printed, overwritten for each sheet.
    std::string continued_heading_, continued_;
    // The case now on the page, with its employee below. Both are held by value, so later reads of
    // the files do not change a page that is being printed.
    PREmpHstRecord entry_{};
    PREmpRecord employee_{};
};

// Picks the paper from the handed-over definition, places the form's items for it and ties the
// controls to this object. An ORIENTATION of "N" means letter, and any other value gives legal;
// both are printed landscape, 8500 high and 11000 or 14000 wide.
report::ReportLayout PrintOSHAForm301::layout() {
    const PRLimitsRecord def = handed_over_definition_row();
    const bool letter = def.ORIENTATION == "N";
    band_ = letter ? "?FORM301DETAILLETTER" : "?FORM301DETAIL";
    report::ReportLayout l;
    l.title = "OSHA Form 301";
    l.paper = letter ? report::kPaperLetter : report::kPaperLegal;
    l.orientation = report::Orientation::Landscape;
    const int page_w = letter ? 11000 : 14000;
    // The body covers the whole sheet without margins, which lets the coordinates in the paper
    // tables count from the corner of the page. The margins are part of those coordinates.
    l.body = {0, 0, page_w, 8500};
    l.font = {"Arial", 10};
    const report::Font data{"Arial", 10, report::kBlack, report::FONT_BOLD};
    auto& b = l.detail(band_, 8500, page_w);
    // The two tables are separate arrays, so a span gives the drawing call below one type for
    // either paper.
    const std::span<const FormItem> form =
        letter ? std::span<const FormItem>(kForm301Letter) : std::span<const FormItem>(kForm301Legal);
    // The callback ignores the name it is given, which works because the logo is the one picture
    // among the items. A second picture would need it to look at the name.
    core::draw_form(b, form, 0, 0, [](std::string_view) { return osha_logo_file(); });
    // The figures and check boxes the tables place, bound to the case by their names.
    for (report::Control& c : b.controls) {
        // The name is copied into the lambdas by value, so they don't depend on where the control
        // is kept later.
        const std::string name = c.name;
        if (c.kind == report::ControlKind::Check)
            c.use = [this, name] { return Value(box(name) ? 1 : 0); };
        else if (name == "?REPORTFOOTERMESSAGE")
            c.use = [] { return Value(clip(REPORTFOOTERMESSAGE)); };
        else if (!c.picture.empty())
            c.use = [this, name] { return value_of(name); };
    }
    // This comes after the loop above so that these bindings are the ones that last: an answer box
    // shows the fitted text and not the full answer. The lookup is used without a check, so the
    // four names in kTextBoxes must be present in the tables for both papers.
    for (std::size_t n = 0; n < std::size(kTextBoxes); ++n)
        b.control(kTextBoxes[n])->use = [this, n] { return Value(answers_[n]); };

    // What an answer box could not hold, after the form.
    auto& more = l.detail("?FORM301CONTINUED", 1100, page_w);
    // The continuation uses 500 mils of margin on each side, so its lines are 10000 wide on letter
    // and 13000 on legal.
    more.field("?CONTINUEDHEADING", {500, 400, page_w - 1000, 200}, "",
               [this] { return Value(continued_heading_); })
        .with_font({"Arial", 10, report::kBlack, report::FONT_BOLD});
    // The height of 450 and the data face are just starting values, since print_continued() sets
    // both before each use. The width does count: the leftover text is wrapped to it.
    more.field("?CONTINUEDTEXT", {500, 650, page_w - 1000, 450}, "", [this] { return Value(continued_); })
        .wrapped()
        .with_font(data);
    return l;
}

Value PrintOSHAForm301Entry(std::span<const Value>) {
    // The form names the employee and the injury: only for those who may see confidential data.
    if (refuse_confidential_form("OSHA Form 301")) return Value(framework::RequestCancelled);
    // Built after the refusal above, so a cancelled request reads no case and makes no PDF. The
    // report lives on the stack until run() has returned, which keeps the lambdas' pointer to it
    // valid.
    PrintOSHAForm301 report;
    return Value(report.run());
}

}  // namespace

// Registers the entry function as a report procedure under this name, so it can be started without
// any other code naming the class, which is hidden in the unnamed namespace.
QALPR_PROCEDURE(PrintOSHAForm301, Report, "", &PrintOSHAForm301Entry);

}  // namespace qal::reports::compliance::eeo

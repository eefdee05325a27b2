// Form G-440 (01-08), "REPORT SPECIFICATIONS SHEET", the page that accompanies a Form BA-3, BA-6a
// or BA-11: the employer, the contact, the medium and file of the definition, and item 10 as the
// dispatch marked it for the form just printed.
#include <string>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/text.h"
#include "reports/compliance/railroad/BoardForms.h"
#include "reports/compliance/railroad/RailroadDefinition.h"
#include "reports/compliance/railroad/RailroadModule.h"

namespace qal::reports::compliance::railroad {

namespace {

using K = FormKind;
using report::Align;

constexpr FormItem kG440Form[] = {
    {K::Text, {500, 400, 1500, 110}, "Form Approved", "", 6},
    {K::Text, {500, 510, 1500, 110}, "OMB NO. 3220-0008", "", 6},
    {K::Bold, {2500, 400, 3500, 150}, "UNITED STATES OF AMERICA", "", 8, Align::Center},
    {K::Bold, {2500, 550, 3500, 150}, "RAILROAD RETIREMENT", "", 8, Align::Center},
    {K::Bold, {2500, 720, 3500, 200}, "REPORT SPECIFICATIONS SHEET", "", 11, Align::Center},
    {K::Text, {6100, 400, 1900, 110}, "RETURN TO:", "", 6},
    {K::Text, {6100, 510, 1900, 110}, "U.S. RAILROAD RETIREMENT BOARD", "", 6},
    {K::Text, {6100, 620, 1900, 110}, "844 NORTH RUSH STREET", "", 6},
    {K::Text, {6100, 730, 1900, 110}, "CHICAGO, IL  60611-2092", "", 6},
    {K::Text, {6100, 840, 1900, 110}, "(Address on reverse side of reporting form)", "", 5},
    {K::Shade, {500, 1000, 7500, 150}},
    {K::Text, {520, 1010, 7400, 110}, "THIS SECTION IS FOR RRB USE ONLY       DATE RECEIVED IN CESC:", "", 6},
    {K::Box, {500, 1200, 4000, 1000}},
    {K::Bold, {520, 1210, 150, 110}, "1.", "", 6},
    {K::Text, {680, 1210, 3700, 110}, "CORPORATE NAME AND ADDRESS OF EMPLOYER", "", 6},
    {K::Box, {4500, 1200, 3500, 500}},
    {K::Bold, {4520, 1210, 150, 110}, "2.", "", 6},
    {K::Text, {4680, 1210, 3200, 110}, "OTHER EMPLOYER NAME, IF ANY", "", 6},
    {K::Box, {4500, 1700, 1750, 500}},
    {K::Bold, {4520, 1710, 150, 110}, "3.", "", 6},
    {K::Text, {4680, 1710, 1500, 110}, "DATE REPORT BEING SUBMITTED", "", 5},
    {K::Box, {6250, 1700, 1750, 500}},
    {K::Bold, {6270, 1710, 150, 110}, "4.", "", 6},
    {K::Text, {6430, 1710, 1500, 110}, "EMPLOYER BA NUMBER", "", 6},
    {K::Box, {500, 2200, 4000, 400}},
    {K::Bold, {520, 2210, 150, 110}, "5.", "", 6},
    {K::Text, {680, 2210, 3700, 110}, "PERSON TO CONTACT REGARDING THIS REPORT", "", 6},
    {K::Box, {4500, 2200, 3500, 400}},
    {K::Bold, {4520, 2210, 150, 110}, "6.", "", 6},
    {K::Text, {4680, 2210, 3200, 110}, "TITLE", "", 6},
    {K::Box, {500, 2600, 2000, 400}},
    {K::Bold, {520, 2610, 150, 110}, "7.", "", 6},
    {K::Text, {680, 2610, 1700, 110}, "TELEPHONE NUMBER", "", 6},
    {K::Box, {2500, 2600, 2000, 400}},
    {K::Bold, {2520, 2610, 150, 110}, "8.", "", 6},
    {K::Text, {2680, 2610, 1700, 110}, "FACSIMILE NUMBER", "", 6},
    {K::Box, {4500, 2600, 3500, 400}},
    {K::Bold, {4520, 2610, 150, 110}, "9.", "", 6},
    {K::Text, {4680, 2610, 3200, 110}, "E-MAIL ADDRESS", "", 6},
    {K::Text,
     {750, 3110, 7200, 110},
     "I AM NOT SUBMITTING AN ANNUAL REPORT BECAUSE MY COMPANY HAS NO EMPLOYEES  >  (Go to Item 14, "
     "Certification "
     "Statement)",
     "",
     6},
    {K::Text,
     {750, 3310, 7200, 110},
     "I AM NOT SUBMITTING A GROSS EARNINGS REPORT BECAUSE MY COMPANY HAS NO EMPLOYEES WITH A SOCIAL SECURITY",
     "",
     6},
    {K::Text, {750, 3420, 7200, 110}, "NUMBER ENDING IN “30.”", "", 6},
    {K::Bold, {520, 3600, 200, 110}, "10.", "", 6},
    {K::Text, {750, 3600, 4000, 110}, "TYPE OF REPORT (CHECK ONLY ONE)", "", 6},
    {K::Text, {750, 3800, 4000, 110}, "ANNUAL REPORT (FORM BA-3); REPORT INCLUDES:", "", 6},
    {K::Text, {4800, 3800, 2000, 110}, "(Check ALL that apply)", "", 6},
    {K::Text, {1250, 3980, 4000, 110}, "Regular Compensation and Service", "", 6},
    {K::Text, {1250, 4160, 4000, 110}, "Sick Pay and Miscellaneous Compensation", "", 6},
    {K::Text, {1250, 4340, 4000, 110}, "Employee Addresses", "", 6},
    {K::Text, {750, 4520, 4000, 110}, "ADJUSTMENT REPORT (FORM BA-4); REPORT INCLUDES:", "", 6},
    {K::Text, {4800, 4520, 2000, 110}, "(Check ALL that apply)", "", 6},
    {K::Text, {1250, 4700, 4000, 110}, "Regular Compensation and Service", "", 6},
    {K::Text, {1250, 4880, 4000, 110}, "Sick Pay and Miscellaneous Compensation", "", 6},
    {K::Text, {750, 5060, 5000, 110}, "SEPARATION ALLOWANCE/SEVERANCE PAY REPORT (FORM BA-9)", "", 6},
    {K::Text, {750, 5240, 5000, 110}, "GROSS EARNINGS REPORT (FORM BA-11)", "", 6},
    {K::Text, {750, 5420, 5000, 110}, "ADDRESS REPORT (FORM BA-6A)", "", 6},
    {K::Bold, {520, 5650, 200, 110}, "11.", "", 6},
    {K::Text, {750, 5650, 4000, 110}, "REPORT MEDIUM (CHECK ONLY ONE)", "", 6},
    {K::Text, {750, 5830, 3500, 110}, "MAGNETIC TAPE CARTRIDGE", "", 6},
    {K::Text, {750, 6010, 3500, 110}, "CD-ROM OR 3 1/2\" DISKETTE", "", 6},
    {K::Text, {750, 6190, 3500, 110}, "FTP (File Transfer Protocol) INTERCHANGE", "", 6},
    {K::Text, {750, 6370, 3500, 110}, "SECURE EMAIL", "", 6},
    {K::Text, {750, 6550, 500, 110}, "PAPER -", "", 6},
    {K::Text, {1200, 6550, 1500, 110}, "Go to Item 13.", "", 6},
    {K::Box, {5000, 5800, 2500, 900}},
    {K::Bold, {5050, 5820, 500, 110}, "NOTE:", "", 6},
    {K::Text, {5550, 5820, 1900, 110}, "Report Record Lengths:", "", 6},
    {K::Text, {5550, 5960, 1900, 110}, "Form BA-3 = 300", "", 6},
    {K::Text, {5550, 6100, 1900, 110}, "Form BA-4 = 200", "", 6},
    {K::Text, {5550, 6240, 1900, 110}, "Form BA-6A = 180", "", 6},
    {K::Text, {5550, 6380, 1900, 110}, "Form BA-9 = 120", "", 6},
    {K::Text, {5550, 6520, 1900, 110}, "Form BA-11 = 120", "", 6},
    {K::Bold, {520, 6800, 200, 110}, "12.", "", 6},
    {K::Text, {750, 6800, 4000, 110}, "(A)  LABEL USED  (CHECK ONLY ONE):", "", 6},
    {K::Text, {1000, 6980, 1300, 110}, "NONE", "", 6},
    {K::Text, {2500, 6980, 1300, 110}, "STANDARD IBM", "", 6},
    {K::Text, {4000, 6980, 2000, 110}, "NON-STANDARD HEADER/TRAILER", "", 6},
    {K::Text, {6200, 6980, 1700, 110}, "LEADING TAPE MARK", "", 6},
    {K::Text, {750, 7180, 1300, 110}, "(B)  FILE NAME:", "", 6},
    {K::Rule, {2000, 7300, 6000, 0}},
    {K::Text, {750, 7380, 1500, 110}, "(C)  REEL NUMBER(S)", "", 6},
    {K::Rule, {2000, 7500, 6000, 0}},
    {K::Bold, {520, 7650, 200, 110}, "13.", "", 6},
    {K::Text,
     {750, 7650, 7200, 110},
     "IF YOUR COMPANY IS REPORTING FOR A SUBSIDIARY COMPANY(S), LIST ALL EMPLOYER NUMBERS, ATTACH A SEPARATE "
     "SHEET "
     "IF NECESSARY.",
     "",
     5},
    {K::Box, {500, 7800, 7500, 400}},
    {K::Bold, {520, 8300, 200, 110}, "14.", "", 6},
    {K::Text,
     {750, 8300, 7200, 110},
     "I understand that civil and criminal penalties can be imposed against me for false or fraudulent "
     "statements "
     "or for withholding information",
     "",
     5},
    {K::Text,
     {750, 8400, 7200, 110},
     "to misrepresent a fact material to determining a right to payment under the Railroad Retirement Act or "
     "the "
     "Railroad Unemployment",
     "",
     5},
    {K::Text,
     {750, 8500, 7200, 110},
     "Insurance Act.  I certify that, to the best of my knowledge, the information which I have given is "
     "true, "
     "complete, and correct.",
     "",
     5},
    {K::Rule, {750, 8900, 4000, 0}},
    {K::Text, {750, 8920, 4000, 110}, "SIGNATURE OF CERTIFYING OFFICER/DATE", "", 6},
    {K::Box, {500, 9100, 7500, 500}},
    {K::Text, {520, 9110, 1000, 110}, "REMARKS", "", 6},
    {K::Wrap,
     {500, 9700, 3800, 600},
     "IMPORTANT NOTE: This form must be completed and submitted with reports of information required by law "
     "under "
     "Section 9 of the Railroad Retirement act (RRA) and Section 6 of the Railroad Unemployment Insurance "
     "Act "
     "(RUIA) for the purpose of paying RRA and RUIA benefits.",
     "",
     5},
    {K::Shade, {4500, 9700, 3500, 150}},
    {K::Text, {4520, 9710, 3400, 110}, "THIS SECTION IS FOR RRB USE ONLY", "", 6},
    {K::Text, {6500, 10400, 1500, 110}, "Form G-440 (01-08)", "", 6, Align::Right},
};

// The marks in their boxes: control, where the box stands.
struct Mark {
    const char* control;
    Mils x, y;
};
constexpr Mark kMarks[] = {
    {"?IAM1", 520, 3100},      {"?IAM2", 520, 3300},      {"?BOX10A", 520, 3790},
    {"?BOX10A1", 1020, 3970},  {"?BOX10A2", 1020, 4150},  {"?BOX10A3", 1020, 4330},
    {"?BOX10B", 520, 4510},    {"?BOX10B1", 1020, 4690},  {"?BOX10B2", 1020, 4870},
    {"?BOX10C", 520, 5050},    {"?BOX10D", 520, 5230},    {"?BOX10E", 520, 5410},
    {"?BOX11A", 520, 5820},    {"?BOX11B", 520, 6000},    {"?BOX11C", 520, 6180},
    {"?BOX11D", 520, 6360},    {"?BOX11E", 520, 6540},    {"?BOX12NONE", 770, 6970},
    {"?BOX12IBM", 2270, 6970}, {"?BOX12NON", 3770, 6970}, {"?BOX12TAPE", 5970, 6970},
};

// Item 11 by the stored medium, item 12 (A) by the label used.
constexpr const char* kMediumBoxes[5] = {"?BOX11D", "?BOX11A", "?BOX11B", "?BOX11C", "?BOX11E"};
constexpr const char* kLabelBoxes[4] = {"?BOX12NONE", "?BOX12IBM", "?BOX12NON", "?BOX12TAPE"};

}  // namespace

class PrintFormG440 final : public BoardFormReport {
  public:
    PrintFormG440() : BoardFormReport("PrintFormG440") {}

  protected:
    bool prints_full_ssn() const override { return false; }

    void add_form(report::ReportLayout& l) override {
        report::Band& page = l.detail("?DETAIL", 10900);
        draw_form(page, kG440Form);
        for (const Mark& m : kMarks) {
            page.box(std::string(m.control) + ":BOX", {m.x, m.y, 130, 130}, report::kBlack);
            page.field(m.control, {m.x, m.y, 130, 130}, "@s1").with_font({"Arial", 7}).aligned(Align::Center);
        }
        const auto text = [&page](const char* c, report::Rect at, const char* picture) {
            page.field(c, at, picture).with_font({"Arial", 8});
        };
        text("?SYS:COMPANYNAME", {680, 1380, 3700, 170}, "@s40");
        text("?ADDRESSBLOC1", {680, 1560, 3700, 170}, "@s60");
        text("?ADDRESSBLOC2", {680, 1740, 3700, 170}, "@s60");
        text("?ADDRESSBLOC3", {680, 1920, 3700, 170}, "@s60");
        text("?PRLIM:DATEFROM", {4680, 1950, 1500, 170}, "@d1b");
        text("?PRLIM:JOBFROM", {6430, 1950, 1500, 170}, "@s10");
        text("?PRLIM:NAMEFROM", {680, 2380, 3700, 170}, "@s50");
        text("?PRLIM:NAMETO", {4680, 2380, 3200, 170}, "@s50");
        text("?SYS:PHONE", {680, 2780, 1700, 170}, "@s14");
        text("?SYS:FAX", {2680, 2780, 1700, 170}, "@s14");
        text("?PRLIM:FIELDLIST", {4680, 2780, 3250, 170}, "@s100");
        text("?PRLIM:W2FILENAME", {2050, 7130, 5900, 170}, "@s60");
    }

    void print_form() override {
        const AddressBlock address = company_address_block();
        for (int i = 0; i < 3; ++i) {
            const std::string line = address.line[i];
            show("?ADDRESSBLOC" + std::to_string(i + 1), [line] { return Value(line); });
        }
        show("?SYS:COMPANYNAME", [] { return Value(SYS.COMPANYNAME.clip()); });
        show("?SYS:PHONE", [] { return Value(cut(SYS.PHONE.clip(), 14)); });
        show("?SYS:FAX", [] { return Value(cut(SYS.FAX.clip(), 14)); });
        show("?PRLIM:DATEFROM", [] { return Value(static_cast<long long>(PRLIM.DATEFROM)); });
        show("?PRLIM:JOBFROM", [] { return Value(PRLIM.JobFrom.clip()); });
        show("?PRLIM:NAMEFROM", [] { return Value(PRLIM.NameFrom.clip()); });
        show("?PRLIM:NAMETO", [] { return Value(PRLIM.NameTo.clip()); });
        show("?PRLIM:FIELDLIST", [] { return Value(PRLIM.FieldList.clip()); });
        show("?PRLIM:W2FILENAME", [] { return Value(PRLIM.W2Filename.clip()); });
        const RailroadState& m = RailroadModule();
        const std::pair<const char*, const FixedString<1>*> kept[] = {
            {"?IAM2", &m.IAM2},       {"?BOX10A", &m.BOX10A},   {"?BOX10A1", &m.BOX10A1},
            {"?BOX10A2", &m.BOX10A2}, {"?BOX10A3", &m.BOX10A3}, {"?BOX10B", &m.BOX10B},
            {"?BOX10B1", &m.BOX10B1}, {"?BOX10B2", &m.BOX10B2}, {"?BOX10C", &m.BOX10C},
            {"?BOX10D", &m.BOX10D},   {"?BOX10E", &m.BOX10E},
        };
        for (const auto& [control, mark] : kept) {
            const std::string v = mark->clip();
            show(control, [v] { return Value(v); });
        }
        const std::string medium = PRLIM.LOCALTAX < 5 ? kMediumBoxes[PRLIM.LOCALTAX] : "";
        const std::string label = PRLIM.INCLUDEOTHER < 4 ? kLabelBoxes[PRLIM.INCLUDEOTHER] : "";
        for (const char* box : kMediumBoxes)
            show(box, [box, medium] { return Value(medium == box ? "X" : ""); });
        for (const char* box : kLabelBoxes)
            show(box, [box, label] { return Value(label == box ? "X" : ""); });
        show("?IAM1", [] { return Value(""); });
        print("?DETAIL");
    }
};

QALPR_WINDOW(PrintFormG440, Report);

}  // namespace qal::reports::compliance::railroad

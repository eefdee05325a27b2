// The sample layouts shipped with the writer (samples/*.rpt) are made here by driving the designer
// and pressing its Save: the designed check, the four earnings reports and the employee list.
// Each is compared with the file kept in the source tree (QAL_WRITE_SAMPLE_LAYOUTS=1 rewrites
// them) and run once, to show it loads, fits its paper and prints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <span>

#include "platform/components/report_writer/tests/memory_host.h"
#include "platform/report/micr_glyphs.h"
#include "platform/runtime/files.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::rw::testing {
namespace {

using framework::WindowDriver;
using B = BandKind;
using O = ObjectKind;
using T = TotalKind;

struct SampleField {
    const char* name;
    const char* label;
    const char* picture;
};

struct SampleObject {
    BandKind band;
    ObjectKind kind;
    const char* text;  // caption or field name
    Mils x, y, w;
    TotalKind total = T::None;
    std::string_view font{};  // empty: the designer's default
    int font_size = 0;
    const char* picture = nullptr;  // the field's own picture; none: the dictionary's
    bool right = false;             // a heading over figures: right-aligned as they are
};

struct Sample {
    const char* file;
    const char* report_type;
    const char* report_name;
    const char* order;
    const char* group;  // break field, or ""
    Mils detail_height;
    std::span<const SampleField> fields;
    std::span<const SampleObject> objects;
    Mils header_height = 300;
};

// ---- The designed paycheck: a stub over the check, one check to a page ------------------------
constexpr SampleField kCheckFields[] = {
    {"PRCP:CheckNumber", "Check No", "@s15"},
    {"PRCP:CheckDate", "Paid Date", "@d17"},
    {"PRCP:PeriodEndDate", "Period End Date", "@d17"},
    {"PRCP:EmpNameNumberSSN", "Emp Name Number SSN", "@s70"},
    {"PRCP:RateDefinition1", "Rate Definition 1", "@s54"},
    {"PRCP:Hours1", "Hours 1", "@n-7.2"},
    {"PRCP:Rate1", "Rate 1", "@n-10.3"},
    {"PRCP:Pay1", "Pay 1", "@n-21.2"},
    {"PRCP:TotalPayWTD", "Total Pay WTD", "@n-21.2"},
    {"PRCP:TotalDeductionsWTD", "Total Deductions WTD", "@n-21.2"},
    {"PRCP:NetPayWTD", "Net Pay WTD", "@n-21.2"},
    {"PRCP:TotalPayYTD", "Total Pay YTD", "@n-21.2"},
    {"PRCP:NetPayYTD", "Net Pay YTD", "@n-21.2"},
    {"PRCP:NetAmountInWords", "Net Amount In Words", "@s200"},
    {"PRCP:FullName", "Full Name", "@s50"},
    {"PRCP:Address1", "Address 1", "@s50"},
    {"PRCP:Address2", "Address 2", "@s50"},
    {"PRCP:BankLine1", "Bank Line 1", "@s50"},
    {"PRCP:NonNegotiable", "Non Negotiable", "@s30"},
    {"PRCP:MICRLine", "MICRL ine", "@s100"},
    {"CompanyName", "Company Name", "@s50"},
    {"CompanyAddress1", "Company Address 1", "@s50"},
    {"UserMessage", "User-supplied Check Stub Message", "@s250"},
};
constexpr SampleObject kCheckObjects[] = {
    {B::Detail, O::Field, "CompanyName", 0, 0, 4000},
    {B::Detail, O::Field, "PRCP:CheckNumber", 5500, 0, 2000},
    {B::Detail, O::Field, "PRCP:EmpNameNumberSSN", 0, 300, 5000},
    {B::Detail, O::Text, "Period Ending", 5000, 300, 1200},
    {B::Detail, O::Field, "PRCP:PeriodEndDate", 6200, 300, 1300},
    {B::Detail, O::Field, "PRCP:RateDefinition1", 0, 700, 3000},
    {B::Detail, O::Field, "PRCP:Hours1", 3000, 700, 1000},
    {B::Detail, O::Field, "PRCP:Rate1", 4000, 700, 1000},
    {B::Detail, O::Field, "PRCP:Pay1", 5500, 700, 2000},
    {B::Detail, O::Line, "", 0, 2900, 7500},
    {B::Detail, O::Text, "Gross", 0, 3000, 1500},
    {B::Detail, O::Field, "PRCP:TotalPayWTD", 1500, 3000, 1500},
    {B::Detail, O::Text, "Deductions", 3150, 3000, 1350},
    {B::Detail, O::Field, "PRCP:TotalDeductionsWTD", 4500, 3000, 1500},
    {B::Detail, O::Text, "Net Pay", 0, 3250, 1500},
    {B::Detail, O::Field, "PRCP:NetPayWTD", 1500, 3250, 1500},
    {B::Detail, O::Text, "Year to Date", 3150, 3250, 1350},
    {B::Detail, O::Field, "PRCP:TotalPayYTD", 4500, 3250, 1500},
    {B::Detail, O::Field, "PRCP:NetPayYTD", 6000, 3250, 1500},
    {B::Detail, O::Field, "UserMessage", 0, 3600, 7500},
    {B::Detail, O::Field, "CompanyName", 0, 6500, 4000},
    {B::Detail, O::Field, "CompanyAddress1", 0, 6750, 4000},
    {B::Detail, O::Field, "PRCP:BankLine1", 4500, 6500, 3000},
    {B::Detail, O::Field, "PRCP:CheckDate", 4500, 7000, 1500},
    {B::Detail, O::Field, "PRCP:NetPayWTD", 6000, 7000, 1500},
    {B::Detail, O::Field, "PRCP:NetAmountInWords", 0, 7400, 7500},
    {B::Detail, O::Field, "PRCP:FullName", 500, 7900, 4000},
    {B::Detail, O::Field, "PRCP:Address1", 500, 8150, 4000},
    {B::Detail, O::Field, "PRCP:Address2", 500, 8400, 4000},
    {B::Detail, O::Field, "PRCP:NonNegotiable", 4500, 8400, 3000},
    // Banks read the line only in the magnetic-ink characters, whose bottom stands 3/16 in above the
    // check's bottom edge (the sheet's: 10812 from its top, under a top margin of 500).
    {B::Detail, O::Field, "PRCP:MICRLine", 1000, 10195, 6000, T::None, report::micr::kFontName,
     report::micr::kStandardPoints},
};

// ---- The earnings reports: a line per row, grouped where the report has a natural group ----------
constexpr SampleField kLocalFields[] = {
    {"PRPL:LocalityID", "Locality ID", "@s5"},
    {"PRPL:EarningsYear", "Earnings Year", "@n6"},
    {"PRPL:YTDLocalGrossUser", "YTDL ocal Gross User", "@n12.2"},
    {"PRPL:YTDLocalTaxUser", "YTDL ocal Tax User", "@n12.2"},
    {"PRE:LastName", "Last Name", "@s20"},
    {"PRE:FirstName", "First Name", "@s20"},
    {"CompanyName", "Company Name", "@s50"},
};
constexpr SampleObject kLocalObjects[] = {
    {B::PageHeader, O::Field, "CompanyName", 0, 0, 4000},
    {B::PageHeader, O::Text, "Local Earnings", 5000, 0, 2500},
    {B::PageHeader, O::Text, "Last Name", 0, 300, 2000},
    {B::PageHeader, O::Text, "First Name", 2000, 300, 1500},
    {B::PageHeader, O::Text, "Year", 3500, 300, 800, T::None, {}, 0, nullptr, true},
    {B::PageHeader, O::Text, "Gross", 4400, 300, 1500, T::None, {}, 0, nullptr, true},
    {B::PageHeader, O::Text, "Tax", 6000, 300, 1500, T::None, {}, 0, nullptr, true},
    {B::GroupHeader, O::Text, "Locality", 0, 0, 1000},
    {B::GroupHeader, O::Field, "PRPL:LocalityID", 1000, 0, 1000},
    {B::Detail, O::Field, "PRE:LastName", 0, 0, 2000},
    {B::Detail, O::Field, "PRE:FirstName", 2000, 0, 1500},
    // The year is a number, not an amount: no thousands separator.
    {B::Detail, O::Field, "PRPL:EarningsYear", 3500, 0, 800, T::None, {}, 0, "@n_6"},
    {B::Detail, O::Field, "PRPL:YTDLocalGrossUser", 4400, 0, 1500},
    {B::Detail, O::Field, "PRPL:YTDLocalTaxUser", 6000, 0, 1500},
    {B::GroupFooter, O::Text, "Locality total", 0, 0, 2000},
    {B::GroupFooter, O::Field, "PRPL:YTDLocalGrossUser", 4400, 0, 1500, T::Sum},
    {B::GroupFooter, O::Field, "PRPL:YTDLocalTaxUser", 6000, 0, 1500, T::Sum},
    {B::ReportFooter, O::Text, "Report total", 0, 0, 2000},
    {B::ReportFooter, O::Field, "PRPL:YTDLocalGrossUser", 4400, 0, 1500, T::Sum},
    {B::ReportFooter, O::Field, "PRPL:YTDLocalTaxUser", 6000, 0, 1500, T::Sum},
};

constexpr SampleField kStateFields[] = {
    {"PRPS:StateID", "State ID", "@s2"},
    {"PRPS:EarningsYear", "Earnings Year", "@n6"},
    {"PRPS:YTDStateGrossUser", "YTDS tate Gross User", "@n12.2"},
    {"PRPS:YTDStateTaxUser", "YTDS tate Tax User", "@n12.2"},
    {"PRE:LastName", "Last Name", "@s20"},
    {"PRE:FirstName", "First Name", "@s20"},
    {"CompanyName", "Company Name", "@s50"},
};
constexpr SampleObject kStateObjects[] = {
    {B::PageHeader, O::Field, "CompanyName", 0, 0, 4000},
    {B::PageHeader, O::Text, "State Earnings", 5000, 0, 2500},
    {B::PageHeader, O::Text, "Last Name", 0, 300, 2000},
    {B::PageHeader, O::Text, "First Name", 2000, 300, 1500},
    {B::PageHeader, O::Text, "Year", 3500, 300, 800, T::None, {}, 0, nullptr, true},
    {B::PageHeader, O::Text, "Gross", 4400, 300, 1500, T::None, {}, 0, nullptr, true},
    {B::PageHeader, O::Text, "Tax", 6000, 300, 1500, T::None, {}, 0, nullptr, true},
    {B::GroupHeader, O::Text, "State", 0, 0, 1000},
    {B::GroupHeader, O::Field, "PRPS:StateID", 1000, 0, 500},
    {B::Detail, O::Field, "PRE:LastName", 0, 0, 2000},
    {B::Detail, O::Field, "PRE:FirstName", 2000, 0, 1500},
    {B::Detail, O::Field, "PRPS:EarningsYear", 3500, 0, 800, T::None, {}, 0, "@n_6"},
    {B::Detail, O::Field, "PRPS:YTDStateGrossUser", 4400, 0, 1500},
    {B::Detail, O::Field, "PRPS:YTDStateTaxUser", 6000, 0, 1500},
    {B::GroupFooter, O::Text, "State total", 0, 0, 2000},
    {B::GroupFooter, O::Field, "PRPS:YTDStateGrossUser", 4400, 0, 1500, T::Sum},
    {B::GroupFooter, O::Field, "PRPS:YTDStateTaxUser", 6000, 0, 1500, T::Sum},
    {B::ReportFooter, O::Text, "Report total", 0, 0, 2000},
    {B::ReportFooter, O::Field, "PRPS:YTDStateGrossUser", 4400, 0, 1500, T::Sum},
    {B::ReportFooter, O::Field, "PRPS:YTDStateTaxUser", 6000, 0, 1500, T::Sum},
};

constexpr SampleField kFedFields[] = {
    {"PRP:EarningsYear", "Earnings Year", "@n6"},
    {"PRP:YTDFedGrossUser", "YTDF ed Gross User", "@n-21.2"},
    {"PRP:YTDFedTaxUser", "YTDF ed Tax User", "@n-21.2"},
    {"PRP:YTDSocialSecurityUser", "YTDS ocial Security User", "@n-21.2"},
    {"PRP:YTDMedicareUser", "YTDM edicare User", "@n-21.2"},
    {"PRE:LastName", "Last Name", "@s20"},
    {"PRE:FirstName", "First Name", "@s20"},
    {"CompanyName", "Company Name", "@s50"},
};
constexpr SampleObject kFedObjects[] = {
    {B::PageHeader, O::Field, "CompanyName", 0, 0, 4000},
    {B::PageHeader, O::Text, "Federal Earnings", 5000, 0, 2500},
    {B::PageHeader, O::Text, "Last Name", 0, 300, 1600},
    {B::PageHeader, O::Text, "First Name", 1600, 300, 1200},
    {B::PageHeader, O::Text, "Year", 2800, 300, 600, T::None, {}, 0, nullptr, true},
    {B::PageHeader, O::Text, "Gross", 3400, 300, 1000, T::None, {}, 0, nullptr, true},
    {B::PageHeader, O::Text, "Federal Tax", 4400, 300, 1000, T::None, {}, 0, nullptr, true},
    {B::PageHeader, O::Text, "Social Sec.", 5400, 300, 1000, T::None, {}, 0, nullptr, true},
    {B::PageHeader, O::Text, "Medicare", 6400, 300, 1000, T::None, {}, 0, nullptr, true},
    {B::Detail, O::Field, "PRE:LastName", 0, 0, 1600},
    {B::Detail, O::Field, "PRE:FirstName", 1600, 0, 1200},
    {B::Detail, O::Field, "PRP:EarningsYear", 2800, 0, 600, T::None, {}, 0, "@n_6"},
    {B::Detail, O::Field, "PRP:YTDFedGrossUser", 3400, 0, 1000},
    {B::Detail, O::Field, "PRP:YTDFedTaxUser", 4400, 0, 1000},
    {B::Detail, O::Field, "PRP:YTDSocialSecurityUser", 5400, 0, 1000},
    {B::Detail, O::Field, "PRP:YTDMedicareUser", 6400, 0, 1000},
    {B::ReportFooter, O::Text, "Report total", 0, 0, 2000},
    {B::ReportFooter, O::Field, "PRP:YTDFedGrossUser", 3400, 0, 1000, T::Sum},
    {B::ReportFooter, O::Field, "PRP:YTDFedTaxUser", 4400, 0, 1000, T::Sum},
    {B::ReportFooter, O::Field, "PRP:YTDSocialSecurityUser", 5400, 0, 1000, T::Sum},
    {B::ReportFooter, O::Field, "PRP:YTDMedicareUser", 6400, 0, 1000, T::Sum},
};

// The detail layout's rows are the paychecks' distribution lines: it prints and totals the lines'
// amounts, which foot to the paychecks' gross however many lines each has.
constexpr SampleField kDetailFields[] = {
    {"PRTR:EmployeeID", "Employee ID", "@n13"}, {"PRTR:CheckDate", "Check Date", "@d17"},
    {"PRTR:CheckNo", "Check No", "@s15"},       {"PRDET:JobID", "Job ID", "@s10"},
    {"PRDET:Amount", "Amount", "@n-12.2"},      {"PRE:LastName", "Last Name", "@s20"},
    {"CompanyName", "Company Name", "@s50"},
};
constexpr SampleObject kDetailObjects[] = {
    {B::PageHeader, O::Field, "CompanyName", 0, 0, 4000},
    {B::PageHeader, O::Text, "Earnings Detail Report", 4500, 0, 3000},
    {B::GroupHeader, O::Field, "PRTR:EmployeeID", 0, 0, 1200},
    {B::GroupHeader, O::Field, "PRE:LastName", 1300, 0, 2500},
    {B::Detail, O::Field, "PRTR:CheckDate", 500, 0, 1200},
    {B::Detail, O::Field, "PRTR:CheckNo", 1800, 0, 1500},
    {B::Detail, O::Field, "PRDET:JobID", 3400, 0, 1300},
    {B::Detail, O::Field, "PRDET:Amount", 4800, 0, 1300},
    {B::GroupFooter, O::Text, "Employee total", 500, 0, 2000},
    {B::GroupFooter, O::Field, "PRDET:Amount", 4800, 0, 1300, T::Sum},
    {B::ReportFooter, O::Text, "Report total", 500, 0, 2000},
    {B::ReportFooter, O::Field, "PRDET:Amount", 4800, 0, 1300, T::Sum},
};

constexpr SampleField kEmployeeFields[] = {
    {"PRE:EmployeeID", "Employee ID", "@n13"},
    {"PRE:LastName", "Last Name", "@s20"},
    {"PRE:FirstName", "First Name", "@s20"},
    {"PRE:Phone", "Phone", "@s20"},
    {"PRE:City", "City", "@s30"},
    {"PRE:State", "State", "@s2"},
    {"CompanyName", "Company Name", "@s50"},
};
constexpr SampleObject kEmployeeObjects[] = {
    {B::PageHeader, O::Field, "CompanyName", 0, 0, 4000},
    {B::PageHeader, O::Text, "Employee List", 5000, 0, 2500},
    {B::Detail, O::Field, "PRE:EmployeeID", 0, 0, 1000},
    {B::Detail, O::Field, "PRE:LastName", 1100, 0, 1800},
    {B::Detail, O::Field, "PRE:FirstName", 3000, 0, 1500},
    {B::Detail, O::Field, "PRE:Phone", 4600, 0, 1300},
    {B::Detail, O::Field, "PRE:City", 6000, 0, 1100},
    {B::Detail, O::Field, "PRE:State", 7100, 0, 400},
    {B::ReportFooter, O::Text, "Employees", 0, 0, 1000},
    {B::ReportFooter, O::Field, "PRE:EmployeeID", 1100, 0, 800, T::Count},
};

const Sample kSamples[] = {
    {"PrintPRCheckVL.rpt", "PrintPRCheckVL", "Paycheck", "", "", 10000, kCheckFields, kCheckObjects},
    {"PrintLocalEarningsVL.rpt", "PrintLocalEarningsVL", "Local Earnings", "+PRPL:LocalityID,+PRE:LastName",
     "PRPL:LocalityID", 250, kLocalFields, kLocalObjects, 550},
    {"PrintStateEarningsVL.rpt", "PrintStateEarningsVL", "State Earnings", "+PRPS:StateID,+PRE:LastName",
     "PRPS:StateID", 250, kStateFields, kStateObjects, 550},
    {"PrintFedEarningsVL.rpt", "PrintFedEarningsVL", "Federal Earnings", "+PRE:LastName", "", 250, kFedFields,
     kFedObjects, 550},
    {"PrintEarningsDetailVL.rpt", "PrintEarningsDetailVL", "Earnings Detail Report",
     "+PRTR:EmployeeID,+PRTR:CheckDate", "PRTR:EmployeeID", 250, kDetailFields, kDetailObjects},
    {"PrintEmployeeListVL.rpt", "PrintEmployeeListVL", "Employee List", "+PRE:LastName,+PRE:FirstName", "",
     250, kEmployeeFields, kEmployeeObjects},
};

std::string dictionary_of(const Sample& s) {
    std::string d = "@ProcessedFiles|1|0|" + std::string(s.report_type) + "||";
    for (const auto& f : s.fields) d += std::string(f.label) + "|5|2|" + f.name + "|" + f.picture + "|";
    return d;
}

std::string picture_of(const Sample& s, std::string_view name) {
    for (const auto& f : s.fields)
        if (name == f.name) return f.picture;
    return {};
}

bool uses(const Sample& s, BandKind b) {
    for (const auto& o : s.objects)
        if (o.band == b) return true;
    return false;
}

// The designer session that lays the sample out and saves it.
void design(WindowDriver& w, const Sample& s) {
    auto add_band = [&](BandKind kind) {
        if (!uses(s, kind)) return;
        if (kind == B::GroupHeader || kind == B::GroupFooter)
            w.select_row("?FIELDS", w.find_row("?FIELDS", 2, s.group));
        w.choose("?NEWBANDKIND", band_kind_name(kind));
        w.press("?ADDBAND");
    };
    add_band(B::GroupHeader);
    add_band(B::GroupFooter);
    add_band(B::ReportFooter);
    w.type("?ORDER", s.order);
    for (BandKind kind : {B::PageHeader, B::Detail, B::PageFooter}) {
        w.select_row("?BANDS", w.find_row("?BANDS", 2, band_kind_name(kind)));
        const Mils height = kind == B::Detail       ? s.detail_height
                            : !uses(s, kind)        ? 0
                            : kind == B::PageHeader ? s.header_height
                                                    : 300;
        w.type("?BAND:HEIGHT", std::to_string(height));
    }
    for (const auto& o : s.objects) {
        w.select_row("?BANDS", w.find_row("?BANDS", 2, band_kind_name(o.band)));
        switch (o.kind) {
            case O::Field:
                w.select_row("?FIELDS", w.find_row("?FIELDS", 2, o.text));
                w.press("?ADDFIELD");
                break;
            case O::Text:
                w.press("?ADDTEXT");
                w.type("?OBJ:TEXT", o.text);
                break;
            default:
                w.press("?ADDLINE");
                break;
        }
        w.type("?OBJ:X", std::to_string(o.x))
            .type("?OBJ:Y", std::to_string(o.y))
            .type("?OBJ:W", std::to_string(o.w));
        if (o.total != T::None) w.choose("?OBJ:TOTAL", total_kind_name(o.total));
        if (!o.font.empty())
            w.type("?OBJ:FONTNAME", std::string(o.font)).type("?OBJ:FONTSIZE", std::to_string(o.font_size));
        if (o.picture) w.type("?OBJ:PICTURE", o.picture);
        if (o.right || (o.kind == O::Field && std::string_view(picture_of(s, o.text)).starts_with("@n")))
            w.choose("?OBJ:ALIGN", "Right");
    }
    w.press("?SAVE");
    w.press("?CLOSE");
}

// A host with rows and nothing bound: every field prints blank, which is enough to show the
// layout fits its paper.
class BlankRows : public RuntimeReport {
  public:
    int rows = 3;
    void next_record() override { FETCHERRORCODE = rows-- > 0 ? 0 : 33; }
};

TEST(SampleLayouts, AreTheDesignersOwnAndRun) {
    const std::filesystem::path kept = REPORT_WRITER_SAMPLES_DIR;
    const bool rewrite = std::getenv("QAL_WRITE_SAMPLE_LAYOUTS") != nullptr;
    qal::testing::TempFolder folder;
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.file);
        framework::ScriptedSession session;
        SessionScope scope(session);
        RuntimeReport writer;
        const std::string dictionary = dictionary_of(s);
        ASSERT_TRUE(writer.set_dictionary(dictionary)) << writer.error();
        writer.REPORTTYPE = s.report_type;
        writer.REPORTNAME = s.report_name;
        writer.new_report();
        writer.FILENAME = (folder / s.file).string();
        session.on_window("ReportDesigner", [&](WindowDriver& w) { design(w, s); });
        ASSERT_EQ(writer.edit_page(), kResponseCompleted);
        EXPECT_TRUE(session.message_transcript().empty());

        const auto made = read_binary(writer.FILENAME.str());
        ASSERT_TRUE(made.result.ok());
        if (rewrite) {
            ASSERT_TRUE(qal::testing::plant_file((kept / s.file).string(), made.bytes).ok());
        }
        const auto shipped = read_binary((kept / s.file).string());
        ASSERT_TRUE(shipped.result.ok()) << "run with QAL_WRITE_SAMPLE_LAYOUTS=1 to make it";
        EXPECT_EQ(shipped.bytes, made.bytes) << "the designer now saves it differently";

        BlankRows run;
        run.FILENAME = (kept / s.file).string();
        ASSERT_TRUE(run.load_report());
        EXPECT_TRUE(run.check_report_type(s.report_type));
        ASSERT_EQ(run.process_data(), kResponseCompleted) << run.error();
        EXPECT_EQ(run.PRINTPREVIEWQUEUE.size(), s.detail_height > 5000 ? 3u : 1u);
    }
}

}  // namespace
}  // namespace qal::rw::testing

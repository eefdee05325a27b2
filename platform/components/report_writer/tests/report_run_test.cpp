// A layout run over rows in memory: group headers and footers where the state changes, footers
// with the group's own values and totals, the report's totals, filters, and the hooks' order.
#include <gtest/gtest.h>

#include "platform/components/report_writer/tests/memory_host.h"
#include "platform/framework/printer_dialog.h"
#include "platform/report/page_files.h"
#include "platform/runtime/files.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::rw::testing {
namespace {

LayoutObject field(const char* name, const char* source, Mils x, TotalKind total = TotalKind::None,
                   const char* picture = "") {
    LayoutObject o;
    o.kind = ObjectKind::Field;
    o.name = name;
    o.text = source;
    o.picture = picture;
    o.at = {x, 0, 1400, 200};
    o.total = total;
    return o;
}

LayoutObject text(const char* name, const char* caption, Mils x) {
    LayoutObject o;
    o.name = name;
    o.text = caption;
    o.at = {x, 0, 1400, 200};
    return o;
}

// Pay by state: the state's header, one line per person, the state's totals, the report's totals.
Layout pay_by_state() {
    Layout l = new_layout("PayList", "Pay by State");
    l.bands = {
        {BandKind::PageHeader,
         "PageHeader",
         300,
         {},
         false,
         {text("Title", "PAY BY STATE", 0), field("Co", "CompanyName", 3000)}},
        {BandKind::GroupHeader, "StateHeader", 250, "PAY:State", false, {field("StateIs", "PAY:State", 0)}},
        {BandKind::Detail,
         "Detail",
         250,
         {},
         false,
         {field("Name", "PAY:Name", 500), field("Pay", "PAY:Pay", 2000)}},
        {BandKind::GroupFooter,
         "StateFooter",
         250,
         "PAY:State",
         false,
         {field("StateWas", "=PAY:State & ' total'", 0), field("StateSum", "PAY:Pay", 2000, TotalKind::Sum),
          field("StateCount", "PAY:Pay", 3500, TotalKind::Count, "@n3"),
          field("StateAverage", "PAY:Pay", 5000, TotalKind::Average)}},
        {BandKind::ReportFooter,
         "Totals",
         250,
         {},
         false,
         {text("All", "ALL STATES", 0), field("Sum", "PAY:Pay", 2000, TotalKind::Sum),
          field("Min", "PAY:Pay", 3500, TotalKind::Min), field("Max", "PAY:Pay", 5000, TotalKind::Max)}},
    };
    return l;
}

std::vector<PayRow> five_people() {
    return {{"CA", "Ann", money("100.10")},
            {"CA", "Bob", money("200.25")},
            {"NV", "Cy", money("50.00")},
            {"NV", "Di", money("0.01")},
            {"UT", "Ed", money("10")}};
}

class ReportRunTest : public ::testing::Test {
  protected:
    ReportRunTest() : scope(session) {
        host.take_layout(pay_by_state());
        host.rows = five_people();
    }
    framework::ScriptedSession session;
    SessionScope scope;
    MemoryHost host;
};

TEST_F(ReportRunTest, GroupsPrintTheirOwnValuesAndTotalsWorkedByHand) {
    ASSERT_EQ(host.process_data(), kResponseCompleted) << host.error();
    ASSERT_EQ(host.PRINTPREVIEWQUEUE.size(), 1u);
    EXPECT_EQ(host.RECORDCOUNTER, 5u);
    const std::vector<std::string> expected = {
        "PAY BY STATE", "ACME PAVING",                                  // page header
        "CA",           "Ann",         "100.10", "Bob",      "200.25",  // California
        "CA total",     "300.35",      "2",      "150.18",              // 150.175 rounds up
        "NV",           "Cy",          "50.00",  "Di",       "0.01",   "NV total",
        "50.01",        "2",           "25.01",  // 25.005 rounds up
        "UT",           "Ed",          "10.00",  "UT total", "10.00",  "1",
        "10.00",        "ALL STATES",  "360.36", "0.01",     "200.25",
    };
    EXPECT_EQ(strings_of(host.PRINTPREVIEWQUEUE), expected);
    const std::vector<std::string> calls = {"open_view", "open_output", "preview_report", "close_view",
                                            "close_output"};
    EXPECT_EQ(host.calls, calls);
    EXPECT_EQ(host.pages_shown, 1u);
    EXPECT_EQ(host.REPORT, nullptr);
}

TEST_F(ReportRunTest, InnerGroupsCloseFirstAndRestartWhenTheOuterGroupChanges) {
    Layout l = new_layout("PayList", "Nested");
    l.bands = {
        {BandKind::GroupHeader, "StateHeader", 250, "PAY:State", false, {field("S", "PAY:State", 0)}},
        {BandKind::GroupHeader,
         "InitialHeader",
         250,
         "=SUB(PAY:Name, 1, 1)",
         false,
         {field("I", "=SUB(PAY:Name, 1, 1)", 500)}},
        {BandKind::Detail, "Detail", 250, {}, false, {field("Name", "PAY:Name", 1000)}},
        {BandKind::GroupFooter,
         "InitialFooter",
         250,
         "=SUB(PAY:Name, 1, 1)",
         false,
         {field("ISum", "PAY:Pay", 2000, TotalKind::Sum, "@n-12.2")}},
        {BandKind::GroupFooter,
         "StateFooter",
         250,
         "PAY:State",
         false,
         {field("SSum", "PAY:Pay", 4000, TotalKind::Sum, "@n-12.2")}},
    };
    host.take_layout(l);
    host.rows = {{"CA", "Ann", money("1")},
                 {"CA", "Amy", money("2")},
                 {"CA", "Bob", money("3")},
                 {"NV", "Bea", money("4")}};
    ASSERT_EQ(host.process_data(), kResponseCompleted) << host.error();
    const std::vector<std::string> expected = {"CA",   "A",    "Ann", "Amy", "3.00", "B",    "Bob",
                                               "3.00", "6.00", "NV",  "B",   "Bea",  "4.00", "4.00"};
    EXPECT_EQ(strings_of(host.PRINTPREVIEWQUEUE), expected);
}

TEST_F(ReportRunTest, ManyRowsRunOntoMorePagesWithTheHeaderOnEach) {
    host.rows.clear();
    for (int i = 0; i < 120; ++i)
        host.rows.push_back({i < 60 ? "AZ" : "CO", "P" + std::to_string(i), money("1.50")});
    ASSERT_EQ(host.process_data(), kResponseCompleted);
    ASSERT_GT(host.PRINTPREVIEWQUEUE.size(), 2u);
    for (const auto& page : host.PRINTPREVIEWQUEUE) {
        auto texts = texts_of(page);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front().text, "PAY BY STATE");
    }
    const auto all = strings_of(host.PRINTPREVIEWQUEUE);
    const std::vector<std::string> tail(all.end() - 4, all.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"ALL STATES", "180.00", "1.50", "1.50"}));
}

// A short page whose body holds three bands of 250 (besides a page footer).
Layout three_band_page(std::vector<LayoutBand> bands) {
    Layout l = new_layout("PayList", "Short pages");
    l.page.paper = report::kPaperCustom;
    l.page.height = 1800;
    for (const auto& b : bands)
        if (b.kind == BandKind::PageFooter) l.page.height += b.height;
    l.bands = std::move(bands);
    return l;
}

TEST_F(ReportRunTest, APageFooterTotalsOnlyItsOwnRowsAndAGroupHeaderKeepsWithItsFirstRow) {
    host.take_layout(three_band_page({
        {BandKind::Detail,
         "Detail",
         250,
         {},
         false,
         {field("Pay", "PAY:Pay", 2000, TotalKind::None, "@n-12.2")}},
        {BandKind::PageFooter,
         "PageFooter",
         250,
         {},
         false,
         {field("Sum", "PAY:Pay", 2000, TotalKind::Sum, "@n-12.2"),
          field("Count", "PAY:Pay", 3500, TotalKind::Count, "@n3")}},
    }));
    host.rows = {{"CA", "A", money("-50.00")}, {"CA", "B", money("-40.14")}, {"CA", "C", money("-10.00")},
                 {"CA", "D", money("5.00")},   {"CA", "E", money("20.00")},  {"CA", "F", money("1.00")}};
    ASSERT_EQ(host.process_data(), kResponseCompleted) << host.error();
    ASSERT_EQ(host.PRINTPREVIEWQUEUE.size(), 2u);
    EXPECT_EQ(strings_of({host.PRINTPREVIEWQUEUE[0]}),
              (std::vector<std::string>{"-50.00", "-40.14", "-10.00", "-100.14", "3"}));
    EXPECT_EQ(strings_of({host.PRINTPREVIEWQUEUE[1]}),
              (std::vector<std::string>{"5.00", "20.00", "1.00", "-74.14", "6"}));

    // the second state's header would be the last band of page 1
    host.take_layout(three_band_page({
        {BandKind::GroupHeader, "StateHeader", 250, "PAY:State", false, {field("S", "PAY:State", 0)}},
        {BandKind::Detail, "Detail", 250, {}, false, {field("Name", "PAY:Name", 1000)}},
    }));
    host.rows = {{"CA", "Ann", money("1")}, {"NV", "Cy", money("2")}, {"NV", "Di", money("3")}};
    ASSERT_EQ(host.process_data(), kResponseCompleted) << host.error();
    ASSERT_EQ(host.PRINTPREVIEWQUEUE.size(), 2u);
    EXPECT_EQ(strings_of({host.PRINTPREVIEWQUEUE[0]}), (std::vector<std::string>{"CA", "Ann"}));
    EXPECT_EQ(strings_of({host.PRINTPREVIEWQUEUE[1]}), (std::vector<std::string>{"NV", "Cy", "Di"}));
}

TEST_F(ReportRunTest, FiltersAreExpressionsOverTheBoundNames) {
    struct Case {
        const char* filter;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"", {"Ann", "Bob", "Cy", "Di", "Ed"}},
        {"PAY:State = 'NV' OR PAY:Pay >= 200", {"Bob", "Cy", "Di"}},
        {"NOT (PAY:State = 'CA') AND PAY:Pay * 2 > 1", {"Cy", "Ed"}},
        // "=" first: the expression's value is the filter.
        {"='PAY:State = ' & '''UT'''", {"Ed"}},
    };
    for (const auto& c : cases) {
        MemoryHost h;
        h.take_layout(pay_by_state());
        h.rows = five_people();
        h.FILTER = c.filter;
        ASSERT_EQ(h.process_data(), kResponseCompleted) << c.filter;
        std::vector<std::string> names;
        for (const auto& s : strings_of(h.PRINTPREVIEWQUEUE))
            for (const auto& row : h.rows)
                if (s == row.name) names.push_back(s);
        EXPECT_EQ(names, c.names) << c.filter;
    }
}

TEST_F(ReportRunTest, ABadFilterSaysWhyAndPassesNoRow) {
    session.expect_message("=PAY:State = (", BUTTON_OK);
    session.expect_message("No records found!", BUTTON_OK);
    host.FILTER = "=PAY:State = (";
    EXPECT_EQ(host.process_data(), kResponseCompleted);
    EXPECT_EQ(host.FILTER, "0 = 1");
    EXPECT_TRUE(host.PRINTPREVIEWQUEUE.empty());
    EXPECT_EQ(host.RECORDCOUNTER, 0u);
    EXPECT_TRUE(session.unused_expectations().empty());
    const auto transcript = session.message_transcript();
    ASSERT_EQ(transcript.size(), 2u);
    EXPECT_EQ(transcript[0].rfind("Error: ", 0), 0u) << "the failure's caption: " << transcript[0];
    EXPECT_NE(transcript[0].find(":|=PAY:State = ("), std::string::npos) << transcript[0];
}

TEST_F(ReportRunTest, APlainFilterOverAnUnboundNameSaysWhy) {
    const char* bad[] = {"PAY:Stat = 'CA'", "PAY:Pay >", "='PAY:Nmae = ''Ann'''"};
    for (const char* f : bad) {
        session.expect_message(f, BUTTON_OK);
        session.expect_message("No records found!", BUTTON_OK);
        MemoryHost h;
        h.take_layout(pay_by_state());
        h.rows = five_people();
        h.FILTER = f;
        h.process_data();
        EXPECT_EQ(h.FILTER, "0 = 1") << f;
    }
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(ReportRunTest, LayoutExpressionsReachNothingButTheBoundNames) {
    // Procedure names, files and commands are not names the layout can read.
    const char* refused[] = {"=RUN('rm -rf /')", "=PRINTPREVIEW()", "=REMOVE('pay.rpt')", "=PRE:SSN",
                             "=GLO:PREVIEWZOOM"};
    for (const char* f : refused) {
        session.expect_message(f, BUTTON_OK);
        session.expect_message("No records found!", BUTTON_OK);
        MemoryHost h;
        h.take_layout(pay_by_state());
        h.rows = five_people();
        h.FILTER = f;
        h.process_data();
        EXPECT_EQ(h.FILTER, "0 = 1") << f;
    }
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(ReportRunTest, ABadFieldExpressionStopsTheRunWithAMessage) {
    session.expect_message("The field Pay", BUTTON_OK);
    host.layout().band("Detail")->objects[1].text = "=PAY:Pay +";
    EXPECT_EQ(host.process_data(), kResponseCancelled);
    EXPECT_TRUE(host.PRINTPREVIEWQUEUE.empty());
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(ReportRunTest, AnEmptyRunMakesNoPages) {
    session.expect_message("No records found!", BUTTON_OK);
    host.rows.clear();
    EXPECT_EQ(host.process_data(), kResponseCompleted);
    EXPECT_TRUE(host.PRINTPREVIEWQUEUE.empty());
    EXPECT_EQ(host.pages_shown, 0u);
    EXPECT_EQ(host.calls.back(), "close_output");
}

TEST_F(ReportRunTest, APageThatLeavesNoRoomIsRefused) {
    session.expect_message("no room", BUTTON_OK);
    host.layout().page.top = 6000;
    host.layout().page.bottom = 6000;
    EXPECT_EQ(host.process_data(), kResponseCancelled);
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(ReportRunTest, TheWriterRemovesItsPageFilesWhenDestructed) {
    std::vector<std::string> pages;
    {
        MemoryHost h;
        h.take_layout(pay_by_state());
        h.rows = five_people();
        ASSERT_EQ(h.process_data(), kResponseCompleted);
        pages = h.PRINTPREVIEWQUEUE;
        ASSERT_FALSE(pages.empty());
        EXPECT_TRUE(file_exists(pages.front()));
    }
    EXPECT_FALSE(file_exists(pages.front()));
}

constexpr unsigned char kOnePixelPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
    0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
    0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Skips pictures whose source is an expression, as the hosts do.
class PictureHost : public MemoryHost {
  public:
    std::vector<std::string> asked;
    void set_image(LayoutObject& object) override {
        asked.push_back(object.name);
        if (!object.text.empty() && object.text.front() == '=') return;
        RuntimeReport::set_image(object);
    }
};

TEST_F(ReportRunTest, PicturesAreFoundInTheSearchFolderAndNeverAboveIt) {
    qal::testing::TempFolder folder;
    std::filesystem::create_directories(folder / "layouts");
    const std::string png(reinterpret_cast<const char*>(kOnePixelPng), sizeof kOnePixelPng);
    ASSERT_TRUE(qal::testing::plant_file((folder / "layouts" / "logo.png").string(), png).ok());
    ASSERT_TRUE(qal::testing::plant_file((folder / "secret.png").string(), png).ok());
    PictureHost h;
    h.SEARCHPATH = (folder / "layouts").string() + "\\";
    Layout l = pay_by_state();
    auto picture = [](const char* name, const char* file) {
        LayoutObject o;
        o.kind = ObjectKind::Image;
        o.name = name;
        o.text = file;
        o.at = {6000, 0, 300, 250};
        return o;
    };
    l.band("PageHeader")->objects.push_back(picture("Logo", "logo.png"));
    l.band("PageHeader")->objects.push_back(picture("Above", "..\\secret.png"));
    l.band("PageHeader")->objects.push_back(picture("Missing", "none.png"));
    l.band("PageHeader")->objects.push_back(picture("Computed", "=CompanyName & '.png'"));
    h.take_layout(l);
    h.rows = five_people();
    ASSERT_EQ(h.process_data(), kResponseCompleted) << h.error();
    EXPECT_EQ(h.asked, (std::vector<std::string>{"Logo", "Above", "Missing", "Computed"}));
    ASSERT_NE(h.image_file("Logo"), nullptr);
    EXPECT_EQ(*h.image_file("Logo"), (folder / "layouts" / "logo.png").string());
    EXPECT_EQ(h.image_file("Above"), nullptr);
    EXPECT_EQ(h.image_file("Missing"), nullptr);
    EXPECT_EQ(h.image_file("Computed"), nullptr);
    auto page = report::WmfPage::load(h.PRINTPREVIEWQUEUE.at(0));
    ASSERT_TRUE(page);
    EXPECT_EQ(report::read_page_images(*page), (std::vector<std::string>{*h.image_file("Logo")}));
}

TEST_F(ReportRunTest, AnObjectPastThePaperStopsTheRunWithAMessage) {
    session.expect_message("runs past the paper", BUTTON_OK);
    host.layout().band("Detail")->objects[1].at.x = 9000;
    EXPECT_EQ(host.process_data(), kResponseCancelled);
    EXPECT_TRUE(host.PRINTPREVIEWQUEUE.empty());
    EXPECT_TRUE(session.unused_expectations().empty());
}

// The writer's own output, for a host that does not replace it.
class PlainHost : public MemoryHost {
  public:
    void preview_report() override { RuntimeReport::preview_report(); }
};

TEST_F(ReportRunTest, TheWritersOwnOutputPreviewsWhenTheSwitchIsOn) {
    session.on_preview("Pay by State", report::PreviewAnswer{});
    PlainHost h;
    h.take_layout(pay_by_state());
    h.rows = five_people();
    ASSERT_EQ(h.process_data(), kResponseCompleted);
    EXPECT_TRUE(session.previews().empty());  // switch off: the pages wait in the queue
    h.PRINTPREVIEWFLAG = 1;
    ASSERT_EQ(h.process_data(), kResponseCompleted);
    EXPECT_EQ(session.previews(), (std::vector<std::string>{"Pay by State: 1 page"}));
}

TEST_F(ReportRunTest, TheSavedPrinterIsUsedWhenAsked) {
    const auto before = framework::printer_target();
    host.save_devmode("Back Office", "copies=3;landscape=1;paper=Legal");
    report_writer_settings().USESAVEDDEVMODE = 1;
    ASSERT_EQ(host.process_data(), kResponseCompleted);
    report_writer_settings().USESAVEDDEVMODE = 0;
    const auto used = framework::printer_target();
    framework::set_printer_target(before);
    EXPECT_EQ(used.printer, "Back Office");
    EXPECT_EQ(used.copies, 3);
    EXPECT_TRUE(used.landscape);
    EXPECT_EQ(used.paper, "Legal");
}

}  // namespace
}  // namespace qal::rw::testing

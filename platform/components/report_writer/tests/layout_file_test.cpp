// Layout files: saved and loaded back unchanged; damaged, foreign and newer files refused with a
// message; the field dictionary's text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <tuple>

#include "platform/components/report_writer/sample_layouts.h"
#include "platform/components/report_writer/tests/memory_host.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "testing/killed_writer.h"
#include "testing/temp_folder.h"

namespace qal::rw::testing {
namespace {

Layout every_kind_of_object() {
    Layout l = new_layout("PayList", "Pay by State");
    l.filter = "=PAY:Pay > 0";
    l.order = "+PAY:State,-PAY:Name";
    l.copies = 3;
    l.page = {report::kPaperCustom, 8000, 5000, report::Orientation::Landscape, 250, 300, 350, 400};
    l.font = {"Courier New", 9, report::rgb(0, 0, 128), report::FONT_BOLD};
    l.printer = {true, "Office Laser", "copies=2;landscape=1;paper=Letter"};
    l.bands.insert(l.bands.begin() + 1, {BandKind::GroupHeader, "StateHeader", 300, "PAY:State", true, {}});
    l.bands.push_back({BandKind::GroupFooter, "StateFooter", 300, "PAY:State", false, {}});
    l.bands.push_back({BandKind::ReportFooter, "Totals", 300, {}, false, {}});
    auto& detail = *l.band("Detail");
    detail.objects.push_back({ObjectKind::Text,
                              "Text1",
                              {10, 20, 1000, 200},
                              "Pay <&> \"quoted\"",
                              "",
                              {},
                              report::Align::Center,
                              TotalKind::None,
                              10,
                              report::kBlack,
                              report::kNoColor});
    detail.objects.push_back({ObjectKind::Field,
                              "Field1",
                              {1100, 0, 1200, 200},
                              "PAY:Pay",
                              "@n-12.2",
                              {"Arial", 8, 0, report::FONT_ITALIC},
                              report::Align::Right,
                              TotalKind::None,
                              10,
                              report::kBlack,
                              report::kNoColor});
    detail.objects.push_back({ObjectKind::Text,
                              "Blanks",
                              {0, 0, 100, 200},
                              "  ",
                              "",
                              {},
                              report::Align::Left,
                              TotalKind::None,
                              10,
                              report::kBlack,
                              report::kNoColor});
    detail.objects.push_back({ObjectKind::Line,
                              "Line1",
                              {0, 240, 7000, 0},
                              "",
                              "",
                              {},
                              report::Align::Left,
                              TotalKind::None,
                              20,
                              report::rgb(255, 0, 0),
                              report::kNoColor});
    detail.objects.push_back({ObjectKind::Box,
                              "Box1",
                              {0, 0, 7000, 250},
                              "",
                              "",
                              {},
                              report::Align::Left,
                              TotalKind::None,
                              5,
                              report::kBlack,
                              report::rgb(230, 230, 230)});
    detail.objects.push_back({ObjectKind::Image,
                              "Picture1",
                              {7100, 0, 400, 250},
                              "logo.png",
                              "",
                              {},
                              report::Align::Left,
                              TotalKind::None,
                              10,
                              report::kBlack,
                              report::kNoColor});
    l.band("StateFooter")
        ->objects.push_back({ObjectKind::Field,
                             "Field2",
                             {1100, 0, 1200, 200},
                             "PAY:Pay",
                             "@n-12.2",
                             {},
                             report::Align::Right,
                             TotalKind::Average,
                             10,
                             report::kBlack,
                             report::kNoColor});
    return l;
}

void write_file(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

TEST(LayoutFile, SavedAndLoadedBackUnchanged) {
    qal::testing::TempFolder folder;
    const Layout original = every_kind_of_object();
    const std::string path = (folder / "pay.rpt").string();
    ASSERT_EQ(save_layout_file(original, path), std::nullopt);
    auto loaded = load_layout_file(path);
    ASSERT_TRUE(std::holds_alternative<Layout>(loaded)) << std::get<std::string>(loaded);
    EXPECT_EQ(std::get<Layout>(loaded), original);
    // Saving what was loaded writes the same bytes.
    EXPECT_EQ(layout_to_xml(std::get<Layout>(loaded)), layout_to_xml(original));
    EXPECT_FALSE(file_exists(path + ".saving"));
}

TEST(LayoutFile, TheWriterTakesTheLayoutsMembersAndSavesThemBack) {
    qal::testing::TempFolder folder;
    const std::string path = (folder / "pay.rpt").string();
    ASSERT_EQ(save_layout_file(every_kind_of_object(), path), std::nullopt);
    framework::ScriptedSession session;
    SessionScope scope(session);
    MemoryHost w;
    w.FILENAME = path;
    ASSERT_TRUE(w.load_report());
    EXPECT_EQ(w.REPORTTYPE, "PayList");
    EXPECT_EQ(w.REPORTNAME, "Pay by State");
    EXPECT_EQ(w.FILTER, "=PAY:Pay > 0");
    EXPECT_EQ(w.ORDER, "+PAY:State,-PAY:Name");
    EXPECT_EQ(w.COPIES, 3);
    std::string printer, settings;
    ASSERT_TRUE(w.load_devmode(printer, settings));
    EXPECT_EQ(printer, "Office Laser");
    EXPECT_EQ(settings, "copies=2;landscape=1;paper=Letter");

    w.REPORTNAME = "Renamed";
    w.COPIES = 1;
    ASSERT_TRUE(w.save_devmode("Back Office", "copies=1"));
    const std::string other = (folder / "other.rpt").string();
    ASSERT_TRUE(w.save_as(other));
    EXPECT_EQ(w.FILENAME, other);
    auto again = load_layout_file(other);
    ASSERT_TRUE(std::holds_alternative<Layout>(again));
    EXPECT_EQ(std::get<Layout>(again).report_name, "Renamed");
    EXPECT_EQ(std::get<Layout>(again).copies, 1);
    EXPECT_EQ(std::get<Layout>(again).printer.printer, "Back Office");
    EXPECT_TRUE(session.message_transcript().empty());
}

TEST(LayoutFile, DamagedAndForeignFilesAreRefusedWithAMessage) {
    qal::testing::TempFolder folder;
    const std::string good = layout_to_xml(every_kind_of_object());
    std::string random(4096, '\0');
    std::mt19937 gen(27);
    for (char& c : random) c = static_cast<char>(gen() & 0xFF);
    std::string newer = good;
    newer.replace(newer.find("version=\"1\"", newer.find("reportLayout")), 11, "version=\"9\"");
    std::string bad_number = good;
    bad_number.replace(bad_number.find("height=\"300\""), 12, "height=\"3x0\"");
    std::string unknown_kind = good;
    unknown_kind.replace(unknown_kind.find("kind=\"Box\""), 10, "kind=\"Oval\"");
    std::string wide_picture = good;
    wide_picture.replace(wide_picture.find("picture=\"@n-12.2\""), 17, "picture=\"@s999999\"");
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "not a readable report layout"},
        {"random bytes", random, "not a readable report layout"},
        {"empty", "", "not a readable report layout"},
        {"another XML file", "<?xml version=\"1.0\"?><invoice/>", "not a report layout file"},
        {"newer", newer, "newer report writer"},
        {"bad number", bad_number, "is not a number"},
        {"unknown kind", unknown_kind, "unknown kind \"Oval\""},
        {"wide picture", wide_picture, "picture wider than 4096"},
    };
    for (const auto& c : cases) {
        const auto path = folder / "bad.rpt";
        write_file(path, c.bytes);
        framework::ScriptedSession session;
        session.expect_message("damaged", BUTTON_OK);
        SessionScope scope(session);
        MemoryHost w;
        w.FILENAME = path.string();
        w.REPORTNAME = "Kept";
        EXPECT_FALSE(w.load_report()) << c.what;
        EXPECT_NE(w.error().find(c.says), std::string::npos) << c.what << ": " << w.error();
        EXPECT_EQ(w.REPORTNAME, "Kept") << c.what;
        EXPECT_EQ(w.REPORTTYPE, "PayList") << c.what;
        EXPECT_FALSE(w.layout_ready()) << c.what;
        // Nothing runs from a layout that did not load.
        EXPECT_EQ(w.process_data(), kResponseCancelled) << c.what;
        EXPECT_TRUE(w.calls.empty()) << c.what;
        EXPECT_TRUE(session.unused_expectations().empty()) << c.what;
    }
}

TEST(LayoutFile, AMissingFileSaysSo) {
    framework::ScriptedSession session;
    session.expect_message("could not be read", BUTTON_OK);
    SessionScope scope(session);
    MemoryHost w;
    w.FILENAME = "/nonexistent-folder/none.rpt";
    EXPECT_FALSE(w.load_report());
    EXPECT_TRUE(session.unused_expectations().empty());
}

// A host's layout path or folder longer than its field: refused whole, said at the load, never
// read cut (a cut path names another file). At the field's width it is kept.
TEST(LayoutFile, APathLongerThanItsFieldIsSaidNotCut) {
    qal::testing::TempFolder folder;
    const std::string base = folder.path().string() + "/";
    const auto padded = [&](std::size_t size, std::string_view end) {
        return base + std::string(size - base.size() - end.size(), 'f') + std::string(end);
    };
    const std::string fits = padded(144, "/pay.rpt"), longer = padded(145, "/pay.rpt");
    std::filesystem::create_directories(std::filesystem::path(fits).parent_path());
    ASSERT_EQ(save_layout_file(every_kind_of_object(), fits), std::nullopt);
    {
        MemoryHost w;
        EXPECT_TRUE(w.set_layout_file(fits));
        EXPECT_TRUE(w.set_search_path(padded(128, "/")));
        EXPECT_TRUE(w.load_report());
    }
    for (const auto& [file, folder_path, said] :
         {std::tuple{longer, padded(128, "/"),
                     longer + " is longer than the 144 characters this field keeps"},
          std::tuple{fits, padded(129, "/"),
                     padded(129, "/") + " is longer than the 128 characters this field keeps"}}) {
        framework::ScriptedSession session;
        session.expect_message(said, BUTTON_OK);
        // load as and save as another file, too long: said, and the layout's file kept
        session.expect_message(longer + " is longer than the 144", BUTTON_OK);
        session.expect_message(longer + " is longer than the 144", BUTTON_OK);
        SessionScope scope(session);
        MemoryHost w;
        (void)w.set_layout_file(file);
        (void)w.set_search_path(folder_path);
        EXPECT_FALSE(w.load_report());
        const std::string kept = w.FILENAME.str();
        EXPECT_FALSE(w.load_as(longer));
        EXPECT_FALSE(w.save_as(longer));
        EXPECT_EQ(w.FILENAME.str(), kept);
        EXPECT_TRUE(session.unused_expectations().empty()) << said;
    }
}

// A caption pasted with control characters XML forbids is saved as XML any reader takes, the
// characters left out; a caption that is not proper UTF-8 is refused, the old file kept.
TEST(LayoutFile, ACaptionIsSavedAsXmlAllowsOrRefused) {
    qal::testing::TempFolder folder;
    const std::string path = (folder / "pay.rpt").string();
    Layout l = every_kind_of_object();
    LayoutObject& caption = l.band("Detail")->objects.front();
    caption.text = "Net\x01 Pay\x1f & \"Tips\"";
    caption.name = "Cap\x02tion";
    ASSERT_EQ(save_layout_file(l, path), std::nullopt);
    std::string out;
    EXPECT_EQ(run_and_capture({"xmllint", "--noout", path}, out, true), 0) << out;
    auto loaded = load_layout_file(path);
    ASSERT_TRUE(std::holds_alternative<Layout>(loaded)) << std::get<std::string>(loaded);
    EXPECT_EQ(std::get<Layout>(loaded).band("Detail")->objects.front().text, "Net Pay & \"Tips\"");
    EXPECT_EQ(std::get<Layout>(loaded).band("Detail")->objects.front().name, "Caption");

    Layout broken = every_kind_of_object();
    broken.band("Detail")->objects.front().text = "Jos\xc3";
    const std::optional<std::string> refused = save_layout_file(broken, path);
    ASSERT_NE(refused, std::nullopt);
    EXPECT_NE(refused->find("not proper UTF-8"), std::string::npos) << *refused;
    loaded = load_layout_file(path);
    ASSERT_TRUE(std::holds_alternative<Layout>(loaded));
    EXPECT_EQ(std::get<Layout>(loaded).band("Detail")->objects.front().name, "Caption");
}

TEST(LayoutFile, AFailedSaveLeavesTheOldFile) {
    qal::testing::TempFolder folder;
    const std::string path = (folder / "pay.rpt").string();
    ASSERT_EQ(save_layout_file(every_kind_of_object(), path), std::nullopt);
    EXPECT_NE(save_layout_file(new_layout("X", "Y"), (folder / "missing" / "pay.rpt").string()),
              std::nullopt);
    EXPECT_TRUE(std::holds_alternative<Layout>(load_layout_file(path)));
}

// A save cut short by a kill, or beside a link planted where a save once put its work: the
// layout is the old one or the new one whole, the link's file untouched, no work file left.
TEST(LayoutFile, ASaveIsWholeAndNeverWritesThroughALink) {
    qal::testing::TempFolder folder;
    const std::string path = (folder / "pay.rpt").string(), victim = (folder / "victim").string();
    write_file(victim, "theirs");
    ASSERT_EQ(save_layout_file(every_kind_of_object(), path), std::nullopt);
    std::filesystem::create_symlink(victim, path + ".saving");
    ASSERT_EQ(save_layout_file(new_layout("X", "Y"), path), std::nullopt);
    EXPECT_EQ(read_binary(victim).bytes, "theirs");
    EXPECT_TRUE(qal::testing::killed_while_writing(
        100, [&] { (void)save_layout_file(every_kind_of_object(), path); }));
    const auto kept = load_layout_file(path);
    ASSERT_TRUE(std::holds_alternative<Layout>(kept)) << std::get<std::string>(kept);
    EXPECT_EQ(std::get<Layout>(kept), new_layout("X", "Y"));
    std::filesystem::remove(path + ".saving");
    ASSERT_EQ(save_layout_file(every_kind_of_object(), path), std::nullopt);
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(e.path().filename().string().find("pay.rpt."), std::string::npos) << e.path();
}

// The sample given to a company that has none is copied whole, never through a link planted where
// a copy once put its work, and leaves no work file.
TEST(LayoutFile, TheSampleIsCopiedWholeBesideAPlantedLink) {
    qal::testing::TempFolder folder;
    const std::string file = "PrintEmployeeListVL.rpt";
    const std::string path = (folder / file).string(), victim = (folder / "victim").string();
    write_file(victim, "theirs");
    std::filesystem::create_symlink(victim, path + ".part");
    std::string why;
    ASSERT_TRUE(name_layout(folder.path().string(), file, why)) << why;
    EXPECT_EQ(read_binary(victim).bytes, "theirs");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    EXPECT_EQ(read_binary(path).bytes, read_binary(sample_layout(file)).bytes);
    EXPECT_TRUE(std::holds_alternative<Layout>(load_layout_file(path)));
    std::filesystem::remove(path + ".part");
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
}

TEST(LayoutFile, TheReportTypeCheckShowsTheDifferentTypeMessage) {
    framework::ScriptedSession session;
    session.expect_message("Different report type", BUTTON_OK);
    SessionScope scope(session);
    MemoryHost w;
    w.FILENAME = "C:\\Layouts\\pay.rpt   ";
    w.REPORTTYPE = "PrintStateEarningsVL";
    EXPECT_TRUE(w.check_report_type("PrintStateEarningsVL   "));
    EXPECT_FALSE(w.check_report_type("PrintPRCheckVL"));
    ASSERT_EQ(session.message_transcript().size(), 1u);
    EXPECT_EQ(
        session.message_transcript()[0],
        "Different report type: C:\\Layouts\\pay.rpt File contain report of type \"PrintStateEarningsVL\". "
        "Required report type: \"PrintPRCheckVL\"!");
    EXPECT_EQ(session.beeps(), 1);
}

TEST(Dictionary, NamesLabelsPicturesAndFolders) {
    auto parsed = parse_dictionary(kPayDictionary);
    ASSERT_TRUE(std::holds_alternative<Dictionary>(parsed));
    const auto& d = std::get<Dictionary>(parsed);
    ASSERT_EQ(d.entries.size(), 8u);
    EXPECT_EQ(d.entries[0].name, "PayList");
    const auto fields = d.fields();
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[2]->label, "Pay");
    EXPECT_EQ(fields[2]->picture, "@n-12.2");
    EXPECT_EQ(fields[2]->folder, "'Pay'");
    EXPECT_EQ(fields[3]->folder, "@Data");
    ASSERT_NE(d.field("pay:pay"), nullptr);
    EXPECT_EQ(d.field("PAY:Other"), nullptr);
}

TEST(Dictionary, BrokenTextsAreRefused) {
    const char* broken[] = {"Label|5|2|Name|@s3", "Label|5|2|Name|", "Label|x|2|Name|@s3|",
                            "Label|5||Name|@s3|"};
    for (const char* text : broken) {
        auto parsed = parse_dictionary(text);
        EXPECT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
    }
    EXPECT_TRUE(std::holds_alternative<Dictionary>(parse_dictionary("")));
}

}  // namespace
}  // namespace qal::rw::testing

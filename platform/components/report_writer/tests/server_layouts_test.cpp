// A server company's layouts: each station has a folder of its own naming the one schema, and the
// layouts of the company folder are kept on the server, so a layout one station designs every
// station prints; until one is saved, a station's own file serves; a layout outside the company
// folder stays a file.
#include <gtest/gtest.h>

#include "platform/components/report_writer/layout.h"
#include "platform/data/database.h"
#include "platform/data/file_bodies.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/runtime/files.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/runtime/whole_file.h"
#include "testing/temp_folder.h"

namespace qal::rw::testing {
namespace {

class ServerLayoutsTest : public ::testing::Test {
  protected:
    ServerLayoutsTest() : scope_(messages_) {}
    void SetUp() override {
        if (test::PostgresUrl().empty()) GTEST_SKIP() << test::kNoServer;
        schema_ = test::UsePostgres(station_a_.path());
        std::string why;
        ASSERT_TRUE(
            data::write_postgres_connection(station_b_.path().string(), test::PostgresUrl(), schema_, why))
            << why;
        at(station_a_);
    }
    void TearDown() override {
        data::close_thread_connection();
        if (!schema_.empty())
            (void)test::PostgresSql("public", "DROP SCHEMA IF EXISTS \"" + schema_ + "\" CASCADE");
    }
    static void at(const qal::testing::TempFolder& station) {
        data::close_thread_connection();
        ASSERT_TRUE(data::open_company(station.path().string()).ok()) << data::error();
    }
    static std::string check(const qal::testing::TempFolder& station) {
        return (station.path() / "PrintPRCheckVL.rpt").string();
    }
    static Layout titled(const char* title) {
        Layout l = new_layout("PayList", title);
        l.copies = 2;
        return l;
    }
    static std::string title_of(const std::string& path) {
        auto loaded = load_layout_file(path);
        if (auto* why = std::get_if<std::string>(&loaded)) return *why;
        return std::get<Layout>(loaded).report_name;
    }

    qal::testing::TempFolder station_a_, station_b_, elsewhere_;
    std::string schema_;
    ScriptedMessages messages_;
    SessionScope scope_;
};

TEST_F(ServerLayoutsTest, ALayoutOneStationSavesEveryStationReads) {
    // Each station's folder holds a layout file of its own, as the company was given it.
    ASSERT_TRUE(write_whole_file(check(station_a_), layout_to_xml(titled("Station A's file"))).ok());
    ASSERT_TRUE(write_whole_file(check(station_b_), layout_to_xml(titled("Station B's file"))).ok());
    EXPECT_EQ(title_of(check(station_a_)), "Station A's file");  // none saved yet: the file serves

    ASSERT_EQ(save_layout_file(titled("Designed at A"), check(station_a_)), std::nullopt);
    EXPECT_EQ(read_binary(check(station_a_)).bytes, layout_to_xml(titled("Station A's file")));
    at(station_b_);
    EXPECT_EQ(title_of(check(station_b_)), "Designed at A");
    auto loaded = load_layout_file(check(station_b_));
    ASSERT_TRUE(std::holds_alternative<Layout>(loaded));
    EXPECT_EQ(std::get<Layout>(loaded), titled("Designed at A"));

    ASSERT_EQ(save_layout_file(titled("Changed at B"), check(station_b_)), std::nullopt);
    at(station_a_);
    EXPECT_EQ(title_of(check(station_a_)), "Changed at B");
}

TEST_F(ServerLayoutsTest, ALayoutOutsideTheCompanyFolderStaysAFile) {
    const std::string path = (elsewhere_.path() / "Shared.rpt").string();
    ASSERT_EQ(save_layout_file(titled("Shared"), path), std::nullopt);
    EXPECT_EQ(read_binary(path).bytes, layout_to_xml(titled("Shared")));
    std::string why;
    const auto names = data::kept_body_names("", why);
    ASSERT_TRUE(names.has_value()) << why;
    EXPECT_TRUE(names->empty());
    EXPECT_EQ(title_of(path), "Shared");
}

}  // namespace
}  // namespace qal::rw::testing

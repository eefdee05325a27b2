// The saved figures of the federal forms of a server company, whose stations each have a folder of
// their own naming the one schema: what one station saves every station reads, two stations'
// saves of different forms both stand, and a station's own file found before the server kept any
// is taken over once as the company's.
#include <gtest/gtest.h>

#include "core/AttachmentFiles.h"
#include "core/FormFiguresFile.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"
#include "testing/module/fresh_company.h"
#include "testing/module/server_stations.h"
#include "testing/temp_folder.h"

#include <thread>
#include <vector>

#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"

namespace qal::reports::quarterly::forms {
namespace {

class FormFiguresStationsTest : public qal::testing::ModuleTest {
  protected:
    FormFiguresStationsTest() : ModuleTest({.postgres_url = qal::testing::test_server_url()}) {}
    void SetUp() override {
        if (qal::testing::test_server_url().empty())
            GTEST_SKIP() << "QALPR_PG_URL is not set: no PostgreSQL server to test against";
        stations_.set_up(company.folder().string());
        station_a_ = stations_.a();
    }
    void TearDown() override {
        if (stations_.is_set_up()) at_a();  // skipped before either station was set up
        ModuleTest::TearDown();
    }
    void at_a() { stations_.at_a(); }
    void at_b() { stations_.at_b(); }
    static void save(const char* section, const char* key, const char* value) {
        core::FormFiguresWriter w(section);
        w.text(key, value);
        w.amount("TotalPayments", Decimal::from_parts(1234567, 2));
        ASSERT_TRUE(w.save().ok()) << w.save().message;
    }

    qal::testing::ServerStations stations_;
    std::string station_a_;
};

TEST_F(FormFiguresStationsTest, WhatOneStationSavesTheOtherReads) {
    at_a();
    save("941", "ModCompanyName", "Harbor Line Builders, Inc.");
    at_b();
    const core::FormFiguresReader r941("941");
    EXPECT_EQ(r941.text("ModCompanyName"), "Harbor Line Builders, Inc.");
    EXPECT_EQ(r941.amount("TotalPayments").to_string(2), "12345.67");
    save("940", "Part7_Title", "Treasurer");  // another form, saved at the other station
    core::CoverageZipCodes zips;
    zips[0] = "43004";
    zips[12] = "43004-1234";
    ASSERT_TRUE(core::WriteCoverageZipCodes(7, zips).ok());

    at_a();
    EXPECT_EQ(core::FormFiguresReader("941").text("ModCompanyName"), "Harbor Line Builders, Inc.");
    EXPECT_EQ(core::FormFiguresReader("940").text("Part7_Title"), "Treasurer");
    EXPECT_EQ(core::ReadCoverageZipCodes(7)[12], "43004-1234");
    // Neither station's folder holds a file of its own.
    EXPECT_FALSE(file_exists(core::FormsIniFile()));
    EXPECT_FALSE(file_exists(join_path(stations_.b(), "forms.ini")));
}

TEST_F(FormFiguresStationsTest, AStationsOwnFileIsTakenOverOnceAsTheCompanys) {
    ASSERT_TRUE(write_whole_file(join_path(station_a_, "forms.ini"),
                                 "[941]\r\nModCompanyName=Harbor Line Builders\r\nTotalPayments=100.00\r\n")
                    .ok());
    ASSERT_TRUE(
        write_whole_file(join_path(stations_.b(), "forms.ini"), "[941]\nModCompanyName=Old Name\n").ok());
    at_a();
    EXPECT_EQ(core::FormFiguresReader("941").text("ModCompanyName"), "Harbor Line Builders");
    at_b();  // the company's figures now, not this station's old file
    EXPECT_EQ(core::FormFiguresReader("941").text("ModCompanyName"), "Harbor Line Builders");
    EXPECT_EQ(core::FormFiguresReader("941").amount("TotalPayments").to_string(2), "100.00");
    save("941", "ModCompanyName", "Harbor Line Builders, Inc.");
    at_a();
    EXPECT_EQ(core::FormFiguresReader("941").text("ModCompanyName"), "Harbor Line Builders, Inc.");
}

// Two stations saving at once, each its own form, many times: every save of each stands, none
// undoes the other's (each change is made under the company's lock).
TEST_F(FormFiguresStationsTest, SavesOfTwoStationsAtOnceNeverUndoEachOther) {
    at_a();
    std::vector<std::thread> stations;
    for (const char* section : {"941", "940"})
        stations.emplace_back([section] {
            ScriptedMessages messages;
            SessionScope scope(messages);
            for (int n = 1; n <= 12; ++n) {
                core::FormFiguresWriter w(section);
                w.count("Saved" + std::to_string(n), n);
                EXPECT_TRUE(w.save().ok()) << section << " " << n;
            }
            data::close_thread_connection();
        });
    for (std::thread& t : stations) t.join();
    for (const char* section : {"941", "940"}) {
        const core::FormFiguresReader r(section);
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(r.count("Saved" + std::to_string(n)), n) << section << " " << n;
    }
}

// The company's set-up kept in TarnockSetup.ini is the company's on the server, taken over once
// from the station's file; what a station sets in its own file stays there.
TEST_F(FormFiguresStationsTest, TheCompanysSetUpIsTheSameAtEveryStation) {
    ASSERT_TRUE(write_whole_file(join_path(station_a_, "TarnockSetup.ini"),
                                 "[Dornvale Tarnock]\nState Account Number=12-3456789\nAttachmentCaption=T\n")
                    .ok());
    const std::string b_file = join_path(stations_.b(), "TarnockSetup.ini");
    ASSERT_TRUE(write_whole_file(b_file, "[Dornvale Tarnock]\nState Account Number=99-0000000\n").ok());
    at_a();
    EXPECT_EQ(core::CompanySetupIni().read("Dornvale Tarnock", "State Account Number"), "12-3456789");
    at_b();
    EXPECT_EQ(core::TarnockSetupIniFile(), b_file);
    EXPECT_EQ(core::CompanySetupIni().read("Dornvale Tarnock", "State Account Number"), "12-3456789");
    EXPECT_EQ(core::CompanySetupIni().read("Dornvale Tarnock", "AttachmentCaption", "F"), "T");
    ASSERT_TRUE(core::CompanySetupIni().write("Dornvale Tarnock", "ALE", "1").ok());
    EXPECT_EQ(read_binary(b_file).bytes, "[Dornvale Tarnock]\nState Account Number=99-0000000\n");
    at_a();
    EXPECT_EQ(core::CompanySetupIni().read("Dornvale Tarnock", "ALE", "0"), "1");
}

}  // namespace
}  // namespace qal::reports::quarterly::forms

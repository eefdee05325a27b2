// A server company's attachments: each station has a folder of its own naming the one schema, and
// the contents are kept on the server, so what one station attaches every station opens; a
// removal sets the content aside on the server until its row has gone, and a content only one
// station's folder holds (from before) is said where it is, then taken onto the server.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data/database.h"
#include "platform/data/file_bodies.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/transaction.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/attachment_store.h"
#include "platform/siblings/stand_ins.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::siblings {
namespace {

namespace fs = std::filesystem;

class ServerAttachmentsTest : public ::testing::Test {
  protected:
    ServerAttachmentsTest() : scope_(session) {}
    void SetUp() override {
        if (test::PostgresUrl().empty()) GTEST_SKIP() << test::kNoServer;
        register_stand_ins();
        schema_ = test::UsePostgres(station_a.path());
        std::string why;
        ASSERT_TRUE(
            data::write_postgres_connection(station_b.path().string(), test::PostgresUrl(), schema_, why))
            << why;
        at(station_a);
    }
    void TearDown() override {
        data::close_thread_connection();
        if (!schema_.empty())
            (void)test::PostgresSql("public", "DROP SCHEMA IF EXISTS \"" + schema_ + "\" CASCADE");
        for (const auto& p : session.problems()) ADD_FAILURE() << p;
        for (const auto& e : session.unused_expectations()) ADD_FAILURE() << "not asked: " << e;
    }
    void at(const qal::testing::TempFolder& station) {
        data::close_thread_connection();
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "TEST";
        who.data_path = station.path().string();
        ASSERT_EQ(sign_in(who), 0) << data::error();
        ASSERT_TRUE(AttachmentsOnServer());
    }
    void call(const char* name) { (void)ProcedureTable::instance().call(name); }
    std::string source(const std::string& name, const std::string& bytes) {
        const std::string p = (files.path() / name).string();
        EXPECT_TRUE(qal::testing::plant_file(p, bytes).ok());
        return p;
    }
    std::uint32_t attach(const std::string& file) {
        IMG = ImagesRecord{};
        EXPECT_EQ(Access_Images().PrimeRecord(), data::Level::Benign);
        IMG.Type = "PREmp";
        IMG.NUMERICID = 7;
        IMG.CAPTION = "Licence scan";
        IMG.FILENAME = file;
        EXPECT_EQ(Access_Images().TryInsert(), data::Level::Benign);
        call("STOREIMAGEFILE");
        return IMG.RECORDID;
    }
    std::string extracted(std::uint32_t record) {
        IMG.RECORDID = record;
        EXPECT_EQ(Access_Images().TryFetch(IMG_KEYRECORDID), data::Level::Benign);
        PDFFILENAME.clear();
        call("EXTRACTIMAGEFILE");
        return PDFFILENAME.empty() ? std::string("(none)") : read_binary(PDFFILENAME).bytes;
    }
    static std::string name(std::uint32_t record) {
        char b[16];
        std::snprintf(b, sizeof b, "%08u", record);
        return b;
    }
    static std::vector<std::string> kept(const std::string& prefix = kAttachmentBodies) {
        std::string why;
        const auto names = data::kept_body_names(prefix, why);
        EXPECT_EQ(why, "");
        return names ? *names : std::vector<std::string>{};
    }
    static bool folder_holds_nothing() {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(AttachmentFolder(), ec))
            if (e.is_regular_file()) return false;
        return true;
    }

    qal::testing::TempFolder station_a, station_b, files;
    std::string schema_;
    framework::ScriptedSession session;
    SessionScope scope_;
};

TEST_F(ServerAttachmentsTest, WhatOneStationAttachesTheOtherOpens) {
    using namespace std::string_literals;
    const std::string content = "%PDF-1.4 licence\0\x01"s + std::string(70000, '\xff');
    const auto licence = attach(source("licence.pdf", content));
    const auto w4 = attach(source("w4.pdf", "%PDF-1.4 w4"));
    EXPECT_TRUE(folder_holds_nothing());  // kept on the server, nothing in this station's folder
    EXPECT_EQ(kept(), (std::vector<std::string>{"Attachments/" + name(licence), "Attachments/" + name(w4)}));

    at(station_b);
    EXPECT_EQ(extracted(licence), content);
    EXPECT_EQ(split_path(PDFFILENAME).extension, ".pdf");
    EXPECT_EQ(extracted(w4), "%PDF-1.4 w4");
    // a new content from this station replaces the one the other stored
    ASSERT_TRUE(StoreAttachment(w4, source("w4-2025.pdf", "%PDF-1.4 w4 2025")));
    at(station_a);
    EXPECT_EQ(extracted(w4), "%PDF-1.4 w4 2025");
    EXPECT_TRUE(folder_holds_nothing());
}

TEST_F(ServerAttachmentsTest, ARemovalIsSetAsideOnTheServerUntilItsRowHasGone) {
    const auto licence = attach(source("licence.pdf", "licence"));
    const auto w4 = attach(source("w4.pdf", "w4"));
    at(station_b);
    IMG.RECORDID = licence;
    ASSERT_EQ(Access_Images().TryFetch(IMG_KEYRECORDID), data::Level::Benign);
    call("REMOVEIMAGEFILE");  // its row's delete does not happen
    IMG.RECORDID = w4;
    ASSERT_EQ(Access_Images().TryFetch(IMG_KEYRECORDID), data::Level::Benign);
    call("REMOVEIMAGEFILE");
    ASSERT_EQ(Access_Images().TryDelete(), data::Level::Benign);
    EXPECT_EQ(kept(), (std::vector<std::string>{"Attachments/Removed/" + name(licence),
                                                "Attachments/Removed/" + name(w4)}));

    at(station_a);
    SweepRemovedAttachments();  // only what has no row goes
    EXPECT_EQ(kept(), (std::vector<std::string>{"Attachments/Removed/" + name(licence)}));
    EXPECT_EQ(extracted(licence), "licence");  // its row still wants it: back in its place
    EXPECT_EQ(kept(), (std::vector<std::string>{"Attachments/" + name(licence)}));
}

// A content stored before the company's files were kept on the server is in one station's folder
// alone: the other station is told where it is, never given nothing silently; once the station that
// holds it has opened it, it is on the server and no longer in that folder.
TEST_F(ServerAttachmentsTest, AContentOnlyOneStationsFolderHoldsIsSaidWhereThenShared) {
    const auto licence = attach(source("licence.pdf", "licence"));
    std::string why;
    ASSERT_TRUE(make_folder(AttachmentFolder()).ok());
    ASSERT_TRUE(qal::testing::plant_file(join_path(AttachmentFolder(), name(licence)), "licence").ok());
    ASSERT_TRUE(data::drop_body("Attachments/" + name(licence), why)) << why;

    at(station_b);
    session.expect_message(
        "is on file but neither on the company's server nor in this station's company folder", 1u);
    EXPECT_EQ(extracted(licence), "(none)");
    EXPECT_TRUE(session.unused_expectations().empty());

    at(station_a);
    EXPECT_EQ(extracted(licence), "licence");
    EXPECT_TRUE(folder_holds_nothing());
    at(station_b);
    EXPECT_EQ(extracted(licence), "licence");
}

// A content stored in a transaction that is rolled back goes with the row it was stored for.
TEST_F(ServerAttachmentsTest, AContentStoredInARolledBackSaveGoesWithIt) {
    const std::string file = source("licence.pdf", "licence");
    {
        data::Transaction save({&Access_Images()});
        ASSERT_TRUE(save);
        IMG = ImagesRecord{};
        ASSERT_EQ(Access_Images().PrimeRecord(), data::Level::Benign);
        IMG.Type = "PREmp";
        IMG.FILENAME = file;
        ASSERT_EQ(save.Insert(Access_Images()), data::Level::Benign);
        ASSERT_TRUE(StoreAttachment(IMG.RECORDID, file));
        ASSERT_EQ(save.Rollback(), data::Level::Benign);
    }
    EXPECT_TRUE(kept().empty());
}

}  // namespace
}  // namespace qal::siblings

// Stations of a server company signing in with logins of their own: the owner's login makes the
// company's tables, a clerk's login with the table grants reads and writes rows (its postings
// named to the other stations, its backup copies kept) and is never sent a statement that makes
// or changes a table; a login without the grants is told so in words a clerk can take to the
// office's administrator.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/file_bodies.h"
#include "platform/data/file_manager.h"
#include "platform/data/kept_ini.h"
#include "platform/data/lock_holder.h"
#include "platform/data/tests/data_fixture.h"
#include "platform/data/tests/test_records.h"
#include "platform/data/transaction.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/runtime/whole_file.h"

namespace qal::test {
namespace {

using data::Level;

constexpr const char* kRefused = "the server refused access to the company's tables (permission denied)";
constexpr const char* kPosting =
    "Carla Clerk (CLK) is posting timesheets; try again when the posting has finished";

// The test server's URL signing in as another login.
std::string AsLogin(const std::string& login) {
    std::string url = PostgresUrl();
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    const std::size_t from = scheme + 3;
    const std::size_t at = url.find('@', from);
    const std::size_t slash = url.find('/', from);
    if (at != std::string::npos && (slash == std::string::npos || at < slash)) url.erase(from, at + 1 - from);
    return url.insert(from, login + "@");
}

class StationLoginTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        if (IsSkipped()) return;
        if (!postgres()) GTEST_SKIP() << "logins of their own are the server's";
        const std::string id = std::to_string(::getpid());
        clerks_ = "qt_clerks_" + id;
        clerk_ = "qt_clerk_" + id;
        usage_only_ = "qt_usage_" + id;
        stranger_ = "qt_stranger_" + id;
        seen_ = "public.qt_ddl_" + id;
        const std::string s = "\"" + schema_ + "\"";
        // The owner's login (the fixture's) makes the tables: the files this test uses and a copy.
        ASSERT_EQ(Access_Person().TryOpen(), Level::Benign) << data::error();
        AddLine(1);
        ASSERT_EQ(Access_Line().CopyTo("LineBak"), Level::Benign) << data::error();
        // As the office's administrator sets them up: a group with the grants, a clerk's login in
        // it; a login that may see the schema only, and one that may not even that.
        ASSERT_EQ(Admin("CREATE ROLE " + clerks_ + " NOLOGIN; CREATE ROLE " + clerk_ + " LOGIN IN ROLE " +
                        clerks_ + "; CREATE ROLE " + usage_only_ + " LOGIN; CREATE ROLE " + stranger_ +
                        " LOGIN; GRANT USAGE ON SCHEMA " + s + " TO " + clerks_ + ", " + usage_only_ +
                        "; GRANT SELECT, INSERT, UPDATE, DELETE, TRIGGER ON ALL TABLES IN SCHEMA " + s +
                        " TO " + clerks_ + "; GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA " + s +
                        " TO " + clerks_),
                  "");
        roles_made_ = true;
        // Every statement that makes or changes anything, counted as the clerk's login sends it
        // (before the server decides whether to refuse it; a sequence outlives a rollback).
        ASSERT_EQ(
            Admin(
                "CREATE SEQUENCE " + seen_ + "; CREATE FUNCTION " + seen_ +
                "() RETURNS event_trigger LANGUAGE plpgsql SECURITY DEFINER AS $$ BEGIN IF session_user = '" +
                clerk_ + "' THEN PERFORM nextval('" + seen_ + "'); END IF; END $$; CREATE EVENT TRIGGER " +
                Trigger() + " ON ddl_command_start EXECUTE FUNCTION " + seen_ + "()"),
            "");
    }
    void TearDown() override {
        data::close_thread_connection();
        if (roles_made_) {
            (void)Admin("DROP EVENT TRIGGER IF EXISTS " + Trigger() + "; DROP FUNCTION IF EXISTS " + seen_ +
                        "(); DROP SEQUENCE IF EXISTS " + seen_);
            for (const std::string& role : {clerk_, usage_only_, stranger_, clerks_})
                (void)Admin("DROP OWNED BY " + role + " CASCADE; DROP ROLE " + role);
        }
    }
    static std::string Admin(const std::string& sql) { return PostgresSql("public", sql); }
    std::string Trigger() const { return "qt_ddl_" + std::to_string(::getpid()); }
    static void AddLine(std::uint32_t person) {
        Access_Line().Clear();
        LIN.PersonID = person;
        ASSERT_EQ(Access_Line().TryInsert(), Level::Benign) << data::error();
    }
    // A station's own folder naming the company's schema with the login.
    std::string Station(const qal::testing::TempFolder& folder, const std::string& login) {
        std::string why;
        EXPECT_TRUE(data::write_postgres_connection(folder.path().string(), AsLogin(login), schema_, why))
            << why;
        return folder.path().string();
    }
    // Statements the clerk's login sent that make or change something.
    int ClerkStatementsMaking() {
        data::close_thread_connection();
        const char* keys[] = {"dbname", nullptr};
        const std::string url = PostgresUrl();
        const char* values[] = {url.c_str(), nullptr};
        PGconn* c = PQconnectdbParams(keys, values, 1);
        PGresult* r =
            PQexec(c, ("SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM " + seen_).c_str());
        const int n = PQresultStatus(r) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(r, 0, 0)) : -1;
        PQclear(r);
        PQfinish(c);
        return n;
    }
    std::string clerks_, clerk_, usage_only_, stranger_, seen_;
    bool roles_made_ = false;
};

TEST_P(StationLoginTest, AClerksLoginWritesRowsNamedToOthersAndMakesNoTable) {
    qal::testing::TempFolder station;
    data::close_thread_connection();
    const std::string station_folder = Station(station, clerk_);
    const data::Outcome opened = data::open_company(station_folder);
    ASSERT_TRUE(opened.ok()) << opened.driver_message;
    AddLine(2);  // a row alone
    {
        const data::LockHolderText text(kPosting);
        data::UnitOfWork posting({&Access_Line()});
        ASSERT_TRUE(posting) << data::error();
        Access_Line().Clear();
        LIN.PersonID = 3;
        ASSERT_EQ(posting.Insert(Access_Line()), Level::Benign) << data::error();
        // Another station signed in with a clerk's login meets the posting, named.
        std::string told;
        std::thread other([&] {
            {
                ScriptedMessages messages;
                SessionScope scope(messages);
                data::UnitOfWork save(data::UnitOfWork::Quiet{}, {&Access_Person()}, 0);
                told = save ? "had the lock" : data::fileerror();
            }
            data::close_thread_connection();
        });
        other.join();
        EXPECT_EQ(told, kPosting);
        EXPECT_EQ(posting.Commit(), Level::Benign) << data::error();
    }
    LIN.LineID = 1;
    ASSERT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign) << data::error();
    LIN.Memo = "changed by the clerk";
    EXPECT_EQ(Access_Line().TryUpdate(), Level::Benign) << data::error();
    EXPECT_EQ(Access_Line().CopyTo("LineBak"), Level::Benign) << data::error();  // the backup, kept up
    EXPECT_EQ(Access_Line().Records(), 3);
    EXPECT_EQ(ClerkStatementsMaking(), 0);
    EXPECT_EQ(PostgresSql(schema_,
                          "DO $$ BEGIN IF (SELECT count(*) FROM \"LineBak\") <> 3 THEN RAISE 'copy "
                          "not kept'; END IF; END $$"),
              "");
}

// A key's index as an earlier program made it, without the row number after the key's columns:
// a clerk's station walks it as it is (the owner's next sign-in makes it again) and sends no
// statement that makes or changes it.
TEST_P(StationLoginTest, AClerkWalksAnEarlierProgramsIndexAndLeavesIt) {
    AddLine(1);
    const std::string old = "CREATE INDEX \"Line.KEYPERSONDATE\" ON \"Line\"(\"PersonID\", \"Date\")";
    ASSERT_EQ(PostgresSql(schema_, "DROP INDEX \"Line.KEYPERSONDATE\"; " + old), "");
    qal::testing::TempFolder station;
    data::close_thread_connection();
    ASSERT_TRUE(data::open_company(Station(station, clerk_)).ok());
    AddLine(1);
    Access_Line().Clear();
    LIN.PersonID = 1;
    Access_Line().Set(LIN_KEYPERSONDATE, LIN_KEYPERSONDATE, data::KeyBound{1});
    std::vector<std::uint32_t> lines;
    while (Access_Line().Next() == Level::Benign) lines.push_back(LIN.LineID);
    EXPECT_EQ(lines, (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(ClerkStatementsMaking(), 0);
    EXPECT_EQ(
        PostgresSql(schema_,
                    "DO $$ BEGIN IF pg_get_indexdef('\"Line.KEYPERSONDATE\"'::regclass) LIKE '%qal_row%' "
                    "THEN RAISE 'made again by the clerk'; END IF; END $$"),
        "");
}

// A company whose copies an older program made, its triggers noting rows one by one and the
// function today's triggers call not made yet: the clerk's station keeps the backup up to date
// without making anything, and makes it whole again with a trigger of the older kind.
TEST_P(StationLoginTest, AClerkKeepsTheCopiesAnOlderProgramMade) {
    ASSERT_EQ(
        PostgresSql(schema_,
                    "DROP FUNCTION \"_qal_copy_notes\"() CASCADE; CREATE TRIGGER \"Line.copy.LineBak\" AFTER "
                    "INSERT OR UPDATE OR DELETE ON \"Line\" FOR EACH ROW EXECUTE FUNCTION "
                    "\"_qal_copy_note\"('LineBak')"),
        "");
    qal::testing::TempFolder station;
    data::close_thread_connection();
    const data::Outcome opened = data::open_company(Station(station, clerk_));
    ASSERT_TRUE(opened.ok()) << opened.driver_message;
    const auto copied = [&](const char* memos) {
        return PostgresSql(schema_,
                           std::string("DO $$ BEGIN IF (SELECT string_agg(\"Memo\", ',' ORDER BY qal_row) "
                                       "FROM \"LineBak\") IS DISTINCT FROM '") +
                               memos + "' THEN RAISE 'copy not kept'; END IF; END $$");
    };
    LIN.LineID = 1;
    ASSERT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign) << data::error();
    LIN.Memo = "MMMMMMMMMMMMMMMMMMMM";
    ASSERT_EQ(Access_Line().TryUpdate(), Level::Benign) << data::error();
    AddLine(2);
    EXPECT_EQ(Access_Line().CopyTo("LineBak"), Level::Benign) << data::error();
    EXPECT_EQ(copied("MMMMMMMMMMMMMMMMMMMM,"), "");
    EXPECT_EQ(ClerkStatementsMaking(), 0);
    ASSERT_EQ(PostgresSql(schema_, "DELETE FROM \"LineBak\""), "");  // emptied: made whole
    ASSERT_TRUE(data::open_company(Station(station, clerk_)).ok());
    LIN.LineID = 2;
    ASSERT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign) << data::error();
    LIN.Memo = "Two";
    ASSERT_EQ(Access_Line().TryUpdate(), Level::Benign) << data::error();
    EXPECT_EQ(Access_Line().CopyTo("LineBak"), Level::Benign) << data::error();
    EXPECT_EQ(copied("MMMMMMMMMMMMMMMMMMMM,Two"), "");
    LIN.LineID = 1;
    ASSERT_EQ(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign) << data::error();
    ASSERT_EQ(Access_Line().TryDelete(), Level::Benign) << data::error();
    EXPECT_EQ(Access_Line().CopyTo("LineBak"), Level::Benign) << data::error();
    EXPECT_EQ(copied("Two"), "");
}

TEST_P(StationLoginTest, ALoginWithoutTheGrantsIsToldTheServerRefusedAccess) {
    for (const std::string* login : {&stranger_, &usage_only_}) {
        SCOPED_TRACE(*login);
        qal::testing::TempFolder station;
        data::close_thread_connection();
        const data::Outcome opened = data::open_company(Station(station, *login));
        std::string said = opened.driver_message;
        if (opened.ok()) {
            // the schema seen, its tables not: refused at the first read
            Access_Line().Clear();
            LIN.LineID = 1;
            EXPECT_NE(Access_Line().TryFetch(LIN_KEYLINEID), Level::Benign);
            EXPECT_EQ(data::errorcode(), data::kAccessDenied);
            said = data::fileerror();
        } else {
            EXPECT_EQ(opened.code, data::kAccessDenied);
        }
        EXPECT_EQ(said, kRefused);
        // as a window's message tells it
        EXPECT_NE(data::error().find(kRefused), std::string::npos) << data::error();
        EXPECT_NE(data::warning_error_text().find(kRefused), std::string::npos) << data::warning_error_text();
    }
}

// The owner has not signed in since the program came to keep the company's files on the server:
// the clerk's station reads what its own folder holds, and a change is refused in words that say
// who must sign in, leaving the station's file as it was; once the owner has, the change is made.
TEST_P(StationLoginTest, AClerkIsToldTheOwnerMustSignInBeforeTheServerKeepsFiles) {
    ASSERT_EQ(PostgresSql(schema_, "DROP TABLE \"_qal_file_bodies\""), "");
    // The owner's login is the test server's.
    const std::string url = PostgresUrl();
    const std::size_t from = url.find("://") + 3;
    const std::string owner = url.substr(from, url.find('@', from) - from);
    const std::string told =
        "the company's table _qal_file_bodies is not made yet or has an older layout: the "
        "company's owner (the login " +
        owner + ") must sign in once to bring the company's tables up to date";

    qal::testing::TempFolder station;
    data::close_thread_connection();
    const std::string station_folder = Station(station, clerk_);
    const std::string forms = station_folder + "/forms.ini";
    const std::string own = "[941]\nModCompanyName=Harbor Line Builders\n";
    ASSERT_TRUE(write_whole_file(forms, own).ok());
    const data::Outcome opened = data::open_company(station_folder);
    ASSERT_TRUE(opened.ok()) << opened.driver_message;

    const data::KeptIni ini(forms);
    EXPECT_EQ(ini.read("941", "ModCompanyName"), "Harbor Line Builders") << "the station's own file reads";
    const FileResult changed = ini.write("941", "ModCompanyName", "Harbor Line Builders, Inc.");
    EXPECT_FALSE(changed.ok());
    EXPECT_NE(changed.message.find(told), std::string::npos) << changed.message;
    EXPECT_EQ(read_binary(forms).bytes, own) << "nothing of the station's file lost";
    std::string why;
    EXPECT_FALSE(data::keep_body("Attachments/00000012", "%PDF-1.7 check 3003", why));
    EXPECT_NE(why.find(told), std::string::npos) << why;
    EXPECT_FALSE(data::kept_body("Attachments/00000012", why));
    EXPECT_EQ(why, "") << "nothing kept on the server: the station's folder serves";
    EXPECT_EQ(ClerkStatementsMaking(), 0);

    data::close_thread_connection();
    ASSERT_TRUE(data::open_company(folder_.path().string()).ok()) << data::error();  // the owner signs in
    // the grants on what the owner made, as the office's default privileges give them
    ASSERT_EQ(Admin("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA \"" + schema_ + "\" TO " +
                    clerks_),
              "");
    data::close_thread_connection();
    ASSERT_TRUE(data::open_company(station_folder).ok()) << data::error();
    const data::KeptIni again(forms);
    EXPECT_TRUE(again.write("941", "ModCompanyName", "Harbor Line Builders, Inc.").ok());
    EXPECT_EQ(again.read("941", "ModCompanyName"), "Harbor Line Builders, Inc.");
    EXPECT_TRUE(data::keep_body("Attachments/00000012", "%PDF-1.7 check 3003", why)) << why;
    EXPECT_EQ(ClerkStatementsMaking(), 0);
}

QAL_ON_EVERY_BACKEND(StationLoginTest);

}  // namespace
}  // namespace qal::test

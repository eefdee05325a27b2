// The paycheck printing window and its runs, driven through the scripted session: the lists,
// the preview, the print run answered both ways, the reprint and its undo, the cancel at the
// check stock, and the posting through the controller.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "paychecks/rows/CheckPrintRows.h"
#include "paychecks/tests/paycheck_fixture.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/PRCHist.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PostLog.h"
#include "platform/data/transaction.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/whole_file.h"
#include "testing/module/company_sql.h"

namespace qal::paychecks::testing {
namespace {

constexpr const char* kProperly = "Did all checks print properly?";
// A check date in the year the fixture posts its paychecks for.
constexpr const char* kRunDate = "06/20/2024";

Value run_row_builder(std::span<const Value>) {
    CREATEPRCPRINT();
    return Value{};
}
// The row builder itself in place of the fixture's (the format stays the fixture's).
void build_real_rows() {
    ProcedureTable::instance().remove("CREATEPRCPRINT");
    ProcedureTable::instance().add({"CREATEPRCPRINT", ProcedureKind::Process, "", &run_row_builder});
}

class PaycheckRunTest : public PaycheckFixture {
  protected:
    explicit PaycheckRunTest(const qal::testing::CompanyOptions& options = {}) : PaycheckFixture(options) {}
    void SetUp() override {
        add_employee(1, "Ann Able");
        add_employee(2, "Bob Baker");
        post_payroll({1, 2});
    }
    // Both paper prompts (check stock, then plain paper) answered Continue.
    void papers(int times = 1) {
        for (int i = 0; i < times; ++i) {
            session.next_window("SwapPaperWindow", [](WindowDriver& w) {
                EXPECT_EQ(w.title(), "Switch to Check Stock!");
                w.press("?CONTINUE");
            });
            session.next_window("SwapPaperWindow", [](WindowDriver& w) {
                EXPECT_EQ(w.title(), "Switch to Plain Paper!");
                w.press("?CONTINUE");
            });
        }
    }
    static std::vector<std::uint8_t> paid_marks() {
        std::vector<std::uint8_t> out;
        for (const auto& p : paychecks()) out.push_back(p.Paid);
        return out;
    }
    static long count_format_calls() {
        long n = 0;
        for (const auto& c : stand_in_calls()) n += c.procedure == "PrintPR6100";
        return n;
    }
};

TEST_F(PaycheckRunTest, TheUnpaidListHasOneEntryPerEmployeeNumberedFromTheNextCheck) {
    post_payroll({1}, 2);  // a second paycheck for Ann
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?AVLIST"), 2);
        EXPECT_EQ(w.cell("?AVLIST", 1, 3), "Ann Able");
        EXPECT_EQ(w.cell("?AVLIST", 1, 5), "5001");
        EXPECT_EQ(w.cell("?AVLIST", 2, 5), "5002");
        EXPECT_EQ(w.text("?TOTALCHECKS"), "2");
        EXPECT_EQ(w.text("?HIGHESTNUMBER"), "5002");
        EXPECT_FALSE(w.visible("?PAYLIST"));
        w.check("?MOD:SEPARATECHECKS", true);
        EXPECT_EQ(w.rows("?AVLIST"), 3);
        EXPECT_EQ(w.text("?HIGHESTNUMBER"), "5003");
        w.close();
    });
    (void)open("PaycheckOptions");
    Decimal ann;
    for (const auto& p : paychecks())
        if (p.EmployeeID == 1) ann += p.NetPay;
    EXPECT_FALSE(ann.is_zero());
}

TEST_F(PaycheckRunTest, PreviewShowsTheChecksAndKeepsNothing) {
    papers();
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.type("?CHECKDATE", kRunDate).press("?PREVIEW");
        EXPECT_TRUE(w.is_open());
        EXPECT_EQ(w.text("?FIRSTCHECK").find("5001") != std::string::npos, true);
        EXPECT_EQ(w.rows("?AVLIST"), 2);
        w.close();
    });
    (void)open("PaycheckOptions");
    EXPECT_EQ(called(), (std::vector<std::string>{"PrintPR6100", "CREATEPRCPRINT"}));
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{0, 0}));
    EXPECT_EQ(PREVIEWCHECKS, 0);
    EXPECT_EQ(count_rows(Access_CheckLog()), 0);
    EXPECT_FALSE(data::thread_backend()->in_transaction());
}

TEST_F(PaycheckRunTest, PrintPostsTheRunThroughTheControllerWithTheLedgerBalanced) {
    // A checking account of twelve characters reaches the controller whole.
    GLM = GLMasterRecord{};
    GLM.Account = "100000000012";
    GLM.Description = "Payroll checking";
    GLM.NextCheckNumber = 8001;
    ASSERT_EQ(Access_GLMaster().TryInsert(), Level::Benign);
    papers();
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.type("?LOC:CHECKINGACCOUNT", "100000000012");
        EXPECT_EQ(w.cell("?AVLIST", 1, 5), "5001");  // single changes do not renumber the list
        w.type("?CHECKDATE", kRunDate).press("?PRINT");
        EXPECT_FALSE(w.is_open());
    });
    (void)open("PaycheckOptions");
    EXPECT_EQ(ACCOUNTFIELD.clip(), "100000000012");
    const auto checks = paychecks();
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].Paid, 1);
    EXPECT_EQ(checks[0].CheckNo.clip(), "8001");
    EXPECT_EQ(checks[1].CheckNo.clip(), "8002");
    EXPECT_TRUE(ledger_total().is_zero());
    EXPECT_EQ(count_rows(Access_CheckLog()), 1);
    EXPECT_EQ(called().back(), "AttachPaycheckPDFs");
    // The run's PDFs go with the window.
    EXPECT_FALSE(file_exists(check_file("Paychecks.pdf")));
    EXPECT_FALSE(file_exists(check_file("Paycheck #8001.pdf")));
    EXPECT_FALSE(data::thread_backend()->in_transaction());
}

TEST_F(PaycheckRunTest, NoThenContinueWithoutReprintingPostsTheRun) {
    papers();
    session.expect_message(kProperly, std::string("&No"));
    session.next_window("CheckReprintWindow", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST1"), 2);
        w.press("?CONTINUE");
    });
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{1, 1}));
    EXPECT_EQ(count_format_calls(), 1);
    EXPECT_TRUE(ledger_total().is_zero());
}

TEST_F(PaycheckRunTest, ARangeReprintedPrintsAgainFromTheNextBlankForm) {
    papers();
    session.expect_message(kProperly, std::string("&No"));
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("CheckReprintWindow", [](WindowDriver& w) {
        w.type("?LASTGOODCHECK", "5001").type("?NEXTBLANKCHECK", "6001").press("?REPRINT");
    });
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    EXPECT_EQ(count_format_calls(), 2);
    const auto checks = paychecks();
    EXPECT_EQ(checks[0].CheckNo.clip(), "5001");
    EXPECT_EQ(checks[1].CheckNo.clip(), "6001");
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{1, 1}));
    EXPECT_TRUE(ledger_total().is_zero());
}

TEST_F(PaycheckRunTest, UndoInTheReprintWindowLeavesNothingOfTheRun) {
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.expect_message(kProperly, std::string("&No"));
    session.expect_message("Are you sure you want to Undo the check printing?", std::string("&Yes"));
    session.next_window("CheckReprintWindow", [](WindowDriver& w) { w.press("?CANCEL"); });
    const long ledger_rows = count_rows(Access_GLTrans());
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.type("?CHECKDATE", kRunDate).press("?PRINT");
        EXPECT_FALSE(w.is_open());
    });
    (void)open("PaycheckOptions");
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{0, 0}));
    EXPECT_EQ(count_rows(Access_CheckLog()), 0);
    EXPECT_EQ(count_rows(Access_GLTrans()), ledger_rows);
    EXPECT_FALSE(data::thread_backend()->in_transaction());
}

TEST_F(PaycheckRunTest, CancelAtTheCheckStockRollsBackAndTheWindowStays) {
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CANCEL"); });
    session.expect_message("Are you sure you want to cancel this|check run?", std::string("&No"));
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CANCEL"); });
    session.expect_message("Are you sure you want to cancel this|check run?", std::string("&Yes"));
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.type("?CHECKDATE", kRunDate).press("?PRINT");
        EXPECT_TRUE(w.is_open());
        EXPECT_EQ(w.rows("?AVLIST"), 2);
        w.close();
    });
    (void)open("PaycheckOptions");
    EXPECT_TRUE(called().empty());
    EXPECT_EQ(count_rows(Access_CheckLog()), 0);
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{0, 0}));
    EXPECT_FALSE(data::thread_backend()->in_transaction());
}

// A run that would print straight to a printer that is not there is told so once the papers are
// asked, before it holds the company or numbers a check.
TEST_F(PaycheckRunTest, NoPrinterIsToldBeforeTheRunHoldsAnything) {
    printer.there = false;
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.expect_message("No printer is set up for reports.", BUTTON_OK);
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.type("?CHECKDATE", kRunDate).press("?PRINT");
        EXPECT_TRUE(w.is_open());
        EXPECT_NE(w.text("?FIRSTCHECK").find("5001"), std::string::npos);
        w.close();
    });
    (void)open("PaycheckOptions");
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_TRUE(called().empty());
    EXPECT_EQ(count_rows(Access_CheckLog()), 0);
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{0, 0}));
    EXPECT_FALSE(data::thread_backend()->in_transaction());
}

// The row builder as the fixture has it, and what the run held while it built the rows.
ProcedureEntry g_fixture_rows;
bool g_rows_in_transaction = false;
std::string g_rows_holder_file, g_rows_holder;
Value rows_while_watched(std::span<const Value> args) {
    g_rows_in_transaction = data::thread_backend()->in_transaction();
    g_rows_holder = read_binary(g_rows_holder_file).bytes;
    return g_fixture_rows.fn(args);
}
// The fixture's row builder, watched: whether the run was in its transaction while it built the
// rows, and whom the holder file named.
void watch_rows(const std::string& holder_file) {
    auto& table = ProcedureTable::instance();
    g_fixture_rows = *table.find("CREATEPRCPRINT");
    g_rows_holder_file = holder_file;
    g_rows_in_transaction = false;
    g_rows_holder.clear();
    table.remove("CREATEPRCPRINT");
    table.add({"CREATEPRCPRINT", ProcedureKind::Process, "", &rows_while_watched});
}

// While the clerk loads the check stock the run holds no lock: another station saves an employee.
// While the checks print, the run's lock names its holder; at the plain paper the run is written
// and the lock given back.
TEST_F(PaycheckRunTest, AnotherStationSavesWhileTheClerkLoadsTheChecks) {
    session.next_window("SwapPaperWindow", [this](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Switch to Check Stock!");
        EXPECT_FALSE(data::thread_backend()->in_transaction());
        EXPECT_EQ(
            qal::testing::company_sql(company.folder(),
                                      "UPDATE \"PREmp\" SET \"LastName\" = 'Abel' WHERE \"EmployeeID\" = 1"),
            "");
        w.press("?CONTINUE");
    });
    const std::string holder = (company.folder() / "company.db.holder").string();
    watch_rows(holder);
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("SwapPaperWindow", [&](WindowDriver& w) {
        EXPECT_FALSE(data::thread_backend()->in_transaction());
        EXPECT_FALSE(file_exists(holder));
        EXPECT_EQ(
            qal::testing::company_sql(company.folder(),
                                      "UPDATE \"PREmp\" SET \"FirstName\" = 'Anne' WHERE \"EmployeeID\" = 1"),
            "");
        w.press("?CONTINUE");
    });
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    EXPECT_TRUE(g_rows_in_transaction);
    EXPECT_TRUE(g_rows_holder.ends_with("(ADM) is printing checks; try again when the run has finished"))
        << g_rows_holder;
    EXPECT_FALSE(file_exists(holder));
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{1, 1}));
    EXPECT_EQ(qal::testing::company_value(
                  company.folder(),
                  "SELECT \"FirstName\" || ' ' || \"LastName\" FROM \"PREmp\" WHERE \"EmployeeID\" = 1"),
              "Anne Abel");
    EXPECT_FALSE(data::thread_backend()->in_transaction());
}

// Another station, on a connection of its own, saves employee 1's e-mail address as the employee
// form frames a save, without waiting for the lock: "(saved)", or what it was told.
std::string other_station_saves_email(const std::string& email) {
    std::string told;
    std::thread([&] {
        ScriptedMessages messages;
        SessionScope scope(messages);
        {
            data::UnitOfWork save(data::UnitOfWork::Quiet{}, {&Access_PREmp()}, 0);
            PRE = PREmpRecord{};
            PRE.EmployeeID = 1;
            if (save && Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == data::Level::Benign) {
                PRE.Email = email;
                if (save.Update(Access_PREmp()) == data::Level::Benign &&
                    save.Commit() == data::Level::Benign)
                    told = "(saved)";
            }
            if (told.empty()) told = data::error();
        }
        data::close_thread_connection();
    }).join();
    return told;
}

// Two stations on each backend: while the clerk stands at the check-stock prompt the run holds no
// lock, and another station's save stays; while the checks print, a save is told who holds the
// company and what for.
class PaycheckRunStationsTest : public PaycheckRunTest, public ::testing::WithParamInterface<bool> {
  protected:
    std::vector<std::string> undo_after_a_reprint(const std::string& file);
    PaycheckRunStationsTest()
        : PaycheckRunTest({.postgres_url = GetParam() ? qal::testing::test_server_url() : std::string()}) {}
    void SetUp() override {
        if (GetParam() && qal::testing::test_server_url().empty())
            GTEST_SKIP() << "QALPR_PG_URL is not set: no PostgreSQL server to test against";
        PaycheckRunTest::SetUp();
    }
};

// A scripted session that lets another station act while the clerk reads a message.
class StationSession : public framework::ScriptedSession {
  public:
    std::function<void(const MessageRequest&)> while_asked;
    unsigned answer_message(const MessageRequest& m) override {
        if (while_asked) while_asked(m);
        return ScriptedSession::answer_message(m);
    }
};

// At the check stock, at "Did all checks print properly?" and at the plain paper the run holds no
// lock: another station's saves are written at once, the run's own writing stays.
TEST_P(PaycheckRunStationsTest, AnotherStationSavesAnEmployeeWhileTheClerkLoadsTheChecks) {
    StationSession stations;
    SessionScope scope(stations);
    std::string at_the_stock, at_the_question, at_the_plain_paper;
    stations.next_window("SwapPaperWindow", [&](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Switch to Check Stock!");
        at_the_stock = other_station_saves_email("ann@example.com");
        w.press("?CONTINUE");
    });
    stations.while_asked = [&](const MessageRequest& m) {
        if (m.text == kProperly) at_the_question = other_station_saves_email("ann@example.net");
    };
    stations.expect_message(kProperly, std::string("&Yes"));
    stations.next_window("SwapPaperWindow", [&](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Switch to Plain Paper!");
        at_the_plain_paper = other_station_saves_email("ann@example.org");
        w.press("?CONTINUE");
    });
    stations.next_window("PaycheckOptions",
                         [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    EXPECT_TRUE(stations.unused_expectations().empty());
    EXPECT_EQ(at_the_stock, "(saved)");
    EXPECT_EQ(at_the_question, "(saved)");
    EXPECT_EQ(at_the_plain_paper, "(saved)");
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{1, 1}));
    PRE = PREmpRecord{};
    PRE.EmployeeID = 1;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
    EXPECT_EQ(PRE.Email.clip(), "ann@example.org");
    EXPECT_TRUE(ledger_total().is_zero());
    EXPECT_FALSE(data::thread_backend()->in_transaction());
}

// The voucher paper is asked before the run takes the company's lock, as the check stock is:
// another station's save during the prompt is written at once.
TEST_P(PaycheckRunStationsTest, AnotherStationSavesWhileTheClerkLoadsTheVoucherPaper) {
    set_direct_deposit(2);
    deposit_account();
    std::string at_the_vouchers;
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.next_window("DDepPaperWindow", [&](WindowDriver& w) {
        at_the_vouchers = other_station_saves_email("ann@example.com");
        w.type("?VOUCHERNUMBER", "300").press("?CONTINUE");
    });
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    EXPECT_EQ(at_the_vouchers, "(saved)");
    const auto checks = paychecks();
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].CheckNo.clip(), "5001");
    EXPECT_EQ(checks[1].CheckNo.clip(), "DD300");
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{1, 1}));
}

// Another station, on a connection of its own, uses check and voucher numbers of the two cash
// accounts as its run's posting does: each account's next number goes past them.
void other_station_uses_numbers(long next_check, long next_voucher) {
    std::thread([&] {
        ScriptedMessages messages;
        SessionScope scope(messages);
        {
            data::UnitOfWork run(data::UnitOfWork::Quiet{}, {&Access_GLMaster()}, 0);
            ASSERT_TRUE(run);
            for (const auto& [account, voucher] :
                 {std::pair{posting::sample::kChecking, false}, std::pair{"1010", true}}) {
                GLM = GLMasterRecord{};
                GLM.Account = account;
                ASSERT_EQ(Access_GLMaster().TryFetch(GLM_KEYACCOUNT), data::Level::Benign);
                if (voucher)
                    GLM.NextVoucherNumber = static_cast<std::int64_t>(next_voucher);
                else
                    GLM.NextCheckNumber = static_cast<std::int64_t>(next_check);
                ASSERT_EQ(run.Update(Access_GLMaster()), data::Level::Benign);
            }
            ASSERT_EQ(run.Commit(), data::Level::Benign);
        }
        data::close_thread_connection();
    }).join();
}

// The numbers the window proposed are taken under the run's lock: a check and a voucher number
// another station's run used while the clerk stood at the paper prompts are never printed twice,
// and the clerk is told where the run's numbers start.
TEST_P(PaycheckRunStationsTest, NumbersAnotherStationUsedMeanwhileAreNeverPrintedTwice) {
    set_direct_deposit(2);
    deposit_account();
    GLM = GLMasterRecord{};
    GLM.Account = "1010";
    ASSERT_EQ(Access_GLMaster().TryFetch(GLM_KEYACCOUNT), Level::Benign);
    GLM.NextVoucherNumber = 300;
    ASSERT_EQ(Access_GLMaster().TryUpdate(), Level::Benign);
    session.next_window("SwapPaperWindow", [](WindowDriver& w) {
        other_station_uses_numbers(5003, 302);
        w.press("?CONTINUE");
    });
    session.next_window("DDepPaperWindow", [](WindowDriver& w) {
        EXPECT_NE(w.text("?VOUCHERNUMBER").find("300"), std::string::npos) << w.text("?VOUCHERNUMBER");
        w.press("?CONTINUE");
    });
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.expect_message(
        "Check 5001 was used by another station; this run's checks are numbered from 5003.", BUTTON_OK);
    session.expect_message(
        "Voucher 300 was used by another station; this run's vouchers are numbered from 302.", BUTTON_OK);
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        EXPECT_NE(w.text("?FIRSTCHECK").find("5001"), std::string::npos);
        w.type("?CHECKDATE", kRunDate).press("?PRINT");
    });
    (void)open("PaycheckOptions");
    EXPECT_TRUE(session.unused_expectations().empty()) << session.unused_expectations().front();
    const auto checks = paychecks();
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].CheckNo.clip(), "5003");
    EXPECT_EQ(checks[1].CheckNo.clip(), "DD302");
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{1, 1}));
    EXPECT_TRUE(ledger_total().is_zero());
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find('\n', at);
        out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

// Every row of every table of the company, by table, as another program reads them: the sqlite3
// library on the database file, psql on the server's schema.
std::map<std::string, std::vector<std::string>> company_rows(const std::filesystem::path& folder) {
    std::map<std::string, std::vector<std::string>> out;
    data::CompanyConnection connection;
    std::string why;
    EXPECT_TRUE(data::read_connection(folder.string(), connection, why)) << why;
    if (!connection.postgres) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open((folder / data::kDatabaseFileName).c_str(), &db), SQLITE_OK);
        std::vector<std::string> tables;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &s,
                           nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        for (const std::string& t : tables) {
            if (t.starts_with("sqlite_") || t.starts_with("_qal")) continue;
            sqlite3_prepare_v2(db, ("SELECT * FROM \"" + t + "\" ORDER BY rowid").c_str(), -1, &s, nullptr);
            auto& rows = out[t];
            while (sqlite3_step(s) == SQLITE_ROW) {
                std::string row;
                for (int c = 0; c < sqlite3_column_count(s); ++c) {
                    const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                    row += std::string(v ? v : "NULL") + "|";
                }
                rows.push_back(row);
            }
            sqlite3_finalize(s);
        }
        sqlite3_close(db);
        return out;
    }
    const auto psql = [&](const std::string& sql) {
        const std::string file = (folder / "rows.sql").string();
        EXPECT_TRUE(write_whole_file(file, sql).ok());
        std::string lines;
        if (FILE* p =
                ::popen(("psql -X -q -At -v ON_ERROR_STOP=1 -d '" + connection.pg.url + "' -f '" + file + "'")
                            .c_str(),
                        "r")) {
            char buffer[4096];
            while (std::fgets(buffer, sizeof buffer, p)) lines += buffer;
            EXPECT_EQ(::pclose(p), 0) << lines;
        }
        (void)remove_file(file);
        return lines;
    };
    const std::string schema = connection.pg.schema;
    std::string sql;
    for (const std::string& t :
         split_lines(psql("SELECT table_name FROM information_schema.tables WHERE table_schema = '" + schema +
                          "' AND table_type = 'BASE TABLE' AND table_name NOT LIKE '\\_qal%' ORDER BY 1;")))
        if (!t.empty())
            sql += "SELECT '" + t + "' || chr(9) || r::text FROM \"" + schema + "\".\"" + t +
                   "\" r ORDER BY qal_row;\n";
    for (const std::string& line : split_lines(psql(sql))) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos) out[line.substr(0, tab)].push_back(line.substr(tab + 1));
    }
    return out;
}

// The tables whose rows differ, with the first row that does.
std::vector<std::string> differing_tables(const std::map<std::string, std::vector<std::string>>& before,
                                          const std::map<std::string, std::vector<std::string>>& after) {
    std::vector<std::string> out;
    std::set<std::string> names;
    for (const auto& [t, rows] : before) names.insert(t);
    for (const auto& [t, rows] : after) names.insert(t);
    for (const std::string& t : names) {
        const auto b = before.find(t), a = after.find(t);
        const std::vector<std::string> none;
        const auto& br = b == before.end() ? none : b->second;
        const auto& ar = a == after.end() ? none : a->second;
        if (br == ar) continue;
        std::string first;
        for (std::size_t i = 0; i < std::max(br.size(), ar.size()); ++i) {
            const std::string x = i < br.size() ? br[i] : "(none)", y = i < ar.size() ? ar[i] : "(none)";
            if (x != y) {
                first = x + " -> " + y;
                break;
            }
        }
        out.push_back(t + ": " + first);
    }
    return out;
}

// A reprint is a run of its own: the checks after the last good one take the numbers of the next
// blank forms, on the paycheck and its ledger rows, the spoiled forms are logged, and the company
// is free again while the clerk looks the reprint over.
TEST_P(PaycheckRunStationsTest, AReprintGivesTheChosenChecksNewNumbersAndLogsTheSpoiledForms) {
    StationSession stations;
    SessionScope scope(stations);
    int asked = 0;
    std::string at_the_second_question;
    stations.while_asked = [&](const MessageRequest& m) {
        if (m.text == kProperly && ++asked == 2)
            at_the_second_question = other_station_saves_email("ann@example.com");
    };
    stations.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    stations.expect_message(kProperly, std::string("&No"));
    stations.next_window("CheckReprintWindow", [&](WindowDriver& w) {
        EXPECT_EQ(other_station_saves_email("ann@example.net"), "(saved)");
        w.type("?LASTGOODCHECK", "5001").type("?NEXTBLANKCHECK", "6001").press("?REPRINT");
    });
    stations.expect_message(kProperly, std::string("&Yes"));
    stations.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    stations.next_window("PaycheckOptions",
                         [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    EXPECT_TRUE(stations.unused_expectations().empty());
    EXPECT_EQ(at_the_second_question, "(saved)");
    EXPECT_EQ(count_format_calls(), 2);
    const auto checks = paychecks();
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].CheckNo.clip(), "5001");
    EXPECT_EQ(checks[1].CheckNo.clip(), "6001");
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{1, 1}));
    // Bob's payment rows carry the new number; none is left on the spoiled one.
    std::map<std::string, int> ledger_numbers;
    Access_GLTrans().Set();
    while (Access_GLTrans().Next() == Level::Benign)
        if (GLT.EmployeeID == 2) ++ledger_numbers[GLT.CheckNo.clip()];
    EXPECT_EQ(ledger_numbers.count("5002"), 0u);
    EXPECT_GT(ledger_numbers["6001"], 0);
    EXPECT_TRUE(ledger_total().is_zero());
    GLM = GLMasterRecord{};
    GLM.Account = posting::sample::kChecking;
    ASSERT_EQ(Access_GLMaster().TryFetch(GLM_KEYACCOUNT), Level::Benign);
    EXPECT_EQ(Decimal(GLM.NextCheckNumber), Decimal(6002));
    std::vector<std::string> spoiled;
    Access_PostLog().Set();
    while (Access_PostLog().Next() == Level::Benign)
        if (PLOG.Type.clip() == "S")
            spoiled.push_back(PLOG.Description.clip() + " " + Decimal(PLOG.Amount).to_string());
    ASSERT_EQ(spoiled.size(), 1u);
    EXPECT_EQ(spoiled[0], "Check 5002 spoiled: printed again as 6001 " + checks[1].NetPay.to_string());
    EXPECT_EQ(count_rows(Access_CheckLog()), 1);
    // The spoiled form's file is gone: the payment's stored PDF is the reprint's.
    EXPECT_EQ(attached_files(),
              (std::vector<std::string>{"Paycheck #5001.pdf", "Paycheck #6001.pdf", "Paychecks.pdf"}));
    EXPECT_FALSE(data::thread_backend()->in_transaction());
}

// A paycheck posted for Bob while the clerk stood at the reprint window is not his run's: the
// reprint of his check leaves it unpaid and unnumbered.
TEST_P(PaycheckRunStationsTest, APaycheckPostedSinceTheRunStaysOutOfItsReprint) {
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.expect_message(kProperly, std::string("&No"));
    session.next_window("CheckReprintWindow", [this](WindowDriver& w) {
        const int kind = POSTTYPE;
        post_payroll({2}, 2);
        POSTTYPE = kind;
        w.type("?LASTGOODCHECK", "5001").type("?NEXTBLANKCHECK", "6001").press("?REPRINT");
    });
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    const auto checks = paychecks();
    ASSERT_EQ(checks.size(), 3u);
    std::vector<std::string> bob;
    for (const auto& p : checks)
        if (p.EmployeeID == 2) bob.push_back(std::to_string(p.Paid) + " " + p.CheckNo.clip());
    EXPECT_EQ(bob, (std::vector<std::string>{"1 6001", "0 "}));
    EXPECT_TRUE(ledger_total().is_zero());
}

// Undo the Check Run, once the run is written: every row the run and its reprint wrote is put
// back, so another program reads the company's tables as they were before the run.
TEST_P(PaycheckRunStationsTest, UndoAfterTheRunIsWrittenLeavesTheTablesAsBefore) {
    std::map<std::string, std::vector<std::string>> before;
    session.next_window("SwapPaperWindow", [&](WindowDriver& w) {
        before = company_rows(company.folder());
        w.press("?CONTINUE");
    });
    session.expect_message(kProperly, std::string("&No"));
    session.next_window("CheckReprintWindow", [](WindowDriver& w) {
        w.type("?LASTGOODCHECK", "5001").type("?NEXTBLANKCHECK", "6001").press("?REPRINT");
    });
    session.expect_message(kProperly, std::string("&No"));
    session.expect_message("Are you sure you want to Undo the check printing?", std::string("&Yes"));
    std::map<std::string, std::vector<std::string>> after;
    session.next_window("CheckReprintWindow", [&](WindowDriver& w) {
        EXPECT_FALSE(data::thread_backend()->in_transaction());
        w.press("?CANCEL");
        EXPECT_FALSE(w.is_open());
        after = company_rows(company.folder());
    });
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.type("?CHECKDATE", kRunDate).press("?PRINT");
        EXPECT_FALSE(w.is_open());
    });
    (void)open("PaycheckOptions");
    ASSERT_FALSE(before.empty());
    EXPECT_GT(before["PRTrans"].size(), 0u);
    EXPECT_EQ(differing_tables(before, after), std::vector<std::string>{});
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{0, 0}));
    EXPECT_EQ(count_rows(Access_CheckLog()), 0);
    EXPECT_FALSE(file_exists(check_file("Paycheck #5001.pdf")));
    EXPECT_FALSE(data::thread_backend()->in_transaction());
}

// Another station voided one of the run's checks meanwhile (the void marks the paycheck with its
// reversal): the undo is refused, naming the check, nothing changes, and the clerk goes on.
TEST_P(PaycheckRunStationsTest, UndoIsRefusedWhenAnotherStationVoidedOneOfTheRunsChecks) {
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.expect_message(kProperly, std::string("&No"));
    session.expect_message("Are you sure you want to Undo the check printing?", std::string("&Yes"));
    session.expect_message("paycheck 5001 of employee 1 (Voided", BUTTON_OK);
    std::map<std::string, std::vector<std::string>> voided, refused;
    session.next_window("CheckReprintWindow", [&](WindowDriver& w) {
        std::thread([] {
            ScriptedMessages messages;
            SessionScope scope(messages);
            {
                data::UnitOfWork voiding(data::UnitOfWork::Quiet{}, {&Access_PRTrans()}, 0);
                ASSERT_TRUE(voiding);
                Access_PRTrans().Set();
                while (Access_PRTrans().Next() == Level::Benign)
                    if (PRTR.CheckNo.clip() == "5001") break;
                ASSERT_EQ(PRTR.CheckNo.clip(), "5001");
                PRTR.Voided = 999;
                ASSERT_EQ(voiding.Update(Access_PRTrans()), Level::Benign);
                ASSERT_EQ(voiding.Commit(), Level::Benign);
            }
            data::close_thread_connection();
        }).join();
        voided = company_rows(company.folder());
        w.press("?CANCEL");
        EXPECT_TRUE(w.is_open());
        refused = company_rows(company.folder());
        w.press("?CONTINUE");
    });
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_EQ(differing_tables(voided, refused), std::vector<std::string>{});
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{1, 1}));
    EXPECT_EQ(count_rows(Access_CheckLog()), 1);
    EXPECT_TRUE(ledger_total().is_zero());
    EXPECT_FALSE(data::thread_backend()->in_transaction());
}

// The account-reconciliation file of the checking account, set up as a clerk does: comma
// separated, in folder.
std::string set_up_reconciliation_file(const std::string& folder) {
    const std::string file = folder + "/reconcile.csv";
    std::filesystem::create_directories(folder);
    auto& l = Access_JCLimits();
    l.Set(JCL_KEYLIMITID);
    const bool kept = l.Next() == Level::Benign;
    if (!kept) {
        EXPECT_EQ(l.PrimeRecord(), Level::Benign);
    }
    JCL.Report = "AP Check Export";
    JCL.ReportTitle = "AP Check Export";
    JCL.Account = posting::sample::kChecking;
    JCL.Enabled = 1;
    JCL.ExportFormat = "C";
    JCL.ExportFile = file;
    EXPECT_EQ(kept ? l.Update() : l.Insert(), Level::Benign);
    return file;
}

// The file's rows as python's csv reader reads them, cells joined by "|"; "(absent)" when there
// is no file.
std::vector<std::string> reconciliation_rows(const std::string& file) {
    if (!file_exists(file)) return {"(absent)"};
    const std::string script =
        "import csv,sys\n"
        "for r in csv.reader(open(sys.argv[1], newline='')): print('|'.join(r))\n";
    std::string out;
    EXPECT_EQ(run_and_capture({"python3", "-c", script, file}, out), 0);
    std::vector<std::string> rows;
    for (std::size_t start = 0; start < out.size();) {
        const auto end = out.find('\n', start);
        rows.push_back(out.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return rows;
}

// A reprint of both checks: the reconciliation file names the new forms and none of the spoiled
// ones, the amounts as they were.
TEST_P(PaycheckRunStationsTest, AReprintWritesTheReconciliationFileAgainWithTheNewNumbers) {
    const std::string file = set_up_reconciliation_file(company.folder().string());
    std::vector<std::string> at_the_reprint;
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.expect_message(kProperly, std::string("&No"));
    session.next_window("CheckReprintWindow", [&](WindowDriver& w) {
        at_the_reprint = reconciliation_rows(file);
        w.choose("?REPRINTTYPE", "Reprint Selected Individual Checks");
        w.press("?ADDALL");
        EXPECT_EQ(w.rows("?LIST2"), 2);
        w.type("?NEXTBLANKCHECK:2", "6001").press("?REPRINT");
    });
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    EXPECT_TRUE(session.unused_expectations().empty());
    const auto checks = paychecks();
    ASSERT_EQ(checks.size(), 2u);
    const std::string ann = checks[0].NetPay.to_string(2), bob = checks[1].NetPay.to_string(2);
    EXPECT_FALSE(checks[0].NetPay.is_zero());
    EXPECT_EQ(at_the_reprint, (std::vector<std::string>{"5001|06/20/2024|" + ann + "|1|Ann Able",
                                                        "5002|06/20/2024|" + bob + "|2|Bob Baker"}));
    EXPECT_EQ(reconciliation_rows(file),
              (std::vector<std::string>{"6001|06/20/2024|" + ann + "|1|Ann Able",
                                        "6002|06/20/2024|" + bob + "|2|Bob Baker"}));
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A check run whose second check is reprinted, then undone at the question after the reprint; the
// reconciliation file's rows as they stood at the undo.
std::vector<std::string> PaycheckRunStationsTest::undo_after_a_reprint(const std::string& file) {
    std::vector<std::string> at_the_undo;
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.expect_message(kProperly, std::string("&No"));
    session.next_window("CheckReprintWindow", [](WindowDriver& w) {
        w.choose("?REPRINTTYPE", "Reprint Selected Individual Checks");
        w.select_row("?LIST1", 2).press("?ADD");
        w.type("?NEXTBLANKCHECK:2", "7001").press("?REPRINT");
    });
    session.expect_message(kProperly, std::string("&No"));
    session.expect_message("Are you sure you want to Undo the check printing?", std::string("&Yes"));
    session.next_window("CheckReprintWindow", [&](WindowDriver& w) {
        at_the_undo = reconciliation_rows(file);
        w.press("?CANCEL");
        EXPECT_FALSE(w.is_open());
    });
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.type("?CHECKDATE", kRunDate).press("?PRINT");
        EXPECT_FALSE(w.is_open());
    });
    (void)open("PaycheckOptions");
    EXPECT_TRUE(session.unused_expectations().empty());
    return at_the_undo;
}

// Undo the Check Run, after a reprint: the reconciliation file is as it was before the run, the
// earlier run's, or gone when the run made it.
TEST_P(PaycheckRunStationsTest, UndoLeavesTheReconciliationFileAsBeforeTheRun) {
    for (const bool earlier_run : {false, true}) {
        SCOPED_TRACE(earlier_run ? "after an earlier run" : "the first run");
        const std::string file =
            set_up_reconciliation_file(company.folder().string() + (earlier_run ? "/b" : "/a"));
        std::string before = "(absent)";
        if (earlier_run) {
            session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
            session.expect_message(kProperly, std::string("&Yes"));
            session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
            session.next_window("PaycheckOptions",
                                [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
            (void)open("PaycheckOptions");
            ASSERT_EQ(reconciliation_rows(file).size(), 2u);
            before = read_binary(file).bytes;
            post_payroll({1, 2}, 3);
        }
        const std::string first = earlier_run ? "5003" : "5001";
        const std::vector<std::string> at_the_undo = undo_after_a_reprint(file);
        // The reprint's number stood in the file until the undo.
        ASSERT_EQ(at_the_undo.size(), 2u);
        EXPECT_EQ(at_the_undo[0].substr(0, 5), first + "|");
        EXPECT_EQ(at_the_undo[1].substr(0, 5), "7001|");
        EXPECT_EQ(file_exists(file) ? read_binary(file).bytes : std::string("(absent)"), before);
    }
}

// Undo after a run of vouchers alone: the file is that run's (no payment drawn on the checking
// account), not the one of the run of checks before it.
TEST_P(PaycheckRunStationsTest, UndoAfterARunOfVouchersAloneLeavesThatRunsFile) {
    const std::string file = set_up_reconciliation_file(company.folder().string() + "/v");
    deposit_account();
    employee_account(1, "2", 2);
    for (const std::uint32_t id : {1u, 2u}) set_direct_deposit(id);
    // Even a run of vouchers alone asks for the check stock first.
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.next_window("DDepPaperWindow",
                        [](WindowDriver& w) { w.type("?VOUCHERNUMBER", "300").press("?CONTINUE"); });
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    ASSERT_TRUE(session.unused_expectations().empty()) << session.unused_expectations().front();
    ASSERT_EQ(paid_marks(), (std::vector<std::uint8_t>{1, 1}));
    ASSERT_TRUE(file_exists(file));
    const std::string of_the_vouchers = read_binary(file).bytes;
    EXPECT_EQ(of_the_vouchers, "");

    for (const std::uint32_t id : {1u, 2u}) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.DirectDeposit = 0;
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    }
    post_payroll({1, 2}, 3);
    EXPECT_EQ(undo_after_a_reprint(file).size(), 2u);
    EXPECT_EQ(file_exists(file) ? read_binary(file).bytes : std::string("(absent)"), of_the_vouchers);
}

INSTANTIATE_TEST_SUITE_P(Backends, PaycheckRunStationsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "PostgreSQL" : "SQLite";
                         });

// The checks are printed when the plain-paper prompt is cancelled: their forms are spent, so the
// window offers the number after them, and each is logged as spoiled.
TEST_F(PaycheckRunTest, CancelAtThePlainPaperKeepsThePrintedNumbersSpent) {
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("SwapPaperWindow", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Switch to Plain Paper!");
        w.press("?CANCEL");
    });
    session.expect_message("Are you sure you want to cancel this|check run?", std::string("&Yes"));
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        EXPECT_NE(w.text("?FIRSTCHECK").find("5001"), std::string::npos);
        w.type("?CHECKDATE", kRunDate).press("?PRINT");
        EXPECT_TRUE(w.is_open());
        EXPECT_NE(w.text("?FIRSTCHECK").find("5003"), std::string::npos) << w.text("?FIRSTCHECK");
        w.close();
    });
    (void)open("PaycheckOptions");
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{0, 0}));  // nothing was posted
    GLM = GLMasterRecord{};
    GLM.Account = posting::sample::kChecking;
    ASSERT_EQ(Access_GLMaster().TryFetch(GLM_KEYACCOUNT), Level::Benign);
    EXPECT_EQ(Decimal(GLM.NextCheckNumber), Decimal(5003));
    std::vector<std::string> logged;
    Access_PostLog().Set();
    while (Access_PostLog().Next() == Level::Benign)
        if (PLOG.Type.clip() == "S") logged.push_back(PLOG.Description.clip());
    EXPECT_EQ(logged,
              (std::vector<std::string>{"Check 5001 spoiled: the check run was cancelled after printing",
                                        "Check 5002 spoiled: the check run was cancelled after printing"}));
    // a second opening offers the number after the spent forms too
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        EXPECT_NE(w.text("?FIRSTCHECK").find("5003"), std::string::npos);
        w.close();
    });
    (void)open("PaycheckOptions");
}

TEST_F(PaycheckRunTest, CancelWhilePrintingLeavesNoLogRowOfARunThatDidNotHappen) {
    set_direct_deposit(2);
    // The lists were built before the deposit: the window rebuilds them at its start.
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.next_window("DDepPaperWindow", [](WindowDriver& w) {
        w.press("?CANCEL");
        EXPECT_TRUE(w.is_open());  // blank paper needs a first number even to cancel
        w.type("?VOUCHERNUMBER", "300").press("?CANCEL");
    });
    session.expect_message("Are you sure you want to cancel this|check run?", std::string("&Yes"));
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.type("?DDCASHACCOUNT", "1010");
        w.type("?CHECKDATE", kRunDate).press("?PRINT");
        EXPECT_TRUE(w.is_open());
        w.close();
    });
    // Direct deposits need a routing number on the cash account's bank row.
    ASSERT_NO_FATAL_FAILURE(deposit_account());
    (void)open("PaycheckOptions");
    EXPECT_EQ(count_rows(Access_CheckLog()), 0);
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{0, 0}));
}

TEST_F(PaycheckRunTest, ChecksAndVouchersAreAttachedThenRemovedWithTheWindow) {
    set_direct_deposit(2, "bob@example.com");
    ASSERT_EQ(Access_GLBank().PrimeRecord(), Level::Benign);
    GLBK.Account = "1010";
    GLBK.RoutingNumber = "123456780";
    ASSERT_EQ(Access_GLBank().TryInsert(), Level::Benign);
    PRE = PREmpRecord{};
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.DirectDepAccountNumber = "1";
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    PRDD = PRDDepRecord{};
    PRDD.RECORDID = 1;
    PRDD.EMPLOYEEID = 2;
    ASSERT_EQ(Access_PRDDep().TryInsert(), Level::Benign);
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.next_window("DDepPaperWindow",
                        [](WindowDriver& w) { w.type("?VOUCHERNUMBER", "300").press("?CONTINUE"); });
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    EXPECT_EQ(attached_files(), (std::vector<std::string>{"Paycheck #5001.pdf", "Paychecks.pdf",
                                                          "Voucher #DD300.pdf", "Vouchers.pdf"}));
    const auto checks = paychecks();
    EXPECT_EQ(checks[1].CheckNo.clip(), "DD300");
    EXPECT_EQ(checks[1].DirectDeposit, 1);
    EXPECT_TRUE(ledger_total().is_zero());
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::is_empty(CheckFileFolder(), ec));
}

// The run's vouchers are mailed after the posting when the user's set-up asks for it, and only then.
TEST_F(PaycheckRunTest, TheVouchersAreMailedAfterTheRunWhenTheUserAsks) {
    set_direct_deposit(2, "bob@example.com");
    deposit_account();
    for (const std::uint8_t asks : {0, 1}) {
        SCOPED_TRACE(asks ? "asked" : "not asked");
        if (asks) post_payroll({1, 2}, 2);
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), Level::Benign);
        USR.EmailVouchersAfterRun = asks;
        ASSERT_EQ(Access_UserFile().TryUpdate(), Level::Benign);
        stand_in_calls().clear();
        ReportFilter = "";
        DECIMALVARIABLE = Decimal(5);
        session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
        session.next_window("DDepPaperWindow", [asks](WindowDriver& w) {
            w.type("?VOUCHERNUMBER", asks ? "301" : "300").press("?CONTINUE");
        });
        session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
        session.expect_message(kProperly, std::string("&Yes"));
        session.next_window("PaycheckOptions", [](WindowDriver& w) {
            w.type("?DDCASHACCOUNT", "1010").type("?CHECKDATE", kRunDate).press("?PRINT");
        });
        (void)open("PaycheckOptions");
        std::vector<std::string> after;
        for (const auto& c : stand_in_calls())
            if (c.procedure == "AttachPaycheckPDFs" || c.procedure == "EmailVouchers")
                after.push_back(c.procedure);
        if (asks) {
            EXPECT_EQ(after, (std::vector<std::string>{"AttachPaycheckPDFs", "EmailVouchers"}));
            EXPECT_EQ(stand_in_calls().back().decimal, 0);
            EXPECT_EQ(ReportFilter.clip(), "Paychecks");
        } else {
            EXPECT_EQ(after, (std::vector<std::string>{"AttachPaycheckPDFs"}));
        }
    }
}

// Separate checks of one employee in one run: each stub's year to date holds the run's earlier
// checks (the prior figures take them only at the posting).
TEST_F(PaycheckRunTest, EverySeparateCheckOfOneEmployeeCountsTheRunsEarlierChecksInItsYearToDate) {
    build_real_rows();
    post_payroll({1}, 2);
    post_payroll({1}, 3);  // three unpaid paychecks of 1,000.00 for Ann
    papers();
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.check("?MOD:SEPARATECHECKS", true);
        w.type("?CHECKDATE", kRunDate).press("?PRINT");
    });
    (void)open("PaycheckOptions");
    std::vector<PRCHistRecord> ann;
    auto& h = Access_PRCHist();
    h.Set();
    while (h.Next() == Level::Benign)
        if (PRCH.EmployeeID == 1) ann.push_back(PRCH);
    ASSERT_EQ(ann.size(), 3u);
    const char* gross[] = {"1000", "2000", "3000"};
    Decimal net, deductions;
    for (std::size_t i = 0; i < ann.size(); ++i) {
        net += ann[i].NetPayWTD;
        deductions += ann[i].TotalDeductionsWTD;
        EXPECT_EQ(ann[i].TaxableWTD.value().to_string(), "1000") << i;
        EXPECT_EQ(ann[i].TaxableYTD.value().to_string(), gross[i]) << i;
        EXPECT_EQ(ann[i].TotalDeductionsYTD.value().to_string(), deductions.to_string()) << i;
        EXPECT_EQ(ann[i].NetPayYTD.value().to_string(), net.to_string()) << i;
    }
    EXPECT_FALSE(deductions.is_zero());
}

// A paycheck of an earlier period left unpaid prints its own period's end, not the run's.
TEST_F(PaycheckRunTest, AnEarlierPeriodsPaycheckPrintsItsOwnPeriodEnd) {
    build_real_rows();
    add_employee(3, "Cy Cole");
    posting::sample::SampleLine line;
    line.type = 6;
    line.amount = D("500.00");
    ASSERT_NE(posting::sample::write_timesheet(2, 3, make_date(6, 7, 2024), {line}), 0u);
    posting::sample::tag_batches({2});
    posting::PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
    CURRENTFISCALPERIOD = posting::sample::kPeriod;
    papers();
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    std::map<std::uint32_t, Day> ends;
    auto& h = Access_PRCHist();
    h.Set();
    while (h.Next() == Level::Benign) ends[PRCH.EmployeeID] = PRCH.PeriodEndDate;
    EXPECT_EQ(ends[1], make_date(6, 14, 2024));
    EXPECT_EQ(ends[3], make_date(6, 7, 2024));
}

TEST_F(PaycheckRunTest, WithTwoCopiesTheQuestionIsNeverAsked) {
    set_company_format("6100", 2);
    papers();
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{1, 1}));
}

TEST_F(PaycheckRunTest, AReadOnlyUserAndABusyColleagueAreRefused) {
    PRREADONLY = 1;
    session.expect_message("has read only privileges", BUTTON_OK);
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.type("?CHECKDATE", kRunDate).press("?PRINT");
        w.press("?ALIGNMENT");
        w.press("?EXPORTSETUP");
        w.close();
    });
    session.expect_message("has read only privileges", BUTTON_OK);
    session.expect_message("has read only privileges", BUTTON_OK);
    (void)open("PaycheckOptions");
    PRREADONLY = 0;
    add_user("BOB");
    NET = NetUserRecord{};
    NET.USERID = "BOB";
    NET.COMPANYID = COMPANYID.clip();
    ASSERT_EQ(Access_NetUser().TryFetch(NET_KEYUSERCOMPANY), Level::Benign);
    NET.ACTIVITY = "posting Timesheets";
    ASSERT_EQ(Access_NetUser().TryUpdate(), Level::Benign);
    session.expect_message("is posting Timesheets", BUTTON_OK);
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.type("?CHECKDATE", kRunDate).press("?PRINT");
        EXPECT_TRUE(w.is_open());
        w.close();
    });
    (void)open("PaycheckOptions");
    EXPECT_TRUE(called().empty());
}

TEST_F(PaycheckRunTest, TwoUsersRunsKeepTheirCheckPrintRowsApart) {
    for (const char* number : {"7001", "7002"}) {
        ASSERT_EQ(Access_PRCPrint().PrimeRecord(), Level::Benign);
        PRCP.UserID = "BOB";
        PRCP.CheckNumber = number;
        PRCP.EmployeeID = 1;
        ASSERT_EQ(Access_PRCPrint().TryInsert(), Level::Benign);
    }
    papers();
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    long bob = 0, adm = 0;
    auto& f = Access_PRCPrint();
    f.Set();
    while (f.Next() == Level::Benign) (PRCP.UserID.clip() == "BOB" ? bob : adm) += 1;
    EXPECT_EQ(bob, 2);
    EXPECT_EQ(adm, 2);
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{1, 1}));
}

TEST_F(PaycheckRunTest, AlignmentFromTheWindowCanMoveTheFirstCheckNumber) {
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
    session.next_window("SwapPaperWindow", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Switch to Plain Paper?");
        w.press("?CONTINUE");
    });
    session.expect_message("Do you wish to increase the Next |Available Check Number by 1?",
                           std::string("&Yes"));
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.press("?ALIGNMENT");
        EXPECT_NE(w.text("?FIRSTCHECK").find("5002"), std::string::npos);
        EXPECT_EQ(w.text("?HIGHESTNUMBER"), "5003");
        w.close();
    });
    (void)open("PaycheckOptions");
    EXPECT_EQ(stand_in_calls().at(1).decimal, 1);
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{0, 0}));
}

}  // namespace
}  // namespace qal::paychecks::testing

namespace qal::paychecks::testing {
namespace {

// Wages are taxed in the year they are paid: a check run pays only the paychecks posted for its
// check date's year and names the others; a check dated before the period it pays is asked about.
struct YearRuleCase {
    const char* name;
    Day bob_period_end;    // Ann's paycheck ends 06/14/2024
    const char* year_end;  // the posting's answer to the year-end question, if asked
    const char* check_date;
    std::vector<std::uint8_t> paid;  // Ann's, Bob's
    const char* refused;             // the message naming the paychecks left out, or ""
    const char* early = "";          // the check-date question and its answer ("&Yes" or "&No")
    // Bob's paycheck marked as taxed for a January check after its posting (the company has
    // no federal figures of 2025 to post one so).
    bool bob_for_january = false;
};

void PrintTo(const YearRuleCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckRunYearRule : public PaycheckRunTest, public ::testing::WithParamInterface<YearRuleCase> {
  protected:
    void SetUp() override {}  // each case posts its own paychecks
};

TEST_P(CheckRunYearRule, PaysOnlyThePaychecksOfTheCheckDatesYear) {
    const YearRuleCase& c = GetParam();
    build_real_rows();
    add_employee(1, "Ann Able");
    add_employee(2, "Bob Baker");
    post_payroll({1});
    posting::sample::SampleLine line;
    line.type = 6;
    line.amount = D("1000.00");
    ASSERT_NE(posting::sample::write_timesheet(2, 2, c.bob_period_end, {line}), 0u);
    if (*c.year_end) session.expect_message("Year-End Tax Calculation", std::string(c.year_end));
    posting::sample::tag_batches({2});
    posting::PostingControl();
    ASSERT_EQ(POSTTYPE, 99);
    if (c.bob_for_january) {
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign)
            if (PRTR.EmployeeID == 2) {
                PRTR.PayMonth = "J";
                ASSERT_EQ(tr.Update(), Level::Benign);
            }
    }
    const bool prints = std::find(c.paid.begin(), c.paid.end(), 1) != c.paid.end();
    if (*c.refused) session.expect_message("Paychecks of Another Year", std::string("&OK"));
    if (*c.early) session.expect_message("Check Date", std::string(c.early));
    if (prints) {
        papers();
        session.expect_message(kProperly, std::string("&Yes"));
    }
    session.next_window("PaycheckOptions", [&](WindowDriver& w) {
        w.type("?CHECKDATE", c.check_date).press("?PRINT");
        if (!prints) {
            EXPECT_TRUE(w.is_open());  // nothing printed: the window stays
            w.close();
        }
    });
    (void)open("PaycheckOptions");
    EXPECT_EQ(paid_marks(), c.paid);
    EXPECT_TRUE(ledger_total().is_zero());
    const auto said = session.message_transcript();
    const auto has = [&](const std::string& text) {
        return std::any_of(said.begin(), said.end(),
                           [&](const std::string& m) { return m.find(text) != m.npos; });
    };
    if (*c.refused) {
        EXPECT_TRUE(has(c.refused)) << ::testing::PrintToString(said);
    }
    if (*c.early) {
        EXPECT_TRUE(
            has("The check date 06/10/24 comes before the period end 06/14/24 of 1 paycheck. Print them "
                "anyway?"))
            << ::testing::PrintToString(said);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckRunYearRule,
    ::testing::Values(
        YearRuleCase{"BothOfTheCheckYear", make_date(6, 7, 2024), "", "06/20/2024", {1, 1}, ""},
        YearRuleCase{
            "NextYearsCheck",
            make_date(6, 7, 2024),
            "",
            "01/08/2025",
            {0, 0},
            "2 paychecks were posted for 2024 and cannot be paid with a check dated 01/08/2025; change "
            "the check date or post them again.||(1) Ann Able, period end 06/14/2024|(2) Bob Baker, "
            "period end 06/07/2024"},
        // Bob's December 2023 week taxed as a January check: paid only in 2024.
        YearRuleCase{
            "JanuaryMarkPaidInTheNewYear", make_date(12, 20, 2023), "&January", "06/20/2024", {1, 1}, ""},
        YearRuleCase{
            "JanuaryMarkInDecember",
            make_date(12, 20, 2023),
            "&January",
            "12/27/2023",
            {0, 0},
            "2 paychecks were posted for 2024 and cannot be paid with a check dated 12/27/2023; change the "
            "check date or post them again.||(1) Ann Able, period end 06/14/2024|(2) Bob Baker, period end "
            "12/20/2023"},
        YearRuleCase{
            "OnePaidOneLeftOut",
            make_date(12, 20, 2024),
            "&December",
            "12/27/2024",
            {1, 0},
            "1 paycheck was posted for 2025 and cannot be paid with a check dated 12/27/2024; change the "
            "check date or post it again.||(2) Bob Baker, period end 12/20/2024",
            "",
            true},
        YearRuleCase{"EarlyCheckAnsweredNo", make_date(6, 7, 2024), "", "06/10/2024", {0, 0}, "", "&No"},
        YearRuleCase{"EarlyCheckAnsweredYes", make_date(6, 7, 2024), "", "06/10/2024", {1, 1}, "", "&Yes"}),
    [](const ::testing::TestParamInfo<YearRuleCase>& i) { return std::string(i.param.name); });

class PaycheckListsTest : public PaycheckRunTest {
  protected:
    static void rename(std::uint32_t id, const char* first, const char* last) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.FirstName = first;
        PRE.LastName = last;
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    }
    // Ann's paycheck had its taxes figured for a January check; the posting period ends in December.
    static void january_check_in_a_december_period() {
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign) {
            if (PRTR.EmployeeID != 1) continue;
            PRTR.PayMonth = "J";
            ASSERT_EQ(tr.Update(), Level::Benign);
        }
        GLF = GLFISCALRecord{};
        GLF.FiscalPeriod = posting::sample::kPeriod;
        ASSERT_EQ(Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODUP), Level::Benign);
        GLF.EndDate = make_date(12, 31, year_of(today()));
        ASSERT_EQ(Access_GLFISCAL().TryUpdate(), Level::Benign);
    }
};

TEST_F(PaycheckListsTest, AJuniorTypedIntoTheLastNameSortsAfterTheFirstName) {
    rename(1, "Bo", "Smith");
    rename(2, "Al", "Smith Jr.");
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        EXPECT_EQ(w.cell("?AVLIST", 1, 3), "Al Smith Jr.");
        EXPECT_EQ(w.cell("?AVLIST", 2, 3), "Bo Smith");
        w.close();
    });
    (void)open("PaycheckOptions");
}

TEST_F(PaycheckListsTest, DirectDepositsAreMarkedUnlessPrintedChecksAreForced) {
    set_direct_deposit(2);
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        EXPECT_EQ(w.cell("?AVLIST", 1, 3), "Ann Able  (Check)");
        EXPECT_EQ(w.cell("?AVLIST", 2, 3), "Bob Baker  (Direct)");
        EXPECT_EQ(w.cell("?AVLIST", 2, 5), "DD0");
        EXPECT_EQ(w.text("?TOTALCHECKS"), "1");
        w.check("?INCLUDEVOUCHERSINCOUNT", true);
        EXPECT_EQ(w.text("?TOTALCHECKS"), "2");
        w.check("?FORCEPAYCHECKS", true);
        EXPECT_EQ(w.cell("?AVLIST", 2, 3), "Bob Baker");
        w.close();
    });
    (void)open("PaycheckOptions");
}

TEST_F(PaycheckListsTest, ChecksMarkedForTheOtherYearStayOutOfTheRun) {
    january_check_in_a_december_period();
    papers();
    session.expect_message("Proceed with Printing Authorized Checks?", std::string("&Proceed"));
    session.expect_message(kProperly, std::string("&Yes"));
    session.next_window("PaycheckOptions",
                        [](WindowDriver& w) { w.type("?CHECKDATE", kRunDate).press("?PRINT"); });
    (void)open("PaycheckOptions");
    EXPECT_EQ(paid_marks(), (std::vector<std::uint8_t>{0, 1}));
    EXPECT_TRUE(ledger_total().is_zero());
}

TEST_F(PaycheckListsTest, InSelectionModeARestrictedCheckCannotBeAdded) {
    january_check_in_a_december_period();
    session.expect_message("Check Must Be Posted to January", BUTTON_OK);
    session.expect_message("Some Checks Must Be Posted to January", BUTTON_OK);
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.check("?SELECTEMPLOYEES", true);
        EXPECT_TRUE(w.visible("?PAYLIST"));
        EXPECT_EQ(w.look("?AVLIST", 1, 3).fg, 0x808080);
        w.select_row("?AVLIST", 1).press("?ADD");
        EXPECT_EQ(w.rows("?PAYLIST"), 0);
        w.press("?ADDALL");
        EXPECT_EQ(w.rows("?PAYLIST"), 1);
        EXPECT_EQ(w.text("?TOTALCHECKS"), "1");
        w.double_click("?PAYLIST", 1);
        EXPECT_EQ(w.rows("?PAYLIST"), 0);
        w.check("?SELECTEMPLOYEES", false);
        EXPECT_FALSE(w.visible("?PAYLIST"));
        w.close();
    });
    (void)open("PaycheckOptions");
}

}  // namespace
}  // namespace qal::paychecks::testing

namespace qal::paychecks::testing {
namespace {

class PaycheckAnnouncementTest : public PaycheckRunTest {
  protected:
    static std::string alert() {
        return IniFile(join_path(clip(CONTROLPATH), "NetNotify.ini")).read(COMPANYID.str(), "Posting Alert");
    }
    static std::string activity(const char* user) {
        NET = NetUserRecord{};
        NET.USERID = user;
        NET.COMPANYID = COMPANYID.clip();
        return Access_NetUser().TryFetch(NET_KEYUSERCOMPANY) == Level::Benign ? NET.ACTIVITY.clip() : "?";
    }
};

TEST_F(PaycheckAnnouncementTest, TheWindowAnnouncesItselfAndWithdrawsOnClosing) {
    ADVISEPOSTING = 1;
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        EXPECT_EQ(alert(), "1");
        EXPECT_EQ(activity("ADM"), "printing Paychecks");
        w.close();
    });
    (void)open("PaycheckOptions");
    EXPECT_EQ(alert(), "0");
    EXPECT_EQ(activity("ADM"), "");
}

TEST_F(PaycheckAnnouncementTest, WithoutTheOtherUsersClearanceTheWindowClosesAtOnce) {
    ADVISEPOSTING = 2;
    add_user("BOB");
    NET = NetUserRecord{};
    NET.USERID = "BOB";
    NET.COMPANYID = COMPANYID.clip();
    ASSERT_EQ(Access_NetUser().TryFetch(NET_KEYUSERCOMPANY), Level::Benign);
    NET.ACTIVITY = "posting Timesheets";
    ASSERT_EQ(Access_NetUser().TryUpdate(), Level::Benign);
    const auto before = session.windows();  // the fixture's postings ran under their progress windows
    EXPECT_EQ(open("PaycheckOptions"), framework::RequestCancelled);
    EXPECT_EQ(activity("ADM"), "");
    EXPECT_EQ(session.windows(), before);
}

TEST_F(PaycheckAnnouncementTest, MessagesAreKeptBetweenSessionsToTheirStoredWidths) {
    const std::string all(255, 'a'), tagged(80, 't');
    session.next_window("PaycheckOptions", [&](WindowDriver& w) {
        w.type("?USERMESSAGE", all).type("?TAGGEDPAYCHECKMESSAGE", tagged).close();
    });
    (void)open("PaycheckOptions");
    session.next_window("PaycheckOptions", [](WindowDriver& w) { w.close(); });
    (void)open("PaycheckOptions");
    EXPECT_EQ(PaycheckModule().USERMESSAGE.clip(), all);
    EXPECT_EQ(PaycheckModule().TAGGEDPAYCHECKMESSAGE.clip(), std::string(60, 't'));
}

TEST_F(PaycheckAnnouncementTest, ChangedStubMessagesAreSavedToTheEmployeesWhenAsked) {
    session.expect_message("Save Changed Messages?", std::string("&Yes"));
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.select_row("?AVLIST", 2);
        EXPECT_EQ(w.text("?AVMESSAGE:PROMPT"), "Message for Bob Baker");
        w.type("?AVMESSAGE", "Happy birthday").close();
    });
    (void)open("PaycheckOptions");
    PRE = PREmpRecord{};
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    EXPECT_EQ(PRE.PaycheckMessage.clip(), "Happy birthday");
}

}  // namespace
}  // namespace qal::paychecks::testing

namespace qal::paychecks::testing {
namespace {

class PaycheckAccountsTest : public PaycheckRunTest {};

TEST_F(PaycheckAccountsTest, TheBankRowGetsDefaultAndALaserStockShowsThePrintHeight) {
    ASSERT_EQ(Access_GLBank().PrimeRecord(), Level::Benign);
    GLBK.Account = "1000";
    ASSERT_EQ(Access_GLBank().TryInsert(), Level::Benign);
    ASSERT_EQ(Access_GLBank().PrimeRecord(), Level::Benign);
    GLBK.Account = "1010";
    GLBK.CheckFormat = "6185M(b)";
    ASSERT_EQ(Access_GLBank().TryInsert(), Level::Benign);
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?PRINTHEIGHT"));
        EXPECT_EQ(PaycheckModule().CheckFormat.clip(), "6100");
        w.type("?LOC:CHECKINGACCOUNT", "1010");
        EXPECT_TRUE(w.visible("?PRINTHEIGHT"));
        EXPECT_EQ(PaycheckModule().CheckFormat.clip(), "6185M(b)");
        w.close();
    });
    (void)open("PaycheckOptions");
    GLBK = GLBankRecord{};
    GLBK.Account = "1000";
    ASSERT_EQ(Access_GLBank().TryFetch(GLBK_KEYACCOUNT), Level::Benign);
    EXPECT_EQ(GLBK.CheckFormat.clip(), "Default");
}

TEST_F(PaycheckAccountsTest, AFirstCheckNumberAlreadyPostedIsOnlyWarnedAbout) {
    ASSERT_EQ(Access_GLTrans().PrimeRecord(), Level::Benign);
    GLT.Account = "1000";
    GLT.CheckNo = "6001";
    ASSERT_EQ(Access_GLTrans().TryInsert(), Level::Benign);
    session.expect_message("Check Number 6001 for account 1000", std::string("&No"));
    session.expect_message("Check Number 6001 for account 1000", std::string("&Yes"));
    session.next_window("PaycheckOptions", [](WindowDriver& w) {
        w.type("?FIRSTCHECK", "6001");
        EXPECT_TRUE(Decimal(PaycheckModule().FIRSTCHECK).is_zero());
        w.type("?FIRSTCHECK", "6001");
        EXPECT_EQ(w.text("?HIGHESTNUMBER"), "6002");
        w.close();
    });
    (void)open("PaycheckOptions");
}

}  // namespace
}  // namespace qal::paychecks::testing

// The federal refresh from the shipped folder, a local server and the module's INI setting.
#include <algorithm>
#include <map>
#include <tuple>

#include "core/GlobalObjects.h"
#include "platform/runtime/procedures.h"
#include "setup/CreateFedTaxIni.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/ReadFedTaxFile.h"
#include "setup/tests/federal_fixture.h"
#include "testing/plant_file.h"

namespace qal::setup::testing {
namespace {

class FederalRefreshTest : public FederalTest {
  protected:
    // A complete, good file for the year, built from a shipped one.
    static std::string good_file(int year) { return shipped_file(2024, year); }
    static std::string path(int year) { return "/FedTax" + std::to_string(year) + ".ini"; }

    // What a year holds: its figures' stamp and every line of its tables.
    static std::string year_state(int year) {
        std::string out =
            load_year(year) ? std::to_string(PRTY.MODIFIEDDATE) + " " + PRTY.SSLIMIT.to_string() : "none";
        for (const auto& t : ReadFederalTables(year)) {
            out += "|" + t.name + ":" + std::to_string(t.id);
            for (const auto& l : ReadBracketLines(t.id)) out += "," + std::to_string(l.position);
        }
        return out;
    }
};

TEST_F(FederalRefreshTest, TheShippedFilesReplaceTheSeededYearsTheyCover) {
    RefreshFedTaxTables(0, ShippedFedTaxFolder());
    const int first = std::max(2019, this_year() - 5), last = std::min(2026, this_year() + 1);
    ASSERT_LE(first, last) << "the shipped files no longer cover the years refreshed";
    for (int year = first; year <= last; ++year) {
        ASSERT_TRUE(load_year(year)) << year;
        EXPECT_GT(PRTY.MODIFIEDDATE, 0) << year;
        EXPECT_EQ(line_count(year), 336u) << year;
        EXPECT_EQ(lines(year, "Head of Household", 2), std::vector<std::string>{});
    }
    if (first <= 2025 && 2025 <= last) {
        // Pre-2020 W-4 lines follow the standard tables; periods are the annual bounds spread over them.
        EXPECT_EQ(lines(2025, "Married", 2), lines(2025, "Married", 0));
        EXPECT_EQ(lines(2025, "Married", 1, "Daily").front(), "57.69@10");
        EXPECT_EQ(lines(2025, "Single", 0, "Monthly").front(), "533@10");
        ASSERT_TRUE(load_year(2025));
        EXPECT_EQ(PRTY.NONRESIDENTALIENAMOUNT, Decimal(10'700));
        EXPECT_EQ(PRTY.T2EMPLERATE, Decimal::from_text("4.9"));
        EXPECT_EQ(PRTY.T2EMPLRRATE, Decimal::from_text("13.1"));
    }
    if (first <= 2024 && 2024 <= last) {
        // The lines keep the published tentative amounts: 2024 Single, Step 2, 37% from 311,975.
        Decimal amount;
        for (const auto& t : ReadFederalTables(2024))
            if (t.name == "Single")
                for (const auto& l : ReadBracketLines(t.id))
                    if (l.schedule == 1 && l.pay_period == "Annual" && l.minimum == Decimal(311'975))
                        amount = l.amount;
        EXPECT_EQ(amount, Decimal::from_text("91823.63"));
    }
    if (first <= 2022 && 2022 <= last) {
        // The 2022 nonresident alien add-ons follow the published rule; the tier 2 base is the year's own.
        ASSERT_TRUE(load_year(2022));
        EXPECT_EQ(PRTY.NONRESIDENTALIENAMOUNT, Decimal(8'650));
        EXPECT_EQ(PRTY.NONRESIDENTALIENAMOUNT2020, Decimal(12'950));
        EXPECT_EQ(PRTY.T2EMPLELIMIT, Decimal(109'200));
        EXPECT_EQ(PRTY.T2EMPLRLIMIT, Decimal(109'200));
    }
}

TEST_F(FederalRefreshTest, EveryShippedFileIsACompleteFileOfItsYear) {
    for (int year = 2019; year <= 2026; ++year) {
        const auto read =
            ReadFedTaxFile(join_path(ShippedFedTaxFolder(), "FedTax" + std::to_string(year) + ".ini"));
        ASSERT_EQ(read.status, FedTaxFileStatus::Ok) << year << ": " << read.problem;
        EXPECT_EQ(read.data.tax_year, year);
        EXPECT_EQ(read.data.brackets.size(), 336u);
        EXPECT_EQ(read.data.effective_date, make_date(1, 1, year));
    }
}

// The Step 2 checkbox amounts are the Standard ones of the year, status and period halved, to
// the cent half up; the Standard ones rise from 0.
TEST_F(FederalRefreshTest, EveryShippedStep2AmountIsTheStandardAmountHalved) {
    for (int year = 2020; year <= 2026; ++year) {
        const auto read =
            ReadFedTaxFile(join_path(ShippedFedTaxFolder(), "FedTax" + std::to_string(year) + ".ini"));
        ASSERT_EQ(read.status, FedTaxFileStatus::Ok) << year << ": " << read.problem;
        std::map<std::tuple<std::string, std::string, int>, Decimal> standard;
        for (const auto& b : read.data.brackets)
            if (b.schedule == 0) standard[{b.table_name, b.pay_period, b.line}] = b.amount;
        std::size_t checked = 0;
        for (const auto& b : read.data.brackets) {
            if (b.schedule != 1) continue;
            SCOPED_TRACE(std::to_string(year) + " " + b.table_name + " " + b.pay_period + " " +
                         std::to_string(b.line));
            const Decimal s = standard.at({b.table_name, b.pay_period, b.line});
            EXPECT_EQ(s.is_zero(), b.line == 1);
            EXPECT_EQ(b.amount, (s / Decimal(2)).rounded(2));
            ++checked;
        }
        EXPECT_EQ(checked, 3u * 6u * 7u) << year;
    }
}

// Each bad answer leaves the year as it was; only a good file changes it.
TEST_F(FederalRefreshTest, OnlyAGoodFileOfTheYearAskedForIsTaken) {
    const int year = this_year();
    const std::string full = good_file(year);
    struct Case {
        const char* what;
        std::string reply;
        const char* message;  // expected refusal, or nullptr for none
        bool taken;
    };
    const Case cases[] = {
        {"another year", TinyServer::ok(good_file(year - 1)), "it is for the tax year", false},
        {"cut within a line", TinyServer::ok(full.substr(0, full.find("Weekly Table Minimum 4") + 10)),
         "last line does not end", false},
        {"cut after a line", TinyServer::ok(full.substr(0, full.find("Married Table Minimum 1"))),
         "is missing", false},
        {"error page with DOCTYPE", TinyServer::ok("<!DOCTYPE html><html><body>404</body></html>"), nullptr,
         false},
        {"error page", TinyServer::ok("<html><body>Server error</body></html>\n"), "is not a setting", false},
        {"error page without a line end", TinyServer::ok("<html><body>Server error</body></html>"),
         "last line does not end", false},
        {"error status", TinyServer::status(500, full), nullptr, false},
        {"empty answer", TinyServer::ok(""), "no \"Federal Taxes\" section", false},
        {"good file", TinyServer::ok(full), nullptr, true},
    };
    seed();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = year_state(year);
        TinyServer server({{"/zlink.tarnock", TinyServer::ok("")}, {path(year), c.reply}});
        if (c.message) session.expect_message(c.message, "OK");
        RefreshFedTaxTables(1, server.base());
        EXPECT_EQ(year_state(year) != before, c.taken);
        EXPECT_EQ(line_count(year), c.taken ? 336u : 56u);
    }
}

TEST_F(FederalRefreshTest, AValueThatIsNoNumberRefusesTheFile) {
    std::string file = good_file(this_year());
    const std::string from = "Medicare Rate=1.45";
    file.replace(file.find(from), from.size(), "Medicare Rate=1,45");
    seed();
    const std::string before = year_state(this_year());
    TinyServer server({{"/zlink.tarnock", TinyServer::ok("")}, {path(this_year()), TinyServer::ok(file)}});
    session.expect_message("\"Medicare Rate\" is not a number", "OK");
    RefreshFedTaxTables(1, server.base());
    EXPECT_EQ(year_state(this_year()), before);
}

// Each malformed file is refused with its reason; the year keeps what it had.
TEST_F(FederalRefreshTest, AFileWithAMissingOrImpossibleFigureIsRefused) {
    const int year = this_year();
    const std::string full = good_file(year);
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string f = full;
        const auto at = f.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) f.replace(at, from.size(), to);
        return f;
    };
    const auto line_of = [&](const std::string& key) {
        const auto at = full.find("\n" + key + "=") + 1;
        return full.substr(at, full.find('\n', at) - at + 1);
    };
    std::string cut = full;
    while (!cut.empty() && (cut.back() == '\n' || cut.back() == '\r')) cut.pop_back();
    cut.pop_back();  // "Rate 7=37" becomes "Rate 7=3"
    struct Case {
        const char* what;
        std::string file;
        const char* message;
    } cases[] = {
        {"cut inside its last value", cut, "last line does not end"},
        {"no wage limit", replaced(line_of("Social Security Wage Limit"), ""),
         "\"Social Security Wage Limit\" is missing"},
        {"no standard deduction", replaced(line_of("Single Standard Deduction"), ""),
         "\"Single Standard Deduction\" is missing"},
        {"Medicare beyond its field", replaced("Medicare Rate=1.45", "Medicare Rate=145"),
         "\"Medicare Rate\" is too large"},
        {"a negative amount", replaced("Unemployment Wage Limit=7000", "Unemployment Wage Limit=-7000"),
         "\"Unemployment Wage Limit\" is negative"},
        {"a negative bracket", replaced("Single Table Minimum 2=", "Single Table Minimum 2=-"),
         "out of range"},
        {"modified far ahead", replaced("Modified Date=", "Modified Date=9"), "far in the future"},
        {"a year past any",
         replaced("Tax Year=" + std::to_string(year), "Tax Year=" + std::to_string(4294967296LL + year)),
         "\"Tax Year\" is out of range"},
    };
    seed();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = year_state(year);
        TinyServer server({{"/zlink.tarnock", TinyServer::ok("")}, {path(year), TinyServer::ok(c.file)}});
        session.expect_message(c.message, "OK");
        RefreshFedTaxTables(1, server.base());
        EXPECT_EQ(year_state(year), before);
    }
    // the nonresident alien amounts alone may be left out
    std::string without = full;
    for (const char* key : {"Nonresident Alien Adjustment 2020", "Nonresident Alien Adjustment"}) {
        const auto at = without.find(std::string("\n") + key + "=") + 1;
        without.erase(at, without.find('\n', at) - at + 1);
    }
    TinyServer server({{"/zlink.tarnock", TinyServer::ok("")}, {path(year), TinyServer::ok(without)}});
    EXPECT_EQ(RefreshFedTaxTables(1, server.base()).refreshed, 1);
    ASSERT_TRUE(load_year(year));
    EXPECT_TRUE(PRTY.NONRESIDENTALIENAMOUNT.is_zero());
}

// A file saved by an editor that starts it with a byte-order mark reads as any other.
TEST_F(FederalRefreshTest, AByteOrderMarkIsNoPartOfTheFile) {
    const std::string file = (company.folder() / "FedTax.ini").string();
    ASSERT_TRUE(qal::testing::plant_file(file, "\xEF\xBB\xBF" + good_file(this_year())).ok());
    const auto read = ReadFedTaxFile(file);
    EXPECT_EQ(read.status, FedTaxFileStatus::Ok) << read.problem;
    EXPECT_EQ(read.data.tax_year, this_year());
}

TEST_F(FederalRefreshTest, TheFirstRefreshLoadsEveryShippedYear) {
    const auto done = RefreshFedTaxTables(0, ShippedFedTaxFolder());
    EXPECT_TRUE(done.reached);
    EXPECT_EQ(done.refreshed, 8);
    for (int year = 2019; year <= 2026; ++year) {
        ASSERT_TRUE(load_year(year)) << year;
        EXPECT_GT(PRTY.MODIFIEDDATE, 0) << year;
        EXPECT_EQ(line_count(year), 336u) << year;
    }
    // the Pre-2020 W-4 lines of 2020 are the file's, and not only Annual ones
    EXPECT_EQ(lines(2020, "Single", 2, "Weekly").front(), "73@10");
    ASSERT_TRUE(load_year(2019));
    EXPECT_EQ(PRTY.T2EMPLELIMIT, Decimal(98'700));
    // a later refresh finds nothing newer
    EXPECT_EQ(RefreshFedTaxTables(0, ShippedFedTaxFolder()).refreshed, 0);
}

TEST_F(FederalRefreshTest, AServerThatDoesNotAnswerChangesNothing) {
    seed();
    const std::string before = year_state(this_year());
    std::string address;
    { address = TinyServer(std::map<std::string, std::string>{}).base(); }  // closed again at once
    EXPECT_FALSE(RefreshFedTaxTables(1, address).reached);
    EXPECT_FALSE(RefreshFedTaxTables(1, "/no/such/folder").reached);
    // A server that answers but has no probe file is not used either.
    TinyServer server(
        std::map<std::string, std::string>{{path(this_year()), TinyServer::ok(good_file(this_year()))}});
    RefreshFedTaxTables(1, server.base());
    EXPECT_EQ(year_state(this_year()), before);
}

// Without its files the refresh seeds no year: a year of figures without brackets pays no one right.
TEST_F(FederalRefreshTest, ASourceThatDoesNotAnswerSeedsNoYear) {
    ASSERT_EQ(year_rows(), 0);
    EXPECT_FALSE(RefreshFedTaxTables(1, "/no/such/folder").reached);
    EXPECT_EQ(year_rows(), 0);
    EXPECT_EQ(UnreachedFedTaxSource(ShippedFedTaxFolder()),
              "The shipped tax files are missing from " + ShippedFedTaxFolder() + ".");
    EXPECT_EQ(UnreachedFedTaxSource("/no/such/folder"), "Could not reach /no/such/folder.");
}

// Files fetched from the server show the download wait window; files read from a folder show none.
TEST_F(FederalRefreshTest, EachFileFetchedShowsTheDownloadWaitWindow) {
    const auto waits = [this] {
        const auto& opened = session.opened();
        return std::count(opened.begin(), opened.end(), "DownloadFileWindow");
    };
    RefreshFedTaxTables(1, ShippedFedTaxFolder());
    EXPECT_EQ(waits(), 0);
    TinyServer server({{"/zlink.tarnock", TinyServer::ok("")},
                       {path(this_year()), TinyServer::ok(good_file(this_year()))}});
    RefreshFedTaxTables(1, server.base());
    EXPECT_GE(waits(), 2);  // the probe and at least the year served
    EXPECT_EQ(line_count(this_year()), 336u);
}

// A forced refresh writes again only the tables whose lines the file changes: the same file
// leaves every table's lines where they are (Head of Household's, which has no pre-2020 lines,
// too); a file with one Head of Household bracket changed writes that table alone.
TEST_F(FederalRefreshTest, OnlyTheTablesAFileChangesAreWrittenAgain) {
    const std::string same = good_file(this_year());
    std::string changed = same;
    const std::string from = "\nHead of Household Table Minimum 2=";
    const std::size_t at = changed.find(from) + from.size();
    ASSERT_NE(at, std::string::npos + from.size());
    const std::size_t end = changed.find('\n', at);
    changed.replace(at, end - at, std::to_string(std::stol(changed.substr(at, end - at)) + 10));
    const auto first_lines = [&] {
        std::map<std::string, std::int64_t> first;
        for (const char* name : {"Single", "Married", "Head of Household"})
            first[name] = ReadBracketLines(table(this_year(), name)->id).front().position;
        return first;
    };
    TinyServer server({{"/zlink.tarnock", TinyServer::ok("")}, {path(this_year()), TinyServer::ok(same)}});
    RefreshFedTaxTables(1, server.base());
    const auto single = lines(this_year(), "Single", 2);
    const auto before = ReadFederalTables(this_year());
    const auto written = first_lines();
    RefreshFedTaxTables(1, server.base());
    const auto after = ReadFederalTables(this_year());
    ASSERT_EQ(after.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(after[i].id, before[i].id);
    EXPECT_EQ(first_lines(), written);
    EXPECT_EQ(lines(this_year(), "Single", 2), single);
    EXPECT_EQ(line_count(this_year()), 336u);

    TinyServer other({{"/zlink.tarnock", TinyServer::ok("")}, {path(this_year()), TinyServer::ok(changed)}});
    RefreshFedTaxTables(1, other.base());
    const auto now = first_lines();
    EXPECT_EQ(now.at("Single"), written.at("Single"));
    EXPECT_EQ(now.at("Married"), written.at("Married"));
    EXPECT_NE(now.at("Head of Household"), written.at("Head of Household"));
    EXPECT_EQ(line_count(this_year()), 336u);
}

TEST_F(FederalRefreshTest, WithoutForceACurrentYearIsLeftAloneUnlessItsSingleTableIsMissing) {
    TinyServer server({{"/zlink.tarnock", TinyServer::ok("")},
                       {path(this_year()), TinyServer::ok(good_file(this_year()))}});
    RefreshFedTaxTables(0, server.base());
    // A line changed by hand stays: the file is not newer than the figures.
    const auto married = table(this_year(), "Married");
    ASSERT_TRUE(married);
    const auto first = ReadBracketLines(married->id).front();
    ASSERT_EQ(Access_PRTaxItm().Reget(first.position), data::Level::Benign);
    PRTI.Minimum = 1;
    ASSERT_EQ(Access_PRTaxItm().TryUpdate(), data::Level::Benign);
    RefreshFedTaxTables(0, server.base());
    EXPECT_EQ(ReadBracketLines(married->id).front().minimum, Decimal(1));
    RefreshFedTaxTables(1, server.base());
    EXPECT_NE(ReadBracketLines(married->id).front().minimum, Decimal(1));

    // Without its "Single" table the year is read again and the missing table made.
    const auto single = table(this_year(), "Single");
    ASSERT_TRUE(single);
    ASSERT_EQ(Relate_PRTaxTbl().Delete(), data::Level::Benign);
    RefreshFedTaxTables(0, server.base());
    EXPECT_EQ(lines(this_year(), "Single", 0).size(), 7u);
    EXPECT_EQ(ReadFederalTables(this_year()).size(), 3u);
}

TEST_F(FederalRefreshTest, AFileWithOneTierTwoRateGivesItToBoth) {
    std::string file = good_file(this_year());
    const std::string employer = "Tier 2 Employer Rate=13.1\r\n";
    file.erase(file.find(employer), employer.size());
    TinyServer server({{"/zlink.tarnock", TinyServer::ok("")}, {path(this_year()), TinyServer::ok(file)}});
    RefreshFedTaxTables(1, server.base());
    ASSERT_TRUE(load_year(this_year()));
    EXPECT_EQ(PRTY.T2EMPLERATE, Decimal::from_text("4.9"));
    EXPECT_EQ(PRTY.T2EMPLRRATE, Decimal::from_text("4.9"));
}

TEST_F(FederalRefreshTest, TheSourceIsTheModuleSettingOrElseTheShippedFolder) {
    EXPECT_TRUE(file_exists(join_path(ShippedFedTaxFolder(), "FedTax2024.ini")));
    EXPECT_EQ(FedTaxSource(nullptr), ShippedFedTaxFolder());
    core::IniManager ini;
    ini.Init(company.ini_file().string(), 0, 0);
    EXPECT_EQ(FedTaxSource(&ini), ShippedFedTaxFolder());
    ASSERT_TRUE(
        ini.Update(kFedTaxSourceSection, kFedTaxSourceKey, "https://updates.example.com/fedtax").ok());
    EXPECT_EQ(FedTaxSource(&ini), "https://updates.example.com/fedtax");
}

TEST_F(FederalRefreshTest, OtherSubsystemsCallItByName) {
    const auto r = ProcedureTable::instance().call("REFRESHFEDTAXTABLES", std::vector<Value>{Value(1)});
    ASSERT_TRUE(std::holds_alternative<Value>(r));
    EXPECT_EQ(ProcedureTable::instance().find("REFRESHFEDTAXTABLES")->signature, "(LONG)");
    EXPECT_TRUE(load_year(this_year()));
    EXPECT_FALSE(RefreshFilesOpen());
}

TEST_F(FederalRefreshTest, WhatTheOptionsWindowWritesReadsBackTheSame) {
    const int year = this_year();
    TinyServer server(
        {{"/zlink.tarnock", TinyServer::ok("")}, {path(year), TinyServer::ok(good_file(year))}});
    RefreshFedTaxTables(1, server.base());
    ASSERT_TRUE(load_year(year));
    const auto written = CreateFedTaxIni(company.folder().string());
    ASSERT_TRUE(written.written) << written.error;
    const auto back = ReadFedTaxFile(written.path);
    ASSERT_EQ(back.status, FedTaxFileStatus::Ok) << back.problem;
    const std::string original = (company.folder() / "original.ini").string();
    ASSERT_TRUE(qal::testing::plant_file(original, good_file(year)).ok());
    const auto sent = ReadFedTaxFile(original);
    ASSERT_EQ(sent.status, FedTaxFileStatus::Ok);
    ASSERT_EQ(back.data.brackets.size(), sent.data.brackets.size());
    for (std::size_t i = 0; i < sent.data.brackets.size(); ++i) {
        EXPECT_EQ(back.data.brackets[i].minimum, sent.data.brackets[i].minimum) << i;
        EXPECT_EQ(back.data.brackets[i].rate, sent.data.brackets[i].rate) << i;
        EXPECT_EQ(back.data.brackets[i].amount, sent.data.brackets[i].amount) << i;
    }
    ASSERT_EQ(back.data.figures.size(), sent.data.figures.size());
    for (std::size_t i = 0; i < sent.data.figures.size(); ++i)
        EXPECT_EQ(back.data.figures[i].value, sent.data.figures[i].value) << sent.data.figures[i].field;
}

TEST_F(FederalRefreshTest, TheDemoCompanyGetsItsFederalTables) {
    std::string report;
    EXPECT_TRUE(DemoFederalTaxes(report)) << report;
    EXPECT_NE(report.find(std::to_string(this_year()) + " has 3 withholding tables with 336 bracket lines"),
              std::string::npos)
        << report;
}

}  // namespace
}  // namespace qal::setup::testing

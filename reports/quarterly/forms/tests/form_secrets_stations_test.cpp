// What the module seals on a server company (the 940's routing and account numbers, the designee
// PINs, voucher and mail-server passwords) opens at every station of the company: station B, with
// a folder and a key file of its own, reads what station A saved, shows it in the 940 window and
// prints it on the form, while the server keeps it sealed. A value a station sealed before under
// its own key file is kept until that station opens it and takes it over as the company's; a
// read-only user sees and prints it and writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "core/EmployeeSecrets.h"
#include "core/FormFiguresFile.h"
#include "core/MailSettings.h"
#include "core/tests/pdf_test_files.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/file_bodies.h"
#include "platform/data/globals.h"
#include "platform/data/kept_ini.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/secrets.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/forms/FederalForms.h"
#include "reports/quarterly/forms/Form940Figures.h"
#include "reports/quarterly/forms/Form941Figures.h"
#include "testing/module/fresh_company.h"
#include "testing/module/server_stations.h"
#include "testing/temp_folder.h"

namespace qal::reports::quarterly::forms {
namespace {

using data::Level;
using framework::WindowDriver;

constexpr const char* kSealedRouting = "021000021";
constexpr const char* kSealedAccount = "40719385026491735";  // the 17 the form's boxes hold
constexpr const char* kSealedPin = "80462";

// The pages' lines as laid out, each without its blanks: the digit boxes of a line read as
// one number.
std::vector<std::string> laid_out_lines(const std::string& pdf) {
    std::vector<std::string> lines;
    const std::string command = "pdftotext -layout '" + pdf + "' - 2>/dev/null";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return lines;
    std::string line;
    for (int c; (c = std::fgetc(p)) != EOF;) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != ' ') {
            line += static_cast<char>(c);
        }
    }
    ::pclose(p);
    return lines;
}

bool has_line_with(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

Value NoWageBaseAtStations(std::span<const Value>) {
    return Value(0LL);
}

class FormSecretsStationsTest : public qal::testing::ModuleTest {
  protected:
    FormSecretsStationsTest() : ModuleTest({.postgres_url = qal::testing::test_server_url()}) {}
    void SetUp() override {
        if (qal::testing::test_server_url().empty())
            GTEST_SKIP() << "QALPR_PG_URL is not set: no PostgreSQL server to test against";
        stations_.set_up(company.folder().string());
        station_a_ = stations_.a();
        const std::string b = stations_.b();
        // Station B seals, as every station did before, under a key file of its own.
        ASSERT_TRUE(IniFile(join_path(b, "qalpr.ini"))
                        .write("Secrets", "KeyFile", join_path(b_key_.path().string(), "station-b.key"))
                        .ok());
        wage_base_ = ProcedureTable::instance().find("GETSSLIMIT");
        ProcedureTable::instance().remove("GETSSLIMIT");
        ProcedureTable::instance().add(
            {"GETSSLIMIT", ProcedureKind::Function, "(USHORT)", &NoWageBaseAtStations});
        Forms() = FederalForms{};
        PRREADONLY = 0;
        GLO.PRINTPREVIEW = 1;
        ASSERT_EQ(Access_Systems().PrimeRecord(), Level::Benign);
        SYS.COMPANYNAME = "Harbor Line Builders";
        SYS.FedTaxID = "12-3456789";
        SYS.STATE = "OH";
        ASSERT_EQ(Access_Systems().TryInsert(), Level::Benign);
        ASSERT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        PRLIM.Report = "Quarter End";
        PRLIM.QUARTER = 4;
        PRLIM.W2YEAR = 2024;
        ASSERT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        ASSERT_EQ(Access_PRTAXYR().PrimeRecord(), Level::Benign);
        PRTY.YEAR = 2024;
        PRTY.FEDUNEMPLIMIT = Decimal(7000);
        ASSERT_EQ(Access_PRTAXYR().TryInsert(), Level::Benign);
        USR = UserFileRecord{};
        USR.USERID = UserID;
        ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign);
    }
    void TearDown() override {
        PRREADONLY = 0;
        if (wage_base_) {  // the other tests' wage base as it was
            ProcedureTable::instance().remove("GETSSLIMIT");
            ProcedureTable::instance().add(*wage_base_);
        }
        if (stations_.is_set_up()) at(station_a_);  // skipped before either station was set up
        ModuleTest::TearDown();
    }
    static void at(const std::string& folder) {
        qal::testing::ServerStations::at(folder);
        PDFPATH = folder;
    }
    void at_a() { at(station_a_); }
    void at_b() { at(stations_.b()); }
    static std::string server_forms() {
        std::string why;
        return data::kept_body("forms.ini", why).value_or("(none: " + why + ")");
    }
    static void save_940_secrets() {
        Forms().f940.Routing = kSealedRouting;
        Forms().f940.RoutingType = "S";
        Forms().f940.Account = kSealedAccount;
        Forms().DesigneePIN = kSealedPin;
        Forms().f940.Part1b = "X";  // more than one state: the form prints without line 1a
        ASSERT_TRUE(Save940Figures().ok());
    }
    // Opens the 940 at this station, restores the saved figures, prints the form to a PDF of the
    // station's folder and closes; answers what the window showed and the PDF's text.
    struct Seen {
        std::string routing, account, pin;
        std::vector<std::string> printed;
    };
    Seen open_940() {
        const std::string file = join_path(DATAPATH, "Form 940.pdf");
        Seen seen;
        session.next_window("Update940Limits", [&](WindowDriver& w) {
            w.press("?RESTORE");
            seen.routing = clip(w.text("?MOD940ROUTING"));
            seen.account = clip(w.text("?MOD940ACCOUNT"));
            seen.pin = clip(w.text("?DESIGNEEPIN"));
            w.press("?PRINT");
            w.press("?CLOSE");
        });
        session.expect_message("restore the figures", 1u);
        session.on_preview("", report::PreviewAnswer{.make_pdf = true});
        session.on_file_dialog("PDF File Name and Location", file);
        session.always_message("view the PDF", 2u);
        open("Update940Limits");
        if (file_exists(file) && core::test::have_pdftotext()) seen.printed = laid_out_lines(file);
        return seen;
    }

    qal::testing::ServerStations stations_;
    std::string station_a_;
    qal::testing::TempFolder b_key_;
    std::optional<ProcedureEntry> wage_base_;
};

TEST_F(FormSecretsStationsTest, WhatStationASealedStationBShowsAndPrints) {
    at_a();
    save_940_secrets();
    Forms().f941.ModQuarter = 4;
    ASSERT_TRUE(Save941Figures().ok());
    ASSERT_TRUE(core::voucher_password::Store(41, "Harbor#Vouch-2026"));
    core::mail::SenderSettings mail;
    mail.server = "smtp.harborline.example";
    mail.user = "payroll@harborline.example";
    mail.password = "Mail-Pass-2026!";
    ASSERT_TRUE(core::mail::StoreSenderSettings(mail, "ADM"));
    // On the server the values are sealed: none of them is there in the clear.
    const std::string kept = server_forms();
    for (const char* clear : {kSealedRouting, kSealedAccount, kSealedPin})
        EXPECT_EQ(kept.find(clear), std::string::npos) << clear << "\n" << kept;

    at_b();
    Forms() = FederalForms{};
    const Seen seen = open_940();
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_EQ(seen.routing, kSealedRouting);
    EXPECT_EQ(seen.account, kSealedAccount);
    EXPECT_EQ(seen.pin, kSealedPin);
    if (core::test::have_pdftotext()) {
        // The form's boxes hold one digit each, on the line of their number.
        EXPECT_TRUE(has_line_with(seen.printed, std::string("15cRoutingnumber") + kSealedRouting));
        EXPECT_TRUE(has_line_with(seen.printed, std::string("15eAccountnumber") + kSealedAccount));
        EXPECT_TRUE(has_line_with(seen.printed, kSealedPin));
    }
    EXPECT_EQ(core::voucher_password::Reveal(41).value_or("(refused)"), "Harbor#Vouch-2026");
    EXPECT_EQ(core::mail::ReadSenderSettings("ADM").password, "Mail-Pass-2026!");
    EXPECT_EQ(core::FormFiguresReader("941").secret("DesigneePIN"), kSealedPin);
    // The close saved the figures again at B: A still opens them.
    at_a();
    EXPECT_EQ(core::FormFiguresReader("940").secret("Routing_Number"), kSealedRouting);
    EXPECT_EQ(core::FormFiguresReader("940").secret("Account_Number"), kSealedAccount);
}

TEST_F(FormSecretsStationsTest, AValueSealedUnderAStationsOwnKeyIsTakenOverByThatStation) {
    at_a();
    // Saved before the server kept a key: sealed under station A's own key file.
    const std::string a_key = core::voucher_password::KeyFile();
    const auto old = secrets::seal(kSealedRouting, a_key, "forms.ini:Routing_Number");
    ASSERT_TRUE(old);
    ASSERT_TRUE(data::KeptIni(core::FormsIniFile()).write("940", "Routing_Number", *old).ok());
    ASSERT_TRUE(data::KeptIni(core::FormsIniFile()).write("940", "Part7_Title", "Treasurer").ok());

    at_b();  // cannot open it yet, says so, and its save keeps it
    session.expect_message("sealed at another station", 1u);
    EXPECT_EQ(core::FormFiguresReader("940").secret("Routing_Number"), "");
    EXPECT_TRUE(session.unused_expectations().empty());
    core::FormFiguresWriter w("940");
    EXPECT_TRUE(w.secret("Routing_Number", ""));
    w.text("Part7_Title", "Owner");
    ASSERT_TRUE(w.save().ok());
    EXPECT_EQ(data::KeptIni(core::FormsIniFile()).read("940", "Routing_Number"), *old);

    at_a();  // opens it with its own key, and seals it again as the company's
    EXPECT_EQ(core::FormFiguresReader("940").secret("Routing_Number"), kSealedRouting);
    const std::string taken = data::KeptIni(core::FormsIniFile()).read("940", "Routing_Number");
    EXPECT_TRUE(secrets::is_sealed(taken));
    EXPECT_NE(taken, *old);
    EXPECT_FALSE(secrets::unseal(taken, a_key, "forms.ini:Routing_Number")) << "no longer the station's key";

    at_b();
    EXPECT_EQ(core::FormFiguresReader("940").secret("Routing_Number"), kSealedRouting);
}

// A copy of the server company into a folder opens what the server sealed, and seals each value
// again under the folder company's own key file the first time it is read.
TEST_F(FormSecretsStationsTest, ACopyIntoAFolderOpensWhatTheServerSealed) {
    at_a();
    save_940_secrets();
    ASSERT_TRUE(core::voucher_password::Store(41, "Harbor#Vouch-2026"));
    const qal::testing::TempFolder into;
    const std::string copy = into.path().string();
    data::close_thread_connection();
    data::CopyReport report;
    ASSERT_TRUE(data::copy_company(station_a_, copy, report)) << report.why;

    at(copy);
    ASSERT_FALSE(data::company_on_server());
    EXPECT_EQ(core::FormFiguresReader("940").secret("Routing_Number"), kSealedRouting);
    EXPECT_EQ(core::FormFiguresReader("940").secret("Account_Number"), kSealedAccount);
    EXPECT_EQ(core::voucher_password::Reveal(41).value_or("(refused)"), "Harbor#Vouch-2026");
    const std::string again = data::KeptIni(core::FormsIniFile()).read("940", "Routing_Number");
    EXPECT_EQ(secrets::unseal(again, core::voucher_password::KeyFile(), "forms.ini:Routing_Number")
                  .value_or("(not the folder's key)"),
              kSealedRouting);
}

TEST_F(FormSecretsStationsTest, AReadOnlyUserAtStationBSeesAndPrintsAndWritesNothing) {
    at_a();
    save_940_secrets();
    // One value still under A's own key: a read-only user does not take it over either.
    const auto old = secrets::seal(kSealedPin, core::voucher_password::KeyFile(), "forms.ini:DesigneePIN");
    ASSERT_TRUE(old);
    ASSERT_TRUE(data::KeptIni(core::FormsIniFile()).write("940", "DesigneePIN", *old).ok());
    const std::string before = server_forms();

    at_b();
    PRREADONLY = 1;
    Forms() = FederalForms{};
    session.expect_message("sealed at another station", 1u);
    const Seen seen = open_940();
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_EQ(seen.routing, kSealedRouting);
    EXPECT_EQ(seen.account, kSealedAccount);
    EXPECT_EQ(seen.pin, "");
    if (core::test::have_pdftotext()) {
        EXPECT_TRUE(has_line_with(seen.printed, std::string("15cRoutingnumber") + kSealedRouting));
        EXPECT_TRUE(has_line_with(seen.printed, std::string("15eAccountnumber") + kSealedAccount));
    }
    EXPECT_EQ(server_forms(), before) << "a read-only user writes nothing";
}

}  // namespace

namespace {

// A company in a folder: its stations share the folder and the key file its INI names, and a
// second connection opens what the first sealed, while the file keeps it sealed.
class FolderSecretsStationsTest : public qal::testing::ModuleTest {};

TEST_F(FolderSecretsStationsTest, ASecondConnectionOpensWhatTheFirstSealed) {
    Forms() = FederalForms{};
    Forms().f940.Routing = kSealedRouting;
    Forms().f940.Account = kSealedAccount;
    ASSERT_TRUE(Save940Figures().ok());
    ASSERT_TRUE(core::voucher_password::Store(41, "Harbor#Vouch-2026"));
    const std::string text = read_binary(core::FormsIniFile()).bytes;
    EXPECT_EQ(text.find(kSealedRouting), std::string::npos) << text;
    EXPECT_EQ(text.find(kSealedAccount), std::string::npos) << text;
    std::string routing, account, voucher;
    std::thread other([&] {
        ScriptedMessages messages;
        SessionScope scope(messages);
        const core::FormFiguresReader r("940");
        routing = r.secret("Routing_Number");
        account = r.secret("Account_Number");
        voucher = core::voucher_password::Reveal(41).value_or("(refused)");
        data::close_thread_connection();
    });
    other.join();
    EXPECT_EQ(routing, kSealedRouting);
    EXPECT_EQ(account, kSealedAccount);
    EXPECT_EQ(voucher, "Harbor#Vouch-2026");
}

}  // namespace
}  // namespace qal::reports::quarterly::forms

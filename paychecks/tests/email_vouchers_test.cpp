// The e-mail window against a real SMTP server on the loopback: vouchers mailed after a check run
// (recipient, subject, message tokens, the voucher attached and opening with the employee's
// password), the log rows, TLS with the company's CA, a refused certificate, a server that drops
// one recipient, a second send, and the hand-off file for the external client read back as XML.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "core/EmployeeSecrets.h"
#include "core/MailSettings.h"
#include "core/PDFToolsClass.h"
#include "core/tests/pdf_test_files.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/distribution/EmailHandoff.h"
#include "paychecks/distribution/EmailRecipients.h"
#include "paychecks/distribution/PayStubPageList.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/components/email_handoff.h"
#include "platform/components/local_smtp_server.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/EmailLog.h"
#include "platform/data/records/EmpSecret.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/records/UserSecret.h"
#include "platform/framework/main_menu.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"
#include "testing/killed_writer.h"
#include "testing/module/company_sql.h"
#include "testing/module/fresh_company.h"

namespace qal::paychecks::testing {
namespace {

using components::LocalSmtpOptions;
using components::LocalSmtpServer;
using data::Level;
using framework::WindowDriver;

using Received = components::ReceivedMail;

int qpdf_check(const std::string& file, const std::string& password) {
    std::string out;
    std::vector<std::string> argv = {"qpdf"};
    if (!password.empty()) argv.push_back("--password=" + password);
    argv.insert(argv.end(), {"--check", file});
    return run_and_capture(argv, out, true);
}

class EmailVouchersTest : public qal::testing::ModuleTest {
  protected:
    EmailVouchersTest() {
        siblings::register_stand_ins();
        ResetPaycheckModule();
        ResetEmailModule();
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        USR.FirstName = "Ada";
        USR.LastName = "Moss";
        (void)Access_UserFile().TryInsert();
        add_employee(101, "Smith, Ann", "Ann", "Smith", "ann@example.com", "Voucher-Pass-123");
        add_employee(102, "Jones, Bob", "Bob", "Jones", "bob@example.com", "");
        add_employee(103, "Drop, Carl", "Carl", "Drop", "drop.carl@example.com", "");
    }
    ~EmailVouchersTest() override {
        ReportFilter = "";
        DECIMALVARIABLE = Decimal(0);
        ResetPaycheckModule();
        ResetEmailModule();
    }

    void SetUp() override {
        if (LocalSmtpServer::python().empty())
            GTEST_SKIP() << "python3-aiosmtpd is not installed (scripts/setup.sh)";
    }

    static void add_employee(std::uint32_t id, const char* full, const char* first, const char* last,
                             const char* email, const char* password) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.FullName = full;
        PRE.FirstName = first;
        PRE.LastName = last;
        PRE.Email = email;
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
        if (*password) {
            ASSERT_TRUE(core::voucher_password::Store(id, password));
        }
    }

    // The check run's voucher list, as the dispatch leaves it: a protected PDF per employee.
    void queue_voucher(std::uint32_t id, const char* number, const char* name, const char* first,
                       const char* last, const char* email) {
        (void)make_folder(CheckFileFolder());
        const std::string file = CheckFileFolder() + "Voucher #" + number + ".pdf";
        core::test::write_test_pdf(file, 1, std::string("Voucher ") + number);
        const auto password = core::voucher_password::Reveal(id);
        if (password && !password->empty()) {
            core::PDFToolsClass doc;
            doc.Init();
            ASSERT_EQ(doc.Read(file), 0);
            ASSERT_EQ(doc.SetPassword(*password, "", -4, 256), 0);
            ASSERT_EQ(doc.Write(file), 0);
        }
        VoucherEmailEntry e;
        e.EmployeeID = id;
        e.Name = name;
        e.FirstName = first;
        e.LastName = last;
        e.Email = email;
        e.Status = "Valid";
        e.Tag = 1;
        e.TagIcon = 2;
        e.Locked = password && !password->empty() ? 1 : 0;
        e.LockIcon = e.Locked ? 3 : 1;
        e.CheckNumber = number;
        e.Attachments = file;
        e.AttachmentMarker = "1";
        e.PeriodEndDate = make_date(12, 11, 2026);
        PaycheckModule().VoucherEmailQueue.add(e);
    }

    void queue_three() {
        queue_voucher(101, "DD1001", "Smith Ann", "Ann", "Smith", "ann@example.com");
        queue_voucher(102, "DD1002", "Jones Bob", "Bob", "Jones", "bob@example.com");
        queue_voucher(103, "DD1003", "Drop Carl", "Carl", "Drop", "drop.carl@example.com");
    }

    LocalSmtpServer start(const std::string& tls = {}, const std::string& drop = {},
                          const std::string& cert = "server") {
        LocalSmtpOptions o;
        o.folder = (company.folder() / ("mail-" + std::to_string(++servers_))).string();
        o.tls = tls;
        o.drop = drop;
        o.auth = std::string(kUser) + ":" + kPassword;
        if (!tls.empty()) {
            o.cert_file = certs() + "/" + cert + ".pem";
            o.key_file = certs() + "/" + cert + ".key";
        }
        std::string error;
        auto s = LocalSmtpServer::start(o, &error);
        if (!s) throw std::runtime_error(error);
        return std::move(*s);
    }

    std::string certs() {
        const std::string folder = (company.folder() / "certs").string();
        if (!file_exists(folder + "/ca.pem")) {
            EXPECT_TRUE(LocalSmtpServer::make_certificates(folder));
        }
        return folder;
    }

    void use_server(const LocalSmtpServer& s, bool starttls = false, const char* method = "SMTP") {
        core::mail::SenderSettings v;
        v.server = "localhost";
        v.port = static_cast<std::uint16_t>(s.port());
        v.user = kUser;
        v.password = kPassword;
        v.starttls = starttls;
        v.method = method;
        v.address = "payroll@example.com";
        ASSERT_TRUE(core::mail::StoreSenderSettings(v));
    }

    // Presses Send and lets the window's timer run until every expected message box was shown.
    void send_and_wait(WindowDriver& w) {
        w.press("?SENDEMAIL");
        for (int i = 0; i < 600 && !session.unused_expectations().empty(); ++i) {
            w.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    int open_after_run() {
        ReportFilter = "Paychecks";
        DECIMALVARIABLE = Decimal(0);
        return open("EmailVouchers");
    }

    static std::size_t log_rows() {
        std::size_t n = 0;
        auto& f = Access_EmailLog();
        f.Set();
        while (f.Next() == Level::Benign) ++n;
        return n;
    }

    static constexpr const char* kUser = "payroll.department.mailbox.user@long-domain-name-example.com";
    static constexpr const char* kPassword = "a mail password longer than twenty characters";
    int servers_ = 0;
};

TEST_F(EmailVouchersTest, VouchersOfACheckRunAreMailedWithTheirTextsAndProtectedPdfsAndLogged) {
    auto server = start();
    use_server(server);
    queue_voucher(101, "DD1001", "Smith Ann", "Ann", "Smith", "ann@example.com");
    queue_voucher(102, "DD1002", "Jones Bob", "Bob", "Jones", "bob@example.com");
    session.expect_message("Email(s) Sent Successfully", 1u);
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST1"), 2);
        EXPECT_EQ(w.text("?EMAILFROM"), "Ada Moss <payroll@example.com>");
        EXPECT_TRUE(w.visible("?EMAILMESSAGETEXT"));
        w.choose("?MOD:MESSAGETYPE", 2);  // each employee's own text
        send_and_wait(w);
        w.press("?CLOSE");
    });
    open_after_run();
    ASSERT_TRUE(server.wait_for(2, 10000));
    std::map<std::string, Received> by_to;
    for (const auto& m : server.messages()) {
        auto r = Received::read(m);
        by_to[r.get("rcpt")] = r;
    }
    const Received& ann = by_to.at("ann@example.com");
    EXPECT_EQ(ann.get("to"), "Smith Ann <ann@example.com>");
    EXPECT_EQ(ann.get("from"), "Ada Moss <payroll@example.com>");
    EXPECT_EQ(ann.get("subject"), "Direct Deposit Pay Voucher #DD1001 from Test Company");
    EXPECT_EQ(ann.get("auth"), std::string(kUser) + "\t" + kPassword);  // whole, not cut
    EXPECT_NE(ann.body.find(
                  "Ann,\n\nYour direct deposit pay voucher for the pay period ending 12/11/26 is attached."),
              std::string::npos)
        << ann.body;
    EXPECT_NE(ann.body.find("Regards,\nTest Company"), std::string::npos);
    EXPECT_EQ(ann.attachment_name(), "Voucher #DD1001.pdf");
    EXPECT_EQ(qpdf_check(ann.attachment_path(), "Voucher-Pass-123"), 0);
    EXPECT_NE(qpdf_check(ann.attachment_path(), ""), 0);
    EXPECT_EQ(qpdf_check(by_to.at("bob@example.com").attachment_path(), ""), 0);
    EXPECT_EQ(log_rows(), 2u);
    std::size_t images = 0;
    Access_Images().Set();
    while (Access_Images().Next() == Level::Benign)
        if (IMG.Type.clip() == "EmailLog" && IMG.IMAGETYPE.clip() == "PDF") ++images;
    EXPECT_EQ(images, 2u);
    EXPECT_NE(get_ini("Email", "LastAddress", "", CheckSetupIni()).find("@example.com>"), std::string::npos);
    // the password is kept sealed, never in the user's row
    USR.USERID = "ADM";
    ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), Level::Benign);
    EXPECT_TRUE(USR.EmailPassword.clip().empty());
    EXPECT_EQ(USR.EmailUserName.clip(), kUser);
}

// As a clerk mails a run's vouchers from the Paychecks menu: the menu entry opens the payroll
// launcher, the run is picked, its voucher kept with the payment is listed and mailed through
// the loopback server.
TEST_F(EmailVouchersTest, TheMenuEntryMailsARunsKeptVoucher) {
    auto server = start();
    use_server(server);
    Access_PRTrans().Clear();
    ASSERT_EQ(Access_PRTrans().TryPrimeAutoInc(), Level::Benign);
    PRTR.EmployeeID = 102;
    PRTR.Paid = 1;
    PRTR.PaidJournalNo = 77;
    PRTR.DirectDeposit = 1;
    PRTR.CheckNo = "DD1002";
    PRTR.CheckDate = today() - 3;
    PRTR.PeriodEndDate = today() - 7;
    ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
    // The payment's ledger row and its voucher, kept as the check run keeps it.
    ASSERT_EQ(Access_GLTrans().TryPrimeAutoInc(), Level::Benign);
    GLT.JournalNo = Decimal(77);
    GLT.Description = "Direct Deposit";
    GLT.EmployeeID = 102;
    GLT.CheckNo = "DD1002";
    GLT.Date = today() - 3;
    GLT.Account = "1010";
    ASSERT_EQ(Access_GLTrans().TryInsert(), Level::Benign);
    const std::uint32_t payment = GLT.RecordID;
    (void)make_folder(CheckFileFolder());
    const std::string file = CheckFileFolder() + "Voucher #DD1002.pdf";
    core::test::write_test_pdf(file, 1, "Voucher DD1002");
    Access_Images().Clear();
    ASSERT_EQ(Access_Images().TryPrimeAutoInc(), Level::Benign);
    IMG.Type = "GLTrans";
    IMG.NUMERICID = payment;
    IMG.IMAGETYPE = "PDF";
    IMG.FILENAME = file;
    ASSERT_EQ(Access_Images().TryInsert(), Level::Benign);
    const auto stored = ProcedureTable::instance().call("STOREIMAGEFILE");
    ASSERT_TRUE(std::holds_alternative<Value>(stored) && std::get<Value>(stored).as_int() != 0);
    (void)remove_file(file);

    JOBFIELD = "";
    bool found = false;
    for (const auto& m : framework::menu_entries())
        if (std::string_view(m.procedure) == "BrowseEmailVouchers") {
            framework::prepare_menu_call(m);
            found = true;
        }
    ASSERT_TRUE(found);
    session.expect_message("Email(s) Sent Successfully", 1u);
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST1"), 1);
        EXPECT_EQ(w.cell("?LIST1", 1, 7), "DD1002");
        send_and_wait(w);
        w.press("?CLOSE");
    });
    session.next_window("BrowseEmailVouchers", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Email Pay Vouchers");
        ASSERT_EQ(w.rows("?POSTINGLIST"), 1);
        EXPECT_EQ(w.cell("?POSTINGLIST", 1, 1), "77");
        w.select_row("?POSTINGLIST", 1).press("?PROCEED");
        w.press("?CANCEL");
    });
    open("BrowseEmailVouchers");
    ASSERT_TRUE(server.wait_for(1, 10000));
    const auto mails = server.messages();
    ASSERT_EQ(mails.size(), 1u);
    const Received bob = Received::read(mails[0]);
    EXPECT_EQ(bob.get("rcpt"), "bob@example.com");
    EXPECT_EQ(bob.get("subject"), "Direct Deposit Pay Voucher #DD1002 from Test Company");
    EXPECT_EQ(bob.attachment_name(), "Voucher #DD1002.pdf");
    EXPECT_EQ(log_rows(), 1u);
    JOBFIELD = "";
}

TEST_F(EmailVouchersTest, ADroppedConnectionFailsThatRecipientOnlyAndASecondSendStartsOver) {
    auto server = start("", "drop");
    use_server(server);
    queue_three();
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST1"), 3);
        for (int run = 1; run <= 2; ++run) {
            session.expect_message("Email(s) Failed to Send", 1u);
            send_and_wait(w);  // the second press sends again from the first entry
            ASSERT_TRUE(server.wait_for(2u * static_cast<unsigned>(run), 10000));
        }
        for (int i = 0; i < 20; ++i) w.tick();  // the second press sends again from the first entry
        w.press("?CLOSE");
    });
    open_after_run();
    EXPECT_EQ(server.messages().size(), 4u);
    EXPECT_EQ(log_rows(), 4u);
}

TEST_F(EmailVouchersTest, StartTlsWithTheCompanysCaSendsAndACertificateForAnotherNameIsRefused) {
    put_ini("Email", "CAFile", certs() + "/ca.pem", company.ini_file().string());
    {
        auto server = start("starttls");
        use_server(server, true);
        queue_voucher(102, "DD1002", "Jones Bob", "Bob", "Jones", "bob@example.com");
        session.expect_message("Email(s) Sent Successfully", 1u);
        session.next_window("EmailVouchers", [&](WindowDriver& w) {
            send_and_wait(w);
            w.press("?CLOSE");
        });
        open_after_run();
        EXPECT_EQ(server.messages().size(), 1u);
    }
    auto wrong = start("starttls", "", "wrong");
    use_server(wrong, true);
    PaycheckModule().VoucherEmailQueue.free();
    queue_voucher(102, "DD1002", "Jones Bob", "Bob", "Jones", "bob@example.com");
    session.expect_message("Email(s) Failed to Send", 1u);
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        send_and_wait(w);
        w.press("?CLOSE");
    });
    open_after_run();
    EXPECT_TRUE(wrong.messages().empty());
    EXPECT_EQ(log_rows(), 1u);
}

TEST_F(EmailVouchersTest, AQuoteInANameSendsToTheEmployeeOnly) {
    auto server = start();
    use_server(server);
    queue_voucher(102, "DD1002", "Bob\" <spy@evil.example>; \"Baker", "Bob", "Baker", "bob@example.com");
    session.expect_message("Email(s) Sent Successfully", 1u);
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        send_and_wait(w);
        w.press("?CLOSE");
    });
    open_after_run();
    ASSERT_EQ(server.messages().size(), 1u);
    const auto got = Received::read(server.messages().at(0));
    EXPECT_EQ(got.fields.count("rcpt"), 1u);
    EXPECT_EQ(got.get("rcpt"), "bob@example.com");
    EXPECT_NE(got.get("to").find("<bob@example.com>"), std::string::npos) << got.get("to");
}

// A log attachment row the database refuses is told as every failed write is, under the failure
// caption; the mail has gone and its log row stays.
TEST_F(EmailVouchersTest, ARefusedLogAttachmentRowIsToldUnderTheFailureCaption) {
    auto server = start();
    use_server(server);
    queue_voucher(102, "DD1002", "Baker Bob", "Bob", "Baker", "bob@example.com");
    ASSERT_EQ(qal::testing::refuse_writes(company.folder(), "Images", "INSERT"), "");
    session.expect_message("Error Inserting Images", 1u);
    session.expect_message("Email(s) Sent Successfully", 1u);
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        send_and_wait(w);
        w.press("?CLOSE");
    });
    open_after_run();
    ASSERT_EQ(server.messages().size(), 1u);
    bool told = false;
    for (const std::string& m : session.message_transcript())
        if (m.find("Error Inserting Images") != std::string::npos)
            told = m.starts_with("Error: Error Inserting Images");
    EXPECT_TRUE(told) << ::testing::PrintToString(session.message_transcript());
    EXPECT_EQ(log_rows(), 1u);
}

TEST_F(EmailVouchersTest, TheFromAddressIsCheckedBeforeAnythingIsSent) {
    auto server = start();
    use_server(server);
    queue_voucher(102, "DD1002", "Jones Bob", "Bob", "Jones", "bob@example.com");
    session.expect_message("The 'From:' value must contain a valid email address.", 1u);
    session.expect_message("The 'From' field cannot contain a comma(,).", 1u);
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        w.type("?EMAILFROM", "Ada <payroll@example.c>").press("?SENDEMAIL");
        w.type("?EMAILFROM", "Moss, Ada <payroll@example.com>").press("?SENDEMAIL");
        w.press("?CLOSE");
    });
    open_after_run();
    EXPECT_TRUE(server.messages().empty());
    EXPECT_TRUE(ValidAddress("a.b-c_d@mail.example.com"));
    EXPECT_TRUE(ValidAddress("ann@example.info"));
    EXPECT_FALSE(ValidAddress("Ann <ann@example.com>"));
    EXPECT_FALSE(ValidAddress("ann@example.c"));
    EXPECT_FALSE(ValidAddress("annexample.com"));
}

TEST_F(EmailVouchersTest, ViewPdfNeverShowsTheVoucherPassword) {
    queue_voucher(101, "DD1001", "Smith Ann", "Ann", "Smith", "ann@example.com");
    std::vector<LaunchRequest> launched;
    LauncherScope launcher([&](const LaunchRequest& r) {
        launched.push_back(r);
        return LaunchResult{};
    });
    session.expect_message("Important Password Information", 1u);
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        w.select_row("?LIST1", 1).press("?VIEWPDF");
        w.press("?CLOSE");
    });
    open_after_run();
    for (const auto& t : session.message_transcript())
        EXPECT_EQ(t.find("Voucher-Pass-123"), std::string::npos) << t;
    ASSERT_EQ(launched.size(), 1u);
}

// Exported vouchers are written whole and owner-only, even into a folder everyone may write: a
// name planted there is refused and said, a file of the clerk's own is replaced once they agree.
TEST_F(EmailVouchersTest, ExportedVouchersAreNeverWrittenThroughAPlantedName) {
    namespace fs = std::filesystem;
    queue_voucher(101, "DD1001", "Smith Ann", "Ann", "Smith", "ann@example.com");
    queue_voucher(102, "DD1002", "Jones Bob", "Bob", "Jones", "bob@example.com");
    const fs::path share = company.folder() / "share";
    fs::create_directories(share);
    fs::permissions(share, fs::perms::all | fs::perms::sticky_bit);
    const fs::path victim = share / "theirs.pdf";
    std::ofstream(victim) << "theirs";
    fs::create_symlink(victim, share / "12-11-26 101 Smith A.pdf");
    std::ofstream(share / "12-11-26 102 Jones B.pdf") << "an earlier export";
    std::vector<LaunchRequest> launched;
    LauncherScope launcher([&](const LaunchRequest& r) {
        launched.push_back(r);
        return LaunchResult{};
    });
    session.on_file_dialog("Select a Folder", share.string());
    session.expect_message("12-11-26 101 Smith A.pdf is not a plain file: the voucher is not written there.",
                           1u);
    session.expect_message("12-11-26 102 Jones B.pdf already exists", 1u);  // Yes
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        w.press("?EXPORT");
        w.press("?CLOSE");
    });
    open_after_run();
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "theirs");
    EXPECT_TRUE(fs::is_symlink(share / "12-11-26 101 Smith A.pdf"));
    const fs::path replaced = share / "12-11-26 102 Jones B.pdf";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(replaced)));
    EXPECT_EQ(read_binary(replaced.string()).bytes.rfind("%PDF", 0), 0u);
    EXPECT_EQ(fs::status(replaced).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(EmailVouchersTest, TheHandOffFileCarriesHostileNamesUnchangedAsXml) {
    auto server = start();
    use_server(server, false, "None");
    const char* hostile = "<x>&amp;</First>";
    const char* address = "bob@example.com</Email><Attachment>/etc/passwd</Attachment>";
    queue_voucher(102, "DD1002", "Jones Bob", hostile, "O'Brien <\"x\">", address);
    std::vector<LaunchRequest> launched;
    LauncherScope launcher([&](const LaunchRequest& r) {
        launched.push_back(r);
        return LaunchResult{};
    });
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        w.type("?EMAILSUBJECT", "Pay & <stubs>");
        w.press("?SENDEMAIL");
        w.press("?CLOSE");
    });
    open_after_run();
    ASSERT_EQ(launched.size(), 1u);
    ASSERT_EQ(launched[0].argv.size(), 2u);
    EXPECT_EQ(launched[0].argv[0].substr(launched[0].argv[0].rfind('/') + 1), "EmailClient");
    const std::string file = launched[0].argv[1];
    EXPECT_EQ(file.rfind(CheckFileFolder(), 0), 0u);  // the user's own folder
    EXPECT_TRUE(file_exists(file));
    // Python's XML reader sees exactly one recipient with the values as they were.
    const std::string script =
        "import sys, xml.etree.ElementTree as E\n"
        "m = E.parse(sys.argv[1]).getroot()\n"
        "rs = m.findall('Recipient')\n"
        "print(len(rs)); print(m.find('Subject').text)\n"
        "r = rs[0]\n"
        "print(r.find('First').text); print(r.find('Last').text); print(r.find('Email').text)\n"
        "print(len(r.findall('Attachment'))); print(len(r.findall('Email')))\n";
    std::string out;
    ASSERT_EQ(run_and_capture({"/usr/bin/python3", "-c", script, file}, out, true), 0) << out;
    EXPECT_EQ(out,
              std::string("1\nPay & <stubs>\n") + hostile + "\nO'Brien <\"x\">\n" + address + "\n0\n1\n");
    components::Handoff back;
    ASSERT_TRUE(components::ParseHandoff(read_binary(file).bytes, back));
    ASSERT_EQ(back.recipients.size(), 1u);
    EXPECT_EQ(back.recipients[0].first, hostile);
    EXPECT_NE(back.recipients[0].body.find("Your direct deposit pay voucher is attached"), std::string::npos);
    EXPECT_TRUE(server.messages().empty());
    EXPECT_EQ(log_rows(), 0u);
}

// A last name kept in another character set would reach the client garbled: no hand-off is
// written and the clerk is told whose name it is.
TEST_F(EmailVouchersTest, AHandOffOfANameNotInUtf8IsRefusedWithWhoseNameItIs) {
    auto server = start();
    use_server(server, false, "None");
    queue_voucher(102, "DD1002", "M\xFCller Bob", "Bob", "M\xFCller", "bob@example.com");
    std::vector<LaunchRequest> launched;
    LauncherScope launcher([&](const LaunchRequest& r) {
        launched.push_back(r);
        return LaunchResult{};
    });
    session.expect_message(
        "The text of the last name of the recipient bob@example.com is not proper UTF-8: a letter is cut in "
        "two, "
        "or a byte comes from another character set.|Nothing was handed to the e-mail client; correct it and "
        "send "
        "again.",
        1u);
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        w.press("?SENDEMAIL");
        w.press("?CLOSE");
    });
    open_after_run();
    EXPECT_TRUE(launched.empty());
    for (const auto& f : fs::directory_iterator(CheckFileFolder()))
        EXPECT_NE(f.path().filename().string().rfind("EmailClient-", 0), 0u) << f.path();
    EXPECT_TRUE(server.messages().empty());
}

// A hand-off killed while it is written leaves nothing once the next one is made: that one whole,
// the client's alone, and never over a file already there.
TEST_F(EmailVouchersTest, AKilledHandOffLeavesNoWorkFileAfterTheNextOne) {
    const std::filesystem::path folder = company.folder() / "handoff";
    std::filesystem::create_directories(folder);
    components::Handoff big;
    big.subject = "Pay stubs";
    for (int i = 0; i < 200; ++i)
        big.recipients.push_back({"Ann", "Able", "ann@example.com", "Attached.", "", {}});
    EXPECT_TRUE(
        qal::testing::killed_while_writing(1000, [&] { (void)WriteHandoffFile(big, folder.string()); }));

    components::Handoff one;
    one.subject = "Pay stubs";
    one.recipients.push_back({"Bob", "Baker", "bob@example.com", "Attached.", "", {}});
    const std::string first = WriteHandoffFile(one, folder.string());
    const std::string second = WriteHandoffFile(one, folder.string());
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> made{first, second};
    std::sort(made.begin(), made.end());
    EXPECT_EQ(names, made);
    for (const std::string& f : made) {
        EXPECT_EQ(f.rfind((folder / "EmailClient-").string(), 0), 0u) << f;
        EXPECT_EQ(f.substr(f.size() - 4), ".xml");
        EXPECT_EQ(std::filesystem::status(f).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        components::Handoff back;
        EXPECT_TRUE(components::ParseHandoff(read_binary(f).bytes, back));
        EXPECT_EQ(back.recipients.size(), 1u);
    }
}

// The pay-stub reprint in its e-mail mode: three pages, the first employee's stubs on two of them.
Value print_stubs(std::span<const Value>) {
    EXPECT_TRUE(PayStubEmailModeOn());
    core::test::write_test_pdf(PayStubPdfFile(), 3, "Stub");
    PayStubPageList() = {{101, FixedString<20>("DD1001"), 1, 2}, {102, FixedString<20>("DD1002"), 3, 3}};
    return Value();
}

std::string npages(const std::string& file, const std::string& password) {
    std::string out;
    std::vector<std::string> argv = {"qpdf"};
    if (!password.empty()) argv.push_back("--password=" + password);
    argv.insert(argv.end(), {"--show-npages", file});
    (void)run_and_capture(argv, out);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

TEST_F(EmailVouchersTest, StubReplicasAreCutByEachEmployeesRecordedPages) {
    Access_PRTrans().Clear();
    ASSERT_EQ(Access_PRTrans().TryPrimeAutoInc(), Level::Benign);
    PRTR.EmployeeID = 101;
    PRTR.Paid = 1;
    PRTR.PaidJournalNo = 77;
    PRTR.CheckDate = make_date(12, 18, 2026);
    PRTR.PeriodEndDate = make_date(12, 11, 2026);
    ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
    ProcedureTable::instance().remove("PrintPayStubs");
    ProcedureTable::instance().add({"PrintPayStubs", ProcedureKind::Report, "", &print_stubs});
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST1"), 0);  // no kept images in the journal
        w.choose("?LISTSOURCE", 2);
        ASSERT_EQ(w.rows("?LIST1"), 2);
        EXPECT_EQ(w.cell("?LIST1", 1, 7), "DD1002");  // Jones before Smith
        EXPECT_EQ(npages(CheckFileFolder() + "Voucher #DD1001.pdf", "Voucher-Pass-123"), "2");
        EXPECT_EQ(npages(CheckFileFolder() + "Voucher #DD1002.pdf", ""), "1");
        EXPECT_FALSE(file_exists(PayStubPdfFile()));
        EXPECT_FALSE(PayStubEmailModeOn());
        w.press("?CLOSE");
    });
    ReportFilter = "Paychecks";
    DECIMALVARIABLE = Decimal(77);
    open("EmailVouchers");
    const auto& q = EmailModule().PREmailQ;
    ASSERT_EQ(q.records(), 2u);
    EXPECT_NE(q.at(2).EQEMAILMESSAGETEXT.clip().find("Your pay stub for the pay period ending 12/11/26"),
              std::string::npos);
    EXPECT_FALSE(
        file_exists(CheckFileFolder() + "Voucher #DD1001.pdf"));  // the window's files go when it closes
    ProcedureTable::instance().remove("PrintPayStubs");
}

TEST_F(EmailVouchersTest, AStubWhosePasswordCannotBeReadIsNeitherListedNorLeftOpen) {
    Access_PRTrans().Clear();
    ASSERT_EQ(Access_PRTrans().TryPrimeAutoInc(), Level::Benign);
    PRTR.EmployeeID = 101;
    PRTR.Paid = 1;
    PRTR.PaidJournalNo = 77;
    PRTR.CheckDate = make_date(12, 18, 2026);
    PRTR.PeriodEndDate = make_date(12, 11, 2026);
    ASSERT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
    // the sealed password no longer opens with the company's key
    ESEC.EmployeeID = 101;
    ASSERT_EQ(Access_EmpSecret().TryFetch(ESEC_KEYEMPLOYEEID), Level::Benign);
    ESEC.VoucherSealed = "damaged";
    ASSERT_EQ(Access_EmpSecret().TryUpdate(), Level::Benign);
    ProcedureTable::instance().remove("PrintPayStubs");
    ProcedureTable::instance().add({"PrintPayStubs", ProcedureKind::Report, "", &print_stubs});
    session.expect_message("Please enter the voucher password again.", 1u);
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        w.choose("?LISTSOURCE", 2);
        ASSERT_EQ(w.rows("?LIST1"), 1);
        EXPECT_EQ(w.cell("?LIST1", 1, 7), "DD1002");
        EXPECT_FALSE(file_exists(CheckFileFolder() + "Voucher #DD1001.pdf"));
        EXPECT_TRUE(file_exists(CheckFileFolder() + "Voucher #DD1002.pdf"));
        w.press("?CLOSE");
    });
    ReportFilter = "Paychecks";
    DECIMALVARIABLE = Decimal(77);
    open("EmailVouchers");
    ProcedureTable::instance().remove("PrintPayStubs");
}

TEST_F(EmailVouchersTest, TheW2ModeListsTheTaggedEmployeesWithTheirLegalFirstNames) {
    PRE.EmployeeID = 101;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.PreferredName = "Annie";
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    TAGQUE2.free();
    for (std::uint32_t id : {102u, 101u}) {
        TAGQUE2.buffer().RecordID = id;
        TAGQUE2.add();
    }
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Email W-2 Information to Employees");
        EXPECT_FALSE(w.visible("?EXPORT"));
        EXPECT_EQ(w.text("?EMAILSUBJECT"), "W-2 Information from Test Company");
        ASSERT_EQ(w.rows("?LIST1"), 2);
        EXPECT_EQ(w.cell("?LIST1", 1, 4), "102");  // in the order given, not sorted
        w.press("?CLOSE");
    });
    ReportFilter = "W2s";
    open("EmailVouchers");
    const auto& q = EmailModule().PREmailQ;
    ASSERT_EQ(q.records(), 2u);
    EXPECT_EQ(q.at(2).EQFIRSTNAME.clip(), "Ann");
    EXPECT_EQ(q.at(2).EQPASSWORD, 1);
    EXPECT_EQ(q.at(2).EQPDFFILENAME.clip(), CheckFileFolder() + "W2_Emp_101.pdf");
    EXPECT_EQ(q.at(2).EQEMAILMESSAGETEXT.clip().substr(0, 41),
              "Ann,\r\n\r\nYour W-2 information is attached.");
    TAGQUE2.free();
}

}  // namespace
}  // namespace qal::paychecks::testing

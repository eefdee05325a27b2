// Payment notices to the vendors of a payables run: the launcher's list of payment runs, the
// e-mail window's list of one run (address forms, the voucher of an electronic payment, the notice
// text from the template), the vendor recipient editor, and the notices mailed to a real SMTP
// server on the loopback with their tokens replaced.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "core/MailSettings.h"
#include "core/tests/pdf_test_files.h"
#include "paychecks/distribution/EmailRecipients.h"
#include "platform/components/local_smtp_server.h"
#include "platform/data/globals.h"
#include "platform/data/records/APINV.h"
#include "platform/data/records/APINVPMT.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/CONTACT.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::paychecks::testing {
namespace {

using components::LocalSmtpOptions;
using components::LocalSmtpServer;
using data::Level;
using framework::WindowDriver;

constexpr std::int32_t kJournal = 500;
constexpr const char* kCRLF = "\r\n";

std::vector<std::string>& launched() {
    static std::vector<std::string> calls;
    return calls;
}
Value record_launch(std::span<const Value>) {
    launched().push_back(ReportFilter.clip() + " " + DECIMALVARIABLE.to_string());
    return Value();
}

class VendorNoticesTest : public qal::testing::ModuleTest {
  protected:
    VendorNoticesTest() {
        siblings::register_stand_ins();
        ResetEmailModule();
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        USR.FirstName = "Ada";
        USR.LastName = "Moss";
        (void)Access_UserFile().TryInsert();
    }
    ~VendorNoticesTest() override {
        ResetEmailModule();
        ReportFilter = "";
        JOBFIELD = "";
        DECIMALVARIABLE = Decimal(0);
    }

    static void vendor(std::uint32_t id, const char* name, const char* contact, const char* email) {
        APV = APVENDORRecord{};
        APV.VendorID = id;
        APV.VendorName = name;
        APV.ContactName = contact;
        APV.Email = email;
        ASSERT_EQ(Access_APVENDOR().TryInsert(), Level::Benign);
    }
    static void contact(std::uint32_t vendor_id, const char* first, const char* last, const char* email) {
        Access_CONTACT().Clear();
        ASSERT_EQ(Access_CONTACT().TryPrimeAutoInc(), Level::Benign);
        CON.VendorID = vendor_id;
        CON.FirstName = first;
        CON.LastName = last;
        CON.Email = email;
        ASSERT_EQ(Access_CONTACT().TryInsert(), Level::Benign);
    }
    static std::uint32_t invoice(const char* number, Day date, const char* type, std::uint8_t excluded = 0) {
        Access_APINV().Clear();
        EXPECT_EQ(Access_APINV().TryPrimeAutoInc(), Level::Benign);
        API.InvoiceNumber = number;
        API.InvoiceDate = date;
        API.InvoiceType = type;
        API.Excluded = excluded;
        EXPECT_EQ(Access_APINV().TryInsert(), Level::Benign);
        return API.InvoiceID;
    }
    // The payment's ledger row in the run's journal.
    static std::uint32_t ledger(std::uint32_t vendor_id, const char* check, const char* amount,
                                std::int32_t excluded = 0) {
        Access_GLTrans().Clear();
        EXPECT_EQ(Access_GLTrans().TryPrimeAutoInc(), Level::Benign);
        GLT.JournalNo = Decimal(kJournal);
        GLT.Date = make_date(12, 10, 2026);
        GLT.Account = "1000";
        GLT.Amount = Decimal::parse(amount).value();
        GLT.Description = "AP Payment";
        GLT.CheckNo = check;
        GLT.VendorID = vendor_id;
        GLT.Excluded = excluded;
        EXPECT_EQ(Access_GLTrans().TryInsert(), Level::Benign);
        return GLT.RecordID;
    }
    static void payment(std::uint32_t gl, std::uint32_t inv, const char* check, std::uint8_t eft,
                        const char* paid, const char* other = "0", std::int32_t journal = kJournal,
                        Day date = 0, std::uint8_t status = 0) {
        Access_APINVPMT().Clear();
        ASSERT_EQ(Access_APINVPMT().TryPrimeAutoInc(), Level::Benign);
        APIP.GLTID = gl;
        APIP.InvoiceID = inv;
        APIP.CheckNumber = check;
        APIP.EFT = eft;
        APIP.AmountPaid = Decimal::parse(paid).value();
        APIP.OtherAmount = Decimal::parse(other).value();
        APIP.JournalNo = journal;
        APIP.PaymentDate = date ? date : today() - 5;
        APIP.Status = status;
        ASSERT_EQ(Access_APINVPMT().TryInsert(), Level::Benign);
    }
    // A voucher PDF kept with a ledger row, as the payables payment run leaves it.
    void keep_voucher(std::uint32_t gl) {
        const std::string source = (company.folder() / "eft-voucher.pdf").string();
        core::test::write_test_pdf(source, 1, "EFT voucher");
        Access_Images().Clear();
        ASSERT_EQ(Access_Images().TryPrimeAutoInc(), Level::Benign);
        IMG.Type = "GLTrans";
        IMG.NUMERICID = gl;
        IMG.IMAGETYPE = "PDF";
        IMG.FILENAME = source;
        ASSERT_EQ(Access_Images().TryInsert(), Level::Benign);
        (void)ProcedureTable::instance().call("STOREIMAGEFILE");
    }
    static void template_part(const char* part, const char* text) {
        Access_Notes().Clear();
        ASSERT_EQ(Access_Notes().TryPrimeAutoInc(), Level::Benign);
        NOTE.Filename = "APEmail";
        NOTE.EntityID = part;
        NOTE.NOTE = text;
        ASSERT_EQ(Access_Notes().TryInsert(), Level::Benign);
    }

    // Zeta pays two invoices by transfer with its voucher kept; Acme is paid by paper check; Bare
    // has a contact but no address; an excluded row and a payroll row share the journal.
    void payables_run() {
        vendor(1, "Zeta Supply, Inc.", "Mary Major", "mary@zeta.example");
        vendor(2, "Acme Co", "", "ap@acme.example");
        vendor(3, "Bare Tools", "Carl Cole", "");
        const std::uint32_t sub = invoice("INV-1", make_date(10, 15, 2026), "S");
        const std::uint32_t trade = invoice("INV-2", make_date(11, 1, 2026), "T");
        const std::uint32_t acme = invoice("A-77", make_date(11, 20, 2026), "T");
        const std::uint32_t bare = invoice("B-1", make_date(11, 21, 2026), "T");
        const std::uint32_t zeta_gl = ledger(1, "EFT0007", "1500.00");
        payment(zeta_gl, trade, "EFT0007", 1, "1000.00");
        payment(zeta_gl, sub, "EFT0007", 1, "480.00", "20.00");
        keep_voucher(zeta_gl);
        const std::uint32_t excluded_gl = ledger(1, "EFT0007", "-1500.00", 1);
        payment(excluded_gl, trade, "EFT0007", 1, "1000.00");
        payment(ledger(2, "1234", "250.00"), acme, "1234", 0, "250.00");
        payment(ledger(3, "EFT0009", "75.50"), bare, "EFT0009", 1, "75.50");
        (void)ledger(0, "", "10.00");
        template_part("Greeting", "Dear {ContactName},");
        template_part("SubDetail", "Subcontract {InvoiceNumber} of {InvoiceDate}: {InvoiceAmount}");
    }

    static int open_run(WindowDriver* = nullptr) {
        ReportFilter = "APChecks";
        DECIMALVARIABLE = Decimal(kJournal);
        return 0;
    }

    static const EmailEntry* entry_named(const char* name) {
        for (const EmailEntry& e : EmailModule().PREmailQ)
            if (e.EQEMPLOYEENAME.clip() == name) return &e;
        return nullptr;
    }
};

const std::string kZetaNotice =
    std::string("Dear Mary Major,") + kCRLF + kCRLF +
    "This email is to inform you that Zeta Supply, Inc. has been issued a payment in the "
    "amount of $1,500.00 by Electronic Funds Transfer dated 12/10/26." +
    kCRLF + "This payment covers the following invoice(s):" + kCRLF + kCRLF +
    "Subcontract INV-1 of 10/15/26: $500.00" + kCRLF + "Invoice #INV-2 dated 11/01/26 - $1,000.00" + kCRLF +
    kCRLF + "If you have any questions, please contact us." + kCRLF + kCRLF + "Regards," + kCRLF +
    "Test Company";

TEST_F(VendorNoticesTest, APayablesRunListsOneNoticePerVendorPaymentWithItsAddressVoucherAndText) {
    payables_run();
    std::string voucher;
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Email Payment Notification to Vendors");
        // the paper check waits for "Include non-EFT payments"; sorted by vendor name
        ASSERT_EQ(w.rows("?LIST1"), 2);
        EXPECT_EQ(w.cell("?LIST1", 1, 5), "Bare Tools");
        EXPECT_EQ(w.cell("?LIST1", 1, 6), "Carl Cole");
        EXPECT_EQ(w.cell("?LIST1", 1, 8), "Invalid");
        EXPECT_EQ(w.look("?LIST1", 1, 2).icon, 0);  // no voucher kept: no icon
        EXPECT_EQ(w.cell("?LIST1", 2, 4), "1");
        EXPECT_EQ(w.cell("?LIST1", 2, 5), "Zeta Supply Inc.");
        EXPECT_EQ(w.cell("?LIST1", 2, 6), "Mary Major <mary@zeta.example>");
        EXPECT_EQ(w.cell("?LIST1", 2, 7), "EFT0007");
        EXPECT_EQ(w.cell("?LIST1", 2, 8), "Valid");
        EXPECT_EQ(w.look("?LIST1", 2, 2).icon, 4);
        const EmailEntry* zeta = entry_named("Zeta Supply Inc.");
        ASSERT_NE(zeta, nullptr);
        voucher = zeta->EQPDFFILENAME.clip();
        EXPECT_EQ(voucher, UserMailFolder() + "Voucher #EFT0007.pdf");
        EXPECT_TRUE(file_exists(voucher));
        EXPECT_EQ(zeta->EQPASSWORD, 2);
        EXPECT_EQ(zeta->EQPAGERANGE.clip(), "1");
        EXPECT_EQ(zeta->EQFIRSTNAME.clip(), "Mary Major");
        EXPECT_EQ(zeta->EQENDDATE, make_date(12, 10, 2026));
        EXPECT_EQ(zeta->EQEMAILMESSAGETEXT.clip(), kZetaNotice);
        const EmailEntry* bare = entry_named("Bare Tools");
        ASSERT_NE(bare, nullptr);
        EXPECT_EQ(bare->EQOK, 0);
        EXPECT_TRUE(bare->EQPDFFILENAME.clip().empty());
        EXPECT_EQ(bare->EQPAGERANGE.clip(), "0");
        EXPECT_EQ(bare->EQEMAILMESSAGETEXT.clip().substr(0, 16), "Dear Carl Cole,\r");
        w.check("?LOC:USESHORTEMAIL", true);
        EXPECT_EQ(w.cell("?LIST1", 2, 6), "mary@zeta.example");
        w.check("?LOC:USESHORTEMAIL", false);
        EXPECT_EQ(w.cell("?LIST1", 2, 6), "Mary Major <mary@zeta.example>");
        w.press("?CLOSE");
    });
    open_run();
    open("EmailVouchers");
    EXPECT_FALSE(file_exists(voucher));  // the run's files go when the window closes

    EmailModule().INCLUDENONDD = 1;
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST1"), 3);
        EXPECT_EQ(w.cell("?LIST1", 1, 5), "Acme Co");
        EXPECT_EQ(w.cell("?LIST1", 1, 6), "ap@acme.example");  // no contact: the address alone
        const EmailEntry* acme = entry_named("Acme Co");
        ASSERT_NE(acme, nullptr);
        const std::string text = acme->EQEMAILMESSAGETEXT.clip();
        EXPECT_EQ(text.substr(0, 27), std::string("To whom it may concern:") + kCRLF + kCRLF) << text;
        EXPECT_NE(text.find("$250.00 by check number 1234 dated 12/10/26."), std::string::npos) << text;
        EXPECT_NE(text.find("Invoice #A-77 dated 11/20/26 - $250.00"), std::string::npos) << text;
        w.press("?CLOSE");
    });
    open_run();
    open("EmailVouchers");
}

TEST_F(VendorNoticesTest, TheRecipientEditorOffersTheVendorAndItsContactsAndRewritesTheAddressText) {
    vendor(1, "Zeta Supply, Inc.", "Mary Major", "mary@zeta.example");
    contact(1, "Mary", "Major", "mary@zeta.example");  // the vendor's own row already lists her
    contact(1, "Tom", "Tan", "tom@zeta.example");
    contact(1, "Tom", "Tan", "tom@zeta.example");  // the same name and address once
    contact(1, "Tim", "Tan", "tom@zeta.example");  // the same address under another name
    contact(1, "No", "Mail", "");
    contact(2, "Other", "Vendor", "other@else.example");
    EmailEntry e;
    e.EQEMPLOYEEID = 1;
    e.EQEMPLOYEENAME = "Zeta Supply Inc.";
    e.EQADDRESS =
        "Anyone <MARY@zeta.example>, Someone <x@other.example>, y@bare.example, Last <z@last.example>";
    CompleteEntry(e, false);
    EmailModule().PREmailQ.add(e);
    EmailEditedRow() = 1;
    ReportFilter = "APChecks";
    session.next_window("UpdateEmailAPInvoiceQ", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Select email recipient(s)");
        EXPECT_EQ(w.text("?EQEMPLOYEENAME"), "Zeta Supply Inc.");
        ASSERT_EQ(w.rows("?LIST"), 3);
        EXPECT_EQ(w.cell("?LIST", 1, 2), "Mary Major");
        EXPECT_EQ(w.cell("?LIST", 2, 2), "Tom Tan");
        EXPECT_EQ(w.cell("?LIST", 3, 2), "Tim Tan");
        EXPECT_EQ(w.cell("?LIST", 3, 3), "tom@zeta.example");
        EXPECT_EQ(w.look("?LIST", 1, 1).icon, 2);  // the address matched, whatever the name
        EXPECT_EQ(w.look("?LIST", 2, 1).icon, 1);
        // the parts not listed: the first pair, then the last one into the second
        EXPECT_EQ(w.text("?ADDCONTACT1"), "Someone");
        EXPECT_EQ(w.text("?ADDEMAIL1"), "x@other.example");
        EXPECT_EQ(w.text("?ADDCONTACT2"), "Last");
        EXPECT_EQ(w.text("?ADDEMAIL2"), "z@last.example");
        w.select_row("?LIST", 1, 1);  // untag Mary
        w.select_row("?LIST", 3, 1);  // tag Tim
        w.select_row("?LIST", 2, 2);  // a click beside the tag column changes nothing
        EXPECT_EQ(w.look("?LIST", 1, 1).icon, 1);
        EXPECT_EQ(w.look("?LIST", 3, 1).icon, 2);
        w.type("?ADDEMAIL2", "");
        w.press("?OK");
    });
    open("UpdateEmailAPInvoiceQ");
    EXPECT_EQ(EmailModule().PREmailQ.at(1).EQADDRESS.clip(),
              "Tim Tan <tom@zeta.example>, Someone <x@other.example>");
    EXPECT_EQ(EmailModule().PREmailQ.at(1).EQPROBLEM.clip(), "Valid");

    // Cancel keeps the entry; leaving nobody makes it an entry that cannot be sent.
    session.next_window("UpdateEmailAPInvoiceQ", [](WindowDriver& w) {
        w.select_row("?LIST", 1, 1);
        w.press("?CANCEL");
    });
    open("UpdateEmailAPInvoiceQ");
    EXPECT_EQ(EmailModule().PREmailQ.at(1).EQADDRESS.clip(),
              "Tim Tan <tom@zeta.example>, Someone <x@other.example>");
    session.next_window("UpdateEmailAPInvoiceQ", [](WindowDriver& w) {
        EXPECT_EQ(w.look("?LIST", 3, 1).icon, 2);
        w.select_row("?LIST", 3, 1);
        w.type("?ADDCONTACT1", "");
        w.type("?ADDEMAIL1", "");
        w.press("?OK");
    });
    open("UpdateEmailAPInvoiceQ");
    EXPECT_EQ(EmailModule().PREmailQ.at(1).EQADDRESS.clip(), "");
    EXPECT_EQ(EmailModule().PREmailQ.at(1).EQPROBLEM.clip(), "Invalid");
    EXPECT_EQ(EmailModule().PREmailQ.at(1).EQOK, 0);
}

TEST_F(VendorNoticesTest, AVendorWithoutAddressOrContactsShowsAnEmptyListAndKeepsOnlyTypedRecipients) {
    vendor(4, "Quiet Ltd", "", "");
    EmailEntry e;
    e.EQEMPLOYEEID = 4;
    e.EQEMPLOYEENAME = "Quiet Ltd";
    CompleteEntry(e, false);
    EmailModule().PREmailQ.add(e);
    EmailEditedRow() = 1;
    session.next_window("UpdateEmailAPInvoiceQ", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST"), 0);
        w.type("?ADDCONTACT2", "Pat Post");
        w.type("?ADDEMAIL2", "pat@quiet.example");
        w.press("?OK");
    });
    open("UpdateEmailAPInvoiceQ");
    EXPECT_EQ(EmailModule().PREmailQ.at(1).EQADDRESS.clip(), "Pat Post <pat@quiet.example>");
    EXPECT_EQ(EmailModule().PREmailQ.at(1).EQPROBLEM.clip(), "Valid");
}

TEST_F(VendorNoticesTest, TheLauncherListsPayablesRunsCountingOneCheckOnce) {
    JOBFIELD = "AP";
    vendor(1, "Zeta Supply, Inc.", "", "");
    const std::uint32_t a = invoice("A", today(), "T"), b = invoice("B", today(), "T"),
                        c = invoice("C", today(), "T");
    const std::uint32_t excluded = invoice("X", today(), "T", 1);
    const Day recent = today() - 3;
    // in record order, oldest first: the reading starts from the last
    payment(1, a, "EFT0", 1, "1", "0", 590, today() - 400);
    payment(1, a, "EFT00", 1, "1", "0", 595, today() - 366);  // ends the reading
    payment(1, a, "EFT1", 1, "1", "0", 600, recent);
    payment(1, b, "EFT1", 1, "1", "0", 600, recent);
    payment(1, c, "EFT1", 1, "1", "0", 600, recent);
    payment(1, a, "EFT2", 1, "1", "0", 600, recent);
    payment(1, a, "EFT3", 1, "1", "0", 600, recent, 1);      // status 1: left out
    payment(1, a, "EFT4:V", 1, "1", "0", 600, recent);       // ":" in the check number: left out
    payment(1, excluded, "EFT5", 1, "1", "0", 600, recent);  // excluded invoice: left out
    payment(1, 999, "EFT6", 1, "1", "0", 600, recent);       // no invoice: left out
    payment(1, a, "1234", 0, "1", "0", 601, recent);
    payment(1, a, "", 1, "1", "0", 600, recent);  // no check number: left out
    auto& opened = launched();
    opened.clear();
    const auto saved = ProcedureTable::instance().find("EmailVouchers");
    ProcedureTable::instance().remove("EmailVouchers");
    ProcedureTable::instance().add({"EmailVouchers", ProcedureKind::Window, "", &record_launch});
    session.next_window("BrowseEmailVouchers", [&](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Email Payment Notifications");
        EXPECT_EQ(ReportFilter.clip(), "APChecks");
        ASSERT_EQ(w.rows("?POSTINGLIST"), 1);
        EXPECT_EQ(w.cell("?POSTINGLIST", 1, 1), "600");
        EXPECT_EQ(w.cell("?POSTINGLIST", 1, 2).substr(0, 19), "Payments processed ");
        EXPECT_EQ(w.cell("?POSTINGLIST", 1, 3), "2");
        EXPECT_EQ(w.cell("?POSTINGLIST", 1, 4), "2");
        w.check("?MOD:INCLUDENONDD", true);
        ASSERT_EQ(w.rows("?POSTINGLIST"), 2);
        EXPECT_EQ(w.cell("?POSTINGLIST", 1, 1), "601");
        EXPECT_EQ(w.cell("?POSTINGLIST", 1, 3), "1");
        EXPECT_EQ(w.cell("?POSTINGLIST", 1, 4), "0");
        w.select_row("?POSTINGLIST", 2).press("?PROCEED");
        w.press("?CANCEL");
    });
    open("BrowseEmailVouchers");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].substr(0, 12), "APChecks 600");
    EXPECT_EQ(EmailModule().INCLUDENONDD, 0);
    ProcedureTable::instance().remove("EmailVouchers");
    if (saved) ProcedureTable::instance().add(*saved);
}

// ----- sent to the loopback server -----

using Received = components::ReceivedMail;

TEST_F(VendorNoticesTest, TaggedVendorsAreMailedTheirNoticesWithTokensReplacedAndTheTransferVoucher) {
    if (LocalSmtpServer::python().empty())
        GTEST_SKIP() << "python3-aiosmtpd is not installed (scripts/setup.sh)";
    payables_run();
    contact(1, "Tom", "Tan", "tom@zeta.example");
    LocalSmtpOptions o;
    o.folder = (company.folder() / "mail").string();
    std::string error;
    auto server = LocalSmtpServer::start(o, &error);
    ASSERT_TRUE(server) << error;
    core::mail::SenderSettings v;
    v.server = "localhost";
    v.port = static_cast<std::uint16_t>(server->port());
    v.method = "SMTP";
    v.address = "payables@example.com";
    ASSERT_TRUE(core::mail::StoreSenderSettings(v));
    EmailModule().INCLUDENONDD = 1;
    session.expect_message("Email(s) Sent Successfully", 1u);
    session.next_window("EmailVouchers", [&](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST1"), 3);
        const int zeta = w.find_row("?LIST1", 5, "Zeta Supply Inc.");
        ASSERT_GT(zeta, 0);
        session.next_window("UpdateEmailAPInvoiceQ", [](WindowDriver& e) {
            ASSERT_EQ(e.rows("?LIST"), 2);
            e.select_row("?LIST", 2, 1);  // Tom as well
            e.press("?OK");
        });
        w.select_row("?LIST1", zeta, 5).press("?CHANGE");
        EXPECT_EQ(w.cell("?LIST1", zeta, 6), "Mary Major <mary@zeta.example>, Tom Tan <tom@zeta.example>");
        w.press("?SENDEMAIL");
        for (int i = 0; i < 600 && !session.unused_expectations().empty(); ++i) {
            w.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        w.press("?CLOSE");
    });
    open_run();
    open("EmailVouchers");
    ASSERT_TRUE(server->wait_for(2, 10000));
    std::map<std::string, Received> by_subject;
    for (const auto& m : server->messages()) {
        auto r = Received::read(m);
        by_subject[r.get("subject")] = r;
    }
    ASSERT_EQ(by_subject.size(), 2u);  // Bare Tools has no address
    const Received& zeta = by_subject.at("Notification of payment #EFT0007 from Test Company");
    EXPECT_EQ(zeta.get("from"), "Ada Moss <payables@example.com>");
    EXPECT_EQ(zeta.get("to"), "Mary Major <mary@zeta.example>, Tom Tan <tom@zeta.example>");
    EXPECT_EQ(zeta.fields.count("rcpt"), 2u);
    std::string expected = kZetaNotice;
    for (auto p = expected.find("\r\n"); p != std::string::npos; p = expected.find("\r\n", p))
        expected.replace(p, 2, "\n");
    EXPECT_NE(zeta.body.find(expected), std::string::npos) << zeta.body;
    const std::string attachment = zeta.get("attachment");
    EXPECT_EQ(attachment.substr(0, attachment.find('\t')), "Voucher #EFT0007.pdf");
    const Received& acme = by_subject.at("Notification of payment #1234 from Test Company");
    EXPECT_EQ(acme.get("rcpt"), "ap@acme.example");
    EXPECT_TRUE(acme.get("attachment").empty());
    EXPECT_NE(acme.body.find(
                  "To whom it may concern:\n\nThis email is to inform you that Acme Co has been issued a "
                  "payment in the amount of $250.00 by check number 1234 dated 12/10/26."),
              std::string::npos)
        << acme.body;
    EXPECT_EQ(acme.body.find('{'), std::string::npos) << acme.body;
}

}  // namespace
}  // namespace qal::paychecks::testing

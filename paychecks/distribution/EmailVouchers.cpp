// "Email Direct Deposit Vouchers to Employees": the one window through which the payroll mails
// documents to people — direct-deposit vouchers and pay-stub replicas, W-2 PDFs, and (from the
// payables side) payment notices. It lists the recipients (ReportFilter gives the mode), lets the
// user tag them, add files, choose one standard message or one per recipient, view and export the
// PDFs, and sends: by SMTP at a throttled pace while the window stays usable, or through the
// external e-mail client for users whose sending method is "None".
#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/CheckFileFolder.h"
#include "core/EmployeeSecrets.h"
#include "core/MailSettings.h"
#include "core/PDFToolsClass.h"
#include "core/ProcedureRegistration.h"
#include "core/ShowLaunchError.h"
#include "paychecks/CREATEREPLACEMENTCHECKPDF.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/distribution/EmailHandoff.h"
#include "paychecks/distribution/EmailRecipients.h"
#include "paychecks/distribution/PayStubPageList.h"
#include "paychecks/distribution/VendorPaymentNotice.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "paychecks/run/PaycheckRunWindow.h"
#include "platform/components/net_email_send.h"
#include "platform/components/smtp_client.h"
#include "platform/data/error_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/APINV.h"
#include "platform/data/records/APINVPMT.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/EmailLog.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/binding.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/whole_file.h"

namespace qal::paychecks {

namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PROMPT",
     "Tagged vouchers will be emailed to employees. Only employees with valid email addresses may be "
     "tagged."},
    {K::Option, "?LISTSOURCE"},
    {K::Radio, "?LISTSOURCE:RADIO1", "Voucher Images Created During Check Posting", "?LISTSOURCE"},
    {K::Radio, "?LISTSOURCE:RADIO2", "Voucher Replicas Using \"Reprint Check Stubs\"", "?LISTSOURCE"},
    {K::List, "?LIST1"},
    {K::String, "?LOC:RECORDCOUNTDISPLAY"},
    {K::Button, "?TAG", "&Tag / Untag"},
    {K::Button, "?TAGALL", "Tag &All"},
    {K::Button, "?UNTAGALL", "&Untag All"},
    {K::Button, "?CHANGE", "Change Highlighted Record"},
    {K::Button, "?VIEWPDF", "&View PDF"},
    {K::Image, "?PASSWORDPICTURE", "~lock4.ico"},
    {K::Region, "?PASSWORDREGION"},
    {K::Prompt, "?PASSWORDPROMPT", "PDF voucher emailed to employee will be password protected"},
    {K::Prompt, "?LIST2:PROMPT", "Additional Attachments for Highlighted Employee"},
    {K::List, "?LIST2"},
    {K::Button, "?ADD", "Add"},
    {K::Button, "?DELETE", "Delete"},
    {K::Button, "?EXPORT", "E&xport PDFs"},
    {K::Prompt, "?EMAILFROM:PROMPT", "From:"},
    {K::Entry, "?EMAILFROM", "", "", "@s255"},
    {K::Prompt, "?EMAILSUBJECT:PROMPT", "Subject:"},
    {K::Entry, "?EMAILSUBJECT", "", "", "@s252"},
    {K::Option, "?MOD:MESSAGETYPE"},
    {K::Radio, "?MOD:MESSAGETYPE:RADIO1", "Use standard message for all Employees", "?MOD:MESSAGETYPE"},
    {K::Radio, "?MOD:MESSAGETYPE:RADIO2", "Customize message for each Employee", "?MOD:MESSAGETYPE"},
    {K::Prompt, "?MESSAGECAPTION", "Message for all Employees", "", "", "?EMAILMESSAGETEXT"},
    {K::Text, "?EMAILMESSAGETEXT"},
    {K::Text, "?EQEMAILMESSAGETEXT"},
    {K::Button, "?EDITTEMPLATE", "Edit Vendor Message Template"},
    {K::Check, "?LOC:USESHORTEMAIL", "Use Short Email Address"},
    {K::Progress, "?PROGRESS"},
    {K::Prompt, "?SENDINGPROMPT", "Sending email, please wait..."},
    {K::Button, "?SETUPEMAIL", "Setup Email Server"},
    {K::Button, "?SENDEMAIL", "&Send Email"},
    {K::Button, "?CLOSE", "&Close"},
    {K::Button, "?HELP", "&Help"},
};

enum class Mode { Paychecks, APChecks, W2s };

constexpr int kTimerTicks = 20;  // hundredths of a second between entries
constexpr int kBatchSize = 10;
constexpr int kPauseSeconds = 10;
constexpr int kQueueLimit = 50;

// An additional attachment, for one recipient.
struct Attachment {
    std::string path;
    std::string owner;  // the recipient's id as plain digits
    std::uint32_t record = 0;
};

std::string rtrim(const std::string& s) {
    return clip(s);
}

bool fetch_employee(std::uint32_t id) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = id;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign) return true;
    PRE = PREmpRecord{};
    return false;
}

// The stored PDF of a ledger row: an Images row "GLTrans" with the row's record id.
bool stored_pdf(std::uint32_t gl_record) {
    auto& img = Access_Images();
    img.Clear();
    IMG.Type = "GLTrans";
    IMG.NUMERICID = gl_record;
    img.Set(IMG_KEYTYPENUMERICID, IMG_KEYTYPENUMERICID);
    return img.Next() == Level::Benign && IMG.Type.clip() == "GLTrans" && IMG.NUMERICID == gl_record;
}

// Protects a copy with its employee's voucher password ("" none). A copy that cannot be protected,
// its password unreadable or the protection failing, is removed, so it is never mailed open.
bool protect(const std::string& file, std::uint32_t employee) {
    const auto password = core::voucher_password::Reveal(employee);  // tells why it cannot be read
    if (password && password->empty()) return true;
    bool ok = false;
    if (password) {
        core::PDFToolsClass doc;
        doc.Init();
        if (doc.Read(file) == 0) {
            ok = doc.SetPassword(*password, "", -4, 128) == 0 && doc.Write(file) == 0;
        } else {
            // An image already kept protected opens only with the password; it stays as it is.
            core::PDFToolsClass locked;
            locked.Init();
            ok = locked.Read(file, false, *password) == 0;
        }
        if (!ok)
            message("The copy for employee " + std::to_string(employee) +
                        " could not be protected with the voucher password.|It is not sent.",
                    "Voucher Password", Icon::Exclamation);
    }
    if (!ok) (void)remove_file(file);
    return ok;
}

std::string image_type_of(const std::string& path) {
    const auto dot = path.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : path.substr(dot + 1, 10);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string two = ext.substr(0, 2);
    static constexpr std::pair<const char*, const char*> kTypes[] = {
        {"PD", "PDF"}, {"TI", "Bitmap"}, {"BM", "Bitmap"}, {"JP", "Bitmap"}, {"GI", "Bitmap"},
        {"DO", "DOC"}, {"PP", "PPT"},    {"TX", "TXT"},    {"XL", "XL"},     {"HT", "WebPage"},
    };
    for (const auto& [k, v] : kTypes)
        if (two == k) return v;
    return "Other";
}

}  // namespace

class EmailVouchers final : public PaycheckRunWindow {
  public:
    EmailVouchers() : PaycheckRunWindow("EmailVouchers", "P466$WINDOW") {
        window_.title = "Email Direct Deposit Vouchers to Employees";
        window_.add_controls(kControls);
        control("?LISTSOURCE:RADIO1").radio_value = Value("V");
        control("?LISTSOURCE:RADIO2").radio_value = Value("R");
        control("?LISTSOURCE").bind(bind(list_source_));
        control("?MOD:MESSAGETYPE:RADIO1").radio_value = Value(0);
        control("?MOD:MESSAGETYPE:RADIO2").radio_value = Value(1);
        control("?MOD:MESSAGETYPE").bind(bind(EmailModule().MESSAGETYPE));
        control("?EMAILFROM").bind(bind(email_from_));
        control("?EMAILSUBJECT").bind(bind(email_subject_));
        control("?EMAILMESSAGETEXT").bind(bind(message_text_));
        control("?EQEMAILMESSAGETEXT").bind(bind(entry_message_));
        control("?LOC:USESHORTEMAIL").bind(bind(use_short_));
        control("?LOC:RECORDCOUNTDISPLAY").bind(bind(record_count_));
        control("?PROGRESS").bind(bind(progress_shown_));
        auto& list = control("?LIST1");
        list.columns = {{.heading = "", .width = 12, .icon = true},
                        {.heading = "", .width = 12, .icon = true},
                        {.heading = "", .width = 12, .icon = true},
                        {.heading = "ID", .width = 30, .picture = "@n_7", .group = "Employee"},
                        {.heading = "Name", .width = 120, .picture = "@s60", .group = "Employee"},
                        {.heading = "Email Address", .width = 150, .picture = "@s100"},
                        {.heading = "Check #", .width = 40, .picture = "@s20"},
                        {.heading = "Status", .width = 40, .picture = "@s30"}};
        control("?LIST2").columns = {{.heading = "Attachment", .width = 200, .picture = "@s200"}};
        recipients_ = std::make_unique<QueueList>(*this, "?LIST1");
        attachments_list_ = std::make_unique<QueueList>(*this, "?LIST2");
        set_close_control("?CLOSE");
        press_on_key(key::F10, "?CLOSE");
        exclude_from_navigation("?SENDEMAIL");
    }

    int init() override {
        const std::string filter = ReportFilter.clip();
        mode_ = filter == "APChecks" ? Mode::APChecks : filter == "W2s" ? Mode::W2s : Mode::Paychecks;
        journal_ = DECIMALVARIABLE;
        for (auto* f : {&Access_GLTrans(), &Access_Images(), &Access_EmailLog(), &Access_PREmp(),
                        &Access_PRTrans(), &Access_UserFile(), &Access_PRLimits(), &Access_APINV(),
                        &Access_APINVPMT(), &Access_APVENDOR()})
            f->Open();
        set_help("?HELP", mode_ == Mode::APChecks ? "html/AP_Email_Payment_Notifications.htm"
                          : mode_ == Mode::W2s    ? "html/PR_W2_Forms_Year_End.htm#EmailW2s"
                                                  : "html/PR_Email_Vouchers.htm");
        setup_sender();
        read_sender();
        const int rc = PaycheckRunWindow::init();
        if (rc != 0) return rc;
        set_up_mode();
        fill();
        apply_message_type();
        return rc;
    }

    int take_event() override {
        sender_.TAKEEVENT();  // completions first, between the window's events
        if (event() == event::Timer && !field() && sending_) {
            on_timer();
            return Notify;
        }
        return PaycheckRunWindow::take_event();
    }

    int take_accepted() override {
        if (is("?LISTSOURCE") || is("?LISTSOURCE:RADIO1") || is("?LISTSOURCE:RADIO2")) {
            window_.update();
            fill();
        } else if (is("?MOD:MESSAGETYPE") || is("?MOD:MESSAGETYPE:RADIO1") || is("?MOD:MESSAGETYPE:RADIO2")) {
            window_.update();
            apply_message_type();
        } else if (is("?EQEMAILMESSAGETEXT")) {
            window_.update();
            store_highlighted();
        } else if (is("?TAG")) {
            toggle_tag(recipients_->selected());
        } else if (is("?TAGALL")) {
            tag_all(true);
        } else if (is("?UNTAGALL")) {
            tag_all(false);
        } else if (is("?CHANGE")) {
            change_highlighted();
        } else if (is("?VIEWPDF")) {
            view_pdf();
        } else if (is("?ADD")) {
            add_attachments({});
        } else if (is("?DELETE")) {
            delete_attachment();
        } else if (is("?EXPORT")) {
            export_pdfs();
        } else if (is("?LOC:USESHORTEMAIL")) {
            window_.update();
            short_addresses();
        } else if (is("?EDITTEMPLATE")) {
            edit_template();
        } else if (is("?SETUPEMAIL")) {
            if (ProcedureTable::instance().find("SETUPEMAILMESSAGE"))
                (void)ProcedureTable::instance().call("SETUPEMAILMESSAGE");
            read_sender();
        } else if (is("?SENDEMAIL")) {
            window_.update();
            send();
        } else {
            return PaycheckRunWindow::take_accepted();
        }
        return Notify;
    }

    int take_field_event() override {
        if (is("?LIST1")) {
            if (event() == event::NewSelection) {
                const int row = recipients_->selected();
                if (keycode() == key::MouseLeft2) {
                    change_highlighted();
                } else if (row != highlighted_) {
                    store_highlighted();
                    load_highlighted(row);
                }
            }
        } else if (is("?PASSWORDREGION") && event() == event::Accepted) {
            password_information();
        } else if (event() == event::Drop && !drop_id().empty()) {
            add_attachments(split_list(drop_id()));
        }
        return PaycheckRunWindow::take_field_event();
    }

    int take_close_event() override {
        if (sender_.QueuedCount() > 0 &&
            message("The email is still being sent.|Are you sure you want to quit?", "Email Sending",
                    Icon::Question, "&Yes|&No", 2) != 1) {
            response = NoResponse;
            return Notify;
        }
        finish();
        return PaycheckRunWindow::take_close_event();
    }

    int kill() override {
        finish();
        return PaycheckRunWindow::kill();
    }

  private:
    // ----- set-up -----
    void setup_sender() {
        sender_.SuppressErrorMsgs = true;
        sender_.INIT();
        sender_.TextEncoding = "7bit";
        sender_.HtmlEncoding = "quoted-printable";
        sender_.MESSAGESENT = [this](const components::NetEmailSend::Sent& s) { message_sent(s); };
        sender_.ERRORTRAP = [this](const std::string& text, const std::string&) { error_trap(text); };
    }

    void read_sender() {
        settings_ = core::mail::ReadSenderSettings();
        USR = UserFileRecord{};
        USR.USERID = UserID.clip();
        (void)Access_UserFile().TryFetch(USR_KEYUSERID);
        const std::string name = rtrim(USR.FirstName.clip()) + " " + rtrim(USR.LastName.clip());
        if (email_from_.clip().empty() || !from_set_) {
            email_from_ =
                name + (settings_.address.empty() ? " <email address here>" : " <" + settings_.address + ">");
            from_set_ = true;
        }
    }

    void set_up_mode() {
        show({"?LISTSOURCE", "?LISTSOURCE:RADIO1", "?LISTSOURCE:RADIO2", "?MOD:MESSAGETYPE",
              "?MOD:MESSAGETYPE:RADIO1", "?MOD:MESSAGETYPE:RADIO2", "?EDITTEMPLATE", "?LOC:USESHORTEMAIL",
              "?PROGRESS", "?SENDINGPROMPT"},
             false);
        const std::string company = rtrim(COMPANYNAME);
        auto& list = control("?LIST1");
        switch (mode_) {
            case Mode::Paychecks:
                show({"?LISTSOURCE", "?LISTSOURCE:RADIO1", "?LISTSOURCE:RADIO2", "?MOD:MESSAGETYPE",
                      "?MOD:MESSAGETYPE:RADIO1", "?MOD:MESSAGETYPE:RADIO2"});
                message_text_ = kVoucherStandardMessage;
                break;
            case Mode::W2s:
                window_.title = "Email W-2 Information to Employees";
                control("?PROMPT").text =
                    "Emails will be sent to tagged employees. Only employees with valid email addresses may "
                    "be tagged.";
                show({"?MOD:MESSAGETYPE", "?MOD:MESSAGETYPE:RADIO1", "?MOD:MESSAGETYPE:RADIO2"});
                control("?PASSWORDPROMPT").text = "PDF W-2 emailed to employee will be password protected.";
                email_subject_ = "W-2 Information from " + company;
                message_text_ = kW2StandardMessage;
                show({"?EXPORT"}, false);
                list.columns[6].heading = "";
                break;
            case Mode::APChecks:
                window_.icon = "~AP.ico";
                window_.title = "Email Payment Notification to Vendors";
                control("?PROMPT").text =
                    "Emails will be sent to tagged vendors. Only vendors with valid email addresses may be "
                    "tagged.";
                for (int c = 3; c <= 4; ++c) list.columns[static_cast<std::size_t>(c)].group = "Vendor";
                control("?LIST2:PROMPT").text = "Additional Attachments for Highlighted Vendor";
                control("?PASSWORDPICTURE").text = "~eft.ico";
                control("?PASSWORDPROMPT").text =
                    "This was an EFT payment, and a pay voucher in pdf format will be attached to the email.";
                email_subject_ = "Notification of payment from " + company;
                control("?MOD:MESSAGETYPE:RADIO1").text = "Use standard message for all Vendors";
                control("?MOD:MESSAGETYPE:RADIO2").text = "Customize message for each Vendor";
                EmailModule().MESSAGETYPE = 1;
                show({"?MOD:MESSAGETYPE", "?MOD:MESSAGETYPE:RADIO1", "?MOD:MESSAGETYPE:RADIO2",
                      "?EDITTEMPLATE", "?LOC:USESHORTEMAIL"});
                FillTokenList();
                break;
        }
        control("?LOC:RECORDCOUNTDISPLAY").hidden = !GLO.RECORDCOUNTS;
    }

    // ----- the recipient list -----
    bool has_attachments(std::uint32_t id) const {
        const std::string owner = std::to_string(id);
        return std::any_of(attachments_.begin(), attachments_.end(),
                           [&](const Attachment& a) { return a.owner == owner; });
    }

    void fill() {
        auto& q = EmailModule().PREmailQ;
        skipped_executives_ = 0;
        if (mode_ == Mode::W2s)
            fill_w2();
        else if (mode_ == Mode::APChecks) {
            if (journal_ != Decimal(0)) fill_payables();
        } else if (list_source_.clip() == "R")
            fill_stubs();
        else if (journal_ != Decimal(0))
            fill_journal();
        else
            fill_after_run();
        highlighted_ = 0;
        if (skipped_executives_ > 0)
            message("Check information for at least one Executive Employee |will be skipped because user " +
                        rtrim(UserID.clip()) +
                        " does not have|access to view Executive Employee information.",
                    "Information Not Available", Icon::Information);
        show_list();
        if (q.records()) {
            recipients_->select(1);
            load_highlighted(1);
        }
    }

    // An executive's documents are not listed for a user without the executive right.
    bool hidden_executive(std::uint32_t employee) {
        if (EXECPR != 0 || mode_ == Mode::APChecks) return false;
        if (!fetch_employee(employee) || PRE.Executive != 1) return false;
        ++skipped_executives_;
        return true;
    }

    void add_entry(EmailEntry e) {
        if (hidden_executive(e.EQEMPLOYEEID)) return;
        CompleteEntry(e, has_attachments(e.EQEMPLOYEEID));
        EmailModule().PREmailQ.add(e);
    }

    void employee_entry(EmailEntry& e) {
        e.EQEMPLOYEEID = PRE.EmployeeID;
        e.EQEMPLOYEENAME = PRE.FullName.clip();
        e.EQFIRSTNAME = PRE.PreferredName.clip().empty() ? PRE.FirstName.clip() : PRE.PreferredName.clip();
        e.EQLASTNAME = PRE.LastName.clip();
        e.EQADDRESS = PRE.Email.clip();
        const bool locked = core::voucher_password::IsSet(PRE.EmployeeID);
        e.EQPASSWORD = locked ? 1 : 0;
        e.EQPASSWORD_FLAG = locked ? 3 : 1;
    }

    void sort_by_name() {
        EmailModule().PREmailQ.sort({asc(&EmailEntry::EQLASTNAME), asc(&EmailEntry::EQFIRSTNAME)});
    }

    // A: the vouchers and paychecks kept with the payments of a journal.
    void fill_journal() {
        auto& q = EmailModule().PREmailQ;
        q.free();
        const Decimal journal = journal_;
        const std::string filter = ReportFilter.clip();
        const auto rows = journal_rows(journal);
        std::vector<std::uint32_t> missing;
        for (const auto& r : rows) {
            const std::string d = r.Description.clip();
            const bool counts = d == "Direct Deposit" || (d == "Handcheck" && !r.CheckNo.clip().empty());
            if (counts && !stored_pdf(r.RecordID)) missing.push_back(r.RecordID);
        }
        if (missing.size() >= 2)
            CREATEREPLACEMENTCHECKPDF(0, static_cast<std::int32_t>(journal.to_int64()));
        else if (missing.size() == 1)
            CREATEREPLACEMENTCHECKPDF(static_cast<std::int32_t>(missing.front()), 0);
        journal_ = journal;
        ReportFilter = filter;
        const std::string folder = UserMailFolder();
        (void)make_folder(folder);
        std::set<std::pair<std::uint32_t, std::string>>
            listed;  // a payment is mailed once, whatever rows hold it
        for (const auto& r : journal_rows(journal)) {
            const std::string d = r.Description.clip();
            if (r.EmployeeID == 0 || r.CheckNo.clip().empty()) continue;
            if (listed.count({r.EmployeeID, r.CheckNo.clip()})) continue;
            if (!(d == "Direct Deposit" || d == "Handcheck" || EmailModule().INCLUDENONDD == 1)) continue;
            if (!stored_pdf(r.RecordID)) continue;
            (void)ProcedureTable::instance().call("EXTRACTIMAGEFILE");
            const std::string extracted = PDFFILENAME;
            const std::string number = r.CheckNo.clip();
            const std::string target =
                folder + (d == "Direct Deposit" ? "Voucher #" : "Paycheck #") + number + ".pdf";
            (void)remove_file(target);
            if (extracted.empty() || !copy_whole_file(extracted, target).ok()) continue;
            (void)remove_file(extracted);
            if (!protect(target, r.EmployeeID)) continue;
            Day period_end = 0;
            PRTR = PRTransRecord{};
            PRTR.EmployeeID = r.EmployeeID;
            PRTR.CheckNo = number;
            if (Access_PRTrans().TryFetch(PRTR_KEYEMPLOYEECHECK) == Level::Benign)
                period_end = PRTR.PeriodEndDate;
            fetch_employee(r.EmployeeID);
            EmailEntry e;
            employee_entry(e);
            e.EQCHECKNO = number;
            e.EQPDFFILENAME = target;
            e.EQPAGERANGE = "1";
            e.EQEMAILMESSAGETEXT = VoucherMessage(e.EQFIRSTNAME.clip(), period_end);
            e.EQENDDATE = r.Date;
            e.EQGLTRANSID = r.RecordID;
            listed.insert({r.EmployeeID, number});
            add_entry(e);
        }
        sort_by_name();
    }

    std::vector<GLTransRecord> journal_rows(const Decimal& journal) {
        std::vector<GLTransRecord> rows;
        auto& gl = Access_GLTrans();
        gl.Clear();
        GLT.JournalNo = journal;
        gl.Set(GLT_KEYJOURNALNO, GLT_KEYJOURNALNO);
        while (gl.Next() == Level::Benign && GLT.JournalNo.value() == journal) rows.push_back(GLT);
        return rows;
    }

    // B: the payment notices of a payables journal, one per vendor payment, with the voucher of an
    // electronic payment when one is kept with it.
    void fill_payables() {
        auto& q = EmailModule().PREmailQ;
        q.free();
        const std::string folder = UserMailFolder();
        (void)make_folder(folder);
        std::set<std::pair<std::uint32_t, std::string>>
            listed;  // a payment is noticed once, whatever rows hold it
        for (const auto& r : journal_rows(journal_)) {
            if (r.VendorID == 0 || r.Excluded != 0) continue;
            APIP = APINVPMTRecord{};
            APIP.GLTID = r.RecordID;
            if (Access_APINVPMT().TryFetch(APIP_KEYGLTID) != Level::Benign) continue;
            if (APIP.EFT == 0 && EmailModule().INCLUDENONDD != 1) continue;
            const std::string number = r.CheckNo.clip();
            if (!listed.insert({r.VendorID, number}).second) continue;
            const APINVPMTRecord payment = APIP;
            APV = APVENDORRecord{};
            APV.VendorID = r.VendorID;
            if (Access_APVENDOR().TryFetch(APV_KEYVENDORID) != Level::Benign) {
                APV = APVENDORRecord{};
                APV.VendorID = r.VendorID;
            }
            const APVENDORRecord vendor = APV;
            EmailEntry e;
            e.EQEMPLOYEEID = r.VendorID;
            e.EQEMPLOYEENAME = vendor.VendorName.clip();
            e.EQFIRSTNAME = vendor.ContactName.clip().substr(0, 20);
            e.EQCHECKNO = number;
            const std::string contact = vendor.ContactName.clip();
            const std::string address = vendor.Email.clip();
            e.EQADDRESSSHORT = address;
            e.EQADDRESSLONG = !contact.empty() && !address.empty() ? components::mailbox(contact, address)
                              : contact.empty()                    ? address
                                                                   : contact;
            e.EQADDRESS = use_short_ ? e.EQADDRESSSHORT.clip() : e.EQADDRESSLONG.clip();
            e.EQPAGERANGE = "0";
            e.EQPASSWORD = 0;
            e.EQPASSWORD_FLAG = 0;
            if (number.rfind("EFT", 0) == 0 && stored_pdf(r.RecordID)) {
                const std::string target = folder + "Voucher #" + number + ".pdf";
                bool have = file_exists(target);  // one already there is the one attached
                (void)ProcedureTable::instance().call("EXTRACTIMAGEFILE");
                const std::string extracted = PDFFILENAME;
                if (!extracted.empty() && extracted != target) {
                    if (!have) have = copy_whole_file(extracted, target).ok();
                    (void)remove_file(extracted);
                }
                if (have) {
                    e.EQPDFFILENAME = target;
                    e.EQPAGERANGE = "1";
                    e.EQPASSWORD = 2;
                    e.EQPASSWORD_FLAG = 4;
                }
            }
            e.EQEMAILMESSAGETEXT = VendorPaymentNotice(r, payment, vendor);
            e.EQENDDATE = r.Date;
            e.EQGLTRANSID = r.RecordID;
            add_entry(e);
        }
        q.sort({asc(&EmailEntry::EQEMPLOYEENAME)});
    }

    // C: the vouchers the check run just made.
    void fill_after_run() {
        auto& q = EmailModule().PREmailQ;
        q.free();
        for (const VoucherEmailEntry& v : PaycheckModule().VoucherEmailQueue) {
            EmailEntry e;
            e.EQEMPLOYEEID = v.EmployeeID;
            e.EQEMPLOYEENAME = v.Name.clip();
            e.EQFIRSTNAME = v.FirstName.clip();
            e.EQLASTNAME = v.LastName.clip();
            e.EQADDRESS = v.Email.clip();
            e.EQCHECKNO = v.CheckNumber.clip();
            e.EQPASSWORD = v.Locked;
            e.EQPASSWORD_FLAG = static_cast<std::uint16_t>(v.LockIcon);
            e.EQPDFFILENAME = v.Attachments.clip();
            e.EQPAGERANGE = v.AttachmentMarker.clip();
            e.EQENDDATE = v.PeriodEndDate;
            if (fetch_employee(v.EmployeeID) && !PRE.PreferredName.clip().empty())
                e.EQFIRSTNAME = PRE.PreferredName.clip();
            e.EQEMAILMESSAGETEXT = VoucherMessage(e.EQFIRSTNAME.clip(), v.PeriodEndDate);
            if (hidden_executive(e.EQEMPLOYEEID)) continue;
            CompleteEntry(e, has_attachments(e.EQEMPLOYEEID));
            if (v.Tag == 0) {  // the run's own untagging stands
                e.EQOK = 0;
                e.EQOK_FLAG = 1;
            }
            q.add(e);
        }
    }

    // D: pay-stub replicas of the journal's payroll, cut per employee by the reprint's page ranges.
    void fill_stubs() {
        auto& q = EmailModule().PREmailQ;
        q.free();
        if (journal_ == Decimal(0)) return;
        auto& tr = Access_PRTrans();
        tr.Clear();
        PRTR.PaidJournalNo = static_cast<std::int32_t>(journal_.to_int64());
        tr.Set(PRTR_KEYPAIDJOURNALNO, PRTR_KEYPAIDJOURNALNO);
        if (tr.Next() != Level::Benign ||
            PRTR.PaidJournalNo != static_cast<std::int32_t>(journal_.to_int64()))
            return;
        const Day check_date = PRTR.CheckDate, period_end = PRTR.PeriodEndDate;
        // A temporary definition of the pay-stub family, removed again after the run.
        auto& lim = Access_PRLimits();
        lim.Clear();
        if (lim.TryPrimeAutoInc() != Level::Benign) return;
        PRLIM.USERID = UserID.clip();
        PRLIM.Report = "Print Pay Stubs";
        PRLIM.ReportTitle = "***EmailVouchers***";
        PRLIM.SELECTEDCHECKDATES = 1;
        PRLIM.CHECKDATEFROM = check_date;
        PRLIM.CHECKDATETO = check_date;
        if (lim.TryInsert() != Level::Benign) return;
        const std::uint32_t id = PRLIM.LimitID;
        const std::string filter = ReportFilter.clip();
        (void)make_folder(UserMailFolder());
        ReportFilter = std::to_string(id);
        PayStubEmailMode() = "1";
        IncludeNonDirectDeposit() = EmailModule().INCLUDENONDD;
        if (ProcedureTable::instance().find("PrintPayStubs"))
            (void)ProcedureTable::instance().call("PrintPayStubs");
        PayStubEmailMode() = "0";
        PRLIM.LimitID = id;
        if (lim.TryFetch(PRLIM_KEYLIMITID) == Level::Benign) (void)lim.TryDelete();
        ReportFilter = filter;
        const std::string joined = PayStubPdfFile();
        const auto& pages = PayStubPageList();
        if (!pages.empty()) {
            core::PDFToolsClass source;
            source.Init();
            if (source.Read(joined) == 0) {
                for (const PayStubPage& p : pages) {
                    const std::string target =
                        UserMailFolder() + "Voucher #" + p.MVQCHECKNUMBER.clip() + ".pdf";
                    (void)remove_file(target);
                    fetch_employee(p.MVQEMPLOYEEID);
                    core::PDFToolsClass one;
                    one.Init();
                    if (one.InsertPagesFrom(source, -1, p.FirstPage, p.LastPage) != 0 ||
                        one.Write(target) != 0)
                        continue;
                    if (!protect(target, p.MVQEMPLOYEEID)) continue;
                    EmailModule().PREmailQ.buffer().EQEMPLOYEEID = p.MVQEMPLOYEEID;
                    if (q.get(asc(&EmailEntry::EQEMPLOYEEID))) continue;
                    fetch_employee(p.MVQEMPLOYEEID);
                    EmailEntry e;
                    employee_entry(e);
                    e.EQPDFFILENAME = target;
                    e.EQPAGERANGE = "1";
                    e.EQCHECKNO = p.MVQCHECKNUMBER.clip();
                    e.EQENDDATE = check_date;
                    e.EQEMAILMESSAGETEXT = PayStubMessage(e.EQFIRSTNAME.clip(), period_end);
                    add_entry(e);
                }
            }
        }
        (void)remove_file(joined);
        sort_by_name();
        ReportFilter = "Paychecks";
    }

    // E: the W-2 files the W-2 run wrote, one per employee of TAGQUE2.
    void fill_w2() {
        auto& q = EmailModule().PREmailQ;
        q.free();
        for (const TagQueueRow& t : TAGQUE2) {
            fetch_employee(t.RecordID);
            EmailEntry e;
            employee_entry(e);
            e.EQEMPLOYEEID = t.RecordID;
            e.EQFIRSTNAME = PRE.FirstName.clip();  // the legal first name on a tax form
            e.EQPDFFILENAME = core::W2MailFolder() + "W2_Emp_" + std::to_string(t.RecordID) + ".pdf";
            e.EQEMAILMESSAGETEXT = W2Message(e.EQFIRSTNAME.clip());
            add_entry(e);
        }
    }

    void show_list() {
        const int keep = recipients_->selected();
        recipients_->clear();
        const long stripe = GLO.LISTBOXGREENBAR ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        int n = 0;
        for (const EmailEntry& e : EmailModule().PREmailQ) {
            ++n;
            QueueRow row;
            row.values = {Value(static_cast<long long>(e.EQOK)),
                          Value(static_cast<long long>(e.EQPASSWORD)),
                          Value(static_cast<long long>(e.EQATTACHMENT)),
                          Value(static_cast<long long>(e.EQEMPLOYEEID)),
                          Value(e.EQEMPLOYEENAME.clip()),
                          Value(e.EQADDRESS.clip()),
                          Value(e.EQCHECKNO.clip()),
                          Value(e.EQPROBLEM.clip())};
            for (int c = 0; c < 8; ++c) {
                CellLook look;
                look.bg = n % 2 == 1 ? stripe : -1;
                if (c == 0) look.icon = e.EQOK_FLAG;
                if (c == 1) look.icon = e.EQPASSWORD_FLAG;
                if (c == 2) look.icon = e.EQATTACHMENT_FLAG;
                row.looks.push_back(look);
            }
            recipients_->add(std::move(row));
        }
        const auto count = EmailModule().PREmailQ.records();
        record_count_ = count == 1 ? std::string("1 Record") : std::to_string(count) + " Records";
        if (keep >= 1 && keep <= recipients_->size()) recipients_->select(keep);
        window_.display();
    }

    // ----- the highlighted recipient -----
    void load_highlighted(int row) {
        highlighted_ = row;
        auto& q = EmailModule().PREmailQ;
        entry_message_ = "";
        if (row >= 1 && q.get(static_cast<std::size_t>(row)))
            entry_message_ = q.buffer().EQEMAILMESSAGETEXT.clip();
        show_attachments();
        window_.display();
    }

    void store_highlighted() {
        auto& q = EmailModule().PREmailQ;
        if (highlighted_ < 1 || !q.get(static_cast<std::size_t>(highlighted_))) return;
        window_.update();
        q.buffer().EQEMAILMESSAGETEXT = entry_message_;
        (void)q.put();
    }

    void show_attachments() {
        attachments_list_->clear();
        auto& q = EmailModule().PREmailQ;
        if (highlighted_ < 1 || !q.get(static_cast<std::size_t>(highlighted_))) return;
        const std::string owner = std::to_string(q.buffer().EQEMPLOYEEID);
        const long stripe = GLO.LISTBOXGREENBAR ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        int n = 0;
        for (const auto& a : attachments_) {
            if (a.owner != owner) continue;
            ++n;
            QueueRow row;
            row.values = {Value(a.path), Value(static_cast<long long>(a.record))};
            CellLook look;
            look.bg = n % 2 == 0 ? stripe : -1;
            row.looks = {look};
            attachments_list_->add(std::move(row));
        }
    }

    void apply_message_type() {
        const bool each = EmailModule().MESSAGETYPE == 1;
        control("?EMAILMESSAGETEXT").hidden = each;
        control("?EQEMAILMESSAGETEXT").hidden = !each;
        const char* who = mode_ == Mode::APChecks ? "Vendor" : "Employee";
        control("?MESSAGECAPTION").text = each ? std::string("Message for highlighted ") + who
                                               : std::string("Message for all ") + who + "s";
        window_.display();
    }

    // ----- commands -----
    bool read_only() {
        const bool payables = mode_ == Mode::APChecks;
        if (!(payables ? APREADONLY : PRREADONLY)) return false;
        message("User " + rtrim(UserID.clip()) + " has read only privileges|" +
                    (payables ? "in the Accounts Payable module." : "in the Payroll module."),
                "Insufficient Access", Icon::Exclamation);
        return true;
    }

    bool taggable(const EmailEntry& e) const {
        return !e.EQADDRESS.clip().empty() && e.EQPROBLEM.clip() != "Invalid";
    }

    void toggle_tag(int row) {
        auto& q = EmailModule().PREmailQ;
        if (row < 1 || !q.get(static_cast<std::size_t>(row))) return;
        auto& e = q.buffer();
        if (e.EQOK == 1) {
            e.EQOK = 0;
            e.EQOK_FLAG = 1;
        } else if (taggable(e)) {
            e.EQOK = 1;
            e.EQOK_FLAG = 2;
        } else {
            message("You cannot select to email unless a valid email address is listed.",
                    "Invalid Email Address", Icon::Exclamation);
            return;
        }
        (void)q.put();
        show_list();
    }

    void tag_all(bool on) {
        auto& q = EmailModule().PREmailQ;
        for (std::size_t i = 1; i <= q.records(); ++i) {
            (void)q.get(i);
            auto& e = q.buffer();
            if (on && e.EQOK != 1 && taggable(e)) {
                e.EQOK = 1;
                e.EQOK_FLAG = 2;
            } else if (!on) {
                e.EQOK = 0;
                e.EQOK_FLAG = 1;
            }
            (void)q.put();
        }
        show_list();
    }

    void change_highlighted() {
        if (read_only()) return;
        const int row = recipients_->selected();
        auto& q = EmailModule().PREmailQ;
        store_highlighted();
        if (row < 1 || !q.get(static_cast<std::size_t>(row))) return;
        if (EmailModule().MESSAGETYPE == 0)
            EmailModule().EMAILMESSAGETEXT = message_text_.clip().substr(0, 500);
        const char* editor = mode_ == Mode::APChecks ? "UpdateEmailAPInvoiceQ" : "UpdatePREmailQ";
        EmailEditedRow() = row;
        if (ProcedureTable::instance().find(editor)) (void)ProcedureTable::instance().call(editor);
        show_list();
        load_highlighted(row);
    }

    void view_pdf() {
        auto& q = EmailModule().PREmailQ;
        const int row = recipients_->selected();
        if (row < 1 || !q.get(static_cast<std::size_t>(row)) || q.buffer().EQPDFFILENAME.clip().empty()) {
            message("There is no pdf available for viewing.", "No PDF Available", Icon::Exclamation);
            return;
        }
        const EmailEntry e = q.buffer();
        // The password itself is never shown: the recipient knows it, the clerk need not.
        if (e.EQPASSWORD == 1)
            message(std::string("This PDF is protected by the employee's voucher password.||") +
                        "Please be aware that not all PDF readers honor the password |" +
                        "protection technology. This means that depending on the pdf |" +
                        "reader used by the recipient of the email, it may or may not |" +
                        "require the password to view the file.",
                    "Important Password Information", Icon::Asterisk);
        core::ShowLaunchError(0, e.EQPDFFILENAME.clip());
    }

    void password_information() {
        const std::string what = mode_ == Mode::W2s ? "W-2 pdf" : "voucher pdf";
        message("If this option is selected, the " + what +
                    " will be distributed |with password protection. Please be aware that not all PDF  "
                    "|readers honor "
                    "the password protection technology. This means |that depending on the pdf reader used "
                    "by the "
                    "recipient of the |email, it may or may not require the password to view the file.",
                "Important Password Information", Icon::Asterisk);
    }

    static std::vector<std::string> split_list(const std::string& list) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= list.size(); ++i) {
            if (i == list.size() || list[i] == ',') {
                const std::string part = clip(list.substr(start, i - start));
                if (!part.empty()) out.push_back(part);
                start = i + 1;
            }
        }
        return out;
    }

    void add_attachments(std::vector<std::string> files) {
        if (read_only()) return;
        if (files.empty()) {
            FileDialogRequest r;
            r.title = "Select one or more files to Attach";
            r.patterns =
                "All Files|*.*|Images|*.tif;*.bmp;*.jpg;*.gif|PDF Files|*.pdf|Document Files|*.doc|"
                "Spreadsheets|*.xl*|Web Pages|*.htm*;*.php";
            const std::string here = current_folder();
            auto chosen = multi_file_dialog(r);
            (void)set_current_folder(here);
            if (!chosen) return;
            files = *chosen;
        }
        if (files.empty()) return;
        const int answer =
            message("Do you want to add this attachment to the|HIGHLIGHTED employee or to ALL employees?",
                    "Add to which employees?", Icon::Question, "&Highlighted|&All|&Cancel");
        if (answer != 1 && answer != 2) return;
        auto& q = EmailModule().PREmailQ;
        const int row = recipients_->selected();
        for (std::size_t i = 1; i <= q.records(); ++i) {
            if (answer == 1 && static_cast<int>(i) != row) continue;
            (void)q.get(i);
            for (const auto& f : files) {
                std::uint32_t next = 1;
                for (const auto& a : attachments_) next = std::max(next, a.record + 1);
                attachments_.push_back({f, std::to_string(q.buffer().EQEMPLOYEEID), next});
            }
            q.buffer().EQATTACHMENT = 1;
            q.buffer().EQATTACHMENT_FLAG = 5;
            (void)q.put();
        }
        show_list();
        show_attachments();
        window_.display();
    }

    void delete_attachment() {
        if (read_only()) return;
        if (attachments_list_->size() == 0) return;
        int row = attachments_list_->selected();
        if (row < 1) row = 1;
        if (message("Are you sure you want to delete|the highlighted attachment?", "Confirm Delete",
                    Icon::Question, "&Yes|&No") != 1)
            return;
        const auto record = static_cast<std::uint32_t>(attachments_list_->at(row).values.at(1).as_int());
        std::string owner;
        for (auto it = attachments_.begin(); it != attachments_.end(); ++it) {
            if (it->record == record) {
                owner = it->owner;
                attachments_.erase(it);
                break;
            }
        }
        auto& q = EmailModule().PREmailQ;
        if (!owner.empty() && !std::any_of(attachments_.begin(), attachments_.end(),
                                           [&](const Attachment& a) { return a.owner == owner; })) {
            for (std::size_t i = 1; i <= q.records(); ++i) {
                (void)q.get(i);
                if (std::to_string(q.buffer().EQEMPLOYEEID) != owner) continue;
                q.buffer().EQATTACHMENT = 0;
                q.buffer().EQATTACHMENT_FLAG = 1;
                (void)q.put();
            }
        }
        show_list();
        show_attachments();
        window_.display();
    }

    void export_pdfs() {
        const std::string ini = CheckSetupIni();
        FileDialogRequest r;
        r.kind = FileDialogRequest::Kind::Folder;
        r.title = "Select a Folder for the exported voucher PDFs";
        r.folder = get_ini(kSetupSection, "VoucherFolder", DATAPATH, ini);
        const auto chosen = file_dialog(r);
        if (!chosen || chosen->empty()) return;
        for (const EmailEntry& e : EmailModule().PREmailQ) {
            if (e.EQPDFFILENAME.clip().empty()) continue;
            const std::string first = e.EQFIRSTNAME.clip();
            std::string name = format_date(e.EQENDDATE, "@d01-") + " " + std::to_string(e.EQEMPLOYEEID) +
                               " " + e.EQLASTNAME.clip() + " " + first.substr(0, 1) + ".pdf";
            // A name made from people's names stays a plain file name inside the chosen folder.
            for (char& c : name)
                if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
            while (name.find("..") != std::string::npos) name.replace(name.find(".."), 2, "_");
            // Anything but a plain file of the clerk's own at the name is refused and said; one of
            // theirs is replaced only when they say so.
            const std::string target = join_path(*chosen, name);
            if (!may_replace(target, "the voucher", "Export PDFs")) continue;
            if (const FileResult w = copy_whole_file(e.EQPDFFILENAME.clip(), target); !w.ok())
                message("The voucher could not be exported to " + target + ":|" + w.message, "Export PDFs",
                        Icon::Exclamation);
        }
        (void)put_ini(kSetupSection, "VoucherFolder", *chosen, ini);
        (void)open_document(*chosen);
    }

    void short_addresses() {
        auto& q = EmailModule().PREmailQ;
        for (std::size_t i = 1; i <= q.records(); ++i) {
            (void)q.get(i);
            q.buffer().EQADDRESS =
                use_short_ ? q.buffer().EQADDRESSSHORT.clip() : q.buffer().EQADDRESSLONG.clip();
            (void)q.put();
        }
        show_list();
    }

    void edit_template() {
        if (read_only()) return;
        EmailModule().TemplateSaved = 0;
        if (ProcedureTable::instance().find("UpdateEmailStandardMessage"))
            (void)ProcedureTable::instance().call("UpdateEmailStandardMessage");
        if (EmailModule().TemplateSaved == 1) fill();
    }

    // ----- sending -----
    void send() {
        const std::string from = email_from_.clip();
        std::string address = FromAddress(from);
        if (!ValidAddress(address)) {
            message("The 'From:' value must contain a valid email address.", "Invalid FROM Address",
                    Icon::Exclamation);
            select("?EMAILFROM");
            return;
        }
        if (from.find(',') != std::string::npos) {
            message("The 'From' field cannot contain a comma(,).", "Invalid Field Contents",
                    Icon::Exclamation);
            select("?EMAILFROM");
            return;
        }
        std::string text = message_text_.str();
        for (char& c : text) {
            const auto u = static_cast<unsigned char>(c);
            if (u == 145 || u == 146)
                c = '\'';
            else if (u == 147 || u == 148)
                c = '"';
        }
        message_text_ = text;
        store_highlighted();
        std::size_t valid = 0;
        for (const EmailEntry& e : EmailModule().PREmailQ)
            if (e.EQPROBLEM.clip() == "Valid") ++valid;
        if (valid == 0) {
            message(std::string("None of the listed ") + (mode_ == Mode::APChecks ? "vendors" : "employees") +
                        " has a valid email address.",
                    "Unable to Email", Icon::Exclamation);
            return;
        }
        if (settings_.method == "None") {
            hand_off();
            return;
        }
        // A second run sends what is tagged now, from the first entry again.
        send_position_ = 0;
        step_ = 100.0 / static_cast<double>(valid);
        progress_ = 0;
        progress_shown_ = 0;
        batch_count_ = 0;
        sent_in_run_ = 0;
        failed_in_run_ = 0;
        paused_ = false;
        show({"?PROGRESS", "?SENDINGPROMPT"});
        (void)remove_file(split_path(CheckSetupIni()).folder +
                          "EMailSent.ini");  // beside the module's settings
        sending_ = true;
        window_.timer = kTimerTicks;
        window_.display();
    }

    void on_timer() {
        const auto now = std::chrono::steady_clock::now();
        if (paused_ && now >= pause_until_) {
            paused_ = false;
            batch_count_ = 0;
        }
        auto& q = EmailModule().PREmailQ;
        if (!paused_ && sender_.QueuedCount() < kQueueLimit && send_position_ < q.records()) {
            take_next_entry();
            if (++batch_count_ >= kBatchSize) {
                paused_ = true;
                pause_until_ = now + std::chrono::seconds(kPauseSeconds);
            }
        }
        if (send_position_ >= q.records()) {
            sending_ = false;
            window_.timer = 0;
            if (sender_.QueuedCount() == 0) run_ended();
        }
    }

    void take_next_entry() {
        auto& q = EmailModule().PREmailQ;
        ++send_position_;
        if (!q.get(send_position_)) return;
        const EmailEntry e = q.buffer();
        if (e.EQPROBLEM.clip() != "Valid" || e.EQOK != 1) return;
        sender_.Server = settings_.server;
        sender_.Port = settings_.port;
        sender_.AuthUser = settings_.user;          // whole, however long
        sender_.AuthPassword = settings_.password;  // whole
        sender_.SSL = settings_.implicit_tls;
        sender_.StartTLS = settings_.starttls;
        sender_.CAFile = settings_.ca_file;
        sender_.From = email_from_.clip();
        // An address text that already names its recipients (name <address>, ...) goes as it is.
        const std::string address = e.EQADDRESS.clip();
        sender_.ToList = address.find('<') != std::string::npos
                             ? address
                             : components::mailbox(e.EQEMPLOYEENAME.clip(), address);
        sender_.CcList.clear();
        sender_.BccList.clear();
        const std::string company = rtrim(COMPANYNAME);
        if (mode_ == Mode::APChecks)
            email_subject_ = "Notification of payment #" + e.EQCHECKNO.clip() + " from " + company;
        else if (mode_ == Mode::W2s)
            email_subject_ =
                "W-2 Information for employee " + std::to_string(e.EQEMPLOYEEID) + " from " + company;
        else
            email_subject_ = "Direct Deposit Pay Voucher #" + e.EQCHECKNO.clip() + " from " + company;
        sender_.Subject = email_subject_.clip();
        std::string attachments = e.EQPDFFILENAME.clip();
        const std::string owner = std::to_string(e.EQEMPLOYEEID);
        for (const auto& a : attachments_)
            if (a.owner == owner) attachments += "," + a.path;
        sender_.AttachmentList = attachments;
        sender_.EmbedList.clear();
        std::string body =
            EmailModule().MESSAGETYPE == 1 ? e.EQEMAILMESSAGETEXT.clip() : message_text_.clip();
        if (sender_.Error().empty()) {
            sender_.SetText(clip(body));
            (void)sender_.SENDMAIL();
        }
        progress_ += step_;
        progress_shown_ = static_cast<int>(std::min(100.0, progress_ + 1e-9));
        window_.display();
    }

    void message_sent(const components::NetEmailSend::Sent& s) {
        (void)put_ini("Email", "LastAddress", s.message.to, CheckSetupIni());
        auto& log = Access_EmailLog();
        log.Clear();
        if (log.TryPrimeAutoInc() == Level::Benign) {
            ELOG.UserID = UserID.clip();
            ELOG.EmailFrom = cut(s.message.from, 256);
            ELOG.EmailTo = cut(s.message.to, 256);
            ELOG.EmailCC = cut(s.message.cc, 1024);
            ELOG.Subject = cut(s.message.subject, 256);
            ELOG.Date = today();
            ELOG.Time = clock_now();
            std::string list;
            for (const auto& a : s.message.attachments) list += (list.empty() ? "" : ",") + a;
            ELOG.Attachments = cut(list, 1024);
            ELOG.Body = cut(clip(s.message.text), 10000);
            if (log.TryInsert() == Level::Benign && !s.message.attachments.empty())
                log_attachment(ELOG.RecordID, s.message.attachments.front());
        }
        ++sent_in_run_;
        if (sender_.QueuedCount() <= 1 && !sending_) run_ended();
    }

    // The last message of the run has gone (or nothing was left to send). Success is told only
    // when nothing failed: each failure was told on its own.
    void run_ended() {
        if (sent_in_run_ > 0 && failed_in_run_ == 0)
            message("Email(s) Sent Successfully", "Email Sending", Icon::Asterisk);
        sent_in_run_ = 0;
        failed_in_run_ = 0;
        show({"?PROGRESS", "?SENDINGPROMPT"}, false);
        window_.display();
    }

    // The message's first attachment kept with its log row.
    void log_attachment(std::uint32_t log_id, const std::string& path) {
        auto& img = Access_Images();
        img.Clear();
        if (img.TryPrimeAutoInc() != Level::Benign) {
            data::ShowFailure(data::error() + " Autoincrementing Images");
            return;
        }
        IMG.Type = "EmailLog";
        IMG.NUMERICID = log_id;
        IMG.FILENAME = cut(path, 250);
        IMG.CAPTION = "Email Attachment";
        IMG.IMAGETYPE = image_type_of(path);
        const auto stamp = file_modified(path);
        IMG.FILEDATE = stamp && stamp->date ? stamp->date : today();
        if (img.TryInsert() != Level::Benign) {
            data::ShowFailure("Error Inserting Images");
            return;
        }
        (void)ProcedureTable::instance().call("STOREIMAGEFILE");
    }

    void error_trap(const std::string& text) {
        ++failed_in_run_;
        message("Email(s) Failed to Send\r\n\r\n" + clip(text), "Email Sending", Icon::Exclamation);
        if (sender_.QueuedCount() <= 1 && !sending_) run_ended();
    }

    // ----- the external client -----
    void hand_off() {
        Handoff h;
        h.company = rtrim(COMPANYNAME);
        h.subject = email_subject_.clip();
        const bool each = EmailModule().MESSAGETYPE == 1;
        for (const EmailEntry& e : EmailModule().PREmailQ) {
            if (e.EQOK != 1) continue;
            HandoffRecipient base;
            base.body = each ? e.EQEMAILMESSAGETEXT.clip() : message_text_.clip();
            base.voucher = e.EQPDFFILENAME.clip();
            const std::string owner = std::to_string(e.EQEMPLOYEEID);
            for (const auto& a : attachments_)
                if (a.owner == owner) base.attachments.push_back(a.path);
            if (mode_ == Mode::Paychecks) {
                HandoffRecipient r = base;
                r.first = e.EQFIRSTNAME.clip();
                r.last = e.EQLASTNAME.clip();
                r.address = e.EQADDRESS.clip();
                h.recipients.push_back(std::move(r));
                continue;
            }
            for (const std::string& part : split_list(e.EQADDRESS.clip())) {
                HandoffRecipient r = base;
                const auto lt = part.find('<');
                const std::string name = lt == std::string::npos ? std::string() : clip(part.substr(0, lt));
                const auto blank = name.rfind(' ');
                if (!name.empty() && blank != std::string::npos) {
                    r.first = clip(name.substr(0, blank));
                    r.last = name.substr(blank + 1, 30);
                } else {
                    r.first = name;
                }
                const auto gt = lt == std::string::npos ? std::string::npos : part.find('>', lt);
                r.address = lt == std::string::npos
                                ? clip(part)
                                : part.substr(lt + 1, (gt == std::string::npos ? part.size() : gt) - lt - 1);
                h.recipients.push_back(std::move(r));
            }
        }
        std::string refusal;
        const std::string file = WriteHandoffFile(h, UserMailFolder(), &refusal);
        if (file.empty()) {
            message(refusal.empty()
                        ? "The file for the e-mail client could not be written in " + UserMailFolder() + "."
                        : refusal,
                    "Email Sending", Icon::Exclamation);
            return;
        }
        handoff_files_.push_back(file);
        const auto r = start_program({EmailClientProgram(), file});
        if (!r.ok())
            message("The e-mail client could not be started.||" + r.message, "Email Sending",
                    Icon::Exclamation);
    }

    void finish() {
        if (finished_) return;
        finished_ = true;
        if (journal_ != Decimal(0)) {
            DECIMALVARIABLE = Decimal(0);
            for (const EmailEntry& e : EmailModule().PREmailQ)
                if (!e.EQPDFFILENAME.clip().empty()) (void)remove_file(e.EQPDFFILENAME.clip());
        }
        (void)remove_file(UserMailFolder() + "EmailVouchers.txt");
        sender_.KILL();
        sending_ = false;
        window_.timer = 0;
    }

    Mode mode_ = Mode::Paychecks;
    Decimal journal_;
    FixedString<255> email_from_;
    bool from_set_ = false;
    FixedString<252> email_subject_;
    FixedString<16384> message_text_;
    FixedString<3000> entry_message_;
    FixedString<1> list_source_{"V"};
    std::uint8_t use_short_ = 0;
    FixedString<20> record_count_;
    int progress_shown_ = 0;
    int highlighted_ = 0;
    int skipped_executives_ = 0;
    std::vector<Attachment> attachments_;
    std::vector<std::string> handoff_files_;
    std::unique_ptr<QueueList> recipients_, attachments_list_;
    core::mail::SenderSettings settings_;
    components::NetEmailSend sender_;
    // the send run
    std::size_t send_position_ = 0;
    double progress_ = 0, step_ = 0;
    int batch_count_ = 0;
    bool paused_ = false;
    std::chrono::steady_clock::time_point pause_until_{};
    bool sending_ = false;
    int sent_in_run_ = 0;
    int failed_in_run_ = 0;
    bool finished_ = false;
};

QALPR_WINDOW(EmailVouchers, Window);

}  // namespace qal::paychecks

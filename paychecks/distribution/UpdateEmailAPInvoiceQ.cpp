// "Select email recipient(s)": who receives one vendor's payment notice — the vendor's own address
// and its contacts' addresses ticked in a list, and up to two more names and addresses typed in.
// It edits the recipient entry the e-mail window names and rewrites its address text only on OK.
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "paychecks/distribution/EmailRecipients.h"
#include "paychecks/run/PaycheckRunWindow.h"
#include "platform/components/smtp_client.h"
#include "platform/data/globals.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/CONTACT.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/runtime/message.h"

namespace qal::paychecks {

namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr std::size_t kAddressWidth = 500;

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?EQEMPLOYEENAME:PROMPT", "Vendor:"},
    {K::String, "?EQEMPLOYEENAME", "", "", "@s60"},
    {K::Prompt, "?PROMPT",
     "Tag the contacts you wish to send the email to. You can enter up to two additional contacts below the "
     "list box."},
    {K::List, "?LIST"},
    {K::Prompt, "?ADDCONTACT:HEADING", "Contact Name"},
    {K::Prompt, "?ADDEMAIL:HEADING", "Email Address"},
    {K::Prompt, "?ADDCONTACT1:PROMPT", "Contact 1", "", "", "?ADDCONTACT1 ?ADDEMAIL1"},
    {K::Entry, "?ADDCONTACT1", "", "", "@s50"},
    {K::Entry, "?ADDEMAIL1", "", "", "@s100"},
    {K::Prompt, "?ADDCONTACT2:PROMPT", "Contact 2", "", "", "?ADDCONTACT2 ?ADDEMAIL2"},
    {K::Entry, "?ADDCONTACT2", "", "", "@s50"},
    {K::Entry, "?ADDEMAIL2", "", "", "@s100"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
};

// One address offered in the list.
struct ContactRow {
    std::uint8_t tag = 0;
    std::string name;   // 30 characters
    std::string email;  // 100 characters
};

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

bool same_address(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// A part of the address text: name, blank, "<", address, ">" (or a bare address).
struct AddressPart {
    std::string name;
    std::string address;
};

AddressPart parse_part(std::string_view part) {
    const auto open = part.find('<');
    if (open == std::string_view::npos) return {"", trimmed(part)};
    const auto close = part.find('>', open + 1);
    const auto inner =
        part.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    return {trimmed(part.substr(0, open)), trimmed(inner)};
}

}  // namespace

class UpdateEmailAPInvoiceQ final : public PaycheckRunWindow {
  public:
    UpdateEmailAPInvoiceQ() : PaycheckRunWindow("UpdateEmailAPInvoiceQ", "P624$WINDOW") {
        window_.title = "Select email recipient(s)";
        window_.icon = "ap.ico";
        window_.add_controls(kControls);
        control("?EQEMPLOYEENAME").bind(bind(entry_.EQEMPLOYEENAME));
        control("?ADDCONTACT1").bind(bind(contact1_));
        control("?ADDEMAIL1").bind(bind(email1_));
        control("?ADDCONTACT2").bind(bind(contact2_));
        control("?ADDEMAIL2").bind(bind(email2_));
        control("?LIST").columns = {{.heading = "", .width = 12, .icon = true},
                                    {.heading = "Contact Name", .width = 120, .picture = "@s30"},
                                    {.heading = "Email Address", .width = 200, .picture = "@s60"}};
        list_ = std::make_unique<QueueList>(*this, "?LIST");
        set_cancel("?CANCEL");
        exclude_from_navigation("?OK");
    }

    int init() override {
        Access_APVENDOR().Open();
        Access_CONTACT().Open();
        auto& q = EmailModule().PREmailQ;
        row_ = EmailEditedRow();
        if (row_ >= 1 && q.get(static_cast<std::size_t>(row_))) entry_ = q.buffer();
        const int rc = PaycheckRunWindow::init();
        fill();
        mark_current();
        show_list();
        if (!rows_.empty()) list_->select(1);
        return rc;
    }

    int take_accepted() override {
        if (is("?OK")) {
            ok();
            return Notify;
        }
        return PaycheckRunWindow::take_accepted();
    }

    int take_field_event() override {
        if (is("?LIST") && event() == event::NewSelection && keycode() == key::MouseLeft) {
            auto& list = control("?LIST");
            if (list.mouse_down_row > 0 && list.mouse_down_column == 1) {
                toggle(list_->selected());
                list.mouse_down_column = 2;
            }
        }
        return PaycheckRunWindow::take_field_event();
    }

  private:
    void fill() {
        rows_.clear();
        const std::uint32_t vendor = entry_.EQEMPLOYEEID;
        APV = APVENDORRecord{};
        APV.VendorID = vendor;
        if (Access_APVENDOR().TryFetch(APV_KEYVENDORID) == Level::Benign && !APV.Email.clip().empty())
            rows_.push_back({0, APV.ContactName.clip().substr(0, 30), APV.Email.clip()});
        // Contacts by the vendor id, whether or not the vendor itself could be read.
        auto& con = Access_CONTACT();
        con.Clear();
        CON.VendorID = vendor;
        con.Set(CON_KEYVENDORID, CON_KEYVENDORID);
        while (con.Next() == Level::Benign && CON.VendorID == vendor) {
            const std::string email = CON.Email.clip();
            if (email.empty()) continue;
            const std::string name = (CON.FirstName.clip() + " " + CON.LastName.clip()).substr(0, 30);
            const bool listed = std::any_of(rows_.begin(), rows_.end(), [&](const ContactRow& r) {
                return r.name == name && r.email == email;
            });
            if (!listed) rows_.push_back({0, name, email});
        }
    }

    // The entry's current recipients: a listed address is ticked, any other goes to the pairs below.
    void mark_current() {
        const std::string text = entry_.EQADDRESS.clip();
        std::size_t from = 0;
        while (from <= text.size()) {
            const auto comma = text.find(',', from);
            const std::string part =
                text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            from = comma == std::string::npos ? text.size() + 1 : comma + 1;
            const AddressPart p = parse_part(part);
            if (p.address.empty()) continue;
            // The row of that address; of several, the one under the part's own name, so a choice
            // between two names of one address comes back as it was made.
            auto row = std::find_if(rows_.begin(), rows_.end(), [&](const ContactRow& r) {
                return same_address(r.email, p.address) && r.name == p.name;
            });
            if (row == rows_.end())
                row = std::find_if(rows_.begin(), rows_.end(),
                                   [&](const ContactRow& r) { return same_address(r.email, p.address); });
            if (row != rows_.end()) {
                row->tag = 1;
            } else if (email1_.clip().empty()) {
                contact1_ = p.name;
                email1_ = p.address;
            } else {
                contact2_ = p.name;
                email2_ = p.address;
            }
        }
    }

    void show_list() {
        const int keep = list_->selected();
        list_->clear();
        const long stripe = GLO.LISTBOXGREENBAR ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
        int n = 0;
        for (const auto& r : rows_) {
            ++n;
            QueueRow row;
            row.values = {Value(static_cast<long long>(r.tag)), Value(r.name), Value(r.email)};
            for (int c = 0; c < 3; ++c) {
                CellLook look;
                look.bg = n % 2 == 0 ? stripe : -1;
                if (c == 0) look.icon = r.tag == 1 ? 2 : 1;
                row.looks.push_back(look);
            }
            list_->add(std::move(row));
        }
        if (keep >= 1 && keep <= list_->size()) list_->select(keep);
        window_.display();
    }

    void toggle(int position) {
        if (position < 1 || position > static_cast<int>(rows_.size())) {
            message("Entry not found getting record from queue", "Error", Icon::Exclamation);
            return;
        }
        auto& r = rows_[static_cast<std::size_t>(position - 1)];
        r.tag = r.tag == 1 ? 0 : 1;
        show_list();
    }

    void ok() {
        window_.update();
        std::string text;
        auto add = [&](const std::string& name, const std::string& email) {
            text += (text.empty() ? "" : ", ") + components::mailbox(trimmed(name), trimmed(email));
        };
        for (const auto& r : rows_)
            if (r.tag == 1) add(r.name, r.email);
        if (!email1_.clip().empty()) add(contact1_.clip(), email1_.clip());
        if (!email2_.clip().empty()) add(contact2_.clip(), email2_.clip());
        text = trimmed(text);
        if (text.size() > kAddressWidth) text.resize(kAddressWidth);
        auto& q = EmailModule().PREmailQ;
        if (row_ >= 1 && q.get(static_cast<std::size_t>(row_))) {
            auto& e = q.buffer();
            e.EQADDRESS = text;
            // The status follows the new text, so a vendor given recipients here can be mailed and
            // one left with none is not sent to an empty address.
            const bool valid = text.find('@') != std::string::npos;
            if (!valid) {
                e.EQOK = 0;
                e.EQOK_FLAG = 1;
            }
            e.EQPROBLEM = valid ? "Valid" : "Invalid";
            (void)q.put();
        }
        close(RequestCompleted);
    }

    EmailEntry entry_;
    int row_ = 0;
    std::vector<ContactRow> rows_;
    std::unique_ptr<QueueList> list_;
    FixedString<50> contact1_, contact2_;
    FixedString<100> email1_, email2_;
};

QALPR_WINDOW(UpdateEmailAPInvoiceQ, Window);

}  // namespace qal::paychecks

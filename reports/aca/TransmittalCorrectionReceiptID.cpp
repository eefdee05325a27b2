// The transmission a correction corrects: its receipt ID as the tax authority issued it, and the
// earlier upload tagged among those kept in the company data folder, from whose request file each
// form's record id is read with the form's own recipient (the employee, never a covered individual).
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/event.h"
#include "platform/framework/image_resource.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "reports/aca/HealthCoverageModule.h"

namespace qal::reports::aca {
namespace {

using namespace framework;
namespace fs = std::filesystem;

struct Transmission {
    bool tagged = false;
    std::string description;
    long long forms = 0;
    std::string created;
    std::string transmission_id = "0";
    std::int64_t stamp = 0;  // the request file's last change, for the order
    std::string key;
    std::string path;
};

std::string ElementText(const pugi::xml_document& doc, const char* name) {
    const auto n = doc.select_node((std::string("//*[local-name()='") + name + "']").c_str());
    return n ? std::string(n.node().child_value()) : std::string();
}

class TransmittalCorrectionReceiptID final : public WindowManager {
  public:
    TransmittalCorrectionReceiptID() : WindowManager("TransmittalCorrectionReceiptID", "P338$WINDOW") {
        window_.title = "Provide Receipt ID Information";
        auto& receipt = window_.add(ControlKind::Entry, "?MOD:CORRECTEDRECEIPTID");
        receipt.picture = "@s20";
        receipt.bind(bind(receipt_));
        window_.add(
            ControlKind::Prompt, "?MOD:CORRECTEDRECEIPTID:PROMPT",
            "Please provide the IRS-issued Receipt ID for the transmission you are correcting, including "
            "hyphens (e.g. 1094C-23-00124698).");
        window_.add(ControlKind::Button, "?PROCEED", "&Proceed");
        window_.add(ControlKind::Button, "?CANCEL", "&Cancel");
        auto& list = window_.add(ControlKind::List, "?TRANSMISSIONLIST");
        list.columns = {{.width = 12, .icon = true, .colours = true},
                        {.heading = "Description", .width = 160, .picture = "@s60", .colours = true},
                        {.heading = "1095s Attached",
                         .width = 40,
                         .picture = "@n5",
                         .align = Align::Right,
                         .colours = true},
                        {.heading = "Date Created", .width = 60, .picture = "@s20", .colours = true}};
        set_list_icons(list, {"~Checkoff.ico", "~Checkon.ico"});
        window_.add(ControlKind::Prompt, "?PROMPT2",
                    "Tag the transmission you are correcting and click Proceed.");
        window_.add(ControlKind::Button, "?TAGBUTTON", "Tag Record");
        window_.add(ControlKind::Button, "?VIEWBUTTON", "&View File");
        rows_ = std::make_unique<QueueList>(*this, "?TRANSMISSIONLIST");
    }

    int init() override {
        take_request();
        receipt_ = HealthCoverage().CorrectedReceiptID;
        list_transmissions();
        return WindowManager::init();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?TAGBUTTON")) {
            tag(rows_->selected());
        } else if (f == window_.number("?VIEWBUTTON")) {
            view(rows_->selected());
        } else if (f == window_.number("?PROCEED")) {
            proceed();
        } else if (f == window_.number("?CANCEL")) {
            cancel();
        } else {
            return WindowManager::take_accepted();
        }
        return Benign;
    }

    int take_field_event() override {
        if (field() == window_.number("?TRANSMISSIONLIST") && event() == event::NewSelection) {
            if (keycode() == key::MouseLeft2) view(rows_->selected());
            if (keycode() == key::MouseLeft && control("?TRANSMISSIONLIST").mouse_down_column == 1)
                tag(rows_->selected());
        }
        return WindowManager::take_field_event();
    }

    int take_window_event() override {
        // The close box gives up as Cancel does.
        if (event() == event::CloseWindow && !proceeded_) HealthCoverage().CorrectedReceiptID.clear();
        return WindowManager::take_window_event();
    }

  private:
    void list_transmissions() {
        std::map<std::string, Transmission> by_key;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(clip(DATAPATH), ec)) {
            const std::string name = e.path().filename().string();
            if (!e.is_regular_file() || name.size() < 39 || name.find("_Request_") == std::string::npos ||
                e.path().extension() != ".xml")
                continue;
            Transmission& t = by_key[name.substr(20, 19)];
            t.key = name.substr(20, 19);
            pugi::xml_document doc;
            const bool read = doc.load_file(e.path().c_str());
            if (name.find("Manifest") != std::string::npos) {
                if (read) t.transmission_id = ElementText(doc, "UniqueTransmissionId");
                if (read && ElementText(doc, "TransmissionTypeCd") == "C")
                    t.description = trim(clip(t.description) + " (Correction)");
                continue;
            }
            const auto stamp = file_modified(e.path().string());
            if (stamp) {
                t.stamp = static_cast<std::int64_t>(stamp->date) * 8640000 + stamp->time;
                const int hour = hours_of(stamp->time);
                char text[32];
                std::snprintf(text, sizeof text, "%02d/%02d/%02d %d:%02d%s", month_of(stamp->date),
                              day_of(stamp->date), year_of(stamp->date) % 100,
                              hour % 12 == 0 ? 12 : hour % 12, minutes_of(stamp->time),
                              hour < 12 ? "AM" : "PM");
                t.created = text;
            }
            const std::string attached = std::string("Form1095") + name[4] + "AttachedCnt";
            t.forms = read ? std::atoll(ElementText(doc, attached.c_str()).c_str()) : 0;
            t.description = "Form " + name.substr(0, 5) + " " + t.description;
            t.path = e.path().string();
        }
        list_.clear();
        for (auto& [key, t] : by_key) list_.push_back(t);
        std::stable_sort(list_.begin(), list_.end(),
                         [](const Transmission& a, const Transmission& b) { return a.stamp > b.stamp; });
        show();
        if (rows_->size()) rows_->select(1);
    }

    void show() {
        const int selected = rows_->selected();
        rows_->clear();
        int n = 0;
        for (const Transmission& t : list_) {
            CellLook look;
            if (++n % 2 == 1) look.bg = GLO.LISTBOXGREENBAR;
            CellLook icon = look;
            icon.icon = t.tagged ? 2 : 1;
            rows_->add({{Value(0), Value(t.description), Value(t.forms), Value(t.created)},
                        {icon, look, look, look}});
        }
        if (selected && selected <= rows_->size()) rows_->select(selected);
    }

    void tag(int row) {
        if (row < 1 || row > static_cast<int>(list_.size())) return;
        for (std::size_t i = 0; i < list_.size(); ++i) list_[i].tagged = static_cast<int>(i) + 1 == row;
        show();
    }

    void view(int row) {
        if (row < 1 || row > static_cast<int>(list_.size()) ||
            list_[static_cast<std::size_t>(row - 1)].path.empty())
            return;
        (void)open_document(list_[static_cast<std::size_t>(row - 1)].path);
    }

    void cancel() {
        HealthCoverage().CorrectedReceiptID.clear();
        close(RequestCancelled);
    }

    void proceed() {
        window_.update();
        auto& s = HealthCoverage();
        if (clip(receipt_).empty()) {
            message("You must provide the appropriate IRS-issued Receipt ID.", "No Receipt ID Entered",
                    Icon::Exclamation);
            select("?MOD:CORRECTEDRECEIPTID");
            return;
        }
        const auto tagged =
            std::find_if(list_.begin(), list_.end(), [](const Transmission& t) { return t.tagged; });
        s.CORRECTEDTRANSMISSIONID = tagged == list_.end() ? std::string() : tagged->transmission_id;
        if (clip(s.CORRECTEDTRANSMISSIONID).empty()) {
            message("You must tag the transmission you are correcting.", "No Transmision Tagged",
                    Icon::Exclamation);
            return;
        }
        if (s.CORRECTED && !read_record_ids(*tagged)) return;
        s.CorrectedReceiptID = clip(receipt_);
        proceeded_ = true;
        close(RequestCompleted);
    }

    // Each form's record id paired with that form's own recipient; a form without one is named
    // and nothing is paired by position.
    bool read_record_ids(const Transmission& t) {
        auto& q = HealthCoverage().RecordIDQueue;
        q.free();
        pugi::xml_document doc;
        if (t.path.empty() || !doc.load_file(t.path.c_str())) {
            message("The upload file of this transmission cannot be read:|" + t.path, "Transmission Not Read",
                    Icon::Exclamation);
            return false;
        }
        const bool form_b = t.description.find("1094B") != std::string::npos;
        const char* forms = form_b ? "//*[local-name()='Form1095BUpstreamDetail']"
                                   : "//*[local-name()='Form1095CUpstreamDetail']";
        const char* tin = form_b ? ".//*[local-name()='ResponsibleIndividualGrp']/*[local-name()='TIN']"
                                 : "./*[local-name()='EmployeeInfoGrp']/*[local-name()='SSN']";
        std::map<std::int32_t, std::uint32_t> employees;  // by social security number
        const PREmpRecord kept = PRE;
        auto& emp = Access_PREmp();
        emp.Set();
        while (emp.Next() == data::Level::Benign)
            if (PRE.SSN != 0) employees.emplace(PRE.SSN, PRE.EmployeeID);
        PRE = kept;
        std::vector<std::string> without;
        for (const auto& f : doc.select_nodes(forms)) {
            const std::string record =
                f.node().select_node("./*[local-name()='RecordId']").node().child_value();
            const auto number = f.node().select_node(tin);
            if (!number) {
                without.push_back(record);
                continue;
            }
            RecordIdRow row;
            row.RECORDID = static_cast<std::uint32_t>(std::strtoul(record.c_str(), nullptr, 10));
            row.SSN = static_cast<std::int32_t>(std::atol(number.node().child_value()));
            if (const auto it = employees.find(row.SSN); it != employees.end()) row.EMPLOYEEID = it->second;
            q.add(row);
        }
        if (!without.empty()) {
            std::string list;
            for (const auto& r : without) list += (list.empty() ? "" : ", ") + r;
            message(
                "These forms of the transmission carry no taxpayer number of their recipient and cannot be "
                "corrected from it:|record " +
                    list,
                "Forms Without Taxpayer Number", Icon::Exclamation);
        }
        return true;
    }

    std::string receipt_;
    bool proceeded_ = false;
    std::vector<Transmission> list_;
    std::unique_ptr<QueueList> rows_;
};

}  // namespace

QALPR_WINDOW(TransmittalCorrectionReceiptID, Window);

}  // namespace qal::reports::aca

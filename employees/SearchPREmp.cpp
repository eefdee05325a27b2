// "Search the Employee File": any part of an employee's name or address, the chosen employee's
// id handed back to the employee list.
#include "employees/SearchPREmp.h"

#include <memory>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "employees/EmployeeListCommon.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/view_manager.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/open_maximised.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/text.h"

namespace qal::employees {

using namespace framework;
using K = ControlKind;

std::string SearchAddressLine() {
    std::string line = PRE.Address1.clip();
    for (const std::string& part : {PRE.Address2.clip(), PRE.City.clip(), PRE.State.clip()})
        if (!part.empty()) line = clip(line) + ", " + part;
    return line + " " + PRE.Zip.clip();
}

namespace {

constexpr ControlSpec kControls[] = {
    {K::Prompt, "?PROMPT1", "Search Text", "", "", "?SEARCHTEXT"},
    {K::Entry, "?SEARCHTEXT", "", "", "@s20"},
    {K::Button, "?SEARCH", "Go"},
    {K::List, "?LIST1"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
};
constexpr int kColumns = 3;

// One employee of the search index.
struct SearchEntry {
    std::uint32_t id = 0;
    std::string name;     // PRE:FullName
    std::string address;  // the address line
    std::string text;     // name and address line, upper case, searched as one
};

class SearchPREmp final : public WindowManager {
  public:
    SearchPREmp() : WindowManager("SearchPREmp", "P349$WINDOW") {
        window_.title = "Search the Employee File";
        window_.add_controls(kControls);
        control("?SEARCHTEXT").bind(framework::bind(search_text_));
        control("?OK").default_button = true;
        control("?LIST1").columns = {
            {.heading = "Employee ID",
             .width = 47,
             .picture = "@n_5b",
             .align = Align::Right,
             .colours = true},
            {.heading = "Employee Name", .width = 170, .picture = "@s60", .colours = true},
            {.heading = "Address", .width = 800, .picture = "@s200", .colours = true}};
        rows_ = std::make_unique<QueueList>(*this, "?LIST1");
        set_ok("?OK");
        set_cancel("?CANCEL");
        preserve_position = true;  // this window keeps its place whatever the option says
    }

    int init() override {
        take_request();
        build_index();
        const int rc = WindowManager::init();
        (void)OpenMaximised(window_);
        show(std::string());
        return rc;
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?SEARCHTEXT")) {
            (void)press("?SEARCH");
            return Benign;
        }
        if (f == window_.number("?SEARCH")) {
            show(search_text_);
            return Benign;
        }
        if (f == window_.number("?OK")) {
            if (const int row = rows_->selected())
                SEARCHEMPID = static_cast<std::uint32_t>(rows_->at(row).values[0].as_int());
            close(RequestCompleted);
            return Benign;
        }
        return WindowManager::take_accepted();
    }

    int take_new_selection() override {
        if (field() == window_.number("?LIST1") && keycode() == key::MouseLeft2) (void)press("?OK");
        return WindowManager::take_new_selection();
    }

    // Enter on the list moves the focus on to OK, which takes the row.
    int take_selected() override {
        if (field() == window_.number("?OK")) (void)press("?OK");
        return WindowManager::take_selected();
    }

  private:
    void build_index() {
        index_.clear();
        data::View view(Access_PREmp());
        view.Order(PRE_KEYEMPLOYEENAME);
        view.Open();
        while (view.Next() == data::Level::Benign) {
            if (!SEARCHSHOWACTIVE && PRE.Status != 0) continue;
            if (!SEARCHSHOWINACTIVE && PRE.Status == 0) continue;
            if (PRE.EmployeeID == 0 || ExecutiveHidden()) continue;
            SearchEntry e;
            e.id = PRE.EmployeeID;
            e.name = PRE.FullName.clip();
            e.address = SearchAddressLine();
            e.text = upper(e.name + " " + e.address);
            index_.push_back(std::move(e));
        }
        view.Close();
    }

    void show(const std::string& typed) {
        const std::string wanted = upper(clip(typed));
        rows_->clear();
        for (const auto& e : index_)
            if (wanted.empty() || e.text.find(wanted) != std::string::npos)
                rows_->add({{Value(static_cast<long long>(e.id)), Value(e.name), Value(e.address)}, {}});
        StripeRows(*rows_, kColumns);
        rows_->select(rows_->size() ? 1 : 0);
    }

    std::string search_text_;
    std::vector<SearchEntry> index_;  // the window's own: rebuilt each time it opens
    std::unique_ptr<QueueList> rows_;
};

}  // namespace

QALPR_WINDOW(SearchPREmp, Window);

}  // namespace qal::employees

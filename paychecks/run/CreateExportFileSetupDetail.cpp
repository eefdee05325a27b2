// The "Export Column Details" window: one column of the export layout, its field, its heading and,
// for a deduction or other-pay column, which one. It edits the row the settings window hands it.
#include "core/ProcedureRegistration.h"
#include "paychecks/run/CreateExportFileSetup.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PROther.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/lookup.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kControls[] = {
    {ControlKind::Prompt, "?UQ:FIELDNAME:PROMPT", "Field Name"},
    {ControlKind::DropList, "?UQ:FIELDNAME"},
    {ControlKind::Prompt, "?UQ:COLUMNHEADER:PROMPT", "Column Heading"},
    {ControlKind::Entry, "?UQ:COLUMNHEADER", "", "", "@s25"},
    {ControlKind::Prompt, "?UQ:DEDUCTIONNO:PROMPT", "Deduction No."},
    {ControlKind::Entry, "?UQ:DEDUCTIONNO", "", "", "@n_3b"},
    {ControlKind::Button, "?CALLLOOKUP"},
    {ControlKind::String, "?PRD:DESCRIPTION"},
    {ControlKind::Prompt, "?UQ:OTHERPAYID:PROMPT", "Other Pay ID"},
    {ControlKind::Entry, "?UQ:OTHERPAYID", "", "", "@n3b"},
    {ControlKind::Button, "?CALLLOOKUP:OTHERPAYID"},
    {ControlKind::String, "?PRO:DESCRIPTION"},
    {ControlKind::Button, "?OK", "&OK"},
    {ControlKind::Button, "?CANCEL", "&Cancel"},
};

constexpr const char* kDeductionControls[] = {"?UQ:DEDUCTIONNO:PROMPT", "?UQ:DEDUCTIONNO", "?CALLLOOKUP",
                                              "?PRD:DESCRIPTION"};
constexpr const char* kOtherPayControls[] = {"?UQ:OTHERPAYID:PROMPT", "?UQ:OTHERPAYID",
                                             "?CALLLOOKUP:OTHERPAYID", "?PRO:DESCRIPTION"};

bool deduction_exists(const Value& v) {
    PRD.DEDNUMBER = static_cast<std::uint16_t>(v.as_int());
    return Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == data::Level::Benign;
}

bool other_pay_exists(const Value& v) {
    PRO.RECORDID = static_cast<std::uint32_t>(v.as_int());
    return Access_PROther().TryFetch(PRO_KEYRECORDID) == data::Level::Benign;
}

}  // namespace

class CreateExportFileSetupDetail final : public framework::WindowManager {
  public:
    CreateExportFileSetupDetail() : WindowManager("CreateExportFileSetupDetail", "WINDOW") {
        ok_on_f10 = false;
        window_.add_controls(kControls);
        window_.title = "Export Column Details";
        control("?CALLLOOKUP").icon = "lookup.ico";
        control("?CALLLOOKUP:OTHERPAYID").icon = "lookup.ico";
        UsedColumn& r = s_.row;
        auto& names = control("?UQ:FIELDNAME");
        for (const AvailableField& f : s_.AQ)
            names.items.push_back({f.FIELDNAME.clip(), Value(f.FIELDNAME.clip())});
        names.bind(framework::bind(r.FIELDNAME));
        control("?UQ:COLUMNHEADER").bind(framework::bind(r.COLUMNHEADER));
        control("?UQ:DEDUCTIONNO")
            .bind(framework::bind(
                [&r] { return Value(static_cast<long long>(r.DEDUCTIONNO)); },
                [&r](const Value& v) { r.DEDUCTIONNO = static_cast<std::uint16_t>(v.as_int()); },
                [](const Value& v) { return framework::fits_whole(v, 0, 999); }));
        control("?UQ:OTHERPAYID")
            .bind(framework::bind(
                [&r] { return Value(static_cast<long long>(r.OTHERPAYID)); },
                [&r](const Value& v) { r.OTHERPAYID = static_cast<std::uint32_t>(v.as_int()); },
                [](const Value& v) { return framework::fits_whole(v, 0, 999); }));
        add_lookup(
            {.entry = "?UQ:DEDUCTIONNO",
             .find = [](const Value& v) { return v.as_int() == 0 || deduction_exists(v); },
             .picker = "BrowsePRDed",
             .picked = [] { return Value(static_cast<long long>(PRD.DEDNUMBER)); },
             .button = "?CALLLOOKUP",
             .position = [](const Value& v) { PRD.DEDNUMBER = static_cast<std::uint16_t>(v.as_int()); },
             .after = [this] { show_descriptions(); }});
        add_lookup({.entry = "?UQ:OTHERPAYID",
                    .find = [](const Value& v) { return v.as_int() == 0 || other_pay_exists(v); },
                    .picker = "BrowsePROther",
                    .picked = [] { return Value(static_cast<long long>(PRO.RECORDID)); },
                    .button = "?CALLLOOKUP:OTHERPAYID",
                    .position = [](const Value& v) { PRO.RECORDID = static_cast<std::uint32_t>(v.as_int()); },
                    .after = [this] { show_descriptions(); }});
        control("?UQ:DEDUCTIONNO").alerted_keys.push_back(framework::key::F2);
        control("?UQ:OTHERPAYID").alerted_keys.push_back(framework::key::F2);
    }

    int init() override {
        const int rc = WindowManager::init();
        Access_PRDed().UseFile();
        Access_PROther().UseFile();
        adding_ = sub(s_.ExportColumnStatus.str(), 1, 1) == "A";
        s_.ExportColumnStatus = adding_ ? "AC" : "CC";
        window_.alerted_keys.push_back(framework::key::F10);
        show_groups();
        show_descriptions();
        return rc;
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?UQ:FIELDNAME") {
            window_.update();
            field_chosen();
        } else if (name == "?OK") {
            window_.update();
            if (ok_checks()) {
                s_.ExportColumnStatus = adding_ ? "AO" : "CO";
                close(framework::RequestCompleted);
            }
            return framework::Benign;
        } else if (name == "?CANCEL") {
            close(framework::RequestCancelled);
            return framework::Benign;
        }
        return WindowManager::take_accepted();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F2) {
            if (field() == window_.number("?UQ:DEDUCTIONNO")) post(framework::event::Accepted, "?CALLLOOKUP");
            if (field() == window_.number("?UQ:OTHERPAYID"))
                post(framework::event::Accepted, "?CALLLOOKUP:OTHERPAYID");
        }
        return WindowManager::take_field_event();
    }

    int take_window_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F10) {
            post(framework::event::Accepted, "?OK");
            return framework::Benign;
        }
        return WindowManager::take_window_event();
    }

  private:
    void show_groups() {
        const std::string a = s_.row.ABBREVIATION.clip();
        for (const char* c : kDeductionControls) control(c).hidden = a != "DE";
        for (const char* c : kOtherPayControls) control(c).hidden = a != "OP";
        window_.display();
    }

    void show_descriptions() {
        control("?PRD:DESCRIPTION").text =
            s_.row.DEDUCTIONNO && deduction_exists(Value(static_cast<long long>(s_.row.DEDUCTIONNO)))
                ? PRD.Description.clip()
                : "";
        control("?PRO:DESCRIPTION").text =
            s_.row.OTHERPAYID && other_pay_exists(Value(static_cast<long long>(s_.row.OTHERPAYID)))
                ? PRO.Description.clip()
                : "";
        window_.display();
    }

    void field_chosen() {
        UsedColumn& r = s_.row;
        const ExportField* f = export_field_named(r.FIELDNAME.clip());
        r.ABBREVIATION = f ? f->abbreviation : "";
        if (r.ABBREVIATION != "DE") r.DEDUCTIONNO = 0;
        if (r.ABBREVIATION != "OP") r.OTHERPAYID = 0;
        if (adding_ && f && r.COLUMNHEADER.clip().empty()) r.COLUMNHEADER = f->heading;
        show_groups();
        show_descriptions();
    }

    bool ok_checks() {
        UsedColumn& r = s_.row;
        if (r.FIELDNAME.clip().empty()) {
            message("Please select a field name.", "No Field Name", Icon::Asterisk);
            select("?UQ:FIELDNAME");
            return false;
        }
        if (r.COLUMNHEADER.clip().empty()) {
            message("Please specify a Column Heading.", "No Column Heading", Icon::Asterisk);
            select("?UQ:COLUMNHEADER");
            return false;
        }
        if (r.COLUMNHEADER.clip().find(',') != std::string::npos) {
            message("The Column Heading cannot contain any commas.", "Please Remove Commas", Icon::Asterisk);
            select("?UQ:COLUMNHEADER");
            return false;
        }
        if (r.ABBREVIATION == "DE" && r.DEDUCTIONNO == 0 &&
            message("You have specified that this column contains a deduction|but have not specified which "
                    "deduction should be reported|in the column. Do you want to save your settings without|a "
                    "deduction number?",
                    "Confirm Saving with No Deduction Number", Icon::Question, "&Yes|&No", 2) != 1) {
            select("?UQ:DEDUCTIONNO");
            return false;
        }
        return true;
    }

    ExportSetupState& s_ = ExportSetup();
    bool adding_ = false;
};

QALPR_WINDOW(CreateExportFileSetupDetail, Form);

}  // namespace qal::paychecks

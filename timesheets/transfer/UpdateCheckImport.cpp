// "Electronic Timesheet Device" of the handcheck import: one definition (a PRLimits row of the
// family "Handcheck Import"): its name, file type (two files or one), format, date format,
// decimal shift, the header layout (the thread's ImportFieldQueue, edited through
// UpdateTimeImportItem), the detail layout (ImportDetailFieldQueue, UpdateTimeImportItem2) and
// the cost distribution table (UpdateTranslateTable).
#include <memory>
#include <optional>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsList.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTIMX.h"
#include "platform/framework/binding.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/keys.h"
#include "platform/framework/update_form.h"
#include "platform/framework/view_source.h"
#include "platform/runtime/message.h"
#include "timesheets/transfer/LayoutListEditor.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/HandcheckImport.h"
#include "timesheets/transfer/import/ImportTranslation.h"

namespace qal::transfer {
namespace {

using namespace framework;
using K = ControlKind;

constexpr int kCheckTranslateForm = 1;

// The detail layout's buttons carry names of their own; the layout editor knows the header's.
constexpr ControlSpec kCheckImportControls[] = {
    {K::Prompt, "?PRLIM:REPORTTITLE:PROMPT", "Import Name"},
    {K::Entry, "?PRLIM:REPORTTITLE", "", "", "@s40"},
    {K::Option, "?PRLIM:QUARTER", "Import File Type"},
    {K::Radio, "?FILETYPE:TWO", "Two Separate Files", "?PRLIM:QUARTER"},
    {K::Radio, "?FILETYPE:ONE", "One File", "?PRLIM:QUARTER"},
    {K::Option, "?PRLIM:REPORTTYPE", "Import File Format"},
    {K::Radio, "?FORMAT:COMMA", "Comma Delimited", "?PRLIM:REPORTTYPE"},
    {K::Radio, "?FORMAT:TAB", "Tab Delimited", "?PRLIM:REPORTTYPE"},
    {K::Radio, "?FORMAT:FIXED", "Fixed Position", "?PRLIM:REPORTTYPE"},
    {K::Prompt, "?PRLIM:JOBFROM:PROMPT", "Date Field Format"},
    {K::DropList, "?PRLIM:JOBFROM"},
    {K::Prompt, "?PRLIM:PRIORYEAR:PROMPT", "Decimal Shift"},
    {K::Spin, "?PRLIM:PRIORYEAR", "", "", "@n2"},
    {K::Prompt, "?PLACES", "Places"},
    {K::Sheet, "?SHEET"},
    {K::Tab, "?TAB:HEADER", "Handcheck Header File", "?SHEET"},
    {K::Prompt, "?PRLIM:W2FILENAME:PROMPT", "File to be Imported:", "?TAB:HEADER"},
    {K::Entry, "?PRLIM:W2FILENAME", "", "?TAB:HEADER", "@s255"},
    {K::Button, "?LOOKUPHEADERFILE", "", "?TAB:HEADER"},
    {K::List, "?FIELDLIST", "", "?TAB:HEADER"},
    {K::Button, "?ADDFIELD", "&Add", "?TAB:HEADER"},
    {K::Button, "?CHANGEFIELD", "Change", "?TAB:HEADER"},
    {K::Button, "?DELETEFIELD", "Delete", "?TAB:HEADER"},
    {K::Tab, "?TAB:DETAIL", "Timesheet Detail File", "?SHEET"},
    {K::Group, "?DETAILFILE", "", "?TAB:DETAIL"},
    {K::Prompt, "?PRLIM:FILENAME:PROMPT", "File to be Imported:", "?DETAILFILE"},
    {K::Entry, "?PRLIM:FILENAME", "", "?DETAILFILE", "@s255"},
    {K::Button, "?LOOKUPDETAILFILE", "", "?DETAILFILE"},
    {K::List, "?DETAILLIST", "", "?TAB:DETAIL"},
    {K::Button, "?ADDDETAIL", "&Add", "?TAB:DETAIL"},
    {K::Button, "?CHANGEDETAIL", "Change", "?TAB:DETAIL"},
    {K::Button, "?DELETEDETAIL", "Delete", "?TAB:DETAIL"},
    {K::Tab, "?TAB:TABLE", "Cost Distribution Table", "?SHEET"},
    {K::List, "?TRANSLATIONLIST", "", "?TAB:TABLE"},
    {K::Button, "?INSERT", "&Add", "?TAB:TABLE"},
    {K::Button, "?CHANGE", "Change", "?TAB:TABLE"},
    {K::Button, "?DELETE", "Delete", "?TAB:TABLE"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
    {K::Button, "?MOVETOP"},
    {K::Button, "?MOVEUP"},
    {K::Button, "?MOVEDOWN"},
    {K::Button, "?MOVEBOTTOM"},
};

constexpr FormField kCheckImportFields[] = {
    {"?PRLIM:REPORTTITLE", "PRLIM:ReportTitle"}, {"?PRLIM:QUARTER", "PRLIM:QUARTER"},
    {"?PRLIM:REPORTTYPE", "PRLIM:REPORTTYPE"},   {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
    {"?PRLIM:PRIORYEAR", "PRLIM:PRIORYEAR"},
};

void decode_into(std::vector<ImportFieldRow>& rows, std::string_view layout, bool detail) {
    rows.clear();
    for (const LayoutEntry& e : DecodeLayout(layout)) {
        ImportFieldRow row;
        row.Contents = HandcheckNameOfCode(detail, e.code);
        row.Length = static_cast<std::uint8_t>(e.length);
        rows.push_back(row);
    }
    RenumberFieldList(rows);
}

std::string encode_from(const std::vector<ImportFieldRow>& rows, bool detail) {
    std::vector<LayoutEntry> entries;
    for (const auto& r : rows) entries.push_back({HandcheckCodeOfName(detail, r.Contents.clip()), r.Length});
    return EncodeHandcheckLayout(entries);
}

class UpdateCheckImport final : public UpdateForm {
  public:
    UpdateCheckImport() : UpdateForm("UpdateCheckImport", Access_PRLimits()) {
        refuse_read_only = core::RefusePayrollReadOnly;
        window_.title = "Electronic Timesheet Device";
        window_.add_controls(kCheckImportControls);
        control("?FILETYPE:TWO").radio_value = Value(2);
        control("?FILETYPE:ONE").radio_value = Value(1);
        control("?FORMAT:COMMA").radio_value = Value("C");
        control("?FORMAT:TAB").radio_value = Value("T");
        control("?FORMAT:FIXED").radio_value = Value("F");
        for (const char* f : ImportDateFormats())
            control("?PRLIM:JOBFROM").items.push_back({f, Value(std::string(f))});
        auto& spin = control("?PRLIM:PRIORYEAR");
        spin.low = Value(0);
        spin.high = Value(9);
        const char* tips[] = {"Move to Top", "Move Up", "Move Down", "Move to Bottom"};
        const char* moves[] = {"?MOVETOP", "?MOVEUP", "?MOVEDOWN", "?MOVEBOTTOM"};
        for (int i = 0; i < 4; ++i) control(moves[i]).tip = tips[i];
        control("?TRANSLATIONLIST").columns = {
            {.heading = "Import Code", .width = 100, .picture = "@s50"},
            {.heading = "Tarnock Equivalent", .width = 120, .picture = "@s40"}};
        bind_fields(kCheckImportFields);
        // typed whole, so a name too long for the definition is told instead of cut
        control("?PRLIM:W2FILENAME").bind(bind(header_file_));
        control("?PRLIM:FILENAME").bind(bind(detail_file_));
        add_lookup(ImportFileLookup("?PRLIM:W2FILENAME", "?LOOKUPHEADERFILE", header_file_));
        add_lookup(ImportFileLookup("?PRLIM:FILENAME", "?LOOKUPDETAILFILE", detail_file_, false));
        keep_type_ahead({"?PRLIM:REPORTTITLE", "?PRLIM:W2FILENAME", "?PRLIM:FILENAME"});
        const auto fixed = [] { return PRLIM.REPORTTYPE == "F"; };
        header_.emplace(*this, "?FIELDLIST", fixed);
        detail_.emplace(*this, "?DETAILLIST", fixed, &TransferModuleState::ImportDetailFieldQueue,
                        "UpdateTimeImportItem2");
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Import_Handchecks.htm");
        press_on_key(key::Insert, "?ADDFIELD");
        press_on_key(key::AltI, "?ADDFIELD");
        set_update(kCheckTranslateForm, "UpdateTranslateTable");
    }

    int init() override {
        keeps_place = true;
        const int rc = UpdateForm::init();
        if (rc != Benign) return rc;
        if (request == InsertRecord) {
            PRLIM.Report = kHandcheckImportFamily;
            PRLIM.REPORTTYPE = "C";
            PRLIM.QUARTER = 2;
        }
        const std::string name = PRLIM.ReportTitle.clip();
        switch (request) {
            case InsertRecord:
                window_.title = "Adding an Electronic Timesheet Device  (New)";
                break;
            case ChangeRecord:
                window_.title = "Changing an Electronic Timesheet Device  (" + name + ")";
                break;
            case ViewRecord:
                window_.title = "View Record";
                break;
            default:
                window_.title = "Electronic Timesheet Device  (" + name + ")";
                break;
        }
        header_file_ = PRLIM.W2Filename.clip();
        detail_file_ = PRLIM.Filename.clip();
        auto& module = TransferModule();
        module.ImportFieldQueue.clear();
        module.ImportDetailFieldQueue.clear();
        if (request == ChangeRecord) {
            decode_into(module.ImportFieldQueue, PRLIM.FieldList.clip(), false);
            decode_into(module.ImportDetailFieldQueue, HandcheckDetailLayout(PRLIM), true);
        }
        translations_source_ = std::make_unique<ViewSource>(Access_PRTIMX());
        translations_ = std::make_unique<BrowseList>(*this, "?TRANSLATIONLIST", *translations_source_);
        translations_->add_sort_order(
            framework::SortOrder::by_key(Access_PRTIMX().KeyName(PRTX_KEYPRLIMITID)));
        bind_name("LOC:CheckLimitID", [] { return Value(static_cast<long long>(PRLIM.LimitID)); });
        bind_name("LOC:CheckEquivalent", [] { return Value(TranslationDescription(PRTX)); });
        translations_->add_fields({{"PRTX:ImportCode"}, {"LOC:CheckEquivalent"}});
        translations_->add_range(1, "PRTX:PRLIMITID", "LOC:CheckLimitID");
        translations_->set_green_bar(static_cast<long>(GLO.LISTBOXGREENBAR));
        if (request != ViewRecord) {
            translations_->set_update_controls("", "?CHANGE", "?DELETE");
            translations_->set_update_number(kCheckTranslateForm);
        }
        file_type_changed();
        show_tab();
        return rc;
    }

    int take_new_selection() override {
        header_->take_new_selection(field(), keycode());
        detail_->take_new_selection(field(), keycode());
        if (field() == window_.number("?SHEET")) show_tab();
        return UpdateForm::take_new_selection();
    }

    int take_accepted() override {
        const std::string name = field() ? window_.control(field()).name() : std::string();
        const int tab = std::max(control("?SHEET").choice, 1);
        if (name == "?ADDFIELD" && tab == 2) return take_detail("?ADDFIELD");
        if (name == "?ADDFIELD" && tab == 3) return add_translations();
        if (name == "?INSERT") return add_translations();
        if (name == "?ADDDETAIL" || name == "?CHANGEDETAIL" || name == "?DELETEDETAIL")
            return take_detail(name == "?ADDDETAIL"      ? "?ADDFIELD"
                               : name == "?CHANGEDETAIL" ? "?CHANGEFIELD"
                                                         : "?DELETEFIELD");
        if (tab == 2 &&
            (name == "?MOVETOP" || name == "?MOVEUP" || name == "?MOVEDOWN" || name == "?MOVEBOTTOM"))
            return take_detail(name);
        if (header_->take_accepted(name)) return Benign;
        const int rc = UpdateForm::take_accepted();
        if (name == "?PRLIM:QUARTER") {
            rename_record_type();
            file_type_changed();
        }
        if (name == "?PRLIM:REPORTTYPE") {
            header_->show();
            detail_->show();
        }
        return rc;
    }

  protected:
    bool save() override {
        window_.update();
        if (request == InsertRecord || request == ChangeRecord) {
            const bool header_long = header_file_.size() > PRLIM.W2Filename.width;
            if (header_long || detail_file_.size() > PRLIM.Filename.width) {
                message(std::string("The ") + (header_long ? "header" : "detail") +
                            " file name is longer than the " +
                            std::to_string(header_long ? PRLIM.W2Filename.width : PRLIM.Filename.width) +
                            " characters a definition keeps.|Please choose a file with a shorter path.",
                        "File Name Too Long", Icon::Exclamation);
                control("?SHEET").choice = header_long ? 1 : 2;
                show_tab();
                select(header_long ? "?PRLIM:W2FILENAME" : "?PRLIM:FILENAME");
                return false;
            }
            PRLIM.W2Filename = header_file_;
            PRLIM.Filename = detail_file_;
        }
        auto& module = TransferModule();
        PRLIM.FieldList = encode_from(module.ImportFieldQueue, false);
        StoreHandcheckDetailLayout(PRLIM, encode_from(module.ImportDetailFieldQueue, true));
        PRLIM.Report = kHandcheckImportFamily;
        if (core::refuse_shared_title()) {
            select("?PRLIM:REPORTTITLE");
            return false;
        }
        return UpdateForm::save();
    }

  private:
    int take_detail(const std::string& button) {
        (void)detail_->take_accepted(button);
        return Benign;
    }

    // after an item added with OK a new one opens, until one is cancelled
    int add_translations() {
        if (request == ViewRecord) return Benign;
        do {
            translations_->ask(InsertRecord);
        } while (framework::global_response() == RequestCompleted && is_open());
        return Benign;
    }

    // The record-type column of one file is the record id of two, and back.
    void rename_record_type() {
        const bool two = PRLIM.QUARTER == 2;
        auto& module = TransferModule();
        for (auto& r : module.ImportFieldQueue)
            if (r.Contents == (two ? "Record Type (H)" : "Record ID"))
                r.Contents = two ? "Record ID" : "Record Type (H)";
        for (auto& r : module.ImportDetailFieldQueue)
            if (r.Contents == (two ? "Record Type (D)" : "Record ID"))
                r.Contents = two ? "Record ID" : "Record Type (D)";
    }

    void file_type_changed() {
        const bool two = PRLIM.QUARTER == 2;
        auto& module = TransferModule();
        module.ImportFieldNameQueue = HandcheckPickList(false, two);
        module.ImportDetailFieldNameQueue = HandcheckPickList(true, two);
        control("?DETAILFILE").hidden = !two;
        header_->show();
        detail_->show();
        window_.display();
    }

    void show_tab() {
        const bool table = control("?SHEET").choice == 3;
        for (const char* c : {"?MOVETOP", "?MOVEUP", "?MOVEDOWN", "?MOVEBOTTOM"}) control(c).hidden = table;
        window_.display();
    }

    std::string header_file_, detail_file_;
    std::optional<LayoutListEditor> header_, detail_;
    std::unique_ptr<ViewSource> translations_source_;
    std::unique_ptr<BrowseList> translations_;
};

}  // namespace

QALPR_WINDOW(UpdateCheckImport, Form);

}  // namespace qal::transfer

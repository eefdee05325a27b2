// "Electronic Timesheet Device": one time import definition (a PRLimits row of the family
// "Timesheet Import"): its name, format, file, date format, decimal shift, the layout of a line
// (the layout list, edited through UpdateTimeImportItem and the move buttons), the translation
// table of distribution codes (UpdateTranslateTable) and the options. The built-in definitions
// keep their layout: only their file and header option change.
#include <algorithm>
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
#include "platform/framework/queue_list.h"
#include "platform/framework/update_form.h"
#include "platform/framework/view_source.h"
#include "platform/runtime/procedures.h"
#include "timesheets/transfer/LayoutListEditor.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/ImportLayout.h"
#include "timesheets/transfer/import/ImportTranslation.h"

namespace qal::transfer {
namespace {

using namespace framework;
using K = ControlKind;

constexpr int kTranslateForm = 1;

constexpr ControlSpec kDeviceControls[] = {
    {K::Group, "?DEVICE", ""},
    {K::Prompt, "?PRLIM:REPORTTITLE:PROMPT", "Device Name", "?DEVICE"},
    {K::Entry, "?PRLIM:REPORTTITLE", "", "?DEVICE", "@s40"},
    {K::Option, "?PRLIM:REPORTTYPE", "Import Text File Format", "?DEVICE"},
    {K::Radio, "?FORMAT:COMMA", "Comma Delimited", "?PRLIM:REPORTTYPE"},
    {K::Radio, "?FORMAT:TAB", "Tab Delimited", "?PRLIM:REPORTTYPE"},
    {K::Radio, "?FORMAT:FIXED", "Fixed Position", "?PRLIM:REPORTTYPE"},
    {K::Prompt, "?FILENAME:PROMPT", "File to be Imported:"},
    {K::Entry, "?FILENAME", "", "", "@s160"},
    {K::Button, "?LOOKUPFILE"},
    {K::Check, "?PRLIM:QUARTER", "File includes header record"},
    {K::Group, "?LAYOUT", ""},
    {K::Prompt, "?PRLIM:JOBFROM:PROMPT", "Date Field Format", "?LAYOUT"},
    {K::DropList, "?PRLIM:JOBFROM", "", "?LAYOUT"},
    {K::Prompt, "?PRLIM:PRIORYEAR:PROMPT", "Decimal Shift", "?LAYOUT"},
    {K::Spin, "?PRLIM:PRIORYEAR", "", "?LAYOUT", "@n2"},
    {K::Prompt, "?PLACES", "Places", "?LAYOUT"},
    {K::List, "?FIELDLIST", "", "?LAYOUT"},
    {K::Button, "?ADDFIELD", "&Add", "?LAYOUT"},
    {K::Button, "?CHANGEFIELD", "&Change", "?LAYOUT"},
    {K::Button, "?DELETEFIELD", "&Delete", "?LAYOUT"},
    {K::Group, "?TRANSLATION", "Distribution Code Translation Table", "?LAYOUT"},
    {K::List, "?TRANSLATIONLIST", "", "?TRANSLATION"},
    {K::Button, "?INSERT", "Add", "?TRANSLATION"},
    {K::Button, "?CHANGE", "Change", "?TRANSLATION"},
    {K::Button, "?DELETE", "Delete", "?TRANSLATION"},
    {K::Button, "?MOVETOP", "", "?LAYOUT"},
    {K::Button, "?MOVEUP", "", "?LAYOUT"},
    {K::Button, "?MOVEDOWN", "", "?LAYOUT"},
    {K::Button, "?MOVEBOTTOM", "", "?LAYOUT"},
    {K::Check, "?PRLIM:LABOR", "Convert regular hours over 8 per day to overtime", "?LAYOUT"},
    {K::Check, "?PRLIM:MATERIAL", "Convert regular hours over 40 per week to overtime", "?LAYOUT"},
    {K::Check, "?PRLIM:INCLUDEOTHER", "Round Hours Up to Nearest 1/4 Hour", "?LAYOUT"},
    {K::Check, "?PRLIM:INCLUDEJOBS", "Warn of Running Over Budget", "?LAYOUT"},
    {K::Check, "?PRLIM:OTHERINCOME", "Warn of Overusing Time Off", "?LAYOUT"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kDeviceFields[] = {
    {"?PRLIM:REPORTTITLE", "PRLIM:ReportTitle"}, {"?PRLIM:REPORTTYPE", "PRLIM:REPORTTYPE"},
    {"?PRLIM:QUARTER", "PRLIM:QUARTER"},         {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
    {"?PRLIM:PRIORYEAR", "PRLIM:PRIORYEAR"},     {"?PRLIM:LABOR", "PRLIM:LABOR"},
    {"?PRLIM:MATERIAL", "PRLIM:MATERIAL"},       {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:INCLUDEJOBS", "PRLIM:INCLUDEJOBS"}, {"?PRLIM:OTHERINCOME", "PRLIM:OTHERINCOME"},
};

class UpdateTimeImport final : public UpdateForm {
  public:
    UpdateTimeImport() : UpdateForm("UpdateTimeImport", Access_PRLimits()) {
        refuse_read_only = core::RefusePayrollReadOnly;
        window_.title = "Electronic Timesheet Device";
        window_.add_controls(kDeviceControls);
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
        control("?FILENAME").bind(bind(file_name_));
        add_lookup(ImportFileLookup("?FILENAME", "?LOOKUPFILE", file_name_));
        keep_type_ahead({"?PRLIM:REPORTTITLE", "?FILENAME"});
        control("?TRANSLATIONLIST").columns = {
            {.heading = "Import Code", .width = 100, .picture = "@s50"},
            {.heading = "Tarnock Equivalent", .width = 120, .picture = "@s40"}};
        bind_fields(kDeviceFields);
        fields_.emplace(*this, "?FIELDLIST", [] { return PRLIM.REPORTTYPE == "F"; });
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP",
                 "html/PR_Electronic_Timesheet_Import.htm#su_eti_insert_or_change_a_timesheet_import_device");
        press_on_key(key::Insert, "?ADDFIELD");
        press_on_key(key::AltI, "?ADDFIELD");
        set_update(kTranslateForm, "UpdateTranslateTable");
    }

    int init() override {
        keeps_place = true;
        const int rc = UpdateForm::init();
        if (rc != Benign) return rc;
        if (request == InsertRecord) {
            PRLIM.Report = kTimeImportFamily;
            PRLIM.REPORTTYPE = "C";
        }
        const std::string device = PRLIM.ReportTitle.clip();
        switch (request) {
            case InsertRecord:
                window_.title = "Adding an Electronic Timesheet Device  (New)";
                break;
            case ChangeRecord:
                window_.title = "Changing an Electronic Timesheet Device  (" + device + ")";
                break;
            case ViewRecord:
                window_.title = "View Record";
                break;
            default:
                window_.title = "Electronic Timesheet Device  (" + device + ")";
                break;
        }
        file_name_ = DefinitionFile(PRLIM);
        if (device == kTarnockDevice || device == kAboutTimeDevice)
            control("?DEVICE").disabled = control("?LAYOUT").disabled = true;
        auto& module = TransferModule();
        module.ImportFieldQueue.clear();
        for (const LayoutEntry& e : DecodeLayout(StoredLayout(PRLIM))) {
            ImportFieldRow row;
            row.Contents = TimeNameOfCode(e.code);
            row.Length = static_cast<std::uint8_t>(e.length);
            module.ImportFieldQueue.push_back(row);
        }
        module.ImportFieldNameQueue.clear();
        for (const auto& c : TimeFieldCodes()) module.ImportFieldNameQueue.push_back(c.name);
        translations_source_ = std::make_unique<ViewSource>(Access_PRTIMX());
        translations_ = std::make_unique<BrowseList>(*this, "?TRANSLATIONLIST", *translations_source_);
        translations_->add_sort_order(
            framework::SortOrder::by_key(Access_PRTIMX().KeyName(PRTX_KEYPRLIMITID)));
        bind_name("LOC:LimitID", [] { return Value(static_cast<long long>(PRLIM.LimitID)); });
        bind_name("LOC:Equivalent", [] { return Value(TranslationDescription(PRTX)); });
        translations_->add_fields({{"PRTX:ImportCode"}, {"LOC:Equivalent"}});
        translations_->add_range(1, "PRTX:PRLIMITID", "LOC:LimitID");
        translations_->set_green_bar(static_cast<long>(GLO.LISTBOXGREENBAR));
        if (request == ViewRecord) {
            for (const char* c : {"?INSERT", "?CHANGE", "?DELETE"}) control(c).hidden = true;
        } else {
            translations_->set_update_controls("", "?CHANGE", "?DELETE");
            translations_->set_update_number(kTranslateForm);
        }
        fields_->show();
        window_.display();
        return rc;
    }

    int take_new_selection() override {
        fields_->take_new_selection(field(), keycode());
        return UpdateForm::take_new_selection();
    }

    int take_accepted() override {
        const std::string name = field() ? window_.control(field()).name() : std::string();
        if (name == "?INSERT") {
            // after an item added with OK a new one opens, until one is cancelled
            if (request == ViewRecord) return Benign;
            do {
                translations_->ask(InsertRecord);
            } while (framework::global_response() == RequestCompleted && is_open());
            return Benign;
        }
        if (fields_->take_accepted(name)) return Benign;
        const int rc = UpdateForm::take_accepted();
        if (name == "?PRLIM:REPORTTYPE") fields_->show();
        return rc;
    }

  protected:
    bool save() override {
        window_.update();
        std::vector<LayoutEntry> entries;
        for (const auto& r : TransferModule().ImportFieldQueue)
            entries.push_back({TimeCodeOfName(r.Contents.clip()), r.Length});
        StoreLayout(PRLIM, EncodeLayout(entries));
        if (!StoreDefinitionFile(PRLIM, file_name_)) {
            select("?FILENAME");
            return false;
        }
        PRLIM.Report = kTimeImportFamily;
        if (core::refuse_shared_title()) {
            select("?PRLIM:REPORTTITLE");
            return false;
        }
        return UpdateForm::save();
    }

  private:
    std::string file_name_;
    std::optional<LayoutListEditor> fields_;
    std::unique_ptr<ViewSource> translations_source_;
    std::unique_ptr<BrowseList> translations_;
};

}  // namespace

QALPR_WINDOW(UpdateTimeImport, Form);

}  // namespace qal::transfer

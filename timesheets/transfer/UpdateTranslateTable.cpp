// "Import Translate Item": one translation item (PRTIMX) of an import definition: the code the
// device writes and what it stands for (a G/L account, a job with or without its cost code, a
// cost code, a piece of equipment with or without its category, or a category). Only the
// targets of the chosen kind show.
#include <span>
#include <string>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/EQCODE.h"
#include "platform/data/records/EQCOST.h"
#include "platform/data/records/EQHEADER.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/JCCODE.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTIMX.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/binding.h"
#include "platform/framework/keys.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "timesheets/UpdatePRTempQLookups.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/ImportTranslation.h"

namespace qal::transfer {
namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kTranslateControls[] = {
    {K::Group, "?IMPORTGROUP", "Import Code"},
    {K::Entry, "?PRTX:IMPORTCODE", "", "?IMPORTGROUP", "@s50"},
    {K::Prompt, "?TRANSLATES", "Translates to:"},
    {K::Group, "?TARNOCKGROUP", "Tarnock Code"},
    {K::Prompt, "?KIND:PROMPT", "Type", "?TARNOCKGROUP"},
    {K::DropList, "?KIND", "", "?TARNOCKGROUP"},
    {K::Prompt, "?PRTX:GLACCOUNT:PROMPT", "GL Account", "?TARNOCKGROUP"},
    {K::Entry, "?PRTX:GLACCOUNT", "", "?TARNOCKGROUP", "@s12"},
    {K::Button, "?LOOKUPACCOUNT", "", "?TARNOCKGROUP"},
    {K::Prompt, "?PRTX:JOBID:PROMPT", "Job ID", "?TARNOCKGROUP"},
    {K::Entry, "?PRTX:JOBID", "", "?TARNOCKGROUP", "@s10"},
    {K::Button, "?LOOKUPJOB", "", "?TARNOCKGROUP"},
    {K::Prompt, "?PRTX:EQUIPMENTID:PROMPT", "Equipment ID", "?TARNOCKGROUP"},
    {K::Entry, "?PRTX:EQUIPMENTID", "", "?TARNOCKGROUP", "@s10"},
    {K::Button, "?LOOKUPEQUIPMENT", "", "?TARNOCKGROUP"},
    {K::String, "?DESCRIPTION1", "", "?TARNOCKGROUP"},
    {K::Prompt, "?PRTX:COSTCODE:PROMPT", "Cost Code", "?TARNOCKGROUP"},
    {K::Entry, "?PRTX:COSTCODE", "", "?TARNOCKGROUP", "@s14"},
    {K::Button, "?LOOKUPCOSTCODE", "", "?TARNOCKGROUP"},
    {K::Prompt, "?PRTX:CATEGORY:PROMPT", "Cost Category", "?TARNOCKGROUP"},
    {K::Entry, "?PRTX:CATEGORY", "", "?TARNOCKGROUP", "@s10"},
    {K::Button, "?LOOKUPCATEGORY", "", "?TARNOCKGROUP"},
    {K::Prompt, "?DICTCODE:PROMPT", "Cost Code", "?TARNOCKGROUP"},
    {K::Entry, "?DICTCODE", "", "?TARNOCKGROUP", "@s14"},
    {K::Button, "?LOOKUPDICTCODE", "", "?TARNOCKGROUP"},
    {K::Prompt, "?DICTCATEGORY:PROMPT", "Cost Category", "?TARNOCKGROUP"},
    {K::Entry, "?DICTCATEGORY", "", "?TARNOCKGROUP", "@s10"},
    {K::Button, "?LOOKUPDICTCATEGORY", "", "?TARNOCKGROUP"},
    {K::String, "?DESCRIPTION2", "", "?TARNOCKGROUP"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kTranslateFields[] = {
    {"?PRTX:IMPORTCODE", "PRTX:ImportCode"}, {"?PRTX:GLACCOUNT", "PRTX:GLACCOUNT"},
    {"?PRTX:JOBID", "PRTX:JOBID"},           {"?PRTX:EQUIPMENTID", "PRTX:EQUIPMENTID"},
    {"?PRTX:COSTCODE", "PRTX:COSTCODE"},     {"?PRTX:CATEGORY", "PRTX:CATEGORY"},
};

// The targets each kind shows (entries; their prompts and look-up buttons go with them).
struct KindTargets {
    const char* stored;
    const char* targets[2];
};
constexpr KindTargets kKindTargets[] = {
    {"Account", {"?PRTX:GLACCOUNT", nullptr}},
    {"JobCode", {"?PRTX:JOBID", "?PRTX:COSTCODE"}},
    {"Job", {"?PRTX:JOBID", nullptr}},
    {"Code", {"?DICTCODE", nullptr}},
    {"EquipCat", {"?PRTX:EQUIPMENTID", "?PRTX:CATEGORY"}},
    {"Equip", {"?PRTX:EQUIPMENTID", nullptr}},
    {"Cat", {"?DICTCATEGORY", nullptr}},
};
constexpr const char* kTargetEntries[] = {"?PRTX:GLACCOUNT", "?PRTX:JOBID",    "?PRTX:EQUIPMENTID",
                                          "?PRTX:COSTCODE",  "?PRTX:CATEGORY", "?DICTCODE",
                                          "?DICTCATEGORY"};
constexpr const char* kLookupOf[][2] = {
    {"?PRTX:GLACCOUNT", "?LOOKUPACCOUNT"},     {"?PRTX:JOBID", "?LOOKUPJOB"},
    {"?PRTX:EQUIPMENTID", "?LOOKUPEQUIPMENT"}, {"?PRTX:COSTCODE", "?LOOKUPCOSTCODE"},
    {"?PRTX:CATEGORY", "?LOOKUPCATEGORY"},     {"?DICTCODE", "?LOOKUPDICTCODE"},
    {"?DICTCATEGORY", "?LOOKUPDICTCATEGORY"},
};

// Keypad keys in the kinds list that choose a kind at once.
struct KindKey {
    int key;
    const char* shown;
};
constexpr KindKey kKindKeys[] = {
    {key::Keypad0 + 5, "Job ID & Cost Code"},
    {key::Keypad0 + 6, "G/L Account"},
    {key::KeypadDecimal, "Equipment ID & Cost Category"},
};

std::string first20(std::string_view s) {
    return clip(sub(s, 1, 20));
}

bool run_picker(const char* picker) {
    GLOBALREQUEST = SelectRecord;
    (void)ProcedureTable::instance().call(picker);
    return GLOBALRESPONSE == RequestCompleted;
}

class UpdateTranslateTable final : public UpdateForm {
  public:
    UpdateTranslateTable() : UpdateForm("UpdateTranslateTable", Access_PRTIMX()) {
        refuse_read_only = core::RefusePayrollReadOnly;
        window_.title = "Import Translate Item";
        window_.add_controls(kTranslateControls);
        for (const auto& k : TranslationKinds()) {
            std::string text;  // a drop list shows "&&" as one "&"
            for (const char* c = k.shown; *c; ++c) text += *c == '&' ? std::string("&&") : std::string(1, *c);
            control("?KIND").items.push_back({text, Value(std::string(k.shown))});
        }
        control("?KIND").bind(bind(kind_));
        control("?DICTCODE").bind(bind(dict_code_));
        control("?DICTCATEGORY").bind(bind(dict_category_));
        control("?DESCRIPTION1").bind(bind(description1_));
        control("?DESCRIPTION2").bind(bind(description2_));
        for (const auto& [entry, button] : kLookupOf) {
            control(button).icon = "lookup.ico";
            control(entry).alerted_keys.push_back(key::F2);
        }
        for (const auto& k : kKindKeys) control("?KIND").alerted_keys.push_back(k.key);
        bind_fields(kTranslateFields);
        add_case_memory("?PRTX:IMPORTCODE", "PRTX:ImportCode");
        keep_type_ahead({});
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Electronic_Timesheet_Import.htm#su_eti_dctt_insert_or_change_the_table");
    }

    int init() override {
        keeps_place = true;
        const int rc = UpdateForm::init();
        if (rc != Benign) return rc;
        switch (request) {
            case InsertRecord:
                window_.title = "Adding a Table Item";
                break;
            case ChangeRecord:
                window_.title = "Changing a Table Item";
                break;
            case ViewRecord:
                window_.title = "View Record";
                break;
            default:
                break;
        }
        if (request == InsertRecord) PRTX.PRLIMITID = PRLIM.LimitID;
        Access_Systems().Set();
        if (Access_Systems().Next() != Level::Benign) SYS = SystemsRecord{};
        kind_ = ShownKind(PRTX.Type.clip());
        if (PRTX.Type == "Code") dict_code_ = PRTX.COSTCODE.clip();
        if (PRTX.Type == "Cat") dict_category_ = PRTX.CATEGORY.clip();
        show_kind();
        return rc;
    }

    int take_accepted() override {
        const std::string name = field() ? window_.control(field()).name() : std::string();
        for (const auto& [entry, button] : kLookupOf)
            if (name == button) {
                look_up(entry);
                return Benign;
            }
        const int rc = UpdateForm::take_accepted();
        if (name == "?KIND") show_kind();
        if (!accept_all() && (name == "?PRTX:JOBID" || name == "?PRTX:COSTCODE" ||
                              name == "?PRTX:GLACCOUNT" || name == "?PRTX:EQUIPMENTID" ||
                              name == "?PRTX:CATEGORY" || name == "?DICTCODE" || name == "?DICTCATEGORY"))
            entered(name);
        return rc;
    }

    int take_field_event() override {
        if (event() == event::AlertKey && field() == window_.number("?KIND"))
            for (const auto& k : kKindKeys)
                if (keycode() == k.key) {
                    kind_ = k.shown;
                    show_kind();
                    return Benign;
                }
        if (event() == event::AlertKey && keycode() == key::F2) {
            const std::string name = window_.control(field()).name();
            for (const auto& [entry, button] : kLookupOf)
                if (name == entry) {
                    (void)press(button);
                    return Benign;
                }
        }
        return UpdateForm::take_field_event();
    }

  protected:
    bool save() override {
        window_.update();
        const std::string stored = StoredKind(kind_);
        auto blank = [this](const char* entry) {
            if (!clip(window_.control(entry).text).empty()) return false;
            select(entry);
            return true;
        };
        if (stored == "Account" && blank("?PRTX:GLACCOUNT")) return false;
        if (stored == "JobCode" && (blank("?PRTX:JOBID") || blank("?PRTX:COSTCODE"))) return false;
        if (stored == "Job" && blank("?PRTX:JOBID")) return false;
        if (stored == "Code") {
            if (blank("?DICTCODE")) return false;
            const std::string code = sub(dict_code_, 1, COSTCODELEN);
            if (!dictionary_code(code)) {
                message("The entered cost code, \"" + code +
                            "\", is not a valid|cost code found in the Cost Code Dictionary.",
                        "Invalid Cost Code", Icon::Information);
                select("?DICTCODE");
                return false;
            }
            PRTX.COSTCODE = dict_code_;
        }
        if (stored == "EquipCat" && (blank("?PRTX:EQUIPMENTID") || blank("?PRTX:CATEGORY"))) return false;
        if (stored == "Equip" && blank("?PRTX:EQUIPMENTID")) return false;
        if (stored == "Cat") {
            if (blank("?DICTCATEGORY")) return false;
            if (!dictionary_category(clip(dict_category_))) {
                message("The entered cost category, \"" + clip(dict_category_) +
                            "\", is not a valid|cost category found in the Cost Category Dictionary.",
                        "Invalid Cost Category", Icon::Information);
                select("?DICTCATEGORY");
                return false;
            }
            PRTX.CATEGORY = dict_category_;
        }
        PRTX.Type = stored;
        return UpdateForm::save();
    }

  private:
    static bool dictionary_code(std::string_view code) {
        JCD = JCCODERecord{};
        JCD.CostCode = code;
        return !code.empty() && Access_JCCODE().TryFetch(JCD_KEYCOSTCODE) == Level::Benign;
    }
    static bool dictionary_category(std::string_view category) {
        EQD = EQCODERecord{};
        EQD.CategoryID = category;
        return !category.empty() && Access_EQCODE().TryFetch(EQD_KEYCATEGORYID) == Level::Benign;
    }

    void show_kind() {
        const std::string stored = StoredKind(kind_);
        for (const char* e : kTargetEntries) set_shown(e, false);
        for (const auto& k : kKindTargets)
            if (stored == k.stored)
                for (const char* t : k.targets)
                    if (t) set_shown(t, true);
        describe();
    }

    void set_shown(const char* entry, bool shown) {
        control(entry).hidden = !shown;
        if (auto* p = window_.find(std::string(entry) + ":PROMPT")) p->hidden = !shown;
        for (const auto& [e, button] : kLookupOf)
            if (std::string_view(e) == entry) control(button).hidden = !shown;
    }

    void describe() {
        const std::string stored = StoredKind(kind_);
        description1_.clear();
        description2_.clear();
        if (stored == "Account") {
            GLM = GLMasterRecord{};
            GLM.Account = PRTX.GLACCOUNT;
            if (Access_GLMaster().TryFetch(GLM_KEYACCOUNT) == Level::Benign)
                description1_ = first20(GLM.Description.str());
        }
        if (stored == "JobCode" || stored == "Job") {
            JCH = JCHeaderRecord{};
            JCH.JOBID = PRTX.JOBID;
            if (Access_JCHeader().TryFetch(JCH_KEYJOBID) == Level::Benign)
                description1_ = first20(JCH.JOBNAME.str());
        }
        if (stored == "JobCode") {
            JCC = JCCOSTRecord{};
            JCC.JobID = PRTX.JOBID;
            JCC.COSTCODE = PRTX.COSTCODE;
            if (!PRTX.COSTCODE.empty() && Access_JCCOST().TryFetch(JCC_KEYJOBCODETYPE) == Level::Benign)
                description2_ = first20(JCC.DESCRIPTION.str());
        }
        if (stored == "EquipCat" || stored == "Equip") {
            EQH = EQHEADERRecord{};
            EQH.EquipmentID = PRTX.EQUIPMENTID;
            if (Access_EQHEADER().TryFetch(EQH_KEYEQUIPMENTID) == Level::Benign)
                description1_ = first20(EQH.Description.str());
        }
        if (stored == "EquipCat" || stored == "Cat") {
            const std::string category = stored == "Cat" ? clip(dict_category_) : PRTX.CATEGORY.clip();
            if (!category.empty())
                description2_ =
                    dictionary_category(category) ? first20(EQD.Description.str()) : "Code Not In Dictionary";
        }
        if (stored == "Code" && dictionary_code(sub(dict_code_, 1, COSTCODELEN)))
            description2_ = first20(JCD.Description.str());
        window_.display();
    }

    // Leaving a target entry: the job completed and checked, a code typed without its type
    // gets "L", and a value not on file opens its picker.
    void entered(const std::string& name) {
        if (name == "?PRTX:JOBID" && !PRTX.JOBID.empty()) {
            // a job typed by the start of its id or a part of its name
            const auto& at = control("?PRTX:JOBID").at;
            const auto found =
                timesheets::line_lookups::FindJobByText(PRTX.JOBID.clip(), window_.at.x + at.x + 5);
            if (!found) {
                PRTX.JOBID = "";
                select("?PRTX:JOBID");
                describe();
                return;
            }
            std::string job = *found;
            if (job.size() < JOBIDLEN) job = std::string(JOBIDLEN - job.size(), '0') + job;
            PRTX.JOBID = job;
            JOBFIELD = job;
            JCH = JCHeaderRecord{};
            JCH.JOBID = job;
            if (Access_JCHeader().TryFetch(JCH_KEYJOBID) != Level::Benign) {
                if (!run_picker("BROWSEJCHEADER")) {
                    select("?PRTX:JOBID");
                    return;
                }
                PRTX.JOBID = JCH.JOBID;
            }
            if (JCH.Closed) {
                if (GLO.AUDIBLEBEEPS) beep();
                message("Job " + JCH.JOBID.clip() +
                            " is closed to new transactions, please select a different Job ID.",
                        "Job is Closed", Icon::Exclamation);
                PRTX.JOBID = "";
                select("?PRTX:JOBID");
            } else if (JCH.Active == 0 &&
                       message("Job " + JCH.JOBID.clip() +
                                   " has been marked 'Inactive', are you sure you want to assign this "
                                   "timesheet to this job",
                               "Assign to Inactive Job?", Icon::Question, "&Yes|&No") != 1) {
                PRTX.JOBID = "";
                select("?PRTX:JOBID");
            }
        }
        if (name == "?PRTX:COSTCODE" && !PRTX.COSTCODE.empty()) {
            if (PRTX.COSTCODE.clip().size() == COSTCODELEN) PRTX.COSTCODE = PRTX.COSTCODE.clip() + "L";
            JOBFIELD = PRTX.JOBID;
            JCC = JCCOSTRecord{};
            JCC.JobID = PRTX.JOBID;
            JCC.COSTCODE = PRTX.COSTCODE;
            if (Access_JCCOST().TryFetch(JCC_KEYJOBCODETYPE) != Level::Benign) {
                if (run_picker("BROWSEJCCOST"))
                    PRTX.COSTCODE = JCC.COSTCODE;
                else
                    select("?PRTX:COSTCODE");
            }
        }
        if (name == "?PRTX:GLACCOUNT" && !PRTX.GLACCOUNT.empty()) {
            GLM = GLMasterRecord{};
            GLM.Account = PRTX.GLACCOUNT;
            if (Access_GLMaster().TryFetch(GLM_KEYACCOUNT) != Level::Benign) {
                if (run_picker("BROWSEGLMASTER"))
                    PRTX.GLACCOUNT = GLM.Account;
                else
                    select("?PRTX:GLACCOUNT");
            }
        }
        if (name == "?PRTX:EQUIPMENTID" && !PRTX.EQUIPMENTID.empty()) {
            EQH = EQHEADERRecord{};
            EQH.EquipmentID = PRTX.EQUIPMENTID;
            if (Access_EQHEADER().TryFetch(EQH_KEYEQUIPMENTID) != Level::Benign) {
                if (run_picker("BROWSEEQHEADER"))
                    PRTX.EQUIPMENTID = EQH.EquipmentID;
                else
                    select("?PRTX:EQUIPMENTID");
            }
        }
        if (name == "?PRTX:CATEGORY" && !PRTX.CATEGORY.empty()) {
            std::string id = PRTX.EQUIPMENTID.str();
            id.resize(10, ' ');
            EQC = EQCOSTRecord{};
            EQC.RecordID = id + PRTX.CATEGORY.str();
            if (Access_EQCOST().TryFetch(EQC_KEYRECORDID) != Level::Benign) {
                EQC.RecordID = id;
                if (run_picker("BROWSEEQCOST"))
                    PRTX.CATEGORY = clip(sub(EQC.RecordID.str(), 11, 10));
                else
                    select("?PRTX:CATEGORY");
            }
        }
        if (name == "?DICTCATEGORY") PRTX.CATEGORY = dict_category_;
        describe();
    }

    // The look-up button: the picker on the entry's value, a choice replacing it.
    void look_up(const std::string& entry) {
        window_.update();
        if (entry == "?PRTX:GLACCOUNT") {
            GLM.Account = PRTX.GLACCOUNT;
            if (run_picker("BROWSEGLMASTER")) PRTX.GLACCOUNT = GLM.Account;
        } else if (entry == "?PRTX:JOBID") {
            JCH.JOBID = PRTX.JOBID;
            if (run_picker("BROWSEJCHEADER")) {
                PRTX.JOBID = JCH.JOBID;
                entered(entry);
            }
        } else if (entry == "?PRTX:COSTCODE") {
            JOBFIELD = PRTX.JOBID;
            JCC.JobID = PRTX.JOBID;
            if (run_picker("BROWSEJCCOST")) PRTX.COSTCODE = JCC.COSTCODE;
        } else if (entry == "?PRTX:EQUIPMENTID") {
            EQH.EquipmentID = PRTX.EQUIPMENTID;
            if (run_picker("BROWSEEQHEADER")) {
                PRTX.EQUIPMENTID = EQH.EquipmentID;
                select("?PRTX:CATEGORY");
            }
        } else if (entry == "?PRTX:CATEGORY") {
            std::string id = PRTX.EQUIPMENTID.str();
            id.resize(10, ' ');
            EQC.RecordID = id;
            if (run_picker("BROWSEEQCOST")) PRTX.CATEGORY = clip(sub(EQC.RecordID.str(), 11, 10));
        } else if (entry == "?DICTCODE") {
            JCD.CostCode = sub(dict_code_, 1, COSTCODELEN);
            if (run_picker("BROWSEJCCODE")) choose_cost_type(JCD.CostCode.clip());
        } else if (entry == "?DICTCATEGORY") {
            if (run_picker("BROWSEEQCODE")) {
                dict_category_ = EQD.CategoryID.clip();
                PRTX.CATEGORY = dict_category_;
            }
        }
        describe();
    }

    // "Select Type": the dictionary code followed by the chosen cost type's letter.
    void choose_cost_type(const std::string& code) {
        static constexpr const char kTypes[] = "LMSEGB";
        // the company record keeps no names of its own for the cost types
        const std::string buttons = "&Labor|&Material|&Subcontract|&Equipment|&General|&Burden";
        const unsigned choice =
            message("Please select a cost type from the list.", "Select Type", Icon::Question, buttons);
        if (choice >= 1 && choice <= 6) dict_code_ = code + kTypes[choice - 1];
    }

    std::string kind_;
    std::string dict_code_, dict_category_;
    std::string description1_, description2_;
};

}  // namespace

QALPR_WINDOW(UpdateTranslateTable, Form);

}  // namespace qal::transfer

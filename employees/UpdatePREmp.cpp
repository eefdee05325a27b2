#include "employees/UpdatePREmp.h"

#include <algorithm>
#include <filesystem>

#include "core/EmployeeSecrets.h"
#include "core/FitAttachmentPreview.h"
#include "core/ProcedureRegistration.h"
#include "employees/EmployeeFormValues.h"
#include "employees/EmployeeListCommon.h"
#include "employees/EmployeeRemoval.h"
#include "employees/EmployeeRows.h"
#include "employees/ShowAge.h"
#include "platform/data/error_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/EXPIRE.h"
#include "platform/data/records/EmpSecret.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/records/UserFile.h"
#include "platform/data/relation_manager.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/framework/drag_drop.h"
#include "platform/framework/event.h"
#include "platform/framework/field_text.h"
#include "platform/framework/file_record.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_position.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using namespace qal::framework;

// The numbered dispatch: number, procedure.
constexpr std::pair<int, const char*> kDispatch[] = {
    {1, "BrowsePRState"},
    {2, "BrowsePRState"},
    {3, "BrowsePRState"},
    {4, "BrowsePRState"},
    {5, "BrowsePRLocal"},
    {6, "BrowsePRLocal"},
    {7, "BROWSEGLMASTER"},
    {8, "BrowsePRWC"},
    {9, "BrowsePRLiab"},
    {10, "BrowsePRCert"},
    {11, "BrowsePRUnTabl"},
    {12, "BrowsePRShift"},
    {13, "BROWSEJCHEADER"},
    {14, "BROWSEJCCODE"},
    {15, "BrowsePRPayPak"},
    {16, "UpdatePREmployeeLocalTax"},
    {17, "UpdatePREmpHst"},
    {18, "UpdatePREmpDep"},
    {19, "UpdateDocuments"},
    {20, "UPDATENOTES"},
    {21, "UpdatePREmployeeDeduction"},
    {22, "UPDATEIMAGES"},
    {23, "UpdatePRPrior"},
    {24, "UpdatePREmployeeStateTax"},
    {25, "UpdatePREmpTrm"},
    {26, "UPDATEDROPLIST"},
};

// Insert and Alt+I press the Add button of the tab shown (none on General, Rates and Federal).
constexpr const char* kInsertButtons[] = {
    "?INSERTPREMPTRM",  "?INSERTDEDUCTION", "?INSERT:PREMPS", "?INSERT:DOCUMENTS",
    "?INSERTDEPENDENT", "?INSERTHISTORY",   "?INSERTIMAGE",
};

// Entries whose case rule is remembered through GETCASE: control, the field it is kept under.
constexpr std::pair<const char*, const char*> kCaseFields[] = {
    {"?PRE:EXTERNALID", "PRE:ExternalID"},
    {"?PRE:FIRSTNAME", "PRE:FirstName"},
    {"?PRE:MIDDLE", "PRE:Middle"},
    {"?PRE:LASTNAME", "PRE:LastName"},
    {"?PRE:PREFERREDNAME", "PreferredName"},
    {"?PRE:ADDRESS1", "PRE:Address1"},
    {"?PRE:ADDRESS2", "PRE:Address2"},
    {"?PRE:CITY", "PRE:City"},
    {"?PRE:CLASSIFICATION", "PRE:Classification"},
};

// Controls a Canadian company does not use.
constexpr const char* kNotInCanada[] = {
    "?PRE:ETHNICCODE:PROMPT",
    "?LOC:ETHNICCODE",
    "?PRE:WCOMPSTATE:PROMPT",
    "?PRE:WCOMPSTATE",
    "?CALLLOOKUP:2",
    "?PRE:LBSTATE:PROMPT",
    "?PRE:LBSTATE",
    "?CALLLOOKUP:10",
    "?PRE:UNEMPSTATE:PROMPT",
    "?PRE:UNEMPSTATE",
    "?CALLLOOKUP:3",
    "?PRE:DEFAULTLOCALITY1:PROMPT",
    "?PRE:DEFAULTLOCALITY1",
    "?CALLLOOKUP:5",
    "?PRE:DEFAULTLOCALITY2:PROMPT",
    "?PRE:DEFAULTLOCALITY2",
    "?CALLLOOKUP:6",
    "?PRE:NOLOCALOVERRIDE",
    "?PRE:NOLOCALOVERRIDE:PROMPT2",
    "?W4BUTTON",
    "?PRE:STATEEXEMPT:PROMPT",
    "?PRE:STATEEXEMPT",
    "?LOC:FICA",
    "?PRE:WCEXEMPT",
    "?PRE:WCOMP:PROMPT",
    "?PRE:WCOMP",
    "?CALLLOOKUP:DEFAULTWC",
    "?PRE:LIABILITY:PROMPT",
    "?PRE:LIABILITY",
    "?CALLLOOKUP:DEFAULTLB",
    "?TAB:7",
};

// Shown only with the pay-data right, or only for one pay type: hidden as laid out.
constexpr const char* kHourlyRates[] = {
    "?PRE:REGULARRATE:PROMPT", "?PRE:REGULARRATE",        "?PRE:OVERTIMERATE:PROMPT",
    "?PRE:OVERTIMERATE",       "?PRE:PREMIUMRATE:PROMPT", "?PRE:PREMIUMRATE",
};
constexpr const char* kSalary[] = {
    "?PRE:YEARLYSALARY:PROMPT",
    "?PRE:YEARLYSALARY",
    "?PRE:HOURSPERPAYPERIOD:PROMPT",
    "?PRE:HOURSPERPAYPERIOD",
};
constexpr const char* kHiddenAsLaidOut[] = {
    "?PRE:SSN",
    "?LOC:SSN",
    "?PRE:LASTRAISEANNUALAMOUNT:PROMPT",
    "?PRE:LASTRAISEANNUALAMOUNT",
    "?TABTITLEPANEL",
    "?BACK",
    "?NEXT",
    "?REQUIREDFIELDLEGEND",
    "?REQUIREDFIELD1",
    "?REQUIREDFIELD2",
    "?CANADAGROUP",
    "?PHYSICALADDRESSGROUP",
    "?LOC:RECORDCOUNTDISPLAYCOMMISSION",
    "?LOC:RECORDCOUNTDISPLAYNOTES",
    "?LOC:RECORDCOUNTDISPLAYHISTORY",
    "?LOC:RECORDCOUNTDISPLAYPAYMENTS",
    "?ATTACHMENTCLICKREGION",
    "?IMAGE",
};

constexpr int kVisibleOnDesktop = 1450;  // posted to itself when the window opens
constexpr const char* kHelpTopic = "html/PR_Employees.htm#pr_insert_or_change_an_employee_record";
constexpr const char* kWizardKey = "PREmpEntryWizard";
constexpr const char* kPhotoCaption = "Employee Photograph";
constexpr const char* kNoPhoto = "~NoEmpPhoto.BMP";

std::string wizard_ini_file() {
    return join_path(split_path(TarnockIniFile()).folder, "TarnockSetup.ini");
}

// True when a row lies in the key's range; the file's buffer and current row stay as they were.
bool has_rows(data::FileManager& file, const data::Key& key, std::vector<Value> range) {
    KeptRecord keep(file);
    data::View rows(file);
    rows.Order(key);
    rows.Range(std::move(range));
    if (rows.Open() != data::Level::Benign) return false;
    const bool found = rows.Next() == data::Level::Benign;
    rows.Close();
    return found;
}

std::string shown_of(const std::vector<EmployeeChoice>& choices, const std::string& stored) {
    for (const auto& c : choices)
        if (stored == c.stored) return c.shown;
    return {};
}

int to_int(const std::string& text) {
    const auto d = Decimal::parse(clip(text));
    return d ? static_cast<int>(d->to_int64()) : 0;
}

std::string without_first_ampersand(std::string caption) {
    if (const auto at = caption.find('&'); at != std::string::npos) caption.erase(at, 1);
    return caption;
}

}  // namespace

std::string EEOCategoryText(const Decimal& category) {
    const std::string shown = shown_of(EEOChoices(), category.to_string());
    return shown.empty() || category == Decimal(0) ? "None" : shown;
}

std::string EthnicCodeText(const std::string& stored) {
    return shown_of(EthnicChoices(), stored);
}

UpdatePREmp::UpdatePREmp() : UpdateForm("UpdatePREmp", Access_PREmp(), "P610$QUICKWINDOW") {
    window_.title = "Update the PREmployee File";
    window_.at = {0, 0, 560, 330};
    add_controls();
    control("?IMAGE").at = {300, 60, 240, 200};
    control("?IMAGE1").at = {380, 150, 100, 110};
    for (const auto& [number, procedure] : kDispatch) set_update(number, procedure);
    set_ok("?OK");
    set_cancel("?CANCEL");
    set_help("?HELP", kHelpTopic);
    for (const char* add : kInsertButtons) {
        press_on_key(key::Insert, add);
        press_on_key(key::AltI, add);
    }
    for (const auto& [c, field] : kCaseFields) add_case_memory(c, field);
    for (int n = 1; n <= 15; ++n)
        add_case_memory("?PRE:UD" + std::to_string(n), "PRE:UD" + std::to_string(n));
    for (const char* hidden : kHiddenAsLaidOut) control(hidden).hidden = true;
    for (const char* hidden : kHourlyRates) control(hidden).hidden = true;
    for (const char* hidden : kSalary) control(hidden).hidden = true;
    control("?PRE:PREMIUMRATE:PROMPT").disabled = true;
    control("?PRE:PREMIUMRATE").disabled = true;
    parts_.push_back(MakeEmployeeListsPart(*this));
    parts_.push_back(MakeEmployeeActionsPart(*this));
    parts_.push_back(MakeEmployeeSavePart(*this));
}

UpdatePREmp::~UpdatePREmp() = default;

std::uint8_t UpdatePREmp::fica_to_store() const {
    if (!FicaBox) return 0;
    return FicaExtra ? 2 : 1;
}

bool UpdatePREmp::start_up_writes() const {
    return !viewing() && !PRREADONLY;
}

int UpdatePREmp::tab_shown() const {
    return std::max(window_.control(window_.number("?CURRENTTAB")).choice, 1);
}

void UpdatePREmp::prime_fields() {
    PRE.PayPeriods = 52;
    PRE.FICA = 1;
    PRE.PayType = "Hourly";
    PRE.Status = 1;
    PRE.MAILINGLABEL = 1;
    PRE.EXPIRATIONWARNINGS = 1;
    PRE.MaritalStatus = 0;
    PRE.W4FormYear = "2019";
    PRE.FedMaritalStatus = "Single";
    each_part([](EmployeeFormPart& p) {
        p.prime_fields();
        return 0;
    });
}

int UpdatePREmp::init() {
    WizardTab = 1;
    WizardLastTab = 10;
    confirm_cancel = GLO.CONFIRMCANCEL != 0;
    keeps_place = true;
    saved_fiscal_ = {CurrentFiscalYear, CurrentFiscalMonth};
    read_fiscal_period();
    // a flag the deduction form raised elsewhere belongs to that caller
    DeductionsChanged = false;
    const int rc = UpdateForm::init();
    if (rc != Benign) return rc;
    start_up();
    each_part([](EmployeeFormPart& p) {
        p.opened();
        return 0;
    });
    return Benign;
}

void UpdatePREmp::read_fiscal_period() {
    KeptRecord keep(Access_GLFISCAL());
    GLF = GLFISCALRecord{};
    GLF.FiscalPeriod = static_cast<std::uint16_t>(CURRENTFISCALPERIOD);
    if (Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODDOWN) == data::Level::Benign && GLF.EndDate != 0) {
        CurrentYear = year_of(GLF.EndDate);
        CurrentMonth = month_of(GLF.EndDate);
    }
    CurrentFiscalYear = CurrentYear;
    CurrentFiscalMonth = CurrentMonth;
}

// The request is known and a new employee primed; the window is not open yet.
void UpdatePREmp::open() {
    if (opened()) return;
    each_part([](EmployeeFormPart& p) { return p.init(); });
    if (STARTX || STARTY) {
        window_.at.x = STARTX;
        window_.at.y = STARTY;
    }
    UpdateForm::open();
    font_.Init(window_);
    set_up_resizer();
}

namespace {

using framework::Follow;
using framework::ResizeStrategy;

// Controls that keep their size and follow an edge; the rest scale with the window.
constexpr std::pair<const char*, ResizeStrategy> kResizing[] = {
    {"?GROUP4", {Follow::Stay, Follow::Stay}},
    {"?PHOTOGROUP", {Follow::Stay, Follow::Stay}},
    {"?GROUP5", {Follow::Stay, Follow::Stay}},
    {"?GROUP2", {Follow::Stay, Follow::Stay}},
    {"?GROUP3", {Follow::Stay, Follow::Stay}},
    {"?UDGROUP", {Follow::Stay, Follow::Stay}},
    {"?FEDGROUP", {Follow::Stay, Follow::Stay}},
    {"?MAPADDRESS", {Follow::Stay, Follow::Stay}},
    {"?TABTITLEPANEL", {Follow::Stay, Follow::Stay}},
    {"?HISTORYGROUP", {Follow::Stay, Follow::Stay}},
    {"?SENDEMAIL", {Follow::Stay, Follow::Stay}},
    {"?PRINTENVELOPE", {Follow::Stay, Follow::Stay}},
    {"?MANAGERGROUP", {Follow::Stay, Follow::Stay}},
    {"?PRE:SSONCHECK", {Follow::Stay, Follow::Stay}},
    {"?PRE:PAYCHECKMESSAGE", {Follow::Stay, Follow::Stay}},
    {"?PRE:PAYCHECKMESSAGE:PROMPT", {Follow::Stay, Follow::Stay}},
    {"?STATEGROUP", {Follow::Stay, Follow::Stay}},
    {"?LASTRAISEGROUP", {Follow::Stay, Follow::Stay}},
    {"?VOIDIMAGE", {Follow::Stay, Follow::Far}},
    {"?VOIDPROMPT", {Follow::Stay, Follow::Far}},
    {"?MOVEUP", {Follow::Stay, Follow::Far}},
    {"?MOVEBOTTOM", {Follow::Stay, Follow::Far}},
    {"?MOVETOP", {Follow::Stay, Follow::Far}},
    {"?MOVEDOWN", {Follow::Stay, Follow::Far}},
    {"?FRINGEPROMPT", {Follow::Stay, Follow::Far}},
    {"?FRINGELIST", {Follow::Stay, Follow::Far}},
    {"?DELETEIMAGE", {Follow::Stay, Follow::Far}},
    {"?INSERTIMAGE", {Follow::Stay, Follow::Far}},
    {"?IMAGELIST", {Follow::Stay, Follow::Far}},
    {"?DEPENDENTGROUP", {Follow::Stay, Follow::Far}},
    {"?OPENIMAGE", {Follow::Stay, Follow::Far}},
    {"?PAYHISTORYGROUP", {Follow::Stay, Follow::Grow}},
    {"?NOTEGROUP", {Follow::Stay, Follow::Grow}},
    {"?COMMISSIONGROUP", {Follow::Stay, Follow::Grow}},
};

// Placed by the form itself (the pictures and what goes with them) or fixed in the header.
constexpr const char* kNotResized[] = {"?STRING12",      "?PRE:FULLNAME",   "?PRE:STATUS",
                                       "?PRE:EXECUTIVE", "?IMAGE1",         "?IMAGE",
                                       "?EXPGROUP",      "?LIST:DOCUMENTS", "?ATTACHMENTCLICKREGION"};

}  // namespace

// The design is taken as the window opens, before a remembered size is put back; the window is
// never narrower than designed.
void UpdatePREmp::set_up_resizer() {
    for (const auto& [name, how] : kResizing) resizer_.set_strategy(name, how);
    for (const char* name : kNotResized) resizer_.exclude(name);
    resizer_.set_minimum_width(window_.at.w);
    resizer_.init();
    add_item(resizer_);
}

void UpdatePREmp::start_up() {
    resizer_.resize();  // a remembered size differs from the design
    GLO.IMAGEX = static_cast<std::uint16_t>(control("?IMAGE").at.x);
    GLO.IMAGEY = static_cast<std::uint16_t>(control("?IMAGE").at.y);
    GLO.IMAGEWIDTH = static_cast<std::uint16_t>(control("?IMAGE").at.w);
    GLO.IMAGEHEIGHT = static_cast<std::uint16_t>(control("?IMAGE").at.h);
    PhotoFrame = control("?IMAGE1").at;
    for (int n = 1; n <= WizardLastTab; ++n)
        TabTitles[static_cast<std::size_t>(n - 1)] =
            without_first_ampersand(control("?TAB:" + std::to_string(n)).text);
    WizardMode = to_int(get_ini(kTarnockSection, kWizardKey, "0", wizard_ini_file())) != 0 ? 1 : 0;

    show_address_and_captions();
    if (start_up_writes())
        ensure_user_captions();
    else
        read_user_captions();

    ClassificationAccepted = 0;
    if (Request() == ChangeRecord) OldFullName = PRE.FullName.clip();
    MaritalText = PRE.MaritalStatus ? "Married" : "Single";
    FicaBox = PRE.FICA == 1 || PRE.FICA == 2 ? 1 : 0;
    FicaExtra = PRE.FICA == 2 ? 1 : 0;

    show_pay_rights();
    if (SYS.PAYROLLTYPE == 1) control("?LOC:FICA").text = "Pay RUIA";
    if (GLO.RECORDCOUNTS)
        for (const char* count : {"?LOC:RECORDCOUNTDISPLAYCOMMISSION", "?LOC:RECORDCOUNTDISPLAYNOTES",
                                  "?LOC:RECORDCOUNTDISPLAYHISTORY", "?LOC:RECORDCOUNTDISPLAYPAYMENTS"})
            control(count).hidden = false;

    EEOText = EEOCategoryText(PRE.EEOCategory);
    LoadedEEOText = EEOText;
    EthnicText = EthnicCodeText(PRE.EthnicCode.clip());
    if (Request() == ChangeRecord) Snapshot = TakeEmployeeSnapshot(EEOText);

    control("?TAB:10").disabled = false;
    if (TRACKPREMIUM == 1) {
        control("?PRE:PREMIUMRATE:PROMPT").disabled = false;
        control("?PRE:PREMIUMRATE").disabled = false;
    }
    if (!GLO.PROJECTMANAGERTITLE.empty()) control("?PRE:PROJECTMANAGER").text = GLO.PROJECTMANAGERTITLE;
    if (!GLO.SUPERINTENDENTTITLE.empty()) control("?PRE:SUPERINTENDENT").text = GLO.SUPERINTENDENTTITLE;
    show_age();
    if (Request() == ChangeRecord) control("?PRE:EMPLOYEEID").disabled = true;
    DECIMALVARIABLE = Decimal::from_text("33.3");
    load_photo();
    if (COUNTRY == "Canada") show_canada();
    hide_tabs_without_access();
    font_.Apply();
    navigation_.ExcludeControl(window_.number("?OK"));
    navigation_.Init(false);
    TAGQUE.free();
    TAGQUE2.free();
    window_.display();
}

void UpdatePREmp::show_address_and_captions() {
    control("?PHYSICALADDRESSGROUP").hidden = PRE.DIFFERENTPHYSICALADDRESS == 0;
    control("?PRE:COMMISSIONRATE:PROMPT").disabled = PRE.COMMISSION == 0;
    control("?PRE:COMMISSIONRATE").disabled = PRE.COMMISSION == 0;
    const bool editing = control("?EDITUSERDEFINED").checked;
    for (int n = 1; n <= 15; ++n) {
        const std::string u = "?USD:U" + std::to_string(n);
        control(u).hidden = !editing;
        control(u + ":2").hidden = editing;
    }
}

// The row of captions of the fifteen user-defined fields, added when the company has none yet.
void UpdatePREmp::ensure_user_captions() {
    auto& file = Access_UserDef();
    USD = UserDefRecord{};
    USD.File = "PREmp";
    const auto read = file.TryFetch(USD_KEYFILE);
    if (read == data::Level::Benign) return;
    if (data::errorcode() != data::kRecordNotFound) {
        data::ShowFailure(clip(data::error()) + " Getting UserDef.");
        return;
    }
    if (file.PrimeRecord() != data::Level::Benign) {
        data::ShowFailure("Error Priming UserDef");
        return;
    }
    USD.File = "PREmp";
    if (file.TryInsert() != data::Level::Benign) data::ShowFailure("Error Adding UserDef");
}

void UpdatePREmp::read_user_captions() {
    USD = UserDefRecord{};
    USD.File = "PREmp";
    if (Access_UserDef().TryFetch(USD_KEYFILE) != data::Level::Benign) {
        USD = UserDefRecord{};
        USD.File = "PREmp";
    }
}

void UpdatePREmp::show_pay_rights() {
    SYS = SystemsRecord{};
    {
        data::View systems(Access_Systems());
        if (systems.Open() == data::Level::Benign) {
            if (systems.Next() != data::Level::Benign) SYS = SystemsRecord{};
            systems.Close();
        }
    }
    ReadSignedInUser();
    if (USR.ShowPayInfo) {
        control("?PRE:SSN").hidden = false;
        const std::string pay_type = PRE.PayType.clip();
        if (pay_type == "Hourly")
            for (const char* c : kHourlyRates) control(c).hidden = false;
        if (pay_type == "Salary") {
            for (const char* c : kSalary) control(c).hidden = false;
            control("?PRE:LASTRAISEHOURLYAMOUNT:PROMPT").hidden = true;
            control("?PRE:LASTRAISEHOURLYAMOUNT").hidden = true;
            control("?PRE:LASTRAISEANNUALAMOUNT:PROMPT").hidden = false;
            control("?PRE:LASTRAISEANNUALAMOUNT").hidden = false;
        }
        return;
    }
    control("?GROUP3").hidden = true;
    MaskedSSN = PRE.SSN != 0 ? "***-**-****" : "";
    control("?LOC:SSN").hidden = false;
}

void UpdatePREmp::show_canada() {
    control("?PRE:CITY:PROMPT").text = "City";
    control("?PRE:SSN:PROMPT").text = "Social Insurance #";
    control("?PRE:SSN").picture = "@p###-###-###pb";
    control("?PRE:TAXSTATE:PROMPT").text = "Tax Province";
    control("?TAB:6").text = "Pr&ovince";
    for (const char* c : kNotInCanada) control(c).hidden = true;
    control("?CANADAGROUP").hidden = false;
    auto& states = control("?BROWSE:PREMPS");
    if (!states.columns.empty()) states.columns.front().heading = "Province";
    TabTitles[5] = without_first_ampersand(control("?TAB:6").text);
}

void UpdatePREmp::hide_tabs_without_access() {
    const std::string access = USR.EmployeeTabAccess.str();
    for (int n = 1; n <= 10; ++n)
        if (static_cast<std::size_t>(n) <= access.size() && access[static_cast<std::size_t>(n - 1)] == '0')
            control("?TAB:" + std::to_string(n)).hidden = true;
}

void UpdatePREmp::load_photo() {
    auto& photo = control("?IMAGE1");
    KeptRecord keep(Access_Images());
    IMG = ImagesRecord{};
    IMG.Type = "Employee";
    IMG.NUMERICID = PRE.EmployeeID;
    IMG.CAPTION = kPhotoCaption;
    if (PRE.EmployeeID == 0 || Access_Images().TryFetch(IMG_KEYTYPENUMERICID) != data::Level::Benign) {
        photo.text = kNoPhoto;
        NoPhoto = 1;
        PhotoFile.clear();
        return;
    }
    NoPhoto = 0;
    const std::string stored = IMG.FILENAME.clip();
    std::error_code error;
    if (!stored.empty() && std::filesystem::exists(native_path(stored), error)) {
        photo.text = stored;
    } else {
        PDFFILENAME.clear();
        (void)ProcedureTable::instance().call("EXTRACTIMAGEFILE");
        photo.text = PDFFILENAME.empty() ? std::string("~noempphoto.gif") : PDFFILENAME;
    }
    PhotoFile = stored;
}

void UpdatePREmp::show_age() {
    AgeString = AgeText(PRE.BirthDate, today());
    window_.display(window_.number("?LOC:AGESTRING"));
}

void UpdatePREmp::show_state_order_buttons() {
    const auto& states = control("?BROWSE:PREMPS");
    const bool few = !states.feed || states.feed->row_count() < 2;
    control("?MOVESTATEUPBUTTON").hidden = few;
    control("?MOVESTATEDOWNBUTTON").hidden = few;
}

void UpdatePREmp::fit_attachment_preview(int picture_width, int picture_height) {
    core::FitAttachmentPreview(window_, window_.at.h - 285 + GLO.IMAGEHEIGHT, picture_width, picture_height);
}

void UpdatePREmp::ask() {
    switch (Request()) {
        case ViewRecord:
            ActionText = "Viewing an Employee";
            break;
        case InsertRecord:
            ActionText = "Adding an Employee";
            break;
        case ChangeRecord:
            ActionText = "Changing an Employee";
            break;
        default:
            ActionText.clear();
            break;
    }
    window_.title = ActionText;
    if (Request() == InsertRecord) window_.title += "  (New)";
    if (Request() == ChangeRecord || Request() == DeleteRecord)
        window_.title += "  (" + std::to_string(PRE.EmployeeID) + " " + PRE.FullName.clip() + ")";
    UpdateForm::ask();
}

int UpdatePREmp::kill() {
    font_.Kill();
    each_part([](EmployeeFormPart& p) {
        p.kill();
        return 0;
    });
    const bool was_open = opened();
    const int rc = UpdateForm::kill();
    if (was_open && !preserve_position && window_.at.w > 0 && window_.at.h > 0)
        save_window_position(procedure(), window_.at);
    if (was_open) {
        TAGQUE.free();
        TAGQUE2.free();
    }
    DECIMALVARIABLE = Decimal(0);
    CurrentFiscalYear = saved_fiscal_.first;
    CurrentFiscalMonth = saved_fiscal_.second;
    return rc;
}

void UpdatePREmp::reset(bool force) {
    UpdateForm::reset(force);
    if (accept_all() || !opened()) return;
    show_tab_weights();
    each_part([force](EmployeeFormPart& p) {
        p.reset(force);
        return 0;
    });
}

// Tabs with content of the employee show their caption in bold.
void UpdatePREmp::show_tab_weights() {
    const Value id(static_cast<long long>(PRE.EmployeeID));
    const auto weigh = [this](const char* tab, bool bold) { control(tab).font.weight = bold ? 700 : 400; };
    weigh("?TAB:7", has_rows(Access_EXPIRE(), EXP_KEYEMPLOYEEID, {id}));
    weigh("?TAB:8", has_rows(Access_Notes(), NOTE_KEYENTITYID,
                             {Value("PREmp"), Value(std::to_string(PRE.EmployeeID))}) ||
                        has_rows(Access_PREmpDep(), PREP_KEYEMPLOYEEID, {id}));
    weigh("?TAB:9", has_rows(Access_PREmpHst(), PREH_KEYEMPLOYEEID, {id}));
    weigh("?TAB:10", has_rows(Access_Images(), IMG_KEYTYPENUMERICID, {Value("PREmp"), id}));
}

void UpdatePREmp::set_alerts() {
    UpdateForm::set_alerts();
    if (!window_.alerted(key::MouseRight)) window_.alerted_keys.push_back(key::MouseRight);
    each_part([](EmployeeFormPart& p) {
        p.set_alerts();
        return 0;
    });
}

int UpdatePREmp::run(int number, int req) {
    const int answer = UpdateForm::run(number, req);
    each_part([&](EmployeeFormPart& p) {
        p.after_run(number, req, answer);
        return 0;
    });
    return answer;
}

int UpdatePREmp::take_event() {
    if (navigation_.TakeEvent()) return Notify;
    if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_event(); })) return rc;
    const int rc = UpdateForm::take_event();
    if (event() == kVisibleOnDesktop) keep_on_desktop();
    return rc;
}

// Brings a window placed beyond the desktop's top left corner back into sight.
void UpdatePREmp::keep_on_desktop() {
    window_.at.x = std::max(window_.at.x, 0);
    window_.at.y = std::max(window_.at.y, 0);
}

int UpdatePREmp::take_accepted() {
    if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_accepted(); })) return rc;
    if (const int rc = UpdateForm::take_accepted()) return rc;
    return each_part([](EmployeeFormPart& p) { return p.accepted(); });
}

int UpdatePREmp::take_selected() {
    if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_selected(); })) return rc;
    return UpdateForm::take_selected();
}

int UpdatePREmp::take_new_selection() {
    if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_new_selection(); })) return rc;
    return UpdateForm::take_new_selection();
}

int UpdatePREmp::take_field_event() {
    if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_field_event(); })) return rc;
    return UpdateForm::take_field_event();
}

int UpdatePREmp::take_window_event() {
    if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_window_event(); })) return rc;
    switch (event()) {
        case event::PreAlertKey:
            return Notify;
        case event::CloseDown:
            // the suite is closing: cancelled, without the question
            confirm_cancel = false;
            response = RequestCancelled;
            break;
        case event::CloseWindow:
            DECIMALVARIABLE = Decimal(0);
            (void)put_ini(kTarnockSection, kWizardKey, std::to_string(WizardMode ? 1 : 0), wizard_ini_file());
            break;
        case event::Drop:
            if (!drop_id().empty() && tab_shown() == 10) press("?INSERTIMAGE");
            break;
        default:
            break;
    }
    const int rc = UpdateForm::take_window_event();
    if (event() == event::AlertKey && keycode() == key::F7) spelling_done();
    if (event() == event::OpenWindow) post(kVisibleOnDesktop);
    return rc;
}

void UpdatePREmp::spelling_done() {
    const int f = window_.focus();
    if (!f) return;
    const auto& c = window_.control(f);
    if (!c.enterable() || c.read_only || numeric_picture(c.picture)) return;
    message("The spelling check is complete.", "Spelling", Icon::Information);
}

int UpdatePREmp::take_completed() {
    if (!viewing())
        if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_completed(); })) return rc;
    return UpdateForm::take_completed();
}

bool UpdatePREmp::save() {
    PRE.FICA = fica_to_store();
    sum_unemployment_wages();
    for (auto& p : parts_) {
        const PartSave answer = p->save();
        if (answer == PartSave::Saved) return true;
        if (answer == PartSave::Refused) return false;
    }
    return UpdateForm::save();
}

framework::SaveOutcome UpdatePREmp::remove_record() {
    data::UnitOfWork work({&Access_PREmp(), &Access_EmpSecret()});
    if (!work) return framework::last_save_outcome();
    const std::uint32_t employee = PRE.EmployeeID;
    if (data::relate(Access_PREmp()).Delete() != data::Level::Benign) return framework::last_save_outcome();
    if (!core::ForgetEmployeeSecrets(employee)) return framework::last_save_outcome();
    if (work.Commit() != data::Level::Benign) return framework::last_save_outcome();
    return {};
}

// PRE:YTDSUTA is the sum of the employee's current-year state unemployment wages; it goes into
// the buffer the form saves, so it reaches only this employee and only with the save.
void UpdatePREmp::sum_unemployment_wages() {
    KeptRecord keep_states(Access_PREmpS());
    KeptRecord keep_priors(Access_PRPriorS());
    const int year = year_of(today());
    Decimal sum(0);
    data::View states(Access_PREmpS());
    states.Order(PRES_KEYEMPLOYEEID);
    states.Range({Value(static_cast<long long>(PRE.EmployeeID))});
    if (states.Open() != data::Level::Benign) return;
    while (states.Next() == data::Level::Benign) {
        PRPS = PRPriorSRecord{};
        PRPS.EmployeeID = PRE.EmployeeID;
        PRPS.StateID = PRES.StateID;
        PRPS.EarningsYear = static_cast<std::uint16_t>(year);
        if (Access_PRPriorS().TryFetch(PRPS_KEYEMPLOYEESTATEYEAR) == data::Level::Benign)
            sum += PRPS.YTDUnemploymentWagesUser.value();
    }
    states.Close();
    PRE.YTDSUTA = sum;
}

int UpdatePREmp::take_close_event() {
    const std::uint32_t employee = PRE.EmployeeID;
    if (const int rc = UpdateForm::take_close_event()) return rc;
    if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_close_event(); })) return rc;
    // the sub-forms saved their rows at once: a new employee given up takes them along
    if (Request() == InsertRecord && response == RequestCancelled)
        (void)RemoveRowsOfNoEmployee(employee, procedure());
    return Benign;
}

}  // namespace qal::employees

using qal::employees::UpdatePREmp;
QALPR_WINDOW(UpdatePREmp, Form);

// The ID card design of an employee listing definition: the logo mode, what the cards include,
// the fonts of the company name and of the employee lines, and the logo picture. The settings stay in the
// definition in the PRLimits buffer, written by the calling form; the logo is stored at once as the
// definition's Images row, its file only once the row is written, so a failure keeps the logo the cards had.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/FailureMessage.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/transaction.h"
#include "platform/framework/binding.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/attachment_store.h"
#include "reports/listings/EmployeeListDefinition.h"

namespace qal::reports::listings {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kDesignControls[] = {
    {ControlKind::Option, "?PRLIM:REPORTBASEDON", "Company Logo"},
    {ControlKind::Radio, "?PRLIM:REPORTBASEDON:RADIO1", "No Logo on Card", "?PRLIM:REPORTBASEDON"},
    {ControlKind::Radio, "?PRLIM:REPORTBASEDON:RADIO2", "Logo and Company Name", "?PRLIM:REPORTBASEDON"},
    {ControlKind::Radio, "?PRLIM:REPORTBASEDON:RADIO3", "Logo Only", "?PRLIM:REPORTBASEDON"},
    {ControlKind::Group, "?INCLUDEGROUP", "Information to Include"},
    {ControlKind::Check, "?PRLIM:LABOR", "Include Address", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:MATERIAL", "Include Hire Date", "?INCLUDEGROUP"},
    {ControlKind::Check, "?PRLIM:SUBCONTRACT", "Include Social Security #", "?INCLUDEGROUP"},
    {ControlKind::Prompt, "?LOGOFILE:PROMPT", "Logo File Name"},
    {ControlKind::Entry, "?LOGOFILE", "", "", "@s200"},
    {ControlKind::Button, "?LOOKUPLOGO", ""},
    {ControlKind::Image, "?LOGO", ""},
    {ControlKind::String, "?COMPANYNAME", ""},
    {ControlKind::Image, "?PHOTO", ""},
    {ControlKind::String, "?SAMPLE1", "Jane Q. Sample"},
    {ControlKind::String, "?SAMPLE2", "1234 Any Street"},
    {ControlKind::String, "?SAMPLE3", "Anytown, TX 75001"},
    {ControlKind::String, "?SAMPLE4", "Hired: 01/02/2020"},
    {ControlKind::String, "?SAMPLE5", "000-00-0000"},
    {ControlKind::Button, "?COMPANYFONT", "Set Font for Company Name..."},
    {ControlKind::Button, "?EMPLOYEEFONT", "Set Font for Employee Info..."},
    {ControlKind::Prompt, "?NOTE",
     "NOTE: Including a bitmap logo file on your printout will slow the printing process.  The larger the "
     "bitmap "
     "file, the more time it will take to print each page."},
    {ControlKind::Button, "?OK", "&OK"},
};

// Where each of the card's two fonts is kept in the definition, and what it shows on in the
// preview. Colour and style are whole numbers kept in date fields.
struct CardFont {
    const char* button;
    FixedString<100> PRLimitsRecord::*face;
    std::uint8_t PRLimitsRecord::*size;
    Day PRLimitsRecord::*colour;
    Day PRLimitsRecord::*style;
    std::vector<const char*> shown_on;
    StockFont design;
};
const CardFont kCardFonts[] = {
    {"?COMPANYFONT",
     &PRLimitsRecord::Filename,
     &PRLimitsRecord::SELECTEDCHECKDATES,
     &PRLimitsRecord::CHECKDATEFROM,
     &PRLimitsRecord::CHECKDATETO,
     {"?COMPANYNAME"},
     kCardCompanyFont},
    {"?EMPLOYEEFONT",
     &PRLimitsRecord::FieldList,
     &PRLimitsRecord::SELECTEDDATES,
     &PRLimitsRecord::DATEFROM,
     &PRLimitsRecord::DATETO,
     {"?SAMPLE1", "?SAMPLE2", "?SAMPLE3", "?SAMPLE4", "?SAMPLE5"},
     kStockLineFont},
};
constexpr int kCardFontFlags = framework::kFontItalic | framework::kFontUnderline | framework::kFontStrikeout;

// The definition's logo row into the Images buffer; false when it has none.
bool fetch_logo_row() {
    Access_Images().Clear();
    IMG.Type = "PRLimits";
    IMG.NUMERICID = PRLIM.LimitID;
    IMG.CAPTION = "";
    return Access_Images().TryFetch(IMG_KEYTYPENUMERICID) == data::Level::Benign;
}

}  // namespace

class DesignIDCards final : public framework::WindowManager {
  public:
    DesignIDCards() : WindowManager("DesignIDCards") {
        window_.title = "Employee ID Card Design";
        window_.add_controls(kDesignControls);
        control("?PRLIM:REPORTBASEDON:RADIO1").radio_value = Value("N");
        control("?PRLIM:REPORTBASEDON:RADIO2").radio_value = Value("C");
        control("?PRLIM:REPORTBASEDON:RADIO3").radio_value = Value("L");
        control("?PRLIM:REPORTBASEDON").bind(framework::bind(PRLIM.REPORTBASEDON));
        control("?PRLIM:LABOR").bind(framework::bind(PRLIM.LABOR));
        control("?PRLIM:MATERIAL").bind(framework::bind(PRLIM.MATERIAL));
        control("?PRLIM:SUBCONTRACT").bind(framework::bind(PRLIM.SUBCONTRACT));
        control("?LOGOFILE").bind(framework::bind(logo_file_));
        control("?LOOKUPLOGO").icon = "Lookup.ico";
        control("?PHOTO").text = "~NoEmpPhoto.bmp";
        // The preview starts in the fonts the cards print in when the design sets none.
        const auto design_font = [](const StockFont& d) {
            return framework::FontSpec{std::string(d.face), d.size, d.bold ? 700 : 400, 0,
                                       d.italic ? framework::kFontItalic : 0};
        };
        for (const CardFont& f : kCardFonts)
            for (const char* c : f.shown_on) control(c).font = design_font(f.design);
    }

    int init() override {
        const int rc = WindowManager::init();
        Relate_Images().Open();
        // A mode the listing's Dependents box left there is read as no logo.
        PRLIM.REPORTBASEDON = std::string(1, logo_mode());
        if (logo_mode() != 'N' && fetch_logo_row()) {
            stored_name_ = IMG.FILENAME.clip();
            shown_ = siblings::ExtractAttachment(IMG.RECORDID, IMG.FILENAME.view());
            if (!shown_.empty()) logo_file_ = stored_name_;
        }
        control("?COMPANYNAME").text = clip(COMPANYNAME);
        for (const CardFont& f : kCardFonts) apply_font(f);
        show();
        return rc;
    }

    int kill() override {
        if (!shown_.empty()) {
            std::error_code ec;
            std::filesystem::remove(shown_, ec);
        }
        Relate_Images().Close();
        return WindowManager::kill();
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        window_.update();
        if (name == "?LOOKUPLOGO") {
            framework::FileDialogRequest r;
            r.title = "Select a Logo File";
            r.file = logo_file_;
            r.patterns = "Bitmap Files|*.bmp|All Files|*.*";
            if (const auto chosen = framework::file_dialog(r); chosen && !trim(*chosen).empty())
                logo_file_ = trim(*chosen);
            show();
            return framework::Benign;
        }
        for (const CardFont& f : kCardFonts)
            if (name == f.button) {
                choose_font(f);
                return framework::Benign;
            }
        if (name == "?OK") {
            if (!store_logo()) return framework::Benign;
            close(framework::RequestCompleted);
            return framework::Benign;
        }
        show();
        return WindowManager::take_accepted();
    }

  private:
    void show() {
        const char mode = logo_mode();
        const std::string picture = trim(logo_file_).empty() ? std::string() : trim(logo_file_);
        control("?LOGO").text = picture == stored_name_ && !shown_.empty() ? shown_ : picture;
        control("?LOGO").hidden = mode == 'N';
        control("?COMPANYNAME").hidden = mode == 'L';
        window_.display();
    }

    // The stored font on its preview controls; what the definition leaves blank keeps the
    // preview's own.
    void apply_font(const CardFont& f) {
        for (const char* c : f.shown_on) {
            framework::FontSpec& font = control(c).font;
            if (const std::string face = (PRLIM.*f.face).clip(); !face.empty()) font.face = face;
            if (PRLIM.*f.size) font.size = PRLIM.*f.size;
            if (PRLIM.*f.colour) font.colour = PRLIM.*f.colour;
            if (const Day style = PRLIM.*f.style) {
                font.weight = (style & ~kCardFontFlags) ? (style & ~kCardFontFlags) : 400;
                font.flags = style & kCardFontFlags;
            }
        }
    }

    // The font dialog on what the preview shows; a confirmed choice goes into the definition
    // and onto the preview, a cancelled one changes nothing.
    void choose_font(const CardFont& f) {
        const framework::FontSpec& shown = control(f.shown_on.front()).font;
        const framework::FontChoice start{shown.face, shown.size, shown.colour, shown.weight | shown.flags};
        const auto chosen = framework::font_dialog("Choose font for Employee Information", start);
        if (!chosen) return;
        PRLIM.*f.face = trim(chosen->face);
        PRLIM.*f.size = static_cast<std::uint8_t>(std::clamp(chosen->size, 0, 255));
        PRLIM.*f.colour = static_cast<Day>(std::max(chosen->colour, 0L));
        PRLIM.*f.style = static_cast<Day>(std::max(chosen->style, 0));
        apply_font(f);
        window_.display();
    }

    // Writes, changes or removes the definition's logo row; its file is stored only once the row
    // is committed, and a file that cannot be stored puts the row back as it was.
    bool store_logo() {
        const std::string file = trim(logo_file_);
        const bool had = fetch_logo_row();
        if (!had && file.empty()) return true;
        if (had && file == IMG.FILENAME.clip() && file == stored_name_) return true;
        if (core::refuse_read_only_write(kEmployeeListFamily)) return false;
        siblings::AttachmentStage stage;
        if (!file.empty() && !stage.Prepare(file)) return false;
        data::UnitOfWork work({&Access_Images()});
        if (!work) return false;
        if (file.empty()) {
            if (work.Delete(Access_Images()) != data::Level::Benign || work.Commit() != data::Level::Benign) {
                core::ShowFailure(data::error() + " Deleting Images", procedure());
                return false;
            }
            siblings::RemoveAttachment(IMG.RECORDID);
            stored_name_.clear();
            return true;
        }
        const ImagesRecord before = IMG;
        if (!had) {
            Access_Images().Clear();
            IMG.Type = "PRLimits";
            IMG.NUMERICID = PRLIM.LimitID;
            IMG.CAPTION = "";
        }
        IMG.FILENAME = file;
        // The file's own date, today when the file gives none.
        const Value args[] = {Value(file)};
        const auto date = ProcedureTable::instance().call("GETFILEDATE", args);
        const Value* d = std::get_if<Value>(&date);
        IMG.FILEDATE = d && d->as_int() != 0 ? static_cast<Day>(d->as_int()) : today();
        const data::Level written = had ? work.Update(Access_Images()) : work.Insert(Access_Images());
        // The reason is taken before the transaction is undone.
        if (written != data::Level::Benign || work.Commit() != data::Level::Benign) {
            core::ShowFailure(data::error() + (had ? " Saving Images" : " Inserting Images"), procedure());
            return false;
        }
        if (!stage.Commit(IMG.RECORDID)) {
            put_logo_row_back(had, before);
            return false;
        }
        stored_name_ = file;
        return true;
    }

    // The row as it was before a logo file that could not be stored (the stage said why).
    void put_logo_row_back(bool had, const ImagesRecord& before) {
        if (had) IMG = before;
        const data::Level undone = had ? Access_Images().TryUpdate() : Access_Images().TryDelete();
        if (undone != data::Level::Benign)
            core::ShowFailure(data::error() + (had ? " Saving Images" : " Deleting Images"), procedure());
    }

    std::string logo_file_;
    std::string stored_name_;  // the file name of the stored logo
    std::string shown_;        // its working copy on screen
};

QALPR_WINDOW(DesignIDCards, Window);

}  // namespace qal::reports::listings

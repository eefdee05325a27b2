// UPDATEIMAGES of the shared module: the form of one attachment (an Images row). A new file
// chosen for it becomes its stored content only once the row is saved; a save that fails keeps
// the content it had.
#include <array>

#include "platform/data/records/Images.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/keys.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"
#include "platform/siblings/attachment_store.h"
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 11> controls{{
    {K::Prompt, "?IMG:CAPTION:PROMPT", "Caption"},
    {K::Entry, "?IMG:CAPTION", "", "", "@s50"},
    {K::Prompt, "?IMG:FILEDATE:PROMPT", "Date"},
    {K::Entry, "?IMG:FILEDATE", "", "", "@d1b"},
    {K::Prompt, "?IMG:IMAGETYPE:PROMPT", "Type"},
    {K::Entry, "?IMG:IMAGETYPE", "", "", "@s10"},
    {K::Prompt, "?IMG:FILENAME:PROMPT", "File"},
    {K::Entry, "?IMG:FILENAME", "", "", "@s255"},
    {K::Button, "?LOOKUPFILE", "..."},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
}};

constexpr std::array<FormField, 4> fields{{
    {"?IMG:CAPTION", "IMG:CAPTION"},
    {"?IMG:FILEDATE", "IMG:FILEDATE"},
    {"?IMG:IMAGETYPE", "IMG:IMAGETYPE"},
    {"?IMG:FILENAME", "IMG:FILENAME", true},
}};

class UpdateImages final : public UpdateForm {
  public:
    UpdateImages() : UpdateForm("UPDATEIMAGES", Access_Images()) {
        window_.title = "Attachment";
        window_.add_controls(controls);
        bind_fields(fields);
        set_ok("?OK");
        set_cancel("?CANCEL");
    }

    int init() override {
        owner_ = IMG;  // the caller primes the owner of a new attachment
        const int rc = UpdateForm::init();
        window_.title = request == InsertRecord   ? "Adding an Attachment"
                        : request == ChangeRecord ? "Changing an Attachment"
                                                  : "View Attachment";
        if (request == ViewRecord) control("?LOOKUPFILE").disabled = true;
        stored_name_ = IMG.FILENAME.clip();
        return rc;
    }

    void prime_fields() override {
        IMG.Type = owner_.Type;
        IMG.NUMERICID = owner_.NUMERICID;
        IMG.FILEDATE = today();
    }

    int take_accepted() override {
        if (field() == window_.number("?LOOKUPFILE")) {
            window_.update();
            if (const auto f = file_dialog({FileDialogRequest::Kind::Open,
                                            "Choose the File to Attach",
                                            IMG.FILENAME.clip(),
                                            "All Files|*.*",
                                            {}})) {
                IMG.FILENAME = *f;
                if (IMG.CAPTION.clip().empty()) IMG.CAPTION = split_path(*f).name + split_path(*f).extension;
                window_.display();
            }
            return Benign;
        }
        return UpdateForm::take_accepted();
    }

  protected:
    bool save() override {
        const std::string file = IMG.FILENAME.clip();
        AttachmentStage stage;
        const bool new_content = !file.empty() && (request == InsertRecord || file != stored_name_);
        if (new_content && !stage.Prepare(file)) return false;
        if (!UpdateForm::save()) return false;  // the stage goes: the stored content stays
        if (new_content) (void)stage.Commit(IMG.RECORDID);
        stored_name_ = file;
        return true;
    }

  private:
    ImagesRecord owner_;
    std::string stored_name_;
};

}  // namespace

void register_update_images() {
    ProcedureTable::instance().add({"UPDATEIMAGES", ProcedureKind::Form, "", &run_stand_in<UpdateImages>});
}

}  // namespace qal::siblings

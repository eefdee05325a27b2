// UPDATENOTES of the shared module: the form of one note (a Notes row) of any record; the caller
// primes the owner (NOTE:Filename, NOTE:EntityID) of a new one.
#include <array>

#include "platform/data/records/Notes.h"
#include "platform/framework/keys.h"
#include "platform/framework/update_form.h"
#include "platform/runtime/datetime.h"
#include "platform/siblings/sibling_picker.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 8> controls{{
    {K::Prompt, "?NOTE:DATE:PROMPT", "Date"},
    {K::Entry, "?NOTE:DATE", "", "", "@d1b"},
    {K::Prompt, "?NOTE:HEADING:PROMPT", "Subject"},
    {K::Entry, "?NOTE:HEADING", "", "", "@s20"},
    {K::Prompt, "?NOTE:NOTE:PROMPT", "Note"},
    {K::Text, "?NOTE:NOTE", "", "", "@s1000"},
    {K::Button, "?OK", "&OK"},
    {K::Button, "?CANCEL", "&Cancel"},
}};

constexpr std::array<FormField, 3> fields{{
    {"?NOTE:DATE", "NOTE:Date"},
    {"?NOTE:HEADING", "NOTE:HEADING"},
    {"?NOTE:NOTE", "NOTE:NOTE"},
}};

class UpdateNotes final : public UpdateForm {
  public:
    UpdateNotes() : UpdateForm("UPDATENOTES", Access_Notes()) {
        window_.title = "Note";
        window_.add_controls(controls);
        bind_fields(fields);
        set_ok("?OK");
        set_cancel("?CANCEL");
    }

    int init() override {
        owner_ = NOTE;
        const int rc = UpdateForm::init();
        window_.title = request == InsertRecord   ? "Adding a Note"
                        : request == ChangeRecord ? "Changing a Note"
                                                  : "View Note";
        return rc;
    }

    void prime_fields() override {
        NOTE.Filename = owner_.Filename;
        NOTE.EntityID = owner_.EntityID;
        NOTE.Date = today();
    }

  private:
    NotesRecord owner_;
};

}  // namespace

void register_update_notes() {
    ProcedureTable::instance().add({"UPDATENOTES", ProcedureKind::Form, "", &run_stand_in<UpdateNotes>});
}

}  // namespace qal::siblings

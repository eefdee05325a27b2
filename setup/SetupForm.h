#pragma once
// The base of every set-up form over a data file: the record is written and deleted through the
// file's relation manager, so what belongs to it follows a changed key or goes with it; F10 is
// OK, and Insert or Alt+I may press the form's Add button.
//
// A form whose record owns rows of other files (lines, brackets, tables) names its key: the
// rows shown and added are always those of the record being edited. A typed key is held apart
// from the record until OK, refused at once while another record has it, and applied by the
// relation manager's update, which moves the rows with it. A new record is stored as typed
// before its first row is added; Cancel removes it again with its rows.
#include <initializer_list>
#include <string>

#include "platform/framework/update_form.h"
#include "setup/StateSetupBase.h"

namespace qal::data {
struct Key;
}

namespace qal::setup {

class SetupForm : public framework::UpdateForm {
  public:
    int init() override;
    int take_accepted() override;
    int take_close_event() override;

  protected:
    SetupForm(std::string procedure, std::string label, data::FileManager& file);

    // The owning key: its entry, its field, the file's unique key on it, and how the missing
    // key is named ("Locality ID").
    void own_rows(const char* entry, const char* field, const data::Key& unique_key, std::string noun);
    // Before a row is added under a new record: stores the record as typed (refusing a blank or
    // taken key with a message); true when rows may be added.
    bool reserve();
    bool reserved_record() const { return reserved_; }
    // False while a new record's typed key owns nothing yet: its rows list shows none.
    bool rows_settled() const { return !owner_field_ || holding(); }
    // True when another stored record holds the key value.
    bool key_taken(const Value& key);

    // Insert and Alt+I press the first of these Add buttons the person could press now (on a
    // tabbed form, the one on the tab in view).
    void add_on_insert(std::initializer_list<const char*> buttons);
    // A delete the calling list has guarded and confirmed: no window and no second question.
    int remove_without_window();
    // Cancel asks when GLO:CONFIRMCANCEL is on and the window keeps its place.
    void use_window_options();

    // Applies a held key to the record (false, after a message, while it is taken).
    bool take_typed_key();
    bool save() override;
    bool ask_cancel() override;

    RelatedRecord record_;

  private:
    bool holding() const { return owner_field_ && (request == framework::ChangeRecord || reserved_); }
    bool refuse_taken(const Value& key);

    data::FileManager& file_;
    const char* owner_entry_ = nullptr;
    const char* owner_field_ = nullptr;
    const data::Key* owner_unique_ = nullptr;
    std::string owner_noun_;
    Value held_;        // the key as typed
    Value stored_key_;  // the key the record and its rows carry
    Value last_good_;   // the last typed key that was not refused
    bool reserved_ = false;
};

// Radios with the values given, in control order under the option.
void SetRadioValues(framework::Window& w, const char* option, std::initializer_list<Value> values);

}  // namespace qal::setup

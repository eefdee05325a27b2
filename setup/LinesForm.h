#pragma once
// The form of a record that owns lines of another file (a billing craft table, a pay package, a
// union, a union wage table): the form's own fields, and a list of its lines ranged on the
// record's id, whose Add, Change and Delete open the line form through dispatch number 1. The
// line form primes the link of a new line from the record in this form's buffer. A deletion is
// asked here first; the line form then deletes without asking again.
#include <memory>
#include <span>
#include <string>

#include "setup/CodeDictionaryForm.h"
#include "setup/SetupList.h"

namespace qal::framework {
class BrowseList;
class RowSource;
}  // namespace qal::framework

namespace qal::setup {

struct LinesSpec {
    const char* list;    // "?LIST"
    const char* insert;  // "?INSERT"
    const char* change;  // "?CHANGE"
    const char* remove;  // "?DELETE"
    const char* form;    // the line form
    const char* link;    // the line's field that names this record ("PRCTD:TableID")
    const char* parent;  // the name holding this record's id ("PRCT:TableID", or a bound name)
    const char* id;      // the line's record id, carried hidden in each row ("PRCTD:RECORDID")
};

class LinesForm : public CodeDictionaryForm {
  public:
    LinesForm(std::string procedure, data::FileManager& file, const data::Key& unique_key, std::string label,
              std::string log_area);
    ~LinesForm() override;

    int take_event() override;
    void reset(bool force = false) override;

  protected:
    // Builds the list of lines (after the window's controls exist).
    void add_lines(const LinesSpec& spec, data::FileManager& lines, const data::Key& order,
                   std::span<const SetupColumn> columns);
    framework::BrowseList& lines() { return *lines_; }
    // Shows the list's count ("3 Records") in that control, hidden unless GLO:RECORDCOUNTS is on.
    void show_line_count(const char* control);

    // Hooks. False refuses the request (after its message).
    virtual bool line_allowed(int request) { return request != 0; }
    // Runs before the line form opens (the highlighted line is in its buffer for change and delete).
    virtual void before_line(int request) { (void)request; }
    // Asks before a line is deleted; false keeps it.
    virtual bool confirm_line_delete();
    // Runs once a line has been deleted (its record still in the buffer).
    virtual void line_deleted() {}

    void open_line(int request);

  private:
    std::unique_ptr<framework::RowSource> line_rows_;
    std::unique_ptr<framework::BrowseList> lines_;
    int list_ = 0, insert_ = 0, change_ = 0, delete_ = 0;
};

}  // namespace qal::setup

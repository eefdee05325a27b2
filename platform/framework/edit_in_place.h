#pragma once
// Editing a list's cells in place: Add opens a new row, Change the highlighted one; Enter writes
// the row through the record, Esc abandons it. Each edited column gets an entry "?EIP:n" that
// the person (or script) types into.
#include <functional>
#include <string>
#include <vector>

#include "platform/framework/browse_list.h"
#include "platform/framework/form_record.h"

namespace qal::framework {

struct EipColumn {
    std::string field;  // record field the cell edits
    std::string picture;
};

class EditInPlace : public WindowComponent {
  public:
    EditInPlace(BrowseList& list, FormRecord& record, std::vector<EipColumn> columns);

    bool editing() const { return request_ != 0; }
    int request() const { return request_; }
    static std::string control_name(int column);  // "?EIP:1"
    virtual void begin(int request);
    // Writes the edited row; false when the write is refused (the row stays in edit).
    virtual bool complete();
    virtual void cancel();
    // Deletes the highlighted row after the confirmation.
    void remove_current();

    // Called after a new row is primed, before it is shown for editing.
    std::function<void(FormRecord&)> prime;

    int take_event(WindowManager& w, const EventRecord& e) override;

  private:
    void show(bool on);
    BrowseList& list_;
    FormRecord& record_;
    std::vector<EipColumn> columns_;
    std::vector<int> controls_;
    int request_ = 0;
};

}  // namespace qal::framework

#pragma once
// Row tagging of a list: tag, untag, invert, tag all, show tagged rows only, and walk the tagged
// rows. Tags are kept by row, so they live across pages, reloads and forms.
#include <functional>
#include <set>
#include <string>

#include "platform/framework/browse_list.h"

namespace qal::framework {

class RowTags : public WindowComponent {
  public:
    // The popup events the tag component acts on, posted to its list.
    static constexpr int TagEvent = 1174;
    static constexpr int InvertEvent = 1176;
    static constexpr int TagAllEvent = 1177;
    static constexpr int UntagAllEvent = 1178;

    explicit RowTags(BrowseList& list);
    BrowseList& list() const { return list_; }

    bool tagged(RowId id) const { return tags_.count(id) > 0; }
    void tag(RowId id) { tags_.insert(id); }
    void untag(RowId id) { tags_.erase(id); }
    void toggle(RowId id);
    void toggle_current();
    void tag_all();
    void untag_all();
    void invert();
    std::size_t count() const { return tags_.size(); }
    const std::set<RowId>& ids() const { return tags_; }

    // Show tagged rows only.
    bool filter_on() const { return filter_; }
    void set_filter(bool on);

    // Loads each tagged row into the record buffer, in the list's order, and calls visit.
    void for_each_tagged(const std::function<void()>& visit);

    // Brackets a form opened from the list, so a tagged row keeps its tag across it.
    void update_begin(int request);
    void update_end(int response);

    // The row's mark from its tag.
    void mark(ListRow& row) const { row.mark = tagged(row.id); }
    // Space toggles the highlighted row; answers whether the key was taken.
    virtual bool take_key(int keycode);

    int take_event(WindowManager& w, const EventRecord& e) override;

  private:
    void refresh();
    void walk_all(const std::function<void(RowId)>& visit);
    BrowseList& list_;
    std::set<RowId> tags_;
    bool filter_ = false;
    RowId updating_ = 0;
    bool updating_tagged_ = false;
};

}  // namespace qal::framework

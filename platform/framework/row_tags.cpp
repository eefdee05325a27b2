#include "platform/framework/row_tags.h"

#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {

RowTags::RowTags(BrowseList& list) : list_(list) {
    list.set_tags(this);
    list.manager().add_item(*this);
}

void RowTags::refresh() {
    for (auto& row : list_.rows()) mark(row);
}

void RowTags::toggle(RowId id) {
    if (tagged(id)) {
        untag(id);
    } else {
        tag(id);
    }
    refresh();
}

void RowTags::toggle_current() {
    if (auto* row = list_.current_row()) toggle(row->id);
}

void RowTags::walk_all(const std::function<void(RowId)>& visit) {
    // every row the list would show, whatever the tag filter says
    const bool was = filter_;
    filter_ = false;
    list_.source().read({RowSource::From::First, 0, {}}, [&](RowId id) {
        const auto check = list_.validate_record();
        if (check == RecordCheck::OutOfRange) return false;
        if (check == RecordCheck::Ok) visit(id);
        return true;
    });
    filter_ = was;
}

void RowTags::tag_all() {
    walk_all([&](RowId id) { tags_.insert(id); });
    refresh();
}

void RowTags::untag_all() {
    tags_.clear();
    if (filter_) {
        list_.reload();
    } else {
        refresh();
    }
}

void RowTags::invert() {
    std::set<RowId> inverted;
    walk_all([&](RowId id) {
        if (!tagged(id)) inverted.insert(id);
    });
    tags_ = std::move(inverted);
    if (filter_) {
        list_.reload();
    } else {
        refresh();
    }
}

void RowTags::set_filter(bool on) {
    filter_ = on;
    list_.reload();
}

void RowTags::for_each_tagged(const std::function<void()>& visit) {
    std::vector<RowId> order;
    walk_all([&](RowId id) {
        if (tagged(id)) order.push_back(id);
    });
    for (RowId id : order)
        if (list_.source().load(id)) visit();
}

void RowTags::update_begin(int request) {
    (void)request;
    const auto* row = list_.current_row();
    updating_ = row ? row->id : 0;
    updating_tagged_ = updating_ && tagged(updating_);
}

void RowTags::update_end(int response) {
    // a changed row may come back under another position: carry its tag over
    if (response == RequestCompleted && updating_tagged_) {
        if (const auto id = list_.source().buffer_row()) {
            untag(updating_);
            tag(*id);
        }
    }
    updating_ = 0;
    updating_tagged_ = false;
}

bool RowTags::take_key(int keycode) {
    if (keycode != key::Space) return false;
    toggle_current();
    return true;
}

int RowTags::take_event(WindowManager& w, const EventRecord& e) {
    (void)w;
    if (e.field != list_.list().number()) return Benign;
    switch (e.event) {
        case TagEvent:
            toggle_current();
            return Notify;
        case InvertEvent:
            invert();
            return Notify;
        case TagAllEvent:
            tag_all();
            return Notify;
        case UntagAllEvent:
            untag_all();
            return Notify;
        default:
            return Benign;
    }
}

}  // namespace qal::framework

#include "platform/framework/queue_list.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/framework/event.h"
#include "platform/framework/field_text.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {

QueueList::QueueList(WindowManager& w, std::string_view list_control)
    : manager_(w), list_control_(w.window().number(list_control)) {
    if (!list_control_) throw std::out_of_range("no list " + std::string(list_control));
    list().feed = this;
    w.add_item(*this);
}

QueueList::~QueueList() {
    if (list().feed == this) list().feed = nullptr;
}

Control& QueueList::list() const {
    return manager_.window().control(list_control_);
}

QueueRow& QueueList::at(int position) {
    stale_ = true;  // the caller may change its level
    return rows_.at(static_cast<std::size_t>(position - 1));
}

const QueueRow& QueueList::at(int position) const {
    return rows_.at(static_cast<std::size_t>(position - 1));
}

int QueueList::add(QueueRow row) {
    rows_.push_back(std::move(row));
    stale_ = true;
    return size();
}

void QueueList::insert(int position, QueueRow row) {
    if (position < 1 || position > size() + 1) throw std::out_of_range("queue position");
    const int keep = selected();
    rows_.insert(rows_.begin() + (position - 1), std::move(row));
    stale_ = true;
    if (keep) select(keep >= position ? keep + 1 : keep);
}

void QueueList::remove(int position) {
    if (position < 1 || position > size()) return;
    const int keep = selected();
    rows_.erase(rows_.begin() + (position - 1));
    stale_ = true;
    if (!keep) return;
    if (keep > position) {
        select(keep - 1);
    } else if (keep == position) {
        const int shown = list().choice;
        list().choice = std::min(shown, row_count());
    }
}

void QueueList::clear() {
    rows_.clear();
    stale_ = true;
    list().choice = 0;
}

void QueueList::changed() {
    stale_ = true;
}

void QueueList::index() const {
    if (!stale_) return;
    shown_.clear();
    int hiding_below = 0;  // level of the collapsed row whose rows are hidden; 0 none
    for (int p = 1; p <= static_cast<int>(rows_.size()); ++p) {
        const int lv = rows_[static_cast<std::size_t>(p - 1)].level;
        const int depth = std::abs(lv);
        if (hiding_below && depth > hiding_below) continue;
        hiding_below = 0;
        shown_.push_back(p);
        if (lv < 0) hiding_below = depth;
    }
    stale_ = false;
}

int QueueList::shown_row(int position) const {
    index();
    for (std::size_t i = 0; i < shown_.size(); ++i)
        if (shown_[i] == position) return static_cast<int>(i + 1);
    return 0;
}

int QueueList::position(int shown_row) const {
    index();
    if (shown_row < 1 || shown_row > static_cast<int>(shown_.size())) return 0;
    return shown_[static_cast<std::size_t>(shown_row - 1)];
}

int QueueList::selected() const {
    return position(list().choice);
}

void QueueList::select(int position) {
    list().choice = shown_row(position);
}

int QueueList::row_count() const {
    index();
    return static_cast<int>(shown_.size());
}

std::string QueueList::cell(int row, int column) const {
    const int p = position(row);
    if (!p || column < 1) return {};
    const auto& values = rows_[static_cast<std::size_t>(p - 1)].values;
    if (column > static_cast<int>(values.size())) return {};
    const auto& columns = list().columns;
    const std::string picture = column <= static_cast<int>(columns.size())
                                    ? columns[static_cast<std::size_t>(column - 1)].picture
                                    : "";
    return display_text(values[static_cast<std::size_t>(column - 1)], picture);
}

bool QueueList::marked(int row) const {
    const int p = position(row);
    return p && rows_[static_cast<std::size_t>(p - 1)].mark;
}

CellLook QueueList::look(int row, int column) const {
    const int p = position(row);
    if (!p || column < 1) return {};
    const auto& looks = rows_[static_cast<std::size_t>(p - 1)].looks;
    return column <= static_cast<int>(looks.size()) ? looks[static_cast<std::size_t>(column - 1)]
                                                    : CellLook{};
}

int QueueList::level(int row) const {
    const int p = position(row);
    return p ? rows_[static_cast<std::size_t>(p - 1)].level : 0;
}

// ---- trees -------------------------------------------------------------------------------------

TreeList::TreeList(WindowManager& w, std::string_view list_control) : QueueList(w, list_control) {}

void TreeList::set_alerts() {
    auto& keys = list().alerted_keys;
    for (int k : {key::Ctrl + key::Right, key::Ctrl + key::Left})
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
}

bool TreeList::has_rows_under(int position) const {
    return position >= 1 && position < size() &&
           std::abs(at(position + 1).level) > std::abs(at(position).level);
}

void TreeList::expand(int position) {
    if (position < 1 || position > size() || !collapsed(position)) return;
    const int keep = selected();
    const int before = size();
    at(position).level = -at(position).level;
    if (!has_rows_under(position) && children) {
        int at_pos = position;
        for (auto& r : children(position)) {
            QueueList::rows().insert(QueueList::rows().begin() + at_pos, std::move(r));
            ++at_pos;
        }
    }
    changed();
    if (keep) select(keep > position ? keep + size() - before : keep);
}

void TreeList::collapse(int position) {
    if (position < 1 || position > size() || collapsed(position) || !has_rows_under(position)) return;
    int keep = selected();
    const int depth = at(position).level;
    int end = position + 1;  // first row not under it
    while (end <= size() && std::abs(at(end).level) > depth) ++end;
    if (keep > position && keep < end) keep = position;  // the highlight was inside
    at(position).level = -depth;
    if (drop_on_collapse) {
        QueueList::rows().erase(QueueList::rows().begin() + position, QueueList::rows().begin() + (end - 1));
        if (keep >= end) keep -= end - 1 - position;
    }
    changed();
    if (keep) select(keep);
}

void TreeList::toggle(int position) {
    if (position < 1 || position > size()) return;
    if (collapsed(position))
        expand(position);
    else
        collapse(position);
}

void TreeList::expand_all() {
    for (int p = 1; p <= size(); ++p) expand(p);  // rows fetched are expanded in turn
}

void TreeList::collapse_all() {
    for (int p = size(); p >= 1; --p) collapse(p);
}

int TreeList::take_event(WindowManager& w, const EventRecord& e) {
    if (e.field != list().number()) return Benign;
    switch (e.event) {
        case event::Expanded:
            expand(selected());
            break;
        case event::Contracted:
            collapse(selected());
            break;
        case event::AlertKey:
            if (e.keycode == key::Ctrl + key::Right && selected() && collapsed(selected()))
                w.post(event::Expanded, e.field);
            if (e.keycode == key::Ctrl + key::Left && selected() && has_rows_under(selected()) &&
                !collapsed(selected()))
                w.post(event::Contracted, e.field);
            break;
        default:
            break;
    }
    return Benign;
}

}  // namespace qal::framework

#include "platform/framework/browse_list.h"

#include "platform/data/file_manager.h"
#include "platform/framework/view_source.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/data/globals.h"
#include "platform/framework/edit_in_place.h"
#include "platform/framework/event.h"
#include "platform/framework/field_text.h"
#include "platform/framework/keys.h"
#include "platform/framework/popup_menu.h"
#include "platform/framework/row_tags.h"
#include "platform/framework/send_to.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::framework {

class BrowseList::Names final : public Bindings {
  public:
    explicit Names(BrowseList& l) : list(l) {}
    std::optional<Value> lookup(std::string_view name) const override {
        if (auto v = list.manager().bound_value(name)) return v;
        if (auto v = list.source().value(name)) return v;
        return list.manager().names().lookup(name);
    }
    BrowseList& list;
};

BrowseList::BrowseList(WindowManager& w, std::string_view list_control, RowSource& source)
    : manager_(w),
      list_control_(w.window().number(list_control)),
      source_(source),
      names_(std::make_unique<Names>(*this)) {
    (void)w.window().control(list_control);  // a list that is not there is a wiring fault
    w.add_item(*this);
    list().feed = this;
}

BrowseList::BrowseList(WindowManager& w, std::string_view list_control, std::unique_ptr<RowSource> owned)
    : manager_(w),
      list_control_(w.window().number(list_control)),
      owned_source_(std::move(owned)),
      source_(*owned_source_),
      names_(std::make_unique<Names>(*this)) {
    (void)w.window().control(list_control);
    w.add_item(*this);
    list().feed = this;
}

BrowseList::BrowseList(WindowManager& w, std::string_view list_control, data::FileManager& file,
                       const data::Key& key)
    : BrowseList(w, list_control, std::make_unique<ViewSource>(file)) {
    add_sort_order(SortOrder::by_key(file.KeyName(key)));
}

BrowseList::~BrowseList() = default;

Control& BrowseList::list() const {
    return manager_.window().control(list_control_);
}

const Bindings& BrowseList::names() const {
    return *names_;
}

void BrowseList::add_field(std::string name, bool displayed) {
    fields_.push_back({upper(name), displayed});
}

void BrowseList::add_fields(std::initializer_list<ListField> fields) {
    for (const auto& f : fields) add_field(f.name, f.displayed);
}

int BrowseList::add_sort_order(SortOrder order, Locator locator, std::string locator_control) {
    Sort s;
    s.order = std::move(order);
    s.locator = locator;
    s.locator_control = locator_control.empty() ? 0 : manager_.window().number(locator_control);
    sorts_.push_back(std::move(s));
    return static_cast<int>(sorts_.size());
}

void BrowseList::set_locator_field(int order, std::string field, std::string picture) {
    auto& s = sorts_.at(static_cast<std::size_t>(order - 1));
    s.locator_field = std::move(field);
    s.locator_picture = std::move(picture);
}

void BrowseList::step_to_row_starting(const std::string& field, const std::string& picture, char key) {
    const int column = field_index(field);
    if (column < 0) return;
    if (!all_loaded_) load_all();
    const auto n = static_cast<int>(queue_.size());
    const auto starts = [&](const ListRow& r) {
        const Value& v = r.values.at(static_cast<std::size_t>(column));
        const std::string text = clip(left_justify(picture.empty() ? v.as_text() : format(v, picture)));
        return !text.empty() && std::toupper(static_cast<unsigned char>(text.front())) ==
                                    std::toupper(static_cast<unsigned char>(key));
    };
    const int from = selected();
    for (int step = 1; step <= n; ++step) {
        const int row = (from - 1 + step) % n + 1;
        if (starts(queue_[static_cast<std::size_t>(row - 1)])) {
            select_row(row);
            finish_page();
            return;
        }
    }
}

void BrowseList::set_sort_condition(int order, std::function<bool()> condition) {
    sorts_.at(static_cast<std::size_t>(order - 1)).condition = std::move(condition);
}

void BrowseList::add_range(int order, std::string field, std::string bound_name) {
    sorts_.at(static_cast<std::size_t>(order - 1)).ranges.push_back({upper(field), {bound_name, bound_name}});
}

void BrowseList::add_range(int order, std::string field, std::string low_name, std::string high_name) {
    sorts_.at(static_cast<std::size_t>(order - 1)).ranges.push_back({upper(field), {low_name, high_name}});
}

void BrowseList::add_reset_field(std::string bound_name) {
    reset_fields_.push_back(std::move(bound_name));
}

std::optional<ExpressionError> BrowseList::set_filter(std::string_view expression) {
    if (clip(expression).empty()) {
        filter_.reset();
        return std::nullopt;
    }
    auto compiled = Expression::compile(expression);
    if (auto* error = std::get_if<ExpressionError>(&compiled)) {
        filter_.reset();
        return *error;
    }
    filter_ = std::move(std::get<Expression>(compiled));
    return std::nullopt;
}

void BrowseList::set_update_controls(std::string_view insert, std::string_view change,
                                     std::string_view remove) {
    auto& w = manager_.window();
    insert_ = insert.empty() ? 0 : w.number(insert);
    change_ = change.empty() ? 0 : w.number(change);
    delete_ = remove.empty() ? 0 : w.number(remove);
}

void BrowseList::set_select_control(std::string_view control) {
    select_ = manager_.window().number(control);
}

void BrowseList::set_record_count_display(std::string_view control) {
    count_display_ = manager_.window().number(control);
}

void BrowseList::set_send_to(std::string_view control, std::string title, std::string default_name) {
    send_to_ = manager_.window().number(control);
    (void)manager_.window().control(control);  // a button that is not there is a wiring fault
    send_to_name_ = std::move(default_name);
    if (!title.empty()) send_to_title_ = [title = std::move(title)] { return title; };
}

int BrowseList::selected() const {
    return list().choice;
}

void BrowseList::select_row(int row) {
    list().choice = std::clamp(row, queue_.empty() ? 0 : 1, static_cast<int>(queue_.size()));
}

ListRow* BrowseList::current_row() {
    const int s = selected();
    if (s < 1 || s > static_cast<int>(queue_.size())) return nullptr;
    return &queue_[static_cast<std::size_t>(s - 1)];
}

int BrowseList::field_index(std::string_view name) const {
    const std::string up = upper(name);
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == up) return static_cast<int>(i);
    return -1;
}

std::string BrowseList::cell_text(int row, int column) const {
    if (row < 1 || row > static_cast<int>(queue_.size())) return {};
    const auto& r = queue_[static_cast<std::size_t>(row - 1)];
    int shown = 0;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (!fields_[i].displayed) continue;
        if (++shown == column) {
            const auto& columns = list().columns;
            const std::string picture = column <= static_cast<int>(columns.size())
                                            ? columns[static_cast<std::size_t>(column - 1)].picture
                                            : std::string();
            return display_text(r.values[i], picture);
        }
    }
    return {};
}

bool BrowseList::marked(int row) const {
    return row >= 1 && row <= static_cast<int>(queue_.size()) &&
           queue_[static_cast<std::size_t>(row - 1)].mark;
}

std::string BrowseList::count_text(long count) {
    return clip(left_justify(format(static_cast<std::int64_t>(count), "@n20"))) +
           (count == 1 ? " Record" : " Records");
}

// ---- hooks -------------------------------------------------------------------------------------

void BrowseList::set_queue_record(ListRow& row) {
    row.values.clear();
    for (const auto& f : fields_) row.values.push_back(names_->lookup(f.name).value_or(Value()));
    const auto shown =
        std::count_if(fields_.begin(), fields_.end(), [](const ListField& f) { return f.displayed; });
    row.looks.assign(static_cast<std::size_t>(shown), CellLook{});
    if (tags_) tags_->mark(row);
}

void BrowseList::fetch(int direction) {
    (void)direction;
    if (!green_bar_) return;
    for (std::size_t i = 0; i < queue_.size(); ++i)
        for (auto& look : queue_[i].looks) look.bg = i % 2 == 0 ? green_bar_ : -1;
}

RecordCheck BrowseList::validate_record() {
    if (filter_) {
        const auto r = filter_->test(*names_);
        if (!std::holds_alternative<bool>(r) || !std::get<bool>(r)) return RecordCheck::Filtered;
    }
    if (sort_ >= 1)
        if (const auto& own = sorts_[static_cast<std::size_t>(sort_ - 1)].filter) {
            const auto r = own->test(*names_);
            if (!std::holds_alternative<bool>(r) || !std::get<bool>(r)) return RecordCheck::Filtered;
        }
    if (tags_ && tags_->filter_on()) {
        const auto id = source_.buffer_row();
        if (!id || !tags_->tagged(*id)) return RecordCheck::Filtered;
    }
    return RecordCheck::Ok;
}

bool BrowseList::set_sort(int order) {
    if (sorts_.empty()) return false;
    if (order == 0) {
        order = 1;
        for (std::size_t i = 0; i < sorts_.size(); ++i)
            if (sorts_[i].condition && sorts_[i].condition()) {
                order = static_cast<int>(i + 1);
                break;
            }
    }
    if (order == sort_) return false;
    set_locator_text({});  // the order left behind takes its text with it
    sort_ = order;
    dynamic_order_.clear();
    apply_order();
    return true;
}

void BrowseList::apply_filter() {}

void BrowseList::reset_from_view() {
    if (count_display_) {
        // counted when the count is shown: a hidden one waits until it shows
        count_stale_ = manager_.window().really_hidden(count_display_);
        if (count_stale_) return;
        record_count_ = count_records();
        record_count_text_ = count_text(record_count_);
        manager_.window().control(count_display_).text = record_count_text_;
    }
}

void BrowseList::reset_from_file() {
    if (sort_ == 0) set_sort(0);
    apply_range();
    apply_filter();
    fill(loaded_ ? Mode::Current : Mode::Top);
    loaded_ = true;
    reset_from_view();
}

// ---- reading -----------------------------------------------------------------------------------

void BrowseList::apply_order() {
    if (sort_ < 1) return;
    const auto& s = sorts_[static_cast<std::size_t>(sort_ - 1)];
    if (!dynamic_order_.empty()) {
        auto order = SortOrder::parse(dynamic_order_);
        if (source_.set_order(order)) return;
    }
    source_.set_order(s.order);
}

// A new row belongs to the range the list shows (the employee's, the timesheet's), also when the
// list is empty and no row left its range fields in the buffer.
void BrowseList::prime_range_fields() {
    if (sort_ < 1) return;
    for (const auto& [field, names] : sorts_[static_cast<std::size_t>(sort_ - 1)].ranges) {
        if (names.first != names.second) continue;
        if (const auto v = manager_.names().lookup(names.first)) (void)source_.prime(field, *v);
    }
}

void BrowseList::apply_range() {
    std::vector<RangeLimit> limits;
    if (sort_ >= 1) {
        for (const auto& [field, names] : sorts_[static_cast<std::size_t>(sort_ - 1)].ranges) {
            limits.push_back({field, manager_.names().lookup(names.first).value_or(Value()),
                              manager_.names().lookup(names.second).value_or(Value())});
        }
    }
    source_.set_range(std::move(limits));
}

bool BrowseList::backwards(const RowSource::Start& s) const {
    return s.from == RowSource::From::Last || s.from == RowSource::From::Before;
}

std::vector<ListRow> BrowseList::read_rows(const RowSource::Start& start, int limit) {
    std::vector<ListRow> rows;
    if (limit <= 0) return rows;
    source_.read(start, [&](RowId id) {
        const auto check = validate_record();
        if (check == RecordCheck::OutOfRange) return false;
        if (check == RecordCheck::Filtered) return true;
        ListRow row;
        row.id = id;
        row.order = source_.order_values();
        set_queue_record(row);
        rows.push_back(std::move(row));
        return static_cast<int>(rows.size()) < limit;
    });
    if (backwards(start)) std::reverse(rows.begin(), rows.end());
    return rows;
}

void BrowseList::fill(Mode mode) {
    const int page = std::max(1, list().page_rows);
    all_loaded_ = false;
    if (mode == Mode::Current && current_row()) {
        const int at = selected();
        const RowId keep = surviving_row(at);
        auto after = read_rows({RowSource::From::At, keep, {}}, page);
        auto before = read_rows({RowSource::From::Before, after.empty() ? keep : after.front().id, {}},
                                std::max(at - 1, page - static_cast<int>(after.size())));
        queue_ = std::move(before);
        const int first_after = static_cast<int>(queue_.size());
        for (auto& r : after) queue_.push_back(std::move(r));
        // keep the highlighted row where it was on the page when there are rows enough
        int start = std::max(0, first_after - (at - 1));
        start = std::min(start, std::max(0, static_cast<int>(queue_.size()) - page));
        queue_.erase(queue_.begin(), queue_.begin() + start);
        if (static_cast<int>(queue_.size()) > page) queue_.resize(static_cast<std::size_t>(page));
        int row = 0;
        for (std::size_t i = 0; i < queue_.size(); ++i)
            if (queue_[i].id == keep) row = static_cast<int>(i + 1);
        select_row(row ? row : std::min(at, static_cast<int>(queue_.size())));
    } else if (mode == Mode::Bottom) {
        queue_ = read_rows({RowSource::From::Last, 0, {}}, page);
        select_row(static_cast<int>(queue_.size()));
    } else {
        queue_ = read_rows({RowSource::From::First, 0, {}}, page);
        select_row(1);
    }
    finish_page();
}

// The highlighted row, or when it is gone (deleted) the row that followed it, else the one before.
RowId BrowseList::surviving_row(int at) {
    const RowId id = queue_[static_cast<std::size_t>(at - 1)].id;
    if (id <= 0 || source_.load(id)) return id;
    for (std::size_t i = static_cast<std::size_t>(at); i < queue_.size(); ++i)
        if (source_.load(queue_[i].id)) return queue_[i].id;
    for (std::size_t i = static_cast<std::size_t>(at - 1); i-- > 0;)
        if (source_.load(queue_[i].id)) {
            // the page ended at the row that is gone: the first row after it is off the page
            const auto next = read_rows({RowSource::From::After, queue_[i].id, {}}, 1);
            return next.empty() ? queue_[i].id : next.front().id;
        }
    return id;
}

void BrowseList::finish_page() {
    place_known_ = false;
    if (queue_.empty()) list().choice = 0;
    fetch(0);
    last_reset_values_ = reset_values();
}

// A row the person reached by a key or the wheel is picked as a click picks it: the window hears
// of it.
void BrowseList::move(int how) {
    follow([&] { scroll(how); });
}

void BrowseList::follow(const std::function<void()>& moving) {
    const auto* before = current_row();
    const RowId was = before ? before->id : 0;
    moving();
    const auto* after = current_row();
    if (after && after->id != was) manager_.post(event::NewSelection, list_control_);
}

std::optional<ListPlace> BrowseList::place() {
    if (all_loaded_ || queue_.empty() || !counts_in_source()) return std::nullopt;
    if (!place_known_) {
        place_ = source_.place(queue_.front().order, queue_.front().id);
        place_known_ = true;
    }
    return place_;
}

RowId BrowseList::row_after(const RowSource::Start& start, std::int64_t skip) {
    RowId found = 0;
    source_.read(start, [&](RowId id) {
        const auto check = validate_record();
        if (check == RecordCheck::OutOfRange) return false;
        if (check == RecordCheck::Filtered) return true;
        if (skip-- > 0) return true;
        found = id;
        return false;
    });
    return found;
}

// From the nearest of the top, this page and the bottom, skipping the rows between without
// keeping them.
void BrowseList::show_from(std::int64_t first) {
    const auto at = place();
    if (!at) return;
    const int page = std::max(1, list().page_rows);
    const std::int64_t last_start = std::max<std::int64_t>(0, at->total - page);
    first = std::clamp<std::int64_t>(first, 0, last_start);
    if (first == at->before) return;
    const int keep = selected();
    RowId start = 0;
    const std::int64_t from_here = first - at->before;
    if (first <= std::abs(from_here) && first <= last_start - first) {
        start = row_after({RowSource::From::First, 0, {}}, first);
    } else if (last_start - first < std::abs(from_here)) {
        start = row_after({RowSource::From::Last, 0, {}}, at->total - 1 - first);
    } else if (from_here > 0) {
        start = row_after({RowSource::From::At, queue_.front().id, {}}, from_here);
    } else {
        start = row_after({RowSource::From::Before, queue_.front().id, {}}, -from_here - 1);
    }
    auto rows = start ? read_rows({RowSource::From::At, start, {}}, page) : std::vector<ListRow>{};
    if (static_cast<int>(rows.size()) < page) {  // rows went since they were counted
        fill(Mode::Bottom);
    } else {
        queue_ = std::move(rows);
        finish_page();
    }
    select_row(keep);
}

void BrowseList::scroll(int how) {
    const int page = std::max(1, list().page_rows);
    if (!loaded_) reset_from_file();
    if (all_loaded_) {
        const int n = static_cast<int>(queue_.size());
        switch (how) {
            case event::ScrollUp:
                select_row(selected() - 1);
                break;
            case event::ScrollDown:
                select_row(selected() + 1);
                break;
            case event::PageUp:
                select_row(selected() - page);
                break;
            case event::PageDown:
                select_row(selected() + page);
                break;
            case event::ScrollTop:
                select_row(1);
                break;
            case event::ScrollBottom:
                select_row(n);
                break;
            default:
                break;
        }
        return;
    }
    switch (how) {
        case event::ScrollTop:
            fill(Mode::Top);
            return;
        case event::ScrollBottom:
            fill(Mode::Bottom);
            return;
        case event::ScrollUp:
        case event::ScrollDown: {
            const bool down = how == event::ScrollDown;
            const int s = selected();
            if (down && s < static_cast<int>(queue_.size())) return select_row(s + 1);
            if (!down && s > 1) return select_row(s - 1);
            if (queue_.empty()) return;
            auto more = read_rows({down ? RowSource::From::After : RowSource::From::Before,
                                   down ? queue_.back().id : queue_.front().id,
                                   {}},
                                  1);
            if (more.empty()) return;
            if (down) {
                if (static_cast<int>(queue_.size()) >= page) queue_.erase(queue_.begin());
                queue_.push_back(std::move(more.front()));
                select_row(static_cast<int>(queue_.size()));
            } else {
                if (static_cast<int>(queue_.size()) >= page) queue_.pop_back();
                queue_.insert(queue_.begin(), std::move(more.front()));
                select_row(1);
            }
            finish_page();
            return;
        }
        case event::PageUp:
        case event::PageDown: {
            if (queue_.empty()) return;
            const bool down = how == event::PageDown;
            const int s = selected();
            auto more = read_rows({down ? RowSource::From::After : RowSource::From::Before,
                                   down ? queue_.back().id : queue_.front().id,
                                   {}},
                                  page);
            if (more.empty()) {
                select_row(down ? static_cast<int>(queue_.size()) : 1);
                return;
            }
            if (down) {
                for (auto& r : more) queue_.push_back(std::move(r));
                queue_.erase(queue_.begin(),
                             queue_.end() - std::min<long>(page, static_cast<long>(queue_.size())));
            } else {
                more.insert(more.end(), std::make_move_iterator(queue_.begin()),
                            std::make_move_iterator(queue_.end()));
                queue_ = std::move(more);
                queue_.resize(std::min<std::size_t>(queue_.size(), static_cast<std::size_t>(page)));
            }
            select_row(s);
            finish_page();
            return;
        }
        default:
            return;
    }
}

void BrowseList::locate(const Value& v) {
    locate_key({v});
}

void BrowseList::locate_key(std::vector<Value> key) {
    if (!loaded_) reset_from_file();
    const int page = std::max(1, list().page_rows);
    auto rows = read_rows({RowSource::From::Locate, 0, std::move(key)}, page);
    if (rows.empty()) {
        fill(Mode::Bottom);
        return;
    }
    const RowId found = rows.front().id;
    if (static_cast<int>(rows.size()) < page) {
        auto before = read_rows({RowSource::From::Before, found, {}}, page - static_cast<int>(rows.size()));
        before.insert(before.end(), std::make_move_iterator(rows.begin()),
                      std::make_move_iterator(rows.end()));
        rows = std::move(before);
    }
    queue_ = std::move(rows);
    all_loaded_ = false;
    for (std::size_t i = 0; i < queue_.size(); ++i)
        if (queue_[i].id == found) select_row(static_cast<int>(i + 1));
    finish_page();
}

void BrowseList::locate_text(const std::string& text) {
    // The leading key fields a single-value range holds (a list of one parent's rows) come first,
    // so the text locates on the field after them.
    std::vector<Value> key;
    if (sort_ >= 1)
        for (const auto& [field, names] : sorts_[static_cast<std::size_t>(sort_ - 1)].ranges)
            if (names.first == names.second)
                key.push_back(manager_.names().lookup(names.first).value_or(Value()));
    key.emplace_back(text);
    locate_key(std::move(key));
}

void BrowseList::reload() {
    if (sort_ == 0) set_sort(0);
    apply_range();
    apply_filter();
    fill(Mode::Top);
    loaded_ = true;
    reset_from_view();
}

void BrowseList::reset_queue() {
    if (!loaded_) return reset_from_file();
    fill(Mode::Current);
}

void BrowseList::load_all() {
    if (!loaded_) reset_from_file();
    const RowId keep = current_row() ? current_row()->id : 0;
    queue_ = read_rows({RowSource::From::First, 0, {}}, 1 << 30);
    all_loaded_ = true;
    place_known_ = false;
    int row = queue_.empty() ? 0 : 1;
    for (std::size_t i = 0; i < queue_.size(); ++i)
        if (queue_[i].id == keep) row = static_cast<int>(i + 1);
    select_row(row);
    fetch(0);
}

bool BrowseList::counts_in_source() const {
    return !filter_ && !(tags_ && tags_->filter_on());
}

long BrowseList::count_records() {
    if (counts_in_source())
        if (const auto n = source_.count()) return static_cast<long>(*n);
    long n = 0;
    source_.read({RowSource::From::First, 0, {}}, [&](RowId id) {
        const auto check = validate_record();
        if (check == RecordCheck::OutOfRange) return false;
        if (check == RecordCheck::Ok) {
            ListRow scratch;
            scratch.id = id;
            set_queue_record(scratch);  // rows build their own totals as they are counted
            ++n;
        }
        return true;
    });
    return n;
}

std::vector<Value> BrowseList::reset_values() const {
    std::vector<Value> values;
    for (const auto& name : reset_fields_) values.push_back(manager_.names().lookup(name).value_or(Value()));
    return values;
}

void BrowseList::set_dynamic_order(std::string_view order_text) {
    set_locator_text({});
    dynamic_order_ = clip(order_text);
    apply_order();
    if (dynamic_order_.empty()) {
        reload();
    } else {
        reset_queue();
    }
}

// ---- updates and selection ----------------------------------------------------------------------

bool BrowseList::update_view_record() {
    auto* row = current_row();
    return row && source_.load(row->id);
}

void BrowseList::ask(int request) {
    if (eip_ && request != DeleteRecord) {
        eip_->begin(request);
        return;
    }
    if (request != InsertRecord && !update_view_record()) return;
    if (request == InsertRecord) prime_range_fields();
    if (eip_ && request == DeleteRecord) {
        eip_->remove_current();
        return;
    }
    if (tags_) tags_->update_begin(request);
    const int answer = manager_.run(update_number_, request);
    if (tags_) tags_->update_end(answer);
    if (answer == RequestCompleted && request != DeleteRecord) {
        if (const auto id = source_.buffer_row()) return show_saved_row(*id);
    }
    apply_range();
    fill(loaded_ ? Mode::Current : Mode::Top);
    loaded_ = true;
    reset_from_view();
}

void BrowseList::show_saved_row(RowId id) {
    if (!current_row()) {  // the first row of an empty list
        queue_.push_back(ListRow{});
        select_row(static_cast<int>(queue_.size()));
    }
    current_row()->id = id;
    apply_range();
    fill(loaded_ ? Mode::Current : Mode::Top);
    loaded_ = true;
    reset_from_view();
}

bool BrowseList::request_allowed(int request) const {
    const int c = request == InsertRecord   ? insert_
                  : request == ChangeRecord ? change_
                  : request == DeleteRecord ? delete_
                  : request == SelectRecord ? select_
                                            : 0;
    if (!c) return false;
    auto& w = manager_.window();
    if (request == SelectRecord && manager_.original_request != SelectRecord) return false;
    return w.usable(c);
}

void BrowseList::select_current() {
    if (!update_view_record()) return;
    manager_.close(RequestCompleted);
}

void BrowseList::send_to() {
    if (!send_to_) return;
    // every row goes, not only the page in view
    if (!all_loaded_) load_all();
    auto& p = send_to_parameters();
    p = {};
    p.title = send_to_title_ ? send_to_title_() : manager_.window().title;
    const auto& columns = list().columns;
    for (const auto& c : columns) p.headings.push_back(c.heading.empty() ? c.group : c.heading);
    for (int r = 1; r <= row_count(); ++r) {
        std::vector<std::string> cells;
        for (int c = 1; c <= static_cast<int>(columns.size()); ++c)
            cells.push_back(clip(left_justify(cell_text(r, c))));
        p.rows.push_back(std::move(cells));
    }
    p.sort = !dynamic_order_.empty() ? dynamic_order_
             : sort_ >= 1            ? sorts_[static_cast<std::size_t>(sort_ - 1)].order.text()
                                     : std::string();
    if (!send_to_name_.empty())
        p.default_file = join_path(join_path(APPDATAFOLDER, "Dornvale"), send_to_name_);
    (void)ProcedureTable::instance().call("SENDTO_WINDOW");
}

// ---- events ------------------------------------------------------------------------------------

void BrowseList::take_new_selection(int keycode) {
    set_locator_text({});
    if (keycode == key::MouseRight && send_to_ && own_popup_) {
        PopupMenu menu;
        menu.add_item("SendTo", "SendTo", event::Accepted, send_to_);
        menu.find("SendTo")->disabled = !manager_.window().usable(send_to_);
        (void)menu.ask(manager_);  // the item presses the button
        return;
    }
    if (keycode == key::MouseLeft2) {
        if (manager_.original_request == SelectRecord && select_) {
            select_current();
        } else if (change_ && manager_.window().usable(change_)) {
            ask(ChangeRecord);
        }
    }
}

std::string BrowseList::locator() const {
    if (sort_ < 1) return {};
    const auto& s = sorts_[static_cast<std::size_t>(sort_ - 1)];
    return s.locator == Locator::Incremental && !s.locator_control ? incremental_ : std::string();
}

void BrowseList::set_locator_text(std::string text) {
    incremental_ = std::move(text);
    if (sort_ >= 1)
        if (const int entry = sorts_[static_cast<std::size_t>(sort_ - 1)].locator_control)
            manager_.window().control(entry).text = incremental_;
    // Esc is the list's while the locator has something to empty; then the window's again
    auto& keys = list().alerted_keys;
    if (!incremental_.empty() && !list().alerted(key::Esc)) {
        keys.push_back(key::Esc);
        owns_esc_ = true;
    } else if (incremental_.empty() && owns_esc_) {
        keys.erase(std::remove(keys.begin(), keys.end(), key::Esc), keys.end());
        owns_esc_ = false;
    }
}

int BrowseList::take_key(int keycode) {
    if (tags_ && tags_->take_key(keycode)) return Notify;
    // keys press the list's buttons, so they do what the buttons do and only when they could
    switch (keycode) {
        case key::Insert:
            manager_.press(insert_);
            return Notify;
        case key::Delete:
            manager_.press(delete_);
            return Notify;
        case key::Enter:
            if (!(manager_.original_request == SelectRecord && manager_.press(select_)))
                manager_.press(change_);
            return Notify;
        case key::Up:
            move(event::ScrollUp);
            return Notify;
        case key::Down:
            move(event::ScrollDown);
            return Notify;
        case key::PgUp:
            move(event::PageUp);
            return Notify;
        case key::PgDn:
            move(event::PageDown);
            return Notify;
        case key::Home:
            move(event::ScrollTop);
            return Notify;
        case key::End:
            move(event::ScrollBottom);
            return Notify;
        default:
            break;
    }
    if (sort_ >= 1 && sorts_[static_cast<std::size_t>(sort_ - 1)].locator == Locator::Incremental) {
        if (keycode == key::Backspace) {
            if (!incremental_.empty()) {
                set_locator_text(incremental_.substr(0, incremental_.size() - 1));
                if (!incremental_.empty()) locate_text(incremental_);
            }
            return Notify;
        }
        if (keycode == key::Esc && !incremental_.empty()) {
            set_locator_text({});
            return Notify;
        }
    }
    const int plain = keycode & 0xFF;
    const bool printable =
        (keycode & ~key::Shift) == plain &&
        ((plain >= '0' && plain <= '9') || (plain >= 'A' && plain <= 'Z') || plain == key::Space);
    if (!printable || sort_ < 1) return Benign;
    keycode = plain;
    const auto& s = sorts_[static_cast<std::size_t>(sort_ - 1)];
    if (s.locator == Locator::Step && !s.locator_field.empty()) {
        step_to_row_starting(s.locator_field, s.locator_picture, static_cast<char>(keycode));
        return Notify;
    }
    if (s.locator == Locator::Step) {
        locate_text(std::string(1, static_cast<char>(keycode)));
        return Notify;
    }
    if (s.locator == Locator::Incremental) {
        set_locator_text(incremental_ + static_cast<char>(keycode));
        locate_text(incremental_);
        return Notify;
    }
    return Benign;
}

int BrowseList::take_event(WindowManager& w, const EventRecord& e) {
    (void)w;
    if (e.field == list_control_) {
        switch (e.event) {
            case event::ScrollUp:
            case event::ScrollDown:
            case event::PageUp:
            case event::PageDown:
            case event::ScrollTop:
            case event::ScrollBottom:
                move(e.event);
                return Benign;
            case event::ScrollDrag:
                if (!loaded_) reset_from_file();
                follow([&] { show_from(list().shown_from); });
                return Benign;
            case event::AlertKey:
                return take_key(e.keycode);
            case event::NewSelection:
                take_new_selection(e.keycode);
                return Benign;
            default:
                return Benign;
        }
    }
    if (e.event == event::Accepted && e.field) {
        if (e.field == insert_)
            ask(InsertRecord);
        else if (e.field == change_)
            ask(ChangeRecord);
        else if (e.field == delete_)
            ask(DeleteRecord);
        else if (e.field == select_)
            select_current();
        else if (send_to_ && e.field == send_to_)
            send_to();
        else if (sort_ >= 1) {
            const auto& s = sorts_[static_cast<std::size_t>(sort_ - 1)];
            if (s.locator == Locator::Entry && e.field == s.locator_control)
                locate_text(clip(manager_.window().control(e.field).text));
            if (e.field == s.locator_control && s.locator == Locator::Incremental) {
                set_locator_text(clip(manager_.window().control(e.field).text));  // typed into its entry
                if (!incremental_.empty()) locate_text(incremental_);
            }
        }
    }
    return Benign;
}

void BrowseList::reset(bool force) {
    const bool order_changed = set_sort(0);
    const auto values = reset_values();
    bool changed = values.size() != last_reset_values_.size();
    for (std::size_t i = 0; !changed && i < values.size(); ++i)
        changed = values[i].is_text() != last_reset_values_[i].is_text() ||
                  !same_value(values[i], last_reset_values_[i]);
    auto& w = manager_.window();
    if (!loaded_ || force || order_changed || changed || waiting_) {
        if (order_changed || changed) loaded_ = false;
        waiting_ = !reads_now();
        if (!waiting_) {
            reset_from_file();
        } else if (!loaded_) {
            queue_.clear();
            list().choice = 0;
            if (count_display_ && !w.really_hidden(count_display_)) {
                record_count_ = 0;
                record_count_text_ = count_text(0);
                w.control(count_display_).text = record_count_text_;
            }
        }
    }
    if (count_stale_ && !w.really_hidden(count_display_)) reset_from_view();
    if (send_to_) w.control(send_to_).disabled = queue_.empty();
    if (select_) w.control(select_).hidden = manager_.original_request != SelectRecord;
    if (manager_.original_request == ViewRecord)
        for (int c : {insert_, change_, delete_})
            if (c) w.control(c).disabled = true;
}

void BrowseList::set_alerts() {
    auto& keys = list().alerted_keys;
    for (int k : {key::Insert, key::Delete, key::Enter, key::Up, key::Down, key::PgUp, key::PgDn, key::Home,
                  key::End})
        if (!list().alerted(k)) keys.push_back(k);
    for (int k = '0'; k <= 'Z'; ++k)
        if ((k <= '9' || k >= 'A') && !list().alerted(k)) keys.push_back(k);
    if (!list().alerted(key::Space)) keys.push_back(key::Space);
    // a capital typed with Shift locates as the letter does; Backspace edits the text typed
    for (int k = 'A'; k <= 'Z'; ++k)
        if (!list().alerted(key::Shift + k)) keys.push_back(key::Shift + k);
    if (!list().alerted(key::Shift + key::Space)) keys.push_back(key::Shift + key::Space);
    const bool incremental = std::any_of(sorts_.begin(), sorts_.end(),
                                         [](const Sort& s) { return s.locator == Locator::Incremental; });
    if (incremental && !list().alerted(key::Backspace)) keys.push_back(key::Backspace);
}

}  // namespace qal::framework

#include "platform/framework/view_source.h"

#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/view_manager.h"
#include "platform/framework/file_record.h"
#include "platform/runtime/diagnostic_log.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::framework {

using data::Level;

namespace {

constexpr std::size_t kRememberedRows = 4096;

std::string_view prefix_of(std::string_view name) {
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

}  // namespace

ViewSource::ViewSource(data::FileManager& primary)
    : primary_(primary), owned_(std::make_unique<data::View>(primary)), view_(owned_.get()) {}

ViewSource::ViewSource(data::FileManager& primary, data::View& view)
    : primary_(primary), view_(&view), joined_(true) {}

bool ViewSource::join(data::FileManager& file,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> links,
                      bool inner) {
    if (view_->Join(file, links, inner) != Level::Benign) return false;
    joined_ = true;
    return true;
}

ViewSource::~ViewSource() {
    if (open_) view_->Close();
}

std::int64_t ViewSource::rows_read() const {
    return view_->RowsRead();
}

std::string ViewSource::name() const {
    return primary_.name();
}

bool ViewSource::open() {
    if (!open_) open_ = view_->Open() == Level::Benign;
    if (!open_) tell_read_error();
    return open_;
}

void ViewSource::tell_read_error() {
    if (!last_read_failed()) return;
    // Once per failure: a list reads again on every refresh.
    const std::string what = std::to_string(data::errorcode()) + " " + data::error();
    if (what == read_error_told_) return;
    read_error_told_ = what;
    tell_read_failure(primary_.name(), kListConnectionLostText);
}

bool ViewSource::set_order(const SortOrder& order) {
    const std::string prefix = upper(primary_.prefix());
    std::vector<std::string> fields;
    if (!order.key.empty()) {
        std::string_view key = order.key;
        if (const auto p = prefix_of(key); !p.empty()) {
            if (upper(p) != prefix) return false;
            key.remove_prefix(p.size() + 1);
        }
        const int k = data::find_key(primary_.file(), key);
        if (k < 0) return false;
        const data::Key chosen{&primary_.file(), static_cast<std::uint16_t>(k)};
        for (const auto& part : chosen.def().parts)
            fields.push_back(prefix + ":" + upper(primary_.file().fields[part.field].name));
        view_->Order(chosen);
    } else {
        std::string text;
        for (const auto& part : order.parts) {
            std::string field =
                part.field.find(':') == std::string::npos ? prefix + ":" + part.field : part.field;
            if (!text.empty()) text += ",";
            text += part.descending ? "-" : "+";
            text += part.upper ? "UPPER(" + field + ")" : field;
            fields.push_back(upper(field));
        }
        if (view_->Order(text) != Level::Benign) return false;
    }
    order_fields_ = std::move(fields);
    joined_order_ = false;
    for (const auto& f : order_fields_) joined_order_ = joined_order_ || prefix_of(f) != prefix;
    joined_values_.clear();
    apply_range();
    return true;
}

void ViewSource::set_range(std::vector<RangeLimit> limits) {
    for (auto& l : limits) l.field = upper(l.field);
    range_ = std::move(limits);
    apply_range();
}

// Limits on the leading order components go to the database; any others are checked per row.
void ViewSource::apply_range() {
    std::vector<Value> equal;
    std::optional<RangeLimit> between;
    std::vector<bool> used(range_.size(), false);
    for (const auto& field : order_fields_) {
        std::size_t i = 0;
        while (i < range_.size() && (used[i] || range_[i].field != field)) ++i;
        if (i == range_.size()) break;
        used[i] = true;
        if (same_value(range_[i].low, range_[i].high) &&
            range_[i].low.is_text() == range_[i].high.is_text()) {
            equal.push_back(range_[i].low);
            continue;
        }
        between = range_[i];
        break;
    }
    extra_range_.clear();
    for (std::size_t i = 0; i < range_.size(); ++i)
        if (!used[i]) extra_range_.push_back(range_[i]);
    if (between) {
        view_->Range(std::move(equal), between->low, between->high);
    } else {
        view_->Range(std::move(equal));
    }
}

bool ViewSource::in_extra_range() const {
    for (const auto& l : extra_range_) {
        const auto v = value(l.field);
        if (!v || compare_values(*v, l.low) < 0 || compare_values(*v, l.high) > 0) return false;
    }
    return true;
}

void ViewSource::remember_joined(RowId id) {
    if (!joined_order_) return;
    if (joined_values_.size() >= kRememberedRows) joined_values_.clear();
    std::vector<Value> values;
    for (const auto& f : order_fields_) values.push_back(value(f).value_or(Value()));
    joined_values_[id] = std::move(values);
}

// The order values of a row: read again from the file (it may have been changed since it was
// shown), joined components as they were when it was shown.
std::optional<std::vector<Value>> ViewSource::position_of(RowId id) {
    const auto remembered = joined_values_.find(id);
    if (primary_.Reget(id) != Level::Benign) {
        tell_read_error();
        if (remembered != joined_values_.end()) return remembered->second;
        return std::nullopt;
    }
    const std::string prefix = upper(primary_.prefix());
    std::vector<Value> values;
    for (std::size_t i = 0; i < order_fields_.size(); ++i) {
        const auto& f = order_fields_[i];
        if (prefix_of(f) == prefix || remembered == joined_values_.end()) {
            values.push_back(value(f).value_or(Value()));
        } else {
            values.push_back(remembered->second[i]);
        }
    }
    return values;
}

void ViewSource::read(const Start& start, const std::function<bool(RowId)>& visit) {
    if (!open()) return;
    bool backwards = false;
    switch (start.from) {
        case From::First:
            view_->Reset();
            break;
        case From::Last:
            view_->Reset();
            backwards = true;
            break;
        case From::At:
        case From::After:
        case From::Before: {
            backwards = start.from == From::Before;
            auto values = start.id > 0 ? position_of(start.id) : std::nullopt;
            if (!values) {
                view_->Reset();  // the row is gone and was never shown: from the end it reads towards
                break;
            }
            // Row numbers end every order, so "after the row before id" starts at id itself.
            view_->ResetFrom(std::move(*values), start.from == From::At ? start.id - 1 : start.id);
            break;
        }
        case From::Locate: {
            auto key = start.key;
            if (key.size() > order_fields_.size()) key.resize(order_fields_.size());
            view_->ResetFrom(std::move(key));
            break;
        }
    }
    visited_.reset();
    reading_ = true;
    for (;;) {
        if ((backwards ? view_->Previous() : view_->Next()) != Level::Benign) {
            tell_read_error();
            break;
        }
        const RowId id = view_->Position();
        visited_ = id;
        if (!in_extra_range()) continue;
        remember_joined(id);
        if (!visit(id)) break;
    }
    reading_ = false;
    position_after_read_ = primary_.Position();
}

bool ViewSource::load(RowId id) {
    visited_.reset();
    if (!open()) return false;
    if (joined_) {
        // Through the view first so joined buffers hold the row's joined rows.
        auto values = position_of(id);
        if (!values) return false;
        view_->ResetFrom(std::move(*values), id - 1);
        (void)view_->Next();
    }
    // Then the file itself, so that a change or delete writes exactly this row.
    if (primary_.Reget(id) == Level::Benign) return true;
    tell_read_error();
    return false;
}

std::optional<Value> ViewSource::value(std::string_view field) const {
    const auto prefix = prefix_of(field);
    if (prefix.empty()) return primary_.Get(field);
    if (const auto* m = data::find_file_manager(prefix)) return m->Get(field);
    return std::nullopt;
}

bool ViewSource::prime(std::string_view field, const Value& value) {
    const auto prefix = prefix_of(field);
    if (prefix.empty()) return primary_.Put(field, value);
    if (auto* m = data::find_file_manager(prefix)) return m->Put(field, value);
    return false;
}

// The one place lists count a data file: the view's range (and its own filter) apply, the list's
// filter does not.
std::optional<std::int64_t> ViewSource::count() {
    if (!open()) return std::int64_t{0};
    // The database counts when nothing needs a row read to decide (a range on unkeyed fields does).
    if (extra_range_.empty())
        if (const std::int64_t n = view_->Records(); n >= 0) return n;
    std::int64_t n = 0;
    view_->Reset();
    visited_.reset();
    while (view_->Next() == Level::Benign)
        if (in_extra_range()) ++n;
    if (data::errorcode() != data::kRecordNotAvailable) {
        tell_read_error();
        return std::nullopt;
    }
    return n;
}

std::vector<Value> ViewSource::order_values() const {
    std::vector<Value> values;
    for (const auto& f : order_fields_) values.push_back(value(f).value_or(Value()));
    return values;
}

// Counted by the database alone: a range it cannot decide would need rows read into the buffers.
std::optional<ListPlace> ViewSource::place(const std::vector<Value>& order, RowId id) {
    if (!open_ || !extra_range_.empty() || order.size() != order_fields_.size()) return std::nullopt;
    const std::int64_t before = view_->RecordsBefore(order, id);
    if (before < 0) return std::nullopt;
    const std::int64_t total = view_->Records();
    if (total < before) return std::nullopt;
    return ListPlace{before, total};
}

std::optional<RowId> ViewSource::buffer_row() const {
    if (reading_) return visited_;
    if (visited_ && primary_.Position() == position_after_read_) return visited_;
    if (primary_.Position() > 0) return primary_.Position();
    return std::nullopt;
}

}  // namespace qal::framework

#include "platform/data/field_table.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/runtime/text.h"

namespace qal::data {
namespace detail {

namespace {
__int128 pow10(int n) {
    __int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// A wide figure at or below its field's places whose digits at those places fit 64 bits (nearly
// every one a posting writes): its text as Decimal::to_string(places) gives it, from the scaled
// integer, without the 128-bit rounding and digit loop. False when it is not such a figure.
bool wide_text_as_stored(const Decimal& d, const FieldDef& f, std::string& text) {
    constexpr std::uint64_t kBelow = power_of_ten(19);
    if (f.size < 19 || f.places > 18 || d.scale() < 0 || d.scale() > f.places) return false;
    const __int128 m = d.mantissa();
    const auto mag = static_cast<unsigned __int128>(m < 0 ? -m : m);
    if (mag >= kBelow) return false;
    const unsigned __int128 scaled = mag * power_of_ten(f.places - d.scale());
    if (scaled >= kBelow) return false;  // 19 digits at most: within any wide field's width
    auto v = static_cast<std::uint64_t>(scaled);
    char buf[24];
    char* p = buf + sizeof buf;
    for (int k = 0; k < f.places; ++k, v /= 10) *--p = static_cast<char>('0' + v % 10);
    if (f.places > 0) *--p = '.';
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (m < 0) *--p = '-';
    text.assign(p, static_cast<std::size_t>(buf + sizeof buf - p));
    return true;
}
}  // namespace

void decimal_to_cell(const Decimal& d, const FieldDef& f, Cell& out, std::string& scratch) {
    if (std::int64_t scaled; scaled_as_stored(d, f, scaled)) {  // the usual figure
        out = Cell::of(scaled);
        return;
    }
    if (f.decimal_as_text() && wide_text_as_stored(d, f, scratch)) {
        out = Cell::of_text(scratch);
        return;
    }
    const Decimal s = d.stored(f.size ? f.size : Decimal::kMaxDigits, f.places);
    if (s.overflowed()) {  // never a wrapped or zero number: the NOT NULL column refuses it
        out = Cell{};
        return;
    }
    if (f.decimal_as_text()) {
        scratch = s.to_string(f.places);
        out = Cell::of_text(scratch);
        return;
    }
    __int128 m = s.mantissa();
    const int shift = f.places - s.scale();
    m = shift >= 0 ? m * pow10(shift) : m / pow10(-shift);
    out = Cell::of(static_cast<std::int64_t>(m));
}

Decimal decimal_from_cell(const FieldDef& f, const Cell& in) {
    switch (in.kind) {
        case Cell::Kind::Integer:
            return f.decimal_as_text() ? Decimal(in.integer) : Decimal::from_parts(in.integer, f.places);
        case Cell::Kind::Text:
        case Cell::Kind::Blob:
            return Decimal::parse(in.text).value_or(Decimal());
        case Cell::Kind::Real:
            return Decimal::from_double(in.real, f.places);
        case Cell::Kind::Null:
            break;
    }
    return Decimal();
}

void decimal_element_to_cell(const Decimal& d, const FieldDef& f, Cell& out) {
    // Wide decimals need text that outlives the call; a small ring keeps one row's worth.
    thread_local std::array<std::string, 64> ring;
    thread_local std::size_t next = 0;
    std::string& scratch = ring[next++ % ring.size()];
    decimal_to_cell(d, f, out, scratch);
}

}  // namespace detail

namespace {

std::string_view strip_prefix(std::string_view name) {
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// "Rates[2]" -> ("Rates", 1); "Name" -> ("Name", 0). Bad subscripts give -1.
std::pair<std::string_view, int> split_subscript(std::string_view name) {
    const auto open = name.find('[');
    if (open == std::string_view::npos) return {name, 0};
    if (name.back() != ']') return {name, -1};
    int n = 0;
    const auto digits = name.substr(open + 1, name.size() - open - 2);
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || p != digits.data() + digits.size() || n < 1) return {name.substr(0, open), -1};
    return {name.substr(0, open), n - 1};
}

// Field names folded to upper case, per file, for the by-name access of wide records.
struct FoldedHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
using FieldIndex = std::unordered_map<std::string, int, FoldedHash, std::equal_to<>>;

std::string_view fold(std::string_view name, std::array<char, 96>& out) {
    if (name.size() > out.size()) return {};
    for (std::size_t i = 0; i < name.size(); ++i)
        out[i] = (name[i] >= 'a' && name[i] <= 'z') ? static_cast<char>(name[i] - 'a' + 'A') : name[i];
    return {out.data(), name.size()};
}

const FieldIndex& field_index(const FileDef& file) {
    // Built for the file's field table; a file described anew at the same address (a layout
    // declared inside a function) gets its own.
    struct Built {
        const FieldDef* fields = nullptr;
        std::size_t count = 0;
        FieldIndex index;
    };
    thread_local std::unordered_map<const FileDef*, Built> indexes;
    Built& b = indexes[&file];
    if (b.fields != file.fields.data() || b.count != file.fields.size()) {
        b.fields = file.fields.data();
        b.count = file.fields.size();
        b.index.clear();
        std::array<char, 96> buf;
        for (std::size_t i = 0; i < file.fields.size(); ++i) {
            const std::string_view n = fold(file.fields[i].name, buf);
            if (!n.empty()) b.index.emplace(std::string(n), static_cast<int>(i));  // the first of a name wins
        }
    }
    return b.index;
}

}  // namespace

int find_field(const FileDef& file, std::string_view name) {
    name = strip_prefix(name);
    std::array<char, 96> buf;
    const std::string_view folded = fold(name, buf);
    if (!folded.empty()) {
        const FieldIndex& index = field_index(file);
        const auto it = index.find(folded);
        return it == index.end() ? -1 : it->second;
    }
    for (std::size_t i = 0; i < file.fields.size(); ++i)
        if (iequal(file.fields[i].name, name)) return static_cast<int>(i);
    return -1;
}

int find_key(const FileDef& file, std::string_view name) {
    name = strip_prefix(name);
    for (std::size_t i = 0; i < file.keys.size(); ++i)
        if (iequal(file.keys[i].name, name)) return static_cast<int>(i);
    return -1;
}

int find_element(const FileDef& file, std::string_view name, int& element) {
    auto [base, index] = split_subscript(strip_prefix(name));
    const int i = find_field(file, base);
    if (i < 0 || index < 0 || index >= file.fields[static_cast<std::size_t>(i)].dim) return -1;
    element = index;
    return i;
}

std::optional<Value> get_field(const FileDef& file, const void* record, std::string_view name) {
    int index = 0;
    const int i = find_element(file, name, index);
    if (i < 0) return std::nullopt;
    const FieldDef& f = file.fields[static_cast<std::size_t>(i)];
    return f.codec->get(f.element(record, index), f);
}

bool set_field(const FileDef& file, void* record, std::string_view name, const Value& v) {
    int index = 0;
    const int i = find_element(file, name, index);
    if (i < 0) return false;
    const FieldDef& f = file.fields[static_cast<std::size_t>(i)];
    return f.codec->set(f.element(record, index), f, v);
}

int round_to_storable(const FileDef& file, void* record, int* element) {
    // Asked before every write: each element's place in a record of the file is worked out once
    // (as for field_index, a file described anew at the same address gets its own).
    struct Place {
        std::size_t offset;
        std::uint16_t field, element;
        // A figure stored as a scaled integer: already at the field's places and within its
        // digits (10^digits, nearly every one written) it is stored as it is, told without the
        // codec's call; 0 for any other kind.
        std::uint64_t limit;
    };
    struct Plan {
        const FieldDef* fields = nullptr;
        std::size_t count = 0;
        std::vector<Place> places;
    };
    thread_local std::unordered_map<const FileDef*, Plan> plans;
    Plan& plan = plans[&file];
    if (plan.fields != file.fields.data() || plan.count != file.fields.size()) {
        plan.fields = file.fields.data();
        plan.count = file.fields.size();
        plan.places.clear();
        // Only the elements of kinds that round: the others store every value.
        for (std::size_t i = 0; i < file.fields.size(); ++i) {
            const FieldDef& f = file.fields[i];
            const bool scaled = f.codec->direct == DirectRead::Decimal && f.type == FieldType::Decimal &&
                                f.size > 0 && !f.decimal_as_text() && f.places <= f.size;
            for (int e = 0; e < f.dim && f.codec->round; ++e)
                plan.places.push_back({static_cast<std::size_t>(static_cast<char*>(f.element(record, e)) -
                                                                static_cast<char*>(record)),
                                       static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(e),
                                       scaled ? detail::power_of_ten(f.size) : 0});
        }
    }
    int first = -1;
    for (const Place& p : plan.places) {
        const FieldDef& f = file.fields[p.field];
        void* at = static_cast<char*>(record) + p.offset;
        if (p.limit != 0) {
            Decimal& d = *static_cast<Decimal*>(at);
            const __int128 m = d.mantissa();
            const auto mag = static_cast<unsigned __int128>(m < 0 ? -m : m);
            if (d.scale() == f.places && mag < p.limit) continue;
            // Fewer places (a figure left unset, a whole number): brought to the field's places
            // as the codec's round brings it, without its call.
            if (d.scale() >= 0 && d.scale() < f.places) {
                const std::uint64_t up = detail::power_of_ten(f.places - d.scale());
                if (mag < p.limit / up) {
                    d = Decimal::from_scaled(static_cast<std::int64_t>(m) * static_cast<std::int64_t>(up),
                                             f.places);
                    continue;
                }
            }
        }
        if (!f.codec->round(at, f) && first < 0) {
            first = p.field;
            if (element) *element = p.element;
        }
    }
    return first;
}

void copy_fields(const FileDef& file, void* to, const void* from, std::span<const std::uint16_t> fields) {
    for (const std::uint16_t i : fields) {
        const FieldDef& f = file.fields[i];
        for (int e = 0; e < f.dim; ++e) f.codec->copy(f.element(to, e), f.element(from, e));
    }
}

int compare_records(const FileDef& file, const void* a, const void* b) {
    for (const FieldDef& f : file.fields)
        for (int e = 0; e < f.dim; ++e)
            if (const int c = f.codec->compare(f.element(a, e), f.element(b, e))) return c;
    return 0;
}

int compare_key(const FileDef& file, const KeyDef& key, const void* a, const void* b) {
    for (const KeyPart& p : key.parts) {
        const FieldDef& f = file.fields[p.field];
        int c = 0;
        if (key.nocase() && f.type == FieldType::Text) {
            Cell x, y;
            f.codec->to_cell(f.element(a), f, x);
            f.codec->to_cell(f.element(b), f, y);
            c = text_compare(upper(x.text), upper(y.text));
        } else {
            c = f.codec->compare(f.element(a), f.element(b));
        }
        if (c) return p.descending ? -c : c;
    }
    return 0;
}

}  // namespace qal::data

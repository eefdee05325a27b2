#pragma once
// Declaration of a data file: its record buffer type, a static table of fields and keys.
// Everything else (tables and indexes, column binding, field access by name, copy, compare,
// clear) is derived from these tables.
//
//   struct PREmpRecord { std::uint32_t EmployeeID = 0; FixedString<20> LastName; ... };
//   inline constexpr data::FieldDef PREmp_fields[] = {
//       data::field<&PREmpRecord::EmployeeID>("EmployeeID", data::FieldType::ULong),
//       data::field<&PREmpRecord::LastName>("LastName", data::FieldType::Text, 20)};
//
// A field declared as std::array<T, N> is an array of N elements (columns Name_1 .. Name_N).
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/runtime/value.h"

namespace qal::data {

class FileManager;

enum class FieldType : std::uint8_t { Text, Byte, Short, UShort, Long, ULong, Decimal, Real, Date, Time };

// One column value on its way to or from the database. Texts point into the record buffer or
// into the database's row, so a Cell lives no longer than the call that made it.
struct Cell {
    enum class Kind : std::uint8_t { Null, Integer, Real, Text, Blob };  // Blob: bytes in text
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;
    static Cell of(std::int64_t v) { return Cell{Kind::Integer, v, 0, {}}; }
    static Cell of_real(double v) { return Cell{Kind::Real, 0, v, {}}; }
    static Cell of_text(std::string_view v) { return Cell{Kind::Text, 0, 0, v}; }
    static Cell of_blob(std::string_view v) { return Cell{Kind::Blob, 0, 0, v}; }
    bool textual() const { return kind == Kind::Text || kind == Kind::Blob; }
};

struct FieldDef;

// The element types a row loop may fill straight from the engine's usual value of the column (a
// whole number for numbers and scaled decimals, a real for reals), without a Cell and the codec's
// call; any other value goes through from_cell.
enum class DirectRead : std::uint8_t {
    None,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Real,
    Decimal
};

// How one element type is stored, read and shown; one static instance per type.
struct Codec {
    void (*to_cell)(const void* element, const FieldDef& f, Cell& out);
    void (*from_cell)(void* element, const FieldDef& f, const Cell& in);
    Value (*get)(const void* element, const FieldDef& f);
    // false, the element unchanged, for a number the field cannot hold.
    bool (*set)(void* element, const FieldDef& f, const Value& v);
    // false when the element holds what the field cannot store (an overflowed decimal).
    bool (*storable)(const void* element, const FieldDef& f);
    int (*compare)(const void* a, const void* b);
    // Rounds the element in place to the field's places; false, unchanged, when it cannot
    // store the result. Null for kinds that need no rounding, which store every value.
    bool (*round)(void* element, const FieldDef& f);
    // The element as it is, into another of the same field.
    void (*copy)(void* to, const void* from);
    DirectRead direct = DirectRead::None;
    // Decimals: the type's digits and places (0 digits: any number of either).
    std::uint8_t digits = 0;
    std::uint8_t places = 0;
    // The element is its bytes: copied as they are, as copy would.
    bool bytes = false;
    // Texts: the width, and the string holding an element's text, which a text read within the
    // width becomes as it is.
    std::uint16_t text_width = 0;
    std::string* (*text_held)(void* element) = nullptr;
};

struct FieldDef {
    std::string_view name;  // without prefix: "EmployeeID"
    FieldType type = FieldType::Long;
    std::uint16_t size = 0;   // text width, decimal digits
    std::uint8_t places = 0;  // decimal places
    std::uint16_t dim = 1;    // array elements
    std::uint16_t element_size = 0;
    void* (*address)(void* record) = nullptr;
    const Codec* codec = nullptr;

    void* element(void* record, int index = 0) const {
        return static_cast<char*>(address(record)) + static_cast<std::size_t>(index) * element_size;
    }
    const void* element(const void* record, int index = 0) const {
        return element(const_cast<void*>(record), index);
    }
    // Decimals of up to 18 digits are stored as scaled integers, wider ones as exact text.
    bool decimal_as_text() const { return type == FieldType::Decimal && size > 18; }
};

enum KeyFlag : std::uint8_t {
    kDuplicates = 0,
    kUnique = 1,
    kNoCase = 2,      // texts of the key compare without regard to case
    kAutoNumber = 4,  // the last component is numbered on prime and insert
};

struct KeyPart {
    std::uint16_t field = 0;
    bool descending = false;
};

struct KeyDef {
    std::string_view name;  // without prefix: "KEYEMPLOYEEID"
    std::span<const KeyPart> parts;
    std::uint8_t flags = kDuplicates;
    bool unique() const { return flags & kUnique; }
    bool nocase() const { return flags & kNoCase; }
    bool autonumber() const { return flags & kAutoNumber; }
};

struct RecordOps {
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;
    void (*clear)(void*) = nullptr;
    // Moves from a record no longer wanted: its texts are left empty, its other fields as they were.
    void (*take)(void* to, void* from) = nullptr;
};

struct FileDef {
    std::string_view name;    // "PREmp": also the table's name
    std::string_view prefix;  // "PRE"
    std::span<const FieldDef> fields;
    std::span<const KeyDef> keys;
    RecordOps ops;
    FileManager& (*access)() = nullptr;  // the calling thread's file manager of the file
};

// A key of a file, as module code names it: PRE_KEYEMPLOYEEID.
struct Key {
    const FileDef* file = nullptr;
    std::uint16_t index = 0;
    const KeyDef& def() const { return file->keys[index]; }
};

// ----- codecs -----
namespace detail {

template <class T>
struct element_of {
    using type = T;
    static constexpr std::uint16_t dim = 1;
};
template <class T, std::size_t N>
struct element_of<std::array<T, N>> {
    using type = T;
    static constexpr std::uint16_t dim = static_cast<std::uint16_t>(N);
};

template <class M>
struct member_traits;
template <class C, class T>
struct member_traits<T C::*> {
    using record = C;
    using type = T;
};

template <class T>
int three_way(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <class T>
void copy_element(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class T>
struct IntegerCodec {
    static void to_cell(const void* e, const FieldDef&, Cell& out) {
        out = Cell::of(static_cast<std::int64_t>(*static_cast<const T*>(e)));
    }
    static void from_cell(void* e, const FieldDef&, const Cell& in) {
        std::int64_t v = in.kind == Cell::Kind::Integer ? in.integer
                         : in.kind == Cell::Kind::Real  ? static_cast<std::int64_t>(in.real)
                         : in.textual()                 ? text_number(in.text).to_int64()
                                                        : 0;
        *static_cast<T*>(e) = static_cast<T>(v);
    }
    static Value get(const void* e, const FieldDef&) {
        return Value(Decimal(static_cast<std::int64_t>(*static_cast<const T*>(e))));
    }
    static bool set(void* e, const FieldDef&, const Value& v) {
        // Places are cut as the runtime's integer stores do; a number beyond the type's range
        // is refused rather than wrapped.
        const Decimal d = v.as_decimal().truncated(0);
        if (d.overflowed() || d < Decimal(static_cast<std::int64_t>(std::numeric_limits<T>::min())) ||
            d > Decimal(static_cast<std::int64_t>(std::numeric_limits<T>::max())))
            return false;
        *static_cast<T*>(e) = static_cast<T>(d.to_int64());
        return true;
    }
    static bool storable(const void*, const FieldDef&) { return true; }
    static int compare(const void* a, const void* b) {
        return three_way(*static_cast<const T*>(a), *static_cast<const T*>(b));
    }
    static constexpr DirectRead direct() {
        constexpr bool s = std::is_signed_v<T>;
        if (std::is_same_v<T, bool>) return DirectRead::None;
        switch (sizeof(T)) {
            case 1:
                return s ? DirectRead::Int8 : DirectRead::UInt8;
            case 2:
                return s ? DirectRead::Int16 : DirectRead::UInt16;
            case 4:
                return s ? DirectRead::Int32 : DirectRead::UInt32;
            case 8:
                return s ? DirectRead::Int64 : DirectRead::UInt64;
        }
        return DirectRead::None;
    }
    static constexpr Codec codec{&to_cell, &from_cell,       &get,     &set, &storable, &compare,
                                 nullptr,  &copy_element<T>, direct(), 0,    0,         true};
};

struct RealCodec {
    static void to_cell(const void* e, const FieldDef&, Cell& out) {
        out = Cell::of_real(*static_cast<const double*>(e));
    }
    static void from_cell(void* e, const FieldDef&, const Cell& in) {
        *static_cast<double*>(e) = in.kind == Cell::Kind::Real      ? in.real
                                   : in.kind == Cell::Kind::Integer ? static_cast<double>(in.integer)
                                   : in.textual()                   ? text_number(in.text).to_double()
                                                                    : 0.0;
    }
    static Value get(const void* e, const FieldDef&) { return Value(*static_cast<const double*>(e)); }
    static bool set(void* e, const FieldDef&, const Value& v) {
        *static_cast<double*>(e) = v.as_real();
        return true;
    }
    static bool storable(const void*, const FieldDef&) { return true; }
    static int compare(const void* a, const void* b) {
        return three_way(*static_cast<const double*>(a), *static_cast<const double*>(b));
    }
    static constexpr Codec codec{&to_cell,         &from_cell, &get,    &set,
                                 &storable,        &compare,   nullptr, &copy_element<double>,
                                 DirectRead::Real, 0,          0,       true};
};

// Decimal cells: scaled integers (value * 10^places), or text for fields wider than 18 digits.
void decimal_to_cell(const Decimal& d, const FieldDef& f, Cell& out, std::string& scratch);
Decimal decimal_from_cell(const FieldDef& f, const Cell& in);

void decimal_element_to_cell(const Decimal& d, const FieldDef& f, Cell& out);

constexpr std::uint64_t power_of_ten(int digits) {
    std::uint64_t p = 1;
    for (int i = 0; i < digits; ++i) p *= 10;
    return p;
}

// |v| < 10^Digits; the bound worked out when compiled (this runs for every number column read).
template <int Digits>
constexpr bool within_digits(std::int64_t v) {
    if constexpr (Digits >= 19) {
        return true;
    } else {
        constexpr std::uint64_t limit = power_of_ten(Digits);
        const std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        return mag < limit;
    }
}

// A figure at or below the field's places and within its width (a figure set through its field
// or read, a zero left unset): the scaled integer Decimal::stored gives, told without the call.
// Asked for every figure of every row written.
inline bool scaled_as_stored(const Decimal& d, const FieldDef& f, std::int64_t& scaled) {
    // Static: a constant table local to the call is built on the stack at every call.
    static constexpr auto powers = [] {
        std::array<std::uint64_t, 19> p{};
        for (int i = 0; i < 19; ++i) p[static_cast<std::size_t>(i)] = power_of_ten(i);
        return p;
    }();
    if (f.size == 0 || f.size > 18 || f.places > f.size || d.scale() < 0 || d.scale() > f.places)
        return false;
    const __int128 m = d.mantissa();
    auto mag = static_cast<unsigned __int128>(m < 0 ? -m : m);
    if (mag >= powers[f.size]) return false;
    mag *= powers[static_cast<std::size_t>(f.places - d.scale())];
    if (mag >= powers[f.size]) return false;
    scaled = m < 0 ? -static_cast<std::int64_t>(mag) : static_cast<std::int64_t>(mag);
    return true;
}

// D: Decimal or DecimalField<P, S>.
template <class D>
struct DecimalCodec {
    static const Decimal& of(const void* e) { return *static_cast<const D*>(e); }
    static void to_cell(const void* e, const FieldDef& f, Cell& out) {
        decimal_element_to_cell(of(e), f, out);
    }
    static void from_cell(void* e, const FieldDef& f, const Cell& in) {
        // The usual cell: a scaled integer at the field's places (and within its width), taken as it is.
        if (in.kind == Cell::Kind::Integer && !f.decimal_as_text() && f.places <= Decimal::kMaxScale) {
            if constexpr (std::is_same_v<D, Decimal>) {
                *static_cast<D*>(e) = Decimal::from_scaled(in.integer, f.places);
                return;
            } else if (f.places == D::places && within_digits<D::digits>(in.integer)) {
                static_cast<Decimal&>(*static_cast<D*>(e)) = Decimal::from_scaled(in.integer, f.places);
                return;
            }
        }
        *static_cast<D*>(e) = decimal_from_cell(f, in);
    }
    static Value get(const void* e, const FieldDef&) { return Value(of(e)); }
    static bool set(void* e, const FieldDef& f, const Value& v) {
        const Decimal d = v.as_decimal().stored(f.size ? f.size : Decimal::kMaxDigits, f.places);
        if (d.overflowed()) return false;
        *static_cast<D*>(e) = d;
        return true;
    }
    static bool storable(const void* e, const FieldDef& f) {
        std::int64_t scaled;
        return scaled_as_stored(of(e), f, scaled) ||
               of(e).fits(f.size ? f.size : Decimal::kMaxDigits, f.places);
    }
    static int compare(const void* a, const void* b) {
        const auto c = of(a) <=> of(b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    static bool round(void* e, const FieldDef& f) {
        if (std::int64_t scaled; scaled_as_stored(of(e), f, scaled)) {
            if (of(e).scale() != f.places)
                static_cast<Decimal&>(*static_cast<D*>(e)) = Decimal::from_scaled(scaled, f.places);
            return true;
        }
        const Decimal d = of(e).stored(f.size ? f.size : Decimal::kMaxDigits, f.places);
        if (d.overflowed()) return false;
        static_cast<Decimal&>(*static_cast<D*>(e)) = d;
        return true;
    }
    static constexpr std::uint8_t type_digits() {
        if constexpr (std::is_same_v<D, Decimal>) {
            return 0;
        } else {
            return static_cast<std::uint8_t>(D::digits);
        }
    }
    static constexpr std::uint8_t type_places() {
        if constexpr (std::is_same_v<D, Decimal>) {
            return 0;
        } else {
            return static_cast<std::uint8_t>(D::places);
        }
    }
    static constexpr Codec codec{&to_cell,      &from_cell,       &get,
                                 &set,          &storable,        &compare,
                                 &round,        &copy_element<D>, DirectRead::Decimal,
                                 type_digits(), type_places(),    std::is_trivially_copyable_v<D>};
};

template <std::size_t N>
struct TextCodec {
    using S = FixedString<N>;
    static void to_cell(const void* e, const FieldDef&, Cell& out) {
        std::string_view v = static_cast<const S*>(e)->view();
        while (!v.empty() && v.back() == ' ') v.remove_suffix(1);  // stored without trailing blanks
        out = Cell::of_text(v);
    }
    static void from_cell(void* e, const FieldDef&, const Cell& in) {
        S& s = *static_cast<S*>(e);
        if (in.textual()) {
            s.assign(in.text);
        } else if (in.kind == Cell::Kind::Integer) {
            s.assign(std::to_string(in.integer));
        } else {
            s.assign(std::string_view());
        }
    }
    static Value get(const void* e, const FieldDef&) { return Value(static_cast<const S*>(e)->str()); }
    static bool set(void* e, const FieldDef&, const Value& v) {
        static_cast<S*>(e)->assign(v.as_text());  // cut to the width, as assignment does
        return true;
    }
    static bool storable(const void*, const FieldDef&) { return true; }
    static int compare(const void* a, const void* b) {
        return text_compare(static_cast<const S*>(a)->view(), static_cast<const S*>(b)->view());
    }
    static std::string* held(void* e) { return &static_cast<S*>(e)->held(); }
    static constexpr Codec codec{&to_cell,
                                 &from_cell,
                                 &get,
                                 &set,
                                 &storable,
                                 &compare,
                                 nullptr,
                                 &copy_element<S>,
                                 DirectRead::None,
                                 0,
                                 0,
                                 false,
                                 static_cast<std::uint16_t>(N),
                                 &held};
};

template <class T>
constexpr const Codec* codec_for() {
    if constexpr (std::is_base_of_v<Decimal, T>) {
        return &DecimalCodec<T>::codec;
    } else if constexpr (std::is_same_v<T, double>) {
        return &RealCodec::codec;
    } else if constexpr (std::is_integral_v<T>) {
        return &IntegerCodec<T>::codec;
    } else {
        return &TextCodec<T::width>::codec;
    }
}

template <auto Member>
void* member_address(void* record) {
    using R = typename member_traits<decltype(Member)>::record;
    return &(static_cast<R*>(record)->*Member);
}

}  // namespace detail

// One entry of a field table. size: text width or decimal digits; places: decimal places.
template <auto Member>
constexpr FieldDef field(std::string_view name, FieldType type, int size = 0, int places = 0) {
    using M = typename detail::member_traits<decltype(Member)>::type;
    using E = typename detail::element_of<M>::type;
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = static_cast<std::uint16_t>(size);
    f.places = static_cast<std::uint8_t>(places);
    f.dim = detail::element_of<M>::dim;
    f.element_size = static_cast<std::uint16_t>(sizeof(E));
    f.address = &detail::member_address<Member>;
    f.codec = detail::codec_for<E>();
    return f;
}

template <class R>
constexpr RecordOps record_ops() {
    return RecordOps{
        []() -> void* { return new R(); },
        [](void* p) { delete static_cast<R*>(p); },
        [](void* to, const void* from) { *static_cast<R*>(to) = *static_cast<const R*>(from); },
        [](void* p) { *static_cast<R*>(p) = R(); },
        [](void* to, void* from) { *static_cast<R*>(to) = std::move(*static_cast<R*>(from)); },
    };
}

// ----- whole-buffer and by-name access -----

// Index of a field by name ("LastName" or "PRE:LastName", any case); -1 when there is none.
int find_field(const FileDef& file, std::string_view name);
int find_key(const FileDef& file, std::string_view name);
// Field index of "EmployeeID" or "Rates[2]" (1-based element, given back 0-based); -1 for an
// unknown name or an element the field has not.
int find_element(const FileDef& file, std::string_view name, int& element);
// "EmployeeID" or "Rates[2]" (1-based element) read and written as runtime values. set_field
// answers false, the field unchanged, for an unknown name or a number the field cannot hold.
std::optional<Value> get_field(const FileDef& file, const void* record, std::string_view name);
bool set_field(const FileDef& file, void* record, std::string_view name, const Value& v);
// Rounds every decimal element to its field's places, as the database will hold it, and
// answers the first field (and element) that cannot store its value, or -1.
int round_to_storable(const FileDef& file, void* record, int* element = nullptr);
// Those fields (by index) of one record of the file into another, every element as it is.
void copy_fields(const FileDef& file, void* to, const void* from, std::span<const std::uint16_t> fields);
// Field by field in declaration order: <0, 0, >0 as the first difference.
int compare_records(const FileDef& file, const void* a, const void* b);
// The components of a key only.
int compare_key(const FileDef& file, const KeyDef& key, const void* a, const void* b);

}  // namespace qal::data

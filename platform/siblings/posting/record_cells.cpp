#include "platform/siblings/posting/record_cells.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace qal::posting {
namespace {

using data::Cell;
Cell cell_of(const data::FieldDef& f, const void* record, int i) {
    Cell c;
    f.codec->to_cell(f.element(record, i), f, c);
    return c;
}
bool same_cell(const Cell& a, const Cell& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case Cell::Kind::Null:
            return true;
        case Cell::Kind::Integer:
            return a.integer == b.integer;
        case Cell::Kind::Real:
            return std::memcmp(&a.real, &b.real, sizeof a.real) == 0;
        default:
            return a.text == b.text;
    }
}
// Most of a line's texts are those of the line before as they are held: their cells are not made.
bool same_text(const data::FieldDef& f, const void* a, const void* b, int i) {
    if (const auto held = f.codec->text_held)
        if (*held(const_cast<void*>(f.element(a, i))) == *held(const_cast<void*>(f.element(b, i))))
            return true;
    return same_cell(cell_of(f, a, i), cell_of(f, b, i));
}
// Texts as the cells they are stored as; other fields by their bytes, which are equal only for
// equal values (bytes that differ for one value write a field that was not needed, no more).
bool same_field(const data::FieldDef& f, const void* a, const void* b) {
    if (f.type != data::FieldType::Text)
        return std::memcmp(f.element(a), f.element(b), std::size_t{f.element_size} * f.dim) == 0;
    for (int i = 0; i < f.dim; ++i)
        if (!same_text(f, a, b, i)) return false;
    return true;
}
// A cell after the same field's cell of the record before. An integer after an integer (a row
// number after the one before) is its difference, even; any other cell is its kind, odd, then its
// value.
constexpr std::uint64_t kLargestDifference = std::uint64_t{1} << 61;
void put_cell(const Cell& c, const Cell& before, SpillWriter& out) {
    if (c.kind == Cell::Kind::Integer && before.kind == Cell::Kind::Integer) {
        const auto d = static_cast<std::int64_t>(static_cast<std::uint64_t>(c.integer) -
                                                 static_cast<std::uint64_t>(before.integer));
        const std::uint64_t zigzag =
            (static_cast<std::uint64_t>(d) << 1) ^ static_cast<std::uint64_t>(d >> 63);
        if (zigzag < kLargestDifference) {
            out.unsigned_number(zigzag << 1);
            return;
        }
    }
    out.unsigned_number(std::uint64_t{static_cast<std::uint8_t>(c.kind)} << 1 | 1);
    switch (c.kind) {
        case Cell::Kind::Null:
            break;
        case Cell::Kind::Integer:
            out.signed_number(c.integer);
            break;
        case Cell::Kind::Real:
            out.packed(c.real);
            break;
        default:
            out.text(c.text);
    }
}
Cell get_cell(const Cell& before, SpillReader& in) {
    const std::uint64_t head = in.unsigned_number();
    Cell c;
    if ((head & 1) == 0) {
        if (before.kind != Cell::Kind::Integer)
            throw std::runtime_error("a spilled record holds an unknown cell");
        const std::uint64_t zigzag = head >> 1;
        const auto d = static_cast<std::int64_t>((zigzag >> 1) ^ (0 - (zigzag & 1)));
        c.kind = Cell::Kind::Integer;
        c.integer = static_cast<std::int64_t>(static_cast<std::uint64_t>(before.integer) +
                                              static_cast<std::uint64_t>(d));
        return c;
    }
    c.kind = static_cast<Cell::Kind>(head >> 1);
    switch (c.kind) {
        case Cell::Kind::Null:
            break;
        case Cell::Kind::Integer:
            c.integer = in.signed_number();
            break;
        case Cell::Kind::Real:
            c.real = in.packed<double>();
            break;
        case Cell::Kind::Text:
        case Cell::Kind::Blob:
            c.text = in.text();
            break;
        default:
            throw std::runtime_error("a spilled record holds an unknown cell");
    }
    return c;
}

// The fields that differ, as their places one after the other when they are few, else as a mask.
void put_fields(const std::vector<std::uint16_t>& differ, std::size_t fields, SpillWriter& out) {
    const std::size_t mask_bytes = (fields + 7) / 8;
    out.unsigned_number(differ.size());
    if (differ.size() < mask_bytes) {
        std::uint16_t last = 0;
        for (const std::uint16_t i : differ) {
            out.unsigned_number(i - last);
            last = i;
        }
        return;
    }
    std::vector<unsigned char> bits(mask_bytes, 0);
    for (const std::uint16_t i : differ) bits[i / 8] |= static_cast<unsigned char>(1u << (i % 8));
    for (const unsigned char c : bits) out.unsigned_number(c);
}
std::vector<std::uint16_t> get_fields(std::size_t fields, SpillReader& in) {
    const std::size_t mask_bytes = (fields + 7) / 8;
    const std::size_t n = in.unsigned_number();
    std::vector<std::uint16_t> differ;
    differ.reserve(n);
    if (n < mask_bytes) {
        std::size_t at = 0;
        for (std::size_t k = 0; k < n; ++k)
            differ.push_back(static_cast<std::uint16_t>(at += in.unsigned_number()));
    } else {
        for (std::size_t byte = 0; byte < mask_bytes; ++byte) {
            const auto bits = in.unsigned_number();
            for (std::size_t bit = 0; bit < 8; ++bit)
                if (bits >> bit & 1) differ.push_back(static_cast<std::uint16_t>(byte * 8 + bit));
        }
    }
    for (const std::uint16_t i : differ)
        if (i >= fields) throw std::runtime_error("a spilled record names a field its file does not have");
    return differ;
}

}  // namespace

void put_record(const data::FileDef& file, const void* v, const void* before, SpillWriter& out) {
    std::vector<std::uint16_t> differ;
    for (std::size_t i = 0; i < file.fields.size(); ++i)
        if (!same_field(file.fields[i], v, before)) differ.push_back(static_cast<std::uint16_t>(i));
    put_fields(differ, file.fields.size(), out);
    for (const std::uint16_t i : differ) {
        const data::FieldDef& f = file.fields[i];
        for (int e = 0; e < f.dim; ++e) put_cell(cell_of(f, v, e), cell_of(f, before, e), out);
    }
}
void get_record(const data::FileDef& file, void* v, const void* before, SpillReader& in) {
    const std::vector<std::uint16_t> differ = get_fields(file.fields.size(), in);
    const auto read = [&](const data::FieldDef& f, int e) {
        f.codec->from_cell(f.element(v, e), f, get_cell(cell_of(f, before, e), in));
    };
    // The record before whole, in one copy, then the few fields that differ from it.
    if (file.ops.copy && v != before) {
        file.ops.copy(v, before);
        for (const std::uint16_t i : differ)
            for (int e = 0; e < file.fields[i].dim; ++e) read(file.fields[i], e);
        return;
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < file.fields.size(); ++i) {
        const data::FieldDef& f = file.fields[i];
        const bool differs = next < differ.size() && differ[next] == i;
        next += differs;
        for (int e = 0; e < f.dim; ++e)
            if (differs)
                read(f, e);
            else
                f.codec->copy(f.element(v, e), f.element(before, e));
    }
}

}  // namespace qal::posting

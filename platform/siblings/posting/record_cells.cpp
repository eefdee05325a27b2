#include "platform/siblings/posting/record_cells.h"

#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace qal::posting {
namespace {

using data::Cell;

// A file's fields as the places a record holds them, worked out once per file from a record: a
// posting's lines are compared with the line before field by field, and a call to find each
// field, or its text, would cost more than the comparison. Fields other than texts that follow
// each other in the record are compared as one run of bytes first (a line is mostly as the one
// before).
struct RecordPlan {
    struct Run {
        std::size_t first, end;  // fields
        std::size_t offset, bytes;
        bool text;  // one text field
    };
    const data::FieldDef* fields = nullptr;
    std::vector<std::size_t> at;       // each field's first element
    std::vector<std::ptrdiff_t> held;  // texts: where an element's string lies in it (-1: none)
    std::vector<Run> runs;
};

const RecordPlan& plan_of(const data::FileDef& file, const void* record) {
    thread_local std::deque<RecordPlan> known;  // where a plan stays as others are added
    for (const RecordPlan& p : known)
        if (p.fields == file.fields.data()) return p;
    RecordPlan p;
    p.fields = file.fields.data();
    const auto* base = static_cast<const char*>(record);
    for (std::size_t i = 0; i < file.fields.size(); ++i) {
        const data::FieldDef& f = file.fields[i];
        const auto* first = static_cast<const char*>(f.element(record));
        const auto offset = static_cast<std::size_t>(first - base);
        p.at.push_back(offset);
        const bool text = f.type == data::FieldType::Text;
        p.held.push_back(text && f.codec->text_held
                             ? reinterpret_cast<const char*>(f.codec->text_held(const_cast<char*>(first))) -
                                   first
                             : -1);
        const std::size_t bytes = std::size_t{f.element_size} * f.dim;
        if (!text && !p.runs.empty() && !p.runs.back().text &&
            p.runs.back().offset + p.runs.back().bytes == offset) {
            p.runs.back().end = i + 1;
            p.runs.back().bytes += bytes;
        } else {
            p.runs.push_back({i, i + 1, offset, bytes, text});
        }
    }
    known.push_back(std::move(p));
    return known.back();
}

// Element i of a field whose first element is at.
const void* element_at(const data::FieldDef& f, const void* at, int i) {
    return static_cast<const char*>(at) + static_cast<std::size_t>(i) * f.element_size;
}
void* element_at(const data::FieldDef& f, void* at, int i) {
    return static_cast<char*>(at) + static_cast<std::size_t>(i) * f.element_size;
}

Cell cell_of(const data::FieldDef& f, const void* element) {
    Cell c;
    f.codec->to_cell(element, f, c);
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
// a and b: the field's first element in each record; held: where an element's string lies in it.
bool same_text(const data::FieldDef& f, const char* a, const char* b, std::ptrdiff_t held) {
    for (int i = 0; i < f.dim; ++i) {
        const auto* x = static_cast<const char*>(element_at(f, a, i));
        const auto* y = static_cast<const char*>(element_at(f, b, i));
        if (held >= 0 && *reinterpret_cast<const std::string*>(x + held) ==
                             *reinterpret_cast<const std::string*>(y + held))
            continue;
        if (!same_cell(cell_of(f, x), cell_of(f, y))) return false;
    }
    return true;
}
// The fields of v that differ from before, in field order. Texts as the cells they are stored
// as; other fields by their bytes, which are equal only for equal values (bytes that differ for
// one value write a field that was not needed, no more).
void differing_fields(const data::FileDef& file, const RecordPlan& plan, const char* v, const char* before,
                      std::vector<std::uint16_t>& differ) {
    for (const RecordPlan::Run& r : plan.runs) {
        if (r.text) {
            if (!same_text(file.fields[r.first], v + r.offset, before + r.offset, plan.held[r.first]))
                differ.push_back(static_cast<std::uint16_t>(r.first));
            continue;
        }
        if (std::memcmp(v + r.offset, before + r.offset, r.bytes) == 0) continue;
        for (std::size_t i = r.first; i < r.end; ++i) {
            const data::FieldDef& f = file.fields[i];
            if (std::memcmp(v + plan.at[i], before + plan.at[i], std::size_t{f.element_size} * f.dim) != 0)
                differ.push_back(static_cast<std::uint16_t>(i));
        }
    }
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
    const RecordPlan& plan = plan_of(file, v);
    const std::vector<std::size_t>& at = plan.at;
    const auto* vb = static_cast<const char*>(v);
    const auto* bb = static_cast<const char*>(before);
    std::vector<std::uint16_t> differ;
    differing_fields(file, plan, vb, bb, differ);
    put_fields(differ, file.fields.size(), out);
    for (const std::uint16_t i : differ) {
        const data::FieldDef& f = file.fields[i];
        for (int e = 0; e < f.dim; ++e)
            put_cell(cell_of(f, element_at(f, vb + at[i], e)), cell_of(f, element_at(f, bb + at[i], e)), out);
    }
}
void get_record(const data::FileDef& file, void* v, const void* before, SpillReader& in) {
    const std::vector<std::uint16_t> differ = get_fields(file.fields.size(), in);
    const std::vector<std::size_t>& at = plan_of(file, v).at;
    auto* vb = static_cast<char*>(v);
    const auto* bb = static_cast<const char*>(before);
    const auto read = [&](std::size_t i, int e) {
        const data::FieldDef& f = file.fields[i];
        f.codec->from_cell(element_at(f, vb + at[i], e), f,
                           get_cell(cell_of(f, element_at(f, bb + at[i], e)), in));
    };
    // The record before whole, in one copy, then the few fields that differ from it.
    if (file.ops.copy && v != before) {
        file.ops.copy(v, before);
        for (const std::uint16_t i : differ)
            for (int e = 0; e < file.fields[i].dim; ++e) read(i, e);
        return;
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < file.fields.size(); ++i) {
        const data::FieldDef& f = file.fields[i];
        const bool differs = next < differ.size() && differ[next] == i;
        next += differs;
        for (int e = 0; e < f.dim; ++e)
            if (differs)
                read(i, e);
            else
                f.codec->copy(element_at(f, vb + at[i], e), element_at(f, bb + at[i], e));
    }
}

}  // namespace qal::posting

#pragma once
// A long run's records kept on disk rather than in memory: appended one after another to a file
// of this user's private work folder that has no name from its creation (it goes with its
// descriptor, whatever way the process ends, so records with social security numbers are never
// left behind), with a small window in memory for the latest ones and for reading ahead. Read back
// by index or in order; one record may be rewritten. When no such file can be made or written,
// the records stay in memory: the run goes on, only larger. One thread at a time.
//
// SpillFile holds records of bytes; SpilledRecords<T> holds values of T through a codec, by
// default the run-length packed bytes of a trivially copyable T. Other records (strings, vectors
// of them) give a SpillCodec<T> of their own written with SpillWriter and read with SpillReader.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/decimal.h"

namespace qal {

class SpillFile {
  public:
    static constexpr std::size_t kDefaultWindow = 256 * 1024;

    // window: the bytes kept in memory for writing (and as much again for reading ahead).
    explicit SpillFile(std::size_t window = kDefaultWindow);
    ~SpillFile();
    SpillFile(SpillFile&& other) noexcept;
    SpillFile& operator=(SpillFile&& other) noexcept;
    SpillFile(const SpillFile&) = delete;
    SpillFile& operator=(const SpillFile&) = delete;

    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    void push_back(std::string_view record);
    // The bytes of record i, valid until the next call on this file.
    std::string_view at(std::size_t i) const;
    void rewrite(std::size_t i, std::string_view record);
    // No records; the file is given back.
    void clear();

    // The file's descriptor, -1 while everything fits the window or when none could be made.
    int descriptor() const { return fd_; }

  private:
    struct Place {
        std::uint64_t offset;
        std::uint32_t size;
    };
    void flush();
    void close_file();

    std::size_t window_;
    std::vector<Place> places_;
    int fd_ = -1;
    bool in_memory_ = false;     // no file could be made or written: the tail holds all that follows
    std::uint64_t on_disk_ = 0;  // bytes in the file; the tail's follow them
    std::string tail_;
    mutable std::string ahead_;  // bytes of the file from ahead_at_
    mutable std::uint64_t ahead_at_ = 0;
    mutable std::size_t last_read_ = static_cast<std::size_t>(-1);
};

// Bytes this process holds in spill files now, and the most it held since the mark was last put
// back: on a temporary folder held in memory (a tmpfs) they are memory too, so a run's peak
// counts them beside its resident memory.
std::uint64_t spilled_bytes();
std::uint64_t spilled_bytes_peak();
void reset_spilled_bytes_peak();
// Whether the spill files go to a folder held in memory.
bool spill_folder_in_memory();

// Appends a record's fields to its bytes: numbers and lengths 7 bits a byte, decimals as their
// places and mantissa. The short forms, most fields of a pay record, are written here at once.
class SpillWriter {
  public:
    explicit SpillWriter(std::string& out) : out_(out) {}
    void unsigned_number(std::uint64_t v) {
        if (v < 0x80)
            out_ += static_cast<char>(v);
        else
            long_number(v);
    }
    void signed_number(std::int64_t v);
    void text(std::string_view s) {
        if (s.size() < 0x80) {
            // The length and the bytes in one growth of the buffer.
            const std::size_t at = out_.size();
            out_.append(s.size() + 1, static_cast<char>(s.size()));
            if (!s.empty()) std::memcpy(out_.data() + at + 1, s.data(), s.size());
            return;
        }
        unsigned_number(s.size());
        out_.append(s);
    }
    void decimal(const Decimal& d) {
        const __int128 m = d.mantissa();
        if (m >= -64 && m < 64 && !d.overflowed()) {
            const char b[2] = {
                static_cast<char>(d.scale()),
                static_cast<char>(m < 0 ? -2 * static_cast<int>(m) - 1 : 2 * static_cast<int>(m))};
            out_.append(b, 2);
        } else {
            long_decimal(d);
        }
    }
    // A record's figures, each distinct one written once: a figure the record already holds
    // is one byte naming it (a decimal's own first byte is always below 0x80).
    void figure(const Decimal& d) {
        for (unsigned i = 0; i < seen_; ++i)
            if (seen_mantissa_[i] == d.mantissa() && seen_scale_[i] == d.scale()) {
                out_ += static_cast<char>(0x80 | i);
                return;
            }
        if (seen_ < kSeen) {
            seen_mantissa_[seen_] = d.mantissa();
            seen_scale_[seen_++] = static_cast<signed char>(d.scale());
        }
        decimal(d);
    }
    // A text a record repeats (a craft, a state): one it already holds is a number naming it.
    void word(std::string_view s) {
        for (unsigned i = 0; i < words_; ++i)
            if (std::string_view(out_).substr(seen_words_[i].at, seen_words_[i].size) == s) {
                unsigned_number(i + 1);
                return;
            }
        unsigned_number(0);
        text(s);
        if (words_ < kWords) seen_words_[words_++] = {out_.size() - s.size(), s.size()};
    }
    // Which of up to 64 fields differ from those of a record's earlier part (its line before, or
    // nothing): the bits, one a field, in as many bytes as the fields take.
    void mask(std::uint64_t bits, std::size_t fields);
    // n bytes, runs of one byte packed.
    void packed(const void* bytes, std::size_t n);
    template <class T>
    void packed(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        packed(&v, sizeof v);
    }

    static constexpr unsigned kSeen = 0x80;
    static constexpr unsigned kWords = 16;

  private:
    void long_number(std::uint64_t v);
    void long_decimal(const Decimal& d);
    std::string& out_;
    unsigned seen_ = 0;
    __int128 seen_mantissa_[kSeen];
    signed char seen_scale_[kSeen];
    struct Place {
        std::size_t at, size;
    };
    unsigned words_ = 0;
    Place seen_words_[kWords];  // where the texts are in the record's bytes
};

// Reads them back in the order written. Bytes that do not hold what is asked (a fault, never a
// record this file wrote) raise std::runtime_error.
class SpillReader {
  public:
    explicit SpillReader(std::string_view in) : in_(in) {}
    std::uint64_t unsigned_number() {
        if (!in_.empty() && static_cast<unsigned char>(in_.front()) < 0x80) {
            const auto v = static_cast<unsigned char>(in_.front());
            in_.remove_prefix(1);
            return v;
        }
        return long_number();
    }
    std::int64_t signed_number();
    std::string_view text() {
        if (!in_.empty()) {
            const auto n = static_cast<unsigned char>(in_.front());
            if (n < 0x80 && n < in_.size()) {
                const std::string_view s = in_.substr(1, n);
                in_.remove_prefix(n + std::size_t{1});
                return s;
            }
        }
        return long_text();
    }
    Decimal decimal() {
        if (in_.size() >= 2) {
            const auto places = static_cast<unsigned char>(in_[0]), m = static_cast<unsigned char>(in_[1]);
            if (places <= Decimal::kMaxScale && m < 0x80) {
                in_.remove_prefix(2);
                return Decimal::from_scaled((m >> 1) ^ -(m & 1), places);
            }
        }
        return long_decimal();
    }
    Decimal figure() {
        if (!in_.empty() && static_cast<unsigned char>(in_.front()) >= 0x80) {
            const unsigned i = static_cast<unsigned char>(in_.front()) & 0x7f;
            if (i >= seen_) unknown_figure();
            in_.remove_prefix(1);
            return seen_figures_[i].d;
        }
        const Decimal d = decimal();
        if (seen_ < SpillWriter::kSeen) seen_figures_[seen_++].d = d;
        return d;
    }
    std::string_view word() {
        const std::uint64_t i = unsigned_number();
        if (i == 0) {
            const std::string_view s = text();
            if (words_ < SpillWriter::kWords) seen_words_[words_++] = s;
            return s;
        }
        if (i > words_) unknown_figure();
        return seen_words_[i - 1];
    }
    std::uint64_t mask(std::size_t fields);
    void packed(void* bytes, std::size_t n);
    template <class T>
    T packed() {
        static_assert(std::is_trivially_copyable_v<T>);
        T v;
        packed(&v, sizeof v);
        return v;
    }
    bool at_end() const { return in_.empty(); }

  private:
    std::uint64_t long_number();
    std::string_view long_text();
    Decimal long_decimal();
    [[noreturn]] static void unknown_figure();
    std::string_view in_;
    // Left unset until read, so a reader costs nothing for records without figures.
    union Seen {
        Seen() {}
        Decimal d;
    };
    unsigned seen_ = 0;
    Seen seen_figures_[SpillWriter::kSeen];
    unsigned words_ = 0;
    std::string_view seen_words_[SpillWriter::kWords];  // views of the record's own bytes
};

// How a T is written to a spill file and read back. This default takes a trivially copyable T's
// own bytes; specialise it for any other record.
template <class T>
struct SpillCodec {
    static_assert(std::is_trivially_copyable_v<T>, "give the record a SpillCodec of its own");
    static void encode(const T& v, SpillWriter& out) { out.packed(v); }
    static T decode(SpillReader& in) { return in.packed<T>(); }
};

template <class T, class Codec = SpillCodec<T>>
class SpilledRecords {
  public:
    explicit SpilledRecords(std::size_t window = SpillFile::kDefaultWindow) : file_(window) {}

    std::size_t size() const { return file_.size(); }
    bool empty() const { return file_.empty(); }
    void clear() { file_.clear(); }

    void push_back(const T& v) { file_.push_back(encode(v)); }
    T operator[](std::size_t i) const { return decode(file_.at(i)); }
    T back() const { return (*this)[size() - 1]; }
    void set(std::size_t i, const T& v) { file_.rewrite(i, encode(v)); }

    class const_iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T;
        const_iterator() = default;
        const_iterator(const SpilledRecords* owner, std::size_t i) : owner_(owner), i_(i) {}
        T operator*() const { return (*owner_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++i_;
            return was;
        }
        std::size_t index() const { return i_; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }

      private:
        const SpilledRecords* owner_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    const SpillFile& file() const { return file_; }

  private:
    std::string_view encode(const T& v) {
        scratch_.clear();
        SpillWriter out(scratch_);
        Codec::encode(v, out);
        return scratch_;
    }
    static T decode(std::string_view bytes) {
        SpillReader in(bytes);
        return Codec::decode(in);
    }

    SpillFile file_;
    std::string scratch_;
};

}  // namespace qal

#include "platform/runtime/spill_records.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/runtime/files.h"

namespace qal {

namespace {

// A file of this user's private work folder that no name leads to; -1 when none can be made.
int nameless_file() {
    std::string folder = private_folder("payroll-work");
    if (folder.empty()) return -1;
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    // A file system without nameless files: the name goes at once.
    if (folder.back() != '/') folder += '/';
    std::string pattern = folder + "spill-XXXXXX";
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) (void)::unlink(pattern.c_str());
    return fd;
}

bool write_at(int fd, std::string_view bytes, std::uint64_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

void read_at(int fd, char* into, std::size_t n, std::uint64_t offset) {
    while (n > 0) {
        const ssize_t got = ::pread(fd, into, n, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0)
            throw std::system_error(got < 0 ? errno : EIO, std::generic_category(), "spilled records");
        into += got;
        n -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
}

[[noreturn]] void short_record() {
    throw std::runtime_error("spilled record cut short");
}

std::atomic<std::uint64_t> bytes_now{0}, bytes_peak{0};

void grew(std::uint64_t n) {
    const std::uint64_t now = bytes_now += n;
    std::uint64_t peak = bytes_peak.load();
    while (now > peak && !bytes_peak.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

std::uint64_t spilled_bytes() {
    return bytes_now.load();
}

std::uint64_t spilled_bytes_peak() {
    return bytes_peak.load();
}

void reset_spilled_bytes_peak() {
    bytes_peak = bytes_now.load();
}

bool spill_folder_in_memory() {
    const std::string folder = private_folder("payroll-work");
    struct statfs fs {};
    return !folder.empty() && ::statfs(folder.c_str(), &fs) == 0 && fs.f_type == TMPFS_MAGIC;
}

SpillFile::SpillFile(std::size_t window) : window_(std::max<std::size_t>(window, 1)) {}

SpillFile::~SpillFile() {
    close_file();
}

SpillFile::SpillFile(SpillFile&& other) noexcept
    : window_(other.window_),
      places_(std::move(other.places_)),
      fd_(std::exchange(other.fd_, -1)),
      in_memory_(other.in_memory_),
      on_disk_(other.on_disk_),
      tail_(std::move(other.tail_)),
      ahead_(std::move(other.ahead_)),
      ahead_at_(other.ahead_at_),
      last_read_(other.last_read_) {
    other.clear();
}

SpillFile& SpillFile::operator=(SpillFile&& other) noexcept {
    if (this != &other) {
        close_file();
        window_ = other.window_;
        places_ = std::move(other.places_);
        fd_ = std::exchange(other.fd_, -1);
        in_memory_ = other.in_memory_;
        on_disk_ = other.on_disk_;
        tail_ = std::move(other.tail_);
        ahead_ = std::move(other.ahead_);
        ahead_at_ = other.ahead_at_;
        last_read_ = other.last_read_;
        other.clear();
    }
    return *this;
}

void SpillFile::close_file() {
    if (fd_ >= 0) {
        ::close(fd_);
        bytes_now -= on_disk_;
    }
    fd_ = -1;
}

void SpillFile::clear() {
    close_file();
    places_.clear();
    in_memory_ = false;
    on_disk_ = 0;
    tail_.clear();
    ahead_.clear();
    ahead_at_ = 0;
    last_read_ = static_cast<std::size_t>(-1);
}

void SpillFile::push_back(std::string_view record) {
    places_.push_back({on_disk_ + tail_.size(), static_cast<std::uint32_t>(record.size())});
    // A record as large as the window goes to the file as it is.
    if (tail_.empty() && record.size() >= window_ && !in_memory_) {
        if (fd_ < 0) fd_ = nameless_file();
        if (fd_ >= 0 && write_at(fd_, record, on_disk_)) {
            on_disk_ += record.size();
            grew(record.size());
            return;
        }
        in_memory_ = true;
    }
    tail_.append(record);
    if (tail_.size() >= window_ && !in_memory_) flush();
}

void SpillFile::flush() {
    if (fd_ < 0) fd_ = nameless_file();
    if (fd_ < 0 || !write_at(fd_, tail_, on_disk_)) {
        in_memory_ = true;
        return;
    }
    on_disk_ += tail_.size();
    grew(tail_.size());
    tail_.clear();
}

std::string_view SpillFile::at(std::size_t i) const {
    const Place p = places_.at(i);
    if (p.offset >= on_disk_) return std::string_view(tail_).substr(p.offset - on_disk_, p.size);
    const bool in_ahead = p.offset >= ahead_at_ && p.offset + p.size <= ahead_at_ + ahead_.size();
    if (!in_ahead) {
        // Read ahead only when reading in order; a record picked here and there is read alone.
        const std::uint64_t want = last_read_ + 1 == i ? std::max<std::uint64_t>(window_, p.size) : p.size;
        ahead_.resize(static_cast<std::size_t>(std::min(want, on_disk_ - p.offset)));
        read_at(fd_, ahead_.data(), ahead_.size(), p.offset);
        ahead_at_ = p.offset;
    }
    last_read_ = i;
    return std::string_view(ahead_).substr(p.offset - ahead_at_, p.size);
}

void SpillFile::rewrite(std::size_t i, std::string_view record) {
    Place& p = places_.at(i);
    if (record.size() > p.size) {
        // Longer than before: a new copy at the end, the old bytes left unread.
        p = {on_disk_ + tail_.size(), static_cast<std::uint32_t>(record.size())};
        tail_.append(record);
        if (tail_.size() >= window_ && !in_memory_) flush();
        return;
    }
    p.size = static_cast<std::uint32_t>(record.size());
    if (p.offset >= on_disk_) {
        tail_.replace(p.offset - on_disk_, record.size(), record);
        return;
    }
    if (!write_at(fd_, record, p.offset))
        throw std::system_error(errno, std::generic_category(), "spilled records");
    if (p.offset >= ahead_at_ && p.offset + p.size <= ahead_at_ + ahead_.size())
        ahead_.replace(p.offset - ahead_at_, record.size(), record);
    else
        ahead_.clear();
}

// ----- fields -----

namespace {

// Numbers as 7 bits a byte, lowest first, the top bit set on all but the last; written into buf
// (19 bytes hold 128 bits), answering the bytes used.
std::size_t varint_into(char* buf, std::uint64_t v) {
    std::size_t n = 0;
    while (v >= 0x80) {
        buf[n++] = static_cast<char>(static_cast<unsigned char>(v) | 0x80);
        v >>= 7;
    }
    buf[n++] = static_cast<char>(v);
    return n;
}

std::size_t varint_into(char* buf, unsigned __int128 v) {
    if (v <= UINT64_MAX) return varint_into(buf, static_cast<std::uint64_t>(v));
    std::size_t n = 0;
    while (v >= 0x80) {
        buf[n++] = static_cast<char>(static_cast<unsigned char>(v) | 0x80);
        v >>= 7;
    }
    buf[n++] = static_cast<char>(v);
    return n;
}

void put_varint(std::string& out, std::uint64_t v) {
    char buf[10];
    out.append(buf, varint_into(buf, v));
}

// Up to 64 bits; get_wide_varint for more.
std::uint64_t get_varint(std::string_view& in) {
    if (!in.empty() && static_cast<unsigned char>(in.front()) < 0x80) {
        const auto v = static_cast<unsigned char>(in.front());
        in.remove_prefix(1);
        return v;
    }
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (in.empty()) short_record();
        const auto b = static_cast<unsigned char>(in.front());
        in.remove_prefix(1);
        v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
        if (!(b & 0x80)) return v;
    }
    short_record();
}

unsigned __int128 get_wide_varint(std::string_view& in) {
    unsigned __int128 v = 0;
    for (int shift = 0; shift < 128; shift += 7) {
        if (in.empty()) short_record();
        const auto b = static_cast<unsigned char>(in.front());
        in.remove_prefix(1);
        v |= static_cast<unsigned __int128>(b & 0x7f) << shift;
        if (!(b & 0x80)) return v;
    }
    short_record();
}

std::uint64_t zigzag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}

unsigned __int128 zigzag(__int128 v) {
    return (static_cast<unsigned __int128>(v) << 1) ^ static_cast<unsigned __int128>(v >> 127);
}

std::int64_t unzigzag(std::uint64_t v) {
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

__int128 unzigzag(unsigned __int128 v) {
    return static_cast<__int128>(v >> 1) ^ -static_cast<__int128>(v & 1);
}

// A byte past the scale's own: the mantissa takes more than 64 bits (the same bytes otherwise).
constexpr int kWideMark = 0x40;

// Packed bytes: a byte below 0x80 is followed by that many plus one bytes as they are; one from
// 0x80 by one byte repeated that many less 0x7d times (3 to 130).
constexpr std::size_t kMaxLiteral = 128;
constexpr std::size_t kMinRun = 3;
constexpr std::size_t kMaxRun = 130;

void put_literal(std::string& out, const unsigned char* p, std::size_t n) {
    while (n > 0) {
        const std::size_t k = std::min(n, kMaxLiteral);
        out += static_cast<char>(k - 1);
        out.append(reinterpret_cast<const char*>(p), k);
        p += k;
        n -= k;
    }
}

}  // namespace

void SpillWriter::long_number(std::uint64_t v) {
    put_varint(out_, v);
}

void SpillWriter::signed_number(std::int64_t v) {
    put_varint(out_, zigzag(v));
}

void SpillWriter::long_decimal(const Decimal& d) {
    char buf[20];
    const __int128 m = d.mantissa();
    const bool wide = m < INT64_MIN || m > INT64_MAX;
    // The places (-1 when overflowed) in the low bits of the first byte.
    buf[0] = static_cast<char>((d.scale() & 0x3f) | (wide ? kWideMark : 0));
    const std::size_t n =
        wide ? varint_into(buf + 1, zigzag(m)) : varint_into(buf + 1, zigzag(static_cast<std::int64_t>(m)));
    out_.append(buf, n + 1);
}

void SpillWriter::packed(const void* bytes, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    std::size_t literal = 0;  // where the bytes not yet written begin
    std::size_t i = 0;
    while (i < n) {
        std::size_t j = i + 1;
        while (j < n && p[j] == p[i] && j - i < kMaxRun) ++j;
        if (j - i >= kMinRun) {
            put_literal(out_, p + literal, i - literal);
            out_ += static_cast<char>(0x80 + (j - i - kMinRun));
            out_ += static_cast<char>(p[i]);
            literal = j;
        }
        i = j;
    }
    put_literal(out_, p + literal, n - literal);
}

void SpillWriter::mask(std::uint64_t bits, std::size_t fields) {
    char buf[8];
    const std::size_t n = (std::min<std::size_t>(fields, 64) + 7) / 8;
    for (std::size_t i = 0; i < n; ++i) buf[i] = static_cast<char>(bits >> (8 * i));
    out_.append(buf, n);
}

std::uint64_t SpillReader::mask(std::size_t fields) {
    const std::size_t n = (std::min<std::size_t>(fields, 64) + 7) / 8;
    if (in_.size() < n) short_record();
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < n; ++i) bits |= std::uint64_t{static_cast<unsigned char>(in_[i])} << (8 * i);
    in_.remove_prefix(n);
    if (fields < 64 && bits >> fields) short_record();
    return bits;
}

void SpillReader::unknown_figure() {
    throw std::runtime_error("spilled record names a figure or text it does not hold");
}

std::uint64_t SpillReader::long_number() {
    return get_varint(in_);
}

std::int64_t SpillReader::signed_number() {
    return unzigzag(get_varint(in_));
}

std::string_view SpillReader::long_text() {
    const std::uint64_t n = get_varint(in_);
    if (n > in_.size()) short_record();
    const std::string_view s = in_.substr(0, static_cast<std::size_t>(n));
    in_.remove_prefix(s.size());
    return s;
}

Decimal SpillReader::long_decimal() {
    if (in_.empty()) short_record();
    const auto first = static_cast<unsigned char>(in_.front());
    in_.remove_prefix(1);
    const int scale = first & 0x3f;
    if (scale == 0x3f) {
        (void)get_varint(in_);
        return Decimal::overflow();
    }
    if (first & kWideMark) return Decimal::from_parts(unzigzag(get_wide_varint(in_)), scale);
    return Decimal::from_scaled(unzigzag(get_varint(in_)), scale);
}

void SpillReader::packed(void* bytes, std::size_t n) {
    auto* p = static_cast<unsigned char*>(bytes);
    while (n > 0) {
        if (in_.size() < 2) short_record();
        const auto c = static_cast<unsigned char>(in_.front());
        in_.remove_prefix(1);
        if (c < 0x80) {
            const std::size_t k = c + std::size_t{1};
            if (k > n || k > in_.size()) short_record();
            std::memcpy(p, in_.data(), k);
            in_.remove_prefix(k);
            p += k;
            n -= k;
        } else {
            const std::size_t k = c - 0x80 + kMinRun;
            if (k > n) short_record();
            std::memset(p, static_cast<unsigned char>(in_.front()), k);
            in_.remove_prefix(1);
            p += k;
            n -= k;
        }
    }
}

}  // namespace qal

#pragma once
// Record numbers and constants of placeable metafiles, shared by the page writer and the reader.
#include <cstdint>

namespace qal::report::wmf {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int kPlaceableHeaderSize = 22;
constexpr int kMetaHeaderSize = 18;

enum Function : std::uint16_t {
    META_EOF = 0x0000,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETTEXTALIGN = 0x012E,
    META_SELECTOBJECT = 0x012D,
    META_DELETEOBJECT = 0x01F0,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_ESCAPE = 0x0626,
    META_EXTTEXTOUT = 0x0A32,
    META_STRETCHDIB = 0x0F43,
};

constexpr std::uint16_t MM_ANISOTROPIC = 8;
constexpr std::uint16_t BK_TRANSPARENT = 1;
constexpr std::uint16_t TA_LEFT = 0;
constexpr std::uint16_t TA_RIGHT = 2;
constexpr std::uint16_t TA_CENTER = 6;
constexpr std::uint16_t TA_HORIZONTAL_MASK = 6;
constexpr std::uint16_t ETO_OPAQUE = 2;
constexpr std::uint16_t ETO_CLIPPED = 4;
constexpr std::uint16_t PS_SOLID = 0;
constexpr std::uint16_t PS_NULL = 5;
constexpr std::uint16_t BS_SOLID = 0;
constexpr std::uint16_t BS_NULL = 1;
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr int kFaceNameSize = 32;

// Records of our own ride in comment escapes, which other readers skip: text in UTF-8 (laid out
// as a text-output record after the tag) and an image drawn from its picture file, so that a logo is
// stored once per run rather than as pixels in every page.
constexpr std::uint16_t MFCOMMENT = 0x000F;
constexpr char kUnicodeTextTag[4] = {'Q', 'L', 'U', '8'};
constexpr char kImageFileTag[4] = {'Q', 'L', 'I', 'F'};
constexpr std::size_t kTagSize = 4;

// Limits on what a page file may ask of the player; a file asking more is not a page file.
constexpr int kMinUnitsPerInch = 72;
constexpr int kMaxPageInches = 120;
constexpr std::int64_t kMaxImagePixels = 64LL * 1024 * 1024;
constexpr int kMaxImageSide = 32767;
// Corners of one filled outline (a glyph drawn by the page, not by a font).
constexpr int kMaxPolygonPoints = 4096;

}  // namespace qal::report::wmf

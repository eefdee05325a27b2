#!/usr/bin/env python3
"""Writes the framework's linked-in icons (16x16, 32-bit, PNG inside ICO) to platform/framework/images.

Each icon is a plain glyph on a tinted square, enough for a renderer to show and a test to read.
Run again after adding a name to ICONS; the files are committed."""
import os
import struct
import sys
import zlib

# name: (glyph, rgb)
ICONS = {
    "Checkoff.ico": ("box", (255, 255, 255)), "Checkon.ico": ("check", (255, 255, 255)),
    "BrowsePlus.ico": ("plus", (255, 255, 255)), "BrowseMinus.ico": ("minus", (255, 255, 255)),
    "rarrow.ico": ("right", (40, 120, 200)), "LARROW.ICO": ("left", (40, 120, 200)),
    "rdarrow.ico": ("right2", (40, 120, 200)), "ldarrow.ico": ("left2", (40, 120, 200)),
    "VSMOVEUP.ICO": ("up", (90, 90, 90)), "VSMOVEDN.ICO": ("down", (90, 90, 90)),
    "VSMOVEBG.ICO": ("top", (90, 90, 90)), "VSMOVEND.ICO": ("bottom", (90, 90, 90)),
    "Pr.ico": ("square", (30, 110, 60)), "ap.ico": ("square", (150, 60, 30)), "jc.ico": ("square", (60, 60, 150)),
    "eml.ico": ("square", (200, 160, 40)), "Lookup.ico": ("square", (120, 120, 200)),
    "print.ico": ("square", (80, 80, 80)), "preview.ico": ("square", (60, 140, 140)),
    "cross.ico": ("cross", (200, 40, 40)), "sendto.ico": ("right", (30, 150, 90)),
    "pdf.ico": ("square", (200, 30, 30)), "bell.ico": ("square", (230, 190, 30)),
    "copy.ico": ("square", (120, 160, 220)), "Fave.ico": ("square", (240, 200, 0)),
    "calendar.ico": ("square", (220, 80, 80)), "attach.ico": ("square", (140, 140, 140)),
    "export.ico": ("right", (60, 100, 160)), "training.ico": ("square", (100, 180, 100)),
    "eft.ico": ("square", (40, 160, 160)),
    "void.ico": ("cross", (120, 120, 120)), "lock4.ico": ("square", (180, 150, 60)),
    "viewreport.ico": ("square", (60, 140, 140)), "resetlist.ico": ("square", (100, 100, 180)),
    "map.ico": ("square", (90, 160, 90)), "tag.ico": ("check", (230, 230, 160)),
    "move.ico": ("right", (120, 90, 60)), "paste.ico": ("square", (200, 170, 120)),
}


def pixels(glyph, rgb):
    ink = (0, 0, 0, 255)
    img = [[(*rgb, 255) for _ in range(16)] for _ in range(16)]
    for i in range(16):  # border
        img[0][i] = img[15][i] = img[i][0] = img[i][15] = ink
    def put(x, y):
        if 0 <= x < 16 and 0 <= y < 16:
            img[y][x] = ink
    for i in range(4, 12):
        if glyph in ("plus", "minus", "cross"):
            if glyph != "cross":
                put(i, 8)
            if glyph == "plus":
                put(8, i)
            if glyph == "cross":
                put(i, i), put(15 - i, i)
        if glyph == "check":
            put(i, 12 - abs(i - 7))
        if glyph in ("right", "left", "right2", "left2", "up", "down", "top", "bottom"):
            d = i - 4
            if glyph.startswith("right"):
                put(4 + d // 2, 4 + d), put(4 + d // 2 + (2 if glyph == "right2" else 0), 4 + d)
            elif glyph.startswith("left"):
                put(11 - d // 2, 4 + d), put(11 - d // 2 - (2 if glyph == "left2" else 0), 4 + d)
            elif glyph in ("up", "top"):
                put(4 + d, 11 - d // 2) if d < 4 else put(4 + d, 8 + d // 2 - 3)
                if glyph == "top":
                    put(4 + d, 3)
            else:
                put(4 + d, 4 + d // 2) if d < 4 else put(4 + d, 7 - d // 2 + 2)
                if glyph == "bottom":
                    put(4 + d, 12)
    return img


def png(img):
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in img)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def ico(data):
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 16, 16, 0, 0, 1, 32, len(data), 22) + data


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "platform", "framework", "images")
    os.makedirs(out, exist_ok=True)
    for name, (glyph, rgb) in ICONS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(ico(png(pixels(glyph, rgb))))
    return 0


if __name__ == "__main__":
    sys.exit(main())

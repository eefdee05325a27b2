#include "platform/components/pdf_tools_lib.h"

// qpdf without its old smart-pointer type.
#define POINTERHOLDER_TRANSITION 4

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/files.h"
#include "platform/runtime/utf8.h"
#include "platform/runtime/whole_file.h"

namespace qal::components {

namespace {

struct Bookmark {
    std::int32_t id = 0;
    std::string title;
    std::int32_t page = 0;
    std::vector<Bookmark> children;
};

struct Security {
    std::string user;
    std::string owner;
    std::int32_t permissions = -4;
};

}  // namespace

struct PxcDocument {
    std::shared_ptr<QPDF> pdf;
    // Documents whose pages were copied in: their stream data is read when this one is written.
    std::vector<std::shared_ptr<QPDF>> sources;
    std::string pending_file;              // a protected file waiting for its password
    std::shared_ptr<QPDF> pending_opened;  // opened with a checked password
    bool read_pending = false;
    std::optional<Security> security;
    bool security_off = false;
    std::string version;
    bool compress = false;
    std::vector<Bookmark> bookmarks;
    bool bookmarks_replaced = false;
    std::int32_t next_bookmark = 100;
    std::vector<std::string> temp_files;
};

namespace {

bool valid(PXCp_Handle doc) {
    return doc != nullptr && doc->pdf != nullptr && !doc->read_pending;
}

std::shared_ptr<QPDF> new_qpdf() {
    auto q = std::make_shared<QPDF>();
    q->setSuppressWarnings(true);
    return q;
}

std::vector<QPDFPageObjectHelper> pages_of(QPDF& q) {
    return QPDFPageDocumentHelper(q).getAllPages();
}

std::string random_password() {
    unsigned char bytes[24];
    QUtil::initializeWithRandomBytes(bytes, sizeof bytes);
    return QUtil::hex_encode(std::string(reinterpret_cast<char*>(bytes), sizeof bytes));
}

QPDFObjectHandle info_dictionary(QPDF& q) {
    QPDFObjectHandle trailer = q.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = q.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    return info;
}

QPDFObjectHandle rect_array(const PXCp_Rect& r) {
    return QPDFObjectHandle::newArray(
        std::vector<QPDFObjectHandle>{QPDFObjectHandle::newReal(std::min(r.left, r.right), 2),
                                      QPDFObjectHandle::newReal(std::min(r.top, r.bottom), 2),
                                      QPDFObjectHandle::newReal(std::max(r.left, r.right), 2),
                                      QPDFObjectHandle::newReal(std::max(r.top, r.bottom), 2)});
}

QPDFObjectHandle color_array(std::int32_t rgb) {
    auto c = [rgb](int shift) { return QPDFObjectHandle::newReal(((rgb >> shift) & 0xFF) / 255.0, 3); };
    return QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{c(16), c(8), c(0)});
}

// Resolves a page number (-1 the last) to its helper.
std::optional<QPDFPageObjectHelper> page_at(PXCp_Handle doc, std::int32_t page) {
    auto pages = pages_of(*doc->pdf);
    if (pages.empty()) return std::nullopt;
    if (page == -1) page = static_cast<std::int32_t>(pages.size()) - 1;
    if (page < 0 || page >= static_cast<std::int32_t>(pages.size())) return std::nullopt;
    return pages[static_cast<std::size_t>(page)];
}

std::int32_t add_annotation(PXCp_Handle doc, std::int32_t page, QPDFObjectHandle annot,
                            const PXCp_AnnotsInfo& info) {
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    auto p = page_at(doc, page);
    if (!p) return PXCP_ERR_ARGUMENT;
    annot.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
    if (!annot.hasKey("/C")) annot.replaceKey("/C", color_array(info.color));
    annot.replaceKey("/F", QPDFObjectHandle::newInteger(4));  // printed
    annot.replaceKey("/P", p->getObjectHandle());
    QPDFObjectHandle page_dict = p->getObjectHandle();
    QPDFObjectHandle annots = page_dict.getKey("/Annots");
    if (!annots.isArray()) {
        annots = QPDFObjectHandle::newArray();
        page_dict.replaceKey("/Annots", annots);
    }
    annots.appendItem(doc->pdf->makeIndirectObject(annot));
    return PXCP_OK;
}

void write_outline_level(QPDF& q, QPDFObjectHandle parent, const std::vector<Bookmark>& items,
                         const std::vector<QPDFPageObjectHelper>& pages) {
    std::vector<QPDFObjectHandle> made;
    for (const Bookmark& b : items) {
        QPDFObjectHandle item = q.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(b.title));
        item.replaceKey("/Parent", parent);
        if (b.page >= 0 && b.page < static_cast<std::int32_t>(pages.size()))
            item.replaceKey("/Dest", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                                         pages[static_cast<std::size_t>(b.page)].getObjectHandle(),
                                         QPDFObjectHandle::newName("/XYZ"), QPDFObjectHandle::newNull(),
                                         QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull()}));
        if (!b.children.empty()) write_outline_level(q, item, b.children, pages);
        made.push_back(item);
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (i > 0) made[i].replaceKey("/Prev", made[i - 1]);
        if (i + 1 < made.size()) made[i].replaceKey("/Next", made[i + 1]);
    }
    if (!made.empty()) {
        parent.replaceKey("/First", made.front());
        parent.replaceKey("/Last", made.back());
        parent.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(made.size())));
    }
}

Bookmark* find_bookmark(std::vector<Bookmark>& items, std::int32_t id, std::vector<Bookmark>** owner) {
    for (Bookmark& b : items) {
        if (b.id == id) {
            if (owner) *owner = &items;
            return &b;
        }
        if (Bookmark* f = find_bookmark(b.children, id, owner)) return f;
    }
    return nullptr;
}

void describe(const std::vector<Bookmark>& items, int depth, std::string& out) {
    for (const Bookmark& b : items) {
        out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + b.title + "@" +
               std::to_string(b.page + 1) + "\n";
        describe(b.children, depth + 1, out);
    }
}

// A one-page PDF of the page's size with the watermark drawn on it, made with cairo.
std::string render_watermark(const PXCp_WatermarkRecord& w, double width, double height) {
    std::string file = unique_temp_file("pdfwm", ".pdf");
    if (file.empty()) return {};
    cairo_surface_t* surface = cairo_pdf_surface_create(file.c_str(), width, height);
    cairo_t* cr = cairo_create(surface);
    double alpha = std::clamp(w.opacity, 0, 100) / 100.0;
    if (w.kind == 1) {
        cairo_surface_t* image = cairo_image_surface_create_from_png(w.text.c_str());
        bool ok = cairo_surface_status(image) == CAIRO_STATUS_SUCCESS;
        if (ok) {
            double iw = cairo_image_surface_get_width(image), ih = cairo_image_surface_get_height(image);
            double sw = w.width > 0 ? w.width / iw : 1, sh = w.height > 0 ? w.height / ih : 1;
            cairo_translate(cr, w.x, height - w.y - ih * sh);
            cairo_scale(cr, sw, sh);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_surface_destroy(image);
        if (!ok) {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
            remove_file(file);
            return {};
        }
    } else {
        cairo_select_font_face(cr, w.font.empty() ? "Helvetica" : w.font.c_str(), CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, w.font_size > 0 ? w.font_size : 48);
        cairo_set_source_rgba(cr, ((w.color >> 16) & 0xFF) / 255.0, ((w.color >> 8) & 0xFF) / 255.0,
                              (w.color & 0xFF) / 255.0, alpha);
        cairo_move_to(cr, w.x, height - w.y);
        cairo_rotate(cr, -w.angle * M_PI / 180.0);
        cairo_show_text(cr, w.text.c_str());
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) {
        remove_file(file);
        return {};
    }
    return file;
}

// Lays page overlay_page of overlay over (or under) a page of doc.
void place_page(PXCp_Handle doc, QPDFPageObjectHelper target, QPDF& overlay, QPDFPageObjectHelper source,
                bool behind, int serial) {
    QPDFObjectHandle form = doc->pdf->copyForeignObject(source.getFormXObjectForPage());
    QPDFObjectHandle page = target.getObjectHandle();
    QPDFObjectHandle resources = page.getKey("/Resources");
    if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.replaceKey("/Resources", resources);
    }
    QPDFObjectHandle xobjects = resources.getKey("/XObject");
    if (!xobjects.isDictionary()) {
        xobjects = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/XObject", xobjects);
    }
    std::string name = "/QalFx" + std::to_string(serial);
    while (xobjects.hasKey(name)) name += "x";
    xobjects.replaceKey(name, form);
    std::string draw =
        target.placeFormXObject(form, name, target.getTrimBox().getArrayAsRectangle(), true, true, true);
    (void)overlay;
    if (behind) {
        target.addPageContents(QPDFObjectHandle::newStream(doc->pdf.get(), "q\n" + draw + "\nQ\n"), true);
    } else {
        target.addPageContents(QPDFObjectHandle::newStream(doc->pdf.get(), "q\n"), true);
        target.addPageContents(QPDFObjectHandle::newStream(doc->pdf.get(), "\nQ\nq\n" + draw + "\nQ\n"),
                               false);
    }
}

int g_serial = 0;

}  // namespace

std::u16string utf8_to_utf16(std::string_view s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        std::size_t n;
        if (c < 0x80) {
            cp = c;
            n = 1;
        } else if ((c >> 5) == 6) {
            cp = c & 0x1F;
            n = 2;
        } else if ((c >> 4) == 14) {
            cp = c & 0x0F;
            n = 3;
        } else if ((c >> 3) == 30) {
            cp = c & 0x07;
            n = 4;
        } else {
            return {};
        }
        if (i + n > s.size()) return {};
        for (std::size_t k = 1; k < n; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) return {};
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += n;
    }
    return out;
}

std::string utf16_to_utf8(std::u16string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size()) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        append_utf8(out, cp);
    }
    return out;
}

std::int32_t PXCp_Init(PXCp_Handle* doc, std::string_view, std::string_view) {
    if (doc == nullptr) return PXCP_ERR_ARGUMENT;
    try {
        auto d = std::make_unique<PxcDocument>();
        d->pdf = new_qpdf();
        d->pdf->emptyPDF();
        *doc = d.release();
        return PXCP_OK;
    } catch (const std::exception&) {
        *doc = nullptr;
        return PXCP_ERR_ARGUMENT;
    }
}

std::int32_t PXCp_Delete(PXCp_Handle doc) {
    if (doc == nullptr) return PXCP_ERR_HANDLE;
    for (const auto& f : doc->temp_files) remove_file(f);
    delete doc;
    return PXCP_OK;
}

std::int32_t PXCp_ReadDocumentW(PXCp_Handle doc, std::u16string_view file, std::int32_t) {
    if (doc == nullptr || doc->pdf == nullptr) return PXCP_ERR_HANDLE;
    std::string name = native_path(utf16_to_utf8(file));
    if (name.empty()) return PXCP_ERR_ARGUMENT;
    auto q = new_qpdf();
    try {
        q->processFile(name.c_str(), "");
    } catch (const QPDFExc& e) {
        if (e.getErrorCode() == qpdf_e_password) {
            doc->pending_file = name;
            doc->pending_opened.reset();
            doc->read_pending = true;
            return PXCP_ERR_PROTECTED;
        }
        return PXCP_ERR_FILE;
    } catch (const std::exception&) {
        return PXCP_ERR_FILE;
    }
    doc->pdf = std::move(q);
    doc->sources.clear();
    doc->bookmarks.clear();
    doc->bookmarks_replaced = false;
    doc->read_pending = false;
    return PXCP_OK;
}

std::int32_t PXCp_CheckPassword(PXCp_Handle doc, std::string_view password, std::int32_t length) {
    if (doc == nullptr || !doc->read_pending) return PXCP_ERR_HANDLE;
    std::string pw(password.substr(0, static_cast<std::size_t>(std::max(0, length))));
    auto q = new_qpdf();
    try {
        q->processFile(doc->pending_file.c_str(), pw.c_str());
    } catch (const std::exception&) {
        return PXCP_ERR_PASSWORD;
    }
    std::int32_t answer = q->ownerPasswordMatched() ? 2 : 1;
    doc->pending_opened = std::move(q);
    return answer;
}

std::int32_t PXCp_FinishReadDocument(PXCp_Handle doc, std::int32_t) {
    if (doc == nullptr || doc->pdf == nullptr) return PXCP_ERR_HANDLE;
    if (!doc->read_pending) return PXCP_OK;
    if (!doc->pending_opened) return PXCP_ERR_NOT_READ;
    doc->pdf = std::move(doc->pending_opened);
    doc->sources.clear();
    doc->bookmarks.clear();
    doc->read_pending = false;
    doc->pending_file.clear();
    return PXCP_OK;
}

std::int32_t PXCp_GetPagesCount(PXCp_Handle doc, std::int32_t* count) {
    if (!valid(doc) || count == nullptr) return PXCP_ERR_HANDLE;
    *count = static_cast<std::int32_t>(doc->pdf->getAllPages().size());
    return PXCP_OK;
}

std::int32_t PXCp_InsertPagesTo(PXCp_Handle source, PXCp_Handle target, const PXCp_CopyPageRange* ranges,
                                std::int32_t range_count, std::int32_t) {
    if (!valid(source) || !valid(target) || ranges == nullptr || range_count < 1) return PXCP_ERR_HANDLE;
    try {
        auto from = pages_of(*source->pdf);
        for (std::int32_t r = 0; r < range_count; ++r) {
            const PXCp_CopyPageRange& range = ranges[r];
            if (range.first < 0 || range.last < range.first ||
                range.last >= static_cast<std::int32_t>(from.size()))
                return PXCP_ERR_ARGUMENT;
            auto to = target->pdf->getAllPages();
            if (range.insert_before < -1 || range.insert_before > static_cast<std::int32_t>(to.size()))
                return PXCP_ERR_ARGUMENT;
            QPDFObjectHandle before =
                range.insert_before >= 0 && range.insert_before < static_cast<std::int32_t>(to.size())
                    ? to[static_cast<std::size_t>(range.insert_before)]
                    : QPDFObjectHandle();
            for (std::int32_t p = range.first; p <= range.last; ++p) {
                QPDFObjectHandle page = from[static_cast<std::size_t>(p)].getObjectHandle();
                if (before.isInitialized())
                    target->pdf->addPageAt(page, true, before);
                else
                    target->pdf->addPage(page, false);
            }
        }
        if (source->pdf != target->pdf) target->sources.push_back(source->pdf);
        for (const auto& s : source->sources) target->sources.push_back(s);
        return PXCP_OK;
    } catch (const std::exception&) {
        return PXCP_ERR_ARGUMENT;
    }
}

std::int32_t PXCp_SetDocumentInfoW(PXCp_Handle doc, std::int32_t kind, std::u16string_view text) {
    static constexpr const char* kKeys[] = {"/Title", "/Subject", "/Author", "/Keywords", "/Creator"};
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    if (kind < 0 || kind > 4) return PXCP_ERR_ARGUMENT;
    info_dictionary(*doc->pdf).replaceKey(kKeys[kind],
                                          QPDFObjectHandle::newUnicodeString(utf16_to_utf8(text)));
    return PXCP_OK;
}

std::int32_t PXCp_SetSpecVersion(PXCp_Handle doc, std::int32_t version) {
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    int major = (version >> 4) & 0xF, minor = version & 0xF;
    if (major < 1 || major > 2 || minor > 9) return PXCP_ERR_ARGUMENT;
    doc->version = std::to_string(major) + "." + std::to_string(minor);
    return PXCP_OK;
}

std::int32_t PXCp_SetPageMode(PXCp_Handle doc, std::int32_t mode) {
    static constexpr const char* kModes[] = {"/UseNone",    "/UseOutlines", "/UseThumbs",
                                             "/FullScreen", "/UseOC",       "/UseAttachments"};
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    if (mode < 0 || mode > 5) return PXCP_ERR_ARGUMENT;
    doc->pdf->getRoot().replaceKey("/PageMode", QPDFObjectHandle::newName(kModes[mode]));
    return PXCP_OK;
}

std::int32_t PXCp_SetPageLayout(PXCp_Handle doc, std::int32_t layout) {
    static constexpr const char* kLayouts[] = {"/SinglePage",     "/OneColumn",   "/TwoColumnLeft",
                                               "/TwoColumnRight", "/TwoPageLeft", "/TwoPageRight"};
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    if (layout < 0 || layout > 5) return PXCP_ERR_ARGUMENT;
    doc->pdf->getRoot().replaceKey("/PageLayout", QPDFObjectHandle::newName(kLayouts[layout]));
    return PXCP_OK;
}

std::int32_t PXCp_SetViewerPreferences(PXCp_Handle doc, std::int32_t flags) {
    static constexpr const char* kPrefs[] = {"/HideToolbar", "/HideMenubar",  "/HideWindowUI",
                                             "/FitWindow",   "/CenterWindow", "/DisplayDocTitle"};
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    QPDFObjectHandle prefs = QPDFObjectHandle::newDictionary();
    for (int bit = 0; bit < 6; ++bit)
        if (flags & (1 << bit)) prefs.replaceKey(kPrefs[bit], QPDFObjectHandle::newBool(true));
    doc->pdf->getRoot().replaceKey("/ViewerPreferences", prefs);
    return PXCP_OK;
}

std::int32_t PXCp_EnableSecurity(PXCp_Handle doc, std::int32_t, std::string_view user_password,
                                 std::string_view owner_password) {
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    Security s;
    if (doc->security) s.permissions = doc->security->permissions;
    s.user = std::string(user_password);
    s.owner = owner_password.empty() ? random_password() : std::string(owner_password);
    doc->security = s;
    doc->security_off = false;
    return PXCP_OK;
}

std::int32_t PXCp_EnableSecurityEx(PXCp_Handle doc, std::int32_t type, std::string_view user_password,
                                   std::string_view owner_password) {
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    if (type == 0) {
        doc->security.reset();
        doc->security_off = true;
        return PXCP_OK;
    }
    return PXCp_EnableSecurity(doc, type, user_password, owner_password);
}

std::int32_t PXCp_SetPermissions(PXCp_Handle doc, std::int32_t, std::int32_t permissions) {
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    if (!doc->security) return PXCP_ERR_ARGUMENT;
    doc->security->permissions = permissions;
    return PXCP_OK;
}

std::int32_t PXCp_OptimizeFonts(PXCp_Handle doc, std::int32_t) {
    // Fonts are left as they are: every page keeps what it was drawn with.
    return valid(doc) ? PXCP_OK : PXCP_ERR_HANDLE;
}

std::int32_t PXCp_OptimizeRemoveNamedDests(PXCp_Handle doc) {
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    QPDFObjectHandle root = doc->pdf->getRoot();
    root.removeKey("/Dests");
    QPDFObjectHandle names = root.getKey("/Names");
    if (names.isDictionary()) names.removeKey("/Dests");
    return PXCP_OK;
}

std::int32_t PXCp_OptimizeStreamCompression(PXCp_Handle doc) {
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    doc->compress = true;
    return PXCP_OK;
}

std::int32_t PXCp_WriteDocumentW(PXCp_Handle doc, std::u16string_view file, std::int32_t, std::int32_t keep) {
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    std::string name = native_path(utf16_to_utf8(file));
    if (name.empty()) return PXCP_ERR_ARGUMENT;
    // Pay documents: owner-only and whole, through the one writer.
    WholeFile out(name);
    if (!out.open().ok()) return PXCP_ERR_FILE;
    std::int32_t answer = PXCP_OK;
    try {
        QPDF& q = *doc->pdf;
        if (doc->bookmarks_replaced) {
            QPDFObjectHandle root = q.getRoot();
            root.removeKey("/Outlines");
            if (!doc->bookmarks.empty()) {
                QPDFObjectHandle outlines = q.makeIndirectObject(QPDFObjectHandle::newDictionary());
                outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
                write_outline_level(q, outlines, doc->bookmarks, pages_of(q));
                root.replaceKey("/Outlines", outlines);
            }
        }
        std::FILE* file_out = ::fdopen(::dup(out.descriptor()), "wb");
        if (!file_out) return PXCP_ERR_FILE;
        QPDFWriter w(q);
        w.setOutputFile(name.c_str(), file_out, true);
        if (!doc->version.empty()) w.setMinimumPDFVersion(doc->version);
        if (doc->compress) {
            w.setCompressStreams(true);
            w.setRecompressFlate(true);
            w.setObjectStreamMode(qpdf_o_generate);
        }
        if (doc->security) {
            std::uint32_t p = static_cast<std::uint32_t>(doc->security->permissions);
            qpdf_r3_print_e print =
                (p & 4u) == 0 ? qpdf_r3p_none : ((p & 2048u) ? qpdf_r3p_full : qpdf_r3p_low);
            w.setR6EncryptionParameters(doc->security->user.c_str(), doc->security->owner.c_str(),
                                        (p & 512u) != 0, (p & 16u) != 0, (p & 1024u) != 0, (p & 32u) != 0,
                                        (p & 256u) != 0, (p & 8u) != 0, print, true);
        } else if (doc->security_off) {
            w.setPreserveEncryption(false);
        }
        w.write();
    } catch (const std::exception&) {
        answer = PXCP_ERR_FILE;
    }
    if (answer == PXCP_OK && !out.commit().ok()) answer = PXCP_ERR_FILE;
    if (answer == PXCP_OK && keep == 0) PXCp_Delete(doc);
    return answer;
}

std::int32_t PXCp_PlaceContents(PXCp_Handle doc, PXCp_Handle overlay, std::int32_t count,
                                const PXCp_ContentPlacement* placements, std::int32_t) {
    if (!valid(doc) || !valid(overlay) || placements == nullptr || count < 1) return PXCP_ERR_HANDLE;
    try {
        auto targets = pages_of(*doc->pdf);
        auto sources = pages_of(*overlay->pdf);
        for (std::int32_t i = 0; i < count; ++i) {
            const PXCp_ContentPlacement& p = placements[i];
            if (p.target_page < 0 || p.target_page >= static_cast<std::int32_t>(targets.size()) ||
                p.overlay_page < 0 || p.overlay_page >= static_cast<std::int32_t>(sources.size()))
                return PXCP_ERR_ARGUMENT;
        }
        for (std::int32_t i = 0; i < count; ++i) {
            const PXCp_ContentPlacement& p = placements[i];
            place_page(doc, targets[static_cast<std::size_t>(p.target_page)], *overlay->pdf,
                       sources[static_cast<std::size_t>(p.overlay_page)], p.value == 1, ++g_serial);
        }
        doc->sources.push_back(overlay->pdf);
        return PXCP_OK;
    } catch (const std::exception&) {
        return PXCP_ERR_ARGUMENT;
    }
}

std::int32_t PXCp_AddWatermark(PXCp_Handle doc, const PXCp_WatermarkRecord& w) {
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    if (w.kind != 0 && w.kind != 1) return PXCP_ERR_ARGUMENT;
    auto pages = pages_of(*doc->pdf);
    if (pages.empty()) return PXCP_ERR_ARGUMENT;
    std::int32_t last_index = static_cast<std::int32_t>(pages.size()) - 1;
    std::int32_t first = w.first_page == -1 ? last_index : w.first_page;
    std::int32_t last = w.last_page == -1 ? last_index : w.last_page;
    if (first < 0 || first > last || last > last_index) return PXCP_ERR_ARGUMENT;
    try {
        for (std::int32_t i = first; i <= last; ++i) {
            QPDFPageObjectHelper page = pages[static_cast<std::size_t>(i)];
            auto box = page.getTrimBox().getArrayAsRectangle();
            std::string file = render_watermark(w, box.urx - box.llx, box.ury - box.lly);
            if (file.empty()) return PXCP_ERR_FILE;
            doc->temp_files.push_back(file);
            auto mark = new_qpdf();
            mark->processFile(file.c_str());
            place_page(doc, page, *mark, pages_of(*mark).front(), w.behind == 1, ++g_serial);
            doc->sources.push_back(mark);
        }
        return PXCP_OK;
    } catch (const std::exception&) {
        return PXCP_ERR_FILE;
    }
}

std::int32_t PXCp_BMDeleteAllItems(PXCp_Handle doc) {
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    doc->bookmarks.clear();
    doc->bookmarks_replaced = true;
    return PXCP_OK;
}

std::int32_t PXCp_BMInsertItem(PXCp_Handle doc, std::int32_t parent, std::int32_t relation,
                               std::int32_t* item, const PXCp_BookmarkRecord& record) {
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    doc->bookmarks_replaced = true;
    std::vector<Bookmark>* siblings = &doc->bookmarks;
    if (parent != 0) {
        Bookmark* p = find_bookmark(doc->bookmarks, parent, nullptr);
        if (p == nullptr) return PXCP_ERR_ARGUMENT;
        siblings = &p->children;
    }
    Bookmark b;
    b.id = doc->next_bookmark++;
    b.title = record.title;
    b.page = record.page;
    if (relation == PXCP_BM_FIRST || relation == PXCP_BM_FIRST_CHILD) {
        siblings->insert(siblings->begin(), b);
    } else if (relation == PXCP_BM_LAST_CHILD) {
        siblings->push_back(b);
    } else {
        auto it = std::find_if(siblings->begin(), siblings->end(),
                               [relation](const Bookmark& x) { return x.id == relation; });
        if (it == siblings->end()) return PXCP_ERR_ARGUMENT;
        siblings->insert(it + 1, b);
    }
    if (item) *item = b.id;
    return PXCP_OK;
}

std::string PXCp_BMDescribe(PXCp_Handle doc) {
    std::string out;
    if (doc) describe(doc->bookmarks, 0, out);
    return out;
}

std::int32_t PXCp_SetAnnotsInfo(PXCp_Handle doc, const PXCp_AnnotsInfo&) {
    return valid(doc) ? PXCP_OK : PXCP_ERR_HANDLE;
}

std::int32_t PXCp_AddTextAnnotationW(PXCp_Handle doc, std::int32_t page, const PXCp_Rect& rect,
                                     std::u16string_view title, std::u16string_view contents,
                                     std::int32_t icon, const PXCp_AnnotsInfo& info) {
    static constexpr const char* kIcons[] = {"/Note",         "/Comment",   "/Key",   "/Help",
                                             "/NewParagraph", "/Paragraph", "/Insert"};
    QPDFObjectHandle a = QPDFObjectHandle::newDictionary();
    a.replaceKey("/Subtype", QPDFObjectHandle::newName("/Text"));
    a.replaceKey("/Rect", rect_array(rect));
    a.replaceKey("/T", QPDFObjectHandle::newUnicodeString(utf16_to_utf8(title)));
    a.replaceKey("/Contents", QPDFObjectHandle::newUnicodeString(utf16_to_utf8(contents)));
    a.replaceKey("/Name", QPDFObjectHandle::newName(kIcons[icon >= 0 && icon < 7 ? icon : 0]));
    return add_annotation(doc, page, a, info);
}

std::int32_t PXCp_AddLink(PXCp_Handle doc, std::int32_t page, const PXCp_Rect& rect, std::string_view uri,
                          const PXCp_AnnotsInfo& info) {
    QPDFObjectHandle a = QPDFObjectHandle::newDictionary();
    a.replaceKey("/Subtype", QPDFObjectHandle::newName("/Link"));
    a.replaceKey("/Rect", rect_array(rect));
    QPDFObjectHandle action = QPDFObjectHandle::newDictionary();
    action.replaceKey("/S", QPDFObjectHandle::newName("/URI"));
    action.replaceKey("/URI", QPDFObjectHandle::newString(std::string(uri)));
    a.replaceKey("/A", action);
    return add_annotation(doc, page, a, info);
}

std::int32_t PXCp_AddLineAnnotationW(PXCp_Handle doc, std::int32_t page, const PXCp_Rect& rect,
                                     std::u16string_view title, std::u16string_view contents, double x1,
                                     double y1, double x2, double y2, std::int32_t start_style,
                                     std::int32_t end_style, const PXCp_AnnotsInfo& info) {
    static constexpr const char* kEnds[] = {"/None",    "/Square",    "/Circle",
                                            "/Diamond", "/OpenArrow", "/ClosedArrow"};
    auto end = [](std::int32_t s) { return QPDFObjectHandle::newName(kEnds[s >= 0 && s < 6 ? s : 0]); };
    QPDFObjectHandle a = QPDFObjectHandle::newDictionary();
    a.replaceKey("/Subtype", QPDFObjectHandle::newName("/Line"));
    a.replaceKey("/Rect", rect_array(rect));
    a.replaceKey("/T", QPDFObjectHandle::newUnicodeString(utf16_to_utf8(title)));
    a.replaceKey("/Contents", QPDFObjectHandle::newUnicodeString(utf16_to_utf8(contents)));
    a.replaceKey("/L", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                           QPDFObjectHandle::newReal(x1, 2), QPDFObjectHandle::newReal(y1, 2),
                           QPDFObjectHandle::newReal(x2, 2), QPDFObjectHandle::newReal(y2, 2)}));
    a.replaceKey("/LE",
                 QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{end(start_style), end(end_style)}));
    return add_annotation(doc, page, a, info);
}

std::int32_t PXCp_AddLaunchActionW(PXCp_Handle doc, std::int32_t page, const PXCp_Rect& rect,
                                   std::u16string_view file, std::u16string_view parameters,
                                   const PXCp_AnnotsInfo& info) {
    QPDFObjectHandle a = QPDFObjectHandle::newDictionary();
    a.replaceKey("/Subtype", QPDFObjectHandle::newName("/Link"));
    a.replaceKey("/Rect", rect_array(rect));
    QPDFObjectHandle action = QPDFObjectHandle::newDictionary();
    action.replaceKey("/S", QPDFObjectHandle::newName("/Launch"));
    action.replaceKey("/F", QPDFObjectHandle::newUnicodeString(utf16_to_utf8(file)));
    if (!parameters.empty()) {
        QPDFObjectHandle unix_params = QPDFObjectHandle::newDictionary();
        unix_params.replaceKey("/P", QPDFObjectHandle::newUnicodeString(utf16_to_utf8(parameters)));
        action.replaceKey("/Unix", unix_params);
    }
    a.replaceKey("/A", action);
    return add_annotation(doc, page, a, info);
}

std::int32_t PXCp_AddGotoAction(PXCp_Handle doc, std::int32_t page, const PXCp_Rect& rect,
                                std::int32_t target_page, std::int32_t, const PXCp_AnnotsInfo& info) {
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    auto target = page_at(doc, target_page);
    if (!target) return PXCP_ERR_ARGUMENT;
    QPDFObjectHandle a = QPDFObjectHandle::newDictionary();
    a.replaceKey("/Subtype", QPDFObjectHandle::newName("/Link"));
    a.replaceKey("/Rect", rect_array(rect));
    a.replaceKey("/Dest", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                              target->getObjectHandle(), QPDFObjectHandle::newName("/Fit")}));
    return add_annotation(doc, page, a, info);
}

std::int32_t PXCp_Add3DAnnotationW(PXCp_Handle doc, std::int32_t page, const PXCp_Rect& rect,
                                   std::string_view data, const PXCp_AnnotsInfo& info) {
    if (!valid(doc)) return PXCP_ERR_HANDLE;
    if (data.empty()) return PXCP_ERR_ARGUMENT;
    QPDFObjectHandle stream = QPDFObjectHandle::newStream(doc->pdf.get(), std::string(data));
    stream.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/3D"));
    stream.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/U3D"));
    QPDFObjectHandle a = QPDFObjectHandle::newDictionary();
    a.replaceKey("/Subtype", QPDFObjectHandle::newName("/3D"));
    a.replaceKey("/Rect", rect_array(rect));
    a.replaceKey("/3DD", stream);
    return add_annotation(doc, page, a, info);
}

std::int32_t PXCp_SignDocumentW(PXCp_Handle, std::int32_t, std::int32_t, const double*, std::u16string_view,
                                std::u16string_view, std::u16string_view, std::u16string_view, std::int32_t) {
    return PXCP_ERR_UNSUPPORTED;
}

std::int32_t PXCp_SignDocumentUsingPFXW(PXCp_Handle, std::u16string_view, std::u16string_view, std::int32_t,
                                        const double*, std::u16string_view, std::u16string_view,
                                        std::u16string_view, std::u16string_view, std::int32_t) {
    return PXCP_ERR_UNSUPPORTED;
}

}  // namespace qal::components

#include "platform/components/pdf_create_lib.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/report/page_renderer.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"

namespace qal::components {

struct Placement {
    std::int32_t image = 0;
    double x = 0, y = 0, width = 0, height = 0;
};

struct ImageFile {
    std::string path;
    double width_pt = 0, height_pt = 0;
};

struct PxcCreatePage {
    PxcCreateDocument* document = nullptr;
    double width = 0, height = 0;
    bool ended = false;
    // A page mostly holds one page file: its placement is kept in the page, any more beside it,
    // so that a document of many pages holds no allocation of its own per page.
    std::optional<Placement> first;
    std::vector<Placement> more;

    template <typename Each>
    bool all_placements(Each each) const {
        if (first && !each(*first)) return false;
        for (const Placement& pl : more)
            if (!each(pl)) return false;
        return true;
    }
};

// A document drawn into its file page by page (PXC_StreamDocumentA).
struct PdfStream {
    explicit PdfStream(std::string_view file) : out(file) {}
    ~PdfStream() {
        // Released unwritten: the work file goes and the target stays as it was.
        out.discard();
        if (surface) cairo_surface_destroy(surface);
    }
    PdfStream(const PdfStream&) = delete;
    PdfStream& operator=(const PdfStream&) = delete;

    WholeFile out;
    cairo_surface_t* surface = nullptr;  // made with the first page drawn
    // One for the whole document: an image shared by many pages is one surface, so the PDF
    // holds it once.
    report::PageRenderer renderer;
    bool pages_read = true;
};

struct PxcCreateDocument {
    std::int32_t option = 0;
    std::int32_t compression[6] = {0, 0, 65535, 50, 65535, 65535};
    std::int32_t link_analyzer = 0;
    std::int32_t embedding[3] = {0, 0, 0};
    std::vector<std::pair<std::string, std::int32_t>> fonts;
    PXC_AnnotsInfo annots;
    std::string info[5];  // title, subject, author, keywords, creator
    std::int32_t version = 0;
    // Image number n is images[n - 1]: the page file's name and size only. Its records are read
    // when its page is written and let go right after, so a document of thousands of pages
    // holds no page in memory.
    // A streamed document keeps only the images not yet drawn: image number n is then
    // images[n - 1 - images_let_go].
    std::vector<ImageFile> images;
    std::int32_t images_let_go = 0;
    std::deque<PxcCreatePage> pages;  // a page handed out stays where it is
    std::int32_t page_count = 0;
    // Set: each page is drawn into the file when it ends and then let go, so a document of any
    // length holds one page.
    std::unique_ptr<PdfStream> stream;
};

namespace {

bool flag_value(std::int32_t v) {
    return v == 0 || v == 1;
}

// False when a page file placed on the page can no longer be read.
bool draw_page(cairo_t* cr, report::PageRenderer& renderer, const PxcCreateDocument& d,
               const PxcCreatePage& p) {
    return p.all_placements([&](const Placement& pl) {
        const ImageFile& file = d.images[static_cast<std::size_t>(pl.image - 1 - d.images_let_go)];
        const std::optional<report::WmfPage> image = report::WmfPage::load(file.path);
        if (!image) return false;
        const double iw = image->width_pt(), ih = image->height_pt();
        if (iw <= 0 || ih <= 0) return true;
        cairo_save(cr);
        // The library places by the image's top edge measured from the page's bottom.
        cairo_translate(cr, pl.x, p.height - pl.y);
        cairo_rectangle(cr, 0, 0, pl.width, pl.height);
        cairo_clip(cr);
        cairo_scale(cr, pl.width / iw, pl.height / ih);
        renderer.draw(cr, *image);
        cairo_restore(cr);
        return true;
    });
}

cairo_surface_t* new_surface(WholeFile& out, const PxcCreateDocument& d, const PxcCreatePage& first) {
    cairo_surface_t* surface = report::pdf_surface_into(out, first.width, first.height);
    if (d.version != 0)
        cairo_pdf_surface_restrict_to_version(
            surface, d.version == 0x14 ? CAIRO_PDF_VERSION_1_4 : CAIRO_PDF_VERSION_1_5);
    static constexpr cairo_pdf_metadata_t kInfo[5] = {CAIRO_PDF_METADATA_TITLE, CAIRO_PDF_METADATA_SUBJECT,
                                                      CAIRO_PDF_METADATA_AUTHOR, CAIRO_PDF_METADATA_KEYWORDS,
                                                      CAIRO_PDF_METADATA_CREATOR};
    for (int i = 0; i < 5; ++i)
        if (!d.info[i].empty()) cairo_pdf_surface_set_metadata(surface, kInfo[i], d.info[i].c_str());
    return surface;
}

bool known_images(const PxcCreateDocument& d, const PxcCreatePage& p) {
    return p.all_placements([&](const Placement& pl) {
        return pl.image > d.images_let_go &&
               pl.image <= d.images_let_go + static_cast<std::int32_t>(d.images.size());
    });
}

// False when a page file placed on the page can no longer be read.
bool show_page(cairo_surface_t* surface, report::PageRenderer& renderer, const PxcCreateDocument& d,
               const PxcCreatePage& p) {
    cairo_pdf_surface_set_size(surface, p.width, p.height);
    cairo_t* cr = cairo_create(surface);
    const bool read = draw_page(cr, renderer, d, p);
    cairo_show_page(cr);
    cairo_destroy(cr);
    return read;
}

// The streamed document's page drawn into its file; the page and the images added so far go.
void stream_page(PxcCreateDocument& d, PdfStream& s, const PxcCreatePage& p) {
    if (!s.surface) s.surface = new_surface(s.out, d, p);
    s.pages_read = known_images(d, p) && show_page(s.surface, s.renderer, d, p) && s.pages_read;
    d.images_let_go += static_cast<std::int32_t>(d.images.size());
    d.images.clear();
    d.pages.clear();
}

}  // namespace

std::int32_t PXC_NewDocumentEx(PxcCreateDocument** document, std::int32_t option) {
    if (!document) return PXC_ERR_ARGUMENT;
    *document = new PxcCreateDocument;
    (*document)->option = option;
    return PXC_OK;
}

std::int32_t PXC_ReleaseDocument(PxcCreateDocument* document) {
    if (!document) return PXC_ERR_HANDLE;
    delete document;
    return PXC_OK;
}

std::int32_t PXC_SetCompression(PxcCreateDocument* document, std::int32_t c1, std::int32_t c2,
                                std::int32_t c3, std::int32_t c4, std::int32_t c5, std::int32_t c6) {
    if (!document) return PXC_ERR_HANDLE;
    const std::int32_t values[6] = {c1, c2, c3, c4, c5, c6};
    for (std::int32_t v : values)
        if (v < 0) return PXC_ERR_ARGUMENT;
    for (int i = 0; i < 6; ++i) document->compression[i] = values[i];
    return PXC_OK;
}

std::int32_t PXC_EnableLinkAnalyzer(PxcCreateDocument* document, std::int32_t on) {
    if (!document) return PXC_ERR_HANDLE;
    if (!flag_value(on)) return PXC_ERR_ARGUMENT;
    document->link_analyzer = on;
    return PXC_OK;
}

std::int32_t PXC_SetEmbeddingOptions(PxcCreateDocument* document, std::int32_t o1, std::int32_t o2,
                                     std::int32_t o3) {
    if (!document) return PXC_ERR_HANDLE;
    if (!flag_value(o1) || !flag_value(o2) || !flag_value(o3)) return PXC_ERR_ARGUMENT;
    document->embedding[0] = o1;
    document->embedding[1] = o2;
    document->embedding[2] = o3;
    return PXC_OK;
}

std::int32_t PXC_ClearNoEmbeddList(PxcCreateDocument* document) {
    if (!document) return PXC_ERR_HANDLE;
    document->fonts.clear();
    return PXC_OK;
}

std::int32_t PXC_SetFontEmbeddA(PxcCreateDocument* document, const char* font, std::int32_t mode) {
    if (!document) return PXC_ERR_HANDLE;
    if (!font || !*font || (mode != 1 && mode != 2)) return PXC_ERR_ARGUMENT;
    document->fonts.emplace_back(font, mode);
    return PXC_OK;
}

std::int32_t PXC_SetAnnotsInfo(PxcCreateDocument* document, const PXC_AnnotsInfo* info) {
    if (!document) return PXC_ERR_HANDLE;
    if (!info) return PXC_ERR_ARGUMENT;
    document->annots = *info;
    return PXC_OK;
}

std::int32_t PXC_SetDocumentInfoA(PxcCreateDocument* document, std::int32_t kind, const char* text) {
    if (!document) return PXC_ERR_HANDLE;
    if (kind < 0 || kind > 4 || !text) return PXC_ERR_ARGUMENT;
    // A streamed document takes its information before its first page.
    if (document->stream && document->stream->surface) return PXC_ERR_ARGUMENT;
    document->info[kind] = text;
    return PXC_OK;
}

std::int32_t PXC_SetSpecVersion(PxcCreateDocument* document, std::int32_t version) {
    if (!document) return PXC_ERR_HANDLE;
    if (version != 0x14 && version != 0x15) return PXC_ERR_ARGUMENT;
    if (document->stream && document->stream->surface) return PXC_ERR_ARGUMENT;
    document->version = version;
    return PXC_OK;
}

std::int32_t PXC_AddImageExA(PxcCreateDocument* document, const char* file, std::int32_t* ids,
                             std::int32_t count) {
    if (!document) return PXC_ERR_HANDLE;
    if (!file || !*file) return PXC_ERR_ARGUMENT;
    // Its headers say what it is and how large; its records are read when its page is written.
    std::optional<report::WmfPage> page = report::WmfPage::load_header(file);
    if (!page || page->units_per_inch() <= 0) return PXC_ERR_IMAGE;
    if (!ids) return 1;  // a page file holds one image
    if (count < 1) return PXC_ERR_BUFFER;
    document->images.push_back({file, page->width_pt(), page->height_pt()});
    ids[0] = document->images_let_go + static_cast<std::int32_t>(document->images.size());
    return 1;
}

void* PXC_Alloc(std::size_t bytes) {
    return std::malloc(bytes == 0 ? 1 : bytes);
}

void PXC_Free(void* block) {
    std::free(block);
}

std::int32_t PXC_AddPage(PxcCreateDocument* document, double width, double height, PxcCreatePage** page) {
    if (!document) return PXC_ERR_HANDLE;
    if (!page || !(width > 0) || !(height > 0)) return PXC_ERR_ARGUMENT;
    // A streamed page not ended by now is drawn as it stands, as the document's write would.
    if (document->stream && !document->pages.empty())
        stream_page(*document, *document->stream, document->pages.back());
    PxcCreatePage& p = document->pages.emplace_back();
    ++document->page_count;
    p.document = document;
    p.width = width;
    p.height = height;
    *page = &p;
    return PXC_OK;
}

std::int32_t PXC_PlaceImage(PxcCreatePage* page, std::int32_t image, double x, double y, double width,
                            double height) {
    if (!page) return PXC_ERR_HANDLE;
    if (page->ended || image < 1 || !(width > 0) || !(height > 0)) return PXC_ERR_ARGUMENT;
    const Placement placed{image, x, y, width, height};
    if (!page->first)
        page->first = placed;
    else
        page->more.push_back(placed);
    return PXC_OK;
}

std::int32_t PXC_EndPage(PxcCreatePage* page) {
    if (!page) return PXC_ERR_HANDLE;
    if (page->ended) return PXC_OK;
    page->ended = true;
    PxcCreateDocument& d = *page->document;
    if (d.stream) {
        if (!known_images(d, *page)) return PXC_ERR_ARGUMENT;
        PdfStream& s = *d.stream;
        stream_page(d, s, *page);
        // The file cannot be made any more: said at once, not after the rest is drawn.
        if (!s.pages_read || cairo_surface_status(s.surface) != CAIRO_STATUS_SUCCESS) return PXC_ERR_WRITE;
    }
    return PXC_OK;
}

std::int32_t PXC_StreamDocumentA(PxcCreateDocument* document, const char* file) {
    if (!document) return PXC_ERR_HANDLE;
    if (!file || !*file || document->page_count > 0 || document->stream) return PXC_ERR_ARGUMENT;
    auto stream = std::make_unique<PdfStream>(file);
    // Checks, vouchers and reports are pay documents: readable by their owner alone, and whole.
    if (!stream->out.open().ok()) return PXC_ERR_WRITE;
    document->stream = std::move(stream);
    return PXC_OK;
}

std::int32_t PXC_WriteDocumentExA(PxcCreateDocument* document, const char* file, std::int32_t size,
                                  std::int32_t flags, char* buffer) {
    (void)flags;
    (void)buffer;
    if (!document) return PXC_ERR_HANDLE;
    if (!file || !*file || size <= 0 || document->page_count == 0) return PXC_ERR_ARGUMENT;
    for (const PxcCreatePage& p : document->pages)
        if (!known_images(*document, p)) return PXC_ERR_ARGUMENT;

    if (document->stream) {
        // Its pages are in its own file already: written once, under that name only.
        const std::unique_ptr<PdfStream> s = std::move(document->stream);
        if (s->out.target() != std::string_view(file)) return PXC_ERR_ARGUMENT;
        if (!document->pages.empty()) stream_page(*document, *s, document->pages.back());
        cairo_surface_finish(s->surface);
        const bool ok = s->pages_read && cairo_surface_status(s->surface) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(std::exchange(s->surface, nullptr));
        if (!ok || !s->out.commit().ok()) return PXC_ERR_WRITE;
        return PXC_OK;
    }

    // Checks, vouchers and reports are pay documents: readable by their owner alone, and whole.
    WholeFile out{std::string_view(file)};
    if (!out.open().ok()) return PXC_ERR_WRITE;
    cairo_surface_t* surface = new_surface(out, *document, document->pages[0]);
    // One renderer for the whole document: an image shared by many pages is one surface, so the
    // PDF holds it once.
    report::PageRenderer renderer;
    bool pages_read = true;
    for (const PxcCreatePage& p : document->pages)
        pages_read = show_page(surface, renderer, *document, p) && pages_read;
    cairo_surface_finish(surface);
    const bool ok = pages_read && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    // Replaces a file of that name (a reserved temporary name) in one step.
    if (!ok || !out.commit().ok()) return PXC_ERR_WRITE;
    return PXC_OK;
}

std::int32_t PXC_PageCount(const PxcCreateDocument* document) {
    return document ? document->page_count : PXC_ERR_HANDLE;
}

std::int32_t PXC_ImageCount(const PxcCreateDocument* document) {
    return document ? document->images_let_go + static_cast<std::int32_t>(document->images.size())
                    : PXC_ERR_HANDLE;
}

}  // namespace qal::components

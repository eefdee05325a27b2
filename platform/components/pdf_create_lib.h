#pragma once
// The PDF creation library: builds a document of pages, each carrying placed images; an image is
// a page file (placeable metafile) drawn through the report engine's player when the document is
// written, or, for a document streamed into its file, when its page ends. Calls answer 0 (or a count) for
// success and a negative code for failure.
#include <cstddef>
#include <cstdint>

namespace qal::components {

struct PxcCreateDocument;
struct PxcCreatePage;

inline constexpr std::int32_t PXC_OK = 0;
inline constexpr std::int32_t PXC_ERR_HANDLE = static_cast<std::int32_t>(0x821A0001u);    // no document
inline constexpr std::int32_t PXC_ERR_ARGUMENT = static_cast<std::int32_t>(0x821A0002u);  // bad value
inline constexpr std::int32_t PXC_ERR_IMAGE = static_cast<std::int32_t>(0x821A0003u);     // not an image file
inline constexpr std::int32_t PXC_ERR_WRITE = static_cast<std::int32_t>(0x821A0004u);     // cannot write
inline constexpr std::int32_t PXC_ERR_BUFFER = static_cast<std::int32_t>(0x821A0005u);    // buffer too small

// Annotation appearance defaults (36 bytes in the library's own layout).
struct PXC_AnnotsInfo {
    double opacity = 1.0;
    std::int32_t color = 0xFF0000;
    std::int32_t flags = 0;
    double border_width = 1;
    std::int32_t border_style = 4;
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;
};

std::int32_t PXC_NewDocumentEx(PxcCreateDocument** document, std::int32_t option);
std::int32_t PXC_ReleaseDocument(PxcCreateDocument* document);

// Settings kept with the document: stream compression is always on in the written file, fonts
// are always embedded; the values are checked and kept.
std::int32_t PXC_SetCompression(PxcCreateDocument* document, std::int32_t c1, std::int32_t c2,
                                std::int32_t c3, std::int32_t c4, std::int32_t c5, std::int32_t c6);
std::int32_t PXC_EnableLinkAnalyzer(PxcCreateDocument* document, std::int32_t on);
std::int32_t PXC_SetEmbeddingOptions(PxcCreateDocument* document, std::int32_t o1, std::int32_t o2,
                                     std::int32_t o3);
std::int32_t PXC_ClearNoEmbeddList(PxcCreateDocument* document);
std::int32_t PXC_SetFontEmbeddA(PxcCreateDocument* document, const char* font, std::int32_t mode);
std::int32_t PXC_SetAnnotsInfo(PxcCreateDocument* document, const PXC_AnnotsInfo* info);

// Document information written with the document: kind 0 title, 1 subject, 2 author, 3 keywords,
// 4 creator. An empty text writes none.
std::int32_t PXC_SetDocumentInfoA(PxcCreateDocument* document, std::int32_t kind, const char* text);
// The PDF version written: 0x14 (1.4) or 0x15 (1.5); others are refused.
std::int32_t PXC_SetSpecVersion(PxcCreateDocument* document, std::int32_t version);

// With ids null: the number of images the file holds (1 for a page file), nothing added. With
// ids: adds them and fills up to count image numbers; answers the number added.
std::int32_t PXC_AddImageExA(PxcCreateDocument* document, const char* file, std::int32_t* ids,
                             std::int32_t count);

void* PXC_Alloc(std::size_t bytes);
void PXC_Free(void* block);

// Page sizes in points.
std::int32_t PXC_AddPage(PxcCreateDocument* document, double width, double height, PxcCreatePage** page);
// x and y: the image's top left corner, in points from the page's left and bottom edge.
std::int32_t PXC_PlaceImage(PxcCreatePage* page, std::int32_t image, double x, double y, double width,
                            double height);
std::int32_t PXC_EndPage(PxcCreatePage* page);
// Before the first page: each page is drawn into file as it ends (or when the next is added), and
// the page and the images added before it are let go, so a document of any length holds one
// page; the document's information and version are taken from the first page on. Writing under
// that name completes the file and puts it in place; a document released unwritten leaves
// nothing (the work file is owner-only and has no name until then).
std::int32_t PXC_StreamDocumentA(PxcCreateDocument* document, const char* file);
// Writes the document's pages; the file is complete or not there at all.
std::int32_t PXC_WriteDocumentExA(PxcCreateDocument* document, const char* file, std::int32_t size,
                                  std::int32_t flags, char* buffer);

// What a document holds, for checks: pages added and images added.
std::int32_t PXC_PageCount(const PxcCreateDocument* document);
std::int32_t PXC_ImageCount(const PxcCreateDocument* document);

}  // namespace qal::components

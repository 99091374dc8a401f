/*
 * Holds a picture in memory, lets its opacity and texels be changed, and notes which regions must
 * be uploaded again. Callers count rows from the bottom while the picture stores them from the
 * top, so y becomes Height() - 1 - y on the way in. SetAlpha(), ClearAlpha() and Paste() write
 * through Edit(), which makes a private copy if others hold the picture and widens the noted
 * region. TakeChanges() hands those regions over; Uploaded() may then drop the texels, and reading
 * or editing them throws until Replace() brings another picture.
 */
#include <algorithm>
#include <bit>
#include <cstring>

#include "core/Error.h"
#include "render/Texture.h"

namespace arshow {
namespace {

/// Edits are noted band by band, so that two fingers far apart do not upload all that lies between them.
constexpr int kBandRows = 32;
constexpr int kAlpha = 3;

void Prefetch(const std::uint8_t* bytes, int count) {
    constexpr int kCacheLine = 64;
    for (int i = 0; i < count; i += kCacheLine) __builtin_prefetch(bytes + i, 1);
}

}  // namespace

PictureTexture::PictureTexture(Picture pixels, Mipmaps mipmaps) : mipmaps(mipmaps) {
    auto own = std::make_shared<Picture>(std::move(pixels));
    Replace(own);
    // Has to follow Replace(), which resets it. With picture and editable as the two holders, the
    // first edit needs no copy.
    editable = std::move(own);
}

PictureTexture::PictureTexture(std::shared_ptr<const Picture> pixels, Mipmaps mipmaps, Texels texels)
    : mipmaps(mipmaps), texels(texels) {
    Replace(std::move(pixels));
}

void PictureTexture::Replace(std::shared_ptr<const Picture> next) {
    if (!next || next->size.x < 1 || next->size.y < 1 ||
        next->pixels.size() != std::size_t(next->size.x) * next->size.y * next->Channels()) {
        throw Error("A texture needs a whole picture");
    }
    if (next == picture) return;
    picture = std::move(next);
    isLetGo = false;
    editable = nullptr;
    // The bands were laid out for the old picture's height, and the whole new picture is due for
    // upload anyway.
    edits.clear();
    replaced = true;
}

int PictureTexture::Alpha(int x, int y) const {
    RequireTexels();
    RequireInside(x, y);
    return picture->format == PixelFormat::Rgba ? picture->At(x, Height() - 1 - y)[kAlpha] : 255;
}

void PictureTexture::SetAlpha(int x, int y, int alpha) {
    RequireAlpha();
    RequireInside(x, y);
    Edit(x, y, 1)[kAlpha] = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
}

int PictureTexture::ClearAlpha(int y, int fromX, int toX) {
    RequireAlpha();
    fromX = std::max(fromX, 0);
    toX = std::min(toX, Width());
    // Leaves before Edit(), so a run outside the texture causes neither a copy nor an upload.
    if (y < 0 || y >= Height() || fromX >= toX) return 0;

    // Whole texels at a time, which the compiler can do several of at once.
    constexpr auto kAlphaBits = std::bit_cast<std::uint32_t>(std::array<std::uint8_t, 4>{0, 0, 0, 255});
    // Has to come before the prefetch: it may put a private copy in place of picture, and it is
    // the copy's rows that get written next.
    std::uint8_t* bytes = Edit(fromX, y, toX - fromX);
    // Rows lie too far apart for the processor to foresee that a brush goes on to the next one up.
    if (y + 1 < Height()) Prefetch(picture->At(fromX, Height() - 2 - y), (toX - fromX) * picture->Channels());
    int cleared = 0;
    for (int x = fromX; x < toX; ++x, bytes += sizeof kAlphaBits) {
        std::uint32_t texel = 0;
        std::memcpy(&texel, bytes, sizeof texel);
        // The mask covers the fourth byte in either byte order. A texel of 10, 20, 30, 200 counts
        // as one and becomes 10, 20, 30, 0; had its last byte been 0, it would add nothing.
        cleared += (texel & kAlphaBits) != 0;
        texel &= ~kAlphaBits;
        std::memcpy(bytes, &texel, sizeof texel);
    }
    return cleared;
}

void PictureTexture::Paste(const Picture& part, int x, int y) {
    if (part.format != picture->format) throw Error("A picture of another format cannot be pasted");
    RequireInside(x, y);
    RequireInside(x + part.size.x - 1, y + part.size.y - 1);
    // The part's rows also run from the top: three rows pasted at y = 10 land at 12, 11 and 10.
    for (int row = 0; row < part.size.y; ++row) {
        std::copy_n(part.At(0, row), part.size.x * part.Channels(),
                    Edit(x, y + part.size.y - 1 - row, part.size.x));
    }
}

std::vector<TexelRegion> PictureTexture::TakeChanges() {
    std::vector<TexelRegion> changes = std::exchange(edits, {});
    // The whole picture covers whatever was edited in it since, so the single regions are dropped.
    if (std::exchange(replaced, false)) return {{{0, 0}, picture->size}};
    std::erase_if(changes, [](const TexelRegion& region) { return region.IsEmpty(); });
    return changes;
}

const Picture& PictureTexture::Pixels() const {
    RequireTexels();
    return *picture;
}

void PictureTexture::Uploaded() {
    if (texels == Texels::Kept || isLetGo) return;
    auto outline = std::make_shared<Picture>();
    outline->size = picture->size;
    outline->format = picture->format;
    picture = std::move(outline);
    editable = nullptr;
    isLetGo = true;
}

std::uint8_t* PictureTexture::Edit(int x, int y, int count) {
    RequireTexels();
    // A copy of this texture would be a third holder.
    if (editable.use_count() != 2) picture = editable = std::make_shared<Picture>(*picture);
    // An empty band starts inside out, from the far corner to zero, so the first edit's bounds
    // replace both ends.
    if (edits.empty()) edits.assign(Height() / kBandRows + 1, {picture->size, {0, 0}});

    // In a texture 100 rows high, y = 10 is row 89 and falls into band 2, which holds rows 64 to
    // 95.
    const int row = Height() - 1 - y;
    TexelRegion& band = edits[row / kBandRows];
    band = {glm::min(band.from, Size(x, row)), glm::max(band.to, Size(x + count, row + 1))};
    return editable->At(x, row);
}

void PictureTexture::RequireInside(int x, int y) const {
    if (x < 0 || y < 0 || x >= picture->size.x || y >= picture->size.y) {
        throw Error("The texel {}, {} lies outside a texture of {}x{}", x, y, Width(), Height());
    }
}

void PictureTexture::RequireTexels() const {
    if (isLetGo) throw Error("The texels of the texture \"{}\" were let go once they were uploaded", name);
}

void PictureTexture::RequireAlpha() const {
    if (picture->format != PixelFormat::Rgba)
        throw Error("The texture \"{}\" has no opacity to change", name);
}

}  // namespace arshow

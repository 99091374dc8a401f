/*
 * Takes pictures through decoding, encoding and resizing and checks that size, colours and
 * orientation come out right, and that unreadable files raise an error with their name. Most tests
 * start from Quarters() and compare the letters of QuarterColors(), which forgive small coding
 * losses but change with every turn or mirroring.
 */
#include "media/Pictures.h"

#include "media/Quarters.h"
#include "support/LogCatcher.h"
#include "support/MediaFiles.h"
#include "support/TempFolder.h"

namespace arshow {
namespace {

TEST(Pictures, TellsEveryFormatByItsContent) {
    const TempFolder folder;
    const std::string source = folder.Write("source.png", EncodePng(Quarters({50, 34})));
    const std::pair<const char*, const char*> cases[] = {
        {"a.png", "-pix_fmt rgb48be"},
        {"a.jpg", "-q 2"},
        {"a.webp", "-quality 95"},
        {"a.bmp", ""},
        {"a.gif", "-vf 'split[a][b];[a]palettegen[p];[b][p]paletteuse'"}};
    for (const auto& [name, options] : cases) {
        const Bytes file = ReadFile(MakeMedia(folder.Path(name), "-i " + source + " " + options));
        // The name ends in .txt for every format, so it cannot help the decoder.
        const Picture picture = DecodePicture(file, "picture.txt");
        EXPECT_EQ(picture.size, Size(50, 34)) << name;
        EXPECT_EQ(QuarterColors(picture), "RGBW") << name;
        EXPECT_EQ(picture.At(0, 0)[3], 255) << name;
    }
}

TEST(Pictures, PngKeepsEveryByte) {
    Picture picture = Quarters({7, 5}, PixelFormat::Rgba);
    picture.At(3, 2)[3] = 77;
    EXPECT_EQ(DecodePicture(EncodePng(picture), "a").pixels, picture.pixels);

    const Picture grey = Quarters({7, 5}, PixelFormat::Grey);
    // Decoding gives four channels even for a grey file, so the original is converted before the
    // bytes are compared.
    EXPECT_EQ(DecodePicture(EncodePng(grey), "a").pixels, grey.Converted(PixelFormat::Rgba).pixels);
}

TEST(Pictures, JpegKeepsTheColorsAndShrinksWithItsQuality) {
    const Picture picture = Quarters({801, 733});
    const Bytes fine = EncodeJpeg(picture, 95);
    EXPECT_EQ(QuarterColors(DecodePicture(fine, "a")), "RGBW");
    EXPECT_LT(EncodeJpeg(picture, 10).size(), fine.size());
}

TEST(Pictures, HoldsAPhotographUpright) {
    // Indexed by orientation - 1. Orientation 6, for example, needs a quarter turn clockwise: the
    // stored RGBW has blue at the lower left, which comes to the upper left, and so reads BRWG.
    const char* expected[] = {"RGBW", "GRWB", "WBGR", "BWRG", "RBGW", "BRWG", "WGBR", "GWRB"};
    for (std::uint8_t orientation = 1; orientation <= 8; ++orientation) {
        const Bytes exif = {0xFF, 0xE1, 0, 34, 'E', 'x',         'i', 'f', 0, 0,    'M', 'M',
                            0,    42,   0, 0,  0,   8,           0,   1,   1, 0x12, 0,   3,
                            0,    0,    0, 1,  0,   orientation, 0,   0,   0, 0,    0,   0};
        Bytes file = EncodeJpeg(Quarters({64, 32}), 95);
        // The segment has to follow the two bytes that start every JPEG file.
        file.insert(file.begin() + 2, exif.begin(), exif.end());

        const Picture picture = DecodePicture(file, "a");
        EXPECT_EQ(QuarterColors(picture), expected[orientation - 1]) << +orientation;
        // Orientations 5 to 8 swap the sides, so 64 x 32 becomes 32 wide.
        EXPECT_EQ(picture.size.x, orientation < 5 ? 64 : 32) << +orientation;
    }
}

TEST(Pictures, RefusesBrokenAndOversizedFilesByName) {
    const Bytes png = EncodePng(Quarters({64, 64}));
    Bytes huge = png;
    // PNG keeps width and height as big-endian numbers from bytes 16 and 20, so 64, or 0x0040,
    // becomes 0x3F40.
    huge[18] = huge[22] = 0x3F;  // The header now claims 16192 pixels each way.
    const Bytes cases[] = {
        {}, {'h', 'e', 'l', 'l', 'o'}, {'B', 'M'}, Bytes(png.begin(), png.begin() + 60), huge};
    for (const Bytes& file : cases)
        EXPECT_THAT([&] { DecodePicture(file, "bad.png"); }, FailsWith("bad.png: "));
}

TEST(Pictures, RefusesAPictureThatDecodesWithErrors) {
    const Bytes jpeg = EncodeJpeg(Quarters({256, 256}), 90);
    Bytes garbled = jpeg;
    std::fill(garbled.begin() + garbled.size() / 2, garbled.begin() + garbled.size() / 2 + 64, 0xFF);
    // One file stops halfway; the other keeps its length but has 64 bytes overwritten in its
    // middle. Neither may come back as a partly wrong picture.
    const Bytes cases[] = {Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() / 2), garbled};
    for (const Bytes& file : cases)
        EXPECT_THAT([&] { DecodePicture(file, "cut.jpg"); }, FailsWith("cut.jpg: ")) << file.size();
}

TEST(Pictures, ResizesInEveryFormat) {
    EXPECT_EQ(QuarterColors(Resized(Quarters({64, 64}), {21, 130})), "RGBW");
    const Picture grey = Quarters({64, 64}, PixelFormat::Grey);
    const Picture small = Resized(grey, {16, 16});
    EXPECT_EQ(small.format, PixelFormat::Grey);
    // The factor is 4, so (12, 12) corresponds to (48, 48), well inside the white quarter and away
    // from blended edges.
    EXPECT_NEAR(*small.At(12, 12), *grey.At(48, 48), 1);
}

}  // namespace
}  // namespace arshow

/*
 * Paints small scenes into a 64 by 64 picture and compares single pixels, and measures pictures
 * and glyphs without drawing. Paint registers the given drawing as an overlay pass and captures
 * one frame, so each painting test gets a finished bitmap to read. The painter's heights count
 * from the bottom while the bitmap's rows count from the top: row 48 shows what was painted at
 * height 16.
 */
#include "engine/render/Painter.h"

#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Rect kScreen{0, 0, 64, 64};

PicturePtr LoadPicture(std::string_view path) {
    return Resources::Load<Picture>(path);
}

Bitmap Paint(std::function<void(Painter&)> paint) {
    Device::SetScreenSize(kScreen.Size());
    // The pass takes its own copy of paint, and so does not depend on the caller's argument
    // staying alive.
    Renderer::AddPass(DrawStage::Overlay, [paint](glm::ivec2 pixels) {
        Painter painter(pixels);
        paint(painter);
    });
    return Renderer::Capture();
}

TEST(Picture, LoadsAndMeasuresWithoutAContext) {
    EXPECT_EQ(LoadPicture("Pictures/tile?grey")->Size(), Vec2(8));
    EXPECT_EQ(LoadPicture("Pictures/tile")->Slice().right, 3);
    EXPECT_EQ(LoadPicture("Pictures/nowhere"), nullptr);
    // A missing picture gives null, but an unknown variant after the question mark throws.
    EXPECT_THROW(LoadPicture("Pictures/tile?sepia"), std::runtime_error);

    const Font& display = Font::Get(FontFace::Display);
    // U+2F08 is the radical form of the same character, so both must take the same width.
    EXPECT_EQ(display.Advance(U'\u2F08'), display.Advance(U'人'));
    EXPECT_NEAR(display.Advance(U'龘'), 1, 0.01) << "a rare character comes from the other face";
    EXPECT_FALSE(display.HasGlyph(U'\U0001F600'));
    // Nothing above may have needed a context. This also fails if an earlier test in the same
    // process has made one, so the test has to run before those that draw.
    EXPECT_FALSE(Display::HasContext());
}

TEST(Painter, DrawsIncludedCopiesUprightInTheirOwnColours) {
    const Bitmap screen =
        Paint([](Painter& painter) { painter.DrawRect(LoadPicture("Pictures/pair").get(), kScreen); });
    // The picture fills the screen, so each sample sits in the middle of one 32-pixel quarter.
    EXPECT_EQ(screen.At(16, 16), kRed);
    EXPECT_EQ(screen.At(16, 48), kBlue);
    EXPECT_EQ(screen.At(48, 16), kBlue);
    EXPECT_EQ(screen.At(48, 48), kGreen);
}

TEST(Painter, ClipsAddsAndGreys) {
    const Bitmap screen = Paint([](Painter& painter) {
        painter.DrawRect(nullptr, kScreen, kRed);
        painter.DrawRect(LoadPicture("Pictures/tile?grey").get(), {32, 32, 32, 32});
        painter.DrawRect(LoadPicture("Pictures/tile").get(), {32, 0, 32, 32}, kWhite, PaintMode::Grey);
        // The clip holds for later calls only, so the two tiles above stay whole. It keeps the
        // lower left quarter, where green added to red gives yellow; row 16 lies above it and
        // stays red.
        painter.SetClip(Rect{0, 0, 32, 32});
        painter.DrawRect(nullptr, kScreen, kGreen, PaintMode::Additive);
    });
    EXPECT_EQ(screen.At(16, 16), kRed);
    EXPECT_EQ(screen.At(16, 48), (Color{1, 1, 0}));
    // Greying a picture as it is loaded and greying it as it is painted must give the same value.
    EXPECT_EQ(screen.At(48, 8), Color::FromBytes(76, 76, 76));
    EXPECT_EQ(screen.At(48, 40), Color::FromBytes(76, 76, 76));
}

TEST(Painter, OnlyAnOpaqueRectangleOverTheWholeTargetHidesWhatCameBefore) {
    struct Case {
        const char* name;
        std::function<void(Painter&)> cover;
        glm::ivec2 pixel;
        Color seen;
    };
    const Case cases[] = {
        {"opaque", [](Painter& painter) { painter.DrawRect(nullptr, kScreen, kGreen); }, {32, 32}, kGreen},
        {"translucent",
         [](Painter& painter) { painter.DrawRect(nullptr, kScreen, kGreen.WithAlpha(0)); },
         {32, 32},
         kRed},
        {"added",
         [](Painter& painter) { painter.DrawRect(nullptr, kScreen, kGreen, PaintMode::Additive); },
         {32, 32},
         Color{1, 1, 0}},
        {"a column short",
         [](Painter& painter) {
             // Leaves column 63 free, which is the one sampled.
             painter.DrawRect(nullptr, {0, 0, 63, 64}, kGreen);
         },
         {63, 32},
         kRed},
        {"clipped",
         [](Painter& painter) {
             // The rectangle covers the target but the clip does not, so column 48 must keep its
             // red.
             painter.SetClip(Rect{0, 0, 32, 64});
             painter.DrawRect(nullptr, kScreen, kGreen);
         },
         {48, 32},
         kRed},
        {"clear in places",
         [](Painter& painter) { painter.DrawRect(LoadPicture("Pictures/half").get(), kScreen); },
         {32, 48},
         kRed},
    };
    for (const Case& test : cases) {
        const Bitmap screen = Paint([&test](Painter& painter) {
            // Sent at once, so that only the red comes before the cover.
            painter.DrawRect(nullptr, kScreen, kBlue);
            painter.Flush();
            // Still queued when the cover arrives. If a cover that does not hide everything made
            // the painter drop it, the sampled pixel would show the blue beneath.
            painter.DrawRect(nullptr, kScreen, kRed);
            test.cover(painter);
        });
        EXPECT_EQ(screen.At(test.pixel.x, test.pixel.y), test.seen) << test.name;
    }
}

TEST(Font, AnOutlineSurroundsTheGlyph) {
    const Bitmap screen = Paint([](Painter& painter) {
        // The outlined glyph goes first, so that the plain one on top leaves red only around the
        // edge. In the other order the red would cover the white.
        for (const auto& [outline, color] : {std::pair(0.1f, kRed), std::pair(0.f, kWhite)}) {
            const Glyph glyph = Font::Get(FontFace::Body).Rasterize(U'一', 64, outline);
            std::vector<Vertex2D> quad;
            AppendQuad(quad, Rect::FromCorners(glyph.bounds.Min() * 64.f, glyph.bounds.Max() * 64.f), glyph.uv, color);
            painter.Draw(*glyph.texture, quad);
        }
    });
    // Walks down the middle column and notes a letter only where the band changes, so the result
    // does not depend on how thick the stroke or its outline is.
    std::string bands;
    for (int y = 0; y < 64; ++y) {
        const Color color = screen.At(32, y);
        // White has red in it too, so green is tested first to tell the two apart.
        const char band = color.g > 0.5f ? 'w' : color.r > 0.5f ? 'r' : '.';
        if (!bands.ends_with(band)) bands += band;
    }
    EXPECT_EQ(bands, ".rwr.");
}

} // namespace
} // namespace engine

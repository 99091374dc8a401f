#pragma once

#include <opencv2/core.hpp>
#include <span>

#include "core/Dice.h"
#include "core/Picture.h"

namespace arshow {

/// Paints a surface's texture in metres from its lower-left corner, so that it shows the same at any
/// resolution. Colour and the play of light and dark on it are separate layers until the end.
class SurfacePainter {
public:
    SurfacePainter(Vector2 metres, float texelsPerMetre);

    Rect Area() const { return {{}, metres}; }

    /// Covers both layers.
    void Fill(Rect area, Color color);
    void Disc(Vector2 center, float radius, Color color);
    /// A convex one.
    void Polygon(std::span<const Vector2> corners, Color color);

    /// Lightens and darkens by up to `strength`, in soft blotches of about the given size.
    void Mottle(Rect area, Vector2 blotch, float strength, Dice& dice);
    /// Lightens by a share; darkens when that is negative.
    void Lighten(Rect area, float share);
    /// Darkens an upright oval, most at its centre.
    void Stain(Vector2 center, Vector2 radii, float share);

    Picture Finish() const;

private:
    cv::Point2f ToTexels(Vector2 point) const;
    cv::Rect ToTexels(Rect area) const;

    Vector2 metres;
    float texelsPerMetre;
    cv::Mat3b colors;
    cv::Mat1b tones;
};

}  // namespace arshow

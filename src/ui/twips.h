// Twips (1/1440 inch) to pixels: the forms give every place and size in twips.
// At 96 dots per inch a pixel is 15 twips, so 1620 twips is 108 pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace qv::ui {

inline constexpr int TwipsPerPixel = 15;

// Rounded to the nearest pixel: 30 twips is 2 pixels, 1500 is 100.
constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

inline QSize twipsSize(int width, int height) { return {twipsToPixels(width), twipsToPixels(height)}; }
inline QPoint twipsPoint(int left, int top) { return {twipsToPixels(left), twipsToPixels(top)}; }

}  // namespace qv::ui

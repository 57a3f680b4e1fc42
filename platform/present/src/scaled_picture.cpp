/*
 * Reads parts of the shown picture as colour numbers, copying rows at full size and pooling blocks
 * otherwise, and maps screen changes to picture pixels.
 */
#include "scaled_picture.h"

TColourImage TScaledPicture::Region(const TPixelRect& rect) const {
  TColourImage image{rect.Width(), rect.Height(), {}};
  image.Pixels.reserve(static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height));
  for (int y = rect.Top; y <= rect.Bottom; ++y) {
    if (Unscaled()) {
      const uint8_t* row = Frame.Row(y);
      image.Pixels.insert(image.Pixels.end(), row + rect.Left, row + rect.Right + 1);
      continue;
    }
    for (int x = rect.Left; x <= rect.Right; ++x)
      image.Pixels.push_back(PooledPixel(Frame, Across, Down, x, y));
  }
  return image;
}

TPixelRect TScaledPicture::Reach(const TPixelRect& change) const {
  if (Unscaled()) return change;
  // Errs on the large side: with 640 columns shown as 320, a change in 100..101 reaches 49..52.
  return {Across.Low(change.Left), Down.Low(change.Top), Across.High(change.Right),
          Down.High(change.Bottom)};
}

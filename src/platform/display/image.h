#pragma once

#include <string_view>

#include "platform/display/display_object.h"

namespace brivo {

/// A picture of equal frames, numbered from 1, row by row.
struct ImageSheet {
    std::string_view path;
    Size frameSize;
    /// Pixels of the file for each design unit.
    double density = 1;
};

class Image : public Placeable<Image> {
public:
    using Placeable::Placeable;

    /// These three change what is shown and keep the size.
    void setImage(std::string_view path) const;
    void setFrame(const ImageSheet& sheet, int frame) const;
    void setPart(std::string_view path, const Rect& part, double density = 1) const;

    void setSize(Size size) const;
    /// Multiplies the picture's colours. WHITE leaves them as they are.
    void setTint(Color tint) const;

    Image sized(Size size) const { return setSize(size), self(); }
    Image tinted(Color tint) const { return setTint(tint), self(); }
    /// Keeps it centred and just large enough to cover the visible screen, in proportion.
    Image coveringScreen() const;
    /// Keeps it stretched over the visible screen.
    Image fillingScreen() const;
};

}  // namespace brivo

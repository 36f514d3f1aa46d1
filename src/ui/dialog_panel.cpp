/*
 * Builds a framed panel from nine pieces of one picture. slice() divides the picture and the panel
 * by the same rule, so the corners keep their size while the edges stretch along one axis and the
 * middle along both.
 */
#include "ui/dialog_panel.h"

#include <array>

namespace brivo {
namespace {

constexpr std::string_view SHEET = "img/bonus_bg.png";
constexpr Size SHEET_INSIDE{398, 258};
constexpr double BORDER = 50;

/// The piece in `column` and `row`, 0 to 2, of a frame around `inside`.
Rect slice(Size inside, int column, int row) {
    // Four edges bound three columns: an inside width of 398 gives 0, 50, 448 and 498.
    const std::array x{0.0, BORDER, BORDER + inside.width, 2 * BORDER + inside.width};
    const std::array y{0.0, BORDER, BORDER + inside.height, 2 * BORDER + inside.height};
    return {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
}

}  // namespace

Group newDialogPanel(const Group& parent, Size inside) {
    const Group panel = parent.addGroup();
    // slice() counts from the top left corner; subtracting this point moves the origin to the
    // panel's centre.
    const Point middle = slice(inside, 1, 1).centre();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect place = slice(inside, column, row);
            panel.addImage(SHEET, place.size())
                .at(place.centre() - middle)
                .setPart(SHEET, slice(SHEET_INSIDE, column, row));
        }
    }
    return panel;
}

}  // namespace brivo

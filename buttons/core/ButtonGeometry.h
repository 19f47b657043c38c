// ButtonGeometry: the points and sizes the button logic works with, in the
// button's client coordinates.
#pragma once

namespace ldg::btn {

struct ButtonPoint {
    int x = 0;
    int y = 0;
};

struct ButtonSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const ButtonSize&, const ButtonSize&) = default;
};

} // namespace ldg::btn

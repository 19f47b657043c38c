// Helpers for tests and demos: let queued messages run, grab the painted
// pixels of a window, save them as PNG for a person to look at.
#pragma once

#include "platform/qt/WinTypes.h"

#include <QImage>

#include <string>

namespace ldg::plat {

// Dispatches posted messages and paints until nothing waits.
void runPending();
// Types each character at the focus as the keyboard would (letters and
// digits with their virtual keys), then runs what waits.
void typeAtFocus(const std::string& text);
// The client pixels as painted (after running what waits).
QImage grabClient(Hwnd hwnd);
// The whole window as Qt shows it: frame, menu bar, children, scroll bars.
QImage grabWindow(Hwnd hwnd);
// The icon its frame shows, `size` pixels square; null without one.
QImage frameIcon(Hwnd hwnd, int size);
bool savePng(const QImage& image, const std::string& path);

} // namespace ldg::plat

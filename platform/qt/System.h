// Questions about the machine: screen size and colours, system metrics, the
// cursor (wait, arrow), the beep and the local date and time. Tests may
// pretend another display.
#pragma once

namespace ldg::plat {

int getSystemMetrics(int index);
int screenWidth();
int screenHeight();
int screenBitsPerPixel();
// Colours of the display as the old interface counts them: 16 for any
// display of 4 bits or more (the VGA palette the pictures use), 2 for
// monochrome.
int screenColours();
void setDisplayOverride(int width, int height, int colours);
void clearDisplayOverride();

void showWaitCursor();
void showArrowCursor();
void messageBeep();

struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 0;   // 0 = Sunday
};
LocalTime localNow();

} // namespace ldg::plat

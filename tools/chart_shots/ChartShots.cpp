// Pictures of the two charts for review: a demo year of the demo accounts
// (vouchers in every month), a bar chart of six accounts and a line chart of
// one, each in an 800 x 560 MDI window, saved as the window paints it and as
// the PDF printer prints it (its page rendered at 60 dpi):
// tools/output/chart_{bar,line}_{screen,printed}.png.
#include "common/ui/FontTable.h"
#include "common/ui/BareFrame.h"
#include "evaluations/core/Statistics.h"
#include "evaluations/ui/ChartWindow.h"
#include "openitems/core/OpenItemData.h"
#include "platform/dos/DosMachine.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/QtApp.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/TMDIFrame.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/Window.h"
#include "platform/testing/TestSupport.h"
#include "state/core/ProcessState.h"
#include "year/core/VoucherList.h"
#include "year/core/YearData.h"

#include <QImage>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace ldg::res {
// Builds a small demo ledger on a throwaway drive and turns two charts of it into PNG files. The
// drive and its win.ini, which names the PDF printer, come first, then the application, resources
// and fonts, and only then the frame and its year. For each chart the values are computed from the
// vouchers, and shoot opens a window, grabs it and prints it through the same paint path. The
// output folder and the drive's root are globals shared by main and shoot. The exit status is 0
// only if both charts succeeded.
std::string_view ldgScriptForChartShots();
}

using namespace ldg;
using namespace ldg::plat;

namespace {

// The frame is 40 pixels wider and 80 higher than the 800 x 560 chart window placed in it.
class ShotFrame : public BareFrame {
public:
    ShotFrame() : BareFrame("Ledgora", 840, 640) {}
};

struct Booking {
    const char* account;
    float income;
    float expense;
};

// Each month: sales, rent, goods and a few smaller costs, varying by month.
void fillDemoYear(YearData& year)
{
    year.clearYear();
    year.header().year = 1994;
    for (int month = 1; month <= 12; ++month) {
        // A fixed sequence between 0 and 10 that looks irregular but is the same in each run.
        // Month 1 gives 37 % 11 = 4, so sales are 2400 + 720 = 3120.
        const float season = static_cast<float>((month * 37) % 11);
        const Booking bookings[] = {
            {"Erl\xF6se", 2400.0f + 180.0f * season, 0.0f},
            {"Miete", 0.0f, 850.0f},
            {"Waren", 0.0f, 700.0f + 90.0f * season},
            {"Telefon", 0.0f, 60.0f + 4.0f * season},
            {"Porto", 0.0f, 25.0f + static_cast<float>(month)},
            {"Kfz-Kosten", 0.0f, month % 4 == 0 ? 420.0f : 140.0f},
            {"Zinsen", month % 3 == 0 ? 35.0f : 0.0f, 0.0f},
        };
        for (const Booking& b : bookings) {
            // Interest is booked only in months 3, 6, 9 and 12; in the others both sides are 0 and
            // no voucher is made. That leaves 6 * 12 + 4 = 76 vouchers.
            if (b.income == 0.0f && b.expense == 0.0f)
                continue;
            VoucherNode* n = VoucherList::newVoucher();
            std::snprintf(n->voucher.bookingDate, sizeof n->voucher.bookingDate, "15.%02d.1994", month);
            std::strncpy(n->voucher.account, b.account, sizeof n->voucher.account - 1);
            n->voucher.income = b.income;
            n->voucher.expense = b.expense;
            // The month is stored beside the date, so both must come from the same loop value.
            n->voucher.month = static_cast<int16_t>(month);
            year.vouchers().append(n);
        }
    }
}

std::string g_out;
std::string g_root;

// Returns true only if the screen picture and the printed one were both made. The chart's values
// must have been computed before.
bool shoot(ShotFrame& frame, const ChartData& chart, const std::array<std::string, 12>& months,
           const std::string& stem)
{
    auto* window = new TChartWindow(&frame, chart, months);
    if (!frame.openChild(window))
        return false;
    // The size is set and the pending messages run before the grab, so the picture shows the chart
    // painted at its final size.
    moveWindow(window->hWindow, 0, 0, 800, 560, true);
    runPending();
    const Hwnd h = window->hWindow;
    bool ok = savePng(grabClient(h), g_out + "/" + stem + "_screen.png");

    // Painting with this flag set goes to the printer. updateWindow paints at once, so the flag
    // can be cleared right after it and later paints go to the screen again.
    processState().printRequest = 1;
    invalidateRect(h, nullptr, true);
    updateWindow(h);
    processState().printRequest = 0;
    runPending();
    // The job's file is named after the caption; it is the folder's only one.
    std::string pdf;
    if (std::filesystem::exists(g_root + "/c/pdf"))
        for (const auto& entry : std::filesystem::directory_iterator(g_root + "/c/pdf"))
            pdf = entry.path().string();
    const std::string command = "pdftoppm -png -singlefile -r 60 '" + pdf + "' '" + g_out + "/" + stem + "_printed'";
    // The command is not run without a PDF. The earlier result stands last, so the page is still
    // converted when the screen picture failed.
    ok = !pdf.empty() && std::system(command.c_str()) == 0 && ok;
    // The next call takes whatever file it finds in the folder, so this one must not stay behind.
    if (!pdf.empty())
        std::filesystem::remove(pdf);
    destroyWindow(h);
    runPending();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    g_out = argc > 1 ? argv[1] : "tools/output";
    std::filesystem::create_directories(g_out);
    char pattern[] = "/tmp/ledgora-charts-XXXXXX";
    // mkdtemp replaces the X characters in the array itself, so pattern holds the real name
    // afterwards. If it fails, a fixed folder is used.
    g_root = ::mkdtemp(pattern) ? pattern : "/tmp/ledgora-charts";
    std::filesystem::create_directories(g_root + "/c/windows");
    dos::DosMachine::instance().reset(g_root);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the application starts. C:\\PDF is the folder c/pdf in which shoot looks for the job.
    std::ofstream(g_root + "/c/windows/win.ini")
        << "[windows]\r\ndevice=PDF-Drucker,PDF,C:\\PDF\r\n[intl]\r\nsDecimal=,\r\nsDate=.\r\nsCurrency=DM\r\n";

    ensureApplication();
    registerResourceScript(programInstance(), res::ldgScriptForChartShots());
    enumerateFonts(0, programInstance(), false, screenFontTable(), kScreenFontCapacity);

    int status = 0;
    {
        // The frame lives in an inner block, so it is gone before the last messages run and the
        // drive is deleted.
        ShotFrame frame;
        if (!frame.create())
            return 1;
        showWindow(frame.hWindow, SW_SHOW);
        fillDemoYear(frame.year());
        runPending();

        std::array<std::string, 12> months;
        // The twelve month names are strings 157 to 168. A missing one becomes an empty label and
        // does not stop the run.
        for (int m = 0; m < 12; ++m)
            months[static_cast<std::size_t>(m)] = loadString(programInstance(), 157 + m).value_or("");
        const std::string face = findFont("Arial", screenFontTable(), kScreenFontCapacity) != nullptr
                                     ? "Arial"
                                     : screenFontTable()[0].faceName;

        ChartData bars;
        bars.type = ChartType::Bar;
        const char* accounts[] = {"Erl\xF6se", "Kfz-Kosten", "Miete", "Porto", "Telefon", "Waren"};
        bars.valueCount = 6;
        for (int i = 0; i < bars.valueCount; ++i)
            bars.labels[static_cast<std::size_t>(i)] = accounts[i];
        bars.face = face;
        bars.colour = kChartColours[1];
        bars.title = "Konten 1994";
        bars.caption = "Jahresauswertung 1994";
        // Labels and their count must be set before this call, since they say which accounts to
        // add up.
        computeChartValues(bars, frame.year().vouchers(), MonthRange{1, 12}, "Alles");

        ChartData line;
        line.type = ChartType::Line;
        line.labels[0] = "Erl\xF6se";
        line.face = face;
        line.colour = kChartColours[0];
        line.title = "Erl\xF6se 1994";
        line.caption = "Jahresauswertung 1994 - Erl\xF6se";
        computeChartValues(line, frame.year().vouchers(), MonthRange{1, 12}, "Alles");

        // If the bar chart fails, the line chart is not tried.
        if (!shoot(frame, bars, months, "chart_bar") || !shoot(frame, line, months, "chart_line"))
            status = 1;
    }
    runPending();
    std::filesystem::remove_all(g_root);
    std::printf("%s\n", status == 0 ? "chart PNGs written" : "chart PNGs failed");
    return status;
}

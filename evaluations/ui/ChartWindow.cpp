/*
 * Shows a chart from its own copy of the data and draws it through one path for screen and
 * printer. A paint call looks at the shared print request: if it is set, the chart goes to the
 * printer and the request is cleared, otherwise it is drawn in the window. Changes from the
 * options dialog go into the copy, and invalidating the window makes them visible.
 */
#include "evaluations/ui/ChartWindow.h"

#include "common/ui/Cursor.h"
#include "common/ui/ErrorBox.h"
#include "common/ui/FontTable.h"
#include "common/ui/ListWindow.h"
#include "common/ui/PrinterContext.h"
#include "common/ui/VoucherCommandsOff.h"
#include "evaluations/ui/ChartDrawing.h"
#include "evaluations/ui/ChartOptionsDialog.h"
#include "platform/print/Printer.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/Menu.h"
#include "platform/qt/ResourceModule.h"
#include "platform/qt/WinMessages.h"
#include "platform/qt/WinStyles.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/Window.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProcessState.h"

namespace ldg {

using namespace plat;

TChartWindow::TChartWindow(TWindow* frame, const ChartData& chart, const std::array<std::string, 12>& monthLabels)
    : TWindow(frame, chart.caption), m_chart(chart), m_monthLabels(monthLabels)
{
    // Each new window starts with the automatic font size, whatever the passed chart holds;
    // changeChart can set another.
    m_chart.fontSize = 0;
    // Other system commands have to reach the default processing, or moving, sizing and closing
    // through the system menu would stop working.
    bindMessage(WM_SYSCOMMAND, [this](TMessage& m) {
        if (m.wParam == cmd::ChangeChart)
            changeChart();
        else
            m.result = defaultProcessing(m.message, m.wParam, m.lParam);
    });
    bindMessage(WM_SETFOCUS, [this](TMessage& m) {
        m.result = defaultProcessing(m.message, m.wParam, m.lParam);
        switchVoucherCommandsOff(TListWindow::mainWindowHandle(), false);
    });
}

// The icon belongs to the registered window class, so bar and line charts need different class
// names to show different icons.
std::string TChartWindow::getClassName() const
{
    return m_chart.type == ChartType::Bar ? "xalBar" : "xalLine";
}

void TChartWindow::getWindowClass(WindowClass& cls) const
{
    TWindow::getWindowClass(cls);
    cls.style |= CS_BYTEALIGNWINDOW;
    cls.iconId = m_chart.type == ChartType::Bar ? icon::BarChart : icon::LineChart;
    cls.instance = programInstance();
}

void TChartWindow::setupWindow()
{
    TWindow::setupWindow();
    appendSystemMenuItem(hWindow, 0, "");
    appendSystemMenuItem(hWindow, cmd::ChangeChart,
                         loadString(programInstance(), str::ChangeChartItem).value_or("Grafik &\xE4ndern..."));
}

void TChartWindow::changeChart()
{
    TChartOptionsDialog dialog(hWindow, programInstance(), m_chart);
    // Any result but OK leaves the chart and the picture as they are.
    if (dialog.execute() != IDOK)
        return;
    const ChartOptions& options = dialog.options();
    m_chart.face = options.face;
    m_chart.colour = options.colour;
    m_chart.title = options.title;
    m_chart.fontSize = options.fontSize;
    invalidateRect(hWindow, nullptr, true);
}

void TChartWindow::paint(Hdc dc, PaintStruct&)
{
    if (processState().printRequest != 0) {
        printChart();
        return;
    }
    draw(hWindow, dc);
}

// Prints one page. Each way out runs `finish`, since a print request left set would make the next
// paint print again. The printer context, once obtained, is deleted on each path.
void TChartWindow::printChart()
{
    showWaitCursor();
    const Hdc printer = ldg::defaultPrinterDC();
    auto finish = [this] {
        showArrowCursor();
        processState().printRequest = 0;
    };
    if (printer == nullptr) {
        errorBox(hWindow, programInstance(), str::NoDefaultPrinter, "Ledgora");
        finish();
        return;
    }
    if (!startDoc(printer, getWindowText(hWindow))) {
        errorBox(hWindow, programInstance(), str::PrinterProblem, "Ledgora");
        deletePrinterDC(printer);
        finish();
        return;
    }
    // Window 0 tells the drawing functions to take their measurements from the printer instead of
    // a client area.
    draw(0, printer);
    // endDoc runs only if endPage succeeded. The result is kept so that the context is released
    // and the request cleared before the message appears.
    const bool printed = endPage(printer) && endDoc(printer);
    deletePrinterDC(printer);
    finish();
    if (!printed)
        errorBox(hWindow, programInstance(), str::PrinterProblem, "Ledgora");
    // The picture on the screen is drawn again.
    invalidateRect(hWindow, nullptr, true);
}

// The chart stores only a face name, which is looked up in the screen font table on each drawing.
// Without a match nothing is drawn. The lookup yields the table entry itself, which the drawing
// functions then modify.
void TChartWindow::draw(Hwnd window, Hdc dc)
{
    // An empty name would match an unused entry of the table.
    ldg::LogFont* font =
        m_chart.face.empty() ? nullptr : findFont(m_chart.face.c_str(), screenFontTable(), kScreenFontCapacity);
    if (font == nullptr)
        return;
    // Bars are named by the chart's own labels, line points by the month names.
    if (m_chart.type == ChartType::Bar)
        DrawBarChart(window, dc, m_chart.values.data(), m_chart.valueCount, m_chart.title, m_chart.labels.data(),
                     m_chart.colour, font, m_chart.fontSize);
    else
        DrawLineChart(window, dc, m_chart.values.data(), m_chart.valueCount, m_chart.title, m_monthLabels.data(),
                      m_chart.colour, font, m_chart.fontSize);
}

} // namespace ldg

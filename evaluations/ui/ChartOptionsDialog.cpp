/*
 * Edits a private copy of a chart's colour, face, size and title. The constructor takes the copy,
 * setupWindow shows it in the controls and ok reads them back, so the caller's chart stays
 * unchanged until it fetches options() after OK.
 */
#include "evaluations/ui/ChartOptionsDialog.h"

#include "evaluations/ui/ChartLists.h"
#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageLoop.h"
#include "resources/ldg/LdgIds.h"

namespace ldg {
namespace {

// The size list runs from 4 to 72, so a size is its list index plus 4.
constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 72;

} // namespace

TChartOptionsDialog::TChartOptionsDialog(plat::Hwnd owner, plat::Hinstance module, const ChartData& chart)
    : TDialog(owner, dlg::ChartOptions, module), m_module(module)
{
    m_options.colour = chart.colour;
    m_options.face = chart.face;
    m_options.fontSize = chart.fontSize;
    m_options.title = chart.title;
}

void TChartOptionsDialog::setupWindow()
{
    fillColourList(item(ctl::chartOptions::Colours), m_module);
    fillFaceList(item(ctl::chartOptions::Fonts), m_module, m_options.face);
    for (int size = kSmallestSize; size <= kLargestSize; ++size) {
        const std::string text = std::to_string(size);
        sendItemMessage(ctl::chartOptions::Sizes, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(text.c_str()));
    }
    // Size 10 selects index 6. An automatic size of 0 leaves the list without a selection, which
    // ok reads back as 0.
    if (m_options.fontSize > 0)
        sendItemMessage(ctl::chartOptions::Sizes, plat::LB_SETCURSEL,
                        static_cast<plat::WParam>(m_options.fontSize - kSmallestSize));
    sendItemMessage(ctl::chartOptions::Title, plat::EM_LIMITTEXT, kChartTitleMax);
    setItemText(ctl::chartOptions::Title, m_options.title);
}

void TChartOptionsDialog::ok()
{
    // The edit limit holds for typing only, so the title is cut again here.
    m_options.title = itemText(ctl::chartOptions::Title).substr(0, kChartTitleMax);
    m_options.colour = chosenColour(item(ctl::chartOptions::Colours));
    m_options.face = selectedText(item(ctl::chartOptions::Fonts)).substr(0, kChartFaceMax);
    const auto size = sendItemMessage(ctl::chartOptions::Sizes, plat::LB_GETCURSEL);
    m_options.fontSize = size >= 0 ? static_cast<int>(size) + kSmallestSize : 0;
    closeWindow(plat::IDOK);
}

} // namespace ldg

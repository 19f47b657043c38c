// TYearChoiceDialog: filling the year list and reading the chosen year.
#include "year/ui/YearChoiceDialog.h"

#include "platform/qt/ControlMessages.h"

#include <cstdlib>
#include <string>

namespace ldg {

using namespace plat;

TYearChoiceDialog::TYearChoiceDialog(TWindow* parent, int resourceId, int comboId, int first, int count,
                                     int selected, Decision decision)
    : TDialog(parent, resourceId), m_comboId(comboId), m_first(first), m_count(count), m_selected(selected),
      m_decision(std::move(decision))
{
}

void TYearChoiceDialog::setupWindow()
{
    // Entry i stands for the year m_first + i: a first year of 1990 and a count of 3 give 1990,
    // 1991 and 1992.
    for (int i = 0; i < m_count; ++i) {
        const std::string text = std::to_string(m_first + i);
        sendItemMessage(m_comboId, CB_ADDSTRING, 0, reinterpret_cast<LParam>(text.c_str()));
    }
    // The selection is a 0-based entry index, not a year, and is set once the entries exist.
    sendItemMessage(m_comboId, CB_SETCURSEL, static_cast<WParam>(m_selected));
}

void TYearChoiceDialog::ok()
{
    const MsgResult index = sendItemMessage(m_comboId, CB_GETCURSEL);
    // A negative index means that nothing is selected; the decision is then not asked.
    if (index < 0) {
        closeWindow(IDCANCEL);
        return;
    }
    // Year texts have at most 8 characters.
    char text[9] = {};
    // The length leaves out the closing zero, hence less than 9. A longer text is not fetched, and
    // the year becomes 0.
    if (sendItemMessage(m_comboId, CB_GETLBTEXTLEN, static_cast<WParam>(index)) < static_cast<MsgResult>(sizeof text))
        sendItemMessage(m_comboId, CB_GETLBTEXT, static_cast<WParam>(index), reinterpret_cast<LParam>(text));
    const int year = std::atoi(text);
    // The decision runs while the dialog is still open; a refusal or an empty decision closes it
    // as cancelled.
    closeWindow(m_decision && m_decision(year) ? IDOK : IDCANCEL);
}

} // namespace ldg

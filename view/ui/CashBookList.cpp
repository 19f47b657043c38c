// TCashBookList: the voucher rows with the three display options, read at
// every paint, and the right click.
#include "view/ui/CashBookList.h"

#include "common/core/IntlSettings.h"
#include "platform/qt/GdiConstants.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/WinMessages.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProgramSettings.h"
#include "view/core/CashBookRows.h"
#include "year/core/YearData.h"

namespace ldg {

using namespace plat;

// Only a reference to the year is kept and no rows are copied, so the year has to outlive the
// list's painting.
TCashBookList::TCashBookList(TWindow* parent, const YearData& year, long initialLastIndex)
    : TListWindow(parent, "", "Helv", 3, initialLastIndex), m_year(year)
{
    bindMessage(WM_RBUTTONDOWN, [this](TMessage& m) {
        // The left click is sent, not posted, so it has been handled and the row under the mouse
        // is selected before the command to change the voucher goes out.
        sendMessage(hWindow, WM_LBUTTONDOWN, m.wParam, m.lParam);
        sendMessage(mainWindowHandle(), WM_COMMAND, cmd::ChangeVoucher, 0);
    });
}

void TCashBookList::paint(Hdc dc, PaintStruct& ps)
{
    Hgdiobj oldFont = selectObject(dc, font());
    const int unit = getTextExtent(dc, "a").cx;
    const int oldMode = setBkMode(dc, TRANSPARENT);
    const VoucherNode* node = m_year.vouchers().head();
    // An empty year restores the DC and leaves before rowsPainted is called.
    if (node == nullptr) {
        setBkMode(dc, oldMode);
        selectObject(dc, oldFont);
        return;
    }
    // Vouchers form a linked list, so the top row is reached by walking from the head: top index
    // 40 takes 40 steps. If the list is shorter, node ends as null and nothing is painted.
    for (long i = 0; i < topIndex() && node != nullptr; ++i)
        node = node->next;

    const ProgramSettings& settings = programSettings();
    CashBookOptions options;
    options.showZeroAmounts = settings.showZeroAmounts != 0;
    options.expensesInRed = settings.expensesInRed != 0;
    options.monthLines = settings.monthLines != 0;
    const char decimal = IntlDecimalChar();
    // Widths are measured on the same DC, with the list font selected, that draws the texts. The
    // object lives for one paint, so its formatting buffer starts zeroed each time.
    CashBookRows rows([dc](const std::string& bytes) { return getTextExtent(dc, bytes).cx; }, unit);
    const int width = getClientRect(hWindow).right;

    // Painting starts at the top row even if rcPaint begins lower: the skipped rows would be
    // missing from the buffer that places the VAT column.
    for (int y = 0; node != nullptr && y < ps.rcPaint.bottom; y += lineHeight(), node = node->next) {
        // The predecessor comes from the list, not from the row painted before, so the top row can
        // have a month line too.
        const Voucher* previous = node->prev != nullptr ? &node->prev->voucher : nullptr;
        const RowLayout row = rows.layout(node->voucher, previous, options, decimal);
        for (const RowText& text : row.texts) {
            if (text.red)
                setTextColor(dc, rgb(255, 0, 0));
            textOut(dc, text.x, y, text.text);
            if (text.red)
                setTextColor(dc, rgb(0, 0, 0));
        }
        if (row.monthLineAbove) {
            moveTo(dc, unit, y);
            lineTo(dc, width - unit, y);
        }
    }
    rowsPainted(dc);
    setBkMode(dc, oldMode);
    selectObject(dc, oldFont);
}

} // namespace ldg

// TOpenItemsList: the rows with the display options, read at every paint,
// the grey group lines and the right click.
#include "openitems/ui/OpenItemsList.h"

#include "common/core/IntlSettings.h"
#include "openitems/core/OpenItemList.h"
#include "openitems/core/OpenItemRows.h"
#include "platform/qt/GdiConstants.h"
#include "platform/qt/MessageLoop.h"
#include "platform/qt/WinMessages.h"
#include "resources/ldg/LdgIds.h"
#include "state/core/ProgramSettings.h"

namespace ldg {

using namespace plat;

TOpenItemsList::TOpenItemsList(TWindow* parent, const OpenItemList& items, long initialLastIndex)
    : TListWindow(parent, "", "Helv", 3, initialLastIndex), m_items(items)
{
    // The click is first passed on as a left click at the same point, then the payment command
    // goes to the main window. sendMessage returns only after the message is handled, so the row
    // is selected before the command runs; in the other order the payment would meet the old
    // selection.
    bindMessage(WM_RBUTTONDOWN, [this](TMessage& m) {
        sendMessage(hWindow, WM_LBUTTONDOWN, m.wParam, m.lParam);
        sendMessage(mainWindowHandle(), WM_COMMAND, cmd::BookPayment, 0);
    });
}

void TOpenItemsList::paint(Hdc dc, PaintStruct& ps)
{
    Hgdiobj oldFont = selectObject(dc, font());
    // Measured after the list font is selected, because the width depends on it; the row layout
    // and the margins of the group lines count in this unit.
    const int unit = getTextExtent(dc, "a").cx;
    const int oldMode = setBkMode(dc, TRANSPARENT);
    // The first visible row. Without a record there, as with an empty list, the context gets its
    // old mode and font back and nothing is drawn.
    const OpenItemNode* node = m_items.openItemAt(static_cast<int>(topIndex()));
    if (node == nullptr) {
        setBkMode(dc, oldMode);
        selectObject(dc, oldFont);
        return;
    }
    Hpen grey = createPen(PS_SOLID, 0, rgb(128, 128, 128));
    selectObject(dc, grey);

    const ProgramSettings& settings = programSettings();
    const bool zeros = settings.showZeroAmounts != 0;
    const bool groupLines = settings.monthLines != 0;
    const char decimal = IntlDecimalChar();
    // Texts are measured in the context they're painted in, so the computed positions fit the font
    // on screen.
    OpenItemRows rows([dc](const std::string& bytes) { return getTextExtent(dc, bytes).cx; }, unit);
    const int width = getClientRect(hWindow).right;

    // Rows are drawn from the top of the window down to the lower edge of the area to repaint.
    // With a line height of 16 and a lower edge at 40, rows start at 0, 16 and 32; 48 ends the
    // loop.
    for (int y = 0; node != nullptr && y < ps.rcPaint.bottom; y += lineHeight(), node = node->next) {
        // Taken from the list and not from the row painted before, so the top row gets its group
        // line by the same rule however far the list is scrolled.
        const OpenItem* previous = node->prev != nullptr ? &node->prev->item : nullptr;
        const OpenItemRow row = rows.layout(node->item, previous, zeros, groupLines, decimal);
        for (const OpenItemRowText& text : row.texts)
            textOut(dc, text.x, y, text.text);
        if (row.groupLineAbove) {
            moveTo(dc, unit, y);
            lineTo(dc, width - unit, y);
        }
    }
    // A pen must not be deleted while a context has it selected, so a stock pen takes its place
    // first.
    selectObject(dc, getStockObject(BLACK_PEN));
    deleteObject(grey);
    rowsPainted(dc);
    setBkMode(dc, oldMode);
    selectObject(dc, oldFont);
}

} // namespace ldg

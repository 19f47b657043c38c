// CommandTable: the main frame's fixed facts about its commands: which ones
// a year enables, the toolbar's buttons and the commands they send, and the
// status hints of the menu items.
#pragma once

#include <vector>

namespace ldg {

struct ToolbarButton {
    int id;
    int x;
    int y;
    int width;
    int height;
};

// The fifteen buttons, left to right.
const std::vector<ToolbarButton>& toolbarButtons();

// The command a button click sends; the exit, new, cancel, balance and
// search buttons serve the open items while their window is open.
int commandForButton(int buttonId, bool openItemsMode);

struct CommandStates {
    std::vector<int> enabledButtons;
    std::vector<int> disabledButtons;
    std::vector<int> enabledItems;
    std::vector<int> grayedItems;
};

// What updateCommandStates sets: by whether a year is open and whether the
// invoicing program left its interface file. Buttons and items that are
// always enabled are not listed.
CommandStates commandStates(bool yearOpen, bool interfaceFileExists);

// The string ids of the hints for a command, in table order; none for items
// without a hint (the "&Fenster" items).
std::vector<int> hintsForCommand(int command);

} // namespace ldg

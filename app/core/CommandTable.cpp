#include "app/core/CommandTable.h"

#include <utility>

namespace ldg {

const std::vector<ToolbarButton>& toolbarButtons()
{
    static const std::vector<ToolbarButton> buttons = [] {
        const int ids[15] = {14, 15, 16, 17, 23, 24, 25, 27, 26, 37, 21, 22, 19, 28, 18};
        std::vector<ToolbarButton> list;
        for (int i = 0; i < 15; ++i)
            list.push_back({ids[i], 4 + 35 * i, 8, 31, 31});
        return list;
    }();
    return buttons;
}

int commandForButton(int buttonId, bool openItemsMode)
{
    if (openItemsMode) {
        switch (buttonId) {
        case 18: return 204;
        case 23: return 201;
        case 24: return 205;
        case 26: return 208;
        case 27: return 206;
        default: break;
        }
    }
    switch (buttonId) {
    case 14: return 112;
    case 15: return 107;
    case 16: return 108;
    case 17: return 3;
    case 18: return 2;
    case 19: return 5;
    case 21: return 6;
    case 22: return 7;
    case 23: return 1;
    case 24: return 102;
    case 25: return 101;
    case 26: return 8;
    case 27: return 105;
    case 28: return 118;
    case 37: return 4;
    default: return 0;
    }
}

CommandStates commandStates(bool yearOpen, bool interfaceFileExists)
{
    const std::vector<int> yearButtons = {16, 17, 23, 24, 21, 26, 27, 25, 37};
    const std::vector<int> noYearButtons = {14, 15};
    std::vector<int> yearItems = {108, 3, 1, 101, 102, 105, 106, 9, 8, 6, 11, 12, 76, 77, 14, 15, 16, 4};
    const std::vector<int> noYearItems = {112, 107};

    CommandStates s;
    if (yearOpen) {
        s.enabledButtons = yearButtons;
        s.disabledButtons = noYearButtons;
        s.enabledItems = yearItems;
        s.grayedItems = noYearItems;
        (interfaceFileExists ? s.enabledItems : s.grayedItems).push_back(17);
    } else {
        s.enabledButtons = noYearButtons;
        s.disabledButtons = yearButtons;
        s.enabledItems = noYearItems;
        s.grayedItems = yearItems;
        s.grayedItems.push_back(17);
    }
    return s;
}

std::vector<int> hintsForCommand(int command)
{
    static const std::pair<int, int> table[] = {
        {107, 60}, {108, 62}, {112, 61}, {3, 63},    {13, 83},  {2, 64},   {1, 65},
        {101, 66}, {102, 67}, {105, 68}, {106, 69},  {117, 70}, {104, 71}, {8, 74},
        {6, 75},   {11, 78},  {12, 79},  {15, 85},   {7, 72},   {10, 80},  {4, 96},
        {14, 84},  {16, 97},  {9, 73},   {76, 81},   {77, 82},  {118, 76}, {202, 76},
        {5, 77},   {203, 77}, {17, 206}, {201, 86},  {205, 88}, {210, 92}, {206, 89},
        {207, 90}, {200, 91}, {208, 94}, {204, 95},  {-1, -1}};
    std::vector<int> ids;
    for (const auto* e = table; e->first != -1; ++e) {
        if (e->first == command)
            ids.push_back(e->second);
    }
    return ids;
}

} // namespace ldg

// winHelp: the program's way into its help file, as WinHelp was. The help
// viewer is one window of its own, made on the first call and reused by
// later ones; a file that cannot be read is reported by the viewer in its own
// message ("Die Hilfedatei ... kann nicht geöffnet werden."), never by the
// program.
#pragma once

#include "platform/qt/WinTypes.h"

#include <string>

namespace ldg::help {
class HelpViewer;
}

namespace ldg::plat {

inline constexpr unsigned HELP_CONTEXT = 0x0001;   // not offered: the help has no context numbers
inline constexpr unsigned HELP_QUIT = 0x0002;
inline constexpr unsigned HELP_INDEX = 0x0003;
inline constexpr unsigned HELP_CONTENTS = 0x0003;
inline constexpr unsigned HELP_KEY = 0x0101;

// helpFile: DOS path (Windows-1252); keyword: the HELP_KEY text
// (Windows-1252). HELP_INDEX/HELP_CONTENTS open the contents topic, HELP_KEY
// the topic of that keyword (or the index with the keyword typed in when no
// topic has it), HELP_QUIT closes the viewer. False when the file could not
// be read or the command is unknown. The owner is not used: the viewer stands
// on its own.
bool winHelp(Hwnd owner, const std::string& helpFile, unsigned command, const std::string& keyword = {});

// For tests and the screenshot tool: the viewer while it exists, and the
// text of the viewer's message while it is shown (UTF-8, empty when none).
help::HelpViewer* helpViewer();
std::string helpViewerMessage();

} // namespace ldg::plat

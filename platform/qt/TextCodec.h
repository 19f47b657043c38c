// The text boundary: Windows-1252 bytes inside the program, Unicode in Qt.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace ldg::plat {

QString toQString(std::string_view ansi);
std::string toAnsi(const QString& text);

} // namespace ldg::plat

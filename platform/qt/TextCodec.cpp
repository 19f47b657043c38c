// Windows-1252 <-> QString through the code page helpers of the DOS layer.
#include "platform/qt/TextCodec.h"

#include "platform/dos/Codepage.h"

namespace ldg::plat {

QString toQString(std::string_view ansi)
{
    bool plain = true;
    for (char c : ansi)
        if (static_cast<unsigned char>(c) >= 0x80)
            plain = false;
    if (plain)
        return QString::fromLatin1(ansi.data(), static_cast<qsizetype>(ansi.size()));
    return QString::fromStdString(ldg::dos::cp1252ToUtf8(std::string(ansi)));
}

std::string toAnsi(const QString& text)
{
    return ldg::dos::utf8ToCp1252(text.toStdString());
}

} // namespace ldg::plat

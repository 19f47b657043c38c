// Safe, unique PDF file names from document names.
#include "platform/print/PdfFileName.h"

#include "platform/dos/Codepage.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ldg::print {

namespace {

constexpr std::size_t kMaxStemBytes = 120;

bool unsafe(unsigned char c)
{
    if (c < 0x20 || c == 0x7F)
        return true;
    switch (c) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return true;
    default:
        return false;
    }
}

} // namespace

std::string safeFileStem(const std::string& documentName)
{
    std::string out;
    for (char c : dos::cp1252ToUtf8(documentName))
        out += unsafe(static_cast<unsigned char>(c)) ? '_' : c;
    // Leading dots would hide the file; blanks at the ends confuse people.
    const auto first = out.find_first_not_of(" .");
    out = first == std::string::npos ? std::string() : out.substr(first);
    while (!out.empty() && (out.back() == ' ' || out.back() == '.'))
        out.pop_back();
    if (out.size() > kMaxStemBytes) {
        std::size_t cut = kMaxStemBytes;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
            --cut;   // not inside a UTF-8 sequence
        out.resize(cut);
    }
    return out.empty() ? std::string("Dokument") : out;
}

std::string claimPdfFile(const std::string& hostFolder, const std::string& stem)
{
    for (int n = 1; n < 10000; ++n) {
        const std::string path = hostFolder + "/" + stem + (n == 1 ? "" : " (" + std::to_string(n) + ")") + ".pdf";
        // O_EXCL: two jobs of one name never share a file, not even at once.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

} // namespace ldg::print

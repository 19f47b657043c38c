// PrintedPdf: a PDF that a print job wrote, read back for tests through
// poppler's pdftotext -bbox: every page's size and every word with its box,
// in millimetres from the top-left corner of its page. Also renders a page
// to pixels with pdftoppm. Printout tests use it together with a TempPc
// whose WIN.INI names the PDF printer (see pdfPrinterEntry).
#pragma once

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ldg::test {

struct PdfWord {
    std::string text;   // UTF-8
    double left = 0;    // mm
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct PdfPage {
    double widthMm = 0;
    double heightMm = 0;
    std::vector<PdfWord> words;
    // The first word equal to `text`, or none.
    const PdfWord* find(const std::string& text) const
    {
        for (const PdfWord& w : words)
            if (w.text == text)
                return &w;
        return nullptr;
    }
};

// The WIN.INI entry of a PDF printer writing into `dosFolder`.
inline std::string pdfPrinterEntry(const std::string& dosFolder = "C:\\PDF")
{
    return "PDF-Drucker,PDF," + dosFolder;
}

class PrintedPdf {
public:
    explicit PrintedPdf(const std::string& path) { read(path); }

    bool ok() const { return m_ok; }
    const std::vector<PdfPage>& pages() const { return m_pages; }

    // Page `index` (0-based) as an image at `dpi`.
    static QImage render(const std::string& path, int index, int dpi)
    {
        const std::string stem = std::filesystem::temp_directory_path().string() + "/ledgora-pdfpage-" +
                                 std::to_string(::getpid());
        const std::string command = "pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " +
                                    std::to_string(index + 1) + " -l " + std::to_string(index + 1) + " '" +
                                    path + "' '" + stem + "'";
        if (std::system(command.c_str()) != 0)
            return {};
        QImage image(QString::fromStdString(stem + ".png"));
        std::filesystem::remove(stem + ".png");
        return image;
    }

private:
    static constexpr double kMmPerPoint = 25.4 / 72.0;

    static std::string attribute(const std::string& tag, const std::string& name)
    {
        const auto at = tag.find(" " + name + "=\"");
        if (at == std::string::npos)
            return {};
        const auto from = at + name.size() + 3;
        return tag.substr(from, tag.find('"', from) - from);
    }

    static double mm(const std::string& tag, const std::string& name)
    {
        return std::atof(attribute(tag, name).c_str()) * kMmPerPoint;
    }

    static std::string unescape(std::string s)
    {
        const std::pair<const char*, const char*> entities[] = {
            {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
        for (const auto& [from, to] : entities)
            for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
                s.replace(at, std::string(from).size(), to);
        return s;
    }

    void read(const std::string& path)
    {
        const std::string command = "pdftotext -bbox '" + path + "' - 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr)
            return;
        std::string out;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        m_ok = ::pclose(pipe) == 0;
        for (std::size_t at = 0; (at = out.find('<', at)) != std::string::npos;) {
            const auto end = out.find('>', at);
            const std::string tag = out.substr(at, end - at + 1);
            if (tag.rfind("<page ", 0) == 0) {
                m_pages.push_back(PdfPage{mm(tag, "width"), mm(tag, "height"), {}});
            } else if (tag.rfind("<word ", 0) == 0 && !m_pages.empty()) {
                const auto close = out.find("</word>", end);
                m_pages.back().words.push_back(PdfWord{unescape(out.substr(end + 1, close - end - 1)),
                                                       mm(tag, "xMin"), mm(tag, "yMin"), mm(tag, "xMax"),
                                                       mm(tag, "yMax")});
            }
            at = end;
        }
    }

    bool m_ok = false;
    std::vector<PdfPage> m_pages;
};

} // namespace ldg::test

// Help files: the read with its checks, then what the viewer does: the
// contents topic, the keyword index, a search and every line's text.
#include "platform/help/HelpFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace ldg::help;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    std::vector<std::string> errors;
    const auto document =
        readHelpFile(std::string_view(reinterpret_cast<const char*>(data), size), errors);
    if (!document)
        return 0;
    document->contents();
    for (const auto& [keyword, topic] : document->keywordIndex())
        document->byKeyword(keyword);
    document->search("kasse beleg");
    for (const Topic& topic : document->topics()) {
        document->byTitle(topic.title);
        for (const Block& block : topic.body)
            for (const auto& line : block.lines)
                plainText(line);
    }
    return 0;
}

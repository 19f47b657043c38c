// ldghc: compiles the help topic sources of a folder into a help file.
//   ldghc TOPIC_FOLDER OUTPUT.hlp
// Every *.txt of the folder is a topic, taken in byte order of the names.
// Any fault in a topic, or across topics, stops the build.
#include "platform/help/HelpFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: ldghc TOPIC_FOLDER OUTPUT.hlp\n";
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<ldg::help::TopicSource> sources;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        sources.push_back({f.stem().string(), text.str()});
    }
    std::vector<std::string> errors;
    if (sources.empty())
        errors.push_back(std::string(argv[1]) + ": no topics");
    auto document = ldg::help::compileTopics(sources, errors);
    if (!document || !errors.empty()) {
        for (const auto& e : errors)
            std::cerr << e << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << ldg::help::writeHelpFile(sources);
    return out ? 0 : 1;
}

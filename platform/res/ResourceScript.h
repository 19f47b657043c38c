// ResourceScript: the declarative text form of a ResourceSet (the format is
// described in resources/FORMAT.md). The build compiles each deliverable's
// script once (checking it and inlining includes and pictures) into the
// program, which parses the flat text again at start.
#pragma once

#include "platform/res/ResourceSet.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ldg::res {

// Returns the Windows-1252 content of an included script or picture file
// named relative to the main script, or nothing when it cannot be read.
using FileLoader = std::function<std::optional<std::string>(const std::string& name)>;

// Parses `text` (Windows-1252). Problems are added to `errors` as
// "name:line: message"; the result holds what could be read.
ResourceSet parseResourceScript(std::string_view text, const std::string& name,
                                std::vector<std::string>& errors,
                                const FileLoader& loader = nullptr);

// The flat text of a set: no includes, pictures inline.
std::string writeResourceScript(const ResourceSet& set);

// A picture file: optional "#" comment lines, "width height", then one line
// per row with one hex digit (0-F) per pixel.
std::optional<PixelImage> parsePixelFile(std::string_view text, std::string& error);

} // namespace ldg::res

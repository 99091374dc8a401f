#pragma once

#include <map>
#include <string>

#include "core/Files.h"

namespace arshow {

enum class Packing { Deflated, Stored };

/// Packs files, given by name and content, into a zip file in memory.
Bytes MakeZip(const std::map<std::string, std::string>& files, Packing packing = Packing::Deflated);

}  // namespace arshow

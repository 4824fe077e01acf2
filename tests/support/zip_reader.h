#pragma once
// Reads a zip archive back, checking its consistency.

#include <optional>
#include <string>
#include <vector>

#include "platform/zip_writer.h"

namespace testing_support {

// The entries of an archive; none, with error set, when it is no valid archive.
std::optional<std::vector<platform::ZipEntry>> UnzipArchive(const std::string& bytes, std::string& error);

}  // namespace testing_support

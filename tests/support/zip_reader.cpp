/*
 * Unpacks a zip archive held in memory into names and contents with libzip. Entries are read in
 * index order, and the first one that fails ends the work, so a caller gets the whole archive or
 * an error text.
 */
#include "support/zip_reader.h"

#include <zip.h>

namespace testing_support {

std::optional<std::vector<platform::ZipEntry>> UnzipArchive(const std::string& bytes, std::string& error) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &ze) : nullptr;
    if (!archive) {
        error = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        // A failed open leaves the source with the caller; an opened archive owns it.
        if (source) zip_source_free(source);
        return std::nullopt;
    }
    zip_error_fini(&ze);
    std::vector<platform::ZipEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_file_t* file = zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) == 0
                               ? zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0)
                               : nullptr;
        if (!file) {
            error = zip_strerror(archive);
            zip_discard(archive);
            return std::nullopt;
        }
        platform::ZipEntry entry{st.name, std::string(static_cast<std::size_t>(st.size), '\0')};
        const zip_int64_t read = zip_fread(file, entry.bytes.data(), entry.bytes.size());
        zip_fclose(file);
        // A short read counts as failure too. The message is built before the discard because
        // st.name points into the archive.
        if (read < 0 || static_cast<zip_uint64_t>(read) != st.size) {
            error = std::string("cannot read ") + st.name;
            zip_discard(archive);
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    zip_discard(archive);
    return entries;
}

}  // namespace testing_support

/*
 * Builds a zip in a growing memory buffer and copies the finished bytes out as a string. The
 * buffer source outlives the archive handle: libzip writes into it on zip_close, and only then is
 * it opened and read back. Each failure fills error and returns none, releasing whatever is held
 * at that point.
 */
#include "platform/zip_writer.h"

#include <zip.h>

#include <memory>

namespace platform {

namespace {

std::string ErrorText(zip_error_t* e) { return zip_error_strerror(e); }

struct SourceFree {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};

}  // namespace

std::optional<std::string> ZipArchive(const std::vector<ZipEntry>& entries, std::string& error) {
    zip_error_t ze;
    zip_error_init(&ze);
    std::unique_ptr<zip_source_t, SourceFree> buffer(zip_source_buffer_create(nullptr, 0, 0, &ze));
    if (!buffer) {
        error = ErrorText(&ze);
        zip_error_fini(&ze);
        return std::nullopt;
    }
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &ze);
    if (!archive) {
        error = ErrorText(&ze);
        zip_error_fini(&ze);
        return std::nullopt;
    }
    zip_error_fini(&ze);
    zip_source_keep(buffer.get());  // the archive's close must leave the buffer to us

    for (const ZipEntry& entry : entries) {
        // The entries' bytes live until zip_close, which reads them.
        zip_source_t* data = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        // zip_file_add takes over data only on success, so a failure frees it here. The message is
        // copied before zip_discard ends the archive that holds it.
        if (!data || zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) < 0) {
            error = entry.name + ": " + zip_strerror(archive);
            if (data) zip_source_free(data);
            zip_discard(archive);
            return std::nullopt;
        }
    }
    // A failed zip_close leaves the archive open, hence the discard.
    if (zip_close(archive) < 0) {
        error = zip_strerror(archive);
        zip_discard(archive);
        return std::nullopt;
    }

    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(buffer.get(), &st) < 0 || zip_source_open(buffer.get()) < 0) {
        error = ErrorText(zip_source_error(buffer.get()));
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(st.size), '\0');
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    // A short read counts as a failure too, so no truncated archive is returned.
    if (read < 0 || static_cast<zip_uint64_t>(read) != st.size) {
        error = "cannot read the archive back";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace platform

// Files mapped into memory instead of read: the bytes of a large input are
// used where the kernel keeps them. A mapping holds the file as it was when
// it was mapped, as a read would: before the run opens a file for writing,
// every mapping of that file becomes private memory holding the same bytes
// at the same addresses; and a mapping whose file another process shortens
// reads zeros past the new end instead of ending the process, while the run
// learns of it through map_failed().
#pragma once

#include <sys/stat.h>

#include <cstddef>

namespace ryn {

/// Maps the `size` bytes (at least 1) of the regular file open as `fd`,
/// read-only, behind `head` bytes of writable memory of the caller's own.
/// Returns where the file's bytes begin (the head is just before them), or
/// nullptr when the file is not mapped: the caller reads it instead. The
/// run's own writes never reach a mapped file: a file that file_is_written
/// tells is not mapped.
char* map_file(int fd, std::size_t size, std::size_t head);
/// Releases the mapping whose bytes map_file gave, with its head.
void map_release(const char* bytes);

/// Called just before `name` is opened for writing: every mapping of that
/// file becomes private memory with the same bytes at the same addresses.
void map_detach(const char* name);
/// As map_detach, for the file with status `st`.
void map_detach_file(const struct stat& st);

/// Whether a mapped file could not be read to its end (another process
/// shortened it, or the device failed): its missing bytes read as zeros, and
/// the run must end with an I/O error.
bool map_failed();

}  // namespace ryn

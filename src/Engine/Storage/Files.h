// Reading and replacing small files whole. Failures are thrown as std::runtime_error with the reason.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Refuses what is not a plain file, or is far too large to be one of ours.
std::string ReadWholeFile(const std::filesystem::path& path);

// Writes beside the file, flushes to the disk, checks, then renames. Whatever fails, and whenever the process dies,
// the file holds either its earlier content or the new.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

// Makes the renames in a folder last through a power cut. Not every file system can, and the files are whole either
// way, so this reports nothing.
void FlushFolder(const std::filesystem::path& folder);

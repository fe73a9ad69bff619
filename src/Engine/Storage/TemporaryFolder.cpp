/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it on
 * destruction.
 */
#include "Engine/Storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "pelloran-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Could not make " + name);
    m_Path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

// Makes one run at a time the owner of the data folder. Another copy of the game on the same folder reads it but
// writes nothing, and says so once. The lock is the kernel's, so it goes with its holder however that ends. Used
// from the game's thread.
#pragma once

#include <filesystem>
#include <memory>

class DataFolderLock {
public:
    // Settles whether this run owns its data folder. Called as the run starts, before anything in the folder is
    // read or written.
    static void Take();
    static DataFolderLock& Current();

    // Makes the folder when it is missing, and removes the drafts that ended runs left in it.
    DataFolderLock();

    // False while another run holds the folder. A folder that cannot be opened, or a file system without locks, is
    // taken to be this run's; its saves then fail or succeed on their own. The lock is the folder's that was
    // opened, not its name's, so this looks each time whether the folder is still in its place. One that was
    // removed is made anew and locked, unless another run was quicker; one that another run put in its place may
    // hold its progress, so this run, like a second copy, saves nothing from then on and says so.
    bool IsOwned();
    // Keeps the lock for as long as it is kept, also past this run: for a write that is still on its way.
    std::shared_ptr<const void> Hold() const;

private:
    struct OpenFolder;

    void Lock();
    bool IsInPlace() const;
    void GiveWay();

    std::filesystem::path m_Path;
    std::shared_ptr<const OpenFolder> m_Folder;
    bool m_IsHeldElsewhere = false;
};

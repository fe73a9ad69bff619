// Why progress cannot be saved, in the terms that a player is told of it.
#pragma once

#include <exception>
#include <functional>
#include <optional>

#include "Engine/Scene/Event.h"

enum class SaveTrouble {
    DiskFull,
    FolderNotWritable,
    FileInFolderPlace,
    HeldByAnotherCopy,
    FileUnreadable,  // the save is there, but cannot be opened or read just now, so nothing is written over it
    DiskFault,
};

// The trouble behind the exception of a failed save.
SaveTrouble TroubleOf(const std::exception& error);

// Hears of every trouble of this run, and passes on the first, once.
class SaveTroubles {
public:
    static SaveTroubles& Current();

    void Report(SaveTrouble trouble);
    // Calls `tell` with the first trouble: at once if there has been one, else when it comes. It is told to one
    // listener only.
    void TellFirst(const Referable* owner, const std::function<void(SaveTrouble)>& tell);

private:
    void Tell(const std::function<void(SaveTrouble)>& tell);

    std::optional<SaveTrouble> m_First;
    bool m_IsTold = false;
    Event<SaveTrouble> m_Reported;
};

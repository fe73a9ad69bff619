// Why progress cannot be saved, or was lost, in the terms that a player is told of it.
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
    // Not a reason that saves fail: the saved progress was damaged, and no backup had it.
    ProgressLost,
};

// The trouble behind the exception of a failed save.
SaveTrouble TroubleOf(const std::exception& error);

// Hears of every trouble of this run, and passes on the first that keeps progress from being saved, and a loss of
// progress, once each.
class SaveTroubles {
public:
    static SaveTroubles& Current();

    void Report(SaveTrouble trouble);
    // Calls `tell` with each trouble that is passed on: at once for those there have been, else when they come.
    // Each is told to one listener only.
    void TellFirst(const Referable* owner, const std::function<void(SaveTrouble)>& tell);

private:
    struct Told {
        std::optional<SaveTrouble> trouble;
        bool isTold = false;
    };

    void Tell(const std::function<void(SaveTrouble)>& tell);
    Told& OfItsKind(SaveTrouble trouble);

    Told m_Saving;
    Told m_Loss;
    Event<SaveTrouble> m_Reported;
};

#include "Engine/Storage/SaveTrouble.h"

#include <cerrno>
#include <system_error>

#include "Engine/Runtime.h"

SaveTrouble TroubleOf(const std::exception& error) {
    const auto* failure = dynamic_cast<const std::system_error*>(&error);
    if (!failure) return SaveTrouble::DiskFault;
    switch (failure->code().value()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveTrouble::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
        case ENOENT: return SaveTrouble::FolderNotWritable;
        // What makes a folder finds a file in its place.
        case ENOTDIR:
        case EEXIST: return SaveTrouble::FileInFolderPlace;
        default: return SaveTrouble::DiskFault;
    }
}

SaveTroubles& SaveTroubles::Current() { return Runtime::System<SaveTroubles>(); }

SaveTroubles::Told& SaveTroubles::OfItsKind(SaveTrouble trouble) {
    return trouble == SaveTrouble::ProgressLost ? m_Loss : m_Saving;
}

void SaveTroubles::Report(SaveTrouble trouble) {
    Told& told = OfItsKind(trouble);
    if (told.trouble) return;
    told.trouble = trouble;
    m_Reported.Raise(trouble);
}

void SaveTroubles::TellFirst(const Referable* owner, const std::function<void(SaveTrouble)>& tell) {
    Tell(tell);
    m_Reported.Subscribe(owner, [this, tell](SaveTrouble) { Tell(tell); });
}

void SaveTroubles::Tell(const std::function<void(SaveTrouble)>& tell) {
    for (Told* told : {&m_Loss, &m_Saving}) {
        if (told->trouble && !std::exchange(told->isTold, true)) tell(*told->trouble);
    }
}

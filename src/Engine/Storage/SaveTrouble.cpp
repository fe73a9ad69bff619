/*
 * Sorts failed saves by their system error and holds the first reported trouble for a single
 * listener. Report must store the trouble before raising the event, because Tell reads m_First and
 * not the event's argument.
 */
#include "Engine/Storage/SaveTrouble.h"

#include <cerrno>
#include <system_error>

#include "Engine/Runtime.h"

SaveTrouble TroubleOf(const std::exception& error) {
    const auto* failure = dynamic_cast<const std::system_error*>(&error);
    if (!failure) return SaveTrouble::DiskFault;
    // Only the number is compared, not the error's category.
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

void SaveTroubles::Report(SaveTrouble trouble) {
    if (m_First) return;
    m_First = trouble;
    m_Reported.Raise(trouble);
}

void SaveTroubles::TellFirst(const Referable* owner, const std::function<void(SaveTrouble)>& tell) {
    // Covers a trouble reported earlier. The subscription is made even so, and m_IsTold then keeps
    // it silent.
    Tell(tell);
    m_Reported.Subscribe(owner, [this, tell](SaveTrouble) { Tell(tell); });
}

void SaveTroubles::Tell(const std::function<void(SaveTrouble)>& tell) {
    if (m_First && !std::exchange(m_IsTold, true)) tell(*m_First);
}

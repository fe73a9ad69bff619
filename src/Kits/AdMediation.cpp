#include "Kits/AdMediation.h"

std::string_view NameOf(ConsentDialogState state) {
    constexpr std::array c_Names{"Unknown", "Applies", "DoesNotApply"};
    return c_Names.at(static_cast<size_t>(state));
}

#pragma once
// The names of the runes tool's windows. The roads between the wizard's steps open and close the windows
// by these names, so the wizard never includes the windows that call it; each window's kFormName is its
// name here, which the window's own source holds it to.
namespace runes {

inline constexpr const char* kAllForm = "frmRunesReadingAll";
inline constexpr const char* kEntryForm = "frmRunesReadingEntry";
inline constexpr const char* kResultForm = "frmRunesReadingResult";
inline constexpr const char* kRuneSetForm = "frmRunesReadingSelect";
inline constexpr const char* kSpreadForm = "frmRunesReadingSpread";

} // namespace runes

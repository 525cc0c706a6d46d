#pragma once
// The names of the runic tarot's windows that the reading window opens: it goes back to the details
// window and on to the report by these names, so it never includes the windows that include it (the
// details window hands it the reading; the report reads it). Each window's kFormName is its name here,
// which the window's own source holds it to.
namespace runictarot {

inline constexpr const char* kDetailsForm = "frmRunicTarotMain";
inline constexpr const char* kReportForm = "frmRunicTarotSave";

} // namespace runictarot

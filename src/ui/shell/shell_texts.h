// The shell's own texts and help topics, kept in one place.
#pragma once

namespace vexa::texts {

inline constexpr const char* appTitle = "VEXA";
inline constexpr const char* mainCaption = "VEXA 4.0 32-bit";
inline constexpr const char* aboutText = "VEXA Version 4.0 for Win95/98/NT\nDeveloped May, 1999";

inline constexpr const char* closeTitle = "Close";
inline constexpr const char* closeQuestion = "Do you wish to close this file?";
inline constexpr int closeTopic = 58;

inline constexpr const char* exitTitle = "Exit";
inline constexpr const char* exitQuestion = "Do you wish to exit VEXA?";

inline constexpr const char* saveChangesTitle = "Save Changes";
inline constexpr const char* saveChangesQuestion = "File May Have Changed. Do You Wish to Save?";

inline constexpr const char* saveResultsTitle = "Save Results";
inline constexpr const char* saveResultsQuestion =
    "The results of this run have not been saved. Do you wish to save them?";

inline constexpr const char* openTitle = "Open Existing File";
inline constexpr const char* openFilter = "All Files (*.*) | *.*| Data Files (*.dat) | *.dat";
inline constexpr const char* openDefaultExt = "*.dat";

inline constexpr const char* saveTitle = "Save File As...";
inline constexpr const char* replaceTitle = "Warning";

} // namespace vexa::texts

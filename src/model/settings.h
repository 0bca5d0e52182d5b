// The settings file TW.INI in the program folder, section "Tarnwick". The file is opened, used
// and closed at each read or write; nothing is cached between uses.
#pragma once

#include <string>

#include "model/game.h"

namespace tw {

constexpr const char* SettingsFileName = "TW.INI";
constexpr const char* SettingsSection = "Tarnwick";

// The path of TW.INI in the program folder (found whatever its case).
std::string SettingsPath();

// The language a Language value stands for: one outside 0..LanguageMax reads as Japanese (1).
// Both programs read it alike, so that both rooms of a team match score with one vulnerability.
int LanguageFromSetting(int value);

// Reads SymbolNo and Language (what the language dialog reads when it is created).
void ReadLanguageSettings(Options& o);

// Reads every option key in order with its default; PlayerMode 2 reads as 1, and a value
// outside its key's range reads as the key's default. Recomputes ControlFlags.
void ReadSettings(Options& o);

// Writes SymbolNo and Language (the language dialog's OK). Returns false when the file cannot be
// written.
bool WriteLanguageSettings(const Options& o);

// "Save Option Settings": YourSeat, PlayerMode, ControlNorth, ControlSouth, ControlEast,
// ControlWest, HandDisplayMode, ShowHCPMode, PlayLevel, TrustSignals, LeadFromAK, in that order.
bool SaveOptionSettings(const Options& o);

// ShowInfo, read when the How to Play a Card window opens and written when it closes.
int ReadShowInfo();
bool WriteShowInfo(int value);

}  // namespace tw

/*
 * Reads and writes the option keys of the settings file, and each call works through an IniFile of
 * its own. Most integer keys pass through ReadRanged, which turns a value outside the key's range
 * into the key's default. ReadSettings then adjusts PlayerMode to match the control flags and
 * calls RecomputeControlFlags last. The language keys and ShowInfo have their own readers and
 * writers.
 */
#include "model/settings.h"

#include "model/ini.h"
#include "model/notation.h"
#include "platform/folders.h"
#include "platform/platform.h"

namespace tw {

namespace {
// An integer key whose value must lie in lo..hi; anything else reads as the default.
int ReadRanged(const IniFile& ini, const char* key, int def, int lo, int hi) {
    // Example: PlayLevel, with range 1..4 and default 2, reads a stored 7 or 0 as 2 and a stored 3
    // as 3.
    int v = ini.ReadInteger(SettingsSection, key, def);
    return (v < lo || v > hi) ? def : v;
}

bool IsFileNameFragment(const std::string& s) {
    // Rejects either slash and any "..", so "../x" and "a/b" fail; anything else passes, including
    // the empty string.
    return s.find('/') == std::string::npos && s.find('\\') == std::string::npos && s.find("..") == std::string::npos;
}

// Indexed by seat, in the North, South, East, West order of Seat.
const char* const ControlKeys[4] = {"ControlNorth", "ControlSouth", "ControlEast", "ControlWest"};
}  // namespace

std::string SettingsPath() { return FindFileNoCase(SettingsFolder(), SettingsFileName); }

// Example: -1 and 31 read as 1, while 30 stays 30.
int LanguageFromSetting(int value) { return (value < 0 || value > LanguageMax) ? 1 : value; }

void ReadLanguageSettings(Options& o) {
    IniFile ini(SettingsPath());
    // Only the offered notations 0..10 are accepted; any other stored value reads as 10.
    o.SymbolNo = ReadRanged(ini, "SymbolNo", 10, 0, NotationOffered - 1);
    o.Language = LanguageFromSetting(ini.ReadInteger(SettingsSection, "Language", 1));
}

void ReadSettings(Options& o) {
    IniFile ini(SettingsPath());
    o.YourSeat = ReadRanged(ini, "YourSeat", South, 0, 3);
    int mode = ReadRanged(ini, "PlayerMode", ModeNormal, 0, 3);
    // A stored 2 never survives a read; it becomes ModeNormal.
    o.PlayerMode = mode == 2 ? ModeNormal : mode;
    bool anySeat = false;
    for (int s = 0; s < 4; ++s) {
        o.ControlFlags[s] = ReadRanged(ini, ControlKeys[s], 0, 0, 1);
        anySeat = anySeat || o.ControlFlags[s] != 0;
    }
    // Multi-control with no seat ticked is the computer playing every seat.
    if (o.PlayerMode == ModeMulti && !anySeat) o.PlayerMode = ModeNone;
    o.HandDisplayMode = ReadRanged(ini, "HandDisplayMode", 0, 0, 1);
    o.ShowHCPMode = ReadRanged(ini, "ShowHCPMode", 0, 0, 1);
    o.PlayLevel = ReadRanged(ini, "PlayLevel", 2, 1, 4);
    o.T10 = ini.ReadInteger(SettingsSection, "T-10", 1);
    o.CardFaceType = ini.ReadString(SettingsSection, "CardFaceType", "");
    // Inserted into picture file names: a path component would point elsewhere.
    o.CardBackType = ini.ReadString(SettingsSection, "CardBackType", "1");
    if (!IsFileNameFragment(o.CardBackType)) o.CardBackType = "1";
    o.ScreenSizeMax = ini.ReadInteger(SettingsSection, "ScreenSizeMax", 2);
    o.TrustSignals = ReadRanged(ini, "TrustSignals", 0, 0, 1);
    o.LeadFromAK = ReadRanged(ini, "LeadFromAK", 0, 0, 1);
    o.ShowInfo = ReadRanged(ini, "ShowInfo", 1, 0, 1);
    // Called last so that it sees the final PlayerMode and ControlFlags read above.
    RecomputeControlFlags(o);
}

bool WriteLanguageSettings(const Options& o) {
    IniFile ini(SettingsPath());
    ini.WriteInteger(SettingsSection, "SymbolNo", o.SymbolNo);
    ini.WriteInteger(SettingsSection, "Language", o.Language);
    return ini.Save();
}

// Does not write SymbolNo, Language, ShowInfo or the card and screen keys.
bool SaveOptionSettings(const Options& o) {
    IniFile ini(SettingsPath());
    ini.WriteInteger(SettingsSection, "YourSeat", o.YourSeat);
    ini.WriteInteger(SettingsSection, "PlayerMode", o.PlayerMode);
    for (int s = 0; s < 4; ++s) ini.WriteInteger(SettingsSection, ControlKeys[s], o.ControlFlags[s]);
    ini.WriteInteger(SettingsSection, "HandDisplayMode", o.HandDisplayMode);
    ini.WriteInteger(SettingsSection, "ShowHCPMode", o.ShowHCPMode);
    ini.WriteInteger(SettingsSection, "PlayLevel", o.PlayLevel);
    ini.WriteInteger(SettingsSection, "TrustSignals", o.TrustSignals);
    ini.WriteInteger(SettingsSection, "LeadFromAK", o.LeadFromAK);
    return ini.Save();
}

// Uses the same range and default as the ShowInfo read in ReadSettings.
int ReadShowInfo() { return ReadRanged(IniFile(SettingsPath()), "ShowInfo", 1, 0, 1); }

bool WriteShowInfo(int value) {
    IniFile ini(SettingsPath());
    ini.WriteInteger(SettingsSection, "ShowInfo", value);
    return ini.Save();
}

}  // namespace tw

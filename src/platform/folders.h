// Where the programs find what they ship with and where they keep the user's files.
//
// Two layouts are recognised from the program's folder:
//   a build tree or a copied tree   <root>/bin/tarnwick, twauto, terms_*.TXT, help_*.htm
//                                   <root>/card/   <root>/MyHands/
//   an installed tree               <prefix>/bin/tarnwick, twauto
//                                   <prefix>/share/tarnwick/terms_*.TXT, help_*.htm, card/
//                                   (the data folder relative to bin/ is fixed when building)
// The user's files - the settings TW.INI, the team-match exchange files CLOSED.HND,
// AUTORSLT.B*, CLOSED.REC, AUTOSTOP.FLG and the saved match LASTSESS.2LG - are kept in the
// program folder when the user may write there. Otherwise TW.INI goes to
// $XDG_CONFIG_HOME/tarnwick/ (~/.config/tarnwick/) and the other files to
// $XDG_DATA_HOME/tarnwick/ (~/.local/share/tarnwick/), with MyHands/ beside them. Both programs
// decide the same way from the same folder and environment, so they always meet in one folder.
#pragma once

#include <string>

namespace tw {

// The folder of the language files and help pages (with a trailing "/").
std::string DataFolder();

// The folder of the card and bid pictures.
std::string CardFolder();

// The folder of TW.INI.
std::string SettingsFolder();

// The folder of the exchange files and the saved team match; twauto's working folder. Created
// when it is a per-user folder that does not exist yet.
std::string UserFolder();

// The folder the hand-file dialogs open in.
std::string HandsFolder();

}  // namespace tw

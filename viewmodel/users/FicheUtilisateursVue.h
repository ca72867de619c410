// The rules of the users administration window without widgets: the page
// of the active display shown alone (the users list "LST_UTIL", the
// profiles "LST_PRF_UTIL", the assignments "AFF_UTL"; none for another
// key), the import buttons the supervisor's alone, and the two notes under
// the users list shown while they have a text. Qt-free.
//
//   TVueFicheUtilisateurs vue;
//   ReglerVueFicheUtilisateurs({.Affichage = "LST_UTIL", .Superviseur = true}, vue);
#pragma once

#include <string>

#include "viewmodel/common/EtatControle.h"

// The window's controls whose state follows the data, each named as its
// control.
struct TVueFicheUtilisateurs {
  TEtatControle OngletListe, OngletProfils, OngletAffectations, BtnRecupererPRS50, BtnRecupererPRS40,
      LabelSansProfil, LabelSansChangementMotDePasse;
};

struct TDonneesFicheUtilisateurs {
  std::string Affichage;       // the active display's key
  bool Superviseur = false;    // the administrator is the supervisor
  bool SansProfil = false;     // some users have no profile
  bool SansChangement = false;  // some accounts may not change their password
};

// The pages alone, for the active display's key.
void ReglerPagesFicheUtilisateurs(const std::string& affichage, TVueFicheUtilisateurs& v);
// The pages, the buttons and the notes.
void ReglerVueFicheUtilisateurs(const TDonneesFicheUtilisateurs& d, TVueFicheUtilisateurs& v);

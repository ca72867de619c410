/*
 * Overwrites the state of the window's controls from plain data. Each page compares the key for
 * itself, so changing display needs no reset first, and the full setter delegates the pages to
 * ReglerPagesFicheUtilisateurs.
 */
#include "viewmodel/users/FicheUtilisateursVue.h"

void ReglerPagesFicheUtilisateurs(const std::string& affichage, TVueFicheUtilisateurs& v) {
  v.OngletListe.Visible = affichage == "LST_UTIL";
  v.OngletProfils.Visible = affichage == "LST_PRF_UTIL";
  v.OngletAffectations.Visible = affichage == "AFF_UTL";
}

void ReglerVueFicheUtilisateurs(const TDonneesFicheUtilisateurs& d, TVueFicheUtilisateurs& v) {
  ReglerPagesFicheUtilisateurs(d.Affichage, v);
  // The data half refuses the import to the others too.
  v.BtnRecupererPRS50.Actif = d.Superviseur;
  v.BtnRecupererPRS40.Actif = d.Superviseur;
  v.LabelSansProfil.Visible = d.SansProfil;
  v.LabelSansChangementMotDePasse.Visible = d.SansChangement;
}

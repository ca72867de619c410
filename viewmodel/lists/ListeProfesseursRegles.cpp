/*
 * Chooses the teachers list's columns, the cells that react, the cursor and the hour texts, by
 * comparing column keys. The columns depend only on the context passed in, whereas the hour texts
 * and the red gap are computed for the current teacher, so the caller must position the teacher
 * before asking for them. The same keys recur in several functions, and a renamed column has to
 * change in each.
 */
#include "viewmodel/lists/ListeProfesseursRegles.h"

#include "data/resources/EffectifsRessources.h"
#include "framework/Temps.h"
#include "viewmodel/lists/SupTriListes.h"

std::vector<std::string> ColonnesListeProfesseurs(const TContexteListeProfesseurs& c) {
  std::vector<std::string> k = {"ColProfCivilite", "ColProfCode", "ColProfNom", "ColProfPrenom", "ColProfIdentifiant"};
  // In the presence display this one flag removes the password, hours and management columns,
  // leaving the five identity columns, the days of presence and "ColProfPresents".
  const bool liste = !c.Presence;
  if (liste && c.Administrateur) k.push_back("ColProfMotDePasse");
  if (liste) {
    k.push_back("ColProfEmail");
    k.push_back("ColProfFamille");
  }
  if (liste && c.ModeCFA && c.DroitOccupation)
    for (const char* x : {"ColProfT1Periode", "ColProfT2ThPeriode", "ColProfT2ThRealisePeriode", "ColProfT3RealisePeriode"})
      k.push_back(x);
  if (liste && c.DroitOccupation)
    for (const char* x : {"ColProfMHJ", "ColProfMHH", "ColProfApportAnnuel", "ColProfOccAnnuel", "ColProfPond",
                          "ColProfOccPond", "ColProfEcartAnnuel", "ColProfOccPeriode"})
      k.push_back(x);
  k.push_back("ColProfNbJoursPresent");
  if (liste)
    for (const char* x : {"ColProfProprietaire", "ColProfMatiere", "ColProfVisible", "ColProfPubliable"}) k.push_back(x);
  if (c.Presence) k.push_back("ColProfPresents");
  return k;
}

bool ColonneProfesseurEditable(const std::string& cle, bool consultation, bool droitModifier) {
  for (const char* toujours : {"ColProfVisible", "ColProfT1Periode", "ColProfT2ThPeriode", "ColProfT2ThRealisePeriode",
                               "ColProfT3RealisePeriode"})
    if (cle == toujours) return true;
  return !consultation && droitModifier;
}

TCurseurListeProfesseurs CurseurListeProfesseurs(bool entete, const std::string& cle, bool avecTitre) {
  // Tested before the keys, so the title of a period column never gets the double-click cursor.
  if (entete) return avecTitre ? TCurseurListeProfesseurs::Inchange : TCurseurListeProfesseurs::Defaut;
  for (const char* semaines : {"ColProfT1Periode", "ColProfT2ThRealisePeriode", "ColProfT3RealisePeriode"})
    if (cle == semaines) return TCurseurListeProfesseurs::DoubleClic;
  return TCurseurListeProfesseurs::Defaut;
}

std::string TexteHeuresPeriodeRessource() {
  // Widened before the product, which is then computed in 64 bits: 15570 minutes become 934200
  // seconds, that is 259h30.
  return TCustomTime::DureeEnTexte("", false, true, "", false, Int64(ServicesTriListes.MinutesPeriode()) * 60);
}

std::string TexteHeuresProfesseur(const std::string& cle) {
  if (cle == "ColProfApportAnnuel") return TexteQuotiteProfesseur(false, false);
  if (cle == "ColProfOccAnnuel") return TexteOccupation(false, false);
  if (cle == "ColProfPond") return TexteEcartPonderationProfesseur(false, false);
  if (cle == "ColProfOccPond") return TexteHeuresPlaceesProfesseur(false, false);
  if (cle == "ColProfEcartAnnuel") return TexteEcartHoraireProfesseur(false, false);
  if (cle == "ColProfOccPeriode") return TexteHeuresPeriodeRessource();
  return {};
}

bool EcartProfesseurEnRouge() { return EcartHoraireProfesseur() > 0; }

/*
 * Composes the texts that tell the user what a check of the base found and what its repair did.
 * CoursAvecDefauts must run before the repair: TexteAvantReparation turns its list into the
 * forecast and question, then TexteApresReparation compares that same list with the courses as
 * they stand afterwards. The list carries ready-made designations and the earlier placed state
 * because neither can be read back once a course is deleted or moved. Records left out or
 * withdrawn come from lists shared with the opening and the repair. CoursAuxValeursImpossibles and
 * TexteCoursImpossibles form a separate path that tests raw fields instead of recorded defects.
 */
#include "application/RapportVerification.h"

#include <algorithm>
#include <cstdio>

#include "data/courses/SupCours.h"
#include "data/courses/SupCoursTemporaires.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupParametresPreferences.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

namespace {

// How many courses a message names before "..." (the rest are counted).
constexpr std::size_t CoursNommesAuPlus = 12;
// Highest number of sessions accepted as plausible: 999 passes, 1000 is reported.
constexpr Cardinal SeancesAuPlus = 999;

// Empty texts are skipped together with their separator, so "A", "" and "B" joined by ", " give
// "A, B". Callers rely on this to pass optional parts without testing them.
std::string Joindre(const std::vector<std::string>& textes, const std::string& separateur) {
  std::string t;
  for (const std::string& s : textes) {
    if (s.empty()) continue;
    if (!t.empty()) t += separateur;
    t += s;
  }
  return t;
}

// The defects' keys, by code (nullptr: a code the checks never record
// against a course by itself).
const char* CleDefaut(std::size_t code) {
  // Indexed by defect code, so the order must follow the codes exactly. An entry missing at the
  // end would be filled with nullptr and its defect silently left out of the texts. Several codes
  // share a key on purpose; LibellesDefauts shows the shared text once.
  static const char* const cles[DernierCodeRapporte + 1] = {
      "SupTestsDefautParente",            "SupTestsDefautPlace",
      "SupTestsDefautPlacePere",          "SupTestsDefautDuree",
      "SupTestsDefautEtat",               "SupTestsDefautEtatPere",
      "SupTestsDefautFamille",            "SupTestsDefautDifferencesFamille",
      "SupTestsDefautSemaines",           "SupTestsDefautSemaines",
      "SupTestsDefautSemainesPossibles",  "SupTestsDefautSeancesMobiles",
      "SupTestsDefautModePlace",          "SupTestsDefautNombreSeances",
      "SupTestsDefautMatiere",            "SupTestsDefautProtection",
      "SupTestsDefautSansRessource",      "SupTestsDefautFamille",
      "SupTestsDefautSuperposition",      "SupTestsDefautSemainesRessource",
      "SupTestsDefautSemainesRessource",  "SupTestsDefautLiensFamille",
      "SupTestsDefautLienRessource",      "SupTestsDefautParente",
      "SupTestsDefautLienEnDouble",       "SupTestsDefautPartition",
      "SupTestsDefautNomVide",            nullptr,
      "SupTestsDefautSemainesRessource",  "SupTestsDefautParente",
      "SupTestsDefautParente",            "SupTestsDefautPartition",
      "SupTestsDefautGenre",              "SupTestsDefautPartition",
      "SupTestsDefautIntervalles",        "SupTestsDefautProtection",
      "SupTestsDefautProtection",         nullptr,
      "SupTestsDefautValeur",
  };
  return code <= std::size_t(DernierCodeRapporte) ? cles[code] : nullptr;
}

// Converts places to hours and minutes: 3 places at 2 per hour give 3 * 60 / 2 = 90 minutes, hence
// "1h30". Without a usable grid the answer is empty, which also avoids dividing by zero.
std::string TexteDuree(Cardinal duree) {
  const Integer parHeure = BlocPreferencesBase.PlacesParHeure();
  if (parHeure <= 0) return "";
  const Integer minutes = Integer(duree) * 60 / parHeure;
  char texte[24];
  std::snprintf(texte, sizeof texte, "%dh%02d", int(minutes / 60), int(minutes % 60));
  return texte;
}

// The courses (or records) of a list named one a line, the first ones
// only; the rest counted under the key that names what they are.
std::string Lignes(const std::vector<std::string>& lignes, const char* cleAutres = "SupTestsEtAutresCours") {
  std::string t;
  for (std::size_t i = 0; i < lignes.size() && i < CoursNommesAuPlus; ++i) t += "- " + lignes[i] + "\r\n";
  // With 15 lines, 12 are named and this adds one line counting the other 3. Each line ends with
  // its own break, so callers append what follows directly.
  if (lignes.size() > CoursNommesAuPlus)
    t += Format(TraduireCle(cleAutres), {Integer(lignes.size() - CoursNommesAuPlus)}) + "\r\n";
  return t;
}

// Each file's records left out at the opening, the first ones named, under
// the text of `cle` (formatted with the file and the count).
std::string TexteEnregistrements(const std::vector<TEnregistrementsEcartes>& fichiers, const char* cle) {
  // The count given is that of all the file's records, even when fewer are named below it.
  std::string t;
  for (const TEnregistrementsEcartes& f : fichiers)
    t += Format(TraduireCle(cle), {f.Fichier, Integer(f.Enregistrements.size())}) + "\r\n" +
         Lignes(f.Enregistrements, "SupTestsEtAutresEnregistrements");
  return t;
}

// Serves the forecast only; the text after the repair looks at the state each course really has.
bool DefautQuiRetireDeLaGrille(const TEnsembleAnomalies& a) {
  return a.test(AN_PlaceInvalide) || a.test(AN_EtatInvalide) || a.test(AN_Superposition);
}

}  // namespace

std::string DesignationCours(Cardinal cours) {
  TGardeCours garde;
  if (!LireCours(cours)) return Format(TraduireCle("SupTestsCoursDisparu"), {Integer(cours)});
  // Copied, so that the fields used below do not depend on the table's current record while links,
  // resources and subjects are read.
  const TypeCours c = *TableCours();
  std::vector<std::string> ressources;
  for (Cardinal n : LiensDeCours(cours)) {
    const std::string nom = NomRessourceNumero(CopieLienCours(n).Ressource);
    // Compared by name, so a resource linked twice, or two resources of the same name, appear
    // once, in the order first met.
    if (!nom.empty() && std::find(ressources.begin(), ressources.end(), nom) == ressources.end())
      ressources.push_back(nom);
  }
  std::string matiere;
  {
    TGardeMatiere gardeMatiere;
    // No subject, an unreadable one and a nameless one all end with the same "no subject" text.
    if (c.Matiere != 0 && LireMatiere(c.Matiere) && !EstMatiereSansNom()) matiere = LibelleMatiereCourante();
  }
  if (matiere.empty()) matiere = TraduireCle("SupTestsSansMatiere");
  std::vector<std::string> precisions{matiere};
  // Shown only when it fits in a day: with 20 places a day, a stored duration of 0 or 25 is left
  // out.
  if (c.Duree > 0 && Integer(c.Duree) <= BlocPreferencesBase.PlacesParJour) precisions.push_back(TexteDuree(c.Duree));
  const std::string qui = ressources.empty() ? TraduireCle("SupTestsCoursSansRessource") : Joindre(ressources, ", ");
  return Format(TraduireCle("SupTestsDesignationCours"), {qui, Joindre(precisions, ", ")});
}

// Goes through the codes in ascending order and drops repeated texts: codes 8 and 9 together give
// one label. Codes without a key add nothing, so the result can be empty even when a defect is
// set.
std::string LibellesDefauts(const TEnsembleAnomalies& anomalies) {
  std::vector<std::string> textes;
  for (std::size_t k = 0; k <= std::size_t(DernierCodeRapporte); ++k) {
    if (!anomalies.test(k) || !CleDefaut(k)) continue;
    const std::string t = TraduireCle(CleDefaut(k));
    if (std::find(textes.begin(), textes.end(), t) == textes.end()) textes.push_back(t);
  }
  return Joindre(textes, ", ");
}

std::vector<TCoursEnDefaut> CoursAvecDefauts() {
  // Only the numbers are gathered during the walk; the details are read afterwards, because naming
  // a course reads courses itself.
  std::vector<Cardinal> numeros;
  PourChaqueCours([&] {
    numeros.push_back(CoursCourant());
    return false;
  });
  // The order by number also decides which courses are named when the list is too long.
  std::sort(numeros.begin(), numeros.end());
  std::vector<TCoursEnDefaut> liste;
  for (Cardinal n : numeros) {
    const TEnsembleAnomalies a = AnomaliesCours(n);
    if (a.none()) continue;
    TCoursEnDefaut d;
    d.Cours = n;
    d.Anomalies = a;
    d.Designation = DesignationCours(n);
    // The state before the repair, without which a course taken off the grid could not be told
    // from one that was never placed.
    d.Place = !EtatNonPlace(CopieCours(n).Etat);
    liste.push_back(std::move(d));
  }
  return liste;
}

std::string TexteAvantReparation(const std::vector<TCoursEnDefaut>& avant) {
  Integer retires = 0, supprimables = 0;
  std::vector<std::string> lignes;
  for (const TCoursEnDefaut& d : avant) {
    // The two counts are independent: a placed course with both kinds of defect is counted in
    // each.
    if (d.Place && DefautQuiRetireDeLaGrille(d.Anomalies)) ++retires;
    if (d.Anomalies.test(AN_CoursSansRessource)) ++supprimables;
    lignes.push_back(d.Designation + " : " + LibellesDefauts(d.Anomalies));
  }
  std::string texte = TraduireCle("EcrMenusDefautsDetectes") + "\r\n";
  texte += TexteEnregistrements(EnregistrementsEcartes(), "SupTestsEnregistrementsEcartes");
  TEnsembleAnomalies autres = AnomaliesTrouvees();
  // Unreadable records have their own paragraph above; what remains tells whether the check found
  // anything else.
  autres.reset(std::size_t(AN_EnregistrementsIllisibles));
  if (!avant.empty()) {
    texte += Format(TraduireCle("SupTestsReparationChangera"), {Integer(avant.size())}) + "\r\n";
    if (retires > 0) texte += Format(TraduireCle("SupTestsReparationRetirera"), {retires}) + "\r\n";
    if (supprimables > 0) texte += Format(TraduireCle("SupTestsReparationSupprimera"), {supprimables}) + "\r\n";
    texte += Lignes(lignes);
  } else if (EnregistrementsEcartes().empty() || autres.any()) {
    // Left unsaid when the records left out are the only finding, since their paragraph already
    // explains the repair.
    texte += TraduireCle("SupTestsReparationSansCours") + "\r\n";
  }
  return texte + TraduireCle("EcrMenusVoulezVousReparerBase");
}

std::string TexteApresReparation(const std::vector<TCoursEnDefaut>& avant) {
  std::vector<std::string> lignes;
  for (const TCoursEnDefaut& d : avant) {
    std::string devenir;
    // Existence is tested first, as a deleted course has no state left to read.
    if (!ExisteCours(d.Cours))
      devenir = TraduireCle("SupTestsCoursSupprime");
    else if (d.Place && EtatNonPlace(CopieCours(d.Cours).Etat))
      devenir = TraduireCle("SupTestsCoursRetireDeLaGrille");
    else
      devenir = TraduireCle("SupTestsCoursCorrige");
    lignes.push_back(d.Designation + " : " + devenir + " (" + LibellesDefauts(d.Anomalies) + ")");
  }
  std::string texte = TraduireCle("EcrMenusReparationEffectuee");
  if (!EnregistrementsRetires().empty())
    texte += "\r\n" + TexteEnregistrements(EnregistrementsRetires(), "SupTestsEnregistrementsRetires");
  if (!lignes.empty()) texte += "\r\n" + Lignes(lignes);
  return texte;
}

std::vector<TCoursImpossible> CoursAuxValeursImpossibles() {
  std::vector<TCoursImpossible> liste;
  if (!TableCours()) return liste;
  // A negative value converted to Cardinal would become huge and let every duration pass, hence
  // the floor at 0.
  const Cardinal placesParJour = Cardinal(std::max<Integer>(0, BlocPreferencesBase.PlacesParJour));
  // The undefined place is itself a valid value, for courses not placed; only what lies above it
  // is impossible.
  const Cardinal aucune = PlaceIndefinie();
  std::vector<std::pair<Cardinal, std::vector<std::string>>> trouves;
  PourChaqueCours([&] {
    const TypeCours& c = *TableCours();
    std::vector<std::string> valeurs;
    // Here and below the bound itself is accepted, and one course can gather several impossible
    // values.
    if (c.Genre > GC_Simple) valeurs.push_back(TraduireCle("SupTestsDefautGenre"));
    if (c.Etat > EC_VerrouilleSouple) valeurs.push_back(TraduireCle("SupTestsDefautEtat"));
    if (c.Duree > placesParJour) valeurs.push_back(TraduireCle("SupTestsDefautDuree"));
    if (c.Place > aucune) valeurs.push_back(TraduireCle("SupTestsDefautPlace"));
    if (c.ModePlace > MP_VariableCumulable) valeurs.push_back(TraduireCle("SupTestsDefautModePlace"));
    if (c.NombreSeances > SeancesAuPlus) valeurs.push_back(TraduireCle("SupTestsDefautNombreSeances"));
    if (!valeurs.empty()) trouves.emplace_back(CoursCourant(), std::move(valeurs));
    return false;
  });
  // Pairs compare by course number first, which gives the same order as CoursAvecDefauts.
  std::sort(trouves.begin(), trouves.end());
  for (auto& [cours, valeurs] : trouves) {
    TCoursImpossible i;
    i.Cours = cours;
    i.Designation = DesignationCours(cours);
    i.Valeurs = Joindre(valeurs, ", ");
    liste.push_back(std::move(i));
  }
  return liste;
}

// An empty list gives an empty text, without heading or closing advice. Otherwise the heading
// counts every course, including those Lignes does not name.
std::string TexteCoursImpossibles(const std::vector<TCoursImpossible>& cours, const std::string& fichier) {
  if (cours.empty()) return "";
  std::vector<std::string> lignes;
  for (const TCoursImpossible& i : cours) lignes.push_back(i.Designation + " : " + i.Valeurs);
  return Format(TraduireCle("SupTestsCoursImpossibles"), {fichier, Integer(cours.size())}) + "\r\n" + Lignes(lignes) +
         TraduireCle("SupTestsCoursImpossiblesReparer");
}

// The courses: one new course per line.
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRessource.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/ImportGenres.h"
#include "framework/Traduction.h"

namespace {

// Returns a const reference to the shared line record, so code here can read the line's values but
// has to go through ValeursLigneImport itself to change them.
const TypeValeursLigneImport& V() { return ValeursLigneImport; }

TypeDomaineHebdomadaire SemainesModifiables() { return ParametresTraitement()->DomaineModifiable(true); }

// The typology a line names (the default typology's shown name stands for
// "Cours"), created when missing (counted); 0 when none.
Cardinal TrouverOuCreerTypologieCours(const std::string& texte) {
  // Both the search and the creation below use this substituted name, so a line giving the shown
  // name of the default typology does not make a second typology under that name.
  const std::string nom = MemeNomImport(texte, TraduireCle("SupAffTypologieCoursParDefaut")) ? "Cours" : texte;
  TGardePosition garde(UniteTypologies);
  // The lambda puts the name in the record's key field, thirteen characters at most, before the
  // index is searched.
  if (UniteTypologies.Chercher(IndexTypologies::Nom, [&] { EcrireChaineCourte(TableTypologies()->Nom, 13, nom); }))
    return UniteTypologies.Courant();
  // A new typology copies the category of the one ChercherTypologieCours finds, and takes 1 when
  // there is none. A refused creation returns 0 and leaves the counter alone.
  Byte categorie = 1;
  if (ChercherTypologieCours()) categorie = TableTypologies()->Categorie;
  if (!CreerTypologie(nom, categorie)) return 0;
  ++CompteursImport.TypologiesCreees;
  return UniteTypologies.Courant();
}

// The weighting of that value, created when missing (counted).
Cardinal TrouverOuCreerPonderation(std::int64_t valeur) {
  TGardePosition garde(UnitePonderations);
  // Search and creation convert the value with the same cast, so a weighting created for one line
  // is looked up under the same number by the next.
  if (UnitePonderations.Chercher(IndexPonderations::Valeur,
                                 [&] { Ponderations()->Valeur = Cardinal(valeur); }))
    return UnitePonderations.Courant();
  if (!CreerPonderation(Cardinal(valeur))) return 0;
  ++CompteursImport.PonderationsCreees;
  return UnitePonderations.Courant();
}

// One list of resources of a kind walked together: teachers (names, first
// names, codes, identifiers) or rooms (names, codes, identifiers); the
// answer is the last element's.
bool ImporterListeRessources(Byte genre, std::string noms, std::string prenoms, std::string codes,
                             std::string identifiants, TContexteReference& contexte) {
  bool resultat = false;
  // Names and identifiers decide how long the walk lasts; surplus codes or first names are left
  // unread.
  while (!noms.empty() || !identifiants.empty()) {
    const std::string nom = ExtraireElementListe(noms);
    const std::string prenom = ExtraireElementListe(prenoms);
    contexte.Code = ExtraireElementListe(codes);
    const std::string identifiant = ExtraireElementListe(identifiants);
    // The skip comes after one element was taken from each list, which keeps the lists in step.
    // With names A, empty, C and codes 1, 2, 3, the second pass uses up code 2 and C still gets
    // code 3. An empty last element leaves the previous answer standing.
    if (nom.empty() && identifiant.empty()) continue;
    TGardePosition garde(UniteRessources);
    resultat = TrouverRessourceReference(genre, identifiant, nom, true, 0, prenom, contexte);
  }
  return resultat;
}

}  // namespace

// Starts from the modifiable weeks and replaces them by what the line gives. A calendar period
// takes precedence over the weeks text, and when it can't be read the text is not tried: the
// modifiable weeks stay.
TypeDomaineHebdomadaire TImportCours::SemainesDeLigne() {
  TypeDomaineHebdomadaire semaines = SemainesModifiables();
  if (!V().PeriodeCalendrierCours.empty()) {
    std::string calendrier, periode;
    TypeDomaineHebdomadaire lues;
    if (SeparerCalendrierPeriode(V().PeriodeCalendrierCours, calendrier, periode) &&
        PeriodeDeCalendrier(calendrier, periode, lues))
      semaines = lues;
  } else if (!V().DomaineCours.empty()) {
    TypeDomaineHebdomadaire lues;
    TMethodesDomaine::TexteCalendaireEnDomaine("[" + V().DomaineCours + "]",
                                               ParametresUtilisateur()->Valeurs().NumerosSemainesCalendaires, lues,
                                               PremiereDateBase());
    // A text that yields no week counts as no text, whereas an empty set coming from a calendar
    // period is returned as it is and makes ImporterLigne drop the line.
    if (!lues.EstVide()) semaines = lues;
  }
  return semaines;
}

std::string TImportCours::LigneIncomplete() const {
  if (V().LibelleMatiere.empty() && V().IdentMatiereCours.empty())
    return Q_CLE_TRADUCTION("EcrImportErreurLigneIgnoreeMatiereOuIdentVide");
  // One filled field of these six is enough, so a course with just a room or just a teacher's
  // identifier passes.
  if (V().NomsEnseignantsCours.empty() && V().LibellesDiplomesCours.empty() && V().SallesCours.empty() &&
      V().IdentsProfesseursCours.empty() && V().IdentsDiplomesCours.empty() && V().IdentsSallesCours.empty())
    return Q_CLE_TRADUCTION("EcrImportErreurLigneIgnoreePasDeRessource");
  return "";
}

// Finds or creates the subject, creates the course on the line's weeks, then adds its attributes
// and resources. The creation needs the subject and a non-empty set of weeks; what comes after it
// is optional, and a value that can't be resolved leaves the created course in place.
void TImportCours::ImporterLigne() {
  TGardeMatiere gardeMatiere;
  if (!TrouverOuCreerMatiereDeLigne(V().CodeMatiere, V().LibelleMatiere, V().IdentMatiereCours)) return;
  const Cardinal matiere = MatiereCourante();
  const TypeDomaineHebdomadaire semaines = SemainesDeLigne();
  if (semaines.EstVide()) return;
  const Cardinal nombreSemaines = Cardinal(TMethodesDomaine::NombreSemaines(semaines));
  const Cardinal seances = V().NombreSeances != 0 ? Cardinal(V().NombreSeances) : nombreSemaines;
  // With 10 weeks and no session count, seances is 10 and mobiles is false. With 6 sessions
  // mobiles is true; with 12 it is also true, and the course goes through the cumulative mode
  // below as well.
  const bool mobiles = seances != nombreSemaines;
  if (!CreerCours(matiere, Cardinal(V().DureeCours), seances, mobiles, semaines, semaines)) return;
  ++CompteursImport.Crees;
  // Kept because the later steps work through current records; LireCours brings this course back
  // where its record is needed.
  const Cardinal cours = CoursCourant();
  if (nombreSemaines < seances) {
    // More sessions than weeks: several sessions in a week, counted as they
    // are. Part of the course's creation.
    TEmpilementTraitement traitement(0x80190100u);
    TableCours()->ModePlace = MP_VariableCumulable;
    ModifierCoursCourant();
  }
  // The attributes are written on the course's weeks joined with the modifiable ones, less the
  // locked weeks, while the resources further down are attached on semaines alone.
  const TypeDomaineHebdomadaire w =
      (semaines + SemainesModifiables()) - ParametresBase()->DomaineVerrouillage();
  if (!V().TypologieCours.empty())
    if (const Cardinal typologie = TrouverOuCreerTypologieCours(V().TypologieCours)) ModifierTypologieCours(typologie, w);
  if (const Cardinal p = TrouverOuCreerPonderation(V().Ponderation)) ModifierPonderationCours(p, w);
  if (const Cardinal p = TrouverOuCreerPonderation(V().PonderationT2)) ModifierSecondePonderationCours(p, w);
  // The protection flag passed on the next line is read from the course's record, so that record
  // has to be the current one.
  LireCours(cours);
  ModifierDroitsAccesCours(TableCours()->Protege != 0, ProprietaireVerifie(V().ProprietaireCours));
  {
    TGardePosition garde(UniteRessources);
    TContexteReference contexte;
    bool trouve = ImporterListeRessources(GenreProfesseur, V().NomsEnseignantsCours, V().PrenomsEnseignantsCours,
                                          V().CodesEnseignantsCours, V().IdentsProfesseursCours, contexte);
    contexte.Code.clear();
    trouve |= ImporterListeDiplomes(V().LibellesDiplomesCours, V().CodesDiplomesCours, V().IdentsDiplomesCours,
                                    contexte);
    // The |= operator does not short-circuit, so the rooms are handled even when teachers or
    // diplomas were found. One list with a positive answer is enough to attach what the three
    // lists collected, including elements of a list whose last element failed.
    trouve |= ImporterListeRessources(GenreSalle, V().SallesCours, "", V().CodesSallesCours, V().IdentsSallesCours,
                                      contexte);
    if (trouve)
      for (Cardinal ressource : contexte.Trouvees) AjouterRessourceACours(cours, ressource, semaines, false);
  }
  LireCours(cours);
  // The memo is written on weeks 1 to 52, not on w.
  if (!V().MemoCours.empty()) ModifierMemoCours(V().MemoCours, TypeDomaineHebdomadaire::Intervalle(1, 52));
  if (V().EffectifCours != 0) ModifierEffectifCours(Integer(V().EffectifCours));
  if (!V().SiteCours.empty())
    if (const Cardinal site = TrouverOuCreerSiteImport(V().SiteCours)) ModifierSiteCours(site, w);
}

std::vector<Integer> TImportCours::ValeursRapport() const {
  const TCompteursImport& c = CompteursImport;
  // The values go in threes, a counter or a fixed 0 followed by two numbers; a new entry has to
  // keep that grouping.
  return {c.Crees, 15, 16, 0, 57, 57, c.MatieresCreees, 17, 18, c.ProfesseursCrees, 19, 20,
          c.ClassesCreees, 21, 22, c.PartiesOptionCreees, 23, 24, c.PartiesTDCreees, 25, 26,
          c.PartitionsCreees, 27, 28, c.SallesCreees, 29, 30, c.TypologiesCreees, 31, 32,
          c.SitesCrees, 66, 67, c.PonderationsCreees, 33, 34};
}

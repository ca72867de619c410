/*
 * Ties display paths to print screens through one table and opens the right screen on request.
 * DeclarerDefinitions turns the table into definitions and has to run before a path can be
 * printed. A request looks up the definition, finds the table row that names the screen's class,
 * builds the screen through the factory table and opens it with its saved settings. Screen
 * libraries fill the factory table by class name, so no concrete screen type is needed here. The
 * current tab and display, the first course resource and the publication window are reached
 * through hooks.
 */
#include "print/framework/RegistreImpression.h"

#include <algorithm>
#include <map>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "print/options/ImpressionCommunZV.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/QSSkinFormImpression.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

// Both hooks start unset, and the code below tests each one before calling it.
TServicesRegistreImpression ServicesRegistreImpression;

namespace {

// The table is built on the first call, so a library can register its factories during static
// initialisation, whatever order the program's static objects are set up in.
std::map<std::string, TFabriqueImpression>& Fabriques() {
  static std::map<std::string, TFabriqueImpression> table;
  return table;
}

constexpr Byte F = DefinitionFiche;
constexpr Byte I = DefinitionImprimable;

// Columns follow TLigneRegistreImpression: path, kind, class, screen kind, print kind,
// publication, settings key. F rows leave the three grid columns at 0, 0 and false because nothing
// reads them for that kind. One class may serve many rows: TFicheImpressionEmploi prints teachers
// with print kind 3 and rooms with 7. Keep each path unique, since the lookup stops at the first
// match, and keep its exact case, as in "SALLES.ExportICAL". COURS.GRILLEOWK carries no settings
// key of its own because the key is chosen when the screen opens.
const std::vector<TLigneRegistreImpression> lignes = {
    {"MATIERES.LISTE", F, "TFicheImpMatiereListe", 0, 0, false, "ImpListeMatiere"},
    {"MATIERES.SERVICE", F, "TFicheimpServiceMatiere", 0, 0, false, "ImpServiceMatiere"},
    {"PROFESSEURS.LISTE", F, "TFicheImpEnseignantListe", 0, 0, false, "ImpEnseignantListe"},
    {"PROFESSEURS.IDENTITE", F, "TFicheImpEnseignantFicheIdent", 0, 0, false, "ImpEnseignantFicheIdent"},
    {"PROFESSEURS.OCCUPATION", F, "TFicheImpEnseignantTauxOccupation", 0, 0, false, "ImpEnseignantTauxOccupation"},
    {"PROFESSEURS.CFASUIVIHEBDO", F, "TFicheImpEnseignantRealiseParSemaine", 0, 0, false,
     "ImpEnseignantRealiseParSemaine"},
    {"PROFESSEURS.CFABASESTATUTAIRE", F, "TFicheImpEnseignantBaseAnnuStat", 0, 0, false, "ImpEnseignantBaseAnnuStat"},
    {"PROFESSEURS.CFAECARTST3", F, "TFicheImpEnseignantVisualisationTempsNonUtilise", 0, 0, false,
     "ImpEnseignantVisualisationTempsNonUtilise"},
    {"PROFESSEURS.CFARECAPANNUEL", F, "TFicheImpEnseignantRecapitulatifAnnuel", 0, 0, false,
     "ImpEnseignantRecapitulatifAnnuel"},
    {"PROFESSEURS.PRESENCE", F, "TFicheImpEnseignantDomaineDePresence", 0, 0, false, "ImpEnseignantDomaineDePresence"},
    {"PROFESSEURS.SERVICE", F, "TFicheimpServiceEnseignant", 0, 0, false, "ImpServiceEnseignant"},
    {"PROFESSEURS.COURSRESSOURCE", F, "TFicheImpChoixRessourceCours", 0, 0, false, CleAucunePropriete},
    {"PROFESSEURS.COURSRESSOURCE.IMPCOURSDERESSOURCE", F, "TFicheImpCoursDeRessource", 0, 0, false,
     "ImpEnseignantCoursDeRess"},
    {"PROFESSEURS.GRILLEOWK", I, "TFicheImpressionEmploi", EcranEmploiDuTemps, 3, false, "ImpEnseignantOWK"},
    {"PROFESSEURS.GRILLEINDISPO", I, "TFicheImpressionOccupation", EcranOccupation, 3, false,
     "ImpEnseignantIndisponibilite"},
    {"PROFESSEURS.GRILLEINDISPO.INDISPOSPLANNING", I, "TFicheImpressionOccupation", EcranOccupation, 3, false,
     "ImpEnseignantIndisponibilitePlanning"},
    {"PROFESSEURS.PLANNINGJOUR", I, "TFicheImpressionPlanning", EcranPlanningJour, 3, false,
     "ImpEnseignantPlanningParJour"},
    {"PROFESSEURS.PLANNINGHEBDO", I, "TFicheImpressionPlanningSemaine", EcranPlanningSemaine, 3, false,
     "ImpEnseignantPlanningParSemaine"},
    {"MODULESCURSUS.CURSUS", F, "TFicheImpCursus", 0, 0, false, "ImpCursus"},
    {"MODULESCURSUS.MODULES", F, "TFicheImpModule", 0, 0, false, "ImpModule"},
    {"CLASSES.LISTE", F, "TFicheImpDiplomeListe", 0, 0, false, "ImpDiplomeListe"},
    {"CLASSES.INTERVENANT", F, "TFicheImpEquipePedagogique", 0, 0, false, "ImpEquipePedagogique"},
    {"CLASSES.PRESENCE", F, "TFicheImpDiplomeDomaineDePresence", 0, 0, false, "ImpDiplomeDomaineDePresence"},
    {"CLASSES.LISTEELEVES", F, "TFicheImpDiplomeEleve", 0, 0, false, "ImpDiplomeEleve"},
    {"CLASSES.OCCUPATION", F, "TFicheImpDiplomeTauxOccupation", 0, 0, false, "ImpDiplomeTauxOccupation"},
    {"CLASSES.APPMATIERE", F, "TFicheImpDiplomeCursus", 0, 0, false, "ImpDiplomeCursus"},
    {"CLASSES.LIENS", F, "TFicheImpDiplomeLiens", 0, 0, false, "ImpDiplomeLiens"},
    {"CLASSES.SERVICE", F, "TFicheimpServiceDiplome", 0, 0, false, "ImpServiceDiplome"},
    {"CLASSES.COURSRESSOURCE", F, "TFicheImpChoixRessourceCours", 0, 0, false, CleAucunePropriete},
    {"CLASSES.COURSRESSOURCE.IMPCOURSDERESSOURCE", F, "TFicheImpCoursDeRessource", 0, 0, false,
     "ImpDiplomeCoursDeRess"},
    {"CLASSES.GRILLEOWK", I, "TFicheImpressionEmploi", EcranEmploiDuTemps, 4, false, "ImpDiplomeOWK"},
    {"CLASSES.GRILLEINDISPO", I, "TFicheImpressionOccupation", EcranOccupation, 4, false, "ImpDiplomeIndisponibilite"},
    {"CLASSES.GRILLEINDISPO.INDISPOSPLANNING", I, "TFicheImpressionOccupation", EcranOccupation, 4, false,
     "ImpDiplomeIndisponibilitePlanning"},
    {"CLASSES.PLANNINGJOUR", I, "TFicheImpressionPlanning", EcranPlanningJour, 4, false, "ImpDiplomePlanningParJour"},
    {"CLASSES.PLANNINGHEBDO", I, "TFicheImpressionPlanningSemaine", EcranPlanningSemaine, 4, false,
     "ImpDiplomePlanningParSemaine"},
    {"ETUDIANTS.LISTE", F, "TFicheImpEleveListe", 0, 0, false, "ImpEleveListe"},
    {"ETUDIANTS.IDENTITE", F, "TFicheImpEleveFicheIdent", 0, 0, false, "ImpEleveFicheIdent"},
    {"ETUDIANTS.COURSRESSOURCE", F, "TFicheImpChoixRessourceCours", 0, 0, false, CleAucunePropriete},
    {"ETUDIANTS.COURSRESSOURCE.IMPCOURSDERESSOURCE", F, "TFicheImpCoursDeRessource", 0, 0, false,
     "ImpEtudiantCoursDeRess"},
    {"ETUDIANTS.PRESENCE", F, "TFicheImpEleveDomaineDePresence", 0, 0, false, "ImpEtudiantDomaineDePresence"},
    {"ETUDIANTS.GRILLEOWK", I, "TFicheImpressionEmploi", EcranEmploiDuTemps, 5, false, "ImpEtudiantOWK"},
    {"GROUPES.LISTE", F, "TFicheImpGroupeListe", 0, 0, false, "ImpGroupeListe"},
    {"GROUPES.LISTEELEVES", F, "TFicheImpGroupeEleve", 0, 0, false, "ImpGroupeEleve"},
    {"GROUPES.COURSRESSOURCE", F, "TFicheImpChoixRessourceCours", 0, 0, false, CleAucunePropriete},
    {"GROUPES.COURSRESSOURCE.IMPCOURSDERESSOURCE", F, "TFicheImpCoursDeRessource", 0, 0, false,
     "ImpGroupeCoursDeRess"},
    {"GROUPES.COMPOSANTE", F, "TFicheImpGroupeParties", 0, 0, false, "ImpGroupeParties"},
    {"GROUPES.GRILLEINDISPO", I, "TFicheImpressionOccupation", EcranOccupation, 6, false, "ImpGroupeIndisponibilite"},
    {"GROUPES.GRILLEINDISPO.INDISPOSPLANNING", I, "TFicheImpressionOccupation", EcranOccupation, 6, false,
     "ImpGroupeIndisponibilitePlanning"},
    {"GROUPES.GRILLEOWK", I, "TFicheImpressionEmploi", EcranEmploiDuTemps, 6, false, "ImpGroupeOWK"},
    {"SALLES.LISTE", F, "TFicheImpSalleListe", 0, 0, false, "ImpSalleListe"},
    {"SALLES.INTERVENANT", F, "TFicheImpEquipePedagogique", 0, 0, false, "ImpSalleIntervenant"},
    {"SALLES.OCCUPATION", F, "TFicheImpSalleTauxOccupation", 0, 0, false, "ImpSalleTauxOccupation"},
    {"SALLES.SERVICE", F, "TFicheimpServiceSalle", 0, 0, false, "ImpServiceSalle"},
    {"SALLES.GRILLEOWK", I, "TFicheImpressionEmploi", EcranEmploiDuTemps, 7, false, "ImpSalleOWK"},
    {"SALLES.PLANNINGJOUR", I, "TFicheImpressionPlanning", EcranPlanningJour, 7, false, "ImpSallePlanningParJour"},
    {"SALLES.PLANNINGHEBDO", I, "TFicheImpressionPlanningSemaine", EcranPlanningSemaine, 7, false,
     "ImpSallePlanningParSemaine"},
    {"SALLES.GRILLEINDISPO", I, "TFicheImpressionOccupation", EcranOccupation, 7, false, "ImpSalleIndisponibilite"},
    {"SALLES.GRILLEINDISPO.INDISPOSPLANNING", I, "TFicheImpressionOccupation", EcranOccupation, 7, false,
     "ImpSalleIndisponibilitePlanning"},
    {"COURS.LISTE", F, "TFicheImpCoursListe", 0, 0, false, "ImpCoursListe"},
    {"COURS.GRILLEOWK", I, "TFicheImpressionEmploi", EcranEmploiDuTemps, 8, false, CleAucunePropriete},
    {"COURS.PLANNINGJOUR", I, "TFicheImpressionPlanning", EcranPlanningJour, 8, false, "ImpCoursPlanningGeneral"},
    {"PROFESSEURS.GRILLEOWK.PUBLIHTML", I, "TFicheImpressionEmploi", EcranEmploiDuTemps, 3, true,
     "ImpEnseignantOWKHTML"},
    {"CLASSES.GRILLEOWK.PUBLIHTML", I, "TFicheImpressionEmploi", EcranEmploiDuTemps, 4, true, "ImpDiplomeOWKHTML"},
    {"SALLES.GRILLEOWK.PUBLIHTML", I, "TFicheImpressionEmploi", EcranEmploiDuTemps, 7, true, "ImpSalleOWKHTML"},
    {"SPECIAL.CALENDRIER", F, "TFicheImpCalendrier", 0, 0, false, "ImpCalendrier"},
    {"SPECIAL.ETATSPARTICULIERS", F, "TFicheImpEtatsParticuliers", 0, 0, false, "ImpEtatsParticuliers"},
    {"PROFESSEURS.ExportICAL", F, "TFicheExportICAL", 0, 0, false, "ImpExportICALEnseignant"},
    {"ETUDIANTS.ExportICAL", F, "TFicheExportICAL", 0, 0, false, "ImpExportICALEtudiant"},
    {"SALLES.ExportICAL", F, "TFicheExportICAL", 0, 0, false, "ImpExportICALSalle"},
};

// Compares the whole path, case included, from the top of the table. The pointer returned points
// into the constant vector, so it stays valid while the program runs.
const TLigneRegistreImpression* Ligne(const std::string& chemin) {
  for (const TLigneRegistreImpression& l : lignes)
    if (chemin == l.Chemin) return &l;
  return nullptr;
}

// The screen of a class name made for the application, with the first
// look's skin; nullptr, after the message, when no library filled it.
TQSSkinFormImpression* CreerEcran(const std::string& classe, const TArgumentsEcranImprimable& arguments) {
  // An unknown class gives an empty factory. Calling an empty std::function would throw, hence the
  // test on the next line. A factory that returns nullptr ends in the same message.
  const TFabriqueImpression fabrique = FabriqueImpression(classe);
  TQSSkinFormImpression* ecran = fabrique ? fabrique(Application, arguments) : nullptr;
  if (!ecran) {
    AfficherMessage(true, TraduireCle("ImpRegistreImpressionIndisponible"),
                    TraduireCle("SupImpressionImpressionImpossible"), GMS_Information, BMS_Ok);
    return nullptr;
  }
  // The skin goes on before the screen is handed back, so callers open a screen that is already
  // dressed.
  AppliquerDonneesSkin(ecran, 1);
  return ecran;
}

// The settings key of the course display's timetable, by the kind of the
// first resource its grid shows.
std::string CleEmploiCours(Integer genre) {
  // Parts of a class share the settings of the class itself: GenrePartieTD and GenrePartieOption
  // both give "ImpDiplomeOWK". A kind not listed falls through to the teachers' key. The value -1
  // would end there too, so the caller has to stop on a negative kind first.
  switch (genre) {
    case GenreGroupe: return "ImpGroupeOWK";
    case GenreClasse:
    case GenrePartieTD:
    case GenrePartieOption: return "ImpDiplomeOWK";
    case GenreSalle: return "ImpSalleOWK";
  }
  return "ImpEnseignantOWK";
}

// An unset hook reads as -1, the same answer as a grid that shows no resource.
Integer GenrePremiereRessourceGrilleCours() {
  const auto& crochet = ServicesRegistreImpression.GenrePremiereRessourceGrilleCours;
  return crochet ? crochet() : -1;
}

// Reads a text hook, with an unset hook giving an empty text. The path built from it then matches
// no row of the table, and printing is reported as impossible.
std::string Cle(const THook<std::string()>& crochet) { return crochet ? crochet() : std::string(); }

}  // namespace

const std::vector<TLigneRegistreImpression>& LignesRegistreImpression() { return lignes; }

// A second registration under the same name replaces the first. An empty factory erases the entry
// rather than storing it, which lets TGardeFabriqueImpression restore a name that had no factory.
void EnregistrerFabriqueImpression(const std::string& classe, TFabriqueImpression fabrique) {
  if (fabrique)
    Fabriques()[classe] = std::move(fabrique);
  else
    Fabriques().erase(classe);
}

// Searches with find rather than the index operator, which would add an empty entry for each name
// asked about. The answer is a copy, so a later change to the table does not affect it.
TFabriqueImpression FabriqueImpression(const std::string& classe) {
  const auto i = Fabriques().find(classe);
  return i == Fabriques().end() ? TFabriqueImpression() : i->second;
}

// The old entry is looked up with classe_, not with the parameter, which has just been moved from.
// This relies on classe_ being declared before ancienne_ in the class, since members are
// initialised in that order.
TGardeFabriqueImpression::TGardeFabriqueImpression(std::string classe)
    : classe_(std::move(classe)), ancienne_(FabriqueImpression(classe_)) {}

// The delegated constructor saves the old entry first; only then is the new factory put in its
// place.
TGardeFabriqueImpression::TGardeFabriqueImpression(std::string classe, TFabriqueImpression fabrique)
    : TGardeFabriqueImpression(std::move(classe)) {
  EnregistrerFabriqueImpression(classe_, std::move(fabrique));
}

// Guards on the same class name must go in the reverse order of their creation, or an older entry
// would be overwritten by a newer one.
TGardeFabriqueImpression::~TGardeFabriqueImpression() { EnregistrerFabriqueImpression(classe_, ancienne_); }

// Walks the table from top to bottom. The dotted path is split into its parts before registration,
// and the kind decides which of the two registration calls gets the row.
void TDefinitionImpressionClientGraphique::DeclarerDefinitions() {
  for (const TLigneRegistreImpression& l : lignes) {
    const std::vector<std::string> chemin = DecomposerChemin(l.Chemin);
    if (l.Genre == DefinitionFiche)
      EnregistrerFiche(nullptr, chemin, l.Cle);
    else
      EnregistrerImprimable(nullptr, l.GenreEcran, l.GenreImpression, l.Publication, chemin, l.Cle);
  }
  DeclarerProprietes(CleExportManuelVelbrik);
}

// Joins tab and display, and adds a third part in two cases. With tab GROUPES and display
// COURSRESSOURCE, the result is "GROUPES.COURSRESSOURCE" while the shared options ask for the
// choice of resource courses, and "GROUPES.COURSRESSOURCE.IMPCOURSDERESSOURCE" otherwise. The
// result is not checked against the table here.
std::string TDefinitionImpressionClientGraphique::CleImpressionCourante() {
  const std::string onglet = Cle(ServicesHotesAffichage.CleOngletCourant);
  const std::string affichage = Cle(ServicesHotesAffichage.CleAffichageCourant);
  if (affichage == "COURSRESSOURCE" &&
      !OptionsCommunes().AfficherChoixRessourceCours(TConvertisseurGenreImp::GenreDeCleOnglet(onglet)))
    return JoindreChemin({onglet, affichage, "IMPCOURSDERESSOURCE"});
  // Without user parameters the plain grid path is kept, so the planning variant needs an explicit
  // preference.
  if (affichage == "GRILLEINDISPO")
    if (TParametresUtilisateur* p = ParametresUtilisateur(); p && p->Valeurs().ChoixAffichageDonneesGrille == 1)
      return JoindreChemin({onglet, affichage, "INDISPOSPLANNING"});
  return JoindreChemin({onglet, affichage});
}

bool TDefinitionImpressionClientGraphique::ImpressionPossible() {
  const std::string chemin = CleImpressionCourante();
  if (!Definition(chemin)) return false;
  // This display takes its settings key from the first resource shown, so with no resource there
  // is nothing to choose a key from.
  if (chemin == "COURS.GRILLEOWK") return GenrePremiereRessourceGrilleCours() >= 0;
  return true;
}

bool TDefinitionImpressionClientGraphique::Imprimer() {
  // The answer is taken before the screen opens, so what happens while it is open does not change
  // the value returned.
  const bool possible = ImpressionPossible();
  if (possible) Imprimer(CleImpressionCourante(), nullptr);
  return possible;
}

bool TDefinitionImpressionClientGraphique::ImprimerDefinition(const std::vector<std::string>& cles, Integer nombre,
                                                              Integer parametre) {
  // A negative count becomes 0 before the cast, which would otherwise turn it into a huge unsigned
  // number. The count is also capped at the number of keys: three keys with nombre 2 use the first
  // two, and with nombre 9 all three.
  const std::size_t n = std::min(cles.size(), std::size_t(std::max<Integer>(nombre, 0)));
  const std::vector<std::string> chemin(cles.begin(), cles.begin() + std::ptrdiff_t(n));
  // The screen gets the address of this local variable, so the opening call must not return while
  // the screen still reads it.
  Integer valeur = parametre;
  return ImprimerChemin(chemin, &valeur);
}

bool TDefinitionImpressionClientGraphique::ImprimerChemin(const std::vector<std::string>& chemin, void* parametre) {
  const std::string c = JoindreChemin(chemin);
  // The answer is about the path and not about the screen: a registered path whose class has no
  // factory shows the message and still gives true.
  if (!Definition(c)) return false;
  Imprimer(c, parametre);
  return true;
}

// An unregistered path is ignored silently. The parameter goes on to list screens; grid screens
// are opened without it.
void TDefinitionImpressionClientGraphique::Imprimer(const std::string& chemin, void* parametre) {
  const TDefFormImpression* d = Definition(chemin);
  if (!d) return;
  if (d->Genre == DefinitionImprimable) {
    OuvrirEcranImprimable(*d, chemin);
    return;
  }
  const TLigneRegistreImpression* l = Ligne(chemin);
  // Without a table row the class name is empty, which normally finds no factory and so ends in
  // the message of CreerEcran.
  if (TQSSkinFormImpression* ecran = CreerEcran(l ? l->Classe : "", {}))
    OuvrirEcranImpression(ecran, parametre, ProprietesDe(d->CleProprietes));
}

// Gathers the arguments of a grid screen from the definition, the current list and the user's
// preferences, opens the screen, then follows up a publication. The checks that can cancel come
// before the screen is created, so nothing has to be undone.
void TDefinitionImpressionClientGraphique::OuvrirEcranImprimable(const TDefFormImpression& definition,
                                                                 const std::string& chemin) {
  if (definition.GenreEcran > EcranOccupation) return;
  const TLigneRegistreImpression* l = Ligne(chemin);
  std::string cle = definition.CleProprietes;
  TArgumentsEcranImprimable a;
  a.GenreImpression = definition.GenreImpression;
  a.Publication = definition.Publication;
  // The size test must stay first, since it keeps the index inside OptionsComposition.
  a.Composition = GenreListeCourante < OptionsComposition.size() && OptionsComposition[GenreListeCourante];
  // With no user parameters the defaults of the argument structure stay in force.
  if (TParametresUtilisateur* p = ParametresUtilisateur()) {
    a.SemainesCalendaires = p->Valeurs().NumerosSemainesCalendaires;
    a.DomaineTravail = p->Valeurs().DomaineTravail;
    // The occupation grid never gets lesson numbers, whatever the preference says.
    a.NumeroSeance = definition.GenreEcran != EcranOccupation && p->Valeurs().ListeCoursNumeroOrdreSeance;
  }
  if (definition.GenreEcran == EcranEmploiDuTemps) {
    // The course display borrows the settings of the resource it shows: a room in first place
    // gives "ImpSalleOWK". The kind is asked for again because a caller can reach this point
    // without going through ImpressionPossible.
    if (definition.GenreImpression == GenreImpCours) {
      const Integer genre = GenrePremiereRessourceGrilleCours();
      if (genre < 0) return;
      cle = CleEmploiCours(genre);
    }
    if (definition.GenreImpression == GenreImpEtudiants) a.Composition = false;
  }
  // The flag lives here rather than in the screen, so it can still be read once the screen has
  // closed. The screen writes to it through the pointer in the arguments.
  bool pagesGenerees = false;
  a.PagesGenerees = &pagesGenerees;
  TQSSkinFormImpression* ecran = CreerEcran(l ? l->Classe : "", a);
  if (!ecran) return;
  OuvrirEcranImpression(ecran, nullptr, ProprietesDe(cle));
  // This runs after the opening call returns, and all four conditions count: a publication row,
  // the timetable screen, pages really generated, and a hook that is set.
  if (definition.Publication && definition.GenreEcran == EcranEmploiDuTemps && pagesGenerees &&
      ServicesRegistreImpression.SuperviserPublication)
    ServicesRegistreImpression.SuperviserPublication();
}

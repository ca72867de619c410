// The export getters of the course lines. The course of the line is the
// current course; its line covers `CurseurExport.SemainesLigne`. On a
// deployed line (`CoursDeployes`) a resource column shows the N-th resource
// of its kind (N the line's sub-line index), else the list of the line's
// resources.
#include <functional>

#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "data/resources/SitesUtilises.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/export/ValeursExport.h"
#include "exchange/files/EcrivainsExport.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/LibellesHeures.h"

namespace {

const TListeDonneesImportExportZV& Liste() { return ListeDonneesImportExport(); }
// Null when no course is current; the getters turn that into an empty text.
const TypeCours* Cours() { return CoursCourant() != 0 ? TableCours() : nullptr; }
const TypeDomaineHebdomadaire& Semaines() { return CurseurExport.SemainesLigne; }
bool Deploye() { return Liste().CoursDeployes; }
// A course counts as placed when its state says so and its place falls within the week's grid. The
// day and hour getters read Place only after this test.
bool Place(const TypeCours& c) { return EtatPlace(c.Etat) && Integer(c.Place) < BlocPreferencesBase.PlacesSemaine(); }

// An empty text still adds a separator once the list has content, but leaves an empty list empty:
// "", "A", "" gives "A, ".
void Joindre(std::string& liste, const std::string& texte) {
  if (!liste.empty()) liste += ", ";
  liste += texte;
}

// A course duration of `places` places as hours ":" minutes, or hours ","
// hundredths (truncated); the hours through `masque` in fixed width.
std::string TexteDureeCours(Int64 places, const std::string& masque) {
  const Integer parHeure = BlocPreferencesBase.PlacesParHeure();
  // Multiplying before dividing keeps fractions of an hour: with 4 places per hour, 6 places give
  // 6 * 3600 / 4 = 5400 seconds, written 1:30 or 1,50. A grid without places per hour gives 0
  // instead of dividing by zero.
  const Int64 secondes = parHeure > 0 ? places * 3600 / parHeure : 0;
  const std::string heures = Liste().Type == FormatExportLargeurFixe ? masque : "0";
  if (Liste().DureesEnDecimal) return TCustomTime::SecondesEnTexte(2, ",", "", "00", heures, secondes);
  return TCustomTime::SecondesEnTexte(1, ":", "", "00", heures, secondes);
}

Integer PremiereSemaine(const TypeDomaineHebdomadaire& s) {
  // Weeks count from 1, which leaves 0 free to mean an empty domain; DateLigne tests for it.
  for (Integer w = 1; w <= 52; ++w)
    if (s.Contient(w)) return w;
  return 0;
}
Integer DerniereSemaine(const TypeDomaineHebdomadaire& s) {
  for (Integer w = 52; w >= 1; --w)
    if (s.Contient(w)) return w;
  return 0;
}
Integer NombreSemaines(const TypeDomaineHebdomadaire& s) {
  Integer n = 0;
  for (Integer w = 1; w <= 52; ++w) n += s.Contient(w);
  return n;
}

std::string DateLigne(bool fin) {
  const TypeCours* c = Cours();
  const Integer semaine = fin ? DerniereSemaine(Semaines()) : PremiereSemaine(Semaines());
  if (!c || semaine == 0 || !ParametresBase()) return {};
  // A placed course has the same weekday at both ends and only the week differs: weeks 10 and 12
  // on a Tuesday give the Tuesdays of weeks 10 and 12. An unplaced one spans from the first
  // working day of its first week to the last working day of its last.
  const Integer jour = Place(*c)              ? ParametresBase()->JourDePlace(Integer(c->Place))
                       : fin                  ? ParametresBase()->DernierJourOuvre()
                                              : ParametresBase()->PremierJourOuvre();
  // The French settings are passed explicitly, so the text does not depend on the machine's
  // regional settings.
  return FormatDateTime("ddddd", DateDuJourDeSemaineNumero(jour, semaine, PremiereDateBase()),
                        TFormatSettings::French());
}

std::string HeureLigne(bool fin) {
  std::string texte;
  const TypeCours* c = Cours();
  // The test on PlacesParJour protects the modulo below from a division by zero.
  if (c && Place(*c) && BlocPreferencesBase.PlacesParJour > 0) {
    // The place counts through the whole week and the remainder is the slot within its day. With
    // 40 places a day, place 92 lasting 4 gives slot 12; the end label is that of slot 15, the
    // last one occupied, hence the - 1.
    const Integer dansJour = Integer(c->Place) % BlocPreferencesBase.PlacesParJour;
    texte = fin ? TexteLibelleHeure(LigneLibellesFin, dansJour + Integer(c->Duree) - 1)
                : TexteLibelleHeure(LigneLibellesDebut, dansJour);
    // Blanks become zeros, so a label padded as " 8h00" is written "08h00".
    for (char& ch : texte)
      if (ch == ' ') ch = '0';
  }
  return AlignerExport(texte, 5);
}

// The N-th resource of the kinds on the line's weeks (one running count
// over the kinds, in their order); 0 when there are fewer.
Cardinal NiemeRessource(std::initializer_list<Byte> genres, Integer n) {
  // The count goes on from one kind to the next. With two classes and three parts listed in that
  // order, n = 4 finds the second part. Returning true stops the walk on the resource found, and
  // the outer loop then ends too.
  Cardinal trouvee = 0;
  Integer compte = 0;
  TGardePosition garde(UniteRessources);
  for (Byte genre : genres) {
    const bool arrete = ParcourirRessourcesDuCoursDeGenre(
        genre,
        [&] {
          if (++compte != n) return false;
          trouvee = UniteRessources.Courant();
          return true;
        },
        Semaines(), false);
    if (arrete) break;
  }
  return trouvee;
}

// The text of the N-th resource of the kinds on a deployed line.
std::string TexteDeploye(std::initializer_list<Byte> genres, const std::function<std::string()>& texte) {
  // When the line index exceeds the number of resources the cell is empty. This happens whenever
  // another column has more resources and so sets the number of sub-lines.
  const Cardinal r = NiemeRessource(genres, CurseurExport.IndiceSousLigne);
  return r ? UniteRessources.SurNumero(r, std::string(), texte) : std::string();
}

// Every resource of the kinds on the line's weeks, joined by ", ".
std::string ListeRessources(std::initializer_list<Byte> genres, const std::function<std::string()>& texte) {
  std::string liste;
  TGardePosition garde(UniteRessources);
  for (Byte genre : genres)
    ParcourirRessourcesDuCoursDeGenre(
        genre,
        [&] {
          Joindre(liste, texte());
          return false;
        },
        Semaines(), false);
  return liste;
}

// Used as a text callback: it reads the current resource, which the surrounding walk has selected,
// and answers an empty text if there is none.
std::string Identifiant() {
  return UniteRessources.Courant() ? LireChaineCourte(Ressources()->IdentifiantExterne, 80) : std::string();
}

bool CoursAvecGroupe() {
  TGardePosition garde(UniteRessources);
  // The callback stops at once, so the walk answers true as soon as one group is met in the line's
  // weeks.
  return ParcourirRessourcesDuCoursDeGenre(GenreGroupe, [] { return true; }, Semaines(), false);
}

// The teacher column in the names format.
std::string NomEnseignantFormate() {
  // The format combines two independent choices: 2 and 3 set the first argument, 1 and 3 the
  // second, and 0 neither.
  const Byte f = Liste().FormatNomsProfs;
  return NomCompletProfesseur(f == 2 || f == 3, f == 1 || f == 3);
}

// On a deployed line texte builds the cell and mode is ignored. Otherwise a negative mode joins
// the texts of all the resources, and a mode from 0 up leaves the wording to
// LibelleRessourcesCours.
std::string Enseignants(Integer mode, const std::function<std::string()>& texte) {
  if (!Cours()) return {};
  if (Deploye()) return TexteDeploye({GenreProfesseur}, texte);
  return mode < 0 ? ListeRessources({GenreProfesseur}, texte) : LibelleRessourcesCours(Semaines(), mode);
}

std::string Salles(Integer mode, const std::function<std::string()>& texte) {
  if (!Cours()) return {};
  if (Deploye()) return TexteDeploye({GenreSalle}, texte);
  return mode < 0 ? ListeRessources({GenreSalle}, texte) : LibelleSallesCours(Semaines(), mode);
}

// The diplomas of the line: its groups, else its classes and parts.
std::string Diplomes(bool code, bool nom, bool identifiants) {
  if (!Cours()) return {};
  // A fresh one-entry list is built for each resource, so a deployed cell is worded by the same
  // code as an entry of the joined list.
  const auto texte = [&] {
    TListeDiplomesExport l(code, nom, Liste().NomsComplets);
    identifiants ? l.AjouterIdentifiant() : l.AjouterDiplome();
    return l.Texte;
  };
  if (Deploye()) {
    // Decided on the weeks of the line, so with one line per session a course may show its group
    // in one week and its classes in another.
    if (CoursAvecGroupe()) return TexteDeploye({GenreGroupe}, texte);
    return TexteDeploye({GenreClasse, GenrePartieTD, GenrePartieOption}, texte);
  }
  TListeDiplomesExport liste(code, nom, Liste().NomsComplets);
  TGardePosition garde(UniteRessources);
  const auto ajouter = [&] {
    identifiants ? liste.AjouterIdentifiant() : liste.AjouterDiplome();
    return false;
  };
  ParcourirRessourcesDuCoursDeGenre(GenreGroupe, ajouter, Semaines(), false);
  // Classes and parts are added only when no group was found. The test is on Trouve, not on
  // whether the text is empty.
  if (!liste.Trouve)
    for (Byte genre : {GenreClasse, GenrePartieTD, GenrePartieOption})
      ParcourirRessourcesDuCoursDeGenre(genre, ajouter, Semaines(), false);
  return liste.Texte;
}

// A Cap Valley code of the current class or part: the code of the class
// (the class carrying a part), or the part's own code.
std::string CodeCapValley(bool partie) {
  if (!UniteRessources.Courant() || NomRessourceCourante().empty()) return {};
  const bool classe = Ressources()->Genre == GenreClasse;
  // In the part column a class contributes an empty text, and a part its own code.
  if (partie) return classe ? std::string() : CodeRessourceCourante();
  if (classe) return CodeRessourceCourante();
  TGardePosition garde(UniteRessources);
  // For the class column a part answers with the code of the class it is attached to. Moving to
  // that class changes the current resource, so the guard protects the walk in progress.
  return AllerRessourceDeRattachement() ? CodeRessourceCourante() : std::string();
}

std::string CapValley(bool partie) {
  if (!Cours()) return {};
  const auto texte = [partie] { return CodeCapValley(partie); };
  if (Deploye()) return TexteDeploye({GenreClasse, GenrePartieTD, GenrePartieOption}, texte);
  // ", " before an element when the list is not empty; an element may add
  // nothing.
  std::string liste;
  TGardePosition garde(UniteRessources);
  for (Byte genre : {GenreClasse, GenrePartieTD, GenrePartieOption})
    ParcourirRessourcesDuCoursDeGenre(
        genre,
        [&] {
          if (!liste.empty()) liste += ", ";
          liste += texte();
          return false;
        },
        Semaines(), false);
  return liste;
}

// The students of the line's groups (members' students), else of its
// classes and parts.
std::string Etudiants(const std::function<std::string()>& texte) {
  if (!Cours()) return {};
  std::string liste;
  // Shared by both paths below: it lists the students of whichever resource is current, a group's
  // member or a class or part of the course. A student reached through two of them is listed
  // twice.
  const auto eleves = [&] {
    PourChaqueEleveDeLaRessourceCourante([&] {
      Joindre(liste, texte());
      return false;
    });
    return false;
  };
  TGardePosition garde(UniteRessources);
  // The inner walk moves the current student as well as the resource, so both units need a guard.
  TGardePosition gardeEleves(UniteEleves);
  bool groupe = false;
  ParcourirRessourcesDuCoursDeGenre(
      GenreGroupe,
      [&] {
        // Set by the group itself, not by its students: a group without any gives an empty cell
        // and does not fall back to the classes.
        groupe = true;
        PourChaqueMembreDuGroupeCourant(eleves);
        return false;
      },
      Semaines(), false);
  if (!groupe)
    for (Byte genre : {GenreClasse, GenrePartieTD, GenrePartieOption})
      ParcourirRessourcesDuCoursDeGenre(genre, eleves, Semaines(), false);
  return liste;
}

std::string TextePonderation(Cardinal ponderation) {
  TFicheValeurPonderation p{};
  // The record is copied into a local, and number 0 stands for no weighting and gives an empty
  // text.
  if (!Ponderations() || ponderation == 0 || !XiCopierFiche(Ponderations(), ponderation, &p)) return {};
  // Stored values are divided by 36000 and trailing zeros dropped: 54000 gives "1,5" and 36000
  // gives "1".
  return FormatFloat("0.##", double(p.Valeur) / 36000.0, TFormatSettings::French());
}

}  // namespace

TypeDomaineHebdomadaire DomaineTravailExport() { return ParametresUtilisateur()->Valeurs().DomaineTravail; }

Q_LECTEUR_EXPORT(ExporterNumeroCours) {
  const bool seance = Liste().CoursParSeance;
  // The counter moves once per course, on its first line: with two sessions of two sub-lines each,
  // four lines share one number. As the getter changes the cursor, calling it twice for the same
  // line could count the course twice.
  const bool premiere = seance ? CurseurExport.IndiceSeance == 1 && CurseurExport.IndiceSousLigne == 1
                        : Deploye() ? CurseurExport.IndiceSousLigne == 1
                                    : true;
  if (premiere) ++CurseurExport.CompteurLignes;
  aTexte = NumeroLigneExport({.Seance = seance, .SousLigne = Deploye()});
}
Q_LECTEUR_EXPORT(ExporterDureeCours) { aTexte = Cours() ? TexteDureeCours(Cours()->Duree, "#0") : ""; }
// The total covers all the course's sessions, even on a line limited to one of them. The cast
// comes before the product so that it is computed in 64 bits, and the wider mask leaves room for
// larger hours.
Q_LECTEUR_EXPORT(ExporterDureeCumuleeCours) {
  aTexte = Cours() ? TexteDureeCours(Int64(Cours()->Duree) * Cours()->NombreSeances, "#####0") : "";
}
Q_LECTEUR_EXPORT(ExporterDateDebutCours) { aTexte = DateLigne(false); }
Q_LECTEUR_EXPORT(ExporterDateFinCours) { aTexte = DateLigne(true); }
// Counts the weeks of the line, not of the course, so it is 1 when there is one line per session.
Q_LECTEUR_EXPORT(ExporterNombreSeancesCours) { aTexte = AlignerExport(std::to_string(NombreSemaines(Semaines())), 6); }
Q_LECTEUR_EXPORT(ExporterJourCours) {
  const TypeCours* c = Cours();
  aTexte = c && Place(*c) && ParametresBase() ? NomDuJour(ParametresBase()->JourDePlace(Integer(c->Place)), true,
                                                          false, false)
                                              : std::string();
}
Q_LECTEUR_EXPORT(ExporterHeureDebutCours) { aTexte = HeureLigne(false); }
Q_LECTEUR_EXPORT(ExporterHeureFinCours) { aTexte = HeureLigne(true); }
Q_LECTEUR_EXPORT(ExporterTypologieCours) { aTexte = Cours() ? LibelleTypologieCours() : ""; }
Q_LECTEUR_EXPORT(ExporterCodeMatiereCours) {
  // The course holds only its subject's number, so the text is read with that subject selected for
  // the duration of the call.
  aTexte = Cours() ? UniteMatieres.SurNumero(Cours()->Matiere, std::string(), [] { return CodeMatiereCourante(); })
                   : "";
}
Q_LECTEUR_EXPORT(ExporterMatiereCours) {
  aTexte = Cours() ? UniteMatieres.SurNumero(Cours()->Matiere, std::string(), [] { return LibelleMatiereCourante(); })
                   : "";
}
Q_LECTEUR_EXPORT(ExporterIdentifiantMatiereCours) {
  aTexte = Cours() ? UniteMatieres.SurNumero(Cours()->Matiere, std::string(),
                                             [] { return IdentifiantTexteMatiereCourante(); })
                   : "";
}
// The names format serves twice: as the mode of the joined label, and through NomEnseignantFormate
// on a deployed line. The two readings must agree for a teacher to look the same either way.
Q_LECTEUR_EXPORT(ExporterEnseignantsCours) { aTexte = Enseignants(Liste().FormatNomsProfs, NomEnseignantFormate); }
Q_LECTEUR_EXPORT(ExporterCodeEnseignantCours) {
  aTexte = Enseignants(4, [] { return CodeRessourceCourante(); });
}
Q_LECTEUR_EXPORT(ExporterNomEnseignantCours) { aTexte = Enseignants(0, [] { return NomRessourceCourante(); }); }
Q_LECTEUR_EXPORT(ExporterPrenomEnseignantCours) { aTexte = Enseignants(5, [] { return PrenomProfesseur(); }); }
// Identifiers use -1, so an undeployed cell joins them through ListeRessources.
Q_LECTEUR_EXPORT(ExporterIdentifiantEnseignantCours) { aTexte = Enseignants(-1, Identifiant); }
Q_LECTEUR_EXPORT(ExporterLibelleDiplomeCours) { aTexte = Diplomes(false, true, false); }
Q_LECTEUR_EXPORT(ExporterCodeDiplomeCours) { aTexte = Diplomes(true, false, false); }
Q_LECTEUR_EXPORT(ExporterCodeEtLibelleDiplomeCours) { aTexte = Diplomes(true, true, false); }
Q_LECTEUR_EXPORT(ExporterIdentifiantDiplomeCours) { aTexte = Diplomes(false, false, true); }
Q_LECTEUR_EXPORT(ExporterCodeDiplomeCapValleyCours) { aTexte = CapValley(false); }
Q_LECTEUR_EXPORT(ExporterCodeOptionCapValleyCours) { aTexte = CapValley(true); }
Q_LECTEUR_EXPORT(ExporterSalleCours) { aTexte = Salles(4, [] { return NomRessourceCourante(); }); }
Q_LECTEUR_EXPORT(ExporterCodeSalleCours) { aTexte = Salles(2, [] { return CodeRessourceCourante(); }); }
Q_LECTEUR_EXPORT(ExporterIdentifiantSalleCours) { aTexte = Salles(-1, Identifiant); }
Q_LECTEUR_EXPORT(ExporterEtudiantsCours) { aTexte = Etudiants([] { return NomPrenomEleve(); }); }
Q_LECTEUR_EXPORT(ExporterIdentifiantsEtudiantsCours) { aTexte = Etudiants([] { return IdentifiantEleve(); }); }
// The course's own site, else its rooms' over the user period: one site
// its name, several "<<" their names ">>", rooms whose sites cannot be
// settled the incoherence text; nothing without a site.
Q_LECTEUR_EXPORT(ExporterSiteCours) {
  aTexte.clear();
  TSites* sites = SitesInstance();
  if (!Cours() || !sites) return;
  const TypeDomaineHebdomadaire periode = DomaineTravailExport();
  Cardinal site = 0;
  TUsedSites* utilises = nullptr;
  // Fills site and utilises through its arguments; utilises may stay null. The period is the
  // user's, not the weeks of the line, so the lines of one course show the same site.
  sites->SitesDuCours(site, utilises, periode);
  Integer nombre = 0;
  if (utilises) {
    nombre = utilises->NombreSites();
    // With a single site among the rooms and none on the course, the analysis may still settle it
    // by writing into site. If it stays 0, the last branch below writes the incoherence text.
    if (site == 0 && nombre == 1) {
      TypeDomaineHebdomadaire semaines;
      bool disjoints = true;
      utilises->AnalyserSites(site, semaines, disjoints);
    }
    // The list belongs to this getter once returned, so it is freed here, after its count has been
    // kept in nombre for the choice below.
    delete utilises;
  }
  if (site != 0)
    aTexte = sites->NomSite(site);
  else if (nombre > 1)
    aTexte = "<<" + LibelleSallesCours(periode, 3) + ">>";
  else if (nombre == 1)
    aTexte = TraduireCle("EcrCoursAffSiteAucunAvecIncohérence");
}
Q_LECTEUR_EXPORT(ExporterPonderationCours) {
  // Without a course the text is plainly empty; with a course but no weighting, the empty text
  // still goes through the alignment to width 9.
  aTexte = Cours() ? AlignerExport(TextePonderation(Cours()->Ponderation), 9) : "";
}
Q_LECTEUR_EXPORT(ExporterPonderationT2Cours) {
  aTexte = Cours() ? AlignerExport(TextePonderation(Cours()->PonderationT2), 9) : "";
}
Q_LECTEUR_EXPORT(ExporterProprietaireCours) { aTexte = Cours() ? LibelleProprietaireCours() : ""; }
// Each line break of the memo is written "§", so that the memo holds on
// one line.
Q_LECTEUR_EXPORT(ExporterMemoCours) { aTexte = Cours() ? LibelleMemoCours(1, "§").substr(0, 255) : ""; }
Q_LECTEUR_EXPORT(ExporterEffectifSaisiCours) { aTexte = Cours() ? TexteEffectifCours() : ""; }
Q_LECTEUR_EXPORT(ExporterEffectifCalculeCours) { aTexte = Cours() ? TexteEffectifCalculeCours() : ""; }

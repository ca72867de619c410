/*
 * Supplies an availability grid with its cells, titles, colours and editing rights, for the
 * resources selected in a list or the courses of a course sheet. Loading takes the course counts
 * of each resource, adds flags drawn from its unavailability records and merges the resources into
 * one grid set. Marking goes the other way: the numbers are put into a sorted set and passed, with
 * a rectangle of days and places, to the routines that write or remove records, and their three
 * counters come back as TComptesDisponibilites. Reads work on the current record of a table, so a
 * record is made current before its data are asked for.
 */
#include "viewmodel/lists/DonneesGrilleDisponibilites.h"

#include "containers/EnsembleNumeros.h"
#include "containers/TableIndices.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/grid/GeometrieZoom.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SelectionListes.h"

TServicesFicheGrilleDisponibilites ServicesFicheGrilleDisponibilites;
Byte PinceauIndisponibilite = PinceauIndispo;
bool ModePeindre = true;

Integer PlacesParJourDisponibilites() { return PlacesParJourGrille(); }
Integer PlacesParHeureDisponibilites() { return PlacesParHeureGrille(); }
Integer NombreJoursDisponibilites() { return NombreJoursGrille(); }
TypeDomaineHebdomadaire SemainesTravailDisponibilites() { return DomaineTravailUtilisateur(); }
TypeDomaineHebdomadaire SemainesModifiablesDisponibilites() {
  TParametresTraitement* p = ParametresTraitement();
  // Without processing parameters the set is empty, which means that no week can be modified.
  return p ? p->DomaineModifiable(true) : TypeDomaineHebdomadaire{};
}
void SignalerModificationDisponibilites() { SignalerModificationDonnees(); }

Integer ChoixAffichageDisponibilites() {
  // A stored value other than 1 reads as 0, and the setter folds its argument the same way.
  return ParametresUtilisateur()->Valeurs().ChoixAffichageDonneesGrille == 1 ? 1 : 0;
}

void ModifierChoixAffichageDisponibilites(Integer choix) {
  ParametresUtilisateur()->ModifierChoixAffichageDonneesGrille(choix == 1 ? 1 : 0);
}

// Ranks count from 0: with five days the last is 4.
Integer DernierJourDisponibilites() { return ServicesFicheGrilleDisponibilites.NombreJours() - 1; }

std::string NomJourDisponibilites(Integer rang) {
  return ParametresBase() ? NomDuJour(ParametresBase()->JourOuvreDeRang(rang), false, false, false) : std::string();
}

std::string TitreHeureDisponibilites(Integer place) {
  const geometrie_zoom::TLibelleTitre libelle = LibelleHoraire(0, place);
  return libelle.Visible ? libelle.Texte : std::string();
}

void InstallerGrilleDisponibilites() {
  // The hooks look up the parameters when they are called, not now, so installing before a base is
  // open is possible and later changes of the user's settings are followed.
  auto& s = ServicesFicheGrilleDisponibilites;
  // The user's planning days, as the day planning reads them.
  s.RangPremierJour = [] {
    return ParametresBase() ? calculs_planning::RangPremierJourUtilisateur() : Integer(0);
  };
  s.RangDernierJour = [] {
    const Integer dernier =
        ParametresBase() ? calculs_planning::RangJourOuvre(ParametresBase()->JoursOuvres().Jours(),
                                                           ParametresUtilisateur()->Valeurs().DernierJourAffiche)
                         : -1;
    // A negative rank, as set above when there are no base parameters, falls back to the last day:
    // 5 when there are six days.
    return dernier >= 0 ? dernier : ServicesFicheGrilleDisponibilites.NombreJours() - 1;
  };
  s.NombreJoursAffiches = [] { return ParametresUtilisateur()->Valeurs().NombreJoursAffiches; };
}

void DesinstallerGrilleDisponibilites() {
  auto& s = ServicesFicheGrilleDisponibilites;
  s.RangPremierJour = nullptr;
  s.RangDernierJour = nullptr;
  s.NombreJoursAffiches = nullptr;
}

std::vector<Cardinal> RessourcesSelectionneesListe() {
  std::vector<Cardinal> ressources;
  // The list type is checked before it serves as an index into InfosListes.
  if (TypeListeCourante >= NombreTypesListe || !Ressources() || !RelationsRessources()) return ressources;
  TypeInfosListe& info = InfosListes[TypeListeCourante];
  // An existing list control refreshes the stored selection first; without one the selection last
  // stored is used.
  if (info.Liste) info.Liste->LireSelection(info.Selection);
  // The selection holds relation numbers, not resource numbers. Each relation leads to its
  // resource, whose own number is collected, and one that leads nowhere is left out. Both tables
  // are guarded because the walk moves through them.
  TGardePosition relations(UniteRelationsRessources);
  TGardePosition garde(UniteRessources);
  for (Cardinal i = 0; i < info.Selection.NombreElements; ++i)
    if (AllerRessourceDeRelation(info.Selection.Elements[i])) ressources.push_back(XiNumeroCourant(Ressources()));
  return ressources;
}

namespace {

// The cells of the current resource over the week set, from its records:
// unavailable where a record of type 1 meets the weeks (in all of them when
// they cover the set), a wish where one of type 0 meets the weeks left
// available (in all of them when it covers those).
void CellulesRessourceCourante(const std::vector<TRectangleIndisponibilite>& fiches,
                               const TypeDomaineHebdomadaire& semaines, TGrilleDisponibilite& grille) {
  const Integer places = Integer(grille.size());
  // Weeks are gathered per place over all the records before a flag is set, so two records that
  // each cover half of the weeks together count as covering them all.
  std::vector<TypeDomaineHebdomadaire> indispo(static_cast<std::size_t>(places)), voeux(static_cast<std::size_t>(places));
  for (const TRectangleIndisponibilite& f : fiches) {
    const TypeDomaineHebdomadaire communes = semaines * f.Semaines;
    if (communes.EstVide()) continue;
    // The range is clipped to the grid: with 100 places, a record from 95 to 120 marks 95 to 99.
    for (Integer p = std::max<Integer>(f.PremierePlace, 0); p <= std::min(f.DernierePlace, places - 1); ++p)
      (f.Type == 1 ? indispo : voeux)[std::size_t(p)] += communes;
  }
  for (Integer p = 0; p < places; ++p) {
    const TypeDomaineHebdomadaire& u = indispo[std::size_t(p)];
    // Unavailability takes precedence over a wish. For weeks 1 to 10, unavailable in 1 to 4 and
    // wished in 3 to 10, the rest is 5 to 10 and the wish covers it entirely: the cell gets
    // BitIndisponible without its all-weeks flag, and both wish flags.
    const TypeDomaineHebdomadaire reste = semaines - u;
    const TypeDomaineHebdomadaire v = voeux[std::size_t(p)] * reste;
    Cardinal& c = grille[std::size_t(p)];
    // Only the value part of the copied cell is kept, so the flags come from the records alone.
    c &= MasqueValeurCellule;
    if (!u.EstVide()) c |= BitIndisponible | (semaines.InclusDans(u) ? BitIndispoToutesSemaines : 0);
    if (!v.EstVide()) c |= BitSouhait | (reste.InclusDans(v) ? BitSouhaitToutesSemaines : 0);
  }
}

void ChargerRessourceCourante(Byte genre, const TypeDomaineHebdomadaire& semaines, TDisponibilite& d) {
  // The records are read once for all the grids; each grid only intersects them with its own
  // weeks.
  const std::vector<TRectangleIndisponibilite> fiches = IndisponibilitesRessourceCourante();
  auto charger = [&](std::size_t w, const TypeDomaineHebdomadaire& sur) {
    // The counts of the courses, then the flags of the records.
    CalculerDisponibiliteRessourceCourante(false, sur, nullptr);
    TDisponibilite* calculee = DisponibiliteCalculee();
    TGrilleDisponibilite& g = d.Grilles[w];
    if (g.size() != std::size_t(PlacesSemaineGrilles)) g = AllouerGrilleDisponibilite();
    // The week genre has one grid for the whole week set. It is taken from index 0 of the
    // calculation and stored at index 1, where the merge over 1 to 52 in
    // ChargerDisponibilitesRessources finds it.
    if (calculee) CopierGrilleDisponibilite(calculee->Grilles[w == 1 && genre == GenreGrilleSemaine ? 0 : w], g);
    else ViderGrilleDisponibilite(g);
    CellulesRessourceCourante(fiches, sur, g);
  };
  if (genre == GenreGrilleSemaine) {
    charger(1, semaines);
  } else {
    // In the other genres each week of the set is calculated alone and stored under its own
    // number: weeks 3 and 5 fill grids 3 and 5, and the others are not touched.
    for (Integer w = 1; w <= 52; ++w)
      if (semaines.Contient(w)) charger(std::size_t(w), TypeDomaineHebdomadaire::Intervalle(w, w));
  }
}

}  // namespace

void ChargerDisponibilitesRessources(const std::vector<Cardinal>& ressources, Byte genre,
                                     const TypeDomaineHebdomadaire& semaines, TDisponibilite& disponibilite) {
  // Cleared before the checks, so a resource that cannot be read does not leave the former grids
  // on display.
  ViderDisponibilite(disponibilite);
  if (!Ressources()) return;
  TGardePosition garde(UniteRessources);
  // A single resource is loaded straight into the result, without a temporary grid set or a merge.
  if (ressources.size() == 1) {
    if (XiLire(Ressources(), ressources[0])) ChargerRessourceCourante(genre, semaines, disponibilite);
    return;
  }
  bool premier = true;
  for (Cardinal n : ressources) {
    if (!XiLire(Ressources(), n)) continue;
    auto une = CreerDisponibilite(semaines);
    ChargerRessourceCourante(genre, semaines, *une);
    for (std::size_t w = 1; w <= 52; ++w) {
      if (une->Grilles[w].empty()) continue;
      TGrilleDisponibilite& cible = disponibilite.Grilles[w];
      // The first resource replaces the target and the following ones are merged into it. A target
      // of another size is replaced as well, so that a merge works on grids of equal size.
      if (premier || cible.size() != une->Grilles[w].size()) CopierGrilleDisponibilite(une->Grilles[w], cible);
      else FusionnerGrillesDisponibilite(une->Grilles[w], cible, false);
    }
    // Lowered only after a record has been read: with numbers 7 and 9, if 7 cannot be read, 9 is
    // still copied and not merged.
    premier = false;
  }
}

std::string TitreDisponibilitesRessources(const std::vector<Cardinal>& ressources) {
  const std::string contraintes = TraduireCle("EcrAffDonneeGrilleOWKContraintesDe");
  if (ressources.empty()) return {};
  if (ressources.size() > 1)
    return TexteNombreRessources(TypeListeCourante, Integer(ressources.size())) + " - " + contraintes;
  if (!Ressources()) return {};
  // Reading the name makes the resource current; the guard is there for the caller's position.
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), ressources[0])) return {};
  const std::string nom = Ressources()->Genre == GenreProfesseur ? NomCompletProfesseur(false, true)
                                                                 : NomRessourceCourante();
  return nom + " - " + contraintes;
}

bool DisponibilitesModifiables(const std::vector<Cardinal>& ressources) {
  if (ressources.empty() || TypeListeCourante == TypeListeGroupes || EnConsultation()) return false;
  // A right alone is not enough: at least one week must be open to modification.
  if (ServicesFicheGrilleDisponibilites.SemainesModifiables().EstVide()) return false;
  // The kind of the last resource decides which right is asked for; a kind other than these three
  // is refused.
  switch (GenreDeRessource(ressources.back())) {
    case GenreProfesseur: return DroitModifierProf();
    case GenreClasse: return DroitModifierDiplome();
    case GenreSalle: return DroitModifierSalle();
    default: return false;
  }
}

TComptesDisponibilites MarquerRectangleDisponibilites(const std::vector<Cardinal>& ressources,
                                                      const TypeDomaineHebdomadaire& semaines, Integer d1, Integer f,
                                                      Integer d2, Integer l, Byte pinceau, bool peindre) {
  TComptesDisponibilites c;
  // An empty selection or week set returns before the writing routines are called.
  if (ressources.empty() || semaines.EstVide()) return c;
  TEnsembleNumeros liste;
  TableIndInitialiser(liste);
  for (Cardinal n : ressources) TableIndInsererTrie(n, liste);
  // The routine called below fills these in the order written, refused for a group, protected.
  // They start at 0 for the case where it adds nothing.
  Integer compteurs[3] = {0, 0, 0};
  if (peindre) ModifierIndisponibilitesRessources(liste, pinceau, semaines, d1, f, d2, l, compteurs);
  else SupprimerIndisponibilitesRessources(liste, pinceau, semaines, d1, f, d2, l, compteurs);
  c.Ecrites = compteurs[0];
  c.RefuseesGroupe = compteurs[1];
  c.Protegees = compteurs[2];
  return c;
}

TComptesDisponibilites MarquerJourDisponibilites(const std::vector<Cardinal>& ressources,
                                                 const TypeDomaineHebdomadaire& semaines, Integer jour,
                                                 Integer premiere, Integer derniere, Byte pinceau, bool peindre) {
  // The same day at both ends limits the rectangle to one day: day 2, places 4 to 9 is passed as
  // 2, 4, 2, 9.
  return MarquerRectangleDisponibilites(ressources, semaines, jour, premiere, jour, derniere, pinceau, peindre);
}

// --- the courses tab ----------------------------------------------------------------------------

DonneesFicheCours* FicheCoursDisponibilites() { return FicheCoursCourante(); }

bool ContraintesCoursModifiables() { return !EnConsultation() && DroitModifierCours(); }

TComptesDisponibilites EcrireContraintesCours(const DonneesFicheCours& fiche, Byte pinceau, bool peindre, Integer d1,
                                              Integer f, Integer d2, Integer l) {
  TComptesDisponibilites c;
  if (fiche.Cours.empty()) return c;
  TEnsembleNumeros liste;
  TableIndInitialiser(liste);
  for (Cardinal n : fiche.Cours) TableIndInsererTrie(n, liste);
  Integer compteurs[3] = {0, 0, 0};
  // Course constraints are written over weeks 1 to 52, whereas the resources' version takes its
  // weeks from the caller.
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // Both days come before both places here, while the resource routines take day, place, day,
  // place. All four are integers, so the compiler would not notice a swap.
  if (peindre) AjouterIndisponibiliteCoursListe(liste, pinceau, semaines, d1, d2, f, l, compteurs);
  else RetirerIndisponibiliteCoursListe(liste, pinceau, semaines, d1, d2, f, l, compteurs);
  c.Ecrites = compteurs[0];
  c.RefuseesGroupe = compteurs[1];
  c.Protegees = compteurs[2];
  return c;
}

TComptesDisponibilites MarquerContraintesCours(const DonneesFicheCours& fiche, Byte pinceau, Integer d1, Integer f,
                                               Integer d2, Integer l) {
  return EcrireContraintesCours(fiche, pinceau, true, d1, f, d2, l);
}

TComptesDisponibilites EffacerContraintesCours(const DonneesFicheCours& fiche, Byte pinceau, Integer d1, Integer f,
                                               Integer d2, Integer l) {
  return EcrireContraintesCours(fiche, pinceau, false, d1, f, d2, l);
}

void RechargerContraintesCours(DonneesFicheCours& fiche) {
  // LireCours makes the course current for the two queries below. With several courses, or a
  // failed read, the sheet keeps its sets.
  if (fiche.Cours.size() != 1 || !LireCours(fiche.Cours.front())) return;
  EnsemblePlaces indispos, souhaits;
  // Type 1 asks for the unavailable places and type 0 for the wishes, the same codes as in the
  // resources' records.
  PlacesIndisponiblesCoursCourant(1, indispos);
  PlacesIndisponiblesCoursCourant(0, souhaits);
  // For one course the union and the intersection are the same set. IndisposRessources is not
  // reloaded here.
  fiche.IndisposUnion = fiche.IndisposIntersection = indispos;
  fiche.SouhaitsUnion = fiche.SouhaitsIntersection = souhaits;
}

std::pair<Integer, Integer> PlagePlacesCoursFiche(const DonneesFicheCours& fiche) {
  if (fiche.Cours.size() != 1 || !LireCours(fiche.Cours.front())) return {-1, -1};
  const TypeCours c = CopieCours(fiche.Cours.front());
  // A course without a place has no range, and a duration of 0 would put the last place before the
  // first.
  if (c.Place == PlaceIndefinie() || c.Duree == 0) return {-1, -1};
  // Both ends are included: place 12 with a duration of 4 gives 12 to 15.
  return {Integer(c.Place), Integer(c.Place + c.Duree) - 1};
}

TCouleursCellule CouleursCelluleCours(const DonneesFicheCours& fiche, Integer place) {
  TCouleursCellule c{clGray, clGray, clGray};
  // The bounds are checked before the place is tested in the sets; a place outside them stays
  // grey.
  if (place < 0 || std::size_t(place) >= fiche.IndisposUnion.size()) return c;
  const auto p = std::size_t(place);
  if (fiche.Cours.size() <= 1) {
    // With one course the background is solid: red for unavailable, otherwise green for a wish.
    // The white hatching is independent of it and shows that a resource is unavailable there.
    if (fiche.IndisposUnion.test(p)) c.Fond = clRed;
    else if (fiche.SouhaitsUnion.test(p)) c.Fond = clGreen;
    if (fiche.IndisposRessources.test(p)) c.Hachure1 = clWhite;
    return c;
  }
  if (fiche.IndisposUnion.test(p)) {
    // With several courses a solid colour needs all of them to agree and no opposite mark. One of
    // two courses unavailable gives red hatching on grey; if the other has a wish there, green
    // hatching is added.
    if (fiche.IndisposIntersection.test(p) && !fiche.SouhaitsUnion.test(p)) c.Fond = clRed;
    else c.Hachure1 = clRed;
  }
  if (fiche.SouhaitsUnion.test(p)) {
    if (fiche.SouhaitsIntersection.test(p) && !fiche.IndisposUnion.test(p)) c.Fond = clGreen;
    else c.Hachure2 = clGreen;
  }
  return c;
}

std::string TitreContraintesCours(const DonneesFicheCours* fiche) {
  // A null sheet is accepted and gets the same general title as one without courses.
  if (!fiche || fiche->Cours.empty()) return TraduireCle("SupConstContraintes");
  if (fiche->Cours.size() > 1)
    return TraduireCle("EcrAffDonneeGrilleOWKContraintesCoursSelectionnes") + std::to_string(fiche->Cours.size()) +
           " )";
  return TraduireCle("EcrAffDonneesGrilleOWKDisponibilitesDuCours");
}

bool FicheCoursAvecCoursAccessible(const DonneesFicheCours& fiche) {
  // One unprotected course is enough: 2 protected out of 3 gives true, 3 out of 3 gives false.
  return !fiche.Cours.empty() && fiche.CoursProteges < Integer(fiche.Cours.size());
}

std::string MessageEnregistrementContraintesCours(Integer protegees) {
  // One protected course has a text of its own; from two on the number is inserted between two
  // texts. With none the message is empty.
  if (protegees == 1) return TraduireCle("EcrAffDonneeGrilleOWKAlerteCoursProtege");
  if (protegees >= 2)
    return TraduireCle("SupConstVous_navez_pas_de_droit_daccés_sur8") + " " + std::to_string(protegees) + " " +
           TraduireCle("EcrAffDonneeGrilleOWKAlerteDesCoursProteges");
  return {};
}

/*
 * Computes what the planning screen shows and reads or writes its data through the relations, the
 * course card, the current list and the user's preferences. The first functions are the bodies
 * behind the ServicesPlanning hooks; those that read relations work through the unit's current
 * record, under a guard that keeps its position. In calculs_planning, most sizes, day lists and
 * titles are computed from arguments alone, and the functions near the end supply them with the
 * base's and the user's values. Days travel in two forms, as day numbers 1 to 7 in the preferences
 * and as ranks from 0 among the working days in the grid, with JoursOuvres and RangJourOuvre
 * converting between them.
 */
#include "viewmodel/lists/PlanningCalculs.h"

#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupSite.h"
#include "data/resources/UniteTable.h"
#include "database/Proprietes.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/ListesRelations.h"

TServicesPlanning ServicesPlanning;

namespace {

// The relation current as a planning resource; a teacher shows its name and first name.
TRessourcePlanning RessourceDeRelationCourante() {
  // Reads whatever record the relations unit stands on, so the caller must have positioned it
  // successfully first. The planning's resource is the relation's second side.
  const TFicheRelationRessource* r = RelationsRessources();
  TRessourcePlanning p{UniteRelationsRessources.Courant(), r->Genre2, r->Ressource2, {}};
  p.Nom = p.Genre == 0 ? NomCompletProfesseurNumero(p.Ressource, false, true) : NomRessourceNumero(p.Ressource);
  return p;
}

}  // namespace

// On false, `ressource` is left as the caller passed it.
bool RessourceDeRelationPlanning(Cardinal relation, TRessourcePlanning& ressource) {
  if (!UniteRelationsRessources.Existe() || relation == 0) return false;
  // The guard is taken before the read moves the current record, and it must still hold when the
  // resource is built from that record.
  TGardePosition garde(UniteRelationsRessources);
  const bool lue = XiLire(UniteRelationsRessources.Handle(), relation) && XiStatut > 0;
  if (lue) ressource = RessourceDeRelationCourante();
  return lue;
}

void ChargerCoursFichePlanning(const std::vector<Cardinal>& cours) {
  DonneesFicheCours* fiche = FicheCoursCourante();
  if (!fiche) return;
  for (Cardinal c : cours) ChargerCoursDansFiche(c, true, true, TypeDomaineHebdomadaire(), *fiche);
}

// The day and the resource change places in the call below: the hook takes the resource first, the
// card's function the day first.
void RestreindreFichePlanning(Cardinal ressource, Integer jour) {
  if (DonneesFicheCours* fiche = FicheCoursCourante(); fiche && !fiche->Cours.empty())
    RestreindreFicheARessource(*fiche, jour, ressource);
}

// No value and an empty vector differ: the first means there is no list control to ask, the second
// a control without selected rows.
std::optional<std::vector<Integer>> LignesSelectionneesListePlanning() {
  // The remainder keeps the index below NombreTypesListe whatever the current type holds.
  IAffichageListe* liste = InfosListes[TypeListeCourante % NombreTypesListe].Liste;
  TQSSkinListe* controle = liste ? liste->Liste() : nullptr;
  if (!controle) return std::nullopt;
  return ServicesListesGrille.LignesSelectionnees(controle);
}

void RafraichirListePlanning() { ServicesHotesAffichage.RafraichirAffichageCourant(true, false, true, 0); }

Cardinal CoursSeulFichePlanning() {
  const DonneesFicheCours* fiche = FicheCoursCourante();
  return fiche && fiche->Cours.size() == 1 ? fiche->Cours.front() : 0;
}

// Existence is checked before the record is copied; on false, `etat` and `place` keep the caller's
// values.
bool EtatCoursPlanning(Cardinal cours, Byte& etat, Cardinal& place) {
  if (!UniteCours.Existe() || !ExisteCours(cours)) return false;
  const TypeCours c = CopieCours(cours);
  etat = c.Etat;
  place = c.Place;
  return true;
}

std::vector<TRessourcePlanning> RessourcesListePlanning(Byte genre) {
  std::vector<TRessourcePlanning> ressources;
  if (!UniteRelationsRessources.Existe()) return ressources;
  {
    TGardePosition garde(UniteRelationsRessources);
    // Ranks run from 1 to this count. A rank that cannot be reached is skipped, so the result can
    // be shorter than `n`.
    const Integer n = NombreRessourcesDeGenre(genre, 2, genre == 2);
    for (Integer rang = 1; rang <= n; ++rang)
      if (AllerRelationDeRang(genre, 2, rang)) ressources.push_back(RessourceDeRelationCourante());
  }
  return ressources;
}

namespace calculs_planning {

namespace {

// Minimum sizes by places per hour 2, 4, 6: at width step 1, then at the others.
struct TLigneTailles {
  Integer PlacesParHeure;
  // Each pair is width, then height, in the order of TTaillesMinimales.
  TTaillesMinimales PasUn, Autres;
};
// Days run across here, so a place is a column: with 2 places per hour at step 1, the minimum is 5
// wide and 19 high.
constexpr TLigneTailles TaillesGenerales[] = {
    {2, {5, 19}, {15, 5}},
    {4, {2, 5}, {8, 5}},
    {6, {2, 5}, {5, 5}},
};
// Places run down the rows here, so the 2-place sizes are those of the general table with width
// and height exchanged: {5, 19} becomes {19, 5}.
constexpr TLigneTailles TaillesListe[] = {
    {2, {19, 5}, {5, 15}},
    {4, {5, 10}, {5, 8}},
    {6, {5, 8}, {5, 5}},
};

// Exact match on places per hour, without rounding to a near row: in TaillesListe, 4 places give
// {5, 10} at step 1 and {5, 8} at any other step, while 3 places give nothing.
template <std::size_t N>
std::optional<TTaillesMinimales> Chercher(const TLigneTailles (&table)[N], Integer pasEcran, Integer placesParHeure) {
  for (const TLigneTailles& l : table)
    if (l.PlacesParHeure == placesParHeure) return pasEcran == 1 ? l.PasUn : l.Autres;
  return std::nullopt;
}

const char* const CleProprieteJoursVerticaux = "Planning.JoursVerticaux";
const char* const CleProprieteDateDansHint = "Planning.DateDansHint";

bool ModifierPropriete(const char* chemin, bool valeur) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  // An absent property reads as false, so setting false on it writes nothing and leaves the
  // preferences unmarked.
  if (p->Proprietes().LireBooleen(chemin, false) == valeur) return false;
  TypeValeurProp v;
  BooleenEnValeurProp(valeur, v);
  p->Proprietes().EcrireValeur(chemin, v);
  p->MarquerModifie(true);
  return true;
}

}  // namespace

TTaillesMinimales TaillesMinimalesCreation(Integer largeurFenetre) {
  const Integer t = largeurFenetre < 800 ? 11 : 15;
  return {t, t};
}

std::optional<TTaillesMinimales> TaillesMinimalesGenerales(Integer pasEcran, Integer placesParHeure) {
  return Chercher(TaillesGenerales, pasEcran, placesParHeure);
}

std::optional<TTaillesMinimales> TaillesMinimalesListe(Integer pasEcran, Integer placesParHeure) {
  return Chercher(TaillesListe, pasEcran, placesParHeure);
}

TColonnesGenerales ColonnesGenerales(Integer rangPremierJour, Integer rangDernierJour, Integer nombreJoursMax,
                                     Integer placesParJour) {
  TColonnesGenerales c;
  // Both ends count: ranks 1 to 3 are 3 days. A last rank below the first by more than one would
  // go negative and is held at 0.
  c.Jours = std::max<Integer>(0, rangDernierJour - rangPremierJour + 1);
  c.Colonnes = c.Jours * placesParJour;
  // The limit applies to whole days before multiplying: 3 days of 8 places with a maximum of 2
  // give 24 columns, 16 of them visible.
  c.ColonnesVisibles = std::min(c.Jours, std::max<Integer>(0, nombreJoursMax)) * placesParJour;
  return c;
}

// With 20 rows in a height of 500, 500 / 35 gives 14 visible rows; 11 rows give 12, more than
// there are.
Integer LignesVisiblesGenerales(Integer lignes, Integer hauteurGrille) {
  if (lignes <= 11) return 12;
  return std::min(lignes, hauteurGrille / 35);
}

// With 30 resources in a width of 1024, 1024 / 50 gives 20 visible columns.
Integer ColonnesVisiblesListe(Integer ressources, Integer largeurGrille) {
  if (ressources <= 5) return 6;
  return std::min(ressources, largeurGrille / 50);
}

Integer TaillePoliceGrille(Integer pasEcran) { return pasEcran >= 1 && pasEcran <= 7 ? 8 : 0; }

std::vector<Integer> JoursOuvres(Byte joursOuvres) {
  std::vector<Integer> jours;
  // Bit 0 is not looked at. The value 62 (binary 111110) gives days 1 to 5.
  for (Integer jour = 1; jour <= 7; ++jour)
    if ((joursOuvres >> jour) & 1) jours.push_back(jour);
  return jours;
}

// With working days 1, 2, 4 and 5, day 4 has rank 2 and day 3 gives -1. Callers that index with
// the result must deal with the -1 first.
Integer RangJourOuvre(Byte joursOuvres, Integer jour) {
  const std::vector<Integer> jours = JoursOuvres(joursOuvres);
  const auto it = std::find(jours.begin(), jours.end(), jour);
  return it == jours.end() ? -1 : Integer(it - jours.begin());
}

// One caption is pushed per working day in JoursOuvres order, so a tab's index is also its day's
// rank.
std::vector<std::string> OngletsJours(Byte joursOuvres, const TypeDomaineHebdomadaire& semaines,
                                      TDateTime premiereDate) {
  const bool uneSemaine = TMethodesDomaine::NombreSemaines(semaines) == 1;
  // Used only when the set holds exactly one week; otherwise the captions carry no date.
  const Integer semaine = TMethodesDomaine::PremiereSemaine(semaines);
  std::vector<std::string> onglets;
  for (Integer jour : JoursOuvres(joursOuvres)) {
    std::string texte = NomDuJour(jour, true, true, false);
    if (uneSemaine) texte += " " + FormatDateTime("dd mmm", DateDuJourDeSemaineNumero(jour, semaine, premiereDate));
    onglets.push_back(std::move(texte));
  }
  return onglets;
}

std::vector<std::string> TitresJoursPlanning(Integer colonnes, Integer placesParJour, Integer rangPremierJour,
                                             Byte joursOuvres, const TypeDomaineHebdomadaire& semaines,
                                             TDateTime premiereDate) {
  // The result has one entry per column even when no title can be placed, so it can be indexed by
  // column.
  std::vector<std::string> titres(std::size_t(std::max<Integer>(0, colonnes)));
  // Zero places per day would divide by zero in the loop.
  if (placesParJour <= 0) return titres;
  const std::vector<Integer> jours = JoursOuvres(joursOuvres);
  const bool uneSemaine = TMethodesDomaine::NombreSemaines(semaines) == 1;
  const Integer semaine = TMethodesDomaine::PremiereSemaine(semaines);
  for (Integer c = 0; c < colonnes; ++c) {
    // With 8 places per day, columns 4, 12 and 20 pass; with first rank 1, column 12 belongs to
    // rank 1 + 12 / 8 = 2.
    if (c % placesParJour != placesParJour / 2) continue;
    const Integer rang = rangPremierJour + c / placesParJour;
    // Columns past the last working day keep an empty title.
    if (rang < 0 || rang >= Integer(jours.size())) continue;
    const Integer jour = jours[std::size_t(rang)];
    titres[std::size_t(c)] =
        uneSemaine ? FormatDateTime("dddd dd mmmm", DateDuJourDeSemaineNumero(jour, semaine, premiereDate))
                   : NomDuJour(jour, true, true, false);
  }
  return titres;
}

std::string TitrePlanning(bool general, Byte genre) {
  if (general) return TraduireCle("EcrAffPlanningTitrePlanningGeneral");
  // Indexed by kind, so the order of the keys matters. The table holds keys, translated at each
  // call.
  static const char* const genres[6] = {
      Q_CLE_TRADUCTION("SupConstEnseignants"), Q_CLE_TRADUCTION("SupConstRegroupements"),
      Q_CLE_TRADUCTION("SupConstDiplomes1"),   Q_CLE_TRADUCTION("EcrAffPlanningGenrePlanningTds"),
      Q_CLE_TRADUCTION("SupConstOptions1"),    Q_CLE_TRADUCTION("SupConstSalles")};
  const std::string des = TraduireCle(genre == 5 ? "EcrAffPlanningPlanningsSallesDes" : "EcrAffPlanningPlanningsDes");
  std::string titre = " " + des;
  // A kind of 6 or more has no entry in the table, and the title stops after its opening words.
  if (genre < 6) titre += " " + TraduireCle(genres[genre]);
  return titre;
}

bool BasculeCoursVisible(Byte genre, bool parenteForcee) { return genre == 2 && !parenteForcee; }

TEtatPlanning& EtatPlanning() {
  static TEtatPlanning etat;
  return etat;
}

// Each kept number goes through AjouterRessourcePlanning, so the result is sorted and without
// duplicates whatever the order of the input.
std::vector<Cardinal> RestaurerRessources(const std::vector<Cardinal>& memorisees,
                                          const std::function<bool(Cardinal)>& existe) {
  std::vector<Cardinal> ressources;
  for (Cardinal numero : memorisees)
    if (existe(numero)) AjouterRessourcePlanning(ressources, numero);
  return ressources;
}

// `ressources` must already be sorted ascending, since the binary search relies on it. Adding 5 to
// {3, 7} gives {3, 5, 7}; adding 7 changes nothing and answers false.
bool AjouterRessourcePlanning(std::vector<Cardinal>& ressources, Cardinal numero) {
  const auto it = std::lower_bound(ressources.begin(), ressources.end(), numero);
  if (it != ressources.end() && *it == numero) return false;
  ressources.insert(it, numero);
  return true;
}

void EntrerPlanning(Byte& typeListeCourante) {
  // Saved before the type is replaced, so that QuitterPlanning can give back 8. Only one value is
  // kept: entering twice without leaving loses the first.
  EtatPlanning().TypeListeAvantPlanning = typeListeCourante;
  if (typeListeCourante == 8) typeListeCourante = 0;
}

void QuitterPlanning(Byte& typeListeCourante) { typeListeCourante = EtatPlanning().TypeListeAvantPlanning; }

bool EditionTitresHeuresOfferte(bool consultation, Byte typeListeCourante) {
  return !consultation && typeListeCourante != 0;
}

TParentesPlanning TParentesPlanning::Prendre() {
  const TValeursParametresUtilisateur& v = ParametresUtilisateur()->Valeurs();
  // The values are positional and must follow the order in which the struct declares its fields.
  return {v.AfficherParenteParties, v.AfficherParenteClasses, v.AfficherParenteGroupes};
}

void TParentesPlanning::Rendre() const {
  TParametresUtilisateur* p = ParametresUtilisateur();
  p->ModifierAfficherParenteParties(Parties);
  p->ModifierAfficherParenteClasses(Classes);
  p->ModifierAfficherParenteGroupes(Groupes);
}

// Changes the copy held here as well as the preference; otherwise Rendre would write the old value
// back at closing.
void TParentesPlanning::BasculerParenteClasses() {
  Classes = !Classes;
  ParametresUtilisateur()->ModifierAfficherParenteClasses(Classes);
}

TChoixJoursPlanning::TChoixJoursPlanning() : jours_(JoursOuvres(ParametresBase()->JoursOuvres().Jours())) {
  const TValeursParametresUtilisateur& v = ParametresUtilisateur()->Valeurs();
  const Byte ensemble = ParametresBase()->JoursOuvres().Jours();
  // A stored day that is no longer a working day has rank -1 and falls back to the first working
  // day. Valider then sees a difference and writes, even if the user changed nothing.
  premier_ = std::max<Integer>(0, RangJourOuvre(ensemble, v.PremierJourAffiche));
  dernier_ = std::max<Integer>(0, RangJourOuvre(ensemble, v.DernierJourAffiche));
  nombre_ = v.NombreJoursAffiches;
}

std::vector<std::string> TChoixJoursPlanning::NomsJours() const {
  std::vector<std::string> noms;
  for (Integer jour : jours_) noms.push_back(NomDuJour(jour, true, true, false));
  return noms;
}

std::vector<std::string> TChoixJoursPlanning::Nombres() const {
  std::vector<std::string> nombres;
  for (Integer i = 1; i <= Integer(jours_.size()); ++i) nombres.push_back(IntToStr(i));
  return nombres;
}

// An index outside the working days is ignored. Choosing 3 while the last is 1 moves the last to
// 3, so the range is never left reversed.
void TChoixJoursPlanning::ChoisirPremierJour(Integer indice) {
  if (indice < 0 || indice >= Integer(jours_.size())) return;
  premier_ = indice;
  if (dernier_ < premier_) dernier_ = premier_;
}

void TChoixJoursPlanning::ChoisirDernierJour(Integer indice) {
  if (indice < 0 || indice >= Integer(jours_.size())) return;
  dernier_ = indice;
  if (dernier_ < premier_) premier_ = dernier_;
}

void TChoixJoursPlanning::ChoisirNombreJours(Integer nombre) {
  if (nombre < 1 || nombre > Integer(jours_.size())) return;
  nombre_ = nombre;
}

bool TChoixJoursPlanning::Valider() const {
  // Without working days, the indexes 0 point at nothing and the lookups below would read outside
  // the vector.
  if (jours_.empty()) return false;
  TParametresUtilisateur* p = ParametresUtilisateur();
  const TValeursParametresUtilisateur& v = p->Valeurs();
  // The preferences hold day numbers, so the indexes are converted before comparing: with working
  // days 1, 2, 4 and 5, index 2 is stored as 4.
  const Integer premier = jours_[std::size_t(premier_)];
  const Integer dernier = jours_[std::size_t(dernier_)];
  if (premier == v.PremierJourAffiche && dernier == v.DernierJourAffiche && nombre_ == v.NombreJoursAffiches)
    return false;
  p->ModifierPremierJourAffiche(premier);
  p->ModifierDernierJourAffiche(dernier);
  p->ModifierNombreJoursAffiches(nombre_);
  return true;
}

bool JoursVerticaux() { return ParametresUtilisateur()->Proprietes().LireBooleen(CleProprieteJoursVerticaux, false); }
bool ModifierJoursVerticaux(bool valeur) { return ModifierPropriete(CleProprieteJoursVerticaux, valeur); }
bool DateDansHint() { return ParametresUtilisateur()->Proprietes().LireBooleen(CleProprieteDateDansHint, false); }
bool ModifierDateDansHint(bool valeur) { return ModifierPropriete(CleProprieteDateDansHint, valeur); }

Integer PlacesParJourBase() { return PlacesParJour(); }
Integer PlacesParHeureBase() { return NombrePlacesParHeure(); }

std::vector<std::string> OngletsJoursCourants() {
  return OngletsJours(ParametresBase()->JoursOuvres().Jours(), SemainesUtilisateur(), PremiereDateBase());
}

bool ModeConsultationCourant() { return ModeTravail == ModeConsultation; }

TypeDomaineHebdomadaire SemainesUtilisateur() { return ParametresUtilisateur()->Valeurs().DomaineTravail; }

Integer RangPremierJourUtilisateur() {
  // A first day that is not a working day counts as rank 0, so the titles then start at the first
  // working day.
  return std::max<Integer>(0, RangJourOuvre(ParametresBase()->JoursOuvres().Jours(),
                                            ParametresUtilisateur()->Valeurs().PremierJourAffiche));
}

TColonnesGenerales ColonnesGeneralesCourantes() {
  const TValeursParametresUtilisateur& v = ParametresUtilisateur()->Valeurs();
  const Byte jours = ParametresBase()->JoursOuvres().Jours();
  return ColonnesGenerales(RangJourOuvre(jours, v.PremierJourAffiche), RangJourOuvre(jours, v.DernierJourAffiche),
                           v.NombreJoursAffiches, PlacesParJour());
}

std::vector<std::string> TitresJoursCourants(Integer colonnes) {
  return TitresJoursPlanning(colonnes, PlacesParJour(), RangPremierJourUtilisateur(),
                             ParametresBase()->JoursOuvres().Jours(), SemainesUtilisateur(), PremiereDateBase());
}

}  // namespace calculs_planning

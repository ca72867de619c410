/*
 * Keeps the timetable print options and the screen's view in agreement. AfficherOptions ticks the
 * boxes from the options, then AppliquerDispositionGrille sets legends, visibility and enabling
 * from the layout and those ticks. Clicks and choices write the options and rerun the rules
 * concerned; some return bits naming the settings that conflict with the new choice, worked out
 * before the view changes. For a run, TGardeExecutionEmploi bends the same options to what the
 * layout allows and puts them back when it is destroyed.
 */
#include "print/modele/ReglesEmploi.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "mail/print/OptionsEmail.h"
#include "print/options/ImpressionCommunZV.h"
#include "platform/SysUtils.h"
#include "print/modele/CopiesParFeuille.h"
#include "print/options/OptionsRapport.h"

namespace {

std::string Deux(const char* cle) { return TraduireCle(cle) + " :"; }

void Montrer(TEtatControle& k, bool visible) { k.Visible = visible; }
void Activer(TEtatControle& k, bool actif) { k.Actif = actif; }
bool VisibleActifCoche(const TEtatControle& k) { return k.Visible && k.Actif && k.Coche; }

// `bit` is a mask, not a position: position 2 is passed as 0x04.
void DefinirBit(Byte& octet, Byte bit, bool actif) { octet = actif ? Byte(octet | bit) : Byte(octet & ~bit); }

// Reads the stored option, not the box, so a click must write RecapitulatifKMWAPourProf before
// asking.
bool RecapitulatifApplicable(const TOptionsImprimableEmploi& o, const TContexteEmploi& c) {
  return o.RecapitulatifKMWAPourProf && o.GrilleAImprimer != GrilleLigneParSemaine && c.GestionKMWA;
}

// The periods in the title need a date or a week number beside them. Visible is tested first, so
// the box's visibility must be settled before this call; a hidden box keeps its former Actif.
void ReglePeriodesTitre(TVueEmploi& v) {
  if (v.CheckBoxTitrePeriodesCalendrier.Visible)
    Activer(v.CheckBoxTitrePeriodesCalendrier, v.CheckBoxTitreDate.Coche || v.CheckBoxTitreNumeroSemaine.Coche);
}

// Rebuilds the list and its index together, since the counts offered depend on the layout. With
// one line per week, 12 lines give index 11. A stored value that is not offered gives -1 and stays
// in the options unchanged.
void SelectionnerNombreParPage(const TOptionsImprimableEmploi& o, TVueEmploi& v) {
  const std::vector<Integer> nombres = NombresParPageProposes(o.GrilleAImprimer);
  v.ElementsNombreParPage.clear();
  for (Integer n : nombres) v.ElementsNombreParPage.push_back(IntToStr(n));
  const Integer valeur = o.GrilleAImprimer == GrilleLigneParSemaine ? o.NbLignesParGrille : o.NbGrillesMaxParPage;
  const auto it = std::find(nombres.begin(), nombres.end(), valeur);
  v.IndexNombreParPage = it == nombres.end() ? -1 : Integer(it - nombres.begin());
}

// Repeating the same grid forces the tick without writing EstRenvoisParBloc, so the earlier choice
// comes back once the repetition is unticked.
void CocherRenvoisParBloc(const TOptionsImprimableEmploi& o, TVueEmploi& v) {
  v.CheckBoxRenvoisParBloc.Coche = o.AutoriserRepetitionGrilles || o.EstRenvoisParBloc;
}

// One row of the contents tree. A root stands for an entry's Actif flag, a sub-item for one bit of
// that entry's set; a sub-item may itself be a parent.
struct TElementContenu {
  Integer Parent;  // -1: a root
  Integer Entree;  // the rendering's entry (roots)
  Byte Bit;        // the sub-item's bit in its root's Rendu set
};

// Item -> its place in the rendering (entries as the content order numbers
// them: 0 date, 1 subject, 2 teachers, 3 groups, 4 classes, 5 TD, 6
// options, 7 rooms, 8 site, 9 type, 10 weighting, 11 memo).
const std::array<TElementContenu, NombreElementsContenu>& ElementsContenu() {
  // A row's position is the item's number, used by Parent and by the literals 23, 26 and 30 in
  // CochesDepuisRendu, so inserting a row shifts them all. Item 8, the civility, has parent 6,
  // itself under root 4, and is bit 3 of RenduEnseignant.
  static const std::array<TElementContenu, NombreElementsContenu> t{{
      {-1, 1, 0},  {0, 1, 0},  {0, 1, 1},  {0, 1, 2},     // subject, code, label, long label
      {-1, 2, 0},  {4, 2, 0},  {4, 2, 1},  {6, 2, 2},     // teachers, code, name, first name
      {6, 2, 3},                                          // civility
      {-1, 4, 0},  {9, 4, 0},  {9, 4, 1},  {9, 4, 2},     // classes, code, name, long label
      {-1, 5, 0},  {13, 5, 0}, {13, 5, 1},                // TD
      {-1, 6, 0},  {16, 6, 0}, {16, 6, 1},                // options
      {-1, 7, 0},  {19, 7, 0}, {19, 7, 1}, {19, 7, 2},    // rooms
      {-1, 3, 0},  {23, 3, 0}, {23, 3, 1},                // groups
      {-1, 8, 0},  {-1, 10, 0}, {-1, 9, 0}, {-1, 11, 0},  // site, weighting, type, memo
      {-1, 0, 0},                                         // the lesson's date
  }};
  return t;
}

// A template so that one mapping serves both a const rendering, when ticks are read, and a mutable
// one, when they are written; the pointer returned follows the constness of `r`. Callers
// dereference it without a test, which holds for the table's entries, 0 to 11.
template <class R>
auto EntreeRendu(R& r, Integer entree) -> decltype(&r.Matiere) {
  switch (entree) {
    case 0: return &r.DateSeance;
    case 1: return &r.Matiere;
    case 2: return &r.Enseignant;
    case 3: return &r.Regroupement;
    case 4: return &r.Diplome;
    case 5: return &r.TD;
    case 6: return &r.Option;
    case 7: return &r.Salle;
    case 8: return &r.Site;
    case 9: return &r.Typologie;
    case 10: return &r.Ponderation;
    case 11: return &r.Memo;
  }
  return nullptr;
}

// Same mapping for the sub-items' sets. Entries 0 and 8 to 11 have no set and give nullptr, which
// callers test.
template <class R>
auto BitsRendu(R& r, Integer entree) -> decltype(&r.RenduMatiere) {
  switch (entree) {
    case 1: return &r.RenduMatiere;
    case 2: return &r.RenduEnseignant;
    case 3: return &r.RenduRegroupement;
    case 4: return &r.RenduDiplome;
    case 5: return &r.RenduTD;
    case 6: return &r.RenduOption;
    case 7: return &r.RenduSalle;
  }
  return nullptr;
}

}  // namespace

// The order carries meaning: radio i stands for the layout numbered i, as AfficherOptions and
// ChoisirDisposition compare the two directly.
const std::array<TEtatControle TVueEmploi::*, 5>& RadiosDispositionEmploi() {
  static const std::array<TEtatControle TVueEmploi::*, 5> t{
      &TVueEmploi::RadioButton1GrilleParPeriode, &TVueEmploi::RadioButton1GrilleOWKDifferent,
      &TVueEmploi::RadioButton1GrilleParSemaine, &TVueEmploi::RadioButton1LigneParSemaine,
      &TVueEmploi::RadioButton1TableauParMois};
  return t;
}

// The position is the value of GestionRenvois, which ReglesRenvois uses as an index.
const std::array<TEtatControle TVueEmploi::*, 4>& RadiosRenvoisEmploi() {
  static const std::array<TEtatControle TVueEmploi::*, 4> t{
      &TVueEmploi::RadioButtonRenvoisAucun, &TVueEmploi::RadioButtonRenvoisGrille, &TVueEmploi::RadioButtonRenvoisPage,
      &TVueEmploi::RadioButtonRenvoisCumules};
  return t;
}

// The order returned is the order of the combo's items, and SelectionnerNombreParPage computes its
// index from it. One line per week offers 1 to 49; the other layouts offer the copies-per-sheet
// values up to 18.
std::vector<Integer> NombresParPageProposes(Byte grille) {
  std::vector<Integer> n;
  if (grille == GrilleLigneParSemaine) {
    for (Integer i = 1; i <= 49; ++i) n.push_back(i);
  } else {
    for (Integer i : ValeursCopiesParFeuille())
      if (i <= 18) n.push_back(i);
  }
  return n;
}

// Returns a translation key, not a text. Publication wins over the kind, so kind 3 published gets
// the HTML title; a kind without a case gets the general one.
const char* CleTitreFenetreEmploi(Byte genreImpression, bool publication) {
  if (publication) return Q_CLE_TRADUCTION("EcrImpressionEmploiHTMLTitreFenetreOWK");
  switch (genreImpression) {
    case 3: return Q_CLE_TRADUCTION("EcrImpressionEmploiTitreFenetreOWKEnseignants");
    case 4: return Q_CLE_TRADUCTION("EcrImpressionEmploiTitreFenetreOWKDiplomes");
    case 5: return Q_CLE_TRADUCTION("EcrImpressionEmploiTitreFenetreOWKEleves");
    case 6: return Q_CLE_TRADUCTION("EcrImpressionEmploiTitreFenetreOWKRegroupements");
    case 7: return Q_CLE_TRADUCTION("EcrImpressionEmploiTitreFenetreOWKSalles");
  }
  return Q_CLE_TRADUCTION("EcrImpressionEmploiTitreFenetreOWK");
}

// Settles what depends on the kind alone. It must run before AppliquerDispositionGrille, which
// narrows the periods box and the two option groups by layout and count; run afterwards, it would
// show them again.
void AdapterGenre(const TContexteEmploi& c, TVueEmploi& v) {
  v.GroupBoxTitre.Legende =
      " " + TraduireCle(c.Genre == 6 ? Q_CLE_TRADUCTION("EcrImpressionEmploiTitrePourEleve") : Q_CLE_TRADUCTION("EcrImpressionEmploiTitre")) + " ";
  // Periods, long label, civility, first name, capacity by grid kind (3 and 4 keep all).
  struct TLigne {
    bool Periodes, LibelleLong, Civilite, Prenom, Capacite;
  };
  TLigne l{true, true, true, true, true};
  // A kind without a case keeps the full row. Kind 5, for example, is left with the long label and
  // the capacity.
  switch (c.Genre) {
    case 0: l = {false, false, true, true, false}; break;
    case 1: l = {false, false, false, false, false}; break;
    case 2:
    case 6: l = {true, true, false, false, false}; break;
    case 5: l = {false, true, false, false, true}; break;
  }
  Montrer(v.CheckBoxTitrePeriodesCalendrier, l.Periodes);
  Montrer(v.CheckBoxTitreLibelleLong, l.LibelleLong);
  Montrer(v.CheckBoxTitreCivilite, l.Civilite);
  Montrer(v.CheckBoxTitrePrenom, l.Prenom);
  Montrer(v.CheckBoxTitreCapacite, l.Capacite);
  v.CheckBoxTitreNom.Legende = TraduireCle(c.Genre == 0 || c.Genre == 6 ? Q_CLE_TRADUCTION("SupConstNom1") : Q_CLE_TRADUCTION("SupConstNom"));
  // The option groups that the kind offers; the others are never shown.
  Montrer(v.OptionsKMWA, c.Genre == 0 && c.GestionKMWA);
  Montrer(v.OptionsRegroupement, c.Genre == 1);
  Montrer(v.PanelOptionsDiplome, c.Genre == 1 || c.Genre == 2 || c.Genre == 6);
  Montrer(v.PanelRegroupement, c.Genre == 1);
  Montrer(v.GroupBoxPartieDiplome, c.Genre == 2);
}

// Both groups need a single grid on the page. For kind 1, going from 1 to 2 grids hides
// OptionsRegroupement, while the options behind it keep their values.
void RegleGroupesOptions(const TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v) {
  const bool seule = o.GrilleAImprimer != GrilleLigneParSemaine && o.NbGrillesMaxParPage == 1;
  Montrer(v.OptionsKMWA, c.Genre == 0 && c.GestionKMWA && seule);
  Montrer(v.OptionsRegroupement, c.Genre == 1 && seule);
}

// Brings GestionRenvois back to a mode that the layout, the count and the boxes allow, then ticks
// its radio. It writes the options as well as the view, so the mode asked for may not be the one
// that remains.
void ReglesRenvois(TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v) {
  const bool lignes = o.GrilleAImprimer == GrilleLigneParSemaine;
  // Twice at most: selecting a radio button runs these rules once more.
  for (int passe = 0; passe < 2; ++passe) {
    // Notes under each grid are allowed up to 2 grids per page. At 3, a stored choice of that mode
    // becomes notes after the page.
    const bool sousGrille = lignes || o.NbGrillesMaxParPage < 3;
    Activer(v.RadioButtonRenvoisGrille, sousGrille);
    Activer(v.LabelInfoNbLignesSousGrille, sousGrille);
    if (!sousGrille && o.GestionRenvois == impRenvoisSousBloc) o.GestionRenvois = impRenvoisApresPage;
    // The whole `||` is the condition of the `?:`. One line per week or a single grid announces 3
    // lines at most, two grids announce 2.
    const Integer n = lignes || o.NbGrillesMaxParPage == 1 ? 3 : 2;
    v.LabelInfoNbLignesSousGrille.Legende = "(" + TraduireCle("EcrImpressionEmploiMax") + " " + IntToStr(n) + " " +
                                               TraduireCle("EcrImpressionEmploiLignes") + ")";
    // Comes before the enabling below, which reads the mode finally kept.
    if (c.Publication) o.GestionRenvois = impRenvoisApresPage;
    Activer(v.CheckBoxRenvoisParBloc,
            !o.AutoriserRepetitionGrilles && o.GestionRenvois != impRenvoisAucun && o.NbGrillesMaxParPage > 1);
    // Notes gathered at the end cannot go with notes per block nor with a repeated grid. The
    // per-block tick counts even when its box is disabled, but not for one line per week, where
    // that box is hidden. The repetition counts only while its box is visible and enabled.
    if ((v.CheckBoxRenvoisParBloc.Coche && !lignes) || VisibleActifCoche(v.CheckBoxRepeterMemeGrille)) {
      Activer(v.RadioButtonRenvoisCumules, false);
      if (o.GestionRenvois == impRenvoisCumulesALaFin) o.GestionRenvois = impRenvoisApresPage;
    } else {
      Activer(v.RadioButtonRenvoisCumules, true);
    }
    // A mode outside 1 to 3 ticks the first radio and leaves the option as it is.
    const Integer choisi = o.GestionRenvois >= 1 && o.GestionRenvois <= 3 ? Integer(o.GestionRenvois) : 0;
    const auto& radios = RadiosRenvoisEmploi();
    // Must be read before the loop below rewrites the ticks. If the wanted radio was already
    // ticked, nothing is selected anew and one pass is enough.
    const bool change = !(v.*radios[std::size_t(choisi)]).Coche;
    for (Integer i = 0; i < 4; ++i) (v.*radios[std::size_t(i)]).Coche = i == choisi;
    if (!change) break;
  }
}

// With the hours in rows a week becomes a column, so the legends that speak of lines speak of
// columns.
void LegendesAxes(const TOptionsImprimableEmploi& o, TVueEmploi& v) {
  const bool lignes = o.RenduGrille.HorairesEnLignes;
  v.CheckBoxMaximiserLigne.Legende = TraduireCle(lignes ? Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleColonnes")
                                                           : Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleLignes"));
  v.RadioButton1LigneParSemaine.Legende =
      TraduireCle(lignes ? Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneColonneParSemaine")
                         : Q_CLE_TRADUCTION("EcrImpressionEmploiOWKUneLigneParSemaine"));
}

// Recomputes everything that depends on the layout. It reads ticks from the view (repetition,
// summary, title), so AfficherOptions must have filled them first, and through ReglesRenvois it
// may change the notes' mode in the options.
void AppliquerDispositionGrille(TOptionsRapport&, TOptionsImprimableEmploi& o, const TContexteEmploi& c,
                                TVueEmploi& v) {
  const Byte g = o.GrilleAImprimer;
  LegendesAxes(o, v);
  const bool lignes = g == GrilleLigneParSemaine, mois = g == GrilleMois;
  v.Cadres.DispositionLibelleJours.Legende =
      TraduireCle(lignes ? Q_CLE_TRADUCTION("SupConstSemaines1") : Q_CLE_TRADUCTION("FrameImpressionGrilleDisposition_RS_Jours"));
  v.Cadres.PresentationEncadrerJours.Legende = TraduireCle(lignes  ? Q_CLE_TRADUCTION("EcrImpressionEmploiEncadrerSemaines")
                                                       : mois ? Q_CLE_TRADUCTION("EcrImpressionEmploiEncadrerDates")
                                                              : Q_CLE_TRADUCTION("EcrImpressionEmploiEncadrerJours"));
  v.LabelNombreParPage.Legende = Deux(lignes ? Q_CLE_TRADUCTION("EcrImpressionEmploiNbreLignesParPage")
                                         : mois ? Q_CLE_TRADUCTION("EcrImpressionEmploiNbreTableauxParPage")
                                                : Q_CLE_TRADUCTION("EcrImpressionEmploiNbreGrillesParPage"));
  v.CheckBoxRepeterMemeGrille.Legende = TraduireCle(lignes ? Q_CLE_TRADUCTION("EcrImpressionEmploiRepeterMemeListe")
                                                       : mois ? Q_CLE_TRADUCTION("EcrImpressionEmploiRepeterMemeTableau")
                                                              : Q_CLE_TRADUCTION("EcrImpressionEmploiRepeterMemeGrille"));
  // For one line per week and for the months this box is hidden below, so its legend does not
  // matter there.
  if (g == GrilleSemaine)
    v.CheckBoxDomainesSansCours.Legende = TraduireCle("EcrImpressionEmploiIgnorerSemainesSansCours");
  else if (g <= GrillePeriodesInchangees)
    v.CheckBoxDomainesSansCours.Legende = TraduireCle("EcrImpressionEmploiIgnorerGrillesSansCours");

  // The grids' count, even when the layout is one line per week. The boxes it enables are mostly
  // hidden in that layout, whose own count, NbLignesParGrille, enables CheckBoxMaximiserLigne.
  const Integer nb = o.NbGrillesMaxParPage;
  const bool repeter = v.CheckBoxRepeterMemeGrille.Coche;
  Montrer(v.CheckBoxSautPageChaqueRessource, !lignes);
  Activer(v.CheckBoxSautPageChaqueRessource, nb >= 2 && !repeter);
  Montrer(v.CheckBoxMaximiserGrille, !lignes);
  Activer(v.CheckBoxMaximiserGrille, nb >= 2 && !repeter);
  Montrer(v.CheckBoxRepeterMemeGrille, !lignes);
  Activer(v.CheckBoxRepeterMemeGrille, nb > 1);
  Montrer(v.CheckBoxMaximiserLigne, lignes);
  Activer(v.CheckBoxMaximiserLigne, o.NbLignesParGrille > 1);
  Montrer(v.CheckBoxSemaineSansCours, lignes);
  Activer(v.CheckBoxSemaineSansCours, true);
  Montrer(v.CheckBoxJoursSansCours, mois);
  Montrer(v.CheckBoxDomainesSansCours, !lignes && !mois);
  Montrer(v.CheckBoxLibSemaineEnNumero, lignes);
  Montrer(v.CheckBoxCalendrierBasPage, !lignes && (c.Genre == 2 || c.Genre == 6));
  Activer(v.CheckBoxCalendrierBasPage, nb == 1);
  Montrer(v.CheckBoxTitreNumeroSemaine, !mois);
  Montrer(v.CheckBoxTitrePeriodesCalendrier, !lignes && !mois && (c.Genre == 2 || c.Genre == 6));
  Montrer(v.CheckBoxRenvoisParBloc, !lignes);
  Montrer(v.PanelSeparateurRenvois, !lignes);
  Activer(v.CheckBoxImprimerRecapitulatifKMWA, !lignes);
  // The cumulative total depends on the summary being ticked in the view as well as applicable by
  // the options, so a view not yet filled leaves it disabled.
  Activer(v.CheckBoxAvecCumulDebutAnnee,
          !lignes && v.CheckBoxImprimerRecapitulatifKMWA.Coche && RecapitulatifApplicable(o, c));
  SelectionnerNombreParPage(o, v);

  Montrer(v.Cadres.PresentationEncadrerHoraires, !lignes);
  RegleGroupesOptions(o, c, v);
  Montrer(v.DomaineMoisImp, mois);
  Montrer(v.PanelCompteurMois, mois);
  Montrer(v.FrameImpDomaine, !mois);
  // After the visibility of the periods box is set above, since this rule acts only on a visible
  // box.
  ReglePeriodesTitre(v);
  ReglesRenvois(o, c, v);
  // Must stay last: publication hides controls that the rules above may have just shown. The count
  // per page remains only for one line per week.
  if (c.Publication) {
    for (TEtatControle TVueEmploi::*k :
         {&TVueEmploi::LabelPourUnRegroupement, &TVueEmploi::CheckBoxPourRegroupementCoursComposantes,
          &TVueEmploi::OptionsRegroupement, &TVueEmploi::CheckBoxListeComposant, &TVueEmploi::GroupBoxOrientation,
          &TVueEmploi::CheckBoxCalendrierBasPage, &TVueEmploi::CheckBoxSautPageChaqueRessource,
          &TVueEmploi::CheckBoxMaximiserGrille, &TVueEmploi::CheckBoxMaximiserLigne,
          &TVueEmploi::CheckBoxRepeterMemeGrille, &TVueEmploi::GroupBoxRenvois})
      Montrer(v.*k, false);
    for (TEtatControle TVueEmploi::*k : RadiosRenvoisEmploi()) Montrer(v.*k, false);
    Montrer(v.LabelNombreParPage, lignes);
    Montrer(v.ComboBoxNombreGrilleParPage, lignes);
  }
}

// Works on the title's part of the view alone. The name's rule closes it because it reads the tick
// just set from ContenuTitre.
void AfficherTitre(const TOptionsImprimableEmploi& o, TVueTitre& v) {
  v.CheckBoxTitreCode.Coche = o.ContenuTitre & TitreCode;
  v.CheckBoxTitreNom.Coche = o.ContenuTitre & TitreNom;
  v.CheckBoxTitreNumeroSemaine.Coche = o.ContenuTitre & TitreSemaines;
  v.CheckBoxTitreDate.Coche = o.ContenuTitre & TitreDates;
  v.CheckBoxTitrePeriodesCalendrier.Coche = o.ContenuTitre & TitrePeriodes;
  v.CheckBoxTitreLibelleLong.Coche = o.ComplementTitre & ComplementLibelleLong;
  v.CheckBoxTitreCivilite.Coche = o.ComplementTitre & ComplementCivilite;
  v.CheckBoxTitrePrenom.Coche = o.ComplementTitre & ComplementPrenom;
  v.CheckBoxTitreCapacite.Coche = o.ComplementTitre & ComplementCapacite;
  RegleNomTitre(v);
}

// The single link between a box and its filter bit, read in both directions and searched by
// CliquerCase, so a box added here is ticked, collected and recognised.
const std::array<TCaseFiltreCours, 9>& CasesFiltreCours() {
  static const std::array<TCaseFiltreCours, 9> t{{
      {&TVueEmploi::CheckBoxPourDiplomeCoursDiplome, FiltreRessource},
      {&TVueEmploi::CheckBoxPourDiplomeCoursTD, FiltrePartiesTD},
      {&TVueEmploi::CheckBoxPourDiplomeCoursOptions, FiltrePartiesOption},
      {&TVueEmploi::CheckBoxPourTDCoursDiplome, FiltreClassesDuTD},
      {&TVueEmploi::CheckBoxPourTDCoursPartiesLies, FiltreRessourcesDuTD},
      {&TVueEmploi::CheckBoxPourOptionCoursDiplome, FiltreClassesDeLOption},
      {&TVueEmploi::CheckBoxPourOptionCoursPartiesLies, FiltreRessourcesDeLOption},
      {&TVueEmploi::CheckBoxPourRegroupementCoursComposantes, FiltreMembresGroupe},
      {&TVueEmploi::CheckBoxRegrouperRessourcesMemeDiplome, FiltreRegrouperParCle},
  }};
  return t;
}

void CocherFiltreCours(Word filtre, TVueEmploi& v) {
  for (const TCaseFiltreCours& c : CasesFiltreCours()) (v.*c.Case).Coche = filtre & c.Bit;
}

// Rebuilds the filter from the ticks alone, so a bit without a box in the table is dropped.
Word FiltreCoursDepuisCases(const TVueEmploi& v, const TContexteEmploi& c, bool regle257) {
  Word f = 0;
  for (const TCaseFiltreCours& k : CasesFiltreCours())
    if ((v.*k.Case).Coche) f = Word(f | k.Bit);
  // With `regle257` on a selection, grouping replaces the other choices. If only FiltrePartiesTD
  // and FiltreRegrouperParCle are ticked, the result is FiltreRessource | FiltreRegrouperParCle.
  // Without the flag the ticked bits pass unchanged.
  if (regle257 && c.ChoixDonnees == ChoixDonneesSelection && (f & FiltreRegrouperParCle))
    f = FiltreRessource | FiltreRegrouperParCle;
  return f;
}

// The other options disappear only when the grouping is ticked and its own panel applies. A tick
// left from a former selection does not hide them once that panel is gone.
void PanneauxFiltreCours(const TOptionsImprimableEmploi&, const TContexteEmploi& c, TVueEmploi& v) {
  const bool disposition = c.Genre == 2 && c.ChoixDonnees == ChoixDonneesSelection && c.PartiesDansSelection;
  Montrer(v.PanelOptionDisposition, disposition);
  Montrer(v.PanelOptions,
          c.Genre != 6 && !(disposition && v.CheckBoxRegrouperRessourcesMemeDiplome.Coche));
}

// Mainly sets ticks. The visibility and enabling that follow from the layout are left to
// AppliquerDispositionGrille, which relies on these ticks.
void AfficherOptions(TOptionsRapport&, TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v) {
  Montrer(v.CheckBoxImpressionOWKModifie, c.Publication);
  AfficherTitre(o, v);
  v.CheckBoxIndispo.Coche = o.RenduGrille.Disponibilites & DispoIndisponibilites;
  v.CheckBoxVoeux.Coche = o.RenduGrille.Disponibilites & DispoVoeux;
  for (Byte i = 0; i < 5; ++i) (v.*RadiosDispositionEmploi()[i]).Coche = o.GrilleAImprimer == i;
  v.CheckBoxCalendrierBasPage.Coche = o.PeriodesCalendrierEnBasPage;
  v.CheckBoxLibSemaineEnNumero.Coche = o.AvecLibelleSemaineEnNumero;
  v.CheckBoxPlagesUtiles.Coche = o.RenduGrille.SeulementHorairesUtiles;
  // SeulementTranchesUtiles is one flag shared by two boxes; only the box of the current layout is
  // ticked from it.
  v.CheckBoxSemaineSansCours.Coche =
      o.RenduGrille.SeulementTranchesUtiles && o.GrilleAImprimer == GrilleLigneParSemaine;
  v.CheckBoxJoursSansCours.Coche = o.RenduGrille.SeulementTranchesUtiles && o.GrilleAImprimer == GrilleMois;
  v.CheckBoxDomainesSansCours.Coche = o.IgnorerGrillesVides;
  v.CheckBoxMaximiserGrille.Coche = o.OptimiserNbGrillesParPage;
  v.CheckBoxMaximiserLigne.Coche = o.OptimiserNbLignesParPage;
  v.CheckBoxRepeterMemeGrille.Coche = o.AutoriserRepetitionGrilles;
  v.CheckBoxSautPageChaqueRessource.Coche = o.AutoriserSautPageAnticipe;
  v.CheckBoxImpressionOWKModifie.Coche = o.GenererEmploisModifies;
  CocherRenvoisParBloc(o, v);
  // After the repetition and per-block ticks, which decide whether the cumulative mode is allowed.
  ReglesRenvois(o, c, v);
  // The boxes are ticked from the stored value before the option is reduced. With the grouping
  // stored, the view therefore still remembers the other ticks while the option keeps only the
  // resource and the grouping.
  const Word stocke = o.FiltreCours;
  CocherFiltreCours(stocke, v);
  if (stocke & FiltreRegrouperParCle) o.FiltreCours = FiltreRessource | FiltreRegrouperParCle;
  if (c.Genre == 0) {
    v.CheckBoxImprimerRecapitulatifKMWA.Coche = o.RecapitulatifKMWAPourProf;
    v.CheckBoxAvecCumulDebutAnnee.Coche = o.CumulDebutAnneePourProf;
  } else if (c.Genre == 1) {
    v.CheckBoxListeComposant.Coche = o.CompositionRegroupements;
    // Overrides the tick given by CocherFiltreCours: when the grouping is stored too, this box
    // stays off for kind 1.
    v.CheckBoxPourRegroupementCoursComposantes.Coche =
        (stocke & FiltreMembresGroupe) && !(stocke & FiltreRegrouperParCle);
  }
}

// Applies the layout in every valid case; the bits returned report the ticked settings that do not
// go with it. A value above GrilleMois changes nothing and returns 0.
Byte ChoisirDisposition(TOptionsRapport& r, TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v,
                        Byte grille) {
  if (grille > GrilleMois) return 0;
  Byte bits = 0;
  // These tests must precede AppliquerDispositionGrille, because they look at what is visible in
  // the former layout and the new one hides those boxes. For kind 1 with a visible, ticked
  // component list, choosing one line per week returns IncompatibleRappelComposantes.
  if (grille == GrilleLigneParSemaine) {
    if (c.Genre == 0 && v.OptionsKMWA.Visible && v.CheckBoxImprimerRecapitulatifKMWA.Coche)
      bits |= IncompatibleRecapitulatifKMWA;
    if (c.Genre == 1 && v.OptionsRegroupement.Visible && v.CheckBoxListeComposant.Coche)
      bits |= IncompatibleRappelComposantes;
    if ((c.Genre == 2 || c.Genre == 6) && v.CheckBoxTitrePeriodesCalendrier.Visible &&
        v.CheckBoxTitrePeriodesCalendrier.Coche)
      bits |= IncompatiblePeriodesCalendrier;
    if (v.CheckBoxRenvoisParBloc.Visible && v.CheckBoxRenvoisParBloc.Coche)
      bits |= IncompatibleRenvoisParBloc;
  } else if (grille == GrilleMois) {
    if (v.CheckBoxTitreNumeroSemaine.Visible && v.CheckBoxTitreNumeroSemaine.Coche)
      bits |= IncompatibleTitreSemaines;
    if ((c.Genre == 2 || c.Genre == 6) && v.CheckBoxTitrePeriodesCalendrier.Visible &&
        v.CheckBoxTitrePeriodesCalendrier.Coche)
      bits |= IncompatiblePeriodesCalendrier;
  }
  o.GrilleAImprimer = grille;
  for (Byte i = 0; i < 5; ++i) (v.*RadiosDispositionEmploi()[i]).Coche = i == grille;
  AppliquerDispositionGrille(r, o, c, v);
  return bits;
}

// Lines and grids keep separate counts, and the current layout decides which one `nombre`
// replaces. As for the layout, the conflicts are only reported and the count is applied anyway.
Byte ChoisirNombreParPage(TOptionsRapport&, TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v,
                          Integer nombre) {
  Byte bits = 0;
  if (o.GrilleAImprimer == GrilleLigneParSemaine) {
    o.NbLignesParGrille = nombre;
    Activer(v.CheckBoxMaximiserLigne, nombre > 1);
  } else {
    const Integer ancien = o.NbGrillesMaxParPage;
    // Going from 2 grids to 4 with the notes under each grid sets this bit; ReglesRenvois below
    // then moves the notes after the page.
    if (ancien <= 3 && nombre >= 4 && VisibleActifCoche(v.RadioButtonRenvoisGrille))
      bits |= IncompatibleRenvoisSousGrille;
    // Leaving the single grid makes RegleGroupesOptions hide both groups, so they must be examined
    // here while still visible.
    if (ancien == 1 && nombre > 1) {
      if (v.OptionsKMWA.Visible && v.CheckBoxImprimerRecapitulatifKMWA.Coche)
        bits |= IncompatibleRecapitulatifKMWA;
      if (v.OptionsRegroupement.Visible && v.CheckBoxListeComposant.Coche)
        bits |= IncompatibleRappelComposantes;
    }
    o.NbGrillesMaxParPage = nombre;
    Montrer(v.CheckBoxCalendrierBasPage, c.Genre == 2 || c.Genre == 6);
    Activer(v.CheckBoxCalendrierBasPage, nombre == 1);
    Activer(v.CheckBoxRepeterMemeGrille, nombre > 1);
    const bool repeter = v.CheckBoxRepeterMemeGrille.Coche;
    Activer(v.CheckBoxMaximiserGrille, nombre >= 2 && !repeter);
    Activer(v.CheckBoxSautPageChaqueRessource, nombre >= 2 && !repeter);
  }
  // The three calls read the count just written. The notes' rules also read the enabled state of
  // the repetition box set above, so they come after it.
  SelectionnerNombreParPage(o, v);
  RegleGroupesOptions(o, c, v);
  ReglesRenvois(o, c, v);
  return bits;
}

// A value outside 0 to 3 is ignored. The mode asked for may still be replaced: the cumulative one,
// with notes per block ticked in a grid layout, ends as notes after the page.
void ChoisirRenvois(TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v, Integer gestion) {
  if (gestion < 0 || gestion > 3) return;
  o.GestionRenvois = TypeGestionRenvoisImp(gestion);
  ReglesRenvois(o, c, v);
}

// Only reports, changing nothing. It must be asked while `c` still holds the selection, since with
// any other choice it returns 0.
Byte AvantQuitterSelection(const TContexteEmploi& c, const TVueEmploi& v) {
  if (c.ChoixDonnees == ChoixDonneesSelection && c.Genre == 2 && v.PanelOptionDisposition.Visible &&
      v.CheckBoxRegrouperRessourcesMemeDiplome.Coche)
    return IncompatibleGroupementParties;
  return 0;
}

// `c` must already hold the new choice. As the filter is rebuilt from the boxes, leaving the
// selection brings back the bits of ticked boxes that the grouping had pushed aside.
void ChoixDonneesChange(TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v) {
  o.FiltreCours = FiltreCoursDepuisCases(v, c, c.ChoixDonnees == ChoixDonneesSelection);
  PanneauxFiltreCours(o, c, v);
}

void ChangerPiedGrille(TOptionsImprimableEmploi& o, const std::string& texte) {
  // The cut at 80 bytes comes before the trimming, so leading blanks use up part of the 80.
  o.PiedGrilles = Trim(texte.substr(0, 80));
}

// The civility and the first name go with the name. Without it they are disabled, but their ticks
// and option bits remain for when it returns.
void RegleNomTitre(TVueTitre& v) {
  const bool nom = v.CheckBoxTitreNom.Coche;
  Activer(v.CheckBoxTitreCivilite, nom);
  Activer(v.CheckBoxTitrePrenom, nom);
}

// Recognises the box by its address, so `k` must be a member of `v`, already ticked as `coche`
// because RegleNomTitre reads the view. A false result means the box is not one of the title's and
// nothing was changed.
bool CliquerCaseTitre(TOptionsImprimableEmploi& o, TVueTitre& v, const TEtatControle& k, bool coche) {
  if (&k == &v.CheckBoxTitreCode || &k == &v.CheckBoxTitreNom) {
    const bool code = &k == &v.CheckBoxTitreCode;
    DefinirBit(o.ContenuTitre, code ? TitreCode : TitreNom, coche);
    // The title must keep the code, the name or the long label. Unticking the code without the
    // long label ticks the name, and unticking the name ticks the code, in the options and in the
    // view alike.
    if (!coche && !v.CheckBoxTitreLibelleLong.Coche) {
      DefinirBit(o.ContenuTitre, code ? TitreNom : TitreCode, true);
      (code ? v.CheckBoxTitreNom : v.CheckBoxTitreCode).Coche = true;
    }
    RegleNomTitre(v);
  } else if (&k == &v.CheckBoxTitreLibelleLong) {
    // The same rule from the long label's side: when neither the code nor the name is left, the
    // name is ticked, and the boxes that depend on it are enabled again.
    if (!coche && !v.CheckBoxTitreCode.Coche && !v.CheckBoxTitreNom.Coche) {
      DefinirBit(o.ContenuTitre, TitreNom, true);
      v.CheckBoxTitreNom.Coche = true;
      RegleNomTitre(v);
    }
    DefinirBit(o.ComplementTitre, ComplementLibelleLong, coche);
  } else if (&k == &v.CheckBoxTitreCivilite) {
    DefinirBit(o.ComplementTitre, ComplementCivilite, coche);
  } else if (&k == &v.CheckBoxTitrePrenom) {
    DefinirBit(o.ComplementTitre, ComplementPrenom, coche);
  } else if (&k == &v.CheckBoxTitreCapacite) {
    DefinirBit(o.ComplementTitre, ComplementCapacite, coche);
  } else if (&k == &v.CheckBoxTitreDate || &k == &v.CheckBoxTitreNumeroSemaine) {
    DefinirBit(o.ContenuTitre, &k == &v.CheckBoxTitreDate ? TitreDates : TitreSemaines, coche);
  } else if (&k == &v.CheckBoxTitrePeriodesCalendrier) {
    DefinirBit(o.ContenuTitre, TitrePeriodes, coche);
  } else {
    return false;
  }
  return true;
}

// `k` must be a member of `v`, since boxes are told apart by address. Only the grouping box can
// produce a conflict bit; a box that no branch knows is ticked in the view and leaves the options
// alone.
Byte CliquerCase(TOptionsRapport& r, TOptionsImprimableEmploi& o, const TContexteEmploi& c, TVueEmploi& v,
                 TEtatControle& k, bool coche) {
  // Before the rules, which read the ticks from the view and not from `coche`.
  k.Coche = coche;
  Byte bits = 0;
  if (CliquerCaseTitre(o, v, k, coche)) {
    // These two ticks decide whether the periods box is enabled.
    if (&k == &v.CheckBoxTitreDate || &k == &v.CheckBoxTitreNumeroSemaine) ReglePeriodesTitre(v);
  } else if (&k == &v.CheckBoxPlagesUtiles) {
    o.RenduGrille.SeulementHorairesUtiles = coche;
  } else if (&k == &v.CheckBoxSemaineSansCours || &k == &v.CheckBoxJoursSansCours) {
    o.RenduGrille.SeulementTranchesUtiles = coche;
  } else if (&k == &v.CheckBoxDomainesSansCours) {
    o.IgnorerGrillesVides = coche;
  } else if (&k == &v.CheckBoxLibSemaineEnNumero) {
    o.AvecLibelleSemaineEnNumero = coche;
  } else if (&k == &v.CheckBoxSautPageChaqueRessource) {
    o.AutoriserSautPageAnticipe = coche;
  } else if (&k == &v.CheckBoxMaximiserGrille) {
    o.OptimiserNbGrillesParPage = coche;
  } else if (&k == &v.CheckBoxMaximiserLigne) {
    o.OptimiserNbLignesParPage = coche;
  } else if (&k == &v.CheckBoxCalendrierBasPage) {
    o.PeriodesCalendrierEnBasPage = coche;
  } else if (&k == &v.CheckBoxRepeterMemeGrille) {
    o.AutoriserRepetitionGrilles = coche;
    // The order matters: this reads the repetition just stored, and the layout's rules then read
    // the per-block tick it sets.
    CocherRenvoisParBloc(o, v);
    AppliquerDispositionGrille(r, o, c, v);
  } else if (&k == &v.CheckBoxRenvoisParBloc) {
    o.EstRenvoisParBloc = coche;
    ReglesRenvois(o, c, v);
  } else if (&k == &v.CheckBoxIndispo || &k == &v.CheckBoxVoeux) {
    DefinirBit(o.RenduGrille.Disponibilites, &k == &v.CheckBoxIndispo ? DispoIndisponibilites : DispoVoeux, coche);
  } else if (&k == &v.CheckBoxImpressionOWKModifie) {
    o.GenererEmploisModifies = coche;
  } else if (&k == &v.CheckBoxImprimerRecapitulatifKMWA) {
    // Stored first, because RecapitulatifApplicable reads the option.
    o.RecapitulatifKMWAPourProf = coche;
    Activer(v.CheckBoxAvecCumulDebutAnnee, coche && RecapitulatifApplicable(o, c));
  } else if (&k == &v.CheckBoxAvecCumulDebutAnnee) {
    o.CumulDebutAnneePourProf = coche;
  } else if (&k == &v.CheckBoxListeComposant) {
    o.CompositionRegroupements = coche;
  } else if (&k == &v.CheckBoxRegrouperRessourcesMemeDiplome) {
    // Tests the former filter and the panel as it was; the two lines below replace the filter and
    // may hide the panel.
    if (c.Genre == 2 && v.PanelOptions.Visible && o.FiltreCours != 0) bits |= IncompatibleGroupementCours;
    o.FiltreCours = FiltreCoursDepuisCases(v, c);
    PanneauxFiltreCours(o, c, v);
  } else {
    // One filter box clicked rebuilds the whole filter from all their ticks. A box outside the
    // table matches nothing here.
    for (const TCaseFiltreCours& f : CasesFiltreCours())
      if (&k == &(v.*f.Case)) o.FiltreCours = FiltreCoursDepuisCases(v, c);
  }
  return bits;
}

// Sets the kinds proposed, those chosen and their texts for one kind of grid. The other recipients
// are proposed but not chosen by default. Kinds 1, 5 and those above 6 propose nobody and leave
// the texts untouched.
void MailingParDefaut(TOptionsEmail& o, Byte genre) {
  const std::string emploi = "Emploi du temps", trouver = "Veuillez trouver l'emploi du temps";
  const Byte eleves = BitDestinataire(DestinataireEleve), profs = BitDestinataire(DestinataireProfesseur),
             autres = BitDestinataire(DestinataireAutre);
  // For the timetable's owner, addressed as "votre"; `autre` instead names whose timetable it is
  // through the text `p`, with a tag in it.
  auto personnel = [&](Integer destinataire, Integer balise) {
    o.DefinirTextesMail(destinataire, "Votre emploi du temps",
                        emploi + " " + TraduireCle("SupImpressionEmploiDuTempsDe") + " " + TBaliseImp::Balise(balise),
                        "Veuillez trouver votre emploi du temps.");
  };
  auto autre = [&](Integer destinataire, const std::string& p) {
    o.DefinirTextesMail(destinataire, emploi + " " + p, emploi + " " + p, trouver + " " + p + ".");
  };
  if (genre == 0) {
    o.GenresProposes = Byte(profs | autres);
    o.DefinirGenresChoisis(profs);
    personnel(DestinataireProfesseur, 1);
    autre(DestinataireAutre, TraduireCle("SupImpressionEmailDeLEnseignant") + " " + TBaliseImp::Balise(1));
  } else if (genre >= 2 && genre <= 4) {
    o.GenresProposes = Byte(eleves | profs | autres);
    o.DefinirGenresChoisis(Byte(eleves | profs));
    for (Integer d : {DestinataireEleve, DestinataireProfesseur, DestinataireAutre}) autre(d, TBaliseImp::Balise(2));
  } else if (genre == 6) {
    o.GenresProposes = Byte(eleves | autres);
    o.DefinirGenresChoisis(eleves);
    personnel(DestinataireEleve, 0);
    autre(DestinataireAutre, TraduireCle("SupImpressionEmailDeLEtudiant") + " " + TBaliseImp::Balise(0) + ", " +
                                 TBaliseImp::Balise(2));
  } else {
    o.GenresProposes = 0;
    o.DefinirGenresChoisis(0);
  }
}

// Bit n of the result allows tag n. For kind 0 the other recipients get 0x02, tag 1, while the
// teacher, addressed directly, gets none.
Byte BalisesInserables(Byte genre, Integer destinataire) {
  if (genre == 0) return destinataire == DestinataireAutre ? Byte(1 << 1) : Byte(0);
  if (genre >= 2 && genre <= 4) return Byte(1 << 2);
  if (genre == 6) return destinataire == DestinataireAutre ? Byte(1 << 0) : Byte(0);
  return 0;
}

Integer NombreMoisChoisis(const std::bitset<256>& mois) {
  Integer n = 0;
  // Only positions 1 to 13 count: with bits 0, 1 and 13 set the result is 2.
  for (Integer m = 1; m <= 13; ++m) n += mois.test(std::size_t(m)) ? 1 : 0;
  return n;
}

// Returns -1 for a root and for a number out of range alike, which is what ends the climb in
// ActualiserActifs.
Integer ParentElementContenu(Integer element) {
  if (element < 0 || element >= NombreElementsContenu) return -1;
  return ElementsContenu()[std::size_t(element)].Parent;
}

// Builds the ticks of the contents tree from the rendering. The kind, the layout and the sites
// decide which items are present; absent ones still receive their tick, which RenduDepuisCoches
// then ignores or turns off depending on its mode.
TypeCochesContenu CochesDepuisRendu(const TRenduCoursZV& rendu, Byte genre, Byte grille, bool avecSites) {
  const TRenduCoursZV& r = rendu;
  TypeCochesContenu coches{};
  for (Integer i = 0; i < NombreElementsContenu; ++i) {
    const TElementContenu& e = ElementsContenu()[std::size_t(i)];
    TCocheContenu& k = coches[std::size_t(i)];
    // Climbs two levels at most, the depth of the table: item 8 goes to 6, then to root 4.
    const Integer racine = e.Parent < 0 ? i : (ElementsContenu()[std::size_t(e.Parent)].Parent < 0
                                                   ? e.Parent
                                                   : ElementsContenu()[std::size_t(e.Parent)].Parent);
    // Tested on the root so that sub-items leave with it: 24 and 25 go with 23 for kind 1. The
    // date, 30, is present only for layout 0.
    k.Present = !(racine == 23 && genre == 1) && !(racine == 26 && !avecSites) && !(racine == 30 && grille != 0);
    if (e.Parent < 0) {
      k.Coche = EntreeRendu(r, e.Entree)->Actif;
    } else {
      const Byte* bits = BitsRendu(r, e.Entree);
      // The `&` binds before the `&&`, so one bit is tested once the set is known to exist.
      // RenduEnseignant at 0x06 ticks items 6 and 7, but not 5.
      k.Coche = bits && (*bits >> e.Bit) & 1;
    }
  }
  // Needs the complete ticks, as an item's state depends on its parents'.
  ActualiserActifs(coches);
  return coches;
}

// An item is active when all its ancestors are ticked; its own tick plays no part and is kept.
// With 4 ticked and 6 unticked, item 6 stays active while 7 and 8 do not.
void ActualiserActifs(TypeCochesContenu& coches) {
  for (Integer i = 0; i < NombreElementsContenu; ++i) {
    bool actif = true;
    for (Integer p = ParentElementContenu(i); p >= 0; p = ParentElementContenu(p))
      actif = actif && coches[std::size_t(p)].Coche;
    coches[std::size_t(i)].Actif = actif;
  }
}

// Writes the ticks back in one of two ways. For a run (`actifsSeulement`) an absent or inactive
// item is turned off; otherwise each present item's own tick is saved, even under an unticked
// parent. Item 8 ticked under an unticked 6 thus loses its bit in the first case and keeps it in
// the second.
void RenduDepuisCoches(TRenduCoursZV& rendu, const TypeCochesContenu& coches, bool actifsSeulement) {
  for (Integer i = 0; i < NombreElementsContenu; ++i) {
    const TElementContenu& e = ElementsContenu()[std::size_t(i)];
    const TCocheContenu& k = coches[std::size_t(i)];
    // Outside a run an item without a node keeps its value.
    if (!k.Present && !actifsSeulement) continue;
    const bool coche = k.Present && k.Coche && (!actifsSeulement || k.Actif);
    if (e.Parent < 0) {
      EntreeRendu(rendu, e.Entree)->Actif = coche;
    } else if (Byte* bits = BitsRendu(rendu, e.Entree)) {
      DefinirBit(*bits, Byte(1u << e.Bit), coche);
    }
  }
}

// Saves the options, then alters them for the run. The guard holds references, so `r` and `o` must
// outlive it. An option newly altered here needs a saved copy above the changes and a line in the
// destructor, or the run's value would stay in the user's settings.
TGardeExecutionEmploi::TGardeExecutionEmploi(TOptionsRapport& r, TOptionsImprimableEmploi& o,
                                             const TExecutionEmploi& e)
    : rapport_(r), options_(o), execution_(e) {
  TRenduCoursZV& rendu = o.RenduCoursZV();
  const Byte g = o.GrilleAImprimer;
  nbGrilles_ = o.NbGrillesMaxParPage;
  nbLignes_ = o.NbLignesParGrille;
  genererModifies_ = o.GenererEmploisModifies;
  sautPage_ = o.AutoriserSautPageAnticipe;
  repetition_ = o.AutoriserRepetitionGrilles;
  optimiserGrilles_ = o.OptimiserNbGrillesParPage;
  optimiserLignes_ = o.OptimiserNbLignesParPage;
  tranchesUtiles_ = o.RenduGrille.SeulementTranchesUtiles;
  masquerHoraires_ = o.RenduGrille.MasquerHorairesSiVide;
  grillesVidesIgnorees_ = o.IgnorerGrillesVides;
  contenuTitre_ = o.ContenuTitre;
  gestionRenvois_ = o.GestionRenvois;
  renvoisParBloc_ = o.EstRenvoisParBloc;
  colonnesMinimum_ = o.NombreColonnesMinimum;
  copies_ = r.CopiesParFeuille;
  renduAvant_ = rendu;

  if (e.Genre == 5) rendu.Diplome.Rendu = 2;
  // Computed before NbGrillesMaxParPage is reduced below. A grid repeated 4 times becomes 4 copies
  // per sheet of a page holding 1 grid.
  r.CopiesParFeuille = o.AutoriserRepetitionGrilles && g != GrilleLigneParSemaine ? o.NbGrillesMaxParPage : 1;
  o.GenererEmploisModifies = o.GenererEmploisModifies && e.Publication;
  rendu.AfficherNumeroSeance = e.NumeroSeance;
  // The lesson's date is printed only in the GrillePeriode layout, even if its option is on.
  rendu.DateSeance.Actif = rendu.DateSeance.Actif && g == GrillePeriode;
  o.NombreColonnesMinimum = 0;
  if (g == GrilleLigneParSemaine) {
    o.NbGrillesMaxParPage = 1;
    o.AutoriserRepetitionGrilles = false;
    o.AutoriserSautPageAnticipe = true;
    o.OptimiserNbGrillesParPage = false;
    // Maximised lines set no minimum; otherwise the count asked for becomes the minimum, so 10
    // lines per page give 10.
    o.NombreColonnesMinimum = o.OptimiserNbLignesParPage ? 0 : o.NbLignesParGrille;
    o.RenduGrille.MasquerHorairesSiVide = true;
    o.ContenuTitre = Byte(o.ContenuTitre & ~TitrePeriodes);
  } else {
    // The copies now carry the repetition. With the grids brought down to 1, the next test on the
    // count turns the repetition flag off.
    if (r.CopiesParFeuille > 1) o.NbGrillesMaxParPage = 1;
    o.IgnorerGrillesVides = o.IgnorerGrillesVides && g != GrilleMois;
    o.AutoriserRepetitionGrilles = o.AutoriserRepetitionGrilles && o.NbGrillesMaxParPage > 1;
    o.AutoriserSautPageAnticipe = o.AutoriserSautPageAnticipe && !o.AutoriserRepetitionGrilles;
    o.OptimiserNbGrillesParPage = o.OptimiserNbGrillesParPage && !o.AutoriserRepetitionGrilles;
    o.OptimiserNbLignesParPage = false;
    o.RenduGrille.MasquerHorairesSiVide = false;
    // Month tables keep their own SeulementTranchesUtiles and lose the weeks and periods from the
    // title. The other grid layouts take that flag from SeulementHorairesUtiles for the run.
    if (g == GrilleMois)
      o.ContenuTitre = Byte(o.ContenuTitre & ~(TitreSemaines | TitrePeriodes));
    else
      o.RenduGrille.SeulementTranchesUtiles = o.RenduGrille.SeulementHorairesUtiles;
  }
  // Grouping applies only to kind 2 printed from a selection; elsewhere a bit left in the options
  // would still act.
  if (!(e.Genre == 2 && e.ChoixDonnees == ChoixDonneesSelection))
    o.FiltreCours = Word(o.FiltreCours & ~FiltreRegrouperParCle);
  // With one document per resource, early page breaks are forced, whatever the layout chose above,
  // and notes gathered at the end become notes after the page.
  if (e.PDFUnDocumentParRessource) {
    o.AutoriserSautPageAnticipe = true;
    if (o.GestionRenvois == impRenvoisCumulesALaFin) o.GestionRenvois = impRenvoisApresPage;
  }
  // An array with no present item means no contents were given. Without this test
  // RenduDepuisCoches would take each item as absent and turn the whole rendering off.
  if (std::any_of(e.Coches.begin(), e.Coches.end(), [](const TCocheContenu& k) { return k.Present; }))
    RenduDepuisCoches(rendu, e.Coches, true);
}

// Restores the fields whatever the layout was, which is harmless for those the run left alone.
// Changes made to them during the run are lost.
TGardeExecutionEmploi::~TGardeExecutionEmploi() {
  TOptionsImprimableEmploi& o = options_;
  TRenduCoursZV& rendu = o.RenduCoursZV();
  o.NbGrillesMaxParPage = nbGrilles_;
  o.NbLignesParGrille = nbLignes_;
  o.GenererEmploisModifies = genererModifies_;
  o.AutoriserSautPageAnticipe = sautPage_;
  o.AutoriserRepetitionGrilles = repetition_;
  o.OptimiserNbGrillesParPage = optimiserGrilles_;
  o.OptimiserNbLignesParPage = optimiserLignes_;
  // The flag itself, whatever the layout: the choice made for one line per
  // week or for the month tables survives a run of another layout.
  o.RenduGrille.SeulementTranchesUtiles = tranchesUtiles_;
  o.RenduGrille.MasquerHorairesSiVide = masquerHoraires_;
  o.IgnorerGrillesVides = grillesVidesIgnorees_;
  o.ContenuTitre = contenuTitre_;
  o.GestionRenvois = TypeGestionRenvoisImp(gestionRenvois_);
  o.EstRenvoisParBloc = renvoisParBloc_;
  o.NombreColonnesMinimum = colonnesMinimum_;
  // Taken from the boxes' filter given with the run, not from a copy made at the start, so the
  // grouping bit removed for the run comes back if it was ticked.
  o.FiltreCours = execution_.FiltreCases;
  // The rendering as it was (the lesson's date, the classes' style, the
  // lesson numbers), then every node's tick, active or not.
  rendu = renduAvant_;
  // Must follow the copy, which would otherwise erase these ticks. Items that are not present keep
  // the value the copy has just restored.
  RenduDepuisCoches(rendu, execution_.Coches, false);
  rapport_.CopiesParFeuille = copies_;
}

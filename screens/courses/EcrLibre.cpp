// The free-room search frame (see the header).
#include "screens/courses/EcrLibre.h"

#include <algorithm>
#include <array>

#include "containers/EnsembleNumeros.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "viewmodel/courses/EtatSallesLibres.h"
#include "screens/courses/GenresControlesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesHeures.h"

using Dom = TypeDomaineHebdomadaire;

namespace {

// The frame FicheRechercheSallesLibres gives out: the constructor sets it, and the destructor
// clears it if it still points to the frame being destroyed.
TFicRechercheSallesLibres* cadre = nullptr;

constexpr Integer HauteurTitre = 22;
constexpr Integer LargeurCriteres = 390;
// The header height and the hour column's width are used both to draw the grid and to turn a mouse
// position into a place. The two methods must keep the same geometry.
constexpr Integer HauteurEntete = 18;
constexpr Integer LargeurHeures = 44;
constexpr Integer HauteurLigneSalles = 19;
constexpr Integer LargeurCoche = 15;
// The room list's columns but the weeks, which take the rest.
constexpr Integer LargeurColonnesFixes = LargeurCoche + 90 + 30 + 25;

// The sort key of a column of the room list, and back.
Integer CleTriDeColonne(const std::string& colonne) {
  // Both tick columns share key 1. Column names and keys differ in order: column "4" has key 3 and
  // column "3" key 5. An unknown name gives 0, which TrierSurColonne ignores.
  if (colonne == "1" || colonne == "6") return 1;
  if (colonne == "2") return 2;
  if (colonne == "4") return 3;
  if (colonne == "5") return 4;
  return colonne == "3" ? 5 : 0;
}
// The inverse of CleTriDeColonne, key 1 giving the first tick column. A key out of range is
// brought to the nearest one: 0 gives "1" and 9 gives "3".
const char* ColonneDeCleTri(Integer cle) {
  static const char* const colonnes[] = {"1", "2", "4", "5", "3"};
  return colonnes[std::clamp<Integer>(cle, 1, 5) - 1];
}

// The weeks a creation search starts with; 1 to 52 when there are no processing parameters.
Dom Modifiables() { return ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(false) : Dom::Intervalle(1, 52); }

// The frame's controls in a panel: the search criteria (the course's
// duration and weeks, the rooms searched), the list of the rooms found,
// the ticked rooms' weeks, the place-or-create button, the grid of places
// and the message shown without a selection. The titles' captions, the
// button and the list are placed by Disposer.
constexpr Cardinal kSiCours = 1, kSiCreation = 2;
// Two lines bind the same group, GroupBoxPeriodeConcernee, under opposite conditions: Construire
// passes one of the two, so one group is made, with the caption of its mode, and the controls
// naming it as parent work in both. A panel or group is listed before the controls it holds.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, PanelSalleLibre)), .Option = 3,
     .Aligne = alClient},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, LabelCritereRecherche)),
     .Parent = "PanelSalleLibre"},
    // The course's duration and weeks (the one to create, or the course's).
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, GroupBoxPeriodeConcernee)),
     .Parent = "PanelSalleLibre", .Legende = "EcrLibreCaracteristiqueCours", .Si = kSiCours},
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, GroupBoxPeriodeConcernee)),
     .Parent = "PanelSalleLibre", .Legende = "EcrLibreCoursACreer", .Si = kSiCreation},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueSallesLibres, TFicRechercheSallesLibres, LabelDuree)),
     .Parent = "GroupBoxPeriodeConcernee", .X = 10, .Y = 20, .L = 90, .H = 15, .Legende = "SupConstDurée2",
     .Texte = " : "},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE_MEMBRE(TVueSallesLibres, TFicRechercheSallesLibres, SaisieDuree)),
     .Parent = "GroupBoxPeriodeConcernee", .X = 100, .Y = 17, .L = 90, .H = 21},
    {.Genre = kObjetDomaine, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, DomaineCours)),
     .Parent = "GroupBoxPeriodeConcernee", .X = 6, .Y = 44, .L = LargeurCriteres - 22, .H = 52},
    // The rooms searched: capacity, family, heading, site, which rooms.
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, GroupeRechercheSalle)),
     .Parent = "PanelSalleLibre", .Legende = "EcrLibreRechercheSalle"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, LabelEffectif)),
     .Parent = "GroupeRechercheSalle", .X = 10, .Y = 20, .L = 90, .H = 15, .Legende = "SupConstCapacité2",
     .Texte = " : "},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, Effectif)),
     .Parent = "GroupeRechercheSalle", .X = 100, .Y = 17, .L = 50, .H = 21},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, LabelFamille)),
     .Parent = "GroupeRechercheSalle", .X = 10, .Y = 46, .L = 90, .H = 15, .Legende = "SupConstFamille1",
     .Texte = " : "},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, CBFamille)), .Parent = "GroupeRechercheSalle",
     .X = 100, .Y = 43, .L = 140, .H = 21},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, LabelRubrique)),
     .Parent = "GroupeRechercheSalle", .X = 10, .Y = 72, .L = 90, .H = 15, .Legende = "EcrLibreRubrique",
     .Texte = " : "},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE_MEMBRE(TVueSallesLibres, TFicRechercheSallesLibres, CBRubrique)),
     .Parent = "GroupeRechercheSalle", .X = 100, .Y = 69, .L = 140, .H = 21},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueSallesLibres, TFicRechercheSallesLibres, LabelSite)),
     .Parent = "GroupeRechercheSalle", .X = 10, .Y = 98, .L = 90, .H = 15, .Legende = "SupConstSite1", .Texte = " :"},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE_MEMBRE(TVueSallesLibres, TFicRechercheSallesLibres, CBSite)),
     .Parent = "GroupeRechercheSalle", .X = 100, .Y = 95, .L = 140, .H = 21},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueSallesLibres, TFicRechercheSallesLibres, SallesSelectionnees)),
     .Parent = "GroupeRechercheSalle", .X = 10, .Y = 124, .L = 330, .H = 17, .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueSallesLibres, TFicRechercheSallesLibres, SallesExtraites)),
     .Parent = "GroupeRechercheSalle", .X = 10, .Y = 144, .L = 330, .H = 17, .Option = 1},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueSallesLibres, TFicRechercheSallesLibres, ToutesLesSalles)),
     .Parent = "GroupeRechercheSalle", .X = 10, .Y = 164, .L = 330, .H = 17, .Option = 1},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueSallesLibres, TFicRechercheSallesLibres, LibresAuMoinsUneSemaine)),
     .Parent = "GroupeRechercheSalle", .X = 10, .Y = 188, .L = 330, .H = 17, .Legende = "EcrLibreAuMoins1Semaine"},
    {.Genre = kBoutonADisposer, .Nom = SansNom(Q_LIE_MEMBRE(TVueSallesLibres, TFicRechercheSallesLibres, Rechercher)),
     .Parent = "PanelSalleLibre", .Legende = "SupConstRechercher1"},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, LabelChoixSalles)),
     .Parent = "PanelSalleLibre"},
    // The common access painter knows the list by its name.
    {.Genre = kListe, .Nom = Q_MEMBRE(TFicRechercheSallesLibres, RechercheListeSalles), .Parent = "PanelSalleLibre"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, LabelCumul)), .Parent = "PanelSalleLibre",
     .L = 200, .H = 15},
    {.Genre = kObjetDomaine, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, DomaineCumul)),
     .Parent = "PanelSalleLibre"},
    {.Genre = kBoutonADisposer,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSallesLibres, TFicRechercheSallesLibres, PlacerCreerLeCours)),
     .Parent = "PanelSalleLibre", .Legende = "EcrLibrePlacerLeCours"},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicRechercheSallesLibres, LabelChoixPlace)),
     .Parent = "PanelSalleLibre"},
    {.Genre = kDessin, .Nom = SansNom(Q_LIE_MEMBRE(TVueSallesLibres, TFicRechercheSallesLibres, GrilleSalles)),
     .Parent = "PanelSalleLibre"},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueSallesLibres, TFicRechercheSallesLibres, LabelMessageAucuneSelection)),
     .Parent = "PanelSalleLibre"},
};

// The layout, measured in the frame's outer size: the criteria on the left,
// half the width but at least LargeurCriteresMinimale and at most
// LargeurCriteres wide (a line per control for each of the three cases,
// the routine passing its case), their list down to the ticked rooms'
// weeks and the button; the grid of places takes the rest; the message
// across the middle.
constexpr Integer LargeurCriteresMinimale = 200;
// The top of the list's title: 22 + 356 = 378 pixels, below the search button.
constexpr Integer HautListe = HauteurTitre + 356;
// What is kept under the list, 94 pixels: the button (30), a gap (4), the week strip (40) and its
// label (20).
constexpr Integer BasListe = -(30 + 4 + 40 + 20);  // from the bottom
// One bit per width case, separate from the kSiCours and kSiCreation conditions used when the
// controls are built. Disposer passes exactly one of them.
constexpr Cardinal kSiCriteresMinimum = 1, kSiCriteresMoitie = 2, kSiCriteresMaximum = 4;
// Must equal the number of lines LignesCriteres returns. A larger value would leave blank lines
// without a control name in the table; a smaller one does not compile.
constexpr std::size_t kLignesParCas = 11;

// Works on a copy, so the width passed in can be used again for the next line. The minimum is
// replaced too: without a third argument an earlier minimum is dropped.
constexpr TCote Plus(TCote c, Integer plus, Integer min = TCote::kSansMinimum) {
  c.Fixe += plus;
  c.Min = min;
  return c;
}
// One case's lines, the criteria `gauche` wide, `reste` the rest of the width.
constexpr std::array<TDispositionControle, kLignesParCas> LignesCriteres(TCote gauche, TCote reste, Cardinal si) {
  using namespace cote;
  // Every line of a case has the same parent and condition, so the lambda fills them in and the
  // table below gives just name, position and size.
  const auto ligne = [si](const char* nom, TCote x, TCote y, TCote l, TCote h) {
    return TDispositionControle{nom, x, y, l, h, kDansFiche, si, true};
  };
  // For a frame 560 high the list starts at 378 + 22 + 2 = 402 and is 560 - 496 = 64 high, ending
  // at 466. Below it come the label at 470, the week strip at 486 and the button at 530. A change
  // to one of the bottom heights has to be carried into BasListe.
  return {ligne("LabelCritereRecherche", Fixe(0), Fixe(0), gauche, Fixe(HauteurTitre)),
          ligne("GroupBoxPeriodeConcernee", Fixe(4), Fixe(HauteurTitre + 4), Plus(gauche, -8), Fixe(102)),
          ligne("GroupeRechercheSalle", Fixe(4), Fixe(HauteurTitre + 110), Plus(gauche, -8), Fixe(214)),
          ligne("Rechercher", Plus(gauche, -150), Fixe(HauteurTitre + 328), Fixe(140), Fixe(24)),
          ligne("LabelChoixSalles", Fixe(0), Fixe(HautListe), gauche, Fixe(HauteurTitre)),
          ligne("PlacerCreerLeCours", Fixe(4), H(-30), Plus(gauche, -8), Fixe(26)),
          ligne("DomaineCumul", Fixe(4), H(-30 - 4 - 40), Plus(gauche, -8), Fixe(40)),
          ligne("LabelCumul", Fixe(4), H(-30 - 4 - 40 - 16), Plus(gauche, -8), Fixe(15)),
          ligne("RechercheListeSalles", Fixe(4), Fixe(HautListe + HauteurTitre + 2), Plus(gauche, -8),
                H(BasListe - HautListe - HauteurTitre - 2, 40)),
          ligne("LabelChoixPlace", gauche, Fixe(0), reste, Fixe(HauteurTitre)),
          ligne("GrilleSalles", Plus(gauche, 5), Fixe(HauteurTitre + 4), Plus(reste, -10, 40),
                H(-HauteurTitre - 8, 40))};
}
// Computed at compile time: 3 x 11 lines for the three width cases, then one for the message, 34
// in all.
constexpr auto kDisposition = [] {
  std::array<TDispositionControle, 3 * kLignesParCas + 1> t{};
  const std::array<TDispositionControle, kLignesParCas> cas[] = {
      LignesCriteres(cote::Fixe(LargeurCriteresMinimale), cote::L(-LargeurCriteresMinimale), kSiCriteresMinimum),
      // w - w / 2 is (w + 1) / 2 for a width of 0 or more.
      LignesCriteres(cote::PartL(1, 2), cote::PartL(1, 2, 0, TCote::kSansMinimum, 1), kSiCriteresMoitie),
      LignesCriteres(cote::Fixe(LargeurCriteres), cote::L(-LargeurCriteres), kSiCriteresMaximum)};
  // The index goes on after the loops: it is 33 there, the last slot, which takes the message's
  // line. Its condition is 0 because it belongs to none of the width cases.
  std::size_t n = 0;
  for (const auto& lignes : cas)
    for (const TDispositionControle& l : lignes) t[n++] = l;
  t[n] = {"LabelMessageAucuneSelection", cote::Fixe(0), cote::PartH(1, 2, -20), cote::L(), cote::Fixe(40), kDansFiche,
          0, true};
  return t;
}();

// The week strip of a room's free weeks: one small cell per week, filled
// for a free week.
void DessinerSemaines(TCanvas* c, const TRect& r, const Dom& semaines, TColor couleur) {
  // The cell width is a whole number of pixels: a column of 182 gives 178 / 52 = 3, the remainder
  // staying blank on the right. The minimum of 1 keeps the weeks apart in a very narrow column.
  const Integer largeur = std::max<Integer>(1, (r.Right - r.Left - 4) / 52);
  for (Integer w = 1; w <= 52; ++w) {
    // The right edge stops one pixel before the next cell's left: with a width of 3, week 1 goes
    // from 2 to 4 and week 2 starts at 5.
    const TRect cellule{r.Left + 2 + (w - 1) * largeur, r.Top + 3, r.Left + 1 + w * largeur, r.Bottom - 3};
    c->Brush()->SetColor(semaines.Contient(w) ? couleur : TColor(0xFFFFFF));
    c->Pen()->SetColor(TColor(0xC0C0C0));
    c->Rectangle(cellule.Left, cellule.Top, cellule.Right, cellule.Bottom);
  }
}

}  // namespace

// Steps outside 1 to 7 are brought to the nearest one: 3 gives 700, 0 gives 400, and 5, 6 and 7
// all give 900.
Integer LargeurCadreSallesLibres(Integer pas) {
  static constexpr Integer largeurs[] = {400, 540, 700, 850, 900, 900, 900};
  return largeurs[std::clamp<Integer>(pas, 1, 7) - 1];
}

// List type 8 searches for the courses of the card and type 7 for a reservation; every other list
// leads to the creation of a course.
TModeRechercheSalles ModeRechercheDeListe(Integer typeListe) {
  if (typeListe == 8) return MRS_Cours;
  return typeListe == 7 ? MRS_Reservation : MRS_Creation;
}

TFicRechercheSallesLibres* FicheRechercheSallesLibres() { return cadre; }

TFicRechercheSallesLibres::TFicRechercheSallesLibres(TComponent* owner) : TQSSkinFrame(owner) {
  cadre = this;
  // The mode must be set before Construire, which chooses the group and the captions by it.
  // FormShow reads it again at each showing.
  mode_ = ModeRechercheDeListe(TypeListeCourante);
  // Known before the frame is first shown: the rules that run while it is
  // built keep the place button as the mode has it.
  modification_ = ModeTravail != ModeConsultation;
}

TFicRechercheSallesLibres::~TFicRechercheSallesLibres() {
  LibererRecherche();
  // When a newer frame has already registered itself, its pointer must survive the end of this
  // one.
  if (cadre == this) cadre = nullptr;
}

// The controls come first, because the preparation methods below use them through the members the
// table has bound. The other methods take a null GrilleSalles as the sign that this has not run
// yet.
bool TFicRechercheSallesLibres::Construire() {
  const bool cours = mode_ == MRS_Cours;
  controles_.Construire(kControles, cours ? kSiCours : kSiCreation);
  // The titles stand a blank from the left.
  LabelCritereRecherche->SetCaption(" " + TraduireCle(cours ? "EcrLibreCritereRechercheCours" : "EcrLibreCritereRecherche"));
  LabelChoixSalles->SetCaption(" " + TraduireCle(cours ? "EcrLibreChoixSallesCours" : "EcrLibreChoixSalles"));
  LabelChoixPlace->SetCaption(" " + TraduireCle("EcrLibreChoixPlace"));
  PreparerPeriodeConcernee();
  PreparerRechercheSalle();
  PreparerListeSalles();
  PreparerCumulEtGrille();
  RemplirFamilles();
  // A starting size from the width step; Positionner later gives the real rectangle.
  SetBounds(0, 0, LargeurCadreSallesLibres(pas_), 560);
  return true;
}

// The course's duration and weeks (the one to create, or the course's).
void TFicRechercheSallesLibres::PreparerPeriodeConcernee() {
  // Item i - 1 stands for a duration of i places: the third item (index 2) is 3 places, shown as
  // TexteHeure(6). FormShow and SaisieDureeChange rely on this offset of one.
  for (Integer i = 1; i <= PlacesParJour(); ++i) SaisieDuree->Items()->Add(TexteHeure(2 * i));
  SaisieDuree->OnChange = [this](TObject*) { SaisieDureeChange(); };
  PreparerObjetDomaineEtEditeurs(1, DomaineCours, 20);
  if (ParametresBase()) DomaineCours->SetPremierJour(ParametresBase()->PremiereDate());
  if (TQSSkinCustomDomaine* l = DomaineCours->Domaine(1)) {
    l->SetLibelle(TraduireCle("SupConstPériode2"));
    l->SetSemainesEnRelief(Dom::Intervalle(1, 52));
    l->SetCouleurSelection(TColor(0x90FB90));
  }
  // An empty choice is refused after the fact: the editor already holds it, so the weeks last
  // asked for are put back and the search stays as it was. An accepted choice is stored first, and
  // then the results found for the old weeks are emptied.
  DomaineCours->SurPostModificationDomaine = [this](TObject*, Integer) {
    const Dom semaines = SemainesDomaineCours();
    if (semaines.EstVide()) {
      AfficherMessageHook(8, TraduireCle("EcrLibreDomaineDoitPasEtreVide") + " ", "", MB_Ok);
      if (TQSSkinCustomDomaine* l = DomaineCours->Domaine(1)) l->SetDomaine(RechercheSalles().Demandees);
      return;
    }
    ChangerSemainesRecherche(semaines);
    ToutReinitialiser();
  };
}

// The rooms searched: capacity, family, heading, site, which rooms.
void TFicRechercheSallesLibres::PreparerRechercheSalle() {
  // Every criterion has a handler that ends in ToutReinitialiser, because rooms found under the
  // old criteria no longer answer the new ones. The button alone starts a search.
  Effectif->OnChange = [this](TObject*) { EffectifChange(); };
  CBFamille->OnChange = [this](TObject*) { CBFamilleChange(); };
  CBRubrique->OnChange = [this](TObject*) { ToutReinitialiser(); };
  CBSite->OnChange = [this](TObject*) { SaisieSiteChange(); };
  for (TQSSkinRadioButton* r : {SallesSelectionnees, SallesExtraites, ToutesLesSalles})
    r->OnClick = [this](TObject*) { ToutReinitialiser(); };
  LibresAuMoinsUneSemaine->OnClick = [this](TObject*) { ToutReinitialiser(); };
  Rechercher->OnClick = [this](TObject*) { RechercherClick(); };
}

// The list of the rooms found: its columns, sort and clicks.
void TFicRechercheSallesLibres::PreparerListeSalles() {
  RechercheListeSalles->SetDefaultRowHeight(HauteurLigneSalles);
  RechercheListeSalles->SetFixedRows(1);
  RechercheListeSalles->SetFixedCols(0);
  // The names are identifiers, not positions: the display order is 1, 2, 4, 5, 3, 6. The widths
  // 90, 30 and 25 also appear in LargeurColonnesFixes and must change together with it. The 182 of
  // the weeks is a starting value that DisposerListe replaces.
  const struct {
    const char* Nom;
    Integer Largeur;
    const char* Titre;
  } colonnes[] = {{"1", LargeurCoche, ""},          {"2", 90, "SupConstNom"},
                  {"4", 30, "SupConstAccès2"},       {"5", 25, "SupConstCap.2"},
                  {"3", 182, "EcrLibreDomaine"},    {"6", LargeurCoche, ""}};
  for (const auto& c : colonnes) {
    const std::string nom = c.Nom;
    const std::string titre = *c.Titre ? TraduireCle(c.Titre) : std::string();
    const bool petit = nom == "4" || nom == "5";
    // The title and size flag are captured by value, since the list calls this long after the
    // loop's variables are gone. The font size is put back because the cells are drawn on the same
    // canvas.
    const auto entete = [titre, petit](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
      TCanvas* c = liste->Canvas();
      const Integer taille = c->Font()->Size();
      if (petit) c->Font()->SetSize(7);
      c->TextRect(rect, rect.Left + 2, rect.Top + 2, titre);
      c->Font()->SetSize(taille);
    };
    // One painter serves all the columns: the captured name tells DessinerCellule which one to
    // draw.
    const auto cellule = [this, nom](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
      DessinerCellule(liste, nom, row, rect);
    };
    RechercheListeSalles->Liste()->AjouterColonne(nom, c.Largeur, entete, nullptr, cellule, nullptr);
  }
  // The second tick column starts hidden; DisposerListe shows it when the rows overflow.
  RechercheListeSalles->SetColonneAffichee("6", false);
  // RemplirListe writes the number of rooms found in the first label and ActualiserCumul the
  // number ticked in the second, so neither may be filled by the list itself.
  for (auto* l : {RechercheListeSalles->LibelleExtraction(), RechercheListeSalles->LibelleSelection()})
    if (l) l->Automatique = false;
  // One sort cursor: the column of the user's sort key.
  RechercheListeSalles->SetNombreTris(1);
  RechercheListeSalles->SetColonneTri(1, ColonneDeCleTri(CleTriRechercheSalles()));
  RechercheListeSalles->SurTrierColonnes = [this](TObject*, TypeTrisChanges tris) {
    if (tris.Contains(1)) TrierSurColonne();
  };
  // The week editors are real controls laid over cells. They are hidden before the rows scroll,
  // and painting shows again those of the rows drawn, at their new place.
  RechercheListeSalles->OnPreTopLeftChanged = [this](TObject*, const TListCoord&, const TListCoord&) {
    MasquerEditeurs();
  };
  RechercheListeSalles->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    TQSSkinListe* l = RechercheListeSalles;
    // A click on the title row or outside the columns ticks nothing. The cell's column counts from
    // 0 and the displayed names from 1, hence the + 1 in the test below.
    const TListCoord c = l->CelluleEnPosition(x, y, l->CalculerDimensions());
    if (c.Y < l->FixedRows() || c.X < 0) return;
    if (l->Liste()->NomColonneAffichee(c.X + 1) == "3") return;  // the week editor's
    // Ticks work on data rows, so the screen row is converted first.
    CocherLigne(l->Liste()->LigneDonnee(c.Y));
  };
}

// The ticked rooms' weeks, the place-or-create button, the grid of places
// and the message shown without a selection.
void TFicRechercheSallesLibres::PreparerCumulEtGrille() {
  LabelCumul->SetCaption(" " + TraduireCle("EcrLibreLabelCumul") + "   ");
  // One week line, filled by ActualiserCumul with the sum of the ticked rooms' weeks. Its colour
  // is the one used for a ticked room in the list.
  PreparerObjetDomaineEtEditeurs(1, DomaineCumul, 20);
  if (ParametresBase()) DomaineCumul->SetPremierJour(ParametresBase()->PremiereDate());
  if (TQSSkinCustomDomaine* l = DomaineCumul->Domaine(1)) l->SetCouleurSelection(TColor(0x85FAFC));
  PlacerCreerLeCours->OnClick = [this](TObject*) { PlacerCreerLeCoursClick(); };

  GrilleSalles->OnPaint = [this](TObject*) { DessinerGrille(); };
  // The grid is enabled while it shows results, so a click on a disabled grid chooses nothing.
  GrilleSalles->OnMouseDown = [this](TObject*, TMouseButton bouton, TShiftState, Integer x, Integer y) {
    if (bouton == mbLeft && GrilleSalles->Enabled()) ChoisirPlace(PlaceEnPosition(x, y));
  };
  // Moving with the left button held goes through the places one after the other, the room list
  // following the pointer.
  GrilleSalles->OnMouseMove = [this](TObject*, TShiftState etat, Integer x, Integer y) {
    if (etat.Contains(ssLeft) && GrilleSalles->Enabled()) GlisserSurPlace(PlaceEnPosition(x, y));
  };
  // Whichever button is released, the drag ends and the list is repainted with its week editors.
  GrilleSalles->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) { RelacherGrille(); };

  LabelMessageAucuneSelection->SetAlignment(taCenter);
  LabelMessageAucuneSelection->SetWordWrap(true);
  LabelMessageAucuneSelection->SetCaption(TraduireCle("EcrLibreAucuneSelection"));
  LabelMessageAucuneSelection->SetVisible(false);
}

// The room families (kind 4), an empty first item.
void TFicRechercheSallesLibres::RemplirFamilles() {
  CBFamille->Items()->Add("");
  // familles_ runs parallel to the combo's items: index 0 is the blank item and family 0, no
  // family. Each family is added to both in the same step to keep the indexes equal.
  familles_ = {0};
  PourChaqueFamilleDeGenre(GF_Salle, [this] {
    CBFamille->Items()->Add(LireChaineCourte(Familles()->Nom, LongueurNomFamille));
    familles_.push_back(UniteFamilles.Courant());
    return false;
  });
  CBFamille->SetItemIndex(0);
}

// --- IAffichageFiche ----------------------------------------------------------------------------

void TFicRechercheSallesLibres::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  // The width depends on the size step alone and is declared fixed.
  zone.Largeur = LargeurCadreSallesLibres(taille.PasLargeur);
  fixe = true;
}

void TFicRechercheSallesLibres::Positionner(const TypeTailleAffichage& taille, TZoneAffichage&, TRect& rectangle) {
  // The step is kept in range for later use; the rectangle is set before Disposer, which measures
  // the frame.
  pas_ = std::clamp<Integer>(taille.PasLargeur, 1, 7);
  SetBoundsRect(rectangle);
  Disposer();
}

void TFicRechercheSallesLibres::InitialiserFiche() {
  // FormShow restores the criteria first; the reset then removes the results of an earlier showing
  // and brings the controls to the criteria step.
  FormShow();
  ToutReinitialiser();
}

// Can be called before the controls exist, hence the test. The results are reset while the
// controls are still in use, then the editors go, then the search data they show, and last the
// course card is hidden.
void TFicRechercheSallesLibres::Terminer() {
  if (GrilleSalles) ToutReinitialiser();
  LibererEditeurs();
  LibererRecherche();
  montree_ = false;
  ServicesHotesAffichage.MasquerFicheCours();
}

// Without the control or its line the result is empty, which the callers treat like a choice of no
// week: they refuse it with a message.
Dom TFicRechercheSallesLibres::SemainesDomaineCours() const {
  if (!DomaineCours) return {};
  const TQSSkinCustomDomaine* l = DomaineCours->Domaine(1);
  return l ? l->Domaine() : Dom{};
}

void TFicRechercheSallesLibres::FormShow() {
  if (!GrilleSalles) return;
  // The current list and working mode may have changed since the frame was made, so both are read
  // again at each showing.
  mode_ = ModeRechercheDeListe(TypeListeCourante);
  modification_ = ModeTravail != ModeConsultation;
  TEtatRechercheSalles& e = RechercheSalles();
  LibererEditeurs();  // the search's entries are made again
  if (mode_ == MRS_Cours) {
    const DonneesFicheCours* k = DonneesFicheCoursCourante();
    // The courses come from the course card; without card data the search is prepared with an
    // empty list.
    PreparerRechercheCours(k ? k->Cours : std::vector<Cardinal>{});
    dureeRetenue_ = e.Criteres.Duree;
    CBFamille->SetItemIndex(0);
  } else {
    // The duration chosen at an earlier showing is kept while it fits in the day. Otherwise it
    // becomes one hour's worth of places, at least 1: with 2 places per hour, 2.
    if (dureeRetenue_ <= 0 || dureeRetenue_ > PlacesParJour()) dureeRetenue_ = std::max<Integer>(1, calculs_planning::PlacesParHeureBase());
    PreparerRechercheCreation(mode_, dureeRetenue_, Modifiables());
    SaisieDuree->SetItemIndex(dureeRetenue_ - 1);
  }
  CBRubrique->Items()->Clear();
  if (TQSSkinCustomDomaine* l = DomaineCours->Domaine(1)) {
    // The editor shows the weeks the preparation has just set, so this must come after it. The
    // locked weeks are marked, none without base parameters.
    l->SetDomaine(e.Demandees);
    l->SetSemainesMarquees(ParametresBase() ? ParametresBase()->DomaineVerrouillage() : Dom{});
  }
  Effectif->SetText(std::to_string(e.Criteres.Capacite));
  // The ticks without their handlers: the callers empty the results next.
  TVueSallesLibres vue;
  OuvrirSallesLibres(Donnees(), e.Criteres.Portee, e.Criteres.AuMoinsUneSemaine, TexteHeure(2 * e.Criteres.Duree),
                     vue);
  controles_.Appliquer(vue);
  montree_ = true;
  Disposer();
}

void TFicRechercheSallesLibres::Actualiser(Byte) {
  if (!GrilleSalles) return;
  // The message is worked out again from the current card at each refresh, so that one from an
  // earlier selection does not stay.
  message_.clear();
  const DonneesFicheCours* k = DonneesFicheCoursCourante();
  // The checks on the selection concern the search for existing courses; in the other modes the
  // message stays empty. Without card data the selection counts 0 courses.
  if (mode_ == MRS_Cours) {
    TSelectionSallesLibres s;
    if (k) {
      s.NombreCours = Integer(k->Cours.size());
      s.PereSuperposable = k->Compteurs[CF_Peres] == 1 && k->ModeSeances == 2;
      // Protected courses matter only to a user without the right to modify courses.
      s.ProtegeSansDroit = k->CoursProteges > 0 && !DroitModifierCours();
    }
    message_ = MessageSallesLibres(s);
  }
  // message_ holds a translation key, not the text shown. An empty key gives an empty caption and
  // is not looked up.
  LabelMessageAucuneSelection->SetCaption(message_.empty() ? std::string() : TraduireCle(message_));
  {
    TVueSallesLibres vue;
    MessageAfficheSallesLibres(message_, vue);
    controles_.Appliquer(vue);
  }
  // The counts in brackets are read at each refresh: 1 asks for the selected rooms, 2 for the
  // extracted ones and 0 for all of them.
  const auto libelle = [](const char* cle, Integer n) { return TraduireCle(cle) + " (" + std::to_string(n) + ")"; };
  SallesSelectionnees->SetCaption(libelle("EcrLibreSallesSelectionnees", CompterRessourcesDeGenre(GenreSalle, 1)));
  SallesExtraites->SetCaption(libelle("EcrLibreSallesExtraites", CompterRessourcesDeGenre(GenreSalle, 2)));
  ToutesLesSalles->SetCaption(libelle("EcrLibreToutesLesSalles", CompterRessourcesDeGenre(GenreSalle, 0)));
  Cardinal site = 0;
  // A single course proposes its own site. With several courses, or none, the site stays 0, which
  // stands for all sites.
  if (mode_ == MRS_Cours && k && k->Cours.size() == 1) site = CopieCours(k->Cours.front()).Site;
  RemplirSites(Integer(site));
  FormShow();
  ToutReinitialiser();
  // Applied after the reset, which ends in the criteria step; in the other order that step would
  // override this one.
  Etape(TEtapeSallesLibres::Affichee);
  GrilleSalles->Invalidate();
  if (mode_ == MRS_Cours && k && k->Cours.size() == 1) ServicesHotesAffichage.OuvrirFicheCours(k->Cours.front(), 0);
}

// sites_ runs parallel to the combo, 0 standing for the "all" item. With sites_ = {0, 7, 9}, site
// 9 selects item 2, while site 5 is not found and falls back to item 0.
void TFicRechercheSallesLibres::RemplirSites(Integer site) {
  TSites* s = SitesInstance();
  CBSite->Items()->Clear();
  sites_ = {0};
  const bool avec = s && s->AvecSites();
  TVueSallesLibres vue;
  SitesSallesLibres(avec, vue);
  controles_.Appliquer(vue);
  // Cleared before the early return, so that a site kept from an earlier search does not filter
  // when sites are not in use.
  RechercheSalles().Criteres.Site = 0;
  if (!avec) return;
  CBSite->Items()->Add(TraduireCle("SupConstTous1"));
  for (Integer r = 0; r < s->NombreSites(); ++r) {
    CBSite->Items()->Add(s->NomSiteDeRang(r));
    sites_.push_back(s->SiteDeRang(r));
  }
  const auto it = std::find(sites_.begin(), sites_.end(), Cardinal(site));
  CBSite->SetItemIndex(it == sites_.end() ? 0 : Integer(it - sites_.begin()));
  RechercheSalles().Criteres.Site = it == sites_.end() ? 0 : site;
}

// --- criteria -----------------------------------------------------------------------------------

void TFicRechercheSallesLibres::SaisieDureeChange() {
  // The inverse of the list's filling: index 2 is a duration of 3. With nothing selected (-1) the
  // duration is 1. It is kept in dureeRetenue_ for the next showing and also written to the course
  // record of the search when there is one.
  dureeRetenue_ = std::max<Integer>(0, SaisieDuree->ItemIndex()) + 1;
  RechercheSalles().Criteres.Duree = dureeRetenue_;
  if (RechercheSalles().Fiche) RechercheSalles().Fiche->Duree = dureeRetenue_;
  ToutReinitialiser();
}

void TFicRechercheSallesLibres::EffectifChange() {
  // An empty or non-numeric text counts as 0, and a negative number is raised to 0.
  RechercheSalles().Criteres.Capacite = std::max<Integer>(0, StrToIntDef(Effectif->Text(), 0));
  ToutReinitialiser();
}

void TFicRechercheSallesLibres::CBFamilleChange() {
  // The headings belong to the family chosen before, so the combo and its parallel list are
  // emptied together before the new ones are read.
  CBRubrique->Items()->Clear();
  rubriques_.clear();
  ToutReinitialiser();
  const Integer i = CBFamille->ItemIndex();
  // The blank item, no item and an index beyond the list all give 0: no family, and so no
  // headings.
  const Cardinal famille = i > 0 && std::size_t(i) < familles_.size() ? familles_[std::size_t(i)] : 0;
  TVueSallesLibres vue;
  FamilleSallesLibres(famille != 0, vue);
  controles_.Appliquer(vue);
  if (famille == 0) return;
  TGardePosition garde(UniteFamilles);
  // The walk below takes no family argument: it goes by the current family record, which this read
  // sets. When the family cannot be read the headings stay empty.
  if (!XiLire(Familles(), famille)) return;
  PourChaqueSousFamille([this] {
    CBRubrique->Items()->Add(LireChaineCourte(SousFamilles()->Nom, LongueurNomFamille));
    rubriques_.push_back(UniteSousFamilles.Courant());
    return false;
  });
  // The first heading is selected at once, or nothing when the family has none.
  CBRubrique->SetItemIndex(rubriques_.empty() ? -1 : 0);
}

void TFicRechercheSallesLibres::SaisieSiteChange() {
  const Integer i = CBSite->ItemIndex();
  // Item 0 and an invalid index mean all sites.
  RechercheSalles().Criteres.Site = i > 0 && std::size_t(i) < sites_.size() ? Integer(sites_[std::size_t(i)]) : 0;
  ToutReinitialiser();
}

void TFicRechercheSallesLibres::ToutReinitialiser() {
  // An enabled grid means that results are shown, so its state decides whether there is something
  // to empty.
  if (GrilleSalles) Reinitialiser(GrilleSalles->Enabled());
}

// The results are emptied only while the grid shows some.
void TFicRechercheSallesLibres::Reinitialiser(bool vider) {
  if (vider) {
    // The editors go first: they are indexed by the search's entries, which the next call
    // discards. The list is then refilled from the empty result. When nothing is shown these steps
    // are skipped, but the criteria step and the cumulated weeks below are always brought up to
    // date.
    LibererEditeurs();
    InitialiserRecherche();
    RemplirListe();
    GrilleSalles->Invalidate();
  }
  Etape(TEtapeSallesLibres::Criteres);
  ActualiserCumul();
}

// What the display rules need to know of the frame, read afresh at each call, so a changed mode is
// taken into account.
TDonneesSallesLibres TFicRechercheSallesLibres::Donnees() const {
  return {.Cours = mode_ == MRS_Cours, .Modification = modification_};
}

// The rules fill a view and the view is applied to the controls. A new rule about what is enabled
// or shown belongs in EtapeSallesLibres, not here.
void TFicRechercheSallesLibres::Etape(TEtapeSallesLibres etape) {
  TVueSallesLibres vue;
  EtapeSallesLibres(Donnees(), etape, vue);
  controles_.Appliquer(vue);
}

void TFicRechercheSallesLibres::RechercherClick() {
  const Dom semaines = SemainesDomaineCours();
  if (semaines.EstVide()) {
    AfficherMessageHook(8, TraduireCle("EcrLibreDomaineDoitPasEtreVide") + " ", "", MB_Ok);
    return;
  }
  // Forced, whatever the state of the grid: the search starts from emptied results.
  Reinitialiser(true);
  TCriteresRechercheSalles& k = RechercheSalles().Criteres;
  // Scope 0 is the selected rooms, 1 the extracted ones and 2 all of them, also when no button is
  // checked.
  k.Portee = SallesSelectionnees->Checked() ? 0 : SallesExtraites->Checked() ? 1 : 2;
  k.AuMoinsUneSemaine = LibresAuMoinsUneSemaine->Checked();
  const Integer r = CBRubrique->ItemIndex();
  // A heading counts only while its combo is enabled; a disabled or unselected one gives 0.
  k.Rubrique = CBRubrique->Enabled() && r >= 0 && std::size_t(r) < rubriques_.size() ? rubriques_[std::size_t(r)] : 0;
  k.SallesSelectionnees.clear();
  if (k.Portee == 0 && RelationsRessources()) {
    TypeInfosListe& infos = InfosListes[std::size_t(TypeListeSalles)];
    TEnsembleNumeros selection;
    // The live selection is read when the rooms list exists, otherwise the one kept in its
    // information. Its elements are relation records, which the loop below turns into rooms,
    // leaving out those that cannot be read.
    if (infos.Liste)
      infos.Liste->LireSelection(selection);
    else
      TableIndCopier(infos.Selection, selection);
    TGardePosition garde(UniteRelationsRessources);
    for (Cardinal i = 0; i < selection.NombreElements; ++i)
      if (XiLire(RelationsRessources(), selection.Elements[i])) k.SallesSelectionnees.push_back(RelationsRessources()->Ressource2);
  }
  // No editor may outlive the entries it was made for: the search replaces them.
  LibererEditeurs();
  RechercherSallesLibres();
  Etape(TEtapeSallesLibres::Cherchee);
  GrilleSalles->Invalidate();
}

// --- the place and its rooms --------------------------------------------------------------------

Integer TFicRechercheSallesLibres::PlaceEnPosition(Integer x, Integer y) const {
  // A grid 544 by 218 with 5 days and 10 slots has cells of 100 by 20. The point (250, 65) is in
  // day 206 / 100 = 2 and slot 47 / 20 = 2, so the place is 2 x 10 + 2 = 22. The minimums of 1
  // avoid a division by zero.
  const Integer jours = std::max<Integer>(1, NombreJoursOuvresGlobal), creneaux = std::max<Integer>(1, PlacesParJour());
  const Integer largeur = std::max<Integer>(1, (GrilleSalles->Width() - LargeurHeures) / jours);
  const Integer hauteur = std::max<Integer>(1, (GrilleSalles->Height() - HauteurEntete) / creneaux);
  if (x < LargeurHeures || y < HauteurEntete) return AucunePlace;
  const Integer jour = (x - LargeurHeures) / largeur, creneau = (y - HauteurEntete) / hauteur;
  // Whole-pixel cells can leave a margin on the right and at the bottom; a point there belongs to
  // no place.
  if (jour >= jours || creneau >= creneaux) return AucunePlace;
  // Places are numbered day after day, as in DessinerGrille.
  return jour * creneaux + creneau;
}

void TFicRechercheSallesLibres::ChoisirPlace(Integer place) {
  survolee_ = place;
  TRechercheSallesLibres& r = RechercheSalles().Resultat;
  // The place button is turned off before the choice changes; ticking a room turns it on again
  // through ActualiserBouton.
  ActiverPlacer(false);
  r.Choisir(place, ParametresRechercheCourants());
  // The choice can end without a place, and then there is nothing to sort. The list is refilled in
  // both cases, which empties it when needed.
  if (r.PlaceChoisie() != AucunePlace) TrierPlaceChoisie();
  RemplirListe();
  ActualiserCumul();
  GrilleSalles->Invalidate();
}

void TFicRechercheSallesLibres::GlisserSurPlace(Integer place) {
  // Mouse moves arrive many times within one cell: the work is done once, on entering it. Outside
  // the cells the last place stays shown.
  if (place == AucunePlace || place == survolee_) return;
  survolee_ = place;
  // While this is set, the painting of the list does not lay the week editors, and the week strips
  // drawn in the cells are seen instead. RelacherGrille clears it.
  glissement_ = true;
  if (RechercheSalles().Resultat.PlaceAvecSallesLibres(place)) {
    ChoisirPlace(place);
    survolee_ = place;
    return;
  }
  // A place without free rooms: the lists emptied, no span.
  RechercheSalles().Resultat.Choisir(AucunePlace, ParametresRechercheCourants());
  ActiverPlacer(false);
  RemplirListe();
  ActualiserCumul();
  GrilleSalles->Invalidate();
}

void TFicRechercheSallesLibres::RelacherGrille() {
  glissement_ = false;
  // The repaint lays the week editors over the rows again, which the drag had suspended.
  RechercheListeSalles->Liste()->Invalidate();
}

// The rooms follow the order of the chosen place's records, which is also that of the list's rows.
std::vector<Cardinal> TFicRechercheSallesLibres::SallesListees() const {
  std::vector<Cardinal> salles;
  const TRechercheSallesLibres& r = RechercheSalles().Resultat;
  for (const TEnregistrementPlace& x : r.Enregistrements(r.PlaceChoisie())) salles.push_back(r.Entrees()[std::size_t(x.Entree)].Salle);
  return salles;
}

void TFicRechercheSallesLibres::CocherLigne(Integer ligne) {
  TRechercheSallesLibres& r = RechercheSalles().Resultat;
  // Rows count from 1 and the result's records from 0. A refused tick changes nothing, so nothing
  // is refreshed.
  if (!r.Cocher(ligne - 1)) return;
  ActualiserCumul();
  ActualiserBouton();
  // Ticked entries first: the place sorted again.
  if (CleTriRechercheSalles() == 1) TrierPlaceChoisie();
  RemplirListe();
  RechercheListeSalles->Invalidate();
}

void TFicRechercheSallesLibres::ActualiserBouton() {
  // Placing needs the right to modify courses and at least one ticked week: a ticked room whose
  // weeks were all removed is not enough.
  ActiverPlacer(DroitModifierCours() && !RechercheSalles().Resultat.SemainesCochees().EstVide());
}

void TFicRechercheSallesLibres::ActiverPlacer(bool placable) {
  TVueSallesLibres vue;
  // The caller says whether the choice can be placed; the mode and the working mode from Donnees()
  // are weighed with it by the rules.
  BoutonPlacerSallesLibres(Donnees(), placable, vue);
  controles_.Appliquer(vue);
}

void TFicRechercheSallesLibres::TrierSurColonne() {
  const Integer cle = CleTriDeColonne(RechercheListeSalles->NomColonneTri(1));
  // A column without a key leaves the order as it is.
  if (cle == 0) return;
  if (ParametresUtilisateur()) ParametresUtilisateur()->ModifierTriRechercheSalles(Byte(cle));
  // The records are sorted before the list is refilled, because its rows read them by position.
  TrierPlaceChoisie();
  RemplirListe();
}

void TFicRechercheSallesLibres::RemplirListe() {
  const TRechercheSallesLibres& r = RechercheSalles().Resultat;
  const Integer n = r.NombreSallesLibres(r.PlaceChoisie());
  // The rows are about to stand for other rooms, so the editors are hidden first; painting shows
  // those of the new rows.
  MasquerEditeurs();
  RechercheListeSalles->ActualiserNombreLignes(n, 0, 1);
  if (auto* l = RechercheListeSalles->LibelleExtraction()) l->SetCaption(std::to_string(n));
  // Each row's week editor made and showing its entry's weeks; placed over
  // its cell when the row is painted.
  for (const TEnregistrementPlace& x : r.Enregistrements(r.PlaceChoisie()))
    if (TQSSkinCustomDomaine* editeur = EditeurEntree(x.Entree)) PreparerEditeur(editeur, x, r.Entrees()[std::size_t(x.Entree)]);
  DisposerListe();
  RechercheListeSalles->Liste()->Invalidate();
}

bool TFicRechercheSallesLibres::SecondeColonneCoches() const {
  // The list itself is asked, so there is no separate flag to keep in step.
  return RechercheListeSalles && RechercheListeSalles->ColonneAffichee("6");
}

// The second tick column shows when the rows (plus two) do not fit; the
// weeks take the rest of the width, less the scroll bar then.
void TFicRechercheSallesLibres::DisposerListe() {
  if (!RechercheListeSalles) return;
  const TRechercheSallesLibres& r = RechercheSalles().Resultat;
  const Integer n = r.NombreSallesLibres(r.PlaceChoisie());
  // In a list 200 high, 8 rooms fit with (8 + 2) x 19 = 190, while 9 need 209 and bring the second
  // tick column. The column is switched only when the answer changes.
  const bool deborde = (n + 2) * HauteurLigneSalles > RechercheListeSalles->Height();
  if (deborde != SecondeColonneCoches()) RechercheListeSalles->SetColonneAffichee("6", deborde);
  // For a list 382 wide the weeks get 382 - 160 - 6 = 216. When the rows overflow, the second tick
  // column (15) and the scroll bar are taken off as well. The width never goes below 60.
  const Integer reste = RechercheListeSalles->Width() - LargeurColonnesFixes - 6 -
                        (deborde ? LargeurCoche + TQSSkinListe::HauteurAscenseur() : 0);
  RechercheListeSalles->SetLargeurColonneParNom("3", std::max<Integer>(60, reste));
}

// --- the rooms' week editors ----------------------------------------------------------------------

TQSSkinCustomDomaine* TFicRechercheSallesLibres::EditeurEntree(Integer entree) {
  // Makes the editor of an entry at its first use and returns the same one afterwards. An index
  // outside the current entries gives null, which callers test.
  if (entree < 0 || std::size_t(entree) >= RechercheSalles().Resultat.Entrees().size()) return nullptr;
  if (editeurs_.size() <= std::size_t(entree)) editeurs_.resize(std::size_t(entree) + 1, nullptr);
  // A reference, so that the new editor is stored in its slot; the slots added for lower entries
  // stay null until they are needed.
  TQSSkinCustomDomaine*& editeur = editeurs_[std::size_t(entree)];
  if (editeur) return editeur;
  TOWKCustomList* liste = RechercheListeSalles->Liste();
  editeur = new TQSSkinCustomDomaine(liste);
  // Hidden before it gets its parent, so that it does not appear at a default position before its
  // row is painted.
  editeur->SetVisible(false);
  editeur->SetParent(liste);
  PreparerEditeurDomaine(editeur);
  editeur->SetInfosMois(false);
  editeur->SetLeftDomaine(0);
  editeur->CellHint = true;
  if (ParametresBase()) editeur->SetPremierJour(ParametresBase()->PremiereDate());
  editeur->SetCouleurNonSelection(TColor(0xC0C0C0));
  // The entry is captured, not the row: sorting or choosing another place moves the entry to
  // another row. The row is looked up when the edit happens, and nothing is done if the chosen
  // place does not hold the entry.
  editeur->SurPostModificationDomaine = [this, entree](TObject*) {
    const TRechercheSallesLibres& r = RechercheSalles().Resultat;
    const auto enregistrements = r.Enregistrements(r.PlaceChoisie());
    for (std::size_t i = 0; i < enregistrements.size(); ++i)
      if (enregistrements[i].Entree == entree) ModificationEditeurDomaine(Integer(i) + 1);
  };
  return editeur;
}

// Ticked: the weeks it is taken for, its free weeks in relief (the weeks
// the user may choose) in the cumulated editor's colour; unticked: its free
// weeks without relief. The locked weeks marked.
void TFicRechercheSallesLibres::PreparerEditeur(TQSSkinCustomDomaine* editeur, const TEnregistrementPlace& x,
                                                const TEntreeSalle& e) {
  editeur->SetSemainesMarquees(ParametresBase() ? ParametresBase()->DomaineVerrouillage() : Dom{});
  editeur->SetSemainesEnRelief(e.Cochee ? x.SemainesLibres : Dom{});
  editeur->SetCouleurSelection(e.Cochee ? TColor(0x85FAFC) : TColor(0x46C0C2));
  editeur->SetDomaine(e.Cochee ? e.SemainesCochees : x.SemainesLibres);
  // The weeks can be edited for a ticked room only, and not in consultation mode.
  editeur->SetEnabled(e.Cochee && modification_);
  editeur->Invalidate();
}

// Goes from the row (counted from 1) to the record of the chosen place, then to its entry and that
// entry's editor. Null when the row does not exist or no editor was made for it.
TQSSkinCustomDomaine* TFicRechercheSallesLibres::EditeurLigne(Integer ligne) const {
  const TRechercheSallesLibres& r = RechercheSalles().Resultat;
  const auto enregistrements = r.Enregistrements(r.PlaceChoisie());
  if (ligne < 1 || ligne > Integer(enregistrements.size())) return nullptr;
  const std::size_t entree = std::size_t(enregistrements[std::size_t(ligne - 1)].Entree);
  return entree < editeurs_.size() ? editeurs_[entree] : nullptr;
}

void TFicRechercheSallesLibres::ModificationEditeurDomaine(Integer ligne) {
  TRechercheSallesLibres& r = RechercheSalles().Resultat;
  const auto enregistrements = r.Enregistrements(r.PlaceChoisie());
  TQSSkinCustomDomaine* editeur = EditeurLigne(ligne);
  // An editor found also proves that the row is within the records, which makes the index below
  // valid.
  if (!editeur) return;
  const TEnregistrementPlace& x = enregistrements[std::size_t(ligne - 1)];
  // The result is changed first, then read back into the editor: what is shown is what was kept,
  // not what was typed.
  r.ChangerSemainesCochees(x.Entree, editeur->Domaine());
  // What the entry keeps (its free weeks at most) shown back.
  PreparerEditeur(editeur, x, r.Entrees()[std::size_t(x.Entree)]);
  ActualiserCumul();
  ActualiserBouton();
}

// The editors stay alive and keep their weeks; DessinerCellule shows them again.
void TFicRechercheSallesLibres::MasquerEditeurs() {
  for (TQSSkinCustomDomaine* editeur : editeurs_)
    if (editeur) editeur->SetVisible(false);
}

void TFicRechercheSallesLibres::LibererEditeurs() {
  for (TQSSkinCustomDomaine* editeur : editeurs_)
    if (editeur) editeur->Free();
  // Emptied with the editors, so that EditeurEntree makes new ones instead of returning freed
  // pointers.
  editeurs_.clear();
}

void TFicRechercheSallesLibres::ActualiserCumul() {
  const TEtatRechercheSalles& e = RechercheSalles();
  if (TQSSkinCustomDomaine* l = DomaineCumul->Domaine(1)) {
    // The sum of the ticked weeks and those the course's rooms already cover, with the ticked ones
    // alone in relief. With weeks 1 to 10 ticked and 11 to 20 already covered, 1 to 20 are shown
    // and 1 to 10 stand out.
    l->SetDomaine(e.Resultat.SemainesCochees() + e.SemainesSallesCours);
    l->SetSemainesEnRelief(e.Resultat.SemainesCochees());
    l->SetTexteDomaine(e.Resultat.TexteCumul(e.TexteSalles, e.Demandees));
  }
  if (auto* l = RechercheListeSalles->LibelleSelection()) l->SetCaption(std::to_string(e.Resultat.NombreCochees()));
}

void TFicRechercheSallesLibres::DessinerCellule(TOWKCustomList* liste, const std::string& colonne, Integer row,
                                                TRect& rect) {
  const TRechercheSallesLibres& r = RechercheSalles().Resultat;
  const auto enregistrements = r.Enregistrements(r.PlaceChoisie());
  const Integer ligne = RechercheListeSalles->Liste()->LigneDonnee(row);
  // A row can be painted without a record behind it, for instance when no place is chosen; it is
  // left blank.
  if (ligne < 1 || ligne > Integer(enregistrements.size())) return;
  const TEnregistrementPlace& x = enregistrements[std::size_t(ligne - 1)];
  const TEntreeSalle& e = r.Entrees()[std::size_t(x.Entree)];
  TCanvas* c = liste->Canvas();
  // Rooms the user has no access to are written in grey.
  c->Font()->SetColor(e.Accessible ? TColor(0x000000) : TColor(0xC0C0C0));
  if (colonne == "1" || colonne == "6") {
    if (e.Cochee) c->TextRect(rect, rect.Left + 3, rect.Top + 2, "X");
  } else if (colonne == "4") {
    // The room's protection point and owner, by the rooms list's painter.
    TGardePosition garde(UniteRessources);
    // The painter is given no room: it works on the current resource record, which this read sets.
    if (XiLire(Ressources(), e.Salle)) DessinerCelluleAcces(liste, 0, row, {}, rect);
  } else if (colonne == "2" || colonne == "5") {
    TGardePosition garde(UniteRessources);
    // The name and the capacity both come from the record just read, so a room that cannot be read
    // leaves its cell empty.
    if (!XiLire(Ressources(), e.Salle)) return;
    const std::string texte = colonne == "2" ? LireChaineCourte(Ressources()->Nom, 30) : std::to_string(EffectifRessource());
    c->TextRect(rect, rect.Left + 2, rect.Top + 2, texte);
  } else if (colonne == "3") {
    // The strip is drawn even where an editor will cover it: during a drag it is the only sign of
    // the free weeks.
    DessinerSemaines(c, rect, e.Cochee ? e.SemainesCochees : x.SemainesLibres,
                     e.Cochee ? TColor(0x85FAFC) : TColor(0x46C0C2));
    // The entry's week editor over the cell, but while the grid is dragged.
    const std::size_t entree = std::size_t(x.Entree);
    TQSSkinCustomDomaine* editeur = entree < editeurs_.size() ? editeurs_[entree] : nullptr;
    if (editeur && !glissement_) {
      const TRect b{rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom - 2};
      // The bounds are compared first, so that painting does not move an editor that is already in
      // place.
      if (editeur->Left() != b.Left || editeur->Top() != b.Top || editeur->Width() != b.Right - b.Left ||
          editeur->Height() != b.Bottom - b.Top)
        editeur->SetBounds(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top);
      if (!editeur->Visible()) editeur->SetVisible(true);
    }
  }
}

void TFicRechercheSallesLibres::DessinerGrille() {
  TCanvas* c = GrilleSalles->Canvas();
  const Integer jours = std::max<Integer>(1, NombreJoursOuvresGlobal), creneaux = std::max<Integer>(1, PlacesParJour());
  // The same cell sizes as in PlaceEnPosition, so that a click falls on the cell seen under the
  // pointer.
  const Integer largeur = std::max<Integer>(1, (GrilleSalles->Width() - LargeurHeures) / jours);
  const Integer hauteur = std::max<Integer>(1, (GrilleSalles->Height() - HauteurEntete) / creneaux);
  c->Brush()->SetColor(TColor(0xF0F0F0));
  c->FillRect(TRect{0, 0, GrilleSalles->Width(), GrilleSalles->Height()});
  for (Integer j = 0; j < jours; ++j) {
    const Integer x = LargeurHeures + j * largeur;
    // Columns are ranks among the working days, which may skip days of the week, so the rank is
    // turned into a day for its name. Without base parameters the rank itself serves.
    const Integer jour = ParametresBase() ? ParametresBase()->JourOuvreDeRang(j) : j;
    c->TextRect(TRect{x, 0, x + largeur, HauteurEntete}, x + 3, 2, NomDuJour(jour, false, true, false));
  }
  for (Integer s = 0; s < creneaux; ++s) {
    const Integer y = HauteurEntete + s * hauteur;
    c->Brush()->SetColor(TColor(0xF0F0F0));
    c->Font()->SetColor(TColor(0x000000));
    c->TextRect(TRect{0, y, LargeurHeures, y + hauteur}, 2, y + 1, TexteLibelleHeure(LigneLibellesDebut, s));
    for (Integer j = 0; j < jours; ++j) {
      const Integer place = j * creneaux + s;
      TRect r{LargeurHeures + j * largeur, y, LargeurHeures + (j + 1) * largeur, y + hauteur};
      // With two places per hour the cell is drawn smaller, leaving a border of the background
      // around it. A click on that border still chooses the place.
      if (calculs_planning::PlacesParHeureBase() == 2) r = TRect{r.Left + 4, r.Top + 2, r.Right - 4, r.Bottom - 3};
      // A disabled grid keeps its days and hours but shows no colours and no texts.
      const TFondCelluleLibre fond = GrilleSalles->Enabled() ? FondCelluleLibre(place) : FCL_Aucun;
      const Cardinal couleur = CouleurFondCelluleLibre(fond);
      // This value means no background: the cell keeps the grey of the grid.
      if (couleur != 0xFFFFFFFF) {
        c->Brush()->SetColor(TColor(couleur));
        c->FillRect(r);
      }
      const std::string texte = GrilleSalles->Enabled() ? TexteCelluleLibre(place) : std::string();
      if (texte.empty()) continue;
      // The chosen place and the course's own place have their text in bold white, the other cells
      // in plain black.
      const bool fonce = fond == FCL_Choisie || fond == FCL_PlaceCours;
      c->Font()->SetColor(fonce ? TColor(0xFFFFFF) : TColor(0x000000));
      c->Font()->SetStyle(fonce ? TFontStyles{fsBold} : TFontStyles{});
      // Centred across the cell: a text 12 wide in a cell of 92 starts 40 pixels from its left.
      c->TextRect(r, r.Left + (r.Right - r.Left - c->TextWidth(texte)) / 2, r.Top, texte);
      // The hour labels of the next lines reset the colour but not the style, so bold must end
      // here.
      c->Font()->SetStyle({});
    }
  }
}

// --- placing ------------------------------------------------------------------------------------

void TFicRechercheSallesLibres::PlacerCreerLeCoursClick() {
  // Turned off before the work, so that the same choice is not placed twice. When the placement
  // does not succeed the method stops here, with the button off and the selection and display
  // unchanged.
  ActiverPlacer(false);
  TResultatPlacementLibre r;
  if (!PlacerOuCreerCoursALaPlaceChoisie(r)) return;
  TEnsembleNumeros selection;
  // The course placed or created becomes the whole selection before the display changes, so that
  // the grid opens on it.
  TableIndAjouter(r.Cours, selection);
  if (mode_ == MRS_Cours) {
    SelectionnerCours(selection, true);
    ServicesHotesAffichage.ActiverAffichage("COURS", "GRILLEOWK", false, true);
  } else {
    SelectionnerCours(selection, true);
    // A course that was just created is shown in the rooms' grid, while one that existed is shown
    // in the courses' grid above.
    ServicesHotesAffichage.ActiverAffichage("SALLES", "GRILLEOWK", false, true);
  }
  ServicesHotesAffichage.OuvrirFicheCours(r.Cours, 0);
}

// --- layout -------------------------------------------------------------------------------------

void TFicRechercheSallesLibres::Disposer() {
  // Called by Positionner and FormShow; without controls there is nothing to place.
  if (!GrilleSalles) return;
  // A frame 380 wide gives 190, so the criteria take the minimum of 200; 540 gives half, 270; 850
  // gives 425, so they stop at 390. A half of exactly 200 or 390 stays in the middle case.
  const Integer demi = Width() / 2;
  DisposerControles(controles_, kDisposition,
                    demi < LargeurCriteresMinimale ? kSiCriteresMinimum
                    : demi > LargeurCriteres       ? kSiCriteresMaximum
                                                   : kSiCriteresMoitie);
  // The table of positions does not reach inside the group, so the week editor follows its width
  // here: 382 - 14 = 368 at the widest, the width it is built with.
  DomaineCours->SetWidth(GroupBoxPeriodeConcernee->Width() - 14);
  const bool cours = mode_ == MRS_Cours;
  // The extracted rooms take the place of the hidden selected ones.
  SallesExtraites->SetTop(cours ? 124 : 144);
  ToutesLesSalles->SetTop(cours ? 144 : 164);
  // The list's columns by its new size.
  DisposerListe();
}

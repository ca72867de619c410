/*
 * Builds the placement preferences from a table of control descriptions and writes each change to
 * the user's preferences as it is made. Afficher carries the state towards the screen: it reads
 * the preferences and the session, computes Vue and applies it to the controls. The click handlers
 * go the other way, and those whose choice bears on another box call Afficher again afterwards.
 * The criteria list keeps no weights of its own: its drawing callbacks ask PoidsLigne at each
 * painting, so a stored change needs just an Invalidate. The handlers test ModeTravail themselves
 * before writing, whatever the controls' enabling.
 */
#include "screens/settings/placement/FichePreferencePlacement.h"

#include <memory>

#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/GenresReglages.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/settings/PoidsPlacement.h"
#include "viewmodel/settings/PreferencePlacement.h"

namespace {

using T = TFichePreferencePlacement;

// The criteria the page shows, rows 0 to 3.
constexpr const char* CriteresAffiches[4] = {Q_CLE_TRADUCTION("SupBouclFavoriserDHLibres"),
                                             Q_CLE_TRADUCTION("SupBouclPenaliserTrousProfesseur"),
                                             Q_CLE_TRADUCTION("SupBouclPenaliserTrousClasse"),
                                             Q_CLE_TRADUCTION("SupBouclFavoriserJourneesLibres")};
// The range texts, shown as they stand beside the labels (not enforced);
// row r shows entry r + 1.
constexpr const char* Plages[12] = {"[0 > 1000]", "[0 > 1000]", "[0 > 1000]", "[0 >  500]",
                                    "[0 >  100]", "[0 > 1000]", "[0 >  500]", "[0 >  100]",
                                    "[0 > 1000]", "[0 > 1000]", "[0 > 1000]", "[0 > 1000]"};

// Dereferenced without a test: the options object has to exist before the page is built and for as
// long as it is used.
TParametresUtilisateur& Preferences() { return *ParametresUtilisateur(); }

// The page's band; the manual placing's box (the locks' pictures beside
// their boxes), the automatic placing's box and the criteria's box (the
// weights' list and the defaults' button); each control owned by its
// parent.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 744, .H = 520},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFichePreferencePlacement, PanelTitre)), .L = 500, .H = 22,
     .Legende = "EcrCriCaTitre"},
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFichePreferencePlacement, GroupBoxPlacementManuel)), .X = 8,
     .Y = 30, .L = 720, .H = 130, .Legende = "EcrParametrePreferencePlacementManuel"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFichePreferencePlacement, LabelPoseVerrouillage)),
     .Parent = "GroupBoxPlacementManuel", .X = 12, .Y = 20, .L = 400, .H = 16,
     .Legende = "EcrParametrePreferenceLabelPoseVerrouillage"},
    {.Genre = kImage, .Nom = SansNom(Q_MEMBRE(TFichePreferencePlacement, ImageEtatPosition)),
     .Parent = "GroupBoxPlacementManuel", .X = 24, .Y = 42, .L = 16, .H = 16},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CheckEtatPosition)),
     .Parent = "GroupBoxPlacementManuel", .X = 44, .Y = 42, .L = 400, .H = 16,
     .Legende = "EcrParametrePreferencePlacementVerrouCours"},
    {.Genre = kImage, .Nom = SansNom(Q_MEMBRE(TFichePreferencePlacement, ImageEtatPositionSouple)),
     .Parent = "GroupBoxPlacementManuel", .X = 24, .Y = 64, .L = 16, .H = 16},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CheckEtatPositionSouple)),
     .Parent = "GroupBoxPlacementManuel", .X = 44, .Y = 64, .L = 400, .H = 16,
     .Legende = "EcrParametrePreferencePlacementVerrouSoupleCours"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CheckVerrouillageSouple)),
     .Parent = "GroupBoxPlacementManuel", .X = 12, .Y = 88, .L = 500, .H = 16,
     .Legende = "EcrParametrePreferencePlacementModifCoursVerrouilleSouple"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CheckVerrouillageSoupleMono)),
     .Parent = "GroupBoxPlacementManuel", .X = 32, .Y = 108, .L = 480, .H = 16,
     .Legende = "EcrParametrePreferencePlacementModifCoursVerrouilleSoupleMono"},
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFichePreferencePlacement, GroupBoxPlacementAuto)), .X = 8,
     .Y = 170, .L = 720, .H = 90, .Legende = "EcrCriCaPlacementAutomatique"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CBArretSur1Echec)),
     .Parent = "GroupBoxPlacementAuto", .X = 12, .Y = 20, .L = 600, .H = 16, .Legende = "EcrCalcuArret1Echec"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CBFractionnerFixes)),
     .Parent = "GroupBoxPlacementAuto", .X = 12, .Y = 42, .L = 600, .H = 16,
     .Legende = "EcrCalcuEcrSolutFractionnerCoursFixes"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CBPlacementAutoAvecResoluteur)),
     .Parent = "GroupBoxPlacementAuto", .X = 12, .Y = 64, .L = 600, .H = 16,
     .Legende = "EcrCalcuPlacementAutoAvecResoluteur"},
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFichePreferencePlacement, GroupBoxCritere)), .X = 8, .Y = 270,
     .L = 720, .H = 180, .Legende = "ecrcalcuCriteresDeCalcul"},
    {.Genre = kCase,
     .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CheckBoxAutoriserCalculateur)),
     .Parent = "GroupBoxCritere", .X = 12, .Y = 20, .L = 600, .H = 16,
     .Legende = "SupConstAutoriser_le_placement_des_cours_sur_les7"},
    {.Genre = kListe, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, GrilleCriteres)),
     .Parent = "GroupBoxCritere", .X = 12, .Y = 44, .L = 369, .H = 4 * 19 + 4},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, ButtonDefaut)),
     .Parent = "GroupBoxCritere", .X = 392, .Y = 44, .L = 140, .H = 24, .Legende = "SupConstValeurs_par_défaut4"},
};

// The picture of the resources' bitmap `nom`, centred.
void MontrerImage(TImage* i, const char* nom) {
  i->SetCenter(true);
  // The loaded graphic belongs to g and is freed on return, whether or not it was shown.
  std::unique_ptr<TGraphic> g(ChargerImageRessource(TBitmap::StaticClass(), nom));
  // A picture that is not found or is empty leaves the image control blank and the page opens all
  // the same.
  if (g && !g->Empty()) i->Picture()->SetGraphic(g.get());
}

}  // namespace

// The controls are built first, since their members are null until then. The list then gets its
// callbacks before its rows, and Afficher runs last, once there is something to apply the state
// to.
TFichePreferencePlacement::TFichePreferencePlacement(TComponent* owner) : TQSSkinFrame(owner) {
  controles_.Construire(kControles);
  MontrerImage(ImageEtatPosition, "verrouRouge");
  MontrerImage(ImageEtatPositionSouple, "verrouVert");
  // With no fixed column or row, the four rows count from 0 and serve directly as indices into
  // CriteresAffiches.
  GrilleCriteres->SetFixedCols(0);
  GrilleCriteres->SetFixedRows(0);
  GrilleCriteres->SetDefaultRowHeight(19);
  // The list cannot be scrolled, so its height has to hold the four rows; it is set from
  // HauteurPourLignes below.
  GrilleCriteres->SetScrollBars(ssNone);
  ButtonDefaut->OnClick = [this](TObject*) { ButtonDefautClick(); };

  for (const char* p : Plages) plages_.push_back(p);
  // Paints a cell of the first column with two texts, the translated label on the left and the
  // range on the right. A row outside 0 to 3 is left undrawn, as it would read past the end of
  // CriteresAffiches.
  auto libelle = [this](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    if (row < 0 || row > 3) return;
    TCanvas* c = liste->Canvas();
    DessinerTexteCellule(c, rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TraduireCle(CriteresAffiches[row]), 3);
    // The range beside the label, written over the cell without filling it.
    c->Font()->SetName("courier new");
    // The range keeps 3 pixels clear on the left, top and right: in a cell running from 0 to 305
    // it ends at 302.
    EcrireTexteDansRect(c, TRect{rect.Left + 3, rect.Top + 3, rect.Right - 3, rect.Bottom}, TextePlage(row),
                        DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    // The canvas is the list's and serves the next cells too, so the fixed-width font must not
    // stay selected after this one.
    c->Font()->SetName("Arial");
  };
  // Paints the weight as PoidsLigne gives it at that moment, so a repaint is enough to show a
  // value just typed or reset.
  auto poids = [this](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    if (row < 0 || row > 3) return;
    TCanvas* c = liste->Canvas();
    c->Font()->SetStyle(TFontStyles{fsBold});
    DessinerTexteCellule(c, rect, 3, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, IntToStr(PoidsLigne(row)), 3);
  };
  // One test decides both the entry callback and the list's AvecModification option, so the two
  // cannot disagree. In consultation edition stays empty.
  const bool modifiable = ModeTravail != ModeConsultation;
  TEditionColonne edition;
  if (modifiable)
    edition = [this](TOWKCustomList* liste, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
      if (row < 0 || row > 3) return;
      // The entry starts from the weight as displayed, not as stored, because SaisirPoidsLigne
      // expects the user's form and converts it back.
      std::string texte = IntToStr(PoidsLigne(row));
      liste->Canvas()->Font()->SetName("ARIAL");
      // Bold like the painted weight, and selected before the entry opens.
      liste->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
      // A validated text is stored. An entry given up stores nothing and clears continuer, while a
      // text that SaisirPoidsLigne refuses leaves both the weight and continuer as they were.
      if (EditerCelluleListe(liste, edtInteger, col, row, 4, true, false, ValiderSurTabulationOuRetour, touche, texte))
        SaisirPoidsLigne(row, texte);
      else
        continuer = false;
    };
  // The label column is given an empty callback and so has no entry, even when the list can be
  // modified. The two columns take 305 + 60 = 365 of the list's 369 pixels.
  GrilleCriteres->AjouterColonne("1", 305, nullptr, nullptr, libelle, TEditionColonne());
  GrilleCriteres->AjouterColonne("2", 60, nullptr, nullptr, poids, edition);
  GrilleCriteres->SetOWKOptions(modifiable ? TOWKOptions{AvecModification} : TOWKOptions{});
  // Four rows, the number that the tests on 0 to 3 and CriteresAffiches rely on; a fifth criterion
  // would mean changing them all together.
  GrilleCriteres->ActualiserNombreLignes(4, 0, 0);
  // The four rows whole, above the list's own bottom band.
  GrilleCriteres->SetHeight(GrilleCriteres->HauteurPourLignes(4));

  // The user's own preferences, refused only in consultation; the group
  // box first, as it hands its enabling on to its boxes.
  GroupBoxPlacementManuel->SetEnabled(modifiable);

  CheckEtatPosition->OnClick = [this](TObject*) { CheckEtatPositionClick(); };
  CheckEtatPositionSouple->OnClick = [this](TObject*) { CheckEtatPositionSoupleClick(); };
  CheckVerrouillageSouple->OnClick = [this](TObject*) { CheckVerrouillageSoupleClick(); };
  CheckVerrouillageSoupleMono->OnClick = [this](TObject*) { CheckVerrouillageSoupleMonoClick(); };
  CheckBoxAutoriserCalculateur->OnClick = [this](TObject*) { CheckBoxAutoriserCalculateurClick(); };
  // This box and the two after it store their tick and stop there, without calling Afficher, as
  // the clicked box already shows the new state.
  CBArretSur1Echec->OnClick = [this](TObject*) {
    if (ModeTravail != ModeConsultation) Preferences().ModifierArreterAuPremierEchec(CBArretSur1Echec->Checked());
  };
  CBFractionnerFixes->OnClick = [this](TObject*) {
    if (ModeTravail != ModeConsultation)
      Preferences().ModifierCoursFixesSurDomaineTravail(CBFractionnerFixes->Checked());
  };
  CBPlacementAutoAvecResoluteur->OnClick = [this](TObject*) {
    if (ModeTravail != ModeConsultation)
      Preferences().ModifierResoudreEchecsSecondePasse(CBPlacementAutoAvecResoluteur->Checked());
  };
  // Gives the boxes their first ticks and enabling from the stored preferences.
  Afficher();
}

// The shift by one makes row 2 show entry 3, "[0 >  500]", and row 3 entry 4, "[0 >  100]"; entry
// 0 is never shown. Row 11 would need entry 12, past the end, and gets an empty text, as does a
// negative row.
std::string T::TextePlage(Integer ligne) {
  return ligne >= 0 && ligne + 1 < Integer(std::size(Plages)) ? Plages[ligne + 1] : std::string();
}

// Row r stands for criterion r + 1, and PoidsAffiche turns the stored weight into the one the user
// sees: on row 1, criterion 2 is a penalty, so a stored -50 reads 50. The row is not checked here;
// the list's callbacks do it before calling.
Integer T::PoidsLigne(Integer ligne) const {
  return PoidsAffiche(Preferences().Valeurs().PoidsPlacement, ligne + 1);
}

// The reverse path of PoidsLigne: "50" typed on row 1 is stored as -50, criterion 2 being a
// penalty. Returns false, with nothing written, in consultation, for a row outside 0 to 3 or when
// SaisirPoids refuses the text.
bool T::SaisirPoidsLigne(Integer ligne, const std::string& texte) {
  if (ModeTravail == ModeConsultation || ligne < 0 || ligne > 3) return false;
  // A copy of the whole set: SaisirPoids changes one criterion in it, and the preferences receive
  // it when the text has been accepted, the other weights going back as they were.
  TPoidsPlacement poids = Preferences().Valeurs().PoidsPlacement;
  if (!SaisirPoids(poids, ligne + 1, texte)) return false;
  Preferences().ModifierPoidsPlacement(poids);
  GrilleCriteres->Invalidate();
  return true;
}

// Replaces the set of weights in one write, then repaints; the rows need no update of their own
// since they read the preferences when drawn.
void T::ButtonDefautClick() {
  if (ModeTravail == ModeConsultation) return;
  Preferences().ModifierPoidsPlacement(TParametresUtilisateur::PoidsPlacementParDefaut());
  GrilleCriteres->Invalidate();
}

// Computes the whole view afresh instead of adjusting single controls, so it can be called after a
// change without knowing which boxes depend on it. It must come after the preference is written,
// or the boxes would go back to the old state.
void T::Afficher() {
  TDonneesPreferencePlacement d{.Modifiable = ModeTravail != ModeConsultation, .Calcul = DroitPlacementAutomatique()};
  // Fills the two locking fields of d, which has to be complete before EtatPreferencePlacement
  // derives the view from it.
  Preferences().OptionsVerrouillage(d.ToutAutoriser, d.Mono);
  EtatPreferencePlacement(Preferences().Valeurs(), d, Vue);
  controles_.Appliquer(Vue);
}

// This box and CheckEtatPositionSouple share one stored state with three values. Ticking this one
// while the other is ticked replaces EtatPlaceToujoursPlace with EtatPlaceVerrouille, and Afficher
// then sets both boxes from it; without that call both could stay ticked.
void T::CheckEtatPositionClick() {
  if (ModeTravail == ModeConsultation) return;
  Preferences().ModifierEtatCoursPlaceManuellement(CheckEtatPosition->Checked() ? EtatPlaceVerrouille
                                                                                 : EtatPlaceNonVerrouille);
  Afficher();
}

// Unticking stores EtatPlaceNonVerrouille, the same value as unticking the other box, so no tick
// at all means a course placed without a lock.
void T::CheckEtatPositionSoupleClick() {
  if (ModeTravail == ModeConsultation) return;
  Preferences().ModifierEtatCoursPlaceManuellement(CheckEtatPositionSouple->Checked() ? EtatPlaceToujoursPlace
                                                                                       : EtatPlaceNonVerrouille);
  Afficher();
}

void T::CheckVerrouillageSoupleClick() {
  if (ModeTravail == ModeConsultation) return;
  const bool tout = CheckVerrouillageSouple->Checked();
  // Unticked: the sub-option goes off with it.
  Preferences().ModifierOptionsVerrouillage(tout, tout && CheckVerrouillageSoupleMono->Checked());
  // The sub-option's box still carries its former tick here; this brings it in line with the pair
  // just stored.
  Afficher();
}

// The two options are written as a pair, so the main box is read again to send its value back
// unchanged. The main option does not depend on this one, hence no Afficher.
void T::CheckVerrouillageSoupleMonoClick() {
  if (ModeTravail == ModeConsultation) return;
  Preferences().ModifierOptionsVerrouillage(CheckVerrouillageSouple->Checked(), CheckVerrouillageSoupleMono->Checked());
}

void T::CheckBoxAutoriserCalculateurClick() {
  if (ModeTravail == ModeConsultation) return;
  const bool autorise = CheckBoxAutoriserCalculateur->Checked();
  // A tick that matches the stored value ends here, which also spares the main window a call.
  if (autorise == Preferences().Valeurs().PlacementJoursFeries) return;
  // The window is told the opposite of what is stored: allowing courses on holidays stores true
  // and passes false for the soft crosses.
  Preferences().ModifierPlacementJoursFeries(autorise);
  // The main window draws the holidays on soft crosses while the
  // calculation may not place courses on them.
  ServicesBarrePeriode.FeriesSurCroixSouples(!autorise);
}

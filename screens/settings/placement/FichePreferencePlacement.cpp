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

TParametresUtilisateur& Preferences() { return *ParametresUtilisateur(); }

// The page's band; the manual placing's box (the locks' pictures beside
// their boxes), the automatic placing's box and the criteria's box (the
// weights' list and the defaults' button); each control owned by its
// parent.
const TDescriptionControle kControles[] = {
    {kFiche, nullptr, nullptr, 0, 0, 744, 520},
    {kPanneauTitre, SansNom(Q_MEMBRE(TFichePreferencePlacement, PanelTitre)), nullptr, 0, 0, 500, 22, "EcrCriCaTitre"},
    {kGroupeSimple, SansNom(Q_MEMBRE(TFichePreferencePlacement, GroupBoxPlacementManuel)), nullptr, 8, 30, 720, 130, "EcrParametrePreferencePlacementManuel"},
    {kLibelle, SansNom(Q_MEMBRE(TFichePreferencePlacement, LabelPoseVerrouillage)), "GroupBoxPlacementManuel", 12, 20, 400, 16,
     "EcrParametrePreferenceLabelPoseVerrouillage"},
    {kImage, SansNom(Q_MEMBRE(TFichePreferencePlacement, ImageEtatPosition)), "GroupBoxPlacementManuel", 24, 42, 16, 16},
    {kCase, SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CheckEtatPosition)), "GroupBoxPlacementManuel", 44, 42, 400, 16,
     "EcrParametrePreferencePlacementVerrouCours"},
    {kImage, SansNom(Q_MEMBRE(TFichePreferencePlacement, ImageEtatPositionSouple)), "GroupBoxPlacementManuel", 24, 64, 16, 16},
    {kCase, SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CheckEtatPositionSouple)), "GroupBoxPlacementManuel", 44, 64, 400, 16,
     "EcrParametrePreferencePlacementVerrouSoupleCours"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CheckVerrouillageSouple)), "GroupBoxPlacementManuel", 12, 88, 500, 16,
     "EcrParametrePreferencePlacementModifCoursVerrouilleSouple"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CheckVerrouillageSoupleMono)), "GroupBoxPlacementManuel", 32, 108, 480, 16,
     "EcrParametrePreferencePlacementModifCoursVerrouilleSoupleMono"},
    {kGroupeSimple, SansNom(Q_MEMBRE(TFichePreferencePlacement, GroupBoxPlacementAuto)), nullptr, 8, 170, 720, 90, "EcrCriCaPlacementAutomatique"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CBArretSur1Echec)), "GroupBoxPlacementAuto", 12, 20, 600, 16, "EcrCalcuArret1Echec"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CBFractionnerFixes)), "GroupBoxPlacementAuto", 12, 42, 600, 16,
     "EcrCalcuEcrSolutFractionnerCoursFixes"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CBPlacementAutoAvecResoluteur)), "GroupBoxPlacementAuto", 12, 64, 600, 16,
     "EcrCalcuPlacementAutoAvecResoluteur"},
    {kGroupeSimple, SansNom(Q_MEMBRE(TFichePreferencePlacement, GroupBoxCritere)), nullptr, 8, 270, 720, 180, "ecrcalcuCriteresDeCalcul"},
    {kCase, SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, CheckBoxAutoriserCalculateur)), "GroupBoxCritere", 12, 20, 600, 16,
     "SupConstAutoriser_le_placement_des_cours_sur_les7"},
    {kListe, SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, GrilleCriteres)), "GroupBoxCritere", 12, 44, 369, 4 * 19 + 4},
    {kBouton, SansNom(Q_LIE_MEMBRE(TVuePreferencePlacement, TFichePreferencePlacement, ButtonDefaut)), "GroupBoxCritere", 392, 44, 140, 24, "SupConstValeurs_par_défaut4"},
};

// The picture of the resources' bitmap `nom`, centred.
void MontrerImage(TImage* i, const char* nom) {
  i->SetCenter(true);
  std::unique_ptr<TGraphic> g(ChargerImageRessource(TBitmap::StaticClass(), nom));
  if (g && !g->Empty()) i->Picture()->SetGraphic(g.get());
}

}  // namespace

TFichePreferencePlacement::TFichePreferencePlacement(TComponent* owner) : TQSSkinFrame(owner) {
  controles_.Construire(kControles);
  MontrerImage(ImageEtatPosition, "verrouRouge");
  MontrerImage(ImageEtatPositionSouple, "verrouVert");
  GrilleCriteres->SetFixedCols(0);
  GrilleCriteres->SetFixedRows(0);
  GrilleCriteres->SetDefaultRowHeight(19);
  GrilleCriteres->SetScrollBars(ssNone);
  ButtonDefaut->OnClick = [this](TObject*) { ButtonDefautClick(); };

  for (const char* p : Plages) plages_.push_back(p);
  auto libelle = [this](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    if (row < 0 || row > 3) return;
    TCanvas* c = liste->Canvas();
    DessinerTexteCellule(c, rect, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TraduireCle(CriteresAffiches[row]), 3);
    // The range beside the label, written over the cell without filling it.
    c->Font()->SetName("courier new");
    EcrireTexteDansRect(c, TRect{rect.Left + 3, rect.Top + 3, rect.Right - 3, rect.Bottom}, TextePlage(row),
                        DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    c->Font()->SetName("Arial");
  };
  auto poids = [this](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    if (row < 0 || row > 3) return;
    TCanvas* c = liste->Canvas();
    c->Font()->SetStyle(TFontStyles{fsBold});
    DessinerTexteCellule(c, rect, 3, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, IntToStr(PoidsLigne(row)), 3);
  };
  const bool modifiable = ModeTravail != ModeConsultation;
  TEditionColonne edition;
  if (modifiable)
    edition = [this](TOWKCustomList* liste, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
      if (row < 0 || row > 3) return;
      std::string texte = IntToStr(PoidsLigne(row));
      liste->Canvas()->Font()->SetName("ARIAL");
      liste->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
      if (EditerCelluleListe(liste, edtInteger, col, row, 4, true, false, ValiderSurTabulationOuRetour, touche, texte))
        SaisirPoidsLigne(row, texte);
      else
        continuer = false;
    };
  GrilleCriteres->AjouterColonne("1", 305, nullptr, nullptr, libelle, TEditionColonne());
  GrilleCriteres->AjouterColonne("2", 60, nullptr, nullptr, poids, edition);
  GrilleCriteres->SetOWKOptions(modifiable ? TOWKOptions{AvecModification} : TOWKOptions{});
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
  Afficher();
}

std::string T::TextePlage(Integer ligne) {
  return ligne >= 0 && ligne + 1 < Integer(std::size(Plages)) ? Plages[ligne + 1] : std::string();
}

Integer T::PoidsLigne(Integer ligne) const {
  return PoidsAffiche(Preferences().Valeurs().PoidsPlacement, ligne + 1);
}

bool T::SaisirPoidsLigne(Integer ligne, const std::string& texte) {
  if (ModeTravail == ModeConsultation || ligne < 0 || ligne > 3) return false;
  TPoidsPlacement poids = Preferences().Valeurs().PoidsPlacement;
  if (!SaisirPoids(poids, ligne + 1, texte)) return false;
  Preferences().ModifierPoidsPlacement(poids);
  GrilleCriteres->Invalidate();
  return true;
}

void T::ButtonDefautClick() {
  if (ModeTravail == ModeConsultation) return;
  Preferences().ModifierPoidsPlacement(TParametresUtilisateur::PoidsPlacementParDefaut());
  GrilleCriteres->Invalidate();
}

void T::Afficher() {
  TDonneesPreferencePlacement d{.Modifiable = ModeTravail != ModeConsultation, .Calcul = DroitPlacementAutomatique()};
  Preferences().OptionsVerrouillage(d.ToutAutoriser, d.Mono);
  EtatPreferencePlacement(Preferences().Valeurs(), d, Vue);
  controles_.Appliquer(Vue);
}

void T::CheckEtatPositionClick() {
  if (ModeTravail == ModeConsultation) return;
  Preferences().ModifierEtatCoursPlaceManuellement(CheckEtatPosition->Checked() ? EtatPlaceVerrouille
                                                                                 : EtatPlaceNonVerrouille);
  Afficher();
}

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
  Afficher();
}

void T::CheckVerrouillageSoupleMonoClick() {
  if (ModeTravail == ModeConsultation) return;
  Preferences().ModifierOptionsVerrouillage(CheckVerrouillageSouple->Checked(), CheckVerrouillageSoupleMono->Checked());
}

void T::CheckBoxAutoriserCalculateurClick() {
  if (ModeTravail == ModeConsultation) return;
  const bool autorise = CheckBoxAutoriserCalculateur->Checked();
  if (autorise == Preferences().Valeurs().PlacementJoursFeries) return;
  Preferences().ModifierPlacementJoursFeries(autorise);
  // The main window draws the holidays on soft crosses while the
  // calculation may not place courses on them.
  ServicesBarrePeriode.FeriesSurCroixSouples(!autorise);
}

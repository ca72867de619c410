#include "screens/courses/EcrSolut.h"

#include <memory>

#include "data/courses/SupCours.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "display/Composition.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "placement/SupCalcu.h"
#include "placement/SupOptim.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "viewmodel/courses/CompteursCalcul.h"
#include "screens/courses/EcrCalcu.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/FichesCalcul.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"

TFicheSolutioneur* FicheSolutioneur = nullptr;

namespace {

constexpr Integer LargeurClient = 460, HauteurClient = 330;
constexpr Cardinal IntervalleMinuterie = 2000;
// Ticks of the clock in a minute.
constexpr Integer TicksParMinute = 30;

TLabel* Libelle(TWinControl* parent, TComponent* proprietaire, Integer x, Integer y, Integer l,
                const std::string& texte, TAlignment alignement = taLeftJustify) {
  auto* t = new TLabel(proprietaire);
  t->SetParent(parent);
  t->SetAutoSize(false);
  t->SetBounds(x, y, l, 17);
  t->SetAlignment(alignement);
  t->SetCaption(texte);
  return t;
}

TPanel* Nombre(TWinControl* parent, TComponent* proprietaire, Integer x, Integer y, TColor couleur) {
  auto* p = new TPanel(proprietaire);
  p->SetParent(parent);
  p->SetBounds(x, y, 70, 20);
  p->SetColor(couleur);
  p->SetCaption("0");
  return p;
}

TQSbsSkinButton* Bouton(TCustomForm* f, Integer x, Integer y, Integer l, const std::string& texte) {
  auto* b = new TQSbsSkinButton(f);
  b->SetParent(f);
  b->SetBounds(x, y, l, 26);
  b->SetCaption(texte);
  return b;
}

// A failure the solver looks at: a simple or child course in failure,
// visible and extracted, with potential weeks in the modifiable weeks.
bool EchecAResoudre(const TypeCours& c, const TypeDomaineHebdomadaire& modifiables) {
  return c.Genre != GC_Pere && c.Etat == EC_EnEchec && c.Visible && c.Extrait &&
         !(c.SemainesPotentielles * modifiables).EstVide();
}

std::string TextePasse(Integer passe) {
  if (passe <= 1) return "(" + TraduireCle("SupConst1ère_passe3") + ") :";
  return "(" + IntToStr(passe) + TraduireCle("SupOptimEmePasse") + ") :";
}

}  // namespace

TFicheSolutioneur::TFicheSolutioneur(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetPosition(poScreenCenter);
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);

  PanelVisu = new TQSSkinPanelArrondi(this);
  PanelVisu->SetParent(this);
  PanelVisu->SetRayonCourbure(7);
  PanelVisu->SetBounds(8, 8, LargeurClient - 16, 220);
  constexpr Integer x0 = 14, xn = 300;
  LabelEchecs = Libelle(PanelVisu, this, x0, 14, 280, TraduireCle("EcrSolutEchecAResoudre"));
  PanelEchecs = Nombre(PanelVisu, this, xn, 12, clRed);
  LabelSolution = Libelle(PanelVisu, this, x0, 40, 280, TraduireCle("EcrSolutSolutionsTrouvees"));
  PanelSolution = Nombre(PanelVisu, this, xn, 38, TColor(0x90EE90));
  LabelSansSolution = Libelle(PanelVisu, this, x0, 66, 280, TraduireCle("EcrSolutCoursSansSolution"));
  PanelSansSolution = Nombre(PanelVisu, this, xn, 64, clFuchsia);
  Label4 = Libelle(PanelVisu, this, x0, 96, 110, TraduireCle("EcrSolutCoursTraites"));
  LabelPasse = Libelle(PanelVisu, this, x0 + 110, 96, 140, " :");
  JaugeEchecs = new TQSbsSkinGaugeLabels(this);
  JaugeEchecs->SetParent(PanelVisu);
  JaugeEchecs->SetBounds(x0, 116, LargeurClient - 16 - 2 * x0, 20);
  LibelleTemps = Libelle(PanelVisu, this, x0, 144, 150, TraduireCle("SupConstTemps_écoulé_:6"));
  LabelTemps = Libelle(PanelVisu, this, x0 + 150, 144, 120, "");
  Label1 = Libelle(PanelVisu, this, x0, 170, LargeurClient - 16 - 2 * x0, "", taCenter);
  Label2 = Libelle(PanelVisu, this, x0, 192, LargeurClient - 16 - 2 * x0, "", taCenter);

  CheckBoxFractionnerFixes = new TQSCheckBox(this);
  CheckBoxFractionnerFixes->SetParent(this);
  CheckBoxFractionnerFixes->SetBounds(12, 236, LargeurClient - 24, 18);
  CheckBoxFractionnerFixes->SetCaption(TraduireCle("EcrCalcuEcrSolutFractionnerCoursFixes"));
  CheckInit = new TQSCheckBox(this);
  CheckInit->SetParent(this);
  CheckInit->SetBounds(12, 258, LargeurClient - 24, 18);
  CheckInit->SetCaption(TraduireCle("SupConstRéinitialiser_la_famille_des_cours_dépla8"));

  const Integer y = HauteurClient - 33;
  BtnFermer = Bouton(this, LargeurClient - 8 - 90, y, 90, TraduireCle("SupConstFermer"));
  BtnFermer->Cancel = true;
  BtnFermer->ModalResult = mrCancel;
  BtnInterrompre = Bouton(this, BtnFermer->Left() - 8 - 100, y, 100, TraduireCle("SupConstInterrompre1"));
  BtnInterrompre->SetEnabled(false);
  BtnInterrompre->OnClick = [this](TObject*) { BtnInterrompreClick(); };
  BtnLancer = Bouton(this, 8, y, BtnInterrompre->Left() - 16, TraduireCle("EcrSolutLancerRechercheSolutions"));
  BtnLancer->SetDefault(true);
  BtnLancer->OnClick = [this](TObject*) { BtnLancerClick(); };

  Minuterie = new TTimer(this);
  Minuterie->SetEnabled(false);
  Minuterie->SetInterval(IntervalleMinuterie);
  OnCloseQuery = [this](TObject*, bool& fermer) { FormCloseQuery(fermer); };
  FicheSolutioneur = this;
}

TFicheSolutioneur::~TFicheSolutioneur() {
  if (FicheSolutioneur == this) FicheSolutioneur = nullptr;
}

void TFicheSolutioneur::DoShow() {
  SetCaption("  " + TraduireCle("EcrSolutRechercheSolutionEchecs"));
  MasquerFicheCours();
  Label1->SetCaption("");
  Label2->SetCaption("");
  LabelTemps->SetCaption("");
  LabelPasse->SetCaption(" :");
  PreparerResolution();
  const TParametresUtilisateur* u = ParametresUtilisateur();
  CheckBoxFractionnerFixes->SetCheckedSansNotification(u && u->Valeurs().CoursFixesSurDomaineTravail);
  CheckBoxFractionnerFixes->OnClick = [this](TObject*) { CheckBoxFractionnerFixesClick(); };
  TQSSkinFormArrondie::DoShow();
}

void TFicheSolutioneur::PreparerResolution() {
  const Integer n = TableCours() ? CompterEchecs() : 0;
  total_ = n;
  BtnLancer->SetEnabled(n > 0);
  JaugeEchecs->LibelleMax()->SetVisible(n > 0);
  if (n == 0) Label1->SetCaption(TraduireCle("SupOptimAucunCoursEnEchec"));
  AfficherCompteursResolution(n, n, 0, n, 0);
}

void TFicheSolutioneur::AfficherCompteursResolution(Integer total, Integer restants, Integer sansSolution,
                                                    Integer maximum, Integer valeur) {
  PanelEchecs->SetCaption(IntToStr(restants));
  PanelSansSolution->SetCaption(IntToStr(sansSolution));
  PanelSolution->SetCaption(IntToStr(total - restants - sansSolution));
  JaugeEchecs->SetMinValue(0);
  JaugeEchecs->SetMaxValue(maximum);
  JaugeEchecs->SetValue(valeur);
  Repaint();
}

void TFicheSolutioneur::CompterEchecsRestants(Integer& restants, Integer& sansSolution) const {
  restants = sansSolution = 0;
  if (!TableCours()) return;
  const TypeDomaineHebdomadaire modifiables = ParametresTraitement()->DomaineModifiable(true);
  TGardeCours garde;
  PourChaqueCours([&] {
    const TypeCours& c = *TableCours();
    if (!EchecAResoudre(c, modifiables)) return false;
    if (c.OctetSolveur != RE_NonExamine) ++sansSolution;
    else ++restants;
    return false;
  });
}

void TFicheSolutioneur::ProgressionResolution(Integer fait, Integer total) {
  if (!enCours_) return;
  if (fait == 0 && total > 0) {
    ++passe_;
    LabelPasse->SetCaption(TextePasse(passe_));
  }
  Integer restants = 0, sansSolution = 0;
  CompterEchecsRestants(restants, sansSolution);
  AfficherCompteursResolution(total_, restants, sansSolution, total, fait);
}

void TFicheSolutioneur::BtnLancerClick() {
  if (enCours_) return;
  EtatCalcul.ReinitialisationDeplacesDemandee = CheckInit->Checked();
  CheckInit->SetCheckedSansNotification(false);
  BtnInterrompre->SetEnabled(true);
  BtnLancer->SetEnabled(false);
  BtnFermer->SetEnabled(false);
  CheckBoxFractionnerFixes->SetEnabled(false);
  CheckInit->SetEnabled(false);
  Label1->SetCaption("");
  Label2->SetCaption("");
  passe_ = 0;
  LabelPasse->SetCaption(TextePasse(1));
  LabelTemps->SetCaption(TraduireCle("SupConst0mn1"));
  ticks_ = 0;
  // The shared timer of the long runs when there is one.
  TTimer* minuterie = ServicesFicheCalcul.MinuteriePartagee();
  if (!minuterie) minuterie = Minuterie;
  minuterie->SetInterval(IntervalleMinuterie);
  minuterie->SetOnTimer([this](TObject*) { ActualiserSurTimer(); });
  minuterie->SetEnabled(true);
  enCours_ = true;
  NouveauCalcul();
  {
    struct TFin {
      TFicheSolutioneur* f;
      TTimer* minuterie;
      ~TFin() {
        f->enCours_ = false;
        minuterie->SetEnabled(false);
        minuterie->SetOnTimer(nullptr);
        f->BtnLancer->SetEnabled(true);
        f->BtnFermer->SetEnabled(true);
        f->CheckBoxFractionnerFixes->SetEnabled(true);
        f->CheckInit->SetEnabled(true);
        f->BtnInterrompre->SetEnabled(false);
      }
    } fin{this, minuterie};
    EtatCalcul.InterruptionDemandee = false;
    if (TableCours()) {
      if (total_ == 0) total_ = CompterEchecs();
      EtatResolution.NombreEchecs = total_;
      ResoudreEchecs(0, 0);
      RecalculerCumulsFamille();
    }
  }
  Integer restants = 0, sansSolution = 0;
  CompterEchecsRestants(restants, sansSolution);
  AfficherCompteursResolution(total_, restants, sansSolution, JaugeEchecs->MaxValue(), JaugeEchecs->MaxValue());
  Label1->SetCaption(TraduireCle("EcrSolutRechercheTerminee"));
  Label2->SetCaption(TexteResultatResolution(restants + sansSolution));
  // The next launch starts from the failures left.
  total_ = restants + sansSolution;
  RafraichirAffichageCourant(true, true, false, 0);
  MasquerFicheCours();
}

void TFicheSolutioneur::BtnInterrompreClick() {
  if (AfficherMessageHook(3, TraduireCle("SupConstVoulez-vous_interrompre_la_recherche_?7"), Caption(),
                          MB_Oui | MB_Non) == ID_Oui)
    EtatCalcul.Arret = true;
}

void TFicheSolutioneur::CheckBoxFractionnerFixesClick() {
  if (TParametresUtilisateur* u = ParametresUtilisateur())
    u->ModifierCoursFixesSurDomaineTravail(CheckBoxFractionnerFixes->Checked());
}

void TFicheSolutioneur::ActualiserSurTimer() {
  ++ticks_;
  if (ticks_ % TicksParMinute == 0) LabelTemps->SetCaption(TexteTempsEcoule(ticks_));
}

void TFicheSolutioneur::FormCloseQuery(bool& fermer) { fermer = !enCours_; }

void OuvrirSolutioneur() {
  if (FicheSolutioneur) return;
  auto* brut = new TFicheSolutioneur(Application);
  AppliquerDonneesSkin(brut, 1);
  const std::unique_ptr<TFicheSolutioneur, void (*)(TFicheSolutioneur*)> fiche(
      brut, [](TFicheSolutioneur* f) { f->Free(); });
  fiche->ShowModal();
}

/*
 * Drives the search for solutions to the courses in failure from a modal window. The launch
 * handler calls ResoudreEchecs directly and stays inside it until the search ends; meanwhile
 * ProgressionResolution recounts the courses and redraws the figures, the timer advances the
 * elapsed time, and the interrupt button raises a stop flag. enCours_ marks that period and blocks
 * a second launch and the closing of the window. total_ holds the failures at the start of a run,
 * from which the solved ones are deduced. The controls change state through AppliquerEtape, for
 * the prepared, running and finished steps.
 */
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
#include "viewmodel/courses/EtatSolutioneur.h"
#include "screens/courses/EcrCalcu.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/FichesCalcul.h"
#include "screens/courses/GenresControlesCours.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"

// The window currently open, or null: set at the end of the constructor, cleared by the
// destructor, and tested by OuvrirSolutioneur so that a second window is not opened.
TFicheSolutioneur* FicheSolutioneur = nullptr;

namespace {

constexpr Integer LargeurClient = 460, HauteurClient = 330;
// In milliseconds. TicksParMinute depends on it, 30 ticks of 2000 ms making one minute, so the two
// must change together.
constexpr Cardinal IntervalleMinuterie = 2000;
// Ticks of the clock in a minute.
constexpr Integer TicksParMinute = 30;

// The counts of the failures, the solutions found and the courses without
// one on their colours (the code colours them), the pass and its gauge,
// the time, two free lines; the two boxes; the buttons follow.
constexpr Integer x0 = 14, xn = 300, LargeurLigne = LargeurClient - 16 - 2 * x0;
// Positions of entries with a Parent count from that panel's corner. LargeurLigne is 460 - 16 - 28
// = 416, which leaves 14 pixels on each side of the 444-pixel panel.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneauArrondiSkin, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, PanelVisu)), .X = 8, .Y = 8,
     .L = LargeurClient - 16, .H = 220},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, LabelEchecs)), .Parent = "PanelVisu", .X = x0,
     .Y = 14, .L = 280, .H = 17, .Legende = "EcrSolutEchecAResoudre"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, PanelEchecs)), .Parent = "PanelVisu", .X = xn,
     .Y = 12, .L = 70, .H = 20, .Texte = "0"},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, LabelSolution)), .Parent = "PanelVisu", .X = x0,
     .Y = 40, .L = 280, .H = 17, .Legende = "EcrSolutSolutionsTrouvees"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, PanelSolution)), .Parent = "PanelVisu", .X = xn,
     .Y = 38, .L = 70, .H = 20, .Texte = "0"},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, LabelSansSolution)), .Parent = "PanelVisu",
     .X = x0, .Y = 66, .L = 280, .H = 17, .Legende = "EcrSolutCoursSansSolution"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, PanelSansSolution)), .Parent = "PanelVisu", .X = xn,
     .Y = 64, .L = 70, .H = 20, .Texte = "0"},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, Label4)), .Parent = "PanelVisu", .X = x0,
     .Y = 96, .L = 110, .H = 17, .Legende = "EcrSolutCoursTraites"},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, LabelPasse)), .Parent = "PanelVisu",
     .X = x0 + 110, .Y = 96, .L = 140, .H = 17, .Texte = " :"},
    {.Genre = kJaugeLibelles, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, JaugeEchecs)), .Parent = "PanelVisu", .X = x0,
     .Y = 116, .L = LargeurLigne, .H = 20},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, LibelleTemps)), .Parent = "PanelVisu", .X = x0,
     .Y = 144, .L = 150, .H = 17, .Legende = "SupConstTemps_écoulé_:6"},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, LabelTemps)), .Parent = "PanelVisu",
     .X = x0 + 150, .Y = 144, .L = 120, .H = 17},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, Label1)), .Parent = "PanelVisu", .X = x0,
     .Y = 170, .L = LargeurLigne, .H = 17, .Option = taCenter},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheSolutioneur, Label2)), .Parent = "PanelVisu", .X = x0,
     .Y = 192, .L = LargeurLigne, .H = 17, .Option = taCenter},
    {.Genre = kCaseSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueSolutioneur, TFicheSolutioneur, CheckBoxFractionnerFixes)),
     .X = 12, .Y = 236, .L = LargeurClient - 24, .H = 18, .Legende = "EcrCalcuEcrSolutFractionnerCoursFixes"},
    {.Genre = kCaseSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueSolutioneur, TFicheSolutioneur, CheckInit)), .X = 12,
     .Y = 258, .L = LargeurClient - 24, .H = 18, .Legende = "SupConstRéinitialiser_la_famille_des_cours_dépla8"},
};

// From the right: close, interrupt; the launch fills the row's left.
const TDescriptionControle kBoutons[] = {
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueSolutioneur, TFicheSolutioneur, BtnFermer)),
     .Y = HauteurClient - 33, .L = 90, .H = 26, .Legende = "SupConstFermer"},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueSolutioneur, TFicheSolutioneur, BtnInterrompre)),
     .Y = HauteurClient - 33, .L = 100, .H = 26, .Legende = "SupConstInterrompre1"},
};

// A failure the solver looks at: a simple or child course in failure,
// visible and extracted, with potential weeks in the modifiable weeks.
bool EchecAResoudre(const TypeCours& c, const TypeDomaineHebdomadaire& modifiables) {
  // The product of the two week sets is their intersection: a failed course whose potential weeks
  // are 3 to 5 is left out when only weeks 6 to 10 are modifiable. CompterEchecsRestants relies on
  // this test for both of its counts.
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

  controles_.Construire(kControles);
  ConstruireDeDroiteAGauche(controles_, kBoutons, LargeurClient - 8, 8);
  // Built after the other two buttons because its width comes from the interrupt button's
  // position: with that one at 254, the launch spans 8 to 246 and leaves an 8-pixel gap.
  const TDescriptionControle lancer[] = {
      {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueSolutioneur, TFicheSolutioneur, BtnLancer)), .X = 8,
       .Y = HauteurClient - 33, .L = BtnInterrompre->Left() - 16, .H = 26,
       .Legende = "EcrSolutLancerRechercheSolutions"}};
  controles_.Construire(lancer);
  PanelVisu->SetRayonCourbure(7);
  const std::pair<TPanel*, TColor> nombres[] = {
      {PanelEchecs, clRed}, {PanelSolution, TColor(0x90EE90)}, {PanelSansSolution, clFuchsia}};
  for (const auto& [nombre, couleur] : nombres) nombre->SetColor(couleur);
  BtnFermer->Cancel = true;
  BtnFermer->ModalResult = mrCancel;
  BtnInterrompre->SetEnabled(false);
  BtnInterrompre->OnClick = [this](TObject*) { BtnInterrompreClick(); };
  BtnLancer->SetDefault(true);
  BtnLancer->OnClick = [this](TObject*) { BtnLancerClick(); };

  // A fallback, used when ServicesFicheCalcul offers no shared timer; it stays stopped until a
  // launch.
  Minuterie = new TTimer(this);
  Minuterie->SetEnabled(false);
  Minuterie->SetInterval(IntervalleMinuterie);
  OnCloseQuery = [this](TObject*, bool& fermer) { FormCloseQuery(fermer); };
  FicheSolutioneur = this;
}

TFicheSolutioneur::~TFicheSolutioneur() {
  // Cleared only if it still points here, so that destroying one window does not erase the pointer
  // to another.
  if (FicheSolutioneur == this) FicheSolutioneur = nullptr;
}

void TFicheSolutioneur::DoShow() {
  SetCaption("  " + TraduireCle("EcrSolutRechercheSolutionEchecs"));
  MasquerFicheCours();
  // The labels are emptied before PreparerResolution, which may write the "no failure" message
  // into Label1.
  Label1->SetCaption("");
  Label2->SetCaption("");
  LabelTemps->SetCaption("");
  LabelPasse->SetCaption(" :");
  PreparerResolution();
  // Attached after PreparerResolution, so that at the first showing, filling the box from the
  // user's setting cannot trigger the handler that saves it.
  CheckBoxFractionnerFixes->OnClick = [this](TObject*) { CheckBoxFractionnerFixesClick(); };
  TQSSkinFormArrondie::DoShow();
}

// Without a course table the count is 0, and the window shows the same message as when no course
// is in failure.
void TFicheSolutioneur::PreparerResolution() {
  const Integer n = TableCours() ? CompterEchecs() : 0;
  total_ = n;
  // The box as the user's setting says.
  const TParametresUtilisateur* u = ParametresUtilisateur();
  AppliquerEtape({.Etape = TEtapeSolutioneur::Preparee,
                  .Echecs = n,
                  .FractionnerFixes = u && u->Valeurs().CoursFixesSurDomaineTravail,
                  .Reinitialiser = CheckInit->Checked()});
  JaugeEchecs->LibelleMax()->SetVisible(n > 0);
  if (n == 0) Label1->SetCaption(TraduireCle("SupOptimAucunCoursEnEchec"));
  // With 12 failures this shows 12 left, none solved, none without solution, and a gauge at 0 out
  // of 12.
  AfficherCompteursResolution(n, n, 0, n, 0);
}

// The solved courses are not counted but deduced: of 20 failures, with 12 left and 3 without
// solution, 5 are shown as solved. The gauge has its own scale, since a pass may cover another
// number of courses than total. Repaint draws at once, because this also runs in the middle of the
// search.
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

// Splits the courses still in failure: those not yet examined go to restants, those examined but
// still failed to sansSolution. A solved course is no longer in failure and enters neither count,
// which is what lets the display deduce it by subtraction. Both results are zero without a course
// table.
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
  // Zero done out of a non-empty total marks the start of a pass. passe_ starts at 0 at the
  // launch, so the first such call makes it 1.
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
  // Read before the running step is applied, because that step's data does not carry the state of
  // this box.
  EtatCalcul.ReinitialisationDeplacesDemandee = CheckInit->Checked();
  AppliquerEtape({.Etape = TEtapeSolutioneur::EnCours, .FractionnerFixes = CheckBoxFractionnerFixes->Checked()});
  Label1->SetCaption("");
  Label2->SetCaption("");
  passe_ = 0;
  LabelPasse->SetCaption(TextePasse(1));
  LabelTemps->SetCaption(TraduireCle("SupConst0mn1"));
  ticks_ = 0;
  // The shared timer of the long runs when there is one.
  TTimer* minuterie = ServicesFicheCalcul.MinuteriePartagee();
  if (!minuterie) minuterie = Minuterie;
  // Set again even though the constructor did so for the window's own timer: the shared one may
  // run at another pace, and the minutes are counted in ticks of this length.
  minuterie->SetInterval(IntervalleMinuterie);
  minuterie->SetOnTimer([this](TObject*) { ActualiserSurTimer(); });
  minuterie->SetEnabled(true);
  enCours_ = true;
  NouveauCalcul();
  {
    // The clean-up sits in a destructor so that it also runs if the search throws. Otherwise the
    // window could no longer be closed, and a shared timer would keep a handler pointing to this
    // window.
    struct TFin {
      TFicheSolutioneur* f;
      TTimer* minuterie;
      ~TFin() {
        f->enCours_ = false;
        minuterie->SetEnabled(false);
        minuterie->SetOnTimer(nullptr);
        f->AppliquerEtape({.Etape = TEtapeSolutioneur::Terminee,
                           .FractionnerFixes = f->CheckBoxFractionnerFixes->Checked(),
                           .Reinitialiser = f->CheckInit->Checked()});
      }
    } fin{this, minuterie};
    EtatCalcul.InterruptionDemandee = false;
    if (TableCours()) {
      // A previous run may have left no failure, or the window may have opened without any; the
      // table is then counted afresh.
      if (total_ == 0) total_ = CompterEchecs();
      EtatResolution.NombreEchecs = total_;
      ResoudreEchecs(0, 0);
      RecalculerCumulsFamille();
    }
  }
  Integer restants = 0, sansSolution = 0;
  CompterEchecsRestants(restants, sansSolution);
  // The gauge is shown full at the end, even when the search was interrupted.
  AfficherCompteursResolution(total_, restants, sansSolution, JaugeEchecs->MaxValue(), JaugeEchecs->MaxValue());
  Label1->SetCaption(TraduireCle("EcrSolutRechercheTerminee"));
  // Both kinds of remaining failure count here: 12 left and 3 without solution are reported as 15,
  // which is also the total the next launch starts from.
  Label2->SetCaption(TexteResultatResolution(restants + sansSolution));
  // The next launch starts from the failures left.
  total_ = restants + sansSolution;
  RafraichirAffichageCourant(true, true, false, 0);
  MasquerFicheCours();
}

void TFicheSolutioneur::AppliquerEtape(const TDonneesSolutioneur& d) {
  TVueSolutioneur vue;
  ReglerVueSolutioneur(d, vue);
  // What the step enables first, then the rest: the focus of a control it
  // disables moves to one already enabled (the interrupt button at the
  // launch, the launch at the end).
  TVueSolutioneur ouverts = vue;
  // In this first pass a control that the step disables gets a default state instead, so that only
  // the second pass disables it. The two calls below must keep their order.
  for (TEtatControle* e : {&ouverts.BtnLancer, &ouverts.BtnInterrompre, &ouverts.BtnFermer,
                           &ouverts.CheckBoxFractionnerFixes, &ouverts.CheckInit})
    if (!e->Actif) *e = TEtatControle{};
  controles_.Appliquer(ouverts);
  controles_.Appliquer(vue);
}

// Only raises the flag: the window stays in its running step until ResoudreEchecs returns. Any
// answer other than yes lets the search go on.
void TFicheSolutioneur::BtnInterrompreClick() {
  if (AfficherMessageHook(3, TraduireCle("SupConstVoulez-vous_interrompre_la_recherche_?7"), Caption(),
                          MB_Oui | MB_Non) == ID_Oui)
    EtatCalcul.Arret = true;
}

// Saved at the click rather than at the launch, so the choice is kept even if no search is run.
void TFicheSolutioneur::CheckBoxFractionnerFixesClick() {
  if (TParametresUtilisateur* u = ParametresUtilisateur())
    u->ModifierCoursFixesSurDomaineTravail(CheckBoxFractionnerFixes->Checked());
}

void TFicheSolutioneur::ActualiserSurTimer() {
  ++ticks_;
  // The text changes only on whole minutes: it keeps the launch's text until tick 30, then changes
  // again at tick 60. TexteTempsEcoule receives ticks, not minutes.
  if (ticks_ % TicksParMinute == 0) LabelTemps->SetCaption(TexteTempsEcoule(ticks_));
}

// Closing is refused during a run because BtnLancerClick is still executing and uses the window's
// controls once the search returns.
void TFicheSolutioneur::FormCloseQuery(bool& fermer) { fermer = !enCours_; }

void OuvrirSolutioneur() {
  if (FicheSolutioneur) return;
  auto* brut = new TFicheSolutioneur(Application);
  AppliquerDonneesSkin(brut, 1);
  // The deleter calls Free when the function is left, even by an exception; the destructor then
  // resets FicheSolutioneur, which allows the next opening.
  const std::unique_ptr<TFicheSolutioneur, void (*)(TFicheSolutioneur*)> fiche(
      brut, [](TFicheSolutioneur* f) { f->Free(); });
  fiche->ShowModal();
}

/*
 * Runs the modal window from which the automatic placement of courses is launched, followed and
 * stopped. OuvrirFicheCalcul publishes the window in FicheCalcul before showing it, so that a run
 * can report its counters, solver passes and progress to it. Two static tables describe the
 * controls; the constructor builds them before it touches a member pointer. One state byte, etat_,
 * moves from idle to placement to solver pass and back, and the buttons, the gauge and the refusal
 * to close are derived from it. A tab's settings frame is created on activation and freed when
 * another replaces it.
 */
#include "screens/courses/EcrCalcu.h"

#include <memory>

#include "containers/EnsembleNumeros.h"
#include "containers/TableIndices.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "display/AffichageZV.h"
#include "display/Composition.h"
#include "framework/JeuxCouleurs.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "placement/SupCalcu.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "screens/courses/CommandesSelectionCours.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/FichesCalcul.h"
#include "screens/courses/GenresControlesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/lists/TriCours.h"

TServicesFicheCalcul ServicesFicheCalcul;
TFicheCalcul* FicheCalcul = nullptr;

namespace {

// The settings frames are those of the settings window: their tab area is
// about as large.
constexpr Integer LargeurClient = 776, HauteurClient = 700;
// These heights stack inside PanelCriteres, which is 660 high (700 - 40): the results box starts
// at 30 + 434 + 6 = 470 and ends at 620, and the reset box runs from 626 to 644. The buttons lie
// below, from 667 to 693. Raising one height means checking the whole column.
constexpr Integer HauteurOnglets = 30, HauteurPanelOnglet = 434, HauteurResultats = 150;
// The light green of the placed hours.
constexpr TColor VertClair = TColor(0x90EE90);

// The four tabs, in order (the last one is the active one).
struct TOngletCalcul {
  const char* Cle;
  // A translation key, not a text: the table is constexpr, so CreerOnglets translates it when the
  // window is built.
  const char* Libelle;
  // Handed by name to ServicesFicheCalcul.CreerCadreParametres when the tab is activated. A name
  // the provider does not know gives no frame, and the rounded panel then stays empty.
  const char* Classe;
};
constexpr TOngletCalcul OngletsCalcul[] = {
    {"ParamPauseDej", Q_CLE_TRADUCTION("SupConstPause_déjeuner3"), "TFicheParametreEtablissementPauseDejeuner"},
    {"ParamSite", Q_CLE_TRADUCTION("SupConstSites"), "TFicheParametreEtablissementSites"},
    {"ParamIntercours", Q_CLE_TRADUCTION("EcrFicheCoursIntercours"), "TFicheParametresListeIntercours"},
    {"Preference", Q_CLE_TRADUCTION("SupConstPlacement"), "TFichePreferencePlacement"},
};

const TGenreControle GenreOnglets{&CreerControleCours<TQSControleOngletsEtAffichages>};

// The criteria: the tabs and their panel (its rounded panel placed by
// PanelOngletResize), the results box (the counters under their headings,
// the gauges), the reset box; the buttons follow (kBoutons).
constexpr Integer yResultats = HauteurOnglets + HauteurPanelOnglet + 6;
// Rows from the top of the client area, under the caption band, so that
// the second gauge row and its counter fit the box.
constexpr Integer x0 = 10, x1 = 170, pas = 136, y0 = 6, ligne = 22, yJauges = y0 + 3 * ligne + 6;
// 3 * 136 + 120 - 160 = 368, so a gauge starting at x1 = 170 ends at 538. The labels to its right
// start at 170 + 408 - 30 = 548, which leaves ten pixels between them.
constexpr Integer LargeurJauge = 3 * pas + 120 - 160;
// Parents are given by name, and each one used here is described in an earlier row than its
// children; keep that order when adding a control.
const TDescriptionControle kControles[] = {
    {.Genre = kPanneauSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalcul, TFicheCalcul, PanelCriteres)), .L = LargeurClient,
     .H = HauteurClient - 40},
    {.Genre = kOngletsEtAffichages, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, ControleOnglets)), .Parent = "PanelCriteres",
     .L = LargeurClient, .H = HauteurOnglets},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, PanelOnglet)), .Parent = "PanelCriteres",
     .Y = HauteurOnglets, .L = LargeurClient, .H = HauteurPanelOnglet, .Option = 1},
    {.Genre = kPanneauArrondiSkin, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalcul, TFicheCalcul, SkinPanelArrondi)),
     .Parent = "PanelOnglet"},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, PanelResultats)), .Parent = "PanelCriteres", .X = 8,
     .Y = yResultats, .L = LargeurClient - 16, .H = HauteurResultats},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, Label6)), .Parent = "PanelResultats", .X = x1,
     .Y = y0, .L = 120, .H = 17, .Legende = "SupConstEn_échec3", .Option = taRightJustify},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, Label7)), .Parent = "PanelResultats", .X = x1 + pas,
     .Y = y0, .L = 120, .H = 17, .Legende = "SupConstVerrouillés2", .Option = taRightJustify},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, Label8)), .Parent = "PanelResultats",
     .X = x1 + 2 * pas, .Y = y0, .L = 120, .H = 17, .Legende = "SupConstPlacés2", .Option = taRightJustify},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, Label9)), .Parent = "PanelResultats",
     .X = x1 + 3 * pas, .Y = y0, .L = 120, .H = 17, .Legende = "EcrCalcuReste", .Option = taRightJustify},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, Label2)), .Parent = "PanelResultats", .X = x0,
     .Y = y0 + ligne, .L = 150, .H = 17, .Legende = "EcrCalcuExtraits"},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, Label5)), .Parent = "PanelResultats", .X = x0,
     .Y = y0 + 2 * ligne, .L = 150, .H = 17, .Legende = "SupConstTotal_:3"},
    // The counters, each right-aligned on its colour (the code colours them).
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, LabEchecsExt)), .Parent = "PanelResultats", .X = x1,
     .Y = y0 + ligne, .L = 120, .H = 17, .Legende = "EcrCalcuCalcul", .Option = taRightJustify},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, LabEchecsTot)), .Parent = "PanelResultats", .X = x1,
     .Y = y0 + 2 * ligne, .L = 120, .H = 17, .Legende = "EcrCalcuCalcul", .Option = taRightJustify},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, LabVerrousExt)), .Parent = "PanelResultats",
     .X = x1 + pas, .Y = y0 + ligne, .L = 120, .H = 17, .Legende = "EcrCalcuCalcul", .Option = taRightJustify},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, LabVerrousTot)), .Parent = "PanelResultats",
     .X = x1 + pas, .Y = y0 + 2 * ligne, .L = 120, .H = 17, .Legende = "EcrCalcuCalcul", .Option = taRightJustify},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, LabPosesExt)), .Parent = "PanelResultats",
     .X = x1 + 2 * pas, .Y = y0 + ligne, .L = 120, .H = 17, .Legende = "EcrCalcuCalcul", .Option = taRightJustify},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, LabPosesTot)), .Parent = "PanelResultats",
     .X = x1 + 2 * pas, .Y = y0 + 2 * ligne, .L = 120, .H = 17, .Legende = "EcrCalcuCalcul", .Option = taRightJustify},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, LabResteExt)), .Parent = "PanelResultats",
     .X = x1 + 3 * pas, .Y = y0 + ligne, .L = 120, .H = 17, .Legende = "EcrCalcuCalcul", .Option = taRightJustify},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, LabResteTot)), .Parent = "PanelResultats",
     .X = x1 + 3 * pas, .Y = y0 + 2 * ligne, .L = 120, .H = 17, .Legende = "EcrCalcuCalcul", .Option = taRightJustify},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, LabelPlacement)), .Parent = "PanelResultats",
     .X = x0, .Y = yJauges, .L = 150, .H = 17, .Legende = "EcrCalcuPlacementCours"},
    {.Genre = kJauge, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, GaugeCalculateur)), .Parent = "PanelResultats", .X = x1,
     .Y = yJauges, .L = LargeurJauge, .H = 16},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalcul, TFicheCalcul, LabelResolution)),
     .Parent = "PanelResultats", .X = x0, .Y = yJauges + ligne, .L = 150, .H = 17, .Legende = "EcrCalcuResolution"},
    {.Genre = kJauge, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalcul, TFicheCalcul, JaugeResolution)),
     .Parent = "PanelResultats", .X = x1, .Y = yJauges + ligne, .L = LargeurJauge, .H = 16},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalcul, TFicheCalcul, Coursreclasser)),
     .Parent = "PanelResultats", .X = x1 + 3 * pas - 30, .Y = yJauges, .L = 150, .H = 17,
     .Legende = "EcrCalcuCoursReclasser", .Option = taRightJustify},
    {.Genre = kLibelleFixe, .Nom = SansNom(Q_MEMBRE(TFicheCalcul, CaptionAReclasser)), .Parent = "PanelResultats",
     .X = x1 + 3 * pas - 30, .Y = yJauges + ligne, .L = 150, .H = 17, .Option = taRightJustify},
    {.Genre = kCaseSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalcul, TFicheCalcul, CheckInit)), .Parent = "PanelCriteres",
     .X = 12, .Y = yResultats + HauteurResultats + 6, .L = LargeurClient - 24, .H = 18,
     .Legende = "SupConstRéinitialiser_la_famille_des_cours_dépla8"},
};

// From the right: close, stop, launch.
const TDescriptionControle kBoutons[] = {
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalcul, TFicheCalcul, BoutonAnnuler)), .Y = HauteurClient - 33,
     .L = 110, .H = 26, .Legende = "SupConstFermer1"},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalcul, TFicheCalcul, BoutonAbandonner)),
     .Y = HauteurClient - 33, .L = 150, .H = 26, .Legende = "SupConstArrêter_le_calcul4"},
    {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueCalcul, TFicheCalcul, BoutonLancerCalcul)),
     .Y = HauteurClient - 33, .L = 150, .H = 26, .Legende = "SupConstLancer_le_calcul3"},
};

}  // namespace

// --- the tabs --------------------------------------------------------------------------------

TOngletPreferenceCalculateur::TOngletPreferenceCalculateur(TOnglets* collection, const std::string& cle)
    : TOnglet(collection, cle) {
  // The group asks the tab itself through this callback, and the tab control asks through
  // OnQueryPageActivate; both end in RequeteActivation, so the two ways of changing tab follow the
  // same rule.
  SurDemandeActivation = RequeteActivation;
}

// The first two parameters are ignored, which is why ControleOngletsQueryPageActivate can pass
// nullptr for the object. A refusal also raises DS_Annule in the shared entry flags, so a refused
// click is what asks the pending in-place entry to cancel.
void TOngletPreferenceCalculateur::RequeteActivation(TObjetAffichage*, bool, bool& autorise) {
  autorise = true;
  if (CrochetSaisieEnPlaceEnCours()) {
    DrapeauxSaisie |= DS_Annule;
    autorise = false;
  }
}

// --- the window --------------------------------------------------------------------------------

TFicheCalcul::TFicheCalcul(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetPosition(poScreenCenter);
  SetClientWidth(LargeurClient);
  SetClientHeight(HauteurClient);
  SetCaption(TraduireCle("EcrCalcuTitreFenetre"));

  // Fills the member pointers named in the tables. They are nullptr until then, so everything
  // below that dereferences a control has to stay after these two calls.
  controles_.Construire(kControles);
  ConstruireDeDroiteAGauche(controles_, kBoutons, LargeurClient - 8, 8);

  ControleOnglets->CouleurNonSelectionne = clSilver;
  ControleOnglets->Chevauchement = 0;
  ControleOnglets->SetHauteurOnglet(22);
  ControleOnglets->RayonCourbure = 7;
  ControleOnglets->MargeTexte = 6;
  ControleOnglets->OnQueryPageActivate = [this](TObject*, IObjetAffichage*, bool& autorise) {
    ControleOngletsQueryPageActivate(autorise);
  };
  ControleOnglets->OnPageActivate = [this](TObject*, IObjetAffichage* o) { ControleOngletsPageActivate(o); };
  SkinPanelArrondi->SetRayonCourbure(7);
  PanelOnglet->OnResize = [this](TObject*) { PanelOngletResize(); };
  // Called once by hand because the panel got its size from the table before the OnResize handler
  // was attached. No frame exists yet, so just the rounded panel is placed.
  PanelOngletResize();
  PanelResultats->SetCaption(TraduireCle("EcrCalcuEnCours"));
  const std::pair<TLabel*, TColor> compteurs[] = {
      {LabEchecsExt, clWhite},     {LabEchecsTot, clWhite},     {LabVerrousExt, clSilver}, {LabVerrousTot, clSilver},
      {LabPosesExt, VertClair},    {LabPosesTot, VertClair},    {LabResteExt, clWhite},    {LabResteTot, clWhite}};
  for (const auto& [compteur, couleur] : compteurs) {
    compteur->SetTransparent(false);
    compteur->SetColor(couleur);
  }
  JaugeResolution->SetQSCouleur(clRed);
  CaptionAReclasser->SetTransparent(false);
  CaptionAReclasser->SetColor(clBtnFace);

  BoutonAnnuler->Cancel = true;
  BoutonAnnuler->ModalResult = mrCancel;
  BoutonAbandonner->ModalResult = mrAbort;
  // Sets the buttons for the idle state before the first count; lancable_ is still at its default
  // of true, and InitialiserCompteurs settles it when the window is shown.
  AppliquerEtatCalcul(false);
  BoutonAbandonner->OnClick = [this](TObject*) { BoutonAbandonnerClick(); };
  BoutonLancerCalcul->OnClick = [this](TObject*) { BoutonLancerCalculClick(); };

  CreerOnglets();
  OnCloseQuery = [this](TObject*, bool& fermer) { FormCloseQuery(fermer); };
}

TFicheCalcul::~TFicheCalcul() {
  // The tab control lets go of the tabs first, since they belong to groupe_, which is deleted
  // below; the other order would leave it pointing at destroyed tabs.
  ControleOnglets->AffecterOnglets(nullptr);
  if (cadre_) {
    TQSSkinFrame* c = cadre_;
    // Cleared before the frame is freed, so that a resize arriving during the destruction finds no
    // frame in PanelOngletResize.
    cadre_ = nullptr;
    c->Free();
  }
  delete groupe_;
  // The deleter in OuvrirFicheCalcul has already cleared the pointer; this covers a window
  // destroyed in another way, and the comparison keeps it from clearing the pointer to a different
  // window.
  if (FicheCalcul == this) FicheCalcul = nullptr;
}

void TFicheCalcul::CreerOnglets() {
  groupe_ = new TGroupeDeTravailZV("PRNCP");
  // The mouse colour set is the fallback; the set of skin data 1 replaces it when that skin is
  // there. The same set colours the group and the panel behind the tabs, so that they match.
  TJeuxCouleurs jeu = JeuCouleurs(JeuCouleursSouris);
  if (TQSbsSkinData* donnees = DonneesSkin(1)) jeu = donnees->SkinJeuxCouleurs();
  groupe_->SetJeuxCouleurs(jeu);
  for (const TOngletCalcul& o : OngletsCalcul) {
    auto* onglet = new TOngletPreferenceCalculateur(groupe_->Onglets(), o.Cle);
    onglet->SetLibelle(TraduireCle(o.Libelle));
    onglet->ClasseCadre = o.Classe;
    onglet->Activer(false, 0);
  }
  PanelOnglet->SetColor(jeu.Couleurs[3]);
}

void TFicheCalcul::SetModeResultats(bool) {
  // Only the window as it opens is offered: the counters shown, the
  // launch enabled by the count.
}

void TFicheCalcul::DoShow() {
  // Read before the card is hidden: asked afterwards, the answer would be lost and DoHide could
  // not tell whether to open the card again.
  ficheCoursVisible_ = FicheCoursVisible();
  MasquerFicheCours();
  etat_ = EtatInactif;
  if (Screen) curseur_ = Screen->Cursor();
  AppliquerResolution(0);
  // The weeks counted are the modifiable ones at the time of showing. They are kept in domaine_,
  // and later recounts use that copy until InitialiserCompteurs is called again.
  InitialiserCompteurs(ParametresTraitement()->DomaineModifiable(true));
  ControleOnglets->AffecterOnglets(groupe_->Onglets());
  // Attaching the tabs may already have activated one through OnPageActivate; the test keeps a
  // second frame from being created. With no active tab the cast in the handler yields null and no
  // frame is made.
  if (!cadre_) ControleOngletsPageActivate(groupe_->Onglets()->Actif());
  TQSSkinFormArrondie::DoShow();
}

void TFicheCalcul::DoHide() {
  TQSSkinFormArrondie::DoHide();
  if (ficheCoursVisible_) OuvrirFicheCours(DonneesFicheCoursCourante(), false);
}

// CalculEnCours is true for a plain placement and for a solver pass alike, so both keep the window
// open. Freeing it during a run would destroy the object whose launch handler is still executing.
void TFicheCalcul::FormCloseQuery(bool& fermer) { fermer = !CalculEnCours(); }

void TFicheCalcul::ControleOngletsQueryPageActivate(bool& autorise) {
  TOngletPreferenceCalculateur::RequeteActivation(nullptr, true, autorise);
}

// Swaps the settings frame in a fixed order: the old one is detached and cadre_ cleared, the new
// one is created, sized, parented and shown, and the old one is freed last. An object that is not
// a tab of this window, or a null one, leaves the panel without a frame.
void TFicheCalcul::ControleOngletsPageActivate(IObjetAffichage* objet) {
  TQSSkinFrame* ancien = cadre_;
  if (ancien) ancien->SetParent(nullptr);
  cadre_ = nullptr;
  if (auto* onglet = dynamic_cast<TOngletPreferenceCalculateur*>(objet)) {
    if (TQSSkinFrame* c = ServicesFicheCalcul.CreerCadreParametres(onglet->ClasseCadre, this)) {
      // The window owns the frame, and the previous frame may still be alive under the same owner;
      // without a name, two frames of one class cannot clash.
      c->SetName("");
      c->SetVisible(false);
      // The frame fills the rounded panel, measured in it before it is put
      // in it.
      c->SetBounds(0, 0, SkinPanelArrondi->Width(), SkinPanelArrondi->Height());
      c->SetParent(SkinPanelArrondi);
      c->SetVisible(true);
      cadre_ = c;
    }
  }
  if (ancien) ancien->Free();
}

void TFicheCalcul::PanelOngletResize() {
  // The rounded panel within its tab panel's outer size, 8 from its sides and
  // bottom; the chosen tab's frame, while there is one, fills it.
  SkinPanelArrondi->SetBounds(8, 0, PanelOnglet->Width() - 16, PanelOnglet->Height() - 8);
  if (cadre_) cadre_->SetBounds(0, 0, SkinPanelArrondi->Width(), SkinPanelArrondi->Height());
}

// --- counters ------------------------------------------------------------------------------

void TFicheCalcul::InitialiserCompteurs(const TypeDomaineHebdomadaire& domaine) {
  domaine_ = domaine;
  changements_ = 0;
  // Both conditions matter for the launch: the count must report extracted courses, and their
  // total must not be zero. changements_ was reset just above, so the AfficherCompteurs call below
  // shows this count without repeating it.
  const bool extraits = CompterHeures(domaine_, compteurs_);
  lancable_ = extraits && compteurs_.TotalExtraits != 0;
  AppliquerEtatCalcul(CheckInit->Checked());
  AfficherCompteurs();
}

// Recounting is put off until a display is asked for: a hundred calls to SignalerCoursModifie
// between two displays cost one CompterHeures. The recount refreshes the figures but leaves
// lancable_ as InitialiserCompteurs set it.
void TFicheCalcul::AfficherCompteurs() {
  if (changements_ > 0) {
    CompterHeures(domaine_, compteurs_);
    changements_ = 0;
  }
  GaugeCalculateur->SetMinValue(0);
  GaugeCalculateur->SetMaxValue(compteurs_.TotalExtraits);
  // The gauge shows the extracted total less what is not placed: with a total of 40 of which 12 is
  // unplaced, it stands at 28 out of 40.
  GaugeCalculateur->SetValue(compteurs_.TotalExtraits - compteurs_.Extraits[EC_NonPlace]);
  const std::array<std::string, 8> textes = TextesCompteursCalcul(compteurs_);
  // The order has to follow that of the texts: failures, locked, placed, remaining, with the
  // extracted figure before the total in each pair. A swap here would put a right number under a
  // wrong heading.
  TLabel* const labels[8] = {LabEchecsExt,  LabEchecsTot, LabVerrousExt, LabVerrousTot,
                             LabPosesExt,   LabPosesTot,  LabResteExt,   LabResteTot};
  for (int i = 0; i < 8; ++i) labels[i]->SetCaption(textes[std::size_t(i)]);
  Repaint();
}

// --- a solver pass within the run ----------------------------------------------------------------

void TFicheCalcul::SetPasseResoluteur(bool passe) {
  // Repeating the current state does nothing. This matters at the start, where a second call would
  // save the waiting cursor over the real one and restart the clock.
  if (passe == (etat_ == EtatPasseResoluteur)) return;
  if (passe) {
    etat_ = EtatPasseResoluteur;
    Coursreclasser->Font()->SetColor(clRed);
    CaptionAReclasser->Font()->SetColor(clRed);
    CaptionAReclasser->SetColor(clBtnFace);
    CaptionAReclasser->SetCaption("");
    if (Screen) {
      curseur_ = Screen->Cursor();
      Screen->SetCursor(crAppStart);
    }
    debutPasse_ = GetTickCount();
    // The gauge counts the milliseconds from the start of the pass; the
    // wrap of the tick count only shortens its end.
    JaugeResolution->SetMinValue(0);
    // The subtraction turns the end given by MaximumJaugeResolution into a duration, as the gauge
    // counts from zero: a start at 5000 and an end at 65000 give a maximum of 60000.
    JaugeResolution->SetMaxValue(Integer(MaximumJaugeResolution(debutPasse_) - debutPasse_));
    JaugeResolution->SetValue(0);
    // Shown only once the pass lasts.
    AppliquerResolution(0);
  } else {
    // etat_ is EtatPasseResoluteur at this point, which counts as running, so the window goes back
    // to EtatPlacement. The end of a pass is not the end of the run; SetCalculEnCours(false) is
    // what makes the window idle.
    etat_ = CalculEnCours() ? EtatPlacement : etat_;
    Coursreclasser->Font()->SetColor(clBlack);
    CaptionAReclasser->Font()->SetColor(clBlack);
    CaptionAReclasser->SetCaption("0");
    if (Screen) Screen->SetCursor(curseur_);
    AppliquerResolution(0);
  }
}

bool TFicheCalcul::AvancerJaugeResolution(bool final) {
  if (final) {
    JaugeResolution->SetValue(JaugeResolution->MaxValue());
    return true;
  }
  // Unsigned subtraction gives the right duration even when the tick count wraps to zero: from
  // 4294967000 to 200 it yields 496 milliseconds.
  const Cardinal ecoule = GetTickCount() - debutPasse_;
  const Cardinal maximum = Cardinal(JaugeResolution->MaxValue());
  JaugeResolution->SetValue(Integer(ecoule < maximum ? ecoule : maximum));
  // Asked again until the gauge appears; from then on the view is left alone for the rest of the
  // pass.
  if (!JaugeResolution->Visible()) AppliquerResolution(ecoule);
  return ecoule >= maximum;
}

void TFicheCalcul::AfficherProgressionPasses(Integer atteinte, Integer nombre) {
  CaptionAReclasser->SetCaption(Format("%u/%u", {Cardinal(atteinte), Cardinal(nombre)}));
}

void TFicheCalcul::AfficherReclassement(Integer restants, bool fini) {
  if (fini) {
    CaptionAReclasser->SetColor(clBtnFace);
    return;
  }
  CaptionAReclasser->SetColor(clLime);
  // The text changes on multiples of ten: it reads 30 while the count goes from 30 down to 21,
  // then 20. A count that starts at 37 leaves the previous text until it reaches 30.
  if (restants % 10 == 0) CaptionAReclasser->SetCaption(IntToStr(restants));
}

// --- launch and stop -----------------------------------------------------------------------------

void TFicheCalcul::SetCalculEnCours(bool enCours) {
  // A solver pass already counts as running, so SetCalculEnCours(true) during a pass returns here
  // and does not knock the state back to EtatPlacement.
  if (enCours == CalculEnCours()) return;
  etat_ = enCours ? EtatPlacement : EtatInactif;
  AppliquerEtatCalcul(CheckInit->Checked());
}

void TFicheCalcul::AppliquerEtatCalcul(bool reinitialiser) {
  TVueCalcul vue;
  ReglerVueCalcul(CalculEnCours(), lancable_, reinitialiser, vue);
  controles_.Appliquer(vue);
}

void TFicheCalcul::AppliquerResolution(Cardinal ecoule) {
  TVueCalcul vue;
  ReglerVueResolution(etat_ == EtatPasseResoluteur, ecoule, vue);
  controles_.Appliquer(vue);
}

void TFicheCalcul::BoutonLancerCalculClick() {
  if (CalculEnCours()) return;
  TEnsembleNumeros selection;
  // The selection is read before the run, because it is restored at the end after the courses may
  // have been placed and the list sorted.
  LireSelectionCours(selection);
  EtatCalcul.ReinitialisationDeplacesDemandee = CheckInit->Checked();
  SetCalculEnCours(true);
  coursASelectionner_ = 0;
  arretConfirme_ = false;
  // A stop asked for during the previous run would otherwise still be set and end this one at
  // once.
  EtatCalcul.InterruptionDemandee = false;
  NouveauCalcul();
  {
    // The window comes back out of the run, however the run ends.
    struct TFinCalcul {
      TFicheCalcul* f;
      ~TFinCalcul() {
        // The pass has to end first, as this restores the cursor and the label colours and returns
        // to EtatPlacement. If the window were made idle first, SetPasseResoluteur(false) would
        // find no pass and return early, leaving the waiting cursor on.
        f->SetPasseResoluteur(false);
        f->SetCalculEnCours(false);
      }
    } fin{this};
    const TParametresUtilisateur* u = ParametresUtilisateur();
    // The argument is 2 when the user's settings ask for failures to be solved in a second pass;
    // it is 0 otherwise, and also when there are no user settings.
    LancerPlacementAutomatique(u && u->Valeurs().ResoudreEchecsSecondePasse ? 2 : 0);
  }
  // The reset is asked for one run only.
  AppliquerEtatCalcul(false);
  // Forces one recount, even if no course was signalled since the last display.
  ++changements_;
  AfficherCompteurs();
  if (const Byte aFaire = Byte(TriCours.AFaire & (TriCoursCle1 | TriCoursCle2))) TrierListeCoursHook(aFaire);
  // A course designated during the run replaces the saved selection altogether; with zero the
  // user's own selection comes back.
  if (coursASelectionner_ != 0) {
    TableIndVider(selection);
    TableIndInsererTrie(coursASelectionner_, selection);
  }
  SelectionnerCours(selection, true);
  RafraichirAffichageCourant(true, true, false, 0);
  // The card stays hidden while the window is shown.
  MasquerFicheCours();
}

void TFicheCalcul::BoutonAbandonnerClick() {
  // During a solver pass there are two things to stop, so the user is asked which. Yes ends both,
  // No ends the pass alone, and Cancel or closing the question changes nothing. Outside a pass the
  // request is set directly and arretConfirme_ stays false.
  if (etat_ == EtatPasseResoluteur) {
    switch (AfficherMessageHook(3, TraduireCle("EcrCalcuConfirmArretResoluteur"), Caption(),
                                MB_Oui | MB_Non | MB_Annuler)) {
      case ID_Oui:
        // The pass and the whole calculation stop, without a second question.
        arretConfirme_ = true;
        EtatCalcul.Arret = true;
        EtatCalcul.InterruptionDemandee = true;
        break;
      case ID_Non:
        // Only the pass stops; the placement goes on.
        EtatCalcul.Arret = true;
        break;
      default:
        break;
    }
    return;
  }
  EtatCalcul.InterruptionDemandee = true;
}

// --- the command ---------------------------------------------------------------------------------

void OuvrirFicheCalcul() {
  // FicheCalcul doubles as the guard against a second window: asked again while one is open, the
  // command does nothing.
  if (FicheCalcul) return;
  auto* brut = new TFicheCalcul(Application);
  AppliquerDonneesSkin(brut, 1);
  FicheCalcul = brut;
  // The deleter runs on a normal return and on an exception out of ShowModal. It clears
  // FicheCalcul before freeing, so that nothing reached during the destruction can report to a
  // half-destroyed window.
  const std::unique_ptr<TFicheCalcul, void (*)(TFicheCalcul*)> fiche(brut, [](TFicheCalcul* f) {
    FicheCalcul = nullptr;
    f->Free();
  });
  fiche->SetModeResultats(false);
  fiche->ShowModal();
}

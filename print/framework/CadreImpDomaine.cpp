/*
 * Builds the period frame from a control table and keeps a one-row week panel in step with the
 * calendars of the base. The constructor creates the controls and connects the panel's events;
 * Initialiser then stores the callback, lists the calendars and shows the period, and LireDomaine
 * reads it back from the panel, which holds the only copy. Choosing a calendar, by the user or
 * from ChargerCalendriers, goes through the same change event. Initialiser must run before the
 * frame reports changes to its screen.
 */
#include "print/framework/CadreImpDomaine.h"

#include "data/resources/CalendriersChoix.h"
#include "data/resources/SupParametres.h"
#include "platform/qt/ExtCtrls.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/GenresSimples.h"
#include "ui/skin/dialogs/CalendriersDomaine.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace {
// The light yellow of the months band behind the weeks.
constexpr TColor CouleurFondMoisPeriode = TColor(8454143);
constexpr Integer HauteurLignePeriode = 20;
// The design width; the period takes 10 less, and Initialiser applies the same margins to the real
// width.
constexpr Integer LargeurCadre = 560;

// The panel, and in it the period 5 pixels inside the frame's width.
const TDescriptionControle kControlesDomaine[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = LargeurCadre, .H = 70},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFrameImpDomaine, PanelDomaine)), .Aligne = alClient},
    {.Genre = kObjetDomaine, .Nom = SansNom(Q_MEMBRE(TFrameImpDomaine, DomaineImp)), .Parent = "PanelDomaine", .X = 5,
     .Y = 5, .L = LargeurCadre - 10, .H = 60},
};
} // namespace

TFrameImpDomaine::TFrameImpDomaine(TComponent *owner) : TQSSkinFrame(owner) {
  TControlesNommes controles{this, TControlesNommes::TPropriete::Parent};
  // Fills PanelDomaine and DomaineImp, which are null until then, so it comes before any setting
  // of the panel.
  controles.Construire(kControlesDomaine);
  // The single row is number 1, the number used wherever the row is fetched.
  DomaineImp->SetNombreDomaines(1);
  DomaineImp->SetOptionDomaine(OdEdition);
  DomaineImp->SetOrientationBoutons(ObDroite);
  DomaineImp->SetAfficherTotal(true);
  DomaineImp->SetCellHint(true);
  if (TQSSkinCustomDomaine *ligne = DomaineImp->Domaine(1))
    ligne->CouleurFondMois = CouleurFondMoisPeriode;
  // The handlers hold this frame's address, so the panel must not raise events after the frame is
  // gone.
  DomaineImp->SurAccederInfoFantome = [this](TObject *s, Integer k) {
    return DomaineImpSurAccederInfoFantome(s, k);
  };
  DomaineImp->SurPostModificationDomaine = [this](TObject *s, Integer n) {
    DomaineImpSurPostModificationDomaine(s, n);
  };
  DomaineImp->SurChangeCalendrier = [this](TObject *s, Integer i) {
    DomaineImpSurChangeCalendrier(s, i);
  };
  DomaineImp->SurClickBoutonCalendrier2 = [this](TObject *s) {
    DomaineImpSurClickBoutonCalendrier2(s);
  };
}

void TFrameImpDomaine::Initialiser(const TypeDomaineHebdomadaire &periode,
                                   bool semainesCalendaires,
                                   TypeSurModification surModification,
                                   TObject *proprietaire) {
  // The callback is in place before the panel is filled, so a change raised while loading would
  // already reach it.
  SurModification = std::move(surModification);
  ProprietaireSurModification = proprietaire;
  DomaineImp->SetLeft(5);
  // Read once: a frame 560 wide gives a period of 550, with 5 pixels free on each side. A later
  // change of width is not followed here.
  DomaineImp->SetWidth(Width() - 10);
  DomaineImp->SetLibelleDomaines({""});
  AjusterParametresObjetDomaine(1, DomaineImp, HauteurLignePeriode, "",
                                CouleurSelectionSkin());
  TQSSkinCustomDomaine *ligne = DomaineImp->Domaine(1);
  if (ligne) {
    ligne->SetLeftDomaine(40);
    ligne->SetLibelle("");
    // Adds the option to those the row already has.
    ligne->SetOptions(ligne->Options() | Ocd_Nombres);
    ligne->CouleurFondMois = CouleurFondMoisPeriode;
    ligne->SemainesCalendaires = semainesCalendaires;
  }
  DomaineImp->SetPremierJour(PremiereDateBase());
  DomaineImp->SetSur1Chiffre(true);
  // Runs the calendar's change event when there is a calendar. The stored period is set after it,
  // so it is applied to a row that already has its calendar.
  ChargerCalendriers(PositionCalendrierUtilisateur());
  DomaineImp->SetItemIndexDomaines(1);
  if (ligne)
    ligne->SetDomaine(periode);
}

// Overwrites the whole argument; without a row it becomes a default-constructed period.
void TFrameImpDomaine::LireDomaine(TypeDomaineHebdomadaire &periode) const {
  periode = DomaineImp->Domaine(1) ? DomaineImp->Domaine(1)->Domaine()
                                   : TypeDomaineHebdomadaire();
}

std::string TFrameImpDomaine::DomaineImpSurAccederInfoFantome(TObject *,
                                                              Integer semaine) {
  return LibelleSemaine(semaine);
}

void TFrameImpDomaine::DomaineImpSurPostModificationDomaine(TObject *sender,
                                                            Integer numero) {
  // An empty callback is allowed and ignored. The sender passed on is the panel, not
  // ProprietaireSurModification.
  if (SurModification)
    SurModification(sender, numero);
}

// The count is set before the names and the choice, which depend on it. A position outside the
// list falls back to the first calendar: with 3 calendars, -1 and 3 both choose 0. With none,
// nothing is chosen and no calendar is applied.
void TFrameImpDomaine::ChargerCalendriers(Integer position) {
  DomaineImp->SetNombreCalendriers(NombreCalendriers());
  NommerCalendriersDomaine(DomaineImp);
  // Choosing runs the change event, which applies the calendar.
  if (DomaineImp->NombreCalendriers() > 0)
    DomaineImp->SetItemIndexCalendriers(
        position >= 0 && position < DomaineImp->NombreCalendriers() ? position
                                                                     : 0);
}

void TFrameImpDomaine::DomaineImpSurChangeCalendrier(TObject *,
                                                     Integer index) {
  AppliquerCalendrierAuDomaine(DomaineImp, index);
}

void TFrameImpDomaine::DomaineImpSurClickBoutonCalendrier2(TObject *) {
  if (InterrompreSaisieEnPlace(false))
    return;
  // Remembers which calendar is chosen rather than its position, since positions may shift while
  // the settings are open. It is turned back into a position for the reload.
  const Cardinal choisi =
      CalendrierALaPosition(DomaineImp->ItemIndexCalendriers());
  ServicesDialoguesParametres.AfficherParametres("AUT", "CALENDRIER", 0);
  ChargerCalendriers(PositionCalendrier(choisi));
}

/*
 * Runs the mouse gesture that creates a block by dragging over the grid. A press asks Commencer
 * whether creation may start, moves call Creer once the pointer has gone far enough and then
 * Etendre, and the release calls Valider. The stage is kept in etat_: 0 idle, 1 pressed and
 * accepted, 2 inside Creer, 3 extending, 4 validating. A refused press instead starts a timer that
 * shows a hint, which TerminerIndication hides.
 */
#include "grid/CreationBlocManuelle.h"

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Hints.h"

using namespace geometrie_grille;

TCreationBlocManuelle::TCreationBlocManuelle(TGrilleDeCreation& grille)
    : grille_(grille), classe_([](TComponent* p) { return new THintWindow(p); }) {
  minuterie_ = new TTimer(nullptr);
  minuterie_->SetEnabled(false);
  minuterie_->SetInterval(DelaiIndicationCreation);
  minuterie_->SetOnTimer([this](TObject*) { ActiverIndication(); });
}

TCreationBlocManuelle::~TCreationBlocManuelle() {
  // The timer was made without an owner, so it has to be freed here.
  minuterie_->Free();
  if (fenetre_) fenetre_->Free();
}

bool TCreationBlocManuelle::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ICreationBlocManuelle>(this, iid, obj) || TObject::GetInterface(iid, obj);
}

HRESULT TCreationBlocManuelle::QueryInterface(const TGUID& iid, void** obj) {
  return GetInterface(iid, obj) ? S_OK : E_NOINTERFACE;
}

bool TCreationBlocManuelle::Localiser(TShiftState shift, Integer x, Integer y, Integer ligne, Integer colonne,
                                      TInfosCreationBloc& info) {
  return geometrie_grille::Localiser(grille_.OrientationGrille(), appui_, grille_.LargeurColonne(),
                                     grille_.HauteurLigne(), shift, x, y, ligne, colonne, info);
}

Integer TCreationBlocManuelle::NombreCellules(const TInfosCreationBloc& info, Integer premier, Integer dernier) {
  return geometrie_grille::NombreCellules(info, premier, dernier);
}

void TCreationBlocManuelle::SourisEnfoncee(TShiftState shift, TMouseButton bouton, Integer x, Integer y,
                                           Integer ligne, Integer colonne) {
  // In state 2 Creer is still running, so a press arriving during it must not restart the gesture.
  if (!PeutCreer() || etat_ == 2) return;
  if (AutreBouton(shift, bouton)) {
    if (EnCours()) {
      if (CreationEnCours()) {
        Annuler();
      } else {
        etat_ = 0;
        TerminerIndication();
      }
    }
    return;
  }
  etat_ = 0;
  // Localiser measures from appui_, so the press has to be stored before it is called.
  appui_ = {x, y, ligne, colonne};
  TInfosCreationBloc info;
  if (!Localiser(shift, x, y, ligne, colonne, info)) return;
  std::string indication;
  switch (Commencer(info, indication)) {
    case 1:
      Screen->SetCursor(CurseurSensInterdit);
      if (!indication.empty()) {
        position_ = {x + 16, y + 16};
        texte_ = indication;
        // A press refused again before the hint showed starts the delay anew.
        minuterie_->SetEnabled(false);
        minuterie_->SetEnabled(true);
      }
      break;
    case 2:
      // Saved before the creation cursor is set, since TerminerIndication puts this one back.
      curseurSauve_ = grille_.CurseurGrille();
      etat_ = 1;
      Screen->SetCursor(CurseurCreationCours);
      break;
    default:
      break;
  }
}

void TCreationBlocManuelle::SourisDeplacee(TShiftState shift, Integer x, Integer y, Integer ligne,
                                           Integer colonne) {
  if (etat_ == 2) return;
  TInfosCreationBloc info;
  if (!Localiser(shift, x, y, ligne, colonne, info)) return;
  if (etat_ == 1) {
    if (AssezLoin(grille_.OrientationGrille(), appui_, grille_.LargeurColonne(), grille_.HauteurLigne(),
                  grille_.ParLigne(), grille_.ParColonne(), x, y, ligne, colonne) &&
        PeutDemarrer(info)) {
      // State 2 is set before the call so that moves arriving while Creer runs are ignored. A
      // failed creation returns to 1, and a later move tries again.
      etat_ = 2;
      etat_ = Creer(info) ? 3 : 1;
    }
  } else if (etat_ == 3) {
    Etendre(info);
  }
}

void TCreationBlocManuelle::SourisRelachee(TShiftState shift, TMouseButton bouton, Integer, Integer, Integer,
                                           Integer) {
  if (AutreBouton(shift, bouton) && CreationEnCours()) {
    Annuler();
    return;
  }
  // Also reached after a refused press, so releasing before the delay ends means the hint never
  // appears.
  TerminerIndication();
  if (etat_ == 3) {
    // Outside states 1 and 3 a move does nothing, so the block is not extended while it is being
    // validated.
    etat_ = 4;
    Valider();
    ApresCreation();
  }
  etat_ = 0;
}

void TCreationBlocManuelle::Annuler() {
  etat_ = 0;
  TerminerIndication();
}

void TCreationBlocManuelle::TerminerIndication() {
  // Stopped first, so a hint still waiting cannot open after the gesture has ended.
  minuterie_->SetEnabled(false);
  // The window stays for the next refusal: only hidden.
  if (fenetre_) fenetre_->ReleaseHandle();
  Screen->SetCursor(curseurSauve_);
}

void TCreationBlocManuelle::SetClasseIndication(TClasseIndication classe) {
  // An empty function is ignored because ActiverIndication calls classe_ without testing it.
  if (!classe) return;
  classe_ = std::move(classe);
  // The next hint is made of the new kind.
  if (fenetre_) {
    fenetre_->Free();
    // Cleared so that ActiverIndication makes a new window and the destructor does not free the
    // old one again.
    fenetre_ = nullptr;
  }
}

void TCreationBlocManuelle::ActiverIndication() {
  // Makes the timer fire once for each refused press.
  minuterie_->SetEnabled(false);
  TWinControl* cellules = grille_.FenetreCellules();
  if (!cellules) return;
  if (!fenetre_) {
    // Owned by this object (freed with it), not by the cell window: one
    // window serves every refusal.
    fenetre_ = classe_(nullptr);
    if (!fenetre_) return;
  }
  fenetre_->SetColor(clInfoBk);
  const TRect texte = fenetre_->CalcHintRect(LargeurMaxIndicationCreation, texte_, nullptr);
  const TPoint haut = cellules->ClientToScreen(position_);
  // The measured text gives the far corner: a press at (100, 50) puts position_ at (116, 66), and
  // a hint of 80 by 20 ends at (196, 86), before conversion to the screen.
  const TPoint bas = cellules->ClientToScreen({position_.X + texte.Right, position_.Y + texte.Bottom});
  const TRect r{haut.X, haut.Y, bas.X, bas.Y};
  fenetre_->ActivateHintData(r, texte_, nullptr);
  fenetre_->ActivateHint(r, texte_);
}

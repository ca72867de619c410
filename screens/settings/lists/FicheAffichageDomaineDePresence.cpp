// The presence display's frame (see the header).
#include "screens/settings/lists/FicheAffichageDomaineDePresence.h"

#include "platform/qt/ExtCtrls.h"
#include "viewmodel/common/HotesAffichage.h"

TFicheAffichageDomaineDePresence::TFicheAffichageDomaineDePresence(TComponent* owner) : TQSSkinFrame(owner) {}

TFicheAffichageDomaineDePresence::~TFicheAffichageDomaineDePresence() {
  // A frame freed without its end still gives the editors and the table back.
  if (crees_) Terminer();
}

bool TFicheAffichageDomaineDePresence::Construire() {
  PanelAffichageDomaineDePresence = new TPanel(this);
  PanelAffichageDomaineDePresence->SetParent(this);
  PanelAffichageDomaineDePresence->SetVisible(false);
  return true;
}

void TFicheAffichageDomaineDePresence::LargeurListe(const TypeTailleAffichage&, TZoneAffichage&, bool& fixe) {
  // The list keeps the room it is given: the frame shows nothing.
  fixe = false;
}

void TFicheAffichageDomaineDePresence::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& rectangle) {
  SetBoundsRect(rectangle);
}

void TFicheAffichageDomaineDePresence::InitialiserFiche() {
  if (crees_) return;
  CreerEditeursPresence();
  crees_ = true;
  DomainesPresenceCourants = &domaines_;
  ReconstruireAffichageDomaineDePresence();
}

void TFicheAffichageDomaineDePresence::Terminer() {
  if (!crees_) return;
  DetacherEditeursPresence();
  if (DomainesPresenceCourants == &domaines_) DomainesPresenceCourants = nullptr;
  domaines_.Vider();
  DetruireEditeursPresence();
  crees_ = false;
}

void TFicheAffichageDomaineDePresence::Actualiser(Byte) {
  if (crees_ && ServicesHotesAffichage.CleAffichageCourant() == "PRESENCE") DetacherEditeursPresence();
}

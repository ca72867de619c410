/*
 * Resizes a window to a test resolution and steps through the selections of the lists found under
 * a control, letting the interface process its messages after each list.
 */
#include "display/main/FenetreTestsAffichage.h"

#include <functional>

#include "platform/qt/Controls.h"
#include "platform/qt/Forms.h"
#include "ui/skin/QSSkinListe.h"

void AppliquerResolutionTest(TForm* fenetre, Integer code) {
  if (!fenetre) return;
  if (code == 3) {
    fenetre->SetWindowState(wsMaximized);
    return;
  }
  static const Integer tailles[3][2] = {{1024, 768}, {1280, 1024}, {1600, 1200}};
  if (code < 0 || code > 2) return;
  // Only a window that was maximised is centred; another keeps its top-left corner. On a 1920 x
  // 1080 screen, code 0 gives left (1920 - 1024) / 2 = 448 and top (1080 - 768) / 2 = 156.
  const bool centrer = fenetre->WindowState() == wsMaximized;
  if (centrer) fenetre->SetWindowState(wsNormal);
  const Integer largeur = tailles[code][0], hauteur = tailles[code][1];
  Integer gauche = fenetre->Left(), haut = fenetre->Top();
  if (centrer && Screen) {
    gauche = (Screen->Width() - largeur) / 2;
    haut = (Screen->Height() - hauteur) / 2;
  }
  fenetre->SetBounds(gauche, haut, largeur, hauteur);
}

std::vector<TQSSkinListe*> ListesEnOrdreDeLecture(TWinControl* racine) {
  std::vector<TQSSkinListe*> listes;
  const std::function<void(TWinControl*)> parcourir = [&](TWinControl* w) {
    for (Integer i = 0; i < w->ControlCount(); ++i) {
      auto* enfant = dynamic_cast<TWinControl*>(w->Controls(i));
      if (!enfant) continue;
      if (auto* l = dynamic_cast<TQSSkinListe*>(enfant)) {
        const TPoint p = l->ClientToScreen(TPoint{0, 0});
        auto position = listes.end();
        // Two lists can be unordered: with one at (300, 0), a list at (0, 0) goes before it, but
        // one at (0, 200) goes to the end because 0 >= 200 fails. Such lists keep the order of the
        // walk.
        for (auto it = listes.begin(); it != listes.end(); ++it) {
          const TPoint q = (*it)->ClientToScreen(TPoint{0, 0});
          if (q.X >= p.X && q.Y >= p.Y) {
            position = it;
            break;
          }
        }
        listes.insert(position, l);
      }
      parcourir(enfant);
    }
  };
  if (racine) parcourir(racine);
  return listes;
}

void EtapeListesTest(TWinControl* racine, Integer mode) {
  for (TQSSkinListe* l : ListesEnOrdreDeLecture(racine)) {
    if (l->Visible() && l->HandleAllocated()) {
      // Mode 1 selects without clearing first, unlike the other modes.
      if (mode == 1) {
        l->SelectionnerLigne(1);
      } else {
        l->ViderSelection();
        if (mode == 2) {
          l->SelectionnerLigne(1);
          l->SelectionnerLigne(2);
        }
      }
    }
    if (Application) Application->ProcessMessages();
  }
}

// ui_gallery pages of the preferences window: the window on each of its
// eleven tabs (the frames over no open base), the colours page with its
// demonstration.
#include <string>

#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "screens/settings/window/FichePreference.h"
#include "screens/settings/window/GroupesParametres.h"

namespace {

void PagesPreferences() {
  TGroupesPreferences groupes;
  groupes.Construire();
  for (Integer g = 0; g < groupes.Nombre(); ++g) {
    TGroupeDeTravail* groupe = groupes.GroupeDeTravail(g);
    for (Integer o = 0; o < groupe->Onglets()->Nombre(); ++o) {
      TOnglet* onglet = groupe->Onglets()->Onglet(o);
      onglet->SetVisible(true);
      onglet->Activer(true, 0);
      auto* f = NewForm<TFichePreference>(Application);
      f->AffecterGroupes(&groupes);
      f->Show();
      Application->ProcessMessages();
      SaveGalleryForm(f, "preferences_" + groupe->Cle() + "_" + onglet->Cle());
      f->Free();
      Application->ProcessMessages();
    }
  }
}

const TGalleryPage page("preferences", PagesPreferences);

}  // namespace

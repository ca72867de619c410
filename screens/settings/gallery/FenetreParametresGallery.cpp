// ui_gallery pages of the settings window: the window on each of its
// fifteen tabs (the frames over no open base; a tab whose frame is not
// built shows the empty rounded panel), the backup tab shown as to the
// base's administrator.
#include <string>

#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "platform/qt/gallery/Gallery.h"
#include "screens/settings/window/FicheParametresPrincipale.h"
#include "screens/settings/window/GroupesParametres.h"

namespace {

void PagesParametres() {
  auto ancien = ConnecteEstAdministrateurHook;
  ConnecteEstAdministrateurHook = [] { return true; };
  TGroupesParametres groupes;
  groupes.Construire();
  for (Integer g = 0; g < groupes.Nombre(); ++g) {
    TGroupeDeTravail* groupe = groupes.GroupeDeTravail(g);
    for (Integer o = 0; o < groupe->Onglets()->Nombre(); ++o) {
      TOnglet* onglet = groupe->Onglets()->Onglet(o);
      onglet->SetVisible(true);
      onglet->Activer(true, 0);
      auto* f = NewForm<TFicheParametresPrincipaleNouvelle>(Application);
      f->AffecterGroupes(&groupes);
      f->Show();
      Application->ProcessMessages();
      SaveGalleryForm(f, "parametres_" + groupe->Cle() + "_" + onglet->Cle());
      f->Free();
      Application->ProcessMessages();
    }
  }
  ConnecteEstAdministrateurHook = ancien;
}

const TGalleryPage page("parametres", PagesParametres);

}  // namespace

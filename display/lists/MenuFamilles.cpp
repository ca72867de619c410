// The families menu of the list screens (see the header).
#include "display/lists/MenuFamilles.h"

#include <string>

#include "data/resources/SupFamilles.h"
#include "data/resources/UniteTable.h"
#include "display/Composition.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Menus.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"

TServicesMenuFamilles ServicesMenuFamilles;

Integer ConstruireMenuFamilles(TPopupMenu* menu, Byte genre, bool avecNouveau,
                               const std::function<void(Integer tag)>& choix) {
  if (!menu) return 0;
  menu->Items()->Clear();
  auto ajouter = [&](const std::string& texte, Integer tag) {
    auto* item = new TMenuItem(menu);
    item->Caption = texte;
    item->Tag = tag;
    // `choix` and `tag` are captured by copy: the click comes after ConstruireMenuFamilles may
    // have returned.
    item->OnClick = [choix, tag](TObject*) {
      if (choix) choix(tag);
    };
    menu->Items()->Add(item);
  };
  if (avecNouveau && ModeTravail == ModeModification) ajouter(TraduireCle("SupConstNouveau1"), 0);
  Integer rang = 0;
  TGardePosition garde(UniteFamilles);
  // Ranks start at 1, leaving tag 0 to the new-family item: with that item and three families the
  // tags are 0 to 3 and the answer is 4. Returning false lets the walk go on.
  PourChaqueFamilleDeGenre(genre, [&] {
    ajouter(NomFamille(), ++rang);
    return false;
  });
  return menu->Items()->Count();
}

void ChoisirFamilleMenu(Byte genre, Integer tag, const std::function<void()>& apres) {
  if (tag > 0) {
    // A kind beyond the table is ignored, but the follow-up and the refresh still run.
    if (genre < FamilleAfficheeParGenre.size()) FamilleAfficheeParGenre[genre] = Cardinal(tag);
  } else {
    ServicesMenuFamilles.NouvelleFamille(genre);
  }
  if (apres) apres();
  RafraichirAffichageCourant(true, true, false, 0);
}

Integer AfficherMenuFamilles(TPopupMenu* menu, Byte genre, bool avecNouveau, const TPoint& ecran,
                             TQSSkinListe* liste, const std::function<void()>& apres) {
  const Integer nombre =
      ConstruireMenuFamilles(menu, genre, avecNouveau, [genre, apres](Integer tag) { ChoisirFamilleMenu(genre, tag, apres); });
  if (nombre == 0) return 0;
  // The hint setting is remembered, not just switched back on, so a list whose hints were off
  // keeps them off.
  const bool bulles = liste && liste->ShowHint();
  if (liste) liste->SetShowHint(false);
  menu->Popup(ecran.X, ecran.Y);
  if (liste) liste->SetShowHint(bulles);
  return nombre;
}

// The families menu of the list screens (subjects, teachers, classes,
// students, rooms, curricula, modules): the families of one kind by rank,
// preceded, when asked and in the modification working mode, by
// "SupConstNouveau1" (tag 0). A family chosen becomes the one the lists
// show in their family column for that kind (FamilleAfficheeParGenre,
// viewmodel/lists/EtatListes.h); the new-family item opens the families editor on
// the kind instead and leaves the shown family as it was. Then the caller's
// follow-up runs and the current display is refreshed with its list.
//
// Each frame owns its pop-up menu; the menu's items and what a choice does
// are built here only.
//
//   AfficherMenuFamilles(PopupFamilles, GF_Classe, true, ecran, Liste);
#pragma once

#include <functional>

#include "platform/Hook.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"

class TPopupMenu;
class TQSSkinListe;

struct TServicesMenuFamilles {
  // The families editor opened on a kind from the menu's new-family item
  // (a family created meanwhile becomes the one the lists show). Filled by
  // the curricula screens' installer; default: nothing.
  THook<void(Byte genre)> NouvelleFamille;
};
extern TServicesMenuFamilles ServicesMenuFamilles;

// The menu emptied and filled for a kind; each item's click runs `choix`
// with its tag (0 new family, else the family's rank). Answers the number
// of items.
Integer ConstruireMenuFamilles(TPopupMenu* menu, Byte genre, bool avecNouveau,
                               const std::function<void(Integer tag)>& choix);
// What an item of the menu does for a kind: a rank becomes the shown
// family, tag 0 opens the editor (ServicesMenuFamilles.NouvelleFamille).
// Then `apres` (when given) and the current display refreshed.
void ChoisirFamilleMenu(Byte genre, Integer tag, const std::function<void()>& apres = {});
// The menu built and popped up at a screen point (nothing when it has no
// item), `liste`'s cell hints off while it is up. Answers the item count.
Integer AfficherMenuFamilles(TPopupMenu* menu, Byte genre, bool avecNouveau, const TPoint& ecran,
                             TQSSkinListe* liste, const std::function<void()>& apres = {});

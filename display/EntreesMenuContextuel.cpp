/*
 * Turns the application's command table into menu items, drops those whose command is not found,
 * and lets the menu builder pick the blocks asked for.
 */
#include "display/EntreesMenuContextuel.h"

#include <memory>

#include "application/ApplicationZV.h"
#include "ui/skin/MenuContextuel.h"

Integer AjouterEntreesApplication(TMenuContextuel& menu, const std::vector<Integer>& blocs) {
  auto* application = dynamic_cast<TApplicationClientGraphique*>(ObjetApplication());
  if (!application || !application->CommandeMenu) return 0;
  const std::vector<TEntreeMenuContextuel>* table = application->ElementsMenuContextuel();
  if (!table) return 0;
  std::vector<std::unique_ptr<TMenuContextuelItem>> modele;
  for (const TEntreeMenuContextuel& e : *table) {
    TMenuItem* commande = application->CommandeMenu(e.Commande);
    if (!commande) continue;
    modele.push_back(
        std::make_unique<TMenuContextuelItem>(commande, e.Groupe, e.Ordre, e.Image, e.ImageInactive, e.Libelle));
  }
  // Counted from the menu's growth, not from modele, which holds entries of all blocks: 10 items
  // built with 3 in the blocks asked for answer 3.
  const std::size_t avant = menu.Entrees().size();
  menu.AjouterEntrees(blocs, modele);
  return Integer(menu.Entrees().size() - avant);
}

// Context menus built from command entries: each entry points at an existing
// menu item (a command of the main window's menus) and says in which block,
// at which rank, under which caption and with which pictures it shows. The
// builder refills its pop-up menu each time it is about to open, copying the
// commands' captions, clicks, states, pictures and sub-items as they are at
// that moment; blocks are separated by a line. Qt-free.
//
//   TMenuContextuel m(menuDeLaListe);
//   m.AjouterEntrees({1, 15}, entreesCommunes);   // the blocks this screen wants
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/skin/QSPopupMenu.h"

class TMenuContextuelItem : public TObject {
  Q_CLASS(TMenuContextuelItem, TObject)
 public:
  TMenuContextuelItem(TMenuItem* element, Integer numero, Integer ordre, Integer indexImage,
                      Integer indexImageInactive, const std::string& libelle = "");
  TMenuItem* Element;  // not owned
  Integer Numero;
  std::string FLibelle;
  Integer IndexImage;  // -1: the command's own
  Integer IndexImageInactive;
  Integer Ordre;
  // FLibelle, or the command's caption when it is empty.
  std::string Libelle() const;
};

// Block, then rank, then caption without regard to case: -1, 0 or 1.
Integer ComparerEntreesMenu(const TMenuContextuelItem& a, const TMenuContextuelItem& b);

class TMenuContextuel : public TObject {
  Q_CLASS(TMenuContextuel, TObject)
 public:
  // Binds the builder to the menu (its OnInitBeforePopup, item heights 20
  // and separators 10). The menu is not owned.
  explicit TMenuContextuel(TQSPopupMenu* menu);
  ~TMenuContextuel() override;

  TQSPopupMenu* Menu() const { return menu_; }
  const std::vector<std::unique_ptr<TMenuContextuelItem>>& Entrees() const { return entrees_; }
  TNotifyEvent SurPreparation;

  // Copies the model's entries of the given blocks, in the model's order.
  void AjouterEntrees(const std::vector<Integer>& numeros,
                      const std::vector<std::unique_ptr<TMenuContextuelItem>>& modele);
  void AjouterEntrees(const std::vector<Integer>& numeros, const std::vector<TMenuContextuelItem*>& modele);
  // Clears the menu, sorts the entries and builds the menu from them.
  void Remplir();
  // The copy of a command and of its sub-items, recursively.
  void CopierElement(TMenuItem* modele, TMenuItem* copie);

 private:
  TQSPopupMenu* menu_;
  std::vector<std::unique_ptr<TMenuContextuelItem>> entrees_;
};

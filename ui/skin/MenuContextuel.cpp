/*
 * Keeps a list of command entries and turns it into fresh menu items just before the pop-up opens.
 * AjouterEntrees only stores copies; the menu changes in Remplir, which the constructor hooks to
 * the menu's opening event. Remplir sorts the entries, lets SurPreparation act, then builds items
 * through CopierElement and applies the entry's own caption and picture on top. Entries hold plain
 * pointers to the commands, so a command must stay alive as long as an entry can still be shown.
 */
#include "ui/skin/MenuContextuel.h"

#include <algorithm>

#include "platform/Collation.h"
#include "platform/qt/Controls.h"

TMenuContextuelItem::TMenuContextuelItem(TMenuItem* element, Integer numero, Integer ordre, Integer indexImage,
                                         Integer indexImageInactive, const std::string& libelle)
    : Element(element),
      Numero(numero),
      FLibelle(libelle),
      IndexImage(indexImage),
      IndexImageInactive(indexImageInactive),
      Ordre(ordre) {}

std::string TMenuContextuelItem::Libelle() const {
  if (!FLibelle.empty() || !Element) return FLibelle;
  return Element->Caption;
}

Integer ComparerEntreesMenu(const TMenuContextuelItem& a, const TMenuContextuelItem& b) {
  // The caption counts only when block and rank are equal: (block 1, rank 9) comes before (block
  // 2, rank 0) whatever their texts.
  if (a.Numero != b.Numero) return a.Numero < b.Numero ? -1 : 1;
  if (a.Ordre != b.Ordre) return a.Ordre < b.Ordre ? -1 : 1;
  return CollateWordCI(a.Libelle(), b.Libelle());
}

TMenuContextuel::TMenuContextuel(TQSPopupMenu* menu) : menu_(menu) {
  if (!menu_) return;
  menu_->OnInitBeforePopup = [this](TObject*) { Remplir(); };
  menu_->MenuItemHeight = 20;
  menu_->SeparatorHeight = 10;
}

TMenuContextuel::~TMenuContextuel() = default;

void TMenuContextuel::AjouterEntrees(const std::vector<Integer>& numeros,
                                     const std::vector<std::unique_ptr<TMenuContextuelItem>>& modele) {
  std::vector<TMenuContextuelItem*> liste;
  for (const auto& e : modele) liste.push_back(e.get());
  AjouterEntrees(numeros, liste);
}

void TMenuContextuel::AjouterEntrees(const std::vector<Integer>& numeros,
                                     const std::vector<TMenuContextuelItem*>& modele) {
  for (const TMenuContextuelItem* e : modele) {
    // A null entry is skipped, and a block number listed twice still copies its entries once.
    if (!e || std::find(numeros.begin(), numeros.end(), e->Numero) == numeros.end()) continue;
    // FLibelle is passed rather than Libelle(): an empty caption stays empty, so the copy keeps
    // following the command's caption at each opening.
    entrees_.push_back(std::make_unique<TMenuContextuelItem>(e->Element, e->Numero, e->Ordre, e->IndexImage,
                                                             e->IndexImageInactive, e->FLibelle));
  }
}

void TMenuContextuel::CopierElement(TMenuItem* modele, TMenuItem* copie) {
  copie->Caption = modele->Caption;
  copie->OnClick = modele->OnClick;
  bool visible = modele->Visible;
  // The copy leaves its original parents, so their state is folded into it: a command under a
  // hidden or disabled parent is hidden here, though its own Visible is true.
  for (TMenuItem* p = modele->Parent(); p && visible; p = p->Parent()) visible = p->Visible && p->Enabled;
  copie->Visible = visible;
  copie->Enabled = modele->Enabled;
  copie->ImageIndex = modele->ImageIndex;
  copie->Tag = modele->Tag;
  for (Integer i = 0; i < modele->Count(); ++i) {
    auto* sous = new TMenuItem(menu_);
    copie->Add(sous);
    CopierElement(modele->Items(i), sous);
  }
}

void TMenuContextuel::Remplir() {
  if (!menu_) return;
  menu_->Items()->Clear();
  // The stable sort leaves entries that compare equal in the order they were added.
  std::stable_sort(entrees_.begin(), entrees_.end(),
                   [](const auto& a, const auto& b) { return ComparerEntreesMenu(*a, *b) < 0; });
  // Called between the sort and the building, so the handler sees the entries in order and its
  // changes to them still show.
  if (SurPreparation) SurPreparation(this);
  if (!entrees_.empty() && entrees_.front()->Element) {
    // The image list of the menu holding the first command.
    for (TComponent* o = entrees_.front()->Element; o; o = o->Owner())
      if (auto* m = dynamic_cast<TMenu*>(o)) {
        menu_->Images = m->Images;
        break;
      }
  }
  const TMenuContextuelItem* precedente = nullptr;
  for (const auto& e : entrees_) {
    // Blocks 1, 1, 15 give item, item, line, item: no line comes before the first entry.
    if (precedente && precedente->Numero != e->Numero) {
      auto* ligne = new TMenuItem(menu_);
      ligne->Caption = "-";
      menu_->Items()->Add(ligne);
    }
    precedente = e.get();
    auto* item = new TMenuItem(menu_);
    menu_->Items()->Add(item);
    if (e->Element) CopierElement(e->Element, item);
    item->Caption = e->Libelle();
    item->ImageIndex = e->IndexImage != -1 ? e->IndexImage : (e->Element ? e->Element->ImageIndex : -1);
    // For a disabled command the inactive picture replaces the one just chosen: with IndexImage
    // -1, a command picture 4 and an inactive picture 7, the item shows 7.
    if (item->ImageIndex != -1 && e->Element && !e->Element->Enabled) item->ImageIndex = e->IndexImageInactive;
  }
  TQSbsSkinData* donnees = nullptr;
  if (dynamic_cast<TControl*>(menu_->PopupComponent) &&
      TOutilSkinnable::ChercherSkinData(menu_->PopupComponent, donnees) && donnees) {
    const auto& s = donnees->SkinJeuxCouleurs().Couleurs;
    menu_->Degrade = true;
    menu_->Color = DecalerTSL(s[0], -0.3, -0.07);
    menu_->EndGradientColor = DecalerTSL(s[3], 0.3, 0.07);
    menu_->BarWidth = 10;
    menu_->BarColor = s[3];
    menu_->SelectedColor = s[5];
    menu_->SelectedBorderColor = s[3];
    menu_->SeparatorColor = s[5];
  }
}

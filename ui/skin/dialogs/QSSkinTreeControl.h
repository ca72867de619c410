// The skinned tree of options in which every node carries a check box or a
// radio button: a node is usable only while its parent is checked, radio
// nodes exclude their siblings, one kind of box keeps at least one sibling
// checked, and siblings follow an order list the user changes by dragging a
// node above or below a sibling or with two arrow buttons. The model and
// its rules are in OrdresArbre.h; the inner tree draws the visible rows of
// it (one row per node, 16 pixels) with the state pictures, a skinned
// vertical bar and an insertion line while dragging. Qt-free.
//
//   TOrdresNodeTreeControl ordres(2);  // kept by the screen
//   auto* a = new TQSSkinTreeControl(fiche);
//   a->SetParent(fiche);
//   auto* titre = a->AjouterNoeud(nullptr, kGenreCaseLibre, true, 0, &ordres, 1, "Titre", true);
//   a->AjouterNoeud(titre, kGenreRadio, true, 0, &ordres, 2, "En haut", true);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/skin/Arrondi.h"
#include "ui/skin/Skinnable.h"
#include "ui/skin/dialogs/OrdresArbre.h"

class TQSbsSkinScrollBar;
class TQSFlatBoutonImage;
class TQSSkinTreeControl;
class TBitmap;

// The inner tree: rows, mouse, keys, dragging.
class TQSSkinTreeControlFixe : public TCustomControl {
  Q_CLASS(TQSSkinTreeControlFixe, TCustomControl)
 public:
  explicit TQSSkinTreeControlFixe(TQSSkinTreeControl* panneau);
  TQSSkinTreeControl* Panneau() const { return panneau_; }
  static constexpr Integer HauteurLigne = 16;
  Integer Indentation() const;
  // Where a node's state picture starts.
  Integer XImage(const TQSSkinDataNoeud* n) const;
  Integer PremiereLigne() const { return premiere_; }
  void SetPremiereLigne(Integer v);
  Integer LignesVisibles() const { return std::max(Height() / HauteurLigne, Integer(1)); }
  TQSSkinDataNoeud* NoeudEnPosition(Integer x, Integer y) const;
  TRect RectNoeud(const TQSSkinDataNoeud* n) const;
  TQSSkinDataNoeud* Selection() const { return selection_; }
  void SetSelection(TQSSkinDataNoeud* n);
  // The drag under way: the node pressed, the target and where it goes.
  TQSSkinDataNoeud* NoeudGlisse() const { return glisse_; }
  TQSSkinDataNoeud* Cible() const { return cible_; }
  bool CibleAvant() const { return avant_; }
  TColor CouleurTraitInsertion = clHighlight;
  // Horizontal scrolling: the offset of the rows and the width they need.
  Integer Decalage() const { return decalage_; }
  void SetDecalage(Integer v);
  Integer LargeurContenu();

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void KeyDown(Word& key, TShiftState shift) override;
  void WMKillFocus(TMessage& m) override;

 private:
  void DessinerEtat(TCanvas* c, const TQSSkinDataNoeud* n, Integer x, Integer y);
  TQSSkinTreeControl* panneau_;
  TQSSkinDataNoeud* selection_ = nullptr;
  TQSSkinDataNoeud* glisse_ = nullptr;
  TQSSkinDataNoeud* cible_ = nullptr;
  bool avant_ = true;
  bool glissement_ = false;
  Integer premiere_ = 0;
  Integer yAppui_ = 0;
  Integer decalage_ = 0;
};

class TQSSkinTreeControl : public TQSCustomPanelArrondi, public ISkinnable {
  Q_CLASS(TQSSkinTreeControl, TQSCustomPanelArrondi)
 public:
  explicit TQSSkinTreeControl(TComponent* owner = nullptr);
  ~TQSSkinTreeControl() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }

  TQSSkinDataNoeud* AjouterNoeud(TQSSkinDataNoeud* parent, Byte genre, bool repliable, Integer cle,
                                 TOrdresNodeTreeControl* ordres, std::intptr_t donnee, const std::string& texte,
                                 bool coche);
  void Vider();
  TQSSkinDataNoeud* NoeudDeDonnee(std::intptr_t donnee) const { return modele_.NoeudDeDonnee(donnee); }
  TQSSkinDataNoeud* DataNoeud(std::intptr_t donnee) const { return NoeudDeDonnee(donnee); }
  bool NoeudCoche(std::intptr_t donnee) const;
  bool NoeudActif(std::intptr_t donnee) const;
  void CocherDonnee(std::intptr_t donnee, bool valeur);
  TQSSkinDataNoeud* NoeudEnPosition(Integer x, Integer y) const { return arbre_->NoeudEnPosition(x, y); }
  void Selectionner(TQSSkinDataNoeud* n);
  void ToutDeployer();
  void ToutReduire();
  TQSSkinDataNoeud* PremierNoeud() const;
  void Monter();
  void Descendre();
  // A click (or Space, Enter) on a node.
  void Basculer(TQSSkinDataNoeud* n);

  TArbreOrdonne& Modele() { return modele_; }
  TQSSkinTreeControlFixe* Arbre() const { return arbre_; }
  TQSFlatBoutonImage* BoutonHaut() const { return boutonHaut_; }
  TQSFlatBoutonImage* BoutonBas() const { return boutonBas_; }
  TQSbsSkinScrollBar* BarreVerticale() const { return vScroll_; }
  TQSbsSkinScrollBar* BarreHorizontale() const { return hScroll_; }
  bool AvecScrollBarHorizontal() const { return avecHorizontale_; }
  void SetAvecScrollBarHorizontal(bool v);

  Integer Indent() const { return indent_; }
  void SetIndent(Integer v);
  bool AvecChoixReduction() const { return avecChoixReduction_; }
  void SetAvecChoixReduction(bool v);
  bool AvecGlisserDeplacer() const { return avecGlisserDeplacer_; }
  void SetAvecGlisserDeplacer(bool v);
  bool ToutDeploye = true;
  bool TraitInsertionSkin = true;
  Integer EcartGauche = 1, EcartHaut = 0;
  TColor CouleurTraitInsertion() const { return arbre_->CouleurTraitInsertion; }
  void SetCouleurTraitInsertion(TColor c) { arbre_->CouleurTraitInsertion = c; }
  TMouseEvent OnMouseUpArbre;

  void MettreAJourBoutons();
  void MettreAJourBarres();
  void Disposer();

 protected:
  void Paint() override;
  void Resize() override;
  void WMEraseBkgnd(TMessage& m) override;

 private:
  void AppliquerSkin(TQSbsSkinData* donnees);
  std::unique_ptr<TQSCustomSkinnable> skin_;
  TArbreOrdonne modele_;
  TPanel* panneauBlanc_ = nullptr;
  TQSSkinTreeControlFixe* arbre_ = nullptr;
  TQSbsSkinScrollBar* vScroll_ = nullptr;
  TQSbsSkinScrollBar* hScroll_ = nullptr;
  bool avecHorizontale_ = false;
  TQSFlatBoutonImage *boutonHaut_ = nullptr, *boutonBas_ = nullptr;
  std::unique_ptr<TBitmap> flecheHaut_, flecheBas_;
  Integer indent_ = 16;
  bool avecChoixReduction_ = false, avecGlisserDeplacer_ = false;
  bool miseAJourBarres_ = false;
};

// The skinned list of the list screens: a rounded panel framing an inner
// named-column list (TOWKStringList) that does the drawing, selection,
// entry, keyboard and mouse work. Around it: a vertical strip on the right
// (skinned bar, key, deploy and statistics buttons, level buttons) and a
// horizontal strip at the bottom (two counters, added buttons, skinned bar)
// that replace the inner list's own bars, and a sort panel above with up to
// two sort cursors whose drops the screen hears as SurTrierColonnes and
// SurInverserTri. Colours follow the skin data's scheme ("Olive" before any,
// "Souris" for the cell-drawing helpers when there is none). The strips'
// arithmetic is in ui/skin/DefilementListe.h, the cursors' decisions in
// ui/controls/TrisListe.h.
//
//   auto* l = new TQSSkinListe(fiche);
//   l->SetParent(fiche);
//   l->Liste()->AjouterColonne("Nom", 120, ...);
//   l->SetNombreTris(1);
//   l->SetColonneTri(1, "Nom");
//   l->SurTrierColonnes = [](TObject*, TypeTrisChanges t) { ... };
//
// The skinned list frames a TOWKStringList; its strips' arithmetic is in
// ui/skin/DefilementListe.h, its sort cursors forward to the sortable list's
// TDecisionsTri (its own TCurseurTri lives in namespace QSSkinListe).
// Grid-column widths are the inner list's TOWKCustomList::LargeurColonne (the
// string list's own overload takes a named column's number). CliquerLigne sends
// the list its own mouse messages: the pointer never moves and nothing reaches
// other windows.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/JeuxCouleurs.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/TrisListe.h"
#include "ui/controls/VclStringList.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/DefilementListe.h"
#include "ui/skin/Skinnable.h"

class TMenuContextuel;
class TQSbsSkinScrollBar;
class TQSFlatBoutonImage;
class TQSPopupMenu;
class TQSSkinListe;

// The width of the frame around the inner list, and the thickness of the strips.
constexpr Integer EpaisseurCadreListe = 1;
constexpr Integer EpaisseurAscenseurListe = 17;

using TTrisChangesEvent = std::function<void(TObject* sender, TypeTrisChanges tris)>;

namespace QSSkinListe {

// A strip: a panel holding a skinned bar that drives the inner list, and
// buttons added by screens.
class TQSAscenseurListe : public TCustomPanel {
  Q_CLASS(TQSAscenseurListe, TCustomPanel)
 public:
  TQSAscenseurListe(TQSSkinListe* liste, TScrollBarKind sens);
  ~TQSAscenseurListe() override;

  TQSbsSkinScrollBar* Barre() const { return barre_; }
  TOWKStringList* ListeInterne() const;
  std::vector<TQSFlatBoutonImage*>& Boutons() { return boutons_; }
  bool GlissementEnCours = false;

  virtual void Disposer() = 0;
  // Sends one scroll step of the code (SB_LINEUP ...) to the inner list.
  void Defiler(Integer code);
  // Recomputes the bar's range from the inner list.
  void Actualiser();
  // Moves the thumb to the inner list's first scrolled cell.
  void SynchroniserPosition();
  virtual void MettreAJourVisibilite() = 0;
  bool Horizontal() const { return horizontal_; }

 protected:
  void Resize() override;
  // The sizes of the cells along the bar, the fixed count and the line width.
  std::vector<Integer> Tailles() const;
  Integer Fixes() const;
  Integer Ligne() const;
  void ChangementBarre();
  TQSSkinListe* liste_;
  TQSbsSkinScrollBar* barre_;
  std::vector<TQSFlatBoutonImage*> boutons_;
  bool horizontal_;
};

class TQSAscenseurHListe : public TQSAscenseurListe {
  Q_CLASS(TQSAscenseurHListe, TQSAscenseurListe)
 public:
  explicit TQSAscenseurHListe(TQSSkinListe* liste);
  TLabel* LabelExtraction() const { return labelExtraction_; }
  TLabel* LabelSelection() const { return labelSelection_; }
  void Disposer() override;
  void MettreAJourVisibilite() override;

 private:
  TLabel* labelExtraction_;
  TLabel* labelSelection_;
};

class TQSAscenseurVListe : public TQSAscenseurListe {
  Q_CLASS(TQSAscenseurVListe, TQSAscenseurListe)
 public:
  explicit TQSAscenseurVListe(TQSSkinListe* liste);
  void Disposer() override;
  void MettreAJourVisibilite() override;

  TQSFlatBoutonImage* BoutonCle = nullptr;
  TQSFlatBoutonImage* BoutonDeploiement = nullptr;
  TQSFlatBoutonImage* BoutonStat = nullptr;
  // Slots 0 to 4 the level buttons (slot 0 the highest level), 5 without cumulation.
  std::array<TQSFlatBoutonImage*, 6> BoutonsNiveaux{};

  void CreerBoutonCle();
  void CreerBoutonDeploiement();
  void CreerBoutonStat();
  void CreerBoutonsNiveaux();
  void LibererBoutonsNiveaux(Integer nombre);
  void SetAvecBoutonSansCumul(bool v);
  void LibellesNiveaux();
  void BoutonNiveauClic(TObject* bouton);

 private:
  TQSFlatBoutonImage* CreerBouton(const std::string& ressource);
};

// The published front of one counter label of the horizontal strip.
class TInfosLibelle : public TObject {
  Q_CLASS(TInfosLibelle, TObject)
 public:
  TInfosLibelle(TQSSkinListe* liste, TLabel* etiquette) : liste_(liste), etiquette_(etiquette) {}
  TLabel* Etiquette() const { return etiquette_; }
  std::string Caption() const;
  // With Autosize, the label is as wide as the text + 10.
  void SetCaption(const std::string& texte);
  Integer Width() const;
  void SetWidth(Integer w);
  bool Visible() const;
  void SetVisible(bool v);
  bool Automatique = true;
  bool Autosize() const { return autosize_; }
  // On: as wide as the current text (without the 10); off: only the flag.
  void SetAutosize(bool v);
  void SetHint(const std::string& texte);

 private:
  Integer LargeurTexte(const std::string& texte) const;
  TQSSkinListe* liste_;
  TLabel* etiquette_;
  bool autosize_ = false;
};

// A sort cursor: a picture and a caption standing centred above the column
// of its sort key, dragged by the user to another column.
class TCurseurTri : public TCustomPanel {
  Q_CLASS(TCurseurTri, TCustomPanel)
 public:
  TCurseurTri(TQSSkinListe* liste, TypeTris cle, const std::string& ressource);
  TImage* Image() const { return image_; }
  TLabel* Etiquette() const { return etiquette_; }
  TypeTris Cle() const { return cle_; }
  Integer Colonne() const;
  std::string NomColonne() const;
  std::string Libelle() const;
  void SetLibelle(const std::string& texte);
  // Stands centred above its column (bounds set only when they change).
  // Out of sight while its column lies beyond the sort panel (scrolled
  // away or past a narrow list), back in sight with its column.
  void PlacerSurColonne();
  // In use for the list's number of sort keys: shown whenever its column is.
  void SetEnService(bool valeur);
  bool EnService() const { return enService_; }
  Integer LargeurImage = 0, HauteurImage = 0;
  Integer Ecart = 3;
  bool GlissementEnCours = false;
  Integer DecalageSaisie = 0;

  // The drag, from the picture (surEtiquette false) or the caption.
  void SourisEnfoncee(TMouseButton bouton, Integer x, bool surEtiquette);
  void SourisDeplacee(Integer x);
  void SourisRelachee(Integer x);
  void DoubleClic();

 protected:
  void Resize() override;

 private:
  Integer CentreBorne(Integer x, bool defiler);
  TQSSkinListe* liste_;
  TypeTris cle_;
  TImage* image_;
  TLabel* etiquette_;
  bool enService_ = false;
};

}  // namespace QSSkinListe

class TQSSkinListe : public TQSPanelArrondi, public ISkinnable {
  Q_CLASS(TQSSkinListe, TQSPanelArrondi)
 public:
  explicit TQSSkinListe(TComponent* owner = nullptr);
  ~TQSSkinListe() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }
  TOWKStringList* Liste() const { return liste_; }
  TPanel* PanneauTri() const { return panneauTri_; }
  QSSkinListe::TQSAscenseurVListe* AscenseurV() const { return ascenseurV_; }
  QSSkinListe::TQSAscenseurHListe* AscenseurH() const { return ascenseurH_; }
  QSSkinListe::TInfosLibelle* LibelleExtraction() const { return libelleExtraction_.get(); }
  QSSkinListe::TInfosLibelle* LibelleSelection() const { return libelleSelection_.get(); }

  // --- strips ---
  TScrollStyle ScrollBars() const;
  void SetScrollBars(TScrollStyle s);
  bool AvecBoutonCle() const;
  void SetAvecBoutonCle(bool v);
  bool AvecBoutonDeploiement() const;
  void SetAvecBoutonDeploiement(bool v);
  bool AvecBoutonStat() const;
  void SetAvecBoutonStat(bool v);
  bool EstDeployee() const;
  void SetEstDeployee(bool v);
  bool EstStatistique() const;
  void SetEstStatistique(bool v);
  Integer NombreNiveaux() const { return nombreNiveaux_; }
  void SetNombreNiveaux(Integer n);
  Integer NiveauCourant() const { return niveauCourant_; }
  void SetNiveauCourant(Integer n);
  bool AvecBoutonSansCumul() const;
  void SetAvecBoutonSansCumul(bool v);
  void SetHintNiveau(Integer niveau, const std::string& texte);
  TQSFlatBoutonImage* AjouterBouton(bool vertical, Integer place);
  void RetirerBouton(bool vertical, TQSFlatBoutonImage* bouton);

  // --- sorting ---
  Integer NombreTris() const { return decisions_->NombreTris(); }
  // Clamped to 0..2; the sort menu is rebuilt even when unchanged.
  void SetNombreTris(Integer n);
  std::string LibelleTri(TypeTris cle) const;
  void SetLibelleTri(TypeTris cle, const std::string& texte);
  std::string NomColonneTri(TypeTris cle) const;
  void SetColonneTri(TypeTris cle, const std::string& nom);
  QSSkinListe::TCurseurTri* CurseurTri(TypeTris cle) const;
  TDecisionsTri& Decisions() { return *decisions_; }
  TQSPopupMenu* MenuTri() const { return menuTri_; }
  // The sort panel's click: 1 key moves cursor 1, 2 keys open the menu.
  void CliquerPanneauTri(TMouseButton bouton, Integer x, Integer y);
  void ChoisirColonneTri(TypeTris cle);
  std::string NomColonneCliquee;
  bool ActionTriUtilisateur() const { return decisions_->ActionTriUtilisateur; }
  void SetActionTriUtilisateur(bool v) { decisions_->ActionTriUtilisateur = v; }

  // --- geometry ---
  void Disposer();
  void AjusterPremiereCellule();
  Integer LargeurTotale() const;
  // The width the list takes to show columns of these widths side by side
  // (lines, borders and vertical scroll bar as LargeurTotale counts them).
  Integer LargeurPourColonnes(const std::vector<Integer>& largeurs) const;
  Integer HauteurTotale() const;
  // The height that shows n data rows whole (as HauteurTotale with n rows).
  Integer HauteurPourLignes(Integer n) const;
  Integer LargeurColonneAjustee(Integer numero) const;
  Integer XListeVersAbsolu(Integer x) const;
  Integer XAbsoluVersListe(Integer x) const;
  std::string NomColonneEnX(Integer x) const;
  Integer NombreLignesSelectionnees() const { return liste_->NombreLignesSelectionnees(); }
  static constexpr Integer HauteurAscenseur() { return EpaisseurAscenseurListe; }

  // One object per data row, kept for the screen (not owned).
  std::vector<TObject*> ObjetsLignes;

  // --- the inner list's properties and operations, read and written there ---
  TBorderStyle BorderStyle() const { return liste_->BorderStyle(); }
  void SetBorderStyle(TBorderStyle s) { liste_->SetBorderStyle(s); }
  Integer ColCount() const { return liste_->ColCount(); }
  // Then the horizontal strip's range.
  void SetColCount(Integer n);
  TCreateBitmap CreateBitmap() const { return liste_->CreateBitmap(); }
  void SetCreateBitmap(TCreateBitmap b) { liste_->SetCreateBitmap(b); }
  TColor CreateColor() const { return liste_->CreateColor(); }
  void SetCreateColor(TColor c) { liste_->SetCreateColor(c); }
  // These hide the panel's own Cursor, DragCursor, DragMode and Enabled:
  // the list keeps no copy of them.
  TCursor Cursor() const { return liste_->Cursor(); }
  void SetCursor(TCursor c) { liste_->SetCursor(c); }
  TCursor HintCursor() const { return liste_->HintCursor; }
  void SetHintCursor(TCursor c) { liste_->HintCursor = c; }
  Integer DefaultMinColWidth() const { return liste_->DefaultMinColWidth(); }
  void SetDefaultMinColWidth(Integer w) { liste_->SetDefaultMinColWidth(w); }
  Integer DefaultColWidth() const { return liste_->DefaultColWidth(); }
  void SetDefaultColWidth(Integer w) { liste_->SetDefaultColWidth(w); }
  bool DefaulTOWKDrawing() const { return liste_->DefaulTOWKDrawing(); }
  void SetDefaulTOWKDrawing(bool v) { liste_->SetDefaulTOWKDrawing(v); }
  Integer DefaultRowHeight() const { return liste_->DefaultRowHeight(); }
  void SetDefaultRowHeight(Integer h) { liste_->SetDefaultRowHeight(h); }
  TCursor DragCursor() const { return liste_->DragCursor; }
  void SetDragCursor(TCursor c) { liste_->DragCursor = c; }
  TDragMode DragMode() const { return liste_->DragMode(); }
  void SetDragMode(TDragMode m) { liste_->SetDragMode(m); }
  bool Editable() const { return liste_->Editable(); }
  void SetEditable(bool v) { liste_->SetEditable(v); }
  TOWKOptions OWKOptions() const { return liste_->OWKOptions(); }
  void SetOWKOptions(TOWKOptions o) { liste_->SetOWKOptions(o); }
  TColor FixedColor() const { return liste_->FixedColor(); }
  void SetFixedColor(TColor c) { liste_->SetFixedColor(c); }
  Integer FixedCols() const { return liste_->FixedCols(); }
  void SetFixedCols(Integer n) { liste_->SetFixedCols(n); }
  Integer FixedRows() const { return liste_->FixedRows(); }
  void SetFixedRows(Integer n) { liste_->SetFixedRows(n); }
  Integer ListLineWidth() const { return liste_->ListLineWidth(); }
  void SetListLineWidth(Integer w) { liste_->SetListLineWidth(w); }
  TListOptions Options() const { return liste_->Options(); }
  void SetOptions(TListOptions o) { liste_->SetOptions(o); }
  Integer RightFixedCols() const { return liste_->RightFixedCols(); }
  void SetRightFixedCols(Integer n) { liste_->SetRightFixedCols(n); }
  Integer RowCount() const { return liste_->RowCount(); }
  void SetRowCount(Integer n) { liste_->SetRowCount(n); }
  bool ShowOWKHint() const { return liste_->ShowOWKHint(); }
  void SetShowOWKHint(bool v) { liste_->SetShowOWKHint(v); }
  bool ShowOWKLigne() const { return liste_->ShowOWKLigne(); }
  void SetShowOWKLigne(bool v) { liste_->SetShowOWKLigne(v); }
  std::string LibelleCreationCourt() const { return liste_->LibelleCreationCourt; }
  void SetLibelleCreationCourt(const std::string& t) { liste_->LibelleCreationCourt = t; }
  std::string LibelleCreationLong() const { return liste_->LibelleCreationLong; }
  void SetLibelleCreationLong(const std::string& t) { liste_->LibelleCreationLong = t; }
  bool Enabled() const { return liste_->Enabled(); }
  void SetEnabled(bool v) override { liste_->SetEnabled(v); }

  // Grid index from 0.
  Integer LargeurColonneNumero(Integer col) const { return liste_->TOWKCustomList::LargeurColonne(col); }
  void SetLargeurColonneNumero(Integer col, Integer w) { liste_->TOWKCustomList::SetLargeurColonne(col, w); }
  Integer HauteurLigne(Integer row) const { return liste_->HauteurLigne(row); }
  Integer PremiereLigneVisible() const { return liste_->TopRow(); }
  void SetPremiereLigneVisible(Integer row) { liste_->SetPremiereLigneVisible(row); }
  Integer PremiereColonneVisible() const { return liste_->LeftCol(); }
  void SetPremiereColonneVisible(Integer col) { liste_->SetPremiereColonneVisible(col); }
  // Column names are cut to 30 characters before they are passed on.
  Integer NumeroColonneAffichee(Integer position) const { return liste_->NumeroColonneAffichee(position); }
  Integer NumeroColonneParOrdre(Integer position) const { return liste_->NumeroColonneOrdre(position); }
  Integer PositionColonne(const std::string& nom) const { return liste_->PositionColonne(Nom30(nom)); }
  void DeplacerColonne(const std::string& nom, Integer position) { liste_->DeplacerColonne(Nom30(nom), position); }
  Integer NumeroColonne(const std::string& nom) const { return liste_->NumeroColonne(Nom30(nom)); }
  Integer PositionColonneAffichee(Integer numero) const { return liste_->PositionColonneParNumero(numero); }
  Integer PositionAffichageColonne(Integer numero) const { return liste_->PositionAffichageColonne(numero); }
  Integer LargeurColonne(Integer numero) const { return liste_->LargeurColonne(numero); }
  void SetLargeurColonne(Integer numero, Integer w) { liste_->SetLargeurColonne(numero, w); }
  Integer LargeurColonneParNom(const std::string& nom) const { return liste_->LargeurColonneParNom(Nom30(nom)); }
  void SetLargeurColonneParNom(const std::string& nom, Integer w) { liste_->SetLargeurColonneParNom(Nom30(nom), w); }
  std::string NomColonne(Integer numero) const { return Nom30(liste_->NomColonne(numero)); }
  std::string NomColonneAffichee(Integer position) const { return Nom30(liste_->NomColonneAffichee(position)); }
  Integer PositionXColonne(const std::string& nom) const { return liste_->PositionXColonne(Nom30(nom)); }
  bool ColonneAfficheeNumero(Integer numero) const { return liste_->ColonneAfficheeNumero(numero); }
  bool ColonneAffichee(const std::string& nom) const { return liste_->ColonneAffichee(Nom30(nom)); }
  void SetColonneAffichee(const std::string& nom, bool v) { liste_->SetColonneAffichee(Nom30(nom), v); }
  bool ColonneAffichable(Integer numero) const { return liste_->ColonneAffichable(numero); }
  void SetColonneAffichable(const std::string& nom, bool v) { liste_->SetColonneAffichable(Nom30(nom), v); }
  void SetColonneEditable(const std::string& nom, bool v) { liste_->SetColonneEditable(Nom30(nom), v); }
  void SetTitreColonne(Integer position, const std::string& texte) { liste_->SetTitreColonne(position, texte); }
  Integer NombreColonnes() const { return liste_->NombreColonnes(); }
  // Then the horizontal strip's range.
  Integer AjouterColonne(const std::string& nom, Integer largeur, TDessinColonne entete, TDessinColonne creation,
                         TDessinColonne donnee, TEditionColonne edition, const std::string& titre = "");
  void SupprimerColonnes() { liste_->SupprimerColonnes(); }
  void SetOrdreEditionColonne(Integer numero, Integer rang) { liste_->SetOrdreEditionColonne(numero, rang); }
  Integer LigneSelectionnee(Integer i) const { return liste_->LigneSelectionnee(i); }
  bool SelectionnerLigne(Integer ligne) { return liste_->SelectionnerLigne(ligne); }
  bool DeselectionnerLigne(Integer ligne) { return liste_->DeselectionnerLigne(ligne); }
  void ViderSelection() { liste_->ViderSelection(); }
  void MontrerSelection() { liste_->AfficherSelection(); }
  void ActualiserNombreLignes(Integer nombre, Integer mode, Integer premiere) {
    liste_->ActualiserNombreLignes(nombre, mode, premiere);
  }
  void RedessinerLigne(Integer row) { liste_->RedessinerLigne(row); }
  void RedessinerColonne(Integer col) { liste_->RedessinerColonne(col); }
  TCanvas* Canevas() const { return liste_->Canvas(); }
  TDimensionsListe CalculerDimensions() const { return liste_->CalculerDimensions(); }
  TListCoord CelluleEnPosition(Integer x, Integer y, const TDimensionsListe& d) const {
    return liste_->CelluleEnPosition(d, x, y);
  }
  TRect RectangleCellule(Integer col, Integer row) const { return liste_->RectangleCellule(col, row); }
  bool SuppressionEnCours() const { return liste_->SuppressionAuClavier; }
  // An object kept for the screen's use (not owned).
  TObject* ObjetAssocie = nullptr;
  void SetObjetAssocie(TObject* objet) { ObjetAssocie = objet; }
  void SetHintBoutonCle(const std::string& texte);
  void SetHintBoutonDeploiement(const std::string& texte);

  // --- menus and clicks ---
  TQSPopupMenu* MenuPopup();
  // The context-menu builder over MenuPopup, created on first call.
  TMenuContextuel* MenuContextuel();
  // A click on a visible data row, sent to the inner list as its own mouse
  // messages (the pointer does not move, nothing reaches other windows).
  bool CliquerLigne(Integer ligne, bool controle = false);
  void CliquerLignes(const std::vector<Cardinal>& lignes);

  // --- skin ---
  bool AvecDonneesSkin() const;
  void RecolorerImage(TBitmap* image) const;
  virtual TColor CouleurLigneCreation() const { return TColor(0xFFFFFF); }
  virtual TColor CouleurTexteSkin() const { return liste_->CouleurTexteCreation(); }

  // --- events ---
  // The inner list's events handed on with the skinned list as sender (the
  // three editing procedures keep the inner list); a request without a
  // handler answers true (SurAccederAuPremier, SurAvancer, SurCreation: false).
  TSizeEvent SurTailleColonneChangee;
  TSelectEvent SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs;
  TRequeteEvent SurRequeteCreation, SurRequeteModification, SurRequeteSuppression, SurRequeteDeplacement,
      SurRequeteSelection, SurAccederAuPremier, SurAvancer;
  TCreationEvent SurCreation;
  TNotifyEvent SurModification, OnColWidthsChanged, OnRowHeightsChanged, OnRowCountChanged;
  TDeplacementEvent SurDeplacement;
  TChaineEvent SurAccederInfoFantome;
  // Without it, the ghost is white on the selection colour over the list,
  // else red for a deletion, green otherwise.
  TColorEvent SurAccederCouleursFantome;
  TParseurEvent SurParseur;
  TOWKContinuerEditionProc SurContinuerEdition;
  TOWKTerminerEditionProc SurTerminerEdition;
  TOWKTerminerCreationProc SurTerminerCreation;
  THintEvent OnOWKHint;
  TTopLeftEvent OnPreTopLeftChanged;
  TMovedEvent OnColumnMoved, OnRowMoved;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnMouseEnter, OnMouseLeave;
  // Hints of cells whose text does not fit: the handler gives the text, the
  // cell's column name and an extra width; the second may force the hint.
  std::function<std::string(TObject* sender, Cardinal colonne, Cardinal ligne, std::string& nomColonne,
                            Integer& largeurSup)>
      SurAccederHint;
  std::function<bool(TObject* sender, Cardinal ligne, const std::string& nomColonne)> SurAutoriserHint;
  bool HintForce = false;
  // The inner list paints double-buffered while this holds and no drag ghost is up.
  bool DoubleBufferListe = true;
  Cardinal DerniereColonneHint = 0;
  Integer DerniereLigneHint = 0;
  // The hint logic for a mouse move over the inner list (client point).
  void EvaluerHint(Integer x, Integer y);
  // The ghost's colours when the screen gives none.
  void CouleursFantomeParDefaut(TColor& fond, TColor& forme) const;
  TTrisChangesEvent SurTrierColonnes, SurInverserTri;
  TNotifyEvent OnBoutonCleClick, OnBoutonDeploiementClick, OnBoutonStatClick, OnBoutonNiveauClick;
  TNotifyEvent OnClick, OnDblClick, OnTopLeftChanged;
  TSelectEvent SurAfficherInfos;
  TOWKDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;

  void Invalidate() override;
  // A drag source or target lying inside the list stands for the list.
  TObject* SourceDansListe(TObject* objet);

 protected:
  void Resize() override;
  void Dispatch(TMessage& m) override;
  void WMContextMenu(TMessage& m) override;
  void WMEraseBkgnd(TMessage& m) override;

 private:
  // The list's parts, made by the constructor in this order (the scroll
  // bars between the inner list and its notifications).
  void CreerPanneauTri();
  void CreerListeInterne();
  void RelayerDefilementListe();
  void RelayerEditionListe();
  void RelayerSourisListe();
  void AppliquerSkin(TQSbsSkinData* donnees);
  void AppliquerJeu(const TJeuxCouleurs& jeu);
  QSSkinListe::TCurseurTri* CreerCurseur(TypeTris cle);
  void ReconstruireMenuTri();
  void ColorerMenuTri();
  void MettreAJourCoins();
  void Actualiser();
  void RelayerGlisser(TComponent* proprietaire);
  static std::string Nom30(const std::string& nom) { return nom.substr(0, 30); }

  std::unique_ptr<TQSCustomSkinnable> skin_;
  TOWKStringList* liste_ = nullptr;
  TPanel* panneauTri_ = nullptr;
  QSSkinListe::TQSAscenseurVListe* ascenseurV_ = nullptr;
  QSSkinListe::TQSAscenseurHListe* ascenseurH_ = nullptr;
  std::unique_ptr<QSSkinListe::TInfosLibelle> libelleExtraction_, libelleSelection_;
  std::array<QSSkinListe::TCurseurTri*, 2> curseurs_{};
  TQSPopupMenu* menuTri_ = nullptr;
  TQSPopupMenu* menuPopup_ = nullptr;
  std::unique_ptr<TMenuContextuel> menuContextuel_;
  std::unique_ptr<TDecisionsTri> decisions_;
  Integer nombreNiveaux_ = 0;
  Integer niveauCourant_ = 0;
  bool enDisposition_ = false;
};

// The skinned list holding an inner list (its owner), or none.
TQSSkinListe* ListeSkinnee(const TOWKCustomList* liste);
// The nearest skinned list among a control and its parents.
TQSSkinListe* ListeSkinneeParente(TControl* controle);
// The colour scheme of the skin data of the skinned list holding the inner
// list; "Souris" without such a list or without skin data.
void JeuCouleursListe(const TOWKCustomList* liste, TJeuxCouleurs& jeu);
// The background of a row at a level (reference -1: the list's level
// count): white outside a skinned list; from the scheme (Souris without
// skin data) by the depth difference.
TColor CouleurFondNiveau(const TOWKCustomList* liste, Integer niveau, Integer reference);
// Colour 1 of the scheme; grey without skin data; white outside a skinned list.
TColor CouleurLignesListe(const TOWKCustomList* liste);

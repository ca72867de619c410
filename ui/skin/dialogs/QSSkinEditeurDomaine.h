// The week-set editor: one row of week cells under an optional caption
// column, with an optional months band below, an optional period band and
// week-number band above, an optional value entry and an optional button
// with a menu at the right. The planner selects weeks with the mouse (click,
// drag, Shift and Ctrl as in a list); the editor raises events before and
// after every change. Many further week sets supplied by the caller only
// decorate the cells. The rules (selection per mode, month and period
// geometry, value entry, layout) are in ReglesDomaine.h. Qt-free.
//
//   auto* e = new TQSSkinCustomDomaine(fiche);
//   e->SetParent(fiche);
//   e->SetBounds(8, 8, 600, 40);
//   e->SetPremierJour(EncodeDate(2026, 8, 31));
//   e->SetSemainesFeriees(D7::Intervalle(8, 9));
//   e->SurPostModificationDomaine = [&](TObject*) { ... e->Domaine() ... };
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/ExtCtrls.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclPanel.h"
#include "ui/skin/Skinnable.h"
#include "ui/skin/dialogs/ReglesDomaine.h"

class TQSSkinCustomDomaine;
class TQSFlatBoutonImage;
class TQSPopupMenu;
class TQSbsSkinEdit;
class TGraphic;

enum TTraitementCouleur : Byte { Tc_Originale, Tc_Contrastee, Tc_Correspondante };
// TypeOptionCustomDomaine: week labels in the cells, 3-D frames, one
// character of TexteDomaine per cell.
enum : Byte { Ocd_Nombres = 1, Ocd_Rect3d = 2, Ocd_Textes = 4 };

using TCelluleDomaineEvent = std::function<void(TObject* sender, Integer cellule)>;
using TCelluleTexteEvent = std::function<std::string(TObject* sender, Integer cellule)>;
using TCelluleCouleurEvent = std::function<TColor(TObject* sender, Integer cellule)>;
using TRequetePeriodeEvent = std::function<bool(TObject* sender, Integer semaine)>;
using TModificationPeriodeEvent = std::function<void(TObject* sender, Integer avant, Integer apres)>;
using TSuppressionPeriodeEvent = std::function<void(TObject* sender, Integer semaine, bool agrandirPrecedent)>;

// The week row (cells, their painting, the mouse selection, the cell hint).
class TQSSkinCustomPanelDomaine : public TOWKPanel {
  Q_CLASS(TQSSkinCustomPanelDomaine, TOWKPanel)
 public:
  explicit TQSSkinCustomPanelDomaine(TQSSkinCustomDomaine* editeur);
  ~TQSSkinCustomPanelDomaine() override;
  Integer LargeurCellule() const { return largeurCellule_; }
  void CalculerLargeurCellule();
  bool EnSelection() const { return selection_.Etat.EnSelection; }
  Integer CelluleSurvolee() const { return celluleSurvolee_; }
  ReglesDomaine::TSelectionSemaines& Selection() { return selection_; }
  // The hint timer (400 ms) while a hint waits to show.
  TTimer* MinuterieFantome() const { return minuterie_.get(); }
  void MontrerFantome(Integer k);
  void CacherFantome();
  void RepeindreCellules(Integer debut, Integer fin);

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void DblClick() override;
  void PreResize() override;

 private:
  // One week cell: its background and frame, then its mark.
  void PeindreCellule(TCanvas* c, Integer i, TColor& clair, TColor& fonce);
  TColor CouleurPeriode(Integer i) const;
  TColor PeindreFondCellule(TCanvas* c, Integer i, const TRect& r, TColor& clair, TColor& fonce);
  void PeindreMarqueCellule(TCanvas* c, Integer i, const TRect& r, TColor fond);
  void PeindreFerie(TCanvas* c, const TRect& r, TColor fond);
  void PeindreTexteCellule(TCanvas* c, Integer i, const TRect& r, TColor fond);
  void PeindreVerrou(TCanvas* c, const TRect& r);
  void PeindreCroix(TCanvas* c, const TRect& r, bool dure, TColor fond);
  void ApresExtension(const ReglesDomaine::TIntervalle& r);
  TQSSkinCustomDomaine* editeur_;
  Integer largeurCellule_ = 10;
  Integer celluleSurvolee_ = -1;
  Integer derniereX_ = 0;
  ReglesDomaine::TSelectionSemaines selection_;
  std::unique_ptr<TGraphic> verrou_;
  std::string nomVerrou_;
  std::unique_ptr<TTimer> minuterie_;
};

// The months band (the editor itself in meMois).
class TQSSkinMoisDomaine : public TOWKPanel {
  Q_CLASS(TQSSkinMoisDomaine, TOWKPanel)
 public:
  explicit TQSSkinMoisDomaine(TQSSkinCustomDomaine* editeur);
  const ReglesDomaine::TGeometrieMois& Geometrie() const { return geometrie_; }
  void CalculerGeometrie();
  TRect RectMois(Integer k);
  bool EnSelection() const { return selection_.Etat.EnSelection; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void DblClick() override {}
  void PreResize() override;

 private:
  TQSSkinCustomDomaine* editeur_;
  ReglesDomaine::TGeometrieMois geometrie_;
  ReglesDomaine::TSelectionMois selection_;
};

// A period marker: a black triangle at the first week of a period.
class TQSSkinPeriodeDomaine : public TGraphicPanel {
  Q_CLASS(TQSSkinPeriodeDomaine, TGraphicPanel)
 public:
  TQSSkinPeriodeDomaine(TComponent* owner, Integer numero, TQSSkinCustomDomaine* editeur);
  Integer Semaine() const { return semaine_; }
  void SetSemaine(Integer w);
  void Placer();
  Integer Largeur = 0, LargeurCellule = 0, DecalageSaisie = 0, SemaineInitiale = 0;

 protected:
  void Paint() override;

 private:
  TQSSkinCustomDomaine* editeur_;
  Integer semaine_ = 1;
};

class TQSSkinCustomDomaine : public TPanel, public ISkinnable {
  Q_CLASS(TQSSkinCustomDomaine, TPanel)
 public:
  explicit TQSSkinCustomDomaine(TComponent* owner = nullptr);
  ~TQSSkinCustomDomaine() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }

  // ---- Week sets (each setter ignores an unchanged value and repaints) ----
  const D7& Domaine() const { return domaine_; }
  void SetDomaine(const D7& d);
  const D7& SemainesEnRelief() const { return relief_; }
  void SetSemainesEnRelief(const D7& d);
  const D7& SemainesParticulieres() const { return particulieres_; }
  void SetSemainesParticulieres(const D7& d);
  const D7& SemainesCouleurFond() const { return couleurFond_; }
  void SetSemainesCouleurFond(const D7& d);
  const D7& SemainesNumerotees() const { return numerotees_; }
  void SetSemainesNumerotees(const D7& d);
  const D7& SemainesCroixDures() const { return croixDures_; }
  void SetSemainesCroixDures(const D7& d);
  const D7& SemainesCroixSouples() const { return croixSouples_; }
  void SetSemainesCroixSouples(const D7& d);
  const D7& SemainesFeriees() const { return feriees_; }
  void SetSemainesFeriees(const D7& d);
  const D7& SemainesMarquees() const { return marquees_; }
  void SetSemainesMarquees(const D7& d);
  const D7& DebutsPeriodes() const { return debutsPeriodes_; }
  void SetDebutsPeriodes(const D7& d);
  const D7& SemainesSurlignees() const { return surlignees_; }
  void SetSemainesSurlignees(const D7& d);
  const D7& SemainesSignalees() const { return signalees_; }
  void SetSemainesSignalees(const D7& d);
  // Decorating sets the screens also give, drawn as the nearest kind: the
  // three signalled sets as SemainesSignalees, the concerned weeks as
  // SemainesSurlignees, the complementary weeks as SemainesParticulieres.
  void SetSemainesSignaleesCours(const D7& d);
  void SetSemainesSignaleesSalles(const D7& d);
  void SetSemainesSignaleesSallesCommunes(const D7& d);
  void SetSemainesConcernees(const D7& d);
  void SetSemainesComplementaires(const D7& d);
  // What the row draws for each kind, the extra sets included.
  D7 SignaleesAffichees() const { return signalees_ + signaleesCours_ + signaleesSalles_ + signaleesCommunes_; }
  D7 SurligneesAffichees() const { return surlignees_ + concernees_; }
  D7 ParticulieresAffichees() const { return particulieres_ + complementaires_; }

  D7 DomaineEnRelief() const { return ReglesDomaine::DomaineEnRelief(domaine_, relief_); }
  void AffecterDomaineEnRelief(const D7& d) { SetDomaine(ReglesDomaine::AffecterDomaineEnRelief(domaine_, relief_, d)); }
  TypeEnsembleMois MoisSelectionnes() const { return mois_; }
  void SetMoisSelectionnes(TypeEnsembleMois m);
  // The mask as a gesture of meMois leaves it (no change of Domaine).
  void ChangerMasqueMois(TypeEnsembleMois m) { mois_ = m; }

  // ---- Settings ----
  TypeModeEditionCustomDomaine ModeEdition() const { return mode_; }
  void SetModeEdition(TypeModeEditionCustomDomaine m);
  Integer NombreSemaines() const { return nombreSemaines_; }
  void SetNombreSemaines(Integer n);
  TDateTime PremierJour() const { return premierJour_; }
  TDateTime DernierJour() const { return dernierJour_; }
  void SetPremierJour(TDateTime d);
  void SetDernierJour(TDateTime d);
  // The short date format; an empty text means today (first day) or the end
  // of the N weeks (last day); a text that is no date raises EConvertError.
  std::string PremierJourTexte() const;
  void SetPremierJourTexte(const std::string& s);
  std::string DernierJourTexte() const;
  void SetDernierJourTexte(const std::string& s);
  Integer JourSemaine() const { return jourSemaine_; }

  const std::string& Libelle() const { return libelle_; }
  void SetLibelle(const std::string& s);
  bool LibelleEditable() const { return libelleEditable_; }
  void SetLibelleEditable(bool v);
  Integer Valeur() const { return valeur_; }
  void SetValeur(Integer v);
  Integer ValeurMinimale() const { return valeurMin_; }
  void SetValeurMinimale(Integer v);
  Integer ValeurMaximale() const { return valeurMax_; }
  void SetValeurMaximale(Integer v);
  bool SaisieValeurActive() const { return saisieValeurActive_; }
  void SetSaisieValeurActive(bool v);
  // The value entry's text as last accepted ("xxx" for a negative value).
  const std::string& CaptionValeur() const { return captionValeur_; }

  bool InfosMois() const { return infosMois_; }
  void SetInfosMois(bool v);
  bool InfosSemaines() const { return infosSemaines_; }
  void SetInfosSemaines(bool v);
  bool InfosPeriodes() const { return infosPeriodes_; }
  void SetInfosPeriodes(bool v);
  bool SeparateursMois() const { return separateursMois_; }
  void SetSeparateursMois(bool v);
  bool EditionDomaine() const { return editionDomaine_; }
  void SetEditionDomaine(bool v);
  bool EditionValeur() const { return editionValeur_; }
  void SetEditionValeur(bool v);
  Integer LeftDomaine() const { return leftDomaine_; }
  void SetLeftDomaine(Integer v);
  // Pixels kept free at the right of the row when it has no button.
  Integer MargeDroite() const { return margeDroite_; }
  void SetMargeDroite(Integer v);
  Byte Options() const { return options_; }
  void SetOptions(Byte o);
  void SetTexteDomaine(const std::string& s);
  const std::string& TexteDomaine() const { return texteDomaine_; }
  void SetAfficherTotal(bool v);
  bool AfficherTotal() const { return afficherTotal_; }
  void SetLigneCourante(bool v);
  bool LigneCourante() const { return ligneCourante_; }
  TAlignment AlignementLibelle() const { return alignement_; }
  void SetAlignementLibelle(TAlignment a);

  // Plain switches and colours (repaint with Invalidate after a change).
  bool CellHint = false, Sur1Chiffre = false, SemainesCalendaires = false, WithDrag = true, GriserSiInerte = true;
  bool FeriesSurCroixSouples = true, AvecCouleursParametrables = false, AvecSuppressionPeriodeSurDblClick = false;
  bool FAffectationEnCours = false, FEncadreNombreSemaines = true;
  Word StylePoliceFerie = 5;
  TTraitementCouleur TraitementCouleurPoliceFerie = Tc_Contrastee;
  TColor CouleurPoliceFerie = clRed, CouleurFondMois = clBtnFace, CouleurMoisSelection = clBtnFace;
  TColor CouleurFond = clBtnFace, CouleurInerte = clBtnFace;
  TColor CouleurSelection() const { return couleurSelection_; }
  TColor CouleurNonSelection() const { return couleurNonSelection_; }
  void SetCouleurSelection(TColor c);
  void SetCouleurNonSelection(TColor c);

  TFont* FontLibelle() { return &fontLibelle_; }
  TFont* FontValeur() { return &fontValeur_; }
  TFont* FontInfosMois() { return &fontInfosMois_; }
  TFont* FontInfosPeriodes() { return &fontInfosPeriodes_; }
  TFont* FontNombres();

  // ---- Events ----
  TNotifyEvent SurPreModificationDomaine, SurPostModificationDomaine, SurModificationLibelle,
      SurSaisieValeurHorsInterval;
  TCelluleDomaineEvent SurCelluleMouseMove, OnDblClickCellule;
  TCelluleTexteEvent SurAccederInfoFantome, SurAccederValeurCellule;
  TCelluleCouleurEvent SurCouleurCelluleActive, SurCouleurCelluleInerte, SurAccederCouleurPeriode;
  TCelluleTexteEvent SurAccederNomPeriode, SurAccederAbreviationPeriode;
  TCelluleDomaineEvent SurCreationPeriode, SurSelectionPeriode;
  TModificationPeriodeEvent SurModificationPeriode;
  TSuppressionPeriodeEvent SurSuppressionPeriode;
  TRequetePeriodeEvent SurRequeteCreationPeriode, SurRequeteModificationPeriode, SurRequeteSuppressionPeriode;

  // The button at the right: SurClicBouton, when assigned, shows it; a click
  // on its image calls it, then opens the menu when it has items.
  TNotifyEvent SurClicBouton;
  void SetSurTexteBouton(TNotifyEvent e);
  std::string FTexteBouton;

  // ---- Operations ----
  void Disposer();
  Integer HauteurInfosMois();
  bool EnSelection() const;
  void PreModification();
  void PostModification();
  void Invalidate() override;
  // What the value entry does with an accepted text (also "999" unchanged):
  // bounds, Valeur, Caption, then SurPostModificationDomaine in every case.
  void AppliquerValeurSaisie(const std::string& texte);
  // The button image's click: OnClick, SurClicBouton, then the menu.
  void ClicBouton();

  // Period markers (1-based; nullptr outside) and the period band's gestures,
  // x relative to the band.
  Integer NombrePeriodes() const { return Integer(periodes_.size()); }
  TQSSkinPeriodeDomaine* Periode(Integer i) const;
  TGraphicPanel* NomPeriode(Integer i) const;
  TQSSkinPeriodeDomaine* PeriodeDeSemaine(Integer w) const;
  Integer PeriodeSousPosition(Integer x) const;
  Integer PeriodeDeplacee() const { return periodeDeplacee_; }
  void PeriodesMouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y);
  void PeriodesMouseMove(TShiftState shift, Integer x, Integer y);
  void PeriodesMouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y);
  void PeriodesDblClick(Integer x);
  // A double-click on cell k of the row.
  void CelluleDblClick(Integer k);

  // Inner controls.
  TQSSkinCustomPanelDomaine* Rangee() const { return rangee_; }
  TQSSkinMoisDomaine* BandeMois() const { return bandeMois_; }
  TGraphicPanel* BandePeriodes() const { return bandePeriodes_; }
  TGraphicPanel* BandeNumeros() const { return bandeNumeros_; }
  TGraphicPanel* PanneauLibelle() const { return panneauLibelle_; }
  TGraphicPanel* PanneauBouton() const { return panneauBouton_; }
  TQSFlatBoutonImage* BoutonImage() const { return boutonImage_; }
  TQSPopupMenu* MenuBouton() const { return menu_; }
  TQSbsSkinEdit* SaisieLibelle() const { return saisieLibelle_; }
  TQSbsSkinEdit* SaisieValeur() const { return saisieValeur_; }

 protected:
  void Resize() override;
  void CMEnabledChanged(TMessage& m) override;
  void CMColorChanged(TMessage& m) override;
  void WMEraseBkgnd(TMessage& m) override;

 private:
  friend class TQSSkinCustomPanelDomaine;
  friend class TQSSkinMoisDomaine;
  void AppliquerSkin(TQSbsSkinData* donnees);
  void Changer(D7& champ, const D7& d);
  void RecalculerMois() { mois_ = ReglesDomaine::MoisCompletsDuDomaine(domaine_, premierJour_); }
  void ReconstruirePeriodes();
  void PlacerPeriodes();
  void PeindreLibelle(TObject*);
  void PeindreBouton(TObject*);
  void PeindreNumerosSemaines(TObject*);
  void PeindreNomPeriode(TObject* panneau);
  void ClicLibelle();
  void ClicValeur();
  void DatesChangees();
  ReglesDomaine::TGeometriePeriodes GeometriePeriodes() const;
  std::vector<Integer> SemainesPeriodes() const;

  std::unique_ptr<TQSCustomSkinnable> skin_;
  Byte options_ = Ocd_Rect3d;
  TypeModeEditionCustomDomaine mode_ = meDomaine;
  Integer valeur_ = 0, valeurMin_ = 1, valeurMax_ = 52, nombreSemaines_ = 52;
  bool saisieValeurActive_ = true;
  D7 relief_, particulieres_, domaine_, couleurFond_, numerotees_, croixDures_, croixSouples_, feriees_, marquees_,
      debutsPeriodes_, surlignees_, signalees_;
  D7 signaleesCours_, signaleesSalles_, signaleesCommunes_, concernees_, complementaires_;
  TypeEnsembleMois mois_;
  Integer longueurMaxLibelle_ = 15;
  TGraphicPanel* panneauLibelle_ = nullptr;
  TQSbsSkinEdit* saisieLibelle_ = nullptr;
  TQSSkinMoisDomaine* bandeMois_ = nullptr;
  TGraphicPanel* bandeNumeros_ = nullptr;
  TGraphicPanel* bandePeriodes_ = nullptr;
  TQSbsSkinEdit* saisieValeur_ = nullptr;
  TGraphicPanel* panneauBouton_ = nullptr;
  TQSFlatBoutonImage* boutonImage_ = nullptr;
  TQSPopupMenu* menu_ = nullptr;
  TQSSkinCustomPanelDomaine* rangee_ = nullptr;
  TNotifyEvent surTexteBouton_;
  std::vector<TQSSkinPeriodeDomaine*> periodes_;
  std::vector<TGraphicPanel*> nomsPeriodes_;
  Integer periodeDeplacee_ = 0;
  TAlignment alignement_ = taCenter;
  std::string captionValeur_, texteDomaine_, libelle_;
  TColor couleurSelection_ = clBtnFace, couleurNonSelection_ = clBtnFace;
  bool selectionFixee_ = false, nonSelectionFixee_ = false;
  bool editionDomaine_ = true, editionValeur_ = false, afficherTotal_ = false, libelleEditable_ = false;
  bool ligneCourante_ = false, infosMois_ = false, infosSemaines_ = true, infosPeriodes_ = true,
       separateursMois_ = false;
  Integer leftDomaine_ = -1;
  Integer margeDroite_ = 0;
  Integer jourSemaine_ = 1;
  TDateTime premierJour_ = 0, dernierJour_ = 0;
  TFont fontLibelle_, fontValeur_, fontInfosMois_, fontInfosPeriodes_;
  bool enDisposition_ = false;
  bool imageBouton_ = false;
};

// The report engine. A report (TRapport) owns an ordered list of printables
// (TImprimable), its options (TOptionsRapport) and is given an output target
// (TCibleRapport, ImpressionCible.h). Laying it out: the target applies its
// device settings and supplies the unit converter; the report computes the
// page zone from the paper, the margins and the header and footer bands;
// each printable in turn asks for rectangles (blocks) of the size it
// chooses; blocks flow left to right, then in rows downwards, a new page
// opening when a block does not fit; every finished page gets its header
// and footer and is kept as a recorded page (TMetafile). The targets then
// replay the pages on a printer, a screen, PNG images or PDF files.
//
// Every position and size is in integer pixels of the target's reference
// device; conversions go through the converter in use
// (ConvertisseurUnitesImp(), installed by the run).
//
// A run:
//   TRapport rapport;                  // owns its options
//   new MonImprimable(&rapport);       // registers itself; the report frees it
//   TCibleRapportPDF cible(&rapport);
//   rapport.DefinirCible(&cible);
//   rapport.ExecuterCible();           // lays the pages out and writes the files
//   rapport.TerminerCible();
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/WinTypes.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Metafile.h"
#include "print/modele/ColonnesImprimable.h"
#include "print/options/OptionsRapport.h"

class IProgression;
class TCibleRapport;
class TProprietes;
class TRapport;
class TStream;

// Internal print errors (a block asked while one is out).
Q_EXCEPTION(EExceptionImpression, Exception)
// Errors whose text is meant for the user: nothing to print, zone too small.
Q_EXCEPTION(EExceptionImpressionAnnoncee, EExceptionImpression)
// The user interrupted the print or refused the page count.
Q_EXCEPTION(EExceptionImpressionInterruption, EExceptionImpressionAnnoncee)

extern const char* const TexteInterruptionImpression;  // "Interruption impression utilisateur"
extern const char* const TexteZoneImpressionTropPetite;

// Flags a printable gives with the size of its next block.
enum : Byte {
  BlocNouvellePage = 1,     // a new page first (not for the first block kept on a page)
  BlocNouvelleRangee = 2,   // below the current row even when it would fit to the right
  BlocHauteurEntiere = 4,   // the row keeps the whole requested height
  BlocVide = 8,             // the element is empty: skipped
};

// The rectangle granted to a printable. The report owns one and hands the
// same object out for every grant. The height left for lines is
// Height() - HauteurReservee - HauteurUtilisee.
class TBlocImpression {
 public:
  TCanvas* Canevas = nullptr;
  TRect Rect;
  Integer Left() const { return Rect.Left; }
  Integer Top() const { return Rect.Top; }
  Integer Right() const { return Rect.Right; }
  Integer Bottom() const { return Rect.Bottom; }
  Integer Width() const { return Rect.Width(); }
  Integer Height() const { return Rect.Height(); }
  Integer HauteurReservee = 0;  // kept free at the bottom for a footer
  Integer HauteurLigne = 0;
  Integer LignesComptees = 0;
  Integer HauteurUtilisee = 0;  // consumed from the top
  TColonnesImprimable* Colonnes = nullptr;  // not owned

  void Initialiser(TCanvas* canevas, const TRect& r);
  void DefinirColonnes(TColonnesImprimable* colonnes);
  // h, or the remaining height when h is -1.
  void DefinirHauteurLigne(Integer h);
  void RepartirLignes(Integer n);
  Integer NombreLignesRestantes() const;
  Integer HauteurRestante() const { return Height() - HauteurReservee - HauteurUtilisee; }
  bool Contient(const TRect& r) const;
  void AvancerLignes(Integer n, bool compter);
  // The reserved bottom strip becomes line 0.
  void PasserALaReserve();
  // Lines and columns to a rectangle: lineCount lines from `ligne` (counted
  // from the counted lines), columnCount columns from `colonne` (-1: to the
  // right edge; column 0 and -1 without a layout: the full width).
  TRect RectangleLignes(Integer ligne, Integer colonne, Integer nbLignes, Integer nbColonnes) const;
  TRect RectangleZone(Integer ligne1, Integer colonne1, Integer ligne2, Integer colonne2) const;
  TRect RectangleCellule(Integer ligne, Integer colonne) const;
  TRect RectangleLigne(Integer ligne, Integer nbLignes) const;
  // A frame inside the block; the zone-too-small announced exception when
  // the rectangle leaves it. Sides as TDessinImp::Cadre.
  void Encadrer(const TRect& r, Byte cotes);
  Integer BasUtilise() const { return Top() + HauteurUtilisee; }
};

// What a report prints: elements, one per block.
class TImprimable {
 public:
  // Registers itself in the report (once).
  explicit TImprimable(TRapport* rapport);
  virtual ~TImprimable();
  TImprimable(const TImprimable&) = delete;
  TImprimable& operator=(const TImprimable&) = delete;

  TRapport* Rapport() const { return rapport_; }
  TOptionsImprimable* Options() const { return options_.get(); }
  // Installs the options (owned); the previous ones are freed.
  void DefinirOptions(std::unique_ptr<TOptionsImprimable> options);

  // Draws the current element; false: nothing was printed.
  virtual bool ImprimerBloc(TBlocImpression& bloc, bool premierSurPage) = 0;
  virtual void ImprimerRenvois(TBlocImpression& bloc, bool tous) {}
  // Flags and size of the next block. Default: flag 4, the whole zone.
  virtual void DimensionnerBloc(bool premierSurPage, bool modeRenvois, Byte& drapeaux, TSize& taille);
  virtual void DimensionsComplement(TBlocImpression& bloc, Integer& hauteur, Integer& nombreLignes);
  virtual void ImprimerComplement(TBlocImpression& bloc) {}
  // Prepares a run (progress 0 of 0, then Liberer).
  virtual void Initialiser();
  virtual void Liberer() {}
  virtual void Suivant() = 0;
  virtual bool EstTermine() { return true; }
  virtual bool AvecRenvois() { return false; }
  virtual bool RenvoisAImprimer();
  // The page header of a new page; may move the zone's top down or shrink it.
  virtual void ImprimerEnTetePage(TBlocImpression& bloc, TPoint& origineZone, TSize& tailleZone) {}
  virtual void LireProprietes(const TProprietes& p);
  virtual void EcrireProprietes(TProprietes& p) const;
  // True when this page starts a new output document, with its name.
  virtual bool NomDocument(Integer numeroPage, std::string& nom);

  // The layout loop: blocks asked, granted and drawn until no element
  // remains; true when something was printed.
  bool Imprimer();

  // Text operations for subclasses: the TDessinImp operation on the
  // rectangle reduced by the options' text margins.
  void AppliquerMargesTexte(TRect& r) const;
  Integer HauteurTexteAjustee(TCanvas* c, const TRect& r, const std::string& texte) const;
  void EcrireTexte(TCanvas* c, const TRect& r, const std::string& texte, Byte alignH, Byte alignV, bool couper,
                   const std::string& suffixe = ".") const;
  void EcrireTexteAjuste(TCanvas* c, const TRect& r, const std::string& texte, Integer hauteurMin, Byte alignH,
                         Byte alignV, bool couper, const std::string& suffixe = ".") const;
  void EcrireTexteVerticalAjuste(TCanvas* c, const TRect& r, const std::string& texte, Integer hauteurMin,
                                 Byte alignH, Byte alignV, bool couper, const std::string& suffixe = ".") const;
  static void ReduireRectangle(TRect& r, Extended ratio);
  void DefinirHauteurLigneTexte(TBlocImpression& bloc, Extended facteur) const;

 private:
  friend class TRapport;
  TRapport* rapport_;
  std::unique_ptr<TOptionsImprimable> options_;
};

// A zone of the page: left, top, width, height.
struct TZoneImpression {
  Integer Left = 0, Top = 0, Width = 0, Height = 0;
};

class TRapport {
 public:
  TRapport();
  virtual ~TRapport();
  TRapport(const TRapport&) = delete;
  TRapport& operator=(const TRapport&) = delete;

  TOptionsRapport* Options() const { return options_.get(); }
  void DefinirOptions(std::unique_ptr<TOptionsRapport> options);
  // A printable registers itself on creation; the report frees those still
  // registered when it is destroyed (so printables are made with new), and a
  // printable destroyed first removes itself.
  void AjouterImprimable(TImprimable* imprimable);
  void RetirerImprimable(TImprimable* imprimable);
  // 0-based; nullptr beyond the count.
  TImprimable* Imprimable(Integer i) const;
  Integer NombreImprimables() const { return Integer(imprimables_.size()); }
  TCibleRapport* Cible() const { return cible_; }
  void DefinirCible(TCibleRapport* cible) { cible_ = cible; }
  IProgression* Progression() const { return progression_; }
  void DefinirProgression(IProgression* p) { progression_ = p; }
  TImprimable* ImprimableCourant() const { return courant_; }

  // The run.
  void Preparer();
  bool ExecuterCible();
  void TerminerCible();
  void PreparerPages();
  void Terminer();
  void DefinirPlagePages(Integer premiere, Integer derniere);

  // The pages.
  Integer NombrePages() const { return Integer(pages_.size()); }
  // Page n counted from 1; nullptr beyond the count.
  TMetafile* Page(Integer n) const;
  TCanvas* CanevasCourant() const;
  void LibererCanevas() { LibererPages(true); }
  void LibererPages(bool canevasSeulement);
  void SupprimerDernierePage();
  // Page n as a PNG image of the page's size in screen pixels.
  void EnregistrerPagePNG(Integer n, TStream& flux) const;

  // The flow, for printables.
  TBlocImpression* DemanderBloc(const TGouttieres* gouttieres, TSize taille, bool nouvelleRangee);
  void RendreBloc(TBlocImpression*& bloc, bool annuler);
  void ValiderBloc(const TBlocImpression& bloc);
  TSize TailleBloc(Integer colonnes, Integer rangees, const TGouttieres* gouttieres) const;
  static TSize TailleBlocDansZone(Integer colonnes, Integer rangees, const TGouttieres* gouttieres, TSize zone);
  void InitialiserFlux();
  void NouvellePage(bool premiere);
  const TZoneImpression& Zone() const { return zone_; }
  TZoneImpression& ZoneModifiable() { return zone_; }
  const TZoneImpression& ZonePage() const { return zonePage_; }
  Integer LargeurPapier() const { return largeurPapier_; }
  Integer HauteurPapier() const { return hauteurPapier_; }
  void DefinirPapier(Integer largeur, Integer hauteur) {
    largeurPapier_ = largeur;
    hauteurPapier_ = hauteur;
  }
  Integer HauteurPied() const { return hauteurPied_; }
  Integer PositionX() const { return positionX_; }
  Integer HautLigne() const { return hautLigne_; }
  Integer BasLigne() const { return basLigne_; }

  virtual void LireProprietes(const TProprietes& p);
  virtual bool EcrireProprietes(TProprietes& p) const;
  // Columns and rows of a sheet of copies (print/modele/CopiesParFeuille.h).
  virtual void DispositionPages(Integer copies, Integer orientation, Integer& colonnes, Integer& rangees) const;

  // Progress of the wait window; nothing without one.
  void InitialiserProgression(Integer maximum);
  // Raises the interruption when the user asked for it, else advances by
  // one and lets the interface process its messages.
  void AvancerProgression();
  void TexteProgression(const std::string& texte);
  void MasquerProgression();
  void AfficherProgression();

  // The header's date text ("dd/mm/yyyy hh:mm" of now); tests replace it.
  std::function<std::string()> TexteDate;

 protected:
  virtual void MiseEnPage();
  void DebutPage();
  void TerminerPage();
  void ComposerFeuille();
  void AjouterPage();

 private:
  TBlocImpression bloc_;
  bool verrou_ = false;
  std::unique_ptr<TMetafile> pageCopie_;
  std::unique_ptr<TCanvas> canevasCopie_;
  IProgression* progression_ = nullptr;
  std::vector<TImprimable*> imprimables_;
  TCibleRapport* cible_ = nullptr;
  std::unique_ptr<TOptionsRapport> options_;
  TImprimable* courant_ = nullptr;
  std::vector<std::unique_ptr<TMetafile>> pages_;
  std::vector<std::unique_ptr<TCanvas>> canevas_;
  TZoneImpression zone_, zonePage_;
  Integer largeurPapier_ = 0, hauteurPapier_ = 0;
  Integer hauteurPied_ = 0;
  Integer positionX_ = 0, hautLigne_ = 0, basLigne_ = 0;
  Integer sauveX_ = 0, sauveHaut_ = 0, sauveBas_ = 0;
  Integer colonnesFeuille_ = 1, rangeesFeuille_ = 1;
  std::unique_ptr<TPorteeConvertisseurUnitesImp> convertisseur_;
};

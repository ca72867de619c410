// What every list frame of the main window does the same way, so that each
// frame (subjects, teachers, the class list, the curricula and modules
// lists) says only what differs: the list type it sets while it lives, the
// conversion between list rows and the ranks of its elements, reading and
// applying the selection, the refresh that keeps or re-applies it, the
// selection handling, the editing conventions by working mode (no deletion,
// no drag phantom, no editable cell and no creation line in consultation),
// the column catalogue applied to the list with the sort criteria falling
// back when their column is hidden, and the column widths and places stored
// back (only while the frame's data exist).
//
//   class TFicheListeSalles : public TFicheListe {
//     Integer NombreElements() const override { ... }
//     Cardinal ElementDeRang(Integer rang) const override { ... }
//     ...
//   };
//
// The list frames of the main window derive from TFicheListe, which does once
// what they share: the list type set while the frame lives, rows and ranks
// (converted there only: "row - fixed rows + 1", plus the elements a list
// skips), the selection read, applied and kept across a refresh, the selection
// handling, the editing conventions by working mode, the information line, the
// column catalogue (AppliquerCatalogueListe, ui/skin/AdaptationListe.h, also
// used by the course and class lists) with the sort criteria falling back when
// their column is hidden, and the widths stored back only while the frame's
// data exist. A frame gives its elements by rank, its sort keys and its rights.
// The empty detail frame is TFicheAffichageNulle
// (display/lists/FicheAffichageNulle.h): 0 x 0 whatever it is given.
#pragma once

#include <array>
#include <string>

#include "containers/TableIndices.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/lists/ArbreAffichage.h"

class TQSCustomPanelTitre;
class TQSFlatBoutonImage;
class TQSSkinListe;

class TFicheListe : public TQSSkinFrame, public IAffichageListe {
  Q_CLASS(TFicheListe, TQSSkinFrame)
 public:
  // `rangsSautes`: elements of the list order never shown before the first
  // row (the subjects list skips its built-in first subject).
  TFicheListe(TComponent* owner, Byte typeListe, Byte codeCatalogue, Integer rangsSautes = 0);
  // Puts the list type shown back to none when it is this frame's.
  ~TFicheListe() override;

  // --- IAffichageListe ---
  TQSSkinListe* Liste() const override { return liste_; }
  Byte TypeListe() const override { return typeListe_; }
  // Fits the list to the size step, takes the rectangle and lays the list
  // under the title band.
  void Positionner(const TypeTailleAffichage& taille, TRect& rectangle) override;
  void LireSelection(TypeTableIndices& selection) override;
  void AppliquerSelection(const TypeTableIndices& selection) override;
  // Sets the row count (a selected row kept in sight), selects the list's
  // own selection kept (ConserverSelectionListe) or the memorised one, and
  // with `suivre` runs the selection handling.
  void Actualiser(bool suivre) override;
  TObject* Fiche() override { return this; }
  // The application's commands 1 (modify), 3 (delete), 9 (extractions) and
  // 19 (new course).
  void MenuContextuel() override;
  // The catalogue (AppliquerCatalogueListe, ui/skin/AdaptationListe.h),
  // then the sort criteria checked: one whose column is not shown falls
  // back to CritereRepli; with `sansCatalogue` only the criteria. Then,
  // while the data exist, the list sorted (Trier) and sort cursor 1 set.
  // When setting the cursor moves it, its handler sorts the list again
  // (TrierSurColonne), which decides the order: the cursor is then set
  // first and the list sorted once.
  void AppliquerColonnes(bool sansCatalogue) override;

  // --- rows and ranks: the only place where they convert ---
  // The rank in the list order of the element of a data row (the list's
  // selection numbering: 1 is the first row under the fixed rows, however
  // many there are), and back.
  Integer RangDeLigne(Integer ligne) const;
  Integer LigneDeRang(Integer rang) const;

  // --- what each frame gives ---
  // Whether the frame's data table exists (a base is loaded).
  virtual bool DonneesPresentes() const = 0;
  // The number of elements shown, the record number at a rank of the list
  // order (0: none), the rank of a record (0: not shown).
  virtual Integer NombreElements() const = 0;
  virtual Cardinal ElementDeRang(Integer rang) const = 0;
  virtual Integer RangDElement(Cardinal element) const = 0;
  // The element made current (0: none) and its record copied into the
  // list type's edited record. Default: nothing.
  virtual void RendreCourant(Cardinal element) {}
  // The creation line's entry buffer set to a new element: what a row
  // entered or selected before left there goes. Default: nothing.
  virtual void ViderSaisie() {}
  // What the list type's current element (InfosListes) holds for an
  // element of the list. Default: the element itself.
  virtual Cardinal ElementCourantDe(Cardinal element) const { return element; }
  // The user may delete elements of the list's kind (outside consultation).
  // The groups, which have no right of their own, answer true: their list
  // keeps the working mode's rule.
  virtual bool DroitSuppression() const { return false; }
  // The key of the column of a sort criterion (its number in the list's
  // key table) and the criterion a hidden one falls back to (the name).
  virtual std::string CleDeCritere(Byte critere) const = 0;
  virtual Byte CritereRepli() const { return 3; }
  // The list sorted on criterion 1 (under the wait window). Default: nothing.
  virtual void Trier() {}
  // The key of the list's dummy first entry in the catalogue.
  virtual std::string CleBidon() const { return CleDeCritere(0); }
  // The two sort criteria of the list.
  std::array<Byte, 2> Criteres{3, 3};
  // The criterion (key number) of a column key; 0 when the key table has
  // none.
  virtual Byte CritereDeCle(const std::string& cle) const;
  // The first sort cursor moved (the list's SurTrierColonnes): criterion 1
  // becomes its column's key number and the list is sorted on it
  // (TrierSurCritere); nothing while the data do not exist.
  void TrierSurColonne();
  // The list sorted on a criterion that becomes the user's screen criterion
  // of the list. Default: Trier.
  virtual void TrierSurCritere(Byte critere) { Trier(); }

  // --- the common handlers ---
  // The selection handling: the list type's selection read from the list,
  // copied into the memorised one while ConserverSelectionListe, the
  // current element taken from the first selected row (else the first of
  // the memorised selection, else none), then the detail frame refreshed.
  // The creation line empties the selection before each new element: the
  // element made current then is copied into nothing the line enters
  // (ViderSaisie), so that the new one takes only what is typed.
  void TraiterSelection();
  // The editing conventions of the column builder: in consultation no
  // deletion request, no drag phantom and no deletion option; otherwise
  // the deletion request only with the right, and the drag phantom.
  void PreparerEdition();
  // Whether the creation line may be used: never in consultation.
  virtual bool CreationPermise() const;
  // Whether a cell may be edited: never in consultation (a frame that
  // keeps some cells editable there overrides it).
  virtual bool ModificationPermise(Integer colonne, Integer ligne) const;
  // The information line (the list's SurAfficherInfos), only while the
  // data exist: the title band's caption, the extraction caption "N / M"
  // (N elements shown, M of the kind) and the eye button of list reduction
  // added or removed by the user's preference.
  void AfficherInfos();
  virtual std::string Titre() const { return {}; }
  // N of the extraction caption: the elements shown (a list whose rows
  // also show what its elements carry counts only the elements).
  virtual Integer NombreElementsAffiches() const { return NombreElements(); }
  virtual Integer NombreElementsDuGenre() const { return NombreElements(); }
  TQSFlatBoutonImage* BoutonReduction() const { return boutonReduction_; }
  // A column resized: its width for the current size step written into
  // its catalogue entry, unless the data table does not exist.
  void ColonneRedimensionnee(Integer numero);
  // Columns moved: each column's display position written into its
  // catalogue entry, unless the data table does not exist.
  void ColonnesDeplacees();
  // The key button: unless an in-place entry cannot end, the column
  // chooser of the lists (ServicesDialoguesParametres.EditerColonnesListes).
  virtual void BoutonCleClick();
  // The frame's deletion of the memorised selection (the list's deletion
  // request) and its drag phantom's text, attached by PreparerEdition.
  TSelectEvent Suppression;
  TChaineEvent InfoFantome;

 protected:
  // The list and the title band, made by the derived frame (owned by it).
  void DefinirListe(TQSSkinListe* liste, TQSCustomPanelTitre* titre);
  Byte CodeCatalogue() const { return codeCatalogue_; }

 private:
  Byte typeListe_, codeCatalogue_;
  Integer rangsSautes_;
  // The sorts made by TrierSurColonne, counted for AppliquerColonnes.
  Cardinal trisSurColonne_ = 0;
  TQSSkinListe* liste_ = nullptr;
  TQSCustomPanelTitre* titre_ = nullptr;
  TQSFlatBoutonImage* boutonReduction_ = nullptr;
};

// The user widens or narrows a column of the list by the right edge of its
// title, and moves it by dragging its title along the heading; the frame
// stores the width and the new order in the column catalogue, which the
// user's settings keep.
void ColonnesRetaillablesEtDeplacables(TQSSkinListe* liste);

// What the resource list frames (rooms, teachers) share over TFicheListe:
// rows that are the relations of their resource kind listed and extracted,
// in their sort order (the selection holds relation record numbers); the
// list under a title band with a header row and a creation line; the row
// walk, type-ahead and ghost text of the resource lists
// (display/lists/ColonnesRessourcesDessin.h); headings from the column
// catalogue; the creation of a resource from the creation line. Qt-free.
//
//   class TFicheListeSalle : public TFicheListeRessource { ... };
#pragma once

#include <functional>
#include <span>
#include <string>

#include "display/lists/FicheListe.h"
#include "display/lists/ColonnesRessourcesDessin.h"

class TPanel;
class TPopupMenu;
class TQSFlatBoutonImage;

// A column's hint: the text of the row's cell of its type, or of its own
// routine when it has one.
struct TBulleColonne {
  const char* Cle;
  TypeCelluleRessource Type;
  std::string (*Texte)() = nullptr;
};
class TQSSkinPanelTitre;

class TFicheListeRessource : public TFicheListe {
  Q_CLASS(TFicheListeRessource, TFicheListe)
 public:
  // `genre`: the resource kind of the rows; `refusCreation`: the key of
  // the message shown when a creation is refused.
  TFicheListeRessource(TComponent* owner, Byte typeListe, Byte codeCatalogue, Byte genre, std::string refusCreation);

  using TQSSkinFrame::Initialiser;
  // The columns built, then the memorised selection applied.
  void Initialiser(bool valeur) override;

  // --- TFicheListe ---
  bool DonneesPresentes() const override;
  Integer NombreElements() const override;
  Integer NombreElementsDuGenre() const override;
  Cardinal ElementDeRang(Integer rang) const override;
  Integer RangDElement(Cardinal element) const override;
  // The relation's resource copied into RessourceEnSaisie.
  void RendreCourant(Cardinal element) override;
  // RessourceEnSaisie emptied: the creation line's resource has no code,
  // name or first name but those typed.
  void ViderSaisie() override;
  // The rows are relations; the current element is the row's resource
  // (what the course card, the planning and the selection dialog read).
  Cardinal ElementCourantDe(Cardinal element) const override;
  // A cell is entered (its row copied into RessourceEnSaisie) when its
  // column reacts in every mode, or outside consultation with the right.
  bool ModificationPermise(Integer colonne, Integer ligne) const override;

  // --- what each list gives ---
  // The columns of the list in their order, then PreparerEdition and the
  // catalogue.
  virtual void DefinirColonnes() = 0;
  virtual bool ColonneToujoursEditable(const std::string& cle) const = 0;
  virtual bool DroitModification() const = 0;

  // The resource typed on the creation line (RessourceEnSaisie's code,
  // name and first name) created (CreerRessourceDeLaListe,
  // viewmodel/lists/EditionListes.h): after a beep the refusal message when
  // refused; else its own row extracted, the list sorted, the change
  // signalled, the display refreshed and the entry buffer cleared. Nothing
  // without a name. Always true (the line is done). The list asks it at the
  // end of the line, and when the line's entry is left before its end.
  bool TerminerCreation();
  // After a creation, before the list is sorted: the new resource's own
  // relation. Default: nothing.
  virtual void ApresCreation(Cardinal relation) {}

  Byte Genre() const { return genre_; }

  // The catalogue applied; the family button hidden until drawn again.
  void AppliquerColonnes(bool sansCatalogue) override;
  // The family column's title (see AvecTitreFamille): the button at its
  // left (hidden when the cell is narrower than it), then the name of the
  // family the lists show for the tab, else "SupConstFamille1".
  void DessinerTitreFamilleListe(TOWKCustomList* liste, Integer row, TRect& rect);
  // The families menu at the family column's cell in row 1 (a left button
  // released on its title), or under the button.
  void ListeRessourcesMouseUp(TMouseButton bouton, Integer x, Integer y);
  void BoutonFamilleClick();
  // The column editor, then the family button hidden until drawn again.
  void BoutonCleClick() override;

  TQSSkinPanelTitre* PanelTitre = nullptr;
  TQSSkinListe* ListeRessources = nullptr;
  TPanel* PanelBoutonFamille = nullptr;
  TQSFlatBoutonImage* BoutonFamille = nullptr;
  TPopupMenu* MenuFamillesListe = nullptr;

  // The heading of a column in the header row: the catalogue's long title
  // when it fits in the cell less `retrait` pixels (10 in most lists, none
  // in the subjects'), else its short one; bold, centred.
  static TDessinColonne DessinTitre(Byte codeCatalogue, const std::string& cle, Integer retrait = 10);
  // A cell of the row's resource showing a text, right-aligned or not.
  static TDessinColonne DessinTexte(std::string (*texte)(), bool droite);
  // The weeks-of-presence column of the "PRESENCE" displays: its title in
  // the first heading row, the months in the second, each data row the
  // week editor of its rank (DomainesPresence.h).
  static TRoutinesColonne RoutinesPresence(Byte codeCatalogue, const std::string& cle);
  // On those displays the other columns' titles span both heading rows.
  static TDessinColonne TitreSurDeuxLignes(Byte codeCatalogue, const std::string& cle);

 protected:
  // The hint of column `cle` on list row `ligne` from the frame's table:
  // the row's resource made current as the list of kind `genre` walks it
  // (positions and the list's kind put back); empty for a key the table
  // lacks.
  std::string TexteBulleLigne(const std::string& cle, Integer ligne, Byte genre,
                              std::span<const TBulleColonne> bulles) const;
  // The title band and the list (two fixed rows, multiple selection, the
  // creation line's captions), wired to the frame.
  void ConstruireListe(const std::string& libelleCreationCourt, const std::string& libelleCreationLong,
                       Integer hauteurLigne);
  // The routines of a column added, its editing kept in consultation only
  // when it reacts in every mode, its heading the catalogue's when it has
  // none of its own.
  void AjouterColonne(const std::string& cle, Integer largeur, TRoutinesColonne routines);
  // The column `cle` gets the family title, its button and the families
  // menu of family kind `genreFamille` (also the tab kind whose shown
  // family it names). Called after ConstruireListe, before the columns.
  void AvecTitreFamille(const std::string& cle, Byte genreFamille);

 private:
  Byte genre_;
  std::string refusCreation_;
  std::string cleFamille_;
  Byte genreFamille_ = 0;
};

// The family button's panel on `parent`, hidden until a family title places
// it, holding the picture button (given back in `bouton`) that runs `clic`.
TPanel* CreerPanneauBoutonFamille(TWinControl* parent, TQSFlatBoutonImage*& bouton, std::function<void()> clic);

// A family column's title in row 0 (spanning the heading rows above the
// creation line): the family button's panel placed at the cell's left in
// `hote`'s coordinates (hidden when the cell is narrower than it), then the
// name of the family the lists show for `genre` in bold, else
// "SupConstFamille1".
void DessinerTitreFamilleColonne(const TControl& hote, TPanel* panneau, TOWKCustomList* liste, TRect& rect,
                                 Byte genre);

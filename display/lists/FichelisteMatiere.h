// The subjects list of the subjects tab: one row per subject listed and
// extracted (the built-in first subject of the list order skipped) with its
// colour, code, name, identifier, family value, printable mark, coefficient
// (under the apprentice-centre management), daily and weekly maxima, long
// name, owner, visibility and publishable mark. Subjects are created from
// the name typed on the creation line (with the code when it is asked for);
// code, name and long name are typed in place, the colour chosen in the
// shared colour dialog, the three marks toggled, the coefficient typed as a
// decimal number, the maxima picked in the selection dialog's lists, the
// family and the owner chosen in their dialogs.
// The column and editing rules are viewmodel/lists/ListeMatieresRegles.h's; what
// every list frame does is TFicheListe's. Qt-free.
#pragma once

#include <string>

#include "display/lists/FicheListe.h"
#include "ui/controls/ColonnesListe.h"

class TPanel;
class TPopupMenu;
class TQSFlatBoutonImage;
class TQSSkinPanelTitre;

class TFichelisteMatiere : public TFicheListe {
  Q_CLASS(TFichelisteMatiere, TFicheListe)
 public:
  explicit TFichelisteMatiere(TComponent* owner = nullptr);

  using TQSSkinFrame::Initialiser;
  // The columns built, then the memorised selection applied.
  void Initialiser(bool valeur) override;

  bool DonneesPresentes() const override;
  Integer NombreElements() const override;
  Integer NombreElementsDuGenre() const override;
  Cardinal ElementDeRang(Integer rang) const override;
  Integer RangDElement(Cardinal element) const override;
  void RendreCourant(Cardinal element) override;
  // A new subject on the creation line: no code or name but those typed.
  void ViderSaisie() override;
  bool DroitSuppression() const override;
  std::string CleDeCritere(Byte critere) const override;
  void Trier() override;
  // The criterion made the user's screen criterion of the list, then the
  // list sorted on it with its rows refreshed.
  void TrierSurCritere(Byte critere) override;
  std::string Titre() const override;
  bool CreationPermise() const override;
  // The visibility in every mode; the other cells outside consultation with
  // the right to change subjects. The row entered becomes current.
  bool ModificationPermise(Integer colonne, Integer ligne) const override;

  void DefinirColonnes();
  // The catalogue applied; the family button hidden until drawn again.
  void AppliquerColonnes(bool sansCatalogue) override;
  // The family column's title: the button at its left (hidden when the
  // cell is narrower than it), then the name of the family shown for the
  // subjects, else "SupConstFamille1".
  void DessinerTitreFamille(TOWKCustomList* liste, Integer row, TRect& rect);
  // A left button released on the family column's title pops the subjects'
  // families menu up at the column's cell in row 1; the button pops it up
  // under itself.
  void ListeMatieresMouseUp(TMouseButton bouton, Integer x, Integer y);
  void BtnFamilleClick();
  // The hint of a data cell: the text of the row's subject in the column
  // (code, name, family, maxima, long name, owner, coefficient,
  // identifier); "" for the other columns. The current subject is kept.
  std::string TexteBulleMatiere(const std::string& cle, Integer ligne) const;
  // Type-ahead: the data row of the first subject shown whose name is at or
  // after the typed text in name order, else the last row; -1 without
  // subjects. The current subject is kept.
  Integer LigneParNom(const std::string& texte) const;
  // The subject of the creation line created from the name and code typed
  // (CreerMatiereDeLaListe): refused after a beep with
  // "SupConstCe_nom_est_déjà_dans_la_liste.10" (another subject holds the
  // code, or the name with it); else the change signalled and the display
  // refreshed.
  bool CreerMatiereSaisie();

  // The code and name typed on the creation line.
  std::string CodeSaisi, NomSaisi;

  TQSSkinPanelTitre* PanelTitreMatieres = nullptr;
  TQSSkinListe* ListeMatieres = nullptr;
  TPanel* PanelBtnFamille = nullptr;
  TQSFlatBoutonImage* BtnFamille = nullptr;
  TPopupMenu* PopupFamilles = nullptr;

 protected:
  bool Construire() override;

 private:
  void EditerTexte(TOWKCustomList* liste, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche,
                   const std::string& cle);
  // The colour dialog opened with the current subject's colour; on OK the
  // colour is written. Passed over on the creation line.
  void EditerCouleur(TOWKCustomList* liste, bool& continuer, TypeToucheDeValidation& touche);
  void Basculer(TOWKCustomList* liste, Integer row, bool& continuer, const std::string& cle);
  // The coefficient typed ("###.##" from the current value, empty for 0):
  // out of 0..100 "EcrMatiereCoeffCompris0Et100", not a number
  // "SupImportErreurChampMalForme", each stopping the entry chain. When the
  // chain stops or the row is the last, the families' totals are computed
  // again.
  void EditerCoefficient(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                         TypeToucheDeValidation& touche);
  // The daily (row r: r places) or weekly (row r: r hours) maximum picked in
  // the selection dialog; cancelling stops the entry chain.
  void EditerMaximum(TOWKCustomList* liste, bool& continuer, TypeToucheDeValidation& touche, bool parJour);
  // The family choice over the cell, the owner dialog right of the list
  // (not in consultation); neither on the creation line.
  void EditerFamille(TOWKCustomList* liste, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche);
  void EditerProprietaire(TOWKCustomList* liste, bool& continuer, TypeToucheDeValidation& touche);
  // The list sorted again when its first criterion is that key number.
  void RetrierSurCle(Byte numero);

  // The name typed on the creation line waits for its code: a line left
  // then makes the subject.
  bool creationEnAttente_ = false;
};

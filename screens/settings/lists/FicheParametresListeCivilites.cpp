/*
 * Fills a one-column list with civility names read from the record store and turns the user's
 * edits back into record changes. Actualiser rebuilds numeros_, the record numbers in row order;
 * drawing, hints, renaming and deletion reach a record through that vector, so data row 1 is
 * numeros_[0]. The list's callbacks pass row numbers to NommerCivilite and SupprimerLignes, which
 * check the mode again, write, signal the change and rebuild the vector. A row number kept from
 * before a rebuild may then stand for another record.
 */
#include "screens/settings/lists/FicheParametresListeCivilites.h"

#include <algorithm>

#include "containers/TableIndices.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupReferences.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSSkinListe.h"

namespace {

bool Consultation() { return ModeTravail == ModeConsultation; }

const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 150, .H = 400},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheParametresListeCivilites, ListeCivilites)), .X = 5, .Y = 5,
     .L = 140, .H = 390},
};

}  // namespace

TFicheParametresListeCivilites::TFicheParametresListeCivilites(TComponent* owner) : TQSSkinFrame(owner) {
  TControlesNommes controles(this);
  controles.Construire(kControles);
  ListeCivilites->SetFixedCols(0);
  ListeCivilites->SetDefaultRowHeight(19);
  ListeCivilites->SetScrollBars(ssVertical);
  ListeCivilites->SetLibelleCreationCourt(TraduireCle("SupConstNouveau1"));
  const bool modifiable = !Consultation();
  // The column has no title routine, so the one fixed row is the creation line, present just when
  // changes are allowed.
  ListeCivilites->SetFixedRows(modifiable ? 1 : 0);
  ListeCivilites->SetOWKOptions(modifiable ? TOWKOptions{AvecCreation, AvecSuppression, AvecModification}
                                           : TOWKOptions{});
  TEditionColonne edition;
  if (modifiable)
    edition = [this](TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
      // Anything below 1 becomes 0, the row NommerCivilite takes as a creation; the editor then
      // starts from an empty text.
      const Integer ligne = std::max<Integer>(l->LigneDonnee(row), 0);
      std::string nom = ligne >= 1 && ligne <= Integer(numeros_.size()) ? TexteCivilite(numeros_[std::size_t(ligne - 1)])
                                                                       : std::string();
      // The order of the || matters: NommerCivilite runs only once the cell editor has returned
      // true, and a refusal by either one clears continuer.
      if (!EditerCelluleListe(l, edtText, col, row, 5, true, true, ValiderSurRetour, touche, nom) ||
          !NommerCivilite(ligne, nom))
        continuer = false;
    };
  ListeCivilites->AjouterColonne(
      "1", 120, nullptr, nullptr,
      [this](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
        const Integer i = l->LigneDonnee(row) - 1;
        if (i < 0 || i >= Integer(numeros_.size())) return;
        DessinerTexteCellule(l->Canvas(), r, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                             TexteCivilite(numeros_[std::size_t(i)]), 2);
      },
      edition);
  if (modifiable) {
    ListeCivilites->SurSuppression = [this](TObject*) {
      std::vector<Integer> lignes;
      // Asks for the 1st, 2nd, 3rd selected row and so on until the answer is below 1. The rows
      // are copied out first because SupprimerLignes rebuilds the list and empties the selection.
      for (Integer i = 1;; ++i) {
        const Integer l = ListeCivilites->LigneSelectionnee(i);
        if (l < 1) break;
        lignes.push_back(l);
      }
      SupprimerLignes(lignes);
    };
    ListeCivilites->SurAccederInfoFantome = [this](TObject*, Integer, Integer row) {
      const Integer i = ListeCivilites->Liste()->LigneDonnee(row) - 1;
      return i >= 0 && i < Integer(numeros_.size()) ? TexteCivilite(numeros_[std::size_t(i)]) : std::string();
    };
  }
  Actualiser();
}

void TFicheParametresListeCivilites::Actualiser() {
  // Emptied before the table is tested, so that without a table the list shows no rows instead of
  // stale numbers.
  numeros_.clear();
  if (Civilites()) {
    TGardePosition garde(UniteCivilites);
    const Cardinal nombre = XiNombreFiches(Civilites());
    // The first record in name order, the empty civility, is not listed.
    for (Cardinal position = 2; position <= nombre; ++position)
      if (const Cardinal n = XiFicheALaPosition(Civilites(), position, IndexCivilites::Texte)) numeros_.push_back(n);
  }
  ListeCivilites->ActualiserNombreLignes(Integer(numeros_.size()), 2, 0);
  ListeCivilites->Invalidate();
}

bool TFicheParametresListeCivilites::NommerCivilite(Integer ligne, const std::string& saisi) {
  const std::string nom = Trim(saisi);
  // The mode is tested here as well as in the constructor, since this public method can be called
  // without the list's editor. Trimming comes first, so an entry made of spaces counts as empty.
  if (Consultation() || !Civilites() || nom.empty()) return false;
  // Case is ignored and only the first 5 characters typed are compared: "madame" becomes "MADAM"
  // and is refused if "Madam" is listed.
  for (Cardinal n : numeros_)
    if (AnsiUpperCase(TexteCivilite(n)) == AnsiUpperCase(nom.substr(0, 5))) {
      AfficherMessage(true, TraduireCle("EcrEtatValeurDejaDansListe"), "", GMS_Information, BMS_Ok);
      return false;
    }
  bool ok = false;
  {
    TGardePosition garde(UniteCivilites);
    if (ligne == 0)
      ok = CreerCivilite(nom);
    else if (ligne <= Integer(numeros_.size()) && XiLire(Civilites(), numeros_[std::size_t(ligne - 1)]))
      ok = ModifierNomCivilite(nom);
  }
  if (!ok) return false;
  SignalerModificationDonnees();
  Actualiser();
  return true;
}

bool TFicheParametresListeCivilites::SupprimerLignes(const std::vector<Integer>& lignes) {
  if (Consultation() || !Civilites()) return false;
  // From here on the table must be released on both ways out, the empty one included.
  TypeTableIndices choisies{};
  for (Integer l : lignes)
    if (l >= 1 && l <= Integer(numeros_.size())) TableIndInsererTrie(numeros_[std::size_t(l - 1)], choisies);
  if (choisies.NombreElements == 0) {
    TableIndLiberer(choisies);
    return false;
  }
  // The row count before and after tells whether anything went: 6 rows with 3 chosen, one of them
  // kept, leave 4 and give true; if all the chosen ones are kept the count stays 6, and no change
  // is signalled.
  const std::size_t avant = numeros_.size();
  SupprimerCivilitesDuTableau(choisies);
  TableIndLiberer(choisies);
  Actualiser();
  if (numeros_.size() == avant) return false;
  SignalerModificationDonnees();
  ListeCivilites->ViderSelection();
  return true;
}

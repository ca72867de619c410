// The list editing dialog of the student's identity card: one of three
// small reference lists (places, countries with their nationality,
// admission modes) shown in name order, its entries created on the
// creation line, changed in place and deleted (an entry in use is kept,
// with its message), and one chosen and validated: the source table's
// current record is then the chosen entry. Its height follows the entries
// (8 rows shown up to 7, the count up to 12, 12 above: viewmodel/
// DimensionsEditionListes.h). A country is created once its three columns
// are entered. Only a user who may change students, outside consultation
// mode, changes the lists; anyone may choose. Qt-free.
//
//   if (EditerListeLieux(position)) ... LibelleLieuCourant() ...
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "viewmodel/settings/DimensionsEditionListes.h"
#include "viewmodel/main/InfosEleve.h"

class TPanel;
class TQSSkinListe;
class TQSbsSkinButton;

constexpr Byte ListeEditionLieux = 0, ListeEditionPays = 1, ListeEditionModalites = 2;

class TFicheListeEdition : public TQSSkinFormArrondie {
  Q_CLASS(TFicheListeEdition, TQSSkinFormArrondie)
 public:
  TFicheListeEdition(TComponent* owner, Byte liste);

  TPanel *PanelListeEdition = nullptr, *PanelBoutons = nullptr;
  TQSSkinListe* ListeEdition = nullptr;
  TQSbsSkinButton *BtnQuitter = nullptr, *BtnValider = nullptr;

  Byte Liste() const { return liste_; }
  // The source records shown, row by row (name order).
  const std::vector<Cardinal>& Fiches() const { return fiches_; }
  const TDimensionsEditionListes& Dimensions() const { return dimensions_; }
  // The rows read again from the source, the dialog sized again.
  void Actualiser();
  // A text entered in column `colonne` of a row (0 the creation line); on
  // the countries' creation line the code and the name are kept until the
  // nationality creates the country. True when the text was taken.
  bool SaisirTexte(Integer ligne, Integer colonne, const std::string& texte);
  // The entry of a row deleted after the question (an entry in use kept).
  bool SupprimerLigne(Integer ligne);
  // The row's entry made the source table's current record.
  bool SelectionnerLigne(Integer ligne);
  // The hint of a row: the place, the country's nationality, the mode.
  std::string Info(Integer ligne) const;

 private:
  void Colonnes();
  void Dimensionner();
  std::string Texte(Integer ligne, Integer colonne) const;
  Byte liste_;
  std::vector<Cardinal> fiches_;
  TDimensionsEditionListes dimensions_;
  std::string codeSaisi_, nomSaisi_;
  // Each control owned by its panel; the layout finds them here.
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// The dialog over list `liste` at that screen position, with that caption;
// its modal result (Cancel when no row is selected).
TModalResult EditerListe(const TPoint& position, const std::string& titre, Byte liste);
bool EditerListeLieux(const TPoint& position);
bool EditerListeVilles(const TPoint& position);
bool EditerListeNationalites(const TPoint& position);
bool EditerListeModalitesAdmission(const TPoint& position);
// The student frames' "..." buttons: the dialog over the list behind a
// reference list (places for the birth place and the town, countries for
// the nationality, admission modes) at the shared selection dialog's
// top-left corner, with that caption; the chosen record, 0 when cancelled.
Cardinal EditerListeReferenceEleve(TListeReference liste, const std::string& titre);

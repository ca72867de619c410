// The resource extraction dialog, for the kind of the current resource
// list (teachers, diplomas, groups, rooms): the resources extracted, added
// or taken out by the places of a week where they must be busy (the busy
// brush) or free (the free brush) over the extraction weeks, by the
// headings of a family of the kind (not for groups), by the owner (and for
// rooms by who may change them), by the rooms' sites,
// optionally limited to the resources already extracted, and for diplomas
// with their parts. The criteria go to the data layer's
// ExtraireRessourcesSelonCriteres.
//
//   OuvrirExtractionRessources();   // the Define-extraction command on a resource list
#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/courses/SupExtractionRessources.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TLabel;
class TPaintBox;
class TQSSkinCheckBox;
class TQSSkinListe;
class TQSSkinObjetDomaine;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TOWKCustomList;
struct TRect;

// The caption and limit keys of the dialog for a resource kind.
struct TTextesExtractionRessources {
  const char* Titre;
  const char* Limite;
};
TTextesExtractionRessources TextesExtractionRessources(Byte genre);

// The program's cursor over the grid for a brush: the blue brush (17) for
// busy places, the light blue one (20) for free places.
TCursor CurseurPinceauExtraction(bool occupe);

class TFicheExtractionRessource : public TQSSkinFormArrondie {
  Q_CLASS(TFicheExtractionRessource, TQSSkinFormArrondie)
 public:
  TFicheExtractionRessource(TComponent* owner, Byte genre);
  Byte Genre() const { return genre_; }
  TQSbsSkinButton *BoutonOccupe = nullptr, *BoutonLibre = nullptr;
  TPaintBox* GrilleExtraction = nullptr;
  TQSSkinObjetDomaine* DomaineExtraction = nullptr;
  TLabel *LabelFamille = nullptr, *LabelAcces = nullptr;
  TQSbsSkinComboBox* ComboBoxFamille = nullptr;
  TQSSkinListe *ListeSousFamille = nullptr, *ListeSite = nullptr;
  TQSSkinCheckBox *CBAvecParties = nullptr, *BtnDepuisListeCrs = nullptr;
  // The owner's code and, for rooms, the user who may change them (item 0: any).
  TQSbsSkinComboBox *ComboBoxProprietaire = nullptr, *ComboBoxAcces = nullptr;
  TQSbsSkinButton *BtnExtraire = nullptr, *BtnAjouter = nullptr, *BtnEnlever = nullptr, *BtnAnnuler = nullptr;

  // The brush in use (true: busy places); the grid takes its cursor.
  bool PinceauOccupe() const { return occupe_; }
  void ChoisirPinceau(bool occupe);
  // A drag over the grid from a cell to another (cell = row + column x
  // steps of a day), then its end.
  void CommencerGlissement(Integer cellule);
  void PoursuivreGlissement(Integer cellule);
  void TerminerGlissement();
  const TMarquesGrilleExtraction& Marques() const { return marques_; }
  // The family (its rank among the kind's families, 0: none), the heading
  // rows (1: those without a heading) and the site rows ticked.
  void ChoisirFamille(Integer rang);
  void BasculerRubrique(Integer ligne);
  void BasculerSite(Integer ligne);
  TCriteresRessourcesExtraction Criteres(Byte mode) const;
  void Extraire(Byte mode);

 private:
  void DessinerGrille();
  // What the kind, the family and the marks show and enable, as the rules
  // set them (VueExtractionRessource).
  void AppliquerVue();
  Integer PasParJour() const;
  Byte genre_;
  bool avecSites_ = false;
  bool occupe_ = true;
  bool glissement_ = false;
  Integer premiere_ = -1, courante_ = -1;
  TMarquesGrilleExtraction marques_, copie_;
  Integer rangFamille_ = 0;
  Cardinal famille_ = 0;
  std::vector<Cardinal> rubriques_, sites_;
  std::set<Cardinal> rubriquesChoisies_;
  std::set<Integer> sitesChoisis_;
  std::vector<std::string> proprietaires_, acces_;
  bool sansRubrique_ = false;
  // The dialog's controls, built from its tables.
  TControlesNommes controles_{this};
};

// The dialog for the kind of the current resource list, shown modally
// while the extraction dialogs' card is in use.
void OuvrirExtractionRessources();

// The column editor: the modal dialog in which the user chooses the columns
// a list shows and their order, and resets a list's column widths. It
// changes the column catalogue (viewmodel/lists/SupColon.h) at once and the
// list shown with it; cancelling rebuilds the whole catalogue from the copy
// taken at opening and applies it again. While the services display is
// current it edits the services list of its kind and also holds the choice
// of the teachers' sub-family columns (RubriquesServicesEnseignants).
//
//   AfficherEditeurColonnes();   // a list's key button, the menu command
//
// The column editor changes the catalogue of viewmodel/lists/SupColon.h at once
// and restores it whole on cancel. It fills
// ServicesDialoguesParametres.EditerColonnesListes, which the lists' key
// buttons call. While the services display is current, that frame lends the
// editor its lists through ServicesEditeurColonnes (plain functions within the
// library, not hooks).
#pragma once

#include <functional>
#include <vector>

#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TPanel;
class TQSSkinCheckBox;
class TQSSkinListe;
class TQSSkinTransfert;
class TQSbsSkinButton;

// The catalogue list the editor edits (0 subjects ... 22 rooms' services).
extern Byte TypeListeColonnesEditee;

// What the services display lends the editor while it is current (the
// services frame fills it when it becomes current and empties it when it
// ends). Unset members: no services display.
struct TServicesEditeurColonnes {
  std::function<bool()> Actifs;              // the services display is current
  std::function<Byte()> Genre;               // 0 subjects, 1 teachers, 2 diplomas, 3 rooms
  std::function<TQSSkinListe*()> Liste;      // ListeServices
  std::function<TQSSkinListe*()> Totaux;     // ListeTotaux (teachers), else nullptr
  std::function<void()> Actualiser;          // columns built and services computed again
  std::function<void()> Redisposer;          // PanelServiceResize
};
extern TServicesEditeurColonnes ServicesEditeurColonnes;
bool ServicesEditeurActifs();

// TypeListeColonnesEditee from the services display or the current list;
// another list leaves it unchanged.
void ChoisirTypeListeColonnes();

class TFicheEditionDesListes : public TQSSkinFormArrondie {
  Q_CLASS(TFicheEditionDesListes, TQSSkinFormArrondie)
 public:
  explicit TFicheEditionDesListes(TComponent* owner = nullptr);
  ~TFicheEditionDesListes() override;

  TPanel *PanelPrincipal = nullptr, *Panel1 = nullptr, *PanelBouton = nullptr, *Panel2 = nullptr;
  TQSSkinTransfert* OWKSelectionColonnes = nullptr;
  TQSSkinCheckBox *CheckBoxMatiere = nullptr, *CheckBoxClasse = nullptr;
  TQSbsSkinButton *LargeursParDefaut = nullptr, *BtnAnnuler = nullptr, *BtnFermer = nullptr;

  // The available and shown entries (catalogue record numbers), each in
  // catalogue position order.
  void RemplirListes();
  void OWKSelectionColonnesListeChange(TObject* sender);
  void OWKSelectionColonnesClic(bool monte, Cardinal haut, Cardinal bas);
  bool PeutPasser(Cardinal element) const;
  bool PeutMonter() const;
  bool PeutDescendre() const;
  void LargeursParDefautClick(TObject* sender);
  // Tag 1: families of subjects, tag 2: families of diplomas.
  void CheckBoxClasseMouseUp(Integer tag);
  void BtnAnnulerClick(TObject* sender);
  void BtnFermerClick(TObject* sender);
  bool Annule() const { return annule_; }

 private:
  // The family boxes and the default widths' button (ReglerVueEditionDesListes,
  // viewmodel/settings/EditionColonnes.h) applied.
  void AfficherCases();
  void Disposer();
  bool annule_ = false;
  Byte sousFamillesOuverture_ = 0;
  bool fin_ = false;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// Deletes every family entry (sub-family columns) of a catalogue list.
void SupprimerColonnesFamilles(Byte liste);

// Creates the editor with skin 1, shows it modally and frees it.
void AfficherEditeurColonnes();

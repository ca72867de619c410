// The apprentice-centre teachers list of three displays of the teachers
// tab, its columns by the current display (ReglesProfesseursCFA.h): the
// weekly follow-up (civility, name, first name), the statutory annual base
// (the quotas and status figures) and the annual summary (the quotas, the
// year's totals, remainders and overtime, its optional columns chosen in
// its settings dialog TFicheParamRecapitulatifAnnuelCFA, opened by the
// title band's configuration button there). The summary's band over the
// quotas names the base it shows, statutory or updated, chosen in the
// pop-up menu of the button at its left. Rows, selection, creation and
// deletion are the teachers lists' (TFicheListeRessource). Qt-free.
#pragma once

#include <string>
#include <vector>

#include "display/lists/FicheListeRessource.h"
#include "viewmodel/lists/ReglesProfesseursCFA.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

#include "platform/Hook.h"

class TPanel;
class TQSFlatBoutonImage;
class TQSPopupMenu;

class TFicheListeProfesseursCFA : public TFicheListeRessource {
  Q_CLASS(TFicheListeProfesseursCFA, TFicheListeRessource)
 public:
  explicit TFicheListeProfesseursCFA(TComponent* owner = nullptr);

  bool DroitSuppression() const override;
  std::string CleDeCritere(Byte critere) const override;
  void Trier() override;
  // The teachers', or the statutory base's, or the summary's title.
  std::string Titre() const override;
  bool CreationPermise() const override;
  // The columns of the current display.
  void DefinirColonnes() override;
  bool ColonneToujoursEditable(const std::string& cle) const override;
  bool DroitModification() const override;
  void AppliquerColonnes(bool sansCatalogue) override;
  void Positionner(const TypeTailleAffichage& taille, TRect& rectangle) override;
  // The teacher made current, and the period selector marked for refresh
  // when the base manages an apprentice centre.
  void RendreCourant(Cardinal element) override;

  // The summary's settings dialog, then the columns rebuilt and the list
  // refreshed.
  void BtnParamClick();
  // The cursor over the list's cells (CurseurProfesseursCFA).
  void SourisDeplacee(Integer x, Integer y);
  // The annual-base menu below its button.
  void BtnPopup1Click();
  // A choice of that menu: the updated base (true) or the statutory one;
  // a change rebuilds and refreshes the list.
  void ChoisirBaseAnnuelle(bool actualisee);

  TAffichageCFA Affichage() const { return contexte_.Affichage; }
  // The text of a header cell (rows 0 and 1) and the rectangle it fills.
  std::string TexteEntete(Integer colonne, Integer rang) const;
  TRect RectangleEntete(Integer colonne, Integer rang) const;
  const std::vector<std::string>& Titres() const { return titres_; }
  const std::vector<std::string>& Bulles() const { return bulles_; }

  TQSSkinListe* ListeProfesseursCFA = nullptr;
  TPanel* PanelBtnPopup1 = nullptr;
  TQSFlatBoutonImage* BtnPopup1 = nullptr;
  TQSPopupMenu* PopupBase = nullptr;

 protected:
  bool Construire() override;

 private:
  void ContexteCourant();
  TContexteProfesseursCFA contexte_;
  std::vector<std::string> titres_, bulles_;
};

// The status picker over a cell, with its new-entry button: true when
// validated, `statut` then the status record. The main window's installer
// fills it with the selection dialog's picker; default: not validated.
extern THook<bool(const TRect& place, Cardinal& statut)> ChoisirStatutProfesseurCFAHook;
// The status entry of a row (not on the creation line): the picker, then
// the confirmation with its box "pass the weekly contribution on", unticked
// at first; on yes the teacher takes the status (and, ticked, the status's
// weekly contribution), the change signalled, the extraction marks
// rebuilt and a list sorted on the status (criterion 11) sorted again. A picker closed without validation stops the entry chain.
void EditerStatutProfesseurCFA(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                               TypeToucheDeValidation& touche);

class TQSCheckBox;
class TQSGroupBox;
class TQSbsSkinButton;

// The annual summary's settings: its optional columns, each stored in
// ColonnesBilanCFA at its click and shown at once in the current list.
class TFicheParamRecapitulatifAnnuelCFA : public TQSSkinFormArrondie {
  Q_CLASS(TFicheParamRecapitulatifAnnuelCFA, TQSSkinFormArrondie)
 public:
  explicit TFicheParamRecapitulatifAnnuelCFA(TComponent* owner = nullptr);

  TQSGroupBox* GB_Options = nullptr;
  TQSCheckBox *CheckBoxHSS = nullptr, *CheckBoxHSA = nullptr, *CheckBoxHC = nullptr;
  TQSbsSkinButton* BtnFermer = nullptr;

  // A box clicked: its bit set or cleared, the current list rebuilt.
  void CheckBoxMouseUp(TQSCheckBox* boite, Cardinal bit);

 private:
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// Shows the dialog modally (skin 1), then frees it.
void AfficherParametresRecapitulatifAnnuel();
// The current list's columns rebuilt with a new layout, then refreshed
// without the selection handling.
void ReconstruireListeCourante();

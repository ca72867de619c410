// The domain-object panel: several week-set editors stacked as rows (row 1
// the lowest, with the months band), a calendar chooser, an information
// button and a close-period button, and, with OdNormal, validate and cancel
// buttons that end edit mode. Each row's button menu offers ready-made week
// sets ("Plein", "Vide", "Période 1" to "Période 5") to assign, add or
// remove, or, with OdDefinition, one week in two, three or four. The rules
// are in ReglesObjetDomaine.h. Qt-free.
//
// Edit mode (OdNormal) disables the application's other windows from the
// first change of a row to validate or cancel; the panel gives them back
// also when it is hidden, when its form stops showing (checked at each
// blink) and when it is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Forms.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Skinnable.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/ReglesObjetDomaine.h"

class TOWKPanel;
class TQSbsSkinComboBox;
class TQSFlatBoutonImage;
class TSpeedButton;
class TTimer;

using TypeNotifyDomaineEvent = std::function<void(TObject* sender, Integer numero)>;
using TypeBooleanNotifyEvent = std::function<bool(TObject* sender)>;
using TypeBoutonClickEvent = std::function<void(TObject* sender, Integer bouton)>;
using TypeInfoDomaineEvent = std::function<void(TObject* sender, Integer numero)>;

class TQSSkinObjetDomaine : public TQSCustomPanelArrondi, public ISkinnable {
  Q_CLASS(TQSSkinObjetDomaine, TQSCustomPanelArrondi)
 public:
  explicit TQSSkinObjetDomaine(TComponent* owner = nullptr);
  ~TQSSkinObjetDomaine() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // ---- Rows ----
  Integer NombreDomaines() const { return Integer(lignes_.size()); }
  // Values ≤ 0 or unchanged are ignored; recreates every row.
  void SetNombreDomaines(Integer n);
  TQSSkinCustomDomaine* Domaine(Integer i) const;
  TControl* Separateur(Integer i) const;
  void SetSeparateur(Integer i, TControl* c);
  const std::vector<std::string>& LibelleDomaines() const { return libelles_; }
  void SetLibelleDomaines(const std::vector<std::string>& l);
  Integer ItemIndexDomaines() const { return itemIndex_; }
  void SetItemIndexDomaines(Integer v);
  TQSSkinCustomDomaine* DomaineEdite() const { return edite_; }

  TypeOptionDomaine OptionDomaine() const { return option_; }
  void SetOptionDomaine(TypeOptionDomaine o);
  TypeOrientationBoutons OrientationBoutons() const { return orientation_; }
  void SetOrientationBoutons(TypeOrientationBoutons o);
  bool AvecCopie() const { return avecCopie_; }
  void SetAvecCopie(bool v);
  // The hint of the information button (the legend of the rows).
  std::string HintInfo() const;
  void SetHintInfo(const std::string& hint);
  bool AvecTraitSeparation = true;

  // Settings passed to every row (row 1 only for the months band).
  void SetPremierJour(TDateTime d);
  void SetNombreSemaines(Integer n);
  void SetInfosMois(bool v);
  void SetAfficherTotal(bool v);
  void SetCellHint(bool v);
  void SetSur1Chiffre(bool v);
  // Week labels as calendar week numbers (else numbered from 1).
  void SetSemainesCalendaires(bool v);

  // ---- Ready-made sets ----
  const ReglesObjetDomaine::TEnsemblesPrets& EnsemblesPrets() const { return prets_; }
  void SetDomaineBouton(Integer b, const D7& d);
  void SetLibelleBouton(Integer b, const std::string& nom);
  // What a menu entry of that tag does to the edited row (AppliquerBouton).
  void AppliquerBouton(Integer tag);
  void AjusterSurLigne2();
  // The menus of the edited row's button, as built before they open.
  void MenuEdition(TQSSkinCustomDomaine* ligne);
  void MenuDefinition(TQSSkinCustomDomaine* ligne);
  std::string TexteBoutonDomaine(TQSSkinCustomDomaine* ligne) const;

  // ---- Edit mode (OdNormal) ----
  bool EnEdition() const { return fenetres_ != nullptr; }
  void OuvrirEdition();
  void Valider();
  void Annuler();
  TTimer* Clignotement() const { return clignotement_.get(); }
  TSpeedButton* BoutonValider() const { return valider_; }
  TSpeedButton* BoutonAnnuler() const { return annuler_; }

  // ---- Calendars ----
  Integer NombreCalendriers() const { return nombreCalendriers_; }
  void SetNombreCalendriers(Integer n);
  Integer ItemIndexCalendriers() const { return indexCalendrier_; }
  void SetItemIndexCalendriers(Integer v);
  TQSbsSkinComboBox* Calendriers() const { return combo_; }
  // The button beside the calendars (SurClickBoutonCalendrier2).
  TQSFlatBoutonImage* BoutonCalendrier2() const { return boutonCalendrier_; }
  // The font of the months band that row 1 takes.
  TFont* FontInfosMois() const;

  // ---- Events (the panel is Sender; numbers are 1-based rows) ----
  TypeNotifyDomaineEvent SurPreModificationDomaine, SurPostModificationDomaine, SurSaisieValeurHorsInterval,
      SurChangeCalendrier;
  TNotifyEvent SurModificationLibelle, SurPreValidationDomaine, SurPostValidationDomaine, SurPreAnnulationDomaine,
      SurPostAnnulationDomaine, SurClignotement, SurClickEditer, SurClickCalendrier, SurClickBoutonCalendrier2;
  TypeBooleanNotifyEvent SurClickValider, SurClickAnnuler;
  TypeBoutonClickEvent SurClickBoutonDomaine;
  TCelluleTexteEvent SurAccederInfoFantome;
  TCelluleDomaineEvent SurCelluleMouseMove;
  TCelluleCouleurEvent SurCouleurCelluleInerte, SurCouleurCelluleActive;
  void SetSurClickInfoDomaine(TypeInfoDomaineEvent e);
  void SetSurClickBoutonCloturer(TypeInfoDomaineEvent e);

  void Disposer();
  void DisposerLignes();

 protected:
  void Resize() override;
  void CMVisibleChanged(TMessage& m) override;
  void WMEraseBkgnd(TMessage& m) override;

 private:
  void AppliquerSkin(TQSbsSkinData* donnees);
  TQSSkinCustomDomaine* CreerLigne(Integer numero);
  void PreModificationLigne(TQSSkinCustomDomaine* ligne);
  void PostModificationLigne(TQSSkinCustomDomaine* ligne);
  void Cligner();
  void FermerEdition();
  void RendreFenetres();
  void ChangementCalendrier();
  Integer Numero(const TQSSkinCustomDomaine* ligne) const;
  void BrancherBoutons(TQSSkinCustomDomaine* ligne);

  std::unique_ptr<TQSCustomSkinnable> skin_;
  TOWKPanel *panneauCalendrier_ = nullptr, *panneauInfo_ = nullptr, *panneauValidation_ = nullptr,
            *conteneur_ = nullptr;
  TQSbsSkinComboBox* combo_ = nullptr;
  TQSFlatBoutonImage *boutonCalendrier_ = nullptr, *boutonInfo_ = nullptr, *boutonCloturer_ = nullptr;
  TSpeedButton *valider_ = nullptr, *annuler_ = nullptr;
  ReglesObjetDomaine::TEnsemblesPrets prets_;
  std::vector<TQSSkinCustomDomaine*> lignes_;
  std::vector<TControl*> separateurs_;
  TQSSkinCustomDomaine* edite_ = nullptr;
  TypeOrientationBoutons orientation_ = ObDroite;
  TypeOptionDomaine option_ = OdNormal;
  Integer nombreCalendriers_ = 0, indexCalendrier_ = -1, itemIndex_ = -1;
  std::vector<std::string> libelles_;
  bool avecCopie_ = false, afficherTotal_ = false, sur1Chiffre_ = false, semainesCalendaires_ = false, cellHint_ = false, infosMois_ = true;
  TDateTime premierJour_ = 0;
  Integer nombreSemaines_ = 52;
  D7 domaineSauve_;
  std::unique_ptr<TTimer> clignotement_;
  std::unique_ptr<TTaskWindowList> fenetres_;
  TypeInfoDomaineEvent surClickInfo_, surClickCloturer_;
};

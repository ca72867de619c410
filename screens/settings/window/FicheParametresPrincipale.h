// The settings window: a modal rounded form with the category strip above
// the tab strip of the active category and, under them, the frame of the
// active tab in a rounded panel, and Close. It shows the program's
// settings collection (GroupesParametres.h): the frame of a tab is made by
// its class name when the tab becomes active and freed when another one
// does, or with the window. Frames write their values as the user changes
// them, so closing discards nothing. While an in-place entry is open in a
// frame, a click on another tab or category ends the entry without storing
// it and leaves the tab as it was, and closing is refused; while the
// selection dialog is shown no tab changes. Closing refreshes the list the
// main window shows. Qt-free.
//
//   AfficherParametres("AUT", "POND");   // opens on the weightings, modal
#pragma once

#include <functional>
#include <string>

#include "framework/JeuxCouleurs.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class IObjetAffichage;
class TGroupesDeTravail;
class TGroupesParametres;
class TOngletParametre;
class TQSControleCollectionAffichage;
class TQSControleOngletsEtAffichages;
class TQSSkinFrame;
class TQSSkinPanel;
class TQSSkinPanelArrondi;
class TQSbsSkinButton;
class TTimer;

class TFicheParametresPrincipaleNouvelle : public TQSSkinFormArrondie {
  Q_CLASS(TFicheParametresPrincipaleNouvelle, TQSSkinFormArrondie)
 public:
  explicit TFicheParametresPrincipaleNouvelle(TComponent* owner = nullptr);
  ~TFicheParametresPrincipaleNouvelle() override;

  static constexpr Integer LargeurClient = 776, HauteurClient = 566;

  TQSControleCollectionAffichage* ControleCategoriePreference = nullptr;
  TQSControleOngletsEtAffichages* ControleOnglets = nullptr;
  TQSSkinPanel* PanelContainer = nullptr;
  TQSSkinPanelArrondi* SkinPanelArrondi = nullptr;
  TQSSkinPanel* PanelBouton = nullptr;
  TQSbsSkinButton* BtnFermer = nullptr;
  TTimer* Minuterie = nullptr;

  // Shows the collection: gives it the window's colour scheme and binds
  // the category strip to it (the active category, else the last visible
  // one, and its tab become active, their frame shown).
  void AffecterGroupes(TGroupesParametres* groupes);
  TGroupesDeTravail* Groupes() const { return groupes_; }
  // The frame shown and its tab (nullptr when none).
  TQSSkinFrame* Fiche() const { return fiche_; }
  TOngletParametre* Onglet() const { return onglet_; }

  // The handlers, by their events.
  void ControleCategoriePreferencePageActivate(IObjetAffichage* objet);
  void ControleCategoriePreferenceQueryPageActivate(bool& autorise);
  void ControleOngletsPageActivate(IObjetAffichage* objet);
  void PanelContainerResize();
  void FormCloseQuery(bool& fermer);
  void QSSkinFormArrondieClose();
  void MinuterieTimer();

 protected:
  void DoShow() override;
  // Binds the category strip to a collection whose scheme is already set.
  void LierCollection(TGroupesDeTravail* groupes);
  // The refresh of the current list when the window closes.
  virtual void RafraichirFermeture();
  // Frees the frame shown (nothing without one); a derived window's
  // destructor frees it first when the frame's own freeing tells it
  // something.
  void LibererFiche();

 private:
  TGroupesDeTravail* groupes_ = nullptr;
  TQSSkinFrame* fiche_ = nullptr;
  TOngletParametre* onglet_ = nullptr;
  TJeuxCouleurs jeu_;
  // The window's controls by name, and the frame shown as "Fiche" once
  // made, for their layout.
  TControlesNommes controles_{this};
};

// The frame of a tab, made by the frame's class name with that owner
// (nullptr for a class the window does not know).
TQSSkinFrame* CreerFicheParametre(const std::string& classe, TComponent* proprietaire);

// Opens the window modally on the category and tab (the tab may be empty:
// the category alone; a key that matches nothing changes nothing). The
// tabs first follow the connected user (the collection's test pass). An
// exception while opening is reported, the window freed all the same.
void AfficherParametres(const std::string& cleGroupe, const std::string& cleOnglet);

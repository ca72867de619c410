// The preferences window: the settings window's twin (the same strips,
// frames made by class name, refusals and timer) over the preferences
// collection (GroupesParametres.h), for the connected user's own
// preferences. Closing refreshes the current list without rebuilding its
// data first; freeing the window applies the colour schemes the colour
// frame chose (the windows' and the course card's skin data, and, when the
// main work group's scheme changed, skin data 0 with the main window's
// skins applied again). Qt-free.
//
//   AfficherPreferences("DON", "DOSAL");
#pragma once

#include <string>

#include "framework/JeuxCouleurs.h"
#include "screens/settings/window/FicheParametresPrincipale.h"

class TGroupesPreferences;

class TFichePreference : public TFicheParametresPrincipaleNouvelle {
  Q_CLASS(TFichePreference, TFicheParametresPrincipaleNouvelle)
 public:
  explicit TFichePreference(TComponent* owner = nullptr);
  ~TFichePreference() override;

  // The collection shown, given the window's scheme; the windows' and the
  // course card's schemes kept as they are now.
  void AffecterGroupes(TGroupesPreferences* groupes);

  // What the colour frame chooses, applied when the window is freed.
  TJeuxCouleurs JeuCouleursFenetres, JeuCouleursFicheCours;
  bool SchemaGroupeModifie = false, SchemaFenetresChoisi = false, SchemaFicheCoursChoisi = false;

 protected:
  void RafraichirFermeture() override;
};

// Opens the window modally on the category and tab, as AfficherParametres
// does; after the modal loop, the course card shows again when it may
// (ReafficherFicheCours).
void AfficherPreferences(const std::string& cleGroupe, const std::string& cleOnglet);

/*
 * Shows the preferences collection in a modal window and applies the colour choices when that
 * window is freed. AfficherPreferences updates the tabs and activates the requested one before it
 * makes the window, so binding the collection finds the right tab active. The colour page leaves
 * its choices in the window's public schemes and flags, which the destructor reads after freeing
 * that page.
 */
#include "screens/settings/window/FichePreference.h"

#include <exception>

#include "data/resources/PreferencesUtilisateur.h"
#include "display/Composition.h"
#include "display/ObjetAffichage.h"
#include "display/OngletsCourants.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "screens/courses/EcrFicheCours.h"
#include "viewmodel/settings/ServicesEcranPrincipal.h"
#include "screens/settings/window/GroupesParametres.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/SkinData.h"
#include "viewmodel/lists/EtatListes.h"

TFichePreference::TFichePreference(TComponent* owner) : TFicheParametresPrincipaleNouvelle(owner) {
  SetCaption(TraduireCle("EcrPreferenceDeLutilisateur"));
}

TFichePreference::~TFichePreference() {
  // The frame goes first: the colour page tells, as it is freed, whether
  // the main work group's scheme changed.
  LibererFiche();
  // Kept in the user's preferences and given to the skins.
  if (SchemaFenetresChoisi) {
    ParametresUtilisateur()->ModifierJeuCouleurs(1, JeuCouleursFenetres.Nom);
    if (TQSbsSkinData* d = DonneesSkin(1)) d->SetSkinJeuxCouleurs(JeuCouleursFenetres);
  }
  if (SchemaFicheCoursChoisi) {
    ParametresUtilisateur()->ModifierJeuCouleurs(3, JeuCouleursFicheCours.Nom);
    if (TQSbsSkinData* d = DonneesSkin(3)) d->SetSkinJeuxCouleurs(JeuCouleursFicheCours);
  }
  // Only a flag is kept for this scheme: the colours are read back from the main work group
  // itself, and without it or skin data 0 nothing is applied.
  if (SchemaGroupeModifie) {
    TQSbsSkinData* d = DonneesSkin(0);
    TGroupeDeTravail* groupe = GroupeDeTravailPrincipal();
    if (d && groupe) {
      TJeuxCouleurs jeu;
      groupe->JeuxCouleurs(jeu);
      d->SetSkinJeuxCouleurs(jeu);
      ServicesEcranPrincipalPreferences.AppliquerCouleurs();
    }
  }
}

void TFichePreference::AffecterGroupes(TGroupesPreferences* groupes) {
  if (!groupes) return;
  // The collection must have its scheme before it is read back and before LierCollection. Without
  // skin data 1 it keeps its own, which JeuCouleursFenetres then receives.
  if (TQSbsSkinData* donnees = DonneesSkin(1)) groupes->SetJeuxCouleurs(donnees->SkinJeuxCouleurs());
  JeuCouleursFenetres = groupes->JeuxCouleurs();
  if (TQSbsSkinData* d = DonneesSkin(3)) JeuCouleursFicheCours = d->SkinJeuxCouleurs();
  LierCollection(groupes);
}

void TFichePreference::RafraichirFermeture() {
  // The bound is tested before the type indexes InfosListes.
  if (TypeListeCourante >= NombreTypesListe) return;
  IAffichageListe* liste = InfosListes[TypeListeCourante].Liste;
  if (!liste || liste == ListeParDefaut()) return;
  if (TypeListeCourante == 3 || TypeListeCourante == TypeListeCours) liste->AppliquerColonnes(false);
  if (liste->Liste())
    RafraichirAffichageCourant(true, false, false, 0);
  else
    RafraichirAffichageCourant(false, false, false, 1);
}

void AfficherPreferences(const std::string& cleGroupe, const std::string& cleOnglet) {
  TGroupesPreferences* groupes = GroupesPreferences();
  if (!groupes) return;
  try {
    bool change = false;
    groupes->Diffuser(0, change);
    // "DON" with "DOSAL" activates that tab, "DON" with an empty tab key the category alone, and
    // "DON" with an unknown tab key nothing, not even the category.
    if (TGroupeDeTravail* groupe = groupes->Rechercher(cleGroupe)) {
      if (cleOnglet.empty()) {
        groupe->Activer(false, 0);
      } else if (TOnglet* onglet = groupe->Onglets()->Rechercher(cleOnglet)) {
        onglet->Activer(true, 0);
      }
    }
    auto* f = NewForm<TFichePreference>(Application);
    // The reference turns false once the form is destroyed, so neither path below frees a window
    // already gone.
    TComponentRef ref = f->Ref();
    try {
      AppliquerDonneesSkin(f, 1);
      f->AffecterGroupes(groupes);
      f->ShowModal();
      ReafficherFicheCours();
    } catch (...) {
      if (ref) f->Free();
      throw;
    }
    if (ref) f->Free();
  } catch (const std::exception& e) {
    Application->HandleException(nullptr, e);
  }
}

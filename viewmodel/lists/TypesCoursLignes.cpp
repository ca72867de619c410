/*
 * Steps through the typology table along its name index and reads or changes the type that is
 * current there. AccederLigneType or AvancerLigneType sets the current record first; the
 * current-type routines take no record number and act on it. With no table or no current type they
 * answer 0, false or an empty text.
 */
#include "viewmodel/lists/TypesCoursLignes.h"

#include "data/courses/SupTypologieCours.h"
#include "data/resources/EcransHooks.h"
#include "database/RecordStore.h"

namespace {

bool Existe() { return TableTypologies() && UniteTypologies.Courant() != 0; }

}  // namespace

bool AccederLigneType(Integer rang) {
  return TableTypologies() && rang >= 1 && XiAllerA(TableTypologies(), IndexTypologies::Nom, Cardinal(rang));
}

bool AvancerLigneType() { return TableTypologies() && XiSuivant(TableTypologies(), IndexTypologies::Nom); }

Integer NombreLignesTypes() { return TableTypologies() ? Integer(XiNombreFiches(TableTypologies())) : 0; }

Integer RangTypeCourant() { return Existe() ? Integer(XiPosition(TableTypologies(), IndexTypologies::Nom)) : 0; }

Cardinal TypeCourant() { return Existe() ? UniteTypologies.Courant() : 0; }

bool TypeCourantIntegre() { return Existe() && EstTypologiePredefinie(); }

std::string LibelleTypeCourantStocke() { return Existe() ? LibelleTypologieCourante() : ""; }

void SauverPositionType() { UniteTypologies.SauverPointeur(); }
void RestaurerPositionType() { UniteTypologies.RestaurerPointeur(); }

bool ModifierCouleurTypeCourant(TColor couleur) {
  if (!Existe()) return false;
  // Starts from a copy of the whole current record, so that only the colour differs when it is
  // written back.
  TFicheTypologie fiche = *TableTypologies();
  fiche.Couleur = couleur;
  if (!ModifierTypologie(fiche)) return false;
  SignalerModificationDonnees();
  return true;
}

bool ModifierDureeTypeCourant(Integer duree) {
  if (!Existe() || !ModifierDureeTypologie(duree)) return false;
  SignalerModificationDonnees();
  return true;
}

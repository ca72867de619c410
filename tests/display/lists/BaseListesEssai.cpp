/*
 * Builds and removes a base of teachers and rooms, and gives tests short readers and writers for
 * its records. OuvrirBase swaps global hooks, creates the tables and their default records, then
 * adds the test's own resources; FermerBase undoes this, so the two calls must alternate. The
 * readers work on a record copied by Fiche, while the writers load the table's current record,
 * change it and store it. A resource's place in its list depends on the relation from the resource
 * to itself, which LigneDe finds.
 */
#include "BaseListesEssai.h"

#include <gtest/gtest.h>

#include "data/courses/SupTypologieCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupStatuts.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "viewmodel/lists/SaisiesListes.h"

namespace listesessai {

namespace {

std::string TexteCle(const std::string& cle, Integer) { return cle; }
THook<std::string(const std::string&, Integer)> TraductionAvant;

}  // namespace

Cardinal LigneDe(Cardinal r);

namespace {

// Returns the new resource's number. With ligne false both flags of its own relation are set to 0,
// which is how Bertin exists without being a row.
Cardinal Ressource(TGenreRessource genre, const std::string& code, const std::string& nom, bool ligne) {
  EXPECT_TRUE(CreerRessource(genre, code, nom, 0, false, 0, "")) << nom;
  const Cardinal r = XiNumeroCourant(Ressources());
  // Its own relation (made with it), a row of its list when listed and extracted.
  if (!LigneDe(r)) {
    // Reached only when LigneDe answered 0, so an existing relation of the resource with itself is
    // not made twice.
    EXPECT_TRUE(CreerRelation(r, r));
  }
  EXPECT_TRUE(XiLire(RelationsRessources(), LigneDe(r)));
  RelationsRessources()->Listee = ligne ? 1 : 0;
  RelationsRessources()->Extraction = ligne ? 1 : 0;
  EXPECT_TRUE(XiModifier(RelationsRessources()));
  return r;
}

TFicheRessource Fiche(Cardinal r) {
  // Zeroed first, so a failed copy gives an empty record along with the failed expectation.
  TFicheRessource f{};
  EXPECT_TRUE(XiCopierFiche(Ressources(), r, &f));
  return f;
}

}  // namespace

void OuvrirBase(TBaseListes& b) {
  ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
  // Kept for FermerBase to put back. A second opening without a closing would save TexteCle itself
  // as the previous hook.
  TraductionAvant = TexteDeCleHook;
  TexteDeCleHook = TexteCle;
  InstallerCascadeRessource();
  CreerTableRessources();
  CreerTableRelationsRessources();
  CreerTableStatuts();
  CreerStatutsParDefaut();
  CreerTableCalendriers();
  CreerCalendriersParDefaut();
  CreerTableCivilites();
  CreerRessourcesParDefaut();
  CreerTableTypologie();
  CreerTypologiesCoursParDefaut();
  SignalerModificationHook = [] {};
  b.Arnaud = Ressource(GenreProfesseur, "ARN", "Arnaud", true);
  b.Blanc = Ressource(GenreProfesseur, "BLA", "Blanc", true);
  b.Bertin = Ressource(GenreProfesseur, "BER", "Bertin", false);
  b.Colin = Ressource(GenreProfesseur, "COL", "Colin", true);
  b.Durand = Ressource(GenreProfesseur, "", "Durand", true);
  b.Salle1 = Ressource(GenreSalle, "S1", "Salle 1", true);
  b.Salle2 = Ressource(GenreSalle, "S2", "Salle 2", true);
  b.Protegee = Ressource(GenreSalle, "LAB", "Labo", true);
  ASSERT_TRUE(XiLire(Ressources(), b.Protegee));
  Ressources()->SlotB = 1;
  EcrireChaineCourte(Ressources()->Proprietaire, 3, "XYZ");
  ASSERT_TRUE(XiModifier(Ressources()));
}

// Frees the resource tables in the reverse order of their creation, then resets the globals a test
// may have changed. The work mode goes back to modification, so a test that switched to
// consultation does not pass it on to the next.
void FermerBase() {
  LibererTableTypologie();
  LibererTableCivilites();
  LibererTableCalendriers();
  LibererTableStatuts();
  LibererTableRelationsRessources();
  LibererTableRessources();
  LibererTablesUtilisateurs();
  CodeUtilisateurConnecte.clear();
  CompteurIdentifiantsRessources = 0;
  SignalerModificationHook = nullptr;
  TexteDeCleHook = TraductionAvant;
  ModeTravail = ModeModification;
}

void EntrerRessource(Cardinal r) {
  // When the read fails the function returns here, and RessourceEnSaisie keeps its former content.
  ASSERT_TRUE(XiLire(Ressources(), r));
  RessourceEnSaisie = *Ressources();
}

std::string CodeDe(Cardinal r) { return LireChaineCourte(Fiche(r).Code, 16); }
std::string NomDe(Cardinal r) { return LireChaineCourte(Fiche(r).Nom, 30); }
Integer NombreMoisDe(Cardinal r) { return Fiche(r).NombreMois; }
std::string MotDePasseDe(Cardinal r) { return LireChaineCourte(Fiche(r).MotDePasse, 30); }
Integer NombreSallesDe(Cardinal r) { return Fiche(r).Occurrences(); }

Cardinal LigneDe(Cardinal r) {
  TGardePosition garde(UniteRelationsRessources);
  const Byte genre = Fiche(r).Genre;
  // The key has the same kind and number on both sides, since the wanted relation links the
  // resource to itself.
  UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
    RelationsRessources()->Genre1 = genre;
    RelationsRessources()->Ressource1 = r;
    RelationsRessources()->Genre2 = genre;
    RelationsRessources()->Ressource2 = r;
  });
  // The search may stop on another record, so Ressource2 is compared before the position is
  // believed. The result is worked out before the guard is destroyed.
  return XiStatut > 0 && RelationsRessources()->Ressource2 == r ? UniteRelationsRessources.Courant() : 0;
}

void DonnerMotDePasse(Cardinal r, const std::string& motDePasse) {
  TGardePosition garde(UniteRessources);
  ASSERT_TRUE(XiLire(Ressources(), r));
  EcrireChaineCourte(Ressources()->MotDePasse, 30, motDePasse);
  ASSERT_TRUE(XiModifier(Ressources()));
}

void ModeConsultationEssai(bool consultation) { ModeTravail = consultation ? ModeConsultation : ModeModification; }

}  // namespace listesessai

namespace listesessai {

Integer NombreTypesEssai() { return Integer(XiNombreFiches(TableTypologies())); }

bool TypeExiste(const std::string& nom) {
  TGardePosition garde(UniteTypologies);
  bool trouve = false;
  UniteTypologies.PourChaque([&] {
    // Once true, the flag stays true and later names are no longer compared. The comparison is
    // exact, case included.
    trouve = trouve || LibelleTypologieCourante() == nom;
    return trouve;
  });
  return trouve;
}

}  // namespace listesessai

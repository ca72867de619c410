// The work tables of the dialog of parts sharing students.
#include <cstring>

#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRessource.h"
#include "database/ComparaisonsCles.h"
#include "framework/ComparateursCles.h"

// Each pointer is both the table variable handed to the Xi routines and the record buffer: keys
// are written through it before an add or a search, so preparing one record overwrites the
// previous one.
TFichePaireDeParties* PairesDeParties = nullptr;
TFicheEleveDePaire* ElevesDesPaires = nullptr;

namespace {

// Returned by reference, so that the freeing routine can set the table variable itself back to
// nil.
TFichePaireDeParties*& P() { return PairesDeParties; }
TFicheEleveDePaire*& E() { return ElevesDesPaires; }

// Adds the pair record in the buffer, or finds the one with its keys.
// Answers its record number and whether it was added.
Cardinal AjouterOuTrouverPaire(bool& ajoutee) {
  ajoutee = XiAjouter(P());
  if (ajoutee) return XiNumeroCourant(P());
  // A refused add is taken as a duplicate: the five keys still in the buffer serve to search index
  // 1, and 0 is answered when that finds nothing.
  XiChercher(P(), 1);
  return XiStatut == 1 ? XiNumeroCourant(P()) : 0;
}

void AjouterEleve(Cardinal paire, Byte appartenance, Cardinal eleve) {
  std::memset(static_cast<void*>(E()), 0, sizeof *E());
  E()->Paire = paire;
  E()->Appartenance = appartenance;
  E()->Eleve = eleve;
  E()->AppartenanceModifiee = appartenance;
  XiAjouter(E());  // a student listed twice in a set is kept once
}

}  // namespace

void CreerTablesElevesEnCommun() {
  LibererTablesElevesEnCommun();
  XiCreer(P(), 0, Integer(sizeof(TFichePaireDeParties)), 1);
  // With Classe first and zeros in a heading's other keys, heading (7, 0, 0, 0, 0) sorts before
  // its pair (7, 3, 12, 3, 15).
  XiDeclarerIndex(P(), 1, 5, true);
  XiDeclarerCle(P(), 1, 1, &P()->Classe, 4, ComparerCardinal);
  XiDeclarerCle(P(), 1, 2, &P()->PartitionPartie1, 4, ComparerCardinal);
  XiDeclarerCle(P(), 1, 3, &P()->Partie1, 4, ComparerCardinal);
  XiDeclarerCle(P(), 1, 4, &P()->PartitionPartie2, 4, ComparerCardinal);
  XiDeclarerCle(P(), 1, 5, &P()->Partie2, 4, ComparerCardinal);
  XiCreer(E(), 0, Integer(sizeof(TFicheEleveDePaire)), 1);
  XiDeclarerIndex(E(), 1, 3, true);
  XiDeclarerCle(E(), 1, 1, &E()->Paire, 4, ComparerCardinal);
  XiDeclarerCle(E(), 1, 2, &E()->Appartenance, 1, ComparerOctets);
  XiDeclarerCle(E(), 1, 3, &E()->Eleve, 4, ComparerCardinal);
}

void LibererTablesElevesEnCommun() {
  if (P()) XiLiberer(P());
  if (E()) XiLiberer(E());
  // Nil is what the adding functions test before they touch a buffer.
  P() = nullptr;
  E() = nullptr;
}

Cardinal AjouterEnTeteElevesEnCommun(Cardinal classe) {
  if (!P()) return 0;
  std::memset(static_cast<void*>(P()), 0, sizeof *P());
  P()->Classe = classe;
  P()->Etat = EtatPaireNonReglee;
  bool ajoutee = false;
  return AjouterOuTrouverPaire(ajoutee);
}

Cardinal AjouterPaireElevesEnCommun(Cardinal classe, Cardinal partie1, Cardinal partie2,
                                    const TypeTableIndices& eleves1, const TypeTableIndices& eleves2) {
  if (!P() || !E()) return 0;
  // Must come before the pair is filled in, since the heading goes through the same buffer.
  AjouterEnTeteElevesEnCommun(classe);
  std::memset(static_cast<void*>(P()), 0, sizeof *P());
  P()->Classe = classe;
  P()->PartitionPartie1 = Cardinal(PartitionDeRessource(partie1));
  P()->Partie1 = partie1;
  P()->PartitionPartie2 = Cardinal(PartitionDeRessource(partie2));
  P()->Partie2 = partie2;
  P()->Etat = EtatPaireNonReglee;
  bool ajoutee = false;
  const Cardinal paire = AjouterOuTrouverPaire(ajoutee);
  if (!ajoutee) return paire;
  // The whole first set goes in before the second is read, because a shared student is recognised
  // by his first-part record. With sets {4, 9} and {9, 11}, student 4 keeps 2, 9 becomes 3 and 11
  // gets 1.
  for (Cardinal i = 0; i < eleves1.NombreElements; ++i) AjouterEleve(paire, AppartenancePremiere, eleves1.Elements[i]);
  for (Cardinal i = 0; i < eleves2.NombreElements; ++i) {
    const Cardinal eleve = eleves2.Elements[i];
    std::memset(static_cast<void*>(E()), 0, sizeof *E());
    E()->Paire = paire;
    // Membership is part of the key, so the search must ask for the value the first loop stored.
    E()->Appartenance = AppartenancePremiere;
    E()->Eleve = eleve;
    XiChercher(E(), 1);
    if (XiStatut == 1) {
      // In both parts: the record becomes a shared one.
      E()->Appartenance = AppartenanceCommune;
      // Both fields change together, so the record still starts as unedited.
      E()->AppartenanceModifiee = AppartenanceCommune;
      XiModifier(E());
    } else {
      AjouterEleve(paire, AppartenanceSeconde, eleve);
    }
  }
  return paire;
}

// Test support for the prints that hide what the connected user may not
// consult: for its scope, a connected user of the consultation profile
// without the right to consult the teachers (a users base in memory, no
// file); what it changes is given back at the end of the scope.
//
//   UtilisateurSansDroitEnseignants sansDroit;
//   ASSERT_FALSE(DroitConsulterEnseignants());
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/FichierUtilisateurs.h"

namespace utilisateurconsultation {

class UtilisateurSansDroitEnseignants {
 public:
  UtilisateurSansDroitEnseignants()
      : fichier_(NomFichierUtilisateurs), code_(CodeUtilisateurConnecte), connecte_(UtilisateurConnecte),
        base_(NumeroBaseCourante) {
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs.clear();
    InitialiserBaseUtilisateurs("");
    ChargerBaseUtilisateurs(nullptr, nullptr);
    EXPECT_TRUE(ChercherProfilServeurParNom("Bidon"));
    NumeroBaseCourante = ProfilsServeurs->Numero;
    EXPECT_TRUE(CreerUtilisateur("CON"));
    const Cardinal utilisateur = Utilisateurs->Numero;
    EXPECT_TRUE(ChercherGroupeParNom(NomGroupeConsultation));
    TypeDroitsUtilisateur droits;
    DroitsGroupeCourant(droits);
    droits[5] = 0;
    ModifierDroitsGroupeCourant(droits);
    AffecterProfil(utilisateur, GroupesUtilisateurs->Numero, NumeroBaseCourante);
    CodeUtilisateurConnecte = "CON";
    UtilisateurConnecte = true;
  }
  ~UtilisateurSansDroitEnseignants() {
    CodeUtilisateurConnecte = code_;
    UtilisateurConnecte = connecte_;
    NumeroBaseCourante = base_;
    LibererTablesUtilisateurs();
    NomFichierUtilisateurs = fichier_;
  }
  UtilisateurSansDroitEnseignants(const UtilisateurSansDroitEnseignants&) = delete;
  UtilisateurSansDroitEnseignants& operator=(const UtilisateurSansDroitEnseignants&) = delete;

 private:
  std::string fichier_, code_;
  bool connecte_;
  Cardinal base_;
};

}  // namespace utilisateurconsultation

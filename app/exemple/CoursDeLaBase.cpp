// The courses of a base as the data layer reads them, one line each: its
// identifier, its state, whether that state is a place, the day (0 the
// grid's first) and the place in that day it starts on, its duration in
// places and its subject's code ("-" for the nameless subject). The whole-program script
// (tests/app/programme/programme_xvfb.sh) reads a saved base through it.
//
//   quillon_cours_base FILE.SMP
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "application/OuvertureBase.h"
#include "application/SupNetBase.h"
#include "data/courses/InstallationCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupCours.h"
#include "data/courses/TypeCours.h"
#include "data/resources/SupOuverture.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "framework/Resultat.h"
#include "framework/Traduction.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "web/TablePublication.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillon_cours_base FILE.SMP\n");
    return 2;
  }
  InscrireFormatterBase();
  InstallerOuvertureBase();
  InstallerTablePublication();
  FabriqueNetBaseHook = [] { return new TSupNetBaseUtilisateur(); };
  TexteDeCleHook = [](const std::string& cle, Integer) { return cle; };
  InstallerDonneesCours();
  NouveauxParametresBase();
  TNetBase* base = NetBaseNumero(0);
  if (base->SetNomFichier(argv[1]) != nullptr) {
    std::fprintf(stderr, "quillon_cours_base: %s cannot be named\n", argv[1]);
    return 1;
  }
  if (std::unique_ptr<TErreur> erreur = Garder(base->Lire())) {
    std::fprintf(stderr, "quillon_cours_base: %s could not be read\n", argv[1]);
    return 1;
  }
  if (!TableCours()) return 1;
  TGardeCours garde;
  PourChaqueCours([] {
    const TypeCours& c = *TableCours();
    const unsigned parJour = unsigned(std::max<Integer>(PlacesParJour(), 1));
    std::string matiere;
    if (TableMatieres() && XiLire(TableMatieres(), c.Matiere)) matiere = CodeMatiereCourante();
    std::printf("%d %u %d %u %u %u %s\n", int(c.Adresse), unsigned(c.Etat), EtatPlace(c.Etat) ? 1 : 0,
                unsigned(c.Place) / parJour, unsigned(c.Place) % parJour, unsigned(c.Duree),
                matiere.empty() ? "-" : matiere.c_str());
    return false;
  });
  return 0;
}

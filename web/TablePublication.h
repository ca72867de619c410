// The web publication's parameter table (".PSI"), kept in every base: a
// tree of named, typed values (nodes and parameters) with their defaults,
// completed by a default pass that keeps what a user set. Nothing in this
// edition edits or reads the values; the table travels with the base.
//
//   CreerParametresParDefaut();                    // the 973 default entries
//   Cardinal n = ChercherNoeud(0, "PageAccueil", 0);
//
// Passwords of the tree ("MotDePasse") stay empty: nothing writes them.
//
// TablePublication.h: the ".PSI" table, a unit of the table kit filled into the
// base's opening order by InstallerTablePublication (the program's installers;
// test programs that write a base as the program does call it too). The default
// pass (ArbrePublication.cpp, 973 entries) marks the identifiers it defines in
// a set, so any identifier is safe; entries a user set keep their value.
// tests/web/tools/lire_psi.py reads the stored records with Python's struct.
#pragma once

#include <string>

#include "data/resources/UniteTable.h"
#include "framework/Semaines.h"
#include "platform/Types.h"

enum TTypeParametrePublication : Byte {
  TppNoeud = 0,
  TppEntier = 1,
  TppBooleen = 2,
  TppChaine = 3,
  TppCouleur = 4,
  TppSemaines = 8,
  TppCle = 9,
};

struct TFicheParametrePublication {
  Integer Adresse;
  Cardinal Identifiant;  // from 1, unique
  Cardinal Parent;       // 0 for a top node
  Byte Nom[31];          // 30
  Byte Type;             // TTypeParametrePublication
  Integer Indice;        // rank among siblings of the same name
  Byte Valeur[256];      // 255
  Byte Defaut[256];      // 255
  Byte Publie;
  Byte ParUtilisateur;   // set by a user: kept by the default pass
};
struct IndexParametresPublication {
  enum : Integer { Identifiant = 1, Adresse = 2, ParentNomIndice = 3, Parent = 4, ParentNom = 5 };
};

constexpr Integer TailleStockeeParametrePublication = 560;

extern TUniteTable<TFicheParametrePublication> UniteParametresPublication;
inline TFicheParametrePublication* ParametresPublication() { return UniteParametresPublication.Fiche(); }

// The table's life with the base (the base's opening order calls them
// through TablePublicationHooks, filled by InstallerTablePublication).
void DeclarerTablePublicationSurInternet();
void CreerTablePublicationSurInternet();
void LibererTablePublicationSurInternet();
void SauverPointeurPublicationSurInternet();
void RestaurerPointeurPublicationSurInternet();
// Fills TablePublicationHooks with the routines above.
void InstallerTablePublication();
void DesinstallerTablePublication();

// The stored record and back (560 bytes, little-endian).
bool LireParametrePublicationStocke(const Byte* stocke, TFicheParametrePublication& fiche, Integer numero);
void EcrireParametrePublicationStocke(const TFicheParametrePublication& fiche, Byte* stocke);

// The default pass: defines the whole default tree, then deletes every
// entry it did not define (or whose type differs from the tree's).
void CreerParametresParDefaut();

// One entry with its default; answers its identifier (0 when it could not
// be made).
Cardinal DefinirNoeud(Cardinal parent, const std::string& nom, Integer indice, bool publie);
void DefinirEntier(Cardinal parent, const std::string& nom, Integer indice, bool publie, Integer valeur);
void DefinirBooleen(Cardinal parent, const std::string& nom, Integer indice, bool publie, bool valeur);
void DefinirChaine(Cardinal parent, const std::string& nom, Integer indice, bool publie, const std::string& valeur);
void DefinirCouleur(Cardinal parent, const std::string& nom, Integer indice, bool publie, Cardinal couleur);
void DefinirSemaines(Cardinal parent, const std::string& nom, Integer indice, bool publie,
                     const TypeDomaineHebdomadaire& semaines);
void DefinirCle(Cardinal parent, const std::string& nom, Integer indice, bool publie, const std::string& cle);

// The entry (of any type) by parent, name and index; 0 when none.
Cardinal ChercherNoeud(Cardinal parent, const std::string& nom, Integer indice);
// Makes the entry of that identifier current; false when none.
bool AllerParametrePublication(Cardinal identifiant);
// The current entry's value set by a user (kept by the default passes);
// false when nothing changed or the write was refused.
bool ModifierValeurParametrePublication(const std::string& valeur);
// The number of entries.
Integer NombreParametresPublication();

// "#RRGGBB" of a colour whose lowest byte is red.
std::string CouleurEnHtml(Cardinal couleur);
// The name of a space or resource kind ("Espace", 1 -> "EspaceEtudiants").
std::string NomEspacePublication(const std::string& nom, Integer genre);

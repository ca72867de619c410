// The small reference tables of persons and courses: countries (".PAY"),
// places (".LIE"), admission modes (".MAD"), civilities (".CIV") and
// weightings (".PON"). Each follows the common shape of
// data/resources/UniteTable.h. Countries, places and modes live in
// SupReferences.cpp, civilities and weightings in SupCivilitesPonderations.cpp.
//
// Creating a table also fills the lookups that the resources and the
// students reach it through (ReferencesRessource.Civilite / Ville,
// ReferencesEleve.Lieu / Pays / Modalite and their texts).
//
// Changes are refused while the working mode is consultation.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "containers/TableIndices.h"
#include "data/resources/UniteTable.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// Texts are short strings (a length byte then at most the characters of the
// comment); references are record numbers (0: none).
struct TFichePays {
  Integer Adresse;
  Byte Code[4];          // 3
  Byte Nom[31];          // 30
  Byte Nationalite[31];  // 30
};
struct IndexPays {
  enum : Integer { Adresse = 1, Code = 2, Nom = 3, Nationalite = 4 };
};
struct TFicheLieu {
  Integer Adresse;
  Cardinal Pays;         // countries table
  Byte Libelle[31];      // 30
};
struct IndexLieux {
  enum : Integer { Pays = 1, Adresse = 2, Libelle = 3 };
};
struct TFicheModalite {
  Integer Adresse;
  Byte Libelle[61];      // 60
};
struct IndexModalites {
  enum : Integer { Adresse = 1, Libelle = 2 };
};
struct TFicheCivilite {
  Integer Adresse;
  Byte Texte[6];         // 5
};
struct IndexCivilites {
  enum : Integer { Texte = 1, Adresse = 2 };
};
struct TFicheValeurPonderation {
  Integer Adresse;
  Cardinal Valeur;       // 36000ths: 36000 is the normal weighting
};
struct IndexPonderations {
  enum : Integer { Valeur = 1, Adresse = 2 };
};

extern TUniteTable<TFichePays> UnitePays;
extern TUniteTable<TFicheLieu> UniteLieux;
extern TUniteTable<TFicheModalite> UniteModalites;
extern TUniteTable<TFicheCivilite> UniteCivilites;
extern TUniteTable<TFicheValeurPonderation> UnitePonderations;
inline TFichePays* Pays() { return UnitePays.Fiche(); }
inline TFicheLieu* Lieux() { return UniteLieux.Fiche(); }
inline TFicheModalite* Modalites() { return UniteModalites.Fiche(); }
inline TFicheCivilite* Civilites() { return UniteCivilites.Fiche(); }
inline TFicheValeurPonderation* Ponderations() { return UnitePonderations.Fiche(); }

constexpr Integer TailleStockeePays = 66;
constexpr Integer TailleStockeeLieu = 36;
constexpr Integer TailleStockeeModalite = 61;
constexpr Integer TailleStockeeCivilite = 6;
constexpr Integer TailleStockeePonderation = 4;
constexpr Cardinal PonderationNormaleValeur = 36000;

// What the weightings need of the courses (first and second weighting of a
// course): whether a course uses a weighting, and giving every course that
// uses one another instead. Filled by the courses; until then no course uses
// any weighting.
struct TReferencesPonderations {
  THook<bool(Cardinal ponderation)> CoursUtilisantPonderation;
  THook<void(Cardinal ancienne, Cardinal nouvelle)> RemplacerPonderationCours;
};
extern TReferencesPonderations ReferencesPonderations;

// --- countries ----------------------------------------------------------------------------

void CreerTablePays();
void LibererTablePays();
void DeclarerTablePays();
void InitialiserPays();
void CreerPaysParDefaut();  // no record
void SauverPositionPays();
void RestaurerPositionPays();
bool AllerPaysNumeroReseau(Integer adresse);
Integer NumeroReseauPays(Cardinal numero);    // 0 when absent
Cardinal PaysDeNumeroReseau(Integer adresse); // 0 when absent
// Texts cut to 30, 30 and 3; a name or nationality already held is refused.
bool CreerPays(const std::string& nom, const std::string& nationalite, const std::string& code);
bool ModifierNomPays(const std::string& nom);
bool ModifierNationalitePays(const std::string& nationalite);
bool ModifierCodePays(const std::string& code);
// Its students and places lose it, then it is deleted.
bool SupprimerPaysCourant();
bool SupprimerPaysNumero(Cardinal numero);
bool PaysUtilise();  // a student has the current country
std::string NomPays(Cardinal numero);
std::string NationalitePays(Cardinal numero);
std::string CodePays(Cardinal numero);
std::string NomPaysCourant();
std::string NationalitePaysCourant();
std::string CodePaysCourant();

// --- places -------------------------------------------------------------------------------

void CreerTableLieux();
void LibererTableLieux();
void DeclarerTableLieux();
void InitialiserLieu();
void CreerLieuxParDefaut();  // no record
void SauverPositionLieu();
void RestaurerPositionLieu();
bool AllerLieuNumeroReseau(Integer adresse);
bool AllerLieuParLibelle(const std::string& libelle);  // keeps the former record when none
Integer NumeroReseauLieu(Cardinal numero);
Cardinal LieuDeNumeroReseau(Integer adresse);
bool CreerLieu(const std::string& libelle);  // without country
bool ModifierLibelleLieu(const std::string& libelle);
bool ModifierPaysLieu(Cardinal pays);  // 0 or an existing country
bool RetirerPaysLieu();
// The students born or living there lose it, then it is deleted.
bool SupprimerLieuCourant();
bool SupprimerLieuNumero(Cardinal numero);
// A student was born or lives there, or a teacher lives there.
bool LieuUtilise();
std::string LibelleLieu(Cardinal numero);
std::string LibelleLieuCourant();
// The places of a country; the routine answers true to stop.
bool PourChaqueLieuDuPays(Cardinal pays, const std::function<bool()>& routine);
bool PourChaqueLieuDuPaysCourant(const std::function<bool()>& routine);

// --- admission modes ----------------------------------------------------------------------

void CreerTableModalites();
void LibererTableModalites();
void DeclarerTableModalites();
void InitialiserModalite();
void CreerModalitesParDefaut();  // no record
void SauverPositionModalite();
void RestaurerPositionModalite();
bool AllerModaliteNumeroReseau(Integer adresse);
bool AllerModaliteParLibelle(const std::string& libelle);  // keeps the former record when none
Integer NumeroReseauModalite(Cardinal numero);
Cardinal ModaliteDeNumeroReseau(Integer adresse);
bool CreerModalite(const std::string& libelle);  // cut to 60
bool ModifierNomModalite(const std::string& libelle);
bool SupprimerModaliteCourante();
bool SupprimerModaliteNumero(Cardinal numero);
bool ModaliteUtilisee();
std::string LibelleModalite(Cardinal numero);
std::string LibelleModaliteCourante();

// --- civilities (SupCivilitesPonderations.cpp) -------------------------------------------------

void CreerTableCivilites();
void LibererTableCivilites();
void DeclarerTableCivilites();
void InitialiserCivilite();
// The empty civility, then the translations of "SupCivilite/DefautM",
// "SupCivilite/DefautMlle" and "SupCivilite/DefautMme" (cut to 5; one
// already present is refused); no current record afterwards.
void CreerCivilitesParDefaut();
void SauverPositionCivilite();
void RestaurerPositionCivilite();
// 0 or less: nothing; 1 to 5: that record number; above: an address
// (address index). The former record is read back when nothing is found.
bool AllerCiviliteAdresse(Integer valeur);
Integer NumeroReseauCivilite(Cardinal numero);
Cardinal CiviliteDeNumeroReseau(Integer adresse);
Cardinal CiviliteVide();  // record number of the empty civility, 0 when none
bool CreerCivilite(const std::string& texte);
bool ModifierNomCivilite(const std::string& texte);
bool EstCiviliteParDefaut();
// Refused for a default civility; its teachers get the empty civility.
bool SupprimerCiviliteCourante();
bool SupprimerCiviliteNumero(Cardinal numero);
// The set is copied; answers whether every civility was deleted.
bool SupprimerCivilitesDuTableau(const TypeTableIndices& civilites);
bool CiviliteUtilisee();
bool CiviliteUtilisee(Cardinal numero);
std::string TexteCivilite(Cardinal numero);
std::string TexteCiviliteCourante();

// --- weightings (SupCivilitesPonderations.cpp) -------------------------------------------------

void CreerTablePonderations();
void LibererTablePonderations();
void DeclarerTablePonderations();
void InitialiserPonderation();  // value 36000
// When the table is empty: 0, 9000, 12000, 18000, 24000, 27000, 36000,
// 45000, 48000, 54000, 60000, 63000, 72000.
void CreerPonderationsParDefaut();
void SauverPointeurPonderation();
void RestaurerPointeurPonderation();
bool AllerPonderationNumeroReseau(Integer adresse);
Integer NumeroReseauPonderation(Cardinal numero);
Cardinal PonderationDeNumeroReseau(Integer adresse);
bool CreerPonderation(Cardinal valeur);  // a value already present is refused
bool ModifierValeurPonderation(Cardinal valeur);
bool EstPonderationNormale();
bool AllerPonderationNormale();
Cardinal PonderationNormale();  // 0 when none
Cardinal ValeurPonderation(Cardinal numero);  // 0 when absent
// Refused for the normal weighting; its courses get the normal one.
bool SupprimerPonderationCourante();
bool SupprimerPonderationNumero(Cardinal numero);
bool SupprimerPonderationsDuTableau(const TypeTableIndices& ponderations);
bool PonderationUtilisee();
bool PonderationUtilisee(Cardinal numero);

// --- stored layouts -------------------------------------------------------------------------
// Read conversions (stored -> memory) and write conversions (memory ->
// stored, `numero` the record's address). A place whose stored country no
// longer exists reads as having none, and writes none.
bool LirePaysStocke(const Byte* s, TFichePays& f, Integer numero);
void EcrirePaysStocke(const TFichePays& f, Byte* s);
bool LireLieuStocke(const Byte* s, TFicheLieu& f, Integer numero);
void EcrireLieuStocke(const TFicheLieu& f, Byte* s);
bool LireModaliteStockee(const Byte* s, TFicheModalite& f, Integer numero);
void EcrireModaliteStockee(const TFicheModalite& f, Byte* s);
bool LireCiviliteStockee(const Byte* s, TFicheCivilite& f, Integer numero);
void EcrireCiviliteStockee(const TFicheCivilite& f, Byte* s);
// The three weighting layouts (below 3.0.20, below 3.0.21, later), all of
// the 4-byte record: the value is copied.
std::span<const TDispositionStockee> DispositionsPonderation();
bool LirePonderationStockee(const Byte* s, TFicheValeurPonderation& f, Integer numero);
void EcrirePonderationStockee(const TFicheValeurPonderation& f, Byte* s);

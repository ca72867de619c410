// Long labels of classes and parts (".LCL") and of rooms (".LSL"): one label
// of up to 73 characters per resource, used by printing and the exports.
// Both tables follow the common shape of data/resources/UniteTable.h and
// share one record type.
//
// A change needs the right over the resource it concerns: DroitModifierTD
// for a part, DroitModifierDiplome for a class, DroitModifierSalle for a
// room; it is refused while the working mode is consultation.
#pragma once

#include <string>

#include "data/resources/UniteTable.h"
#include "platform/Types.h"

struct TFicheLibelle {
  Integer Adresse;
  Cardinal Ressource;  // resource record number, unique
  Byte Libelle[74];    // 73
};
struct IndexLibelles {
  enum : Integer { Ressource = 1, Adresse = 2 };
};

extern TUniteTable<TFicheLibelle> UniteLibellesClasse;
extern TUniteTable<TFicheLibelle> UniteLibellesSalle;
inline TFicheLibelle* LibellesClasse() { return UniteLibellesClasse.Fiche(); }
inline TFicheLibelle* LibellesSalle() { return UniteLibellesSalle.Fiche(); }
constexpr Integer TailleStockeeLibelle = 80;

void CreerTableLibellesClasse();
void LibererTableLibellesClasse();
void DeclarerTableLibellesClasse();
void SauverPointeurLibelleClasse();
void RestaurerPointeurLibelleClasse();
bool AllerLibelleClasseParIdentifiant(Integer adresse);
void CreerLibellesClasseParDefaut();  // no record
// Cut to 73; rewrites the resource's label when it has one. The resource
// must be a class or a part.
bool AffecterLibelleClasse(Cardinal ressource, const std::string& libelle);
bool SupprimerLibelleClasse(Cardinal ressource);
// The empty label for the current resource when it is a class or a part
// with a name and no label; the same for every resource.
void CreerLibelleClasseManquant();
void CreerLibellesClasseManquants();
bool AllerLibelleClasseRessourceCourante();
bool LibelleClasseCourant(std::string& libelle);
bool LibelleClasseDe(Cardinal ressource, std::string& libelle);

void CreerTableLibellesSalle();
void LibererTableLibellesSalle();
void DeclarerTableLibellesSalle();
void SauverPointeurLibelleSalle();
void RestaurerPointeurLibelleSalle();
bool AllerLibelleSalleParIdentifiant(Integer adresse);
void CreerLibellesSalleParDefaut();
bool AffecterLibelleSalle(Cardinal ressource, const std::string& libelle);  // a room
bool SupprimerLibelleSalle(Cardinal ressource);
void CreerLibelleSalleManquant();
void CreerLibellesSalleManquants();
bool AllerLibelleSalleRessourceCourante();
bool LibelleSalleCourant(std::string& libelle);
bool LibelleSalleDe(Cardinal ressource, std::string& libelle);

// Stored record: the resource's address at 0, the label at 4, two bytes of
// zero at 78. A resource that cannot be found refuses the record.
bool LireLibelleStocke(const Byte* s, TFicheLibelle& f, Integer numero);
void EcrireLibelleStocke(const TFicheLibelle& f, Byte* s);

// The two tables of the memberships, their conversions, lookups and walks.
#include "data/resources/SupAppartenances.h"

#include <cstddef>
#include <cstring>

#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances_p.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/ComparaisonsCles.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetBase.h"
#include "platform/ByteOrder.h"

TUniteTable<TFicheRelationRessourceEleve> UniteRelationsRessourceEleve("SupRelationRessourceEleve", NT_RRE);
TUniteTable<TFicheLienPartie> UniteLiensPartie("SupLienPartie", NT_LPP);
TServicesAppartenances ServicesAppartenances;

namespace {

using RRE = TFicheRelationRessourceEleve;
using LPP = TFicheLienPartie;

template <class TFiche>
void DeclarerIndex(TUniteTable<TFiche>& unite, Integer index, bool unique,
                   std::initializer_list<std::pair<std::size_t, TypeComparateurCle>> cles) {
  void* t = unite.Handle();
  XiDeclarerIndex(t, index, Integer(cles.size()), unique);
  Integer partie = 1;
  for (const auto& [decalage, routine] : cles) {
    const Integer extra = routine == ComparerOctets ? 1 : 4;
    XiDeclarerCle(t, index, partie++, static_cast<Byte*>(t) + decalage, extra, routine);
  }
}

bool ApresChargementParDefaut(void (*parDefaut)()) {
  const bool fusion = BaseExiste(NumeroNetBaseCourante) && NetBaseNumero(NumeroNetBaseCourante)->Option(OB_Fusion);
  if (!fusion && ConnecteEstAdministrateur()) parDefaut();
  return false;
}

// The stored address of a resource of kind 2 to 4, through the resource
// table's address index with its position kept; 0 when none or another kind.
Cardinal RessourceDeAdresse(Integer adresse, Byte genre) {
  if (!Ressources() || adresse == 0) return 0;
  UniteRessources.SauverPointeur();
  Cardinal n = 0;
  if (AllerRessourceNumeroReseau(adresse) && Ressources()->Genre == genre) n = XiNumeroCourant(Ressources());
  UniteRessources.RestaurerPointeur();
  return n;
}

Cardinal RessourceDeAdresse(Integer adresse) {
  if (!Ressources() || adresse == 0) return 0;
  UniteRessources.SauverPointeur();
  const Cardinal n = AllerRessourceNumeroReseau(adresse) ? XiNumeroCourant(Ressources()) : 0;
  UniteRessources.RestaurerPointeur();
  return n;
}

}  // namespace

// --- conversions ---------------------------------------------------------------------------------

bool LireRelationRessourceEleveStockee(const Byte* s, RRE& f, Integer numero, TypeGenreModif genre) {
  if (genre == GM_Suppression) return true;
  const Byte g = s[0];
  if (g < GenreClasse || g > GenrePartieOption) return false;
  const Cardinal ressource = RessourceDeAdresse(GetLEInt32(s + 4), g);
  const Cardinal eleve = EleveDeNumeroReseau(GetLEInt32(s + 8));
  // A membership whose class, part or student is gone has nothing to hold:
  // it is refused rather than kept with a reference left from before.
  if (ressource == 0 || eleve == 0) return false;
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  f.Genre = g;
  f.Ressource = ressource;
  f.Eleve = eleve;
  return true;
}

bool EcrireRelationRessourceEleveStockee(const RRE& f, Byte* s) {
  std::memset(s, 0, TailleStockeeRelationRessourceEleve);
  s[0] = f.Genre;
  PutLEInt32(s + 4, NumeroReseauRessource(f.Ressource));
  PutLEInt32(s + 8, NumeroReseauEleve(f.Eleve));
  return true;
}

bool LireLienPartieStocke(const Byte* s, LPP& f, Integer numero, TypeGenreModif genre) {
  if (genre == GM_Suppression) return true;
  const Cardinal a = RessourceDeAdresse(GetLEInt32(s));
  const Cardinal b = RessourceDeAdresse(GetLEInt32(s + 4));
  if (a == 0 || b == 0) return false;
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = numero;
  f.RessourceA = a;
  f.RessourceB = b;
  f.Obligatoire = s[8];
  return true;
}

bool EcrireLienPartieStocke(const LPP& f, Byte* s) {
  std::memset(s, 0, TailleStockeeLienPartie);
  PutLEInt32(s, NumeroReseauRessource(f.RessourceA));
  PutLEInt32(s + 4, NumeroReseauRessource(f.RessourceB));
  s[8] = f.Obligatoire;
  return true;
}

// --- table routines ---------------------------------------------------------------------------------

void CreerTableRelationsRessourceEleve() {
  // The relations count a class's or part's students through this table.
  ServicesRelations.NombreElevesRessourceCourante = [] {
    return Ressources() ? NombreElevesDeRessource(XiNumeroCourant(Ressources())) : 0;
  };
  auto& u = UniteRelationsRessourceEleve;
  u.CreerTable(4);
  DeclarerIndex(u, 1, false, {{offsetof(RRE, Adresse), ComparerEntier}});
  DeclarerIndex(u, 2, true,
                {{offsetof(RRE, Genre), ComparerOctets},
                 {offsetof(RRE, Ressource), ComparerCardinal},
                 {offsetof(RRE, Eleve), ComparerCardinal}});
  DeclarerIndex(u, 3, false,
                {{offsetof(RRE, Eleve), ComparerCardinal},
                 {offsetof(RRE, Genre), ComparerOctets},
                 {offsetof(RRE, Ressource), ComparerCardinal}});
  DeclarerIndex(u, 4, false, {{offsetof(RRE, Genre), ComparerOctets}, {offsetof(RRE, Eleve), ComparerCardinal}});
}

void LibererTableRelationsRessourceEleve() { UniteRelationsRessourceEleve.LibererTable(); }

void DeclarerTableRelationsRessourceEleve() {
  TProceduresNetXi p;
  p.NetXiToXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    return LireRelationRessourceEleveStockee(static_cast<const Byte*>(s), *static_cast<RRE*>(c), n, g);
  };
  p.XiToNetXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    if (g == GM_Suppression) return true;
    auto* f = static_cast<RRE*>(s);
    f->Adresse = n;
    return EcrireRelationRessourceEleveStockee(*f, static_cast<Byte*>(c));
  };
  p.ApresChargement = [] { return ApresChargementParDefaut(CreerRelationsRessourceEleveParDefaut); };
  p.AllerAAdresse = AllerRelationRessourceEleveNumeroReseau;
  UniteRelationsRessourceEleve.Declarer(TailleStockeeRelationRessourceEleve, ".RRE", p);
}

void InitialiserRelationRessourceEleve() {
  UniteRelationsRessourceEleve.ViderTampon();
  if (RelationsRessourceEleve()) RelationsRessourceEleve()->Genre = GenreClasse;
}

void CreerRelationsRessourceEleveParDefaut() {
  TEmpilementTraitement t(CM_CREER_RELATIONSRESSOURCEELEVE_PAR_DEFAUT);
}

// The memberships use the record store's own position stack.
void SauverPositionRelationRessourceEleve() { XiEmpilerPosition(RelationsRessourceEleve()); }
void RestaurerPositionRelationRessourceEleve() { XiDepilerPosition(RelationsRessourceEleve()); }

bool AllerRelationRessourceEleveNumeroReseau(Integer adresse) {
  return UniteRelationsRessourceEleve.AllerAAdresse(adresse, 1);
}

void CreerTableLiensPartie() {
  // Switching management by students off drops the links between classes.
  ServicesParametres.SupprimerLiensEntreClasses = SupprimerLiensEntreClassesDifferentes;
  ServicesRelations.ExisteLienPartie = ExisteLienPartie;
  ServicesRelations.PartiesLiees = PartiesLiees;
  auto& u = UniteLiensPartie;
  u.CreerTable(3);
  DeclarerIndex(u, 1, true, {{offsetof(LPP, RessourceA), ComparerCardinal}, {offsetof(LPP, RessourceB), ComparerCardinal}});
  DeclarerIndex(u, 2, false, {{offsetof(LPP, RessourceB), ComparerCardinal}, {offsetof(LPP, RessourceA), ComparerCardinal}});
  DeclarerIndex(u, 3, false, {{offsetof(LPP, Adresse), ComparerEntier}});
}

void LibererTableLiensPartie() { UniteLiensPartie.LibererTable(); }

void DeclarerTableLiensPartie() {
  TProceduresNetXi p;
  p.NetXiToXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    return LireLienPartieStocke(static_cast<const Byte*>(s), *static_cast<LPP*>(c), n, g);
  };
  p.XiToNetXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    if (g == GM_Suppression) return true;
    auto* f = static_cast<LPP*>(s);
    f->Adresse = n;
    return EcrireLienPartieStocke(*f, static_cast<Byte*>(c));
  };
  p.ApresChargement = [] { return ApresChargementParDefaut(CreerLiensPartieParDefaut); };
  p.AllerAAdresse = AllerLienPartieNumeroReseau;
  UniteLiensPartie.Declarer(TailleStockeeLienPartie, ".LPP", p);
}

void InitialiserLienPartie() { UniteLiensPartie.ViderTampon(); }
void CreerLiensPartieParDefaut() { TEmpilementTraitement t(CM_CREER_LIENS_PARTIE_PAR_DEFAUT); }
void SauverPositionLienPartie() { UniteLiensPartie.SauverPointeur(); }
void RestaurerPositionLienPartie() { UniteLiensPartie.RestaurerPointeur(); }
bool AllerLienPartieNumeroReseau(Integer adresse) { return UniteLiensPartie.AllerAAdresse(adresse, 3); }

// --- lookups ------------------------------------------------------------------------------------

namespace {

RRE* R() { return RelationsRessourceEleve(); }

bool ChercherRelation(Integer index, Byte genre, Cardinal ressource, Cardinal eleve) {
  if (!R()) return false;
  UniteRelationsRessourceEleve.ViderTampon();
  R()->Genre = genre;
  R()->Ressource = ressource;
  R()->Eleve = eleve;
  return UniteRelationsRessourceEleve.Chercher(index);
}

// Whether a relation (kind, resource, student) exists, the current record kept.
bool Existe(Byte genre, Cardinal ressource, Cardinal eleve) {
  if (!R()) return false;
  UniteRelationsRessourceEleve.SauverPointeur();
  const bool r = ChercherRelation(2, genre, ressource, eleve);
  UniteRelationsRessourceEleve.RestaurerPointeur();
  return r;
}

Cardinal EleveCourant() { return Eleves() ? XiNumeroCourant(Eleves()) : 0; }
Cardinal RessourceCourante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }

}  // namespace

bool AllerRelationRessourceEleve(Byte genre, Cardinal ressource, Cardinal eleve) {
  return ChercherRelation(2, genre, ressource, eleve);
}

bool AllerRelationEleveRessource(Cardinal eleve, Byte genre, Cardinal ressource) {
  return ChercherRelation(3, genre, ressource, eleve);
}

bool AllerRelationEleveDeGenre(Byte genre, Cardinal eleve) {
  if (!R()) return false;
  const Cardinal avant = XiNumeroCourant(R());
  UniteRelationsRessourceEleve.ViderTampon();
  R()->Genre = genre;
  R()->Eleve = eleve;
  XiChercher(R(), 4);
  if (XiStatut > 0 && R()->Genre == genre && R()->Eleve == eleve) return true;
  XiLire(R(), avant);
  return false;
}

bool ExisteRelationClasseEleve(Cardinal eleve, Cardinal classe) { return Existe(GenreClasse, classe, eleve); }
bool EleveEstDansClasse(Cardinal eleve, Cardinal ressource) { return Existe(GenreClasse, ressource, eleve); }
bool EleveEstDansPartie(Cardinal eleve, Cardinal ressource) {
  return Existe(GenrePartieTD, ressource, eleve) || Existe(GenrePartieOption, ressource, eleve);
}

bool EleveCourantAUneClasse() {
  if (!R() || EleveCourant() == 0) return false;
  UniteRelationsRessourceEleve.SauverPointeur();
  const bool r = AllerRelationEleveDeGenre(GenreClasse, EleveCourant());
  UniteRelationsRessourceEleve.RestaurerPointeur();
  return r;
}
bool EleveCourantSansClasse() { return !EleveCourantAUneClasse(); }

bool EleveCourantDansUnGroupe() {
  TypeTableIndices groupes{};
  GroupesDeEleve(EleveCourant(), groupes);
  const bool r = groupes.NombreElements > 0;
  TableIndLiberer(groupes);
  return r;
}
bool EleveCourantDansAucunGroupe() { return !EleveCourantDansUnGroupe(); }

Integer NombreElevesDeRessource(Cardinal ressource) {
  const Byte genre = GenreDeRessource(ressource);
  Integer n = 0;
  if (genre < GenreClasse || genre > GenrePartieOption || !R()) return 0;
  UniteRelationsRessourceEleve.PourChaqueDepuis(
      2,
      [&] {
        R()->Genre = genre;
        R()->Ressource = ressource;
      },
      [&] { return R()->Genre == genre && R()->Ressource == ressource; },
      [&] {
        ++n;
        return false;
      });
  return n;
}

// --- walks ----------------------------------------------------------------------------------------

namespace {

// The resources of a student of one kind (index 3), each current in the
// resource table, optionally only those carried by a class.
bool RessourcesDeEleve(Cardinal eleve, Byte genre, Cardinal classe, const TRoutineAppartenance& routine) {
  if (!R() || !Ressources()) return false;
  UniteRessources.SauverPointeur();
  const bool r = UniteRelationsRessourceEleve.PourChaqueDepuis(
      3,
      [&] {
        R()->Eleve = eleve;
        R()->Genre = genre;
      },
      [&] { return R()->Eleve == eleve && R()->Genre == genre; },
      [&] {
        const Cardinal ressource = R()->Ressource;
        if (classe != 0 && appartenances::Rattachement(ressource) != classe) return false;
        return XiLire(Ressources(), ressource) && routine();
      });
  UniteRessources.RestaurerPointeur();
  return r;
}

Integer Compter(const std::function<bool(const TRoutineAppartenance&)>& parcours) {
  Integer n = 0;
  parcours([&n] {
    ++n;
    return false;
  });
  return n;
}

}  // namespace

bool PourChaqueClasseDeEleve(Cardinal eleve, const TRoutineAppartenance& r) {
  return RessourcesDeEleve(eleve, GenreClasse, 0, r);
}
bool PourChaqueTDDeEleve(Cardinal eleve, const TRoutineAppartenance& r) {
  return RessourcesDeEleve(eleve, GenrePartieTD, 0, r);
}
bool PourChaqueOptionDeEleve(Cardinal eleve, const TRoutineAppartenance& r) {
  return RessourcesDeEleve(eleve, GenrePartieOption, 0, r);
}
bool PourChaqueTDDeEleveDansClasse(Cardinal classe, Cardinal eleve, const TRoutineAppartenance& r) {
  return classe != 0 && RessourcesDeEleve(eleve, GenrePartieTD, classe, r);
}
bool PourChaqueOptionDeEleveDansClasse(Cardinal classe, Cardinal eleve, const TRoutineAppartenance& r) {
  return classe != 0 && RessourcesDeEleve(eleve, GenrePartieOption, classe, r);
}

bool PourChaqueRessourceDeEleve(Cardinal eleve, const TRoutineAppartenance& routine) {
  if (!R() || !Ressources()) return false;
  std::vector<Cardinal> ressources;
  UniteRelationsRessourceEleve.PourChaqueDepuis(
      3, [&] { R()->Eleve = eleve; }, [&] { return R()->Eleve == eleve; },
      [&] {
        ressources.push_back(R()->Ressource);
        return false;
      });
  UniteRessources.SauverPointeur();
  bool arret = false;
  for (Cardinal n : ressources) {
    if (XiLire(Ressources(), n) && routine()) {
      arret = true;
      break;
    }
  }
  UniteRessources.RestaurerPointeur();
  return arret;
}

bool PourChaqueEleveDeRessource(Byte genre, Cardinal ressource, const TRoutineAppartenance& routine) {
  if (genre < GenreClasse || genre > GenrePartieOption || !R() || !Eleves()) return false;
  UniteEleves.SauverPointeur();
  const bool r = UniteRelationsRessourceEleve.PourChaqueDepuis(
      2,
      [&] {
        R()->Genre = genre;
        R()->Ressource = ressource;
      },
      [&] { return R()->Genre == genre && R()->Ressource == ressource; },
      [&] { return XiLire(Eleves(), R()->Eleve) && routine(); });
  UniteEleves.RestaurerPointeur();
  return r;
}

bool PourChaqueEleveDeClasse(Cardinal classe, const TRoutineAppartenance& r) {
  return PourChaqueEleveDeRessource(GenreClasse, classe, r);
}

bool PourChaqueClasseDeLEleveCourant(const TRoutineAppartenance& r) { return PourChaqueClasseDeEleve(EleveCourant(), r); }
bool PourChaqueTDDeLEleveCourant(const TRoutineAppartenance& r) { return PourChaqueTDDeEleve(EleveCourant(), r); }
bool PourChaqueOptionDeLEleveCourant(const TRoutineAppartenance& r) {
  return PourChaqueOptionDeEleve(EleveCourant(), r);
}
bool PourChaqueRessourceDeLEleveCourant(const TRoutineAppartenance& r) {
  return PourChaqueRessourceDeEleve(EleveCourant(), r);
}
bool PourChaqueEleveDeLaClasseCourante(const TRoutineAppartenance& r) {
  return PourChaqueEleveDeClasse(RessourceCourante(), r);
}
bool PourChaqueEleveDeLaRessourceCourante(const TRoutineAppartenance& r) {
  const Cardinal n = RessourceCourante();
  return n != 0 && PourChaqueEleveDeRessource(Ressources()->Genre, n, r);
}

Integer NombreClassesDeLEleveCourant() {
  return Compter([](const TRoutineAppartenance& r) { return PourChaqueClasseDeLEleveCourant(r); });
}
Integer NombreTDDeLEleveCourant() {
  return Compter([](const TRoutineAppartenance& r) { return PourChaqueTDDeLEleveCourant(r); });
}
Integer NombreOptionsDeLEleveCourant() {
  return Compter([](const TRoutineAppartenance& r) { return PourChaqueOptionDeLEleveCourant(r); });
}
Integer NombreElevesDeLaClasseCourante() {
  return Compter([](const TRoutineAppartenance& r) { return PourChaqueEleveDeLaClasseCourante(r); });
}

void GroupesDeEleve(Cardinal eleve, TypeTableIndices& groupes) {
  PourChaqueRessourceDeEleve(eleve, [&] {
    appartenances::Groupes(RessourceCourante(), groupes);
    return false;
  });
}

// --- shared helpers ------------------------------------------------------------------------------

namespace appartenances {

Cardinal Rattachement(Cardinal ressource) {
  const auto& service = ServicesAppartenances.RessourceDeRattachement;
  const Cardinal r = service ? service(ressource) : RessourceDeRattachement(ressource);
  // A part whose class the relations cannot tell (no partition) carries
  // itself: it then shares a class with no other resource, where a shared
  // 0 would put every such part in one class.
  return r != 0 ? r : ressource;
}

bool LienSelonAutresClasses() {
  const auto& s = ServicesAppartenances.LienSelonAutresClasses;
  return s ? s() : ParametresBase()->LienSelonAutresClasses();
}

bool GestionParEleves() {
  const auto& s = ServicesAppartenances.GestionParEleves;
  return s ? s() : ParametresEtablissement.GestionParEleves;
}

void Groupes(Cardinal ressource, TypeTableIndices& groupes) {
  if (ServicesAppartenances.GroupesDeRessource) {
    ServicesAppartenances.GroupesDeRessource(ressource, groupes);
    return;
  }
  PourChaqueGroupeDeRessource(GenreDeRessource(ressource), ressource, [&] {
    TableIndInsererTrie(XiNumeroCourant(Ressources()), groupes);
    return false;
  });
}

void Eleves(Byte genre, Cardinal ressource, TypeTableIndices& eleves) {
  if (!R() || genre < GenreClasse || genre > GenrePartieOption) return;
  UniteRelationsRessourceEleve.PourChaqueDepuis(
      2,
      [&] {
        R()->Genre = genre;
        R()->Ressource = ressource;
      },
      [&] { return R()->Genre == genre && R()->Ressource == ressource; },
      [&] {
        TableIndInsererTrie(R()->Eleve, eleves);
        return false;
      });
}

void MettreAJourEffectif(Cardinal ressource, Integer effectif) {
  if (!Ressources()) return;
  UniteRessources.SauverPointeur();
  if (XiLire(Ressources(), ressource)) {
    Ressources()->EffectifCalcule = effectif < 0 ? 0 : effectif;
    UniteRessources.Modifier();
  }
  UniteRessources.RestaurerPointeur();
  if (!ServicesAppartenances.RecalculerEffectifGroupe) return;
  TypeTableIndices groupes{};
  Groupes(ressource, groupes);
  for (Cardinal i = 0; i < groupes.NombreElements; ++i) ServicesAppartenances.RecalculerEffectifGroupe(groupes.Elements[i]);
  TableIndLiberer(groupes);
}

}  // namespace appartenances

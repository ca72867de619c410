/*
 * Keeps at most one text label per resource, in one table for classes and their parts and another
 * for rooms. The shared functions take a TSorte naming the table, its codes and the kinds of
 * resource it accepts, and thin public functions bind them to Classes or Salles. A change checks
 * the table and the user's right, pushes its modification code, then looks for the resource's
 * record. The stored form names the resource by its address, not its local number, so reading a
 * label depends on the resource already being in its table.
 */
#include "data/resources/SupLibelles.h"

#include "data/resources/SupReferences_p.h"
#include "data/resources/SupRessource.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

using namespace references;

TUniteTable<TFicheLibelle> UniteLibellesClasse("SupLibelleClasse", NT_LCL);
TUniteTable<TFicheLibelle> UniteLibellesSalle("SupLibelleSalle", NT_LSL);

namespace {

// What differs between the two tables.
struct TSorte {
  // A reference, so the constant Classes and Salles below still act on the live tables.
  TUniteTable<TFicheLibelle>& Unite;
  const char* Code;
  CodeCommandeModification CodeDefaut, CodeAffecter, CodeSupprimer;
  // Tells whether a resource of this kind may have a label in the table.
  bool (*Genre)(Byte genre);
};

bool EstClasseOuPartie(Byte g) { return g == GenreClasse || g == GenrePartieTD || g == GenrePartieOption; }
bool EstSalle(Byte g) { return g == GenreSalle; }

const TSorte Classes{UniteLibellesClasse, ".LCL", CM_CREER_LIBELLES_CLASSE_PAR_DEFAUT,
                     CM_AFFECTER_LIBELLE_CLASSE_A_LA_RESSOURCE, CM_SUPPRIMER_LIBELLE_CLASSE_DE_LA_RESSOURCE,
                     EstClasseOuPartie};
const TSorte Salles{UniteLibellesSalle, ".LSL", CM_CREER_LIBELLES_SALLE_PAR_DEFAUT,
                    CM_AFFECTER_LIBELLE_SALLE_A_LA_RESSOURCE, CM_SUPPRIMER_LIBELLE_SALLE_DE_LA_RESSOURCE, EstSalle};

TFicheLibelle* F(const TSorte& s) { return s.Unite.Fiche(); }

// The right over the resource the change concerns (its own kind, never the
// kind of whatever resource happens to be current).
bool DroitSur(const TSorte& s, Cardinal ressource) {
  // Existence is checked before the kind is asked, and the kind before the right: a room's number
  // passed for a class label is refused whatever the user's rights.
  if (!ModificationPermise() || !EstRessourceExistante(ressource)) return false;
  const Byte genre = GenreDeRessource(ressource);
  if (!s.Genre(genre)) return false;
  switch (genre) {
    case GenrePartieTD:
    case GenrePartieOption:
      return DroitModifierTD();
    case GenreClasse:
      return DroitModifierDiplome();
    default:
      // Only rooms arrive here, since the kind test above has let through nothing but the class
      // kinds handled by the other cases and rooms.
      return DroitModifierSalle();
  }
}

void Creer(const TSorte& s) {
  // The unique resource index holds the rule of one label per resource, which is why Affecter
  // searches before it adds.
  s.Unite.CreerTable({
      {IndexLibelles::Ressource, IndexUnique, {Cle(&TFicheLibelle::Ressource)}},
      {IndexLibelles::Adresse, IndexAvecDoublons, {Cle(&TFicheLibelle::Adresse)}},
  });
}

void Declarer(const TSorte& s, bool (*aller)(Integer)) {
  // Both tables store the same record form, so they share the conversions; the code and the search
  // by address are what differ.
  TProceduresNetXi p = TUniteTable<TFicheLibelle>::Conversions(LireLibelleStocke, EcrireLibelleStocke);
  p.AllerAAdresse = aller;
  s.Unite.Declarer(TailleStockeeLibelle, s.Code, p);
}

// Makes the resource's label record current (the former one read back when none).
bool AllerDe(const TSorte& s, Cardinal ressource) {
  return s.Unite.Chercher(IndexLibelles::Ressource, [&] { F(s)->Ressource = ressource; });
}

bool Affecter(const TSorte& s, Cardinal ressource, const std::string& libelle) {
  if (!F(s) || !DroitSur(s, ressource)) return false;
  TEmpilementTraitement traitement(s.CodeAffecter);
  // A resource that already has a label gets its record rewritten; a second record would break the
  // unique index.
  if (AllerDe(s, ressource)) {
    EcrireChaineCourte(F(s)->Libelle, 73, libelle);
    return s.Unite.Modifier();
  }
  // A failed search reads the former record back into the buffer. Without this clearing the new
  // label would carry over that record's other fields.
  s.Unite.ViderTampon();
  F(s)->Ressource = ressource;
  EcrireChaineCourte(F(s)->Libelle, 73, libelle);
  return s.Unite.Ajouter();
}

bool Supprimer(const TSorte& s, Cardinal ressource) {
  if (!F(s) || !DroitSur(s, ressource)) return false;
  TEmpilementTraitement traitement(s.CodeSupprimer);
  // Answers false as well when the resource has no label, so nothing is deleted in its place.
  return AllerDe(s, ressource) && s.Unite.Supprimer();
}

void CreerManquant(const TSorte& s) {
  if (!F(s) || !Ressources()) return;
  // Works on the current resource, which must have a name and a kind this table accepts.
  const Cardinal r = UniteRessources.Courant();
  if (r == 0 || !s.Genre(Ressources()->Genre) || EstRessourceSansNom()) return;
  // Both the search and the addition move the label table, so its position is guarded first.
  TGardePosition garde(s.Unite);
  // The addition goes through Affecter and its checks: without the right to modify the resource,
  // no empty label appears.
  if (!AllerDe(s, r)) Affecter(s, r, "");
}

void CreerManquants(const TSorte& s) {
  PourChaqueRessource([&s] {
    CreerManquant(s);
    return false;
  });
}

bool Courant(const TSorte& s, std::string& libelle) {
  // Cleared before the test, so a caller never keeps an older text when the answer is false.
  libelle.clear();
  if (s.Unite.Courant() == 0) return false;
  libelle = LireChaineCourte(F(s)->Libelle, 73);
  return true;
}

bool De(const TSorte& s, Cardinal ressource, std::string& libelle) {
  libelle.clear();
  // The text is read only if the search succeeds, otherwise the former record's label would be
  // returned for the wrong resource.
  return s.Unite.SansBouger(false, [&] { return AllerDe(s, ressource) && Courant(s, libelle); });
}

bool DeRessourceCourante(const TSorte& s) {
  const Cardinal r = UniteRessources.Courant();
  // Leaves the label found as the current record, ready for Courant to read.
  return r != 0 && AllerDe(s, r);
}

}  // namespace

bool LireLibelleStocke(const Byte* s, TFicheLibelle& f, Integer numero) {
  const Integer adresse = GetLE<Integer>(s);
  // Turns the stored address into the local number of the resource. EcrireLibelleStocke does the
  // reverse, so local numbers never enter the stored bytes.
  const Cardinal ressource = UniteRessources.NumeroDAdresse(adresse, IndexRessources::Adresse);
  // A label whose resource is gone would be a record of nobody: refused.
  if (ressource == 0) return RefuserReferenceIntrouvable(".RES", adresse);
  // Reset only once the resource is known: a refused record leaves `f` untouched.
  f = TFicheLibelle{};
  f.Adresse = numero;
  f.Ressource = ressource;
  CopierChaineCourte(f.Libelle, 73, s + 4, 73);
  return true;
}

void EcrireLibelleStocke(const TFicheLibelle& f, Byte* s) {
  // Zeroed first, so any byte the two writes leave alone is stored as 0. The address takes bytes 0
  // to 3 and the label starts at byte 4.
  std::memset(s, 0, TailleStockeeLibelle);
  PutLE<Integer>(s, NumeroReseauRessource(f.Ressource));
  CopierChaineCourte(s + 4, 73, f.Libelle, 73);
}

void CreerTableLibellesClasse() { Creer(Classes); }
void LibererTableLibellesClasse() { UniteLibellesClasse.LibererTable(); }
void DeclarerTableLibellesClasse() { Declarer(Classes, AllerLibelleClasseParIdentifiant); }
void SauverPointeurLibelleClasse() { UniteLibellesClasse.SauverPointeur(); }
void RestaurerPointeurLibelleClasse() { UniteLibellesClasse.RestaurerPointeur(); }
bool AllerLibelleClasseParIdentifiant(Integer a) { return UniteLibellesClasse.AllerAAdresse(a, IndexLibelles::Adresse); }
// Pushes its code and creates no label; empty ones come from CreerLibellesClasseManquants.
void CreerLibellesClasseParDefaut() { TEmpilementTraitement t(CM_CREER_LIBELLES_CLASSE_PAR_DEFAUT); }
bool AffecterLibelleClasse(Cardinal r, const std::string& l) { return Affecter(Classes, r, l); }
bool SupprimerLibelleClasse(Cardinal r) { return Supprimer(Classes, r); }
void CreerLibelleClasseManquant() { CreerManquant(Classes); }
void CreerLibellesClasseManquants() { CreerManquants(Classes); }
// Call this before LibelleClasseCourant, which reads whichever label is current. LibelleClasseDe
// does the search and the reading in one call.
bool AllerLibelleClasseRessourceCourante() { return DeRessourceCourante(Classes); }
bool LibelleClasseCourant(std::string& l) { return Courant(Classes, l); }
bool LibelleClasseDe(Cardinal r, std::string& l) { return De(Classes, r, l); }

void CreerTableLibellesSalle() { Creer(Salles); }
void LibererTableLibellesSalle() { UniteLibellesSalle.LibererTable(); }
void DeclarerTableLibellesSalle() { Declarer(Salles, AllerLibelleSalleParIdentifiant); }
void SauverPointeurLibelleSalle() { UniteLibellesSalle.SauverPointeur(); }
void RestaurerPointeurLibelleSalle() { UniteLibellesSalle.RestaurerPointeur(); }
bool AllerLibelleSalleParIdentifiant(Integer a) { return UniteLibellesSalle.AllerAAdresse(a, IndexLibelles::Adresse); }
void CreerLibellesSalleParDefaut() { TEmpilementTraitement t(CM_CREER_LIBELLES_SALLE_PAR_DEFAUT); }
bool AffecterLibelleSalle(Cardinal r, const std::string& l) { return Affecter(Salles, r, l); }
bool SupprimerLibelleSalle(Cardinal r) { return Supprimer(Salles, r); }
void CreerLibelleSalleManquant() { CreerManquant(Salles); }
// Walks all resources, but the kind test in CreerManquant keeps only the rooms.
void CreerLibellesSalleManquants() { CreerManquants(Salles); }
bool AllerLibelleSalleRessourceCourante() { return DeRessourceCourante(Salles); }
bool LibelleSalleCourant(std::string& l) { return Courant(Salles, l); }
bool LibelleSalleDe(Cardinal r, std::string& l) { return De(Salles, r, l); }

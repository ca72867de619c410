// The resources' visibility for the connected user.
#include <cstring>
#include <map>
#include <string>

#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibilite_p.h"
#include "database/ComparaisonsCles.h"
#include "framework/ComparateursCles.h"
#include "netlib/Droits.h"
#include "platform/ByteOrder.h"

using namespace visibilite;

// Keeps one visibility value per resource, keyed by kind and identifier, and works out from these
// values what the lists show. A lookup takes the kind and identifier of the resource table's
// current record and leaves the matching visibility record current, so most routines first place
// one table and then search the other. Missing records get their owner's default. The relation
// lines combine the values of their two resources into a single listed flag. Hooks installed at
// the end let resource, student and relation code call all this without a direct call to it.
TFicheVisibiliteRessource* VisibilitesRessources = nullptr;

namespace {

TPilePositions Pile;
TFicheVisibiliteRessource*& V() { return VisibilitesRessources; }

bool RessourceCourante() { return Ressources() && XiNumeroCourant(Ressources()) != 0; }

// While CreerVisibilitesRessources walks the resources, each owner's default
// visibility, found once: the walk writes the resources' visibilities only,
// never the users, their groups, profiles or preferences that make the
// default, and a base's resources have few owners.
std::map<std::string, Byte>* DefautsParProprietaire = nullptr;

// Outside the walk the pointer is null and the default is worked out at each call. During it,
// try_emplace inserts a provisional 0 and tells whether the owner is new; only then is the real
// value computed and stored. Ten resources of one owner cost one computation.
Byte DefautProprietaire(const std::string& proprietaire) {
  if (!DefautsParProprietaire) return VisibiliteParDefautProprietaire(proprietaire);
  const auto [i, nouveau] = DefautsParProprietaire->try_emplace(proprietaire, Byte(0));
  if (nouveau) i->second = VisibiliteParDefautProprietaire(proprietaire);
  return i->second;
}

// Both key fields must be set before the search, after the clearing, because index 1 compares them
// in the buffer. A miss leaves record 0 read, so ModifierVisibiliteRessource then refuses.
bool Chercher(Byte genre, Cardinal identifiant) {
  InitialiserVisibiliteRessource();
  V()->Genre = genre;
  V()->Identifiant = identifiant;
  XiChercher(V(), 1);
  if (XiStatut == 1) return true;
  XiLire(V(), 0);
  return false;
}

// Whether the record's resource exists (made current in the resource table).
bool AllerRessourceDeFiche() {
  // The lookup uses the identifier alone, so the kind is compared too: a record only matches a
  // resource of its own kind. The resource table moves even when the answer is false, hence the
  // callers' guards.
  return AllerRessourceParIdentifiant(V()->Identifiant) && Ressources()->Genre == V()->Genre;
}

void ModifierSelon(Byte valeur, const std::function<bool()>& accepter) {
  if (!V() || !Ressources()) return;
  TGardeTable garde(V());
  TGardeTable gr(Ressources());
  for (bool lu = XiPremier(V(), 1); lu; lu = XiSuivant(V(), 1)) {
    // The resource must be current before the test runs, since the tests read its kind or owner.
    // Writing Visible leaves both keys of index 1 unchanged, so the walk is not disturbed.
    if (!AllerRessourceDeFiche() || !accepter()) continue;
    V()->Visible = valeur;
    XiModifier(V());
  }
  Marquer();
}

std::string Proprietaire() { return LireChaineCourte(Ressources()->Proprietaire, 3); }

}  // namespace

void CreerTableVisibiliteRessources() {
  LibererTableVisibiliteRessources();
  XiCreer(V(), 0, Integer(sizeof(TFicheVisibiliteRessource)), 1);
  XiDeclarerIndex(V(), 1, 2, true);
  // The kind comes first, so records are grouped by kind in the index and in the settings stream.
  // Within a kind, identifiers are compared as numbers: 1 comes before 256.
  XiDeclarerCle(V(), 1, 1, &V()->Genre, 1, ComparerOctets);
  XiDeclarerCle(V(), 1, 2, &V()->Identifiant, 4, ComparerCardinal);
}

void LibererTableVisibiliteRessources() {
  if (V()) XiLiberer(V());
  V() = nullptr;
  Pile.pile.clear();
}

void InitialiserVisibiliteRessource() {
  if (V()) std::memset(static_cast<void*>(V()), 0, sizeof *V());
}
void SauverPointeurVisibiliteRessource() { Pile.Sauver(V()); }
void RestaurerPointeurVisibiliteRessource() { Pile.Restaurer(V()); }

bool LireVisibiliteRessources(TStream& flux, Integer nombre) {
  if (!V()) return false;
  TGardeTable garde(V());
  return LirePartie(flux, nombre, ReglagesAvecVisibilites(VersionReglagesUtilisateur), TailleVisibiliteRessource,
                    "visibilité des ressources", [](const Byte* s) {
                      if (!Ressources()) return;
                      // The record is filled before the check because AllerRessourceDeFiche reads
                      // the identifier and kind from it. When the resource is missing the filled
                      // buffer is simply not added.
                      InitialiserVisibiliteRessource();
                      V()->Identifiant = GetLE32(s);
                      V()->Genre = s[4];
                      V()->Visible = s[5];
                      {
                        TGardeTable gr(Ressources());
                        if (!AllerRessourceDeFiche()) return;
                      }
                      XiAjouter(V());
                    });
}

bool EcrireVisibiliteRessources(TStream& flux) {
  return EcrirePartie(flux, V(), 1, TailleVisibiliteRessource, [](Byte* s) {
    // The byte positions must stay those LireVisibiliteRessources reads: identifier in 0 to 3,
    // kind in 4, visibility in 5.
    PutLE32(s, V()->Identifiant);
    s[4] = V()->Genre;
    s[5] = V()->Visible;
  });
}

bool AllerVisibiliteRessourceCourante() {
  return V() && RessourceCourante() && Chercher(Ressources()->Genre, Ressources()->Identifiant);
}

bool CreerVisibiliteRessource(Cardinal ressource, Byte valeur) {
  if (!V() || !Ressources()) return false;
  Byte genre = 0;
  Cardinal identifiant = 0;
  {
    // The kind and identifier are copied out while the resource is current; the guard then
    // restores the caller's resource before the new record is built.
    TGardeTable gr(Ressources());
    if (!XiLire(Ressources(), ressource)) return false;
    genre = Ressources()->Genre;
    identifiant = Ressources()->Identifiant;
  }
  InitialiserVisibiliteRessource();
  V()->Genre = genre;
  V()->Identifiant = identifiant;
  V()->Visible = valeur;
  if (!XiAjouter(V())) return false;
  Marquer();
  return true;
}

bool VisibiliteParDefautRessourceCourante() {
  if (BaseEnLecture()) return true;
  if (!V() || !RessourceCourante()) return false;
  // Kept because the search moves the table; it is read back when a record already exists or when
  // none could be added.
  const Cardinal avant = XiNumeroCourant(V());
  if (AllerVisibiliteRessourceCourante()) {
    XiLire(V(), avant);
    return false;
  }
  const Byte valeur = DefautProprietaire(Proprietaire());
  if (CreerVisibiliteRessource(XiNumeroCourant(Ressources()), valeur)) return true;
  XiLire(V(), avant);
  return false;
}

bool ModifierVisibiliteRessource(Byte valeur) {
  // A consultation session writes nothing to the base, whoever asks.
  if (ModeTravail == ModeConsultation) return false;
  if (!V() || XiNumeroCourant(V()) == 0) return false;
  V()->Visible = valeur;
  const bool ok = XiModifier(V());
  Marquer();
  return ok;
}

void ModifierVisibiliteGenre(Byte genre, Byte valeur) {
  ModifierSelon(valeur, [genre] { return Ressources()->Genre == genre; });
}

void ModifierVisibiliteRessourcesDuProfil(Byte valeur, const std::string& profil) {
  ModifierSelon(valeur, [&] { return ProprietaireDuProfil(Proprietaire(), profil); });
}

void ModifierVisibiliteRessourcesDuUtilisateur(Byte valeur, const std::string& code) {
  ModifierSelon(valeur, [&] { return ProprietaireEst(Proprietaire(), code); });
}

bool SupprimerVisibiliteRessourceCourante() {
  if (!AllerVisibiliteRessourceCourante()) return false;
  const bool ok = XiSupprimer(V());
  Marquer();
  return ok;
}

// A resource without a record answers 0, as a hidden one does. The guard restores the visibility
// table, so this can be called in the middle of a walk over it.
Byte VisibiliteRessourceCourante() {
  if (!V() || !RessourceCourante()) return 0;
  TGardeTable garde(V());
  return AllerVisibiliteRessourceCourante() ? V()->Visible : 0;
}

bool RessourceCouranteInvisible() { return VisibiliteRessourceCourante() == 0; }

// Takes a record number of the resource table, not an identifier, and puts the caller's resource
// back.
Byte VisibiliteRessource(Cardinal ressource) {
  if (!Ressources()) return 0;
  TGardeTable gr(Ressources());
  return XiLire(Ressources(), ressource) ? VisibiliteRessourceCourante() : 0;
}

void CreerVisibilitesRessources() {
  if (!V() || !Ressources()) return;
  TGardeTable garde(V());
  // Publishes the map of defaults for the length of the walk. The destructor clears the pointer
  // before the map is destroyed, even if the walk is left by an exception, so no later call finds
  // a dangling map.
  struct TDefautsDuParcours {
    std::map<std::string, Byte> defauts;
    TDefautsDuParcours() { DefautsParProprietaire = &defauts; }
    ~TDefautsDuParcours() { DefautsParProprietaire = nullptr; }
  } defauts;
  UniteRessources.PourChaque(
      [] {
        VisibiliteParDefautRessourceCourante();
        return false;
      },
      6);
}

bool EstRessourceCouranteAffichee() {
  if (!FiltrageVisibiliteActif()) return true;
  if (!RessourceCourante() || VisibiliteRessourceCourante() == 0) return false;
  const Byte genre = Ressources()->Genre;
  // A part also depends on its class: a visible part of a hidden class is not shown, nor is a part
  // for which no class is found (0).
  if (genre != GenrePartieTD && genre != GenrePartieOption) return true;
  const Cardinal classe = ClasseDeRessourceCourante();
  return classe != 0 && VisibiliteRessource(classe) != 0;
}

bool EstRessourceAffichee(Cardinal ressource) {
  return !FiltrageVisibiliteActif() || VisibiliteRessource(ressource) != 0;
}

bool ActualiserLigneListe(bool reduction) {
  TFicheRelationRessource* t = RelationsRessources();
  if (!t || XiNumeroCourant(t) == 0) return false;
  Byte valeur = 0;
  {
    // The visibility reads move the tables: the line is read back after.
    TGardeTable gt(t);
    // Copied out first, since the visibility reads below can move the table and change what its
    // record buffer holds.
    const Byte genre1 = t->Genre1, genre2 = t->Genre2;
    const Cardinal r1 = t->Ressource1, r2 = t->Ressource2;
    const auto visible = [](Cardinal r) { return r != 0 && VisibiliteRessource(r) != 0; };
    const auto partie = [](Byte g) { return g == GenrePartieTD || g == GenrePartieOption; };
    // A line whose first resource is a part or a room and whose second is another resource skips
    // this block and keeps 0.
    if (r1 == r2 || (!partie(genre1) && genre1 != GenreSalle)) {
      valeur = 1;
      if (reduction) {
        if (genre2 == GenreClasse) {
          // On a group's line the class follows the group, whatever the class's own value. On
          // other lines its own value decides.
          valeur = visible(genre1 == GenreGroupe ? r1 : r2);
        } else if (partie(genre2)) {
          // With a class in first place both must be visible: class 1 and part 0 give 0. A group's
          // line looks at the group only. Elsewhere, a teacher's line for instance, the part needs
          // its class visible as well as itself.
          if (genre1 == GenreClasse)
            valeur = visible(r1) && visible(r2);
          else if (genre1 == GenreGroupe)
            valeur = visible(r1);
          else
            valeur = visible(ClasseDeRessource(r2)) && visible(r2);
        } else if (genre2 == GenreSalle) {
          valeur = visible(r2);
          // A room hidden by its own value gets a second chance through its daughters: a room
          // group valued 0 with rooms valued 0 and 1 is listed. The group must be made current
          // first, as the walk starts from the current resource.
          if (valeur == 0 && Ressources()) {
            TGardeTable gr(Ressources());
            if (XiLire(Ressources(), r2))
              valeur = PourChaqueRessourceFille(false, [] { return VisibiliteRessourceCourante() != 0; });
          }
        } else {
          valeur = visible(r2);
        }
      }
    }
  }
  // Written only after the guard has closed and the relation line is current again; earlier, the
  // flag could land on another line or be lost when the record is read back.
  t->Listee = valeur;
  XiModifier(t);  // not stored: no change signal
  return false;
}

void InstallerReferencesVisibilite() {
  // The student hooks receive a record number and read it directly, while the resource hooks below
  // receive an identifier and search for it.
  ReferencesEleve.CreerVisibilite = [](Cardinal eleve) {
    if (!Eleves()) return;
    TGardeTable ge(Eleves());
    if (XiLire(Eleves(), eleve)) VisibiliteParDefautEleveCourant();
  };
  ReferencesEleve.SupprimerVisibilite = [](Cardinal eleve) {
    if (!Eleves()) return;
    TGardeTable ge(Eleves());
    // The visibility record is found through the student's identifier, so this has to run while
    // the student's record can still be read.
    if (XiLire(Eleves(), eleve)) SupprimerVisibiliteEleveCourant();
  };
  ReferencesRessource.SupprimerVisibiliteRessource = [](Cardinal identifiant) {
    if (!Ressources()) return;
    TGardeTable gr(Ressources());
    // The same order holds for a resource: its kind and identifier form the search key, so it must
    // still exist when its visibility is deleted.
    if (AllerRessourceParIdentifiant(identifiant)) SupprimerVisibiliteRessourceCourante();
  };
  ReferencesRessource.VisibiliteParDefautRessource = [](Cardinal identifiant) {
    if (!Ressources()) return;
    TGardeTable gr(Ressources());
    if (AllerRessourceParIdentifiant(identifiant)) VisibiliteParDefautRessourceCourante();
  };
  ServicesRelations.FiltrageVisibilite = [] { return FiltrageVisibiliteActif(); };
  ServicesRelations.ActualiserLigneListe = [](bool reduction) { ActualiserLigneListe(reduction); };
}

// The part links display's tables, texts and link creation (see the header).
#include "viewmodel/lists/LiensParties.h"

#include <algorithm>
#include <tuple>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"

// Null until a display is attached. The table functions below then do nothing, and the row lookups
// find no row.
TAffichageLiens* AffichageLiens = nullptr;

// Without user preferences, the defaults of TNommageLiens stand. The hook is called for each name,
// so a changed preference shows the next time a name is asked for.
THook<TNommageLiens()> NommageLiensHook{[] {
  TNommageLiens n;
  if (TParametresUtilisateur* p = ParametresUtilisateur()) n.Parente = p->Valeurs().AfficherParenteParties;
  return n;
}};

namespace {

constexpr Integer GenreInformation = 3;  // the message kinds of the message form

using IR = IndexRelationsRessources;

// The current resource's record number (0 when none).
Cardinal Courante() { return Ressources() ? UniteRessources.Courant() : 0; }

// The position of the part's line in the lists' order (its relation with
// the class that carries it).
Integer RangListePartie(Cardinal partie, Byte genre) {
  if (!RelationsRessources()) return 0;
  const Cardinal classe = RessourceDeRattachement(partie);
  // The search below moves to the relation found, and XiPosition reads the position of that
  // current record; the two must stay in this order, under the guard.
  TGardePosition relations(UniteRelationsRessources);
  // Parts without a relation share rank 0, and the rest of the sort key then separates them.
  if (!ChercherRelationDeGroupe(partie, genre, classe)) return 0;
  return Integer(XiPosition(RelationsRessources(), IR::ExtractionCles));
}

std::string Nom(Cardinal ressource, bool code, bool parente) {
  if (!Ressources() || ressource == 0) return {};
  return NomAvecParenteNumero(ressource, code, parente, parente);
}

std::string NomSelonUtilisateur(Cardinal ressource) {
  const TNommageLiens n = NommageLiensHook();
  return Nom(ressource, n.Code, n.Parente);
}

bool ElevesCommuns(Cardinal a, Cardinal b) {
  if (!Ressources() || a == 0 || b == 0) return false;
  TEnsembleNumeros ea, eb;
  const bool commun = PartiesOntElevesEnCommun(a, b, ea, eb);
  return commun;
}

// A row out of range gives null, which the callers turn into an empty text or false. The pointer
// aims into the vector, so it must not be kept across an insertion or a rebuild.
const TLienDeLaPartie* Lien(std::size_t ligne) {
  if (!AffichageLiens || ligne >= AffichageLiens->LiensDeLaPartie.size()) return nullptr;
  return &AffichageLiens->LiensDeLaPartie[ligne];
}
const TPartieAElevesCommuns* Partie(std::size_t ligne) {
  if (!AffichageLiens || ligne >= AffichageLiens->PartiesAElevesCommuns.size()) return nullptr;
  return &AffichageLiens->PartiesAElevesCommuns[ligne];
}

}  // namespace

void CreerLiensDeLaPartie() {
  if (!AffichageLiens) return;
  AffichageLiens->LiensDeLaPartie.clear();
  // The flag separates a table that is open but empty from one that was released:
  // AjouterLienDeLaPartie refuses to add while it is false.
  AffichageLiens->AvecLiens = true;
}
void LibererLiensDeLaPartie() {
  if (!AffichageLiens) return;
  AffichageLiens->LiensDeLaPartie.clear();
  AffichageLiens->AvecLiens = false;
}
void CreerPartiesAElevesCommuns() {
  if (!AffichageLiens) return;
  AffichageLiens->PartiesAElevesCommuns.clear();
  AffichageLiens->AvecEleves = true;
}
void LibererPartiesAElevesCommuns() {
  if (!AffichageLiens) return;
  AffichageLiens->PartiesAElevesCommuns.clear();
  AffichageLiens->AvecEleves = false;
}

// Adds the current resource, not one passed in, so the caller must be positioned on the part
// first.
void AjouterLienDeLaPartie(Cardinal reference) {
  const Cardinal x = Courante();
  // Courante gives 0 when there is no resource table, so this test also protects the dereference
  // on the next line. It drops the reference itself too, which a walk over its own class meets.
  if (!AffichageLiens || !AffichageLiens->AvecLiens || x == 0 || x == reference) return;
  // A copy is taken so that Genre and Partition remain those of x, whatever the calls below do to
  // the current record.
  const TFicheRessource r = *Ressources();
  TLienDeLaPartie lien;
  lien.RangListe = RangListePartie(x, r.Genre);
  lien.Reference = reference;
  lien.Partie = x;
  lien.ValeurPartition = r.Partition;
  lien.Lie = ExisteLienPartie(reference, x);
  auto& t = AffichageLiens->LiensDeLaPartie;
  const auto cle = [](const TLienDeLaPartie& l) { return std::tie(l.RangListe, l.Reference, l.Partie); };
  // Inserting at the upper bound keeps the table sorted after each addition, so no final sort is
  // needed. Equal keys are not merged.
  t.insert(std::upper_bound(t.begin(), t.end(), lien, [&](const auto& a, const auto& b) { return cle(a) < cle(b); }),
           lien);
}

void AjouterPartieAElevesCommuns(Cardinal reference) {
  const Cardinal x = Courante();
  if (!AffichageLiens || !AffichageLiens->AvecEleves || x == 0 || x == reference) return;
  TPartieAElevesCommuns partie;
  // The rank is the part's position in the GenrePartitionNom index, so the rows follow the order
  // of that index; the record number settles ties.
  partie.RangNom = Integer(XiPositionDeFiche(Ressources(), x, IndexRessources::GenrePartitionNom));
  partie.Ressource = x;
  partie.Reference = reference;
  partie.Lie = ExisteLienPartie(reference, x);
  auto& t = AffichageLiens->PartiesAElevesCommuns;
  const auto cle = [](const TPartieAElevesCommuns& p) { return std::tie(p.RangNom, p.Ressource); };
  t.insert(std::upper_bound(t.begin(), t.end(), partie, [&](const auto& a, const auto& b) { return cle(a) < cle(b); }),
           partie);
}

void ConstruireLiensDeLaPartie(const TypeTableIndices& ressources) {
  if (!AffichageLiens) return;
  // The table is emptied before the selection is examined, so an empty selection leaves no rows
  // from the previous one.
  CreerLiensDeLaPartie();
  if (ressources.NombreElements == 0 || !Ressources()) return;
  // Only the first selected resource serves as the reference; the others are ignored.
  const Cardinal reference = ressources.Elements[0];
  TGardePosition garde(UniteRessources);
  // Moves from the reference to the resource it is attached to, whose children are then walked;
  // each child is current when it is added.
  if (!AllerRessourceDeRattachementDe(reference)) return;
  PourChaqueRessourceFille(true, [reference] {
    AjouterLienDeLaPartie(reference);
    return false;
  });
}

void ConstruirePartiesAElevesCommuns(const TypeTableIndices& ressources) {
  if (!AffichageLiens) return;
  CreerPartiesAElevesCommuns();
  if (ressources.NombreElements == 0 || !Ressources()) return;
  const Cardinal reference = ressources.Elements[0];
  TGardePosition garde(UniteRessources);
  // The walk over pupils starts from the current resource, so the reference must be read first.
  if (!XiLire(Ressources(), reference)) return;
  const Cardinal classe = RessourceDeRattachement(reference);
  // Numbers are gathered before any row is added, because the XiLire in the last loop changes the
  // current resource on which the walks depend.
  std::vector<Cardinal> collectees;
  PourChaqueEleveDeLaRessourceCourante([&collectees] {
    PourChaqueRessourceDeLEleveCourant([&collectees] {
      collectees.push_back(Courante());
      return false;
    });
    return false;
  });
  std::sort(collectees.begin(), collectees.end());
  // Several pupils can lead to the same part, and unique only removes neighbours, hence the sort
  // before it: 12, 7, 12 becomes 7, 12.
  collectees.erase(std::unique(collectees.begin(), collectees.end()), collectees.end());
  for (Cardinal x : collectees) {
    // Parts attached to the same resource as the reference are left out, and the reference with
    // them. XiLire comes last because AjouterPartieAElevesCommuns takes whatever resource is
    // current; a failed read skips the part.
    if (RessourceDeRattachement(x) == classe || !XiLire(Ressources(), x)) continue;
    AjouterPartieAElevesCommuns(reference);
  }
}

std::string NomReferenceLien(std::size_t ligne) {
  const TLienDeLaPartie* l = Lien(ligne);
  return l ? NomSelonUtilisateur(l->Reference) : std::string();
}
std::string NomPartieLien(std::size_t ligne) {
  const TLienDeLaPartie* l = Lien(ligne);
  return l ? NomSelonUtilisateur(l->Partie) : std::string();
}
std::string NomReferenceEleves(std::size_t ligne) {
  const TPartieAElevesCommuns* p = Partie(ligne);
  return p ? NomSelonUtilisateur(p->Reference) : std::string();
}
std::string NomPartieEleves(std::size_t ligne) {
  const TPartieAElevesCommuns* p = Partie(ligne);
  // Code and parent are requested whatever NommageLiensHook says, unlike the three other names.
  // The parts in this table are attached elsewhere than the reference.
  return p ? Nom(p->Ressource, true, true) : std::string();
}

bool ElevesCommunsLien(std::size_t ligne) {
  const TLienDeLaPartie* l = Lien(ligne);
  return l && ElevesCommuns(l->Reference, l->Partie);
}
bool ElevesCommunsPartie(std::size_t ligne) {
  const TPartieAElevesCommuns* p = Partie(ligne);
  return p && ElevesCommuns(p->Reference, p->Ressource);
}

// Returns how many of the requested links exist after the attempt, not how many were created;
// crees is filled by the call but not used for the result.
Integer CreerLiensAvecMessage(Cardinal ressource, const TypeTableIndices& ressources) {
  const Integer demandes = Integer(ressources.NombreElements);
  if (demandes == 0) return 0;
  Integer crees = 0;
  CreerLiensPartieEntreRessourceEtTableau(ressource, ressources, crees);
  // A link that existed already counts as made: only those missing
  // afterwards were refused.
  Integer presents = 0;
  for (Cardinal i = 0; i < ressources.NombreElements; ++i)
    if (ExisteLienPartie(ressource, ressources.Elements[i])) ++presents;
  if (presents < demandes) {
    // Of three links requested, if one existed, one was made and one was refused, presents is 2:
    // the title for some links is chosen and 2 is returned. With a single request, presents can
    // only be 0 here.
    const char* titre = demandes == 1   ? Q_CLE_TRADUCTION("EcrAffLiensLienImpossible")
                        : presents > 0 ? Q_CLE_TRADUCTION("EcrAffLiensCertainsLiensImpossibles")
                                       : Q_CLE_TRADUCTION("EcrAffLiensLiensImpossibles");
    AfficherMessage(GenreInformation, TraduireCle(Q_CLE_TRADUCTION("EcrSaisieLiensCoursCommunOuMemeRegroupement")),
                    TraduireCle(titre), MB_Ok);
  }
  return presents;
}

// Tests the current course and appends it to plage.Cours when it overlaps. The answer is false in
// every case, so the result is read from the list, which is not emptied here.
bool CoursChevauchants(TPlageCours& plage) {
  const TypeCours* cours = TableCours();
  if (!cours || CoursCourant() == 0) return false;
  // A 64-bit start makes the sum with the duration 64-bit as well.
  const Int64 debut = cours->Place, fin = debut + cours->Duree;
  // Both ends are exclusive: a course at place 10 lasting 4 ends at 14 and does not overlap a
  // range that starts at 14. The two must also share at least one week.
  if (debut < plage.Fin && plage.Debut < fin && !(cours->Semaines * plage.Semaines).EstVide())
    plage.Cours.push_back(CoursCourant());
  return false;
}

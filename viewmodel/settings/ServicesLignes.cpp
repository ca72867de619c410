// The services rows: the table, its walks, the weekly arrays and the texts
// of every services column.
#include <algorithm>
#include <cmath>
#include <cfenv>

#include "data/courses/SupMatiere.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/settings/Ponderations.h"
#include "viewmodel/settings/Services_p.h"

// --- weekly values ---------------------------------------------------------------------------

Int64 TypeArrayOfInt64AvecCumul::SommeSurDomaine(const TypeDomaineHebdomadaire& semaines) const {
  // Weeks count from 1 while `valeurs_` counts from 0, hence `s - 1`. Weeks outside the domain add
  // nothing, and an empty domain gives 0.
  Int64 somme = 0;
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s)
    if (semaines.Contient(s)) somme += valeurs_[s - 1];
  return somme;
}

// Adds week by week inside the domain only; the weeks outside keep what they held, unlike in
// AffecterSurDomaine.
void TypeArrayOfInt64AvecCumul::Cumuler(const TypeArrayOfInt64AvecCumul& autre, const TypeDomaineHebdomadaire& semaines) {
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s)
    if (semaines.Contient(s)) valeurs_[s - 1] += autre.valeurs_[s - 1];
}

// Writes the whole year: the weeks outside the domain are set to 0, so nothing of the earlier
// content survives.
void TypeArrayOfInt64AvecCumul::AffecterSurDomaine(Int64 valeur, const TypeDomaineHebdomadaire& semaines) {
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s) valeurs_[s - 1] = semaines.Contient(s) ? valeur : 0;
}

// A week out of range reads as 0, so callers need no bounds check of their own.
Int64 TypeArrayOfInt64AvecCumul::Valeur(Integer semaine) const {
  return semaine >= kPremiereSemaine && semaine <= kDerniereSemaine ? valeurs_[semaine - 1] : 0;
}

// A week out of range is ignored; without the test the write would land outside the array.
void TypeArrayOfInt64AvecCumul::Fixer(Integer semaine, Int64 valeur) {
  if (semaine >= kPremiereSemaine && semaine <= kDerniereSemaine) valeurs_[semaine - 1] = valeur;
}

// --- state -------------------------------------------------------------------------------------

Byte ListeServices = 0;
// The deepest level shown, one entry for each list. 3 is what level button 4 sets: levels 0 to 3
// open.
std::array<Integer, 4> ProfondeurServices{3, 3, 3, 3};
// One line per list (subjects, teachers, diplomas, rooms), one entry per entity column: 2 subject,
// 3 teacher, 4 diploma, 5 room, 0 no such column. The sort order and the cell texts both read it
// through Genre, so swapping two entries changes both.
std::array<std::array<Byte, 4>, 4> OrdreEntitesServices{{{2, 3, 4, 0}, {3, 2, 4, 0}, {4, 2, 3, 0}, {5, 2, 3, 4}}};
Byte RubriquesServicesEnseignants = 0;
bool NomPonderationService = false;
// 2 reads the subject positions of the rows in code order, another value in name order. A position
// means something only in the order it was taken from, so rows must be computed again after a
// change.
Byte MatiereParCode = 1;
std::vector<TypeDemandeService> TableDemandesServices;

// The marker is a request that selects nothing by itself: operation 1, flag 1, four empty sets.
// The empty extraction row differs from it by its operation and flag (0 and 0), so both tests are
// needed.
bool EstMarqueCoursExtraits(const TypeDemandeService& d) {
  return d.Operation == 1 && d.Drapeau == 1 && d.Matieres.empty() && d.Enseignants.empty() && d.Diplomes.empty() &&
         d.SallesDemande.empty();
}

void SupprimerSelectionsServices() {
  std::erase_if(TableDemandesServices, [](const TypeDemandeService& d) { return !EstMarqueCoursExtraits(d); });
}
TServicesCalculServices ServicesCalculServices;

namespace services {

namespace {

TTableServices* table = nullptr;     // never destroyed at exit (LibererServices)
TTotauxServices* totaux = nullptr;
// Record number (from 1) of the row that the text functions read, 0 when there is none.
// ParcourirLignesServices moves it from row to row; deleting that row or emptying the table puts
// it back to 0.
Cardinal ligneCourante = 0;

const TValeursParametresUtilisateur& Preferences() { return ParametresUtilisateur()->Valeurs(); }

// Sets compare by their count first, then value by value.
Integer ComparerEnsembles(const std::vector<Cardinal>& a, const std::vector<Cardinal>& b) {
  // The count wins over the values: {9} comes before {1, 2}, and an empty set before them both.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

Integer Comparer(Cardinal a, Cardinal b) { return a == b ? 0 : a < b ? -1 : 1; }

}  // namespace

// Made at first use. A reference obtained here dies with LibererServices; the next call then makes
// a new, empty table.
TTableServices& Table() {
  if (!table) table = new TTableServices;
  return *table;
}

TTotauxServices& Totaux() {
  if (!totaux) totaux = new TTotauxServices;
  return *totaux;
}

// The number given is the slot's index plus 1. The key is indexed last because Cle reads the row
// and its lists back from the table.
Cardinal TTableServices::Ajouter(const TypeLigneService& ligne, TListesLigneService listes) {
  lignes_.push_back(ligne);
  listes_.push_back(std::move(listes));
  vivantes_.push_back(true);
  ++nombre_;
  const Cardinal numero = Cardinal(lignes_.size());
  cles_.emplace(Cle(numero), numero);
  return numero;
}

bool TTableServices::Existe(Cardinal numero) const {
  return numero >= 1 && numero <= lignes_.size() && vivantes_[numero - 1];
}

// What identifies a row for Chercher. `numero` must be in range, it is not checked here.
// `Affichee`, `Quota` and `Ponderation` are left out, so they can change without Reindexer; a
// change to a field listed here needs it.
TCleLigne TTableServices::Cle(Cardinal numero) const {
  const TypeLigneService& l = lignes_[numero - 1];
  const TListesLigneService& s = listes_[numero - 1];
  return {l.Rubrique, l.Entite, l.Matiere, l.Niveau, s.Partenaires, s.Salles, l.Cours};
}

void TTableServices::Supprimer(Cardinal numero) {
  if (!Existe(numero)) return;
  // The index entry goes first, while the lists are still there: the key is made from them, and
  // once they are emptied it would no longer match. The entry is picked by record number, so
  // another row with an equal key keeps its own.
  auto [debut, fin] = cles_.equal_range(Cle(numero));
  for (auto i = debut; i != fin; ++i) {
    if (i->second == numero) {
      cles_.erase(i);
      break;
    }
  }
  // The slot is only marked dead, not removed, so the numbers of the other rows stay valid and
  // this one is not given again before Vider.
  vivantes_[numero - 1] = false;
  listes_[numero - 1] = TListesLigneService{};
  --nombre_;
  if (ligneCourante == numero) ligneCourante = 0;
}

// To be called after the row has changed, with the key it had before: take Cle(numero) first, then
// modify, then call this. With a wrong old key the former entry would stay and Chercher could
// still answer this row for it.
void TTableServices::Reindexer(Cardinal numero, const TCleLigne& ancienne) {
  auto [debut, fin] = cles_.equal_range(ancienne);
  for (auto i = debut; i != fin; ++i) {
    if (i->second == numero) {
      cles_.erase(i);
      break;
    }
  }
  cles_.emplace(Cle(numero), numero);
}

// 0 means not found, which cannot be mistaken for a row since numbers start at 1.
Cardinal TTableServices::Chercher(const TCleLigne& cle) const {
  auto i = cles_.find(cle);
  return i == cles_.end() ? 0 : i->second;
}

// The live rows that carry a course, highest course first. The sort is stable, so rows of one
// course stay in record order: rows 1, 2, 3 with courses 5, 9, 5 come out as 2, 1, 3.
std::vector<Cardinal> TTableServices::LignesDeDetail() const {
  std::vector<Cardinal> r;
  for (Cardinal n = 1; n <= lignes_.size(); ++n)
    if (vivantes_[n - 1] && lignes_[n - 1].Cours != 0) r.push_back(n);
  std::stable_sort(r.begin(), r.end(), [&](Cardinal a, Cardinal b) { return lignes_[a - 1].Cours > lignes_[b - 1].Cours; });
  return r;
}

// Collects the live rows, hidden ones included, and sorts them again at each call; nothing is
// cached, so a change of list, column order or preference shows at the next call. In a loop, keep
// the result rather than calling again.
std::vector<Cardinal> TTableServices::OrdreAffichage() const {
  std::vector<Cardinal> r;
  for (Cardinal n = 1; n <= lignes_.size(); ++n)
    if (vivantes_[n - 1]) r.push_back(n);
  const Byte liste = ListeServices;
  // On the teachers and diplomas lists, tells whether the subject is the second column or has been
  // swapped with the other entity: {3, 2, 4} compares the subject first, {3, 4, 2} the partners
  // first.
  const bool matiereDAbord = Genre(2) == 2;
  const bool colonneMatiere = ColonneMatiere();
  auto comparer = [&](Cardinal na, Cardinal nb) {
    const TypeLigneService& a = lignes_[na - 1];
    const TypeLigneService& b = lignes_[nb - 1];
    const TListesLigneService& sa = listes_[na - 1];
    const TListesLigneService& sb = listes_[nb - 1];
    // The criteria by decreasing weight; the first one that is not 0 decides.
    std::vector<Integer> parties;
    // Negated so that shown rows come first. NombreLignesServices depends on this being the first
    // criterion.
    parties.push_back(-Comparer(a.Affichee, b.Affichee));
    parties.push_back(Comparer(a.Rubrique, b.Rubrique));
    if (liste == 0) {
      parties.push_back(Comparer(a.Matiere, b.Matiere));
      parties.push_back(Comparer(a.Entite, b.Entite));
      // The level is compared just after the fields that precede it in the tree. When those tie,
      // the lower level comes first, so a parent stays above a child whose own field is 0 or
      // empty.
      if (colonneMatiere) parties.push_back(Comparer(a.Niveau, b.Niveau));
      parties.push_back(ComparerEnsembles(sa.Partenaires, sb.Partenaires));
      if (!colonneMatiere) parties.push_back(Comparer(a.Niveau, b.Niveau));
    } else if (liste == 3) {
      parties.push_back(Comparer(a.Entite, b.Entite));
      parties.push_back(Comparer(a.Matiere, b.Matiere));
      parties.push_back(ComparerEnsembles(sa.Partenaires, sb.Partenaires));
    } else {
      parties.push_back(Comparer(a.Entite, b.Entite));
      if (matiereDAbord) {
        parties.push_back(Comparer(a.Matiere, b.Matiere));
        parties.push_back(Comparer(a.Niveau, b.Niveau));
        parties.push_back(ComparerEnsembles(sa.Partenaires, sb.Partenaires));
      } else {
        parties.push_back(ComparerEnsembles(sa.Partenaires, sb.Partenaires));
        parties.push_back(Comparer(a.Niveau, b.Niveau));
        parties.push_back(Comparer(a.Matiere, b.Matiere));
      }
    }
    parties.push_back(Comparer(a.Cours, b.Cours));
    for (Integer p : parties)
      if (p != 0) return p < 0;
    // The record number settles full ties, so two different rows never compare equal and the order
    // is the same from one call to the next.
    return na < nb;
  };
  std::sort(r.begin(), r.end(), comparer);
  return r;
}

// Unlike Supprimer, this restarts the numbering at 1: a record number kept from before may then
// name another row.
void TTableServices::Vider() {
  lignes_.clear();
  listes_.clear();
  vivantes_.clear();
  cles_.clear();
  nombre_ = 0;
  ligneCourante = 0;
}

bool ComptabiliserJoursFeries() { return Preferences().CompterJoursFeries; }
bool CompterCoursNonPlaces() { return Preferences().CompterCoursNonPlaces; }
bool ServicesSansRubrique() { return Preferences().ServicesPasSansEntete; }
bool UniquementCoursExtraits() { return Preferences().ServicesCoursExtraitsSeulement; }
// Besides the column itself, this preference changes the sort of the subjects list and the levels
// from which its entity cells are filled.
bool ColonneMatiere() { return Preferences().ServicesAfficherColonneMatiere; }

// The kind of entity in column 1 to 4 of the current list; 0 for a list or column out of range,
// and for a column the list does not have.
Byte Genre(Integer colonne) {
  if (ListeServices > 3 || colonne < 1 || colonne > 4) return 0;
  return OrdreEntitesServices[ListeServices][colonne - 1];
}

// Rows keep a resource as its position in the names order of the relations, so comparing two
// positions sorts by that order. RessourceDePosition is the way back. 0 stands for no resource or
// no relation.
Cardinal PositionRelationRessource(Cardinal ressource) {
  if (!RelationsRessources() || !Ressources() || ressource == 0) return 0;
  const Byte genre = GenreDeRessource(ressource);
  Cardinal porteur = ressource;
  // A part is looked up under its class, the other kinds under themselves. A part without a class
  // also falls back on itself.
  if (genre == GenrePartieTD || genre == GenrePartieOption) {
    const Cardinal classe = ClasseDeRessource(ressource);
    if (classe != 0) porteur = classe;
  }
  TGardePosition garde(UniteRelationsRessources);
  const bool trouve = UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
    TFicheRelationRessource* t = RelationsRessources();
    t->Genre1 = GenreDeRessource(porteur);
    t->Ressource1 = porteur;
    t->Genre2 = genre;
    t->Ressource2 = ressource;
  });
  // Both resources are checked on the record found, so a record of another pair gives 0 and not a
  // wrong position.
  if (!trouve || RelationsRessources()->Ressource1 != porteur || RelationsRessources()->Ressource2 != ressource)
    return 0;
  return XiPositionDeFiche(RelationsRessources(), XiNumeroCourant(RelationsRessources()),
                           IndexRelationsRessources::Noms);
}

Cardinal RessourceDePosition(Cardinal position) {
  if (!RelationsRessources() || position == 0) return 0;
  const Cardinal relation = XiFicheALaPosition(RelationsRessources(), position, IndexRelationsRessources::Noms);
  if (relation == 0) return 0;
  TFicheRelationRessource f{};
  if (!XiCopierFiche(RelationsRessources(), relation, &f)) return 0;
  // The second resource is the one asked for at the start; for a part, the first one would be its
  // class.
  return f.Ressource2;
}

}  // namespace services

using namespace services;

// --- the table -------------------------------------------------------------------------------------

Cardinal NombreLignesServices() {
  // Stops at the first hidden row, which is enough because the display order puts all shown rows
  // before it.
  Cardinal n = 0;
  const TTableServices& t = Table();
  for (Cardinal numero : t.OrdreAffichage()) {
    if (t.Ligne(numero).Affichee == 0) break;
    ++n;
  }
  return n;
}

// Calls the routine on each live row, hidden ones too, with that row as the current one. The
// routine answers true to stop, and the result tells whether it did.
bool ParcourirLignesServices(const std::function<bool(void* donnees)>& routine, void* donnees) {
  const Cardinal gardee = ligneCourante;
  bool arret = false;
  // The order is fixed before the first call: rows the routine adds are not visited, and hiding or
  // showing a row does not disturb the walk.
  for (Cardinal numero : Table().OrdreAffichage()) {
    if (!Table().Existe(numero)) continue;  // deleted by an earlier call
    ligneCourante = numero;
    if (routine(donnees)) {
      arret = true;
      break;
    }
  }
  // The caller finds its current row again, unless the routine deleted it.
  ligneCourante = Table().Existe(gardee) ? gardee : 0;
  return arret;
}

Cardinal NumeroLigneServiceCourante() { return Table().Existe(ligneCourante) ? ligneCourante : 0; }

// The pointer leads into the table itself. Read it again after adding or deleting rows instead of
// keeping it.
const TypeLigneService* LigneServiceCourante() {
  return Table().Existe(ligneCourante) ? &Table().Ligne(ligneCourante) : nullptr;
}

const TListesLigneService* ListesLigneServiceCourante() {
  return Table().Existe(ligneCourante) ? &Table().Listes(ligneCourante) : nullptr;
}

Cardinal NombreTotalLignesServices() { return Table().Nombre(); }

// On failure the current row stays what it was.
bool AllerLigneService(Cardinal numero) {
  if (!Table().Existe(numero)) return false;
  ligneCourante = numero;
  return true;
}

const TTotauxServices& TotauxServices() { return Totaux(); }

// The current row is cleared too, since the table made at the next use starts empty.
void LibererServices() {
  delete services::table;
  services::table = nullptr;
  delete services::totaux;
  services::totaux = nullptr;
  ligneCourante = 0;
}

Byte GenreFamilleServices() {
  switch (ListeServices) {
    case 1: return GF_Professeur;
    case 2: return GF_Classe;
    case 3: return GF_Salle;
    default: return GF_Matiere;
  }
}

// What `Entite` holds in the rows. On the subjects list the subject has its own field, so the
// entity is that of column 2: teacher or diploma, according to the swap.
Byte GenreEntiteServices() {
  switch (ListeServices) {
    case 0: return Genre(2) == 3 ? GenreProfesseur : GenreClasse;
    case 1: return GenreProfesseur;
    case 2: return GenreClasse;
    default: return GenreSalle;
  }
}

// --- texts -------------------------------------------------------------------------------------------

namespace {

// The member pointer chooses which weekly array of the current row is read; null when there is no
// current row.
const TypeArrayOfInt64AvecCumul* Tableau(TypeArrayOfInt64AvecCumul TListesLigneService::* membre) {
  const TListesLigneService* l = ListesLigneServiceCourante();
  return l ? &(l->*membre) : nullptr;
}

// S(array): the sum over weeks 1 to 52.
Int64 S(TypeArrayOfInt64AvecCumul TListesLigneService::* membre) {
  const TypeArrayOfInt64AvecCumul* t = Tableau(membre);
  return t ? t->SommeSurDomaine(TypeDomaineHebdomadaire::Intervalle(1, 52)) : 0;
}

std::string Duree(const TFormatDureeService& f, Int64 secondes) {
  return TCustomTime::DureeEnTexte(f.Prefixe, f.Centiemes, f.Milliers, f.Separateur, f.Mn, secondes);
}

// Zero and negative durations both leave the cell empty.
void DureeSiPositive(const TFormatDureeService& f, Int64 secondes, std::string& texte) {
  texte = secondes > 0 ? Duree(f, secondes) : std::string();
}

// A relation's resource named as the services name it: a teacher by its
// full name with the first name, a part with its parentage (its class in
// front only when `classe` and the user wants it), anything else by name.
std::string NomEntite(Cardinal position, bool classe) {
  const Cardinal r = RessourceDePosition(position);
  if (r == 0 || !Ressources()) return {};
  const Byte genre = GenreDeRessource(r);
  if (genre == GenreProfesseur) return NomCompletProfesseurNumero(r, false, true);
  if (genre == GenrePartieTD || genre == GenrePartieOption)
    return NomAvecParenteNumero(r, false, Preferences().AfficherParenteParties,
                                classe && Preferences().AfficherParenteClasses);
  TFicheRessource f{};
  if (!XiCopierFiche(Ressources(), r, &f)) return {};
  return LireChaineCourte(f.Nom, 30);
}

std::string TexteColonnesPartenaires(const std::vector<Cardinal>& positions) {
  std::string texte;
  for (Cardinal p : positions) {
    if (!texte.empty()) texte += ", ";
    texte += NomEntite(p, true);
  }
  return texte;
}

// The rows that stand for an entity or a family as a whole; the two quota gaps are written on
// these only.
bool SansCoursNiMatiere(const TypeLigneService& l) { return l.Cours == 0 && l.Matiere == 0; }

const TypeColonneRubrique* ColonneNommee(const std::vector<TypeColonneRubrique>& colonnes, const std::string& nom) {
  for (const TypeColonneRubrique& c : colonnes)
    if (c.Nom == nom) return &c;
  return nullptr;
}

}  // namespace

// The label of a missing entity follows the kind shown in the column, not its number. Teachers
// list, column 2: with {3, 2, 4} it is the subject and the text stays empty; after the swap, {3,
// 4, 2}, it is "SupServiSansDiplome".
void TexteSansEntiteService(Integer colonne, std::string& texte) {
  texte.clear();
  const char* const enseignant = Q_CLE_TRADUCTION("SupServiSansEnseignant");
  const char* const diplome = Q_CLE_TRADUCTION("SupServiSansDiplome");
  const char* cle = nullptr;
  const Byte l = ListeServices;
  switch (colonne) {
    case 1:
      cle = l == 1 ? enseignant : l == 2 ? diplome : l == 3 ? Q_CLE_TRADUCTION("SupServiSansSalle") : nullptr;
      break;
    case 2:
      if (l == 0) cle = Genre(2) == 3 ? enseignant : diplome;
      if (l == 1 && Genre(2) == 4) cle = diplome;
      if (l == 2 && Genre(2) == 3) cle = enseignant;
      break;
    case 3:
      // On the subjects and rooms lists the third column is a teacher or a diploma, never the
      // subject, so one test is enough; the two other lists may have the subject there and then
      // get no text.
      if (l == 0 || l == 3) cle = Genre(3) == 3 ? enseignant : diplome;
      if (l == 1 && Genre(3) == 4) cle = diplome;
      if (l == 2 && Genre(3) == 3) cle = enseignant;
      break;
    case 4:
      if (l == 2) {
        if (Genre(4) == 3) cle = enseignant;
      } else if (l == 3) {
        cle = Genre(4) == 3 ? enseignant : diplome;
      } else {
        // The subjects and teachers lists follow the fourth column of the
        // rooms list.
        cle = OrdreEntitesServices[3][3] == 3 ? enseignant : diplome;
      }
      break;
    default:
      break;
  }
  if (cle) texte = TraduireCle(cle);
}

// Fills a cell only from the level where its entity is known, so parent rows stay blank to the
// right. It does not look for the subject: the subject's column has to go through
// TexteMatiereService.
void TexteEntiteService(Integer colonne, std::string& texte) {
  texte.clear();
  const TypeLigneService* l = LigneServiceCourante();
  const TListesLigneService* s = ListesLigneServiceCourante();
  if (!l) return;
  const Byte liste = ListeServices;
  const bool colonneMatiere = ColonneMatiere();
  auto entite = [&] {
    if (l->Entite == 0)
      TexteSansEntiteService(colonne, texte);
    else
      texte = NomEntite(l->Entite, false);
  };
  auto ensemble = [&](const std::vector<Cardinal>& positions) {
    if (positions.empty())
      TexteSansEntiteService(colonne, texte);
    else
      texte = TexteColonnesPartenaires(positions);
  };
  switch (colonne) {
    case 1:
      entite();
      break;
    case 2:
      if (liste == 0) {
        // With the subject column, level 1 is the subject and the entity begins at level 2;
        // without it, the entity moves up to level 1.
        if (l->Niveau >= 2 || (l->Niveau == 1 && !colonneMatiere)) entite();
      } else if (l->Niveau >= 2) {
        ensemble(s->Partenaires);
      }
      break;
    case 3: {
      // The third column starts one level after the second on the subjects list, together with it
      // (level 2) on the rooms list, and at level 3 on the two others.
      bool montre = false;
      if (liste == 3) montre = l->Niveau >= 2;
      else if (liste == 0) montre = l->Niveau == 3 || (l->Niveau == 2 && !colonneMatiere);
      else montre = l->Niveau == 3;
      if (montre) ensemble(s->Partenaires);
      break;
    }
    case 4:
      // The rooms list keeps two sets per row: `Partenaires` fills its third column and `Salles`
      // its fourth.
      if (l->Niveau == 3) ensemble(liste == 3 ? s->Salles : s->Partenaires);
      break;
    default:
      break;
  }
}

void TexteRubriqueService(std::string& texte) {
  // The "no family" label is set first, so every early return below, and an empty name, leave it
  // in place.
  texte = TraduireCle(Q_CLE_TRADUCTION("SupConstSans_rubrique2"));
  const TypeLigneService* l = LigneServiceCourante();
  if (!l || l->Rubrique == 0 || !SousFamilles()) return;
  // `Rubrique` is a position in the family and name order, to be turned into a record number
  // before the record is read.
  const Cardinal numero = XiFicheALaPosition(SousFamilles(), l->Rubrique, IndexSousFamilles::FamilleNom);
  TFicheSousFamille f{};
  if (numero == 0 || !XiCopierFiche(SousFamilles(), numero, &f)) return;
  const std::string nom = LireChaineCourte(f.Nom, LongueurNomFamille);
  if (!nom.empty()) texte = nom;
}

void TexteMatiereService(std::string& texte) {
  texte.clear();
  const TypeLigneService* l = LigneServiceCourante();
  if (!l || l->Matiere == 0 || !TableMatieres()) return;
  const Cardinal numero = XiFicheALaPosition(TableMatieres(), l->Matiere, MatiereParCode == 2 ? IndexMatieres::CodeNom
                                                                                              : IndexMatieres::NomCode);
  if (numero != 0) texte = NomMatiere(numero);
}

void TextePartieService(std::string& texte) {
  texte.clear();
  const TypeLigneService* l = LigneServiceCourante();
  if (!l || l->Entite == 0) return;
  const Cardinal r = RessourceDePosition(l->Entite);
  if (r == 0) return;
  const Byte genre = GenreDeRessource(r);
  // Only parts get a text; a whole class or any other resource leaves it empty. The class is not
  // put in front, whatever the preference.
  if (genre == GenrePartieTD || genre == GenrePartieOption)
    texte = NomAvecParenteNumero(r, false, Preferences().AfficherParenteParties, false);
}

void TexteDureeSurOuvresService(const TFormatDureeService& f, std::string& texte) {
  DureeSiPositive(f, S(&TListesLigneService::SurOuvres), texte);
}

void TexteDureeSurFeriesService(const TFormatDureeService& f, std::string& texte) {
  DureeSiPositive(f, S(&TListesLigneService::SurFeries), texte);
}

void TexteDureePlaceeService(const TFormatDureeService& f, std::string& texte) {
  DureeSiPositive(f, S(&TListesLigneService::SurOuvres) + S(&TListesLigneService::SurFeries), texte);
}

void TexteDureeNonPlaceeService(const TFormatDureeService& f, std::string& texte) {
  DureeSiPositive(f, S(&TListesLigneService::NonPlaces), texte);
}

void TexteDureeTotaleService(const TFormatDureeService& f, std::string& texte) {
  // The weighting can lower the total: 7200 s placed with a weighting of -7200 s makes 0, and the
  // cell is empty.
  DureeSiPositive(f,
                  S(&TListesLigneService::SurOuvres) + S(&TListesLigneService::NonPlaces) +
                      S(&TListesLigneService::SurFeries) + S(&TListesLigneService::Ponderes),
                  texte);
}

void TexteDureePondereeService(const TFormatDureeService& f, std::string& texte) {
  texte.clear();
  const TypeLigneService* l = LigneServiceCourante();
  if (!l) return;
  // On the course rows of the teachers list the weighting can be written by its own format instead
  // of a duration; the other rows keep the sum.
  if (NomPonderationService && l->Cours != 0 && ListeServices == 1) {
    // The course's weighting by its name, in the user's format.
    texte = FormaterPonderationNumero(l->Ponderation, 0, false);
    return;
  }
  // Tested against 0 and not for being positive, so that a negative weighting is shown.
  const Int64 p = S(&TListesLigneService::Ponderes);
  if (p != 0) texte = Duree(f, p);
}

void TexteQuotaService(const TFormatDureeService& f, std::string& texte) {
  texte.clear();
  const TypeLigneService* l = LigneServiceCourante();
  // No quota on a row that has both an entity and a subject.
  if (!l || l->Quota == 0 || (l->Entite != 0 && l->Matiere != 0)) return;
  // The thousands option is forced on a copy; the caller's format is left as it was.
  TFormatDureeService milliers = f;
  milliers.Milliers = true;
  texte = Duree(milliers, l->Quota);
}

void TexteEcartQuotaService(const TFormatDureeService& f, std::string& texte) {
  texte.clear();
  const TypeLigneService* l = LigneServiceCourante();
  if (!l || !SansCoursNiMatiere(*l)) return;
  // The four sums against the full yearly quota, holidays included. 64800 s for a quota of 72000 s
  // gives -7200; equal values leave the cell empty.
  const Int64 t = S(&TListesLigneService::Ponderes) + S(&TListesLigneService::NonPlaces) +
                  S(&TListesLigneService::SurOuvres) + S(&TListesLigneService::SurFeries);
  if (t != l->Quota) texte = Duree(f, t - l->Quota);
}

Int64 EcartQuotaPeriode(Int64 total, Int64 quota, Integer semainesTravail) {
  // W / 52 is a single-precision ratio; the product and the difference are
  // taken in double precision and rounded half to even, as the list shows it.
  const float rapport = float(semainesTravail) / 52.0f;
  // With 26 weeks the ratio is 0.5: a total of 9 and a quota of 5 give 6.5, rounded to 6; a total
  // of 10 gives 7.5, rounded to 8.
  const double d = double(total) - double(quota) * double(rapport);
  // nearbyint follows the rounding mode in force, so the mode is set for this one call and then
  // put back for the rest of the program.
  const int ancien = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double arrondi = std::nearbyint(d);
  std::fesetround(ancien);
  return Int64(arrondi);
}

void TexteEcartQuotaPeriodeService(const TFormatDureeService& f, std::string& texte) {
  texte.clear();
  const TypeLigneService* l = LigneServiceCourante();
  if (!l || !SansCoursNiMatiere(*l)) return;
  const Integer w = TMethodesDomaine::NombreSemaines(Preferences().DomaineTravail);
  // The time on holidays is left out here, unlike in TexteEcartQuotaService, and the quota is
  // reduced to the share of the working weeks.
  const Int64 total =
      S(&TListesLigneService::Ponderes) + S(&TListesLigneService::NonPlaces) + S(&TListesLigneService::SurOuvres);
  const Int64 d = EcartQuotaPeriode(total, l->Quota, w);
  if (d != 0) texte = Duree(f, d);
}

void TexteDureeParIndexService(const std::string& nom, const TFormatDureeService& f, std::string& texte) {
  texte.clear();
  const TListesLigneService* s = ListesLigneServiceCourante();
  if (!s) return;
  // A row without a column of that name gets an empty text, as does a duration that is not
  // positive.
  if (const TypeColonneRubrique* c = ColonneNommee(s->ColonnesRubriques, nom)) DureeSiPositive(f, c->Duree, texte);
}

void TexteTotalRubriqueService(const std::string& nom, const TFormatDureeService& f, std::string& texte) {
  texte.clear();
  // Reads the totals and not a row, so it works without a current row.
  if (const TypeColonneRubrique* c = ColonneNommee(Totaux().Colonnes, nom)) {
    TFormatDureeService g = f;
    // Totals are written without hundredths and with thousands, whatever the format received.
    g.Centiemes = false;
    g.Milliers = true;
    DureeSiPositive(g, c->Duree, texte);
  }
}

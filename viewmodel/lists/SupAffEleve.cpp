/*
 * Builds, sorts, filters and edits the list of students shown on screen. ConstruireLignesEleves
 * fills a row table from the visible students, TrierListeEtudiants computes each row's sort texts,
 * and the table then translates between row positions and student numbers for selecting, deleting
 * and searching. The filter entry kept in the user's settings decides through
 * AppliquerFiltreEleves which students carry the extracted flag, and that flag in turn can
 * restrict the rows. Most functions work on the current record of the shared students or resources
 * table, so those that must not disturb it hold a position guard. Actions on the screen itself go
 * through the hooks of ServicesListeEleves and ServicesHotesAffichage.
 */
#include "viewmodel/lists/SupAffEleve.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "application/ReglagesUtilisateur.h"
#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/SaisiesListes.h"
#include "viewmodel/lists/SupTriListes.h"

// Null until ConstruireLignesEleves runs and again after ReinitialiserListeEleves; the functions
// that use it test for this.
std::unique_ptr<TTableLignesEleves> TableLignesEleves;
// The resources offered by the filter, in entry order: the element at rank r belongs to the entry
// FiltrePremiereRessource + r.
std::vector<Cardinal> RessourcesFiltreEleves;
TParametresEleves ParametresEleves;
TServicesListeEleves ServicesListeEleves;

namespace {

// Message kinds of AfficherMessage.
constexpr Integer GenreErreur = 0;
constexpr Integer GenreQuestion = 1;
const char* const CleTraitementEnCours = Q_CLE_TRADUCTION("SupConstTraitement_en_cours_...7");

char Majuscule(char c) { return AnsiUpperCase(std::string(1, c))[0]; }
char Minuscule(char c) { return AnsiLowerCase(std::string(1, c))[0]; }

// The first name with its capitals: at the start, after a hyphen and, when
// `apresBlanc`, after a blank; every other letter in lower case. With
// `couper`, the copy stops before a blank at the 4th character or later.
std::string PrenomMisEnForme(const std::string& prenom, bool apresBlanc, bool couper) {
  // "JEAN-paul marie" with `couper` gives "Jean-Paul": the blank is the 10th character. "li anne"
  // gives "Li anne" without `apresBlanc`, because a blank at the 3rd character is too early to
  // cut.
  std::string texte;
  for (std::size_t i = 0; i < prenom.size(); ++i) {
    const char c = prenom[i];
    if (couper && c == ' ' && i + 1 >= 4) break;
    const bool capitale = i == 0 || prenom[i - 1] == '-' || (apresBlanc && prenom[i - 1] == ' ');
    texte += capitale ? Majuscule(c) : Minuscule(c);
  }
  return texte;
}

std::string NomEtPrenom(const std::string& nom, const std::string& prenom) {
  return prenom.empty() ? nom : nom + " " + prenom;
}

// 0 stands for no student when the base is closed, and the text functions test it before reading
// any field.
Cardinal EleveCourant() { return Eleves() ? XiNumeroCourant(Eleves()) : 0; }

// Names of resources joined, in the order of their positions in an index.
std::string NomsSelonIndex(std::vector<std::pair<Cardinal, std::string>> noms, const std::string& separateur) {
  // The position identifies a resource as well as ordering it, so one reached twice is named once:
  // (7, B), (2, A), (7, B) gives "A, B". The sort must come first, since unique drops only
  // neighbours.
  std::sort(noms.begin(), noms.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  noms.erase(std::unique(noms.begin(), noms.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
             noms.end());
  std::string texte;
  for (const auto& [position, nom] : noms) texte += (texte.empty() ? "" : separateur) + nom;
  return texte;
}

// Joins the names of the current student's TD parts or option parts, in the order of the walk.
// With `lignes` each name has its own line and the partition is left out; otherwise the
// PartitionDansNoms hook decides on the partition.
std::string TexteParties(bool options, bool lignes) {
  const Cardinal eleve = EleveCourant();
  if (eleve == 0 || !Ressources()) return {};
  const bool partition = !lignes && ServicesListeEleves.PartitionDansNoms();
  std::string texte;
  const auto ajouter = [&] {
    if (!texte.empty()) texte += lignes ? "\r\n" : ", ";
    texte += NomAvecParente(false, partition, true);
    return false;
  };
  // The walk moves the resources' current record, from which NomAvecParente takes its name; the
  // guard puts it back.
  TGardePosition garde(UniteRessources);
  if (options) PourChaqueOptionDeEleve(eleve, ajouter);
  else PourChaqueTDDeEleve(eleve, ajouter);
  return texte;
}

// The callers gather their changes in one boolean and come here once at the end, so a whole walk
// gives at most one notification.
void Signaler(bool change) {
  if (change) SignalerModificationDonnees();
}

// Sets the extracted flag of the current student; true when it changed.
bool Marquer(bool valeur) {
  // Any non-zero flag counts as set. An equal value is not written, so repeating an extraction
  // reports no change.
  if ((Eleves()->Marque != 0) == valeur) return false;
  MarquerEleve(valeur);
  return true;
}

// Sets the flag on the students for whom the test holds (all cleared first).
void ExtraireSelon(const std::function<bool()>& test) {
  // Clearing makes its own notification, so a call may notify twice. A student who was extracted
  // and passes the test again still counts as a change, because the flag went down in between.
  if (!Eleves()) return;
  AffecterExtractionTousEleves(false);
  bool change = false;
  PourChaqueEleve(0, [&] {
    // Marquer stands to the left of the || so that it runs for each student; the other way round,
    // marking would stop after the first change.
    if (test()) change = Marquer(true) || change;
    return false;
  });
  Signaler(change);
}

// Only adds students to the extraction and leaves the notification to the caller, so several
// resources can be combined in one operation.
void ExtraireElevesDe(Byte genre, Cardinal ressource, bool& change) {
  PourChaqueEleveDeRessource(genre, ressource, [&] {
    change = Marquer(true) || change;
    return false;
  });
}

// An independent sorted copy, which stays the same if the caller's table is changed while an
// operation runs.
TEnsembleNumeros Copie(const TypeTableIndices& source) {
  TEnsembleNumeros t;
  for (Cardinal i = 0; i < source.NombreElements; ++i) TableIndInsererTrie(source.Elements[i], t);
  return t;
}

// Year, month and day in fixed widths make the order of the texts that of the dates: 15 March 2010
// gives "20100315". A date of 0 or less gives an empty text.
std::string DateTri(double date) {
  if (date <= 0) return {};
  Word a = 0, m = 0, j = 0;
  DecodeDate(date, a, m, j);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%04u%02u%02u", unsigned(a), unsigned(m), unsigned(j));
  return texte;
}

}  // namespace

// --- display names ------------------------------------------------------------------------

std::string NomCompletEleve(const std::string& nom, const std::string& prenom) {
  // The short form: "Durand" and "jean paul" give "DURAND Jean".
  return NomEtPrenom(AnsiUpperCase(nom), PrenomMisEnForme(prenom, false, true));
}

std::string NomPrenomCompletEleve(const std::string& nom, const std::string& prenom) {
  // The long form keeps the whole first name: "Durand" and "jean paul" give "DURAND Jean Paul".
  return NomEtPrenom(AnsiUpperCase(nom), PrenomMisEnForme(prenom, true, false));
}

std::string NomCompletEleve() { return EleveCourant() ? NomCompletEleve(NomEleve(), PrenomEleve()) : std::string(); }
std::string NomPrenomCompletEleve() {
  return EleveCourant() ? NomPrenomCompletEleve(NomEleve(), PrenomEleve()) : std::string();
}

// --- texts ----------------------------------------------------------------------------------

std::string TexteRessourcesEleve() {
  // The classes are listed in the order of the GenrePartitionNom index, not in that of the walk.
  // Each position is taken during the walk, while the class is the current record.
  const Cardinal eleve = EleveCourant();
  if (eleve == 0 || !Ressources()) return {};
  std::vector<std::pair<Cardinal, std::string>> noms;
  TGardePosition garde(UniteRessources);
  PourChaqueClasseDeEleve(eleve, [&] {
    noms.emplace_back(XiPositionDeFiche(Ressources(), XiNumeroCourant(Ressources()), IndexRessources::GenrePartitionNom),
                      NomRessourceCourante());
    return false;
  });
  return NomsSelonIndex(std::move(noms), ", ");
}

std::string TexteTDEleve() { return TexteParties(false, false); }
std::string TexteOptionsEleve() { return TexteParties(true, false); }
std::string TexteTDEleveLignes() { return TexteParties(false, true); }
std::string TexteOptionsEleveLignes() { return TexteParties(true, true); }

std::string TexteGroupesEleve() {
  const Cardinal eleve = EleveCourant();
  if (eleve == 0 || !Ressources()) return {};
  TEnsembleNumeros groupes;
  // The group numbers are collected before any resource is read, so moving the resources' record
  // below cannot disturb the collection.
  GroupesDeEleve(eleve, groupes);
  std::vector<std::pair<Cardinal, std::string>> noms;
  {
    TGardePosition garde(UniteRessources);
    for (Cardinal i = 0; i < groupes.NombreElements; ++i) {
      const Cardinal g = groupes.Elements[i];
      // A number whose resource cannot be read is left out of the text.
      if (!XiLire(Ressources(), g)) continue;
      noms.emplace_back(XiPositionDeFiche(Ressources(), g, IndexRessources::Nom), NomRessourceCourante());
    }
  }
  return NomsSelonIndex(std::move(noms), ", ");
}

std::string TexteEmailEleve() { return EmailEleve(); }

// Counts pairs of a day and a week. The presence of the classes, TD parts and options is first
// merged into one domain, so a day shared by two resources counts once: five days in each of two
// weeks give 10, even if an option repeats some of them.
Cardinal NombreJoursPresenceEleve() {
  const Cardinal eleve = EleveCourant();
  if (eleve == 0 || !Ressources()) return 0;
  TDomaineDePresence domaine;
  const auto ajouter = [&] {
    AjouterDomaineDePresenceRessource(XiNumeroCourant(Ressources()), domaine);
    return false;
  };
  {
    TGardePosition garde(UniteRessources);
    PourChaqueClasseDeEleve(eleve, ajouter);
    PourChaqueTDDeEleve(eleve, ajouter);
    PourChaqueOptionDeEleve(eleve, ajouter);
  }
  Cardinal n = 0;
  for (const TypeDomaineHebdomadaire& jour : domaine.Jours)
    for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s) n += jour.Contient(s) ? 1 : 0;
  return n;
}

std::string TexteNombreJoursPresenceEleve() { return std::to_string(NombreJoursPresenceEleve()); }

// --- rows -------------------------------------------------------------------------------------

void TTableLignesEleves::Vider() {
  lignes_.clear();
  ordre_.clear();
  // No rows are trivially in order, so the next lookup has nothing to sort.
  ordonne_ = true;
}

bool TTableLignesEleves::Ajouter(Cardinal eleve) {
  // One row per student is the rule EcrireTextes relies on when it stops at the first match. The
  // test sorts the rows already present, so each addition costs a sort and a linear search.
  if (PositionDeEleve(eleve) != 0) return false;
  lignes_.push_back({eleve, {}, {}});
  // ordre_ is now one entry short; this forces the next lookup to rebuild it.
  ordonne_ = false;
  return true;
}

// Sorts on demand: changes only lower ordonne_, and the lookups by position call this first. The
// rows stay in place and only ordre_, a list of indices into lignes_, is sorted.
void TTableLignesEleves::Ordonner() const {
  if (ordonne_) return;
  ordre_.resize(lignes_.size());
  for (std::size_t i = 0; i < ordre_.size(); ++i) ordre_[i] = Cardinal(i);
  std::stable_sort(ordre_.begin(), ordre_.end(), [this](Cardinal a, Cardinal b) {
    const TLigne& x = lignes_[a];
    const TLigne& y = lignes_[b];
    if (int c = CollateStringCI(x.TexteTri1, y.TexteTri1)) return c < 0;
    if (int c = CollateStringCI(x.TexteTri2, y.TexteTri2)) return c < 0;
    // The student number settles equal texts, so the order is total and repeatable. Rows without
    // sort texts yet come out by student number.
    return x.Eleve < y.Eleve;
  });
  ordonne_ = true;
}

// Positions count from 1 in the sorted order; 0 and anything past the last row give 0, which means
// no student.
Cardinal TTableLignesEleves::EleveALaPosition(Cardinal position) const {
  if (position == 0 || position > lignes_.size()) return 0;
  Ordonner();
  return lignes_[ordre_[position - 1]].Eleve;
}

// The inverse of EleveALaPosition; 0 means the student has no row.
Cardinal TTableLignesEleves::PositionDeEleve(Cardinal eleve) const {
  Ordonner();
  for (std::size_t p = 0; p < ordre_.size(); ++p)
    if (lignes_[ordre_[p]].Eleve == eleve) return Cardinal(p + 1);
  return 0;
}

// `bits` tells which of the two texts to replace; the other keeps its value. Positions obtained
// before this call may no longer hold, since the next lookup sorts again.
void TTableLignesEleves::EcrireTextes(Cardinal eleve, Byte bits, const std::string& texte1,
                                      const std::string& texte2) {
  for (TLigne& l : lignes_) {
    if (l.Eleve != eleve) continue;
    if (bits & TriEtudiantsTexte1) l.TexteTri1 = texte1;
    if (bits & TriEtudiantsTexte2) l.TexteTri2 = texte2;
    ordonne_ = false;
    return;
  }
}

// The old table is always replaced, so with a closed base the list is empty but not null. The new
// rows have no sort texts until TrierListeEtudiants fills them.
void ConstruireLignesEleves(bool extraitsSeulement) {
  TableLignesEleves = std::make_unique<TTableLignesEleves>();
  if (!Eleves()) return;
  PourChaqueEleve(0, [&] {
    const TFicheEleve& e = *Eleves();
    if (e.Visible != 0 && (!extraitsSeulement || e.Marque != 0)) TableLignesEleves->Ajouter(EleveCourant());
    return false;
  });
}

std::string TexteTriEleveCourant(Byte critere) {
  TypeTextesEtudiant t;
  // Without a student the criterion is applied to empty values, so the caller still gets a text in
  // its usual form.
  if (EleveCourant() == 0) return TexteTriEtudiant(critere, t);
  // Only the value the criterion asks is computed: some walk the courses.
  switch (critere & 0x7F) {
    case 1: t.Nom = NomEleve(); break;
    case 2: t.Prenom = PrenomEleve(); break;
    case 3: {
      // The date becomes a number such as 20100315. An empty text has to be caught first, because
      // stoi throws on it.
      const std::string date = DateTri(Eleves()->DateNaissance);
      if (date.empty()) t.DateNaissance = 0;
      else t.DateNaissance = std::stoi(date);
      break;
    }
    case 4: t.Sexe = TexteSexeEleve(false); break;
    case 5: t.Classes = TexteRessourcesEleve(); break;
    case 6: t.TD = TexteTDEleve(); break;
    case 7: t.Options = TexteOptionsEleve(); break;
    case 8: t.Majeur = TexteMajeurEleve(); break;
    case 9: t.NumeroNational = NumeroNationalEleve(); break;
    case 10: t.Famille = NomSousFamilleElement(Integer(FamilleAfficheeParGenre[3]), 3); break;
    case 11: t.Groupes = TexteGroupesEleve(); break;
    case 12: t.Proprietaire = ProprietaireEleve(); break;
    case 13: t.JoursPresence = Integer(NombreJoursPresenceEleve()); break;
    case 15: {
      // Reading the visibility moves that table's record; the guard restores it when the case
      // ends.
      TGardeVisibiliteEleve garde;
      t.Visible = AllerVisibiliteEleveCourant() && VisibiliteEleveCourant() != 0;
      break;
    }
    case 16: t.Publiable = PublicationEleve() != 0; break;
    case 17: t.Email = TexteEmailEleve(); break;
    case 18: t.Identifiant = IdentifiantEleve(); break;
    default: break;
  }
  return TexteTriEtudiant(critere, t);
}

// Chooses the criteria, then recomputes only the sort texts named in TriEtudiants.AFaire. When
// ChoisirCriteresEtudiants returns false, nothing is computed and this function leaves AFaire as
// it is.
void TrierListeEtudiants(Byte critere1, Byte critere2) {
  const Byte aFaire = TriEtudiants.AFaire;
  if (!ChoisirCriteresEtudiants(aFaire, critere1, critere2)) return;
  if (TableLignesEleves && Eleves()) {
    TGardePosition garde(UniteEleves);
    // The loop goes over a copy of the rows, so EcrireTextes can change the table meanwhile.
    for (const auto& ligne : std::vector<TTableLignesEleves::TLigne>(TableLignesEleves->Lignes())) {
      // A student who can no longer be read keeps the row and its former texts.
      if (!XiLire(Eleves(), ligne.Eleve)) continue;
      const std::string t1 = (aFaire & TriEtudiantsTexte1) ? TexteTriEleveCourant(TriEtudiants.Courant[0]) : "";
      const std::string t2 = (aFaire & TriEtudiantsTexte2) ? TexteTriEleveCourant(TriEtudiants.Courant[1]) : "";
      TableLignesEleves->EcrireTextes(ligne.Eleve, aFaire, t1, t2);
    }
  }
  TriEtudiants.AFaire = 0;
  // Sorting moves students to other rows, so the selection, kept by student number, is applied
  // again.
  InfosListes[TypeListeEleves].Liste->AppliquerSelection(InfosListes[TypeListeEleves].Selection);
}

// --- filter -----------------------------------------------------------------------------------

Integer FiltreEleves() { return ReglagesConserves.SelectionGestionEleves; }
// Every negative entry is stored as FiltreAucun.
void FixerFiltreEleves(Integer entree) { ReglagesConserves.SelectionGestionEleves = entree < 0 ? FiltreAucun : entree; }

// Gives the resource behind the filter entry, or 0 for a fixed entry. With two resources listed,
// FiltrePremiereRessource + 1 gives the second, while FiltrePremiereRessource + 2 gives 0 and
// resets the filter.
Cardinal RessourceDuFiltreEleves() {
  const Integer entree = FiltreEleves();
  if (entree < FiltrePremiereRessource) return 0;
  const std::size_t rang = std::size_t(entree - FiltrePremiereRessource);
  if (rang >= RessourcesFiltreEleves.size()) {
    // A value kept in the settings of another base, or of an older list.
    FixerFiltreEleves(FiltreAucun);
    return 0;
  }
  return RessourcesFiltreEleves[rang];
}

// Drops the filter when an event makes its entry untrue of the extracted students; an unknown
// reason leaves it alone.
void InvaliderFiltreEleves(Integer raison) {
  const Integer entree = FiltreEleves();
  switch (raison) {
    case RaisonFiltreCreation:
      // After a creation only the entries for all students and for those without a resource
      // survive.
      if (entree != FiltreTous && entree != FiltreSansRessource) FixerFiltreEleves(FiltreAucun);
      break;
    case RaisonFiltreParties:
      // After a change of parts two entries survive, and only for the classes filter; with a
      // groups filter every entry is reset.
      if (!(ParametresEleves.GenreFiltreEleves == 0 && (entree == FiltreTous || entree == FiltreAvecRessource)))
        FixerFiltreEleves(FiltreAucun);
      break;
    case RaisonFiltreExtraction: FixerFiltreEleves(FiltreAucun); break;
    default: break;
  }
}

// --- extraction -------------------------------------------------------------------------------

void AffecterExtractionTousEleves(bool valeur) {
  if (!Eleves()) return;
  bool change = false;
  PourChaqueEleve(0, [&] {
    change = Marquer(valeur) || change;
    return false;
  });
  Signaler(change);
}

void AffecterExtractionSelection(bool valeur) {
  if (!Eleves()) return;
  // The selection is that of the current list type and its elements are read as student numbers,
  // so the students list must be the current one.
  TEnsembleNumeros selection;
  InfosListes[TypeListeCourante].Liste->LireSelection(selection);
  bool change = false;
  {
    TGardePosition garde(UniteEleves);
    for (Cardinal i = 0; i < selection.NombreElements; ++i)
      if (XiLire(Eleves(), selection.Elements[i])) change = Marquer(valeur) || change;
  }
  Signaler(change);
}

// Sets the filter entry as well as the flags, so the two agree.
void ExtraireTousLesEleves() {
  AffecterExtractionTousEleves(true);
  FixerFiltreEleves(FiltreTous);
}

// Kind 0 tests for classes, any other kind for groups.
void ExtraireElevesAvecRessource(Byte genre) {
  ExtraireSelon([genre] { return genre == 0 ? EleveCourantAUneClasse() : EleveCourantDansUnGroupe(); });
}

void ExtraireElevesSansRessource(Byte genre) {
  ExtraireSelon([genre] { return genre == 0 ? EleveCourantSansClasse() : EleveCourantDansAucunGroupe(); });
}

// The flags are cleared before the filter is looked up, so an entry that leads to no class leaves
// nobody extracted.
void ExtraireElevesDeClasse() {
  if (!Eleves()) return;
  AffecterExtractionTousEleves(false);
  const Cardinal classe = RessourceDuFiltreEleves();
  if (classe == 0) return;
  bool change = false;
  ExtraireElevesDe(GenreClasse, classe, change);
  Signaler(change);
}

void ExtraireElevesDeGroupe() {
  if (!Eleves()) return;
  AffecterExtractionTousEleves(false);
  const Cardinal groupe = RessourceDuFiltreEleves();
  if (groupe == 0 || !Ressources()) return;
  // The members are noted first, so the walk over the resources is over and their record restored
  // before the students are marked.
  std::vector<Cardinal> membres;
  {
    TGardePosition garde(UniteRessources);
    PourChaqueMembreDuGroupe(groupe, [&] {
      membres.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
  }
  bool change = false;
  // Only the members' numbers were kept, not their kinds, so each is tried as a class, a TD part
  // and an option part: 4 members make 12 walks. A student reached several times is changed once.
  for (Byte genre : {Byte(GenreClasse), Byte(GenrePartieTD), Byte(GenrePartieOption)})
    for (Cardinal m : membres) ExtraireElevesDe(genre, m, change);
  Signaler(change);
}

// Rebuilds the extraction from the kept entry. A negative entry means no filter and leaves the
// present flags alone, which preserves an extraction made by hand.
void AppliquerFiltreEleves() {
  const Integer entree = FiltreEleves();
  if (entree < 0 || !Eleves()) return;
  TGardePosition garde(UniteEleves);
  const Byte genre = ParametresEleves.GenreFiltreEleves;
  if (entree >= FiltrePremiereRessource) {
    if (genre == 0) ExtraireElevesDeClasse();
    else ExtraireElevesDeGroupe();
  } else if (entree == FiltreTous) {
    AffecterExtractionTousEleves(true);
  } else if (entree == FiltreAvecRessource) {
    ExtraireElevesAvecRessource(genre);
  } else {
    // Reached by each remaining entry that is not negative and lies below the first resource.
    ExtraireElevesSansRessource(genre);
  }
}

// With students 4 and 7 extracted and 7 and 9 selected, mode 1 leaves 7 and 9, mode 2 leaves 4,
// and mode 3 leaves 4, 7 and 9. Mode 0 extracts everyone, and another mode only refreshes.
void ChangerExtractionEleves(Integer mode) {
  if (!Eleves()) return;
  const Cardinal courant = EleveCourant();
  if (mode == 0) {
    ExtraireTousLesEleves();
  } else if (mode >= 1 && mode <= 3) {
    if (mode == 1) AffecterExtractionTousEleves(false);
    AffecterExtractionSelection(mode != 2);
    // A set chosen by hand matches no filter entry, so the filter is reset.
    InvaliderFiltreEleves(RaisonFiltreExtraction);
  }
  ServicesHotesAffichage.RafraichirAffichageCourant(true, true, true, 1);
  // The walks and the refresh may move the students' record; the student noted at the start is
  // read again.
  if (courant != 0) XiLire(Eleves(), courant);
}

// --- selection --------------------------------------------------------------------------------

bool ChercherEleveParNom(const std::string& texte) {
  if (!Eleves()) return true;
  // The current record itself serves as the search key, so its former content is lost; a caller
  // that needs it holds a guard, as LigneEleveParNom does.
  InitialiserEleve();
  TFicheEleve& e = *Eleves();
  e.Visible = 1;
  e.Marque = 1;
  // The name is cut to the 25 characters of the field.
  EcrireChaineCourte(e.Nom, 25, texte.substr(0, 25));
  EcrireChaineCourte(e.Prenom, 25, "");
  const Cardinal position = XiChercher(Eleves(), IndexEleves::VisibleMarqueNom);
  // A text that sorts after every name gives no usable position, so the search ends on the last
  // student.
  if (position == 0 || position > XiNombreFiches(Eleves())) XiDernier(Eleves(), IndexEleves::VisibleMarqueNom);
  return true;
}

// Goes to the n-th selected student in name order, counting from 1, and leaves the record there.
// Selected students at index positions 12, 3 and 8 with n = 2 lead to position 8; an n beyond the
// selection gives false.
bool AllerAEleveSelectionne(Cardinal n) {
  if (!Eleves() || n == 0) return false;
  TEnsembleNumeros selection;
  InfosListes[TypeListeEleves].Liste->LireSelection(selection);
  TEnsembleNumeros positions;
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    const Cardinal p = XiPositionDeFiche(Eleves(), selection.Elements[i], IndexEleves::NomPrenomDate);
    if (p != 0) TableIndInsererTrie(p, positions);
  }
  const bool trouve = n <= positions.NombreElements &&
                      XiAllerA(Eleves(), IndexEleves::NomPrenomDate, positions.Elements[n - 1]);
  return trouve;
}

// Translates the selected rows into student numbers. The result is sorted by number, not by row;
// without a row table the kept displayed selection is returned instead.
void LireSelectionEleves(TypeTableIndices& selection) {
  if (!TableLignesEleves) {
    TableIndLiberer(selection);
    TableIndCopier(InfosListes[TypeListeEleves].SelectionAffichee, selection);
    return;
  }
  TableIndVider(selection);
  std::vector<Cardinal> lignes;
  ServicesListeEleves.LignesSelectionnees(lignes);
  for (Cardinal ligne : lignes) {
    const Cardinal eleve = TableLignesEleves->EleveALaPosition(ligne);
    if (eleve != 0) TableIndInsererTrie(eleve, selection);
  }
}

// The reverse of LireSelectionEleves: students without a row are dropped, and the row numbers are
// sorted because the rows follow another order than the student numbers.
void AppliquerSelectionEleves(const TypeTableIndices& selection) {
  if (!TableLignesEleves) return;
  std::vector<Cardinal> lignes;
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    const Cardinal p = TableLignesEleves->PositionDeEleve(selection.Elements[i]);
    if (p != 0) lignes.push_back(p);
  }
  std::sort(lignes.begin(), lignes.end());
  ServicesListeEleves.SelectionnerLignes(lignes);
}

void SelectionnerTousLesEleves() {
  if (!TableLignesEleves) return;
  std::vector<Cardinal> lignes(TableLignesEleves->Nombre());
  // Row positions start at 1.
  for (Cardinal i = 0; i < lignes.size(); ++i) lignes[i] = i + 1;
  ServicesListeEleves.SelectionnerLignes(lignes);
  // The refresh selects the list's kept selection again: it is now every row.
  TypeInfosListe& infos = InfosListes[TypeListeEleves];
  LireSelectionEleves(infos.Selection);
  TableIndLiberer(infos.SelectionAffichee);
  TableIndCopier(infos.Selection, infos.SelectionAffichee);
  InfosListes[TypeListeCourante].Liste->Actualiser(true);
}

// Loads the first selected student into the entry form, or prepares a blank one when nothing is
// selected. The refresh happens even without a row table.
void ActualiserEleveEnSaisie(bool rafraichir) {
  if (TableLignesEleves) {
    TypeInfosListe& infos = InfosListes[TypeListeEleves];
    infos.Liste->LireSelection(infos.Selection);
    if (ConserverSelectionListe) {
      TableIndLiberer(infos.SelectionAffichee);
      TableIndCopier(infos.Selection, infos.SelectionAffichee);
    }
    // An empty selection falls back on the one last displayed. That one must be non-empty in both
    // cases, or the form is blanked.
    const TypeTableIndices& source = infos.Selection.NombreElements ? infos.Selection : infos.SelectionAffichee;
    if (infos.SelectionAffichee.NombreElements != 0 && source.NombreElements != 0 && Eleves()) {
      infos.ElementCourant = source.Elements[0];
      TFicheEleve copie{};
      // The record is copied rather than read, into a local first, so a failure leaves the form's
      // former content.
      if (XiCopierFiche(Eleves(), infos.ElementCourant, &copie)) {
        EleveEnSaisie = copie;
        EleveEnSaisieACreer = false;
      }
    } else {
      infos.ElementCourant = 0;
      NouvelEleveEnSaisie();
    }
  }
  if (rafraichir) ServicesHotesAffichage.RafraichirAffichageCourant(false, false, false, 1);
}

void NouvelEleveEnSaisie() {
  if (Eleves()) {
    // InitialiserEleve overwrites the current record, which is only borrowed here for its default
    // values; the guard restores it.
    TGardePosition garde(UniteEleves);
    InitialiserEleve();
    EleveEnSaisie = *Eleves();
  } else {
    EleveEnSaisie = TFicheEleve{};
  }
  // Marked as extracted, so that a student created from this form passes the test of a list
  // limited to extracted students.
  EleveEnSaisie.Marque = 1;
  EleveEnSaisieACreer = false;
}

// --- deletion, management, parts ---------------------------------------------------------------

std::string QuestionSuppressionEleves(Cardinal nombre) {
  // Only a count of 1 takes the singular wording.
  return TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
         TraduireCle(nombre == 1 ? Q_CLE_TRADUCTION("SupAffEleveLEleveSelectionne")
                                 : Q_CLE_TRADUCTION("SupAffEleveLesElevesSelectionnes"));
}

// True means the user agreed; an empty table asks nothing and gives false. The question's count
// and the deletion use the same copy, so they cannot differ even if the caller's table changes.
// Notification and refresh are left to the caller.
bool SupprimerEleves(const TypeTableIndices& eleves) {
  if (eleves.NombreElements == 0) return false;
  TEnsembleNumeros copie = Copie(eleves);
  const bool oui = AfficherMessage(GenreQuestion, QuestionSuppressionEleves(copie.NombreElements), "",
                                   MB_Oui | MB_Non) == ID_Oui;
  if (oui) SupprimerElevesDuTableau(copie);
  return oui;
}

bool SupprimerElevesSelectionnes() {
  TypeInfosListe& infos = InfosListes[TypeListeEleves];
  // The students the user sees selected are the ones asked about and
  // deleted: the kept selection may date from an earlier refresh.
  if (TableLignesEleves) {
    LireSelectionEleves(infos.Selection);
    TableIndLiberer(infos.SelectionAffichee);
    TableIndCopier(infos.Selection, infos.SelectionAffichee);
  }
  const bool supprimes = SupprimerEleves(infos.SelectionAffichee);
  if (supprimes) {
    SignalerModificationDonnees();
    infos.Liste->Actualiser(true);
  }
  return supprimes;
}

// False only when the user declines the first dialogue. With the box ticked a second question
// guards the deletion of every student, and its answer does not alter the result; unticked, the
// students stay and are only detached from their parts.
bool ConfirmerAbandonGestionEleves() {
  if (!Eleves()) return true;
  bool coche = false;
  if (!ServicesHotesAffichage.DemanderConfirmation(TraduireCle("SupEleveAbandonDefinitif"),
                                                   TraduireCle("SupEleveSupprimerEleves"), coche))
    return false;
  if (coche) {
    if (AfficherMessage(GenreQuestion, TraduireCle("SupEleveConfirmersuppressionTousEleves"), "",
                        MB_Oui | MB_Non) == ID_Oui)
      SupprimerTousLesEleves(ParametresEleves.GestionEleves);
  } else {
    FairePatienterHook(TraduireCle(CleTraitementEnCours), [] { ServicesListeEleves.DetacherElevesDesParties(); });
  }
  return true;
}

bool ActiverGestionEleves() {
  bool accepte = true;
  // `accepte` is read right after this call, so the hook must run the work before returning. An
  // empty base needs no check and is accepted.
  FairePatienterHook(TraduireCle(CleTraitementEnCours), [&] {
    if (Eleves() && XiNombreFiches(Eleves()) > 0) accepte = ServicesListeEleves.ControlerPartiesElevesEnCommun();
  });
  return accepte;
}

void ModifierPartiesEleves(const TypeTableIndices& eleves) {
  if (eleves.NombreElements == 0) return;
  ServicesListeEleves.DialogueParties(eleves);
}

void ModifierPartiesElevesSelectionnes() {
  TEnsembleNumeros selection;
  InfosListes[TypeListeEleves].Liste->LireSelection(selection);
  ModifierPartiesEleves(selection);
  InfosListes[TypeListeCourante].Liste->Actualiser(false);
  ServicesHotesAffichage.RafraichirAffichageCourant(false, false, false, 1);
}

// All or nothing: a first pass checks every student and stops at the first refusal, and the
// additions start only if none was refused. The parts collected in `lier` are discarded, as only
// the verdict counts. An empty table gives false.
bool AjouterElevesARessourceSiTousAcceptes(const TypeTableIndices& eleves, Cardinal ressource) {
  TEnsembleNumeros copie = Copie(eleves);
  bool tous = true;
  for (Cardinal i = 0; i < copie.NombreElements && tous; ++i) {
    TEnsembleNumeros lier;
    tous = PartiesALierPourEleve(copie.Elements[i], ressource, lier);
  }
  return tous && copie.NombreElements != 0 && AjouterElevesARessource(copie, ressource);
}

void AjouterElevesDepuisSelection(Cardinal ressource, Byte option, bool& continuer, bool& accepte) {
  continuer = false;
  accepte = false;
  // Nothing opens in consultation mode or while the selection list is already in use.
  if (ModeTravail == ModeConsultation || ServicesListeEleves.ListeSelectionOccupee()) return;
  if (NombreEleves(1) == 0) {
    AfficherMessage(GenreErreur, TraduireCle("SupAffElevePasEleve"), "", MB_Ok);
    return;
  }
  TEnsembleNumeros coches;
  if (ServicesListeEleves.ListeSelectionEleves(ressource, option, coches)) {
    FairePatienterHook(TraduireCle(CleTraitementEnCours), [&] {
      // Only a classes list takes the ticked students; on a groups list
      // the validation adds nobody.
      if (TypeListeCourante == TypeListeClasses) AjouterElevesARessourceSiTousAcceptes(coches, ressource);
    });
    ServicesHotesAffichage.RafraichirAffichageCourant(true, true, false, 1);
  }
}

// --- for the list frame -------------------------------------------------------------------

bool BaseElevesOuverte() { return Eleves() != nullptr; }

// Makes the student of that row current, which the hover texts and the names need before they are
// read. False for a row outside the table or a student who cannot be read.
bool AllerALigneEleve(Cardinal position) {
  if (!TableLignesEleves || !Eleves()) return false;
  const Cardinal eleve = TableLignesEleves->EleveALaPosition(position);
  return eleve != 0 && XiLire(Eleves(), eleve);
}

Cardinal EleveCourantListe() { return EleveCourant(); }

// Each call needs one DepilerPositionEleve, with the base in the same open or closed state, or the
// stack of positions goes out of step.
void EmpilerPositionEleve() {
  if (Eleves()) XiEmpilerPosition(Eleves());
}

void DepilerPositionEleve() {
  if (Eleves()) XiDepilerPosition(Eleves());
}

bool SuppressionElevesAutorisee() { return ModeTravail != ModeConsultation && DroitSupprimerEleve(); }

std::string NomPremierEleveSelectionne() {
  if (!Eleves()) return {};
  TEnsembleNumeros selection;
  LireSelectionEleves(selection);
  std::string nom;
  // The first element is the lowest student number when the rows are shown, not the highest row on
  // screen.
  if (selection.NombreElements != 0) {
    TGardePosition garde(UniteEleves);
    if (XiLire(Eleves(), selection.Elements[0])) nom = NomCompletEleve();
  }
  return nom;
}

// The search follows a name index while the rows follow the sort criteria, so the student found is
// converted into a row. 0 when that student has no row; the current record is restored.
Cardinal LigneEleveParNom(const std::string& texte) {
  if (!Eleves() || !TableLignesEleves) return 0;
  TGardePosition garde(UniteEleves);
  ChercherEleveParNom(texte);
  return TableLignesEleves->PositionDeEleve(EleveCourant());
}

// The columns have the numbers of the sort criteria in TexteTriEleveCourant, but 4, 8, 15 and 16
// give no text here. The current student must already be the one under the pointer.
std::string TexteSurvolEleve(Byte colonne) {
  if (EleveCourant() == 0) return {};
  switch (colonne) {
    case 1: return NomEleve();
    case 2: return PrenomEleve();
    case 3: return TexteDateEleve();
    case 5: return TexteRessourcesEleve();
    case 6: return TexteTDEleve();
    case 7: return TexteOptionsEleve();
    case 9: return NumeroNationalEleve();
    case 10: return NomSousFamilleElement(Integer(FamilleAfficheeParGenre[3]), 3);
    case 11: return TexteGroupesEleve();
    case 12: return ProprietaireEleve();
    case 13: return TexteNombreJoursPresenceEleve();
    case 17: return TexteEmailEleve();
    case 18: return IdentifiantEleve();
    default: return {};
  }
}

void ModifierPartiesEleve(Cardinal eleve) {
  TEnsembleNumeros un;
  TableIndInsererTrie(eleve, un);
  ModifierPartiesEleves(un);
}

bool ReductionListesDemandee() { return FiltrageVisibiliteActif(); }

// The filter entry in the user's settings is not touched. If it points to a resource, the emptied
// list makes RessourceDuFiltreEleves reset it at its next call.
void ReinitialiserListeEleves() {
  TableLignesEleves.reset();
  RessourcesFiltreEleves.clear();
  ParametresEleves = {};
}

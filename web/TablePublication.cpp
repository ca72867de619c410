// The ".PSI" table unit: record, stored layout, entry operations and the
// default pass (the default tree itself is in ArbrePublication.cpp).
#include "web/TablePublication.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <unordered_set>
#include <vector>

#include "data/resources/CodesCommandes.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "database/RecordStore.h"
#include "platform/ByteOrder.h"

// The single table on which this code works. ParametresPublication() gives its record buffer,
// which serves both as the current entry and as the place where search keys are written, so a
// search overwrites what was there.
TUniteTable<TFicheParametrePublication> UniteParametresPublication("SupPublicationSurInternet", NT_PSI);

// Defined in ArbrePublication.cpp.
void DefinirArbrePublicationParDefaut();

namespace {

using Idx = IndexParametresPublication;

// The highest identifier in use (raised while records are read).
Cardinal IdentifiantMaximum = 0;
// The identifiers defined by the running default pass (any identifier: a
// set, not a fixed array).
std::unordered_set<Cardinal> Marques;

std::string Chaine(const Byte* champ, Integer maximum) { return LireChaineCourte(champ, maximum); }

// One character per week, first week first: a domain holding only the second week gives "01"
// followed by zeros.
std::string TexteSemaines(const TypeDomaineHebdomadaire& semaines) {
  std::string texte;
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s) texte += semaines.Contient(s) ? '1' : '0';
  return texte;
}

// Moves the current record, and on success leaves the entry found in the buffer, where callers
// read it. A name differing only by case counts as not found, even though the index matched it.
bool ChercherEntree(Cardinal parent, const std::string& nom, Integer indice) {
  if (!UniteParametresPublication.Existe()) return false;
  const bool trouve = UniteParametresPublication.Chercher(Idx::ParentNomIndice, [&] {
    ParametresPublication()->Parent = parent;
    EcrireChaineCourte(ParametresPublication()->Nom, 30, nom);
    ParametresPublication()->Indice = indice;
  });
  // The index compares names without case: the stored name must be the same.
  return trouve && Chaine(ParametresPublication()->Nom, 30) == nom;
}

// Writes the current entry's value. With parUtilisateur at 0 the default is written along with it;
// with 1 the stored default stays as it was. False means either that nothing changed or that the
// write was refused.
bool ModifierValeur(const std::string& valeur, Byte parUtilisateur) {
  TFicheParametrePublication* f = ParametresPublication();
  // The comparison uses the 255 characters the field can hold. Compared whole, a 300-character
  // value would differ from its stored form each time and be written again at every pass.
  if (Chaine(f->Valeur, 255) == valeur.substr(0, 255) && f->ParUtilisateur == parUtilisateur &&
      (parUtilisateur != 0 || Chaine(f->Defaut, 255) == valeur.substr(0, 255)))
    return false;
  TEmpilementTraitement traitement(CM_MODIFIER_VALEUR_PUBLICATIONSURINTERNET);
  EcrireChaineCourte(f->Valeur, 255, valeur);
  if (parUtilisateur == 0) EcrireChaineCourte(f->Defaut, 255, valeur);
  f->ParUtilisateur = parUtilisateur;
  // The record number is taken before the write so that a refused change can be undone by reading
  // the record again; otherwise the buffer would keep values the table does not have.
  const Cardinal numero = UniteParametresPublication.Courant();
  if (UniteParametresPublication.Modifier()) return true;
  XiLire(UniteParametresPublication.Handle(), numero);
  return false;
}

// An unchanged flag returns before ParUtilisateur is touched, so the entry's origin changes only
// together with the flag.
bool ModifierPublie(bool publie, Byte parUtilisateur) {
  TFicheParametrePublication* f = ParametresPublication();
  if (f->Publie == Byte(publie)) return false;
  TEmpilementTraitement traitement(CM_MODIFIER_PUBLIE_PUBLICATIONSURINTERNET);
  f->Publie = Byte(publie);
  f->ParUtilisateur = parUtilisateur;
  const Cardinal numero = UniteParametresPublication.Courant();
  if (UniteParametresPublication.Modifier()) return true;
  XiLire(UniteParametresPublication.Handle(), numero);
  return false;
}

// The identifier of a new entry: the one after the highest; when a damaged
// record holds the highest of all, the lowest one free (never 0, which no
// entry has, nor one in use). Moves the current record.
Cardinal NouvelIdentifiant() {
  // Adding one to the largest Cardinal would wrap to 0, the value that marks a top node's parent.
  // With 1, 2, 4 and the largest value in use, the search below answers 3.
  if (IdentifiantMaximum < std::numeric_limits<Cardinal>::max()) return IdentifiantMaximum + 1;
  Cardinal identifiant = 1;
  while (AllerParametrePublication(identifiant)) ++identifiant;
  return identifiant;
}

bool CreerParametre(Cardinal parent, const std::string& nom, Integer indice, Byte type, bool publie,
                    const std::string& valeur) {
  TEmpilementTraitement traitement(CM_CREER_PUBLICATIONSURINTERNET);
  // Read before NouvelIdentifiant, which may move the current record; this is the position
  // restored if the addition is refused.
  const Cardinal avant = UniteParametresPublication.Courant();
  const Cardinal identifiant = NouvelIdentifiant();
  // Emptied after the identifier is chosen, since that search can load another record into the
  // buffer.
  UniteParametresPublication.ViderTampon();
  TFicheParametrePublication* f = ParametresPublication();
  f->Identifiant = identifiant;
  f->Parent = parent;
  EcrireChaineCourte(f->Nom, 30, nom);
  f->Type = type;
  f->Indice = indice;
  EcrireChaineCourte(f->Valeur, 255, valeur);
  EcrireChaineCourte(f->Defaut, 255, valeur);
  f->Publie = Byte(publie);
  f->ParUtilisateur = 0;
  if (UniteParametresPublication.Ajouter()) {
    if (identifiant > IdentifiantMaximum) IdentifiantMaximum = identifiant;
    // Marked as defined, so that the default pass under way does not delete the entry it has just
    // created.
    Marques.insert(identifiant);
    return true;
  }
  XiLire(UniteParametresPublication.Handle(), avant);
  return false;
}

// Defines one entry with its default (see the header).
void DefinirParametre(Cardinal parent, std::string nom, Integer indice, Byte type, bool publie,
                      const std::string& valeur) {
  if (!UniteParametresPublication.Existe()) return;
  // Cut to the stored length before searching: ChercherEntree compares with the stored name, and a
  // longer one would never be equal.
  nom = nom.substr(0, 30);
  // The searches and additions below move the current record, hence the guard on the caller's
  // position.
  TGardePosition garde(UniteParametresPublication);
  // An empty name with index 0 designates the entry whose identifier is parent, not a child of it.
  const bool trouve =
      (nom.empty() && indice == 0) ? AllerParametrePublication(parent) : ChercherEntree(parent, nom, indice);
  if (trouve && ParametresPublication()->Type == type) {
    // Marked whoever set it: a user's entry survives the deletions too, but only an entry still at
    // its default has its flag and value brought back to the tree's.
    Marques.insert(ParametresPublication()->Identifiant);
    if (ParametresPublication()->ParUtilisateur == 0) {
      ModifierPublie(publie, 0);
      ModifierValeur(valeur, 0);
    }
  }
  CreerParametre(parent, nom, indice, type, publie, valeur);
}

}  // namespace

// --- stored layout -------------------------------------------------------------------------------

bool LireParametrePublicationStocke(const Byte* s, TFicheParametrePublication& f, Integer numero) {
  f = TFicheParametrePublication{};
  f.Adresse = numero;
  f.Identifiant = GetLE<Cardinal>(s + 0);
  f.Parent = GetLE<Cardinal>(s + 4);
  CopierChaineCourte(f.Nom, 30, s + 8, 30);
  f.Indice = GetLE<Integer>(s + 40);
  CopierChaineCourte(f.Valeur, 255, s + 44, 255);
  CopierChaineCourte(f.Defaut, 255, s + 300, 255);
  f.Type = s[556];
  f.Publie = s[557];
  f.ParUtilisateur = s[558];
  // Each record read raises the maximum, so identifiers given afterwards lie above those already
  // stored. Deleting an entry does not lower it.
  if (f.Identifiant > IdentifiantMaximum) IdentifiantMaximum = f.Identifiant;
  return true;
}

void EcrireParametrePublicationStocke(const TFicheParametrePublication& f, Byte* s) {
  // Clears the padding as well, so no leftover memory reaches the stored record.
  std::memset(s, 0, TailleStockeeParametrePublication);
  PutLE<Cardinal>(s + 0, f.Identifiant);
  PutLE<Cardinal>(s + 4, f.Parent);
  CopierChaineCourte(s + 8, 30, f.Nom, 30);
  PutLE<Integer>(s + 40, f.Indice);
  CopierChaineCourte(s + 44, 255, f.Valeur, 255);
  CopierChaineCourte(s + 300, 255, f.Defaut, 255);
  s[556] = f.Type;
  s[557] = f.Publie;
  s[558] = f.ParUtilisateur;
}

// --- the table's life ------------------------------------------------------------------------------

void DeclarerTablePublicationSurInternet() {
  TProceduresNetXi p =
      UniteParametresPublication.Conversions(LireParametrePublicationStocke, EcrireParametrePublicationStocke);
  p.AllerAAdresse = [](Integer adresse) { return UniteParametresPublication.AllerAAdresse(adresse, Idx::Adresse); };
  // The default pass belongs after loading, once the records read have raised IdentifiantMaximum;
  // earlier, new entries could take identifiers that stored records hold.
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerParametresParDefaut); };
  UniteParametresPublication.Declarer(TailleStockeeParametrePublication, ".PSI", p);
}

void CreerTablePublicationSurInternet() {
  using F = TFicheParametrePublication;
  // Two keys are unique: the identifier, and the parent, name and index together. Siblings may
  // therefore share a name as long as their index differs.
  UniteParametresPublication.CreerTable({
      {Idx::Identifiant, IndexUnique, {Cle(&F::Identifiant)}},
      {Idx::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
      {Idx::ParentNomIndice, IndexUnique, {Cle(&F::Parent), Cle(&F::Nom), Cle(&F::Indice)}},
      {Idx::Parent, IndexAvecDoublons, {Cle(&F::Parent)}},
      {Idx::ParentNom, IndexAvecDoublons, {Cle(&F::Parent), Cle(&F::Nom)}},
  });
  // Both variables describe the table's content; kept from a previous base, the maximum would make
  // numbering start too high.
  IdentifiantMaximum = 0;
  Marques.clear();
}

void LibererTablePublicationSurInternet() {
  UniteParametresPublication.LibererTable();
  IdentifiantMaximum = 0;
  Marques.clear();
}

void SauverPointeurPublicationSurInternet() { UniteParametresPublication.SauverPointeur(); }
void RestaurerPointeurPublicationSurInternet() { UniteParametresPublication.RestaurerPointeur(); }

void InstallerTablePublication() {
  TablePublicationHooks.Creer = CreerTablePublicationSurInternet;
  TablePublicationHooks.Liberer = LibererTablePublicationSurInternet;
  TablePublicationHooks.Declarer = DeclarerTablePublicationSurInternet;
  TablePublicationHooks.CreerParDefaut = CreerParametresParDefaut;
  TablePublicationHooks.SauverPointeur = SauverPointeurPublicationSurInternet;
  TablePublicationHooks.RestaurerPointeur = RestaurerPointeurPublicationSurInternet;
}

void DesinstallerTablePublication() {
  TablePublicationHooks.Creer = nullptr;
  TablePublicationHooks.Liberer = nullptr;
  TablePublicationHooks.Declarer = nullptr;
  TablePublicationHooks.CreerParDefaut = nullptr;
  TablePublicationHooks.SauverPointeur = nullptr;
  TablePublicationHooks.RestaurerPointeur = nullptr;
}

// --- the entries -----------------------------------------------------------------------------------

void CreerParametresParDefaut() {
  if (!UniteParametresPublication.Existe()) return;
  TEmpilementTraitement traitement(CM_CREER_PUBLICATIONSURINTERNET_PAR_DEFAUT);
  // CreerParametre and DefinirParametre also mark entries defined outside a pass; such marks would
  // protect entries that the tree no longer has.
  Marques.clear();
  DefinirArbrePublicationParDefaut();
  // Record numbers are gathered first and deleted afterwards, so the table does not change while
  // it is being walked.
  std::vector<Cardinal> aSupprimer;
  UniteParametresPublication.PourChaque([&] {
    if (!Marques.count(ParametresPublication()->Identifiant))
      aSupprimer.push_back(UniteParametresPublication.Courant());
    // False lets the walk go on to the next entry.
    return false;
  });
  TGardePosition garde(UniteParametresPublication);
  for (Cardinal numero : aSupprimer) {
    // An entry that cannot be read is left alone: deleting without the read would act on whichever
    // record was current.
    if (!XiLire(UniteParametresPublication.Handle(), numero)) continue;
    TEmpilementTraitement suppression(CM_SUPPRIMER_PUBLICATIONSURINTERNET);
    UniteParametresPublication.Supprimer();
  }
  Marques.clear();
}

// The identifier is obtained by a second search, which also covers an entry that already existed.
// Children need it as their parent, so a node has to be defined before its content.
Cardinal DefinirNoeud(Cardinal parent, const std::string& nom, Integer indice, bool publie) {
  DefinirParametre(parent, nom, indice, TppNoeud, publie, "");
  return ChercherNoeud(parent, nom, indice);
}

void DefinirEntier(Cardinal parent, const std::string& nom, Integer indice, bool publie, Integer valeur) {
  DefinirParametre(parent, nom, indice, TppEntier, publie, std::to_string(valeur));
}

void DefinirBooleen(Cardinal parent, const std::string& nom, Integer indice, bool publie, bool valeur) {
  // Values of all types are stored as text; a boolean is one of these two words, not a number.
  DefinirParametre(parent, nom, indice, TppBooleen, publie, valeur ? "vrai" : "faux");
}

void DefinirChaine(Cardinal parent, const std::string& nom, Integer indice, bool publie, const std::string& valeur) {
  DefinirParametre(parent, nom, indice, TppChaine, publie, valeur);
}

void DefinirCouleur(Cardinal parent, const std::string& nom, Integer indice, bool publie, Cardinal couleur) {
  DefinirParametre(parent, nom, indice, TppCouleur, publie, CouleurEnHtml(couleur));
}

void DefinirSemaines(Cardinal parent, const std::string& nom, Integer indice, bool publie,
                     const TypeDomaineHebdomadaire& semaines) {
  DefinirParametre(parent, nom, indice, TppSemaines, publie, TexteSemaines(semaines));
}

void DefinirCle(Cardinal parent, const std::string& nom, Integer indice, bool publie, const std::string& cle) {
  DefinirParametre(parent, nom, indice, TppCle, publie, cle);
}

// Cuts the name as DefinirParametre does, so a long name finds the entry created under it.
Cardinal ChercherNoeud(Cardinal parent, const std::string& nom, Integer indice) {
  if (!UniteParametresPublication.Existe()) return 0;
  TGardePosition garde(UniteParametresPublication);
  return ChercherEntree(parent, nom.substr(0, 30), indice) ? ParametresPublication()->Identifiant : 0;
}

// On success the entry stays current, ready for ModifierValeurParametrePublication; ChercherNoeud,
// in contrast, works under a position guard and answers only the identifier.
bool AllerParametrePublication(Cardinal identifiant) {
  if (!UniteParametresPublication.Existe()) return false;
  return UniteParametresPublication.Chercher(Idx::Identifiant,
                                             [&] { ParametresPublication()->Identifiant = identifiant; });
}

bool ModifierValeurParametrePublication(const std::string& valeur) {
  // Without a current record there is nothing to modify, so an entry must be reached first, for
  // example with AllerParametrePublication.
  if (UniteParametresPublication.Courant() == 0) return false;
  return ModifierValeur(valeur, 1);
}

Integer NombreParametresPublication() {
  Integer nombre = 0;
  if (UniteParametresPublication.Existe())
    UniteParametresPublication.PourChaque([&] {
      ++nombre;
      return false;
    });
  return nombre;
}

std::string CouleurEnHtml(Cardinal couleur) {
  // Exactly the seven characters and the final zero; the masks below keep each component to two
  // digits.
  char texte[8];
  // Red is the lowest byte: 0x000080FF gives FF, 80, 00, hence "#FF8000". The highest byte is
  // ignored.
  std::snprintf(texte, sizeof texte, "#%02X%02X%02X", couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
  return texte;
}

// A genre outside the list falls through to the last line and gives the name unchanged:
// "Ressource" with 1 gives "Diplomes", with 4 it stays "Ressource".
std::string NomEspacePublication(const std::string& nom, Integer genre) {
  static const char* const Espaces[] = {"EspaceEnseignants", "EspaceEtudiants", "EspaceInvites"};
  static const char* const Ressources[] = {"Enseignants", "Diplomes", "Etudiants", "Salles"};
  if (nom == "PageAccueil") return "PageAccueil";
  if (nom == "PlanningGeneral") return "Plannings";
  if (nom == "Espace" && genre >= 0 && genre < 3) return Espaces[genre];
  if (nom == "Ressource" && genre >= 0 && genre < 4) return Ressources[genre];
  return nom;
}

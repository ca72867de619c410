/*
 * Holds the lists from which the user picks mail recipients, without any widget. For teaching
 * teams, Construire flattens a table of classes and teachers into sorted, tickable lines, the
 * clicks change them, and Valider writes the ticks back. The address book list follows the same
 * path from Charger to Valider, and its edits also refuse duplicates and sort again. Both lists
 * work on their own lines, so the caller's tables change only in Valider. Between the two, helper
 * functions turn address text into a table and back.
 */
#include "mail/print/ChoixDestinataires.h"

#include <algorithm>

#include "data/resources/NomsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "mail/print/GestionnaireEmail.h"
#include "platform/SysUtils.h"

namespace {

// A line's sort key is the class position times this step plus the teacher position: class 3 and
// teacher 42 give 3000042, and the header of class 3 gives 3000000. Classes stay apart as long as
// teacher positions are below the step.
constexpr std::uint64_t PasClasse = 1000000;

std::string Couper(const std::string& texte, std::size_t longueur) {
  const std::string t = Trim(texte);
  // Trimmed again because the cut may fall just after a blank. The length counts bytes, not
  // characters.
  return t.size() > longueur ? Trim(t.substr(0, longueur)) : t;
}

std::uint64_t Position(Cardinal numero, Integer index) {
  return Ressources() ? std::uint64_t(XiPositionDeFiche(Ressources(), numero, index)) : 0;
}

}  // namespace

// --- teaching teams ---------------------------------------------------------------------------

void CopierEquipes(const TTableEquipes& source, TTableEquipes& copie) {
  // The copy is emptied before the source is read, so the two must be different tables.
  copie.Vider();
  auto& s = const_cast<TTableEquipes&>(source);
  Cardinal classe = 0;
  TTableauIndices* profs = nullptr;
  for (bool encore = s.Premier(classe, profs); encore; encore = s.Suivant(classe, profs)) {
    // A class without a list still gets an empty one, so the copy keeps every class of the source.
    auto t = std::make_unique<TTableauIndices>(16);
    if (profs)
      for (Integer i = 1; i <= profs->NombreElements(); ++i) t->AjouterTrie(profs->Element(i));
    copie.Definir(classe, std::move(t));
  }
}

Integer NombreProfesseursEquipes(const TTableEquipes& equipes) {
  auto& e = const_cast<TTableEquipes&>(equipes);
  Integer n = 0;
  Cardinal classe = 0;
  TTableauIndices* profs = nullptr;
  // A teacher is counted once per class: one who teaches two classes counts twice.
  for (bool encore = e.Premier(classe, profs); encore; encore = e.Suivant(classe, profs))
    n += profs ? profs->NombreElements() : 0;
  return n;
}

std::string TexteNombreProfesseurs(const TTableEquipes& tous, const TTableEquipes& choisis) {
  const Integer n = NombreProfesseursEquipes(tous), c = NombreProfesseursEquipes(choisis);
  // Tested before equality, so that two empty tables read as none and not as all. Otherwise 3
  // chosen of 12 gives "(3/12)".
  if (c == 0) return TraduireCle("SupConstAucun1");
  if (c == n) return "Tous";
  return "(" + std::to_string(c) + "/" + std::to_string(n) + ")";
}

void TChoixEquipePedagogique::Construire(const TTableEquipes& tous, const TTableEquipes& choisis) {
  lignes_.clear();
  auto& t = const_cast<TTableEquipes&>(tous);
  Cardinal classe = 0;
  TTableauIndices* profs = nullptr;
  for (bool encore = t.Premier(classe, profs); encore; encore = t.Suivant(classe, profs)) {
    const std::uint64_t cleClasse = Position(classe, IndexRessources::Identifiant) * PasClasse;
    // Null when the class has no entry in choisis; its teachers then start unticked.
    const TTableauIndices* choisisDeClasse = choisis.Objet(classe);
    const Integer nombre = profs ? profs->NombreElements() : 0;
    for (Integer i = 1; i <= nombre; ++i) {
      TLigne l;
      l.Classe = classe;
      l.Professeur = profs->Element(i);
      Integer position = 0;
      l.Coche = choisisDeClasse && choisisDeClasse->Chercher(l.Professeur, position);
      std::string nom = "  " + NomAfficheProfesseurNumero(l.Professeur, false, false, true, "-", true);
      l.Nom = nom.substr(0, std::min<std::size_t>(nom.size(), 50));
      l.Cle = cleClasse + Position(l.Professeur, IndexRessources::GenrePartitionNom);
      lignes_.push_back(l);
    }
    // The header is added after its teachers; the sort below brings it to the top of its class.
    TLigne e;
    e.EnTete = true;
    e.Classe = classe;
    e.Genre = LireGenreRessource(classe);
    e.SansProfesseur = nombre == 0;
    e.Nom = NomAvecParenteNumero(classe, false, true, true);
    if (e.SansProfesseur) e.Nom += std::string(" (") + "Aucun professeur" + ")";
    e.Cle = cleClasse;
    lignes_.push_back(e);
  }
  std::stable_sort(lignes_.begin(), lignes_.end(), [](const TLigne& a, const TLigne& b) {
    if (a.Cle != b.Cle) return a.Cle < b.Cle;
    // A teacher at position 0 has the same key as the header, which must still come first.
    return a.EnTete && !b.EnTete;
  });
  // Header ticks depend on the teacher lines, so they are computed once all lines exist.
  for (const TLigne& l : std::vector<TLigne>(lignes_))
    if (l.EnTete) RecalculerEnTete(l.Classe);
}

// A header is ticked when its class has at least one teacher line and all of them are ticked.
// `avec` keeps a class without teachers unticked, since `tous` starts true.
void TChoixEquipePedagogique::RecalculerEnTete(Cardinal classe) {
  bool avec = false, tous = true;
  for (const TLigne& l : lignes_)
    if (!l.EnTete && l.Classe == classe) {
      avec = true;
      tous = tous && l.Coche;
    }
  for (TLigne& l : lignes_)
    if (l.EnTete && l.Classe == classe) l.Coche = avec && tous;
}

bool TChoixEquipePedagogique::UneCochee() const {
  return std::any_of(lignes_.begin(), lignes_.end(), [](const TLigne& l) { return l.Coche; });
}

void TChoixEquipePedagogique::CliquerTitre() {
  // One ticked line is enough for the click to clear everything; it ticks all only when nothing is
  // ticked.
  const bool cocher = !UneCochee();
  for (TLigne& l : lignes_) l.Coche = cocher && !(l.EnTete && l.SansProfesseur);
}

void TChoixEquipePedagogique::Cliquer(Integer i) {
  if (i < 0 || i >= Nombre()) return;
  TLigne& l = lignes_[std::size_t(i)];
  if (!l.EnTete) {
    l.Coche = !l.Coche;
    RecalculerEnTete(l.Classe);
    return;
  }
  // A partly ticked class has an unticked header, so the click ticks all its teachers and a second
  // click clears them. The header of a class without teachers stays unticked.
  l.Coche = !l.Coche && !l.SansProfesseur;
  for (TLigne& p : lignes_)
    if (!p.EnTete && p.Classe == l.Classe) p.Coche = l.Coche;
}

void TChoixEquipePedagogique::Valider(TTableEquipes& choisis) const {
  Cardinal classe = 0;
  TTableauIndices* profs = nullptr;
  // The lists are emptied but their classes stay in the table, so a class with no tick left keeps
  // an empty list.
  for (bool encore = choisis.Premier(classe, profs); encore; encore = choisis.Suivant(classe, profs))
    if (profs) profs->Vider();
  for (const TLigne& l : lignes_) {
    if (l.EnTete || !l.Coche) continue;
    TTableauIndices* t = choisis.Objet(l.Classe);
    if (!t) {
      choisis.Definir(l.Classe, std::make_unique<TTableauIndices>(16));
      t = choisis.Objet(l.Classe);
    }
    t->Ajouter(l.Professeur);
  }
}

// --- address fields -----------------------------------------------------------------------

void AjouterAdressesAuCarnet(const std::string& texte, TTableEmailDestinataires& carnet) {
  std::string reste = Trim(texte);
  // The loop ends only because ExtraireAdresse takes what it has read out of `reste`. Empty
  // results and addresses already in the book are skipped.
  while (!reste.empty()) {
    const std::string adresse = TGestionnaireEmail::ExtraireAdresse(reste);
    if (!adresse.empty() && !carnet.Contient(adresse)) carnet.Ajouter("", adresse);
  }
}

void AdressesDuTexte(const std::string& texte, TTableEmailDestinataires& table) {
  table.Vider();
  AjouterAdressesAuCarnet(texte, table);
}

std::string JoindreAdresses(const TTableEmailDestinataires& table) {
  std::string s;
  for (Integer i = 0; i < table.Nombre(); ++i) s += (i ? "; " : "") + table.Email(i);
  return s;
}

// --- the address book list -----------------------------------------------------------------

void TListeCarnetAdresses::Charger(const TTableEmailDestinataires& carnet, const TTableEmailDestinataires& coches) {
  lignes_.clear();
  for (Integer i = 0; i < carnet.Nombre(); ++i) {
    const std::string& email = carnet.Email(i);
    // For a repeated address the first entry wins, with its name. The comparison is exact, so case
    // matters.
    if (std::any_of(lignes_.begin(), lignes_.end(), [&](const TLigne& l) { return l.Email == email; })) continue;
    lignes_.push_back({coches.Contient(email), carnet.Nom(i), email});
  }
  Trier();
}

void TListeCarnetAdresses::DefinirIndex(Integer index) {
  // Any value other than 2 means sorting by name.
  index_ = index == 2 ? 2 : 1;
  Trier();
}

// Sorts without regard to case, the other column settling ties. Line indexes held by a caller may
// point to other lines afterwards.
void TListeCarnetAdresses::Trier() {
  const bool parAdresse = index_ == 2;
  std::stable_sort(lignes_.begin(), lignes_.end(), [parAdresse](const TLigne& a, const TLigne& b) {
    const std::string na = AnsiLowerCase(a.Nom), nb = AnsiLowerCase(b.Nom);
    const std::string ea = AnsiLowerCase(a.Email), eb = AnsiLowerCase(b.Email);
    return parAdresse ? std::tie(ea, na) < std::tie(eb, nb) : std::tie(na, ea) < std::tie(nb, eb);
  });
}

// An identical address is refused under any name. Addresses that differ only in case are refused
// only when the names also match, ignoring case. `sauf` is the line being edited, or -1 to compare
// with all.
bool TListeCarnetAdresses::Doublon(Integer sauf, const std::string& nom, const std::string& email) const {
  for (Integer i = 0; i < Nombre(); ++i) {
    if (i == sauf) continue;
    const TLigne& l = lignes_[std::size_t(i)];
    if (l.Email == email) return true;
    if (AnsiLowerCase(l.Nom) == AnsiLowerCase(nom) && AnsiLowerCase(l.Email) == AnsiLowerCase(email)) return true;
  }
  return false;
}

bool TListeCarnetAdresses::ModifierNom(Integer i, const std::string& nom) {
  if (i < 0 || i >= Nombre()) return false;
  const std::string n = Couper(nom, LongueurNom);
  const TLigne& l = lignes_[std::size_t(i)];
  // Addresses do not change here, so only the pair of name and address needs checking. An empty
  // name is accepted.
  for (Integer k = 0; k < Nombre(); ++k)
    if (k != i && AnsiLowerCase(lignes_[std::size_t(k)].Nom) == AnsiLowerCase(n) &&
        AnsiLowerCase(lignes_[std::size_t(k)].Email) == AnsiLowerCase(l.Email))
      return false;
  lignes_[std::size_t(i)].Nom = n;
  Trier();
  return true;
}

bool TListeCarnetAdresses::ModifierEmail(Integer i, const std::string& email) {
  if (i < 0 || i >= Nombre()) return false;
  const std::string e = Couper(email, LongueurEmail);
  // An unchanged address succeeds at once, with no check and no new sort.
  if (e == lignes_[std::size_t(i)].Email) return true;
  if (e.empty() || Doublon(i, lignes_[std::size_t(i)].Nom, e)) return false;
  lignes_[std::size_t(i)].Email = e;
  Trier();
  return true;
}

bool TListeCarnetAdresses::Ajouter(const std::string& nom, const std::string& email) {
  const std::string n = Couper(nom, LongueurNom), e = Couper(email, LongueurEmail);
  if (e.empty() || Doublon(-1, n, e)) return false;
  // A line added by hand starts ticked.
  lignes_.push_back({true, n, e});
  Trier();
  return true;
}

void TListeCarnetAdresses::Supprimer(Integer i) {
  if (i >= 0 && i < Nombre()) lignes_.erase(lignes_.begin() + i);
}

void TListeCarnetAdresses::Cocher(Integer i) {
  if (i >= 0 && i < Nombre()) lignes_[std::size_t(i)].Coche = !lignes_[std::size_t(i)].Coche;
}

bool TListeCarnetAdresses::ToutesCochees() const {
  // all_of is true on an empty list, hence the first test.
  return !lignes_.empty() && std::all_of(lignes_.begin(), lignes_.end(), [](const TLigne& l) { return l.Coche; });
}

void TListeCarnetAdresses::CliquerTitre() {
  // Unlike the team list, a partly ticked list becomes fully ticked; only a fully ticked one is
  // cleared.
  const bool cocher = !ToutesCochees();
  for (TLigne& l : lignes_) l.Coche = cocher;
}

void TListeCarnetAdresses::Valider(TTableEmailDestinataires& carnet, TTableEmailDestinataires& coches) const {
  // Both tables are rebuilt from the lines, in their displayed order. Deleted lines thus vanish
  // from both, as do earlier ticks for addresses that are not in the list.
  carnet.Vider();
  coches.Vider();
  for (const TLigne& l : lignes_) {
    carnet.Ajouter(l.Nom, l.Email);
    if (l.Coche) coches.Ajouter(l.Nom, l.Email);
  }
}

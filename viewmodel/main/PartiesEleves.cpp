/*
 * Works out which classes, TD parts and options a group of students has, for display and for
 * selection. The display side walks each student's resources, merges them into one row per
 * resource with a count, and orders the rows by four text columns that also carry the layout:
 * filler texts push options and foreign classes down. The selection side intersects the students'
 * TD parts, adds the parts linked to them, and is reached through the hook that
 * InstallerPartiesEleves sets.
 */
#include "viewmodel/main/PartiesEleves.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupPartition.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "platform/Collation.h"
#include "viewmodel/main/InfosEleve.h"
#include "viewmodel/courses/SupSelection.h"

namespace {

// Sorts after every name.
const std::string Bourrage(38, 'z');

// Keeps each sort column to 40 characters at most.
std::string Court(const std::string& t) { return t.substr(0, 40); }

std::string NomPartition(Cardinal partie) {
  TFicheRessource f{};
  return XiCopierFiche(Ressources(), partie, &f) ? LibellePartition(f.Partition) : std::string();
}

// The texts of a part in one of the students' classes, or of another class.
std::array<std::string, 4> TextesPartie(const TLignePartieAffichee& l, bool autreClasse) {
  // Porteur, Ressource and Option must be set on the row before the call. The filler in the
  // partition column puts a class's options after its TD parts; for another class it fills the
  // first column, and the real texts move one column right.
  const std::string classe = Court(NomRessourceNumero(l.Porteur));
  const std::string nom = Court(NomRessourceNumero(l.Ressource));
  const std::string partition = l.Option ? Bourrage : Court(NomPartition(l.Ressource));
  if (autreClasse) return {Bourrage, classe, partition, nom};
  return {classe, partition, nom, ""};
}

// One row per resource: a repeat only raises the count, and the first row's texts are kept. A
// student given twice in the list is therefore counted twice.
void Ajouter(std::vector<TLignePartieAffichee>& lignes, TLignePartieAffichee ligne) {
  for (TLignePartieAffichee& l : lignes)
    if (l.Ressource == ligne.Ressource) {
      ++l.Nombre;
      return;
    }
  ligne.Nombre = 1;
  lignes.push_back(std::move(ligne));
}

}  // namespace

std::vector<TLignePartieAffichee> LignesPartiesAffichees(const std::vector<Cardinal>& eleves) {
  std::vector<TLignePartieAffichee> lignes;
  if (!Ressources() || !Eleves()) return lignes;
  for (Cardinal eleve : eleves) {
    std::vector<Cardinal> classes, td, options;
    // Makes a callback that appends the current resource's number to the given vector, held by
    // reference.
    const auto noter = [](std::vector<Cardinal>& v) {
      return [&v] {
        v.push_back(XiNumeroCourant(Ressources()));
        return false;
      };
    };
    PourChaqueClasseDeEleve(eleve, noter(classes));
    PourChaqueTDDeEleve(eleve, noter(td));
    PourChaqueOptionDeEleve(eleve, noter(options));
    for (Cardinal c : classes) {
      TLignePartieAffichee l;
      l.Ressource = c;
      l.Classe = true;
      l.Textes = {Court(NomRessourceNumero(c)), "", "", ""};
      Ajouter(lignes, l);
    }
    for (const auto* v : {&td, &options})
      for (Cardinal p : *v) {
        TLignePartieAffichee l;
        l.Ressource = p;
        l.Option = v == &options;
        l.Porteur = RessourceDeRattachement(p);
        l.Textes = TextesPartie(l, false);
        Ajouter(lignes, l);
      }
  }
  // The parts whose class none of the students is in go under the separator.
  std::set<Cardinal> classes;
  for (const TLignePartieAffichee& l : lignes)
    if (l.Classe) classes.insert(l.Ressource);
  bool deplace = false;
  for (TLignePartieAffichee& l : lignes)
    if (!l.Classe && !classes.count(l.Porteur)) {
      // The texts were built as if the class were present; they can be corrected only now, once
      // the classes of all the students are known.
      l.Textes = TextesPartie(l, true);
      deplace = true;
    }
  if (deplace) {
    // The separator has the filler alone. Its empty second column sorts it before the displaced
    // parts, which have the same filler followed by their class name, and after the ordinary
    // classes.
    TLignePartieAffichee s;
    s.Classe = true;
    s.Nombre = 1;
    s.Textes = {Bourrage, "", "", ""};
    lignes.push_back(s);
  }
  // The first column that differs decides; rows equal in all four keep the order in which they
  // were met.
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLignePartieAffichee& a, const TLignePartieAffichee& b) {
    for (std::size_t i = 0; i < 4; ++i)
      if (const int c = AnsiCompareText(a.Textes[i], b.Textes[i]); c != 0) return c < 0;
    return false;
  });
  return lignes;
}

// Students with parts {3, 5, 8} and {5, 8, 9} share {5, 8}; a part linked to 5 in the same class
// is then added, even if no student has it. The result is sorted and free of doubles.
std::vector<Cardinal> PartiesTDCommunesDesEleves(const std::vector<Cardinal>& eleves) {
  std::vector<Cardinal> communes;
  if (!Ressources() || !Eleves() || eleves.empty()) return communes;
  TGardePosition garde(UniteRessources);
  for (std::size_t i = 0; i < eleves.size(); ++i) {
    std::vector<Cardinal> td;
    PourChaqueTDDeEleve(eleves[i], [&td] {
      td.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
    // set_intersection needs both sides sorted; its result stays sorted, which the binary_search
    // further down relies on.
    std::sort(td.begin(), td.end());
    // The first student supplies the starting set; an empty set could only stay empty, so the
    // function stops there.
    if (i == 0) {
      communes = std::move(td);
    } else {
      std::vector<Cardinal> reste;
      std::set_intersection(communes.begin(), communes.end(), td.begin(), td.end(), std::back_inserter(reste));
      communes = std::move(reste);
    }
    if (communes.empty()) return communes;
  }
  // The TD parts of their classes linked to one of them.
  std::vector<std::pair<Cardinal, Cardinal>> partiesDeClasse;  // (class, part)
  // The pairs are gathered once, before the loop over the shared parts.
  PourChaqueRessourceDeGenre(GenrePartieTD, [&partiesDeClasse] {
    partiesDeClasse.emplace_back(ClasseDeRessourceCourante(), XiNumeroCourant(Ressources()));
    return false;
  });
  // Linked parts are kept apart so that `communes` is neither changed while it is walked nor
  // unsorted while it is searched. Links are followed one step only, not from a part added here.
  std::vector<Cardinal> liees;
  for (Cardinal p : communes) {
    const Cardinal classe = ClasseDeRessource(p);
    for (const auto& [c, q] : partiesDeClasse)
      if (c == classe && q != p && !std::binary_search(communes.begin(), communes.end(), q) &&
          ExisteLienPartie(p, q))
        liees.push_back(q);
  }
  communes.insert(communes.end(), liees.begin(), liees.end());
  std::sort(communes.begin(), communes.end());
  // A part linked to two shared parts was noted twice.
  communes.erase(std::unique(communes.begin(), communes.end()), communes.end());
  return communes;
}

void InstallerPartiesEleves() {
  // The selection is read anew at each call of the hook, not when it is installed.
  ServicesSelection.PartiesDesElevesSelectionnes = [] {
    TEnsembleNumeros selection;
    LireSelectionListeEleves(selection);
    return PartiesTDCommunesDesEleves(
        NumerosDe(selection));
  };
}

// True when all the students have the resource: a count of 2 for 3 students is partial.
bool LignePartieComplete(const TLignePartieAffichee& ligne, Cardinal nombreEleves) {
  return ligne.Nombre == nombreEleves;
}

TReglagesListeParties ReglagesListeParties(bool consultation, bool droit) {
  // Consultation decides first, and `droit` is then not looked at.
  if (consultation) return {1, false, false};
  return {2, true, droit};
}

// The width does not grow steadily: step 1 or less gives 400, step 2 gives 540, the others 500.
Integer LargeurFicheParties(Integer pas) {
  if (pas <= 1) return 400;
  return pas == 2 ? 540 : 500;
}

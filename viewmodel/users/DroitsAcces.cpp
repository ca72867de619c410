/*
 * Turns the users base and the protection entries of some items into a list of access rows, lets
 * clicks change each row's choice, and converts those choices back into entry deletions and
 * additions. Data runs from LireItemCours and LignesDroitsAcces through PositionnerDrapeaux, which
 * summarises the items as flags, to BasculerLigne and CocheAcces, then ChangementsItem, whose
 * result EcrireDroitsAccesCours writes for a course. Row order is the shared contract: a profile
 * row comes directly before its users, and several functions find a user's profile by walking up
 * or by remembering the last profile row. The flags must be set before states are computed, since
 * EtatAffiche reads nothing else about the items.
 */
#include "viewmodel/users/DroitsAcces.h"

#include <algorithm>
#include <functional>

#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupProtectionCours.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "netlib/Droits.h"
#include "netlib/BaseUtilisateurs.h"
#include "platform/Collation.h"

// The value 0 means no item merged yet, so the first item sets the summary. Items protected,
// protected, unprotected give 2, 2, 3, and 3 absorbs whatever follows.
Byte FusionnerEtatProtection(Byte resume, bool protege) {
  const Byte item = protege ? ResumeTousProteges : ResumeAucunProtege;
  if (resume == 0) return item;
  if (resume == ResumeMixte || resume != item) return ResumeMixte;
  return resume;
}

// Judges the row as if the requested change had been made, which is why the summary is replaced
// first. When an owner is chosen, ownership held today no longer counts as access, because
// ChangementsItem gives the item to the chosen owner.
Byte EtatAffiche(Byte changement, Byte resume, bool proprietaireChoisi, const TDrapeauxDroitAcces& d) {
  const Byte apres = changement == ChangementProteger     ? ResumeTousProteges
                     : changement == ChangementDeproteger ? ResumeAucunProtege
                                                          : resume;
  if (apres == ResumeAucunProtege) return 3;
  // With everything protected after the change, flags from protected and unprotected items weigh
  // the same. A row that owns one item and is not allowed on another gives 3 while no owner is
  // chosen; once one is chosen it gives 2, unless the row is allowed on some other item.
  if (apres == ResumeTousProteges) {
    const bool proprietaire = d.ProprietaireProtege || d.ProprietaireLibre;
    if (!d.NonAutoriseProtege && !d.NonAutoriseLibre && (!proprietaire || !proprietaireChoisi)) return 1;
    if (proprietaire && !proprietaireChoisi) return 3;
    if (d.AutoriseProtege || d.AutoriseLibre) return 3;
    return 2;
  }
  // Reached for a mixed summary or no item at all, and only the protected items' flags decide.
  // With no item the flags are all false, so the result is 1.
  if (!d.NonAutoriseProtege && (!d.ProprietaireProtege || !proprietaireChoisi)) return 1;
  if (!d.ProprietaireProtege && !d.AutoriseProtege) return 2;
  return 3;
}

// The first click reverses what the row shows; later clicks alternate between a grant and
// ChoixAucun. ChoixInchange is never returned, so a clicked row cannot go back to it. With all
// items protected and a row allowed on none, the clicks give 1, 3, 1; with a mixed summary and no
// change asked they give 2, 3, 2.
Byte BasculerEtatLigne(Byte choix, Byte changement, Byte resume, bool proprietaireChoisi, bool creation,
                       const TDrapeauxDroitAcces& d) {
  // A grant covers every item when all will share one protection state; otherwise it is limited to
  // the protected ones.
  const bool large = changement != ChangementAucun || resume == ResumeTousProteges;
  switch (choix) {
    case ChoixInchange:
      if (EtatAffiche(changement, resume, proprietaireChoisi, d) == 2) return large ? ChoixTous : ChoixProteges;
      return creation ? ChoixTous : ChoixAucun;
    case ChoixTous:
    case ChoixProteges: return ChoixAucun;
    default: return large ? ChoixTous : ChoixProteges;
  }
}

void BasculerLigne(std::vector<TLigneDroitAcces>& lignes, int ligne, Byte changement, Byte resume,
                   bool proprietaireChoisi, bool creation, bool protegeCoche) {
  if (!protegeCoche || ligne < 0 || ligne >= int(lignes.size())) return;
  TLigneDroitAcces& l = lignes[ligne];
  l.Choix = BasculerEtatLigne(l.Choix, changement, resume, proprietaireChoisi, creation, l.Drapeaux);
  if (!l.EstUtilisateur) {
    // The users of a profile are the rows up to the next profile row, so this loop depends on the
    // order built by LignesDroitsAcces.
    for (std::size_t i = ligne + 1; i < lignes.size() && lignes[i].EstUtilisateur; ++i) lignes[i].Choix = l.Choix;
    return;
  }
  // Refusing one user must also clear the profile's grant, since a profile entry would still let
  // him in. With profile P and users AAA and BBB all at 1, clicking BBB sets BBB and P to 3 while
  // AAA keeps 1; ChangementsItem then adds an entry for AAA alone. A grant to a user leaves the
  // profile row as it is.
  if (l.Choix != ChoixInchange && l.Choix != ChoixAucun) return;
  for (int i = ligne - 1; i >= 0; --i)
    if (!lignes[i].EstUtilisateur) {
      lignes[i].Choix = l.Choix;
      return;
    }
}

TCocheAcces CocheAcces(const TLigneDroitAcces& l, Byte changement, Byte resume, bool proprietaireChoisi, bool creation,
                       bool estProprietaire) {
  const bool possede = l.Drapeaux.ProprietaireProtege || l.Drapeaux.ProprietaireLibre;
  // In creation mode the flags are not consulted: the tick comes from the choice alone, except
  // that the owner stays green even at ChoixAucun.
  if (creation)
    return l.Choix == ChoixTous || (l.Choix == ChoixAucun && estProprietaire) ? TCocheAcces::Verte
                                                                               : TCocheAcces::Aucune;
  switch (l.Choix) {
    case ChoixInchange: {
      if (estProprietaire) return TCocheAcces::Verte;
      const Byte e = EtatAffiche(changement, resume, proprietaireChoisi, l.Drapeaux);
      return e == 1 ? TCocheAcces::Verte : e == 3 ? TCocheAcces::Grise : TCocheAcces::Aucune;
    }
    case ChoixTous: return TCocheAcces::Verte;
    case ChoixProteges:
      // Green here means access to all the items that are protected, which is full access only
      // while the mix is left as it is.
      return changement != ChangementAucun || resume != ResumeMixte ? TCocheAcces::Grise : TCocheAcces::Verte;
    default:
      if (estProprietaire) return TCocheAcces::Verte;
      // Without a chosen owner each item keeps its own, so a user refused access still holds the
      // items he owns and shows grey.
      return !proprietaireChoisi && possede ? TCocheAcces::Grise : TCocheAcces::Aucune;
  }
}

// --- The rows and flags of the dialog ------------------------------------------------

Byte ResumeProtection(const std::vector<TItemProtege>& items) {
  Byte resume = 0;
  for (const auto& item : items) {
    resume = FusionnerEtatProtection(resume, item.Protege);
    if (resume == ResumeMixte) break;
  }
  return resume;
}

// Items without an owner are ignored, and owners are compared with SameText, keeping the first
// spelling met. Owners "ABC", none, "ABC" therefore propose "ABC".
std::string ProprietairePropose(const std::vector<TItemProtege>& items, const std::string& connecte) {
  std::vector<std::string> proprietaires;
  for (const auto& item : items) {
    if (item.Proprietaire.empty()) continue;
    bool vu = false;
    for (const auto& p : proprietaires) vu = vu || SameText(p, item.Proprietaire);
    if (!vu) proprietaires.push_back(item.Proprietaire);
  }
  if (proprietaires.empty()) return connecte;
  return proprietaires.size() == 1 ? proprietaires[0] : std::string();
}

std::vector<TLigneDroitAcces> LignesDroitsAcces() {
  CreerTablesUtilisateurs();
  std::vector<TLigneDroitAcces> profils, utilisateurs;
  // The walks below move the current record of shared tables, so each position is stacked first
  // and restored afterwards in reverse order.
  XiEmpilerPosition(GroupesUtilisateurs);
  for (bool ok = XiPremier(GroupesUtilisateurs, 0); ok; ok = XiSuivant(GroupesUtilisateurs, 0)) {
    if (GroupesUtilisateurs->Genre != GenreGroupeModification) continue;
    TLigneDroitAcces l;
    l.Profil = GroupesUtilisateurs->Numero;
    l.Nom = GroupesUtilisateurs->Nom.Texte();
    profils.push_back(l);
  }
  XiDepilerPosition(GroupesUtilisateurs);
  XiEmpilerPosition(Utilisateurs);
  XiEmpilerPosition(GroupesUtilisateurs);
  Cardinal position = 0;
  for (bool ok = XiPremier(Utilisateurs, IndexUtilisateurCode); ok; ok = XiSuivant(Utilisateurs, IndexUtilisateurCode)) {
    // Counted before the filters, so it is the place among all users, not among the listed ones.
    // If the second user is skipped, the third still gets 3.
    ++position;
    if (UtilisateurEstInvite() || UtilisateurAdministreBase(NumeroBaseCourante)) continue;
    // On success the user's profile is the current record of GroupesUtilisateurs, which the next
    // lines read.
    if (!ChercherProfilUtilisateurCourantBase(NumeroBaseCourante)) continue;
    if (GroupesUtilisateurs->Genre != GenreGroupeModification) continue;
    TLigneDroitAcces l;
    l.EstUtilisateur = true;
    l.Position = position;
    l.Profil = GroupesUtilisateurs->Numero;
    l.Nom = Utilisateurs->Code.Texte();
    utilisateurs.push_back(l);
  }
  XiDepilerPosition(GroupesUtilisateurs);
  XiDepilerPosition(Utilisateurs);
  // Index 1 of the rows: (profile number, position), the profile row first.
  std::sort(profils.begin(), profils.end(), [](const auto& a, const auto& b) { return a.Profil < b.Profil; });
  std::vector<TLigneDroitAcces> lignes;
  for (const auto& p : profils) {
    lignes.push_back(p);
    for (const auto& u : utilisateurs)
      if (u.Profil == p.Profil) lignes.push_back(u);
  }
  return lignes;
}

// Flags are reset first, so the function can be run again with other items. Each item sets exactly
// one flag per row, and a flag only says that at least one such item exists.
void PositionnerDrapeaux(std::vector<TLigneDroitAcces>& lignes, const std::vector<TItemProtege>& items) {
  for (auto& l : lignes) {
    l.Drapeaux = {};
    std::string profil;
    // Entries name profiles by text while user rows carry only a number, so the name is taken from
    // the matching profile row.
    for (const auto& p : lignes)
      if (!p.EstUtilisateur && p.Profil == l.Profil) profil = p.Nom;
    for (const auto& item : items) {
      auto liste = [&](Byte genre, const std::string& nom) {
        for (const auto& e : item.Entrees)
          if (e.first == genre && SameText(e.second, nom)) return true;
        return false;
      };
      const bool proprietaire = l.EstUtilisateur && SameText(item.Proprietaire, l.Nom);
      if (proprietaire) {
        (item.Protege ? l.Drapeaux.ProprietaireProtege : l.Drapeaux.ProprietaireLibre) = true;
        // Ownership takes precedence: an owned item must not also count as allowed or not allowed.
        continue;
      }
      // A user is allowed by his own entry or by his profile's, whereas a profile row looks only
      // at profile entries.
      const bool autorise = l.EstUtilisateur ? liste(EntreeUtilisateur, l.Nom) || liste(EntreeProfil, profil)
                                             : liste(EntreeProfil, l.Nom);
      if (item.Protege)
        (autorise ? l.Drapeaux.AutoriseProtege : l.Drapeaux.NonAutoriseProtege) = true;
      else
        (autorise ? l.Drapeaux.AutoriseLibre : l.Drapeaux.NonAutoriseLibre) = true;
    }
  }
}

// Works on one item without writing anything. The final protection and owner are settled first,
// because the row walk depends on both.
TChangementItem ChangementsItem(const TItemProtege& item, const std::vector<TLigneDroitAcces>& lignes,
                                Byte changement, const std::string& proprietaireChoisi) {
  TChangementItem r;
  r.Protege = item.Protege;
  r.Proprietaire = proprietaireChoisi.empty() ? item.Proprietaire : proprietaireChoisi;
  if (changement != ChangementAucun || !SameText(r.Proprietaire, item.Proprietaire)) {
    r.ModifierProtection = true;
    if (changement == ChangementProteger) r.Protege = true;
    if (changement == ChangementDeproteger) r.Protege = false;
    if (r.Protege && r.Proprietaire.empty()) r.Proprietaire = CodeSuperviseur;
  }
  auto liste = [&](Byte genre, const std::string& nom) {
    for (const auto& e : item.Entrees)
      if (e.first == genre && SameText(e.second, nom)) return true;
    return false;
  };
  // Carries the profile row's decision to the user rows that follow it, so the rows must arrive
  // grouped by profile.
  Byte effectifProfil = ChoixInchange;
  for (const auto& l : lignes) {
    if (!l.EstUtilisateur) {
      // ChoixProteges becomes a full grant on an item that ends up protected; on an unprotected
      // one it neither adds nor deletes an entry.
      effectifProfil = l.Choix == ChoixProteges && r.Protege ? ChoixTous : l.Choix;
      const bool liste0 = liste(EntreeProfil, l.Nom);
      if (liste0 && l.Choix == ChoixAucun) r.Suppressions.emplace_back(EntreeProfil, l.Nom);
      if (!liste0 && effectifProfil == ChoixTous) r.Ajouts.emplace_back(EntreeProfil, l.Nom);
      continue;
    }
    const bool proprietaire = SameText(r.Proprietaire, l.Nom);
    if (liste(EntreeUtilisateur, l.Nom)) {
      // A personal entry goes when access is refused, when the user becomes the owner, or when his
      // profile is granted the item, since the last two make it redundant.
      if (l.Choix == ChoixAucun || proprietaire || effectifProfil == ChoixTous)
        r.Suppressions.emplace_back(EntreeUtilisateur, l.Nom);
    } else if ((l.Choix == ChoixTous || (l.Choix == ChoixProteges && r.Protege)) && !proprietaire &&
               effectifProfil != ChoixTous) {
      r.Ajouts.emplace_back(EntreeUtilisateur, l.Nom);
    }
  }
  return r;
}

// --- The dialog's handlers without widgets ----------------------------------------------

void DecocherTousLesUtilisateursEtGroupes(std::vector<TLigneDroitAcces>& lignes) {
  for (auto& l : lignes) l.Choix = ChoixAucun;
}

// Refusing everyone first makes the simulated click predictable: from ChoixAucun,
// BasculerEtatLigne can only grant.
void CocherToutLesUtilisateursDuGroupe(std::vector<TLigneDroitAcces>& lignes, const std::string& proprietaire,
                                       Byte changement, Byte resume, bool creation) {
  DecocherTousLesUtilisateursEtGroupes(lignes);
  if (proprietaire.empty()) return;
  for (int i = 0; i < int(lignes.size()); ++i) {
    if (!lignes[i].EstUtilisateur || !SameText(lignes[i].Nom, proprietaire)) continue;
    for (int p = i - 1; p >= 0; --p)
      if (!lignes[p].EstUtilisateur) {
        BasculerLigne(lignes, p, changement, resume, true, creation, true);
        return;
      }
    return;
  }
}

bool ModificationDemandee(const std::vector<TLigneDroitAcces>& lignes, Byte changement,
                          const std::string& proprietaireChoisi, const std::string& proprietairePropose) {
  if (changement != ChangementAucun || proprietaireChoisi != proprietairePropose) return true;
  // A row clicked twice still counts as a change, because clicks never bring back ChoixInchange.
  return std::any_of(lignes.begin(), lignes.end(), [](const auto& l) { return l.Choix != ChoixInchange; });
}

// Asking for the state the items already have is no change. Ticking the box over a mixed summary
// asks to protect all, and over an all protected one asks nothing.
Byte ChangementDemande(Byte etatCase, Byte resume) {
  switch (etatCase) {
    case 0: return resume == ResumeAucunProtege ? ChangementAucun : ChangementDeproteger;
    case 1: return resume == ResumeTousProteges ? ChangementAucun : ChangementProteger;
    default: return ChangementAucun;
  }
}

bool LignesVisibles(Byte changement, Byte resume) {
  return changement != ChangementDeproteger && !(changement == ChangementAucun && resume == ResumeAucunProtege);
}

// --- The courses being created ----------------------------------------------------------

TModifierDroitsCreationCoursHook ModifierDroitsCreationCoursHook{[](TDroitsCreationCours&) { return false; }};

// The course already exists with its protection set, so no change of protection is passed; only
// the owner and the entries can differ. As the item is protected, rows at ChoixProteges are
// granted like those at ChoixTous.
bool AppliquerDroitsCreationCours(Cardinal cours, const TDroitsCreationCours& droits, const std::string& createur) {
  TItemProtege item;
  if (!LireItemCours(cours, item) || !item.Protege) return false;
  const std::string proprietaire =
      droits.ProprietaireCreationCours.empty() ? createur : droits.ProprietaireCreationCours;
  return EcrireDroitsAccesCours(cours, ChangementsItem(item, droits.DroitsCreationCours, ChangementAucun, proprietaire));
}

// --- Reading and writing an item ---------------------------------------------------------

namespace {

// The protection entries of the course: each current in turn, until the
// routine answers true.
bool PourChaqueEntreeCours(Cardinal cours, const std::function<bool()>& routine) {
  if (!ProtectionsCours()) return false;
  return UniteProtectionsCours.PourChaqueDepuis(
      IndexProtectionsCours::Entree,
      [cours] {
        // Type 0 with an empty name starts the walk at the course's first entry, and the next
        // condition ends it as soon as another course's entry is reached.
        ProtectionsCours()->Cours = cours;
        ProtectionsCours()->TypeEntree = 0;
        ProtectionsCours()->Nom[0] = 0;
      },
      [cours] { return ProtectionsCours()->Cours == cours; }, routine);
}

bool MemeEntree(Byte type, const Byte* nom, const std::pair<Byte, std::string>& e) {
  return type == e.first && LireChaineCourte(nom, 32) == e.second;
}

}  // namespace

bool LireItemCours(Cardinal cours, TItemProtege& item) {
  if (!TableCours()) return false;
  TGardeCours garde;
  if (!LireCours(cours)) return false;
  // Cleared only once the course has been read, so a failed call leaves the caller's item
  // untouched.
  item = {};
  item.Protege = TableCours()->Protege != 0;
  item.Proprietaire = LireChaineCourte(TableCours()->Proprietaire, 3);
  PourChaqueEntreeCours(cours, [&item] {
    item.Entrees.emplace_back(ProtectionsCours()->TypeEntree, LireChaineCourte(ProtectionsCours()->Nom, 32));
    // Answering false keeps the walk going to the last entry.
    return false;
  });
  return true;
}

bool EcrireDroitsAccesCours(Cardinal cours, const TChangementItem& c) {
  if (!TableCours()) return false;
  TGardeCours garde;
  // The right to change is checked against the owner stored now, so this must come before
  // ModifierDroitsAccesCours replaces that owner.
  if (!LireCours(cours) || !ProtectionModifiablePar(LireChaineCourte(TableCours()->Proprietaire, 3))) return false;
  // A refusal here returns before any entry is touched, so the entries stay in step with the flag
  // and owner.
  if (c.ModifierProtection && !ModifierDroitsAccesCours(c.Protege, c.Proprietaire)) return false;
  if (!ProtectionsCours()) return true;
  for (const auto& e : c.Suppressions)
    PourChaqueEntreeCours(cours, [&e] {
      if (MemeEntree(ProtectionsCours()->TypeEntree, ProtectionsCours()->Nom, e)) SupprimerProtectionCoursCourante();
      return false;
    });
  for (const auto& e : c.Ajouts) AjouterProtectionCours(cours, e.first, e.second);
  return true;
}

/*
 * Student edits go through one path: a field, date, flag or reference setter hands its write to
 * SurEleve, which checks the student and the right, makes the record current, runs the write and
 * puts the position back. The writes take no student number, so they depend on that current
 * record. The combos rest on one rule: an item's index is the record's position in the index
 * IndexDeListe picks, so filling, reading and writing a combo must go through it alike. The list
 * editor checks a label before touching any position. The schooling rows and their heights are
 * computed without writing.
 */
#include "viewmodel/main/InfosEleve.h"

#include <algorithm>
#include <tuple>

#include "data/courses/SupPartition.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/main/IdentiteProfesseur.h"

// The single definition of the hooks the header declares extern.
TServicesInfosEleve ServicesInfosEleve;

namespace {

// Trims spaces only, not tabs. For a text of blanks the first erase empties it; the second then
// finds nothing, and npos + 1 wraps to 0, which erases from the start of an empty string.
std::string Rogner(std::string t) {
  t.erase(0, t.find_first_not_of(' '));
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

// Runs a change on the student made current, the students' position kept.
template <typename F>
TIssueEleve SurEleve(Cardinal eleve, F&& ecrire) {
  // A missing table or student is told as Echec before the right is looked at, so Refuse means
  // that the student does exist.
  if (!Eleves() || eleve == 0 || !ExisteEleve(eleve)) return TIssueEleve::Echec;
  if (!EleveModifiable()) return TIssueEleve::Refuse;
  // XiLire moves the table's current record, so the position is saved first and restored whether
  // or not the read and the write succeed. The && keeps the write from running on whichever record
  // was current when the read fails.
  SauverPositionEleve();
  const bool ecrit = XiLire(Eleves(), eleve) && ecrire();
  RestaurerPositionEleve();
  return ecrit ? TIssueEleve::Modifie : TIssueEleve::Echec;
}

// Another student holds this national number.
bool NumeroNationalPris(Cardinal eleve, const std::string& numero) {
  // An empty number is never taken, so several students may go without one.
  if (numero.empty()) return false;
  const Cardinal n = XiNombreFiches(Eleves());
  // Positions count from 1 to the number of records inclusive. The scan goes through the whole
  // index and stops at the first match.
  for (Cardinal position = 1; position <= n; ++position) {
    const Cardinal autre = XiFicheALaPosition(Eleves(), position, IndexEleves::NumeroNational);
    TFicheEleve f{};
    // The student's own record is passed over, otherwise its own number would count as taken.
    if (autre != 0 && autre != eleve && XiCopierFiche(Eleves(), autre, &f) &&
        LireChaineCourte(f.NumeroNational, 16) == numero)
      return true;
  }
  return false;
}

// Writes to the current student, so it must run inside SurEleve. The text arrives already cut, and
// trimmed for the surname.
bool Ecrire(TChampEleve champ, const std::string& t) {
  switch (champ) {
    case TChampEleve::Nom:
      return ModifierNomEleve(t);
    case TChampEleve::NomJeuneFille:
      return ModifierNomJFEleve(t);
    case TChampEleve::Prenoms:
      return ModifierPrenomEleve(t);
    case TChampEleve::NumeroNational:
      return ModifierNumeroNationalEleve(t);
    case TChampEleve::Email:
      return ModifierEmailEleve(t);
    case TChampEleve::Adresse1:
      return ModifierAdresse1Eleve(t);
    case TChampEleve::Adresse2:
      return ModifierAdresse2Eleve(t);
    case TChampEleve::CodePostal:
      return ModifierCodePostalEleve(t);
    case TChampEleve::Telephone:
      return ModifierTelFixeEleve(t);
    case TChampEleve::TelephonePortable:
      return ModifierTelPortableEleve(t);
    case TChampEleve::Cursus:
      return ModifierCursusEleve(t);
  }
  return false;
}

// Birth place and town share the places table: a place added or renamed through one list shows in
// the other.
void* TableReference(TListeReference liste) {
  switch (liste) {
    case TListeReference::LieuNaissance:
    case TListeReference::Ville:
      return Lieux();
    case TListeReference::Nationalite:
      return Pays();
    case TListeReference::Modalite:
      return Modalites();
  }
  return nullptr;
}

// The order that gives combo items their numbers. Changing it for one list changes what an index
// means in TextesReference, IndexReferenceEleve and ModifierReferenceEleve together.
Integer IndexDeListe(TListeReference liste) {
  switch (liste) {
    case TListeReference::Nationalite:
      return IndexPays::Nationalite;
    case TListeReference::Modalite:
      return IndexModalites::Libelle;
    default:
      return IndexLieux::Libelle;
  }
}

// The text shown in the combo, and also the one VerifierLibelle compares for doubles: for
// countries that is the nationality. An admission mode that cannot be read gives an empty text.
std::string TexteFiche(TListeReference liste, Cardinal fiche) {
  switch (liste) {
    case TListeReference::Nationalite:
      return NationalitePays(fiche);
    case TListeReference::Modalite: {
      TFicheModalite m{};
      return XiCopierFiche(Modalites(), fiche, &m) ? LireChaineCourte(m.Libelle, 60) : std::string();
    }
    default:
      return LibelleLieu(fiche);
  }
}

// Reads the same student field that EcrireReference writes; the two switches must stay in step.
Cardinal FicheDeEleve(const TFicheEleve& f, TListeReference liste) {
  switch (liste) {
    case TListeReference::LieuNaissance:
      return f.LieuNaissance;
    case TListeReference::Ville:
      return f.Ville;
    case TListeReference::Nationalite:
      return f.Pays;
    case TListeReference::Modalite:
      return f.ModaliteAdmission;
  }
  return 0;
}

// Like Ecrire, acts on the current student. A record number of 0 stores none.
bool EcrireReference(TListeReference liste, Cardinal fiche) {
  switch (liste) {
    case TListeReference::LieuNaissance:
      return ModifierLieuNaissanceEleve(fiche);
    case TListeReference::Ville:
      return ModifierVilleEleve(fiche);
    case TListeReference::Nationalite:
      return ModifierPaysEleve(fiche);
    case TListeReference::Modalite:
      return ModifierModaliteAdmissionEleve(fiche);
  }
  return false;
}

// Position in the partition-and-name order, used as a sort key by LignesScolarite.
Cardinal PositionRessource(Cardinal ressource) {
  return XiPositionDeFiche(Ressources(), ressource, IndexRessources::PartitionNom);
}

}  // namespace

void LireSelectionListeEleves(TypeTableIndices& selection) {
  IAffichageListe* liste = InfosListes[TypeListeEleves].Liste;
  if (liste && liste->Liste()) {
    liste->LireSelection(selection);
    return;
  }
  // Without a live control the kept selection is copied number by number into the emptied table,
  // through the sorted insertion.
  TableIndVider(selection);
  const TypeTableIndices& gardee = InfosListes[TypeListeEleves].Selection;
  for (Cardinal i = 0; i < gardee.NombreElements; ++i) TableIndInsererTrie(gardee.Elements[i], selection);
}

// Keeps the smallest index position met. With students at positions 12, 0 and 5 the third is
// returned: position 0 marks a student not found in the index and is skipped. If none is found the
// result is 0.
Cardinal PremierEleveSelectionne(const TypeTableIndices& selection) {
  if (!Eleves()) return 0;
  Cardinal premier = 0, meilleure = 0;
  for (Cardinal i = 0; i < selection.NombreElements; ++i) {
    const Cardinal p = XiPositionDeFiche(Eleves(), selection.Elements[i], IndexEleves::NomPrenomDate);
    if (p != 0 && (meilleure == 0 || p < meilleure)) {
      meilleure = p;
      premier = selection.Elements[i];
    }
  }
  return premier;
}

bool EleveModifiable() { return ModeTravail != ModeConsultation && DroitModifierEleve(); }

// Limits what may be typed, which can be less than what is stored: a national number takes 13
// characters while the record is read up to 16. The default covers the three name fields.
Integer LongueurChampEleve(TChampEleve champ) {
  switch (champ) {
    case TChampEleve::NumeroNational:
      return 13;
    case TChampEleve::Email:
    case TChampEleve::Adresse1:
    case TChampEleve::Adresse2:
    case TChampEleve::Cursus:
      return 60;
    case TChampEleve::CodePostal:
      return 5;
    case TChampEleve::Telephone:
    case TChampEleve::TelephonePortable:
      return 20;
    default:
      return 25;
  }
}

// The lengths here are those read from the record's short strings. ModifierChampEleve compares
// against this result to recognise an unchanged entry.
std::string ValeurChampEleve(Cardinal eleve, TChampEleve champ) {
  TFicheEleve f{};
  if (!Eleves() || eleve == 0 || !XiCopierFiche(Eleves(), eleve, &f)) return {};
  switch (champ) {
    case TChampEleve::Nom:
      return LireChaineCourte(f.Nom, 25);
    case TChampEleve::NomJeuneFille:
      return LireChaineCourte(f.NomJeuneFille, 25);
    case TChampEleve::Prenoms:
      return LireChaineCourte(f.Prenom, 25);
    case TChampEleve::NumeroNational:
      return LireChaineCourte(f.NumeroNational, 16);
    case TChampEleve::Email:
      return LireChaineCourte(f.EMail, 60);
    case TChampEleve::Adresse1:
      return LireChaineCourte(f.Adresse1, 60);
    case TChampEleve::Adresse2:
      return LireChaineCourte(f.Adresse2, 60);
    case TChampEleve::CodePostal:
      return LireChaineCourte(f.CodePostal, 5);
    case TChampEleve::Telephone:
      return LireChaineCourte(f.Fixe, 20);
    case TChampEleve::TelephonePortable:
      return LireChaineCourte(f.Portable, 20);
    case TChampEleve::Cursus:
      return LireChaineCourte(f.Cursus, 60);
  }
  return {};
}

TIssueEleve ModifierChampEleve(Cardinal eleve, TChampEleve champ, const std::string& texte) {
  // The cut comes before the trim, so leading blanks in a surname use up part of its 25
  // characters.
  std::string t = texte.substr(0, std::size_t(LongueurChampEleve(champ)));
  if (champ == TChampEleve::Nom) {
    t = Rogner(t);
    if (t.empty()) return TIssueEleve::Ignore;
  }
  // An unchanged value is reported as Modifie before the right or the national number is checked,
  // so leaving a field untouched gives no message even in consultation.
  if (Eleves() && ExisteEleve(eleve) && t == ValeurChampEleve(eleve, champ)) return TIssueEleve::Modifie;
  // The right is tested here too, so that a user who may not change students gets Refuse from
  // SurEleve and not NumeroPris; it also spares the scan of all students.
  if (champ == TChampEleve::NumeroNational && Eleves() && EleveModifiable() && NumeroNationalPris(eleve, t))
    return TIssueEleve::NumeroPris;
  return SurEleve(eleve, [&] { return Ecrire(champ, t); });
}

// Shares the teacher frame's rule for a birth date, so the day of `aujourdhui` becomes 0 before it
// is written.
TIssueEleve ModifierDateNaissanceEleveNumero(Cardinal eleve, double saisie, double aujourdhui) {
  const double date = DateNaissanceSaisie(saisie, aujourdhui);
  return SurEleve(eleve, [&] { return ModifierDateEleve(date); });
}

TIssueEleve ModifierSexeEleveNumero(Cardinal eleve, Byte sexe) {
  return SurEleve(eleve, [&] { return ModifierSexeEleve(sexe); });
}

TIssueEleve ModifierRedoublantEleveNumero(Cardinal eleve, bool redoublant) {
  return SurEleve(eleve, [&] { return ModifierRedoublantEleve(redoublant); });
}

// Echec and Refuse show the same message; NumeroPris has its own, and the default leaves Modifie
// and Ignore silent.
const char* CleIssueEleve(TIssueEleve issue) {
  switch (issue) {
    case TIssueEleve::Echec:
    case TIssueEleve::Refuse:
      return Q_CLE_TRADUCTION("EcrAffInfosEleveIdentEleveExisteDeja");
    case TIssueEleve::NumeroPris:
      return Q_CLE_TRADUCTION("EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja");
    default:
      return nullptr;
  }
}

std::vector<std::string> TextesReference(TListeReference liste) {
  // The empty item comes first, which moves the record at position 1 to item 1 and makes item and
  // position agree.
  std::vector<std::string> textes{""};
  void* table = TableReference(liste);
  if (!table) return textes;
  const Cardinal n = XiNombreFiches(table);
  for (Cardinal position = 1; position <= n; ++position)
    if (const Cardinal f = XiFicheALaPosition(table, position, IndexDeListe(liste)))
      textes.push_back(TexteFiche(liste, f));
  return textes;
}

Integer IndexReferenceEleve(Cardinal eleve, TListeReference liste) {
  TFicheEleve f{};
  void* table = TableReference(liste);
  if (!table || !Eleves() || eleve == 0 || !XiCopierFiche(Eleves(), eleve, &f)) return 0;
  const Cardinal fiche = FicheDeEleve(f, liste);
  // The position serves directly as the item, since item 0 is the empty one.
  return fiche == 0 ? 0 : Integer(XiPositionDeFiche(table, fiche, IndexDeListe(liste)));
}

TIssueEleve ModifierReferenceEleve(Cardinal eleve, TListeReference liste, Integer index) {
  void* table = TableReference(liste);
  // The reverse of IndexReferenceEleve: item 3 gives the record at position 3, while item 0 or a
  // negative index gives record 0, which clears the student's reference.
  const Cardinal fiche =
      table && index > 0 ? XiFicheALaPosition(table, Cardinal(index), IndexDeListe(liste)) : Cardinal(0);
  return AffecterReferenceEleve(eleve, liste, fiche);
}

TIssueEleve AffecterReferenceEleve(Cardinal eleve, TListeReference liste, Cardinal fiche) {
  return SurEleve(eleve, [&] { return EcrireReference(liste, fiche); });
}

// --- the reference list's editor ------------------------------------------------------------

namespace {

// Admission modes take 60 characters, the length TexteFiche reads them with; places and
// nationalities take 30.
Integer LongueurLibelle(TListeReference liste) { return liste == TListeReference::Modalite ? 60 : 30; }

// Each table keeps its own saved position, so this and RestaurerPosition must be called as a pair
// with the same list.
void SauverPosition(TListeReference liste) {
  switch (liste) {
    case TListeReference::Nationalite:
      return SauverPositionPays();
    case TListeReference::Modalite:
      return SauverPositionModalite();
    default:
      return SauverPositionLieu();
  }
}

void RestaurerPosition(TListeReference liste) {
  switch (liste) {
    case TListeReference::Nationalite:
      return RestaurerPositionPays();
    case TListeReference::Modalite:
      return RestaurerPositionModalite();
    default:
      return RestaurerPositionLieu();
  }
}

// The label trimmed and cut to its length; Vide, Doublon (another record
// than `fiche` holds it) or Refuse, else Fait.
TIssueReference VerifierLibelle(TListeReference liste, Cardinal fiche, std::string& libelle) {
  libelle = Rogner(libelle);
  // Trimmed again after the cut, which may fall just behind a space: a place label whose 30th
  // character is a space ends up with 29 or fewer.
  if (libelle.size() > std::size_t(LongueurLibelle(liste))) libelle = Rogner(libelle.substr(0, LongueurLibelle(liste)));
  if (libelle.empty()) return TIssueReference::Vide;
  if (!TableReference(liste)) return TIssueReference::Echec;
  // The comparison is exact, so labels differing only in case are not doubles. An added element
  // passes 0, which no listed element has, and is thus compared with all of them; a renamed one
  // may keep its own label.
  for (const TElementReference& e : ElementsReference(liste))
    if (e.Fiche != fiche && e.Texte == libelle) return TIssueReference::Doublon;
  // The right comes last: an empty or double label is reported as such even to a user who may not
  // change anything.
  if (!EleveModifiable()) return TIssueReference::Refuse;
  return TIssueReference::Fait;
}

}  // namespace

std::vector<TElementReference> ElementsReference(TListeReference liste) {
  std::vector<TElementReference> elements;
  void* table = TableReference(liste);
  if (!table) return elements;
  const Cardinal n = XiNombreFiches(table);
  for (Cardinal position = 1; position <= n; ++position)
    if (const Cardinal f = XiFicheALaPosition(table, position, IndexDeListe(liste)))
      elements.push_back({f, TexteFiche(liste, f)});
  return elements;
}

// `fiche` is reset at once, so it holds 0 on every refusal or failure.
TIssueReference AjouterElementReference(TListeReference liste, const std::string& libelle, Cardinal& fiche) {
  fiche = 0;
  std::string texte = libelle;
  if (const TIssueReference issue = VerifierLibelle(liste, 0, texte); issue != TIssueReference::Fait) return issue;
  SauverPosition(liste);
  bool cree = false;
  switch (liste) {
    case TListeReference::Nationalite:
      cree = CreerPays(texte, texte, "");
      break;
    case TListeReference::Modalite:
      cree = CreerModalite(texte);
      break;
    default:
      cree = CreerLieu(texte);
      break;
  }
  // The new record is the current one only until the position is restored, so its number has to be
  // taken before.
  if (cree) fiche = XiNumeroCourant(TableReference(liste));
  RestaurerPosition(liste);
  return cree && fiche != 0 ? TIssueReference::Fait : TIssueReference::Echec;
}

TIssueReference RenommerElementReference(TListeReference liste, Cardinal fiche, const std::string& libelle) {
  std::string texte = libelle;
  if (const TIssueReference issue = VerifierLibelle(liste, fiche, texte); issue != TIssueReference::Fait) return issue;
  void* table = TableReference(liste);
  if (fiche == 0) return TIssueReference::Echec;
  SauverPosition(liste);
  // The rename writes to the current record, hence the read first; a record that is gone gives
  // Echec with the position still restored.
  bool ecrit = XiLire(table, fiche);
  if (ecrit) {
    switch (liste) {
      case TListeReference::Nationalite:
        // The list shows nationalities, so that is the text a rename writes.
        ecrit = ModifierNationalitePays(texte);
        break;
      case TListeReference::Modalite:
        ecrit = ModifierNomModalite(texte);
        break;
      default:
        ecrit = ModifierLibelleLieu(texte);
        break;
    }
  }
  RestaurerPosition(liste);
  return ecrit ? TIssueReference::Fait : TIssueReference::Echec;
}

const char* CleIssueReference(TIssueReference issue) {
  switch (issue) {
    case TIssueReference::Vide:
      return Q_CLE_TRADUCTION("EcrLstEditionLibelleVide");
    case TIssueReference::Doublon:
      return Q_CLE_TRADUCTION("EcrLstEditionLibelleExistant");
    case TIssueReference::Refuse:
      return Q_CLE_TRADUCTION("EcrLstEditionModificationInterdite");
    case TIssueReference::Echec:
      return Q_CLE_TRADUCTION("EcrLstEditionEchec");
    default:
      return nullptr;
  }
}

// Collects the student's parts, finds the class of each, then sorts by class position and part
// position. A class at 7 with parts at 12 and 9 gives the keys (7,0), (7,9), (7,12): the class
// row, then its parts in order.
std::vector<TLigneScolarite> LignesScolarite(Cardinal eleve, bool options) {
  std::vector<TLigneScolarite> lignes;
  if (!Eleves() || !Ressources() || eleve == 0) return lignes;
  std::vector<Cardinal> parties;
  // Only the numbers are noted during the walk; classes and positions are looked up once it is
  // over.
  const auto noter = [&] {
    parties.push_back(XiNumeroCourant(Ressources()));
    return false;
  };
  if (options)
    PourChaqueOptionDeEleve(eleve, noter);
  else
    PourChaqueTDDeEleve(eleve, noter);
  // (class position, part position) -> row; the class row's part position is 0.
  std::vector<std::tuple<Cardinal, Cardinal, TLigneScolarite>> cles;
  for (Cardinal partie : parties) {
    const Cardinal classe = RessourceDeRattachement(partie);
    // A part without a class, or attached to itself, has no class row to stand under and is left
    // out.
    if (classe == 0 || classe == partie) continue;
    const Cardinal pc = PositionRessource(classe);
    // The class row is added with the first of its parts only; a class in which the student has no
    // such part gets no row.
    if (std::none_of(cles.begin(), cles.end(), [&](const auto& c) { return std::get<2>(c).Ressource == classe; }))
      cles.emplace_back(pc, 0, TLigneScolarite{GenreDeRessource(classe), classe});
    cles.emplace_back(pc, PositionRessource(partie), TLigneScolarite{GenreDeRessource(partie), partie});
  }
  std::sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
  });
  for (const auto& c : cles) lignes.push_back(std::get<2>(c));
  return lignes;
}

std::string TexteLigneScolarite(const TLigneScolarite& ligne) {
  const std::string nom = NomRessourceNumero(ligne.Ressource);
  if (ligne.Genre == GenreClasse) return nom;
  if (ligne.Genre == GenrePartieTD) {
    TFicheRessource f{};
    // A part whose record cannot be read falls back to partition 0.
    const Integer partition = XiCopierFiche(Ressources(), ligne.Ressource, &f) ? f.Partition : 0;
    return "  <" + LibellePartition(partition) + "> " + nom;
  }
  return "  " + nom;
}

// Both lists get the height of the one needing more, between four rows and what the panel leaves.
// With h 17, top 20, panel 400, groups 80 and 60, year top 10, and 10 parts against 3 options of
// height 17: v is 205, the lists want 181, are capped at 155, and the group is 205.
THauteursScolarite CalculerHauteurListes(Integer h, Integer hautListe, Integer hauteurPanel, Integer hauteurFormation,
                                         Integer hauteurAdmission, Integer hautAnnee, Integer lignesParties,
                                         Integer hauteurLigneOptions, Integer lignesOptions) {
  // The first term is the group's height for four rows, so the cap taken from v below cannot fall
  // under the four-row minimum.
  Integer v = std::max(4 * h + hautListe + 34, hauteurPanel - hauteurFormation - hauteurAdmission - hautAnnee - 45);
  // Each row counts one extra pixel, and each list one more.
  Integer l = std::max((h + 1) * lignesParties + 1, (hauteurLigneOptions + 1) * lignesOptions + 1);
  l = std::min(l, v - hautListe - 30);
  // Short lists are raised to four rows: in the example above with 2 parts and 1 option, 37
  // becomes 72 and the group shrinks to 122.
  if (l < 4 * h + 4) {
    l = 4 * h + 4;
    v = hautListe + 4 * h + 34;
  }
  return {l, std::min(l + hautListe + 30, v)};
}

Integer LargeurFicheInfosEleve(Integer pas) { return pas <= 1 ? 400 : 510; }

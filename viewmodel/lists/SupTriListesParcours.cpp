// The walks that write the resource lists' keys into their relation lines.
#include <cmath>
#include <optional>
#include <vector>

#include "data/courses/SupControleCFA.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/Sites.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupStatuts.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/SupTriListes_p.h"

// The hooks the walks call for what they do not compute themselves: ValeurTri for a criterion's
// value, AffichageTauxOccupationActif and MinutesPeriode for the occupation criteria.
TServicesTriListes ServicesTriListes;

namespace {

using F = TFicheRelationRessource;
using I = IndexRessources;

// What a row's values are read from: the resource current in the
// resources table.
struct TContexte {
  Integer nombre = 0;  // records of the resources table
  Integer rangNom = 0;
  // Null except while rooms are sorted on criterion 4. The object belongs to CalculerClesSalles
  // and lives as long as its walk.
  const TRangsLibellesLongs* libelles = nullptr;  // rooms sorted on their long label
};

Integer Position(Cardinal numero, Integer index) {
  return Integer(XiPositionDeFiche(Ressources(), numero, index));
}

bool Vide(const Byte* champ, Integer maximum) { return LireChaineCourte(champ, maximum).empty(); }

// The value of a criterion the walk does not compute itself, else the name
// position.
Integer ValeurDeService(Byte genre, Byte critere, Cardinal ressource, Integer rangNom) {
  // Starts at the name position, and the refusal path returns that position again, so whatever a
  // refusing hook wrote into valeur is dropped.
  Integer valeur = rangNom;
  if (ServicesTriListes.ValeurTri(genre, critere, ressource, valeur)) return valeur;
  return rangNom;
}

// The criteria read from the apprentice-centre counters of the teacher.
bool CritereQuota(Byte critere) { return critere == 10 || critere == 13 || critere == 14 || critere == 47; }
// Must agree with the cases of ValeurCompteurProfesseur: a number accepted here without a case
// there would give every teacher the key 0.
bool CritereCompteur(Byte critere) {
  return CritereQuota(critere) || (critere >= 17 && critere <= 43) || (critere >= 56 && critere <= 59);
}

// The existence flag is dropped, so a resource without a visibility record counts the same as one
// whose value is 0.
Integer VisibiliteTri() {
  bool existe = false;
  return tri_listes::VisibiliteCourante(existe);
}

// Expects the teacher to be current already (AllerA does it). r refers to the table's buffer, not
// to a copy, so it shows whichever record was read last.
Integer ValeurProfesseur(Byte critere, Cardinal numero, const TContexte& c) {
  const TFicheRessource& r = *Ressources();
  if (CritereCompteur(critere)) {
    // The counters are those of this teacher; their computation may move
    // the resources table. Without the apprentice-centre management there
    // are no counters (every teacher alike, in name order), only quotas.
    const bool cfa = ParametresBase() && ParametresBase()->CFA();
    if (cfa) {
      CalculerCompteursCFA(true);
      XiLire(Ressources(), numero);
    }
    Integer valeur = 0;
    if (cfa || CritereQuota(critere)) tri_listes::ValeurCompteurProfesseur(critere, valeur);
    return valeur;
  }
  switch (critere) {
    case 1: {
      // A civility that is unset or not found has position 0, which is replaced by CleTriFin.
      const Integer p = UniteCivilites.Existe() && r.Civilite() != 0
                            ? Integer(XiPositionDeFiche(UniteCivilites.Handle(), Cardinal(r.Civilite()), 1))
                            : 0;
      return p != 0 ? p : CleTriFin;
    }
    case 2: return CleVideEnFin(Position(numero, I::GenrePartitionCode), Vide(r.Code, 16), c.nombre);
    case 3: return c.rangNom;
    case 4: return Position(numero, I::GenrePrenom);
    case 5: return Position(numero, I::GenreEMail);
    case 6: case 54: return 0;
    case 7: return r.NombreMois;
    case 8: return r.QuotaMensuel;
    // Drops bit 7 of the mode, so 0x85 and 0x05 both give 5.
    case 9: return r.ModeHeuresSup & 0x7F;
    case 15: return r.MaxT1Semaine;
    case 16: return r.MaxT1Cycle;
    case 45: return r.MaxJour;
    case 46: return r.MaxSemaine;
    // The flag is the reverse of the one in case 2: it is true when the field is filled, not when
    // it is empty.
    case 55: return CleVideEnFin(c.rangNom, !Vide(r.MotDePasse, 30), c.nombre);
    case 64:
      return Vide(r.IdentifiantExterne, 80) ? CleTriFin : Position(numero, I::IdentifiantExterne);
    case 11:
      // A teacher without a status keeps 0, where a missing civility gets CleTriFin.
      return UniteStatuts.Existe() && r.Statut() != 0
                 ? Integer(XiPositionDeFiche(UniteStatuts.Handle(), Cardinal(r.Statut()), IndexStatuts::Nom))
                 : 0;
    // The ratio is kept to two decimals as a whole number: 1.256 becomes 126.
    case 12: return BornerCleTri(std::llround(RapportT2T1StatutNumero(Cardinal(r.Statut())) * 100.0));
    case 61: return tri_listes::PremiereMatiere();
    case 44: return RangFamilleElement(numero, 1);
    case 48: return r.Occupation;
    // Widened to 64 bits before the subtraction, so the difference cannot overflow before
    // BornerCleTri brings it back to a key.
    case 49: return BornerCleTri(Int64(r.MinutesPonderees) - r.Occupation);
    case 50: return r.MinutesPonderees;
    case 51: return BornerCleTri(std::llround(EcartHoraireProfesseur()));
    case 52: {
      Integer valeur = 0;
      // OccupationPeriode refuses while the occupation rate is displayed; the hook is then asked
      // for the value.
      if (tri_listes::OccupationPeriode(valeur)) return valeur;
      return ValeurDeService(GenreProfesseur, critere, numero, c.rangNom);
    }
    case 53: return NombreJoursDePresence();
    case 60: return tri_listes::CleProprietaire();
    // Negated so that a visible teacher (-1) has a smaller key than one whose value is 0.
    // Criterion 63 does the same with the published flag.
    case 62: return -VisibiliteTri();
    case 63: return -Integer(r.Publiee);
    default: return ValeurDeService(GenreProfesseur, critere, numero, c.rangNom);
  }
}

// Answers false for a criterion outside the table: the key is left.
bool ValeurGroupe(Byte critere, Cardinal numero, const TContexte& c, Integer& valeur) {
  const TFicheRessource& r = *Ressources();
  switch (critere) {
    case 1:
      valeur = Vide(r.Code, 16) ? CleTriFin : Position(numero, I::GenrePartitionCode);
      return true;
    case 2: valeur = c.rangNom; return true;
    case 3: valeur = r.Occupation; return true;
    // A headcount of 0 is treated as not filled in and gets CleTriFin instead of the smallest key;
    // criterion 5 follows the same rule.
    case 4: valeur = r.EffectifSaisi != 0 ? r.EffectifSaisi : CleTriFin; return true;
    case 5: valeur = r.EffectifCalcule != 0 ? r.EffectifCalcule : CleTriFin; return true;
    case 6: valeur = tri_listes::CleProprietaire(); return true;
    case 7: valeur = -VisibiliteTri(); return true;
    case 8:
      valeur = Vide(r.IdentifiantExterne, 80) ? CleTriFin : Position(numero, I::IdentifiantExterne);
      return true;
    default: return false;
  }
}

// Unlike teachers and groups, rooms have the name position folded into the value itself, because
// ClesLigneSalle receives no separate name position. It runs once for the room and once more for
// its group, each time with that resource current and its own context.
Integer ValeurSalle(Byte critere, Cardinal numero, const TContexte& c) {
  const TFicheRessource& r = *Ressources();
  switch (critere) {
    case 1: return Vide(r.Code, 16) ? CleSalleVide(c.rangNom) : CleSalle(Position(numero, I::GenrePartitionCode), c.rangNom);
    case 2: return c.rangNom;
    case 6: return r.EffectifSaisi != 0 ? CleSalle(r.EffectifSaisi, c.rangNom) : CleSalleVide(c.rangNom);
    case 7: return r.Occurrences() != 0 ? CleSalle(r.Occurrences(), c.rangNom) : CleSalleVide(c.rangNom);
    case 11: return CleSalle(r.Publiee != 0 ? 0 : 1, c.rangNom);
    case 12:
      // A room without an identifier gets 1,073,741,823 plus its name position (position 5 gives
      // 1,073,741,828), so such rooms stay in name order among themselves.
      return Vide(r.IdentifiantExterne, 80)
                 ? BornerCleTri(Int64(c.rangNom) + 0x3FFFFFFF)
                 : BornerCleTri(Int64(c.rangNom) + Position(numero, I::IdentifiantExterne));
    // The label rank leads and the name position breaks ties. With 100 records, label rank 3 and
    // name position 7 give 307. Multiplying by the record count keeps the ranks apart as long as a
    // name position does not exceed that count: rank 2 ends at 300 and rank 3 starts at 301.
    // Without label ranks every room uses 1, which leaves the name order.
    case 4: return BornerCleTri(Int64(c.libelles ? c.libelles->Rang(numero) : 1) * c.nombre + c.rangNom);
    case 5: return BornerCleTri(Int64(RangFamilleElement(numero, 4)) + c.rangNom);
    case 3: {
      const Cardinal site = Cardinal(r.Site());
      return site != 0 && TableSites() ? CleSalle(SitesInstance()->RangDuSite(site), c.rangNom) : CleSalleVide(c.rangNom);
    }
    case 8:
      // While the occupation rate is displayed the value comes from the hook. Otherwise a room
      // with more than one occurrence has 200 added to its occupation, so 90 becomes 290.
      if (ServicesTriListes.AffichageTauxOccupationActif())
        return ValeurDeService(GenreSalle, critere, numero, c.rangNom);
      return CleSalle(Int64(r.Occupation) + (r.Occurrences() > 1 ? 200 : 0), c.rangNom);
    case 9: return BornerCleTri(Int64(tri_listes::CleProprietaire()) + c.rangNom);
    // Only the value 1 gives 0; any other value, a missing record included, gives 1.
    case 10: return CleSalle(VisibiliteTri() == 1 ? 0 : 1, c.rangNom);
    // An unknown criterion gives rooms one constant key, whereas teachers go through the hook and
    // groups keep their old key.
    default: return CleTriDebut;
  }
}

// The relation lines of a list kind (Genre1), in index 1 order.
std::vector<Cardinal> LignesDuGenre(Byte genre) {
  // The numbers are gathered before anything is written, so the moves and updates made by the
  // caller cannot disturb the index walk. The key is zero apart from Genre1, which starts the walk
  // at the first line of the kind; it stops at the first line of another kind.
  std::vector<Cardinal> lignes;
  F cle{};
  cle.Genre1 = genre;
  TypeParcoursXi parcours;
  XiDebutParcours(parcours, RelationsRessources(), IndexRelationsRessources::Ressource1Ressource2, &cle);
  F ligne{};
  while (XiParcoursSuivant(parcours, &ligne) && ligne.Genre1 == genre) lignes.push_back(parcours.Numero);
  return lignes;
}

// The resource goes current; the context of its row.
TContexte AllerA(Cardinal ressource, Integer nombre) {
  XiLire(Ressources(), ressource);
  // The read above comes first because the value functions work on the current record. The label
  // ranks stay null here; CalculerClesSalles sets them.
  return {nombre, Position(ressource, I::GenrePartitionNom)};
}

// The relation's keys in the order its indexes read them (CleC first).
void EcrireCles(const TypeClesTri& cles) {
  F* t = RelationsRessources();
  t->CleC = cles.Cle1;
  t->CleB = cles.Cle2;
  t->CleA = cles.Cle3;
  // Updates the record that is current in the relations table, so the line must have been read
  // just before.
  XiModifier(t);
}

// Walks the lines of a list kind, each current, with the resources table's
// and the relations table's current records kept.
template <class Routine>
void ParcourirLignes(Byte genre, Routine routine) {
  // Without either table no key is written, but the callers still reapply the list's selection.
  if (!RelationsRessources() || !Ressources()) return;
  TGardePosition relations(UniteRelationsRessources);
  TGardePosition ressources(UniteRessources);
  const Integer nombre = Integer(XiNombreFiches(Ressources()));
  for (Cardinal ligne : LignesDuGenre(genre)) {
    if (!XiLire(RelationsRessources(), ligne)) continue;
    // A copy, since the routine may move the relations table and overwrite its buffer.
    const F relation = *RelationsRessources();
    if (const auto cles = routine(relation, nombre)) {
      // Read again because the routine may have left another relation current; without this the
      // keys could land on the wrong line. A routine that answers nothing leaves the line's keys
      // as they were.
      XiLire(RelationsRessources(), ligne);
      EcrireCles(*cles);
    }
  }
}

// A subject's key (the subject current); false for a criterion outside the
// table: the key is left.
bool ValeurMatiere(Byte critere, Cardinal numero, Integer& valeur) {
  const TFicheMatiere& m = *TableMatieres();
  auto position = [numero](Integer index) { return Integer(XiPositionDeFiche(TableMatieres(), numero, index)); };
  // A subject with neither code nor name gets CleTriDebut whatever the criterion, even one outside
  // the table below.
  if (Vide(m.Code, 16) && Vide(m.Nom, 30)) {
    valeur = CleTriDebut;
    return true;
  }
  switch (critere) {
    case 1: valeur = Integer(m.Couleur); return true;
    case 2: valeur = Vide(m.Code, 16) ? CleTriFin : position(IndexMatieres::CodeNom); return true;
    case 3: valeur = position(IndexMatieres::NomCode); return true;
    // Non-printable subjects get 0 and the others 1, so the non-printable ones have the smaller
    // key.
    case 5: valeur = m.NonImprimable != 0 ? 0 : 1; return true;
    case 6: valeur = m.Coefficient; return true;
    case 7: valeur = m.MaxHeuresJour; return true;
    case 8: valeur = m.MaxHeuresSemaine; return true;
    case 9: valeur = Vide(m.NomComplet, 65) ? CleTriFin : position(IndexMatieres::NomComplet); return true;
    case 10: valeur = position(IndexMatieres::Proprietaire); return true;
    case 12: valeur = -Integer(m.Publiable); return true;
    case 13:
      valeur = Vide(m.IdentifiantTexte, 80) ? CleTriFin : position(IndexMatieres::IdentifiantTexte);
      return true;
    case 4: valeur = RangFamilleElement(numero, 0); return true;
    case 11: valeur = -Integer(VisibiliteMatiere(numero)); return true;
    default: return false;
  }
}

void AppliquerSelection(Byte typeListe) {
  // Reapplies the stored selection once the keys have changed. Nothing happens when no list is
  // attached to this type.
  TypeInfosListe& infos = InfosListes[typeListe];
  if (infos.Liste) infos.Liste->AppliquerSelection(infos.Selection);
}

}  // namespace

void CalculerClesProfesseurs(Byte critere) {
  ParcourirLignes(GenreProfesseur, [critere](const F& ligne, Integer nombre) -> std::optional<TypeClesTri> {
    // Lines that pair a teacher with another kind of resource keep their keys.
    if (ligne.Genre2 != GenreProfesseur) return std::nullopt;
    const TContexte c = AllerA(ligne.Ressource2, nombre);
    return ClesLigneProfesseur(ValeurProfesseur(critere, ligne.Ressource2, c), c.rangNom);
  });
  AppliquerSelection(TypeListeProfesseurs);
}

void CalculerClesGroupes(Byte critere) {
  ParcourirLignes(GenreGroupe, [critere](const F& ligne, Integer nombre) -> std::optional<TypeClesTri> {
    // Groups are keyed on the first resource of the line, where teachers and rooms use the second.
    const TContexte c = AllerA(ligne.Ressource1, nombre);
    Integer valeur = 0;
    if (!ValeurGroupe(critere, ligne.Ressource1, c, valeur)) return std::nullopt;
    return ClesLigneGroupe(valeur, c.rangNom);
  });
  AppliquerSelection(TypeListeGroupes);
}

void CalculerClesSalles(Byte critere) {
  std::optional<TRangsLibellesLongs> libelles;
  // The label ranks are built for criterion 4 alone, and once for the whole walk. The optional
  // outlives the walk, so the pointer taken from it stays valid.
  if (critere == 4) libelles.emplace(true);
  const TRangsLibellesLongs* rangs = libelles ? &*libelles : nullptr;
  auto contexte = [rangs](Cardinal salle, Integer nombre) {
    TContexte c = AllerA(salle, nombre);
    c.libelles = rangs;
    return c;
  };
  ParcourirLignes(GenreSalle, [critere, &contexte](const F& ligne, Integer nombre) -> std::optional<TypeClesTri> {
    const Cardinal salle = ligne.Ressource2;
    const Cardinal groupe = GroupeDeSalle(salle);
    // Computed and stored before the group is looked at, because contexte(groupe, nombre) makes
    // the group current in the same table.
    const Integer valeurSalle = ValeurSalle(critere, salle, contexte(salle, nombre));
    if (groupe == 0) return ClesLigneSalle(valeurSalle, false, 0);
    return ClesLigneSalle(valeurSalle, true, ValeurSalle(critere, groupe, contexte(groupe, nombre)));
  });
  AppliquerSelection(TypeListeSalles);
}

void TrierListeProfesseurs(Byte choix) { CalculerClesProfesseurs(ChoisirCritere(TypeListeTri::Professeurs, choix)); }
void TrierListeGroupes(Byte choix) { CalculerClesGroupes(ChoisirCritere(TypeListeTri::Groupes, choix)); }
void TrierListeSalles(Byte choix) { CalculerClesSalles(ChoisirCritere(TypeListeTri::Salles, choix)); }

// Subjects have no relation lines here: the key goes into the ValeurTransitoire field of the
// subject's own record. As in the other walks, the record numbers are collected first and the
// records updated afterwards.
void CalculerClesMatieres(Byte critere) {
  if (!TableMatieres()) return;
  TGardePosition garde(UniteMatieres);
  std::vector<Cardinal> matieres;
  TypeParcoursXi parcours;
  const TFicheMatiere cle{};
  XiDebutParcours(parcours, TableMatieres(), IndexMatieres::NomCode, &cle);
  TFicheMatiere fiche{};
  while (XiParcoursSuivant(parcours, &fiche)) matieres.push_back(parcours.Numero);
  for (Cardinal numero : matieres) {
    if (!XiLire(TableMatieres(), numero)) continue;
    Integer valeur = 0;
    if (!ValeurMatiere(critere, numero, valeur)) continue;
    // ValeurMatiere may have moved the table, so the subject is read again before its field is set
    // and written.
    XiLire(TableMatieres(), numero);
    TableMatieres()->ValeurTransitoire = valeur;
    XiModifier(TableMatieres());
  }
  // Restored by hand rather than at the end of the scope, so that the selection is reapplied with
  // the original subject current.
  garde.Restaurer();
  AppliquerSelection(TypeListeMatieres);
}

void TrierListeMatieres(Byte choix) { CalculerClesMatieres(ChoisirCritere(TypeListeTri::Matieres, choix)); }

Integer NombreLignesListeMatieres() { return TableMatieres() ? CompterMatieres(2) : 0; }

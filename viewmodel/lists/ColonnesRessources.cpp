/*
 * Reads the rows of the resource lists and works out what their cells show by moving shared table
 * cursors. A row is a relation record; reading it makes that relation current, then its resource,
 * then refreshes the apprentice-centre counters if they are managed. CelluleRessource takes no row
 * argument beyond a line number, so a row must be read with AccederLigneRessource or
 * AvancerLigneRessource before its cells are asked for. GenreListeCourante selects the rows and
 * TypeListeCourante adjusts their look. The pick-list functions at the end are independent of that
 * walk and map row numbers to table positions.
 */
#include "viewmodel/lists/ColonnesRessources.h"

#include <array>

#include "data/courses/SupControleCFA.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/MAJRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupVisibilite.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/ListeProfesseursRegles.h"
#include "viewmodel/lists/SaisiesListes.h"
#include "viewmodel/lists/SelectionListes.h"
#include "viewmodel/lists/SupTriListes.h"

TServicesColonnesRessources ServicesColonnesRessources;

// Default of the TexteFamille hook. It looks up the family displayed for each of the three kinds
// and lets NomFamilleRessource pick from them for the current resource.
std::string TexteFamilleAffichee() {
  if (!Ressources() || UniteRessources.Courant() == 0) return "";
  // Family kinds 1 (teachers), 2 (classes and the other kinds) and 4 (rooms)
  // are the tab kinds that show them.
  std::array<Cardinal, 7> familles{};
  // The array is indexed by kind, so only slots 1, 2 and 4 can be filled; a kind whose family is
  // not found keeps 0. The guard puts the family cursor back once the loop has moved it.
  if (UniteFamilles.Existe()) {
    TGardePosition garde(UniteFamilles);
    for (Byte genre : {Byte(1), Byte(2), Byte(4)})
      if (AllerFamilleDeRang(Integer(FamilleAfficheeParGenre[genre]), genre)) familles[genre] = UniteFamilles.Courant();
  }
  return NomFamilleRessource(familles);
}


namespace {

using IR = IndexRelationsRessources;
using F = TFicheRelationRessource;

F* RR() { return RelationsRessources(); }

// Tests the fields that define a row. Index walks can step onto relations of another kind or ones
// not extracted, so the callers repeat this test after a move.
bool EstLigne(const F& r, Byte genre) { return r.Listee == 1 && r.Extraction == 1 && r.Genre1 == genre; }

// The resource whose apprentice-centre counters the module holds, computed
// since the last refresh of the lists (0: none).
Cardinal& CompteursCalcules() {
  // One resource number is kept, not a set. Reading rows of resources A, A, B, A computes three
  // times, because B replaces A in the module's state.
  static Cardinal calcules = 0;
  return calcules;
}

bool GestionCFABase() { return ParametresBase() && ParametresBase()->CFA(); }

// The row's resource becomes current, with its pending updates and counters.
bool LireRessourceDeLaLigne() {
  // The list's kind is on the Genre1 side, but the resource shown is Ressource2. This is how a row
  // of the groups list can show a class or a part instead of a group.
  if (!RR() || !Ressources() || !XiLire(Ressources(), RR()->Ressource2)) return false;
  MettreAJourRessourceCourante();
  if (GestionCFABase()) {
    // The cells read the module's state, which holds one teacher: computed
    // again when the row is another resource's than the last computed.
    if (CompteursCalcules() != UniteRessources.Courant()) {
      CalculerCompteursCFA(true);
      // Noted only after the computation, so the number matches the resource whose counters the
      // module holds.
      CompteursCalcules() = UniteRessources.Courant();
    }
  }
  return true;
}

}  // namespace

// A row read successfully has a non-zero resource number, so storing 0 makes the next one compute
// its counters again.
void OublierCompteursCFALignes() { CompteursCalcules() = 0; }

// --- rows ---------------------------------------------------------------------------------

bool AccederLigneRessource(Integer rang) {
  if (!RR() || !AllerRelationDeRang(GenreListeCourante, 2, rang)) return false;
  // XiStatut reflects the last store operation, so it is tested straight after the move. EstLigne
  // then rejects a record that was reached but is not a row of this kind.
  if (XiStatut <= 0 || !EstLigne(*RR(), GenreListeCourante)) return false;
  return LireRessourceDeLaLigne();
}

// Continues from the relation left current by the previous row, so nothing may move that cursor
// between two calls. On false the cursor may already stand on a relation that is not a row.
bool AvancerLigneRessource() {
  if (!RR() || !XiSuivant(RR(), IR::ExtractionCles)) return false;
  if (!EstLigne(*RR(), GenreListeCourante)) return false;
  return LireRessourceDeLaLigne();
}

bool EntrerLigneRessource(Integer rang) {
  if (!AccederLigneRessource(rang)) return false;
  // A copy by value: changing the entry record does not touch the table's current record. When the
  // row is not found, the previous entry record stays as it was.
  RessourceEnSaisie = *Ressources();
  return true;
}

void SauverPositionsLignes() {
  UniteRessources.SauverPointeur();
  UniteRelationsRessources.SauverPointeur();
}

// Pairs with SauverPositionsLignes and restores in the reverse order. Each save needs its restore,
// or the caller keeps the cursors where painting left them.
void RestaurerPositionsLignes() {
  UniteRelationsRessources.RestaurerPointeur();
  UniteRessources.RestaurerPointeur();
}

// Derives the rank from two positions in the sort-key index: if the first row of the kind is at
// position 50 and this one at 57, the rank is 57 - 50 + 1 = 8. This relies on the rows of a kind
// being contiguous in that index.
Integer RangLigneRelationCourante() {
  if (!RR() || UniteRelationsRessources.Courant() == 0) return 0;
  // Copied because RR() shows whichever relation is current, and the move to the first row below
  // replaces it. The position is taken before that move for the same reason.
  const F ligne = *RR();
  if (ligne.Listee != 1 || ligne.Extraction != 1) return 0;
  const Integer position = Integer(XiPosition(RR(), IR::ExtractionCles));
  TGardePosition garde(UniteRelationsRessources);
  if (!AllerRelationDeRang(ligne.Genre1, 2, 1) || XiStatut <= 0 || !EstLigne(*RR(), ligne.Genre1)) return 0;
  return position - Integer(XiPosition(RR(), IR::ExtractionCles)) + 1;
}

// Searches in names order but answers with a rank in the list's sort order, which can differ.
// Every failure returns the row count, so a caller cannot tell it from a match on the last row.
Integer ChercherLigneRessource(const std::string& texte) {
  const Byte genre = GenreListeCourante;
  const Integer nombre = NombreLignesListeRessources();
  if (!Ressources() || !RR()) return nombre;
  TGardePosition gardeRessources(UniteRessources);
  TGardePosition gardeRelations(UniteRelationsRessources);
  // The first resource at or after the name (an equal name or the next one).
  UniteRessources.Chercher(IndexRessources::GenrePartitionNom, [&] {
    // Fills the search key: the list's kind, partition 0 and the typed text cut to the size of the
    // name field.
    TFicheRessource* r = Ressources();
    r->Genre = genre;
    r->Partition = 0;
    EcrireChaineCourte(r->Nom, 30, texte.substr(0, 30));
  }, false);
  // From the first of them that has its own relation (the kind's nameless
  // resource has none), on in names order past the relations that are not rows.
  bool relation = false;
  while (!relation && XiStatut > 0 && Ressources()->Genre == genre) {
    const Cardinal ressource = UniteRessources.Courant();
    // The resource's own relation links it to itself, with the same kind and number on both sides.
    // It is the entry point from the resources table into the relations table.
    relation = UniteRelationsRessources.Chercher(IR::Ressource1Ressource2, [&] {
      F* r = RR();
      r->Genre1 = genre;
      r->Ressource1 = ressource;
      r->Genre2 = genre;
      r->Ressource2 = ressource;
    });
    if (!relation) {
      // Makes the resource current again so that XiSuivant steps from it in names order. The step
      // also sets the status tested by the loop, which ends past the last resource.
      XiLire(Ressources(), ressource);
      XiSuivant(Ressources(), IndexRessources::GenrePartitionNom);
    }
  }
  if (!relation) return nombre;
  const Cardinal depart = UniteRelationsRessources.Courant();
  // The relation was found through another index, so its position in the names index is looked up
  // first. The walk can then go on by name until it meets a real row.
  bool encore = XiAllerA(RR(), IR::Noms, XiPositionDeFiche(RR(), depart, IR::Noms));
  while (encore && RR()->Genre1 == genre && !EstLigne(*RR(), genre)) encore = XiSuivant(RR(), IR::Noms);
  // Leaving the kind means that no row's name follows the text.
  if (!encore || RR()->Genre1 != genre) return nombre;
  const Integer rang = RangLigneRelationCourante();
  return rang > 0 ? rang : nombre;
}

std::string TexteFantomeListeRessource() {
  // The modulo folds a list type at or above NombreTypesListe back into the table's range.
  const TypeInfosListe& infos = InfosListes[TypeListeCourante % NombreTypesListe];
  if (infos.Selection.NombreElements == 0 || !RR()) return "";
  F relation{};
  // The selection holds relation numbers, not resource numbers. The record is copied into a local,
  // and its Ressource2 gives the name.
  if (!XiCopierFiche(RR(), infos.Selection.Elements[0], &relation)) return "";
  return NomRessourceNumero(relation.Ressource2);
}

Integer NombreLignesListeRessources() {
  const Byte genre = GenreListeCourante;
  return NombreRessourcesDeGenre(genre, 2, genre == GenreGroupe || genre == GenreClasse);
}

// --- cells --------------------------------------------------------------------------------

namespace {

using T = TypeCelluleRessource;
using A = TAlignementCellule;

TCelluleRessource Texte(std::string texte, Integer marge, A alignement) {
  TCelluleRessource c;
  c.Texte = std::move(texte);
  c.Marge = marge;
  c.Alignement = alignement;
  return c;
}

// Rows count from 1, so row 1 is plain and row 2 takes the colour.
bool Pair(Integer ligne) { return ligne % 2 == 0; }
// Even rows take the line colour, but in consultation mode.
bool PairHorsConsultation(Integer ligne) { return Pair(ligne) && !EnConsultation(); }

Byte GenreCourant() { return Ressources() ? Ressources()->Genre : 0; }

// Parts return early with their own style. Their even rows on the groups list are coloured even in
// consultation mode, unlike the class rows handled at the end.
TCelluleRessource CelluleCode(Integer ligne) {
  TCelluleRessource c = Texte(CodeRessourceCourante(), 2, A::Gauche);
  const Byte genre = GenreCourant();
  if (genre == GenrePartieTD || genre == GenrePartieOption) {
    c.Italique = true;
    c.Colorer = TypeListeCourante == TypeListeGroupes && Pair(ligne);
    c.Decalage = 20;
    c.Pave = true;
    const Cardinal ressource = UniteRessources.Courant();
    TGardePosition garde(UnitePartitions);
    // RessourceAPartition is called for its effect as well as its answer: the colour is then read
    // from the current partition. The guard puts the partition cursor back afterwards.
    if (RessourceAPartition(ressource) && TablePartitions()) c.CouleurPave = Cardinal(TablePartitions()->Couleur);
    return c;
  }
  const Byte liste = GenreListeCourante;
  if ((liste == GenreGroupe || liste == GenreClasse) && OptionsComposition[liste] && genre == liste) c.Gras = true;
  // On this tab a class is also bold when it has child resources, even with the composition
  // hidden. The count is only made when the option is off.
  if (ServicesHotesAffichage.CleOngletCourant() == "CLASSES" && genre == GenreClasse &&
      (OptionsComposition[GenreClasse] || NombreRessourcesFilles() > 0))
    c.Gras = true;
  c.Colorer = TypeListeCourante == TypeListeGroupes && genre == GenreClasse && PairHorsConsultation(ligne);
  return c;
}

TCelluleRessource CelluleNomGroupe() {
  const TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user settings both naming flags are false, so the name is built without those parts.
  const bool partition = p && p->Valeurs().NommageClasses[0] != 0;
  const bool classe = p && p->Valeurs().NommageClasses[1] != 0;
  TCelluleRessource c = Texte(NomAvecParente(false, partition, classe), 3, A::Gauche);
  const Byte genre = GenreCourant();
  const bool composition = OptionsComposition[GenreGroupe];
  if (genre != GenreGroupe) {
    c.Decalage = 20;
    // Member rows are coloured whatever their parity, which sets them apart from their group.
    c.Colorer = true;
    if (composition && (genre == GenrePartieTD || genre == GenrePartieOption)) {
      c.Italique = true;
      c.Pave = true;
      const Cardinal ressource = UniteRessources.Courant();
      TGardePosition garde(UnitePartitions);
      if (RessourceAPartition(ressource) && TablePartitions()) c.CouleurPave = Cardinal(TablePartitions()->Couleur);
    }
    return c;
  }
  if (composition) {
    c.Gras = true;
    // The guards put both cursors back after the children are counted, so the row's next cells
    // still read the same resource and relation.
    TGardePosition ressources(UniteRessources);
    TGardePosition relations(UniteRelationsRessources);
    c.Rouge = NombreRessourcesFilles() == 0;
  }
  return c;
}

// Needs a current resource, which CelluleRessource checks before calling. The count is added only
// while the occupation-rate display is on: 3 occurrences add " (3)" and 1 adds nothing. Bold
// depends on the count alone and takes precedence over the italics and indent of a room belonging
// to a group.
TCelluleRessource CelluleNomSalle() {
  const TFicheRessource& r = *Ressources();
  std::string texte = NomSalleAvecGroupe(true);
  if (ServicesTriListes.AffichageTauxOccupationActif() && r.Occurrences() > 1)
    texte += " (" + std::to_string(r.Occurrences()) + ")";
  TCelluleRessource c = Texte(texte, 3, A::Gauche);
  if (r.Occurrences() >= 2) {
    c.Gras = true;
  } else if (GroupeDeSalleCourante() != 0) {
    c.Italique = true;
    c.Decalage = 10;
  }
  return c;
}

TCelluleRessource CelluleNouveau() {
  TCelluleRessource c = Texte(TraduireCle(TypeListeCourante == TypeListeSalles ? "SupConstNouvelle1" : "SupConstNouveau1"),
                              3, A::Centre);
  c.Nouveau = true;
  c.Gras = true;
  return c;
}

// A red text when `rouge`.
TCelluleRessource Rouge(TCelluleRessource c, bool rouge) {
  c.Rouge = rouge;
  return c;
}

TCelluleRessource Droite(std::string texte, bool colorer) {
  TCelluleRessource c = Texte(std::move(texte), 3, A::Droite);
  c.Colorer = colorer;
  return c;
}

// Used by the HSS and A2 columns, which cover the whole year, whereas the period columns use the
// working weeks from ServicesEffectifs.
TypeDomaineHebdomadaire AnneeEntiere() { return TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine); }

}  // namespace

std::string MasqueMotDePasse() { return TexteMotDePasse(false).empty() ? "" : "********"; }

TCelluleRessource CelluleRessource(TypeCelluleRessource type, Integer ligne, bool creation) {
  // The creation line has no resource behind it, so both creation kinds are answered before the
  // test for a current resource.
  if (type == T::NomCreation) {
    if (!creation) {
      TCelluleRessource c = CelluleNouveau();
      return c;
    }
    TCelluleRessource c = Texte(LireChaineCourte(RessourceEnSaisie.Nom, 30), 2, A::Gauche);
    c.Fond = true;
    return c;
  }
  if (type == T::Nouveau) return CelluleNouveau();
  // Without a current resource the cell is blank, with default margin and alignment.
  if (!Ressources() || UniteRessources.Courant() == 0) return {};
  const bool pair = PairHorsConsultation(ligne);
  const bool recap = RecapCFA();
  // A reference to the module's single state, filled when the row was read. It describes this
  // resource only if no other one was computed since.
  const TCompteursCFA& cfa = CompteursCFA();
  const TypeDomaineHebdomadaire travail = ServicesEffectifs.SemainesTravail();
  const bool groupes = TypeListeCourante == TypeListeGroupes;
  switch (type) {
    case T::Code: return CelluleCode(ligne);
    case T::Nom: return Texte(NomRessourceCourante(), 3, A::Gauche);
    case T::NomSalle: return CelluleNomSalle();
    case T::NomGroupe: return CelluleNomGroupe();
    case T::Identifiant: {
      TCelluleRessource c = Texte(LireChaineCourte(Ressources()->IdentifiantExterne, 80), 3, A::Gauche);
      c.Colorer = pair;
      return c;
    }
    case T::Famille: return Texte(ServicesColonnesRessources.TexteFamille(), 2, A::Gauche);
    case T::MHJ: return Droite(TexteMH(false, false), false);
    case T::MHH: return Droite(TexteMHH(false, false), false);
    case T::OccAnnuel:
      MettreAJourRessourceCourante();
      return Droite(TexteOccupation(false, false), pair);
    case T::OccPeriode: return Droite(TexteHeuresPeriodeRessource(), pair);
    case T::Proprietaire: return Texte(LireChaineCourte(Ressources()->Proprietaire, 3), 2, A::Gauche);
    case T::Calendrier: return Texte(NomCalendrierRessource(), 2, A::Gauche);
    case T::Cursus: return Texte(LibelleCursus(Cardinal(Ressources()->Cursus())), 3, A::Gauche);
    case T::Matieres: return Texte(TexteMatieresRessource(), 3, A::Gauche);
    case T::Visible: {
      TCelluleRessource c;
      c.Image = VisibiliteRessourceCourante() != 0 ? "Oeil" : "OeilBarre";
      c.Alignement = A::Centre;
      return c;
    }
    case T::Publiable: {
      TCelluleRessource c;
      // With no picture name, the cell of an unpublished resource stays empty.
      if (Ressources()->Publiee) c.Image = "Publiable";
      c.Alignement = A::Centre;
      return c;
    }
    case T::EffectifSaisi:
    case T::EffectifSaisiGroupe: {
      const bool groupe = GenreCourant() == GenreGroupe;
      // EffectifSaisiGroupe leaves member rows blank, while EffectifSaisi shows the entered number
      // on every row.
      std::string texte = (type == T::EffectifSaisi || groupe) ? TexteEffectifSaisi() : "";
      return Droite(std::move(texte), groupes && !groupe && pair);
    }
    case T::EffectifCalcule: return Droite(TexteEffectifCalcule(), Pair(ligne));
    case T::EffectifGroupe:
      return Droite(GenreCourant() == GenreGroupe ? TexteEffectifCalcule() : TexteEffectifRessource(), Pair(ligne));
    case T::NbMois: return Droite(TexteNombreMoisDeTravail(), false);
    case T::QuotiteMensuelle: return Droite(TexteQuotiteMensuelle(), false);
    case T::ModeCalcul: return Texte(LibelleColonneT3(), 3, A::Gauche);
    // T1 and T3 take the even-row colour only in the recap display, while T2Th takes it in both.
    case T::T1: return Droite(TexteQuotaT1(recap), recap && pair);
    case T::T2Th: return Droite(TexteQuotaT2(recap), pair);
    case T::T3: return Droite(TexteQuotaT3(recap), recap && pair);
    case T::Coefficient: return Droite(TexteRatioT2T1Statut(), pair);
    case T::T1MaxHebdo: return Droite(TexteMaxT1Semaine(), false);
    case T::T1MaxCycle: return Droite(TexteMaxT1Cycle(), false);
    // Turns red when the total exceeds the quota once both are in minutes: a quota of 1850 (18.50
    // hours) gives 1850 * 60 / 100 = 1110, so 1110 stays plain and 1111 is red. Int64 keeps the
    // product by 60 from overflowing.
    case T::T1Annuel:
      // The prorated quota is in hundredths of an hour, the total in minutes.
      return Rouge(Droite(TexteTotalT1(), pair), Int64(QuotaT1CFA(true)) * 60 / 100 < cfa.TotalT1);
    case T::T2ThAnnuel: return Droite(TexteTotalT2Realise(), pair);
    case T::T3AnnuelPourHS: return Droite(TexteT3Retenu(), pair);
    case T::A1: return Droite(TexteTotalA1(), pair);
    case T::T1Disponible: return Rouge(Droite(TexteResteT1(), pair), cfa.ResteT1 < 0);
    case T::T3Disponible: return Rouge(Droite(TexteResteT3(), pair), cfa.ResteT3 < 0);
    case T::HSS: return Droite(TexteHeuresSupSemaines(AnneeEntiere()), pair);
    case T::HSA: {
      // The comparison is strict, so a total equal to the limit is not red. The hook's default,
      // the largest 32-bit value, amounts to no limit.
      const Integer limite = ServicesColonnesRessources.LimiteHeuresSupAnnuelles();
      return Rouge(Droite(TexteTotalHeuresSup(), pair), limite < cfa.TotalHeuresSup);
    }
    case T::A2: return Droite(TexteA2Semaines(AnneeEntiere()), pair);
    case T::HC: return Droite(TexteTotalHeuresComplementaires(), pair);
    case T::T1Periode: return Droite(TexteT1Semaines(travail, false, ':'), pair);
    case T::T2ThPeriode: return Droite(TexteT2RealiseSemaines(travail, false, ':'), pair);
    case T::T2ThRealisePeriode: return Droite(TexteT2ConvSemaines(travail, false, ':'), pair);
    case T::T3RealisePeriode: return Droite(TexteT3Semaines(travail, false, ':'), pair);
    case T::MotDePasse: return Texte(MasqueMotDePasse(), 2, A::Gauche);
    // Both kinds have returned before the switch; they are listed so that it names every
    // enumerator.
    case T::NomCreation:
    case T::Nouveau: break;
  }
  return {};
}

// --- pick-list rows -----------------------------------------------------------------------

namespace {

// The record at position `position` (from 1) of index 1 of a table; 0 when none.
Cardinal ALaPosition(void* table, Integer position) {
  // Positions start at 1. Lower values are refused before the cast, since a negative number would
  // become a huge unsigned position.
  if (!table || position < 1) return 0;
  return XiFicheALaPosition(table, Cardinal(position), 1);
}

}  // namespace

Integer NombreCivilites() { return UniteCivilites.Existe() ? Integer(XiNombreFiches(UniteCivilites.Handle())) : 0; }
Integer NombreLignesCalendriers() { return NombreCalendriers(); }
Integer NombreCursus() { return UniteCursus.Existe() ? Integer(XiNombreFiches(UniteCursus.Handle())) : 0; }

// The three pick lists map rows differently. Civility row 1 reads position 2, so the "none" row
// stands in for the first record and 5 records make rows 0 to 4.
Cardinal CiviliteDeLigne(Integer r) { return r < 1 ? 0 : ALaPosition(UniteCivilites.Handle(), r + 1); }
// Curriculum row 1 reads position 1, so the "none" row comes on top of the records: 5 records fill
// rows 1 to 5.
Cardinal CursusDeLigne(Integer r) { return r < 1 ? 0 : ALaPosition(UniteCursus.Handle(), r); }
// Calendar row 0 reads position 1, so it has a record behind it even though TexteLigneCalendrier
// shows a fixed label there.
Cardinal CalendrierDeLigne(Integer r) { return r < 0 ? 0 : ALaPosition(UniteCalendriers.Handle(), r + 1); }

std::string TexteLigneCivilite(Integer r) {
  if (r == 0) return TraduireCle("SupConstAucune1");
  const Cardinal civilite = CiviliteDeLigne(r);
  TFicheCivilite f{};
  if (civilite == 0 || !XiCopierFiche(UniteCivilites.Handle(), civilite, &f)) return "";
  return LireChaineCourte(f.Texte, 5);
}

// TexteHeure is given two units per place, so row 3 passes 6.
std::string TexteLigneHeuresJour(Integer r) { return TexteHeure(2 * r); }

// Hours are turned into places first: with 4 places per hour, row 3 passes 2 * 3 * 4 = 24.
std::string TexteLigneHeuresSemaine(Integer r) {
  return TexteHeure(2 * r * NombrePlacesParHeure());
}

std::string TexteLigneCursus(Integer r) {
  if (r == 0) return TraduireCle("SupConstAucun1");
  const Cardinal cursus = CursusDeLigne(r);
  return cursus ? LibelleCursus(cursus) : "";
}

std::string TexteLigneCalendrier(Integer r) {
  if (r == 0) return TraduireCle("SupConstDéfaut2");
  const Cardinal calendrier = CalendrierDeLigne(r);
  TFicheCalendrier f{};
  if (calendrier == 0 || !XiCopierFiche(UniteCalendriers.Handle(), calendrier, &f)) return "";
  return LireChaineCourte(f.Nom, 30);
}

// One more than the places of a day because row 0 stands for zero: 48 places make 49 rows.
Integer NombreLignesHeuresJour() { return PlacesParJour() + 1; }

Integer NombreLignesHeuresSemaine() {
  const Integer parHeure = NombrePlacesParHeure();
  // With 480 places and 4 per hour this gives 480 / 4 + 1 = 121 rows, for 0 to 120 hours. If the
  // places per hour are not set, only the zero row remains and the division is avoided.
  return parHeure > 0 ? Integer(PlaceIndefinie()) / parHeure + 1 : 1;
}

// Applies to rooms only, and only to the exact value 1; another non-zero protection does not count
// here.
bool RessourceCouranteProtegee() {
  return Ressources() && UniteRessources.Courant() && Ressources()->Genre == GenreSalle &&
         Ressources()->Protection() == 1;
}
bool RessourceCouranteInaccessible() { return Ressources() && UniteRessources.Courant() && RessourceInaccessible(); }
std::string InitialesProprietaireCourant() {
  return Ressources() && UniteRessources.Courant() ? LireChaineCourte(Ressources()->Proprietaire, 3) : "";
}

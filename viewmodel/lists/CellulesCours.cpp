/*
 * Turns the current course of the course table into cell descriptions (text, colours, fills,
 * pictures) that a painter can draw without knowing the rules behind them. The caller makes a row
 * current through the row functions, then CelluleCours picks a builder by column; most builders
 * start from Commune for the styling and pass family values through ValeurPartageeCours and
 * ValeurMontree. The table's current record is the shared state, so code that moves it to look at
 * a parent, a child or the next row has to put it back. The same record serves the durations, the
 * title's counts, and the deletion, which sorts a selection by right before handing it on.
 */
#include "viewmodel/lists/CellulesCours.h"

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "data/resources/SitesUtilises.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "placement/SupOptim.h"
#include "platform/SysUtils.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/EtatsCours.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/lists/TriCours.h"

namespace {

TypeCours* C() { return TableCours(); }
bool SansCours() { return !C() || CoursCourant() == 0; }

// Without user parameters the working weeks are the whole range 1 to 52, so the durations and the
// greying still work before a user is loaded.
TypeDomaineHebdomadaire SemainesTravail() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p ? p->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

// The product of two week sets is their intersection. A placed course with Duree 4 and 10 weeks, 6
// of them working weeks, gives 2 * 4 * 6 = 48; widening to Int64 comes before the multiplication
// so that it cannot overflow an Integer.
Int64 DureePlaceeSimple(const TypeCours& c, const TypeDomaineHebdomadaire& travail) {
  if (!EtatPlace(c.Etat)) return 0;
  return 2 * Int64(c.Duree) * TMethodesDomaine::NombreSemaines(c.Semaines * travail);
}

// Counts NombreSeances whatever the state and the working weeks: Duree 4 with 30 sessions gives
// 240 even when the course is not placed.
Int64 DureeAnnuelleSimple(const TypeCours& c) { return 2 * Int64(c.Duree) * Int64(c.NombreSeances); }

// The sum of a value over the current parent's children.
template <class Valeur>
Int64 SommeFils(Valeur valeur) {
  Int64 somme = 0;
  // The walk makes each child current before calling back, which is why the value is read from C()
  // inside the callback and not from a reference taken earlier.
  ParcourirCoursFils(
      [&] {
        somme += valeur(*C());
        return false;
      },
      false);
  return somme;
}

}  // namespace

// --- durations -------------------------------------------------------------------------------

Int64 DureePlaceeSurPeriodeCours() {
  if (SansCours()) return 0;
  const TypeDomaineHebdomadaire travail = SemainesTravail();
  // Tested on the potential weeks before the kind is looked at, so a parent whose weeks miss the
  // working weeks gives 0 without its children being walked. The placement state, by contrast, is
  // judged child by child for a parent.
  if ((C()->SemainesPotentielles * travail).EstVide()) return 0;
  if (C()->Genre != GC_Pere) return DureePlaceeSimple(*C(), travail);
  return SommeFils([&travail](const TypeCours& c) { return DureePlaceeSimple(c, travail); });
}

Int64 DureeAnnuelleCours() {
  if (SansCours()) return 0;
  if (C()->Genre != GC_Pere) return DureeAnnuelleSimple(*C());
  return SommeFils([](const TypeCours& c) { return DureeAnnuelleSimple(c); });
}

// --- colours and the shared rule ---------------------------------------------------------------

const std::array<Integer, 6> CouleursEtatCours = {0x0000FF, 0, 0, 0xFF0000, 0x808080, 0};

// Colours hold red in the low byte, so 0x0000FF is red and 0xFF0000 blue. A state beyond the
// table, 6 or more, falls back to black instead of reading past the array.
Integer CouleurEtatCours(Byte etat) { return etat < CouleursEtatCours.size() ? CouleursEtatCours[etat] : 0; }

// Columns without a family rule count as shared, as does having no current course. A child's cell
// sent through ValeurMontree for such a column would therefore stay blank. The site is compared
// over the working weeks only, so its answer can change with the user's settings.
bool ValeurPartageeCours(Byte colonne) {
  if (SansCours()) return true;
  namespace k = colonne_cours;
  switch (colonne) {
    case k::Duree: return MemeDureeDansFamille();
    case k::Typologie: return MemeTypologieDansFamille();
    case k::Memo: return MemeMemoDansFamille();
    case k::Pond: return MemePonderationDansFamille();
    case k::PondT2: return MemeSecondePonderationDansFamille();
    case k::Eff: return MemeEffectifDansFamille();
    case k::EffCalcule: return MemeEffectifCalculeDansFamille();
    case k::Site: return MemeSiteDansFamille(SemainesTravail());
    default: return true;
  }
}

// With two children of equal duration, the parent shows it and both children stay blank; once one
// child differs, the parent goes blank and both children show their own.
bool ValeurMontree(Byte genre, bool partagee) {
  if (genre == GC_Pere) return partagee;
  if (genre == GC_Fils) return !partagee;
  return true;
}

// --- texts -----------------------------------------------------------------------------------

std::string TexteDureeCours() { return SansCours() ? "" : TexteHeure(Integer(2 * C()->Duree)); }

std::string TexteEffectifListeCours() {
  if (SansCours() || C()->Effectif == 0) return "-";
  return IntToStr(C()->Effectif);
}

std::string TexteEffectifCalculeListeCours() { return SansCours() ? "-" : TexteEffectifCalculeCours(); }

std::string TexteDateModificationCours() { return LibelleDateMarquageCours(); }

std::string PremiereLigneMemoCours(bool& suite) {
  // Cleared first so that the caller reads a defined value even when there is no memo to cut.
  suite = false;
  return LibelleMemoCours(2, " ", &suite);
}

// Builds the reason by translating a list of keys chosen from the solver's code and the kind of
// the blocking resource, joined by blanks, and for some codes by inserting that resource's name.
std::string TexteRaisonEchecCours() {
  if (SansCours() || C()->Etat != EC_EnEchec || C()->OctetSolveur == 0) return "";
  const Byte code = C()->OctetSolveur;
  const Cardinal ressource = C()->RessourceBloquante;
  TFicheRessource r{};
  const bool existe = Ressources() && ressource != 0 && XiCopierFiche(Ressources(), ressource, &r);
  // A blocking resource that is zero or cannot be read is treated as a room, so that a set of keys
  // can still be chosen; its name then stays empty.
  const Byte genre = existe ? r.Genre : Byte(GenreSalle);
  const std::vector<std::string> cles = ClesRaisonEchec(code, genre);
  std::string texte;
  for (const std::string& cle : cles) texte += (texte.empty() ? "" : " ") + TraduireCle(cle);
  // Only the codes of this range have texts with a place for a name. Other texts are returned
  // untouched, so a percent sign in them is not read as a format.
  if (code >= RE_PasAssezDePlaces && code <= RE_MaximumJournalier && !texte.empty()) {
    std::string nom;
    if (existe) nom = genre == GenreProfesseur ? NomCompletProfesseurNumero(ressource, true, true) : LireChaineCourte(r.Nom, 30);
    // The translated text is a format whose one argument is the name: the
    // name goes in as an argument, never as format text.
    try {
      texte = Format(texte, {nom});
    } catch (const std::exception&) {
      // A translation that is not a valid format makes Format throw; the name is then put after
      // the text, so the hint still tells which resource blocks.
      texte += " " + nom;
    }
  }
  return texte;
}

// --- counts ------------------------------------------------------------------------------------

TypeComptesListeCours CompterListeCours() {
  // The three counts are nested, each flag being tested only when the one before is set, so Lignes
  // <= DansPeriode <= Affiches. Of 10 visible courses, 6 in the period and 2 of these extracted,
  // the counts are 10, 6 and 2.
  TypeComptesListeCours comptes;
  if (!C()) return comptes;
  PourChaqueCours([&comptes] {
    const TypeCours& c = *C();
    if (!c.Visible) return false;
    ++comptes.Affiches;
    if (!c.DansPeriode) return false;
    ++comptes.DansPeriode;
    if (c.Extrait) ++comptes.Lignes;
    return false;
  });
  return comptes;
}

std::string TitreListeCours(const TypeComptesListeCours& n) {
  if (n.Lignes > 0) return TraduireCle("SupConstCours1");
  if (n.Affiches > 0) return TraduireCle("EcrCoursAucunCoursExtraitSur") + " " + IntToStr(n.Affiches) + ".";
  return TraduireCle("EcrCoursAucunCoursCree");
}

// Counts of 2 rows, 6 in the period and 10 visible read "2 / 6   (10)". With no row the period
// count is dropped and the total takes its place, "0 / 10".
std::string LibelleExtractionListeCours(const TypeComptesListeCours& n) {
  if (n.Lignes > 0)
    return IntToStr(n.Lignes) + " / " + IntToStr(n.DansPeriode) + "   (" + IntToStr(n.Affiches) + ")";
  if (n.Affiches > 0) return "0 / " + IntToStr(n.Affiches);
  return "0/0";
}

// A parent selected with its two children counts as 1, while a set holding only children counts as
// 0.
Integer NombreCoursNonFils(const TypeTableIndices& cours) {
  Integer n = 0;
  for (Cardinal i = 0; i < cours.NombreElements; ++i)
    if (CopieCours(cours.Elements[i]).Genre != GC_Fils) ++n;
  return n;
}

// --- deletion ----------------------------------------------------------------------------------

bool CoursSupprimableParConnecte(Cardinal cours) {
  // Consultation mode refuses before the rights are asked, so even a user with the general right
  // to delete gets false there.
  if (!C() || !ExisteCours(cours) || EnConsultation()) return false;
  if (DroitSupprimerCours()) return true;
  // An empty user code would equal the empty owner of a course that belongs to nobody, and so
  // grant its deletion.
  if (CodeUtilisateurConnecte.empty()) return false;
  TypeCours c = CopieCours(cours);
  if (c.Genre == GC_Fils) {
    TGardeCours garde;
    // CoursPere works on the current course, so the child has to be made current first; the guard
    // gives the caller its own course back at the end of the block. A child without a parent is
    // judged by its own owner.
    LireCours(cours);
    const Cardinal pere = CoursPere();
    if (pere != 0) c = CopieCours(pere);
  }
  return LireChaineCourte(c.Proprietaire, 3) == CodeUtilisateurConnecte;
}

void TrierCoursSupprimables(const TypeTableIndices& selection, TypeTableIndices& permis, TypeTableIndices& refuses) {
  // Both results are emptied before the selection is read, so neither may be the same table as the
  // selection. The sorted insertion leaves them in order whatever the order of the selection.
  TableIndLiberer(permis);
  TableIndLiberer(refuses);
  for (Cardinal i = 0; i < selection.NombreElements; ++i)
    TableIndInsererTrie(selection.Elements[i], CoursSupprimableParConnecte(selection.Elements[i]) ? permis : refuses);
}

Integer SupprimerCoursListe(const TypeTableIndices& selection) {
  TEnsembleNumeros permis, refuses;
  TrierCoursSupprimables(selection, permis, refuses);
  if (refuses.NombreElements > 0)
    AfficherMessageHook(3,
                        TraduireCle("EcrListeCoursSuppressionRefusee") + " " +
                            IntToStr(Integer(refuses.NombreElements)),
                        "", MB_Ok);
  // With nothing permitted the function stops here, which leaves the existing course selection as
  // it was.
  if (permis.NombreElements == 0) return 0;
  // The deletion call receives no course numbers, so the permitted courses have to become the
  // selection first. Swapping the two calls would apply the deletion to whatever was selected
  // before.
  ServicesHotesAffichage.SelectionnerCours(permis, false, SemainesTravail());
  ServicesHotesAffichage.SupprimerCoursSelectionnesOuExtraits(1, 0);
  return Integer(permis.NombreElements);
}

// --- rows ------------------------------------------------------------------------------------

bool AccederLigneCours(Integer ligne) {
  // The sign is tested before the conversion to Cardinal, where a negative row would turn into a
  // huge position.
  return C() && ligne > 0 && XiAllerA(C(), IndexCours::Liste, Cardinal(ligne));
}

// Advances from the current position in the list's index, so a row must have been reached first,
// usually by AccederLigneCours.
bool LigneCoursSuivante() { return C() && XiSuivant(C(), IndexCours::Liste); }

Cardinal CoursDeLigne(Integer ligne) {
  return C() && ligne > 0 ? XiFicheALaPosition(C(), Cardinal(ligne), IndexCours::Liste) : 0;
}

Integer LigneDeCours(Cardinal cours) {
  if (!C() || cours == 0) return 0;
  const TypeCours c = CopieCours(cours);
  // The same three flags that CompterListeCours requires for a row; without this test a hidden
  // course could be given a position that is not a row of the list.
  if (!(c.Visible && c.DansPeriode && c.Extrait)) return 0;
  return Integer(XiPositionDeFiche(C(), cours, IndexCours::Liste));
}

Integer NombreLignesListeCours() { return NombreCoursPrecedantCle(); }

// Saving pushes on a stack and restoring pops it, so calls must be paired; pairs may be nested.
void SauverPointeursListeCours() {
  if (C()) EmpilerCoursCourant();
}

void RestaurerPointeursListeCours() {
  if (C()) DepilerCoursCourant();
}

Cardinal CoursCourantListe() { return C() ? CoursCourant() : 0; }
bool CoursCourantEstPere() { return !SansCours() && C()->Genre == GC_Pere; }
bool CoursCourantEstFils() { return !SansCours() && C()->Genre == GC_Fils; }

// --- cells -----------------------------------------------------------------------------------

namespace {

// A weighting's coefficient (36000ths) as a short number: "1", "1,5".
std::string TexteCoefficient(Cardinal ponderation) {
  TFicheValeurPonderation p{};
  if (!Ponderations() || ponderation == 0 || !XiCopierFiche(Ponderations(), ponderation, &p)) return "";
  // Rounds to the nearest hundredth by adding half the divisor: 54000 gives 5418000 / 36000 = 150.
  // The Int64 keeps the multiplication by 100 from overflowing.
  const Integer centiemes = Integer((Int64(p.Valeur) * 100 + 18000) / 36000);
  std::string texte = IntToStr(centiemes / 100);
  if (centiemes % 100 != 0) {
    const Integer reste = centiemes % 100;
    // A remainder of 50 loses its final zero and gives "1,5", while a remainder of 5 needs a
    // leading zero to give "1,05" and not "1,5".
    texte += "," + std::string(reste < 10 ? "0" : "") + IntToStr(reste % 10 == 0 ? reste / 10 : reste);
  }
  return texte;
}

}  // namespace

std::string TexteCoefficientPonderation(Cardinal ponderation) { return TexteCoefficient(ponderation); }

namespace {

// The common rules: the state's colour, a parent in italics, and for the
// columns marked G a child's cell filled first, grey outside the working
// weeks and indented.
enum MarquesCellule : Byte { M_L = 1, M_G = 2, M_SansRetrait = 4, M_GrisSeul = 8 };

// Reads the current record without a check, so callers must have ruled out SansCours first. M_L
// fills the cell for every kind of course. M_G acts on children alone: by itself it greys, fills
// and indents by 10; with M_SansRetrait the indent is dropped, and with M_GrisSeul only the
// greying is left.
TypeCelluleCours Commune(Byte marques) {
  TypeCelluleCours cellule;
  const TypeCours& c = *C();
  cellule.CouleurTexte = CouleurEtatCours(c.Etat);
  cellule.Italique = c.Genre == GC_Pere;
  cellule.FondLigne = (marques & M_L) != 0;
  if ((marques & M_G) && c.Genre == GC_Fils) {
    cellule.Gris = (c.SemainesPotentielles * SemainesTravail()).EstVide();
    if (!(marques & M_GrisSeul)) {
      cellule.FondLigne = true;
      if (!(marques & M_SansRetrait)) cellule.Retrait = 10;
    }
  }
  return cellule;
}

// A cell whose value follows the shared rule.
TypeCelluleCours Partagee(Byte colonne, Byte marques, const std::string& texte, AlignementCellule alignement) {
  TypeCelluleCours cellule = Commune(marques);
  cellule.Alignement = alignement;
  // Only the text is withheld when the rule hides the value; the fill, the colour and the
  // alignment stay, so the row looks continuous.
  if (ValeurMontree(C()->Genre, ValeurPartageeCours(colonne))) cellule.Texte = texte;
  return cellule;
}

// The colour goes out through the parameter and is -1 when the subject cannot be read, which a
// cell takes as no colour. Subject 1 has a colour but is shown without a name.
std::string NomMatiereCours(Cardinal matiere, Integer& couleur) {
  TFicheMatiere m{};
  couleur = -1;
  if (!TableMatieres() || !XiCopierFiche(TableMatieres(), matiere, &m)) return "";
  couleur = Integer(m.Couleur);
  return matiere == 1 ? "" : LireChaineCourte(m.Nom, 30);
}

// The grouping column: the group's label on its first line, a band in the
// group's colour when the list is sorted by grouping.
TypeCelluleCours CelluleRegroupement(const TypeCours& c, bool fils, bool triRegroupement) {
  TypeCelluleCours cellule = Commune(0);
  cellule.MargeV = 0;
  if (fils) {
    cellule.FondLigne = true;
    return cellule;
  }
  cellule.Texte = LibelleRegroupementCours();
  // The white text is set only together with a band, since without one it could vanish on a light
  // row. A CouleurListe other than CouleurBandeB gets the A band.
  if (!cellule.Texte.empty() && triRegroupement) {
    cellule.Bande = c.CouleurListe == CouleurBandeB ? CouleurBandeB : CouleurBandeA;
    cellule.Gras = true;
    cellule.CouleurTexte = 0xFFFFFF;
  }
  return cellule;
}

// The duration: a family's father and sons coloured by what differs in the
// family, the last son closing the family's band.
TypeCelluleCours CelluleDuree(const TypeCours& c, const TypeDomaineHebdomadaire& travail, bool pere, bool fils) {
  TypeCelluleCours cellule = Partagee(colonne_cours::Duree, 0, TexteDureeCours(), AlignementCellule::Droite);
  if (pere || fils) {
    TypeCours p = c;
    // The difference flags are read from the parent, so a child takes the same colour as the rest
    // of its family; a child whose parent is not found falls back on its own flags.
    if (fils) {
      const Cardinal numero = CoursPere();
      if (numero != 0) p = CopieCours(numero);
    }
    // The first matching flag wins, so a family differing in both ways gets the red of 0x5913EA,
    // not the orange of 0x1094F7. Without either flag the fill is light blue.
    cellule.Fond = (p.DifferencesFamille & DF_DureesOuMatieres) ? 0x5913EA
                   : (p.DifferencesFamille & DF_Descriptions)   ? 0x1094F7
                                                                : 0xE8B753;
  }
  if (fils) {
    TGardeCours garde;
    // Looks one row ahead: the child is the last of its family when the list ends or the next row
    // is not a child. This moves the current course.
    const bool dernier = !LigneCoursSuivante() || C()->Genre != GC_Fils;
    if (dernier) cellule.FondRaccourci = 7;
    // Must come before the next line: c refers to the table's live record, which the look ahead
    // has just replaced with the next row's course.
    garde.Restaurer();
    cellule.Gris = (c.SemainesPotentielles * travail).EstVide();
    cellule.MargeH = 0;
    cellule.Retrait = -4;
  } else if (pere) {
    cellule.MargeH = 0;
    cellule.MargeV = -1;
  }
  return cellule;
}

// The state's picture, and the solver's mark on a failed course.
TypeCelluleCours CelluleEtat(const TypeCours& c, bool pere) {
  TypeCelluleCours cellule = Commune(0);
  if (pere) {
    cellule.FondLigne = true;
    return cellule;
  }
  // A state without a picture gives null, which must not be assigned to a std::string, so Image
  // then stays empty.
  if (const char* image = ImageEtatCoursPetite(c.Etat)) cellule.Image = image;
  if (c.Etat == EC_EnEchec && !EnConsultation() && c.OctetSolveur != 0)
    cellule.ImageDessus = c.OctetSolveur == 1 ? "i+Rouge" : "i+Vert";
  return cellule;
}

// The colour column in the user's colouring mode (subject, typology, site).
TypeCelluleCours CelluleCouleur(const TypeCours& c, const TypeDomaineHebdomadaire& travail) {
  TypeCelluleCours cellule = Commune(0);
  TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user parameters the mode is 0, colouring by subject. That case calls NomMatiereCours
  // only for the colour it writes into Fond and ignores the name.
  switch (p ? p->ModeCouleurCours() : 0) {
    case 0: NomMatiereCours(c.Matiere, cellule.Fond); break;
    case 1: cellule.Fond = Integer(CouleurTypologieCours()); break;
    case 2: cellule.Fond = Integer(CouleurSiteDuDomaine(c.Semaines * travail, false)); break;
    default: break;
  }
  return cellule;
}

// The classes and groups, styled by the kinds of groups the course has.
TypeCelluleCours CelluleClasse(const TypeDomaineHebdomadaire& travail) {
  TypeCelluleCours cellule = Commune(M_L | M_G);
  TParametresUtilisateur* p = ParametresUtilisateur();
  const auto nommage = p ? p->Valeurs().NommageClasses : std::array<Byte, 2>{0, 0};
  Byte genres = 0;
  cellule.Texte = LibelleGroupesCours(travail, nommage[0] != 0, nommage[1] != 0, &genres);
  // The bits add up: a mask of 2 gives bold underlined, 8 or 16 bold italics, and 10 all three
  // styles. Italics set by Commune for a parent are never removed here.
  if (genres & 2) cellule.Gras = cellule.Souligne = true;
  if (genres & (8 | 16)) cellule.Gras = cellule.Italique = true;
  return cellule;
}

// The rooms, marked when one is forbidden or a week's students exceed a capacity.
TypeCelluleCours CelluleSalle(const TypeDomaineHebdomadaire& travail, bool pere) {
  TypeCelluleCours cellule = Commune(M_L | M_G);
  bool interdite = false;
  cellule.Texte = LibelleSallesCours(travail, 0, &interdite);
  cellule.SalleInaccessible = interdite;
  if (!pere) {
    TypeDomaineHebdomadaire depassees;
    Integer effectifs[52] = {};
    // The capacity is checked over weeks 1 to 52, while the room names follow the working weeks,
    // so the mark can concern a week that the text leaves out. The array is there because the call
    // fills it; only the set of exceeded weeks is used.
    EffectifsParSemaineCours(TypeDomaineHebdomadaire::Intervalle(1, 52), 0, depassees, effectifs);
    cellule.MarqueCapacite = !depassees.EstVide();
  }
  // Replaces the indent of 10 that Commune gives a child, so parents, children and simple courses
  // align in this column.
  cellule.Retrait = 13;
  return cellule;
}

// The course's site, its rooms' sites when several, or the inconsistency's text.
TypeCelluleCours CelluleSite(const TypeCours& c, const TypeDomaineHebdomadaire& travail) {
  TypeCelluleCours cellule = Commune(M_G | M_GrisSeul);
  // Leaves before the site lookup, so a cell hidden by the family rule stays blank and cannot show
  // the red text of the last case below.
  if (!ValeurMontree(c.Genre, ValeurPartageeCours(colonne_cours::Site))) return cellule;
  TSites* sites = SitesInstance();
  if (!sites) return cellule;
  Cardinal site = 0;
  TUsedSites* utilises = nullptr;
  sites->SitesDuCours(site, utilises, travail);
  // When the lookup gives no site of its own but lists exactly one used site, the analysis
  // supplies that site, and the cell can then show a name.
  if (site == 0 && utilises && utilises->NombreSites() == 1) {
    TypeDomaineHebdomadaire semaines;
    bool disjoints = true;
    utilises->AnalyserSites(site, semaines, disjoints);
  }
  // The count is taken before the object is released, as the choice of text below still needs it.
  // This function owns the object, and deleting a null pointer does nothing.
  const Integer nombre = utilises ? utilises->NombreSites() : 0;
  delete utilises;
  if (site != 0) {
    cellule.Texte = sites->NomSite(site);
  } else if (nombre > 1) {
    cellule.Texte = "<<" + LibelleSallesCours(travail, 3) + ">>";
  } else {
    cellule.Texte = TraduireCle("EcrCoursAffSiteAucunAvecIncohérence");
    cellule.CouleurTexte = 0x0000FF;
  }
  return cellule;
}

// The owner's initials and the protection's mark.
TypeCelluleCours CelluleProprietaire(const TypeCours& c, bool fils) {
  TypeCelluleCours cellule = Commune(0);
  if (fils) {
    cellule.FondLigne = true;
    return cellule;
  }
  if (c.Protege) cellule.Image = AccesAuCoursProtege() ? "PointRougeEnRelief" : "PointVertEnRelief";
  cellule.Texte = LireChaineCourte(c.Proprietaire, 3);
  cellule.MargeH = 2;
  return cellule;
}

}  // namespace

// The triRegroupement flag matters to the grouping column alone. An unknown column still gets the
// common styling, whereas a missing current course gives a default cell.
TypeCelluleCours CelluleCours(Byte colonne, bool triRegroupement) {
  if (SansCours()) return {};
  namespace k = colonne_cours;
  // A reference to the live record, not a copy: a builder that moves the current course must
  // restore it before c is read again.
  const TypeCours& c = *C();
  const TypeDomaineHebdomadaire travail = SemainesTravail();
  const bool fils = c.Genre == GC_Fils, pere = c.Genre == GC_Pere;
  switch (colonne) {
    case k::Regroupement: return CelluleRegroupement(c, fils, triRegroupement);
    case k::Duree: return CelluleDuree(c, travail, pere, fils);
    case k::Periode: {
      TypeCelluleCours cellule = Commune(M_L | M_G | M_GrisSeul);
      cellule.Texte = LibelleDatesCours(travail);
      cellule.TexteCourt = LibelleDatesCoursCourt(travail);
      return cellule;
    }
    case k::JourHeure: {
      TypeCelluleCours cellule = Commune(M_L | M_G | M_GrisSeul);
      cellule.Alignement = AlignementCellule::Droite;
      // A parent has no place of its own to show; its children's rows carry theirs.
      if (!pere) {
        cellule.Texte = LibellePlaceCours(false);
        cellule.TexteCourt = LibellePlaceCoursCourt();
      }
      return cellule;
    }
    case k::Mobile: {
      TypeCelluleCours cellule = Commune(0);
      cellule.Alignement = AlignementCellule::Centre;
      if (fils || c.Etat == EC_NonPlacable) {
        cellule.FondLigne = true;
        return cellule;
      }
      if (c.SeancesMobiles) {
        cellule.Texte = c.ModePlace == MP_VariableCumulable ? "C" : "M";
        cellule.Gras = true;
      }
      return cellule;
    }
    case k::Fractionnement: {
      TypeCelluleCours cellule = Commune(0);
      if (fils || c.Etat == EC_NonPlacable) {
        cellule.FondLigne = true;
        return cellule;
      }
      cellule.Image = c.ModePlace != MP_Fixe ? "CoursVariable" : "CoursFixe";
      return cellule;
    }
    case k::Typologie: {
      TypeCelluleCours cellule = Commune(M_G | M_GrisSeul);
      const std::string texte = LibelleTypologieCours();
      // Returning here also leaves out the coloured square, which would otherwise stand alone
      // beside an empty text.
      if (texte.empty() || !ValeurMontree(c.Genre, ValeurPartageeCours(k::Typologie))) return cellule;
      cellule.Texte = texte;
      cellule.Carre = Integer(CouleurTypologieCours());
      return cellule;
    }
    case k::Etat: return CelluleEtat(c, pere);
    case k::Couleur: return CelluleCouleur(c, travail);
    case k::Matiere: {
      // A parent gets no line fill in this column, since M_G acts on children only; children and
      // simple courses are filled.
      TypeCelluleCours cellule = Commune(pere ? M_G : (M_L | M_G));
      Integer couleur = -1;
      cellule.Texte = NomMatiereCours(c.Matiere, couleur);
      cellule.Carre = couleur;
      return cellule;
    }
    case k::Prof: {
      TypeCelluleCours cellule = Commune(M_L | M_G);
      cellule.Texte = LibelleRessourcesCours(travail, 1);
      return cellule;
    }
    case k::Classe: return CelluleClasse(travail);
    case k::Salle: return CelluleSalle(travail, pere);
    case k::Site: return CelluleSite(c, travail);
    case k::Pond:
      return Partagee(k::Pond, M_G | M_SansRetrait, TexteCoefficient(c.Ponderation), AlignementCellule::Droite);
    case k::PondT2:
      return Partagee(k::PondT2, M_G | M_SansRetrait, TexteCoefficient(c.PonderationT2), AlignementCellule::Droite);
    // Without marks, a child's headcount cell is neither filled, greyed nor indented, unlike the
    // weightings above.
    case k::Eff: return Partagee(k::Eff, 0, TexteEffectifListeCours(), AlignementCellule::Droite);
    case k::EffCalcule:
      return Partagee(k::EffCalcule, M_L, TexteEffectifCalculeListeCours(), AlignementCellule::Droite);
    case k::DureePlaceeSurPeriode: {
      TypeCelluleCours cellule = Commune(M_L | M_G | M_GrisSeul);
      cellule.Alignement = AlignementCellule::Droite;
      cellule.Texte = TexteHeure(Integer(DureePlaceeSurPeriodeCours()));
      return cellule;
    }
    case k::DureeAnnuelle: {
      TypeCelluleCours cellule = Commune(M_L | M_G | M_GrisSeul);
      cellule.Alignement = AlignementCellule::Droite;
      cellule.Texte = TexteHeure(Integer(DureeAnnuelleCours()));
      return cellule;
    }
    case k::Proprietaire: return CelluleProprietaire(c, fils);
    case k::Memo: {
      bool suite = false;
      const std::string ligne = PremiereLigneMemoCours(suite);
      TypeCelluleCours cellule = Partagee(k::Memo, M_G | M_SansRetrait, ligne, AlignementCellule::Gauche);
      // The underline announces further memo lines, so it depends on the text the family rule let
      // through: a child whose shared memo is shown on the parent gets none.
      cellule.Souligne = suite && !cellule.Texte.empty();
      return cellule;
    }
    case k::DernierModifiant: {
      TypeCelluleCours cellule = Commune(M_L | M_G);
      cellule.Texte = LibelleInitialesMarquageCours();
      return cellule;
    }
    case k::DateModif: {
      TypeCelluleCours cellule = Commune(M_L | M_G);
      cellule.Texte = TexteDateModificationCours();
      return cellule;
    }
    case k::DerniereModif: {
      TypeCelluleCours cellule = Commune(M_L | M_G);
      cellule.Texte = LibelleCodeMarquageCours();
      return cellule;
    }
    default: return Commune(0);
  }
}

std::string BulleCelluleCours(Byte colonne) {
  if (SansCours()) return "";
  namespace k = colonne_cours;
  switch (colonne) {
    case k::Memo: return LibelleMemoCours(1);
    case k::Etat: return TexteRaisonEchecCours();
    case k::Periode: return LibelleDatesCours(SemainesTravail());
    default: return "";
  }
}

// PlaceIndefinie is the bound that marks the absence of a place, so only values below it are real
// ones.
bool MainSurCellulePlace() {
  return !SansCours() && C()->Genre != GC_Pere && C()->Place < PlaceIndefinie();
}

// --- what the frame reads ----------------------------------------------------------------------

bool SuppressionOfferteListeCours() { return !EnConsultation() && (DroitSupprimerCours() || DroitModifierCours()); }
bool ModificationOfferteListeCours() { return !EnConsultation() && DroitModifierCours(); }
bool ProfesseursVisiblesListeCours() { return DroitConsulterCours(); }
bool SitesUtilisesListeCours() {
  TSites* sites = SitesInstance();
  return sites && sites->SitesUtilises();
}
bool GestionCFAListeCours() { return ParametresBase() && ParametresBase()->CFA(); }
bool ElevesGeresListeCours() { return GestionParElevesDeLEtablissement(); }
// Mode 0 without user parameters, the same default as CelluleCouleur applies, so what the frame
// reads agrees with the colours drawn.
Byte ModeCouleurListeCours() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p ? p->ModeCouleurCours() : 0;
}

void SelectionnerCoursListe(const TypeTableIndices& cours) {
  ServicesHotesAffichage.SelectionnerCours(cours, false, SemainesTravail());
}

void RendreCourantPremierCours(const TypeTableIndices& cours) {
  if (!C() || cours.NombreElements == 0) return;
  const Cardinal premier = cours.Elements[0];
  // The course has to be current before its kind and parent can be read. With a set of child 12
  // and its parent 15, 12 is read first and then 15 becomes current; if 15 is not in the set, 12
  // stays current.
  if (!LireCours(premier)) return;
  if (C()->Genre != GC_Fils) return;
  const Cardinal pere = CoursPere();
  if (pere != 0 && TableIndContient(cours, pere)) LireCours(pere);
}

TypeFamilleCours FamilleDeCours(Cardinal cours) {
  TypeFamilleCours famille;
  // A course that does not exist answers the defaults: kind 2 with no parent and no children, just
  // like a simple course.
  if (!C() || !ExisteCours(cours)) return famille;
  // The guard is taken before the move, because CoursPere and CoursFils need the asked course to
  // be current; the caller's course comes back when the function returns.
  TGardeCours garde;
  LireCours(cours);
  famille.Genre = C()->Genre;
  if (famille.Genre == GC_Fils) famille.Pere = CoursPere();
  if (famille.Genre == GC_Pere) famille.Fils = CoursFils();
  return famille;
}

void DonnerNombreLignesListeCours(Integer nombre) {
  // Either the list's entry or its control may be absent when the course list is not shown, so
  // both are tested before the row count is sent.
  IAffichageListe* liste = InfosListes[TypeListeCours].Liste;
  if (liste && liste->Liste()) ServicesListesGrille.ActualiserNombreLignes(liste->Liste(), nombre);
}

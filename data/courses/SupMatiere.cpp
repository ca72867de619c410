// The subjects table: record, indexes, stored layouts, conversions, finds,
// texts, walks and counts. The changes are in SupMatiereModifications.cpp.
#include "data/courses/SupMatiere.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CodesCommandes.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "platform/ByteOrder.h"

TUniteTable<TFicheMatiere> UniteMatieres("SupMatiere", NT_MAT);

namespace {

using F = TFicheMatiere;
F* M() { return TableMatieres(); }

TCleIndex Inverse(Byte F::*champ) { return Cle(champ, ComparerOctetDecroissant); }

// What the resource tables ask of the subjects.
void RenseignerServicesMatieres() {
  TServicesMatieres& s = ServicesMatieres;
  s.MatiereDAdresse = MatiereDeNumeroStocke;
  s.AdresseMatiere = NumeroStockeMatiere;
  s.MatiereExiste = ExisteMatiere;
  s.MaxHeuresJourMatiere = [](Cardinal m) {
    return UniteMatieres.SurNumero(m, Integer(0), [] { return M()->MaxHeuresJour; });
  };
  s.LireMatiere = LireMatiere;
  s.MatiereCourante = MatiereCourante;
  s.EmpilerMatiereCourante = EmpilerMatiereCourante;
  s.DepilerMatiereCourante = DepilerMatiereCourante;
  // The subjects' families.
  TElementsFamille& e = ElementsFamilles[GF_Matiere];
  e.Code = ".MAT";
  e.ElementDAdresse = MatiereDeNumeroStocke;
  e.AdresseElement = NumeroStockeMatiere;
  e.ExisteElement = ExisteMatiere;
  e.ElementCourant = MatiereCourante;
  e.RessourcesDesCours = [](Cardinal matiere, const std::function<void(Cardinal ressource)>& routine) {
    UniteMatieres.SurNumero(matiere, false, [&routine] {
      return ParcourirCoursDeMatiere([&routine] {
        ParcourirRelationsDuCoursCourant([&routine] {
          routine(TableRelationsCours()->Ressource);
          return false;
        });
        return false;
      });
    });
  };
  ServicesApports.MatiereExiste = ExisteMatiere;
  ServicesApports.MatiereDAdresse = MatiereDeNumeroStocke;
  ServicesApports.AdresseMatiere = NumeroStockeMatiere;
  // The subjects' texts in the resources' names.
  ServicesNomsRessources.PositionMatiere = [](Cardinal m) {
    return ExisteMatiere(m) ? XiPositionDeFiche(M(), m, IndexMatieres::NomCode) : 0u;
  };
  ServicesNomsRessources.NomMatiere = [](Cardinal m) {
    return UniteMatieres.SurNumero<std::string>(m, "", LibelleMatiereCourante);
  };
  ServicesNomsRessources.LibelleMatiere = [](Cardinal m) {
    return UniteMatieres.SurNumero<std::string>(m, "", LibelleLongMatiereCourante);
  };
  ServicesNomsRessources.CodeMatiere = [](Cardinal m) {
    return UniteMatieres.SurNumero<std::string>(m, "", CodeMatiereCourante);
  };
  // The subjects' half of what the subjects' visibility asks (the courses
  // fill the other half with the course table).
  TReferencesMatieresCours& v = ReferencesMatieresCours;
  v.EmpilerMatiereCourante = EmpilerMatiereCourante;
  v.DepilerMatiereCourante = DepilerMatiereCourante;
  v.MatiereCourante = MatiereCourante;
  v.AllerMatiere = LireMatiere;
  v.AllerMatiereParIdentifiant = TrouverMatiereParIdentifiant;
  v.IdentifiantMatiereCourante = [] { return M() && MatiereCourante() ? M()->Identifiant : Cardinal(0); };
  v.ProprietaireMatiereCourante = [] {
    return M() && MatiereCourante() ? LireChaineCourte(M()->Proprietaire, 3) : std::string();
  };
  // The subject's shown flag is its listed flag (not stored): written
  // without a change signal.
  v.EcrireVisibleMatiereCourante = [](Byte visible) {
    if (!M() || MatiereCourante() == 0) return;
    M()->Listee = visible;
    XiModifier(M());
  };
  v.PourChaqueMatiere = [](TOrdreMatieres ordre, const std::function<bool()>& routine) {
    if (!M()) return false;
    const Integer index = ordre == TOrdreMatieres::Liste ? IndexMatieres::ListeeExtraite : IndexMatieres::Identifiant;
    return UniteMatieres.PourChaque(routine, index);
  };
  v.DomaineModifiable = [] { return ParametresTraitement()->DomaineModifiable(true); };
}

// The layouts' sizes and thresholds, for the library's declaration.
std::span<const TDispositionStockee> DispositionsStockeesMatiere() {
  static const std::vector<TDispositionStockee> d = [] {
    std::vector<TDispositionStockee> v;
    for (const TDispositionMatiere& x : DispositionsMatiere()) v.push_back(x.Disposition);
    return v;
  }();
  return d;
}

}  // namespace

Cardinal& CompteurIdentifiantsMatieres() { return BlocPreferencesBase.Compteurs[CompteurMatieres]; }

// --- stored layouts ----------------------------------------------------------------------

std::span<const TDispositionMatiere> DispositionsMatiere() {
  // threshold, components, size; code, max; name, max; full name; identifier
  // text; colour; coefficient, in units; per day, per week; published; not
  // printable; owner; number.
  static const TDispositionMatiere table[] = {
      {{{2, 0, 2, 0}, 3, 112}, 0, 8, 9, 30, 40, -1, 108, -1, false, -1, -1, -1, -1, -1, -1},
      {{{2, 0, 3, 0}, 3, 116}, 0, 8, 9, 30, 40, -1, 108, -1, false, -1, -1, -1, -1, -1, -1},
      {{{2, 0, 67, 0}, 3, 108}, 0, 6, 7, 18, 26, -1, 92, -1, false, 96, -1, -1, -1, -1, -1},
      {{{2, 0, 68, 0}, 3, 56}, 0, 8, 9, 30, -1, -1, 40, -1, false, 44, -1, -1, -1, -1, -1},
      {{{2, 0, 104, 0}, 3, 124}, 0, 8, 9, 30, 40, -1, 108, -1, false, 112, -1, -1, -1, -1, -1},
      {{{3, 0, 0, 0}, 3, 128}, 0, 8, 9, 30, 40, -1, 108, -1, false, 112, -1, -1, 124, -1, -1},
      {{{3, 1, 14, 0}, 4, 132}, 0, 8, 9, 30, 40, -1, 108, -1, false, 112, 116, -1, 128, -1, -1},
      {{{3, 1, 99, 0}, 3, 140}, 0, 8, 9, 30, 40, -1, 108, -1, false, 112, 116, -1, 128, 129, 136},
      {{{4, 0, 6, 0}, 3, 148}, 0, 16, 17, 30, 48, -1, 116, -1, false, 120, 124, -1, 136, 137, 144},
      {{{4, 0, 7, 0}, 3, 152}, 0, 16, 17, 30, 48, -1, 116, 120, true, 124, 128, -1, 140, 141, 148},
      {{{4, 0, 9, 0}, 3, 152}, 0, 16, 17, 30, 48, -1, 116, 120, false, 124, 128, -1, 140, 141, 148},
      {{{4, 0, 99, 0}, 3, 232}, 0, 16, 98, 30, 129, 17, 196, 200, false, 204, 208, -1, 220, 221, 228},
      {{{0, 0, 0, 0}, 0, TailleStockeeMatiere}, 0, 16, 98, 30, 129, 17, 196, 200, false, 204, 208, 216, 217, 218, 224},
  };
  return table;
}

bool LireMatiereStockee(std::size_t rang, const Byte* s, F& f, Integer adresse, bool chargement) {
  const auto dispositions = DispositionsMatiere();
  const TDispositionMatiere& d = dispositions[std::min(rang, dispositions.size() - 1)];
  const Byte extraite = f.Extraite, listee = f.Listee;
  f = F{};
  f.Adresse = adresse;
  CopierChaineCourte(f.Code, 16, s + d.Code, d.MaxCode);
  CopierChaineCourte(f.Nom, 30, s + d.Nom, d.MaxNom);
  if (d.NomComplet >= 0) CopierChaineCourte(f.NomComplet, 65, s + d.NomComplet, 65);
  if (d.IdentifiantTexte >= 0) CopierChaineCourte(f.IdentifiantTexte, 80, s + d.IdentifiantTexte, 80);
  f.Couleur = GetLEInt32(s + d.Couleur);
  if (d.Coefficient >= 0) f.Coefficient = GetLEInt32(s + d.Coefficient) * (d.CoefficientEnUnites ? 100 : 1);
  if (d.MaxHeuresJour >= 0) f.MaxHeuresJour = GetLEInt32(s + d.MaxHeuresJour);
  if (d.MaxHeuresSemaine >= 0) f.MaxHeuresSemaine = GetLEInt32(s + d.MaxHeuresSemaine);
  f.Publiable = d.Publiable >= 0 ? Byte(s[d.Publiable] != 0) : 1;
  if (d.NonImprimable >= 0) f.NonImprimable = Byte(s[d.NonImprimable] != 0);
  if (d.Proprietaire >= 0) CopierChaineCourte(f.Proprietaire, 3, s + d.Proprietaire, 3);
  Cardinal& compteur = CompteurIdentifiantsMatieres();
  if (d.Identifiant >= 0) {
    f.Identifiant = GetLE32(s + d.Identifiant);
    compteur = std::max(compteur, f.Identifiant);
  } else {
    f.Identifiant = ++compteur;
  }
  f.Extraite = chargement ? 0 : extraite;
  f.Listee = chargement ? 1 : listee;
  return true;
}

void EcrireMatiereStockee(const F& f, Byte* s) {
  std::memset(s, 0, TailleStockeeMatiere);
  CopierChaineCourte(s, 16, f.Code, 16);
  CopierChaineCourte(s + 17, 80, f.IdentifiantTexte, 80);
  CopierChaineCourte(s + 98, 30, f.Nom, 30);
  CopierChaineCourte(s + 129, 65, f.NomComplet, 65);
  PutLEInt32(s + 196, f.Couleur);
  PutLEInt32(s + 200, f.Coefficient);
  PutLEInt32(s + 204, f.MaxHeuresJour);
  PutLEInt32(s + 208, f.MaxHeuresSemaine);
  s[216] = f.Publiable ? 1 : 0;
  s[217] = f.NonImprimable ? 1 : 0;
  CopierChaineCourte(s + 218, 3, f.Proprietaire, 3);
  PutLE32(s + 224, f.Identifiant);
}

// --- the table ---------------------------------------------------------------------------

void CreerTableMatieres() {
  UniteMatieres.CreerTable({
      {IndexMatieres::NomCode, IndexUnique, {Cle(&F::Nom), Cle(&F::Code)}},
      {IndexMatieres::CodeNom, IndexAvecDoublons, {Cle(&F::Code), Cle(&F::Nom)}},
      {IndexMatieres::ListeeExtraite, IndexAvecDoublons,
       {Inverse(&F::Listee), Inverse(&F::Extraite), Cle(&F::ValeurTransitoire), Cle(&F::Nom)}},
      {IndexMatieres::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
      {IndexMatieres::Transitoire, IndexAvecDoublons, {Cle(&F::ValeurTransitoire)}},
      {IndexMatieres::NomComplet, IndexAvecDoublons, {Cle(&F::NomComplet)}},
      {IndexMatieres::Identifiant, IndexUnique, {Cle(&F::Identifiant)}},
      {IndexMatieres::ListeeNom, IndexAvecDoublons, {Inverse(&F::Listee), Cle(&F::Nom), Cle(&F::Code)}},
      {IndexMatieres::IdentifiantTexte, IndexAvecDoublons, {Cle(&F::IdentifiantTexte)}},
      {IndexMatieres::Proprietaire, IndexAvecDoublons, {Cle(&F::Proprietaire), Cle(&F::Nom), Cle(&F::Code)}},
  });
  RenseignerServicesMatieres();
}

void LibererTableMatieres() { UniteMatieres.LibererTable(); }

void DeclarerTableMatieres() {
  const std::span<const TDispositionStockee> dispositions = DispositionsStockeesMatiere();
  const std::size_t rang = ChoisirDisposition(dispositions, VersionBaseOuverte);
  TProceduresNetXi p = UniteMatieres.Conversions(
      [rang](const Byte* s, F& f, Integer n, TypeGenreModif g) {
        return LireMatiereStockee(rang, s, f, n, g == GM_Creation);
      },
      EcrireMatiereStockee);
  // The visibility records follow the subjects' creations and deletions,
  // local or received.
  p.AvantSignalement = [](TypeGenreModif g, Integer) {
    if (g == GM_Suppression) SupprimerVisibiliteMatiereCourante();
  };
  p.ApresSignalement = [](TypeGenreModif g, Integer) {
    if (g == GM_Creation) CreerVisibiliteDefautMatiereCourante();
  };
  p.AvantApplication = [](const Byte*, void*, TypeGenreModif g) {
    if (g == GM_Suppression) SupprimerVisibiliteMatiereCourante();
  };
  p.ApresApplication = [](const Byte*, void*, TypeGenreModif g) {
    if (g == GM_Creation) CreerVisibiliteDefautMatiereCourante();
  };
  p.AllerAAdresse = TrouverMatiereParNumeroStocke;
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerMatieresParDefaut); };
  UniteMatieres.Declarer(dispositions, rang, ".MAT", p);
}

void CreerMatieresParDefaut() { CreerMatiereSansNom(); }

void EmpilerMatiereCourante() { UniteMatieres.SauverPointeur(); }
void DepilerMatiereCourante() { UniteMatieres.RestaurerPointeur(); }

// --- finds -------------------------------------------------------------------------------

bool TrouverMatiereParNumeroStocke(Integer adresse) { return UniteMatieres.AllerAAdresse(adresse, IndexMatieres::Adresse); }

bool TrouverMatiereParIdentifiant(Cardinal identifiant) {
  return UniteMatieres.Chercher(IndexMatieres::Identifiant, [=] { M()->Identifiant = identifiant; });
}

bool TrouverMatiereParCodeEtLibelle(const std::string& code, const std::string& nom) {
  return UniteMatieres.Chercher(IndexMatieres::NomCode, [&] {
    EcrireChaineCourte(M()->Code, 16, code);
    EcrireChaineCourte(M()->Nom, 30, nom);
  });
}

bool TrouverMatiereParIdentifiantTexte(const std::string& texte) {
  return UniteMatieres.Chercher(IndexMatieres::IdentifiantTexte,
                                [&] { EcrireChaineCourte(M()->IdentifiantTexte, 80, texte); });
}

bool AllerMatiereSansNom() { return TrouverMatiereParCodeEtLibelle("", ""); }

bool LireMatiere(Cardinal matiere) { return M() && matiere != 0 && XiLire(M(), matiere); }

bool ExisteMatiere(Cardinal matiere) { return UniteMatieres.SurNumero(matiere, false, [] { return true; }); }

Cardinal MatiereCourante() { return UniteMatieres.Courant(); }

Cardinal NumeroMatiereSansNom() {
  return UniteMatieres.SansBouger<Cardinal>(0, [] { return AllerMatiereSansNom() ? UniteMatieres.Courant() : 0; });
}

Integer NumeroStockeMatiere(Cardinal matiere) {
  return UniteMatieres.SurNumero(matiere, Integer(0), [] { return M()->Adresse; });
}

Cardinal MatiereDeNumeroStocke(Integer adresse) {
  if (adresse <= 0) return 0;
  return UniteMatieres.NumeroDAdresse(adresse, IndexMatieres::Adresse);
}

// --- the current subject ------------------------------------------------------------------

bool EstMatiereSansNom() {
  return M() && UniteMatieres.Courant() != 0 && M()->Code[0] == 0 && M()->Nom[0] == 0;
}

std::string CodeMatiereCourante() { return M() ? LireChaineCourte(M()->Code, 16) : ""; }
std::string LibelleMatiereCourante() { return M() ? LireChaineCourte(M()->Nom, 30) : ""; }
std::string LibelleLongMatiereCourante() { return M() ? LireChaineCourte(M()->NomComplet, 65) : ""; }
std::string IdentifiantTexteMatiereCourante() { return M() ? LireChaineCourte(M()->IdentifiantTexte, 80) : ""; }
bool NonImprimableMatiereCourante() { return M() && M()->NonImprimable != 0; }
bool PubliableMatiereCourante() { return M() && M()->Publiable != 0; }

bool TypeMatiere(Cardinal matiere) { return !ExisteMatiere(matiere); }

namespace {

std::string SansBlancs(const std::string& s) {
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return "";
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

}  // namespace

std::string LibelleMatiere(bool avecCode, bool avecNom, bool avecNomComplet, const std::string& separateur) {
  const std::string code = avecCode ? CodeMatiereCourante() : "";
  const std::string complet = avecNomComplet ? LibelleLongMatiereCourante() : "";
  std::string r = (avecNom || (code.empty() && complet.empty())) ? LibelleMatiereCourante() : "";
  if (!code.empty()) r = r.empty() ? code : code + " " + separateur + " " + SansBlancs(r);
  if (!complet.empty()) r = r.empty() ? complet : SansBlancs(r) + " " + separateur + " " + SansBlancs(complet);
  return r;
}

bool MatiereCouranteUtilisee() {
  if (!M() || UniteMatieres.Courant() == 0) return false;
  if (EstMatiereSansNom()) return true;
  return ParcourirCoursDeMatiere([] { return true; });
}

bool MatiereUtilisee(Cardinal matiere) { return UniteMatieres.SurNumero(matiere, false, MatiereCouranteUtilisee); }

// --- walks and counts ---------------------------------------------------------------------

bool ParcourirMatieres(const std::function<bool()>& routine) {
  if (!M()) return false;
  bool premier = true;
  return UniteMatieres.PourChaque(
      [&] {
        if (premier) {
          premier = false;
          return false;
        }
        return routine();
      },
      IndexMatieres::NomCode);
}

bool ParcourirCoursDeMatiere(const std::function<bool()>& routine) {
  if (!M() || !TableCours() || UniteMatieres.Courant() == 0) return false;
  const Cardinal matiere = UniteMatieres.Courant();
  return UniteCours.PourChaqueDepuis(
      IndexCours::Matiere, [matiere] { TableCours()->Matiere = matiere; },
      [matiere] { return TableCours()->Matiere == matiere; }, [&routine, matiere] {
        // A parent whose children do not all have its subject is not one of
        // the subject's courses.
        return CoursDeMatiere(matiere) && routine();
      });
}

Integer CompterMatieres(Integer mode) {
  if (!M()) return 0;
  const Integer total = std::max<Integer>(0, Integer(XiNombreFiches(M())) - 1);
  if (mode == 0) return total;
  if (mode != 1 && mode != 2) return 0;
  return UniteMatieres.SansBouger<Integer>(0, [&]() -> Integer {
    if (!XiAllerA(M(), IndexMatieres::ListeeExtraite, 2)) return 0;
    if (!M()->Listee || (mode == 2 && !M()->Extraite)) return 0;
    UniteMatieres.ViderTampon();
    M()->Listee = mode == 2 ? 1 : 0;
    M()->Extraite = mode == 2 ? 0 : 1;
    M()->ValeurTransitoire = Integer(0x80000000u);
    const Cardinal position = XiChercher(M(), IndexMatieres::ListeeExtraite);
    if (XiStatut == 0 || position > XiNombreFiches(M())) return total;
    if (M()->Listee && (mode == 1 || M()->Extraite)) return total;
    return Integer(position) - 2;
  });
}

Integer NombreMatieresAvecApports(const TypeTableIndices& matieres) {
  Integer n = 0;
  for (Cardinal i = 0; i < matieres.NombreElements; ++i)
    if (NombreApportsMatiereDeMatiere(matieres.Elements[i]) > 0) ++n;
  return n;
}

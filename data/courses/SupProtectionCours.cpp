#include "data/courses/SupProtectionCours.h"

#include <cstring>

#include "data/courses/SupCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/PileTraitements.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

TUniteTable<TFicheProtectionCours> UniteProtectionsCours("SupProtectionCours", NT_PRC);

namespace {

TFicheProtectionCours* F() { return ProtectionsCours(); }

std::string Couper(const std::string& texte) { return texte.size() > 32 ? texte.substr(0, 32) : texte; }

// The entry (course, kind, name) exists; the current entry moves to it.
bool Existe(Cardinal cours, Byte typeEntree, const std::string& nom) {
  return UniteProtectionsCours.Chercher(IndexProtectionsCours::Entree, [&] {
    F()->Cours = cours;
    F()->TypeEntree = typeEntree;
    EcrireChaineCourte(F()->Nom, 32, Couper(nom));
  });
}

bool ParcourirCoursDe(Cardinal cours, const std::function<bool()>& routine) {
  return UniteProtectionsCours.PourChaqueDepuis(
      IndexProtectionsCours::Entree,
      [&] {
        F()->Cours = cours;
        F()->TypeEntree = 0;
        F()->Nom[0] = 0;
      },
      [&] { return F()->Cours == cours; }, routine);
}

}  // namespace

void CreerTableProtectionCours() {
  using R = TFicheProtectionCours;
  UniteProtectionsCours.CreerTable({
      {IndexProtectionsCours::Entree, IndexUnique, {Cle(&R::Cours), Cle(&R::TypeEntree), Cle(&R::Nom)}},
      {IndexProtectionsCours::Adresse, IndexAvecDoublons, {Cle(&R::Adresse)}},
  });
}

void LibererTableProtectionCours() { UniteProtectionsCours.LibererTable(); }

bool LireProtectionCoursStockee(const Byte* s, TFicheProtectionCours& f, Integer adresse) {
  const Integer identifiant = GetLEInt32(s);
  const Cardinal cours = UniteCours.SansBouger(
      Cardinal(0), [identifiant] { return ChercherCoursParIdentifiant(identifiant) ? CoursCourant() : Cardinal(0); });
  if (cours == 0) return RefuserReferenceIntrouvable(".CRS", identifiant);
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  f.Adresse = adresse;
  f.Cours = cours;
  f.TypeEntree = s[4];
  CopierChaineCourte(f.Nom, 32, s + 5, 32);
  return true;
}

bool EcrireProtectionCoursStockee(const TFicheProtectionCours& f, Byte* s) {
  std::memset(s, 0, TailleStockeeProtectionCours);
  PutLEInt32(s, IdentifiantDeCours(f.Cours));
  s[4] = f.TypeEntree;
  CopierChaineCourte(s + 5, 32, f.Nom, 32);
  return true;
}

void DeclarerTableProtectionCours() {
  TProceduresNetXi p = UniteProtectionsCours.Conversions(LireProtectionCoursStockee, EcrireProtectionCoursStockee);
  p.AllerAAdresse = ChercherProtectionCoursParIdentifiant;
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerProtectionsCoursParDefaut); };
  UniteProtectionsCours.Declarer(TailleStockeeProtectionCours, ".PRC", p);
}

void CreerProtectionsCoursParDefaut() { TEmpilementTraitement t(CM_CREER_PROTECTIONS_COURS_PAR_DEFAUT); }
void EmpilerProtectionCours() { UniteProtectionsCours.SauverPointeur(); }
void DepilerProtectionCours() { UniteProtectionsCours.RestaurerPointeur(); }

bool ChercherProtectionCoursParIdentifiant(Integer identifiant) {
  return F() && identifiant > 0 && UniteProtectionsCours.AllerAAdresse(identifiant, IndexProtectionsCours::Adresse);
}

bool AjouterProtectionCours(Cardinal cours, Byte typeEntree, const std::string& nom) {
  if (!F() || !ExisteCours(cours)) return false;
  TEmpilementTraitement traitement(CM_AJOUTER_PROTECTION_COURS);
  UniteProtectionsCours.ViderTampon();
  F()->Cours = cours;
  F()->TypeEntree = typeEntree;
  EcrireChaineCourte(F()->Nom, 32, Couper(nom));
  return UniteProtectionsCours.Ajouter();
}

bool SupprimerProtectionCoursCourante() {
  if (!F() || XiNumeroCourant(F()) == 0) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_PROTECTION_COURS);
  UniteProtectionsCours.Supprimer();
  return false;
}

void SupprimerProtectionsCours(Cardinal cours) {
  if (!F() || !ExisteCours(cours)) return;
  TEmpilementTraitement traitement(CM_SUPPRIMER_PROTECTIONS_COURS);
  ParcourirCoursDe(cours, SupprimerProtectionCoursCourante);
}

bool ChercherProtectionCours(Byte typeEntree, const std::string& nom) {
  return F() && TableCours() && CoursCourant() != 0 && Existe(CoursCourant(), typeEntree, nom);
}

bool AccesAutoriseAuCours(Byte typeEntree, const std::string& nomDonne) {
  const TypeCours* c = TableCours();
  if (!c || CoursCourant() == 0 || c->Protege == 0) return true;
  const std::string nom = Couper(nomDonne);
  if (typeEntree == EntreeUtilisateur) {
    if (UtilisateurEstAdministrateurBaseCourante(nom)) return true;
    if (nom == LireChaineCourte(c->Proprietaire, 3)) return true;
  }
  if (!F()) return false;
  TGardePosition gardeEntree(UniteProtectionsCours);
  TGardeCours gardeCours;
  const Cardinal famille = CoursPere();
  if (Existe(famille, typeEntree, nom)) return true;
  if (typeEntree != EntreeUtilisateur || !Utilisateurs) return false;
  std::string profil;
  {
    TGardePosition gu(Utilisateurs);
    TGardePosition gg(GroupesUtilisateurs);
    if (!ChercherUtilisateurParCode(nom) || !ChercherProfilUtilisateurBase(Utilisateurs->Numero, NumeroBaseCourante))
      return false;
    profil = GroupesUtilisateurs->Nom.Texte();
  }
  return Existe(famille, EntreeProfil, profil);
}

bool AccesAuCoursProtegePour(const std::string& code) { return !AccesAutoriseAuCours(EntreeUtilisateur, code); }
bool AccesAuCoursProtegeConnecte() { return AccesAuCoursProtegePour(CodeUtilisateurConnecte); }

bool AccesAuCoursProtegeNumero(Cardinal cours) {
  if (!TableCours()) return false;
  TGardeCours garde;
  if (!LireCours(cours)) return false;
  return AccesAuCoursProtegeConnecte();
}

bool ParcourirProtectionsCours(const std::function<bool()>& routine) {
  return F() && UniteProtectionsCours.PourChaque(routine, 0);
}

bool ParcourirProtectionsDuCours(const std::function<bool()>& routine) {
  if (!F() || !TableCours() || CoursCourant() == 0) return false;
  TGardeCours garde;
  return ParcourirCoursDe(CoursCourant(), routine);
}

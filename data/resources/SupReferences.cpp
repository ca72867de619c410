// Countries (".PAY"), places (".LIE") and admission modes (".MAD").
#include "data/resources/SupReferences.h"

#include "data/resources/SupEleve.h"
#include "data/resources/SupReferences_p.h"
#include "data/resources/SupRessource.h"
#include "platform/ByteOrder.h"

using namespace references;

TUniteTable<TFichePays> UnitePays("SupPays", NT_PAY);
TUniteTable<TFicheLieu> UniteLieux("SupLieux", NT_LIE);
TUniteTable<TFicheModalite> UniteModalites("SupModalites", NT_MAD);

// --- stored layouts ---------------------------------------------------------------------------

bool LirePaysStocke(const Byte* s, TFichePays& f, Integer numero) {
  f = TFichePays{};
  f.Adresse = numero;
  CopierChaineCourte(f.Code, 3, s + 0, 3);
  CopierChaineCourte(f.Nom, 30, s + 4, 30);
  CopierChaineCourte(f.Nationalite, 30, s + 35, 30);
  return true;
}

void EcrirePaysStocke(const TFichePays& f, Byte* s) {
  std::memset(s, 0, TailleStockeePays);
  CopierChaineCourte(s + 0, 3, f.Code, 3);
  CopierChaineCourte(s + 4, 30, f.Nom, 30);
  CopierChaineCourte(s + 35, 30, f.Nationalite, 30);
}

// A country that no longer exists reads as none (never the value the buffer
// held before, which would tie the place to an unrelated country).
bool LireLieuStocke(const Byte* s, TFicheLieu& f, Integer numero) {
  f = TFicheLieu{};
  f.Adresse = numero;
  CopierChaineCourte(f.Libelle, 30, s + 0, 30);
  f.Pays = PaysDeNumeroReseau(GetLE<Integer>(s + 32));
  return true;
}

void EcrireLieuStocke(const TFicheLieu& f, Byte* s) {
  std::memset(s, 0, TailleStockeeLieu);
  CopierChaineCourte(s + 0, 30, f.Libelle, 30);
  PutLE<Integer>(s + 32, f.Pays != 0 ? NumeroReseauPays(f.Pays) : 0);
}

bool LireModaliteStockee(const Byte* s, TFicheModalite& f, Integer numero) {
  f = TFicheModalite{};
  f.Adresse = numero;
  CopierChaineCourte(f.Libelle, 60, s, 60);
  return true;
}

void EcrireModaliteStockee(const TFicheModalite& f, Byte* s) {
  std::memset(s, 0, TailleStockeeModalite);
  CopierChaineCourte(s, 60, f.Libelle, 60);
}

// --- countries ------------------------------------------------------------------------------

void CreerTablePays() {
  UnitePays.CreerTable({
      {IndexPays::Adresse, IndexAvecDoublons, {Cle(&TFichePays::Adresse)}},
      {IndexPays::Code, IndexAvecDoublons, {Cle(&TFichePays::Code)}},
      {IndexPays::Nom, IndexUnique, {Cle(&TFichePays::Nom)}},
      {IndexPays::Nationalite, IndexUnique, {Cle(&TFichePays::Nationalite)}},
  });
  ReferencesEleve.Pays = PaysDeNumeroReseau;
  ReferencesEleve.AdressePays = NumeroReseauPays;
  ReferencesEleve.NomPays = NomPays;
  ReferencesEleve.Nationalite = NationalitePays;
}

void LibererTablePays() { UnitePays.LibererTable(); }

void DeclarerTablePays() {
  TProceduresNetXi p = UnitePays.Conversions(LirePaysStocke, EcrirePaysStocke);
  p.AllerAAdresse = AllerPaysNumeroReseau;
  UnitePays.Declarer(TailleStockeePays, ".PAY", p);
}

void InitialiserPays() { UnitePays.ViderTampon(); }
void CreerPaysParDefaut() { TEmpilementTraitement traitement(CM_CREER_PAYS_PAR_DEFAUT); }
void SauverPositionPays() { UnitePays.SauverPointeur(); }
void RestaurerPositionPays() { UnitePays.RestaurerPointeur(); }
bool AllerPaysNumeroReseau(Integer adresse) { return UnitePays.AllerAAdresse(adresse, IndexPays::Adresse); }
Integer NumeroReseauPays(Cardinal numero) {
  return UnitePays.SurNumero<Integer>(numero, 0, [] { return Pays()->Adresse; });
}
Cardinal PaysDeNumeroReseau(Integer adresse) { return UnitePays.NumeroDAdresse(adresse, IndexPays::Adresse); }

bool CreerPays(const std::string& nom, const std::string& nationalite, const std::string& code) {
  return Creer(UnitePays, CM_CREER_PAYS, [&] {
    EcrireChaineCourte(Pays()->Nom, 30, nom);
    EcrireChaineCourte(Pays()->Nationalite, 30, nationalite);
    EcrireChaineCourte(Pays()->Code, 3, code);
  });
}

bool ModifierNomPays(const std::string& nom) {
  return ModifierCourant(UnitePays, CM_MODIFIER_NOM_PAYS, [&] { EcrireChaineCourte(Pays()->Nom, 30, nom); });
}
bool ModifierNationalitePays(const std::string& nationalite) {
  return ModifierCourant(UnitePays, CM_MODIFIER_NATIONALITE_PAYS,
                         [&] { EcrireChaineCourte(Pays()->Nationalite, 30, nationalite); });
}
bool ModifierCodePays(const std::string& code) {
  return ModifierCourant(UnitePays, CM_MODIFIER_CODE_PAYS, [&] { EcrireChaineCourte(Pays()->Code, 3, code); });
}

bool SupprimerPaysCourant() {
  if (!Pays() || !ModificationPermise()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_PAYS);
  const Cardinal numero = UnitePays.Courant();
  if (numero == 0) return false;
  PourChaqueEleveDuPays(numero, [] {
    RetirerPaysEleve();
    return false;
  });
  PourChaqueLieuDuPays(numero, [] {
    RetirerPaysLieu();
    return false;
  });
  if (!XiLire(Pays(), numero)) return false;
  return UnitePays.Supprimer();
}

bool SupprimerPaysNumero(Cardinal numero) {
  return UnitePays.SurNumero<bool>(numero, false, [] { return SupprimerPaysCourant(); });
}

bool PaysUtilise() {
  const Cardinal numero = UnitePays.Courant();
  return numero != 0 && PourChaqueEleveDuPays(numero, [] { return true; });
}

std::string NomPays(Cardinal n) {
  return UnitePays.SurNumero<std::string>(n, "", [] { return NomPaysCourant(); });
}
std::string NationalitePays(Cardinal n) {
  return UnitePays.SurNumero<std::string>(n, "", [] { return NationalitePaysCourant(); });
}
std::string CodePays(Cardinal n) {
  return UnitePays.SurNumero<std::string>(n, "", [] { return CodePaysCourant(); });
}
std::string NomPaysCourant() { return UnitePays.Courant() ? LireChaineCourte(Pays()->Nom, 30) : ""; }
std::string NationalitePaysCourant() {
  return UnitePays.Courant() ? LireChaineCourte(Pays()->Nationalite, 30) : "";
}
std::string CodePaysCourant() { return UnitePays.Courant() ? LireChaineCourte(Pays()->Code, 3) : ""; }

// --- places ---------------------------------------------------------------------------------

void CreerTableLieux() {
  UniteLieux.CreerTable({
      {IndexLieux::Pays, IndexAvecDoublons, {Cle(&TFicheLieu::Pays)}},
      {IndexLieux::Adresse, IndexAvecDoublons, {Cle(&TFicheLieu::Adresse)}},
      {IndexLieux::Libelle, IndexUnique, {Cle(&TFicheLieu::Libelle)}},
  });
  ReferencesEleve.Lieu = LieuDeNumeroReseau;
  ReferencesEleve.AdresseLieu = NumeroReseauLieu;
  ReferencesEleve.LibelleLieu = LibelleLieu;
  ReferencesRessource.Ville = LieuDeNumeroReseau;
  ReferencesRessource.AdresseVille = NumeroReseauLieu;
}

void LibererTableLieux() { UniteLieux.LibererTable(); }

void DeclarerTableLieux() {
  TProceduresNetXi p = UniteLieux.Conversions(LireLieuStocke, EcrireLieuStocke);
  p.AllerAAdresse = AllerLieuNumeroReseau;
  UniteLieux.Declarer(TailleStockeeLieu, ".LIE", p);
}

void InitialiserLieu() { UniteLieux.ViderTampon(); }
void CreerLieuxParDefaut() { TEmpilementTraitement traitement(CM_CREER_LIEUX_PAR_DEFAUT); }
void SauverPositionLieu() { UniteLieux.SauverPointeur(); }
void RestaurerPositionLieu() { UniteLieux.RestaurerPointeur(); }
bool AllerLieuNumeroReseau(Integer adresse) { return UniteLieux.AllerAAdresse(adresse, IndexLieux::Adresse); }

bool AllerLieuParLibelle(const std::string& libelle) {
  return UniteLieux.Chercher(IndexLieux::Libelle, [&] { EcrireChaineCourte(Lieux()->Libelle, 30, libelle); });
}

Integer NumeroReseauLieu(Cardinal numero) {
  return UniteLieux.SurNumero<Integer>(numero, 0, [] { return Lieux()->Adresse; });
}
Cardinal LieuDeNumeroReseau(Integer adresse) { return UniteLieux.NumeroDAdresse(adresse, IndexLieux::Adresse); }

bool CreerLieu(const std::string& libelle) {
  return Creer(UniteLieux, CM_CREER_LIEU, [&] { EcrireChaineCourte(Lieux()->Libelle, 30, libelle); });
}

bool ModifierLibelleLieu(const std::string& libelle) {
  return ModifierCourant(UniteLieux, CM_MODIFIER_LIBELLE_LIEU,
                         [&] { EcrireChaineCourte(Lieux()->Libelle, 30, libelle); });
}

bool ModifierPaysLieu(Cardinal pays) {
  if (pays != 0 && !UnitePays.SurNumero<bool>(pays, false, [] { return true; })) return false;
  return ModifierCourant(UniteLieux, CM_MODIFIER_PAYS_LIEU, [&] { Lieux()->Pays = pays; });
}

bool RetirerPaysLieu() { return ModifierPaysLieu(0); }

bool SupprimerLieuCourant() {
  if (!Lieux() || !ModificationPermise()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_LIEU);
  const Cardinal numero = UniteLieux.Courant();
  if (numero == 0) return false;
  // A place gone must leave no student born or living there and no teacher
  // living there pointing at it.
  PourChaqueEleveDuLieuNaissance(numero, [] {
    RetirerLieuNaissanceEleve();
    return false;
  });
  PourChaqueEleveDeLaVille(numero, [] {
    RetirerVilleEleve();
    return false;
  });
  if (Ressources()) {
    TEmpilementTraitement modification(CM_MODIFIER_VILLE_RESSOURCE);
    PourChaqueProfesseurDeVille(numero, [] {
      Ressources()->Ville = 0;
      UniteRessources.Modifier();
      return false;
    });
  }
  if (!XiLire(Lieux(), numero)) return false;
  return UniteLieux.Supprimer();
}

bool SupprimerLieuNumero(Cardinal numero) {
  return UniteLieux.SurNumero<bool>(numero, false, [] { return SupprimerLieuCourant(); });
}

bool LieuUtilise() {
  const Cardinal n = UniteLieux.Courant();
  if (n == 0) return false;
  auto oui = [] { return true; };
  return PourChaqueEleveDuLieuNaissance(n, oui) || PourChaqueEleveDeLaVille(n, oui) ||
         PourChaqueProfesseurDeVille(n, oui);
}

std::string LibelleLieu(Cardinal n) {
  return UniteLieux.SurNumero<std::string>(n, "", [] { return LibelleLieuCourant(); });
}
std::string LibelleLieuCourant() { return UniteLieux.Courant() ? LireChaineCourte(Lieux()->Libelle, 30) : ""; }

bool PourChaqueLieuDuPays(Cardinal pays, const std::function<bool()>& routine) {
  return UniteLieux.PourChaqueDepuis(
      IndexLieux::Pays, [pays] { Lieux()->Pays = pays; }, [pays] { return Lieux()->Pays == pays; }, routine);
}

bool PourChaqueLieuDuPaysCourant(const std::function<bool()>& routine) {
  const Cardinal pays = UnitePays.Courant();
  return pays != 0 && PourChaqueLieuDuPays(pays, routine);
}

// --- admission modes ------------------------------------------------------------------------

void CreerTableModalites() {
  UniteModalites.CreerTable({
      {IndexModalites::Adresse, IndexAvecDoublons, {Cle(&TFicheModalite::Adresse)}},
      {IndexModalites::Libelle, IndexUnique, {Cle(&TFicheModalite::Libelle)}},
  });
  ReferencesEleve.Modalite = ModaliteDeNumeroReseau;
  ReferencesEleve.AdresseModalite = NumeroReseauModalite;
  ReferencesEleve.LibelleModalite = LibelleModalite;
}

void LibererTableModalites() { UniteModalites.LibererTable(); }

void DeclarerTableModalites() {
  TProceduresNetXi p = UniteModalites.Conversions(LireModaliteStockee, EcrireModaliteStockee);
  p.AllerAAdresse = AllerModaliteNumeroReseau;
  UniteModalites.Declarer(TailleStockeeModalite, ".MAD", p);
}

void InitialiserModalite() { UniteModalites.ViderTampon(); }
void CreerModalitesParDefaut() { TEmpilementTraitement traitement(CM_CREER_MODALITE_PAR_DEFAUT); }
void SauverPositionModalite() { UniteModalites.SauverPointeur(); }
void RestaurerPositionModalite() { UniteModalites.RestaurerPointeur(); }
bool AllerModaliteNumeroReseau(Integer adresse) {
  return UniteModalites.AllerAAdresse(adresse, IndexModalites::Adresse);
}

bool AllerModaliteParLibelle(const std::string& libelle) {
  return UniteModalites.Chercher(IndexModalites::Libelle,
                                 [&] { EcrireChaineCourte(Modalites()->Libelle, 60, libelle); });
}

Integer NumeroReseauModalite(Cardinal numero) {
  return UniteModalites.SurNumero<Integer>(numero, 0, [] { return Modalites()->Adresse; });
}
Cardinal ModaliteDeNumeroReseau(Integer adresse) {
  return UniteModalites.NumeroDAdresse(adresse, IndexModalites::Adresse);
}

bool CreerModalite(const std::string& libelle) {
  return Creer(UniteModalites, CM_CREER_MODALITE,
               [&] { EcrireChaineCourte(Modalites()->Libelle, 60, libelle); });
}

bool ModifierNomModalite(const std::string& libelle) {
  return ModifierCourant(UniteModalites, CM_MODIFIER_NOM_MODALITE,
                         [&] { EcrireChaineCourte(Modalites()->Libelle, 60, libelle); });
}

bool SupprimerModaliteCourante() {
  if (!Modalites() || !ModificationPermise()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_MODALITE);
  const Cardinal numero = UniteModalites.Courant();
  if (numero == 0) return false;
  PourChaqueEleveDeLaModalite(numero, [] {
    RetirerModaliteAdmissionEleve();
    return false;
  });
  if (!XiLire(Modalites(), numero)) return false;
  return UniteModalites.Supprimer();
}

bool SupprimerModaliteNumero(Cardinal numero) {
  return UniteModalites.SurNumero<bool>(numero, false, [] { return SupprimerModaliteCourante(); });
}

bool ModaliteUtilisee() {
  const Cardinal n = UniteModalites.Courant();
  return n != 0 && PourChaqueEleveDeLaModalite(n, [] { return true; });
}

std::string LibelleModalite(Cardinal n) {
  return UniteModalites.SurNumero<std::string>(n, "", [] { return LibelleModaliteCourante(); });
}
std::string LibelleModaliteCourante() {
  return UniteModalites.Courant() ? LireChaineCourte(Modalites()->Libelle, 60) : "";
}

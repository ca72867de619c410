// Civilities (".CIV") and weightings (".PON").
#include <array>
#include <vector>

#include "data/resources/DonneesHooks.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupReferences_p.h"
#include "data/resources/SupRessource.h"
#include "platform/ByteOrder.h"

using namespace references;

TUniteTable<TFicheCivilite> UniteCivilites("SupCivilite", NT_CIV);
TUniteTable<TFichePonderation> UnitePonderations("SupPonderation", NT_PON);
TReferencesPonderations ReferencesPonderations;

namespace {

const CleDecalage CleAdresse{0, 4, ComparerEntier};

std::array<std::string, 3> TextesCivilitesParDefaut() {
  auto t = [](const char* cle) { return TraduireCleDonnees(cle).substr(0, 5); };
  return {t("SupCivilite/DefautM"), t("SupCivilite/DefautMlle"), t("SupCivilite/DefautMme")};
}

// Deletes each record of a copied set through `supprimer`, showing the wait
// window; answers whether every one was deleted.
bool SupprimerDuTableau(const TypeTableIndices& ensemble, CodeCommandeModification code,
                        bool (*supprimer)(Cardinal)) {
  const std::vector<Cardinal> copie(ensemble.Elements, ensemble.Elements + ensemble.NombreElements);
  TEmpilementTraitement traitement(code);
  TAttenteTableau attente(Cardinal(copie.size()));
  bool tous = true;
  for (Cardinal numero : copie) {
    tous = supprimer(numero) && tous;
    attente.Avancer();
  }
  return tous;
}

}  // namespace

// --- stored layouts ---------------------------------------------------------------------------

bool LireCiviliteStockee(const Byte* s, TFicheCivilite& f, Integer numero) {
  f = TFicheCivilite{};
  f.Adresse = numero;
  CopierChaineCourte(f.Texte, 5, s, 5);
  return true;
}

void EcrireCiviliteStockee(const TFicheCivilite& f, Byte* s) {
  std::memset(s, 0, TailleStockeeCivilite);
  CopierChaineCourte(s, 5, f.Texte, 5);
}

std::span<const TDispositionStockee> DispositionsPonderation() {
  static const TDispositionStockee table[] = {
      {{3, 0, 20, 0}, 3, TailleStockeePonderation},
      {{3, 0, 21, 0}, 3, TailleStockeePonderation},
      {{0, 0, 0, 0}, 0, TailleStockeePonderation},
  };
  return table;
}

bool LirePonderationStockee(const Byte* s, TFichePonderation& f, Integer numero) {
  f = TFichePonderation{};
  f.Adresse = numero;
  f.Valeur = GetLE<Cardinal>(s);
  return true;
}

void EcrirePonderationStockee(const TFichePonderation& f, Byte* s) { PutLE<Cardinal>(s, f.Valeur); }

// --- civilities -------------------------------------------------------------------------------

void CreerTableCivilites() {
  UniteCivilites.CreerTable(2);
  DeclarerIndex(UniteCivilites, 1, true,
                {CleDecalage{offsetof(TFicheCivilite, Texte), Integer(sizeof(TFicheCivilite::Texte)), ComparerChaineCourte}});
  DeclarerIndex(UniteCivilites, 2, false, {CleAdresse});
  ReferencesRessource.Civilite = CiviliteDeNumeroReseau;
  ReferencesRessource.AdresseCivilite = NumeroReseauCivilite;
}

void LibererTableCivilites() { UniteCivilites.LibererTable(); }

void DeclarerTableCivilites() {
  TProceduresNetXi p;
  p.NetXiToXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    return g == GM_Suppression || LireCiviliteStockee(static_cast<const Byte*>(s), *static_cast<TFicheCivilite*>(c), n);
  };
  p.XiToNetXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    if (g == GM_Suppression) return true;
    auto* f = static_cast<TFicheCivilite*>(s);
    f->Adresse = n;
    EcrireCiviliteStockee(*f, static_cast<Byte*>(c));
    return true;
  };
  p.ApresChargement = [] {
    CreerCivilitesParDefaut();
    return false;
  };
  p.AllerAAdresse = AllerCiviliteAdresse;
  UniteCivilites.Declarer(TailleStockeeCivilite, ".CIV", p);
}

void InitialiserCivilite() { UniteCivilites.ViderTampon(); }

void CreerCivilitesParDefaut() {
  if (!Civilites()) return;
  TEmpilementTraitement traitement(CM_CREER_CIVILITES_PAR_DEFAUT);
  auto creer = [](const std::string& texte) {
    UniteCivilites.ViderTampon();
    EcrireChaineCourte(Civilites()->Texte, 5, texte);
    UniteCivilites.Ajouter();  // one already present is refused by the unique index
  };
  creer("");
  for (const std::string& t : TextesCivilitesParDefaut()) creer(t);
  XiLire(Civilites(), 0);
}

void SauverPositionCivilite() { UniteCivilites.SauverPointeur(); }
void RestaurerPositionCivilite() { UniteCivilites.RestaurerPointeur(); }

bool AllerCiviliteAdresse(Integer valeur) {
  if (!Civilites() || valeur <= 0) return false;
  if (valeur <= 5) {
    const Cardinal avant = Courant(UniteCivilites);
    if (XiLire(Civilites(), Cardinal(valeur))) return true;
    XiLire(Civilites(), avant);
    return false;
  }
  return UniteCivilites.AllerAAdresse(valeur, 2);
}

Integer NumeroReseauCivilite(Cardinal numero) {
  return SurNumero<Integer>(UniteCivilites, numero, 0, [] { return Civilites()->Adresse; });
}
Cardinal CiviliteDeNumeroReseau(Integer adresse) { return NumeroDAdresse(UniteCivilites, adresse, 2); }

Cardinal CiviliteVide() {
  if (!Civilites()) return 0;
  UniteCivilites.SauverPointeur();
  UniteCivilites.ViderTampon();
  const Cardinal n = UniteCivilites.Chercher(1, false) ? Courant(UniteCivilites) : 0;
  UniteCivilites.RestaurerPointeur();
  return n;
}

bool CreerCivilite(const std::string& texte) {
  return Creer(UniteCivilites, CM_CREER_CIVILITE, [&] { EcrireChaineCourte(Civilites()->Texte, 5, texte); });
}

bool ModifierNomCivilite(const std::string& texte) {
  return ModifierCourant(UniteCivilites, CM_MODIFIER_NOM_CIVILITE,
                         [&] { EcrireChaineCourte(Civilites()->Texte, 5, texte); });
}

bool EstCiviliteParDefaut() {
  if (Courant(UniteCivilites) == 0) return false;
  const std::string texte = TexteCiviliteCourante();
  if (texte.empty()) return true;
  for (const std::string& t : TextesCivilitesParDefaut()) {
    if (t == texte) return true;
  }
  return false;
}

bool SupprimerCiviliteCourante() {
  if (!Civilites() || !ModificationPermise() || EstCiviliteParDefaut()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_CIVILITE);
  const Cardinal numero = Courant(UniteCivilites);
  if (numero == 0) return false;
  const Cardinal vide = CiviliteVide();
  if (Ressources()) {
    TEmpilementTraitement modification(CM_MODIFIER_CIVILITE_RESSOURCE);
    PourChaqueProfesseurDeCivilite(numero, [vide] {
      Ressources()->SlotA = Integer(vide);
      UniteRessources.Modifier();
      return false;
    });
  }
  if (!XiLire(Civilites(), numero)) return false;
  return UniteCivilites.Supprimer();
}

bool SupprimerCiviliteNumero(Cardinal numero) {
  return SurNumero<bool>(UniteCivilites, numero, false, [] { return SupprimerCiviliteCourante(); });
}

bool SupprimerCivilitesDuTableau(const TypeTableIndices& civilites) {
  if (civilites.NombreElements == 0) return true;
  if (!Civilites() || !ModificationPermise()) return false;
  return SupprimerDuTableau(civilites, CM_SUPPRIMER_CIVILITE, SupprimerCiviliteNumero);
}

bool CiviliteUtilisee() {
  const Cardinal n = Courant(UniteCivilites);
  if (n == 0) return false;
  return EstCiviliteParDefaut() || PourChaqueProfesseurDeCivilite(n, [] { return true; });
}

bool CiviliteUtilisee(Cardinal numero) {
  return SurNumero<bool>(UniteCivilites, numero, false, [] { return CiviliteUtilisee(); });
}

std::string TexteCivilite(Cardinal n) {
  return SurNumero<std::string>(UniteCivilites, n, "", [] { return TexteCiviliteCourante(); });
}
std::string TexteCiviliteCourante() {
  return Courant(UniteCivilites) ? LireChaineCourte(Civilites()->Texte, 5) : "";
}

// --- weightings -------------------------------------------------------------------------------

void CreerTablePonderations() {
  UnitePonderations.CreerTable(2);
  DeclarerIndex(UnitePonderations, 1, true, {CleDecalage{offsetof(TFichePonderation, Valeur), 4, ComparerCardinal}});
  DeclarerIndex(UnitePonderations, 2, false, {CleAdresse});
}

void LibererTablePonderations() { UnitePonderations.LibererTable(); }

void DeclarerTablePonderations() {
  const std::size_t rang = ChoisirDisposition(DispositionsPonderation(), VersionBaseOuverte);
  TProceduresNetXi p;
  // The three layouts hold the same 4-byte record: each copies the value.
  p.NetXiToXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    return g == GM_Suppression ||
           LirePonderationStockee(static_cast<const Byte*>(s), *static_cast<TFichePonderation*>(c), n);
  };
  p.XiToNetXi = [](void* s, void* c, Integer n, TypeGenreModif g) {
    if (g == GM_Suppression) return true;
    auto* f = static_cast<TFichePonderation*>(s);
    f->Adresse = n;
    EcrirePonderationStockee(*f, static_cast<Byte*>(c));
    return true;
  };
  p.AllerAAdresse = AllerPonderationNumeroReseau;
  UnitePonderations.Declarer(DispositionsPonderation(), rang, ".PON", p);
}

void InitialiserPonderation() {
  UnitePonderations.ViderTampon();
  if (Ponderations()) Ponderations()->Valeur = PonderationNormaleValeur;
}

void CreerPonderationsParDefaut() {
  if (!Ponderations()) return;
  TEmpilementTraitement traitement(CM_CREER_PONDERATIONS_PAR_DEFAUT);
  if (XiNombreFiches(Ponderations()) != 0) return;
  static const Cardinal valeurs[] = {36000, 0,     9000,  12000, 18000, 24000, 27000,
                                     36000, 45000, 48000, 54000, 60000, 63000, 72000};
  for (Cardinal v : valeurs) {
    UnitePonderations.ViderTampon();
    Ponderations()->Valeur = v;
    UnitePonderations.Ajouter();  // the second 36000 is refused as a duplicate
  }
}

void SauverPointeurPonderation() { UnitePonderations.SauverPointeur(); }
void RestaurerPointeurPonderation() { UnitePonderations.RestaurerPointeur(); }
bool AllerPonderationNumeroReseau(Integer adresse) { return UnitePonderations.AllerAAdresse(adresse, 2); }
Integer NumeroReseauPonderation(Cardinal numero) {
  return SurNumero<Integer>(UnitePonderations, numero, 0, [] { return Ponderations()->Adresse; });
}
Cardinal PonderationDeNumeroReseau(Integer adresse) { return NumeroDAdresse(UnitePonderations, adresse, 2); }

bool CreerPonderation(Cardinal valeur) {
  return Creer(UnitePonderations, CM_CREER_PONDERATION, [&] { Ponderations()->Valeur = valeur; });
}

bool ModifierValeurPonderation(Cardinal valeur) {
  return ModifierCourant(UnitePonderations, CM_MODIFIER_VALEUR_PONDERATION,
                         [&] { Ponderations()->Valeur = valeur; });
}

bool EstPonderationNormale() {
  return Courant(UnitePonderations) != 0 && Ponderations()->Valeur == PonderationNormaleValeur;
}

bool AllerPonderationNormale() {
  if (!Ponderations()) return false;
  const Cardinal avant = Courant(UnitePonderations);
  UnitePonderations.ViderTampon();
  Ponderations()->Valeur = PonderationNormaleValeur;
  if (UnitePonderations.Chercher(1, false)) return true;
  XiLire(Ponderations(), avant);
  return false;
}

Cardinal PonderationNormale() {
  if (!Ponderations()) return 0;
  UnitePonderations.SauverPointeur();
  const Cardinal n = AllerPonderationNormale() ? Courant(UnitePonderations) : 0;
  UnitePonderations.RestaurerPointeur();
  return n;
}

Cardinal ValeurPonderation(Cardinal numero) {
  return SurNumero<Cardinal>(UnitePonderations, numero, 0, [] { return Ponderations()->Valeur; });
}

bool SupprimerPonderationCourante() {
  if (!Ponderations() || !ModificationPermise() || EstPonderationNormale()) return false;
  TEmpilementTraitement traitement(CM_SUPPRIMER_PONDERATION);
  const Cardinal numero = Courant(UnitePonderations);
  if (numero == 0) return false;
  const Cardinal normale = PonderationNormale();
  if (ReferencesPonderations.RemplacerPonderationCours) ReferencesPonderations.RemplacerPonderationCours(numero, normale);
  if (!XiLire(Ponderations(), numero)) return false;
  return UnitePonderations.Supprimer();
}

bool SupprimerPonderationNumero(Cardinal numero) {
  return SurNumero<bool>(UnitePonderations, numero, false, [] { return SupprimerPonderationCourante(); });
}

bool SupprimerPonderationsDuTableau(const TypeTableIndices& ponderations) {
  if (ponderations.NombreElements == 0) return true;
  if (!Ponderations() || !ModificationPermise()) return false;
  return SupprimerDuTableau(ponderations, CM_SUPPRIMER_PONDERATION, SupprimerPonderationNumero);
}

bool PonderationUtilisee() {
  const Cardinal n = Courant(UnitePonderations);
  return n != 0 && ReferencesPonderations.CoursUtilisantPonderation &&
         ReferencesPonderations.CoursUtilisantPonderation(n);
}

bool PonderationUtilisee(Cardinal numero) {
  return SurNumero<bool>(UnitePonderations, numero, false, [] { return PonderationUtilisee(); });
}
